#include "kulcsindex.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "hasitas.h"

std::uint64_t kulcsIndex::hasitas(std::string_view ertek) { return kever(ertekHasitas(ertek)); }

std::uint64_t kulcsIndex::tarolt(std::string_view ertek) {
  std::uint64_t szo = 0;
  if (ertek.empty()) return szo;  // its data may be null
  if (ertek.size() <= kRovid) {
    std::memcpy(&szo, ertek.data(), ertek.size());
  } else {
    szo = reinterpret_cast<std::uintptr_t>(ertek.data());
  }
  return szo;
}

bool kulcsIndex::egyezik(const rekesz& r, std::uint32_t u, std::string_view ertek) {
  if (r.ujjlenyomat != u || r.hossz != ertek.size()) return false;
  if (ertek.size() <= kRovid) return r.ertek == tarolt(ertek);
  return std::memcmp(reinterpret_cast<const char*>(r.ertek), ertek.data(), ertek.size()) == 0;
}

// A third as many slots again as rows, so that probes stay short, and no
// more: a factor of a join may be as large as the input.
std::size_t kulcsIndex::rekeszSzam(std::size_t sorok) {
  return std::max<std::size_t>(16, sorok + sorok / 3);
}

std::size_t kulcsIndex::meret(std::size_t sorok) {
  return rekeszSzam(sorok) * sizeof(rekesz) + sorok * sizeof(std::uint32_t);
}

kulcsIndex::kulcsIndex(std::size_t sorok) {
  rekeszek_.resize(rekeszSzam(sorok));
  kovetkezo_.resize(sorok);
}

void kulcsIndex::hozzaad(std::uint32_t sor, std::string_view ertek, std::uint64_t h) {
  // Slots are kept small for the cache: a value's length in 32 bits. A
  // value of four gigabytes would hardly leave memory for the rest.
  if (ertek.size() > kNincs) throw std::bad_alloc();
  const std::uint32_t u = ujjlenyomat(h);
  kovetkezo_[sor] = kNincs;
  for (std::size_t i = elsoRekesz(h);; i = i + 1 == rekeszek_.size() ? 0 : i + 1) {
    rekesz& r = rekeszek_[i];
    if (r.s.elso == kNincs) {
      r = {tarolt(ertek), static_cast<std::uint32_t>(ertek.size()), u, {sor, sor}};
      return;
    }
    if (egyezik(r, u, ertek)) {
      kovetkezo_[r.s.utolso] = sor;
      r.s.utolso = sor;
      return;
    }
  }
}

kulcsIndex::sorok kulcsIndex::keres(std::string_view ertek, std::uint64_t h) const {
  const std::uint32_t u = ujjlenyomat(h);
  for (std::size_t i = elsoRekesz(h);; i = i + 1 == rekeszek_.size() ? 0 : i + 1) {
    const rekesz& r = rekeszek_[i];
    if (r.s.elso == kNincs || egyezik(r, u, ertek)) return r.s;
  }
}
