#include "parancsfd.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <new>
#include <string>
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

// Every piece holds one value more than it has commas.
std::size_t ertekSzam(adatsor sor) {
  std::size_t db = sor.size();
  for (const std::string_view darab : sor) db += jelSzam<','>(darab);
  return db;
}

// The values at two positions of a row, found in one walk along it.
struct ertekPar {
  std::string_view a, b;
  bool vanA = false;  // false: the row ends before that position
  bool vanB = false;
};

ertekPar ketErtek(adatsor sor, std::ptrdiff_t ha, std::ptrdiff_t hb) {
  // A comparison asks this of every row: the commas of each piece are found
  // in one pass, which stops at the later of the two values.
  ertekPar par;
  const std::ptrdiff_t utolso = std::max(ha, hb);
  std::ptrdiff_t i = 0;
  // Takes value i; false when no later value is wanted.
  const auto ertek = [&](const char* eleje, const char* vege) {
    const std::string_view e = idezojelNelkul({eleje, static_cast<std::size_t>(vege - eleje)});
    if (i == ha) {
      par.a = e;
      par.vanA = true;
    }
    if (i == hb) {
      par.b = e;
      par.vanB = true;
    }
    return i++ < utolso;
  };
  for (const std::string_view darab : sor) {
    const char* const eleje = darab.data();
    const char* const vege = eleje + darab.size();
    const char* ertekEleje = eleje;
    bool tovabb = true;
    jelenkent<','>(eleje, eleje, vege, [&](const char* vesszo) {
      tovabb = ertek(ertekEleje, vesszo);
      ertekEleje = vesszo + 1;
      return tovabb;
    });
    if (!tovabb || !ertek(ertekEleje, vege)) break;
  }
  return par;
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
        maszk_(std::bit_ceil(std::max<std::size_t>(16, sorok.size() + sorok.size() / 2)) - 1) {
    // Slots are kept small for the cache: row numbers and counts in 32 bits.
    // A relation of four billion rows would not fit in memory anyway.
    if (sorok.size() >= kUres) throw std::bad_alloc();
    rekeszek_.resize(maszk_ + 1);
    sorbanHasitva(sorok, false, [this, &sorok](std::size_t i, std::uint64_t h) {
      rekesz& r = keres(sorok[i], h);
      if (r.sor == kUres) r = {ujjlenyomat(h), static_cast<std::uint32_t>(i), 0};
      ++r.darab;
    });
  }

  // For every row i of `sorok` in turn, from the last when `hatulrol`, takes
  // away one copy of it and calls kivesz(i, elvett): elvett is false when no
  // copy was left.
  template <class F>
  void elveszMind(const adatsorTar& sorok, bool hatulrol, F kivesz) {
    sorbanHasitva(sorok, hatulrol, [this, &sorok, &kivesz](std::size_t i, std::uint64_t h) {
      rekesz& r = keres(sorok[i], h);
      const bool elvett = r.darab != 0;
      if (elvett) --r.darab;
      kivesz(i, elvett);
    });
  }

 private:
  static constexpr std::uint32_t kUres = static_cast<std::uint32_t>(-1);

  struct rekesz {
    std::uint32_t ujjlenyomat = 0;  // the high half of the row's hash
    std::uint32_t sor = kUres;      // the first row counted here; kUres in a free slot
    std::uint32_t darab = 0;
  };

  static std::uint64_t betuk(const char* p, std::size_t n) {
    std::uint64_t szo = 0;
    std::memcpy(&szo, p, n);
    return szo;
  }

  // A value's bytes in a word or two: values are short, and a call to the
  // library's string hash for each would cost more than the probe.
  static std::uint64_t ertekHasitas(std::string_view e) {
    const char* const p = e.data();
    const std::size_t n = e.size();
    std::uint64_t h = n;
    if (n >= 8) {
      for (std::size_t i = 0; i + 8 < n; i += 8) h = (h ^ szoOlvas(p + i)) * 0x9e3779b97f4a7c15u;
      return h ^ szoOlvas(p + n - 8);
    }
    if (n >= 4) return h ^ (betuk(p, 4) << 32 | betuk(p + n - 4, 4));
    if (n > 0) return h ^ (betuk(p, 1) << 16 | betuk(p + n / 2, 1) << 8 | betuk(p + n - 1, 1));
    return h;
  }

  static std::uint64_t hasitas(adatsor sor) {
    std::uint64_t h = 0;
    for (ertekBejaro e(sor); !e.vege(); e.lep()) {
      h = (h ^ ertekHasitas(*e)) * 0x9e3779b97f4a7c15u + 1;
    }
    // The slot comes from the low bits: spread every bit of the row's hash
    // over them.
    h = (h ^ (h >> 30)) * 0xbf58476d1ce4e5b9u;
    h = (h ^ (h >> 27)) * 0x94d049bb133111ebu;
    return h ^ (h >> 31);
  }

  static std::uint32_t ujjlenyomat(std::uint64_t h) { return static_cast<std::uint32_t>(h >> 32); }

  // Hands every row of `sorok` with its hash to `f`, from the last when
  // `hatulrol`. Each probe misses the cache at its slot, at the row counted
  // there and at that row's text, so these are asked for early, each a few
  // steps ahead of the next, and the misses of several rows overlap.
  template <class F>
  void sorbanHasitva(const adatsorTar& sorok, bool hatulrol, F f) const {
    constexpr std::size_t kRekesz = 8;  // steps ahead: the slot
    constexpr std::size_t kSor = 5;     // the pieces of the row counted in it
    constexpr std::size_t kSzoveg = 2;  // their text
    const std::size_t n = sorok.size();
    const auto sorszam = [n, hatulrol](std::size_t k) { return hatulrol ? n - 1 - k : k; };
    std::array<std::uint64_t, kRekesz> hasitasok{};
    // The row first counted in the slot a hash leads to, when its hash may match.
    const auto parja = [this](std::uint64_t h) -> const rekesz* {
      const rekesz& r = rekeszek_[h & maszk_];
      return r.sor != kUres && r.ujjlenyomat == ujjlenyomat(h) ? &r : nullptr;
    };
    // The same for the row `tav` steps behind step k, when there is one.
    const auto parjaHatrebb = [&](std::size_t k, std::size_t tav) -> const rekesz* {
      return k >= tav && k - tav < n ? parja(hasitasok[(k - tav) % kRekesz]) : nullptr;
    };
    const auto elokeszit = [&](std::size_t k) {
      if (k < n) {
        const std::uint64_t h = hasitas(sorok[sorszam(k)]);
        hasitasok[k % kRekesz] = h;
        elore(&rekeszek_[h & maszk_]);
      }
      if (const rekesz* r = parjaHatrebb(k, kRekesz - kSor)) elore(sorok_[r->sor].data());
      const rekesz* r = parjaHatrebb(k, kRekesz - kSzoveg);
      if (r != nullptr && !sorok_[r->sor].empty()) elore(sorok_[r->sor].front().data());
    };
    for (std::size_t k = 0; k < kRekesz; ++k) elokeszit(k);
    for (std::size_t k = 0; k < n; ++k) {
      const std::uint64_t h = hasitasok[k % kRekesz];
      elokeszit(k + kRekesz);
      f(sorszam(k), h);
    }
  }

  // The slot that holds `sor`'s count, or the empty slot where it would go.
  rekesz& keres(adatsor sor, std::uint64_t h) {
    const std::uint32_t u = ujjlenyomat(h);
    for (std::size_t i = h & maszk_;; i = (i + 1) & maszk_) {
      rekesz& r = rekeszek_[i];
      if (r.sor == kUres || (r.ujjlenyomat == u && egyenlo(sorok_[r.sor], sor))) return r;
    }
  }

  const adatsorTar& sorok_;
  std::size_t maszk_;
  nagyTomb<rekesz> rekeszek_;
};

