/*
 * Builds warning texts that point at their place with carets, and collects them. Both entry points
 * put a heading together, let megjelolve add the marked line, and end in hozzaad, the one place
 * that stores. Merging another collection goes through it too, so a text that both hold is kept
 * once.
 */
#include "alap/figyelmeztetes.h"

#include <utility>

void figyelmeztetesek::parancsban(std::string_view mondat, std::string_view parancs,
                                  std::string_view resz, std::string_view tovabbi) {
  std::string fejlec(kSzo);
  fejlec.append(mondat).append(":");
  if (!resz.empty()) fejlec.append(" ").append(megnevez(resz));
  hozzaad(megjelolve(fejlec, "", parancs, resz, tovabbi),
          {1, static_cast<std::size_t>(resz.data() - parancs.data()), resz.size()});
}

void figyelmeztetesek::fajlban(std::string_view mondat, std::size_t sorszam, std::string_view sor,
                               std::string_view resz, std::string_view tovabbi) {
  std::string fejlec(kSzo);
  fejlec.append(mondat);
  hozzaad(megjelolve(fejlec, std::to_string(sorszam) + ". sor: ", sor, resz, tovabbi),
          {sorszam, static_cast<std::size_t>(resz.data() - sor.data()), resz.size()});
}

void figyelmeztetesek::hozzafuz(const figyelmeztetesek& masik) {
  for (std::size_t i = 0; i < masik.szovegek_.size(); ++i) {
    hozzaad(masik.szovegek_[i], masik.jelolesek_[i]);
  }
}

// The same mistake met twice (a comparison that LTE makes twice, say) is said once.
void figyelmeztetesek::hozzaad(std::string szoveg, jeloles hol) {
  // A repeated text returns before either push, so szovegek_ and jelolesek_ stay in step index by
  // index, which hozzafuz relies on.
  if (!latott_.insert(szoveg).second) return;
  szovegek_.push_back(std::move(szoveg));
  jelolesek_.push_back(hol);
}
