#include "parancsfd.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <utility>

#include "hiba.h"
#include "szoveg.h"

namespace {

constexpr std::array<std::string_view, 6> kMuveletek = {"union",   "minus",  "product",
                                                        "project", "rename", "select"};
constexpr std::array<std::string_view, 9> kFeltetelek = {"EQ",  "NEQ", "LT", "LTE", "GT",
                                                         "GTE", "AND", "OR", "NOT"};

parancsfd::tablaPtr uj(tabla t) { return std::make_shared<const tabla>(std::move(t)); }

// Names are built from pieces of the query; the standard has no string + view.
std::string operator+(std::string a, std::string_view b) { return a.append(b); }

// The values of a row as written, so that columns can be picked by position.
void nyersErtekek(adatsor sor, std::vector<std::string_view>& ide) {
  ide.clear();
  for (ertekBejaro e(sor); !e.vege(); e.lep()) ide.push_back(e.nyers());
}

std::size_t ertekSzam(adatsor sor) {
  std::size_t db = 0;
  for (ertekBejaro e(sor); !e.vege(); e.lep()) ++db;
  return db;
}

// The value a position selects in a row; false when the row is too short.
bool ertekAt(adatsor sor, std::ptrdiff_t hely, std::string_view& ertek) {
  ertekBejaro e(sor);
  for (std::ptrdiff_t i = 0; i < hely && !e.vege(); ++i) e.lep();
  if (e.vege()) return false;
  ertek = *e;
  return true;
}

bool egyenlo(adatsor a, adatsor b) {
  ertekBejaro x(a);
  ertekBejaro y(b);
  for (; !x.vege() && !y.vege(); x.lep(), y.lep()) {
    if (*x != *y) return false;
  }
  return x.vege() && y.vege();
}

// Counts the rows of a relation by value, so that a difference takes
// expected constant time per row instead of a search through the other
// operand. Open addressing with linear probing; each slot keeps its row's
// hash, so a probe reads one slot and compares rows only when hashes agree.
class adatsorSzamlalo {
 public:
  explicit adatsorSzamlalo(const adatsorTar& sorok)
      : sorok_(sorok),
        maszk_(std::bit_ceil(std::max<std::size_t>(16, 2 * sorok.size())) - 1),
        rekeszek_(maszk_ + 1) {
    for (std::size_t i = 0; i < sorok.size(); ++i) {
      const std::uint64_t h = hasitas(sorok[i]);
      rekesz& r = keres(sorok[i], h);
      if (r.sor == kUres) r = {h, i, 0};
      ++r.darab;
    }
  }

  // Takes away one copy of `sor`; false when no copy is left.
  bool elvesz(adatsor sor) {
    rekesz& r = keres(sor, hasitas(sor));
    if (r.darab == 0) return false;
    --r.darab;
    return true;
  }

 private:
  static constexpr std::size_t kUres = static_cast<std::size_t>(-1);

  struct rekesz {
    std::uint64_t hasitas = 0;
    std::size_t sor = kUres;  // the first row counted here; kUres in a free slot
    std::size_t darab = 0;
  };

  static std::uint64_t hasitas(adatsor sor) {
    std::uint64_t h = 0;
    for (ertekBejaro e(sor); !e.vege(); e.lep()) {
      h = (h ^ std::hash<std::string_view>{}(*e)) * 0x9e3779b97f4a7c15u + 1;
    }
    // The slot comes from the low bits: spread every bit of the row's hash
    // over them.
    h = (h ^ (h >> 30)) * 0xbf58476d1ce4e5b9u;
    h = (h ^ (h >> 27)) * 0x94d049bb133111ebu;
    return h ^ (h >> 31);
  }

  // The slot that holds `sor`'s count, or the empty slot where it would go.
  rekesz& keres(adatsor sor, std::uint64_t h) {
    for (std::size_t i = h & maszk_;; i = (i + 1) & maszk_) {
      rekesz& r = rekeszek_[i];
      if (r.sor == kUres || (r.hasitas == h && egyenlo(sorok_[r.sor], sor))) return r;
    }
  }

