/*
 * Folds a value's length and bytes into 64 bits, reading long values by the word and short ones by
 * overlapping pieces.
 */
#include "alap/hasitas.h"

#include <cstddef>
#include <cstring>

#include "alap/szoveg.h"

namespace {

std::uint64_t betuk(const char* p, std::size_t n) {
  std::uint64_t szo = 0;
  std::memcpy(&szo, p, n);
  return szo;
}

}  // namespace

std::uint64_t ertekHasitas(std::string_view e) {
  const char* const p = e.data();
  const std::size_t n = e.size();
  std::uint64_t h = n;
  if (n >= 8) {
    for (std::size_t i = 0; i + 8 < n; i += 8) h = (h ^ szoOlvas(p + i)) * 0x9e3779b97f4a7c15u;
    // The last word may overlap the one before: for 12 bytes the reads start at 0 and 4.
    return h ^ szoOlvas(p + n - 8);
  }
  if (n >= 4) return h ^ (betuk(p, 4) << 32 | betuk(p + n - 4, 4));
  if (n > 0) return h ^ (betuk(p, 1) << 16 | betuk(p + n / 2, 1) << 8 | betuk(p + n - 1, 1));
  return h;
}
