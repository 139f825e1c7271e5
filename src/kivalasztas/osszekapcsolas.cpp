#include "kivalasztas/osszekapcsolas.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <tuple>
#include <utility>

#include "alap/ketszalon.h"
#include "sorok/keret.h"
#include "sorok/sormuveletek.h"

namespace {

// Where each factor's columns start among the relation's positions.
std::vector<std::size_t> kezdetek(const std::vector<szorzatAlak::tenyezo>& tenyezok) {
  std::vector<std::size_t> k;
  std::size_t hely = 0;
  for (const szorzatAlak::tenyezo& t : tenyezok) {
    k.push_back(hely);
    hely += t.oszlopok;
  }
  return k;
}

// The order of two codes as a bit of kivalasztas::rendek::maszk, with no
// branch: which one comes first is as good as a coin toss, which the
// processor would guess wrong half the time.
unsigned rendBit(std::uint32_t x, std::uint32_t y) {
  return 1U << (static_cast<unsigned>(x > y) + static_cast<unsigned>(x >= y));
}

// Where `ertek` goes among `ertekek`, sorted and each once, as kodolt codes it.
std::uint32_t kodja(const std::vector<std::string_view>& ertekek, std::string_view ertek) {
  const auto hely = std::lower_bound(ertekek.begin(), ertekek.end(), ertek, szovegElobb);
  const bool van = hely != ertekek.end() && szovegEgyenlo(*hely, ertek);
  return static_cast<std::uint32_t>(2 * (hely - ertekek.begin()) + (van ? 1 : 0));
}

// The factor and its column that a position names. A factor without
// columns starts where the next one does, so the last to start there is it.
std::pair<std::size_t, std::size_t> hova(const std::vector<std::size_t>& kezdet, std::size_t hely) {
  const auto f = static_cast<std::size_t>(std::upper_bound(kezdet.begin(), kezdet.end(), hely) -
                                          kezdet.begin() - 1);
  return {f, hely - kezdet[f]};
}

// Asks for a row's text: the first byte and the last, which a line of a few
// dozen bytes has in a second cache line as often as not, and which the
// report reads first (see sorkentIrhato).
void szovegetElore(adatsor sor) {
  if (sor.empty()) return;
  ::elore(sor.front().data());
  if (!sor.back().empty()) ::elore(&sor.back().back());
}

}  // namespace

osszekapcsolas::osszekapcsolas(const szorzatAlak& alak, const kivalasztas& feltetel) {
  tervez(alak, feltetel);
}

// Compiles a part without recursion: the steps are its comparisons from left
// to right, and a node's first step is that of its first operand. A node's
// targets are kept as the number of the node they lead to until every
// node's first step is known.
osszekapcsolas::program osszekapcsolas::fordit(const kivalasztas& resz,
                                               std::vector<const kivalasztas*>& levelek) {
  struct feladat {
    const kivalasztas* k;
    std::size_t igaz;
    std::size_t hamis;
    std::size_t szam;
  };
  std::vector<std::size_t> elsoLepes{0};
  const auto ujCsomopont = [&elsoLepes] {
    elsoLepes.push_back(0);
    return elsoLepes.size() - 1;
  };
  program p;
  levelek.clear();
  std::vector<feladat> verem{{&resz, kIgaz, kHamis, 0}};
  while (!verem.empty()) {
    const feladat f = verem.back();
    verem.pop_back();
    elsoLepes[f.szam] = p.size();
    if (!f.k->osszekotes()) {
      p.push_back({f.k->teszt(), 0, 0, kNincs, f.igaz, f.hamis, f.k->kimenet().maszk()});
      levelek.push_back(f.k);
      continue;
    }
    // The first operand goes on to the second where it decides nothing alone.
    const std::size_t jobb = ujCsomopont();
    verem.push_back({f.k->jobb().get(), f.igaz, f.hamis, jobb});
    const std::size_t bal = ujCsomopont();
    verem.push_back(f.k->es() ? feladat{f.k->bal().get(), jobb, f.hamis, bal}
                              : feladat{f.k->bal().get(), f.igaz, jobb, bal});
  }
  const auto cel = [&elsoLepes](std::size_t c) { return c >= kHamis ? c : elsoLepes[c]; };
  for (lepes& l : p) {
    l.igaz = cel(l.igaz);
    l.hamis = cel(l.hamis);
  }
  return p;
}

void osszekapcsolas::tervez(const szorzatAlak& alak, const kivalasztas& feltetel) {
  if (alak.tagolhato()) {
    for (const szorzatAlak::tenyezo& t : alak.tenyezok()) szintek_.emplace_back().sorok = t.sorok;
    kezdet_ = kezdetek(alak.tenyezok());
  } else {
    szintek_.emplace_back().sorok = alak.egesz();
    kezdet_ = {0};
  }
  std::vector<program> reszek;
  std::vector<std::vector<const kivalasztas*>> levelek;
  reszekreBont(feltetel, reszek, levelek);
  ertekHelyekOszt(levelek);
  for (std::size_t r = 0; r < reszek.size(); ++r) elhelyez(std::move(reszek[r]), levelek[r]);
  kodokOszt();
  jelolOlvasottakat();
  probakOszt();
  mindKulcsos_ = std::all_of(szintek_.begin() + 1, szintek_.end(),
                             [](const szint& sz) { return sz.kulcsOszlop.has_value(); });
}

// The parts are the operands of the top-level ANDs, from left to right.
void osszekapcsolas::reszekreBont(const kivalasztas& feltetel, std::vector<program>& reszek,
                                  std::vector<std::vector<const kivalasztas*>>& levelek) {
  for (std::vector<const kivalasztas*> verem{&feltetel}; !verem.empty();) {
    const kivalasztas* k = verem.back();
    verem.pop_back();
    if (k->osszekotes() && k->es()) {
      verem.push_back(k->jobb().get());
      verem.push_back(k->bal().get());
    } else {
      levelek.emplace_back();
      reszek.push_back(fordit(*k, levelek.back()));
    }
  }
}

