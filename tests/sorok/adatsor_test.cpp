#include "sorok/adatsor.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using darabok = std::vector<std::string_view>;

// Collects what the value writer writes.
struct szovegIro {
  std::string s;
  void ir(char c) { s += c; }
  void ir(std::string_view szoveg, const char*) { s += szoveg; }
};

std::string kiirva(adatsor sor) {
  szovegIro iro;
  sorKiir(sor, iro);
  return iro.s;
}

TEST(Adatsor, ValuesRunAcrossPieces) {
  const darabok sor = {"1,'x'", "", "a,,b", "'"};
  std::vector<std::string_view> nyersek;
  nyersErtekek(sor, nyersek);
  EXPECT_EQ(nyersek, (darabok{"1", "'x'", "", "a", "", "b", "'"}));
  EXPECT_EQ(ertekSzam(sor), 7u);
  ertekBejaro e(sor);
  for (std::size_t hatra = 7; hatra > 0; --hatra, e.lep()) EXPECT_EQ(e.hatralevo(), hatra);
  EXPECT_EQ(e.hatralevo(), 0u);
  EXPECT_EQ(ertekSzam(darabok{}), 0u);
  const ertekPar par = ketErtek(sor, 5, 1);
  EXPECT_TRUE(par.vanA && par.vanB);
  EXPECT_EQ(par.a, "b");
  EXPECT_EQ(par.b, "x");
  EXPECT_FALSE(ketErtek(sor, 0, 7).vanB);
  EXPECT_TRUE(egyenlo(darabok{"1,'x'"}, darabok{"'1'", "x"}));
  EXPECT_FALSE(egyenlo(darabok{"1,x"}, darabok{"1,x,"}));
}

TEST(Adatsor, WritesByTheValueRule) {
  EXPECT_EQ(kiirva(darabok{"5,-3,007,1.5,5x,0, 5"}), "5,-3,007,1.5,5x,0, 5\n");
  EXPECT_EQ(kiirva(darabok{"00,-0,+0,0.5,abc,,'7'"}), "'00','-0','+0','0.5','abc','',7\n");
  EXPECT_EQ(kiirva(darabok{"a'b", "'a,b'"}), "'a'b','','b''\n");
  EXPECT_EQ(kiirva(darabok{}), "\n");
}

// The report asks for sorLegfeljebb(sor) bytes before it writes a row
// straight into its buffer, a short value as one eight-byte word: the bound
// must hold for the rows that write the most, and is tight for them.
TEST(Adatsor, BoundHoldsForTheWorstRows) {
  const std::vector<darabok> legrosszabbak = {
      {","},          {",,,,,,,,"}, {"", ""},         {",", ",,", ""},
      {"'", "','"},   {"'x'"},      {"'abcdefghij'"}, {"a,b,c,d,e,f,g,h,i,j,k"},
      {"'''''''',,"},
  };
  for (const darabok& sor : legrosszabbak) {
    EXPECT_LE(kiirva(sor).size() + kRahagyas, sorLegfeljebb(sor)) << sor.front();
  }
  // Pieces of commas only: every value is empty and gains two quotes.
  for (const darabok& sor : {darabok{","}, darabok{",,,,,,,,"}, darabok{",", ",,", ""}}) {
    EXPECT_EQ(kiirva(sor).size() + kRahagyas + 1, sorLegfeljebb(sor)) << sor.front();
  }
}

// Lines of values in every form the value rule tells apart, most of them
// written as the report writes them, joined by LF or CR LF.
std::string veletlenSorok(std::mt19937& g) {
  static const char* const kErtekek[] = {"7",   "0",  "-3",  "'ab'", "''", "'a b'",
                                         "12x", "ab", "'7'", "00",   " 5", "'",
                                         "'ab", "",   "\r",  "'-'",  "-0", "'a'b'"};
  std::string s;
  const int sorok = std::uniform_int_distribution<int>(0, 4)(g);
  for (int i = 0; i < sorok; ++i) {
    if (i > 0) s += g() % 4 == 0 ? "\r\n" : "\n";
    const int ertekek = std::uniform_int_distribution<int>(1, 4)(g);
    for (int j = 0; j < ertekek; ++j) {
      if (j > 0) s += ',';
      s += kErtekek[g() % 4 == 0 ? g() % std::size(kErtekek) : g() % 6];
    }
  }
  if (g() % 8 == 0) s += '\r';
  return s;
}

