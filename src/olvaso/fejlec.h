// The rules that cut a header line, Name(col type, col type): the reader
// makes a relation's name and columns by them, and the checks of the file
// (fajlfigyelo.h) look at what they cut.
//
// A header is cut as a call is (see hivas.h): the name is the text before
// its first "(", the column list what follows up to the last character,
// which is dropped whatever it is. The list's entries are separated by a
// comma and one character after it, skipped whatever it is; an entry's
// first blank separates its name from its type.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

// A header's name: the text before its first "(", or all of it.
std::string_view fejlecNev(std::string_view fejlec);
// A header's column list: after its first "(" up to its last character.
std::string_view oszlopListaSzoveg(std::string_view fejlec);

// Calls bejegyzes(entry) for every column entry of a column list and,
// after each comma, kihagyott(c) for the character it skips.
template <class F, class G>
void oszlopBejegyzesek(std::string_view lista, F bejegyzes, G kihagyott) {
  for (;;) {
    const std::size_t vesszo = lista.find(',');
    if (vesszo == std::string_view::npos) break;
    bejegyzes(lista.substr(0, vesszo));
    // A comma at the very end leaves an empty last entry.
    if (vesszo + 1 < lista.size()) kihagyott(lista.substr(vesszo + 1, 1));
    lista.remove_prefix(std::min(vesszo + 2, lista.size()));
  }
  bejegyzes(lista);
}

// A column entry cut at its first blank. Without one, the whole entry is
// both its name and its type.
struct oszlopBejegyzes {
  std::string_view nev;
  std::string_view tipus;
  bool szokozzel = false;  // a blank separated them
};
oszlopBejegyzes oszlopBejegyzesVag(std::string_view bejegyzes);
