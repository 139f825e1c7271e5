#include "sorok/adatsorszamlalo.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <new>

#include "alap/hasitas.h"
#include "alap/ketszalon.h"
#include "sorok/keret.h"

std::size_t adatsorSzamlalo::ketSzalHatar = std::size_t{1} << 16;
std::size_t adatsorSzamlalo::darabMeret = std::size_t{1} << 16;

std::uint64_t adatsorSzamlalo::hasitas(adatsor sor) {
  std::uint64_t h = 0;
  ertekenkent(sor, [&h](std::string_view nyers) {
    h = (h ^ ertekHasitas(idezojelNelkul(nyers))) * 0x9e3779b97f4a7c15u + 1;
    return true;
  });
  return kever(h);
}

std::size_t adatsorSzamlalo::rekeszSzam(std::size_t sorok) {
  return std::bit_ceil(std::max<std::size_t>(16, sorok + sorok / 2));
}

std::size_t adatsorSzamlalo::meret(std::size_t sorok) {
  return sorok >= kUres ? kKorlatlan : rekeszSzam(sorok) * sizeof(rekesz);
}

std::optional<std::string_view> adatsorSzamlalo::soraiSzovegbol(const adatsorTar& sorok) {
  const std::optional<std::string_view>& szoveg = sorok.szovegbol();
  if (szoveg && szoveg->size() < kUres) return szoveg;
  return std::nullopt;
}

adatsorSzamlalo::adatsorSzamlalo(const adatsorTar& sorok)
    : sorok_(sorok), szoveg_(soraiSzovegbol(sorok)), maszk_(rekeszSzam(sorok.size()) - 1) {
  // Slots are kept small for the cache: row numbers and counts in 32 bits.
  // A relation of four billion rows would not fit in memory anyway.
  if (sorok.size() >= kUres) throw std::bad_alloc();
  nagyKitolt(rekeszek_, maszk_ + 1);
  // Rows counted are found again by number, unless by their lines.
  if (!szoveg_) sorok.tart();
  sorbanHasitva(sorok, false, [this](std::size_t i, adatsor sor, std::uint64_t h) {
    rekesz& r = keres(sor, h);
    if (r.sor == kUres) r = {ujjlenyomat(h), sorJele(i, sor), 0};
    ++r.darab;
  });
}

// The pieces go to whichever thread is free, so that a thread slowed by
// others on its processor takes fewer: the slots are only read here.
std::vector<adatsorSzamlalo::darab> adatsorSzamlalo::rekeszeketKeres(
    const adatsorTar& sorok) const {
  std::vector<darab> darabok;
  if (sorok.kesz()) {
    for (std::size_t i = 0; i < sorok.size(); i += darabMeret)
      darabok.push_back({std::nullopt, i, std::min(darabMeret, sorok.size() - i), {}});
  } else {
    for (const std::string_view resz : szovegReszek(*sorok.szovegbol(), darabMeret))
      darabok.push_back({resz, 0, 0, {}});
  }
  std::atomic<std::size_t> kovetkezo{0};
  const auto keres = [&] {
    for (std::size_t i; (i = kovetkezo.fetch_add(1, std::memory_order_relaxed)) < darabok.size();)
      darabotKeres(sorok, darabok[i]);
  };
  ketSzalon(keres, keres);
  std::size_t eleje = 0;
  for (darab& d : darabok) {
    d.eleje = eleje;
    eleje += d.helyek.size();
  }
  return darabok;
}

void adatsorSzamlalo::darabotKeres(const adatsorTar& sorok, darab& d) const {
  const auto jegyez = [this, &d](std::size_t k, adatsor sor, std::uint64_t h) {
    const std::size_t i = helye(sor, h);
    d.helyek[k] = rekeszek_[i].sor == kUres ? kUres : static_cast<std::uint32_t>(i);
  };
  if (d.szoveg) {
    d.helyek.resize(jelSzam<'\n'>(*d.szoveg) + 1);
    soraibanHasitva(*d.szoveg, d.helyek.size(), jegyez);
    return;
  }
  d.helyek.resize(d.sorok);
  lepesenkent(
      d.sorok, [&](std::size_t k) { return sorok[d.eleje + k]; }, [](std::size_t k) { return k; },
      jegyez);
}
