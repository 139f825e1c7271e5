#include "kiertekelo/parancsfd.h"

#include <algorithm>
#include <string>
#include <utility>

#include "alap/hiba.h"
#include "alap/szoveg.h"
#include "jelentes/jelentes.h"
#include "kiertekelo/feltetelek.h"
#include "kivalasztas/sorjelolo.h"
#include "sorok/sormuveletek.h"

namespace {

parancsfd::tablaPtr uj(tabla t) { return std::make_shared<const tabla>(std::move(t)); }

std::vector<std::string_view> oszlopnevek(const tabla& t) {
  std::vector<std::string_view> nevek;
  for (const cimke& c : t.cimkek) nevek.push_back(c.nev);
  return nevek;
}

// What a call of two relations given one most likely lacks.
constexpr std::string_view kEgyOperandus = "Csak egy operandus, ez lesz mindketto";

// The length of the name `bal`, `szo`, then `jobbHossz` bytes.
std::size_t nevHossz(const nevLanc& bal, std::string_view szo, std::size_t jobbHossz) {
  return osszeg(osszeg(bal.size(), szo.size()), jobbHossz);
}

// An OR whose operands keep their relation's order (see unioKivalogatva).
bool ketRendezettUnioja(const kivalasztas& k) {
  return k.osszekotes() && !k.es() && k.bal()->sorrendben() && k.jobb()->sorrendben();
}

}  // namespace

// The operators, in the order their keywords are tried: how many relations
// each takes, whether it holds their rows, what its result will take, and
// how it is made. A query that would take more than the budget stops before
// the result is built. Rows that are made as they are read take memory only
// where they are held: by an operator that reads them by number, or at the
// end when the result is kept in memory.
const std::array<parancsfd::muvelet, 6> parancsfd::kMuveletek = {{
    {"union", 2, true, kEgyOperandus, "union(R,S)", false,
     [](const operandusok& o) -> becsles {
       return {osszeg(unionMeret(o.a, *o.b), kNevBajt),
               nevHossz(o.a.nev, kUnioSzo, o.b->nev.size())};
     },
     [](parancsfd&, const operandusok& o) { return uj(union_v(o.a, *o.b)); }, oszlopokEgyeznek},
    {"minus", 2, true, kEgyOperandus, "minus(R,S)", false,
     [](const operandusok& o) -> becsles {
       return {osszeg(kulonbsegMeret(o.a, *o.b), kNevBajt),
               nevHossz(o.a.nev, kKulonbsegSzo, o.b->nev.size())};
     },
     [](parancsfd&, const operandusok& o) { return uj(minus_v(o.a, *o.b)); }, oszlopokEgyeznek},
    // The rows are made as they are read: only the factors' rows are held.
    {"product", 2, false, kEgyOperandus, "product(R,S)", false,
     [](const operandusok& o) -> becsles {
       return {osszeg(szorzatMeret(o.a, *o.b), kNevBajt),
               nevHossz(o.a.nev, kSzorzatSzo, o.b->nev.size())};
     },
     [](parancsfd&, const operandusok& o) { return uj(product_v(o.a, *o.b)); }, nullptr},
    // The rows are made as they are read.
    {"project", 1, false, "Hianyzo oszloplista", "project(R,a,b)", true,
     [](const operandusok& o) -> becsles {
       const auto oszlopok =
           static_cast<std::size_t>(std::count(o.masodik.begin(), o.masodik.end(), ',')) + 1;
       return {osszeg(szorzat(oszlopok, kCimkeBajt), kNevBajt + o.masodik.size()),
               nevHossz(o.a.nev, kVetitesSzo, o.masodik.size())};
     },
     [](parancsfd& p, const operandusok& o) { return uj(p.project_v(o.a, o.masodik)); }, nullptr},
    // The rows are shared: only the name and the columns are new.
    {"rename", 1, false, "Hianyzo uj nev", "rename(R,S(a,b))", true,
     [](const operandusok& o) -> becsles {
       return {osszeg(szorzat(o.a.cimkek.size(), kCimkeBajt), kNevBajt + o.masodik.size()),
               o.masodik.size()};
     },
     [](parancsfd& p, const operandusok& o) { return uj(p.rename_v(o.a, o.masodik)); }, nullptr},
    // Each condition counts what it builds (see select_v).
    // Without a comma the condition is unknown, an error of its own.
    {"select", 1, false, "", "select(R,EQ(a,b))", false,
     [](const operandusok&) -> becsles {
       return {0, 0};
     },
     [](parancsfd& p, const operandusok& o) { return p.select_v(o.a, o.masodik, o.melyseg); },
     nullptr},
}};

