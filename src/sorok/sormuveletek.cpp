#include "sorok/sormuveletek.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "alap/szoveg.h"
#include "sorok/adatsorszamlalo.h"
#include "sorok/keret.h"

nevLanc muveletNev(const nevLanc& bal, std::string_view szo, const nevLanc& jobb) {
  return nevLanc::osszefuz({bal, std::string(szo), jobb});
}

std::vector<std::ptrdiff_t> intHelyek(const std::vector<cimke>& cimkek) {
  std::vector<std::ptrdiff_t> helyek;
  for (std::size_t i = 0; i < cimkek.size(); ++i) {
    if (cimkek[i].tipus == "int") helyek.push_back(static_cast<std::ptrdiff_t>(i));
  }
  return helyek;
}

namespace {

// Whether column `oszlop` is one of `intHelyek`, asked for columns in rising
// order: `kovetkezo` keeps the walk's place among them.
bool szamOszlop(const std::vector<std::ptrdiff_t>& intHelyek,
                std::vector<std::ptrdiff_t>::const_iterator& kovetkezo, std::ptrdiff_t oszlop) {
  while (kovetkezo != intHelyek.end() && *kovetkezo < oszlop) ++kovetkezo;
  return kovetkezo != intHelyek.end() && *kovetkezo == oszlop;
}

}  // namespace

std::weak_ordering sorSorrend(adatsor bal, adatsor jobb,
                              const std::vector<std::ptrdiff_t>& intHelyek) {
  // A union's operands often hold the same line: such a pair ties at once.
  if (azonos(bal, jobb)) return std::weak_ordering::equivalent;
  auto kovetkezoInt = intHelyek.cbegin();
  ertekBejaro b(bal);
  ertekBejaro j(jobb);
  for (std::ptrdiff_t oszlop = 0; !b.vege() && !j.vege(); b.lep(), j.lep(), ++oszlop) {
    const std::strong_ordering sorrend = szamOszlop(intHelyek, kovetkezoInt, oszlop)
                                             ? szamOlvas(*b) <=> szamOlvas(*j)
                                             : (*b).compare(*j) <=> 0;
    if (sorrend != 0) return sorrend;
  }
  return std::weak_ordering::equivalent;
}

namespace {

// Numbers of up to this many digits fit a word with their sign.
constexpr std::size_t kSzoJegyei = 18;
constexpr std::uint64_t kElojelBit = std::uint64_t{1} << 63;

// An "int" value's word, biased so that words order as the numbers do; or
// nothing for a number too long for it.
std::optional<std::uint64_t> szamSzava(std::string_view ertek) {
  const szam n = szamOlvas(ertek);
  if (n.jegyek.size() > kSzoJegyei) return std::nullopt;
  std::uint64_t nagysag = 0;
  for (const char c : n.jegyek) nagysag = nagysag * 10 + static_cast<std::uint64_t>(c - '0');
  return n.negativ ? kElojelBit - nagysag : kElojelBit + nagysag;
}

// Adds a text's words: seven bytes each, high first, and in the low byte
// how many of them the text fills, 8 where it goes on. False where the
// words ran out first.
bool szovegSzavai(std::string_view ertek, sorKulcs& k) {
  constexpr std::size_t kBajtok = 7;
  for (;;) {
    if (k.szam == sorKulcs::kSzavak) return false;
    std::uint64_t szo = 0;
    for (std::size_t i = 0; i < kBajtok; ++i) {
      const auto bajt = i < ertek.size() ? static_cast<unsigned char>(ertek[i]) : 0u;
      szo = (szo << 8) | bajt;
    }
    const bool tovabb = ertek.size() > kBajtok;
    k.szavak[k.szam++] = (szo << 8) | (tovabb ? kBajtok + 1 : ertek.size());
    if (!tovabb) return true;
    ertek.remove_prefix(kBajtok);
  }
}

// Adds a value's words, a number's or a text's. False where they did not
// fit.
bool ertekSzavai(std::string_view ertek, bool szamkent, sorKulcs& k) {
  if (!szamkent) return szovegSzavai(ertek, k);
  const std::optional<std::uint64_t> szo = szamSzava(ertek);
  if (szo) k.szavak[k.szam++] = *szo;
  return szo.has_value();
}

}  // namespace

