// The comparison of an answer's result with the reference's, as the check
// of an answer makes it (see ellenorzes.h): how a query was written does
// not matter, only what it gives.
//
// The results' names and the order of their rows are ignored. Rows are
// bags, each distinct row as often in both, or with `halmaz` sets. Where
// both results' column names are distinct and the same set, columns are
// matched by name, so project(R,a,b) and project(R,b,a) agree; otherwise by
// position. A different number of columns differs whatever the rows hold.
// Values compare as exact text, as EQ compares them. The columns' names,
// order and types never decide; each difference is a note.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sorok/tabla.h"

// A row as compared: its values in the reference's column order, each as
// read (quotes included), none where the row holds no value there.
struct ertekSor {
  std::vector<std::optional<std::string_view>> ertekek;
  std::size_t db = 1;  // how many more times one side holds it
};

struct osszevetes {
  bool egyezik = true;
  std::vector<std::string> oszlopok;  // the columns compared, by the reference's names
  std::vector<ertekSor> hianyzo;      // in the reference's result, not in the answer's
  std::vector<ertekSor> felesleges;   // in the answer's, not in the reference's
  std::vector<std::string> megjegyzesek;
};

// REQUIRES: the rows' values lie in text that outlives the comparison.
osszevetes osszevet(const tabla& kulcs, const tabla& valasz, bool halmaz);

// Whether the two agree, without gathering what differs: for the search of
// a counterexample, which asks it many times.
bool egyeznek(const tabla& kulcs, const tabla& valasz, bool halmaz);
