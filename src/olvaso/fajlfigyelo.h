// Checks of an input file as the reader cut it: where the layout's rules
// read the file otherwise than its writer most likely meant. Each adds its
// warnings; a mistake that could be met on every row is said once per
// relation, at its first row, with a count.
#pragma once

#include <cstddef>
#include <string_view>

#include "alap/figyelmeztetes.h"

// Line 2, which is skipped: it should be empty.
void masodikSorEllenoriz(std::string_view sor, figyelmeztetesek& f);

// The text after the empty line that ended the reading, whose first line is
// line `sorszam`: it should hold nothing.
void maradekEllenoriz(std::string_view maradek, std::size_t sorszam, figyelmeztetesek& f);

// A header line, line `sorszam`: name(column type, column type).
void fejlecEllenoriz(std::string_view fejlec, std::size_t sorszam, figyelmeztetesek& f);

// A header, line `sorszam`, whose relation's name an earlier header on
// line `elsoSorszam` gave: a query finds the first only.
void ketszeresNevEllenoriz(std::string_view fejlec, std::size_t sorszam, std::size_t elsoSorszam,
                           figyelmeztetesek& f);

// What one walk over the data lines of a relation finds: how many rows
// there are and how many values they hold, which the reader keeps, and the
// first row of each likely mistake with how many rows make it.
struct adatsorVizsgalat {
  struct elofordulas {
    std::string_view sor;     // the first such row, without its line end
    std::string_view resz;    // the piece of it to point at
    std::size_t ertekek = 0;  // the values it holds
    std::size_t db = 0;       // rows like it
  };
  std::size_t sorok = 0;
  std::size_t legkevesebb = 0;   // the fewest values a row holds (0 without rows)
  std::size_t legtobb = 0;       // the most
  elofordulas elteroHossz;       // a row whose value count is not the header's
  elofordulas vesszosErtek;      // a row where a comma cuts a quoted value
  elofordulas szokozVesszoUtan;  // a row where a value starts with a blank after a comma
};

// The data lines of a relation with `oszlopok` columns, one after another.
adatsorVizsgalat adatsorokVizsgal(std::string_view sorok, std::size_t oszlopok);

// The warnings of what `adatsorokVizsgal(sorok, oszlopok)` found; the first
// line of `sorok` is line `sorszam`, and `nev` names the relation.
void adatsorokEllenoriz(const adatsorVizsgalat& v, std::string_view sorok, std::size_t sorszam,
                        std::size_t oszlopok, std::string_view nev, figyelmeztetesek& f);
