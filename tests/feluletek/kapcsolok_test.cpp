/*
 * Checks how a command line is split into flags, paths and an unknown option. The tests list the
 * arguments alone, and olvas puts the program's name before them, as in argv.
 */
#include "feluletek/kapcsolok.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

kapcsolok olvas(std::vector<const char*> argumentumok) {
  argumentumok.insert(argumentumok.begin(), "relalg");
  return kapcsolokOlvas(static_cast<int>(argumentumok.size()), argumentumok.data());
}

TEST(Kapcsolok, OptionsStandAnywhereBeforeTheirEnd) {
  const kapcsolok k = olvas({"in.txt", "-q", "out.txt", "--strict"});
  EXPECT_TRUE(k.csendes);
  EXPECT_TRUE(k.szigoru);
  EXPECT_FALSE(k.sugo);
  EXPECT_EQ(k.utvonalak, (std::vector<std::string>{"in.txt", "out.txt"}));

  EXPECT_TRUE(olvas({"in.txt", "--help"}).sugo);
  EXPECT_TRUE(olvas({"-h"}).sugo);
  EXPECT_TRUE(olvas({"--version"}).verzio);
}

TEST(Kapcsolok, DashesAfterTheEndAndALoneDashArePaths) {
  const kapcsolok k = olvas({"--", "--odd.txt", "-"});
  EXPECT_EQ(k.utvonalak, (std::vector<std::string>{"--odd.txt", "-"}));
  EXPECT_TRUE(k.ismeretlen.empty());
  // Equal paths are not merged: both dashes stay.
  EXPECT_EQ(olvas({"-", "-"}).utvonalak, (std::vector<std::string>{"-", "-"}));
}

// A later unknown option does not replace the first, and -help with one dash is not taken for -h
// or --help.
TEST(Kapcsolok, TheFirstUnknownOptionIsKept) {
  EXPECT_EQ(olvas({"--strikt", "-x", "a", "b"}).ismeretlen, "--strikt");
  EXPECT_EQ(olvas({"-help"}).ismeretlen, "-help");
}

}  // namespace