std::vector<std::string_view> oszlopnevek(const tabla& t) {
  std::vector<std::string_view> nevek;
  for (const cimke& c : t.cimkek) nevek.push_back(c.nev);
  return nevek;
}

// The name of a binary operator's result, built in one allocation: nested
// unions double their names at every level, and each copy counts.
std::string nevOssze(std::string_view bal, std::string_view muvelet, std::string_view jobb) {
  std::string nev;
  nev.reserve(bal.size() + muvelet.size() + jobb.size());
  nev.append(bal).append(muvelet).append(jobb);
  return nev;
}

// What a relation takes in memory, near enough for the budget: its name,
// its pieces, its row ends and its columns.
constexpr std::size_t kDarabBajt = sizeof(std::string_view);
constexpr std::size_t kSorBajt = sizeof(std::size_t);
constexpr std::size_t kCimkeBajt = sizeof(cimke);

// Sizes that cannot overflow: a result too large to count is too large to build.
std::size_t osszeg(std::size_t a, std::size_t b) {
  return a > parancsfd::kKorlatlan - b ? parancsfd::kKorlatlan : a + b;
}

std::size_t szorzat(std::size_t a, std::size_t b) {
  return b != 0 && a > parancsfd::kKorlatlan / b ? parancsfd::kKorlatlan : a * b;
}

