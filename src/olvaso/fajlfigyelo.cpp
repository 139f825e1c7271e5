#include "olvaso/fajlfigyelo.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "alap/ketszalon.h"
#include "alap/szoveg.h"
#include "olvaso/filestringbe.h"

namespace {

// How many bytes `jelMaszk` marked (its marks are the bytes' high bits).
constexpr std::size_t jelekSzama(std::uint64_t maszk) {
  return static_cast<std::size_t>(((maszk >> 7) * 0x0101010101010101u) >> 56);
}

template <class F>
void soronkentVesszok(std::string_view szoveg, F f) {
  const char* p = szoveg.data();
  const char* const vege = p + szoveg.size();
  const char* sor = p;
  std::size_t vesszok = 0;
  bool idezojel = false;
  const auto lezar = [&](const char* sorveg) {
    std::string_view s(sor, static_cast<std::size_t>(sorveg - sor));
    if (!s.empty() && s.back() == '\r') s.remove_suffix(1);
    f(s, vesszok, idezojel);
    vesszok = 0;
    idezojel = false;
    sor = sorveg + 1;
  };
  if constexpr (std::endian::native == std::endian::little) {
    for (; vege - p >= 8; p += 8) {
      const std::uint64_t szo = szoOlvas(p);
      std::uint64_t sorvegek = jelMaszk(szo, '\n');
      std::uint64_t vesszoJelek = jelMaszk(szo, ',');
      std::uint64_t idezoJelek = jelMaszk(szo, '\'');
      for (; sorvegek != 0; sorvegek &= sorvegek - 1) {
        const std::uint64_t elotte = (sorvegek & (~sorvegek + 1)) - 1;  // bytes before it
        vesszok += jelekSzama(vesszoJelek & elotte);
        idezojel = idezojel || (idezoJelek & elotte) != 0;
        lezar(p + std::countr_zero(sorvegek) / 8);
        vesszoJelek &= ~elotte;
        idezoJelek &= ~elotte;
      }
      vesszok += jelekSzama(vesszoJelek);
      idezojel = idezojel || idezoJelek != 0;
    }
  }
  for (; p != vege; ++p) {
    if (*p == '\n') {
      lezar(p);
    } else {
      vesszok += *p == ',' ? 1 : 0;
      idezojel = idezojel || *p == '\'';
    }
  }
  lezar(vege);
}

// A quoted value cut in two by a comma inside it, as in 1,'Kiss, Anna': a
// value that opens a quote and does not close it, then a later value of the
// line that closes one. Returns the text from the one to the other. Only
// the quotes are visited: most lines hold a few.
std::optional<std::string_view> idezettVesszo(std::string_view sor) {
  const auto ertekVege = [sor](std::size_t i) { return i + 1 == sor.size() || sor[i + 1] == ','; };
  std::optional<std::size_t> nyitott;
  for (std::size_t i = sor.find('\''); i != std::string_view::npos; i = sor.find('\'', i + 1)) {
    if (nyitott && ertekVege(i)) return sor.substr(*nyitott, i + 1 - *nyitott);
    if (nyitott || (i != 0 && sor[i - 1] != ',')) continue;
    // A value starts with this quote: it is closed where the value ends.
    const std::size_t vege = std::min(sor.find(',', i), sor.size());
    if (vege - i == 1 || sor[vege - 1] != '\'') nyitott = i;
    i = vege - 1;
  }
  return std::nullopt;
}

void oszlopListaEllenoriz(std::string_view fejlec, std::string_view lista, std::size_t sorszam,
                          figyelmeztetesek& f) {
  std::optional<std::string_view> nemSzokoz, ures, tipusNelkul, szelen;
  fileStringbe::oszlopBejegyzesek(
      lista,
      [&](std::string_view bejegyzes) {
        const std::size_t szokoz = bejegyzes.find(' ');
        if (szokoz == std::string_view::npos) {
          auto& hova = bejegyzes.empty() ? ures : tipusNelkul;
          if (!hova) hova = bejegyzes;
          return;
        }
        const std::string_view nev = bejegyzes.substr(0, szokoz);
        const std::string_view tipus = bejegyzes.substr(szokoz + 1);
        if (!szelen && (nev.empty() || szelenSzokoz(nev) || szelenSzokoz(tipus))) {
          szelen = bejegyzes;
        }
      },
      [&](std::string_view c) {
        if (!nemSzokoz && c != " ") nemSzokoz = c;
      });
  if (nemSzokoz) {
    f.fajlban("A vesszo utan nem szokoz all, ez a karakter kimarad", sorszam, fejlec, *nemSzokoz,
              "Alak: R(a int, b str).");
  }
  if (ures) f.fajlban("Ures oszlop: neve es tipusa is ures", sorszam, fejlec, *ures);
  if (tipusNelkul) {
    f.fajlban("Az oszlop nevet es tipusat nem valasztja el szokoz, mindketto ez lesz", sorszam,
              fejlec, *tipusNelkul, "Alak: R(a int, b str).");
  }
  if (szelen) f.fajlban("Szokoz az oszlopnev vagy a tipus szelen", sorszam, fejlec, *szelen);
}

}  // namespace

