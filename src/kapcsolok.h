// The command line: relalg [OPTIONS] INPUT REPORT.
//
// Options may stand anywhere before "--", which ends them, so that
// `relalg in.txt --help` asks for help rather than writing a report named
// "--help"; "-" alone is a path (standard input or output).
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct kapcsolok {
  bool sugo = false;                   // -h, --help
  bool verzio = false;                 // --version
  bool szigoru = false;                // --strict: every warning is an error
  bool csendes = false;                // -q, --quiet: no warnings
  std::vector<std::string> utvonalak;  // the paths, in order; past the second ignored
  std::string ismeretlen;              // the first unknown option, if any
};

kapcsolok kapcsolokOlvas(int argc, const char* const argv[]);

// One line: how the program is called.
extern const std::string_view kHasznalat;
// The whole help text: what the program does, how it is called, its options.
extern const std::string_view kSugo;
