#include "sorok/szorzatalak.h"

#include <algorithm>

#include "sorok/adatsor.h"
#include "sorok/keret.h"
#include "sorok/sormuveletek.h"

szorzatAlak::szorzatAlak(const tabla& r)
    : egesz_(std::make_shared<const adatsorTar>(r.adatsorok.megosztott())) {
  for (const adatsorTar::tenyezo& t : ::tenyezok(r)) tenyezok_.push_back({t.sorok, t.oszlopok});
}

const std::vector<szorzatAlak::tenyezo>& szorzatAlak::tenyezok() const {
  if (megszamolt_) return tenyezok_;
  for (tenyezo& t : tenyezok_) {
    if (const auto& ismert = t.sorok->ertekTartomanya(); ismert && !t.sorok->empty()) {
      t.legkevesebb = ismert->legkevesebb;
      t.egyforma = ismert->legkevesebb == t.oszlopok && ismert->legtobb == t.oszlopok;
      continue;
    }
    bool elso = true;
    t.sorok->bejar([&t, &elso](adatsor sor) {
      const std::size_t ertekek = ertekSzam(sor);
      t.legkevesebb = elso ? ertekek : std::min(t.legkevesebb, ertekek);
      t.egyforma = t.egyforma && ertekek == t.oszlopok;
      elso = false;
    });
  }
  megszamolt_ = true;
  return tenyezok_;
}

bool szorzatAlak::tagolhato() const {
  const std::vector<tenyezo>& t = tenyezok();
  return t.size() > 1 &&
         std::all_of(t.begin(), t.end() - 1, [](const tenyezo& f) { return f.egyforma; });
}

// A product row holds as many values as its factors' rows together. The
// first row too short is found factor by factor: the earliest row of each
// that leaves the rest of the row short enough with the shortest rows of
// the factors after it.
std::optional<szorzatAlak::rovidSor> szorzatAlak::elsoRovid(std::size_t hely) const {
  const std::vector<tenyezo>& t = tenyezok();
  std::vector<std::size_t> utana(t.size() + 1, 0);  // the fewest values of the factors from j on
  for (std::size_t j = t.size(); j-- > 0;) {
    if (t[j].sorok->empty()) return std::nullopt;
    utana[j] = utana[j + 1] + t[j].legkevesebb;
  }
  if (utana[0] > hely) return std::nullopt;
  rovidSor r{0, 0};
  for (std::size_t j = 0; j < t.size(); ++j) {
    std::size_t i = 0;
    std::optional<std::size_t> talalt;
    std::size_t ertekek = 0;
    t[j].sorok->bejar([&](adatsor sor) {
      if (!talalt) {
        ertekek = ertekSzam(sor);
        if (r.ertekek + ertekek + utana[j + 1] <= hely) talalt = i;
      }
      ++i;
    });
    r.sorszam = osszeg(szorzat(r.sorszam, t[j].sorok->size()), *talalt);
    r.ertekek += ertekek;
  }
  return r;
}
