/*
 * Copies the rows to be shown into lists of values, measures each column over its name and those
 * values, and only then writes the header, the rule, the rows and the counts. Nothing can be
 * written earlier, since the last shown row may still widen a column or add one.
 */
#include "jelentes/tablazat.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "alap/szoveg.h"
#include "sorok/adatsor.h"

namespace {

// The columns a terminal gives a text: one a character.
std::size_t szelesseg(std::string_view s) { return karakterekSzama(s); }

void cella(std::string_view ertek, std::size_t oszlop, bool utolso, kimenet& ki) {
  ki.ir(ertek);
  if (utolso) return;
  // `oszlop` must be at least the value's own width, or the unsigned subtraction wraps round to a
  // huge count.
  ki.ir(std::string(oszlop - szelesseg(ertek), ' '));
  ki.ir(" | ");
}

}  // namespace

void tablazatKiir(const tabla& t, kimenet& ki, std::size_t legfeljebb) {
  const std::size_t osszes = t.adatsorok.size();
  const std::size_t mutatott = legfeljebb == 0 ? osszes : std::min(osszes, legfeljebb);
  // The rows shown, value by value, without their quotes.
  std::vector<std::vector<std::string_view>> sorok;
  sorok.reserve(mutatott);
  t.adatsorok.bejarElso(mutatott, [&sorok](adatsor sor) {
    std::vector<std::string_view>& ertekek = sorok.emplace_back();
    for (ertekBejaro e(sor); !e.vege(); e.lep()) ertekek.push_back(*e);
  });
  std::size_t oszlopok = t.cimkek.size();
  for (const auto& s : sorok) oszlopok = std::max(oszlopok, s.size());
  std::vector<std::size_t> szeles(oszlopok, 0);
  for (std::size_t j = 0; j < t.cimkek.size(); ++j) szeles[j] = szelesseg(t.cimkek[j].nev);
  for (const auto& s : sorok) {
    for (std::size_t j = 0; j < s.size(); ++j) szeles[j] = std::max(szeles[j], szelesseg(s[j]));
  }
  for (std::size_t j = 0; j < oszlopok; ++j) {
    cella(j < t.cimkek.size() ? std::string_view(t.cimkek[j].nev) : "", szeles[j],
          j + 1 == oszlopok, ki);
  }
  ki.ir('\n');
  for (std::size_t j = 0; j < oszlopok; ++j) {
    // The extra dashes stand under the spaces of " | ", so each '+' falls under a '|': widths 9, 6
    // and 4 give 10, 8 and 5 dashes.
    ki.ir(std::string(szeles[j] + (j > 0 ? 1 : 0) + (j + 1 < oszlopok ? 1 : 0), '-'));
    if (j + 1 < oszlopok) ki.ir('+');
  }
  ki.ir('\n');
  for (const auto& s : sorok) {
    for (std::size_t j = 0; j < oszlopok; ++j) {
      cella(j < s.size() ? s[j] : "", szeles[j], j + 1 == oszlopok, ki);
    }
    ki.ir('\n');
  }
  if (mutatott < osszes) ki.ir("... es meg " + std::to_string(osszes - mutatott) + " sor\n");
  ki.ir("(" + std::to_string(osszes) + " sor)\n");
}
