/*
 * Checks one answer against a key, both given as text, and returns a single JSON object.
 * webEllenoriz parses the options with the command line's own parser and stops at the first
 * complaint; ellenorzesJson then evaluates the key and compares the answer with it. Bad options, a
 * key with an error and running out of memory all end in hibaJson.
 */
#include "feluletek/webellenorzes.h"

#include <memory>
#include <new>
#include <utility>

#include "alap/json.h"
#include "alap/uzenetek.h"
#include "ellenorzes/ellenorzes.h"
#include "ellenorzes/itelet.h"
#include "feluletek/kapcsolok.h"
#include "feluletek/webfelulet.h"
#include "olvaso/filestringbe.h"

namespace {

// The answer's name in its verdict: the page has one answer, the editor's.
constexpr std::string_view kValaszNeve = "valasz";

std::string hibaJson(std::string_view uzenet) {
  std::string ki = "{\"error\":";
  jsonSzoveg(ki, uzenet);
  return ki + "}";
}

std::unique_ptr<fileStringbe> beolvasva(std::string_view szoveg) {
  auto olvaso = std::make_unique<fileStringbe>("");
  olvaso->beolvas(szoveg);
  return olvaso;
}

std::string ellenorzesJson(std::string_view kulcsSzoveg, std::string_view valaszSzoveg,
                           const ellenorzesBeallitas& b) {
  // The key comes first: if it has an error, the answer's text is not even read.
  const kulcs kl(beolvasva(kulcsSzoveg), bongeszoKeret());
  if (!kl.hiba().empty()) return hibaJson(kl.hiba());
  std::string ki =
      iteletJson(valaszEllenoriz(kl, std::string(kValaszNeve), *beolvasva(valaszSzoveg), b));
  ki.pop_back();  // the line feed
  return ki;
}

}  // namespace

std::string webEllenoriz(std::string_view kulcsSzoveg, std::string_view valaszSzoveg,
                         const std::vector<std::string>& kapcsoloSzovegek) {
  // --check goes in front so that it counts even if the page's options contain "--", after which
  // everything is a path.
  std::vector<std::string> argumentumok{"--check"};
  argumentumok.insert(argumentumok.end(), kapcsoloSzovegek.begin(), kapcsoloSzovegek.end());
  const kapcsolok k = kapcsolokOlvas(argumentumok);
  if (const std::string kifogas = k.kifogas(); !kifogas.empty()) return hibaJson(kifogas + "\n");
  try {
    return ellenorzesJson(kulcsSzoveg, valaszSzoveg, ellenorzesBeallitasa(k));
  } catch (const std::bad_alloc&) {
    return hibaJson(std::string(uzenet::kKevesMemoria) + "\n");
  }
}