sorKulcs sorKulcsa(adatsor sor, const std::vector<std::ptrdiff_t>& intHelyek) {
  sorKulcs k;
  auto kovetkezoInt = intHelyek.cbegin();
  std::ptrdiff_t oszlop = 0;
  k.teljes = true;
  ertekenkent(sor, [&](std::string_view nyers) {
    k.teljes = k.szam < sorKulcs::kSzavak &&
               ertekSzavai(idezojelNelkul(nyers), szamOszlop(intHelyek, kovetkezoInt, oszlop++), k);
    return k.teljes;
  });
  return k;
}

std::optional<std::weak_ordering> kulcsSorrend(const sorKulcs& a, const sorKulcs& b) {
  const std::size_t szavak = std::min(a.szam, b.szam);
  for (std::size_t i = 0; i < szavak; ++i) {
    if (a.szavak[i] != b.szavak[i]) return a.szavak[i] <=> b.szavak[i];
  }
  if (a.teljes && b.teljes) return std::weak_ordering::equivalent;
  return std::nullopt;
}

namespace {

// Every this many rows a union tells how far it has filled its room.
constexpr std::size_t kBehozoLepes = std::size_t{1} << 16;

// How many values the rows of union(a, b) hold: a row it leaves out is the
// same as one it keeps, so the fewest and the most are its operands'.
std::optional<adatsorTar::ertekTartomany> unionTartomany(const adatsorTar& a, const adatsorTar& b) {
  if (a.empty() || b.empty()) return a.empty() ? b.ertekTartomanya() : a.ertekTartomanya();
  const std::optional<adatsorTar::ertekTartomany>& ta = a.ertekTartomanya();
  const std::optional<adatsorTar::ertekTartomany>& tb = b.ertekTartomanya();
  if (!ta || !tb) return std::nullopt;
  return adatsorTar::ertekTartomany{std::min(ta->legkevesebb, tb->legkevesebb),
                                    std::max(ta->legtobb, tb->legtobb)};
}

}  // namespace

adatsorTar unionSorok(const tabla& a, const tabla& b) {
  adatsorTar sorok;
  sorok.reserve(a.adatsorok.size() + b.adatsorok.size(),
                a.adatsorok.darabSzam() + b.adatsorok.darabSzam());
  elotteBehoz behozo = sorok.darabHelyBehoz();
  unionSorrendben(sorMutato(a.adatsorok), sorMutato(b.adatsorok), intHelyek(a.cimkek),
                  [&](adatsor sor) {
                    sorok.push_back(sor);
                    if (sorok.size() % kBehozoLepes == 0)
                      behozo.tolt(sorok.darabSzam() * sizeof(std::string_view));
                  });
  sorok.ertekTartomanyKozol(unionTartomany(a.adatsorok, b.adatsorok));
  return sorok;
}

std::size_t unionMeret(const tabla& a, const tabla& b) { return osszeg(meret(a), meret(b)); }

std::size_t kulonbsegMeret(const tabla& a, const tabla& b) {
  return osszeg(osszeg(meret(a), adatsorSzamlalo::meret(b.adatsorok.size())),
                adatsorSzamlalo::elvevesMeret(a.adatsorok.size()));
}

namespace {

// The rows of `alap` whose copy `b`'s counter took away, walking from the
// last when `hatulrol`, or those it did not, as `elvettek` says: made by
// walking `alap` again whenever they are walked, not held, so a difference
// of millions of rows costs a bit for each, not its rows' pieces. The walk
// is cheap, as the counting leaves `alap` the lines of a text or rows held.
adatsorTar elvevesSzerint(const adatsorTar& alap, const adatsorTar& b, bool hatulrol,
                          bool elvettek) {
  adatsorSzamlalo szamlalo(b);
  auto jelek = std::make_shared<std::vector<bool>>(alap.size());
  std::size_t sorok = 0;
  std::size_t darabok = 0;
  szamlalo.elveszMind(alap, hatulrol, [&](std::size_t i, std::size_t darabja, bool elvett) {
    if (elvett != elvettek) return;
    (*jelek)[i] = true;
    ++sorok;
    darabok += darabja;
  });
  auto ujra = std::make_shared<const adatsorTar>(alap.fuggetlen());
  return adatsorTar(sorForras(
      [ujra, jelek](const sorForras::sorFogado& f) {
        std::size_t i = 0;
        ujra->bejar([&](adatsor sor) {
          if ((*jelek)[i]) f(sor);
          ++i;
        });
      },
      sorok, darabok));
}

}  // namespace

// Walking a in order, a row goes while copies of it are left to take away.
adatsorTar kulonbsegSorok(const tabla& a, const tabla& b) {
  return elvevesSzerint(a.adatsorok, b.adatsorok, false, false);
}

