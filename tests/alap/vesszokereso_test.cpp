#include "alap/vesszokereso.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

// The finder answers for pieces of one text, as the evaluator asks it for
// each level of a query: a comma is top-level in a piece where as many
// parentheses are open before it as before the piece's start.
TEST(VesszoKereso, FirstTopLevelCommaOfAPiece) {
  const std::string_view szoveg = "project(union(R,S),a,b)x,(c,d";
  const vesszoKereso kereso(szoveg);
  struct eset {
    std::size_t eleje, hossz;
    std::ptrdiff_t vart;
  };
  const std::vector<eset> esetek = {
      {0, szoveg.size(), 24},  // the whole text: only the comma after "x" is top-level
      {8, 14, 10},             // "union(R,S),a,b" inside project(...)
      {14, 3, 1},              // "R,S" inside union(...)
      {8, 10, -1},             // "union(R,S)": its comma is inside its parentheses
      {15, 8, 0},              // ",S),a,b)": the comma it starts with is at its own level
      {16, 2, -1},             // "S)": nothing
      {26, 3, 1},              // "c,d" after an unclosed "("
      {0, 0, -1},              // an empty piece
  };
  for (const eset& e : esetek) {
    const std::string_view darab = szoveg.substr(e.eleje, e.hossz);
    EXPECT_EQ(kereso.elsoVesszo(darab), e.vart) << darab;
    EXPECT_EQ(elsoVesszo(darab), e.vart) << darab;  // the text on its own
  }
}

TEST(VesszoKereso, CommaBelowThePiecesStartIsNotTopLevel) {
  // In "a),b" the comma lies one level below the start: not top-level.
  const std::string_view szoveg = "(a),b)";
  const vesszoKereso kereso(szoveg);
  EXPECT_EQ(kereso.elsoVesszo(szoveg.substr(1)), -1);
  EXPECT_EQ(kereso.elsoVesszo(szoveg), 3);
}

}  // namespace
