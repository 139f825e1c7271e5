// A check's verdict on an answer (see ellenorzes.h) as people and graders
// read it.
//
// For people, a block that starts with "FILE: helyes", "FILE: hibas" or
// "FILE: hiba": the columns compared, the rows missing from the answer's
// result and those extra in it (at most ten of each), the notes, the
// answer's warnings, and for a wrong answer the counterexample, a complete
// input file, with what each query gives on it; for one that fails, its
// message. For graders, one line of JSON with English keys.
#pragma once

#include <cstddef>
#include <string>

#include "ellenorzes/ellenorzes.h"

// The block, ended by an empty line.
std::string iteletSzoveg(const valaszItelet& v);
// One line: {"file", "verdict", "missing", "extra", "notes", "message",
// "counterexample", "warnings", "ms"}, and a line feed.
std::string iteletJson(const valaszItelet& v);
// The last line for people: "3 valaszbol 2 helyes."
std::string osszegzes(std::size_t osszes, std::size_t helyes);
