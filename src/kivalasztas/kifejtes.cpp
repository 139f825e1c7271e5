#include "kivalasztas/kifejtes.h"

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "kivalasztas/osszekapcsolas.h"
#include "sorok/keret.h"
#include "sorok/sormuveletek.h"

namespace {

// How many values a selection of r's rows holds, where r's maker knew it:
// r's, where every row of r holds as many, as every row picked then does.
std::optional<adatsorTar::ertekTartomany> valogatottTartomany(const adatsorTar& r) {
  const std::optional<adatsorTar::ertekTartomany>& t = r.ertekTartomanya();
  if (t && t->legkevesebb == t->legtobb) return t;
  return std::nullopt;
}

// The rows of r that node `k`, held in r's order, selects. Kept as they are
// found when `tart`; otherwise found again whenever they are walked, and only
// what the search reads is held.
tablaPtr kivalogat(const kivalasztas& k, const tabla& r, const szorzatAlak& alak,
                   const kivalasztasFoglalo& foglal, bool tart) {
  auto kereso = std::make_shared<osszekapcsolas>(alak, k);
  const std::size_t szabad = foglal(k, kereso->becsles());
  kereso->epit();
  const osszekapcsolas::darabszam db = kereso->szamol(szabad);
  foglal(k, kereso->megtartott());
  // Rows of r that are all kept need no building, unless they are still to
  // be made and are to be held.
  if (db.sorok == r.adatsorok.size() && (!tart || r.adatsorok.kesz())) {
    return std::make_shared<const tabla>(tabla{k.nev(), r.cimkek, r.adatsorok.megosztott()});
  }
  if (!tart) {
    std::vector<sorForras::keszito> reszek;
    std::vector<sorForras::futamKeszito> futamReszek;
    for (std::size_t i = 0; i < kereso->reszSzam(); ++i) {
      reszek.emplace_back(
          [kereso, i](const sorForras::sorFogado& f) { kereso->reszetBejar(i, f); });
      if (!kereso->futamokban()) continue;
      futamReszek.emplace_back(
          [kereso, i](const sorForras::futamFogado& g) { kereso->reszetFutamonkent(i, g); });
    }
    sorForras forras([kereso](const sorForras::sorFogado& f) { kereso->bejar(f); },
                     std::move(reszek), db.sorok, db.darabok, std::move(futamReszek));
    adatsorTar sorok(std::move(forras));
    sorok.ertekTartomanyKozol(valogatottTartomany(r.adatsorok));
    return std::make_shared<const tabla>(tabla{k.nev(), r.cimkek, std::move(sorok)});
  }
  foglal(k, sorokMerete(db.sorok, db.darabok, 0));
  adatsorTar sorok;
  sorok.reserve(db.sorok, db.darabok);
  kereso->bejar([&sorok](adatsor sor) { sorok.push_back(sor); });
  sorok.ertekTartomanyKozol(valogatottTartomany(r.adatsorok));
  return std::make_shared<const tabla>(tabla{k.nev(), r.cimkek, std::move(sorok)});
}

}  // namespace

// Builds without recursion: a node waits on the stack until the operands
// it is built from are.
tablaPtr kifejt(const kivalasztas::ptr& gyoker, const tabla& r, const szorzatAlak& alak,
                const kivalasztasFoglalo& foglal) {
  if (gyoker->sorrendben()) return kivalogat(*gyoker, r, alak, foglal, false);
  std::map<const kivalasztas*, tablaPtr> kesz;
  std::vector<const kivalasztas*> verem{gyoker.get()};
  while (!verem.empty()) {
    const kivalasztas& k = *verem.back();
    if (kesz.contains(&k)) {
      verem.pop_back();
      continue;
    }
    if (k.sorrendben()) {
      kesz.emplace(&k, kivalogat(k, r, alak, foglal, true));
      verem.pop_back();
      continue;
    }
    const std::size_t elotte = verem.size();
    if (!kesz.contains(k.jobb().get())) verem.push_back(k.jobb().get());
    if (!kesz.contains(k.bal().get())) verem.push_back(k.bal().get());
    if (verem.size() != elotte) continue;
    const tabla& a = *kesz.at(k.bal().get());
    const tabla& b = *kesz.at(k.jobb().get());
    foglal(k, k.es() ? kulonbsegMeret(a, b) : unionMeret(a, b));
    tabla sorok{k.nev(), r.cimkek, k.es() ? metszetSorok(a, b) : unionSorok(a, b)};
    kesz.erase(k.bal().get());
    kesz.erase(k.jobb().get());
    kesz.emplace(&k, std::make_shared<const tabla>(std::move(sorok)));
    verem.pop_back();
  }
  return kesz.at(gyoker.get());
}
