/*
 * Walks a source's rows while tallying them against its promise, and turns runs of lines back into
 * rows.
 */
#include "sorok/sorforras.h"

#include <stdexcept>

void sorForras::bejar(const sorFogado& f) const {
  std::size_t sorok = 0;
  std::size_t darabok = 0;
  keszito_([&](adatsor sor) {
    ++sorok;
    darabok += sor.size();
    f(sor);
  });
  // The totals are known only once the walk ends, so f has already taken the rows when this
  // throws.
  if (sorok != sorok_ || darabok != darabok_) {
    throw std::logic_error("a row source made other rows than it promised");
  }
}

void futamSorai(std::string_view futam, const sorForras::sorFogado& f) {
  if (!sorkentIrhato(futam)) {
    f(sorAdatsora(futam));
    return;
  }
  soronkent(futam, [&f](const std::string_view& sor) {
    f(sorAdatsora(sor));
    return true;
  });
}