const parancsfd::muvelet* parancsfd::muveletKeres(std::string_view kulcsszo) {
  const auto m = std::find_if(kMuveletek.begin(), kMuveletek.end(),
                              [kulcsszo](const muvelet& m) { return m.kulcsszo == kulcsszo; });
  return m == kMuveletek.end() ? nullptr : &*m;
}

parancsfd::parancsfd(const tablak& t, std::string parancs, keret k, std::optional<keret> kiiras)
    : tablak_(t), parancs_(std::move(parancs)), vesszok_(parancs_), keret_(std::move(k)) {
  if (kiiras) kiiras_.emplace(std::move(*kiiras));
}

parancsfd::tablaPtr parancsfd::start() {
  zarojelEllenoriz();
  tablaPtr eredmeny = pdarabolo(parancs_);
  // The record is whole: what the views evaluate later is not part of it.
  naplo_ = nullptr;
  eredmenyFoglal(*eredmeny);
  return eredmeny;
}

void parancsfd::eredmenyFoglal(const tabla& eredmeny) {
  if (kiiras_) {
    kiiras_->foglal(parancs_, parancs_, jelentesLegalabb(parancs_, tablak_, eredmeny), 0);
  } else {
    keret_.foglal(parancs_, parancs_, epitesMeret(eredmeny.adatsorok), 0);
  }
}

std::ptrdiff_t parancsfd::hzjelvpos(std::string_view szoveg) {
  std::ptrdiff_t melyseg = 0;
  for (std::size_t i = 0; i < szoveg.size(); ++i) {
    if (szoveg[i] == '(') {
      ++melyseg;
    } else if (szoveg[i] == ')') {
      --melyseg;
    } else if (szoveg[i] == ',' && melyseg == 0) {
      return static_cast<std::ptrdiff_t>(i);
    }
  }
  return -1;
}

parancsfd::hivas parancsfd::szetvag(std::string_view szoveg) { return szetvag(szoveg, hzjelvpos); }

// Evaluates without recursion, so that nesting is bounded by kMaxMelyseg and
// not by the stack: a piece waits on the stack until its operands are done.
// Every piece is evaluated once; a call without a comma names the same piece
// as both operands, which would otherwise double the work at every level.
parancsfd::tablaPtr parancsfd::pdarabolo(std::string_view gyoker) {
  struct feladat {
    std::string_view szoveg;
    std::size_t melyseg;
  };
  std::vector<feladat> verem{{gyoker, 0}};  // depth: the calls around a piece
  while (!verem.empty()) {
    const feladat f = verem.back();
    if (kesz_.contains(kulcs(f.szoveg))) {
      verem.pop_back();
      continue;
    }
    if (f.melyseg > kMaxMelyseg) tulMely(f.szoveg);
    const hivas h = vag(f.szoveg);
    const muvelet* m = muveletKeres(h.kulcsszo);
    if (m != nullptr) hivasEllenoriz(f.szoveg, h, *m);
    const std::size_t operandusok = m == nullptr ? 0 : m->operandusSzam;
    // The second operand goes under the first, so the first is done first.
    const std::size_t elotte = verem.size();
    if (operandusok == 2 && !kesz_.contains(kulcs(h.masodik)))
      verem.push_back({h.masodik, f.melyseg + 1});
    if (operandusok >= 1 && !kesz_.contains(kulcs(h.elso)))
      verem.push_back({h.elso, f.melyseg + 1});
    if (verem.size() != elotte) continue;
    kesz_.emplace(kulcs(f.szoveg), lepes(f.szoveg, h, f.melyseg));
    if (naplo_ != nullptr) felvesz(f.szoveg, h, m, kesz_.at(kulcs(f.szoveg)), f.melyseg);
    // Only this piece uses its operands: their relations can go.
    if (operandusok >= 1) kesz_.erase(kulcs(h.elso));
    if (operandusok == 2) kesz_.erase(kulcs(h.masodik));
    verem.pop_back();
  }
  return kesz_.at(kulcs(gyoker));
}

