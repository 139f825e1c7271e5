#include "rendszer/leirokimenet.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "rendszer/hatterlemezre.h"

namespace {

std::string tartalom(int leiro) {
  std::string s(static_cast<std::size_t>(::lseek(leiro, 0, SEEK_END)), '\0');
  EXPECT_EQ(::pread(leiro, s.data(), s.size(), 0), static_cast<ssize_t>(s.size()));
  return s;
}

// A copy of bytes of the file itself goes after what is written.
TEST(LeiroPuffer, CopiesBytesOfItsOwnFile) {
  char nev[] = "/tmp/relalg-leiro-XXXXXX";
  const int leiro = ::mkstemp(nev);
  ASSERT_GE(leiro, 0);
  ::unlink(nev);
  {
    leiroPuffer puffer(leiro, true);
    std::ostream ki(&puffer);
    ki << "abcdefgh";
    ASSERT_TRUE(puffer.masol(2, 3));
    ki << '|';
    ASSERT_TRUE(puffer.masol(0, 0));
    ASSERT_TRUE(puffer.kiurit());
    EXPECT_FALSE(puffer.lepesekVege());
  }
  EXPECT_EQ(tartalom(leiro), "abcdefghcde|");
  ::close(leiro);
}

// A step that fails is reported when the steps end: the final fsync would
// not hear of it again.
TEST(HatterLemezre, ReportsAFailedStep) {
  int cso[2];
  ASSERT_EQ(::pipe(cso), 0);
  hatterLemezre lepesek(cso[1]);
  lepesek.irt(std::uint64_t{1} << 30);
  EXPECT_EQ(lepesek.leall(), std::error_code(EINVAL, std::generic_category()));
  ::close(cso[0]);
  ::close(cso[1]);
}

}  // namespace
