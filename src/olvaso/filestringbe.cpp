#include "olvaso/filestringbe.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <system_error>
#include <utility>

#include "alap/szoveg.h"
#include "alap/utvonal.h"
#include "olvaso/fajlfigyelo.h"
#include "olvaso/fejlec.h"

namespace {

// A stream of unknown size is first read in pieces of this many bytes.
constexpr std::size_t kElsoOlvasas = std::size_t{1} << 16;

}  // namespace

fileStringbe::fileStringbe(std::string fajlnev) : fajlnev_(std::move(fajlnev)) {}

bool fileStringbe::beolvas() {
  blokkok_.clear();
  const std::filesystem::path utvonal = utvonalbol(fajlnev_);
  std::ifstream bemenet(utvonal, std::ios::in | std::ios::binary);
  if (!bemenet) return false;
  std::error_code hiba;
  const std::uintmax_t meret = std::filesystem::file_size(utvonal, hiba);
  return beolvas(bemenet, hiba ? 0 : static_cast<std::size_t>(meret));
}

bool fileStringbe::beolvas(std::istream& bemenet, std::size_t meret) {
  blokkok_.clear();
  tulNagy_.reset();
  if (meret > legfeljebb_) {
    tulNagy_ = meret;
    return false;
  }
  // One byte more than expected, so that the read which fills the file also
  // meets its end; a stream of unknown size grows the buffer as it goes. The
  // buffer is left uninitialised (see nagyFoglalo): filling a large file's
  // worth of memory first would cost as much as reading it.
  tarto_.reset();
  puffer_.clear();
  puffer_.resize(std::min(std::max(meret + 1, kElsoOlvasas), legfeljebb_));
  std::size_t hossz = 0;
  for (;;) {
    bemenet.read(puffer_.data() + hossz, static_cast<std::streamsize>(puffer_.size() - hossz));
    hossz += static_cast<std::size_t>(bemenet.gcount());
    if (!bemenet) break;
    // The old buffer and the new one are held at once while it grows.
    const std::size_t uj = std::min(2 * puffer_.size(), legfeljebb_ - puffer_.size());
    if (uj <= puffer_.size()) {
      tulNagy_ = std::max(hossz + 1, legfeljebb_ + 1);
      puffer_ = {};
      return false;
    }
    puffer_.resize(uj);
  }
  if (bemenet.bad() || !bemenet.eof()) return false;
  beolvas(std::string_view(puffer_.data(), hossz));
  return true;
}

void fileStringbe::beolvas(std::string_view szoveg, std::shared_ptr<const void> tarto) {
  puffer_ = {};
  tarto_ = std::move(tarto);
  beolvas(szoveg);
}

void fileStringbe::beolvas(std::string_view szoveg) {
  blokkok_.clear();
  tartalom_ = szoveg;
  blokkokraBont();
}

void fileStringbe::blokkokraBont() {
  masodik_ = maradek_ = {};
  const std::string_view t = tartalom_;
  constexpr std::size_t kNincs = std::string_view::npos;
  std::size_t sor = 0;  // where the next line starts; kNincs past the last
  // The next line ends at a line feed, or at the end of the text.
  const auto utana = [t](std::size_t i) {
    const std::size_t sorveg = t.find('\n', i);
    return sorveg == kNincs ? kNincs : sorveg + 1;
  };
  const auto kovetkezoSor = [&] {
    const std::size_t kovetkezo = utana(sor);
    std::string_view s = t.substr(sor, kovetkezo - sor - 1);
    if (!s.empty() && s.back() == '\r') s.remove_suffix(1);
    sor = kovetkezo;
    return s;
  };
  parancs_ = kovetkezoSor();
  if (sor == kNincs) return;
  // Line 2 separates the query from the relations.
  masodik_ = kovetkezoSor();
  // A block is ended by an empty line, or by the end of the text; an empty
  // line where a block would start ends the reading.
  while (sor != kNincs) {
    const std::size_t ures = uresSor(t, sor);
    if (ures == sor) {
      if (const std::size_t kovetkezo = utana(ures); kovetkezo != kNincs) {
        maradek_ = t.substr(kovetkezo);
      }
      return;
    }
    // Up to its last line feed: with the carriage return its last line
    // lost, if any, so that it loses that one again when it is read.
    blokkok_.push_back(t.substr(sor, (ures == kNincs ? t.size() + 1 : ures) - 1 - sor));
    sor = ures == kNincs ? kNincs : utana(ures);
  }
}