void masodikSorEllenoriz(std::string_view sor, figyelmeztetesek& f) {
  if (!sor.empty()) {
    f.fajlban("A 2. sor nem ures, kimarad", 2, sor, sor,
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
  f.fajlban(
      "Ket ures sor vege a beolvasasnak, " + std::to_string(utolso - sorszam + 1) + " sor kimarad",
      elsoSorszam, *elso, *elso, "A tablak kozott egy ures sor legyen.");
}

void fejlecEllenoriz(std::string_view fejlec, std::size_t sorszam, figyelmeztetesek& f) {
  const std::size_t zarojel = fejlec.find('(');
  if (zarojel == std::string_view::npos) {
    f.fajlban("A fejlecben nincs nyito zarojel", sorszam, fejlec, fejlec, "Alak: R(a int, b str).");
    return;
  }
  const std::string_view nev = fileStringbe::fejlecNev(fejlec);
  if (nev.empty()) f.fajlban("Ures tablanev", sorszam, fejlec, nev);
  if (szelenSzokoz(nev)) f.fajlban("Szokoz a tablanev szelen", sorszam, fejlec, nev);
  if (fejlec.back() != ')') {
    f.fajlban("A fejlec vegen nem ) all, az utolso karakter kimarad", sorszam, fejlec,
              fejlec.substr(fejlec.size() - 1));
  }
  oszlopListaEllenoriz(fejlec, fileStringbe::oszlopListaSzoveg(fejlec), sorszam, f);
}

namespace {

adatsorVizsgalat egySzalon(std::string_view sorok, std::size_t oszlopok) {
  adatsorVizsgalat v;
  if (sorok.empty()) return v;
  v.legkevesebb = std::numeric_limits<std::size_t>::max();
  const auto jegyez = [](adatsorVizsgalat::elofordulas& e, std::string_view sor,
                         std::string_view resz, std::size_t ertekek) {
    if (e.db++ == 0) e = {sor, resz, ertekek, 1};
  };
  soronkentVesszok(sorok, [&](std::string_view sor, std::size_t vesszok, bool idezojel) {
    const std::size_t ertekek = vesszok + 1;
    ++v.sorok;
    v.legkevesebb = std::min(v.legkevesebb, ertekek);
    v.legtobb = std::max(v.legtobb, ertekek);
    if (ertekek != oszlopok) jegyez(v.elteroHossz, sor, sor, ertekek);
    if (idezojel) {
      if (const auto resz = idezettVesszo(sor)) jegyez(v.vesszosErtek, sor, *resz, ertekek);
    }
  });
  return v;
}

// What the walks over two runs of lines found, the earlier run `a`.
adatsorVizsgalat egyesit(adatsorVizsgalat a, const adatsorVizsgalat& b) {
  if (a.sorok == 0 || b.sorok == 0) return a.sorok == 0 ? b : a;
  a.sorok += b.sorok;
  a.legkevesebb = std::min(a.legkevesebb, b.legkevesebb);
  a.legtobb = std::max(a.legtobb, b.legtobb);
  for (const auto tag : {&adatsorVizsgalat::elteroHossz, &adatsorVizsgalat::vesszosErtek}) {
    if ((a.*tag).db == 0) {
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
    f.fajlban("Az ertekek szama nem egyezik az oszlopok szamaval", sorszama(e.sor), e.sor, e.resz,
              tabla + ", " + std::to_string(oszlopok) + " oszlop, ebben a sorban " +
                  std::to_string(e.ertekek) + " ertek; " + std::to_string(e.db) + " ilyen sor.");
  }
  if (const auto& e = v.vesszosErtek; e.db > 0) {
    f.fajlban("Vesszo idezett ertekben: ket ertekre bomlik", sorszama(e.sor), e.sor, e.resz,
              tabla + "; " + std::to_string(e.db) + " ilyen sor.");
  }
}
