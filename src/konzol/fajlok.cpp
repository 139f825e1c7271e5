#include "konzol/fajlok.h"

#include <cerrno>
#include <iostream>

#include "alap/uzenetek.h"

std::string fajlHiba(std::string_view uzenet, const std::string& utvonal, std::error_code ok) {
  std::string s(uzenet);
  s += '\n' + utvonal;
  if (ok) s += ": " + ok.message();
  return s + '\n';
}

bool fajlOlvas(fileStringbe& olvaso, const std::string& utvonal, const keret& k,
               std::string& hiba) {
  errno = 0;
  olvaso.legfeljebb(k.bajt);
  const bool siker = utvonal == "-" ? olvaso.beolvas(std::cin) : olvaso.beolvas();
  if (siker) return true;
  if (const auto& kell = olvaso.tulNagy()) {
    hiba = kitolt(uzenet::kTulNagyBemenet, {utvonal}) + "\n" + keretTullepes(*kell, k) + "\n";
  } else {
    hiba = fajlHiba(uzenet::kHibasFajl, utvonal, std::error_code(errno, std::generic_category()));
  }
  return false;
}
