/*
 * Checks that a row source must deliver the rows and pieces it declares, and that a relation built
 * on one tells its sizes from those numbers, running the maker only once a row is asked for.
 */
#include "sorok/sorforras.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string_view>
#include <vector>

#include "sorok/tabla.h"

namespace {

// Hands out `sorok` rows of two pieces.
sorForras::keszito ketDarabos(std::size_t sorok) {
  return [sorok](const sorForras::sorFogado& f) {
    // Two pieces but three values: the promised total counts pieces, so three rows make 6.
    const std::vector<std::string_view> sor = {"1,x", "y"};
    for (std::size_t i = 0; i < sorok; ++i) f(sor);
  };
}

TEST(SorForras, KeepsItsPromise) {
  std::size_t atvett = 0;
  sorForras(ketDarabos(3), 3, 6).bejar([&atvett](adatsor) { ++atvett; });
  EXPECT_EQ(atvett, 3u);
}

TEST(SorForras, ABrokenPromiseIsAFault) {
  const auto semmi = [](adatsor) {};
  EXPECT_THROW(sorForras(ketDarabos(2), 3, 6).bejar(semmi), std::logic_error);
  // The row count holds here; 6 pieces against 5 promised is enough to throw.
  EXPECT_THROW(sorForras(ketDarabos(3), 3, 5).bejar(semmi), std::logic_error);
}

TEST(SorForras, ItsRelationKnowsItsSizeBeforeARowIsMade) {
  std::size_t keszitesek = 0;
  const adatsorTar tar(sorForras(
      [&keszitesek](const sorForras::sorFogado& f) {
        ++keszitesek;
        ketDarabos(4)(f);
      },
      4, 8));
  EXPECT_EQ(tar.size(), 4u);
  EXPECT_EQ(tar.darabSzam(), 8u);
  EXPECT_EQ(keszitesek, 0u);
  EXPECT_EQ(tar[3].size(), 2u);  // asking by number makes and keeps them
  EXPECT_TRUE(tar.kesz());
  EXPECT_EQ(keszitesek, 1u);
}

}  // namespace
