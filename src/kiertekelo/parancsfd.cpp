#include "kiertekelo/parancsfd.h"

#include <algorithm>
#include <string>
#include <utility>

#include "alap/hiba.h"
#include "alap/szoveg.h"
#include "alap/uzenetek.h"
#include "jelentes/jelentes.h"
#include "kiertekelo/parancshibak.h"
#include "kivalasztas/kifejtes.h"
#include "sorok/sormuveletek.h"

namespace {

// UTF-8's byte order mark, which some editors write at a file's start.
constexpr std::string_view kBomBajtok = "\xEF\xBB\xBF";

parancsfd::tablaPtr uj(tabla t) { return std::make_shared<const tabla>(std::move(t)); }

// The length of the name `bal`, `szo`, then `jobbHossz` bytes.
std::size_t nevHossz(const nevLanc& bal, std::string_view szo, std::size_t jobbHossz) {
  return osszeg(osszeg(bal.size(), szo.size()), jobbHossz);
}

// rEQ(x,y): the relation's name, the keyword and the two column names.
nevLanc alapNev(const nevLanc& r, std::string_view kulcsszo, std::string_view x,
                std::string_view y) {
  std::string hivas(kulcsszo);
  hivas.append("(").append(x).append(",").append(y).append(")");
  return nevLanc::osszefuz({r, std::move(hivas)});
}

// The derived comparisons are named after the differences and unions they
// are defined by: NEQ is r minus EQ, LTE is LT union EQ, GT is r minus LTE,
// GTE is r minus LT.
nevLanc eqNev(const nevLanc& r, std::string_view x, std::string_view y) {
  return alapNev(r, "EQ", x, y);
}
nevLanc ltNev(const nevLanc& r, std::string_view x, std::string_view y) {
  return alapNev(r, "LT", x, y);
}
nevLanc neqNev(const nevLanc& r, std::string_view x, std::string_view y) {
  return muveletNev(r, kKulonbsegSzo, eqNev(r, x, y));
}
nevLanc lteNev(const nevLanc& r, std::string_view x, std::string_view y) {
  return muveletNev(ltNev(r, x, y), kUnioSzo, eqNev(r, x, y));
}
nevLanc gtNev(const nevLanc& r, std::string_view x, std::string_view y) {
  return muveletNev(r, kKulonbsegSzo, lteNev(r, x, y));
}
nevLanc gteNev(const nevLanc& r, std::string_view x, std::string_view y) {
  return muveletNev(r, kKulonbsegSzo, ltNev(r, x, y));
}

// AND is minus(r1, minus(r1, r2)); OR is union(r1, r2).
nevLanc andNev(const nevLanc& n1, const nevLanc& n2) {
  return muveletNev(n1, kKulonbsegSzo, muveletNev(n1, kKulonbsegSzo, n2));
}
nevLanc orNev(const nevLanc& n1, const nevLanc& n2) { return muveletNev(n1, kUnioSzo, n2); }

}  // namespace

