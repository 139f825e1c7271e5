/*
 * Turns the command line into one of three runs: a check of answers, a prompt, or a report written
 * from an input file. Switches are settled first, then the input is read and converted, and only
 * then is the query evaluated. Messages go to standard error, while tables and views go to
 * standard output. The exit status tells failure from success, and running out of memory in a run
 * ends with the same status as a bad command line.
 */
#include "konzol/main.h"

#include <cerrno>
#include <iostream>
#include <new>
#include <string>
#include <system_error>

#include "alap/uzenetek.h"
#include "jelentes/jelentes.h"
#include "kiertekelo/futas.h"
#include "kiertekelo/parancsfd.h"
#include "konzol/ellenorzo.h"
#include "konzol/fajlok.h"
#include "konzol/parancssor.h"
#include "nezetek/naplo.h"
#include "nezetek/nezetek.h"
#include "olvaso/filestringbe.h"
#include "rendszer/inditas.h"
#include "rendszer/jelentesfajl.h"
#include "rendszer/rendszerkeret.h"
#include "rendszer/szalhely.h"
#include "rendszer/utvonalak.h"

namespace {

// Evaluates the file's query and writes the report, then the views asked for.
int jelentesFuttat(const kapcsolok& k, const fileStringbe& olvaso, const tablak& bemenet,
                   const std::string& parancs, const keret& memoria) {
  const std::string& jelentesUtvonal = k.utvonalak[1];
  // The input is read whole before the report is written: a report that
  // replaced it would lose it.
  if (ugyanazAFajl(k.utvonalak[0], jelentesUtvonal)) {
    std::cerr << uzenet::kHibasKimenetiFajl << '\n'
              << jelentesUtvonal << ": " << kitolt(uzenet::kBemenetIs, {k.utvonalak[0]})
              << std::endl;
    return 1;
  }
  parancsfd kiertekelo(bemenet, parancs, memoria, kiirasKerete(jelentesUtvonal));
  naplo n;
  // The log has to be attached before the evaluation, as the views printed below are made from
  // what it recorded.
  if (k.nezettel()) kiertekelo.naploz(n);
  jelentesIro iro(jelentesUtvonal, parancs, bemenet);
  const futas f = kiertekel(kiertekelo, &olvaso, k.szigoru, k.csendes);
  std::cerr << f.elotte << std::flush;
  const elrendezes forma = k.tablazat ? elrendezes::tablazat : elrendezes::blokk;
  if (f.eredmeny == nullptr) {
    // The views of a query that failed show the steps up to its error.
    nezetekKiir(n, k.kertNezetek, {k.sorok, forma}, std::cout);
    return 1;
  }
  // A code that is set means the report failed: the run ends before the later messages, the table
  // and the views.
  if (const std::error_code ok = iro.befejez(*f.eredmeny)) {
    std::cerr << fajlHiba(uzenet::kHibasKimenetiFajl, jelentesUtvonal, ok) << std::flush;
    return 1;
  }
  std::cerr << f.utana << std::flush;
  // The result goes to standard output as well as to the report, and is closed before the views
  // follow on the same stream.
  if (k.tablazat) {
    kimenet ki(std::cout);
    relacioKiir(*f.eredmeny, {0, elrendezes::tablazat}, ki);
    ki.lezar();
  }
  nezetekKiir(n, k.kertNezetek, {k.sorok, forma}, std::cout);
  return 0;
}

}  // namespace

int futtat(const kapcsolok& k) {
  const std::string& bemenetUtvonal = k.utvonalak[0];
  // The input and what the query builds may each take the budget.
  const keret memoria = legszukebbKeret(rendszerHatarok());
  // The prompt is tested first because it may come with a single path, and then utvonalak[1] does
  // not exist. A report path that is the input itself is left out here and refused later in
  // jelentesFuttat.
  const bool jelentesbe = !k.parancssor && !ugyanazAFajl(bemenetUtvonal, k.utvonalak[1]);
  const regiJelentes regi(jelentesbe ? k.utvonalak[1] : std::string());
  fileStringbe olvaso(bemenetUtvonal);
  if (std::string hiba; !fajlOlvas(olvaso, bemenetUtvonal, memoria, hiba, !k.parancssor)) {
    std::cerr << hiba << std::flush;
    return 1;
  }
  std::string parancs;
  // The tables are used by reference and the evaluation also gets olvaso, so olvaso must live
  // until the run ends.
  const tablak& bemenet = olvaso.atalakit(parancs);
  if (k.parancssor) return parancssorFuttat(k, olvaso, bemenet);
  return jelentesFuttat(k, olvaso, bemenet, parancs, memoria);
}

int main(int argc, char* argv[]) {
  szalElhelyezesBeallit();
  const kapcsolok k = kapcsolokOlvas(parancssorSzavai(argc, argv));
  // A failed command line ends a check with 2, as diff's does.
  const int hibas = k.ellenorzes ? 2 : 1;
  const auto hasznalattal = [&k, hibas](const std::string& uzenet) {
    std::cerr << uzenet << '\n'
              << (k.ellenorzes ? uzenet::kEllenorzesHasznalat : uzenet::kHasznalat) << std::endl;
    return hibas;
  };
  if (!k.ismeretlen.empty())
    return hasznalattal(kitolt(uzenet::kIsmeretlenKapcsolo, {k.ismeretlen}));
  if (k.sugo) {
    std::cout << sugo() << std::flush;
    return 0;
  }
  if (k.verzio) {
    std::cout << "relalg " RELALG_VALTOZAT << std::endl;
    return 0;
  }
  if (const std::string kifogas = k.kifogas(); !kifogas.empty()) return hasznalattal(kifogas);
  // One path is enough for the prompt; a report needs input and output, a check a key and an
  // answer. The later uses of utvonalak[0] and utvonalak[1] rely on this test.
  if (k.utvonalak.size() < (k.parancssor ? 1 : 2)) {
    return hasznalattal(std::string(uzenet::kKevesParameter));
  }
  try {
    return k.ellenorzes ? ellenorzesFuttat(k) : futtat(k);
  } catch (const std::bad_alloc&) {
    // Reached from any depth of the run; control then falls to the return below, which gives 2 for
    // a check and 1 otherwise.
    std::cerr << uzenet::kKevesMemoria << std::endl;
  }
  return hibas;
}
