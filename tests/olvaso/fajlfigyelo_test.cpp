#include "olvaso/fajlfigyelo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <random>
#include <string>
#include <vector>

namespace {

std::string egyben(const figyelmeztetesek& f) {
  std::string s;
  for (const std::string& sz : f.szovegek()) s += sz;
  return s;
}

// A row as the reader sees it: one carriage return at its end dropped.
std::string levag(std::string sor) {
  if (!sor.empty() && sor.back() == '\r') sor.pop_back();
  return sor;
}

std::size_t ertekSzama(const std::string& sor) {
  return 1 + static_cast<std::size_t>(std::count(sor.begin(), sor.end(), ','));
}

// The rows warning, computed the plain way: line by line, comma by comma.
std::string sorokVarhato(const std::vector<std::string>& sorok, std::size_t oszlopok) {
  std::size_t db = 0;
  std::size_t elso = 0;
  for (std::size_t i = 0; i < sorok.size(); ++i) {
    if (ertekSzama(levag(sorok[i])) != oszlopok && db++ == 0) elso = i;
  }
  if (db == 0) return "";
  const std::string sor = levag(sorok[elso]);
  const std::string elotag = std::to_string(elso + 10) + ". sor: ";
  std::string kalap(elotag.size(), ' ');
  kalap += std::string(std::max<std::size_t>(sor.size(), 1), '^');
  return std::string(figyelmeztetesek::kSzo) +
         "Az ertekek szama nem egyezik az oszlopok szamaval\n" + elotag + sor + "\n" + kalap +
         "\nTabla: R, " + std::to_string(oszlopok) + " oszlop, ebben a sorban " +
         std::to_string(ertekSzama(sor)) + " ertek; " + std::to_string(db) + " ilyen sor.\n";
}

// Rows of every length around the eight-byte steps of the walk, commas and
// carriage returns anywhere (one before a line feed is dropped, any other is
// a value's byte): the counts must be the plain ones.
TEST(AdatsorokEllenoriz, CountsValuesAsALineByLineWalkWould) {
  std::mt19937 veletlen(7);
  for (int kor = 0; kor < 3000; ++kor) {
    std::vector<std::string> sorok(1 + veletlen() % 6);
    std::string szoveg;
    for (std::string& sor : sorok) {
      const std::size_t hossz = veletlen() % 20;
      for (std::size_t i = 0; i < hossz; ++i) sor += "ab,,\rx"[veletlen() % 6];
      if (sor.empty()) sor = "a";
      if (!szoveg.empty()) szoveg += '\n';
      szoveg += sor;
    }
    const std::size_t oszlopok = 1 + veletlen() % 4;
    const adatsorVizsgalat v = adatsorokVizsgal(szoveg, oszlopok);
    figyelmeztetesek f;
    adatsorokEllenoriz(v, szoveg, 10, oszlopok, "R", f);
    ASSERT_EQ(egyben(f), sorokVarhato(sorok, oszlopok)) << szoveg;
    std::vector<std::size_t> ertekek;
    for (const std::string& sor : sorok) ertekek.push_back(ertekSzama(levag(sor)));
    ASSERT_EQ(v.sorok, sorok.size());
    ASSERT_EQ(v.legkevesebb, *std::min_element(ertekek.begin(), ertekek.end()));
    ASSERT_EQ(v.legtobb, *std::max_element(ertekek.begin(), ertekek.end()));
  }
}

// A relation of megabytes is looked at in two halves: what each finds must
// add up to what one walk finds, wherever the odd rows lie.
TEST(AdatsorokEllenoriz, LargeRelationsAsOneWalk) {
  constexpr std::size_t kSorok = 500000;  // about 6 MB
  const std::vector<std::vector<std::size_t>> helyek = {
      {}, {kSorok - 1}, {kSorok / 2 + 3, kSorok - 2}, {5, kSorok / 2, kSorok / 2 + 1}};
  for (const std::vector<std::size_t>& h : helyek) {
    std::vector<std::string> sorok(kSorok, "123,'almafa'");
    for (std::size_t i = 0; i < h.size(); ++i) sorok[h[i]] = i % 2 == 0 ? "7" : "1,'Kiss, Anna'";
    std::string szoveg;
    for (const std::string& sor : sorok) szoveg += sor + "\n";
    szoveg.pop_back();
    const adatsorVizsgalat v = adatsorokVizsgal(szoveg, 2);
    figyelmeztetesek f;
    adatsorokEllenoriz(v, szoveg, 10, 2, "R", f);
    const std::string s = egyben(f);
    EXPECT_TRUE(s.starts_with(sorokVarhato(sorok, 2))) << s;
    EXPECT_EQ(v.vesszosErtek.db, h.size() / 2);
    if (h.size() > 1) {
      EXPECT_EQ(v.vesszosErtek.sor, "1,'Kiss, Anna'");
    }
    EXPECT_EQ(v.sorok, kSorok);
    EXPECT_EQ(v.legkevesebb, h.empty() ? 2 : 1);
    EXPECT_EQ(v.legtobb, h.size() > 1 ? 3 : 2);
  }
}

TEST(AdatsorokEllenoriz, FindsACommaInsideAQuotedValue) {
  struct eset {
    std::string sor;
    std::string resz;  // empty: no warning
  };
  const std::vector<eset> esetek = {
      {"1,'Kiss, Anna',Pecs", "'Kiss, Anna'"},
      {"'a,b'", "'a,b'"},
      {"1,'x','y'", ""},
      {"1,'',2", ""},
      {"1,it's,x'", ""},
      {"',x'", "',x'"},
      {"1,'open", ""},
  };
  // The line alone, and as the first of three: its bytes are then looked
  // at many at a time, not one by one as a text's last few are.
  for (const eset& e : esetek) {
    for (const std::string& szoveg : {e.sor, e.sor + "\n" + e.sor + "\n" + e.sor}) {
      const std::size_t oszlopok = ertekSzama(e.sor);
      figyelmeztetesek f;
      adatsorokEllenoriz(adatsorokVizsgal(szoveg, oszlopok), szoveg, 4, oszlopok, "R", f);
      const std::string s = egyben(f);
      EXPECT_EQ(s.find("Vesszo idezett ertekben") != std::string::npos, !e.resz.empty()) << szoveg;
      if (!e.resz.empty()) {
        const std::size_t hely = e.sor.find(e.resz);
        EXPECT_NE(s.find("4. sor: " + e.sor + "\n" + std::string(8 + hely, ' ') +
                         std::string(e.resz.size(), '^') + "\n"),
                  std::string::npos)
            << s;
      }
    }
  }
}

}  // namespace
