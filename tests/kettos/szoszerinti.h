// A second evaluator, written word for word from the program's rules: the
// reader, the evaluator and the report writer done the plainest way, with
// strings everywhere, recursion and quadratic searches. It shares no code
// with the program, so that the two can be run on the same inputs and must
// agree (see kettos.h).
#pragma once

#include <string>

// What one run gives.
struct kimenetel {
  enum fajta { jelentes, hiba, kihagyva };
  fajta mi = jelentes;
  // The report; for an error, the first line of the message ("Ismeretlen
  // tabla: Rx"); for a run given up, why.
  std::string szoveg;
  bool operator==(const kimenetel&) const = default;
};

// Reads the input file's text, evaluates its query and writes the report.
// Gives up (kihagyva) on inputs too large for a quadratic evaluator.
kimenetel szoszerintiFuttat(const std::string& fajl);
