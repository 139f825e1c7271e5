#include "rendszer/szalhely.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <thread>
#include <vector>

namespace {

std::vector<int> processzorok() {
  cpu_set_t s;
  std::vector<int> p;
  if (sched_getaffinity(0, sizeof s, &s) != 0) return p;
  for (int i = 0; i < CPU_SETSIZE; ++i) {
    if (CPU_ISSET(i, &s)) p.push_back(i);
  }
  return p;
}

void csak(const std::vector<int>& p) {
  cpu_set_t s;
  CPU_ZERO(&s);
  for (const int i : p) CPU_SET(i, &s);
  ASSERT_EQ(sched_setaffinity(0, sizeof s, &s), 0);
}

struct helye {
  int processzor;
  std::vector<int> szabad;
};

// Where a thread made as the program makes its helpers starts its work.
helye ujSzalHelye() {
  std::function<void()> elhelyez = masikProcesszoron();
  helye h{};
  std::thread([&] {
    if (elhelyez) elhelyez();
    h = {sched_getcpu(), processzorok()};
  }).join();
  return h;
}

// Of two processors, the new thread takes the one its maker is not on, and
// may then use both again; with one, it stays where it is.
TEST(MasikProcesszoron, StartsBesideItsMakerAndKeepsItsProcessors) {
  const std::vector<int> mind = processzorok();
  if (mind.size() < 2) GTEST_SKIP() << "one processor";
  for (const std::vector<int>& szabad : {std::vector<int>{mind[0], mind[1]}, {mind[0]}}) {
    csak(szabad);
    const int itt = sched_getcpu();
    const helye h = ujSzalHelye();
    EXPECT_EQ(h.szabad, szabad);
    if (szabad.size() == 2) {
      EXPECT_NE(h.processzor, itt);
    } else {
      EXPECT_EQ(h.processzor, itt);
    }
  }
  csak(mind);
}

}  // namespace
