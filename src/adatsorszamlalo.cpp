#include "adatsorszamlalo.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>

#include "keret.h"

namespace {

std::uint64_t betuk(const char* p, std::size_t n) {
  std::uint64_t szo = 0;
  std::memcpy(&szo, p, n);
  return szo;
}

// A value's bytes in a word or two: values are short, and a call to the
// library's string hash for each would cost more than the probe.
std::uint64_t ertekHasitas(std::string_view e) {
  const char* const p = e.data();
  const std::size_t n = e.size();
  std::uint64_t h = n;
  if (n >= 8) {
    for (std::size_t i = 0; i + 8 < n; i += 8) h = (h ^ szoOlvas(p + i)) * 0x9e3779b97f4a7c15u;
    return h ^ szoOlvas(p + n - 8);
  }
  if (n >= 4) return h ^ (betuk(p, 4) << 32 | betuk(p + n - 4, 4));
  if (n > 0) return h ^ (betuk(p, 1) << 16 | betuk(p + n / 2, 1) << 8 | betuk(p + n - 1, 1));
  return h;
}

}  // namespace

std::uint64_t adatsorSzamlalo::hasitas(adatsor sor) {
  std::uint64_t h = 0;
  for (ertekBejaro e(sor); !e.vege(); e.lep()) {
    h = (h ^ ertekHasitas(*e)) * 0x9e3779b97f4a7c15u + 1;
  }
  // The slot comes from the low bits: spread every bit of the row's hash
  // over them.
  h = (h ^ (h >> 30)) * 0xbf58476d1ce4e5b9u;
  h = (h ^ (h >> 27)) * 0x94d049bb133111ebu;
  return h ^ (h >> 31);
}

std::size_t adatsorSzamlalo::rekeszSzam(std::size_t sorok) {
  return std::bit_ceil(std::max<std::size_t>(16, sorok + sorok / 2));
}

std::size_t adatsorSzamlalo::meret(std::size_t sorok) {
  return sorok >= kUres ? kKorlatlan : rekeszSzam(sorok) * sizeof(rekesz);
}

adatsorSzamlalo::adatsorSzamlalo(const adatsorTar& sorok)
    : sorok_(sorok), maszk_(rekeszSzam(sorok.size()) - 1) {
  // Slots are kept small for the cache: row numbers and counts in 32 bits.
  // A relation of four billion rows would not fit in memory anyway.
  if (sorok.size() >= kUres) throw std::bad_alloc();
  rekeszek_.resize(maszk_ + 1);
  sorbanHasitva(sorok, false, [this, &sorok](std::size_t i, std::uint64_t h) {
    rekesz& r = keres(sorok[i], h);
    if (r.sor == kUres) r = {ujjlenyomat(h), static_cast<std::uint32_t>(i), 0};
    ++r.darab;
  });
}