// One piece whose operands are done.
parancsfd::tablaPtr parancsfd::lepes(std::string_view szoveg, const hivas& h, std::size_t melyseg) {
  const muvelet* m = muveletKeres(h.kulcsszo);
  if (m == nullptr) {
    if (const tabla* t = tablakereso(szoveg)) return tablaPtr(tablaPtr(), t);  // not owned
    ismeretlenNev(szoveg);
  }
  const tabla* b = m->operandusSzam == 2 ? kesz_.at(kulcs(h.masodik)).get() : nullptr;
  const operandusok o{*kesz_.at(kulcs(h.elso)), b, h.masodik, melyseg};
  // Rows made as they are read are held by the operand that makes them.
  if (m->sorszerint) {
    keret_.foglal(parancs_, h.elso, epitesMeret(o.a.adatsorok), 0);
    if (b != nullptr) keret_.foglal(parancs_, h.masodik, epitesMeret(b->adatsorok), 0);
  }
  if (m->figyel != nullptr) m->figyel(*this, szoveg, o);
  const becsles kell = m->becslo(o);
  keret_.foglal(parancs_, szoveg, kell.bajt, kell.nevHossz);
  return m->vegrehajt(*this, o);
}

const tabla* parancsfd::tablakereso(std::string_view nev) const {
  for (const tabla& t : tablak_) {
    if (t.nev == nev) return &t;
  }
  return nullptr;
}

std::vector<std::ptrdiff_t> parancsfd::cimkeben_int_helyek(const std::vector<cimke>& cimkek) {
  return intHelyek(cimkek);
}

bool parancsfd::LT_ase(adatsor bal, adatsor jobb, const std::vector<std::ptrdiff_t>& int_helyek) {
  return sorElobb(bal, jobb, int_helyek);
}

tabla parancsfd::union_v(const tabla& a, const tabla& b) {
  return {muveletNev(a.nev, kUnioSzo, b.nev), a.cimkek, unionSorok(a, b)};
}

tabla parancsfd::minus_v(const tabla& a, const tabla& b) {
  return {muveletNev(a.nev, kKulonbsegSzo, b.nev), a.cimkek, kulonbsegSorok(a, b)};
}

tabla parancsfd::product_v(const tabla& a, const tabla& b) {
  tabla eredmeny{muveletNev(a.nev, kSzorzatSzo, b.nev), a.cimkek, szorzatSorok(a, b)};
  eredmeny.cimkek.insert(eredmeny.cimkek.end(), b.cimkek.begin(), b.cimkek.end());
  return eredmeny;
}

std::ptrdiff_t parancsfd::hanyadik_cimke(std::string_view nev, const std::vector<cimke>& cimkek) {
  for (std::size_t i = 0; i < cimkek.size(); ++i) {
    if (cimkek[i].nev == nev) return static_cast<std::ptrdiff_t>(i);
  }
  return -1;
}

std::vector<parancsfd::oszlopHely> parancsfd::parlist_keszit(std::string_view lista, const tabla& a,
                                                             bool kihagyottJelez) {
  std::vector<oszlopHely> helyek;
  for (const std::string_view nev : darabol(lista, ',')) {
    const std::ptrdiff_t hely = hanyadik_cimke(nev, a.cimkek);
    if (hely >= 0) {
      oszlopHasznalat(nev, static_cast<std::size_t>(hely), a);
      helyek.push_back({hely, nev});
    } else if (kihagyottJelez) {
      nevSzelEllenoriz(nev);
      figyelo_.parancsban("Ismeretlen oszlop, kimarad", parancs_, nev,
                          jeloltSor("Oszlopok", oszlopnevek(a), nev, "A tablanak nincs oszlopa."));
    }
  }
  return helyek;
}

// Every row must hold a value at each position, so that a short row is an
// error before anything is written; the values are picked as the rows are
// written. The rows of a projection hold one value per column, so they need
// no check; a product's are checked factor by factor.
tabla parancsfd::project_v(const tabla& a, std::string_view lista) {
  const std::vector<oszlopHely> helyek = parlist_keszit(lista, a, true);
  std::vector<cimke> cimkek;
  std::vector<std::size_t> oszlopok;
  for (const oszlopHely& h : helyek) {
    cimkek.push_back(a.cimkek[static_cast<std::size_t>(h.hely)]);
    oszlopok.push_back(static_cast<std::size_t>(h.hely));
  }
  if (a.adatsorok.vetitesbol() == nullptr && !helyek.empty()) {
    const std::size_t legtavolabb = *std::max_element(oszlopok.begin(), oszlopok.end());
    if (const auto rovid = szorzatAlak(a).elsoRovid(legtavolabb)) {
      const auto hianyzo =
          std::find_if(helyek.begin(), helyek.end(), [&rovid](const oszlopHely& h) {
            return static_cast<std::size_t>(h.hely) >= rovid->ertekek;
          });
      rovidAdatsor(hianyzo->nev, a, rovid->sorszam, rovid->ertekek);
    }
  }
  return {muveletNev(a.nev, kVetitesSzo, std::string(lista)), std::move(cimkek),
          vetitesSorok(a, std::move(oszlopok))};
}

