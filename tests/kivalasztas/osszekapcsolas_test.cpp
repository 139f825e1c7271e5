#include "kivalasztas/osszekapcsolas.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "alap/hiba.h"
#include "beolvasott.h"
#include "feltetelproba.h"
#include "kiertekelo/parancsfd.h"

namespace {

// The product of every relation of the file, in file order, built here row
// by row: every row of the first with every row of the second, and so on.
tabla szorzatKezzel(const tablak& t) {
  tabla s{t[0].nev.szoveg(), {}, {}};
  std::vector<std::vector<std::string_view>> sorok{{}};
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (i > 0) s.nev = s.nev.szoveg() + " PRODUCT " + t[i].nev.szoveg();
    s.cimkek.insert(s.cimkek.end(), t[i].cimkek.begin(), t[i].cimkek.end());
    std::vector<std::vector<std::string_view>> ujak;
    for (const std::vector<std::string_view>& eleje : sorok) {
      for (const adatsor sor : t[i].adatsorok) {
        ujak.push_back(eleje);
        ujak.back().insert(ujak.back().end(), sor.begin(), sor.end());
      }
    }
    sorok = std::move(ujak);
  }
  for (const std::vector<std::string_view>& sor : sorok) s.adatsorok.push_back(sor);
  return s;
}

std::string futtat(const std::string& fajl) {
  const beolvasott b(fajl);
  try {
    return nyersen(*parancsfd(*b.tablak, b.parancs).start());
  } catch (const hiba& h) {
    return h.uzenet();
  }
}

// The rows of a select made part after part, as a report makes them, where
// they are made in parts. With `tartva`, the first relation's rows are held,
// not read from its lines.
std::optional<std::string> reszenkent(const std::string& fajl, bool tartva) {
  const beolvasott b(fajl);
  tablak bemenet;
  for (const tabla& t : *b.tablak) bemenet.push_back({t.nev, t.cimkek, t.adatsorok.megosztott()});
  if (tartva) {
    bemenet[0].adatsorok = adatsorTar();
    for (const adatsor sor : b.tablak->at(0).adatsorok) bemenet[0].adatsorok.push_back(sor);
  }
  const parancsfd::tablaPtr eredmeny = parancsfd(bemenet, b.parancs).start();
  const auto* reszek = eredmeny->adatsorok.reszekbol();
  if (reszek == nullptr) return std::nullopt;
  tabla t{eredmeny->nev, eredmeny->cimkek, {}};
  for (const sorForras::keszito& resz : *reszek)
    resz([&t](adatsor sor) { t.adatsorok.push_back(sor); });
  return nyersen(t);
}

// A select over a product of two or three factors, nested either way, gives
// what the operators' definitions give over the product built whole: rows,
// copies, order and name, or the error at the first row too short. Every
// other pair of rounds the search runs on two threads over runs of the first
// factor, and three factors are built on two, as large ones are; in every
// other four the factors walked row by row are coded, as those after large
// ones are. Where the rows are made in parts, those are the same rows, from
// the first factor's lines or, in every third round, its rows held; in
// every other eight rounds a part is cut at every first factor's row it can.
TEST(Osszekapcsolas, SameAsTheOperatorsDefinitionsOverProducts) {
  feltetelProba proba(2027);
  const std::size_t hatar = osszekapcsolas::ketSzalHatar;
  const std::size_t kodHatar = osszekapcsolas::kodHatar;
  const std::size_t reszletMeret = osszekapcsolas::reszletMeret;
  int reszekben = 0;
  for (int kor = 0; kor < 4000; ++kor) {
    osszekapcsolas::ketSzalHatar = kor / 2 % 2 == 0 ? hatar : 2;
    osszekapcsolas::kodHatar = kor / 4 % 2 == 0 ? kodHatar : 1;
    osszekapcsolas::reszletMeret = kor / 8 % 2 == 0 ? reszletMeret : 1;
    const std::size_t tenyezok = 2 + kor % 2;
    const std::string relaciok = proba.tenyezok(tenyezok);
    const beolvasott b("A\n\n" + relaciok);
    const tabla szorzat = szorzatKezzel(*b.tablak);
    proba.uj();
    tabla vart;
    const std::string feltetel = proba.feltetel(kor % 4, szorzat, vart);
    const std::string kifejezes = tenyezok == 2        ? "product(A,B)"
                                  : proba.szam(2) == 0 ? "product(product(A,B),C)"
                                                       : "product(A,product(B,C))";
    const std::string valodi = futtat("select(" + kifejezes + "," + feltetel + ")\n\n" + relaciok);
    if (const auto& rovid = proba.rovid()) {
      const std::string sor = "Tabla: " + szorzat.nev.szoveg() + ", " +
                              std::to_string(rovid->sorszam + 1) + ". sor, " +
                              std::to_string(rovid->ertekek) + " ertek.\n";
      EXPECT_TRUE(valodi.starts_with("Rovid adatsor: ") && valodi.ends_with(sor))
          << valodi << "\nwanted: " << sor << relaciok;
    } else {
      ASSERT_EQ(valodi, nyersen(vart)) << kifejezes << " " << feltetel << "\n" << relaciok;
      const std::optional<std::string> resz =
          reszenkent("select(" + kifejezes + "," + feltetel + ")\n\n" + relaciok, kor % 3 == 0);
      if (resz) ++reszekben;
      ASSERT_EQ(resz.value_or(valodi), valodi) << kifejezes << " " << feltetel << "\n" << relaciok;
    }
  }
  osszekapcsolas::ketSzalHatar = hatar;
  osszekapcsolas::kodHatar = kodHatar;
  osszekapcsolas::reszletMeret = reszletMeret;
  EXPECT_GT(reszekben, 100);
}

// Keys of every length the index keeps a different way (none, in the slot,
// by address with the length in the slot, by address with the length
// apart), equal and one byte apart, each twice: every row finds exactly the
// rows of equal keys, in order.
TEST(Osszekapcsolas, KeysOfEveryLength) {
  std::vector<std::string> kulcsok;
  for (const std::size_t hossz : {0, 1, 8, 9, 254, 255, 256, 300}) {
    kulcsok.push_back(std::string(hossz, 'k'));
    if (hossz > 0) kulcsok.push_back(std::string(hossz - 1, 'k') + "m");
  }
  std::string a = "A(x str, i int)\n";
  std::string b = "B(y str, j int)\n";
  for (int kor = 0; kor < 2; ++kor) {
    for (std::size_t i = 0; i < kulcsok.size(); ++i) {
      a += kulcsok[i] + "," + std::to_string(i) + "\n";
      b += kulcsok[kulcsok.size() - 1 - i] + "," + std::to_string(i) + "\n";
    }
  }
  const std::string relaciok = a + "\n" + b;
  const beolvasott bemenet("A\n\n" + relaciok);
  tabla vart = szorzatKezzel(*bemenet.tablak);
  adatsorTar egyezok;
  for (const adatsor sor : vart.adatsorok) {
    if (*ertekBejaro(sor.subspan(0, 1)) == *ertekBejaro(sor.subspan(1, 1))) egyezok.push_back(sor);
  }
  vart.adatsorok = std::move(egyezok);
  vart.nev = vart.nev.szoveg() + "EQ(x,y)";
  EXPECT_EQ(futtat("select(product(A,B),EQ(x,y))\n\n" + relaciok), nyersen(vart));
}

}  // namespace
