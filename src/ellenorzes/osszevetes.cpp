/*
 * Compares two query results as bags or as sets of rows. The columns are paired first, then the
 * rows of both results are counted in one hash table under their values without quotes, and the
 * differences are read from the counts. `osszevet` builds the full account with rows and notes,
 * while `egyeznek` gives only yes or no and stops early where it can; both rest on the same
 * pairing and counting, so they agree on what counts as equal. Values are kept as views, so the
 * text they point into has to outlive the comparison's result.
 */
#include "ellenorzes/osszevetes.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>
#include <set>
#include <unordered_map>

#include "alap/hasitas.h"
#include "alap/szoveg.h"
#include "alap/uzenetek.h"
#include "sorok/adatsor.h"

namespace {

// Stands where a row holds no value: no value holds a line feed.
constexpr std::string_view kNincsErtek = "\n";

// Which column of the answer each column of the reference is compared with.
struct parositas {
  // When this is false `valaszbol` is empty and must not be indexed. Otherwise it has an entry for
  // each column, paired by name or, with `nevSzerint` false, by position.
  bool szamEgyezik = false;
  bool nevSzerint = false;
  std::vector<std::size_t> valaszbol;  // by the reference's columns
};

bool kulonbozoNevek(const std::vector<cimke>& cimkek) {
  std::set<std::string_view> nevek;
  for (const cimke& c : cimkek) nevek.insert(c.nev);
  // The set drops repeated names, so a smaller size means that some name occurs twice.
  return nevek.size() == cimkek.size();
}

parositas parosit(const std::vector<cimke>& kulcs, const std::vector<cimke>& valasz) {
  parositas p;
  p.szamEgyezik = kulcs.size() == valasz.size();
  if (!p.szamEgyezik) return p;
  p.valaszbol.resize(kulcs.size());
  // Pairing by position is set up first, as what the early returns below fall back on.
  std::iota(p.valaszbol.begin(), p.valaszbol.end(), std::size_t{0});
  if (!kulonbozoNevek(kulcs) || !kulonbozoNevek(valasz)) return p;
  std::vector<std::size_t> helyek;
  for (const cimke& c : kulcs) {
    const auto talalt =
        std::find_if(valasz.begin(), valasz.end(), [&c](const cimke& v) { return v.nev == c.nev; });
    if (talalt == valasz.end()) return p;
    helyek.push_back(static_cast<std::size_t>(talalt - valasz.begin()));
  }
  // Reached only when each name of the reference was found. For a reference (a, b), the answer (b,
  // a) gives {1, 0}; the answer (a, c) returned above with {0, 1}. Names are distinct and the
  // counts equal, so no column of the answer is used twice.
  p.nevSzerint = true;
  p.valaszbol = std::move(helyek);
  return p;
}

// A row's values as compared, as read: those at `helyek` (or each in turn
// without them) and any beyond the columns after them.
void ertekei(adatsor sor, const std::vector<std::size_t>* helyek, std::size_t oszlopok,
             std::vector<std::string_view>& nyers, std::vector<std::string_view>& ide) {
  nyersErtekek(sor, nyers);
  ide.clear();
  // Without a pairing the row is taken as it stands, with no filling up.
  if (helyek == nullptr) {
    ide = nyers;
    return;
  }
  for (std::size_t i = 0; i < oszlopok; ++i) {
    // With places {1, 0} the row x,y,z becomes y,x,z. The row x alone becomes a missing value and
    // then x, so a short row never equals one that holds an empty value there.
    const std::size_t h = i < helyek->size() ? (*helyek)[i] : i;
    ide.push_back(h < nyers.size() ? nyers[h] : kNincsErtek);
  }
  // Surplus values stay part of the row, or a row that is too long would equal one without them.
  for (std::size_t j = oszlopok; j < nyers.size(); ++j) ide.push_back(nyers[j]);
}

using sorKulcs = std::vector<std::string_view>;  // the values without their quotes

struct sorHasito {
  std::size_t operator()(const sorKulcs& s) const {
    // Starts from the length and mixes the values in turn, so their order counts. It has to read
    // the same stripped values that the keys are compared by.
    std::uint64_t h = s.size();
    for (const std::string_view v : s) h = kever(h ^ ertekHasitas(v));
    return static_cast<std::size_t>(h);
  }
};

// Each distinct row of both results: how often each holds it, where it
// first stands, and its values as read there.
struct sorSzam {
  std::size_t kulcs = 0;
  std::size_t valasz = 0;
  // Keeps the maximum while this side does not hold the row.
  std::size_t kulcsElso = std::numeric_limits<std::size_t>::max();
  std::size_t valaszElso = std::numeric_limits<std::size_t>::max();
  std::vector<std::string_view> nyers;
};
using szamlalo = std::unordered_map<sorKulcs, sorSzam, sorHasito>;

// The member pointers choose which side's count and first place are filled, so one function serves
// both results over the same table.
void szamol(const tabla& t, const std::vector<std::size_t>* helyek, std::size_t oszlopok,
            std::size_t sorSzam::*oldal, std::size_t sorSzam::*elso, szamlalo& sz) {
  std::vector<std::string_view> nyers;
  std::vector<std::string_view> ertekek;
  std::size_t i = 0;
  t.adatsorok.bejar([&](adatsor sor) {
    ertekei(sor, helyek, oszlopok, nyers, ertekek);
    sorKulcs k;
    k.reserve(ertekek.size());
    // The marker for a missing value is passed through untouched, so that it stays recognisable in
    // the key.
    for (const std::string_view v : ertekek) k.push_back(v == kNincsErtek ? v : idezojelNelkul(v));
    sorSzam& s = sz[std::move(k)];
    // Both counts are zero only when the row is new, so the spelling kept is that of its first
    // occurrence. Values that differ only in their quotes share an entry.
    if (s.kulcs == 0 && s.valasz == 0) s.nyers = ertekek;
    if (s.*oldal == 0) s.*elso = i;
    ++(s.*oldal);
    ++i;
  });
}

szamlalo szamlal(const tabla& kulcs, const tabla& valasz, const parositas& p) {
  szamlalo sz;
  const std::size_t n = kulcs.cimkek.size();
  // The reference gets an explicit identity pairing rather than none, so that its short rows are
  // filled up in the same way as the answer's.
  const std::vector<std::size_t> sajat = [n] {
    std::vector<std::size_t> h(n);
    std::iota(h.begin(), h.end(), std::size_t{0});
    return h;
  }();
  // The reference is counted first, so a row found in both results keeps the reference's spelling.
  szamol(kulcs, p.szamEgyezik ? &sajat : nullptr, n, &sorSzam::kulcs, &sorSzam::kulcsElso, sz);
  szamol(valasz, p.szamEgyezik ? &p.valaszbol : nullptr, n, &sorSzam::valasz, &sorSzam::valaszElso,
         sz);
  return sz;
}

// How many more times `sajat` holds the row than `masik`.
std::size_t tobblet(std::size_t sajat, std::size_t masik, bool halmaz) {
  // With 3 copies against 1, bags give 2 and sets give 0. The comparison before the subtraction
  // below keeps the unsigned difference from wrapping round.
  if (halmaz) return sajat > 0 && masik == 0 ? 1 : 0;
  return sajat > masik ? sajat - masik : 0;
}

std::string nevei(const std::vector<cimke>& cimkek) {
  std::string s;
  for (const cimke& c : cimkek) s += (s.empty() ? "" : ", ") + c.nev;
  return s;
}

std::vector<std::string> megjegyzesek(const std::vector<cimke>& kulcs,
                                      const std::vector<cimke>& valasz, const parositas& p) {
  std::vector<std::string> m;
  // Returns here because `valaszbol` is empty in this case, and the loop over the types indexes
  // it.
  if (!p.szamEgyezik) {
    m.push_back(kitolt(uzenet::kMasOszlopszam,
                       {std::to_string(kulcs.size()), std::to_string(valasz.size())}));
    return m;
  }
  // The places are a permutation when paired by name, so they are ascending exactly when the
  // column order is the same.
  if (p.nevSzerint && !std::is_sorted(p.valaszbol.begin(), p.valaszbol.end())) {
    m.push_back(kitolt(uzenet::kMasOszlopsorrend, {nevei(valasz)}));
  } else if (!p.nevSzerint && nevei(kulcs) != nevei(valasz)) {
    m.push_back(kitolt(uzenet::kMasOszlopnevek, {nevei(kulcs), nevei(valasz)}));
  }
  for (std::size_t i = 0; i < kulcs.size(); ++i) {
    const cimke& v = valasz[p.valaszbol[i]];
    // A differing type is only noted; it does not enter into `egyezik`.
    if (kulcs[i].tipus != v.tipus) {
      m.push_back(kitolt(uzenet::kMasTipus, {kulcs[i].nev, kulcs[i].tipus, v.tipus}));
    }
  }
  return m;
}

ertekSor ertekSora(const sorSzam& s, std::size_t db) {
  ertekSor e;
  e.db = db;
  for (const std::string_view v : s.nyers) {
    e.ertekek.push_back(v == kNincsErtek ? std::nullopt : std::optional<std::string_view>(v));
  }
  return e;
}

// The rows one side holds more often, in the order they first stand there.
std::vector<ertekSor> tobbletSorok(const szamlalo& sz, std::size_t sorSzam::*sajat,
                                   std::size_t sorSzam::*masik, std::size_t sorSzam::*elso,
                                   bool halmaz) {
  std::vector<const sorSzam*> sorok;
  for (const auto& [k, s] : sz) {
    if (tobblet(s.*sajat, s.*masik, halmaz) > 0) sorok.push_back(&s);
  }
  // The hash table's order is unspecified; sorting by first place makes the list repeatable. Only
  // rows this side holds get here, so each first place is a real one, and no two are equal.
  std::sort(sorok.begin(), sorok.end(),
            [elso](const sorSzam* a, const sorSzam* b) { return a->*elso < b->*elso; });
  std::vector<ertekSor> eredmeny;
  for (const sorSzam* s : sorok)
    eredmeny.push_back(ertekSora(*s, tobblet(s->*sajat, s->*masik, halmaz)));
  return eredmeny;
}

}  // namespace

