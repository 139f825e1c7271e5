#include "konzol/parancssor.h"

#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <new>
#include <optional>
#include <string>

#ifdef RELALG_LIBEDIT
#include <editline/readline.h>
#endif

#include "feluletek/futas.h"
#include "jelentes/jelentes.h"
#include "kiertekelo/parancsfd.h"
#include "nezetek/naplo.h"
#include "nezetek/nezetek.h"
#include "rendszer/rendszerkeret.h"

namespace {

constexpr const char* kKeszenlet = "relalg> ";

constexpr std::string_view kParancsok =
    "\\tablak    a fajl tablai: oszlopaik es soraik szama\n"
    "\\fa        a fa kiirasa a kovetkezo lekerdezesek utan: be vagy ki\n"
    "\\lepesek   minden csomopont tablaja a kovetkezo lekerdezesek utan: be vagy ki\n"
    "\\q         kilepes (a bemenet vege is)\n"
    "\\?         ez a lista\n";

// Reads the queries: on a terminal with a prompt, line editing and history
// where the program was built with them; otherwise line by line, silently.
class sorOlvaso {
 public:
  sorOlvaso() : terminal_(::isatty(STDIN_FILENO) == 1) {}

  std::optional<std::string> kovetkezo() {
#ifdef RELALG_LIBEDIT
    if (terminal_) {
      char* sor = ::readline(kKeszenlet);
      if (sor == nullptr) return std::nullopt;
      std::string eredmeny(sor);
      std::free(sor);
      if (!eredmeny.empty()) ::add_history(eredmeny.c_str());
      return eredmeny;
    }
#endif
    if (terminal_) std::cout << kKeszenlet << std::flush;
    std::string sor;
    if (!std::getline(std::cin, sor)) return std::nullopt;
    // A query list saved with CR LF line ends reads as the input file does.
    if (!sor.empty() && sor.back() == '\r') sor.pop_back();
    return sor;
  }

 private:
  bool terminal_;
};

void tablakKiir(const tablak& bemenet) {
  kimenet ki(std::cout);
  for (const tabla& t : bemenet) {
    fejlecKiir(t, ki);
    ki.ir(": " + std::to_string(t.adatsorok.size()) + " sor\n");
  }
  if (bemenet.empty()) ki.ir("A fajlban nincs tabla.\n");
  ki.lezar();
}

struct allapot {
  const kapcsolok& k;
  const tablak& bemenet;
  bool fa;
  bool lepesek;
};

// Evaluates one query and prints what it gives. Returns false when it failed.
bool lekerdez(const allapot& a, const std::string& parancs) {
  parancsfd kiertekelo(a.bemenet, parancs, legszukebbKeret(rendszerHatarok()));
  naplo n;
  if (a.fa || a.lepesek) kiertekelo.naploz(n);
  futas f;
  try {
    f = kiertekel(kiertekelo, nullptr, a.k.szigoru, a.k.csendes);
  } catch (const std::bad_alloc&) {
    std::cerr << "Keves a memoria!" << std::endl;
    return false;
  }
  std::cerr << f.elotte << std::flush;
  if (f.eredmeny == nullptr) return false;
  kimenet ki(std::cout);
  tabla_kiir(*f.eredmeny, ki);
  ki.lezar();
  std::cerr << f.utana << std::flush;
  if (a.fa) faKiir(n, std::cout);
  if (a.lepesek) lepesekKiir(n, a.k.sorok, std::cout);
  return true;
}

// A line that starts with a backslash. Returns false for the quit command.
bool parancs(allapot& a, const std::string& sor) {
  const auto kapcsol = [](bool& ertek, std::string_view mi) {
    ertek = !ertek;
    std::cout << mi << (ertek ? ": be" : ": ki") << std::endl;
  };
  if (sor == "\\q") return false;
  if (sor == "\\tablak") {
    tablakKiir(a.bemenet);
  } else if (sor == "\\fa") {
    kapcsol(a.fa, "A fa");
  } else if (sor == "\\lepesek") {
    kapcsol(a.lepesek, "A lepesek");
  } else if (sor == "\\?") {
    std::cout << kParancsok << std::flush;
  } else {
    std::cerr << "Ismeretlen parancs: " << sor
              << "\nParancsok: \\tablak, \\fa, \\lepesek, \\q, \\?." << std::endl;
  }
  return true;
}

}  // namespace

int parancssorFuttat(const kapcsolok& k, const fileStringbe& olvaso, const tablak& bemenet) {
  figyelmeztetesek fajl;
  olvaso.figyelmeztet(fajl);
  if (!k.csendes || k.szigoru) {
    for (const std::string& szoveg : fajl.szovegek()) std::cerr << szoveg;
  }
  bool hibas = k.szigoru && !fajl.ures();
  allapot a{k, bemenet, k.fa, k.lepesek};
  sorOlvaso olvas;
  while (const std::optional<std::string> sor = olvas.kovetkezo()) {
    if (sor->empty()) continue;
    if (sor->front() == '\\') {
      if (!parancs(a, *sor)) break;
      continue;
    }
    hibas = !lekerdez(a, *sor) || hibas;
  }
  return hibas ? 1 : 0;
}
