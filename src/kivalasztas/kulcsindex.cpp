#include "kivalasztas/kulcsindex.h"

#include <algorithm>
#include <cstring>

#include "alap/hasitas.h"

std::uint64_t kulcsIndex::hasitas(std::string_view ertek) { return kever(ertekHasitas(ertek)); }

// A value of kRovid bytes or fewer is its bytes; a longer one short of
// kHosszu is its address, as its length is in the slot; a longer one still
// is its number among hosszuak_.
std::uint64_t kulcsIndex::tarolt(std::string_view ertek) {
  if (ertek.size() <= kRovid) return rovidSzo(ertek);
  if (ertek.size() < kHosszu) return reinterpret_cast<std::uintptr_t>(ertek.data());
  hosszuak_.push_back(ertek);
  return hosszuak_.size() - 1;
}

std::uint64_t kulcsIndex::rovidSzo(std::string_view ertek) {
  std::uint64_t szo = 0;
  if (!ertek.empty())
    std::memcpy(&szo, ertek.data(), ertek.size());  // an empty one's data may be null
  return szo;
}

bool kulcsIndex::egyezik(const rekesz& r, std::uint32_t jegy, std::string_view ertek) const {
  if ((r.jegy & ~kTobb) != jegy) return false;
  if (ertek.size() <= kRovid) return r.ertek == rovidSzo(ertek);
  if (ertek.size() >= kHosszu) return hosszuak_[r.ertek] == ertek;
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
  nagyKitolt(rekeszek_, rekeszSzam(sorok));
  nagyKitolt(kovetkezo_, sorok);
}

void kulcsIndex::hozzaad(std::uint32_t sor, std::string_view ertek, std::uint64_t h) {
  const std::uint32_t jegy = jegyzet(h, ertek);
  for (std::size_t i = elsoRekesz(h);; i = i + 1 == rekeszek_.size() ? 0 : i + 1) {
    rekesz& r = rekeszek_[i];
    if (r.elso == kNincs) {
      kovetkezo_[sor] = kNincs;
      r = {tarolt(ertek), sor, jegy};
      return;
    }
    if (egyezik(r, jegy, ertek)) {
      kovetkezo_[sor] = r.elso;
      r.elso = sor;
      r.jegy |= kTobb;
      return;
    }
  }
}

kulcsIndex::sorok kulcsIndex::keres(std::string_view ertek, std::uint64_t h) const {
  const std::uint32_t jegy = jegyzet(h, ertek);
  for (std::size_t i = elsoRekesz(h);; i = i + 1 == rekeszek_.size() ? 0 : i + 1) {
    const rekesz& r = rekeszek_[i];
    if (r.elso == kNincs || egyezik(r, jegy, ertek)) return {r.elso, (r.jegy & kTobb) != 0};
  }
}
