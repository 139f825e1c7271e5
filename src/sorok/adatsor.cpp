/*
 * Compares, measures and checks rows through views into their pieces, copying no value's bytes.
 * The values are cut by ertekBejaro or ertekenkent, except in idezettVesszo, which searches the
 * raw line for quotes.
 */
#include "sorok/adatsor.h"

#include <algorithm>

std::size_t ertekSzam(adatsor sor) { return ertekBejaro(sor).hatralevo(); }

void nyersErtekek(adatsor sor, std::vector<std::string_view>& ide) {
  ide.clear();
  ertekenkent(sor, [&ide](std::string_view nyers) {
    ide.push_back(nyers);
    return true;
  });
}

bool egyenlo(adatsor a, adatsor b) {
  // Differing pieces may still hold equal values, as "a,b" in one piece and "a", "b" in two.
  if (azonos(a, b)) return true;
  ertekBejaro x(a);
  ertekBejaro y(b);
  for (; !x.vege() && !y.vege(); x.lep(), y.lep()) {
    if (*x != *y) return false;
  }
  return x.vege() && y.vege();
}

ertekPar ketErtek(adatsor sor, std::size_t ha, std::size_t hb) {
  // A comparison asks this of every row: the walk stops at the later value.
  ertekPar par;
  const std::size_t utolso = std::max(ha, hb);
  std::size_t i = 0;
  for (ertekBejaro e(sor); !e.vege(); e.lep(), ++i) {
    if (i == ha) {
      par.a = *e;
      par.vanA = true;
    }
    if (i == hb) {
      par.b = *e;
      par.vanB = true;
    }
    if (i == utolso) break;
  }
  return par;
}

std::size_t sorLegfeljebb(adatsor sor) {
  // Each piece's n bytes and n + 1 quoted values make 3n + 2: ",,," may grow to 11. The piece
  // count covers the joining commas and the line feed, the 1 an empty row's line feed.
  std::size_t n = sor.size() + 1 + kRahagyas;
  for (const std::string_view darab : sor) n += 3 * darab.size() + 2;
  return n;
}

bool valtozatlanul(std::string_view sorok) {
  const char* const vege = sorok.data() + sorok.size();
  bool igen = !sorok.empty();
  if (igen) {
    soronkent(sorok, [&igen, vege](const std::string_view& sor) {
      const char* const utana = sor.data() + sor.size();
      // The line was cut without its carriage return, so the byte after it tells.
      igen = utana == vege || *utana != '\r';
      for (ertekBejaro e(sorAdatsora(sor)); igen && !e.vege(); e.lep()) {
        igen = ertekValtozatlan(e.nyers());
      }
      return igen;
    });
  }
  return igen;
}

// Only the quotes are visited: most lines hold a few.
std::optional<std::string_view> idezettVesszo(std::string_view sor) {
  const auto ertekVege = [sor](std::size_t i) { return i + 1 == sor.size() || sor[i + 1] == ','; };
  std::optional<std::size_t> nyitott;
  for (std::size_t i = sor.find('\''); i != std::string_view::npos; i = sor.find('\'', i + 1)) {
    if (nyitott && ertekVege(i)) return sor.substr(*nyitott, i + 1 - *nyitott);
    if (nyitott || (i != 0 && sor[i - 1] != ',')) continue;
    // A value starts with this quote: it is closed where the value ends.
    const std::size_t vege = std::min(sor.find(',', i), sor.size());
    // A lone quote cannot close itself, so it counts as open.
    if (vege - i == 1 || sor[vege - 1] != '\'') nyitott = i;
    // The search resumes at the value's end: in 1,'Kiss, Anna' the quote at 2 stays open, and the
    // one at 13 closes it.
    i = vege - 1;
  }
  return std::nullopt;
}
