/*
 * Checks how a call such as union(A,B) is split into keyword, inner text and two operands.
 * Malformed calls are split by the same rules rather than rejected, so their odd results are
 * pinned down too.
 */
#include "alap/hivas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Szetvag, CallFormSplit) {
  struct eset {
    std::string szoveg, kulcsszo, belso, elso, masodik;
  };
  // The operands part at the first comma outside nested parentheses; without one, both are the
  // whole inner text. The last character is dropped whatever it is, so "union" gives "unio".
  const std::vector<eset> esetek = {
      {"union(A,B)", "union", "A,B", "A", "B"},
      {"project(union(R,S),a,b)", "project", "union(R,S),a,b", "union(R,S)", "a,b"},
      {"union(A)", "union", "A", "A", "A"},
      {"union", "union", "unio", "unio", "unio"},
      {"union(A,B)x", "union", "A,B)", "A", "B)"},
      {"union(A,B]", "union", "A,B", "A", "B"},
      {"union(", "union", "", "", ""},
      {"union()", "union", "", "", ""},
      {"", "", "", "", ""},
      {"x", "x", "", "", ""},
  };
  for (const eset& e : esetek) {
    const hivas h = szetvag(e.szoveg);
    EXPECT_EQ(h.kulcsszo, e.kulcsszo) << e.szoveg;
    EXPECT_EQ(h.belso, e.belso) << e.szoveg;
    EXPECT_EQ(h.elso, e.elso) << e.szoveg;
    EXPECT_EQ(h.masodik, e.masodik) << e.szoveg;
  }
}

// An empty inner text lies right after the "(", where the list would
// start, so that a message about it points there.
TEST(Szetvag, EmptyInnerTextLiesAfterTheParenthesis) {
  for (const std::string_view szoveg : {"union(", "union()", "R()"}) {
    const hivas h = hivasVag(szoveg);
    EXPECT_EQ(h.belso.data(), szoveg.data() + szoveg.find('(') + 1) << szoveg;
  }
}

}  // namespace
