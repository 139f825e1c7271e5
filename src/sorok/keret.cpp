/*
 * Sizes relations with saturating arithmetic and charges them to a budget, so that an estimate too
 * large to count stays at kKorlatlan instead of wrapping round to a small one.
 */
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
  // foglalt_ moves only when both checks pass, so a refused request leaves the count as it was and
  // szabad() cannot wrap below zero.
  if (uj <= keret_.bajt && nevHossz <= keret_.bajt) {
    foglalt_ = uj;
    return;
  }
  throw hiba(uzenet::kTulNagy, parancs, resz, keretTullepes(std::max(uj, nevHossz), keret_));
}

std::string keretTullepes(std::size_t kell, const keret& k) {
  // A need of one byte over 3 MB against a budget of 3 MB reads as 4 against 3.
  constexpr std::size_t kMB = std::size_t{1} << 20;
  // At least so much: rounded up, as the budget is rounded down.
  return "Legalabb " + std::to_string(kell / kMB + (kell % kMB != 0 ? 1 : 0)) +
         " MB kellene, a keret " + std::to_string(k.bajt / kMB) + " MB (" + k.miez + ").";
}
