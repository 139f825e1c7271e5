#include "kivalasztas/kivalasztas.h"

#include <map>
#include <utility>
#include <vector>

#include "kivalasztas/osszekapcsolas.h"
#include "sorok/keret.h"
#include "sorok/sormuveletek.h"

namespace {

// The rows of r that node `k`, held in r's order, selects. Kept as they are
// found when `tart`; otherwise found again whenever they are walked, and only
// what the search reads is held.
tablaPtr kivalogat(const kivalasztas& k, const tabla& r, const szorzatAlak& alak,
                   const kivalasztas::foglalo& foglal, bool tart) {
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
    sorForras forras([kereso](const sorForras::sorFogado& f) { kereso->bejar(f); }, db.sorok,
                     db.darabok);
    return std::make_shared<const tabla>(tabla{k.nev(), r.cimkek, adatsorTar(std::move(forras))});
  }
  foglal(k, sorokMerete(db.sorok, db.darabok, 0));
  adatsorTar sorok;
  sorok.reserve(db.sorok, db.darabok);
  kereso->bejar([&sorok](adatsor sor) { sorok.push_back(sor); });
  return std::make_shared<const tabla>(tabla{k.nev(), r.cimkek, std::move(sorok)});
}

}  // namespace

kivalasztas::ptr kivalasztas::hasonlitas(nevLanc nev, tesztFv teszt, bool egyenloseg, std::size_t x,
                                         std::size_t y) {
  auto k = std::make_shared<kivalasztas>();
  k->nev_ = std::move(nev);
  k->teszt_ = teszt;
  k->egyenloseg_ = egyenloseg;
  k->x_ = x;
  k->y_ = y;
  return k;
}

kivalasztas::ptr kivalasztas::osszekot(bool es, nevLanc nev, ptr r1, ptr r2) {
  auto k = std::make_shared<kivalasztas>();
  k->nev_ = std::move(nev);
  k->es_ = es;
  k->sorrendben_ = es && r1->sorrendben_;
  k->bal_ = std::move(r1);
  k->jobb_ = std::move(r2);
  return k;
}

void kivalasztas::helye(std::string_view szoveg) {
  szoveg_ = szoveg;
  for (const ptr& o : {bal_, jobb_}) {
    if (o && o->szoveg_.empty()) o->szoveg_ = szoveg;
  }
}

// Builds without recursion: a node waits on the stack until the operands
// it is built from are.
tablaPtr kivalasztas::kifejt(const ptr& gyoker, const tabla& r, const szorzatAlak& alak,
                             const foglalo& foglal) {
  if (gyoker->sorrendben_) return kivalogat(*gyoker, r, alak, foglal, false);
  std::map<const kivalasztas*, tablaPtr> kesz;
  std::vector<const kivalasztas*> verem{gyoker.get()};
  while (!verem.empty()) {
    const kivalasztas& k = *verem.back();
    if (kesz.contains(&k)) {
      verem.pop_back();
      continue;
    }
    if (k.sorrendben_) {
      kesz.emplace(&k, kivalogat(k, r, alak, foglal, true));
      verem.pop_back();
      continue;
    }
    const std::size_t elotte = verem.size();
    if (!kesz.contains(k.jobb_.get())) verem.push_back(k.jobb_.get());
    if (!kesz.contains(k.bal_.get())) verem.push_back(k.bal_.get());
    if (verem.size() != elotte) continue;
    const tabla& a = *kesz.at(k.bal_.get());
    const tabla& b = *kesz.at(k.jobb_.get());
    foglal(k, k.es_ ? kulonbsegMeret(a, b) : unionMeret(a, b));
    tabla sorok{k.nev_, r.cimkek, k.es_ ? metszetSorok(a, b) : unionSorok(a, b)};
    kesz.erase(k.bal_.get());
    kesz.erase(k.jobb_.get());
    kesz.emplace(&k, std::make_shared<const tabla>(std::move(sorok)));
    verem.pop_back();
  }
  return kesz.at(gyoker.get());
}
