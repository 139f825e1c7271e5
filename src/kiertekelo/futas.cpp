#include "kiertekelo/futas.h"

namespace {

void hozzafuz(futas& f, std::string& hova, const figyelmeztetesek& w) {
  for (const std::string& szoveg : w.szovegek()) hova += szoveg;
  f.jelolesek.insert(f.jelolesek.end(), w.jelolesek().begin(), w.jelolesek().end());
}

}  // namespace

futas kiertekel(parancsfd& kiertekelo, const fileStringbe* olvaso, bool szigoru, bool csendes) {
  const auto figyelmeztetes = [&] {
    figyelmeztetesek w;
    if (csendes && !szigoru) return w;
    if (olvaso != nullptr) olvaso->figyelmeztet(w);
    w.hozzafuz(kiertekelo.figyelmeztetesLista());
    return w;
  };
  futas f;
  try {
    f.eredmeny = kiertekelo.start();
  } catch (const hiba& h) {
    f.elotte = h.uzenet();
    f.jelolesek.push_back(h.hol());
    // What looks wrong often says why the query failed.
    if (!csendes) hozzafuz(f, f.elotte, figyelmeztetes());
    return f;
  }
  const figyelmeztetesek w = figyelmeztetes();
  if (szigoru && !w.ures()) {
    f.eredmeny.reset();
    hozzafuz(f, f.elotte, w);
  } else if (!csendes) {
    hozzafuz(f, f.utana, w);
  }
  return f;
}