osszevetes osszevet(const tabla& kulcs, const tabla& valasz, bool halmaz) {
  const parositas p = parosit(kulcs.cimkek, valasz.cimkek);
  const szamlalo sz = szamlal(kulcs, valasz, p);
  osszevetes o;
  for (const cimke& c : kulcs.cimkek) o.oszlopok.push_back(c.nev);
  o.hianyzo = tobbletSorok(sz, &sorSzam::kulcs, &sorSzam::valasz, &sorSzam::kulcsElso, halmaz);
  o.felesleges = tobbletSorok(sz, &sorSzam::valasz, &sorSzam::kulcs, &sorSzam::valaszElso, halmaz);
  // The column count has to be tested as well: two empty results with different columns have no
  // differing rows.
  o.egyezik = p.szamEgyezik && o.hianyzo.empty() && o.felesleges.empty();
  o.megjegyzesek = megjegyzesek(kulcs.cimkek, valasz.cimkek, p);
  return o;
}

bool egyeznek(const tabla& kulcs, const tabla& valasz, bool halmaz) {
  const parositas p = parosit(kulcs.cimkek, valasz.cimkek);
  if (!p.szamEgyezik) return false;
  // Bags of different sizes cannot be equal, which saves the counting. Sets may still be equal, as
  // repeats do not matter there.
  if (!halmaz && kulcs.adatsorok.size() != valasz.adatsorok.size()) return false;
  const szamlalo sz = szamlal(kulcs, valasz, p);
  return std::all_of(sz.begin(), sz.end(), [halmaz](const auto& e) {
    return tobblet(e.second.kulcs, e.second.valasz, halmaz) == 0 &&
           tobblet(e.second.valasz, e.second.kulcs, halmaz) == 0;
  });
}