// A relation's lines are written in one walk: the same bytes as each of
// its rows written alone, and as the text itself exactly where the text
// says so.
TEST(Adatsor, LinesAsTheirRowsAreWritten) {
  std::mt19937 g(7);
  for (int kor = 0; kor < 20000; ++kor) {
    const std::string sorok = veletlenSorok(g);
    std::string egyenkent;
    sorokSzovegbol(sorok, [&egyenkent](adatsor sor) { egyenkent += kiirva(sor); });
    szovegIro iro;
    sorokKiir(sorok, iro);
    ASSERT_EQ(iro.s, egyenkent) << sorok;
    ASSERT_LE(iro.s.size() + kRahagyas, sorLegfeljebb(sorAdatsora(sorok))) << sorok;
    ASSERT_EQ(valtozatlanul(sorok), iro.s == sorok + "\n") << sorok;
  }
}

// A row of several pieces is written as its values are, one by one,
// whether its pieces are written whole (lines, non-empty values) or not,
// its values are cut from its pieces as ertekBejaro cuts them, and the
// same values a piece each are written so too.
TEST(Adatsor, PiecesAsTheirValuesAreWritten) {
  std::mt19937 g(11);
  for (int kor = 0; kor < 20000; ++kor) {
    std::vector<std::string> szovegek(std::uniform_int_distribution<int>(1, 3)(g));
    for (std::string& sz : szovegek) {
      sz = veletlenSorok(g);
      sz = sz.substr(0, sz.find('\n'));
    }
    const darabok sor(szovegek.begin(), szovegek.end());
    std::vector<std::string_view> nyersek;
    nyersErtekek(sor, nyersek);
    std::vector<std::string_view> bejarva;
    for (ertekBejaro e(sor); !e.vege(); e.lep()) bejarva.push_back(e.nyers());
    ASSERT_EQ(nyersek, bejarva) << szovegek.front();
    szovegIro vart;
    for (std::size_t i = 0; i < nyersek.size(); ++i) {
      if (i > 0) vart.ir(',');
      ertekKiir(nyersek[i], nullptr, vart);
    }
    vart.ir('\n');
    ASSERT_EQ(kiirva(sor), vart.s) << szovegek.front();
    // The same values, a piece each, as a projection hands them on.
    szovegIro ertekenkent;
    ertekenkentKiir(nyersek, nullptr, ertekenkent);
    ASSERT_EQ(ertekenkent.s, vart.s) << szovegek.front();
  }
}

// Rows of one piece are joined into a run of lines only where the text
// between them is one line end, and where sorokKiir writes each as sorKiir
// does: not a value after a comma, nor a piece that ends in a carriage
// return or is empty.
TEST(Adatsor, OnlyLinesNextToEachOtherMakeARun) {
  struct eset {
    std::string szoveg;
    std::size_t a, aHossz, b, bHossz;
    bool vart;
  };
  const std::vector<eset> esetek = {
      {"1,x\n2,y", 0, 3, 4, 3, true},  {"1,x\r\n2,y", 0, 3, 5, 3, true},
      {"1,2", 0, 1, 2, 1, false},      {"1,,2", 0, 1, 3, 1, false},
      {"1\n\n2", 0, 1, 3, 1, false},   {"1\r\r\n2", 0, 2, 4, 1, false},
      {"1\n2\r", 0, 1, 2, 2, false},   {"\n2", 0, 0, 1, 1, false},
      {"1,x\n2,y", 0, 3, 5, 2, false},
  };
  for (const eset& e : esetek) {
    const std::string_view t = e.szoveg;
    EXPECT_EQ(utanaKovetkezik(t.substr(e.a, e.aHossz), t.substr(e.b, e.bHossz)), e.vart)
        << testing::PrintToString(e.szoveg);
  }
}