// The operators, in the order their keywords are tried: how many relations
// each takes, whether it holds their rows, what its result will take, and
// how it is made. A query that would take more than the budget stops before
// the result is built. Rows that are made as they are read take memory only
// where they are held: by an operator that reads them by number, or at the
// end when the result is kept in memory.
const std::array<parancsfd::muvelet, 6> parancsfd::kMuveletek = {{
    {"union", 2, 2, false, true, uzenet::kEgyOperandus, "union(R,S)", false,
     [](const operandusok& o) { return ketTabla(o, unionMeret(o.a, *o.b), kUnioSzo); },
     [](parancsfd&, const operandusok& o) { return uj(union_v(o.a, *o.b)); }, true},
    {"minus", 2, 2, false, true, uzenet::kEgyOperandus, "minus(R,S)", false,
     [](const operandusok& o) { return ketTabla(o, kulonbsegMeret(o.a, *o.b), kKulonbsegSzo); },
     [](parancsfd&, const operandusok& o) { return uj(minus_v(o.a, *o.b)); }, true},
    // The rows are made as they are read: only the factors' rows are held.
    {"product", 2, 2, false, false, uzenet::kEgyOperandus, "product(R,S)", false,
     [](const operandusok& o) { return ketTabla(o, szorzatMeret(o.a, *o.b), kSzorzatSzo); },
     [](parancsfd&, const operandusok& o) { return uj(product_v(o.a, *o.b)); }, false},
    // The rows are made as they are read.
    {"project", 1, 2, true, false, uzenet::kHianyzoOszloplista, "project(R,a,b)", true,
     [](const operandusok& o) -> becsles {
       const auto oszlopok =
           static_cast<std::size_t>(std::count(o.masodik.begin(), o.masodik.end(), ',')) + 1;
       return {osszeg(szorzat(oszlopok, kCimkeBajt), kNevBajt + o.masodik.size()),
               nevHossz(o.a.nev, kVetitesSzo, o.masodik.size())};
     },
     [](parancsfd& p, const operandusok& o) { return uj(p.project_v(o.a, o.masodik)); }, false},
    // The rows are shared: only the name and the columns are new.
    {"rename", 1, 2, false, false, uzenet::kHianyzoUjNev, "rename(R,S(a,b))", true,
     [](const operandusok& o) -> becsles {
       return {osszeg(szorzat(o.a.cimkek.size(), kCimkeBajt), kNevBajt + o.masodik.size()),
               o.masodik.size()};
     },
     [](parancsfd& p, const operandusok& o) { return uj(p.rename_v(o.a, o.masodik)); }, false},
    // Each condition counts what it builds (see select_v).
    // Without a comma the condition is unknown, an error of its own.
    {"select", 1, 2, false, false, "", "select(R,EQ(a,b))", false,
     [](const operandusok&) -> becsles {
       return {0, 0};
     },
     [](parancsfd& p, const operandusok& o) { return p.select_v(o.a, o.masodik, o.melyseg); },
     false},
}};

using p = parancsfd;

const std::array<parancsfd::feltetelLeiras, 9> parancsfd::kFeltetelek = {{
    {"EQ", "NEQ", eqNev, {false, true, false}, &p::EQ, nullptr, nullptr},
    {"NEQ", "EQ", neqNev, {true, false, true}, &p::NEQ, nullptr, nullptr},
    {"LT", "GTE", ltNev, {true, false, false}, &p::LT, nullptr, nullptr},
    {"LTE", "GT", lteNev, {}, &p::LTE, nullptr, nullptr},
    {"GT", "LTE", gtNev, {false, false, true}, &p::GT, nullptr, nullptr},
    {"GTE", "LT", gteNev, {false, true, true}, &p::GTE, nullptr, nullptr},
    {"AND", "OR", nullptr, {}, nullptr, andNev, &p::AND},
    {"OR", "AND", nullptr, {}, nullptr, orNev, &p::OR},
    // A negation is evaluated as the opposite of what it negates.
    {"NOT", "NOT", nullptr, {}, nullptr, nullptr, nullptr},
}};

parancsfd::becsles parancsfd::ketTabla(const operandusok& o, std::size_t sorok,
                                       std::string_view szo) {
  return {osszeg(sorok, kNevBajt), nevHossz(o.a.nev, szo, o.b->nev.size())};
}

const parancsfd::muvelet* parancsfd::muveletKeres(std::string_view kulcsszo) {
  const auto m = std::find_if(kMuveletek.begin(), kMuveletek.end(),
                              [kulcsszo](const muvelet& m) { return m.kulcsszo == kulcsszo; });
  return m == kMuveletek.end() ? nullptr : &*m;
}

const parancsfd::feltetelLeiras* parancsfd::feltetelKeres(std::string_view kulcsszo) {
  const auto f =
      std::find_if(kFeltetelek.begin(), kFeltetelek.end(),
                   [kulcsszo](const feltetelLeiras& f) { return f.kulcsszo == kulcsszo; });
  return f == kFeltetelek.end() ? nullptr : &*f;
}

std::vector<std::string_view> parancsfd::muveletKulcsszavak() {
  std::vector<std::string_view> kulcsszavak;
  for (const muvelet& m : kMuveletek) kulcsszavak.push_back(m.kulcsszo);
  return kulcsszavak;
}

