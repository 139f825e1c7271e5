// Runs the program's evaluator and the word-for-word one (szoszerinti.h) on
// the same input file, and says where they disagree.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "jelentes/jelentes.h"
#include "kettos/szoszerinti.h"
#include "sorok/tabla.h"

// The program's reader, evaluator and report writer on `fajl`, with the
// relations it builds limited to `keret` bytes: the report, or the whole
// message. A result over that limit, or beyond the memory there is, is given
// up (kihagyva). With `nezetekkel` the evaluation is recorded and every view
// and warning is made too, which must change nothing.
kimenetel valodiFuttat(const std::string& fajl, std::size_t keret, bool nezetekkel = false);

// The report as a report file is made: in pieces (see darabosJelentes), the
// input relations from copies of their own, as another thread writes them,
// and the result added as its rows are walked, with or without a second
// thread that writes. `helyek` gets where each input relation's rows lie.
std::string darabokban(const std::string& parancs, const tablak& bemenet, const tabla& eredmeny,
                       bool szallal, std::vector<sorokHelye>& helyek);

// Empty when both evaluators give the same report byte for byte, or an
// error of the same kind at the same piece of the query, or when either gave
// up; otherwise what each gave.
std::string elteres(const std::string& fajl, std::size_t keret);
