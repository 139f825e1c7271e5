// The command line: relalg [OPTIONS] INPUT REPORT, or relalg -i INPUT.
//
// Options may stand anywhere before "--", which ends them, so that
// `relalg in.txt --help` asks for help rather than writing a report named
// "--help"; "-" alone is a path (standard input or output).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct kapcsolok {
  bool sugo = false;                   // -h, --help
  bool verzio = false;                 // --version
  bool szigoru = false;                // --strict: every warning is an error
  bool csendes = false;                // -q, --quiet: no warnings
  bool fa = false;                     // --tree: the query as a tree after the report
  bool lepesek = false;                // --steps: every node's relation after the report
  bool dot = false;                    // --dot: the tree as a Graphviz graph
  bool parancssor = false;             // -i, --interactive: queries from standard input
  std::size_t sorok = 20;              // --rows N: the rows of a relation the steps show, 0 for all
  std::vector<std::string> utvonalak;  // the paths, in order; past the second ignored
  std::string ismeretlen;              // the first unknown option, if any
  std::string hibasErtek;              // the first option with a value it cannot take
};

kapcsolok kapcsolokOlvas(int argc, const char* const argv[]);

// One line: how the program is called.
extern const std::string_view kHasznalat;
// The whole help text: what the program does, how it is called, its options.
extern const std::string_view kSugo;