std::size_t meret(const tabla& t) {
  return osszeg(
      osszeg(t.nev.size(), szorzat(t.cimkek.size(), kCimkeBajt)),
      osszeg(szorzat(t.adatsorok.darabSzam(), kDarabBajt), szorzat(t.adatsorok.size(), kSorBajt)));
}

// Every row of a with every row of b: each row's pieces once per row of the other.
std::size_t szorzatMeret(const tabla& a, const tabla& b) {
  const std::size_t darabok = osszeg(szorzat(a.adatsorok.darabSzam(), b.adatsorok.size()),
                                     szorzat(b.adatsorok.darabSzam(), a.adatsorok.size()));
  return osszeg(osszeg(a.nev.size(), b.nev.size()),
                osszeg(szorzat(darabok, kDarabBajt),
                       szorzat(szorzat(a.adatsorok.size(), b.adatsorok.size()), kSorBajt)));
}

// The merge of union: rows in ascending order while both operands are, an
// identical pair written once.
adatsorTar unionSorok(const tabla& a, const tabla& b) {
  adatsorTar sorok;
  sorok.reserve(a.adatsorok.size() + b.adatsorok.size(),
                a.adatsorok.darabSzam() + b.adatsorok.darabSzam());
  const std::vector<std::ptrdiff_t> int_helyek = parancsfd::cimkeben_int_helyek(a.cimkek);
  const adatsorTar& as = a.adatsorok;
  const adatsorTar& bs = b.adatsorok;
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < as.size() || j < bs.size()) {
    if (i < as.size() && (j == bs.size() || parancsfd::LT_ase(as[i], bs[j], int_helyek))) {
      sorok.push_back(as[i++]);
    } else if (j < bs.size() && (i == as.size() || parancsfd::LT_ase(bs[j], as[i], int_helyek))) {
      sorok.push_back(bs[j++]);
    } else if (egyenlo(as[i], bs[j])) {
      sorok.push_back(bs[j++]);
      ++i;
    } else {
      // Rows that tie without being identical (7 and 07 as numbers) both
      // stay: the first operand's goes first.
      sorok.push_back(as[i++]);
    }
  }
  return sorok;
}

// minus(r1, minus(r1, r2)) keeps the last min(m1, m2) copies of every row,
// m1 and m2 being its copies in r1 and r2: the inner difference leaves the
// last m1 - m2 copies, the outer removes that many from the front. Walking r1
// from the end and keeping a copy while r2 has one to match finds the same
// rows in a single difference-like pass.
adatsorTar metszetSorok(const tabla& r1, const tabla& r2) {
  adatsorTar sorok;
  sorok.reserve(r1.adatsorok.size(), r1.adatsorok.darabSzam());
  adatsorSzamlalo parok(r2.adatsorok);
  std::vector<bool> marad(r1.adatsorok.size());
  parok.elveszMind(r1.adatsorok, true, [&marad](std::size_t i, bool elvett) { marad[i] = elvett; });
  for (std::size_t i = 0; i < marad.size(); ++i) {
    if (marad[i]) sorok.push_back(r1.adatsorok[i]);
  }
  return sorok;
}

