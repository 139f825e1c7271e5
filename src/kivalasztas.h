// What a condition selected from r, the relation of its select.
//
// A selection holds only values that rows of r hold, and each of them at
// least as many times as r does: a comparison keeps every copy of a value it
// keeps; a union drops one copy of a value only for a copy the other operand
// gives, so it keeps at least the larger of its operands' counts; AND keeps
// the smaller. Which values a selection holds is therefore one mark per row
// of r. A comparison other than LTE keeps exactly the marked rows, in r's
// order, and so does AND when its first operand does: it keeps the last
// min(m1, m2) copies of that operand, and with m1 r's count and m2 at least
// that, those are all of them. Such a selection needs no rows of its own
// until the select hands them over. Only a union (OR, LTE), and AND over
// one, is built from its operands' rows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "memoria.h"
#include "nevlanc.h"
#include "tabla.h"

class kivalasztas {
 public:
  using ptr = std::shared_ptr<kivalasztas>;

  // The rows of r a comparison keeps: `jelek` holds 1 for each of them.
  static ptr jelol(nevLanc nev, nagyTomb<std::uint8_t> jelek);
  // AND (`es`) or OR of two selections from the same relation.
  static ptr osszekot(bool es, nevLanc nev, const ptr& r1, const ptr& r2);

  // The rows, in the order the operators' definitions give them; built from
  // r's rows and those of the operands they rest on. Only once.
  static tablaPtr kifejt(const ptr& gyoker, const tabla& r);

  const nevLanc& nev() const { return nev_; }

  // The memory the budget counts for a comparison over r, and for joining
  // two selections from r, each as if its rows were built: its marks, its
  // rows and, for AND, the counter of the second operand's rows.
  static std::size_t hasonlitasBecsles(const tabla& r);
  static std::size_t osszekotesBecsles(const ptr& r1, const ptr& r2, const tabla& r);

 private:
  nevLanc nev_;
  nagyTomb<std::uint8_t> jelek_;  // 1 for every row of r whose value is held
  std::size_t legfeljebb_ = 0;    // the most rows it can hold
  bool sorrendben_ = true;        // exactly the marked rows of r, in r's order
  // Out of r's order: whether it is an AND, and its operands.
  bool es_ = false;
  ptr bal_;
  ptr jobb_;
  tablaPtr sorok_;  // once built

  // Its rows, were they built.
  std::size_t sorokBecsles(const tabla& r) const;
};
