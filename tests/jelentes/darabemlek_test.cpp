#include "jelentes/darabemlek.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Writes into a buffer with room, as the report's writer does.
struct iro {
  char* hova;

  void ir(char c) { *hova++ = c; }
  void ir(std::string_view szoveg, const char*) {
    hova = std::copy(szoveg.begin(), szoveg.end(), hova);
  }
};

std::string sorokKent(std::string_view darab, char vegul) {
  std::string ide(3 * darab.size() + 16, '\0');
  iro i{ide.data()};
  sorokKiir(darab, i, vegul);
  ide.resize(static_cast<std::size_t>(i.hova - ide.data()));
  return ide;
}

// The pieces lie in one text: lines, and their starts, which share where
// they lie but not their length. Some values are written with quotes added,
// some as they stand. Pieces that recur from a few, that rarely recur (the
// table then stops being asked), and so many that the text kept fills up.
TEST(DarabEmlek, WritesEveryPieceAsSorokKiirDoes) {
  std::mt19937 gen(3);
  const std::vector<std::string> kErtekek = {"1", "alma", "'x,y'", "0", "''", "007", "12"};
  std::string szoveg;
  std::vector<std::pair<std::size_t, std::size_t>> sorok;  // where, how long
  for (std::size_t i = 0; i < 40000; ++i) {
    const std::size_t eleje = szoveg.size();
    const std::size_t ertekek = 1 + gen() % 4;
    for (std::size_t e = 0; e < ertekek; ++e) {
      if (e > 0) szoveg += ',';
      szoveg += kErtekek[gen() % kErtekek.size()];
      if (gen() % 3 == 0) szoveg += std::string(gen() % 400, 'z');
    }
    sorok.emplace_back(eleje, szoveg.size() - eleje);
    szoveg += '\n';
  }
  for (const std::size_t kulonbozo : {std::size_t{5}, std::size_t{6000}, sorok.size()}) {
    darabEmlek emlek;
    for (std::size_t k = 0; k < 100000; ++k) {
      const auto [eleje, hossz] = sorok[gen() % kulonbozo];
      const std::string_view sor(szoveg.data() + eleje, hossz);
      const std::string_view darab = gen() % 4 == 0 ? sor.substr(0, hossz / 2 + 1) : sor;
      const char vegul = gen() % 2 == 0 ? ',' : '\n';
      const std::string vart = sorokKent(darab, vegul);
      std::string ide(vart.size() + 16, '\0');
      iro i{ide.data()};
      emlek.ir(darab, vegul, i);
      ASSERT_EQ(std::string_view(ide.data(), static_cast<std::size_t>(i.hova - ide.data())), vart)
          << kulonbozo << " " << k;
    }
  }
}

}  // namespace
