/*
 * Turns the arguments into a kapcsolok record and builds the help text and the page's list of
 * options. The loop in kapcsolokOlvas sorts each argument into a path, an option with a value
 * (ertekesKeres) or a flag or view (kapcsol); it keeps the first unknown option and the first bad
 * value and reads on. After the last argument ellentmondas weighs the options against the mode,
 * and kifogas later puts one of these complaints into words. Parsing and the page's list share the
 * two tables here and nezetek(), while sugo spells out the flags' help lines by hand.
 */
#include "feluletek/kapcsolok.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <system_error>
#include <utility>

#include "alap/szoveg.h"
#include "alap/uzenetek.h"
#include "ellenorzes/ellenorzes.h"
#include "nezetek/nezetek.h"

namespace {

// An option without a value. `mezo` points to the bool member it switches on, so kapcsol handles
// every row of the table with the same assignment.
struct kapcsolo {
  std::string_view rovid;  // empty when there is none
  std::string_view hosszu;
  std::string_view kulcs;  // the page's key, empty when the page has no use for it
  bool kapcsolok::*mezo;
};

constexpr std::array<kapcsolo, 9> kKapcsolok = {{
    {"-h", "--help", "", &kapcsolok::sugo},
    {"", "--version", "", &kapcsolok::verzio},
    {"", "--strict", "strict", &kapcsolok::szigoru},
    {"-q", "--quiet", "quiet", &kapcsolok::csendes},
    {"-i", "--interactive", "", &kapcsolok::parancssor},
    {"", "--table", "table", &kapcsolok::tablazat},
    {"", "--check", "", &kapcsolok::ellenorzes},
    {"", "--set", "set", &kapcsolok::halmaz},
    {"", "--json", "", &kapcsolok::json},
}};

// A count of rows: decimal digits only.
bool sorSzamOlvas(std::string_view szoveg, std::size_t& ertek) {
  // Reading into an unsigned type accepts no sign and no leading space, and a number too large
  // comes back as an error in `hiba`. Comparing `vege` with the end refuses trailing text: for
  // "12x" the reading stops at the x.
  const auto [vege, hiba] = std::from_chars(szoveg.data(), szoveg.data() + szoveg.size(), ertek);
  return !szoveg.empty() && hiba == std::errc() && vege == szoveg.data() + szoveg.size();
}

// A comma-separated list of operator and condition keywords.
bool kulcsszoListaOlvas(std::string_view szoveg, std::vector<std::string>& ide) {
  // Clearing first makes a repeated option replace the earlier list instead of adding to it. One
  // unknown word is enough to refuse the whole value.
  ide.clear();
  for (const std::string_view szo : darabol(szoveg, ',')) {
    if (!ismertKulcsszo(szo)) return false;
    ide.emplace_back(szo);
  }
  return true;
}

// The options that take a value, in the next argument or after "=": each
// sets its field, or says that it cannot take the value.
struct ertekesKapcsolo {
  std::string_view hosszu;
  std::string_view kulcs;  // the page's key, as kapcsolo's
  bool (*beallit)(kapcsolok& k, std::string_view ertek);
};

constexpr std::string_view kSorokKapcsolo = "--rows";

constexpr std::array<ertekesKapcsolo, 4> kErtekesKapcsolok = {{
    {kSorokKapcsolo, "rows",
     [](kapcsolok& k, std::string_view e) { return sorSzamOlvas(e, k.sorok); }},
    {"--counterexample", "",
     [](kapcsolok& k, std::string_view e) {
       k.ellenpeldaMappa = e;
       return !e.empty();
     }},
    {"--forbid", "forbid",
     [](kapcsolok& k, std::string_view e) { return kulcsszoListaOlvas(e, k.tiltott); }},
    {"--require", "require",
     [](kapcsolok& k, std::string_view e) { return kulcsszoListaOlvas(e, k.kotelezo); }},
}};

// The options that only the check takes, and those it does not.
bool csakEllenorzessel(const kapcsolok& k, std::string& melyik) {
  // The order of the pairs decides which option the message names: with both --json and --set
  // given, it is --set.
  for (const auto& [van, nev] :
       {std::pair{k.halmaz, "--set"}, std::pair{k.json, "--json"},
        std::pair{!k.ellenpeldaMappa.empty(), "--counterexample"},
        std::pair{!k.tiltott.empty(), "--forbid"}, std::pair{!k.kotelezo.empty(), "--require"}}) {
    if (van) {
      melyik = nev;
      return true;
    }
  }
  return false;
}

// Without --check only the check's own options clash with the mode. With it the clashing ones are
// --interactive, --table and the views, looked at in that order, and the first one found is named.
std::string ellentmondas(const kapcsolok& k) {
  std::string melyik;
  if (!k.ellenorzes) {
    return csakEllenorzessel(k, melyik) ? kitolt(uzenet::kCsakEllenorzessel, {melyik}) : "";
  }
  if (k.parancssor) return kitolt(uzenet::kNemEllenorzessel, {"--interactive"});
  if (k.tablazat) return kitolt(uzenet::kNemEllenorzessel, {"--table"});
  // Index i means the same view in kertNezetek and in nezetek(), which holds because
  // kapcsolokOlvas gives the vector the table's size before anything is set.
  for (std::size_t i = 0; i < nezetek().size(); ++i) {
    if (k.kertNezetek[i]) return kitolt(uzenet::kNemEllenorzessel, {nezetek()[i].kapcsolo});
  }
  return "";
}

// The value option `arg` names, alone or with "=VALUE", or nullptr.
const ertekesKapcsolo* ertekesKeres(std::string_view arg) {
  for (const ertekesKapcsolo& e : kErtekesKapcsolok) {
    // The character after the name has to be "=", so "--rows=5" matches but "--rowsx" does not and
    // goes on to kapcsol. With equal lengths the first comparison has already decided.
    if (arg == e.hosszu || (arg.starts_with(e.hosszu) && arg.substr(e.hosszu.size(), 1) == "=")) {
      return &e;
    }
  }
  return nullptr;
}

// Sets the flag or view that `arg` names; false when it names none.
bool kapcsol(kapcsolok& k, std::string_view arg) {
  const auto talalt = std::find_if(kKapcsolok.begin(), kKapcsolok.end(), [arg](const kapcsolo& c) {
    // An empty `rovid` would equal an empty argument, but none gets here: kapcsolokOlvas takes an
    // argument that does not start with "-" as a path.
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

// Gives one complaint at a time. An unknown option comes before a bad value, and both come before
// a clash with the mode.
std::string kapcsolok::kifogas() const {
  if (!ismeretlen.empty()) return kitolt(uzenet::kIsmeretlenKapcsolo, {ismeretlen});
  if (!hibasErtek.empty()) return kitolt(uzenet::kHibasErtek, {hibasErtek});
  return ellentmondas;
}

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
  // This line is left without its line feed, so that the loop can append the views that also heed
  // --table; the text after the loop begins by ending it.
  s += "      --table        a jelentes utan az eredmeny igazitott tablazatkent";
  for (const nezet& n : nezetek()) {
    if (n.elrendezessel) s += ", a " + std::string(n.kapcsolo) + " is igy";
  }
  s += "\n"
       "  -i, --interactive  a BEMENET tablain a szabvanyos bemenet soraiban allo\n"
       "                     lekerdezeseket ertekeli ki, egyet-egyet; \\? a parancsok\n"
       "  --                 a kapcsolok vege: ami utana jon, utvonal\n"
       "\n"
       "Valaszok ellenorzese: relalg --check [KAPCSOLOK] KULCS VALASZ...\n"
       "A KULCS elso sora a helyes lekerdezes, tablai az adatok; minden VALASZ elso\n"
       "sora egy lekerdezes, amelynek eredmenyet a kulcseval veti ossze (a - a\n"
       "szabvanyos bemenet). A kilepesi kod 0, ha minden valasz helyes, 1, ha nem,\n"
       "2, ha a kulcs vagy a parancssor hibas.\n"
       "      --check        a valaszok ellenorzese a kulcson\n"
       "      --set          a sorok halmazkent, nem multihalmazkent\n"
       "      --json         valaszonkent egy JSON-sor\n"
       "      --counterexample MAPPA\n"
       "                     az ellenpeldak a MAPPA-ba, a valaszfajlok neven\n"
       "      --forbid LISTA a vesszovel elvalasztott kulcsszavak tilosak\n"
       "      --require LISTA\n"
       "                     a vesszovel elvalasztott kulcsszavak kotelezok\n"
       "  A --strict hibasnak veszi a figyelmeztetest ado valaszt, a --quiet\n"
       "  elhagyja a valaszok figyelmezteteseit.\n";
  return s;
}

ellenorzesBeallitas ellenorzesBeallitasa(const kapcsolok& k) {
  ellenorzesBeallitas b;
  b.halmaz = k.halmaz;
  b.szigoru = k.szigoru;
  b.csendes = k.csendes;
  b.tiltott = k.tiltott;
  b.kotelezo = k.kotelezo;
  return b;
}

std::vector<oldalKapcsolo> oldalKapcsolok() {
  std::vector<oldalKapcsolo> lista;
  for (const kapcsolo& c : kKapcsolok) {
    // Flags with an empty key, such as --help and --json, stay out of the page's list; the views
    // below go in unconditionally.
    if (!c.kulcs.empty()) lista.push_back({c.kulcs, c.hosszu, false});
  }
  for (const nezet& n : nezetek()) lista.push_back({n.kulcs, n.kapcsolo, false});
  for (const ertekesKapcsolo& e : kErtekesKapcsolok) {
    if (!e.kulcs.empty()) lista.push_back({e.kulcs, e.hosszu, true});
  }
  return lista;
}

kapcsolok kapcsolokOlvas(int argc, const char* const argv[]) {
  kapcsolok k;
  k.kertNezetek.assign(nezetek().size(), false);
  bool vege = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // The order of the tests matters: "-" must be caught as a path before the options are tried,
    // and once `vege` is set even a second "--" is a path.
    if (vege || arg == "-" || !arg.starts_with("-")) {
      k.utvonalak.emplace_back(arg);
    } else if (arg == "--") {
      vege = true;
    } else if (const ertekesKapcsolo* e = ertekesKeres(arg)) {
      const bool egyben = arg.size() > e->hosszu.size();
      // For "--rows=5" the value starts one past the name, at the 5. Otherwise the next argument
      // is consumed whatever it looks like, so "--rows --set" tries "--set" as the count and
      // refuses it. An option standing last gets an empty value.
      const std::string_view ertek = egyben ? arg.substr(e->hosszu.size() + 1)
                                            : (i + 1 < argc ? std::string_view(argv[++i]) : "");
      // beallit stands first in the condition so that it runs for each valued option, even after
      // an earlier one was refused; only the first refusal is recorded.
      if (!e->beallit(k, ertek) && k.hibasErtek.empty()) {
        k.hibasErtek = std::string(e->hosszu) + " " + std::string(ertek);
      }
    } else if (!kapcsol(k, arg) && k.ismeretlen.empty()) {
      k.ismeretlen = arg;
    }
  }
  // This has to wait for the end of the loop, because --check may stand after the options that
  // depend on it.
  k.ellentmondas = ellentmondas(k);
  return k;
}

kapcsolok kapcsolokOlvas(const std::vector<std::string>& argumentumok) {
  // The first element stands in for the program's name, which the other overload skips by starting
  // at 1. The pointers lead into `argumentumok`, and the record keeps its own strings, so nothing
  // in it refers to them afterwards.
  std::vector<const char*> argv{"relalg"};
  for (const std::string& a : argumentumok) argv.push_back(a.c_str());
  return kapcsolokOlvas(static_cast<int>(argv.size()), argv.data());
}
