#include "konzol/ellenorzo.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <new>
#include <set>
#include <string>
#include <system_error>

#include "alap/utvonal.h"
#include "alap/uzenetek.h"
#include "ellenorzes/ellenorzes.h"
#include "ellenorzes/itelet.h"
#include "konzol/fajlok.h"
#include "rendszer/rendszerkeret.h"

namespace {

constexpr int kRendben = 0;
constexpr int kHibasValasz = 1;
constexpr int kHibasKulcs = 2;

// The answer's name in its verdict: its path as given, "stdin" for "-".
std::string valaszNeve(const std::string& utvonal) { return utvonal == "-" ? "stdin" : utvonal; }

// Where the counterexample of `nev` goes: under that name in the folder, a
// number added to a name that an earlier answer took.
class ellenpeldaMappa {
 public:
  explicit ellenpeldaMappa(std::filesystem::path mappa) : mappa_(std::move(mappa)) {}

  // Writes `szoveg` under the file name of `valasz`. Returns false, with
  // the message, when it cannot.
  bool ir(const std::string& valasz, const std::string& szoveg, std::string& hiba) {
    const std::filesystem::path utvonal =
        mappa_ / utvonalbol(szabadNev(utvonalSzovege(utvonalbol(valasz).filename())));
    std::error_code ok;
    std::filesystem::create_directories(mappa_, ok);
    std::ofstream ki(utvonal, std::ios::binary);
    if (!ok && ki && (ki << szoveg) && ki.flush()) return true;
    if (!ok) ok = std::error_code(errno, std::generic_category());
    hiba = fajlHiba(uzenet::kHibasKimenetiFajl, utvonalSzovege(utvonal), ok);
    return false;
  }

 private:
  std::string szabadNev(const std::string& nev) {
    std::string jelolt = nev;
    const std::filesystem::path p = utvonalbol(nev);
    for (int i = 2; !nevek_.insert(jelolt).second; ++i) {
      jelolt = utvonalSzovege(p.stem()) + "-" + std::to_string(i) + utvonalSzovege(p.extension());
    }
    return jelolt;
  }

  std::filesystem::path mappa_;
  std::set<std::string> nevek_;
};

// The verdict on the answer at `utvonal`: a file that cannot be read fails
// as an answer, with the input's message.
valaszItelet fajlEllenoriz(const kulcs& kl, const std::string& utvonal,
                           const ellenorzesBeallitas& b) {
  fileStringbe olvaso(utvonal);
  std::string hiba;
  if (!fajlOlvas(olvaso, utvonal, kl.kerete(), hiba)) {
    return sikertelenValasz(valaszNeve(utvonal), hiba);
  }
  return valaszEllenoriz(kl, valaszNeve(utvonal), olvaso, b);
}

}  // namespace

int ellenorzesFuttat(const kapcsolok& k) {
  if (std::count(k.utvonalak.begin(), k.utvonalak.end(), "-") > 1) {
    std::cerr << uzenet::kEgyszerStdin << '\n' << uzenet::kEllenorzesHasznalat << std::endl;
    return kHibasKulcs;
  }
  const keret memoria = legszukebbKeret(rendszerHatarok());
  auto olvaso = std::make_unique<fileStringbe>(k.utvonalak[0]);
  if (std::string hiba; !fajlOlvas(*olvaso, k.utvonalak[0], memoria, hiba)) {
    std::cerr << hiba << std::flush;
    return kHibasKulcs;
  }
  const kulcs kl(std::move(olvaso), memoria);
  if (!kl.hiba().empty()) {
    std::cerr << kl.hiba() << std::flush;
    return kHibasKulcs;
  }
  if (!k.csendes) std::cerr << kl.figyelmeztetesek() << std::flush;

  const ellenorzesBeallitas b = ellenorzesBeallitasa(k);
  std::unique_ptr<ellenpeldaMappa> mappa;
  if (!k.ellenpeldaMappa.empty())
    mappa = std::make_unique<ellenpeldaMappa>(utvonalbol(k.ellenpeldaMappa));
  int kilepes = kRendben;
  std::size_t helyes = 0;
  for (std::size_t i = 1; i < k.utvonalak.size(); ++i) {
    const valaszItelet v = fajlEllenoriz(kl, k.utvonalak[i], b);
    std::cout << (k.json ? iteletJson(v) : iteletSzoveg(v)) << std::flush;
    if (v.itelet == valaszItelet::fajta::helyes) {
      ++helyes;
    } else if (kilepes == kRendben) {
      kilepes = kHibasValasz;
    }
    if (std::string hiba; mappa && v.ellenpelda && !mappa->ir(v.fajl, v.ellenpelda->fajl, hiba)) {
      std::cerr << hiba << std::flush;
      kilepes = kHibasKulcs;
    }
  }
  if (!k.json) std::cout << osszegzes(k.utvonalak.size() - 1, helyes) << std::flush;
  return kilepes;
}