  const adatsorTar& sorok_;
  std::size_t maszk_;
  std::vector<rekesz> rekeszek_;
};

std::vector<std::string_view> oszlopnevek(const tabla& t) {
  std::vector<std::string_view> nevek;
  for (const cimke& c : t.cimkek) nevek.push_back(c.nev);
  return nevek;
}

}  // namespace

parancsfd::parancsfd(const tablak& t, std::string parancs)
    : tablak_(t), parancs_(std::move(parancs)) {}

parancsfd::tablaPtr parancsfd::start() { return pdarabolo(parancs_); }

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

parancsfd::hivas parancsfd::szetvag(std::string_view szoveg) {
  hivas h;
  const std::size_t zarojel = szoveg.find('(');
  h.kulcsszo = szoveg.substr(0, zarojel);
  // The closing character is dropped by position, whatever it is.
  const std::size_t eleje = zarojel == std::string_view::npos ? 0 : zarojel + 1;
  const std::size_t vege = szoveg.empty() ? 0 : szoveg.size() - 1;
  h.belso = szoveg.substr(eleje, eleje < vege ? vege - eleje : 0);
  const std::ptrdiff_t vesszo = hzjelvpos(h.belso);
  h.vesszo = vesszo >= 0;
  if (h.vesszo) {
    h.elso = h.belso.substr(0, static_cast<std::size_t>(vesszo));
    h.masodik = h.belso.substr(static_cast<std::size_t>(vesszo) + 1);
  } else {
    h.elso = h.masodik = h.belso;
  }
  return h;
}

parancsfd::tablaPtr parancsfd::pdarabolo(std::string_view szoveg) {
  const hivas h = szetvag(szoveg);
  const std::string_view k = h.kulcsszo;
  if (k == "union" || k == "minus" || k == "product") {
    const tablaPtr a = pdarabolo(h.elso);
    const tablaPtr b = pdarabolo(h.masodik);
    if (k == "union") return uj(union_v(*a, *b));
    if (k == "minus") return uj(minus_v(*a, *b));
    return uj(product_v(*a, *b));
  }
  if (k == "project" || k == "rename" || k == "select") {
    const tablaPtr a = pdarabolo(h.elso);
    if (k == "project") return uj(project_v(*a, h.masodik));
    if (k == "rename") return uj(rename_v(*a, h.masodik));
    return uj(select_v(*a, h.masodik));
  }
  if (const tabla* t = tablakereso(szoveg)) return tablaPtr(tablaPtr(), t);  // not owned
  ismeretlenNev(szoveg);
}

const tabla* parancsfd::tablakereso(std::string_view nev) const {
  for (const tabla& t : tablak_) {
    if (t.nev == nev) return &t;
  }
  return nullptr;
}

std::vector<std::ptrdiff_t> parancsfd::cimkeben_int_helyek(const std::vector<cimke>& cimkek) {
  std::vector<std::ptrdiff_t> helyek;
  for (std::size_t i = 0; i < cimkek.size(); ++i) {
    if (cimkek[i].tipus == "int") helyek.push_back(static_cast<std::ptrdiff_t>(i));
  }
  return helyek;
}

bool parancsfd::LT_ase(adatsor bal, adatsor jobb, const std::vector<std::ptrdiff_t>& int_helyek) {
  auto kovetkezoInt = int_helyek.begin();
  ertekBejaro b(bal);
  ertekBejaro j(jobb);
  for (std::ptrdiff_t oszlop = 0; !b.vege(); b.lep(), j.lep(), ++oszlop) {
    // A right row that is a proper prefix of the left one ties with it.
    if (j.vege()) return false;
    while (kovetkezoInt != int_helyek.end() && *kovetkezoInt < oszlop) ++kovetkezoInt;
    const bool szamkent = kovetkezoInt != int_helyek.end() && *kovetkezoInt == oszlop;
    const std::strong_ordering sorrend =
        szamkent ? szamOlvas(*b) <=> szamOlvas(*j) : (*b).compare(*j) <=> 0;
    if (sorrend != 0) return sorrend < 0;
  }
  return false;
}

