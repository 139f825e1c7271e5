// The page's way into the program: the functions its worker calls.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "alap/szoveg.h"
#include "feluletek/webellenorzes.h"
#include "feluletek/webfelulet.h"

namespace {

webValasz valasz;    // the last run's, until the next one
std::string itelet;  // the last check's

// Options given one per line.
std::vector<std::string> kapcsoloLista(const char* kapcsolok) {
  std::vector<std::string> k;
  for (const std::string_view kapcsolo : darabol(kapcsolok, '\n')) {
    if (!kapcsolo.empty()) k.emplace_back(kapcsolo);
  }
  return k;
}

}  // namespace

// Runs the `hossz` bytes of `bemenet` as an input file with the options of
// `kapcsolok`, one per line. Returns the JSON answer (see webFuttat).
extern "C" const char* relalg_futtat(const char* bemenet, std::size_t hossz,
                                     const char* kapcsolok) {
  valasz = webFuttat(std::string_view(bemenet, hossz), kapcsoloLista(kapcsolok));
  return valasz.json.c_str();
}

// Checks the answer file against the key file, both UTF-8 of the given
// length, with --check's options one per line (see webEllenoriz).
extern "C" const char* relalg_ellenoriz(const char* kulcs, std::size_t kulcsHossz,
                                        const char* valaszFajl, std::size_t valaszHossz,
                                        const char* kapcsolok) {
  itelet = webEllenoriz(std::string_view(kulcs, kulcsHossz),
                        std::string_view(valaszFajl, valaszHossz), kapcsoloLista(kapcsolok));
  return itelet.c_str();
}

// The keywords of queries, as JSON (see kulcsszavakJson).
extern "C" const char* relalg_kulcsszavak() {
  static const std::string kulcsszavak = kulcsszavakJson();
  return kulcsszavak.c_str();
}

// The last run's report, in blocks: how many, and each block's bytes and
// their number.
extern "C" std::size_t relalg_jelentes_darabszam() { return valasz.jelentes.size(); }
extern "C" const char* relalg_jelentes_darab(std::size_t i) { return valasz.jelentes[i].data(); }
extern "C" std::size_t relalg_jelentes_darab_hossz(std::size_t i) {
  return valasz.jelentes[i].size();
}

// The options the page's keys stand for, as JSON (see oldalKapcsolokJson).
extern "C" const char* relalg_kapcsolok() {
  static const std::string kapcsolok = oldalKapcsolokJson();
  return kapcsolok.c_str();
}
