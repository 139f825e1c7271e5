/*
 * Runs an input file through the program's reader, evaluator and report writer, and holds the
 * outcome against the literal evaluator's. valodiFuttat makes the report whole and then again in
 * pieces through darabokban; a difference between the two becomes an error outcome, so it surfaces
 * in the comparison as well. elteres turns both outcomes into a text that is empty when they agree
 * or when either gave up.
 */
#include "kettos/kettos.h"

#include <new>
#include <sstream>
#include <thread>

#include "alap/hiba.h"
#include "jelentes/jelentes.h"
#include "kiertekelo/parancsfd.h"
#include "nezetek/naplo.h"
#include "nezetek/nezetek.h"
#include "olvaso/filestringbe.h"

namespace {

std::string elsoSor(const std::string& szoveg) { return szoveg.substr(0, szoveg.find('\n')); }

std::string leiras(const kimenetel& k) {
  // Indexed by k.mi, so the names must stand in the order of its values.
  static const char* const kFajtak[] = {"report", "error", "given up"};
  return std::string(kFajtak[k.mi]) + ":\n" + k.szoveg;
}

}  // namespace

std::string darabokban(const std::string& parancs, const tablak& bemenet, const tabla& eredmeny,
                       bool szallal, std::vector<sorokHelye>& helyek) {
  tablak masolat;
  for (const tabla& t : bemenet) masolat.push_back({t.nev, t.cimkek, t.adatsorok.fuggetlen()});
  std::ostringstream ki;
  darabosJelentes iro(parancs, masolat, ki);
  bool siker = false;
  std::thread iroSzal;
  // The writing thread sets siker, so it may be read only after the join below.
  if (szallal) iroSzal = std::thread([&] { siker = iro.kiir(); });
  iro.eredmenyHozzaad(eredmeny);
  if (szallal) {
    iro.segit();
    iroSzal.join();
  } else {
    siker = iro.kiir();
  }
  helyek = iro.helyek();
  return siker ? ki.str() : std::string();
}

kimenetel valodiFuttat(const std::string& fajl, std::size_t keret, bool nezetekkel) {
  std::istringstream bemenet(fajl);
  fileStringbe olvaso("");
  if (!olvaso.beolvas(bemenet)) return {kimenetel::hiba, "Hibas fajl!"};
  std::string parancs;
  const tablak& t = olvaso.atalakit(parancs);
  try {
    parancsfd kiertekelo(t, parancs, {keret, "a megadott keret"});
    naplo n;
    if (nezetekkel) kiertekelo.naploz(n);
    const parancsfd::tablaPtr eredmeny = kiertekelo.start();
    std::ostringstream jelentes;
    if (!jelentesKiir(parancs, t, *eredmeny, jelentes)) return {kimenetel::hiba, "write failed"};
    // A report file is made in pieces: the same bytes.
    std::vector<sorokHelye> helyek;
    if (darabokban(parancs, t, *eredmeny, false, helyek) != jelentes.str()) {
      return {kimenetel::hiba, "the report made in pieces differs"};
    }
    // Nothing reads the text of the views: making them matters here only for an error it may
    // throw.
    if (nezetekkel) {
      figyelmeztetesek f;
      olvaso.figyelmeztet(f);
      std::ostringstream nezetek;
      faKiir(n, nezetek);
      lepesekKiir(n, {3, elrendezes::blokk}, nezetek);
      lepesekKiir(n, {3, elrendezes::tablazat}, nezetek);
      dotKiir(n, nezetek);
    }
    return {kimenetel::jelentes, jelentes.str()};
  } catch (const hiba& h) {
    // A result over the budget is told from an error of the query only by how its message begins,
    // so this text must match the evaluator's.
    if (h.uzenet().starts_with("Tul nagy eredmeny:")) return {kimenetel::kihagyva, h.uzenet()};
    return {kimenetel::hiba, h.uzenet()};
  } catch (const std::bad_alloc&) {
    return {kimenetel::kihagyva, "Keves a memoria!"};
  }
}

// The word-for-word evaluator runs first: where it gives up there is nothing
// to compare, and the program is not run on a search that may walk a product
// of hundreds of millions of rows.
std::string elteres(const std::string& fajl, std::size_t keret) {
  const kimenetel szoszerinti = szoszerintiFuttat(fajl);
  if (szoszerinti.mi == kimenetel::kihagyva) return {};
  kimenetel valodi = valodiFuttat(fajl, keret);
  if (valodi.mi == kimenetel::kihagyva) return {};
  // The literal evaluator keeps only the first line of a message, so the program's is cut to that
  // before comparing.
  if (valodi.mi == kimenetel::hiba) valodi.szoveg = elsoSor(valodi.szoveg);
  if (szoszerinti == valodi) return {};
  return "relalg gave " + leiras(valodi) + "\nthe literal evaluator gave " + leiras(szoszerinti);
}
