/*
 * One pass over the text records the depth before each position and files each comma under its
 * depth; a search then takes the depth at the piece's start and looks only among that depth's
 * commas.
 */
#include "alap/vesszokereso.h"

#include <algorithm>

vesszoKereso::vesszoKereso(std::string_view szoveg) : szoveg_(szoveg) {
  melyseg_.reserve(szoveg.size() + 1);
  std::ptrdiff_t melyseg = 0;
  for (std::size_t i = 0; i < szoveg.size(); ++i) {
    melyseg_.push_back(melyseg);
    if (szoveg[i] == '(') ++melyseg;
    if (szoveg[i] == ')') --melyseg;
    if (szoveg[i] == ',') vesszok_[melyseg].push_back(i);
  }
  // The entry past the last character serves an empty piece at the text's end.
  melyseg_.push_back(melyseg);
}

// A comma is top-level in a piece when as many parentheses open before it as
// before the piece's start.
std::ptrdiff_t vesszoKereso::elsoVesszo(std::string_view darab) const {
  const auto eleje = static_cast<std::size_t>(darab.data() - szoveg_.data());
  const auto vesszok = vesszok_.find(melyseg_[eleje]);
  if (vesszok == vesszok_.end()) return -1;
  // In "f(a,b),c" the piece "a,b" starts at 2 with depth 1, whose commas are {3}: the result is 3
  // - 2 = 1.
  const auto hely = std::lower_bound(vesszok->second.begin(), vesszok->second.end(), eleje);
  if (hely == vesszok->second.end() || *hely >= eleje + darab.size()) return -1;
  return static_cast<std::ptrdiff_t>(*hely - eleje);
}

std::ptrdiff_t elsoVesszo(std::string_view szoveg) {
  return vesszoKereso(szoveg).elsoVesszo(szoveg);
}
