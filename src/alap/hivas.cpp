/*
 * Cuts a call by position alone; the one-argument szetvag supplies elsoVesszo as the comma finder.
 */
#include "alap/hivas.h"

#include "alap/vesszokereso.h"

hivas hivasVag(std::string_view szoveg) {
  hivas h;
  const std::size_t zarojel = szoveg.find('(');
  h.kulcsszo = szoveg.substr(0, zarojel);
  const std::size_t eleje = zarojel == std::string_view::npos ? 0 : zarojel + 1;
  const std::size_t vege = szoveg.empty() ? 0 : szoveg.size() - 1;
  // For "f(" eleje is 2 and vege 1: the test keeps the subtraction from wrapping.
  h.belso = szoveg.substr(eleje, eleje < vege ? vege - eleje : 0);
  return h;
}

hivas szetvag(std::string_view szoveg) {
  return szetvag(szoveg, [](std::string_view belso) { return elsoVesszo(belso); });
}