void fileStringbe::figyelmeztet(figyelmeztetesek& f) const {
  masodikSorEllenoriz(masodik_, f);
  std::size_t sorszam = 2;  // of the line `hol` lies on
  const char* hol = masodik_.data() + masodik_.size();
  std::map<std::string_view, std::size_t> nevek;  // the line of each name's first header
  for (std::size_t i = 0; i < blokkok_.size(); ++i) {
    const blokk b = blokkok_[i];
    // Between blocks lie only line feeds (and the carriage returns before them).
    sorszam += jelSzam<'\n'>({hol, static_cast<std::size_t>(b.data() - hol)});
    const std::string_view fejlec = fejlecSor(b);
    fejlecEllenoriz(fejlec, sorszam, f);
    if (const auto [elso, uj] = nevek.emplace(fejlecNev(fejlec), sorszam); !uj) {
      ketszeresNevEllenoriz(fejlec, sorszam, elso->second, f);
    }
    adatsorokEllenoriz(vizsgalatok_[i], sorokSzovege(b), sorszam + 1, tablak_[i].cimkek.size(),
                       fejlecNev(fejlec), f);
    sorszam += vizsgalatok_[i].sorok;  // the block's last line
    hol = b.data() + b.size();
  }
  // The text left unread starts on a line counted from the last block's
  // end: most files end in an empty line, and counting all of theirs for
  // none left would cost as much as a walk over the rows.
  if (!maradek_.empty()) {
    sorszam += jelSzam<'\n'>({hol, static_cast<std::size_t>(maradek_.data() - hol)});
    maradekEllenoriz(maradek_, sorszam, f);
  }
}

const tablak& fileStringbe::atalakit(std::string& parancs) {
  tablak_.clear();
  vizsgalatok_.clear();
  tablak_.reserve(blokkok_.size());
  vizsgalatok_.reserve(blokkok_.size());
  for (const blokk b : blokkok_) {
    auto [t, v] = tablaVizsgalattal(b);
    tablak_.push_back(std::move(t));
    vizsgalatok_.push_back(v);
  }
  parancs = parancs_;
  return tablak_;
}

tabla fileStringbe::tablaAlakit(blokk sorok) { return tablaVizsgalattal(sorok).first; }

// One walk over the rows counts them and their values, and finds the
// likely mistakes the warnings tell of; the rows themselves are cut when
// the query first reads them, and a relation it never reads is written to
// the report straight from its lines.
std::pair<tabla, adatsorVizsgalat> fileStringbe::tablaVizsgalattal(blokk sorok) {
  const std::string_view fejlec = fejlecSor(sorok);
  tabla eredmeny;
  eredmeny.nev = std::string(fejlecNev(fejlec));
  eredmeny.cimkek = cimkeAlakit(oszlopListaSzoveg(fejlec));
  const std::string_view szoveg = sorokSzovege(sorok);
  const adatsorVizsgalat v = adatsorokVizsgal(szoveg, eredmeny.cimkek.size());
  eredmeny.adatsorok =
      adatsorTar(szoveg, v.sorok, adatsorTar::ertekTartomany{v.legkevesebb, v.legtobb});
  return {std::move(eredmeny), v};
}

std::string_view fileStringbe::fejlecSor(blokk sorok) {
  std::string_view fejlec;
  soronkent(sorok, [&fejlec](std::string_view sor) {
    fejlec = sor;
    return false;
  });
  return fejlec;
}

// A block's data lines: what follows its header's line feed.
std::string_view fileStringbe::sorokSzovege(blokk sorok) {
  const std::size_t sorveg = sorok.find('\n');
  return sorveg == std::string_view::npos ? sorok.substr(sorok.size()) : sorok.substr(sorveg + 1);
}

std::vector<cimke> fileStringbe::cimkeAlakit(std::string_view szoveg) {
  std::vector<cimke> cimkek;
  oszlopBejegyzesek(
      szoveg,
      [&cimkek](std::string_view bejegyzes) { cimkek.push_back(cimkeElemAlakit(bejegyzes)); },
      [](std::string_view) {});
  return cimkek;
}

cimke fileStringbe::cimkeElemAlakit(std::string_view szoveg) {
  const oszlopBejegyzes b = oszlopBejegyzesVag(szoveg);
  return {std::string(b.nev), std::string(b.tipus)};
}

adatsor fileStringbe::adatsorElemAlakit(const std::string_view& sor) {
  // Kept as written: the values are cut from the line whenever they are read.
  return sorAdatsora(sor);
}
