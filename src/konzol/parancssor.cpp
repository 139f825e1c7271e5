#include "konzol/parancssor.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <new>
#include <optional>
#include <string>

#include "alap/uzenetek.h"
#include "jelentes/jelentes.h"
#include "kiertekelo/futas.h"
#include "kiertekelo/parancsfd.h"
#include "konzol/sorolvaso.h"
#include "nezetek/naplo.h"
#include "nezetek/nezetek.h"
#include "rendszer/megszakithato.h"
#include "rendszer/rendszerkeret.h"

namespace {

constexpr std::string_view kTablak = "\\tablak";
constexpr std::string_view kTablazat = "\\tablazat";
constexpr std::string_view kKilep = "\\q";
constexpr std::string_view kLista = "\\?";

// The commands, each with what it does: the views' from their table.
std::string parancsLista() {
  std::string s = std::string(kTablak) + "    a fajl tablai: oszlopaik es soraik szama\n";
  s += std::string(kTablazat) + "  az eredmeny tablazatkent vagy a jelentes blokkjakent\n";
  for (const nezet& n : nezetek()) s += n.parancsSugo;
  s += std::string(kKilep) + "         kilepes (a bemenet vege is)\n";
  s += std::string(kLista) + "         ez a lista\n";
  return s;
}

// The commands' words: "\\tablak, \\fa, ...".
std::string parancsSzavak() {
  std::string s(kTablak);
  s.append(", ").append(kTablazat);
  for (const nezet& n : nezetek()) {
    if (!n.parancs.empty()) s.append(", ").append(n.parancs);
  }
  return s + ", " + std::string(kKilep) + ", " + std::string(kLista);
}

// What Tab completes at the prompt: the keywords, the relations' names, and
// the columns of the relations a query names.
sorOlvaso::kiegeszito kiegeszito(const tablak& bemenet) {
  std::vector<std::string_view> kulcsszavak = parancsfd::muveletKulcsszavak();
  for (const std::string_view k : parancsfd::feltetelKulcsszavak()) kulcsszavak.push_back(k);
  std::vector<std::pair<std::string, std::vector<std::string>>> tablak;
  for (const tabla& t : bemenet) {
    std::vector<std::string> oszlopok;
    for (const cimke& c : t.cimkek) oszlopok.push_back(c.nev);
    tablak.emplace_back(t.nev.szoveg(), std::move(oszlopok));
  }
  return [kulcsszavak, tablak](std::string_view eddig, std::string_view szo) {
    return kiegeszitesek(eddig, szo, kulcsszavak, tablak);
  };
}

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
  elrendezes forma;           // of the results and the steps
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
    nezetekKiir(n, a.nezetek, {a.k.sorok, a.forma}, std::cout);
    return false;
  }
  kimenet ki(std::cout);
  relacioKiir(*f.eredmeny, {0, a.forma}, ki);
  ki.lezar();
  std::cerr << f.utana << std::flush;
  nezetekKiir(n, a.nezetek, {a.k.sorok, a.forma}, std::cout);
  return true;
}

// A line that starts with a backslash. Returns false for the quit command.
bool parancs(allapot& a, const std::string& sor) {
  if (sor == kKilep) return false;
  const auto nezet = std::find_if(nezetek().begin(), nezetek().end(),
                                  [&sor](const struct nezet& n) { return n.parancs == sor; });
  if (sor == kTablak) {
    tablakKiir(a.bemenet);
  } else if (sor == kTablazat) {
    const bool tablazat = a.forma == elrendezes::blokk;
    a.forma = tablazat ? elrendezes::tablazat : elrendezes::blokk;
    std::cout << "A tablazat" << (tablazat ? ": be" : ": ki") << std::endl;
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
  sorOlvaso olvas(kiegeszito(bemenet));
  // At a terminal results are tables; a list of queries keeps the report's
  // layout, unless --table asks otherwise.
  allapot a{k, bemenet, k.kertNezetek,
            olvas.terminal() || k.tablazat ? elrendezes::tablazat : elrendezes::blokk};
  while (const std::optional<std::string> sor = olvas.kovetkezo()) {
    if (sor->empty()) continue;
    if (sor->front() == '\\') {
      if (!parancs(a, *sor)) break;
      continue;
    }
    if (!olvas.terminal()) {
      hibas = !lekerdez(a, *sor) || hibas;
      continue;
    }
    // Ctrl-C stops a query that takes long, and the session goes on.
    const std::optional<bool> siker = megszakithatoan([&a, &sor] { return lekerdez(a, *sor); });
    if (!siker) std::cerr << uzenet::kMegszakitva << std::endl;
    hibas = (siker && !*siker) || hibas;
  }
  return hibas ? 1 : 0;
}
