/*
 * Checks the pieces of an input file and adds warnings that point at the text in question. Headers
 * and stray lines are checked and reported in one call. Data lines take two: adatsorokVizsgal
 * walks them and gathers counts and first cases, then adatsorokEllenoriz words the warnings. What
 * the walk finds are views into its text, so the second call needs the very same sorok, still
 * alive.
 */
#include "olvaso/fajlfigyelo.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

#include "alap/ketszalon.h"
#include "alap/szoveg.h"
#include "alap/uzenetek.h"
#include "olvaso/fejlec.h"
#include "sorok/adatsor.h"

namespace {

void oszlopListaEllenoriz(std::string_view fejlec, std::string_view lista, std::size_t sorszam,
                          figyelmeztetesek& f) {
  // Optionals, because an empty view is itself a find: ures holds one when an entry is empty. Each
  // keeps the first case only, so a header gets at most one warning of a kind.
  std::optional<std::string_view> nemSzokoz, ures, tipusNelkul, szelen;
  oszlopBejegyzesek(
      lista,
      [&](std::string_view bejegyzes) {
        const oszlopBejegyzes b = oszlopBejegyzesVag(bejegyzes);
        if (!b.szokozzel) {
          // An entry with no blank is either empty or lacks its type; the checks of name and type
          // below are skipped for it.
          auto& hova = bejegyzes.empty() ? ures : tipusNelkul;
          if (!hova) hova = bejegyzes;
          return;
        }
        if (!szelen && (b.nev.empty() || szelenSzokoz(b.nev) || szelenSzokoz(b.tipus))) {
          szelen = bejegyzes;
        }
      },
      [&](std::string_view c) {
        if (!nemSzokoz && c != " ") nemSzokoz = c;
      });
  if (nemSzokoz) {
    f.fajlban(uzenet::kVesszoUtanNemSzokoz, sorszam, fejlec, *nemSzokoz, "Alak: R(a int, b str).");
  }
  if (ures) f.fajlban(uzenet::kUresOszlop, sorszam, fejlec, *ures);
  if (tipusNelkul) {
    f.fajlban(uzenet::kNincsSzokozOszlopban, sorszam, fejlec, *tipusNelkul,
              "Alak: R(a int, b str).");
  }
  if (szelen) f.fajlban(uzenet::kSzokozOszlopSzelen, sorszam, fejlec, *szelen);
}

}  // namespace

void masodikSorEllenoriz(std::string_view sor, figyelmeztetesek& f) {
  if (!sor.empty()) {
    f.fajlban(uzenet::kMasodikSor, 2, sor, sor,
              "A lekerdezes utan egy ures sor kell, utana jonnek a tablak.");
  }
}

void maradekEllenoriz(std::string_view maradek, std::size_t sorszam, figyelmeztetesek& f) {
  std::optional<std::string_view> elso;
  std::size_t elsoSorszam = 0;
  std::size_t utolso = 0;
  std::size_t i = sorszam;
  soronkent(maradek, [&](std::string_view sor) {
    if (!sor.empty()) {
      if (!elso) {
        elso = sor;
        elsoSorszam = i;
      }
      utolso = i;
    }
    ++i;
    return true;
  });
  if (!elso) return;
  f.fajlban(kitolt(uzenet::kKetUresSor, {std::to_string(utolso - sorszam + 1)}), elsoSorszam, *elso,
            *elso, "A tablak kozott egy ures sor legyen.");
}

void fejlecEllenoriz(std::string_view fejlec, std::size_t sorszam, figyelmeztetesek& f) {
  const std::size_t zarojel = fejlec.find('(');
  if (zarojel == std::string_view::npos) {
    f.fajlban(uzenet::kNincsNyitoZarojel, sorszam, fejlec, fejlec, "Alak: R(a int, b str).");
    return;
  }
  const std::string_view nev = fejlecNev(fejlec);
  if (nev.empty()) f.fajlban(uzenet::kUresTablanev, sorszam, fejlec, nev);
  if (szelenSzokoz(nev)) f.fajlban(uzenet::kSzokozTablanevSzelen, sorszam, fejlec, nev);
  // back() needs a non-empty header, which the parenthesis found above ensures.
  if (fejlec.back() != ')') {
    f.fajlban(uzenet::kFejlecVege, sorszam, fejlec, fejlec.substr(fejlec.size() - 1));
  }
  oszlopListaEllenoriz(fejlec, oszlopListaSzoveg(fejlec), sorszam, f);
}

void ketszeresNevEllenoriz(std::string_view fejlec, std::size_t sorszam, std::size_t elsoSorszam,
                           figyelmeztetesek& f) {
  f.fajlban(uzenet::kKetszeresNev, sorszam, fejlec, fejlecNev(fejlec),
            kitolt(uzenet::kElsoNev, {std::to_string(elsoSorszam)}));
}

