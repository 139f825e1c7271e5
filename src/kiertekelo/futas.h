// One evaluation of a query over relations that were read, with its
// warnings: what the command line, the prompt and the page all do between
// reading a file and showing the result.
#pragma once

#include <string>
#include <vector>

#include "alap/hiba.h"
#include "kiertekelo/parancsfd.h"
#include "olvaso/filestringbe.h"

// A message with the piece it points at.
struct jeloltUzenet {
  jeloles hol;
  std::string szoveg;
  bool hiba = false;  // the run's error, or a warning that --strict refused
};

struct futas {
  parancsfd::tablaPtr eredmeny;  // nullptr when the run failed
  std::string elotte;            // said instead of a result: the error and the warnings so far, or
                                 // the warnings that --strict refuses
  std::string utana;             // the warnings of a run that succeeded, said after its result
  std::vector<jeloltUzenet> jelolesek;  // the messages with their pieces, in their order
};

// Evaluates `kiertekelo`'s query. The warnings are the file's (when `olvaso`
// is given) and the query's; `szigoru` makes them errors, `csendes` leaves
// them out. Errors in the query end up in `elotte`; a failed allocation
// escapes as std::bad_alloc.
futas kiertekel(parancsfd& kiertekelo, const fileStringbe* olvaso, bool szigoru, bool csendes);
