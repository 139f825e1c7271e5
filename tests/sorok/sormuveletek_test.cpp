#include "sorok/sormuveletek.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "sorok/tabla.h"

namespace {

using darabok = std::vector<std::string_view>;

// Values that the row order tells apart in every way: numbers with signs,
// blanks, leading zeros and more digits than a word holds, texts around
// seven bytes long, bytes below and above the letters, quotes.
std::string veletlenErtek(std::mt19937& g) {
  static const char* const kErtekek[] = {"7",
                                         "07",
                                         "-7",
                                         "-07",
                                         "0",
                                         "-0",
                                         "+3",
                                         " 3",
                                         "12x",
                                         "",
                                         "'7'",
                                         "'ab'",
                                         "ab",
                                         "abcdefg",
                                         "abcdefgh",
                                         "abcdefg\x01",
                                         "abcdefghijklmno",
                                         "abcdefghijklmnop",
                                         "\xff",
                                         "'",
                                         "9999999999999999999",
                                         "-9999999999999999999",
                                         "999999999999999999",
                                         "-999999999999999999",
                                         "123456789012345678901234567890",
                                         "0000000000000000000000001"};
  return kErtekek[g() % std::size(kErtekek)];
}

std::string veletlenSor(std::mt19937& g) {
  std::string s;
  const int ertekek = std::uniform_int_distribution<int>(1, 6)(g);
  for (int j = 0; j < ertekek; ++j) s += (j > 0 ? "," : "") + veletlenErtek(g);
  return s;
}

std::vector<std::ptrdiff_t> veletlenSzamok(std::mt19937& g) {
  std::vector<std::ptrdiff_t> szamok;
  for (std::ptrdiff_t oszlop = 0; oszlop < 6; ++oszlop) {
    if (g() % 2 == 0) szamok.push_back(oszlop);
  }
  return szamok;
}

// Where two keys tell an order, it is the rows' own.
TEST(SorKulcs, OrdersAsTheRowsWhereItTells) {
  std::mt19937 g(5);
  std::size_t mondta = 0;
  std::size_t dontetlen = 0;  // ties told, of rows not the same bytes
  for (int kor = 0; kor < 200000; ++kor) {
    const std::vector<std::ptrdiff_t> szamok = veletlenSzamok(g);
    const std::string a = veletlenSor(g);
    const std::string b = g() % 4 == 0 ? a.substr(0, a.size() / 2) : veletlenSor(g);
    const std::optional<std::weak_ordering> kulcsbol =
        kulcsSorrend(sorKulcsa(sorAdatsora(a), szamok), sorKulcsa(sorAdatsora(b), szamok));
    if (!kulcsbol) continue;
    ++mondta;
    if (*kulcsbol == 0 && a != b) ++dontetlen;
    ASSERT_EQ(*kulcsbol, sorSorrend(sorAdatsora(a), sorAdatsora(b), szamok)) << a << " | " << b;
  }
  EXPECT_GT(mondta, 100000u);
  EXPECT_GT(dontetlen, 10000u);
}

// The merge as it was written first: each row asked whether it comes before
// the other, by number.
std::vector<std::string> mintaUnio(const std::vector<std::string>& as,
                                   const std::vector<std::string>& bs,
                                   const std::vector<std::ptrdiff_t>& szamok) {
  const darabok a(as.begin(), as.end());
  const darabok b(bs.begin(), bs.end());
  std::vector<std::string> ki;
  std::size_t i = 0;
  std::size_t j = 0;
  const auto sor = [](const std::string_view& s) { return sorAdatsora(s); };
  while (i < a.size() || j < b.size()) {
    if (i < a.size() && (j == b.size() || sorElobb(sor(a[i]), sor(b[j]), szamok))) {
      ki.emplace_back(a[i++]);
    } else if (j < b.size() && (i == a.size() || sorElobb(sor(b[j]), sor(a[i]), szamok))) {
      ki.emplace_back(b[j++]);
    } else if (egyenlo(sor(a[i]), sor(b[j]))) {
      ki.emplace_back(b[j++]);
      ++i;
    } else {
      ki.emplace_back(a[i++]);
    }
  }
  return ki;
}

// Rows as lines of a relation of the file: none of them empty.
std::vector<std::string> veletlenSorok(std::mt19937& g) {
  std::vector<std::string> sorok(g() % 6);
  for (std::string& s : sorok) {
    s = veletlenSor(g);
    if (s.empty()) s = "x";
  }
  if (g() % 2 == 0) std::sort(sorok.begin(), sorok.end());
  return sorok;
}

std::string szovegkent(const std::vector<std::string>& sorok, bool crlf) {
  std::string s;
  for (std::size_t i = 0; i < sorok.size(); ++i)
    s += (i > 0 ? (crlf ? "\r\n" : "\n") : "") + sorok[i];
  return s;
}

// The merge reads the lines of a text as they come, or rows kept, and
// gives the rows the first merge gave, sorted or not.
TEST(UnionSorrendben, MergesAsTheFirstMerge) {
  std::mt19937 g(9);
  for (int kor = 0; kor < 20000; ++kor) {
    const std::vector<std::ptrdiff_t> szamok = veletlenSzamok(g);
    const std::vector<std::string> a = veletlenSorok(g);
    const std::vector<std::string> b = veletlenSorok(g);
    const std::string at = szovegkent(a, g() % 2 == 0);
    const std::string bt = szovegkent(b, false);
    const adatsorTar as(at, a.size(), {1, 6});
    const adatsorTar bs(bt, b.size(), {1, 6});
    if (g() % 2 == 0) as.tart();
    std::vector<std::string> ki;
    unionSorrendben(sorMutato(as), sorMutato(bs), szamok,
                    [&ki](adatsor sor) { ki.emplace_back(sor[0]); });
    ASSERT_EQ(ki, mintaUnio(a, b, szamok)) << at << " | " << bt;
  }
}

// The fewest and the most values the rows hold, counted.
adatsorTar::ertekTartomany megszamolva(const adatsorTar& sorok) {
  adatsorTar::ertekTartomany t{SIZE_MAX, 0};
  sorok.bejar([&t](adatsor sor) {
    t.legkevesebb = std::min(t.legkevesebb, ertekSzam(sor));
    t.legtobb = std::max(t.legtobb, ertekSzam(sor));
  });
  return t;
}

// A relation of the file's lines, with the values its rows hold counted as
// the reader counts them; or rows held, where nobody counted them.
tabla relacio(const std::string& szoveg, std::size_t sorok, bool szamolt) {
  const adatsorTar::ertekTartomany t = megszamolva(adatsorTar(szoveg, sorok, {0, 0}));
  tabla r{std::string("R"), {{"a", "int"}, {"b", "str"}}, adatsorTar(szoveg, sorok, t)};
  if (!szamolt) {
    adatsorTar tartott;
    r.adatsorok.bejar([&tartott](adatsor sor) { tartott.push_back(sor); });
    r.adatsorok = std::move(tartott);
  }
  return r;
}

// A union's rows say how many values they hold where both operands' do:
// the fewest and the most of its rows.
TEST(UnionSorok, TellsTheValuesItsRowsHold) {
  std::mt19937 g(21);
  for (int kor = 0; kor < 5000; ++kor) {
    const std::vector<std::string> a = veletlenSorok(g);
    const std::vector<std::string> b = veletlenSorok(g);
    const std::string at = szovegkent(a, false);
    const std::string bt = szovegkent(b, false);
    const bool aSzamolt = g() % 4 != 0;
    const bool bSzamolt = g() % 4 != 0;
    const adatsorTar u =
        unionSorok(relacio(at, a.size(), aSzamolt), relacio(bt, b.size(), bSzamolt));
    if ((!aSzamolt && !a.empty()) || (!bSzamolt && !b.empty()) || u.empty()) continue;
    const auto& t = u.ertekTartomanya();
    ASSERT_TRUE(t.has_value()) << at << " | " << bt;
    const adatsorTar::ertekTartomany vart = megszamolva(u);
    ASSERT_EQ(t->legkevesebb, vart.legkevesebb) << at << " | " << bt;
    ASSERT_EQ(t->legtobb, vart.legtobb) << at << " | " << bt;
  }
}

}  // namespace
