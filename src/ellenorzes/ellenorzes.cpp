/*
 * Evaluates a key's reference query once, then judges answers by running their queries over the
 * same relations. Key and answers go through the same recorded evaluation, whose record gives the
 * relations and keywords a query uses. The results are compared, then the keyword and warning
 * rules add their notes to the comparison's, and a mismatch leads to a search for a small
 * counterexample on which both queries are run again. A query that fails gets a verdict of its
 * own, with its message and no comparison.
 */
#include "ellenorzes/ellenorzes.h"

#include <algorithm>
#include <chrono>
#include <new>
#include <sstream>
#include <utility>

#include "alap/hivas.h"
#include "alap/uzenetek.h"
#include "ellenorzes/ellenpelda.h"
#include "jelentes/jelentes.h"
#include "nezetek/naplo.h"

namespace {

// The place in `t` of the relation that the name `nev` finds: the first.
std::size_t tablaHelye(const tablak& t, std::string_view nev) {
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i].nev == nev) return i;
  }
  // One past the last place stands for a name that no relation has.
  return t.size();
}

// What the record of an evaluation says the query names and uses.
void felvettek(const naplo& n, const tablak& t, kiertekeles& e) {
  for (std::size_t i = 0; i < n.size(); ++i) {
    const csomopont& c = n[i];
    if (c.tipus == csomopont::fajta::tabla) {
      e.tablak.push_back(tablaHelye(t, c.cimke));
    } else {
      // The keyword is cut from the front of the node's text; the set drops repeats.
      e.kulcsszavak.insert(std::string(hivasVag(c.szoveg).kulcsszo));
    }
  }
  // std::unique drops only neighbours that are equal, so the places are sorted first: 2, 0, 2
  // becomes 0, 2.
  std::sort(e.tablak.begin(), e.tablak.end());
  e.tablak.erase(std::unique(e.tablak.begin(), e.tablak.end()), e.tablak.end());
}

// The relations at `helyek` of `t`, sharing their rows.
tablak valogat(const tablak& t, const std::vector<std::size_t>& helyek) {
  tablak v;
  for (const std::size_t i : helyek)
    v.push_back({t[i].nev, t[i].cimkek, t[i].adatsorok.megosztott()});
  return v;
}

// What `parancs` gives on `t`, as the report writes a relation, or its error.
std::string eredmenySzoveg(const tablak& t, const std::string& parancs, const keret& k) {
  // A `hiba` thrown on the way becomes the text itself, so the caller has something to show for
  // either query; other exceptions pass through.
  std::ostringstream ki;
  try {
    const tablaPtr eredmeny = parancsfd(t, parancs, k).start();
    kimenet puffer(ki);
    tabla_kiir(*eredmeny, puffer);
    puffer.lezar();
  } catch (const hiba& h) {
    ki << h.uzenet();
  }
  return ki.str();
}

// The counterexample of an answer `parancs` that disagrees with the key's
// reference as `o` says: the relations either names, with the fewest rows.
ellenorzesEllenpelda ellenpeldaKeszit(const kulcs& k, const std::string& parancs,
                                      const kiertekeles& e, const osszevetes& o,
                                      const ellenorzesBeallitas& b,
                                      std::vector<std::string>& megjegyzesek) {
  // Both queries run on the reduced data, so it needs the relations of both. Sorting the places
  // keeps the key's order and lets a relation that both name appear once.
  std::vector<std::size_t> helyek = k.referencia().tablak;
  helyek.insert(helyek.end(), e.tablak.begin(), e.tablak.end());
  std::sort(helyek.begin(), helyek.end());
  helyek.erase(std::unique(helyek.begin(), helyek.end()), helyek.end());
  const tablak adatok = valogat(k.adatok(), helyek);
  // The task holds `adatok` by reference, so `adatok` has to live until the search is done.
  const ellenpeldaFeladat f{adatok, k.parancs(), parancs, b.halmaz, k.kerete(), b.korlat};
  const ellenpelda p = ellenpeldaKeres(f, o);
  if (p.korlatElerve)
    megjegyzesek.push_back(kitolt(uzenet::kKorlatElerve, {std::to_string(b.korlat)}));

  ellenorzesEllenpelda ep;
  ep.sorok = p.meret();
  ep.fajl = parancs + "\n\n";
  // Two numberings meet here: `helyek[j]` is a relation's place in the key, while `j` is its place
  // in `adatok` and in `p.sorok`. With `helyek` = {0, 2}, j = 1 takes the header of the key's
  // relation 2 and the rows kept in `p.sorok[1]`.
  for (std::size_t j = 0; j < helyek.size(); ++j) {
    ep.fajl.append(k.fejlec(helyek[j])).append("\n");
    // A row of the key is one piece, its line as the file has it.
    for (const std::size_t i : p.sorok[j]) ep.fajl.append(adatok[j].adatsorok[i][0]).append("\n");
    ep.fajl += '\n';
  }
  const tablak resz = reszAdatok(adatok, p);
  ep.kulcsEredmenye = eredmenySzoveg(resz, k.parancs(), k.kerete());
  ep.valaszEredmenye = eredmenySzoveg(resz, parancs, k.kerete());
  return ep;
}

