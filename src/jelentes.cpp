#include "jelentes.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

#include "szoveg.h"

namespace {

constexpr std::size_t kPufferMeret = std::size_t{1} << 20;

// A short value is copied as one eight-byte word; the bytes past its end are
// overwritten by what follows. Room for a row includes this much more.
constexpr std::size_t kRahagyas = 8;

// Copies the `n` bytes at `p`; `vege` ends the text they are in.
char* masol(const char* p, std::size_t n, const char* vege, char* hova) {
  if (n == 0) return hova;
  if (n <= kRahagyas && vege - p >= static_cast<std::ptrdiff_t>(kRahagyas)) {
    std::memcpy(hova, p, kRahagyas);
    return hova + n;
  }
  return std::copy_n(p, n, hova);
}

// Writes the value [eleje, vege) by the value rule; `szovegVege` ends the
// text it is in.
char* ertekKiir(const char* eleje, const char* vege, const char* szovegVege, char* hova) {
  const std::string_view ertek = idezojelNelkul({eleje, static_cast<std::size_t>(vege - eleje)});
  const bool csupasz = csupaszKiirhato(ertek);
  if (!csupasz) *hova++ = '\'';
  hova = masol(ertek.data(), ertek.size(), szovegVege, hova);
  if (!csupasz) *hova++ = '\'';
  return hova;
}

// Writes the values of one piece of a row, in one pass over its text.
char* darabKiir(std::string_view darab, char* hova) {
  const char* const vege = darab.data() + darab.size();
  const char* ertek = darab.data();
  jelenkent<','>(darab.data(), darab.data(), vege, [&](const char* vesszo) {
    hova = ertekKiir(ertek, vesszo, vege, hova);
    *hova++ = ',';
    ertek = vesszo + 1;
    return true;
  });
  return ertekKiir(ertek, vege, vege, hova);
}

// The most a row can take written out: each value may gain two quotes (a
// piece of n bytes holds at most n + 1 values), and commas join the pieces.
std::size_t legfeljebb(adatsor sor) {
  std::size_t n = sor.size() + 1 + kRahagyas;
  for (const std::string_view darab : sor) n += 3 * darab.size() + 2;
  return n;
}

// A row too long for the buffer goes out value by value.
void hosszuSorKiir(adatsor sor, kimenet& ki) {
  const char* elvalaszto = "";
  for (ertekBejaro e(sor); !e.vege(); e.lep()) {
    ki.ir(elvalaszto);
    elvalaszto = ",";
    const bool csupasz = csupaszKiirhato(*e);
    if (!csupasz) ki.ir('\'');
    ki.ir(*e);
    if (!csupasz) ki.ir('\'');
  }
  ki.ir('\n');
}

// Writes one row and its line feed; there must be room for legfeljebb(sor).
char* sorIr(adatsor sor, char* hova) {
  for (std::size_t i = 0; i < sor.size(); ++i) {
    if (i > 0) *hova++ = ',';
    hova = darabKiir(sor[i], hova);
  }
  *hova++ = '\n';
  return hova;
}

// Millions of short rows make a large report: each is written straight into
// the buffer, with one check for room.
void sorKiir(adatsor sor, kimenet& ki) {
  char* hova = ki.szabad(legfeljebb(sor));
  if (hova == nullptr) {
    hosszuSorKiir(sor, ki);
    return;
  }
  ki.beir(sorIr(sor, hova));
}

// The rows of a relation as the report writes them, for a report that
// writes them twice: in parts of a few MiB, so that no pass is needed first
// to learn their size.
using megirtSorok = std::vector<nagyTomb<char>>;

megirtSorok sorokSzovege(const adatsorTar& sorok) {
  constexpr std::size_t kReszMeret = std::size_t{4} << 20;
  megirtSorok reszek;
  char* hova = nullptr;
  char* vege = nullptr;
  const auto lezar = [&reszek, &hova] {
    if (!reszek.empty())
      reszek.back().resize(static_cast<std::size_t>(hova - reszek.back().data()));
  };
  sorok.bejar([&](adatsor sor) {
    const std::size_t kell = legfeljebb(sor);
    if (static_cast<std::size_t>(vege - hova) < kell) {
      lezar();
      reszek.emplace_back(std::max(kell, kReszMeret));
      hova = reszek.back().data();
      vege = hova + reszek.back().size();
    }
    hova = sorIr(sor, hova);
  });
  lezar();
  return reszek;
}

// Writes one relation; its rows are `megirt` where they are already written.
void blokkKiir(const tabla& t, kimenet& ki, const megirtSorok* megirt) {
  ki.ir(t.nev);
  ki.ir('(');
  for (std::size_t i = 0; i < t.cimkek.size(); ++i) {
    if (i > 0) ki.ir(", ");
    ki.ir(t.cimkek[i].nev);
    ki.ir(' ');
    ki.ir(t.cimkek[i].tipus);
  }
  ki.ir(")\n");
  if (megirt != nullptr) {
    for (const nagyTomb<char>& resz : *megirt) ki.ir({resz.data(), resz.size()});
  } else {
    t.adatsorok.bejar([&ki](adatsor sor) { sorKiir(sor, ki); });
  }
  ki.ir('\n');
}

}  // namespace

kimenet::kimenet(std::ostream& ki)
    : ki_(ki),
      puffer_(std::make_unique_for_overwrite<char[]>(kPufferMeret)),
      hely_(puffer_.get()),
      vege_(puffer_.get() + kPufferMeret) {}

void kimenet::atad(std::string_view szoveg) {
  ki_.write(puffer_.get(), hely_ - puffer_.get());
  hely_ = puffer_.get();
  // A piece larger than the buffer goes out as it is.
  if (szoveg.size() >= kPufferMeret) {
    ki_.write(szoveg.data(), static_cast<std::streamsize>(szoveg.size()));
  } else {
    ir(szoveg);
  }
}

bool kimenet::lezar() {
  atad({});
  ki_.flush();
  return !ki_.fail();
}

void tabla_kiir(const tabla& t, kimenet& ki) { blokkKiir(t, ki, nullptr); }

bool jelentesKiir(std::string_view parancs, const tablak& bemenet, const tabla& eredmeny,
                  std::ostream& ki) {
  kimenet puffer(ki);
  puffer.ir(parancs);
  puffer.ir("\n\n");
  // A result that keeps an input relation's rows (the query R, a rename)
  // writes them as that relation's block does: they are worked out once.
  const auto kozos = std::ranges::find_if(
      bemenet, [&eredmeny](const tabla& t) { return t.adatsorok.kozos(eredmeny.adatsorok); });
  const megirtSorok megirt =
      kozos == bemenet.end() ? megirtSorok() : sorokSzovege(kozos->adatsorok);
  for (auto t = bemenet.begin(); t != bemenet.end(); ++t) {
    blokkKiir(*t, puffer, t == kozos ? &megirt : nullptr);
  }
  blokkKiir(eredmeny, puffer, kozos == bemenet.end() ? nullptr : &megirt);
  return puffer.lezar();
}