// Every column a comparison reads gets a slot for its value, each factor's
// in ascending order.
void osszekapcsolas::ertekHelyekOszt(const std::vector<std::vector<const kivalasztas*>>& levelek) {
  for (const std::vector<const kivalasztas*>& l : levelek) {
    for (const kivalasztas* k : l) {
      for (const std::size_t hely : {k->x(), k->y()}) {
        const auto [f, oszlop] = hova(kezdet_, hely);
        szintek_[f].oszlopok.push_back(oszlop);
      }
    }
  }
  for (szint& sz : szintek_) {
    std::sort(sz.oszlopok.begin(), sz.oszlopok.end());
    sz.oszlopok.erase(std::unique(sz.oszlopok.begin(), sz.oszlopok.end()), sz.oszlopok.end());
    sz.elsoErtek = ertekSzam_;
    ertekSzam_ += sz.oszlopok.size();
  }
}

std::pair<std::size_t, std::size_t> osszekapcsolas::ertekHely(std::size_t hely) const {
  const auto [f, oszlop] = hova(kezdet_, hely);
  const std::vector<std::size_t>& o = szintek_[f].oszlopok;
  return {f, szintek_[f].elsoErtek + static_cast<std::size_t>(
                                         std::lower_bound(o.begin(), o.end(), oszlop) - o.begin())};
}

// A part goes to the last factor it reads: among its own parts when that is
// the only one (but the first factor's, tested as its rows come), as the
// factor's index when it is the first equality of it with an earlier
// factor, and otherwise among the parts tested on each combination.
void osszekapcsolas::elhelyez(program p, const std::vector<const kivalasztas*>& levelek) {
  // The factor of each step's two values, and whether one factor is all it reads.
  std::vector<std::pair<std::size_t, std::size_t>> tenyezo(p.size());
  bool egyTenyezo = true;
  std::size_t utolso = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    std::tie(tenyezo[i].first, p[i].x) = ertekHely(levelek[i]->x());
    std::tie(tenyezo[i].second, p[i].y) = ertekHely(levelek[i]->y());
    egyTenyezo =
        egyTenyezo && tenyezo[i].first == tenyezo[0].first && tenyezo[i].second == tenyezo[0].first;
    utolso = std::max({utolso, tenyezo[i].first, tenyezo[i].second});
  }
  szint& sz = szintek_[utolso];
  // Large factors are neither indexed nor listed by row numbers of 32 bits.
  const bool kicsi = sz.sorok->size() < kulcsIndex::kNincs;
  if (egyTenyezo && utolso > 0 && kicsi) {
    sz.sajat.push_back(std::move(p));
    return;
  }
  if (p.size() == 1 && levelek[0]->egyenloseg() && !egyTenyezo && !sz.kulcsOszlop && kicsi) {
    const bool xItt = tenyezo[0].first == utolso;
    sz.kulcsOszlop = (xItt ? p[0].x : p[0].y) - sz.elsoErtek;
    sz.probaErtek = xItt ? p[0].y : p[0].x;
    return;
  }
  if (!egyTenyezo) {
    // A comparison within one factor is tested once for each of its rows.
    for (std::size_t i = 0; i < p.size(); ++i) {
      if (tenyezo[i].first != tenyezo[i].second) continue;
      szintek_[tenyezo[i].first].jelek.push_back({p[i], jelSzam_});
      p[i].jel = jelSzam_++;
    }
  }
  sz.kozos.push_back(std::move(p));
}

std::size_t osszekapcsolas::ertekSzintje(std::size_t ertek) const {
  std::size_t j = 0;
  while (ertek >= szintek_[j].elsoErtek + szintek_[j].oszlopok.size()) ++j;
  return j;
}

std::size_t osszekapcsolas::kodoltHely(szint& sz, std::size_t oszlop) {
  for (std::size_t k = 0; k < sz.kodoltak.size(); ++k) {
    if (sz.kodoltak[k].oszlop == oszlop) return k;
  }
  sz.kodoltak.push_back({oszlop, kodSzam_++, {}, {}});
  return sz.kodoltak.size() - 1;
}

// A comparison of a factor walked row by row with an earlier factor is
// tested on every combination of their rows: it compares codes. A factor
// found by lookup, or one whose earlier factors make few combinations, has
// each of its values compared a few times only: its codes would cost more
// time and memory than they save.
void osszekapcsolas::kodokOszt() {
  constexpr std::size_t kLegtobbSor = std::size_t{1} << 31;  // codes of 32 bits
  std::size_t elotte = 1;                                    // combinations of the factors before j
  for (std::size_t j = 1; j < szintek_.size(); ++j) {
    elotte = szorzat(elotte, szintek_[j - 1].sorok->size());
    szint& sz = szintek_[j];
    if (sz.kulcsOszlop || sz.sorok->size() >= kLegtobbSor || elotte < kodHatar) continue;
    for (program& p : sz.kozos) {
      for (lepes& l : p) {
        const bool xItt = ertekSzintje(l.x) == j;
        if (l.jel != kNincs || xItt == (ertekSzintje(l.y) == j)) continue;
        const std::size_t itt = xItt ? l.x : l.y;
        const std::size_t ott = xItt ? l.y : l.x;
        const std::size_t o = kodoltHely(sz, itt - sz.elsoErtek);
        std::vector<kodolas>& kk = szintek_[ertekSzintje(ott)].kodolasok;
        auto k = std::find_if(kk.begin(), kk.end(), [&](const kodolas& m) {
          return m.ertek == ott && m.szint == j && m.oszlop == o;
        });
        if (k == kk.end()) k = kk.insert(kk.end(), {ott, j, o, kodSzam_++});
        l.x = xItt ? sz.kodoltak[o].kod : k->kod;
        l.y = xItt ? k->kod : sz.kodoltak[o].kod;
        l.kodolt = true;
      }
    }
  }
}

// The last factor's rows are tested on their codes alone where nothing else
// is read from them.
void osszekapcsolas::probakOszt() {
  szint& sz = szintek_.back();
  if (szintek_.size() < 2 || sz.kulcsOszlop || !sz.jelek.empty() || !sz.tartott.empty()) return;
  std::vector<kodProba> probak;
  for (const program& p : sz.kozos) {
    if (p.size() != 1 || !p[0].kodolt) return;
    const lepes& l = p[0];
    for (std::size_t k = 0; k < sz.kodoltak.size(); ++k) {
      const std::size_t kod = sz.kodoltak[k].kod;
      if (kod == l.x || kod == l.y)
        probak.push_back({k, kod == l.x ? l.y : l.x, l.rendek, kod == l.x});
    }
  }
  sz.probak = std::move(probak);
}

