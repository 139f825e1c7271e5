#include "jelentes.h"

#include "szoveg.h"

namespace {

constexpr std::size_t kPufferMeret = std::size_t{1} << 20;

void ertekKiir(std::string_view ertek, kimenet& ki) {
  if (csupaszKiirhato(ertek)) {
    ki.ir(ertek);
    return;
  }
  ki.ir('\'');
  ki.ir(ertek);
  ki.ir('\'');
}

}  // namespace

kimenet::kimenet(std::ostream& ki) : ki_(ki) { puffer_.reserve(kPufferMeret); }

void kimenet::atad(std::string_view szoveg) {
  ki_.write(puffer_.data(), static_cast<std::streamsize>(puffer_.size()));
  puffer_.clear();
  // A piece larger than the buffer goes out as it is.
  if (szoveg.size() >= puffer_.capacity()) {
    ki_.write(szoveg.data(), static_cast<std::streamsize>(szoveg.size()));
  } else {
    puffer_.append(szoveg);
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
    for (std::size_t i = 0; i < sor.size(); ++i) {
      if (i > 0) ki.ir(',');
      ertekKiir(sor[i], ki);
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
