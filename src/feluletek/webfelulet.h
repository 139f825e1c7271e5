// What the page asks of the program: one run over the text of an input
// file with the command line's options. The report comes in blocks, the
// rest as one JSON object:
//
//   kilepes    the exit status the command line would give
//   uzenetek   what the command line writes on standard error
//   nezetek    what --tree, --steps and --dot write on standard output
//   jelolesek  [line, first byte, bytes, message, error] of each message,
//              its piece in the input file (line 1: the query); `error` is
//              false for a warning that left the run standing
//   tablak     the relations read: [{nev, oszlopok}]
//   fa         the record of the evaluation: {gyoker, csomopontok: [{cimke,
//              fajta, eleje, hossz, sorok, oszlopok, operandusok, minta}]},
//              `minta` the first rows of the node's relation, value by value
//              without the quotes the report puts around text; null when
//              the run failed
//
// Options the command line would refuse fail the run with its message.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sorok/keret.h"

struct webValasz {
  std::string json;
  // The report in the blocks it was written in, none when the run failed:
  // the page copies them where it wants them, so they are never joined here.
  std::vector<std::string> jelentes;
};

// The page has no system limits to read: its budget is what a page's
// WebAssembly memory comfortably holds.
keret bongeszoKeret();

// `kapcsolok` are the command line's options (--strict, --tree, --rows 5, ...).
webValasz webFuttat(std::string_view bemenet, const std::vector<std::string>& kapcsolok);

// The keywords of queries: {"muveletek": [...], "feltetelek": [...]}.
std::string kulcsszavakJson();

// The options the page's keys stand for (see oldalKapcsolok), as JSON:
// [{"kulcs":"tree","kapcsolo":"--tree","ertekkel":false}, ...].
std::string oldalKapcsolokJson();