// The values a part or a lookup reads once its rows are chosen. The key of
// an index is the value looked up, so that is not read from the row; a
// value compared by its code is read only to code an earlier factor's.
void osszekapcsolas::jelolOlvasottakat() {
  std::vector<bool> olvasott(ertekSzam_, false);
  for (const szint& sz : szintek_) {
    for (const program& p : sz.kozos) {
      for (const lepes& l : p) {
        if (l.jel != kNincs || l.kodolt) continue;
        olvasott[l.x] = true;
        olvasott[l.y] = true;
      }
    }
    for (const kodolas& k : sz.kodolasok) olvasott[k.ertek] = true;
    if (sz.kulcsOszlop) olvasott[sz.probaErtek] = true;
  }
  for (szint& sz : szintek_) {
    for (std::size_t k = 0; k < sz.oszlopok.size(); ++k) {
      if (k != sz.kulcsOszlop && olvasott[sz.elsoErtek + k]) sz.tartott.push_back(k);
    }
  }
}

// The values read once a row is chosen are kept in arrays by row: one read
// of an array, not a walk along the row's text, for each row chosen.
std::size_t osszekapcsolas::becsles() const {
  std::size_t bajt = 0;
  for (std::size_t j = 1; j < szintek_.size(); ++j) {
    const szint& sz = szintek_[j];
    const std::size_t n = sz.sorok->size();
    bajt = osszeg(bajt, epitesMeret(*sz.sorok));
    bajt = osszeg(bajt, szorzat(n, sz.jelek.size()));
    bajt = osszeg(bajt, szorzat(n, sz.tartott.size() * sizeof(std::string_view)));
    // A column's codes, its values in order, and its values as read.
    bajt = osszeg(bajt, szorzat(n, sz.kodoltak.size() *
                                       (sizeof(std::uint32_t) + 2 * sizeof(std::string_view))));
    if (sz.kulcsOszlop) {
      bajt = osszeg(bajt, kulcsIndex::meret(n));
    } else if (!sz.sajat.empty()) {
      bajt = osszeg(bajt, szorzat(n, sizeof(std::uint32_t)));
    }
  }
  return bajt;
}

// Two or more later factors are built on two threads, the first half on
// this one, where they are large and each is the lines of a text of its
// own: then none reads rows that another one holds as they are built.
void osszekapcsolas::epit() {
  const std::size_t n = szintek_.size();
  const auto epitSzintek = [this](std::size_t tol, std::size_t ig) {
    for (std::size_t j = tol; j < ig; ++j) epitSzint(szintek_[j]);
  };
  std::size_t sorok = 0;
  for (std::size_t j = 1; j < n; ++j) sorok += szintek_[j].sorok->size();
  if (n < 3 || sorok < ketSzalHatar || !kulonSzovegekbol()) {
    epitSzintek(1, n);
    return;
  }
  const std::size_t fel = 1 + (n - 1) / 2;
  ketSzalon([&] { epitSzintek(1, fel); }, [&] { epitSzintek(fel, n); });
}

bool osszekapcsolas::kulonSzovegekbol() const {
  for (std::size_t j = 1; j < szintek_.size(); ++j) {
    const adatsorTar& sorok = *szintek_[j].sorok;
    if (!sorok.szovegbol()) return false;
    for (std::size_t k = 1; k < j; ++k) {
      if (sorok.kozos(*szintek_[k].sorok)) return false;
    }
  }
  return true;
}

void osszekapcsolas::epitSzint(szint& sz) const {
  sz.sorok->tart();
  const adatsorTar& sorok = *sz.sorok;
  const std::size_t n = sorok.size();
  sz.jelErtekek.resize(sz.jelek.size());
  for (nagyTomb<std::uint8_t>& j : sz.jelErtekek) nagyKitolt(j, n);
  sz.ertekek.resize(sz.tartott.size());
  for (nagyTomb<std::string_view>& e : sz.ertekek) nagyKitolt(e, n);
  if (sz.kulcsOszlop) {
    sz.index = std::make_unique<kulcsIndex>(n);
  } else if (!sz.sajat.empty()) {
    sz.jeloltek.reserve(n);
  }
  // Rows go into the index a few rows after their slot is asked for.
  constexpr std::size_t kElore = 8;
  struct varo {
    std::uint32_t sor;
    std::string_view ertek;
    std::uint64_t hasitas;
  };
  std::array<varo, kElore> varok{};
  std::size_t varoSzam = 0;
  const auto betesz = [&](std::uint32_t sor, std::string_view ertek) {
    varo& v = varok[varoSzam++ % kElore];
    if (varoSzam > kElore) sz.index->hozzaad(v.sor, v.ertek, v.hasitas);
    v = {sor, ertek, kulcsIndex::hasitas(ertek)};
    sz.index->elore(v.hasitas);
  };
  allapot a = ujAllapot();
  std::vector<std::vector<std::string_view>> kodolando(sz.kodoltak.size());
  for (std::vector<std::string_view>& k : kodolando) k.resize(n);
  // An index takes its rows last first (see kulcsIndex::hozzaad).
  for (std::size_t k = 0; k < n; ++k) {
    const std::size_t i = sz.index ? n - 1 - k : k;
    kivesz(sz, sorok[i], a);
    jelol(sz, a);
    for (std::size_t m = 0; m < sz.kodoltak.size(); ++m) {
      kodolando[m][i] = a.ertek[sz.elsoErtek + sz.kodoltak[m].oszlop];
    }
    for (std::size_t m = 0; m < sz.jelek.size(); ++m) sz.jelErtekek[m][i] = a.jel[sz.jelek[m].jel];
    if (!mind(sz.sajat, a)) continue;
    for (std::size_t t = 0; t < sz.tartott.size(); ++t) {
      sz.ertekek[t][i] = a.ertek[sz.elsoErtek + sz.tartott[t]];
    }
    const auto sor = static_cast<std::uint32_t>(i);
    if (sz.index) {
      betesz(sor, a.ertek[sz.elsoErtek + *sz.kulcsOszlop]);
    } else if (!sz.sajat.empty()) {
      sz.jeloltek.push_back(sor);
    }
  }
  for (std::size_t k = varoSzam > kElore ? varoSzam - kElore : 0; k < varoSzam; ++k) {
    const varo& v = varok[k % kElore];
    sz.index->hozzaad(v.sor, v.ertek, v.hasitas);
  }
  for (std::size_t m = 0; m < sz.kodoltak.size(); ++m) epitKodok(sz.kodoltak[m], kodolando[m]);
}

