/*
 * Builds condition trees bottom up: a comparison gets its test function once, from a table, so
 * testing a row needs no look at the orders, and a connective joins two finished nodes.
 */
#include "kivalasztas/kivalasztas.h"

#include <array>
#include <utility>

#include "alap/szoveg.h"

namespace {

template <bool kElobb, bool kEgyenlo, bool kUtobb>
bool teszt(std::string_view a, std::string_view b) {
  // With both sides alike only equality matters: <true, false, true> gives false for equal texts,
  // true otherwise.
  if constexpr (kElobb == kUtobb) {
    return szovegEgyenlo(a, b) ? kEgyenlo : kElobb;
  } else if constexpr (kEgyenlo) {
    return kElobb ? !szovegElobb(b, a) : !szovegElobb(a, b);
  } else {
    return kElobb ? szovegElobb(a, b) : szovegElobb(b, a);
  }
}

// The test of each set of orders, by its rendek::maszk.
constexpr std::array<kivalasztas::tesztFv, 8> kTesztek = {
    teszt<false, false, false>, teszt<true, false, false>, teszt<false, true, false>,
    teszt<true, true, false>,   teszt<false, false, true>, teszt<true, false, true>,
    teszt<false, true, true>,   teszt<true, true, true>};

}  // namespace

kivalasztas::ptr kivalasztas::hasonlitas(nevLanc nev, rendek r, std::size_t x, std::size_t y) {
  auto k = std::make_shared<kivalasztas>();
  k->nev_ = std::move(nev);
  k->kimenet_ = r;
  // Before or equal is 1 + 2 = 3, so entry 3, teszt<true, true, false>; the table must keep the
  // bit order of maszk.
  k->teszt_ = kTesztek[r.maszk()];
  k->x_ = x;
  k->y_ = y;
  return k;
}

kivalasztas::ptr kivalasztas::osszekot(bool es, nevLanc nev, ptr r1, ptr r2) {
  auto k = std::make_shared<kivalasztas>();
  k->nev_ = std::move(nev);
  k->es_ = es;
  // Read before r1 is moved from below, which leaves it null.
  k->sorrendben_ = es && r1->sorrendben_;
  k->bal_ = std::move(r1);
  k->jobb_ = std::move(r2);
  return k;
}

void kivalasztas::helye(std::string_view szoveg) {
  szoveg_ = szoveg;
  for (const ptr& o : {bal_, jobb_}) {
    // An operand that already has its text keeps it; a comparison's operands are null.
    if (o && o->szoveg_.empty()) o->szoveg_ = szoveg;
  }
}
