#include "alap/nevlanc.h"

#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <string>

namespace {

TEST(NevLanc, AChainReadsAsItsPiecesJoined) {
  const nevLanc r("R");
  const nevLanc unio = nevLanc::osszefuz({r, std::string(" UNION "), nevLanc("S")});
  EXPECT_EQ(unio.size(), 9u);
  EXPECT_EQ(unio.szoveg(), "R UNION S");
  EXPECT_TRUE(unio == "R UNION S");
  EXPECT_FALSE(unio == "R UNION T");
  EXPECT_FALSE(unio == "R UNION");
  EXPECT_TRUE(unio == nevLanc("R UNION S"));  // equal text, other pieces
  std::ostringstream ki;
  ki << nevLanc::osszefuz({unio, nevLanc(""), unio});
  EXPECT_EQ(ki.str(), "R UNION SR UNION S");
  EXPECT_TRUE(nevLanc::osszefuz({nevLanc(""), nevLanc("")}).empty());
}

// union(union(R)) doubles its name at every level: the length saturates
// rather than wrapping, and nothing is copied to know it.
TEST(NevLanc, ALengthTooLargeToCountSaturates) {
  nevLanc nev("R");
  for (int i = 0; i < 70; ++i) nev = nevLanc::osszefuz({nev, std::string(" UNION "), nev});
  EXPECT_EQ(nev.size(), std::numeric_limits<std::size_t>::max());
}

// A query may nest 10,000 calls: its names are walked without the call stack.
TEST(NevLanc, ADeepChainIsWalkedWithoutRecursion) {
  nevLanc nev("R");
  constexpr std::size_t kSzintek = 20000;
  for (std::size_t i = 0; i < kSzintek; ++i) nev = nevLanc::osszefuz({nev, std::string("x")});
  EXPECT_EQ(nev.szoveg(), "R" + std::string(kSzintek, 'x'));
}

}  // namespace