void osszekapcsolas::epitKodok(kodolt& k, const std::vector<std::string_view>& ertekek) {
  k.ertekek = ertekek;
  std::sort(k.ertekek.begin(), k.ertekek.end(), szovegElobb);
  k.ertekek.erase(std::unique(k.ertekek.begin(), k.ertekek.end(), szovegEgyenlo), k.ertekek.end());
  k.kodok.resize(ertekek.size());
  for (std::size_t i = 0; i < ertekek.size(); ++i) k.kodok[i] = kodja(k.ertekek, ertekek[i]);
}

// The codes of the row's values among later factors' columns.
void osszekapcsolas::kodol(const szint& sz, allapot& a) const {
  for (const kodolas& k : sz.kodolasok) {
    a.kod[k.kod] = kodja(szintek_[k.szint].kodoltak[k.oszlop].ertekek, a.ertek[k.ertek]);
  }
}

osszekapcsolas::allapot osszekapcsolas::ujAllapot() const {
  allapot a;
  a.ertek.resize(ertekSzam_);
  a.kod.resize(kodSzam_);
  a.jel.resize(jelSzam_);
  a.sor.resize(szintek_.size());
  a.poz.resize(szintek_.size());
  a.tobb.resize(szintek_.size());
  return a;
}

void osszekapcsolas::kivesz(const szint& sz, adatsor sor, allapot& a) const {
  if (sz.oszlopok.empty()) return;
  std::size_t k = 0;
  std::size_t i = 0;
  ertekenkent(sor, [&](std::string_view nyers) {
    if (i++ != sz.oszlopok[k]) return true;
    a.ertek[sz.elsoErtek + k] = idezojelNelkul(nyers);
    return ++k < sz.oszlopok.size();
  });
}

void osszekapcsolas::jelol(const szint& sz, allapot& a) const {
  for (const jeles& j : sz.jelek) {
    a.jel[j.jel] = j.hasonlitas.teszt(a.ertek[j.hasonlitas.x], a.ertek[j.hasonlitas.y]) ? 1 : 0;
  }
}

void osszekapcsolas::valaszt(std::size_t melyseg, allapot& a) const {
  const szint& sz = szintek_[melyseg];
  const std::size_t sor = a.sor[melyseg];
  for (std::size_t t = 0; t < sz.tartott.size(); ++t) {
    a.ertek[sz.elsoErtek + sz.tartott[t]] = sz.ertekek[t][sor];
  }
  if (sz.kulcsOszlop) a.ertek[sz.elsoErtek + *sz.kulcsOszlop] = a.ertek[sz.probaErtek];
  for (std::size_t m = 0; m < sz.jelek.size(); ++m) a.jel[sz.jelek[m].jel] = sz.jelErtekek[m][sor];
  for (const kodolt& k : sz.kodoltak) a.kod[k.kod] = k.kodok[sor];
  kodol(sz, a);
}

// The first row of the factor at `melyseg` to try with the rows chosen
// before it, or kNincs.
std::size_t osszekapcsolas::kezd(std::size_t melyseg, allapot& a) const {
  const szint& sz = szintek_[melyseg];
  if (sz.index) {
    // The second factor's rows were looked up with its first factor's row.
    const kulcsIndex::sorok s = melyseg == 1 ? a.talalat : sz.index->keres(a.ertek[sz.probaErtek]);
    a.tobb[melyseg] = s.tobb ? 1 : 0;
    return s.elso == kulcsIndex::kNincs ? kNincs : s.elso;
  }
  if (!sz.sajat.empty()) {
    a.poz[melyseg] = 0;
    return sz.jeloltek.empty() ? kNincs : sz.jeloltek[0];
  }
  return sz.sorok->empty() ? kNincs : 0;
}

std::size_t osszekapcsolas::tovabb(std::size_t melyseg, allapot& a) const {
  const szint& sz = szintek_[melyseg];
  const std::size_t sor = a.sor[melyseg];
  if (sz.index) {
    if (a.tobb[melyseg] == 0) return kNincs;
    const std::uint32_t k = sz.index->kovetkezo(static_cast<std::uint32_t>(sor));
    return k == kulcsIndex::kNincs ? kNincs : k;
  }
  if (!sz.sajat.empty()) {
    const std::size_t poz = ++a.poz[melyseg];
    return poz < sz.jeloltek.size() ? sz.jeloltek[poz] : kNincs;
  }
  return sor + 1 < sz.sorok->size() ? sor + 1 : kNincs;
}

bool osszekapcsolas::teljesul(const program& p, const allapot& a) {
  std::size_t i = 0;
  for (;;) {
    const lepes& l = p[i];
    bool igaz;
    if (l.jel != kNincs) {
      igaz = a.jel[l.jel] != 0;
    } else if (l.kodolt) {
      igaz = (l.rendek & rendBit(a.kod[l.x], a.kod[l.y])) != 0;
    } else {
      igaz = l.teszt(a.ertek[l.x], a.ertek[l.y]);
    }
    i = igaz ? l.igaz : l.hamis;
    if (i >= kHamis) return i == kIgaz;
  }
}

bool osszekapcsolas::mind(const std::vector<program>& reszek, const allapot& a) {
  return std::all_of(reszek.begin(), reszek.end(),
                     [&a](const program& p) { return teljesul(p, a); });
}

