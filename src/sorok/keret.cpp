#include "sorok/keret.h"

#include <algorithm>

#include "alap/hiba.h"
#include "alap/uzenetek.h"

std::size_t sorokMerete(std::size_t sorok, std::size_t darabok, std::size_t cimkek) {
  return osszeg(osszeg(szorzat(darabok, kDarabBajt), szorzat(sorok, kSorBajt)),
                szorzat(cimkek, kCimkeBajt));
}

std::size_t meret(const tabla& t) {
  return sorokMerete(t.adatsorok.size(), t.adatsorok.darabSzam(), t.cimkek.size());
}

std::size_t epitesMeret(const adatsorTar& sorok) {
  return sorok.kesz() ? 0 : sorokMerete(sorok.size(), sorok.darabSzam(), 0);
}

void memoriaKeret::foglal(std::string_view parancs, std::string_view resz, std::size_t bajt,
                          std::size_t nevHossz) {
  const std::size_t uj = osszeg(foglalt_, bajt);
  if (uj <= keret_.bajt && nevHossz <= keret_.bajt) {
    foglalt_ = uj;
    return;
  }
  constexpr std::size_t kMB = std::size_t{1} << 20;
  throw hiba(uzenet::kTulNagy, parancs, resz,
             "Legalabb " + std::to_string(std::max(uj, nevHossz) / kMB) + " MB kellene, a keret " +
                 std::to_string(keret_.bajt / kMB) + " MB (" + keret_.miez + ").");
}
