/*
 * Turns argv into a kapcsolok value in one left-to-right pass, matching each option against a
 * table that pairs its spellings with the flag it sets. Nothing is printed or refused here: the
 * first unknown option and every path are recorded for the caller.
 */
#include "kapcsolok.h"

#include <algorithm>
#include <array>

namespace {

struct kapcsolo {
  std::string_view rovid;  // empty when there is none
  std::string_view hosszu;
  bool kapcsolok::*mezo;
};

constexpr std::array<kapcsolo, 4> kKapcsolok = {{
    {"-h", "--help", &kapcsolok::sugo},
    {"", "--version", &kapcsolok::verzio},
    {"", "--strict", &kapcsolok::szigoru},
    {"-q", "--quiet", &kapcsolok::csendes},
}};

}  // namespace

const std::string_view kHasznalat = "Hasznalat: relalg [KAPCSOLOK] BEMENET JELENTES";

const std::string_view kSugo =
    "Hasznalat: relalg [KAPCSOLOK] BEMENET JELENTES\n"
    "\n"
    "Kiertekeli a BEMENET elso soraban allo relacios algebrai lekerdezest a fajl\n"
    "tablain, es a JELENTES fajlba irja a lekerdezest, a tablakat es az eredmenyt.\n"
    "A - mint BEMENET a szabvanyos bemenet, mint JELENTES a szabvanyos kimenet.\n"
    "\n"
    "Kapcsolok:\n"
    "  -h, --help     ez a sugo\n"
    "      --version  a program neve es valtozata\n"
    "      --strict   minden figyelmeztetes hiba: nincs jelentes, a kilepesi kod 1\n"
    "  -q, --quiet    nincs figyelmeztetes\n"
    "  --             a kapcsolok vege: ami utana jon, utvonal\n";

kapcsolok kapcsolokOlvas(int argc, const char* const argv[]) {
  kapcsolok k;
  bool vege = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // An empty argument counts as a path here, so it never reaches the table, where it would equal
    // the empty rovid of --version. After --, even a second -- is a path.
    if (vege || arg == "-" || !arg.starts_with("-")) {
      k.utvonalak.emplace_back(arg);
    } else if (arg == "--") {
      vege = true;
    } else if (const auto talalt = std::ranges::find_if(
                   kKapcsolok,
                   [arg](const kapcsolo& c) { return arg == c.rovid || arg == c.hosszu; });
               talalt != kKapcsolok.end()) {
      k.*(talalt->mezo) = true;
    } else if (k.ismeretlen.empty()) {
      // Spellings match whole, so -qh is unknown; a later unknown option is dropped.
      k.ismeretlen = arg;
    }
  }
  return k;
}
