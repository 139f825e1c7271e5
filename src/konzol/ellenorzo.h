// The check of answers from the command line: relalg --check KEY ANSWER...
// prints a verdict for each answer (see itelet.h), as text or JSON lines,
// and writes the counterexamples where --counterexample says.
#pragma once

#include "feluletek/kapcsolok.h"

// Returns the exit status, as diff gives it: 0 when every answer is right,
// 1 when any is wrong or fails, 2 when the key or an output fails.
// REQUIRES: k.utvonalak holds the key and at least one answer.
int ellenorzesFuttat(const kapcsolok& k);