// Looks up the second factor's rows for a batch of the first factor's rows,
// whose slots were asked for, and asks for the values the first rows found
// will have read and for where their key's next row is kept, then for
// their text, and last, for a key of more rows, for the second row's values
// and where the third is kept: rows are read one after another along a key,
// each a cache miss of its own. Each step walks the batch on its own, so
// that a load that waits holds up no ask for the rows after it.
template <class V, class E>
void osszekapcsolas::elorekeres(std::vector<V>& kotet, E ertekei) const {
  const szint& sz = szintek_[1];
  const std::size_t proba = sz.probaErtek - szintek_[0].elsoErtek;
  for (std::size_t r = 0; r < kotet.size(); ++r) {
    kotet[r].talalat =
        sz.index->keres(ertekei(r)[static_cast<std::ptrdiff_t>(proba)], kotet[r].hasitas);
    if (kotet[r].talalat.elso == kulcsIndex::kNincs) continue;
    for (const nagyTomb<std::string_view>& e : sz.ertekek) ::elore(&e[kotet[r].talalat.elso]);
    if (kotet[r].talalat.tobb) sz.index->kovetkezoElore(kotet[r].talalat.elso);
  }
  for (const V& v : kotet) {
    if (v.talalat.elso == kulcsIndex::kNincs) continue;
    for (const nagyTomb<std::string_view>& e : sz.ertekek) ::elore(e[v.talalat.elso].data());
  }
  for (const V& v : kotet) {
    if (v.talalat.elso == kulcsIndex::kNincs || !v.talalat.tobb) continue;
    const std::uint32_t masodik = sz.index->kovetkezo(v.talalat.elso);
    if (masodik == kulcsIndex::kNincs) continue;
    sz.index->kovetkezoElore(masodik);
    for (const nagyTomb<std::string_view>& e : sz.ertekek) ::elore(&e[masodik]);
  }
  // A third factor found by lookup: its slots too, for the first rows found.
  if (szintek_.size() < 3 || !szintek_[2].index) return;
  const std::size_t harmadik = szintek_[2].probaErtek;
  const auto tartott = std::find_if(sz.tartott.begin(), sz.tartott.end(),
                                    [&](std::size_t k) { return sz.elsoErtek + k == harmadik; });
  for (std::size_t r = 0; r < kotet.size(); ++r) {
    const std::uint32_t sor = kotet[r].talalat.elso;
    if (sor == kulcsIndex::kNincs) continue;
    std::string_view ertek = ertekei(r)[static_cast<std::ptrdiff_t>(proba)];  // the key
    if (harmadik < sz.elsoErtek) {
      ertek = ertekei(r)[static_cast<std::ptrdiff_t>(harmadik - szintek_[0].elsoErtek)];
    } else if (tartott != sz.tartott.end()) {
      ertek = sz.ertekek[static_cast<std::size_t>(tartott - sz.tartott.begin())][sor];
    }
    szintek_[2].index->elore(kulcsIndex::hasitas(ertek));
  }
}

// Depth first: the first factor's rows are walked, and below each the later
// factors' rows are tried in turn, each depth in ascending order. The first
// factor's rows are taken a few at a time, so that the cache misses of the
// second factor's lookups overlap: the slots are asked for as the rows
// come, then looked up together, then the rows found and their text are
// asked for together, before any is read.
template <class F>
void osszekapcsolas::keres(F talalat, const elsoResz& r) const {
  constexpr std::size_t kKotet = 16;
  const szint& sz0 = szintek_[0];
  const kulcsIndex* index = szintek_.size() > 1 ? szintek_[1].index.get() : nullptr;
  allapot a = ujAllapot();
  // The rows of a batch that pass the first factor's parts: their pieces,
  // the values read from them, and the hash of what they look up.
  struct varo {
    std::size_t elsoSzam;
    std::size_t darabok;
    std::uint64_t hasitas;
    kulcsIndex::sorok talalat;
  };
  std::vector<varo> kotet;
  std::vector<std::string_view> darabok;
  std::vector<std::string_view> ertekek;
  const auto ertekekbol = [&](std::size_t r) {
    return ertekek.begin() + static_cast<std::ptrdiff_t>(r * sz0.oszlopok.size());
  };
  const auto feldolgoz = [&] {
    if (index != nullptr) elorekeres(kotet, [&](std::size_t r) { return ertekekbol(r); });
    std::size_t eleje = 0;
    for (std::size_t r = 0; r < kotet.size(); ++r) {
      a.elso = adatsor(darabok.data() + eleje, kotet[r].darabok);
      eleje += kotet[r].darabok;
      a.elsoSzam = kotet[r].elsoSzam;
      std::copy(ertekekbol(r), ertekekbol(r + 1),
                a.ertek.begin() + static_cast<std::ptrdiff_t>(sz0.elsoErtek));
      jelol(sz0, a);
      a.talalat = kotet[r].talalat;
      kodol(sz0, a);
      melyebb(a, talalat);
    }
    kotet.clear();
    darabok.clear();
    ertekek.clear();
  };
  std::size_t elsoSzam = 0;
  reszBejar(r, [&](adatsor sor) {
    a.elso = sor;
    a.elsoSzam = elsoSzam++;
    kivesz(sz0, sor, a);
    jelol(sz0, a);
    if (!mind(sz0.kozos, a)) return;
    if (szintek_.size() == 1) {
      talalat(a);
      return;
    }
    std::uint64_t h = 0;
    if (index != nullptr) {
      h = kulcsIndex::hasitas(a.ertek[szintek_[1].probaErtek]);
      index->elore(h);
    }
    kotet.push_back({a.elsoSzam, sor.size(), h, {}});
    darabok.insert(darabok.end(), sor.begin(), sor.end());
    const auto ertek0 = a.ertek.begin() + static_cast<std::ptrdiff_t>(sz0.elsoErtek);
    ertekek.insert(ertekek.end(), ertek0,
                   ertek0 + static_cast<std::ptrdiff_t>(sz0.oszlopok.size()));
    if (kotet.size() == kKotet) feldolgoz();
  });
  feldolgoz();
}

