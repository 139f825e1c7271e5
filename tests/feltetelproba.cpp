/*
 * Random relations and conditions are written here as text, and a condition comes with the table
 * of rows it selects. feltetel builds both in one recursion: its comparisons go to hasonlitas,
 * which filters rows through szur and combines the results with parancsfd's difference and union,
 * as AND and OR do one level up. All draws come from one generator, so the seed and the order of
 * calls decide what is made. rovid_ also outlives a call: szur sets it once and it stays until
 * uj().
 */
#include "feltetelproba.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "kiertekelo/parancsfd.h"

std::string feltetelProba::ertek(bool szam) {
  static constexpr std::array<std::string_view, 5> kSzamok = {"1", "01", "7", "'7'", "0"};
  static constexpr std::array<std::string_view, 5> kSzavak = {"x", "'x'", "y", "'y'", ""};
  return std::string(szam ? kSzamok[gen_() % 5] : kSzavak[gen_() % 5]);
}

std::string feltetelProba::relacio() {
  std::string szoveg = "R(a int, b str, c int, d str)\n";
  for (std::size_t i = gen_() % 30; i > 0; --i) {
    for (std::size_t oszlop = 0; oszlop < 4; ++oszlop) {
      szoveg += ertek(oszlop % 2 == 0);
      szoveg += oszlop < 3 ? ',' : '\n';
    }
  }
  return szoveg;
}

std::string feltetelProba::tenyezok(std::size_t n) {
  std::string szoveg;
  for (std::size_t t = 0; t < n; ++t) {
    const std::size_t oszlopok = 1 + gen_() % 3;
    std::vector<bool> szamok;
    szoveg += static_cast<char>('A' + t);
    szoveg += "(";
    for (std::size_t o = 0; o < oszlopok; ++o) {
      szamok.push_back(gen_() % 2 == 0);
      szoveg += (o > 0 ? ", " : "") + std::string(1, "abcde"[gen_() % 5]);
      szoveg += szamok.back() ? " int" : " str";
    }
    szoveg += ")\n";
    const bool szabalytalan = gen_() % 3 == 0;
    for (std::size_t i = gen_() % 6; i > 0; --i) {
      // Now and then a value less or one more than the header has columns.
      std::size_t ertekek = oszlopok;
      // About one relation in three is irregular, and there about one row in four changes its
      // length: with two columns it gets three values or one.
      if (szabalytalan && gen_() % 4 == 0) ertekek = gen_() % 2 == 0 ? ertekek + 1 : ertekek - 1;
      std::string sor;
      // A one-column row made shorter still gets one value. A value past the header has no entry
      // in szamok and is drawn as a number.
      for (std::size_t o = 0; o < std::max<std::size_t>(ertekek, 1); ++o) {
        sor += (o > 0 ? "," : "") + ertek(o < szamok.size() ? szamok[o] : true);
      }
      szoveg += (sor.empty() ? "0" : sor) + "\n";  // an empty line would end the relation
    }
    szoveg += "\n";
  }
  return szoveg;
}

// The text keeps the operator drawn, while the rows are worked out with the negation pushed down:
// for NOT(LT(a,b)) the text says LT and the rows are those of GTE. A second NOT turns negalt back.
std::string feltetelProba::feltetel(std::size_t melyseg, const tabla& r, tabla& sorok,
                                    bool negalt) {
  static constexpr std::array<std::string_view, 6> kHasonlitasok = {"EQ",  "NEQ", "LT",
                                                                    "LTE", "GT",  "GTE"};
  // At depth 0 only the six comparisons can be drawn, which ends the recursion; above it 6 is AND,
  // 7 is OR and 8 is NOT.
  const std::size_t fajta = melyseg == 0 ? gen_() % 6 : gen_() % 9;
  if (fajta < 6) {
    const std::string_view k = kHasonlitasok[fajta];
    const std::string x = r.cimkek[gen_() % r.cimkek.size()].nev;
    const std::string y = r.cimkek[gen_() % r.cimkek.size()].nev;
    sorok = hasonlitas(negalt ? ellentet(k) : k, x, y, r);
    return std::string(k) + "(" + x + "," + y + ")";
  }
  if (fajta == 8) {
    return "NOT(" + feltetel(melyseg - 1, r, sorok, !negalt) + ")";
  }
  std::string_view k = fajta == 6 ? "AND" : "OR";
  tabla r1;
  tabla r2;
  const std::string szoveg = std::string(k) + "(" + feltetel(melyseg - 1, r, r1, negalt) + "," +
                             feltetel(melyseg - 1, r, r2, negalt) + ")";
  // Changed only after the text is made: under a negation, AND becomes the union of its negated
  // parts.
  if (negalt) k = ellentet(k);
  sorok =
      k == "AND" ? parancsfd::minus_v(r1, parancsfd::minus_v(r1, r2)) : parancsfd::union_v(r1, r2);
  return szoveg;
}