// The rows of r that `jelek` marks, in r's order: picked as they are
// written, and kept only once a row is asked for by number.
tabla kivalogat(std::string nev, nagyTomb<std::uint8_t> jelek, const tabla& r) {
  tabla eredmeny{std::move(nev), r.cimkek, {}};
  std::size_t sorok = 0;
  std::size_t darabok = 0;
  for (std::size_t i = 0; i < jelek.size(); ++i) {
    if (jelek[i] == 0) continue;
    ++sorok;
    darabok += r.adatsorok[i].size();
  }
  if (sorok == r.adatsorok.size()) {
    eredmeny.adatsorok = r.adatsorok.megosztott();
    return eredmeny;
  }
  const auto rs = std::make_shared<const adatsorTar>(r.adatsorok.megosztott());
  const auto jel = std::make_shared<const nagyTomb<std::uint8_t>>(std::move(jelek));
  const auto forras = [rs, jel](const adatsorTar::sorFogado& f) {
    std::size_t i = 0;
    rs->bejar([&](adatsor sor) {
      if ((*jel)[i++] != 0) f(sor);
    });
  };
  eredmeny.adatsorok = adatsorTar(forras, sorok, darabok);
  return eredmeny;
}

}  // namespace

parancsfd::parancsfd(const tablak& t, std::string parancs, std::size_t keret)
    : tablak_(t), parancs_(std::move(parancs)), keret_(keret) {}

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
    const hivas h = szetvag(f.szoveg);
    const std::size_t operandusok = operandusSzam(h.kulcsszo);
    // The second operand goes under the first, so the first is done first.
    const std::size_t elotte = verem.size();
    if (operandusok == 2 && !kesz_.contains(kulcs(h.masodik)))
      verem.push_back({h.masodik, f.melyseg + 1});
    if (operandusok >= 1 && !kesz_.contains(kulcs(h.elso)))
      verem.push_back({h.elso, f.melyseg + 1});
    if (verem.size() != elotte) continue;
    kesz_.emplace(kulcs(f.szoveg), lepes(f.szoveg, h, f.melyseg));
    // Only this piece uses its operands: their relations can go.
    if (operandusok >= 1) kesz_.erase(kulcs(h.elso));
    if (operandusok == 2) kesz_.erase(kulcs(h.masodik));
    verem.pop_back();
  }
  return kesz_.at(kulcs(gyoker));
}

std::size_t parancsfd::operandusSzam(std::string_view kulcsszo) {
  if (kulcsszo == "union" || kulcsszo == "minus" || kulcsszo == "product") return 2;
  if (kulcsszo == "project" || kulcsszo == "rename" || kulcsszo == "select") return 1;
  return 0;
}

// One piece whose operands are done.
parancsfd::tablaPtr parancsfd::lepes(std::string_view szoveg, const hivas& h, std::size_t melyseg) {
  const std::string_view k = h.kulcsszo;
  if (operandusSzam(k) == 0) {
    if (const tabla* t = tablakereso(szoveg)) return tablaPtr(tablaPtr(), t);  // not owned
    ismeretlenNev(szoveg);
  }
  const tabla& a = *kesz_.at(kulcs(h.elso));
  if (k == "project") {
    const auto oszlopok = static_cast<std::size_t>(std::ranges::count(h.masodik, ',')) + 1;
    foglal(szoveg, osszeg(a.nev.size() + h.masodik.size(),
                          szorzat(a.adatsorok.size(), oszlopok * kDarabBajt + kSorBajt)));
    return uj(project_v(a, h.masodik));
  }
  if (k == "rename") {
    // The rows are shared: only the name and the columns are new.
    foglal(szoveg, osszeg(szoveg.size(), szorzat(a.cimkek.size(), kCimkeBajt)));
    return uj(rename_v(a, h.masodik));
  }
  if (k == "select") return select_v(a, h.masodik, melyseg);
  const tabla& b = *kesz_.at(kulcs(h.masodik));
  if (k == "union") {
    foglal(szoveg, osszeg(meret(a), meret(b)));
    return uj(union_v(a, b));
  }
  if (k == "minus") {
    foglal(szoveg, osszeg(meret(a), b.nev.size()));
    return uj(minus_v(a, b));
  }
  foglal(szoveg, szorzatMeret(a, b));
  return uj(product_v(a, b));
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
  return {nevOssze(a.nev, " UNION ", b.nev), a.cimkek, unionSorok(a, b)};
}