template <class F>
void osszekapcsolas::reszBejar(const elsoResz& r, F f) const {
  const adatsorTar& sorok = *szintek_[0].sorok;
  if (r.szoveg) {
    sorokSzovegbol(*r.szoveg, f);
  } else if (r.eleje == 0 && r.vege == sorok.size()) {
    sorok.bejar(f);
  } else {
    for (std::size_t i = r.eleje; i < r.vege; ++i) f(sorok[i]);
  }
}

// The rows a search tries: each of the first factor's, with every row of
// each later factor walked row by row (one found by lookup tries a few).
std::size_t osszekapcsolas::probaSzam() const {
  std::size_t db = szintek_[0].sorok->size();
  for (std::size_t j = 1; j < szintek_.size(); ++j) {
    if (!szintek_[j].kulcsOszlop)
      db = szorzat(db, std::max<std::size_t>(szintek_[j].sorok->size(), 1));
  }
  return db;
}

// The first factor's rows in up to kReszek runs where the search tries
// many rows and they can be cut: the lines of its text, cut at the first
// line feed past each share of its bytes, or its rows kept, by number.
// Otherwise all of them.
std::vector<osszekapcsolas::elsoResz> osszekapcsolas::elsoReszek() const {
  const adatsorTar& sorok = *szintek_[0].sorok;
  const std::size_t n = sorok.size();
  const std::optional<std::string_view>& szoveg = sorok.szovegbol();
  if (n < 2 || probaSzam() < ketSzalHatar || (!szoveg && !sorok.kesz())) {
    return {{szoveg, 0, n, 1}};
  }
  const std::size_t db = std::min(kReszek, n);
  std::vector<elsoResz> reszek;
  std::size_t eleje = 0;
  for (std::size_t k = 1; k <= db; ++k) {
    if (!szoveg) {
      reszek.push_back({{}, eleje, n * k / db, db});
      eleje = reszek.back().vege;
      continue;
    }
    const std::size_t vege =
        k == db ? szoveg->size()
                : std::min(szoveg->find('\n', szoveg->size() * k / db), szoveg->size());
    if (vege < eleje) continue;
    reszek.push_back({szoveg->substr(eleje, vege - eleje), 0, 0, db});
    eleje = vege + 1;
    if (eleje >= szoveg->size()) break;
  }
  // Long lines of a text make fewer runs than asked for.
  for (elsoResz& r : reszek) r.hanyad = reszek.size();
  return reszek;
}

// The last factor's rows that pass its parts with the rows chosen before it.
template <class F>
void osszekapcsolas::utolsoBejar(allapot& a, F& talalat) const {
  const std::size_t j = szintek_.size() - 1;
  const szint& sz = szintek_[j];
  // Whether a row passes is as good as a coin toss too: a run of rows is
  // tested without a branch on any, those that pass gathered, then handed on.
  constexpr std::size_t kFutam = 256;
  std::array<std::size_t, kFutam> atment{};
  const auto futam = [&](std::size_t db, const auto& sorszam) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < db; ++i) {
      const std::size_t sor = sorszam(i);
      bool jo = true;
      for (const kodProba& p : *sz.probak) {
        const std::uint32_t itt = sz.kodoltak[p.kodolt].kodok[sor];
        const std::uint32_t ott = a.kod[p.masik];
        jo &= (p.rendek & (p.ittX ? rendBit(itt, ott) : rendBit(ott, itt))) != 0;
      }
      atment[n] = sor;
      n += jo ? 1 : 0;
    }
    for (std::size_t k = 0; k < n; ++k) {
      a.sor[j] = atment[k];
      talalat(a);
    }
  };
  const std::size_t db = sz.sajat.empty() ? sz.sorok->size() : sz.jeloltek.size();
  for (std::size_t eleje = 0; eleje < db; eleje += kFutam) {
    const std::size_t hossz = std::min(kFutam, db - eleje);
    if (sz.sajat.empty()) {
      futam(hossz, [eleje](std::size_t i) { return eleje + i; });
    } else {
      futam(hossz, [&](std::size_t i) { return std::size_t{sz.jeloltek[eleje + i]}; });
    }
  }
}

// The factors after the first, for the first factor's row in `a`.
template <class F>
void osszekapcsolas::melyebb(allapot& a, F& talalat) const {
  const std::size_t n = szintek_.size();
  // The first row to try at depth j; the last factor's, where its codes
  // alone are tested, are all tried here.
  const auto kezdet = [&](std::size_t j) {
    if (j + 1 < n || !szintek_[j].probak) return kezd(j, a);
    utolsoBejar(a, talalat);
    return kNincs;
  };
  std::size_t j = 1;
  a.sor[j] = kezdet(j);
  for (;;) {
    if (a.sor[j] == kNincs) {
      if (--j == 0) return;
      a.sor[j] = tovabb(j, a);
      continue;
    }
    valaszt(j, a);
    if (mind(szintek_[j].kozos, a)) {
      if (j + 1 == n) {
        talalat(a);
      } else {
        ++j;
        a.sor[j] = kezdet(j);
        continue;
      }
    }
    a.sor[j] = tovabb(j, a);
  }
}

std::size_t osszekapcsolas::ketSzalHatar = std::size_t{1} << 16;
std::size_t osszekapcsolas::kodHatar = 32;
std::size_t osszekapcsolas::reszletMeret = std::size_t{1} << 20;

// The runs of the first factor's rows are searched on two threads, each
// taking the next run left as it is done with one, so that both are done
// at about the same time although the other work of the program may take
// a processor from either. The runs keep, together, what may be kept; the
// rows found are kept only where every run could keep them.
osszekapcsolas::darabszam osszekapcsolas::szamol(std::size_t legfeljebb) {
  const std::vector<elsoResz> reszek = elsoReszek();
  std::vector<talalatok> t(reszek.size());
  std::atomic<std::size_t> kovetkezo{0};
  tartas k{{0}, legfeljebb};
  const auto keres = [&] {
    for (std::size_t i; (i = kovetkezo.fetch_add(1)) < reszek.size();)
      t[i] = szamolResz(reszek[i], k);
  };
  if (reszek.size() > 1) {
    ketSzalon(keres, keres);
  } else {
    keres();
  }
  const bool mindTartva =
      std::all_of(t.begin(), t.end(), [](const talalatok& r) { return r.fj.has_value(); });
  darabszam d;
  for (talalatok& r : t) {
    d.sorok += r.d.sorok;
    d.darabok += r.d.darabok;
    if (mindTartva) feljegyzesek_.push_back(std::move(*r.fj));
  }
  if (!feljegyzesek_.empty()) elenged();
  reszletek_ = reszletekbe(reszek, t);
  return d;
}

