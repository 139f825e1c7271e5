#include "konzol/main.h"

#include <cerrno>
#include <iostream>
#include <new>
#include <string>
#include <system_error>

#include "alap/uzenetek.h"
#include "feluletek/futas.h"
#include "kiertekelo/parancsfd.h"
#include "konzol/parancssor.h"
#include "nezetek/naplo.h"
#include "nezetek/nezetek.h"
#include "olvaso/filestringbe.h"
#include "rendszer/jelentesfajl.h"
#include "rendszer/rendszerkeret.h"

namespace {

// A failed file's message: its fixed first line, then the path and the
// system's reason.
void fajlHiba(std::string_view uzenet, const std::string& utvonal, std::error_code ok) {
  std::cerr << uzenet << '\n' << utvonal;
  if (ok) std::cerr << ": " << ok.message();
  std::cerr << std::endl;
}

bool beolvas(fileStringbe& olvaso, const std::string& utvonal) {
  errno = 0;
  const bool siker = utvonal == "-" ? olvaso.beolvas(std::cin) : olvaso.beolvas();
  if (!siker) {
    fajlHiba(uzenet::kHibasFajl, utvonal, std::error_code(errno, std::generic_category()));
  }
  return siker;
}

// Evaluates the file's query and writes the report, then the views asked for.
int jelentesFuttat(const kapcsolok& k, const fileStringbe& olvaso, const tablak& bemenet,
                   const std::string& parancs) {
  const std::string& jelentesUtvonal = k.utvonalak[1];
  parancsfd kiertekelo(bemenet, parancs, legszukebbKeret(rendszerHatarok()),
                       kiirasKerete(jelentesUtvonal));
  naplo n;
  if (k.nezettel()) kiertekelo.naploz(n);
  jelentesIro iro(jelentesUtvonal, parancs, bemenet);
  const futas f = kiertekel(kiertekelo, &olvaso, k.szigoru, k.csendes);
  std::cerr << f.elotte << std::flush;
  if (f.eredmeny == nullptr) return 1;
  if (const std::error_code ok = iro.befejez(*f.eredmeny)) {
    fajlHiba(uzenet::kHibasKimenetiFajl, jelentesUtvonal, ok);
    return 1;
  }
  std::cerr << f.utana << std::flush;
  nezetekKiir(n, k.kertNezetek, {k.sorok}, std::cout);
  return 0;
}

}  // namespace

int futtat(const kapcsolok& k) {
  const std::string& bemenetUtvonal = k.utvonalak[0];
  fileStringbe olvaso(bemenetUtvonal);
  if (!beolvas(olvaso, bemenetUtvonal)) return 1;
  std::string parancs;
  const tablak& bemenet = olvaso.atalakit(parancs);
  if (k.parancssor) return parancssorFuttat(k, olvaso, bemenet);
  return jelentesFuttat(k, olvaso, bemenet, parancs);
}

int main(int argc, char* argv[]) {
  const kapcsolok k = kapcsolokOlvas(argc, argv);
  if (!k.ismeretlen.empty()) {
    std::cerr << kitolt(uzenet::kIsmeretlenKapcsolo, k.ismeretlen) << '\n'
              << uzenet::kHasznalat << std::endl;
    return 1;
  }
  if (k.sugo) {
    std::cout << sugo() << std::flush;
    return 0;
  }
  if (k.verzio) {
    std::cout << "relalg " RELALG_VALTOZAT << std::endl;
    return 0;
  }
  if (!k.hibasErtek.empty()) {
    std::cerr << kitolt(uzenet::kHibasErtek, k.hibasErtek) << '\n'
              << uzenet::kHasznalat << std::endl;
    return 1;
  }
  if (k.utvonalak.size() < (k.parancssor ? 1 : 2)) {
    std::cerr << uzenet::kKevesParameter << '\n' << uzenet::kHasznalat << std::endl;
    return 1;
  }
  try {
    return futtat(k);
  } catch (const std::bad_alloc&) {
    std::cerr << uzenet::kKevesMemoria << std::endl;
  }
  return 1;
}