tabla parancsfd::union_v(const tabla& a, const tabla& b) {
  tabla eredmeny{a.nev + " UNION " + b.nev, a.cimkek, {}};
  const std::vector<std::ptrdiff_t> int_helyek = cimkeben_int_helyek(a.cimkek);
  const adatsorTar& as = a.adatsorok;
  const adatsorTar& bs = b.adatsorok;
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < as.size() || j < bs.size()) {
    if (i < as.size() && (j == bs.size() || LT_ase(as[i], bs[j], int_helyek))) {
      eredmeny.adatsorok.push_back(as[i++]);
    } else if (j < bs.size() && (i == as.size() || LT_ase(bs[j], as[i], int_helyek))) {
      eredmeny.adatsorok.push_back(bs[j++]);
    } else if (egyenlo(as[i], bs[j])) {
      eredmeny.adatsorok.push_back(bs[j++]);
      ++i;
    } else {
      // Rows that tie without being identical (7 and 07 as numbers) both
      // stay: the first operand's goes first.
      eredmeny.adatsorok.push_back(as[i++]);
    }
  }
  return eredmeny;
}

// Every row of the second operand removes the earliest remaining equal row
// of the first: walking the first in order, a row goes while copies of it
// are left to take away.
tabla parancsfd::minus_v(const tabla& a, const tabla& b) {
  tabla eredmeny{a.nev + " MINUS " + b.nev, a.cimkek, {}};
  adatsorSzamlalo kivonando(b.adatsorok);
  for (const adatsor sor : a.adatsorok) {
    if (!kivonando.elvesz(sor)) eredmeny.adatsorok.push_back(sor);
  }
  return eredmeny;
}

void parancsfd::adatsorOssze(adatsor bal, adatsor jobb, adatsorTar& ide) {
  for (const std::string_view darab : bal) ide.darabHozzaad(darab);
  for (const std::string_view darab : jobb) ide.darabHozzaad(darab);
  ide.sorLezar();
}

tabla parancsfd::product_v(const tabla& a, const tabla& b) {
  tabla eredmeny{a.nev + " PRODUCT " + b.nev, a.cimkek, {}};
  eredmeny.cimkek.insert(eredmeny.cimkek.end(), b.cimkek.begin(), b.cimkek.end());
  for (const adatsor bal : a.adatsorok) {
    for (const adatsor jobb : b.adatsorok) adatsorOssze(bal, jobb, eredmeny.adatsorok);
  }
  return eredmeny;
}

std::ptrdiff_t parancsfd::hanyadik_cimke(std::string_view nev, const std::vector<cimke>& cimkek) {
  for (std::size_t i = 0; i < cimkek.size(); ++i) {
    if (cimkek[i].nev == nev) return static_cast<std::ptrdiff_t>(i);
  }
  return -1;
}

std::vector<parancsfd::oszlopHely> parancsfd::parlist_keszit(std::string_view lista,
                                                             const tabla& a) {
  std::vector<oszlopHely> helyek;
  for (const std::string_view nev : darabol(lista, ',')) {
    const std::ptrdiff_t hely = hanyadik_cimke(nev, a.cimkek);
    if (hely >= 0) helyek.push_back({hely, nev});
  }
  return helyek;
}

tabla parancsfd::project_v(const tabla& a, std::string_view lista) {
  tabla eredmeny{a.nev + " PROJECT " + lista, {}, {}};
  const std::vector<oszlopHely> helyek = parlist_keszit(lista, a);
  for (const oszlopHely& h : helyek) {
    eredmeny.cimkek.push_back(a.cimkek[static_cast<std::size_t>(h.hely)]);
  }
  eredmeny.adatsorok.reserve(a.adatsorok.size(), a.adatsorok.size() * helyek.size());
  std::vector<std::string_view> ertekek;
  for (std::size_t i = 0; i < a.adatsorok.size(); ++i) {
    nyersErtekek(a.adatsorok[i], ertekek);
    // Each value becomes a piece of its own, quotes and all.
    for (const oszlopHely& h : helyek) {
      const auto hely = static_cast<std::size_t>(h.hely);
      if (hely >= ertekek.size()) rovidAdatsor(h.nev, a, i);
      eredmeny.adatsorok.darabHozzaad(ertekek[hely]);
    }
    eredmeny.adatsorok.sorLezar();
  }
  return eredmeny;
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
  tabla eredmeny = a;
  eredmeny.nev = ujNev;
  for (std::size_t i = 0; i < nevek.size(); ++i) eredmeny.cimkek[i].nev = nevek[i];
  return eredmeny;
}

