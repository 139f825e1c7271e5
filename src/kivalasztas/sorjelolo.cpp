/*
 * Flattens trees of conditions into one array of nodes, then tests a row with one pass along its
 * values and one over that array. The counter runs such a marker over a whole relation at the
 * first question and answers later ones from the counts and rows it stored. A selection stores no
 * rows and tests those of r again at each walk, whereas a union is merged into stored rows at
 * once. The nodes hold raw pointers, so the conditions must outlive their marker.
 */
#include "kivalasztas/sorjelolo.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

#include "sorok/sormuveletek.h"

sorJelolo::sorJelolo(const std::vector<kivalasztas::ptr>& feltetelek) {
  std::map<const kivalasztas*, std::size_t> hol;
  for (const kivalasztas::ptr& f : feltetelek) gyokerek_.push_back(felvesz(f.get(), hol));
  // Comparisons of 5 with 2 and of 2 with 7 gather 5, 2, 2, 7, which becomes 2, 5, 7; the first
  // node then reads values 1 and 0, the second 0 and 2. jelol needs the order and the lack of
  // duplicates, as it never goes back along the row.
  std::sort(helyek_.begin(), helyek_.end());
  helyek_.erase(std::unique(helyek_.begin(), helyek_.end()), helyek_.end());
  const auto ertekHelye = [this](std::size_t hely) {
    return static_cast<std::size_t>(std::lower_bound(helyek_.begin(), helyek_.end(), hely) -
                                    helyek_.begin());
  };
  for (csucs& c : csucsok_) {
    if (c.k->osszekotes()) continue;
    c.bal = ertekHelye(c.k->x());
    c.jobb = ertekHelye(c.k->y());
  }
  ertekek_.resize(helyek_.size());
  jelek_.resize(csucsok_.size());
}

// Without recursion, as conditions nest deep: a node waits on the stack
// until its operands have their places. A node shared by two conditions is
// placed once: `hol` has the place of every node placed.
std::size_t sorJelolo::felvesz(const kivalasztas* gyoker,
                               std::map<const kivalasztas*, std::size_t>& hol) {
  std::vector<const kivalasztas*> verem{gyoker};
  while (!verem.empty()) {
    const kivalasztas* k = verem.back();
    // Two parents can both push a shared operand before it is placed; the copy met later is
    // dropped here.
    if (hol.contains(k)) {
      verem.pop_back();
      continue;
    }
    if (!k->osszekotes()) {
      helyek_.push_back(k->x());
      helyek_.push_back(k->y());
      hol.emplace(k, csucsok_.size());
      csucsok_.push_back({k});
      verem.pop_back();
      continue;
    }
    const std::size_t elotte = verem.size();
    if (!hol.contains(k->jobb().get())) verem.push_back(k->jobb().get());
    if (!hol.contains(k->bal().get())) verem.push_back(k->bal().get());
    // If an operand was pushed, k stays below it and is looked at again later, so both at() calls
    // below find their node.
    if (verem.size() != elotte) continue;
    hol.emplace(k, csucsok_.size());
    csucsok_.push_back({k, hol.at(k->bal().get()), hol.at(k->jobb().get())});
    verem.pop_back();
  }
  return hol.at(gyoker);
}

void sorJelolo::jelol(adatsor sor) {
  std::size_t k = 0;
  std::size_t i = 0;
  // The walk stops after the last compared position, so the rest of a long row is not visited.
  for (ertekBejaro e(sor); !e.vege() && k < helyek_.size(); e.lep(), ++i) {
    if (i == helyek_[k]) ertekek_[k++] = *e;
  }
  for (std::size_t n = 0; n < csucsok_.size(); ++n) {
    const csucs& c = csucsok_[n];
    if (!c.k->osszekotes()) {
      jelek_[n] = c.k->teszt()(ertekek_[c.bal], ertekek_[c.jobb]) ? 1 : 0;
    } else if (c.k->es()) {
      jelek_[n] = jelek_[c.bal] & jelek_[c.jobb];
    } else {
      jelek_[n] = jelek_[c.bal] | jelek_[c.jobb];
    }
  }
}

feltetelSzamlalo::feltetelSzamlalo(tablaPtr r, std::vector<kivalasztas::ptr> feltetelek,
                                   std::vector<std::size_t> tartott)
    : r_(std::move(r)), feltetelek_(std::move(feltetelek)), tartott_(std::move(tartott)) {}

void feltetelSzamlalo::bejar() {
  if (!darabok_.empty()) return;
  darabok_.resize(feltetelek_.size());
  sorok_.resize(tartott_.size());
  sorJelolo jelolo(feltetelek_);
  r_->adatsorok.bejar([&](adatsor sor) {
    jelolo.jelol(sor);
    for (std::size_t f = 0; f < feltetelek_.size(); ++f) {
      if (!jelolo.tart(f)) continue;
      ++darabok_[f].sorok;
      darabok_[f].darabok += sor.size();
    }
    // With tartott_ = {2}, sorok_[0] gets the rows of condition 2.
    for (std::size_t j = 0; j < tartott_.size(); ++j) {
      if (jelolo.tart(tartott_[j])) sorok_[j].push_back(sor);
    }
  });
}

feltetelSzamlalo::darabszam feltetelSzamlalo::darab(std::size_t i) {
  bejar();
  return darabok_[i];
}

const adatsorTar& feltetelSzamlalo::sorai(std::size_t j) {
  bejar();
  return sorok_[j];
}

tablaPtr kivalogatva(tablaPtr r, kivalasztas::ptr k, feltetelSzamlalo::darabszam db) {
  tabla t{k->nev(), r->cimkek, {}};
  // The source holds its own copies of r and k, as it is walked after this call returns. Each walk
  // builds its own marker, so walks share no marks.
  const auto keszito = [r, k](const sorForras::sorFogado& f) {
    sorJelolo jelolo({k});
    r->adatsorok.bejar([&](adatsor sor) {
      jelolo.jelol(sor);
      if (jelolo.tart(0)) f(sor);
    });
  };
  t.adatsorok = adatsorTar(sorForras(keszito, db.sorok, db.darabok));
  return std::make_shared<const tabla>(std::move(t));
}

tablaPtr unioKivalogatva(const tabla& r, const kivalasztas& k, const adatsorTar& bal,
                         const adatsorTar& jobb) {
  adatsorTar unio;
  unionSorrendben(sorMutato(bal), sorMutato(jobb), intHelyek(r.cimkek),
                  [&unio](adatsor sor) { unio.push_back(sor); });
  return std::make_shared<const tabla>(tabla{k.nev(), r.cimkek, std::move(unio)});
}