std::vector<std::string_view> parancsfd::nevvago_rn(std::string_view szoveg) {
  // A rename text N(c1,...,cn) cuts like a call: N is the keyword.
  const hivas h = szetvag(szoveg);
  std::vector<std::string_view> nevek = darabol(h.belso, ',');
  nevek.push_back(h.kulcsszo);
  return nevek;
}

tabla parancsfd::rename_v(const tabla& a, std::string_view szoveg) {
  std::vector<std::string_view> nevek = nevvago_rn(szoveg);
  const std::string_view ujNev = nevek.back();
  nevek.pop_back();
  if (nevek.size() > a.cimkek.size()) {
    throw hiba("Tul sok oszlopnev", parancs_, atfogo(nevek[a.cimkek.size()], nevek.back()),
               nevLista("Oszlopok", oszlopnevek(a), "A tablanak nincs oszlopa."));
  }
  nevSzelEllenoriz(ujNev);
  if (szoveg.find('(') == std::string_view::npos) {
    figyelo_.parancsban("Hianyzo oszloplista az uj nev utan", parancs_, szoveg,
                        "Alak: rename(R,S(a,b)).");
  } else {
    hivasVegEllenoriz(szoveg);
    for (const std::string_view nev : nevek) nevSzelEllenoriz(nev);
    if (nevek.size() < a.cimkek.size()) {
      figyelo_.parancsban("Keves oszlopnev, a tobbi oszlop neve marad", parancs_, szoveg,
                          nevLista("Oszlopok", oszlopnevek(a), "A tablanak nincs oszlopa."));
    }
  }
  tabla eredmeny{std::string(ujNev), a.cimkek, a.adatsorok.megosztott()};
  for (std::size_t i = 0; i < nevek.size(); ++i) eredmeny.cimkek[i].nev = nevek[i];
  return eredmeny;
}

parancsfd::tablaPtr parancsfd::select_v(const tabla& r, std::string_view feltetel,
                                        std::size_t melyseg) {
  const kivalasztasPtr k = select_kif_ert(r, feltetel, melyseg);
  const tablaPtr eredmeny =
      kivalasztas::kifejt(k, r, alakja(r), [this](const kivalasztas& resz, std::size_t bajt) {
        keret_.foglal(parancs_, resz.szoveg(), bajt, 0);
        return keret_.szabad();
      });
  alak_.reset();
  return eredmeny;
}

const szorzatAlak& parancsfd::alakja(const tabla& r) {
  if (!alak_ || alak_->first != &r) alak_.emplace(&r, szorzatAlak(r));
  return alak_->second;
}

parancsfd::hivas parancsfd::feltetelVag(std::string_view feltetel) const {
  hivas h = vag(feltetel);
  // Without a top-level comma a condition has two empty operands; they sit
  // at the end of the inner text, where the missing operand belongs.
  if (!h.vesszo) h.elso = h.masodik = h.belso.substr(h.belso.size());
  return h;
}

