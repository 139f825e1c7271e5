// A relation as an aligned table, for people at a terminal: the column
// names, a rule, one line per row with the values unquoted, then the
// number of rows.
//
//   nev         | kurzus | jegy
//   ------------+--------+-----
//   Kiss Anna   | ADB    | 5
//   (1 sor)
//
// Values are padded to their column's width counted in characters, not
// bytes, so that accented names line up. A row with more values than the
// relation has columns gets columns without a name; a shorter one, empty
// cells.
#pragma once

#include <cstddef>

#include "jelentes/jelentes.h"
#include "sorok/tabla.h"

// Writes `t` with at most `legfeljebb` rows (0: all), then, when rows are
// left out, "... es meg N sor", and "(N sor)" with all of them.
void tablazatKiir(const tabla& t, kimenet& ki, std::size_t legfeljebb = 0);
