#include "main.h"

#include <fstream>
#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "filestringbe.h"
#include "hiba.h"
#include "parancsfd.h"
#include "szoveg.h"

namespace {

void ertekKiir(const std::string& ertek, std::ostream& ki) {
  if (csupaszKiirhato(ertek)) {
    ki << ertek;
  } else {
    ki << '\'' << ertek << '\'';
  }
}

// Writes the whole report. Returns false when the file cannot be created or
// any write fails. The report goes out through one large buffer, flushed once
// at the end.
bool jelentesIr(const char* utvonal, const std::string& parancs, const tablak& bemenet,
                const tabla& eredmeny) {
  std::vector<char> puffer(std::size_t{1} << 20);
  std::ofstream ki;
  ki.rdbuf()->pubsetbuf(puffer.data(), static_cast<std::streamsize>(puffer.size()));
  ki.open(utvonal, std::ios::out | std::ios::trunc | std::ios::binary);
  if (!ki) return false;
  ki << parancs << "\n\n";
  for (const tabla& t : bemenet) tabla_kiir(t, ki);
  tabla_kiir(eredmeny, ki);
  ki.close();
  return !ki.fail();
}

int futtat(const char* bemenetUtvonal, const char* jelentesUtvonal) {
  fileStringbe olvaso(bemenetUtvonal);
  if (!olvaso.beolvas()) {
    std::cerr << "Hibas fajl!" << std::endl;
    return 1;
  }
  std::string parancs;
  const tablak& bemenet = olvaso.atalakit(parancs);
  parancsfd kiertekelo(bemenet, parancs);
  const parancsfd::tablaPtr eredmeny = kiertekelo.start();
  if (!jelentesIr(jelentesUtvonal, parancs, bemenet, *eredmeny)) {
    std::cerr << "Hibas kimeneti fajl!" << std::endl;
    return 1;
  }
  return 0;
}

}  // namespace

void tabla_kiir(const tabla& t, std::ostream& ki) {
  ki << t.nev << '(';
  for (std::size_t i = 0; i < t.cimkek.size(); ++i) {
    if (i > 0) ki << ", ";
    ki << t.cimkek[i].nev << ' ' << t.cimkek[i].tipus;
  }
  ki << ")\n";
  for (const adatsor& sor : t.adatsorok) {
    for (std::size_t i = 0; i < sor.size(); ++i) {
      if (i > 0) ki << ',';
      ertekKiir(sor[i], ki);
    }
    ki << '\n';
  }
  ki << '\n';
}

int main(int argc, char* argv[]) {
  if (argc <= 2) {
    std::cerr << "Keves parameter!" << std::endl;
    return 1;
  }
  try {
    return futtat(argv[1], argv[2]);
  } catch (const hiba& h) {
    std::cerr << h.what() << std::flush;
  } catch (const std::bad_alloc&) {
    std::cerr << "Keves a memoria!" << std::endl;
  }
  return 1;
}
