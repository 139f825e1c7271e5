#include "sorok/adatsorszamlalo.h"

#include <algorithm>
#include <bit>
#include <new>

#include "alap/hasitas.h"
#include "sorok/keret.h"

std::size_t adatsorSzamlalo::ketSzalHatar = std::size_t{1} << 16;

std::uint64_t adatsorSzamlalo::hasitas(adatsor sor) {
  std::uint64_t h = 0;
  ertekenkent(sor, [&h](std::string_view nyers) {
    h = (h ^ ertekHasitas(idezojelNelkul(nyers))) * 0x9e3779b97f4a7c15u + 1;
    return true;
  });
  return kever(h);
}

std::size_t adatsorSzamlalo::rekeszSzam(std::size_t sorok) {
  return std::bit_ceil(std::max<std::size_t>(16, sorok + sorok / 2));
}

std::size_t adatsorSzamlalo::meret(std::size_t sorok) {
  return sorok >= kUres ? kKorlatlan : rekeszSzam(sorok) * sizeof(rekesz);
}

std::optional<std::string_view> adatsorSzamlalo::soraiSzovegbol(const adatsorTar& sorok) {
  const std::optional<std::string_view>& szoveg = sorok.szovegbol();
  if (szoveg && szoveg->size() < kUres) return szoveg;
  return std::nullopt;
}

adatsorSzamlalo::adatsorSzamlalo(const adatsorTar& sorok)
    : sorok_(sorok), szoveg_(soraiSzovegbol(sorok)), maszk_(rekeszSzam(sorok.size()) - 1) {
  // Slots are kept small for the cache: row numbers and counts in 32 bits.
  // A relation of four billion rows would not fit in memory anyway.
  if (sorok.size() >= kUres) throw std::bad_alloc();
  nagyKitolt(rekeszek_, maszk_ + 1);
  // Rows counted are found again by number, unless by their lines.
  if (!szoveg_) sorok.tart();
  sorbanHasitva(sorok, false, fele::mind, [this](std::size_t i, adatsor sor, std::uint64_t h) {
    rekesz& r = keres(sor, h);
    if (r.sor == kUres) r = {ujjlenyomat(h), sorJele(i, sor), 0};
    ++r.darab;
  });
}
