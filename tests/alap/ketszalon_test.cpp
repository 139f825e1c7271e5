/*
 * Checks that ketSzalon finishes both jobs before it returns and that an exception thrown inside a
 * job can be caught around the call.
 */
#include "alap/ketszalon.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

TEST(KetSzalon, BothJobsAreDoneBeforeItReturns) {
  int elso = 0;
  int masodik = 0;
  ketSzalon([&] { elso = 1; }, [&] { masodik = 2; });
  // The jobs store 1 and 2, so the sum is 3 only when both have run.
  EXPECT_EQ(elso + masodik, 3);
}

// What a job threw reaches the caller: the first job's before the second's.
TEST(KetSzalon, AnExceptionOfEitherJobReachesTheCaller) {
  const auto dob = [](const char* mi) { return [mi] { throw std::runtime_error(mi); }; };
  const auto uzenet = [](auto elso, auto masodik) {
    try {
      ketSzalon(elso, masodik);
    } catch (const std::runtime_error& e) {
      return std::string(e.what());
    }
    // Reached only when ketSzalon returns normally, so a lost exception would show up as
    // "nothing".
    return std::string("nothing");
  };
  EXPECT_EQ(uzenet(dob("first"), dob("second")), "first");
  EXPECT_EQ(uzenet([] {}, dob("second")), "second");
  EXPECT_EQ(uzenet(dob("first"), [] {}), "first");
  EXPECT_EQ(uzenet([] {}, [] {}), "nothing");
}

}  // namespace
