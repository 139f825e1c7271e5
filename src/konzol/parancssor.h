// The prompt (relalg -i INPUT): the relations of one file, then queries
// read from standard input one per line, each evaluated and its result
// printed in the report's block layout, or its error, and on to the next.
// Lines that start with a backslash are commands (\? lists them).
#pragma once

#include "feluletek/kapcsolok.h"
#include "olvaso/filestringbe.h"

// Returns the exit status: 1 when any query failed, else 0.
int parancssorFuttat(const kapcsolok& k, const fileStringbe& olvaso, const tablak& bemenet);
