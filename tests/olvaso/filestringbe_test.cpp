#include "olvaso/filestringbe.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "beolvasott.h"

namespace {

// "nev:tipus" for every column, joined by "|".
std::string oszlopok(const std::vector<cimke>& cimkek) {
  std::string s;
  for (const cimke& c : cimkek) s += (s.empty() ? "" : "|") + c.nev + ":" + c.tipus;
  return s;
}

TEST(TablaAlakit, HeaderCuttingRules) {
  struct eset {
    std::string fejlec;
    std::string nev;
    std::string cimkek;
  };
  const std::vector<eset> esetek = {
      {"R(a int, b str)", "R", "a:int|b:str"},
      {"R(a int,b str)", "R", "a:int|:str"},  // the b is skipped with the blank it replaces
      {"R(a, b)", "R", "a:a|b:b"},
      {"R(a  int)", "R", "a: int"},
      {"R()", "R", ":"},
      {"R(a int)x", "R", "a:int)"},
      {"R (a int)", "R ", "a:int"},
      {"Rel", "Rel", "Re:Re"},
      {"R", "R", ":"},
      {"R(", "R", ":"},
      {"(a int)", "", "a:int"},
      {"R(a int,)", "R", "a:int|:"},  // a trailing comma adds one empty column
      {"R(a int,", "R", "a:int"},     // the comma is the dropped closing character
      {"R(a int, b str, )", "R", "a:int|b:str|:"},
  };
  for (const eset& e : esetek) {
    const tabla t = fileStringbe::tablaAlakit({e.fejlec});
    EXPECT_EQ(t.nev, e.nev) << e.fejlec;
    EXPECT_EQ(oszlopok(t.cimkek), e.cimkek) << e.fejlec;
    EXPECT_TRUE(t.adatsorok.empty());
  }
}

std::vector<std::string_view> ertekek(adatsor sor) {
  std::vector<std::string_view> e;
  for (ertekBejaro b(sor); !b.vege(); b.lep()) e.push_back(*b);
  return e;
}

TEST(AdatsorElemAlakit, DataLineCuttingRules) {
  struct eset {
    std::string sor;
    std::vector<std::string_view> ertekek;
  };
  const std::vector<eset> esetek = {
      {"1,'x'", {"1", "x"}},
      {"1,,2", {"1", "", "2"}},
      {"1,2,", {"1", "2", ""}},
      {"1, 2", {"1", " 2"}},
      {" 'x'", {" 'x'"}},
      {"'a,b'", {"", "b'"}},
      {"''", {""}},
      {"'", {""}},
      {"'abc", {"ab"}},
      {"   ", {"   "}},
      {"'7'", {"7"}},
      {"a'b", {"a'b"}},
  };
  for (const eset& e : esetek) {
    const std::string_view sor = e.sor;
    EXPECT_EQ(ertekek(fileStringbe::adatsorElemAlakit(sor)), e.ertekek) << e.sor;
  }
}

// "nev/oszlopszam/sorszam" for every relation, joined by " ".
std::string attekintes(const tablak& t) {
  std::string s;
  for (const tabla& r : t) {
    s += (s.empty() ? "" : " ") + r.nev.szoveg() + "/" + std::to_string(r.cimkek.size()) + "/" +
         std::to_string(r.adatsorok.size());
  }
  return s;
}

TEST(Beolvas, FileLayout) {
  struct eset {
    std::string fajl;
    std::string parancs;
    std::string tablak;
  };
  const std::vector<eset> esetek = {
      {"", "", ""},
      {"q", "q", ""},
      {"q\n", "q", ""},
      {"q\nx", "q", ""},
      {"q\nx\n", "q", ""},
      {"q\n\n\nR(a int)\n1\n", "q", ""},      // an empty line 3 ends the reading
      {"q\n\nR(a int)\n1\n2", "q", "R/1/2"},  // no line feed after the last row
      {"q\n\nR(a int)\n1\n", "q", "R/1/1"},
      {"q\n\nR(a int)\n1\n\n", "q", "R/1/1"},
      {"q\n\nR(a int)\n1\n\nS(b int)\n", "q", "R/1/1 S/1/0"},
      {"q\n\nR(a int)\n1\n\n\nS(b int)\n", "q", "R/1/1"},  // two empty lines end it
      {"q\n\nR(a int)\n\n1\n", "q", "R/1/0 1/1/0"},        // a row after an empty line is a header
      {"q\n\nR(a int)\n   \n", "q", "R/1/1"},              // blanks are not an empty line
      {"q\n\n   \n1\n", "q", "   /1/1"},
      {"q\n\nR(a int)\n\nR(b int)\n", "q", "R/1/0 R/1/0"},
      {"union(R,S)\n\nR(a int, b str)\n1,'x'\n2,y\n\nS(c int)\n'7'\n\n\nT(d int)\n", "union(R,S)",
       "R/2/2 S/1/1"},
      // CR LF line ends read as plain line feeds, the query line too.
      {"q\r\n\r\nR(a int)\r\n1\r\n\r\nS(b int)\r\n", "q", "R/1/1 S/1/0"},
      {"q\r\n\r\n\r\nR(a int)\r\n", "q", ""},
      // Only one carriage return is removed.
      {"q\r\r\n\r\nR(a int)\r\r\n", "q\r", "R/1/0"},
  };
  for (const eset& e : esetek) {
    const beolvasott b(e.fajl);
    ASSERT_TRUE(b.siker) << e.fajl;
    EXPECT_EQ(b.parancs, e.parancs) << e.fajl;
    EXPECT_EQ(attekintes(*b.tablak), e.tablak) << e.fajl;
  }
}

TEST(Beolvas, CrLfDoesNotReachValuesOrNames) {
  const beolvasott b("R\r\n\r\nR(a int)\r\n1,'x'\r\n");
  const tablak& t = *b.tablak;
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].cimkek[0].tipus, "int");
  EXPECT_EQ(ertekek(t[0].adatsorok[0]), (std::vector<std::string_view>{"1", "x"}));
}

TEST(Beolvas, KeepsBytesAsTheyAre) {
  const char nyers[] = "q\0\xff\n\nR(a int)\n\0,\xc3\xa9\n";
  const std::string fajl(nyers, sizeof nyers - 1);
  const beolvasott b(fajl);
  EXPECT_EQ(b.parancs, std::string("q\0\xff", 3));
  EXPECT_EQ(attekintes(*b.tablak), "R/1/1");
}

TEST(Beolvas, MissingFileOrFolderFails) {
  fileStringbe nincs("/nonexistent/relalg-input.txt");
  EXPECT_FALSE(nincs.beolvas());
  fileStringbe mappa(std::filesystem::temp_directory_path().string());
  EXPECT_FALSE(mappa.beolvas());
}

}  // namespace