std::vector<std::string_view> parancsfd::feltetelKulcsszavak() {
  std::vector<std::string_view> kulcsszavak;
  for (const feltetelLeiras& f : kFeltetelek) kulcsszavak.push_back(f.kulcsszo);
  return kulcsszavak;
}

parancsfd::parancsfd(const tablak& t, std::string parancs, keret k, std::optional<keret> kiiras)
    : tablak_(t),
      parancs_(std::move(parancs)),
      vesszok_(parancs_),
      keret_(std::move(k)),
      figyelo_(parancs_) {
  if (kiiras) kiiras_.emplace(std::move(*kiiras));
}

parancsfd::tablaPtr parancsfd::start() {
  figyelo_.zarojelEllenoriz();
  tablaPtr eredmeny;
  try {
    eredmeny = pdarabolo(parancs_);
  } catch (hiba& h) {
    // A file saved with a byte order mark starts its query with it, so that
    // its first keyword or name is none the learner wrote.
    if (parancs_.starts_with(kBomBajtok) && h.hol().eleje < kBomBajtok.size()) {
      h.hozzatesz(uzenet::kBom);
    }
    throw;
  }
  try {
    eredmenyFoglal(*eredmeny);
  } catch (const hiba& h) {
    // The whole result would not fit where it goes: the query failed at its root.
    if (naplo_) naplo_->hibasGyoker(h.uzenet().substr(0, h.uzenet().find('\n')));
    throw;
  }
  // The record is whole: what the views evaluate later is not part of it.
  naplo_.reset();
  return eredmeny;
}

void parancsfd::eredmenyFoglal(const tabla& eredmeny) {
  if (kiiras_) {
    kiiras_->foglal(parancs_, parancs_, jelentesLegalabb(parancs_, tablak_, eredmeny), 0);
  } else {
    keret_.foglal(parancs_, parancs_, epitesMeret(eredmeny.adatsorok), 0);
  }
}

std::ptrdiff_t parancsfd::hzjelvpos(std::string_view szoveg) { return elsoVesszo(szoveg); }

parancsFigyelo::kapottOperandusok parancsfd::operandusokSzamol(const hivas& h, std::size_t vart,
                                                               bool legalabb) const {
  parancsFigyelo::kapottOperandusok k;
  if (h.belso.empty()) return k;
  std::string_view maradek = h.belso;
  for (k.db = 1;; ++k.db) {
    if (k.db == vart + 1) k.tobblet = maradek;
    if (legalabb && k.db > vart) break;
    const std::ptrdiff_t vesszo = vesszok_.elsoVesszo(maradek);
    if (vesszo < 0) break;
    maradek.remove_prefix(static_cast<std::size_t>(vesszo) + 1);
  }
  return k;
}

// Evaluates without recursion, so that nesting is bounded by kMaxMelyseg and
// not by the stack: a piece waits on the stack until its operands are done.
// Every piece is evaluated once; a call without a comma names the same piece
// as both operands, which would otherwise double the work at every level.
parancsfd::tablaPtr parancsfd::pdarabolo(std::string_view gyoker) {
  std::vector<feladat> verem{{gyoker, 0}};  // depth: the calls around a piece
  try {
    pdaraboloLepesek(verem);
  } catch (hiba& h) {
    if (naplo_) {
      std::vector<std::string_view> darabok;
      for (const feladat& f : verem) darabok.push_back(f.szoveg);
      hibaFelvesz(darabok, h);
    }
    throw;
  }
  return kesz_.at(kulcs(gyoker));
}