// Every row of the second operand removes the earliest remaining equal row
// of the first: walking the first in order, a row goes while copies of it
// are left to take away.
tabla parancsfd::minus_v(const tabla& a, const tabla& b) {
  tabla eredmeny{nevOssze(a.nev, " MINUS ", b.nev), a.cimkek, {}};
  eredmeny.adatsorok.reserve(a.adatsorok.size(), a.adatsorok.darabSzam());
  adatsorSzamlalo kivonando(b.adatsorok);
  kivonando.elveszMind(a.adatsorok, false, [&a, &eredmeny](std::size_t i, bool elvett) {
    if (!elvett) eredmeny.adatsorok.push_back(a.adatsorok[i]);
  });
  return eredmeny;
}

void parancsfd::adatsorOssze(adatsor bal, adatsor jobb, std::vector<std::string_view>& ide) {
  ide.assign(bal.begin(), bal.end());
  ide.insert(ide.end(), jobb.begin(), jobb.end());
}

// A product is mostly only written: its rows, every row of a with every row
// of b, are made as they are written, and kept only if an operator asks for
// them by number.
tabla parancsfd::product_v(const tabla& a, const tabla& b) {
  tabla eredmeny{nevOssze(a.nev, " PRODUCT ", b.nev), a.cimkek, {}};
  eredmeny.cimkek.insert(eredmeny.cimkek.end(), b.cimkek.begin(), b.cimkek.end());
  const auto as = std::make_shared<const adatsorTar>(a.adatsorok.megosztott());
  const auto bs = std::make_shared<const adatsorTar>(b.adatsorok.megosztott());
  const auto forras = [as, bs](const adatsorTar::sorFogado& f) {
    std::vector<std::string_view> sor;
    for (const adatsor bal : *as) {
      for (const adatsor jobb : *bs) {
        adatsorOssze(bal, jobb, sor);
        f(sor);
      }
    }
  };
  eredmeny.adatsorok = adatsorTar(
      forras, szorzat(as->size(), bs->size()),
      osszeg(szorzat(as->darabSzam(), bs->size()), szorzat(bs->darabSzam(), as->size())));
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

// A projection is mostly only written. Every row is checked here, so that a
// short row is an error before anything is written; the values are picked
// again as the rows are written, and kept only if an operator asks for them
// by number.
tabla parancsfd::project_v(const tabla& a, std::string_view lista) {
  tabla eredmeny{a.nev + " PROJECT " + lista, {}, {}};
  const auto helyek = std::make_shared<const std::vector<oszlopHely>>(parlist_keszit(lista, a));
  for (const oszlopHely& h : *helyek) {
    eredmeny.cimkek.push_back(a.cimkek[static_cast<std::size_t>(h.hely)]);
  }
  std::size_t sorok = 0;
  a.adatsorok.bejar([&](adatsor sor) {
    const std::size_t db = helyek->empty() ? 0 : ertekSzam(sor);
    for (const oszlopHely& h : *helyek) {
      if (static_cast<std::size_t>(h.hely) >= db) rovidAdatsor(h.nev, a, sorok, db);
    }
    ++sorok;
  });
  const auto as = std::make_shared<const adatsorTar>(a.adatsorok.megosztott());
  const auto forras = [as, helyek](const adatsorTar::sorFogado& f) {
    std::vector<std::string_view> ertekek;
    std::vector<std::string_view> sor;
    as->bejar([&](adatsor eredeti) {
      nyersErtekek(eredeti, ertekek);
      // Each value becomes a piece of its own, quotes and all.
      sor.clear();
      for (const oszlopHely& h : *helyek) sor.push_back(ertekek[static_cast<std::size_t>(h.hely)]);
      f(sor);
    });
  };
  eredmeny.adatsorok = adatsorTar(forras, sorok, szorzat(sorok, helyek->size()));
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
  tabla eredmeny{std::string(ujNev), a.cimkek, a.adatsorok.megosztott()};
  for (std::size_t i = 0; i < nevek.size(); ++i) eredmeny.cimkek[i].nev = nevek[i];
  return eredmeny;
}

// What a condition selected from r, the relation of its select.
//
// A selection holds only values that rows of r hold, and each of them at
// least as many times as r does: a comparison keeps every copy of a value it
// keeps; a union drops one copy of a value only for a copy the other operand
// gives, so it keeps at least the larger of its operands' counts; AND keeps
// the smaller. Which values a selection holds is therefore one mark per row
// of r. A comparison other than LTE keeps exactly the marked rows, in r's
// order, and so does AND when its first operand does: it keeps the last
// min(m1, m2) copies of that operand, and with m1 r's count and m2 at least
// that, those are all of them. Such a selection needs no rows of its own
// until the select hands them over. Only a union (OR, LTE), and AND over
// one, is built from its operands' rows.
struct parancsfd::kivalasztas {
  std::string nev;
  nagyTomb<std::uint8_t> jelek;  // 1 for every row of r whose value is held
  std::size_t legfeljebb = 0;    // the most rows it can hold
  bool sorrendben = true;        // exactly the marked rows of r, in r's order
  // Out of r's order: the connective ("AND", "OR") and its operands.
  std::string_view kulcsszo;
  kivalasztasPtr bal;
  kivalasztasPtr jobb;
  tablaPtr sorok;  // once built
};

parancsfd::tablaPtr parancsfd::select_v(const tabla& r, std::string_view feltetel,
                                        std::size_t melyseg) {
  return kifejt(select_kif_ert(r, feltetel, melyseg), r);
}

parancsfd::hivas parancsfd::feltetelVag(std::string_view feltetel) {
  hivas h = szetvag(feltetel);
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
  // The budget counts a selection as if it were built: r's pieces per row,
  // for as many rows as it may hold.
  const std::size_t darabPerSor =
      r.adatsorok.empty() ? 0 : (r.adatsorok.darabSzam() - 1) / r.adatsorok.size() + 1;
  const auto becsles = [darabPerSor](const kivalasztas& k) {
    return osszeg(k.nev.size(), szorzat(k.legfeljebb, darabPerSor * kDarabBajt + kSorBajt));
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
    kivalasztasPtr eredmeny;
    if (h.kulcsszo == "NOT") {
      if (!megvan(h.belso, !f.negalt)) {
        verem.push_back({h.belso, !f.negalt, f.melyseg + 1});
        continue;
      }
      eredmeny = kesz.at({kulcs(h.belso), !f.negalt});
      kesz.erase({kulcs(h.belso), !f.negalt});
    } else if (h.kulcsszo == "AND" || h.kulcsszo == "OR") {
      const std::size_t elotte = verem.size();
      if (!megvan(h.masodik, f.negalt)) verem.push_back({h.masodik, f.negalt, f.melyseg + 1});
      if (!megvan(h.elso, f.negalt)) verem.push_back({h.elso, f.negalt, f.melyseg + 1});
      if (verem.size() != elotte) continue;
      const kivalasztasPtr& r1 = kesz.at({kulcs(h.elso), f.negalt});
      const kivalasztasPtr& r2 = kesz.at({kulcs(h.masodik), f.negalt});
      // AND's name holds r1's twice (see AND).
      foglal(f.szoveg, osszeg(osszeg(becsles(*r1), becsles(*r2)), r1->nev.size()));
      eredmeny = osszekot(f.negalt ? NOT(h.kulcsszo) : h.kulcsszo, r1, r2);
    } else {
      // A comparison's name holds r's up to three times (see GT).
      foglal(f.szoveg, osszeg(osszeg(meret(r), szorzat(3, r.nev.size())), 3 * f.szoveg.size()));
      eredmeny = hasonlitas(f.negalt ? NOT(h.kulcsszo) : h.kulcsszo, h, f.szoveg, r);
    }
    kesz.emplace(feltetelKulcs{kulcs(f.szoveg), f.negalt}, std::move(eredmeny));
    if (h.kulcsszo == "AND" || h.kulcsszo == "OR") {
      kesz.erase({kulcs(h.elso), f.negalt});
      kesz.erase({kulcs(h.masodik), f.negalt});
    }
    verem.pop_back();
  }
  return kesz.at({kulcs(feltetel), false});
}

parancsfd::kivalasztasPtr parancsfd::osszekot(std::string_view k, const kivalasztasPtr& r1,
                                              const kivalasztasPtr& r2) {
  auto eredmeny = std::make_shared<kivalasztas>();
  const bool es = k == "AND";
  if (es) {
    eredmeny->nev = nevOssze(r1->nev, " MINUS ", nevOssze(r1->nev, " MINUS ", r2->nev));
    eredmeny->legfeljebb = r1->legfeljebb;
    eredmeny->sorrendben = r1->sorrendben;
  } else {
    eredmeny->nev = nevOssze(r1->nev, " UNION ", r2->nev);
    eredmeny->legfeljebb = osszeg(r1->legfeljebb, r2->legfeljebb);
    eredmeny->sorrendben = false;
  }
  // An operand's marks are needed later only to build it, when it is in r's
  // order and the result is not. The result's marks take the place of marks
  // no longer needed, as fresh memory is slow to come by.
  const auto kell = [&eredmeny](const kivalasztas& k) {
    return !eredmeny->sorrendben && k.sorrendben;
  };
  nagyTomb<std::uint8_t> ujJelek;
  nagyTomb<std::uint8_t>& ide = !kell(*r1)   ? r1->jelek
                                : !kell(*r2) ? r2->jelek
                                             : (ujJelek.resize(r1->jelek.size()), ujJelek);
  for (std::size_t i = 0; i < ide.size(); ++i) {
    ide[i] = es ? r1->jelek[i] & r2->jelek[i] : r1->jelek[i] | r2->jelek[i];
  }
  eredmeny->jelek = std::move(ide);
  if (!eredmeny->sorrendben) {
    eredmeny->kulcsszo = es ? "AND" : "OR";
    eredmeny->bal = r1;
    eredmeny->jobb = r2;
    if (!kell(*r1)) r1->jelek = {};
    if (!kell(*r2)) r2->jelek = {};
  }
  return eredmeny;
}

// Builds without recursion: a selection waits on the stack until the
// operands it is built from are.
parancsfd::tablaPtr parancsfd::kifejt(const kivalasztasPtr& gyoker, const tabla& r) {
  std::vector<kivalasztas*> verem{gyoker.get()};
  while (!verem.empty()) {
    kivalasztas& k = *verem.back();
    if (k.sorok) {
      verem.pop_back();
      continue;
    }
    if (k.sorrendben) {
      k.sorok = uj(kivalogat(std::move(k.nev), std::move(k.jelek), r));
      verem.pop_back();
      continue;
    }
    const std::size_t elotte = verem.size();
    if (!k.jobb->sorok) verem.push_back(k.jobb.get());
    if (!k.bal->sorok) verem.push_back(k.bal.get());
    if (verem.size() != elotte) continue;
    const tabla& a = *k.bal->sorok;
    const tabla& b = *k.jobb->sorok;
    k.sorok = uj(
        {std::move(k.nev), r.cimkek, k.kulcsszo == "AND" ? metszetSorok(a, b) : unionSorok(a, b)});
    k.bal.reset();
    k.jobb.reset();
    verem.pop_back();
  }
  return gyoker->sorok;
}

std::string_view parancsfd::NOT(std::string_view kulcsszo) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kEllentetek = {{
      {"EQ", "NEQ"},
      {"NEQ", "EQ"},
      {"LT", "GTE"},
      {"LTE", "GT"},
      {"GT", "LTE"},
      {"GTE", "LT"},
      {"AND", "OR"},
      {"OR", "AND"},
  }};
  for (const auto& [k, ellentet] : kEllentetek) {
    if (k == kulcsszo) return ellentet;
  }
  return kulcsszo;  // not a condition: stays unknown
}