// Evaluates a condition over r without recursion, like pdarabolo. A negation
// is not evaluated on its own: its operand is evaluated negated, as the
// opposite condition (see NOT), so that a double negation drops out.
parancsfd::kivalasztasPtr parancsfd::select_kif_ert(const tabla& r, std::string_view feltetel,
                                                    std::size_t melyseg) {
  struct feladat {
    std::string_view szoveg;
    bool negalt;
    std::size_t melyseg;
  };
  using feltetelKulcs = std::pair<darabKulcs, bool>;
  std::map<feltetelKulcs, kivalasztasPtr> kesz;
  const auto megvan = [&kesz](std::string_view szoveg, bool negalt) {
    return kesz.contains({kulcs(szoveg), negalt});
  };
  // Takes the selection of an operand done before, which only this piece uses.
  const auto kivesz = [&kesz](std::string_view szoveg, bool negalt) {
    const auto hely = kesz.find({kulcs(szoveg), negalt});
    kivalasztasPtr k = std::move(hely->second);
    kesz.erase(hely);
    return k;
  };
  std::vector<feladat> verem{{feltetel, false, melyseg + 1}};
  while (!verem.empty()) {
    const feladat f = verem.back();
    if (megvan(f.szoveg, f.negalt)) {
      verem.pop_back();
      continue;
    }
    if (f.melyseg > kMaxMelyseg) tulMely(f.szoveg);
    const hivas h = feltetelVag(f.szoveg);
    const feltetelLeiras* l = feltetelKeres(f.negalt ? NOT(h.kulcsszo) : h.kulcsszo);
    if (l == nullptr) ismeretlenFeltetel(f.szoveg);
    hivasVegEllenoriz(f.szoveg);
    kivalasztasPtr eredmeny;
    if (l->kot != nullptr) {
      const std::size_t elotte = verem.size();
      if (!megvan(h.masodik, f.negalt)) verem.push_back({h.masodik, f.negalt, f.melyseg + 1});
      if (!megvan(h.elso, f.negalt)) verem.push_back({h.elso, f.negalt, f.melyseg + 1});
      if (verem.size() != elotte) continue;
      // A call without a comma has the same piece as both operands.
      const kivalasztasPtr r1 = kesz.at({kulcs(h.elso), f.negalt});
      const kivalasztasPtr r2 = kivesz(h.masodik, f.negalt);
      if (kulcs(h.elso) != kulcs(h.masodik)) kesz.erase({kulcs(h.elso), f.negalt});
      keret_.foglal(parancs_, f.szoveg, 0, l->kotoszoNev(r1->nev(), r2->nev()).size());
      eredmeny = (this->*l->kot)(r1, r2);
      eredmeny->helye(f.szoveg);
      if (naplo_ != nullptr)
        feltetelek_.push_back(
            {f.szoveg, std::string(h.kulcsszo), {h.elso, h.masodik}, eredmeny, f.negalt});
    } else if (l->hasonlit != nullptr) {
      keret_.foglal(parancs_, f.szoveg, 0, l->hasonlitasNev(r.nev, h.elso, h.masodik).size());
      eredmeny = (this->*l->hasonlit)(h.elso, h.masodik, r);
      eredmeny->helye(f.szoveg);
      if (naplo_ != nullptr) hasonlitasFelvesz(f.szoveg, h, r, f.negalt ? nullptr : eredmeny);
    } else if (!megvan(h.belso, !f.negalt)) {  // NOT
      verem.push_back({h.belso, !f.negalt, f.melyseg + 1});
      continue;
    } else {
      eredmeny = kivesz(h.belso, !f.negalt);
      if (naplo_ != nullptr)
        feltetelek_.push_back({f.szoveg, std::string(h.kulcsszo), {h.belso}, eredmeny, f.negalt});
    }
    kesz.emplace(feltetelKulcs{kulcs(f.szoveg), f.negalt}, std::move(eredmeny));
    verem.pop_back();
  }
  return kesz.at({kulcs(feltetel), false});
}

std::string_view parancsfd::NOT(std::string_view kulcsszo) {
  const feltetelLeiras* l = feltetelKeres(kulcsszo);
  return l == nullptr ? kulcsszo : l->ellentet;  // not a condition: stays unknown
}

// Every row must hold both values: the first row that does not is an error
// before any is tested, as it would be when the rows were tested in order.
parancsfd::kivalasztasPtr parancsfd::alapHasonlitas(std::string_view kulcsszo, std::string_view x,
                                                    std::string_view y, const tabla& r) {
  const feltetelLeiras& l = *feltetelKeres(kulcsszo);
  const std::vector<oszlopHely> helyek = ketOszlop(x, y, r);
  const auto ha = static_cast<std::size_t>(helyek[0].hely);
  const auto hb = static_cast<std::size_t>(helyek[1].hely);
  if (const auto rovid = alakja(r).elsoRovid(std::max(ha, hb))) {
    rovidAdatsor(helyek[rovid->ertekek <= ha ? 0 : 1].nev, r, rovid->sorszam, rovid->ertekek);
  }
  return kivalasztas::hasonlitas(l.hasonlitasNev(r.nev, x, y), l.teszt, kulcsszo == "EQ", ha, hb);
}

// NEQ, GT and GTE are r minus the rows that meet the opposite comparison.
// Those include every copy of every such row, so the difference is r with
// exactly those rows left out, under the difference's name.

parancsfd::kivalasztasPtr parancsfd::EQ(std::string_view x, std::string_view y, const tabla& r) {
  return alapHasonlitas("EQ", x, y, r);
}

parancsfd::kivalasztasPtr parancsfd::NEQ(std::string_view x, std::string_view y, const tabla& r) {
  return alapHasonlitas("NEQ", x, y, r);
}

parancsfd::kivalasztasPtr parancsfd::LT(std::string_view x, std::string_view y, const tabla& r) {
  return alapHasonlitas("LT", x, y, r);
}