void parancsfd::pdaraboloLepesek(std::vector<feladat>& verem) {
  while (!verem.empty()) {
    const feladat f = verem.back();
    if (kesz_.contains(kulcs(f.szoveg))) {
      verem.pop_back();
      continue;
    }
    if (f.melyseg > kMaxMelyseg) tulMely(parancs_, f.szoveg, kMaxMelyseg);
    const hivas h = vag(f.szoveg);
    const muvelet* m = muveletKeres(h.kulcsszo);
    if (m != nullptr) {
      figyelo_.hivasEllenoriz(f.szoveg, h,
                              {m->kulcsszo, m->vartOperandus, m->legalabb, m->vesszoNelkul, m->alak,
                               m->operandusSzam == 2},
                              operandusokSzamol(h, m->vartOperandus, m->legalabb));
    }
    const std::size_t operandusok = m == nullptr ? 0 : m->operandusSzam;
    // The second operand goes under the first, so the first is done first.
    const std::size_t elotte = verem.size();
    if (operandusok == 2 && !kesz_.contains(kulcs(h.masodik)))
      verem.push_back({h.masodik, f.melyseg + 1});
    if (operandusok >= 1 && !kesz_.contains(kulcs(h.elso)))
      verem.push_back({h.elso, f.melyseg + 1});
    if (verem.size() != elotte) continue;
    kesz_.emplace(kulcs(f.szoveg), lepes(f.szoveg, h, f.melyseg));
    if (naplo_) felvesz(f.szoveg, kesz_.at(kulcs(f.szoveg)), f.melyseg);
    // Only this piece uses its operands: their relations can go.
    if (operandusok >= 1) kesz_.erase(kulcs(h.elso));
    if (operandusok == 2) kesz_.erase(kulcs(h.masodik));
    verem.pop_back();
  }
}

// One piece whose operands are done.
parancsfd::tablaPtr parancsfd::lepes(std::string_view szoveg, const hivas& h, std::size_t melyseg) {
  const muvelet* m = muveletKeres(h.kulcsszo);
  if (m == nullptr) {
    if (const tabla* t = tablakereso(szoveg)) return tablaPtr(tablaPtr(), t);  // not owned
    ismeretlenNev(parancs_, szoveg, tablak_, muveletKulcsszavak());
  }
  const tabla* b = m->operandusSzam == 2 ? kesz_.at(kulcs(h.masodik)).get() : nullptr;
  const operandusok o{*kesz_.at(kulcs(h.elso)), b, h.masodik, melyseg};
  // Rows made as they are read are held by the operand that makes them.
  if (m->sorszerint) {
    keret_.foglal(parancs_, h.elso, epitesMeret(o.a.adatsorok), 0);
    if (b != nullptr) keret_.foglal(parancs_, h.masodik, epitesMeret(b->adatsorok), 0);
  }
  if (m->oszlopokEgyeznek) figyelo_.oszlopokEgyeznek(szoveg, o.a, *b);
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
      figyelo_.oszlopHasznalat(nev, static_cast<std::size_t>(hely), a);
      helyek.push_back({hely, nev});
    } else if (kihagyottJelez) {
      figyelo_.kihagyottOszlop(nev, a);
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
      rovidAdatsor(parancs_, hianyzo->nev, a, rovid->sorszam, rovid->ertekek);
    }
  }
  return {muveletNev(a.nev, kVetitesSzo, std::string(lista)), std::move(cimkek),
          vetitesSorok(a, std::move(oszlopok))};
}

std::vector<std::string_view> parancsfd::nevvago_rn(std::string_view szoveg) {
  // A rename text N(c1,...,cn) cuts like a call: N is the keyword.
  const hivas h = hivasVag(szoveg);
  std::vector<std::string_view> nevek = darabol(h.belso, ',');
  nevek.push_back(h.kulcsszo);
  return nevek;
}

tabla parancsfd::rename_v(const tabla& a, std::string_view szoveg) {
  std::vector<std::string_view> nevek = nevvago_rn(szoveg);
  const std::string_view ujNev = nevek.back();
  nevek.pop_back();
  if (nevek.size() > a.cimkek.size()) {
    tulSokOszlopnev(parancs_, atfogo(nevek[a.cimkek.size()], nevek.back()), a);
  }
  figyelo_.atnevezesEllenoriz(szoveg, ujNev, nevek, a);
  tabla eredmeny{std::string(ujNev), a.cimkek, a.adatsorok.megosztott()};
  for (std::size_t i = 0; i < nevek.size(); ++i) eredmeny.cimkek[i].nev = nevek[i];
  return eredmeny;
}

