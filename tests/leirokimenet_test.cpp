#include "leirokimenet.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "hatterlemezre.h"

namespace {

std::string tartalom(int leiro) {
  std::string s(static_cast<std::size_t>(::lseek(leiro, 0, SEEK_END)), '\0');
  EXPECT_EQ(::pread(leiro, s.data(), s.size(), 0), static_cast<ssize_t>(s.size()));
  return s;
}

// A copy of bytes of the file itself goes after what is written, both where
// the system copies them and where they are read and written (the system
// copies nothing into a file opened for appending).
TEST(LeiroPuffer, CopiesBytesOfItsOwnFile) {
  for (const int hozzafuz : {0, O_APPEND}) {
    char nev[] = "/tmp/relalg-leiro-XXXXXX";
    const int leiro = ::mkstemp(nev);
    ASSERT_GE(leiro, 0);
    ::unlink(nev);
    ASSERT_EQ(::fcntl(leiro, F_SETFL, hozzafuz), 0);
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
    EXPECT_EQ(tartalom(leiro), "abcdefghcde|") << hozzafuz;
    ::close(leiro);
  }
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
