// The rows of the operators' results, made from their operands' rows: the
// merge of union, the difference, the intersection of AND, and the rows of a
// product and a projection, which are made as they are written.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "alap/nevlanc.h"
#include "sorok/adatsor.h"
#include "sorok/tabla.h"

// The words that join operands' names in a result's name: R UNION S.
inline constexpr std::string_view kUnioSzo = " UNION ";
inline constexpr std::string_view kKulonbsegSzo = " MINUS ";
inline constexpr std::string_view kSzorzatSzo = " PRODUCT ";
inline constexpr std::string_view kVetitesSzo = " PROJECT ";

// `bal`, then `szo`, then `jobb`.
nevLanc muveletNev(const nevLanc& bal, std::string_view szo, const nevLanc& jobb);

// The positions of the columns typed exactly "int", in order.
std::vector<std::ptrdiff_t> intHelyek(const std::vector<cimke>& cimkek);

// True when `bal` comes strictly before `jobb`: the first differing column
// decides, the columns of `intHelyek` by number, others by bytes. A right row
// that ends where the left one goes on ties with it.
bool sorElobb(adatsor bal, adatsor jobb, const std::vector<std::ptrdiff_t>& intHelyek);

// Both cursors move through their rows in the row order of `a`'s columns: a
// row that comes first goes first, an identical pair goes once, and a pair
// that ties without being identical (7 and 07 as numbers) both, a's first.
adatsorTar unionSorok(const tabla& a, const tabla& b);

// The same merge over rows a(0) .. a(na - 1) and b(0) .. b(nb - 1), each
// row that goes handed to `f`.
template <class A, class B, class F>
void unionSorrendben(std::size_t na, A a, std::size_t nb, B b,
                     const std::vector<std::ptrdiff_t>& szamok, F f) {
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < na || j < nb) {
    if (i < na && (j == nb || sorElobb(a(i), b(j), szamok))) {
      f(a(i++));
    } else if (j < nb && (i == na || sorElobb(b(j), a(i), szamok))) {
      f(b(j++));
    } else if (egyenlo(a(i), b(j))) {
      f(b(j++));
      ++i;
    } else {
      f(a(i++));
    }
  }
}

// What unionSorok(a, b) takes in memory.
std::size_t unionMeret(const tabla& a, const tabla& b);

// The rows of a less one equal row for every row of b, the earliest ones.
adatsorTar kulonbsegSorok(const tabla& a, const tabla& b);
// What kulonbsegSorok(a, b) and metszetSorok(a, b) take: a's rows at most,
// and the counter of b's.
std::size_t kulonbsegMeret(const tabla& a, const tabla& b);

// The rows of minus(r1, minus(r1, r2)).
adatsorTar metszetSorok(const tabla& r1, const tabla& r2);

// Joins the row `jobb` onto the row `bal`: its pieces follow bal's.
void adatsorOssze(std::vector<std::string_view>& bal, adatsor jobb);

// The factors of t's rows: those of a product, or t's rows as one factor.
adatsorTar::szorzat tenyezok(const tabla& t);

// Hands every row of the product of `s` to `f`, in order: the first factor's
// rows are walked, the others' read by number.
void szorzatBejar(const adatsorTar::szorzat& s, const sorForras::sorFogado& f);

// The product's order for a maker of its rows: elso(row) for each row of
// the first factor, then for each combination of the later factors' rows
// sor(j, i) for the factors whose row changed, from the first that did, and
// kesz() once the row is whole.
template <class E, class S, class K>
void szorzatRendben(const adatsorTar::szorzat& s, E elso, S sor, K kesz) {
  for (std::size_t j = 1; j < s.size(); ++j) {
    if (s[j].sorok->empty()) return;
  }
  std::vector<std::size_t> hely(s.size());  // each factor's row
  s[0].sorok->bejar([&](adatsor e) {
    elso(e);
    for (std::size_t j = 1; j < s.size(); ++j) sor(j, hely[j] = 0);
    for (;;) {
      kesz();
      std::size_t j = s.size() - 1;
      for (; j > 0 && ++hely[j] == s[j].sorok->size(); --j) hely[j] = 0;
      if (j == 0) return;
      for (; j < s.size(); ++j) sor(j, hely[j]);
    }
  });
}

// Every row of a followed by every row of b, made as they are walked. The
// rows of every factor but the first are held from the start, as each is
// read many times.
adatsorTar szorzatSorok(const tabla& a, const tabla& b);
// What szorzatSorok(a, b) takes: the factors' rows it holds.
std::size_t szorzatMeret(const tabla& a, const tabla& b);

// The values at `helyek` of every row of a, each value a piece of its own,
// made as they are walked. REQUIRES: every row holds a value at each of them.
adatsorTar vetitesSorok(const tabla& a, std::vector<std::size_t> helyek);

// Makes a projection's rows from its base's rows (see vetitesSorok), one at
// a time, in buffers of its own.
class vetito {
 public:
  explicit vetito(const adatsorTar::vetites& v) : v_(v) {}

  // The row of `eredeti`: the value at each of the projection's places, a
  // piece of its own, quotes and all. Valid until the next call.
  adatsor operator()(adatsor eredeti) {
    nyersErtekek(eredeti, ertekek_);
    sor_.clear();
    for (const std::size_t h : v_.helyek) sor_.push_back(ertekek_[h]);
    return sor_;
  }

 private:
  const adatsorTar::vetites& v_;
  std::vector<std::string_view> ertekek_;
  std::vector<std::string_view> sor_;
};
