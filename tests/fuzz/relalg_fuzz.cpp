// Whole-pipeline fuzz target: input file bytes in, a report or an error out.
//
// Beyond "no crash, no sanitizer finding" it checks two properties of every
// input: the same input gives the same report twice, and the report's input
// blocks read back through the reader as the relations that were read,
// wherever the value rule allows a round trip.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <new>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "kettos/kettos.h"
#include "olvaso/filestringbe.h"

namespace {

std::vector<std::string_view> ertekek(adatsor sor) {
  std::vector<std::string_view> e;
  for (ertekBejaro b(sor); !b.vege(); b.lep()) e.push_back(*b);
  return e;
}

// A bare value that ends in a carriage return loses it when it ends its line,
// as every line does.
bool visszaolvashato(const tabla& t) {
  for (const adatsor sor : t.adatsorok) {
    for (const std::string_view e : ertekek(sor)) {
      if (!e.empty() && e.back() == '\r') return false;
    }
  }
  return true;
}

bool egyezik(const tabla& a, const tabla& b) {
  if (a.nev != b.nev || a.cimkek.size() != b.cimkek.size()) return false;
  for (std::size_t i = 0; i < a.cimkek.size(); ++i) {
    if (a.cimkek[i].nev != b.cimkek[i].nev || a.cimkek[i].tipus != b.cimkek[i].tipus) return false;
  }
  if (a.adatsorok.size() != b.adatsorok.size()) return false;
  for (std::size_t i = 0; i < a.adatsorok.size(); ++i) {
    if (ertekek(a.adatsorok[i]) != ertekek(b.adatsorok[i])) return false;
  }
  return true;
}

void bizonyos(bool feltetel, const char* mi) {
  if (feltetel) return;
  std::cerr << "property failed: " << mi << "\n";
  std::abort();
}

void visszaolvas(const std::string& fajl, const std::string& jelentes) {
  std::istringstream be(fajl);
  fileStringbe eredeti("");
  eredeti.beolvas(be);
  std::string parancs;
  const tablak& elotte = eredeti.atalakit(parancs);

  std::istringstream vissza(jelentes);
  fileStringbe ujra("");
  bizonyos(ujra.beolvas(vissza), "the report reads back");
  std::string parancs2;
  const tablak& utana = ujra.atalakit(parancs2);
  // Every input block, then the result.
  bizonyos(utana.size() == elotte.size() + 1, "one block per relation, then the result");
  for (std::size_t i = 0; i < elotte.size(); ++i) {
    if (visszaolvashato(elotte[i])) bizonyos(egyezik(elotte[i], utana[i]), "relation reads back");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* adat, std::size_t meret) {
  const std::string fajl(reinterpret_cast<const char*>(adat), meret);
  // A small budget keeps explosive inputs quick; they end in an error.
  constexpr std::size_t kKeret = std::size_t{32} << 20;
  const kimenetel elso = valodiFuttat(fajl, kKeret);
  bizonyos(valodiFuttat(fajl, kKeret) == elso, "the same input gives the same report");
  bizonyos(valodiFuttat(fajl, kKeret, true) == elso, "the views and warnings change nothing");
  if (elso.mi == kimenetel::jelentes) visszaolvas(fajl, elso.szoveg);
  return 0;
}
