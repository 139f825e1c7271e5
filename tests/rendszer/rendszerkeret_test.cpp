/*
 * Checks, on literal texts instead of the running system's figures, how free memory is read and
 * how the tightest of several limits becomes a budget.
 */
#include "rendszer/rendszerkeret.h"

#include <gtest/gtest.h>

namespace {

TEST(RendszerKeret, ReadsTheFiguresOfTheSystem) {
  EXPECT_EQ(szabadMemoria("MemTotal:  1000 kB\nMemFree:  10 kB\nMemAvailable:  2048 kB\n"),
            std::size_t{2048} * 1024);
  EXPECT_EQ(szabadMemoria("MemTotal:  1000 kB\n"), std::nullopt);
  EXPECT_EQ(cgroupSzabad("1073741824\n", "73741824\n"), std::size_t{1000000000});
  EXPECT_EQ(cgroupSzabad("max\n", "73741824\n"), std::nullopt);
  EXPECT_EQ(cgroupSzabad("", ""), std::nullopt);              // no such file
  // The result is the limit less the use, but 100 - 200 would wrap in an unsigned size, so it
  // stops at 0.
  EXPECT_EQ(cgroupSzabad("100\n", "200\n"), std::size_t{0});  // over its limit already
}

TEST(RendszerKeret, AQuarterOfTheLeastAndWhatItIs) {
  const keret k = legszukebbKeret({{8000, "a szabad memoria"},
                                   {4000, "a cgroup memoriakorlatja alatt szabad memoria"},
                                   {6000, "a folyamat cimterkorlatja alatt szabad memoria"}});
  // 4000 is the least of the three, and 4000 / 4 = 1000.
  EXPECT_EQ(k.bajt, 1000u);
  EXPECT_EQ(k.miez, "a cgroup memoriakorlatja alatt szabad memoria negyede");
  EXPECT_EQ(legszukebbKeret({}).bajt, kKorlatlan);
}

}  // namespace
