#include "feluletek/kapcsolok.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <system_error>

#include "alap/uzenetek.h"
#include "nezetek/nezetek.h"

namespace {

struct kapcsolo {
  std::string_view rovid;  // empty when there is none
  std::string_view hosszu;
  std::string_view kulcs;  // the page's key, empty when the page has no use for it
  bool kapcsolok::*mezo;
};

constexpr std::array<kapcsolo, 5> kKapcsolok = {{
    {"-h", "--help", "", &kapcsolok::sugo},
    {"", "--version", "", &kapcsolok::verzio},
    {"", "--strict", "strict", &kapcsolok::szigoru},
    {"-q", "--quiet", "quiet", &kapcsolok::csendes},
    {"-i", "--interactive", "", &kapcsolok::parancssor},
}};

constexpr std::string_view kSorokKapcsolo = "--rows";

// A count of rows: decimal digits only.
bool sorSzamOlvas(std::string_view szoveg, std::size_t& ertek) {
  const auto [vege, hiba] = std::from_chars(szoveg.data(), szoveg.data() + szoveg.size(), ertek);
  return !szoveg.empty() && hiba == std::errc() && vege == szoveg.data() + szoveg.size();
}

// Sets the flag or view that `arg` names; false when it names none.
bool kapcsol(kapcsolok& k, std::string_view arg) {
  const auto talalt = std::find_if(kKapcsolok.begin(), kKapcsolok.end(), [arg](const kapcsolo& c) {
    return arg == c.rovid || arg == c.hosszu;
  });
  if (talalt != kKapcsolok.end()) {
    k.*(talalt->mezo) = true;
    return true;
  }
  for (std::size_t i = 0; i < nezetek().size(); ++i) {
    if (arg == nezetek()[i].kapcsolo) {
      k.kertNezetek[i] = true;
      return true;
    }
  }
  return false;
}

}  // namespace

bool kapcsolok::nezettel() const {
  return std::find(kertNezetek.begin(), kertNezetek.end(), true) != kertNezetek.end();
}

std::string sugo() {
  std::string s(uzenet::kHasznalat);
  s += "\n"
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
       "  -q, --quiet        nincs figyelmeztetes\n";
  for (const nezet& n : nezetek()) s += n.sugo;
  s += "  -i, --interactive  a BEMENET tablain a szabvanyos bemenet soraiban allo\n"
       "                     lekerdezeseket ertekeli ki, egyet-egyet; \\? a parancsok\n"
       "  --                 a kapcsolok vege: ami utana jon, utvonal\n";
  return s;
}

std::vector<oldalKapcsolo> oldalKapcsolok() {
  std::vector<oldalKapcsolo> lista;
  for (const kapcsolo& c : kKapcsolok) {
    if (!c.kulcs.empty()) lista.push_back({c.kulcs, c.hosszu, false});
  }
  for (const nezet& n : nezetek()) lista.push_back({n.kulcs, n.kapcsolo, false});
  lista.push_back({"rows", kSorokKapcsolo, true});
  return lista;
}

kapcsolok kapcsolokOlvas(int argc, const char* const argv[]) {
  kapcsolok k;
  k.kertNezetek.assign(nezetek().size(), false);
  bool vege = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (vege || arg == "-" || !arg.starts_with("-")) {
      k.utvonalak.emplace_back(arg);
    } else if (arg == "--") {
      vege = true;
    } else if (arg == kSorokKapcsolo || arg.starts_with("--rows=")) {
      const bool egyben = arg.starts_with("--rows=");
      const std::string_view ertek =
          egyben ? arg.substr(7) : (i + 1 < argc ? std::string_view(argv[++i]) : "");
      if (!sorSzamOlvas(ertek, k.sorok) && k.hibasErtek.empty()) {
        k.hibasErtek = "--rows " + std::string(ertek);
      }
    } else if (!kapcsol(k, arg) && k.ismeretlen.empty()) {
      k.ismeretlen = arg;
    }
  }
  return k;
}