// A part starts amid the first factor's rows: at a line of its text, or at
// a row it holds. Rows still to be made are built when one is asked for by
// its number, which two parts must not do at once.
bool osszekapcsolas::reszletekre() const {
  const adatsorTar& elsok = *szintek_[0].sorok;
  return szintek_.size() > 1 && !mindKulcsos_ && (elsok.szovegbol() || elsok.kesz());
}

std::vector<osszekapcsolas::elsoResz> osszekapcsolas::reszletekbe(
    const std::vector<elsoResz>& reszek, const std::vector<talalatok>& t) const {
  if (szintek_.size() == 1) return reszek.size() > 1 ? reszek : std::vector<elsoResz>{};
  if (!reszletekre() || std::any_of(t.begin(), t.end(), [](const talalatok& r) {
        return r.legnagyobb > kReszletLegfeljebb;
      })) {
    return {};
  }
  std::vector<elsoResz> reszletek;
  for (std::size_t i = 0; i < reszek.size(); ++i) {
    const elsoResz& r = reszek[i];
    // Each part runs from its cut to the line feed before the next one.
    const char* eleje = r.szoveg ? r.szoveg->data() : nullptr;
    std::size_t elsoEleje = r.eleje;
    for (const auto& [elsoSzam, sora] : t[i].vagasok) {
      if (r.szoveg) {
        reszletek.push_back(
            {std::string_view(eleje, static_cast<std::size_t>(sora - 1 - eleje)), 0, 0, r.hanyad});
        eleje = sora;
      } else {
        reszletek.push_back({{}, elsoEleje, r.eleje + elsoSzam, r.hanyad});
        elsoEleje = r.eleje + elsoSzam;
      }
    }
    if (r.szoveg) {
      const char* const vege = r.szoveg->data() + r.szoveg->size();
      reszletek.push_back(
          {std::string_view(eleje, static_cast<std::size_t>(vege - eleje)), 0, 0, r.hanyad});
    } else {
      reszletek.push_back({{}, elsoEleje, r.vege, r.hanyad});
    }
  }
  if (reszletek.size() < 2) reszletek.clear();
  return reszletek;
}

// A part after the first starts where a row found starts a first factor's
// row, once the part before it has reached reszletMeret. `tobbiBajt` is the
// most the row's later factors' rows take.
void osszekapcsolas::reszletMer(talalatok& t, const allapot& a, std::size_t tobbiBajt) const {
  if (a.elsoSzam != t.utolsoElso && t.reszBajt >= reszletMeret) {
    t.vagasok.emplace_back(a.elsoSzam, a.elso.empty() ? nullptr : a.elso.front().data());
    t.reszBajt = 0;
  }
  t.utolsoElso = a.elsoSzam;
  t.reszBajt = osszeg(t.reszBajt, osszeg(sorLegfeljebb(a.elso), tobbiBajt));
  t.legnagyobb = std::max(t.legnagyobb, t.reszBajt);
}

osszekapcsolas::talalatok osszekapcsolas::szamolResz(const elsoResz& r, tartas& k) const {
  talalatok t{};
  const bool vag = reszletekre();
  if (mindKulcsos_) t.fj.emplace().resz = r;
  std::size_t jelzett = 0;  // what this run said it keeps
  keres(
      [&](const allapot& a) {
        ++t.d.sorok;
        t.d.darabok += a.elso.size();
        std::size_t tobbiBajt = 0;  // the most the later factors' rows take
        for (std::size_t j = 1; j < szintek_.size(); ++j) {
          const adatsor sor = (*szintek_[j].sorok)[a.sor[j]];
          t.d.darabok += sor.size();
          if (vag) tobbiBajt = osszeg(tobbiBajt, sorLegfeljebb(sor));
        }
        if (vag) reszletMer(t, a, tobbiBajt);
        if (!t.fj) return;
        if (t.fj->sorok % feljegyzes::kBlokk == 0) {
          // Told in differences, which wrap around: what a run keeps can
          // shrink, as its first factor's rows are let go.
          const std::size_t most = osszeg(megtartva(*t.fj), blokkMeret());
          const std::size_t osszes = k.bajt.fetch_add(most - jelzett) + (most - jelzett);
          jelzett = most;
          if (most > k.legfeljebb || osszes > k.legfeljebb) {
            t.fj.reset();
            return;
          }
        }
        feljegyez(*t.fj, a);
      },
      r);
  return t;
}

// The rows found are read by number from now on: what the search read is
// given back, so that writing the report reuses its memory.
void osszekapcsolas::elenged() {
  for (szint& sz : szintek_) {
    sz.ertekek = {};
    sz.jelErtekek = {};
    sz.index.reset();
    sz.jeloltek = {};
  }
}

std::size_t osszekapcsolas::blokkMeret() const {
  if (futamokban()) return feljegyzes::kBlokk * sizeof(std::string_view);
  const std::size_t szelesseg = szintek_.size() - 1;
  return feljegyzes::kBlokk * (sizeof(std::size_t) + szelesseg * sizeof(std::uint32_t));
}

std::size_t osszekapcsolas::megtartott() const {
  std::size_t bajt = 0;
  for (const feljegyzes& f : feljegyzesek_) bajt = osszeg(bajt, megtartva(f));
  return bajt;
}

std::size_t osszekapcsolas::megtartva(const feljegyzes& f) const {
  const std::size_t elsok =
      f.tulSokElso ? 0 : sorokMerete(f.elsoSorai.size(), f.elsoSorai.darabSzam(), 0);
  const std::size_t blokkok = f.elsok.size() + f.futamok.size();
  return osszeg(szorzat(blokkok, blokkMeret()), elsok);
}