parancsfd::kivalasztasPtr parancsfd::LTE(std::string_view x, std::string_view y, const tabla& r) {
  kivalasztasPtr lt = LT(x, y, r);
  kivalasztasPtr eq = EQ(x, y, r);
  return kivalasztas::osszekot(false, feltetelKeres("LTE")->hasonlitasNev(r.nev, x, y), lt, eq);
}

parancsfd::kivalasztasPtr parancsfd::GT(std::string_view x, std::string_view y, const tabla& r) {
  return alapHasonlitas("GT", x, y, r);
}

parancsfd::kivalasztasPtr parancsfd::GTE(std::string_view x, std::string_view y, const tabla& r) {
  return alapHasonlitas("GTE", x, y, r);
}

parancsfd::kivalasztasPtr parancsfd::AND(const kivalasztasPtr& r1, const kivalasztasPtr& r2) {
  return kivalasztas::osszekot(true, feltetelKeres("AND")->kotoszoNev(r1->nev(), r2->nev()), r1,
                               r2);
}

parancsfd::kivalasztasPtr parancsfd::OR(const kivalasztasPtr& r1, const kivalasztasPtr& r2) {
  return kivalasztas::osszekot(false, feltetelKeres("OR")->kotoszoNev(r1->nev(), r2->nev()), r1,
                               r2);
}

// The columns a comparison compares: the first two that x,y names.
std::vector<parancsfd::oszlopHely> parancsfd::ketOszlop(std::string_view x, std::string_view y,
                                                        const tabla& r) {
  std::vector<oszlopHely> helyek = parlist_keszit(x, r);
  const std::vector<oszlopHely> masodik = parlist_keszit(y, r);
  helyek.insert(helyek.end(), masodik.begin(), masodik.end());
  if (helyek.size() >= 2) return helyek;
  for (const std::string_view lista : {x, y}) {
    for (const std::string_view nev : darabol(lista, ',')) {
      if (hanyadik_cimke(nev, r.cimkek) < 0) ismeretlenOszlop(nev, r);
    }
  }
  ismeretlenOszlop(y, r);  // not reached: fewer than two found means one was unknown
}

// Parentheses that do not pair up: the first closing one without an
// opening one, and the last opening one left unclosed.
void parancsfd::zarojelEllenoriz() {
  std::vector<std::size_t> nyitottak;
  bool felesleges = false;
  for (std::size_t i = 0; i < parancs_.size(); ++i) {
    if (parancs_[i] == '(') {
      nyitottak.push_back(i);
    } else if (parancs_[i] == ')' && !nyitottak.empty()) {
      nyitottak.pop_back();
    } else if (parancs_[i] == ')' && !std::exchange(felesleges, true)) {
      figyelo_.parancsban("Felesleges bezaro zarojel", parancs_,
                          std::string_view(parancs_).substr(i, 1));
    }
  }
  if (!nyitottak.empty()) {
    figyelo_.parancsban("Nincs bezarva ez a zarojel", parancs_,
                        std::string_view(parancs_).substr(nyitottak.back(), 1),
                        std::to_string(nyitottak.size()) + " zarojel nincs bezarva.");
  }
}

void parancsfd::hivasEllenoriz(std::string_view szoveg, const hivas& h, const muvelet& m) {
  hivasVegEllenoriz(szoveg);
  if (!h.vesszo && !m.vesszoNelkul.empty()) {
    figyelo_.parancsban(m.vesszoNelkul, parancs_, h.elso, "Alak: " + std::string(m.alak) + ".");
  }
  nevSzelEllenoriz(h.elso);
  if (m.operandusSzam == 2) nevSzelEllenoriz(h.masodik);
}

// A call loses its last character whatever it is: anything but ")" there
// was most likely meant to stay.
void parancsfd::hivasVegEllenoriz(std::string_view szoveg) {
  if (!szoveg.empty() && szoveg.back() != ')') {
    figyelo_.parancsban("A hivas vegen nem ) all, az utolso karakter kimarad", parancs_,
                        szoveg.substr(szoveg.size() - 1));
  }
}

void parancsfd::nevSzelEllenoriz(std::string_view nev) {
  if (szelenSzokoz(nev)) figyelo_.parancsban("Szokoz a nev szelen", parancs_, nev);
}

