#include "main.h"

#include <fstream>
#include <iostream>
#include <new>
#include <string>

#include "filestringbe.h"
#include "hiba.h"
#include "jelentes.h"
#include "parancsfd.h"

namespace {

// Writes the whole report to its path. Returns false when the file cannot be
// created or any write fails.
bool jelentesIr(const char* utvonal, const std::string& parancs, const tablak& bemenet,
                const tabla& eredmeny) {
  std::ofstream ki(utvonal, std::ios::out | std::ios::trunc | std::ios::binary);
  if (!ki) return false;
  const bool siker = jelentesKiir(parancs, bemenet, eredmeny, ki);
  ki.close();
  return siker && !ki.fail();
}

}  // namespace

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
