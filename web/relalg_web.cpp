// The page's way into the program: the one function its worker calls.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "alap/szoveg.h"
#include "feluletek/webfelulet.h"

namespace {

webValasz valasz;  // the last run's, until the next one

}  // namespace

// Runs the `hossz` bytes of `bemenet` as an input file with the options of
// `kapcsolok`, one per line. Returns the JSON answer (see webFuttat).
extern "C" const char* relalg_futtat(const char* bemenet, std::size_t hossz,
                                     const char* kapcsolok) {
  std::vector<std::string> k;
  for (const std::string_view kapcsolo : darabol(kapcsolok, '\n')) {
    if (!kapcsolo.empty()) k.emplace_back(kapcsolo);
  }
  valasz = webFuttat(std::string_view(bemenet, hossz), k);
  return valasz.json.c_str();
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
