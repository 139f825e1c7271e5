// The command line: relalg [OPTIONS] INPUT REPORT, relalg -i INPUT, or
// relalg --check [OPTIONS] KEY ANSWER...
//
// Options may stand anywhere before "--", which ends them, so that
// `relalg in.txt --help` asks for help rather than writing a report named
// "--help"; "-" alone is a path (standard input or output). The views'
// options come from their table (see nezetek.h).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ellenorzes/ellenorzes.h"

struct kapcsolok {
  bool sugo = false;                   // -h, --help
  bool verzio = false;                 // --version
  bool szigoru = false;                // --strict: every warning is an error
  bool csendes = false;                // -q, --quiet: no warnings
  bool parancssor = false;             // -i, --interactive: queries from standard input
  bool ellenorzes = false;             // --check: answers checked against a key
  bool halmaz = false;                 // --set: the check compares rows as sets
  bool json = false;                   // --json: the check's verdicts as JSON lines
  std::string ellenpeldaMappa;         // --counterexample DIR: where they go, if anywhere
  std::vector<std::string> tiltott;    // --forbid LIST: keywords an answer may not use
  std::vector<std::string> kotelezo;   // --require LIST: keywords an answer must use
  std::vector<bool> kertNezetek;       // by the views' table: each asked for or not
  bool tablazat = false;               // --table: the result and the steps as tables
  std::size_t sorok = 20;              // --rows N: the rows of a relation the steps show, 0 for all
  std::vector<std::string> utvonalak;  // the paths, in order; past the second ignored
  std::string ismeretlen;              // the first unknown option, if any
  std::string hibasErtek;              // the first option with a value it cannot take
  // The first option that the mode does not take (a view with --check,
  // --set without it), as its message says it; empty when there is none.
  std::string ellentmondas;

  // What is wrong with the options, as relalg says it: an unknown one, a
  // value one cannot take, or one the mode does not take; empty when
  // nothing is.
  std::string kifogas() const;
  // True when any view is asked for, so that the evaluation is recorded.
  bool nezettel() const;
};

kapcsolok kapcsolokOlvas(int argc, const char* const argv[]);
// The same of options given without the program's name, as the page gives them.
kapcsolok kapcsolokOlvas(const std::vector<std::string>& argumentumok);

// The whole help text: what the program does, how it is called, its options.
std::string sugo();

// What the options ask of a check.
ellenorzesBeallitas ellenorzesBeallitasa(const kapcsolok& k);

// The options that the page's keys stand for ("strict" for --strict), each
// with whether it takes a value: every option a page may give.
struct oldalKapcsolo {
  std::string_view kulcs;
  std::string_view kapcsolo;
  bool ertekkel;
};
std::vector<oldalKapcsolo> oldalKapcsolok();
