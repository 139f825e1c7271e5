/*
 * Builds names as a tree of shared nodes and reads them back. osszefuz joins chains under one new
 * node, and darabonkent walks the tree when a name is written out, printed or compared. Nodes are
 * const once made, so several names can hold the same one. A joined node also stores its length
 * and its two ends, which roviditve uses in place of a walk.
 */
#include "alap/nevlanc.h"

#include <algorithm>
#include <limits>

#include "alap/szoveg.h"

nevLanc::nevLanc(std::string szoveg) {
  if (szoveg.empty()) return;
  // Read before the move below empties `szoveg`.
  const std::size_t hossz = szoveg.size();
  cs_ = std::make_shared<const csomopont>(csomopont{std::move(szoveg), {}, hossz, {}, {}});
}

nevLanc nevLanc::osszefuz(std::initializer_list<nevLanc> reszek) {
  csomopont cs;
  for (const nevLanc& resz : reszek) {
    if (resz.empty()) continue;
    const std::size_t n = resz.size();
    // The test subtracts, as the sum itself could wrap: at max - 3, a part of 5 bytes gives max.
    cs.hossz = cs.hossz > std::numeric_limits<std::size_t>::max() - n
                   ? std::numeric_limits<std::size_t>::max()
                   : cs.hossz + n;
    cs.reszek.push_back(resz);
  }
  nevLanc eredmeny;
  // A single non-empty part is returned as it is, sharing its node.
  if (cs.reszek.size() == 1) return cs.reszek.front();
  // The start and end of the parts are kept, so that a name can be shown
  // shortened without a walk through all of them.
  for (const nevLanc& resz : cs.reszek) {
    if (cs.eleje.size() >= kVeg) break;
    cs.eleje.append(resz.elejeBajtok().substr(0, kVeg - cs.eleje.size()));
  }
  // Goes backwards and inserts at the front: "ab", "cd" give "cd", then "abcd".
  for (auto resz = cs.reszek.rbegin(); resz != cs.reszek.rend() && cs.vege.size() < kVeg; ++resz) {
    const std::string_view v = resz->vegeBajtok();
    cs.vege.insert(0, v.substr(v.size() - std::min(v.size(), kVeg - cs.vege.size())));
  }
  if (!cs.reszek.empty()) eredmeny.cs_ = std::make_shared<const csomopont>(std::move(cs));
  return eredmeny;
}

std::string nevLanc::szoveg() const {
  std::string s;
  s.reserve(size());
  darabonkent([&s](std::string_view darab) { s.append(darab); });
  return s;
}

std::string_view nevLanc::elejeBajtok() const {
  if (!cs_) return {};
  if (cs_->reszek.empty()) return std::string_view(cs_->szoveg).substr(0, kVeg);
  return cs_->eleje;
}

std::string_view nevLanc::vegeBajtok() const {
  if (!cs_) return {};
  const std::string_view s = cs_->reszek.empty() ? std::string_view(cs_->szoveg) : cs_->vege;
  return s.substr(s.size() - std::min(s.size(), kVeg));
}

std::string nevLanc::roviditve(std::size_t legfeljebb) const {
  if (size() <= legfeljebb) return szoveg();
  const std::string_view e = elejeBajtok();
  const std::string_view v = vegeBajtok();
  // A character cut at the edge of the kVeg bytes does no harm: 400 bytes hold 100 whole ones
  // besides it.
  return std::string(e.substr(0, karakterekElore(e, 0, kRovidResz)))
      .append(kRovidJel)
      .append(v.substr(karakterekHatra(v, v.size(), kRovidResz)));
}

bool operator==(const nevLanc& a, std::string_view b) {
  // Without this, a `b` that merely starts with the name would pass.
  if (a.size() != b.size()) return false;
  bool egyenlo = true;
  a.darabonkent([&](std::string_view darab) {
    egyenlo = egyenlo && b.starts_with(darab);
    if (egyenlo) b.remove_prefix(darab.size());
  });
  return egyenlo;
}

bool operator==(const nevLanc& a, const nevLanc& b) {
  // A shared node settles it without a walk; otherwise `b` is written out whole, so the sizes are
  // compared first.
  return a.cs_ == b.cs_ || (a.size() == b.size() && a == std::string_view(b.szoveg()));
}

std::ostream& operator<<(std::ostream& ki, const nevLanc& nev) {
  nev.darabonkent([&ki](std::string_view darab) { ki << darab; });
  return ki;
}