bool osszekapcsolas::futamokban() const {
  return szintek_.size() == 1 && szintek_[0].sorok->szovegbol().has_value();
}

// A line that follows the last run's last line lengthens that run.
void osszekapcsolas::futamotFeljegyez(feljegyzes& f, std::string_view sor) {
  ++f.sorok;
  if (!f.futamok.empty() && utanaKovetkezik(f.futamok.back().back(), sor)) {
    f.futamok.back().back() = atfogo(f.futamok.back().back(), sor);
    return;
  }
  if (f.futamok.empty() || f.futamok.back().size() == feljegyzes::kBlokk) {
    f.futamok.emplace_back().reserve(feljegyzes::kBlokk);
  }
  f.futamok.back().push_back(sor);
}

void osszekapcsolas::feljegyez(feljegyzes& f, const allapot& a) const {
  if (futamokban()) {
    futamotFeljegyez(f, a.elso.front());
    return;
  }
  const std::size_t szelesseg = szintek_.size() - 1;
  const std::size_t hely = f.sorok % feljegyzes::kBlokk;
  if (hely == 0) {
    f.elsok.emplace_back(feljegyzes::kBlokk);
    f.tobbiek.emplace_back(feljegyzes::kBlokk * szelesseg);
  }
  f.elsok.back()[hely] = a.elsoSzam;
  for (std::size_t j = 1; j <= szelesseg; ++j) {
    f.tobbiek.back()[hely * szelesseg + j - 1] = static_cast<std::uint32_t>(a.sor[j]);
  }
  ++f.sorok;
  if (f.tulSokElso) return;
  // Few: at most one for every kElsoArany rows of the first factor, so that
  // they take a fraction of what that factor's text does.
  constexpr std::size_t kElsoArany = 8;
  if (szorzat(f.sorok, kElsoArany * f.resz.hanyad) <= szintek_[0].sorok->size()) {
    f.elsoSorai.push_back(a.elso);
  } else {
    f.elsoSorai = adatsorTar();
    f.tulSokElso = true;
  }
}

// The row of the first factor's row `elso` and the later factors' rows
// `sorszam(j)`, in `ide`.
template <class S>
adatsor osszekapcsolas::osszerak(std::vector<std::string_view>& ide, adatsor elso,
                                 S sorszam) const {
  ide.clear();
  adatsorOssze(ide, elso);
  for (std::size_t j = 1; j < szintek_.size(); ++j) {
    adatsorOssze(ide, (*szintek_[j].sorok)[sorszam(j)]);
  }
  return ide;
}

void osszekapcsolas::ujraBejar(const elsoResz& r, const sorForras::sorFogado& f) const {
  keres(
      [this, &f](allapot& a) {
        if (szintek_.size() == 1) {
          f(a.elso);
          return;
        }
        f(osszerak(a.darabok, a.elso, [&a](std::size_t j) { return a.sor[j]; }));
      },
      r);
}

void osszekapcsolas::bejar(const sorForras::sorFogado& f) const {
  if (!feljegyzesek_.empty()) {
    for (const feljegyzes& fj : feljegyzesek_) feljegyzettBejar(fj, f);
    return;
  }
  const adatsorTar& elsok = *szintek_[0].sorok;
  ujraBejar(elsoResz{elsok.szovegbol(), 0, elsok.size(), 1}, f);
}

std::size_t osszekapcsolas::reszSzam() const { return reszletek_.size(); }

void osszekapcsolas::reszetBejar(std::size_t i, const sorForras::sorFogado& f) const {
  if (!feljegyzesek_.empty()) {
    feljegyzettBejar(feljegyzesek_[i], f);
    return;
  }
  ujraBejar(reszletek_[i], f);
}

// Where the rows found were not kept, each is a run of its one line.
void osszekapcsolas::reszetFutamonkent(std::size_t i, const sorForras::futamFogado& g) const {
  if (feljegyzesek_.empty()) {
    ujraBejar(reszletek_[i], [&g](adatsor sor) { g(sor.front()); });
    return;
  }
  for (const nagyTomb<std::string_view>& blokk : feljegyzesek_[i].futamok) {
    for (const std::string_view futam : blokk) g(futam);
  }
}

// Runs of lines kept are cut into their lines. Else the first factor's rows
// are walked again, and the others' rows found are read by number: their
// pieces and text are far apart in memory, so each is asked for some rows
// ahead.
void osszekapcsolas::feljegyzettBejar(const feljegyzes& fj, const sorForras::sorFogado& f) const {
  if (futamokban()) {
    for (const nagyTomb<std::string_view>& blokk : fj.futamok) {
      for (const std::string_view& futam : blokk) futamSorai(futam, f);
    }
    return;
  }
  constexpr std::size_t kDarabElore = 16;
  constexpr std::size_t kSzovegElore = 8;
  const std::size_t szelesseg = szintek_.size() - 1;
  const auto elore = [&](std::size_t i, bool szoveg) {
    if (i >= fj.sorok) return;
    const std::uint32_t* sorok = fj.tobbi(i, szelesseg);
    for (std::size_t j = 1; j <= szelesseg; ++j) {
      const adatsor sor = (*szintek_[j].sorok)[sorok[j - 1]];
      ::elore(sor.data());
      if (szoveg) szovegetElore(sor);
    }
  };
  std::vector<std::string_view> darabok;
  const auto kiad = [&](std::size_t i, adatsor elso) {
    elore(i + kDarabElore, false);
    elore(i + kSzovegElore, true);
    if (szelesseg == 0) {
      f(elso);
      return;
    }
    const std::uint32_t* sorok = fj.tobbi(i, szelesseg);
    f(osszerak(darabok, elso, [sorok](std::size_t j) { return sorok[j - 1]; }));
  };
  if (!fj.tulSokElso) {
    for (std::size_t i = 0; i < fj.sorok; ++i) kiad(i, fj.elsoSorai[i]);
    return;
  }
  std::size_t i = 0;  // the next row found
  std::size_t elsoSzam = 0;
  reszBejar(fj.resz, [&](adatsor elso) {
    for (; i < fj.sorok && fj.elso(i) == elsoSzam; ++i) kiad(i, elso);
    ++elsoSzam;
  });
}
