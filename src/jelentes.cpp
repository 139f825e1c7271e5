#include "jelentes.h"

#include <algorithm>

#include "szoveg.h"

namespace {

constexpr std::size_t kPufferMeret = std::size_t{1} << 20;

// Most values fit the buffer: they are copied straight in, which keeps the
// millions of short values of a large report cheap.
void ertekKiir(std::string_view ertek, kimenet& ki) {
  const bool csupasz = csupaszKiirhatoGyors(ertek);
  if (char* hova = ki.szabad(ertek.size() + 2)) {
    if (!csupasz) *hova++ = '\'';
    hova = std::copy(ertek.begin(), ertek.end(), hova);
    if (!csupasz) *hova++ = '\'';
    ki.beir(hova);
    return;
  }
  if (!csupasz) ki.ir('\'');
  ki.ir(ertek);
  if (!csupasz) ki.ir('\'');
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

void tabla_kiir(const tabla& t, kimenet& ki) {
  ki.ir(t.nev);
  ki.ir('(');
  for (std::size_t i = 0; i < t.cimkek.size(); ++i) {
    if (i > 0) ki.ir(", ");
    ki.ir(t.cimkek[i].nev);
    ki.ir(' ');
    ki.ir(t.cimkek[i].tipus);
  }
  ki.ir(")\n");
  for (const adatsor sor : t.adatsorok) {
    const char* elvalaszto = "";
    for (ertekBejaro e(sor); !e.vege(); e.lep()) {
      ki.ir(elvalaszto);
      elvalaszto = ",";
      ertekKiir(*e, ki);
    }
    ki.ir('\n');
  }
  ki.ir('\n');
}

bool jelentesKiir(std::string_view parancs, const tablak& bemenet, const tabla& eredmeny,
                  std::ostream& ki) {
  kimenet puffer(ki);
  puffer.ir(parancs);
  puffer.ir("\n\n");
  for (const tabla& t : bemenet) tabla_kiir(t, puffer);
  tabla_kiir(eredmeny, puffer);
  return puffer.lezar();
}
