#include "alap/szoveg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <random>
#include <string>
#include <vector>

namespace {

TEST(Darabol, EveryCommaCuts) {
  struct eset {
    std::string szoveg;
    std::vector<std::string_view> darabok;
  };
  const std::vector<eset> esetek = {
      {"a,b", {"a", "b"}},
      {"", {""}},
      {"a", {"a"}},
      {",a,", {"", "a", ""}},
      {"a,,b", {"a", "", "b"}},
      {"'a,b'", {"'a", "b'"}},  // quotes do not shield a comma
      {"a, b", {"a", " b"}},
  };
  for (const eset& e : esetek) EXPECT_EQ(darabol(e.szoveg, ','), e.darabok) << e.szoveg;
}

// Every length up to three words, every place of the first comma and every
// place to start from, with bytes whose high bit is set, the byte after the
// comma and a comma as the very last byte.
TEST(JelKeres, FindsTheFirstCommaWordByWord) {
  for (std::size_t hossz = 0; hossz <= 24; ++hossz) {
    for (std::size_t hely = 0; hely <= hossz; ++hely) {
      std::string szoveg;
      for (std::size_t i = 0; i < hossz; ++i) szoveg += "\xAC\xFF-a"[i % 4];
      if (hely < hossz) szoveg[hely] = ',';
      if (hely + 1 < hossz) szoveg[hossz - 1] = ',';
      const char* eleje = szoveg.data();
      for (std::size_t honnan = 0; honnan <= hossz; ++honnan) {
        const std::size_t vart = std::min(szoveg.find(',', honnan), hossz);
        EXPECT_EQ(jelKeres<','>(eleje, eleje + honnan, eleje + hossz) - eleje,
                  static_cast<std::ptrdiff_t>(vart))
            << szoveg << " " << honnan;
      }
    }
  }
}

// Every comma and line feed in order, as a byte loop finds them, in random
// texts up to three sixteen-byte steps long, from every place to start, and
// none after the one where the walk is stopped.
TEST(Jelenkent, HandsEveryMarkInOrderAndStopsWhenAsked) {
  std::mt19937 g(7);
  for (int kor = 0; kor < 3000; ++kor) {
    std::string szoveg(g() % 49, 'a');
    for (char& c : szoveg) c = ",\n\xAC\xFF-"[g() % 5];
    const char* eleje = szoveg.data();
    const char* vege = eleje + szoveg.size();
    for (std::size_t honnan = 0; honnan <= szoveg.size(); ++honnan) {
      std::vector<std::size_t> vart;
      for (std::size_t i = honnan; i < szoveg.size(); ++i) {
        if (szoveg[i] == ',' || szoveg[i] == '\n') vart.push_back(i);
      }
      const std::size_t megall = vart.empty() ? 0 : g() % (vart.size() + 1);
      std::vector<std::size_t> talalt;
      jelenkent<',', '\n'>(eleje, eleje + honnan, vege, [&](const char* hol) {
        talalt.push_back(static_cast<std::size_t>(hol - eleje));
        return talalt.size() != megall;
      });
      if (megall > 0) vart.resize(megall);
      EXPECT_EQ(talalt, vart) << szoveg << " " << honnan;
    }
  }
}

// The first empty line after a line start, as a walk over every line finds
// it, in random texts of line feeds, carriage returns and other bytes up to
// three sixteen-byte steps long, from every line start.
TEST(UresSor, AsTheLineByLineWalkFindsIt) {
  std::mt19937 g(5);
  for (int kor = 0; kor < 20000; ++kor) {
    std::string szoveg(g() % 52, 'a');
    for (char& c : szoveg) c = "\n\r\xAA"[g() % 3];
    std::vector<std::size_t> sorok;  // where each line starts, and whether it is empty
    std::vector<bool> uresek;
    soronkent(szoveg, [&](std::string_view sor) {
      sorok.push_back(static_cast<std::size_t>(sor.data() - szoveg.data()));
      uresek.push_back(sor.empty());
      return true;
    });
    for (std::size_t i = 0; i < sorok.size(); ++i) {
      const auto ures =
          std::find(uresek.begin() + static_cast<std::ptrdiff_t>(i), uresek.end(), true);
      const std::size_t vart = ures == uresek.end()
                                   ? std::string_view::npos
                                   : sorok[static_cast<std::size_t>(ures - uresek.begin())];
      ASSERT_EQ(uresSor(szoveg, sorok[i]), vart) << i << " " << testing::PrintToString(szoveg);
    }
  }
}

TEST(SzamOlvas, OrdersLikeTheCLibraryReadingButExactly) {
  struct eset {
    std::string a;
    std::string b;
    std::strong_ordering sorrend;
  };
  const std::vector<eset> esetek = {
      {"9", "10", std::strong_ordering::less},
      {"-10", "-9", std::strong_ordering::less},
      {"-1", "0", std::strong_ordering::less},
      {"7", "07", std::strong_ordering::equal},
      {" 7", "7", std::strong_ordering::equal},
      {"\t\n\v\f\r 7", "7", std::strong_ordering::equal},
      {"+5", "5", std::strong_ordering::equal},
      {"12abc", "12", std::strong_ordering::equal},
      {"abc", "0", std::strong_ordering::equal},
      {"", "0", std::strong_ordering::equal},
      {"-0", "+0", std::strong_ordering::equal},
      {"- 3", "0", std::strong_ordering::equal},  // a blank after the sign ends the number
      {"1.5", "1", std::strong_ordering::equal},
      // Beyond 32 and 64 bits: no wrap-around, no saturation.
      {"2147483648", "2147483647", std::strong_ordering::greater},
      {"4294967296", "1", std::strong_ordering::greater},
      {"-99999999999999999999999", "-99999999999999999999998", std::strong_ordering::less},
      {"100000000000000000000000", "99999999999999999999999", std::strong_ordering::greater},
      {"-100000000000000000000000", "5", std::strong_ordering::less},
  };
  for (const eset& e : esetek) {
    EXPECT_EQ(szamOlvas(e.a) <=> szamOlvas(e.b), e.sorrend) << e.a << " vs " << e.b;
    EXPECT_EQ(szamOlvas(e.b) <=> szamOlvas(e.a), 0 <=> e.sorrend) << e.b << " vs " << e.a;
  }
}

TEST(CsupaszKiirhato, ValueRule) {
  for (const char* bare : {"5", "-3", "007", "1.5", "5x", "0", " 5", "4294967296", "-2147483648"}) {
    EXPECT_TRUE(csupaszKiirhato(bare)) << bare;
  }
  for (const char* quoted : {"00", "-0", "+0", "0.5", "abc", "", " ", "0000000000000000000000"}) {
    EXPECT_FALSE(csupaszKiirhato(quoted)) << quoted;
  }
}

}  // namespace
