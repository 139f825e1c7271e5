#include "sorok/adatsorszamlalo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

// Rows of one or two pieces whose values repeat, some quoted: a quoted value
// counts as the same value unquoted.
std::vector<std::string> veletlenSorok(std::mt19937& gen, std::size_t db) {
  static const std::vector<std::string> kErtekek = {"1",  "'1'",          "x", "", "abcd",
                                                    "01", "'abcdefghijk'"};
  std::vector<std::string> sorok;
  for (std::size_t i = 0; i < db; ++i) {
    std::string sor = kErtekek[gen() % kErtekek.size()];
    if (gen() % 2 == 0) sor += "," + kErtekek[gen() % kErtekek.size()];
    sorok.push_back(sor);
  }
  return sorok;
}

adatsorTar tarba(const std::vector<std::string>& sorok) {
  adatsorTar tar;
  for (const std::string& s : sorok) tar.push_back(std::vector<std::string_view>{s});
  return tar;
}

// The rows as the lines of a text, where `szovegbol`; some lines end in a
// carriage return, which is not part of their row.
std::string szovegge(std::mt19937& gen, bool szovegbol, std::vector<std::string>& sorok) {
  std::string szoveg;
  if (!szovegbol) return szoveg;
  for (std::string& sor : sorok) {
    if (sor.empty()) sor = "x";  // no line of a relation is empty
    if (!szoveg.empty()) szoveg += gen() % 4 == 0 ? "\r\n" : "\n";
    szoveg += sor;
  }
  return szoveg;
}

// Each row's values, quotes aside: what the counter counts by.
std::string kulcs(adatsor sor) {
  std::string k;
  for (ertekBejaro e(sor); !e.vege(); e.lep()) (k += *e) += '\x01';
  return k;
}

// Many rows, so that the prefetch stages run ahead of the rows they serve,
// and few, so that they run past the end; on one thread, and with their
// slots found on two, in pieces of a few rows or bytes of lines, so that
// copies of a row fall in pieces the other thread takes.
TEST(AdatsorSzamlalo, TakesAwayOneCopyPerRowInEitherOrder) {
  std::mt19937 gen(7);
  const std::size_t hatar = adatsorSzamlalo::ketSzalHatar;
  const std::size_t darabMeret = adatsorSzamlalo::darabMeret;
  for (const std::size_t db : {0, 1, 5, 9, 1000, 20000}) {
    for (const bool hatulrol : {false, true}) {
      // Rows counted and rows taken away each held by number, or the lines
      // of a text, some ending in a carriage return.
      const bool szamoltSzovegbol = gen() % 2 == 0;
      std::vector<std::string> szamolt = veletlenSorok(gen, db);
      const std::string szamoltSzoveg = szovegge(gen, szamoltSzovegbol, szamolt);
      const bool szovegbol = !hatulrol && gen() % 2 == 0;
      // Fewer rows than counted, or more, so that some rows run out.
      std::vector<std::string> elvett =
          veletlenSorok(gen, gen() % 2 == 0 ? db / 2 + 3 : 2 * db + 3);
      const std::string szoveg = szovegge(gen, szovegbol, elvett);
      const adatsorTar a =
          szamoltSzovegbol ? adatsorTar(szamoltSzoveg, szamolt.size(), {1, 2}) : tarba(szamolt);
      const adatsorTar b = szovegbol ? adatsorTar(szoveg, elvett.size(), {1, 2}) : tarba(elvett);
      std::map<std::string, std::size_t> maradt;
      // From the texts: a walk of `a` by number would hold its rows.
      for (const std::string& s : szamolt) ++maradt[kulcs(sorAdatsora(s))];

      const bool ketSzal = gen() % 2 == 0;
      if (ketSzal) {
        adatsorSzamlalo::ketSzalHatar = 2;
        adatsorSzamlalo::darabMeret = 1 + gen() % 40;
      }
      adatsorSzamlalo szamlalo(a);
      // The rows, and whether a copy was left of each.
      std::vector<std::pair<std::size_t, bool>> mind;
      szamlalo.elveszMind(b, hatulrol, [&](std::size_t i, std::size_t darabok, bool sikerult) {
        mind.emplace_back(i, sikerult);
        EXPECT_EQ(darabok, 1u);
      });
      adatsorSzamlalo::ketSzalHatar = hatar;
      adatsorSzamlalo::darabMeret = darabMeret;
      // Every row once, in the walk's order: a copy is left while the rows
      // counted have one.
      ASSERT_EQ(mind.size(), b.size());
      for (std::size_t k = 0; k < mind.size(); ++k) {
        ASSERT_EQ(mind[k].first, hatulrol ? b.size() - 1 - k : k);
      }
      for (const auto& [i, sikerult] : mind) {
        std::size_t& van = maradt[kulcs(sorAdatsora(elvett[i]))];
        ASSERT_EQ(sikerult, van > 0) << db << " " << i;
        if (van > 0) --van;
      }
    }
  }
}

}  // namespace
