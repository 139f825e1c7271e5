// The smallest input that shows where two queries differ: a sub-instance
// of a key's data, each relation a subset of its rows in their order, on
// which the reference and the answer still disagree under the comparison
// of osszevetes.h.
//
// The search finds such a subset and shrinks it by delta debugging until
// it is 1-minimal: removing any single one of its rows makes the two agree.
// Rows that share values with a row the two results differ in (their
// likely provenance) are tried first. Where the data hold at most kKicsi
// rows, every smaller subset of up to three rows is then tried, so that the
// one given has the fewest rows possible where so small a one exists.
// Queries with minus are not monotone: every candidate is evaluated. The
// search is capped by a number of evaluations, not by time, so that its
// result does not depend on the machine; one that reaches its cap says so,
// and what it gives is 1-minimal all the same.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "ellenorzes/osszevetes.h"
#include "sorok/keret.h"
#include "sorok/tabla.h"

struct ellenpeldaFeladat {
  // The relations either query names, in the key's order, with all their rows.
  const tablak& adatok;
  std::string_view kulcsParancs;
  std::string_view valaszParancs;
  bool halmaz = false;
  keret k;
  // The most candidates evaluated to find a smaller one than delta
  // debugging gives; what 1-minimality needs is evaluated beyond it.
  std::size_t korlat = 50000;
};

// Data of at most this many rows get the smallest counterexample of up to
// three rows where one exists.
inline constexpr std::size_t kKicsi = 50;

struct ellenpelda {
  std::vector<std::vector<std::size_t>> sorok;  // by relation of the data: the rows kept, in order
  std::size_t kiertekelesek = 0;                // candidates evaluated
  bool korlatElerve = false;

  std::size_t meret() const;
};

// REQUIRES: the two queries disagree on the whole of `f.adatok`, where the
// comparison found `elteres`.
ellenpelda ellenpeldaKeres(const ellenpeldaFeladat& f, const osszevetes& elteres);

// The relations of the data with only the rows `e` keeps.
tablak reszAdatok(const tablak& adatok, const ellenpelda& e);
