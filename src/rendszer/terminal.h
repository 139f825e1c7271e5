// A line typed at the terminal. On POSIX systems it is read as any other
// line; on Windows from the console as the wide characters it holds, so
// that accented letters arrive whatever the console's code page, with the
// console's own editing and history.
#pragma once

#include <string>

// Reads one line, without its end, into `sor`. False at the end of the
// input, or when Ctrl-C gave the line up (ctrlCJott says which).
bool terminalSor(std::string& sor);