// The exercise's rules on the keywords the answer uses.
void szabalyok(const kiertekeles& e, const ellenorzesBeallitas& b,
               std::vector<std::string>& megjegyzesek) {
  // Each broken rule adds a note, and `ellenoriz` recognises a breach by the growth of this list,
  // so nothing else may be noted here.
  for (const std::string& szo : b.tiltott) {
    if (e.kulcsszavak.contains(szo))
      megjegyzesek.push_back(kitolt(uzenet::kTiltottKulcsszo, {szo}));
  }
  for (const std::string& szo : b.kotelezo) {
    if (!e.kulcsszavak.contains(szo))
      megjegyzesek.push_back(kitolt(uzenet::kHianyzoKulcsszo, {szo}));
  }
}

}  // namespace

kiertekeles kiertekelesFelvetellel(const tablak& t, const std::string& parancs, const keret& k,
                                   const fileStringbe* olvaso, bool csendes) {
  kiertekeles e;
  parancsfd p(t, parancs, k);
  naplo n;
  p.naploz(n);
  e.eredmeny = kiertekel(p, olvaso, false, csendes);
  e.figyelmeztetett = !p.figyelmeztetesLista().ures();
  // The record is read only after a success; a failed query leaves `tablak` and `kulcsszavak`
  // empty.
  if (e.eredmeny.eredmeny != nullptr) felvettek(n, t, e);
  return e;
}

kulcs::kulcs(std::unique_ptr<fileStringbe> olvaso, keret k)
    : olvaso_(std::move(olvaso)), keret_(std::move(k)) {
  // This call fills `parancs_` and gives the relations, to which `tablak_` only points. The
  // evaluation below reads both, so it has to come second.
  tablak_ = &olvaso_->atalakit(parancs_);
  referencia_ = kiertekelesFelvetellel(*tablak_, parancs_, keret_, olvaso_.get(), false);
}

valaszItelet ellenoriz(const kulcs& k, std::string fajl, const std::string& parancs,
                       const ellenorzesBeallitas& b) {
  const auto kezdet = std::chrono::steady_clock::now();
  valaszItelet v;
  v.fajl = std::move(fajl);
  // Strict mode overrides quiet, since a warning then decides the verdict and has to be seen. No
  // reader is passed, so the warnings of the key's file are not repeated for each answer.
  const kiertekeles e =
      kiertekelesFelvetellel(k.adatok(), parancs, k.kerete(), nullptr, b.csendes && !b.szigoru);
  if (e.eredmeny.eredmeny == nullptr) {
    v.itelet = valaszItelet::fajta::hiba;
    v.uzenet = e.eredmeny.elotte;
  } else {
    v.figyelmeztetesek = e.eredmeny.utana;
    v.kulonbseg = osszevet(*k.referencia().eredmeny.eredmeny, *e.eredmeny.eredmeny, b.halmaz);
    v.megjegyzesek = v.kulonbseg.megjegyzesek;
    szabalyok(e, b, v.megjegyzesek);
    if (b.szigoru && e.figyelmeztetett) v.megjegyzesek.emplace_back(uzenet::kFigyelmeztetessel);
    // The comparison's own notes, on column order or types for instance, do not make an answer
    // wrong; a note added since does. With one note from the comparison and one forbidden keyword
    // the sizes are 2 and 1, and the answer is wrong even if its rows match.
    const bool szabalyos = v.megjegyzesek.size() == v.kulonbseg.megjegyzesek.size();
    if (!v.kulonbseg.egyezik) {
      v.ellenpelda = ellenpeldaKeszit(k, parancs, e, v.kulonbseg, b, v.megjegyzesek);
    }
    v.itelet =
        v.kulonbseg.egyezik && szabalyos ? valaszItelet::fajta::helyes : valaszItelet::fajta::hibas;
  }
  // Read last, so that the time includes the counterexample search.
  v.ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kezdet).count();
  return v;
}

valaszItelet valaszEllenoriz(const kulcs& k, std::string fajl, fileStringbe& olvaso,
                             const ellenorzesBeallitas& b) {
  std::string parancs;
  olvaso.atalakit(parancs);
  try {
    // `fajl` is copied here, not moved, because the handler below still needs the name.
    return ellenoriz(k, fajl, parancs, b);
  } catch (const std::bad_alloc&) {
    return sikertelenValasz(std::move(fajl), std::string(uzenet::kKevesMemoria) + "\n");
  }
}

valaszItelet sikertelenValasz(std::string fajl, std::string uzenet) {
  valaszItelet v;
  v.itelet = valaszItelet::fajta::hiba;
  v.fajl = std::move(fajl);
  v.uzenet = std::move(uzenet);
  return v;
}

bool ismertKulcsszo(std::string_view kulcsszo) {
  for (const auto& lista : {parancsfd::muveletKulcsszavak(), parancsfd::feltetelKulcsszavak()}) {
    if (std::find(lista.begin(), lista.end(), kulcsszo) != lista.end()) return true;
  }
  return false;
}
