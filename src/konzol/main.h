// The driver: reads the input file, evaluates its query and writes the
// report; says on standard error what failed or looks wrong.
#pragma once

#include "feluletek/kapcsolok.h"

// Runs the program on the paths and options of one command line: a report,
// or the prompt. Returns
// the exit status; errors in the query escape as `hiba`, a failed
// allocation as std::bad_alloc.
int futtat(const kapcsolok& k);
