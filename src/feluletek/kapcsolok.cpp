#include "feluletek/kapcsolok.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <system_error>

namespace {

struct kapcsolo {
  std::string_view rovid;  // empty when there is none
  std::string_view hosszu;
  bool kapcsolok::*mezo;
};

constexpr std::array<kapcsolo, 8> kKapcsolok = {{
    {"-h", "--help", &kapcsolok::sugo},
    {"", "--version", &kapcsolok::verzio},
    {"", "--strict", &kapcsolok::szigoru},
    {"-q", "--quiet", &kapcsolok::csendes},
    {"", "--tree", &kapcsolok::fa},
    {"", "--steps", &kapcsolok::lepesek},
    {"", "--dot", &kapcsolok::dot},
    {"-i", "--interactive", &kapcsolok::parancssor},
}};

// A count of rows: decimal digits only.
bool sorSzamOlvas(std::string_view szoveg, std::size_t& ertek) {
  const auto [vege, hiba] = std::from_chars(szoveg.data(), szoveg.data() + szoveg.size(), ertek);
  return !szoveg.empty() && hiba == std::errc() && vege == szoveg.data() + szoveg.size();
}

}  // namespace

const std::string_view kHasznalat = "Hasznalat: relalg [KAPCSOLOK] BEMENET JELENTES";

const std::string_view kSugo =
    "Hasznalat: relalg [KAPCSOLOK] BEMENET JELENTES\n"
    "           relalg -i BEMENET\n"
    "\n"
    "Kiertekeli a BEMENET elso soraban allo relacios algebrai lekerdezest a fajl\n"
    "tablain, es a JELENTES fajlba irja a lekerdezest, a tablakat es az eredmenyt.\n"
    "A - mint BEMENET a szabvanyos bemenet, mint JELENTES a szabvanyos kimenet.\n"
    "\n"
    "Kapcsolok:\n"
    "  -h, --help         ez a sugo\n"
    "      --version      a program neve es valtozata\n"
    "      --strict       minden figyelmeztetes hiba: nincs jelentes, a kilepesi kod 1\n"
    "  -q, --quiet        nincs figyelmeztetes\n"
    "      --tree         a jelentes utan a lekerdezes faja, soronkent egy csomopont\n"
    "      --steps        a jelentes utan minden csomopont tablaja, kiertekelesi sorrendben\n"
    "      --rows N       a --steps legfeljebb N sort mutat egy tablabol (20; 0: mindet)\n"
    "      --dot          a jelentes utan a fa Graphviz-abraja\n"
    "  -i, --interactive  a BEMENET tablain a szabvanyos bemenet soraiban allo\n"
    "                     lekerdezeseket ertekeli ki, egyet-egyet; \\? a parancsok\n"
    "  --                 a kapcsolok vege: ami utana jon, utvonal\n";

kapcsolok kapcsolokOlvas(int argc, const char* const argv[]) {
  kapcsolok k;
  bool vege = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (vege || arg == "-" || !arg.starts_with("-")) {
      k.utvonalak.emplace_back(arg);
    } else if (arg == "--") {
      vege = true;
    } else if (arg == "--rows" || arg.starts_with("--rows=")) {
      const bool egyben = arg.starts_with("--rows=");
      const std::string_view ertek =
          egyben ? arg.substr(7) : (i + 1 < argc ? std::string_view(argv[++i]) : "");
      if (!sorSzamOlvas(ertek, k.sorok) && k.hibasErtek.empty()) {
        k.hibasErtek = "--rows " + std::string(ertek);
      }
    } else if (const auto talalt = std::find_if(
                   kKapcsolok.begin(), kKapcsolok.end(),
                   [arg](const kapcsolo& c) { return arg == c.rovid || arg == c.hosszu; });
               talalt != kKapcsolok.end()) {
      k.*(talalt->mezo) = true;
    } else if (k.ismeretlen.empty()) {
      k.ismeretlen = arg;
    }
  }
  return k;
}
