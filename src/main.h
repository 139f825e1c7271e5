// The driver: reads the input file, evaluates its query and writes the report.
#pragma once

#include <ostream>

#include "tabla.h"

// Writes one relation in the input file's layout: the header line, one line
// per row, then an empty line. A value is quoted unless it reads as a number
// other than 0 or is exactly "0"; nothing inside it is escaped.
void tabla_kiir(const tabla& t, std::ostream& ki);