std::string_view feltetelProba::ellentet(std::string_view k) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kParok = {{
      {"EQ", "NEQ"},
      {"NEQ", "EQ"},
      {"LT", "GTE"},
      {"GTE", "LT"},
      {"LTE", "GT"},
      {"GT", "LTE"},
      {"AND", "OR"},
      {"OR", "AND"},
  }};
  return std::ranges::find(kParok, k, &std::pair<std::string_view, std::string_view>::first)
      ->second;
}

// The rows of r whose values at the first columns named x and y pass. A
// row without one of them is noted, if it is the first, and left out.
tabla feltetelProba::szur(const tabla& r, std::string_view k, const std::string& x,
                          const std::string& y,
                          bool (*megtart)(std::string_view, std::string_view)) {
  tabla eredmeny{r.nev.szoveg() + std::string(k) + "(" + x + "," + y + ")", r.cimkek, {}};
  const auto hx = static_cast<std::size_t>(parancsfd::hanyadik_cimke(x, r.cimkek));
  const auto hy = static_cast<std::size_t>(parancsfd::hanyadik_cimke(y, r.cimkek));
  std::size_t sorszam = 0;
  for (const adatsor s : r.adatsorok) {
    std::vector<std::string_view> ertekek;
    for (ertekBejaro e(s); !e.vege(); e.lep()) ertekek.push_back(*e);
    // One test covers both columns: for columns 0 and 2 in a row of two values, 2 >= 2 holds. If
    // both are missing, x is noted.
    if (std::max(hx, hy) >= ertekek.size()) {
      if (!rovid_) rovid_ = rovidSor{hx >= ertekek.size() ? x : y, sorszam, ertekek.size()};
    } else if (megtart(ertekek[hx], ertekek[hy])) {
      eredmeny.adatsorok.push_back(s);
    }
    ++sorszam;
  }
  return eredmeny;
}

tabla feltetelProba::hasonlitas(std::string_view k, const std::string& x, const std::string& y,
                                const tabla& r) {
  // Values compare as text: 01 and 1 differ, and 01 comes before 1.
  const auto eq = [&] { return szur(r, "EQ", x, y, [](auto a, auto b) { return a == b; }); };
  const auto lt = [&] { return szur(r, "LT", x, y, [](auto a, auto b) { return a < b; }); };
  if (k == "EQ") return eq();
  if (k == "LT") return lt();
  // A short row passes neither filter, so a difference from r keeps it; rovid() tells that its
  // value could not be read.
  if (k == "NEQ") return parancsfd::minus_v(r, eq());
  if (k == "LTE") return parancsfd::union_v(lt(), eq());
  if (k == "GT") return parancsfd::minus_v(r, parancsfd::union_v(lt(), eq()));
  return parancsfd::minus_v(r, lt());
}

std::string nyersen(const tabla& t) {
  std::string s = t.nev.szoveg();
  for (const adatsor sor : t.adatsorok) {
    s += "\n";
    // The bar follows the last value too, so an empty one shows: 1| against 1||.
    for (ertekBejaro e(sor); !e.vege(); e.lep()) (s += e.nyers()) += '|';
  }
  return s;
}
