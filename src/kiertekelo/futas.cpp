/*
 * Evaluates the query once and sorts the outcome into a result, text shown instead of it, or
 * warnings shown after it.
 */
#include "kiertekelo/futas.h"

namespace {

void hozzafuz(futas& f, std::string& hova, const figyelmeztetesek& w, bool hiba) {
  for (std::size_t i = 0; i < w.szovegek().size(); ++i) {
    hova += w.szovegek()[i];
    f.jelolesek.push_back({w.jelolesek()[i], w.szovegek()[i], hiba});
  }
}

}  // namespace

futas kiertekel(parancsfd& kiertekelo, const fileStringbe* olvaso, bool szigoru, bool csendes) {
  const auto figyelmeztetes = [&] {
    figyelmeztetesek w;
    // szigoru outranks csendes: with both set, warnings are still gathered so that they can refuse
    // the result.
    if (csendes && !szigoru) return w;
    if (olvaso != nullptr) olvaso->figyelmeztet(w);
    w.hozzafuz(kiertekelo.figyelmeztetesLista());
    return w;
  };
  futas f;
  try {
    f.eredmeny = kiertekelo.start();
  } catch (const hiba& h) {
    // The error goes first in both elotte and jelolesek, so their orders agree.
    f.elotte = h.uzenet();
    f.jelolesek.push_back({h.hol(), h.uzenet(), true});
    // What looks wrong often says why the query failed.
    if (!csendes) hozzafuz(f, f.elotte, figyelmeztetes(), false);
    return f;
  }
  const figyelmeztetesek w = figyelmeztetes();
  if (szigoru && !w.ures()) {
    f.eredmeny.reset();
    hozzafuz(f, f.elotte, w, true);
  } else if (!csendes) {
    hozzafuz(f, f.utana, w, false);
  }
  return f;
}
