/*
 * Renders a finished verdict either as a block of text for people or as one line of JSON, each
 * built by appending to a single string. The two differ in more than form: the text cuts long row
 * lists short and shows what both queries give on the counterexample, while the JSON lists each
 * differing row and carries only the counterexample's input.
 */
#include "ellenorzes/itelet.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <vector>

#include "alap/json.h"
#include "alap/szoveg.h"
#include "alap/uzenetek.h"
#include "sorok/adatsor.h"

namespace {

// The rows of a kind people are shown at the most.
constexpr std::size_t kMutatottSorok = 10;

// Appends to a text what the report's value writer writes.
struct szovegIro {
  // Held by reference, so the string has to outlive the writer.
  std::string& ide;
  void ir(char c) { ide += c; }
  void ir(std::string_view szoveg, const char*) { ide.append(szoveg); }
};

// A row as the report writes it, values by the value rule; a value the row
// does not hold is left empty.
std::string sorSzovege(const ertekSor& s) {
  std::string ide;
  szovegIro iro{ide};
  for (std::size_t i = 0; i < s.ertekek.size(); ++i) {
    // The comma is written even where the value is missing, which keeps the later values in their
    // columns: a, nothing, b gives "a,,b".
    if (i > 0) ide += ',';
    if (s.ertekek[i]) ertekKiir(*s.ertekek[i], nullptr, iro);
  }
  // A count of 1 is left unsaid; three more copies of the row 1,2 give "1,2 (3 db)".
  if (s.db > 1) ide += " (" + std::to_string(s.db) + " db)";
  return ide;
}

void sorokSzovege(std::string& ki, const std::vector<ertekSor>& sorok, std::string_view minta,
                  std::string_view fajta) {
  for (std::size_t i = 0; i < std::min(sorok.size(), kMutatottSorok); ++i) {
    ki += kitolt(minta, {sorSzovege(sorok[i])}) + "\n";
  }
  // Of 13 rows, ten are written out and this line reports the other 3.
  if (sorok.size() > kMutatottSorok) {
    ki +=
        kitolt(uzenet::kMegTobbSor, {std::to_string(sorok.size() - kMutatottSorok), fajta}) + "\n";
  }
}

std::string_view iteletSzava(valaszItelet::fajta f) {
  switch (f) {
    case valaszItelet::fajta::helyes:
      return uzenet::kHelyes;
    case valaszItelet::fajta::hibas:
      return uzenet::kHibas;
    case valaszItelet::fajta::hiba:
      // Leaves the switch for the return after it, so that the function ends in a return whatever
      // the value.
      break;
  }
  return uzenet::kHiba;
}

std::string_view angolul(valaszItelet::fajta f) {
  switch (f) {
    case valaszItelet::fajta::helyes:
      return "correct";
    case valaszItelet::fajta::hibas:
      return "wrong";
    case valaszItelet::fajta::hiba:
      break;
  }
  return "error";
}

void jsonSorok(std::string& ki, const std::vector<ertekSor>& sorok) {
  jsonLista(ki, sorok, [&ki](const ertekSor& s) {
    ki += "{\"row\":";
    jsonLista(ki, s.ertekek, [&ki](const std::optional<std::string_view>& v) {
      if (v) {
        // Quotes around a value are dropped here, and a value the row lacks becomes null, which
        // keeps it apart from an empty string.
        jsonSzoveg(ki, idezojelNelkul(*v));
      } else {
        ki += "null";
      }
    });
    ki += ",\"count\":" + std::to_string(s.db) + "}";
  });
}

// `szoveg` is ignored when `van` is false.
void jsonVagyNull(std::string& ki, bool van, std::string_view szoveg) {
  if (van) {
    jsonSzoveg(ki, szoveg);
  } else {
    ki += "null";
  }
}

}  // namespace

std::string iteletSzoveg(const valaszItelet& v) {
  std::string ki = kitolt(iteletSzava(v.itelet), {v.fajl}) + "\n";
  ki += v.uzenet;
  if (v.itelet != valaszItelet::fajta::hiba) {
    std::string oszlopok;
    for (const std::string& o : v.kulonbseg.oszlopok)
      oszlopok += (oszlopok.empty() ? "" : ", ") + o;
    // The columns are named only where the results differ, as a heading for the rows below.
    if (!v.kulonbseg.egyezik) ki += kitolt(uzenet::kOsszevetettOszlopok, {oszlopok}) + "\n";
    sorokSzovege(ki, v.kulonbseg.hianyzo, uzenet::kHianyzoSor, "hianyzo");
    sorokSzovege(ki, v.kulonbseg.felesleges, uzenet::kFeleslegesSor, "felesleges");
  }
  for (const std::string& m : v.megjegyzesek) ki += m + "\n";
  ki += v.figyelmeztetesek;
  if (v.ellenpelda) {
    const ellenorzesEllenpelda& e = *v.ellenpelda;
    ki += kitolt(uzenet::kEllenpelda, {std::to_string(e.sorok)}) + "\n" + e.fajl;
    ki += std::string(uzenet::kKulcsEredmenye) + "\n" + e.kulcsEredmenye;
    ki += std::string(uzenet::kValaszEredmenye) + "\n" + e.valaszEredmenye;
  }
  // One empty line after the block, whatever its last part ended with.
  while (ki.ends_with("\n\n")) ki.pop_back();
  // The loop has cut a run of line feeds at the end down to one; the one added here makes the
  // empty line.
  return ki + "\n";
}

std::string iteletJson(const valaszItelet& v) {
  std::string ki = "{\"file\":";
  jsonSzoveg(ki, v.fajl);
  ki += ",\"verdict\":\"" + std::string(angolul(v.itelet)) + "\",\"missing\":";
  jsonSorok(ki, v.kulonbseg.hianyzo);
  ki += ",\"extra\":";
  jsonSorok(ki, v.kulonbseg.felesleges);
  ki += ",\"notes\":";
  jsonLista(ki, v.megjegyzesek, [&ki](const std::string& m) { jsonSzoveg(ki, m); });
  ki += ",\"message\":";
  jsonVagyNull(ki, v.itelet == valaszItelet::fajta::hiba, v.uzenet);
  ki += ",\"counterexample\":";
  // The argument is evaluated even when there is no counterexample, so the optional has to be
  // tested before it is read. The conditional yields a temporary string that lives until the call
  // returns.
  jsonVagyNull(ki, v.ellenpelda.has_value(), v.ellenpelda ? v.ellenpelda->fajl : "");
  ki += ",\"warnings\":";
  jsonSzoveg(ki, v.figyelmeztetesek);
  char ms[32];
  // Three decimals: 1.5 is written as 1.500.
  std::snprintf(ms, sizeof ms, "%.3f", v.ms);
  ki += ",\"ms\":" + std::string(ms) + "}\n";
  return ki;
}

std::string osszegzes(std::size_t osszes, std::size_t helyes) {
  return kitolt(uzenet::kOsszegzes, {std::to_string(osszes), std::to_string(helyes)}) + "\n";
}