// minus(r1, minus(r1, r2)) keeps the last min(m1, m2) copies of every row,
// m1 and m2 being its copies in r1 and r2: the inner difference leaves the
// last m1 - m2 copies, the outer removes that many from the front. Walking r1
// from the end and keeping a copy while r2 has one to match finds the same
// rows in a single difference-like pass.
adatsorTar metszetSorok(const tabla& r1, const tabla& r2) {
  return elvevesSzerint(r1.adatsorok, r2.adatsorok, true, true);
}

void adatsorOssze(std::vector<std::string_view>& bal, adatsor jobb) {
  bal.insert(bal.end(), jobb.begin(), jobb.end());
}

adatsorTar::szorzat tenyezok(const tabla& t) {
  if (const adatsorTar::szorzat* s = t.adatsorok.szorzatbol()) return *s;
  return {{std::make_shared<const adatsorTar>(t.adatsorok.megosztott()), t.cimkek.size()}};
}

void szorzatBejar(const adatsorTar::szorzat& s, const sorForras::sorFogado& f) {
  std::vector<std::size_t> hossz(s.size());  // the pieces up to each factor's row
  std::vector<std::string_view> sor;
  const auto hozzaad = [&](std::size_t j, adatsor darabok) {
    sor.resize(j == 0 ? 0 : hossz[j - 1]);
    adatsorOssze(sor, darabok);
    hossz[j] = sor.size();
  };
  szorzatRendben(
      s, [&](adatsor elso) { hozzaad(0, elso); },
      [&](std::size_t j, std::size_t i) { hozzaad(j, (*s[j].sorok)[i]); }, [&] { f(sor); });
}

namespace {

adatsorTar::szorzat szorzatTenyezoi(const tabla& a, const tabla& b) {
  adatsorTar::szorzat s = tenyezok(a);
  const adatsorTar::szorzat masodik = tenyezok(b);
  s.insert(s.end(), masodik.begin(), masodik.end());
  return s;
}

}  // namespace

std::size_t szorzatMeret(const tabla& a, const tabla& b) {
  const adatsorTar::szorzat s = szorzatTenyezoi(a, b);
  std::size_t bajt = 0;
  for (std::size_t j = 1; j < s.size(); ++j) bajt = osszeg(bajt, epitesMeret(*s[j].sorok));
  return bajt;
}

adatsorTar szorzatSorok(const tabla& a, const tabla& b) {
  adatsorTar::szorzat s = szorzatTenyezoi(a, b);
  for (std::size_t j = 1; j < s.size(); ++j) s[j].sorok->tart();
  const auto ss = std::make_shared<const adatsorTar::szorzat>(std::move(s));
  const adatsorTar& as = a.adatsorok;
  const adatsorTar& bs = b.adatsorok;
  return adatsorTar(
      sorForras([ss](const sorForras::sorFogado& f) { szorzatBejar(*ss, f); },
                szorzat(as.size(), bs.size()),
                osszeg(szorzat(as.darabSzam(), bs.size()), szorzat(bs.darabSzam(), as.size()))),
      ss);
}

adatsorTar vetitesSorok(const tabla& a, std::vector<std::size_t> helyek) {
  adatsorTar::vetites v;
  if (const adatsorTar::vetites* alatta = a.adatsorok.vetitesbol()) {
    v.alap = alatta->alap;
    for (std::size_t& h : helyek) h = alatta->helyek[h];
  } else {
    v.alap = std::make_shared<const adatsorTar>(a.adatsorok.megosztott());
  }
  v.helyek = std::move(helyek);
  const auto vs = std::make_shared<const adatsorTar::vetites>(std::move(v));
  const auto keszito = [vs](const sorForras::sorFogado& f) {
    vetito v(*vs);
    vs->alap->bejar([&](adatsor eredeti) { f(v(eredeti)); });
  };
  // Rows made in parts (a select's) are projected part by part, so that a
  // report makes the parts' text on either thread.
  std::vector<sorForras::keszito> reszek;
  if (const auto* alapReszei = vs->alap->reszekbol()) {
    for (sorForras::keszito resz : *alapReszei) {
      reszek.emplace_back([vs, resz = std::move(resz)](const sorForras::sorFogado& f) {
        vetito v(*vs);
        resz([&](adatsor eredeti) { f(v(eredeti)); });
      });
    }
  }
  const std::size_t sorok = vs->alap->size();
  return adatsorTar(sorForras(keszito, std::move(reszek), sorok, szorzat(sorok, vs->helyek.size())),
                    vs);
}
