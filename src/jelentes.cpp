#include "jelentes.h"

#include <algorithm>

#include "szoveg.h"

namespace {

constexpr std::size_t kPufferMeret = std::size_t{1} << 20;

// Writes one value by the value rule.
char* ertekKiir(std::string_view ertek, char* hova) {
  const bool csupasz = csupaszKiirhato(ertek);
  if (!csupasz) *hova++ = '\'';
  hova = std::copy(ertek.begin(), ertek.end(), hova);
  if (!csupasz) *hova++ = '\'';
  return hova;
}

// Writes the values of one piece of a row in one pass over its text. Most
// values are settled by their first byte: a digit 1-9 makes a bare number,
// a byte above the digits other than a quote makes a quoted word. Those are
// copied while the comma after them is sought; the rest are cut first.
char* darabKiir(std::string_view darab, char* hova) {
  const char* p = darab.data();
  const char* const vege = p + darab.size();
  for (;;) {
    const char* const eleje = p;
    const char elso = p != vege ? *p : ',';
    if (elso >= '1' && elso <= '9') {
      while (p != vege && *p != ',') *hova++ = *p++;
    } else if (elso > '9' && elso != '\'') {
      *hova++ = '\'';
      while (p != vege && *p != ',') *hova++ = *p++;
      *hova++ = '\'';
    } else {
      while (p != vege && *p != ',') ++p;
      hova = ertekKiir(idezojelNelkul({eleje, static_cast<std::size_t>(p - eleje)}), hova);
    }
    if (p == vege) return hova;
    *hova++ = ',';
    ++p;
  }
}

// The most a row can take written out: each value may gain two quotes (a
// piece of n bytes holds at most n + 1 values), and commas join the pieces.
std::size_t legfeljebb(adatsor sor) {
  std::size_t n = sor.size() + 1;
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
// writes them twice.
nagyTomb<char> sorokSzovege(const adatsorTar& sorok) {
  std::size_t hossz = 0;
  for (const adatsor sor : sorok) hossz += legfeljebb(sor);
  nagyTomb<char> szoveg(hossz);
  char* hova = szoveg.data();
  for (const adatsor sor : sorok) hova = sorIr(sor, hova);
  szoveg.resize(static_cast<std::size_t>(hova - szoveg.data()));
  return szoveg;
}

// Writes one relation; its rows are `megirt` where they are already written.
void blokkKiir(const tabla& t, kimenet& ki, const nagyTomb<char>* megirt) {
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
    ki.ir({megirt->data(), megirt->size()});
  } else {
    for (const adatsor sor : t.adatsorok) sorKiir(sor, ki);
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
  const nagyTomb<char> megirt =
      kozos == bemenet.end() ? nagyTomb<char>() : sorokSzovege(kozos->adatsorok);
  for (auto t = bemenet.begin(); t != bemenet.end(); ++t) {
    blokkKiir(*t, puffer, t == kozos ? &megirt : nullptr);
  }
  blokkKiir(eredmeny, puffer, kozos == bemenet.end() ? nullptr : &megirt);
  return puffer.lezar();
}
