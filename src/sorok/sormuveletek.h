// The rows of the operators' results, made from their operands' rows: the
// merge of union, the difference, the intersection of AND, and the rows of a
// product and a projection, which are made as they are written.
#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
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

// The row order: the first differing column decides, the columns of
// `intHelyek` by number, others by bytes. Rows tie where one ends before a
// column differs, and rows of the same bytes without a value compared.
std::weak_ordering sorSorrend(adatsor bal, adatsor jobb,
                              const std::vector<std::ptrdiff_t>& intHelyek);
// True when `bal` comes strictly before `jobb` in that order.
inline bool sorElobb(adatsor bal, adatsor jobb, const std::vector<std::ptrdiff_t>& intHelyek) {
  return sorSorrend(bal, jobb, intHelyek) < 0;
}

// A row's first columns as words that order as the columns do, worked out
// once for a merge that compares the row again and again: an "int" column's
// number in one word, a text in words of seven bytes and how many of them
// are used (8: the text goes on in the next word). Where two keys differ,
// the first differing word orders the rows; where one has no more words
// (its row ended, a number was too long for a word, or the words ran out),
// the rows must be compared, unless both keys hold every value of their
// rows: the rows then tie.
struct sorKulcs {
  static constexpr std::size_t kSzavak = 6;
  std::array<std::uint64_t, kSzavak> szavak{};
  std::size_t szam = 0;
  bool teljes = false;  // every value of the row is in the words
};
sorKulcs sorKulcsa(adatsor sor, const std::vector<std::ptrdiff_t>& intHelyek);
// The order of the two rows, where their keys tell it.
std::optional<std::weak_ordering> kulcsSorrend(const sorKulcs& a, const sorKulcs& b);

// Both cursors move through their rows in the row order of `a`'s columns: a
// row that comes first goes first, an identical pair goes once, and a pair
// that ties without being identical (7 and 07 as numbers) both, a's first.
// Each row that goes is handed to `f`.
template <class F>
void unionSorrendben(sorMutato a, sorMutato b, const std::vector<std::ptrdiff_t>& szamok, F f) {
  sorKulcs ka;
  sorKulcs kb;
  const auto lepA = [&] {
    a.lep();
    if (!a.vege()) ka = sorKulcsa(*a, szamok);
  };
  const auto lepB = [&] {
    b.lep();
    if (!b.vege()) kb = sorKulcsa(*b, szamok);
  };
  if (!a.vege()) ka = sorKulcsa(*a, szamok);
  if (!b.vege()) kb = sorKulcsa(*b, szamok);
  while (!a.vege() && !b.vege()) {
    const std::optional<std::weak_ordering> kulcsbol = kulcsSorrend(ka, kb);
    const std::weak_ordering sorrend = kulcsbol ? *kulcsbol : sorSorrend(*a, *b, szamok);
    if (sorrend < 0 || (sorrend == 0 && !egyenlo(*a, *b))) {
      f(*a);
      lepA();
    } else {
      f(*b);
      if (sorrend == 0) lepA();
      lepB();
    }
  }
  for (; !a.vege(); a.lep()) f(*a);
  for (; !b.vege(); b.lep()) f(*b);
}

// The rows of union(a, b), merged as unionSorrendben merges them.
adatsorTar unionSorok(const tabla& a, const tabla& b);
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
