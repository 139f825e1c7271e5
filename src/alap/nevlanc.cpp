#include "alap/nevlanc.h"

#include <limits>

nevLanc::nevLanc(std::string szoveg) {
  if (szoveg.empty()) return;
  const std::size_t hossz = szoveg.size();
  cs_ = std::make_shared<const csomopont>(csomopont{std::move(szoveg), {}, hossz});
}

nevLanc nevLanc::osszefuz(std::initializer_list<nevLanc> reszek) {
  csomopont cs;
  for (const nevLanc& resz : reszek) {
    if (resz.empty()) continue;
    const std::size_t n = resz.size();
    cs.hossz = cs.hossz > std::numeric_limits<std::size_t>::max() - n
                   ? std::numeric_limits<std::size_t>::max()
                   : cs.hossz + n;
    cs.reszek.push_back(resz);
  }
  nevLanc eredmeny;
  if (cs.reszek.size() == 1) return cs.reszek.front();
  if (!cs.reszek.empty()) eredmeny.cs_ = std::make_shared<const csomopont>(std::move(cs));
  return eredmeny;
}

std::string nevLanc::szoveg() const {
  std::string s;
  s.reserve(size());
  darabonkent([&s](std::string_view darab) { s.append(darab); });
  return s;
}

bool operator==(const nevLanc& a, std::string_view b) {
  if (a.size() != b.size()) return false;
  bool egyenlo = true;
  a.darabonkent([&](std::string_view darab) {
    egyenlo = egyenlo && b.starts_with(darab);
    if (egyenlo) b.remove_prefix(darab.size());
  });
  return egyenlo;
}

bool operator==(const nevLanc& a, const nevLanc& b) {
  return a.cs_ == b.cs_ || (a.size() == b.size() && a == std::string_view(b.szoveg()));
}

std::ostream& operator<<(std::ostream& ki, const nevLanc& nev) {
  nev.darabonkent([&ki](std::string_view darab) { ki << darab; });
  return ki;
}
