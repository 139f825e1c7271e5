// What a condition selects from r, the relation of its select: a tree of
// comparisons of two value positions, joined by AND and OR. A negation is
// no node of its own: it is evaluated as the opposite condition.
//
// This is the tree only; kifejtes.h makes its rows.
//
// Which values a node holds is a question of each row of r alone, its mark:
// a comparison keeps every copy of a row it keeps; a union drops one copy of
// a value only for a copy the other operand gives, so it holds a row when
// either operand does; AND holds one when both do. A comparison other than
// LTE holds exactly the marked rows, in r's order, and so does AND when its
// first operand does: it keeps the last min(m1, m2) copies of that operand,
// and with m1 r's count and m2 at least that, those are all of them. Such a
// node is found by testing rows (see osszekapcsolas.h) and needs no rows of
// its own until they are written. Only a union (OR, LTE), and AND over one,
// is built from its operands' rows, and it holds only the rows they select.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "alap/nevlanc.h"
#include "sorok/tabla.h"

class kivalasztas {
 public:
  using ptr = std::shared_ptr<kivalasztas>;
  // The test of two values that a comparison keeps a row for.
  using tesztFv = bool (*)(std::string_view a, std::string_view b);
  // The orders of two values a and b for which a comparison keeps a row: a
  // before b, the two equal, b before a. Texts compare bytes as unsigned
  // values, a proper prefix first (szovegElobb).
  struct rendek {
    bool elobb = false;
    bool egyenlo = false;
    bool utobb = false;

    // The orders as bits: 1 a before b, 2 equal, 4 b before a.
    std::uint8_t maszk() const {
      return static_cast<std::uint8_t>((elobb ? 1 : 0) | (egyenlo ? 2 : 0) | (utobb ? 4 : 0));
    }
  };

  // The rows of r whose values at positions x and y are in one of the orders `r`.
  static ptr hasonlitas(nevLanc nev, rendek r, std::size_t x, std::size_t y);
  // AND (`es`) or OR of two selections from the same relation.
  static ptr osszekot(bool es, nevLanc nev, ptr r1, ptr r2);

  const nevLanc& nev() const { return nev_; }
  // The piece of the query it was evaluated from.
  std::string_view szoveg() const { return szoveg_; }
  // Sets it, and that of operands made with it (the two comparisons of LTE).
  void helye(std::string_view szoveg);

  bool osszekotes() const { return bal_ != nullptr; }
  // For a comparison.
  rendek kimenet() const { return kimenet_; }
  tesztFv teszt() const { return teszt_; }
  bool egyenloseg() const { return kimenet_.egyenlo && !kimenet_.elobb && !kimenet_.utobb; }
  std::size_t x() const { return x_; }
  std::size_t y() const { return y_; }
  // For a connective.
  bool es() const { return es_; }
  const ptr& bal() const { return bal_; }
  const ptr& jobb() const { return jobb_; }
  // True when it holds exactly the marked rows of r, in r's order.
  bool sorrendben() const { return sorrendben_; }

 private:
  nevLanc nev_;
  std::string_view szoveg_;
  rendek kimenet_;
  tesztFv teszt_ = nullptr;
  std::size_t x_ = 0;
  std::size_t y_ = 0;
  bool es_ = false;
  ptr bal_;
  ptr jobb_;
  bool sorrendben_ = true;
};
