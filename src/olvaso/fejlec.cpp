/*
 * Leaves header cuts to hivasVag and splits column entries itself, into views of the caller's
 * text.
 */
#include "olvaso/fejlec.h"

#include "alap/hivas.h"

std::string_view fejlecNev(std::string_view fejlec) { return hivasVag(fejlec).kulcsszo; }

std::string_view oszlopListaSzoveg(std::string_view fejlec) { return hivasVag(fejlec).belso; }

oszlopBejegyzes oszlopBejegyzesVag(std::string_view bejegyzes) {
  const std::size_t szokoz = bejegyzes.find(' ');
  if (szokoz == std::string_view::npos) return {bejegyzes, bejegyzes, false};
  // Later blanks stay in the type: "ar  int" gives "ar" and " int".
  return {bejegyzes.substr(0, szokoz), bejegyzes.substr(szokoz + 1), true};
}
