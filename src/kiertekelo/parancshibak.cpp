/*
 * Builds the errors that end an evaluation: each function picks a sentence, often a different one
 * when the piece is empty, adds what could have been written instead, and throws. None of the
 * throwing functions returns, so a caller needs no fallback after them. allandonakLatszik is the
 * exception, a plain test that tells whether a name deserves the hint about constants.
 */
#include "kiertekelo/parancshibak.h"

#include <string>

#include "alap/hiba.h"
#include "alap/hivas.h"
#include "alap/uzenetek.h"

void tulMely(std::string_view parancs, std::string_view szoveg, std::size_t legfeljebb) {
  throw hiba(uzenet::kTulMely, parancs, szoveg,
             kitolt(uzenet::kLegfeljebbSzint, {std::to_string(legfeljebb)}));
}

void ismeretlenNev(std::string_view parancs, std::string_view szoveg, const tablak& t,
                   const std::vector<std::string_view>& muveletek) {
  // A relation name never holds "(", so such a text is a call of an unknown operator.
  if (szoveg.find('(') != std::string_view::npos) {
    // A text such as "(R)" has nothing before its parenthesis, so the keyword is empty and the
    // operator is reported as missing instead of unknown.
    const std::string_view kulcsszo = hivasVag(szoveg).kulcsszo;
    throw hiba(kulcsszo.empty() ? uzenet::kHianyzoMuvelet : uzenet::kIsmeretlenMuvelet, parancs,
               kulcsszo, jeloltSor("Muveletek", muveletek, kulcsszo, ""));
  }
  // Owns the texts that nevek views. The views are taken after the loop, because a growing vector
  // would move its strings and leave earlier views dangling.
  std::vector<std::string> szovegek;
  for (const tabla& r : t) szovegek.push_back(r.nev.szoveg());
  const std::vector<std::string_view> nevek(szovegek.begin(), szovegek.end());
  throw hiba(szoveg.empty() ? uzenet::kHianyzoTablanev : uzenet::kIsmeretlenTabla, parancs, szoveg,
             jeloltSor("Tablak", nevek, szoveg, uzenet::kNincsTabla));
}

void ismeretlenFeltetel(std::string_view parancs, std::string_view feltetel,
                        const std::vector<std::string_view>& kulcsszavak) {
  // The mark covers the whole condition, but the suggestion is sought by its keyword alone, since
  // the operands would spoil the match.
  throw hiba(feltetel.empty() ? uzenet::kHianyzoFeltetel : uzenet::kIsmeretlenFeltetel, parancs,
             feltetel, jeloltSor("Feltetelek", kulcsszavak, hivasVag(feltetel).kulcsszo, ""));
}

void ismeretlenOszlop(std::string_view parancs, std::string_view nev, const tabla& r,
                      std::string_view allandoval) {
  std::string tovabbi = jeloltSor("Oszlopok", oszlopnevek(r), nev, uzenet::kNincsOszlop);
  if (!allandoval.empty()) {
    // front() needs a name that is not empty, so allandoval may be given just for names that
    // passed allandonakLatszik.
    const bool szam = nev.front() != '\'' && nev.front() != '"';
    tovabbi += "\n" + kitolt(uzenet::kAllando, {szam ? "int" : "str", nev, allandoval});
  }
  throw hiba(nev.empty() ? uzenet::kHianyzoOszlopnev : uzenet::kIsmeretlenOszlop, parancs, nev,
             tovabbi);
}

bool allandonakLatszik(std::string_view nev) {
  if (nev.empty()) return false;
  if (nev.front() == '\'' || nev.front() == '"') return true;
  // One sign is skipped and the first character after it decides: "-5" and "3x" pass, "+a" does
  // not. A lone "-" leaves nothing, hence the second emptiness test.
  if (nev.front() == '-' || nev.front() == '+') nev.remove_prefix(1);
  return !nev.empty() && nev.front() >= '0' && nev.front() <= '9';
}

void rovidAdatsor(std::string_view parancs, std::string_view nev, const tabla& r,
                  std::size_t sorszam, std::size_t ertekek) {
  // Rows are numbered from 0 in the code but from 1 in the message, so sorszam 0 reads "1. sor".
  throw hiba(uzenet::kRovidAdatsor, parancs, nev,
             "Tabla: " + r.nev.szoveg() + ", " + std::to_string(sorszam + 1) + ". sor, " +
                 std::to_string(ertekek) + " ertek.");
}

void tulSokOszlopnev(std::string_view parancs, std::string_view nevek, const tabla& a) {
  throw hiba(uzenet::kTulSokOszlopnev, parancs, nevek,
             nevLista("Oszlopok", oszlopnevek(a), uzenet::kNincsOszlop));
}