// A name that finds the column at `hely`: an empty one, or one that other
// columns of the relation share, finds the first of them.
void parancsfd::oszlopHasznalat(std::string_view nev, std::size_t hely, const tabla& a) {
  if (nev.empty()) {
    figyelo_.parancsban("Ures oszlopnev", parancs_, nev,
                        nevLista("Oszlopok", oszlopnevek(a), "A tablanak nincs oszlopa."));
    return;
  }
  const auto utana = a.cimkek.begin() + static_cast<std::ptrdiff_t>(hely) + 1;
  if (std::any_of(utana, a.cimkek.end(), [nev](const cimke& c) { return c.nev == nev; })) {
    figyelo_.parancsban("Tobb oszlop neve ez, az elso szamit", parancs_, nev,
                        nevLista("Oszlopok", oszlopnevek(a), ""));
  }
}

// Union and difference take the first operand's columns whatever the
// second's are.
void parancsfd::oszlopokEgyeznek(parancsfd& p, std::string_view szoveg, const operandusok& o) {
  const std::vector<std::string_view> bal = oszlopnevek(o.a);
  const std::vector<std::string_view> jobb = oszlopnevek(*o.b);
  if (bal == jobb) return;
  const std::string tovabbi = nevLista("Bal", bal, "A bal oldalnak nincs oszlopa.") + " " +
                              nevLista("Jobb", jobb, "A jobb oldalnak nincs oszlopa.");
  p.figyelo_.parancsban(bal.size() != jobb.size() ? "Az operandusok oszlopszama elter"
                                                  : "Az operandusok oszlopnevei elternek",
                        p.parancs_, szoveg, tovabbi);
}

void parancsfd::felvesz(std::string_view szoveg, const hivas& h, const muvelet* m,
                        const tablaPtr& t, std::size_t melyseg) {
  csomopont c;
  c.szoveg = szoveg;
  c.eleje = static_cast<std::size_t>(szoveg.data() - parancs_.data());
  if (m == nullptr) {
    c.cimke = szoveg;
  } else {
    c.tipus = csomopont::fajta::muvelet;
    c.cimke = m->kulcsszo;
    if (m->listaCimkeben) c.cimke.append(" ").append(h.masodik);
    c.operandusok.push_back(csomopontok_.at(kulcs(h.elso)));
    if (m->operandusSzam == 2) c.operandusok.push_back(csomopontok_.at(kulcs(h.masodik)));
  }
  if (!feltetelek_.empty()) {
    feltetelekFelvesz(kesz_.at(kulcs(h.elso)), melyseg, t);
    c.operandusok.push_back(naplo_->gyoker());
  }
  csomopontok_[kulcs(szoveg)] = naplo_->felvesz(std::move(c), t);
}

// A comparison inside a negation was evaluated as its opposite: what it
// selects itself is made for the record, from the same columns.
void parancsfd::hasonlitasFelvesz(std::string_view szoveg, const hivas& h, const tabla& r,
                                  kivalasztasPtr k) {
  if (k == nullptr) {
    k = (this->*feltetelKeres(h.kulcsszo)->hasonlit)(h.elso, h.masodik, r);
    k->helye(szoveg);
  }
  feltetelek_.push_back({szoveg, std::string(szoveg), {}, std::move(k), false});
}

