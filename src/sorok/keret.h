// The memory budget of one evaluation: what a relation takes, sizes that
// cannot overflow, and the count of what the query has built so far. A
// query that would need more than its budget is an error before anything
// is built, not a process the system kills.
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include "sorok/tabla.h"

inline constexpr std::size_t kKorlatlan = std::numeric_limits<std::size_t>::max();

// Sizes that cannot overflow: a result too large to count is too large to build.
inline std::size_t osszeg(std::size_t a, std::size_t b) {
  return a > kKorlatlan - b ? kKorlatlan : a + b;
}
inline std::size_t szorzat(std::size_t a, std::size_t b) {
  return b != 0 && a > kKorlatlan / b ? kKorlatlan : a * b;
}

// What a relation takes in memory, near enough: its pieces, its row ends,
// its columns and a name of `nevDarabok` pieces.
inline constexpr std::size_t kDarabBajt = sizeof(std::string_view);
// A row's end, in an array that may be up to twice as long as it needs while it grows.
inline constexpr std::size_t kSorBajt = 2 * sizeof(std::size_t);
inline constexpr std::size_t kCimkeBajt = sizeof(cimke);
inline constexpr std::size_t kNevBajt = 96;  // one piece of a name, its node included

// `sorok` rows of `darabok` pieces in all, under `cimkek` columns.
std::size_t sorokMerete(std::size_t sorok, std::size_t darabok, std::size_t cimkek);
// A relation as it stands, its rows counted as if they were held.
std::size_t meret(const tabla& t);
// What holding rows that are still to be made takes: nothing once they are.
std::size_t epitesMeret(const adatsorTar& sorok);

// How much the query may build, and what that figure is ("a szabad memoria
// negyede").
struct keret {
  std::size_t bajt = kKorlatlan;
  std::string miez;
};

// What a message says of `kell` bytes that `k` cannot take: "Legalabb N MB
// kellene, a keret M MB (a szabad memoria negyede)."
std::string keretTullepes(std::size_t kell, const keret& k);

class memoriaKeret {
 public:
  explicit memoriaKeret(keret k) : keret_(std::move(k)) {}

  // Counts `bajt` more for the relation that `resz` of `parancs` builds,
  // whose name is `nevHossz` bytes long. Throws hiba ("Tul nagy eredmeny")
  // when they would not fit, or when the name alone would not: it is
  // written whole into the report.
  void foglal(std::string_view parancs, std::string_view resz, std::size_t bajt,
              std::size_t nevHossz);
  // What is left of the budget.
  std::size_t szabad() const { return keret_.bajt - foglalt_; }

 private:
  keret keret_;
  std::size_t foglalt_ = 0;
};
