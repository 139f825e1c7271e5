/*
 * Pins down the exact text of query error messages: the title with the faulty piece, the query,
 * carets under the piece and an optional hint. The piece is passed as a view into the query
 * itself, because its position decides where the carets go. Further tests cover the bounded edit
 * distance and the lines that list known names.
 */
#include "alap/hiba.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Hiba, PointsAtThePieceOfTheQuery) {
  const std::string parancs = "union(Rx,S)";
  const hiba h("Ismeretlen tabla", parancs, std::string_view(parancs).substr(6, 2), "Tablak: R.");
  EXPECT_STREQ(h.what(), "Ismeretlen tabla: Rx\nunion(Rx,S)\n      ^^\nTablak: R.\n");
}

TEST(Hiba, EmptyPieceGetsOneCaretAndNoExtraLine) {
  const std::string parancs = "union(R,)";
  // The empty view still has a position, offset 8, which gives the eight blanks before the caret.
  const hiba h("Hianyzo tablanev", parancs, std::string_view(parancs).substr(8, 0));
  EXPECT_STREQ(h.what(), "Hianyzo tablanev:\nunion(R,)\n        ^\n");
}

TEST(Hiba, CaretsCountCharactersNotBytesAndKeepTabs) {
  const std::string parancs = "\tunion(Di\xc3\xa1k,Diak)";  // "Diák" in UTF-8
  // Five bytes but four characters, so four carets; the tab is repeated in the caret line to keep
  // them aligned.
  const hiba h("Ismeretlen tabla", parancs, std::string_view(parancs).substr(7, 5));
  EXPECT_STREQ(h.what(),
               "Ismeretlen tabla: Di\xc3\xa1k\n\tunion(Di\xc3\xa1k,Diak)\n\t      ^^^^\n");
}

TEST(Hiba, KeepsNulBytesOfTheQuery) {
  const std::string parancs("union(\0R,S)", 11);
  const hiba h("Ismeretlen tabla", parancs, std::string_view(parancs).substr(6, 2));
  // Compared as a string of explicit length 42, since a C string comparison would stop at the
  // first NUL.
  EXPECT_EQ(h.uzenet(), std::string("Ismeretlen tabla: \0R\nunion(\0R,S)\n      ^^\n", 42));
}

TEST(SzerkesztesiTavolsag, BoundedLevenshtein) {
  struct eset {
    std::string a;
    std::string b;
    std::size_t korlat;
    std::size_t tavolsag;
  };
  // A distance above korlat comes back as korlat + 1: "a" and "abcdef" are 5 apart, but a limit of
  // 2 gives 3.
  const std::vector<eset> esetek = {
      {"", "", 3, 0},
      {"R", "Rx", 3, 1},
      {"abc", "abc", 1, 0},
      {"kitten", "sitting", 3, 3},
      {"kitten", "sitting", 2, 3},
      {"unoin", "union", 3, 2},
      {"a", "abcdef", 2, 3},
      {"", "ab", 1, 2},
      {"abcdef", "", 6, 6},
      {"xabcdefgh", "abcdefghx", 2, 2},
  };
  for (const eset& e : esetek) {
    EXPECT_EQ(szerkesztesiTavolsag(e.a, e.b, e.korlat), e.tavolsag) << e.a << " / " << e.b;
    EXPECT_EQ(szerkesztesiTavolsag(e.b, e.a, e.korlat), e.tavolsag) << e.b << " / " << e.a;
  }
}

TEST(JeloltSor, SuggestsOnlyCloseNames) {
  const std::vector<std::string_view> nevek = {"Hallgato", "Kurzus", "Felvetel"};
  EXPECT_EQ(jeloltSor("Tablak", nevek, "Hallgatok", "-"),
            "Tablak: Hallgato, Kurzus, Felvetel. Erre gondolt: Hallgato?");
  EXPECT_EQ(jeloltSor("Tablak", nevek, "kurzus", "-"),
            "Tablak: Hallgato, Kurzus, Felvetel. Erre gondolt: Kurzus?");
  EXPECT_EQ(jeloltSor("Tablak", nevek, "Tanar", "-"), "Tablak: Hallgato, Kurzus, Felvetel.");
  // With no names to list, the last argument becomes the whole line.
  EXPECT_EQ(jeloltSor("Tablak", {}, "R", "A fajlban nincs tabla."), "A fajlban nincs tabla.");
}

TEST(JeloltSor, ListsAtMostTenNames) {
  const std::vector<std::string_view> nevek = {"a", "b", "c", "d", "e", "f",
                                               "g", "h", "i", "j", "k"};
  // Of eleven names ten are listed and the remaining one is only counted.
  EXPECT_EQ(nevLista("Oszlopok", nevek, "-"), "Oszlopok: a, b, c, d, e, f, g, h, i, j es meg 1.");
}

}  // namespace