namespace {

// The first blank right after a comma of `sor`, but one inside a quoted
// value that a comma cut, which is warned of as that.
std::optional<std::string_view> szokozVesszoUtan(std::string_view sor, std::string_view idezett) {
  for (std::size_t i = sor.find(", "); i != std::string_view::npos; i = sor.find(", ", i + 1)) {
    const char* const hol = sor.data() + i;
    // In the row "x, y", 3 with idezett covering offsets 0 to 5, the comma at 2 is passed over and
    // the one at 6 gives the blank at 7.
    if (hol >= idezett.data() && hol < idezett.data() + idezett.size()) continue;
    return sor.substr(i + 1, 1);
  }
  return std::nullopt;
}

void jegyez(adatsorVizsgalat::elofordulas& e, std::string_view sor, std::string_view resz,
            std::size_t ertekek) {
  // The first case overwrites the whole record, setting db to 1; later ones only raise db, so the
  // first row stays.
  if (e.db++ == 0) e = {sor, resz, ertekek, 1};
}

// One data line, of `vesszok` commas, with a value that may open a quote it
// does not close, and a blank after a comma, where soronkentVesszok says so.
void sorVizsgal(adatsorVizsgalat& v, std::size_t oszlopok, std::string_view sor,
                std::size_t vesszok, bool nyitott, bool szokoz) {
  const std::size_t ertekek = vesszok + 1;
  ++v.sorok;
  v.legkevesebb = std::min(v.legkevesebb, ertekek);
  v.legtobb = std::max(v.legtobb, ertekek);
  if (ertekek != oszlopok) jegyez(v.elteroHossz, sor, sor, ertekek);
  const std::optional<std::string_view> idezett =
      nyitott ? idezettVesszo(sor) : std::optional<std::string_view>();
  if (idezett) jegyez(v.vesszosErtek, sor, *idezett, ertekek);
  if (!szokoz) return;
  const std::string_view kizart = idezett ? *idezett : std::string_view();
  if (const auto hol = szokozVesszoUtan(sor, kizart))
    jegyez(v.szokozVesszoUtan, sor, *hol, ertekek);
}

adatsorVizsgalat egySzalon(std::string_view sorok, std::size_t oszlopok) {
  adatsorVizsgalat v;
  if (sorok.empty()) return v;
  // Starts at the maximum so that the first row lowers it; the return above keeps 0 when there are
  // no rows.
  v.legkevesebb = std::numeric_limits<std::size_t>::max();
  soronkentVesszok(sorok,
                   [&](std::string_view sor, std::size_t vesszok, bool nyitott, bool szokoz) {
                     sorVizsgal(v, oszlopok, sor, vesszok, nyitott, szokoz);
                   });
  return v;
}

// What the walks over two runs of lines found, the earlier run `a`.
adatsorVizsgalat egyesit(adatsorVizsgalat a, const adatsorVizsgalat& b) {
  // A run without rows has legkevesebb 0, which would win the minimum below although no row is
  // that short.
  if (a.sorok == 0 || b.sorok == 0) return a.sorok == 0 ? b : a;
  a.sorok += b.sorok;
  a.legkevesebb = std::min(a.legkevesebb, b.legkevesebb);
  a.legtobb = std::max(a.legtobb, b.legtobb);
  for (const auto tag : {&adatsorVizsgalat::elteroHossz, &adatsorVizsgalat::vesszosErtek,
                         &adatsorVizsgalat::szokozVesszoUtan}) {
    if ((a.*tag).db == 0) {
      // Only b has such a row, so its first one comes along with its count. Otherwise a's row is
      // the earlier and stays: counts of 2 and 5 give 7.
      a.*tag = b.*tag;
    } else {
      (a.*tag).db += (b.*tag).db;
    }
  }
  return a;
}

}  // namespace

// The lines of a large relation are looked at in two halves, the later on a
// thread of its own where there is one.
adatsorVizsgalat adatsorokVizsgal(std::string_view sorok, std::size_t oszlopok) {
  constexpr std::size_t kKetSzal = std::size_t{4} << 20;
  // From 4 MiB up, the cut is at the first line feed at or after the middle, so no row is split;
  // that line feed goes to neither half.
  const std::size_t vag =
      sorok.size() < kKetSzal ? std::string_view::npos : sorok.find('\n', sorok.size() / 2);
  if (vag == std::string_view::npos || vag + 1 == sorok.size()) return egySzalon(sorok, oszlopok);
  adatsorVizsgalat e;
  adatsorVizsgalat m;
  ketSzalon([&] { e = egySzalon(sorok.substr(0, vag), oszlopok); },
            [&] { m = egySzalon(sorok.substr(vag + 1), oszlopok); });
  return egyesit(e, m);
}

void adatsorokEllenoriz(const adatsorVizsgalat& v, std::string_view sorok, std::size_t sorszam,
                        std::size_t oszlopok, std::string_view nev, figyelmeztetesek& f) {
  const auto sorszama = [sorok, sorszam](std::string_view sor) {
    return sorszam +
           jelSzam<'\n'>(sorok.substr(0, static_cast<std::size_t>(sor.data() - sorok.data())));
  };
  const std::string tabla = "Tabla: " + std::string(nev);
  if (const auto& e = v.elteroHossz; e.db > 0) {
    f.fajlban(uzenet::kErtekszamElter, sorszama(e.sor), e.sor, e.resz,
              tabla + ", " + std::to_string(oszlopok) + " oszlop, ebben a sorban " +
                  std::to_string(e.ertekek) + " ertek; " + std::to_string(e.db) + " ilyen sor.");
  }
  if (const auto& e = v.szokozVesszoUtan; e.db > 0) {
    f.fajlban(uzenet::kSzokozVesszoUtan, sorszama(e.sor), e.sor, e.resz,
              tabla + "; " + std::to_string(e.db) + " ilyen sor.");
  }
  // The same row may also be warned of for its value count, since the comma inside the quotes
  // counts as a separator there: "x,y",3 counts as 3 values.
  if (const auto& e = v.vesszosErtek; e.db > 0) {
    f.fajlban(uzenet::kIdezettVesszo, sorszama(e.sor), e.sor, e.resz,
              tabla + "; " + std::to_string(e.db) + " ilyen sor.");
  }
}
