#include "sorok/adatsorszamlalo.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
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

// Each row's values, quotes aside: what the counter counts by.
std::string kulcs(adatsor sor) {
  std::string k;
  for (ertekBejaro e(sor); !e.vege(); e.lep()) (k += *e) += '\x01';
  return k;
}

// Many rows, so that the prefetch stages run ahead of the rows they serve,
// and few, so that they run past the end.
TEST(AdatsorSzamlalo, TakesAwayOneCopyPerRowInEitherOrder) {
  std::mt19937 gen(7);
  for (const std::size_t db : {0, 1, 5, 9, 1000, 20000}) {
    for (const bool hatulrol : {false, true}) {
      const std::vector<std::string> szamolt = veletlenSorok(gen, db);
      // Rows taken away walked by number, or as the lines of a text.
      const bool szovegbol = !hatulrol && gen() % 2 == 0;
      std::vector<std::string> elvett = veletlenSorok(gen, db / 2 + 3);
      std::string szoveg;
      for (std::string& sor : elvett) {
        if (szovegbol && sor.empty()) sor = "x";  // no line of a relation is empty
        szoveg += (szoveg.empty() ? "" : "\n") + sor;
      }
      const adatsorTar a = tarba(szamolt);
      const adatsorTar b = szovegbol ? adatsorTar(szoveg, elvett.size(), {1, 2}) : tarba(elvett);
      std::map<std::string, std::size_t> maradt;
      for (const adatsor s : a) ++maradt[kulcs(s)];

      adatsorSzamlalo szamlalo(a);
      std::vector<std::size_t> sorrend;
      szamlalo.elveszMind(b, hatulrol, [&](std::size_t i, adatsor sor, bool sikerult) {
        sorrend.push_back(i);
        const std::string_view vart = elvett[i];
        ASSERT_EQ(kulcs(sor), kulcs(sorAdatsora(vart)));
        std::size_t& van = maradt[kulcs(sor)];
        ASSERT_EQ(sikerult, van > 0) << db << " " << i;
        if (van > 0) --van;
      });
      ASSERT_EQ(sorrend.size(), b.size());
      for (std::size_t k = 0; k < sorrend.size(); ++k) {
        ASSERT_EQ(sorrend[k], hatulrol ? b.size() - 1 - k : k);
      }
    }
  }
}

}  // namespace