tabla parancsfd::select_v(const tabla& r, std::string_view feltetel) {
  return select_kif_ert(r, feltetel);
}

parancsfd::hivas parancsfd::feltetelVag(std::string_view feltetel) {
  hivas h = szetvag(feltetel);
  // Without a top-level comma a condition has two empty operands; they sit
  // at the end of the inner text, where the missing operand belongs.
  if (!h.vesszo) h.elso = h.masodik = h.belso.substr(h.belso.size());
  return h;
}

tabla parancsfd::select_kif_ert(const tabla& r, std::string_view feltetel) {
  const hivas h = feltetelVag(feltetel);
  const std::string_view k = h.kulcsszo;
  if (k == "EQ") return EQ(h.elso, h.masodik, r);
  if (k == "NEQ") return NEQ(h.elso, h.masodik, r);
  if (k == "LT") return LT(h.elso, h.masodik, r);
  if (k == "LTE") return LTE(h.elso, h.masodik, r);
  if (k == "GT") return GT(h.elso, h.masodik, r);
  if (k == "GTE") return GTE(h.elso, h.masodik, r);
  if (k == "AND") return AND(select_kif_ert(r, h.elso), select_kif_ert(r, h.masodik));
  if (k == "OR") return OR(select_kif_ert(r, h.elso), select_kif_ert(r, h.masodik));
  if (k == "NOT") return NOT(h.belso, r);
  ismeretlenFeltetel(feltetel);
}

// A negation is the opposite condition: the complementary comparison, or the
// dual connective over the negated operands; a double negation drops out.
tabla parancsfd::NOT(std::string_view feltetel, const tabla& r) {
  const hivas h = feltetelVag(feltetel);
  const std::string_view k = h.kulcsszo;
  if (k == "EQ") return NEQ(h.elso, h.masodik, r);
  if (k == "NEQ") return EQ(h.elso, h.masodik, r);
  if (k == "LT") return GTE(h.elso, h.masodik, r);
  if (k == "LTE") return GT(h.elso, h.masodik, r);
  if (k == "GT") return LTE(h.elso, h.masodik, r);
  if (k == "GTE") return LT(h.elso, h.masodik, r);
  if (k == "AND") return OR(NOT(h.elso, r), NOT(h.masodik, r));
  if (k == "OR") return AND(NOT(h.elso, r), NOT(h.masodik, r));
  if (k == "NOT") return select_kif_ert(r, h.belso);
  ismeretlenFeltetel(feltetel);
}

tabla parancsfd::EQ(std::string_view x, std::string_view y, const tabla& r) {
  return alapHasonlitas(hasonlitasNev("EQ", x, y, r), x, y, r,
                        [](std::string_view a, std::string_view b) { return a == b; });
}

tabla parancsfd::LT(std::string_view x, std::string_view y, const tabla& r) {
  // Texts compare bytes as unsigned values, a proper prefix first.
  return alapHasonlitas(hasonlitasNev("LT", x, y, r), x, y, r,
                        [](std::string_view a, std::string_view b) { return a < b; });
}

tabla parancsfd::LTE(std::string_view x, std::string_view y, const tabla& r) {
  return union_v(LT(x, y, r), EQ(x, y, r));
}

// NEQ, GT and GTE are r minus the rows that meet the opposite comparison.
// Those include every copy of every such row, so the difference is r with
// exactly those rows left out: one pass over r, under the difference's name.

tabla parancsfd::NEQ(std::string_view x, std::string_view y, const tabla& r) {
  return alapHasonlitas(r.nev + " MINUS " + hasonlitasNev("EQ", x, y, r), x, y, r,
                        [](std::string_view a, std::string_view b) { return a != b; });
}