// A value of the line that starts with a quote and is that quote alone or
// does not end in one, by the line's values one by one.
bool nyitottErtek(std::string_view sor) {
  for (std::size_t eleje = 0;;) {
    const std::size_t vege = std::min(sor.find(',', eleje), sor.size());
    const std::string_view e = sor.substr(eleje, vege - eleje);
    if (!e.empty() && e.front() == '\'' && (e.size() == 1 || e.back() != '\'')) return true;
    if (vege == sor.size()) return false;
    eleje = vege + 1;
  }
}

// Each line's commas, values opening a quote, and blanks after a comma, as
// a walk over its bytes one by one finds them, in random texts of those
// bytes, line ends and others, up to three sixteen-byte steps long and from
// every start: a comma, its blank and a value's quotes fall on both sides of
// a step's end. An open value is never missed, and is exact but where the
// walk looks at bytes one at a time or a line holds a carriage return.
TEST(SoronkentVesszok, AsTheByteByByteWalkFindsThem) {
  struct sorAdat {
    std::string sor;
    std::size_t vesszok;
    bool szokoz;
    bool operator==(const sorAdat&) const = default;
  };
  std::mt19937 g(11);
  std::size_t nyitottak = 0;
  for (int kor = 0; kor < 4000; ++kor) {
    std::string szoveg(g() % 52, 'a');
    for (char& c : szoveg) c = ",,  \n\r'x"[g() % 8];
    for (std::size_t honnan = 0; honnan <= szoveg.size(); honnan += 1 + g() % 3) {
      const std::string_view resz = std::string_view(szoveg).substr(honnan);
      std::vector<sorAdat> vart;
      std::vector<bool> nyitott;
      std::vector<bool> pontos;  // the walk's answer is exact for the line
      soronkent(resz, [&](std::string_view sor) {
        sorAdat a{std::string(sor), 0, false};
        for (std::size_t i = 0; i < sor.size(); ++i) {
          a.vesszok += sor[i] == ',' ? 1 : 0;
          a.szokoz = a.szokoz || (sor[i] == ' ' && i > 0 && sor[i - 1] == ',');
        }
        vart.push_back(a);
        nyitott.push_back(nyitottErtek(sor));
        const std::size_t sorveg = static_cast<std::size_t>(sor.data() - resz.data()) + sor.size();
        pontos.push_back(sorveg + 8 < resz.size() && resz[sorveg] == '\n');
        return true;
      });
      std::vector<sorAdat> talalt;
      std::vector<bool> talaltNyitott;
      soronkentVesszok(resz, [&](std::string_view sor, std::size_t v, bool n, bool s) {
        talalt.push_back({std::string(sor), v, s});
        talaltNyitott.push_back(n);
      });
      ASSERT_EQ(talalt, vart) << szoveg << " " << honnan;
      for (std::size_t i = 0; i < vart.size(); ++i) {
        const std::string_view sor = vart[i].sor;
        const bool idezojel = sor.find('\'') != std::string_view::npos;
        ASSERT_TRUE(!idezettVesszo(sor) || nyitott[i]) << sor;
        if (pontos[i]) {
          ASSERT_EQ(talaltNyitott[i], nyitott[i]) << szoveg << " " << honnan << " line " << i;
        } else {
          ASSERT_TRUE(talaltNyitott[i] ? idezojel : !nyitott[i]) << szoveg << " " << honnan;
        }
        nyitottak += nyitott[i] ? 1 : 0;
      }
    }
  }
  EXPECT_GT(nyitottak, 1000u);
}

}  // namespace