// The conditions of the select just evaluated over r, operands before the
// condition that holds them. The whole condition selects the select's
// result; the others are counted together in one walk over r when a view
// first asks for one, and those that keep r's order find their rows by
// testing r's. The rest, and every condition over a product (whose
// equalities find rows by lookup), are evaluated on their own.
void parancsfd::feltetelekFelvesz(const tablaPtr& r, std::size_t melyseg,
                                  const tablaPtr& eredmeny) {
  const bool tesztelheto = r->adatsorok.szorzatbol() == nullptr;
  std::vector<kivalasztasPtr> tesztelve;                        // the conditions counted together
  constexpr std::size_t kKulon = static_cast<std::size_t>(-1);  // evaluated on its own
  std::vector<std::size_t> hanyadik(feltetelek_.size(), kKulon);
  for (std::size_t i = 0; i + 1 < feltetelek_.size(); ++i) {
    const feltetelDarab& d = feltetelek_[i];
    if (!tesztelheto || d.tagadva || !d.k->sorrendben()) continue;
    hanyadik[i] = tesztelve.size();
    tesztelve.push_back(d.k);
  }
  // The same walk keeps the rows of both operands of each OR that merges
  // them (see unioKivalogatva): by the OR's place, where its operands' are.
  std::vector<std::size_t> tartott;
  std::map<std::size_t, std::size_t> unioOperandusai;
  for (std::size_t i = 0; i + 1 < feltetelek_.size(); ++i) {
    const feltetelDarab& d = feltetelek_[i];
    if (!tesztelheto || d.tagadva || !ketRendezettUnioja(*d.k)) continue;
    unioOperandusai[i] = tartott.size();
    for (const kivalasztasPtr& o : {d.k->bal(), d.k->jobb()}) {
      tartott.push_back(tesztelve.size());
      tesztelve.push_back(o);
    }
  }
  const auto szamlalo = std::make_shared<feltetelSzamlalo>(r, tesztelve, tartott);
  std::map<darabKulcs, std::size_t> szamok;
  for (std::size_t i = 0; i < feltetelek_.size(); ++i) {
    feltetelDarab& d = feltetelek_[i];
    csomopont c{csomopont::fajta::feltetel,
                d.szoveg,
                static_cast<std::size_t>(d.szoveg.data() - parancs_.data()),
                std::move(d.cimke),
                {}};
    for (const std::string_view o : d.operandusok) c.operandusok.push_back(szamok.at(kulcs(o)));
    if (i + 1 == feltetelek_.size()) {
      szamok[kulcs(d.szoveg)] = naplo_->felvesz(std::move(c), eredmeny);
      continue;
    }
    const std::string_view szoveg = d.szoveg;
    if (hanyadik[i] != kKulon) {
      szamok[kulcs(d.szoveg)] =
          naplo_->felvesz(std::move(c), [r, szamlalo, j = hanyadik[i], k = d.k] {
            return kivalogatva(r, k, szamlalo->darab(j));
          });
      continue;
    }
    if (const auto u = unioOperandusai.find(i); u != unioOperandusai.end()) {
      szamok[kulcs(d.szoveg)] =
          naplo_->felvesz(std::move(c), [r, szamlalo, j = u->second, k = d.k] {
            return unioKivalogatva(*r, *k, szamlalo->sorai(j), szamlalo->sorai(j + 1));
          });
      continue;
    }
    szamok[kulcs(d.szoveg)] = naplo_->felvesz(
        std::move(c), [this, r, szoveg, melyseg] { return select_v(*r, szoveg, melyseg); });
  }
  feltetelek_.clear();
}

void parancsfd::tulMely(std::string_view szoveg) const {
  throw hiba("Tul mely kifejezes", parancs_, szoveg,
             "Legfeljebb " + std::to_string(kMaxMelyseg) + " szint lehet egymasba agyazva.");
}

void parancsfd::ismeretlenNev(std::string_view szoveg) const {
  // A relation name never holds "(", so such a text is a call of an unknown operator.
  const std::size_t zarojel = szoveg.find('(');
  if (zarojel != std::string_view::npos) {
    const std::string_view kulcsszo = szoveg.substr(0, zarojel);
    std::vector<std::string_view> muveletek;
    for (const muvelet& m : kMuveletek) muveletek.push_back(m.kulcsszo);
    throw hiba(kulcsszo.empty() ? "Hianyzo muvelet" : "Ismeretlen muvelet", parancs_, kulcsszo,
               jeloltSor("Muveletek", muveletek, kulcsszo, ""));
  }
  std::vector<std::string> szovegek;
  for (const tabla& t : tablak_) szovegek.push_back(t.nev.szoveg());
  const std::vector<std::string_view> nevek(szovegek.begin(), szovegek.end());
  throw hiba(szoveg.empty() ? "Hianyzo tablanev" : "Ismeretlen tabla", parancs_, szoveg,
             jeloltSor("Tablak", nevek, szoveg, "A fajlban nincs tabla."));
}

void parancsfd::ismeretlenFeltetel(std::string_view feltetel) const {
  std::vector<std::string_view> kulcsszavak;
  for (const feltetelLeiras& f : feltetelek()) kulcsszavak.push_back(f.kulcsszo);
  throw hiba(feltetel.empty() ? "Hianyzo feltetel" : "Ismeretlen feltetel", parancs_, feltetel,
             jeloltSor("Feltetelek", kulcsszavak, szetvag(feltetel).kulcsszo, ""));
}

void parancsfd::ismeretlenOszlop(std::string_view nev, const tabla& r) const {
  throw hiba(nev.empty() ? "Hianyzo oszlopnev" : "Ismeretlen oszlop", parancs_, nev,
             jeloltSor("Oszlopok", oszlopnevek(r), nev, "A tablanak nincs oszlopa."));
}

void parancsfd::rovidAdatsor(std::string_view nev, const tabla& r, std::size_t sorszam,
                             std::size_t ertekek) const {
  throw hiba("Rovid adatsor", parancs_, nev,
             "Tabla: " + r.nev.szoveg() + ", " + std::to_string(sorszam + 1) + ". sor, " +
                 std::to_string(ertekek) + " ertek.");
}