parancsfd::tablaPtr parancsfd::select_v(const tabla& r, std::string_view feltetel,
                                        std::size_t melyseg) {
  const kivalasztasPtr k = select_kif_ert(r, feltetel, melyseg);
  const tablaPtr eredmeny =
      kifejt(k, r, alakja(r), [this](const kivalasztas& resz, std::size_t bajt) {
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

hivas parancsfd::feltetelVag(std::string_view feltetel) const {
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
    if (f.melyseg > kMaxMelyseg) tulMely(parancs_, f.szoveg, kMaxMelyseg);
    const hivas h = feltetelVag(f.szoveg);
    const feltetelLeiras* l = feltetelKeres(f.negalt ? NOT(h.kulcsszo) : h.kulcsszo);
    if (l == nullptr) ismeretlenFeltetel(parancs_, f.szoveg, feltetelKulcsszavak());
    figyelo_.hivasVegEllenoriz(f.szoveg, h.masodik);
    feltetelOperandusai(h, *l);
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
      if (naplo_) {
        naplo_->feltetel(f.szoveg, std::string(h.kulcsszo), {h.elso, h.masodik}, eredmeny,
                         f.negalt);
      }
    } else if (l->hasonlit != nullptr) {
      keret_.foglal(parancs_, f.szoveg, 0, l->hasonlitasNev(r.nev, h.elso, h.masodik).size());
      eredmeny = (this->*l->hasonlit)(h.elso, h.masodik, r);
      eredmeny->helye(f.szoveg);
      szamokSzovegkent(f.szoveg, h, r);
      // A comparison inside a negation was evaluated as its opposite: what
      // it selects itself is made for the record, from the same columns.
      if (naplo_) {
        kivalasztasPtr sajat = eredmeny;
        if (f.negalt) {
          sajat = (this->*feltetelKeres(h.kulcsszo)->hasonlit)(h.elso, h.masodik, r);
          sajat->helye(f.szoveg);
        }
        naplo_->feltetel(f.szoveg, std::string(f.szoveg), {}, std::move(sajat), false);
      }
    } else if (!megvan(h.belso, !f.negalt)) {  // NOT
      verem.push_back({h.belso, !f.negalt, f.melyseg + 1});
      continue;
    } else {
      eredmeny = kivesz(h.belso, !f.negalt);
      if (naplo_)
        naplo_->feltetel(f.szoveg, std::string(h.kulcsszo), {h.belso}, eredmeny, f.negalt);
    }
    kesz.emplace(feltetelKulcs{kulcs(f.szoveg), f.negalt}, std::move(eredmeny));
    verem.pop_back();
  }
  return kesz.at({kulcs(feltetel), false});
}

// LT, LTE, GT and GTE compare text, also in columns typed "int": where
// the two orders differ, the learner most likely did not mean it.
void parancsfd::szamokSzovegkent(std::string_view szoveg, const hivas& h, const tabla& r) {
  static constexpr std::string_view kRendezok[] = {"LT", "LTE", "GT", "GTE"};
  if (std::find(std::begin(kRendezok), std::end(kRendezok), h.kulcsszo) == std::end(kRendezok)) {
    return;
  }
  const std::ptrdiff_t x = hanyadik_cimke(h.elso, r.cimkek);
  const std::ptrdiff_t y = hanyadik_cimke(h.masodik, r.cimkek);
  if (x < 0 || y < 0) return;
  const auto ux = static_cast<std::size_t>(x);
  const auto uy = static_cast<std::size_t>(y);
  if (r.cimkek[ux].tipus == "int" && r.cimkek[uy].tipus == "int") {
    figyelo_.szovegkentHasonlit(szoveg, r, ux, uy);
  }
}

// A comparison and a connective take two operands, a negation one.
void parancsfd::feltetelOperandusai(const hivas& h, const feltetelLeiras& l) {
  const bool tagadas = l.hasonlit == nullptr && l.kot == nullptr;
  const std::size_t vart = tagadas ? 1 : 2;
  const std::string alak =
      tagadas ? "NOT(EQ(a,b))" : std::string(h.kulcsszo) + (l.kot ? "(EQ(a,b),LT(c,d))" : "(a,b)");
  figyelo_.operandusSzamEllenoriz(h, {h.kulcsszo, vart, false, "", alak, false},
                                  operandusokSzamol(h, vart));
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
  const std::vector<oszlopHely> helyek = ketOszlop(kulcsszo, x, y, r);
  const auto ha = static_cast<std::size_t>(helyek[0].hely);
  const auto hb = static_cast<std::size_t>(helyek[1].hely);
  if (const auto rovid = alakja(r).elsoRovid(std::max(ha, hb))) {
    rovidAdatsor(parancs_, helyek[rovid->ertekek <= ha ? 0 : 1].nev, r, rovid->sorszam,
                 rovid->ertekek);
  }
  return kivalasztas::hasonlitas(l.hasonlitasNev(r.nev, x, y), l.kimenet, ha, hb);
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
std::vector<parancsfd::oszlopHely> parancsfd::ketOszlop(std::string_view kulcsszo,
                                                        std::string_view x, std::string_view y,
                                                        const tabla& r) {
  std::vector<oszlopHely> helyek = parlist_keszit(x, r);
  const std::vector<oszlopHely> masodik = parlist_keszit(y, r);
  helyek.insert(helyek.end(), masodik.begin(), masodik.end());
  if (helyek.size() >= 2) return helyek;
  for (const std::string_view lista : {x, y}) {
    for (const std::string_view nev : darabol(lista, ',')) {
      if (hanyadik_cimke(nev, r.cimkek) >= 0) continue;
      // A constant where a column is expected: the usual way to compare
      // with one is a one-row relation in a product.
      std::string allandoval;
      if (allandonakLatszik(nev)) {
        allandoval = std::string(kulcsszo) + "(" +
                     (lista == x ? "k," + std::string(y) : std::string(x) + ",k") + ")";
      }
      ismeretlenOszlop(parancs_, nev, r, allandoval);
    }
  }
  ismeretlenOszlop(parancs_, y, r);  // not reached: fewer than two found means one was unknown
}

naplozo::darab parancsfd::csomopontja(std::string_view szoveg) const {
  const hivas h = vag(szoveg);
  naplozo::darab d{szoveg, std::nullopt, std::nullopt, {}};
  const muvelet* m = muveletKeres(h.kulcsszo);
  if (m == nullptr) return d;
  d.kulcsszo = m->kulcsszo;
  if (m->listaCimkeben) d.argumentum = h.masodik;
  d.operandusok.push_back(h.elso);
  if (m->operandusSzam == 2) d.operandusok.push_back(h.masodik);
  return d;
}

void parancsfd::felvesz(std::string_view szoveg, const tablaPtr& t, std::size_t melyseg) {
  const naplozo::darab d = csomopontja(szoveg);
  if (!d.kulcsszo) {
    naplo_->tabla(szoveg, t);
    return;
  }
  if (naplo_->feltetelekVarnak()) {
    const tablaPtr r = kesz_.at(kulcs(d.operandusok[0]));
    naplo_->feltetelekLezar(r, t, [this, r, melyseg](std::string_view feltetel) {
      return select_v(*r, feltetel, melyseg);
    });
  }
  naplo_->muvelet(d, t);
}

// The query failed at the piece on top of `verem`: it, and the pieces on
// the stack around it, innermost first, go into the record.
void parancsfd::hibaFelvesz(const std::vector<std::string_view>& verem, const hiba& h) {
  const std::string& uzenet = h.uzenet();
  std::vector<naplozo::darab> lanc{csomopontja(verem.back())};
  for (auto it = verem.rbegin() + 1; it != verem.rend(); ++it) {
    const std::string_view belso = lanc.back().szoveg;
    if (it->data() <= belso.data() && belso.data() + belso.size() <= it->data() + it->size()) {
      lanc.push_back(csomopontja(*it));
    }
  }
  naplo_->hibasLanc(lanc, uzenet.substr(0, uzenet.find('\n')));
}