template <class ertekTeszt>
parancsfd::kivalasztasPtr parancsfd::alapHasonlitas(std::string nev, std::string_view x,
                                                    std::string_view y, const tabla& r,
                                                    ertekTeszt megtart) {
  auto eredmeny = std::make_shared<kivalasztas>();
  eredmeny->nev = std::move(nev);
  const std::vector<oszlopHely> helyek = ketOszlop(x, y, r);
  eredmeny->jelek.resize(r.adatsorok.size());
  for (std::size_t i = 0; i < r.adatsorok.size(); ++i) {
    const ertekPar par = ketErtek(r.adatsorok[i], helyek[0].hely, helyek[1].hely);
    if (!par.vanA) rovidAdatsor(helyek[0].nev, r, i, ertekSzam(r.adatsorok[i]));
    if (!par.vanB) rovidAdatsor(helyek[1].nev, r, i, ertekSzam(r.adatsorok[i]));
    const bool marad = megtart(par.a, par.b);
    eredmeny->jelek[i] = marad ? 1 : 0;
    eredmeny->legfeljebb += marad ? 1 : 0;
  }
  return eredmeny;
}

// A comparison named by keyword `k`; `feltetel` is its text, for errors.
parancsfd::kivalasztasPtr parancsfd::hasonlitas(std::string_view k, const hivas& h,
                                                std::string_view feltetel, const tabla& r) {
  if (k == "EQ") return EQ(h.elso, h.masodik, r);
  if (k == "NEQ") return NEQ(h.elso, h.masodik, r);
  if (k == "LT") return LT(h.elso, h.masodik, r);
  if (k == "LTE") return LTE(h.elso, h.masodik, r);
  if (k == "GT") return GT(h.elso, h.masodik, r);
  if (k == "GTE") return GTE(h.elso, h.masodik, r);
  ismeretlenFeltetel(feltetel);
}