tabla parancsfd::GT(std::string_view x, std::string_view y, const tabla& r) {
  return alapHasonlitas(
      r.nev + " MINUS " + hasonlitasNev("LT", x, y, r) + " UNION " + hasonlitasNev("EQ", x, y, r),
      x, y, r, [](std::string_view a, std::string_view b) { return b < a; });
}

tabla parancsfd::GTE(std::string_view x, std::string_view y, const tabla& r) {
  return alapHasonlitas(r.nev + " MINUS " + hasonlitasNev("LT", x, y, r), x, y, r,
                        [](std::string_view a, std::string_view b) { return !(a < b); });
}

tabla parancsfd::AND(const tabla& r1, const tabla& r2) { return minus_v(r1, minus_v(r1, r2)); }

tabla parancsfd::OR(const tabla& r1, const tabla& r2) { return union_v(r1, r2); }

std::string parancsfd::hasonlitasNev(std::string_view kulcsszo, std::string_view x,
                                     std::string_view y, const tabla& r) {
  return r.nev + kulcsszo + "(" + x + "," + y + ")";
}

tabla parancsfd::alapHasonlitas(std::string nev, std::string_view x, std::string_view y,
                                const tabla& r, ertekTeszt megtart) {
  tabla eredmeny{std::move(nev), r.cimkek, {}};
  const std::vector<oszlopHely> helyek = ketOszlop(x, y, r);
  for (std::size_t i = 0; i < r.adatsorok.size(); ++i) {
    const adatsor sor = r.adatsorok[i];
    std::string_view a;
    if (!ertekAt(sor, helyek[0].hely, a)) rovidAdatsor(helyek[0].nev, r, i);
    std::string_view b;
    if (!ertekAt(sor, helyek[1].hely, b)) rovidAdatsor(helyek[1].nev, r, i);
    if (megtart(a, b)) eredmeny.adatsorok.push_back(sor);
  }
  return eredmeny;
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

void parancsfd::ismeretlenNev(std::string_view szoveg) const {
  // A relation name never holds "(", so such a text is a call of an unknown operator.
  const std::size_t zarojel = szoveg.find('(');
  if (zarojel != std::string_view::npos) {
    const std::string_view kulcsszo = szoveg.substr(0, zarojel);
    const std::vector<std::string_view> muveletek(kMuveletek.begin(), kMuveletek.end());
    throw hiba(kulcsszo.empty() ? "Hianyzo muvelet" : "Ismeretlen muvelet", parancs_, kulcsszo,
               jeloltSor("Muveletek", muveletek, kulcsszo, ""));
  }
  std::vector<std::string_view> nevek;
  for (const tabla& t : tablak_) nevek.push_back(t.nev);
  throw hiba(szoveg.empty() ? "Hianyzo tablanev" : "Ismeretlen tabla", parancs_, szoveg,
             jeloltSor("Tablak", nevek, szoveg, "A fajlban nincs tabla."));
}

void parancsfd::ismeretlenFeltetel(std::string_view feltetel) const {
  const std::vector<std::string_view> feltetelek(kFeltetelek.begin(), kFeltetelek.end());
  throw hiba(feltetel.empty() ? "Hianyzo feltetel" : "Ismeretlen feltetel", parancs_, feltetel,
             jeloltSor("Feltetelek", feltetelek, szetvag(feltetel).kulcsszo, ""));
}

void parancsfd::ismeretlenOszlop(std::string_view nev, const tabla& r) const {
  throw hiba(nev.empty() ? "Hianyzo oszlopnev" : "Ismeretlen oszlop", parancs_, nev,
             jeloltSor("Oszlopok", oszlopnevek(r), nev, "A tablanak nincs oszlopa."));
}

void parancsfd::rovidAdatsor(std::string_view nev, const tabla& r, std::size_t sorszam) const {
  throw hiba("Rovid adatsor", parancs_, nev,
             "Tabla: " + r.nev + ", " + std::to_string(sorszam + 1) + ". sor, " +
                 std::to_string(ertekSzam(r.adatsorok[sorszam])) + " ertek.");
}
