#include "konzol/parancssor.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <new>
#include <optional>
#include <string>

#ifdef RELALG_LIBEDIT
#include <editline/readline.h>
#endif

#include "alap/uzenetek.h"
#include "jelentes/jelentes.h"
#include "kiertekelo/futas.h"
#include "kiertekelo/parancsfd.h"
#include "nezetek/naplo.h"
#include "nezetek/nezetek.h"
#include "rendszer/rendszerkeret.h"

namespace {

constexpr const char* kKeszenlet = "relalg> ";

constexpr std::string_view kTablak = "\\tablak";
constexpr std::string_view kKilep = "\\q";
constexpr std::string_view kLista = "\\?";

// The commands, each with what it does: the views' from their table.
std::string parancsLista() {
  std::string s = std::string(kTablak) + "    a fajl tablai: oszlopaik es soraik szama\n";
  for (const nezet& n : nezetek()) s += n.parancsSugo;
  s += std::string(kKilep) + "         kilepes (a bemenet vege is)\n";
  s += std::string(kLista) + "         ez a lista\n";
  return s;
}

// The commands' words: "\\tablak, \\fa, ...".
std::string parancsSzavak() {
  std::string s(kTablak);
  for (const nezet& n : nezetek()) {
    if (!n.parancs.empty()) s.append(", ").append(n.parancs);
  }
  return s + ", " + std::string(kKilep) + ", " + std::string(kLista);
}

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
  if (bemenet.empty()) {
    ki.ir(uzenet::kNincsTabla);
    ki.ir('\n');
  }
  ki.lezar();
}

struct allapot {
  const kapcsolok& k;
  const tablak& bemenet;
  std::vector<bool> nezetek;  // by the views' table: switched on
};

// Evaluates one query and prints what it gives. Returns false when it failed.
bool lekerdez(const allapot& a, const std::string& parancs) {
  parancsfd kiertekelo(a.bemenet, parancs, legszukebbKeret(rendszerHatarok()));
  naplo n;
  if (std::find(a.nezetek.begin(), a.nezetek.end(), true) != a.nezetek.end()) {
    kiertekelo.naploz(n);
  }
  futas f;
  try {
    f = kiertekel(kiertekelo, nullptr, a.k.szigoru, a.k.csendes);
  } catch (const std::bad_alloc&) {
    std::cerr << uzenet::kKevesMemoria << std::endl;
    return false;
  }
  std::cerr << f.elotte << std::flush;
  if (f.eredmeny == nullptr) {
    nezetekKiir(n, a.nezetek, {a.k.sorok}, std::cout);
    return false;
  }
  kimenet ki(std::cout);
  tabla_kiir(*f.eredmeny, ki);
  ki.lezar();
  std::cerr << f.utana << std::flush;
  nezetekKiir(n, a.nezetek, {a.k.sorok}, std::cout);
  return true;
}

// A line that starts with a backslash. Returns false for the quit command.
bool parancs(allapot& a, const std::string& sor) {
  if (sor == kKilep) return false;
  const auto nezet = std::find_if(nezetek().begin(), nezetek().end(),
                                  [&sor](const struct nezet& n) { return n.parancs == sor; });
  if (sor == kTablak) {
    tablakKiir(a.bemenet);
  } else if (!sor.empty() && nezet != nezetek().end()) {
    const auto i = static_cast<std::size_t>(nezet - nezetek().begin());
    a.nezetek[i] = !a.nezetek[i];
    std::cout << nezet->megnevezes << (a.nezetek[i] ? ": be" : ": ki") << std::endl;
  } else if (sor == kLista) {
    std::cout << parancsLista() << std::flush;
  } else {
    std::cerr << kitolt(uzenet::kIsmeretlenParancs, {sor}) << "\nParancsok: " << parancsSzavak()
              << "." << std::endl;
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
  allapot a{k, bemenet, k.kertNezetek};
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