parancsfd::kivalasztasPtr parancsfd::EQ(std::string_view x, std::string_view y, const tabla& r) {
  return alapHasonlitas(hasonlitasNev("EQ", x, y, r), x, y, r,
                        [](std::string_view a, std::string_view b) { return a == b; });
}

parancsfd::kivalasztasPtr parancsfd::LT(std::string_view x, std::string_view y, const tabla& r) {
  // Texts compare bytes as unsigned values, a proper prefix first.
  return alapHasonlitas(hasonlitasNev("LT", x, y, r), x, y, r,
                        [](std::string_view a, std::string_view b) { return a < b; });
}

parancsfd::kivalasztasPtr parancsfd::LTE(std::string_view x, std::string_view y, const tabla& r) {
  return osszekot("OR", LT(x, y, r), EQ(x, y, r));
}

// NEQ, GT and GTE are r minus the rows that meet the opposite comparison.
// Those include every copy of every such row, so the difference is r with
// exactly those rows left out, under the difference's name.

parancsfd::kivalasztasPtr parancsfd::NEQ(std::string_view x, std::string_view y, const tabla& r) {
  return alapHasonlitas(r.nev + " MINUS " + hasonlitasNev("EQ", x, y, r), x, y, r,
                        [](std::string_view a, std::string_view b) { return a != b; });
}

