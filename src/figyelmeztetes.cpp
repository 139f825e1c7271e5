/*
 * Builds warning texts about a command or a numbered line, and keeps each distinct text once, in
 * order of first arrival.
 */
#include "figyelmeztetes.h"

#include <utility>

#include "hiba.h"

void figyelmeztetesek::parancsban(std::string_view mondat, std::string_view parancs,
                                  std::string_view resz, std::string_view tovabbi) {
  // An empty `resz` leaves the header ending in its colon, with no trailing blank.
  std::string fejlec(kSzo);
  fejlec.append(mondat).append(":");
  if (!resz.empty()) fejlec.append(" ").append(resz);
  hozzaad(megjelolve(fejlec, "", parancs, resz, tovabbi));
}

void figyelmeztetesek::fajlban(std::string_view mondat, std::size_t sorszam, std::string_view sor,
                               std::string_view resz, std::string_view tovabbi) {
  // A `sorszam` of 3 gives the prefix "3. sor: ".
  std::string fejlec(kSzo);
  fejlec.append(mondat);
  hozzaad(megjelolve(fejlec, std::to_string(sorszam) + ". sor: ", sor, resz, tovabbi));
}

// Goes through hozzaad, so texts already held here are not repeated.
void figyelmeztetesek::hozzafuz(const figyelmeztetesek& masik) {
  for (const std::string& szoveg : masik.szovegek_) hozzaad(szoveg);
}

// The same mistake met twice (a comparison that LTE makes twice, say) is said once.
void figyelmeztetesek::hozzaad(std::string szoveg) {
  // The insert must come first: the move empties `szoveg`.
  if (latott_.insert(szoveg).second) szovegek_.push_back(std::move(szoveg));
}
