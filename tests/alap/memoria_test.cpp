#include "alap/memoria.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

namespace {

// Sizes on both sides of the huge-page threshold and across page edges.
TEST(NagyTomb, KeepsEveryElementWhileGrowing) {
  for (const std::size_t meret :
       {std::size_t{1}, std::size_t{4097}, std::size_t{1} << 21, (std::size_t{3} << 20) + 7}) {
    nagyTomb<std::uint32_t> tomb;
    for (std::size_t i = 0; i < meret; ++i) tomb.push_back(static_cast<std::uint32_t>(i * 7));
    tomb.resize(meret + meret / 2);
    for (std::size_t i = 0; i < meret; ++i) ASSERT_EQ(tomb[i], i * 7) << meret;
  }
}

TEST(NagyTomb, ValuesGivenAreKept) {
  const nagyTomb<int> tomb(5000000, 42);
  EXPECT_EQ(tomb.front(), 42);
  EXPECT_EQ(tomb[2500000], 42);
  EXPECT_EQ(tomb.back(), 42);
}

// A buffer used again keeps its memory: one that held a large piece takes
// the next of about that size where it is. A small one is not made large:
// the memory a large query's small buffers hold would grow for nothing.
TEST(NagyTomb, RoomMadeIsAllTheMemoryTakenAndNoMore) {
  const std::size_t nagy = (std::size_t{3} << 20) + 5;
  nagyTomb<char> tomb;
  nagyHely(tomb, nagy);
  EXPECT_EQ(tomb.capacity(), nagyMeret(nagy));
  tomb.clear();
  nagyHely(tomb, tomb.capacity());
  const char* const hol = tomb.data();
  tomb.resize(tomb.capacity());
  EXPECT_EQ(tomb.data(), hol);

  nagyTomb<char> kicsi(600000);
  kicsi.clear();
  nagyHely(kicsi, 700000);
  EXPECT_EQ(kicsi.capacity(), 700000U);
}

// The pages are brought in while the bytes already written stay: an
// array's start written before, the rest after. Sizes below the threshold
// of two threads, at it, and of odd lengths.
TEST(NagyTomb, PagesBroughtInKeepTheirBytes) {
  struct elem {
    std::uint32_t ertek = 7;
  };
  for (const std::size_t meret :
       {std::size_t{1000}, std::size_t{2} << 20, (std::size_t{5} << 20) + 3}) {
    nagyTomb<elem> kitoltott;
    nagyKitolt(kitoltott, meret);
    ASSERT_EQ(kitoltott.size(), meret);
    for (std::size_t i = 0; i < meret; i += 4093) ASSERT_EQ(kitoltott[i].ertek, 7U) << meret;
    ASSERT_EQ(kitoltott.back().ertek, 7U);

    nagyTomb<std::uint32_t> tomb;
    tomb.reserve(meret);
    for (std::size_t i = 0; i < meret / 3; ++i) tomb.push_back(static_cast<std::uint32_t>(i));
    nagyBehoz(tomb.data(), meret * sizeof(std::uint32_t));
    for (std::size_t i = meret / 3; i < meret; ++i) tomb.push_back(static_cast<std::uint32_t>(i));
    for (std::size_t i = 0; i < meret; ++i) ASSERT_EQ(tomb[i], i) << meret;
  }
}

// The same, brought in ahead of a filling on a thread of its own: below the
// size that takes a thread, above it, and stopped before the filling ends.
TEST(NagyTomb, PagesBroughtInAheadKeepTheirBytes) {
  for (const std::size_t meret : {std::size_t{1000}, (std::size_t{40} << 20) + 3}) {
    for (const bool korabbanLeall : {false, true}) {
      nagyTomb<std::uint32_t> tomb;
      tomb.reserve(meret);
      {
        elotteBehoz behozo(tomb.data(), tomb.capacity() * sizeof(std::uint32_t));
        const std::size_t meddig = korabbanLeall ? meret / 2 : meret;
        for (std::size_t i = 0; i < meddig; ++i) {
          tomb.push_back(static_cast<std::uint32_t>(i));
          if (i % 65536 == 0) behozo.tolt(tomb.size() * sizeof(std::uint32_t));
        }
      }
      for (std::size_t i = tomb.size(); i < meret; ++i)
        tomb.push_back(static_cast<std::uint32_t>(i));
      for (std::size_t i = 0; i < meret; ++i) ASSERT_EQ(tomb[i], i) << meret;
    }
  }
}

TEST(NagyTomb, AnImpossibleSizeIsAnAllocationFailure) {
  nagyFoglalo<std::uint64_t> foglalo;
  EXPECT_THROW(static_cast<void>(foglalo.allocate(std::size_t{1} << 62)), std::bad_alloc);
  EXPECT_THROW(static_cast<void>(foglalo.allocate(std::size_t{1} << 57)), std::bad_alloc);
}

}  // namespace
