// Hashes of values for the hash tables: short values in a word or two, as
// a call to the library's string hash for each would cost more than a probe.
#pragma once

#include <cstdint>
#include <string_view>

// A value's bytes, not yet spread: combine several, then `kever` once.
std::uint64_t ertekHasitas(std::string_view ertek);

// Spreads every bit of `h` over all bits: a slot comes from the low ones.
inline std::uint64_t kever(std::uint64_t h) {
  h = (h ^ (h >> 30)) * 0xbf58476d1ce4e5b9u;
  h = (h ^ (h >> 27)) * 0x94d049bb133111ebu;
  return h ^ (h >> 31);
}
