// The program's start, made the same on every system: the words of the
// command line as UTF-8 text, and standard input, output and error as
// bytes, untranslated, so that a report sent to standard output has the
// bytes of a report file. On Windows the console takes UTF-8 too.
#pragma once

#include <string>
#include <vector>

// The words of the command line after the program's name.
std::vector<std::string> parancssorSzavai(int argc, char* argv[]);
