#include "rendszer/lekepzes.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>

namespace {

class Lekepzes : public ::testing::Test {
 protected:
  void SetUp() override {
    char nev[] = "/tmp/relalg-lekepzes-XXXXXX";
    const int leiro = ::mkstemp(nev);
    ASSERT_GE(leiro, 0);
    ::close(leiro);
    utvonal_ = nev;
  }
  void TearDown() override { std::filesystem::remove(utvonal_); }

  void ir(const std::string& s) { std::ofstream(utvonal_, std::ios::binary) << s; }

  std::filesystem::path utvonal_;
};

// A regular file's bytes are seen as they are; an empty file, one over the
// limit and a folder are left to the reader.
TEST_F(Lekepzes, MapsOnlyAFileItMayHold) {
  ir("R\n\nR(a int)\n1\n");
  const auto m = fajlLekepzes::lekepez(utvonal_, 100, "");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->szoveg(), "R\n\nR(a int)\n1\n");
  EXPECT_EQ(fajlLekepzes::lekepez(utvonal_, 5, ""), nullptr);
  EXPECT_EQ(fajlLekepzes::lekepez("/tmp", 100, ""), nullptr);
  EXPECT_EQ(fajlLekepzes::lekepez(utvonal_.string() + "-nincs", 100, ""), nullptr);
  ir("");
  EXPECT_EQ(fajlLekepzes::lekepez(utvonal_, 100, ""), nullptr);
}

// A file cut short by another program while it is read ends the run with
// its message and status 1, not a crash.
TEST_F(Lekepzes, AFileCutShortEndsTheRunWithItsMessage) {
  ir(std::string(1 << 16, 'x'));
  EXPECT_EXIT(
      {
        const auto m = fajlLekepzes::lekepez(utvonal_, 1 << 20, "Hibas fajl!\nlevagva\n");
        std::filesystem::resize_file(utvonal_, 0);
        volatile char c = m->szoveg()[1 << 15];
        static_cast<void>(c);
      },
      ::testing::ExitedWithCode(1), "Hibas fajl!\nlevagva\n");
}

}  // namespace