parancsfd::kivalasztasPtr parancsfd::GT(std::string_view x, std::string_view y, const tabla& r) {
  return alapHasonlitas(
      r.nev + " MINUS " + hasonlitasNev("LT", x, y, r) + " UNION " + hasonlitasNev("EQ", x, y, r),
      x, y, r, [](std::string_view a, std::string_view b) { return b < a; });
}

parancsfd::kivalasztasPtr parancsfd::GTE(std::string_view x, std::string_view y, const tabla& r) {
  return alapHasonlitas(r.nev + " MINUS " + hasonlitasNev("LT", x, y, r), x, y, r,
                        [](std::string_view a, std::string_view b) { return !(a < b); });
}

tabla parancsfd::AND(const tabla& r1, const tabla& r2) {
  return {nevOssze(r1.nev, " MINUS ", nevOssze(r1.nev, " MINUS ", r2.nev)), r1.cimkek,
          metszetSorok(r1, r2)};
}

tabla parancsfd::OR(const tabla& r1, const tabla& r2) { return union_v(r1, r2); }

std::string parancsfd::hasonlitasNev(std::string_view kulcsszo, std::string_view x,
                                     std::string_view y, const tabla& r) {
  return r.nev + kulcsszo + "(" + x + "," + y + ")";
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

void parancsfd::foglal(std::string_view szoveg, std::size_t bajt) {
  const std::size_t uj = osszeg(foglalt_, bajt);
  if (uj <= keret_) {
    foglalt_ = uj;
    return;
  }
  constexpr std::size_t kMB = std::size_t{1} << 20;
  throw hiba("Tul nagy eredmeny", parancs_, szoveg,
             "Legalabb " + std::to_string(uj / kMB) + " MB kellene, a gepen " +
                 std::to_string(keret_ / kMB) + " MB szabad.");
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

void parancsfd::rovidAdatsor(std::string_view nev, const tabla& r, std::size_t sorszam,
                             std::size_t ertekek) const {
  throw hiba("Rovid adatsor", parancs_, nev,
             "Tabla: " + r.nev + ", " + std::to_string(sorszam + 1) + ". sor, " +
                 std::to_string(ertekek) + " ertek.");
}
