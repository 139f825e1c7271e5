// Checks of an input file as the reader cut it: where the layout's rules
// read the file otherwise than its writer most likely meant. Each adds its
// warnings; a mistake that could be met on every row is said once per
// relation, at its first row, with a count.
#pragma once

#include <cstddef>
#include <string_view>

#include "figyelmeztetes.h"

// Line 2, which is skipped: it should be empty.
void masodikSorEllenoriz(std::string_view sor, figyelmeztetesek& f);

// The text after the empty line that ended the reading, whose first line is
// line `sorszam`: it should hold nothing.
void maradekEllenoriz(std::string_view maradek, std::size_t sorszam, figyelmeztetesek& f);

// A header line, line `sorszam`: name(column type, column type).
void fejlecEllenoriz(std::string_view fejlec, std::size_t sorszam, figyelmeztetesek& f);

// The data lines of a relation with `oszlopok` columns; the first is line
// `sorszam`. `nev` names the relation in the warnings.
void adatsorokEllenoriz(std::string_view sorok, std::size_t sorszam, std::size_t oszlopok,
                        std::string_view nev, figyelmeztetesek& f);
