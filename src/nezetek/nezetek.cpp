#include "nezetek/nezetek.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "alap/szoveg.h"
#include "alap/uzenetek.h"
#include "jelentes/jelentes.h"
#include "jelentes/tablazat.h"

namespace {

// The most characters of a node's text or label a view shows, and the
// most levels the tree indents: a query may nest 10,000 calls deep.
constexpr std::size_t kLegfeljebbSzoveg = 400;
constexpr std::size_t kLegfeljebbBehuzas = 40;

// "N sor | a, b"; for a query that failed, the error where it failed and
// "nem ertekelt" around it; or what stands in for a relation that could
// not be made.
std::string osszegzes(const naplo& n, std::size_t i, std::string_view elvalaszto) {
  const csomopont& c = n[i];
  if (!c.hiba.empty()) return std::string(uzenet::kHibaItt) + c.hiba;
  if (!c.ertekelt) return std::string(uzenet::kNemErtekelt);
  const tabla* t = n.eredmeny(i);
  if (t == nullptr) return std::string(uzenet::kNemSzamolhato);
  std::string s = std::to_string(t->adatsorok.size()) + " sor";
  s += elvalaszto;
  if (t->cimkek.empty()) return s + "nincs oszlop";
  for (std::size_t j = 0; j < t->cimkek.size(); ++j) {
    if (j > 0) s += ", ";
    s += t->cimkek[j].nev;
  }
  return s;
}

// A text inside a Graphviz string: its quotes and backslashes escaped, its
// line feeds line breaks of the label.
std::string dotSzoveg(std::string_view szoveg) {
  std::string s;
  for (const char c : szoveg) {
    if (c == '\n') {
      s += "\\n";
      continue;
    }
    if (c == '"' || c == '\\') s += '\\';
    s += c;
  }
  return s;
}

// What leads to a node of depth `melyseg` in the tree: a column for each
// level up to kLegfeljebbBehuzas, then the level as a number.
std::string behuzas(const std::vector<bool>& folytatodik, std::size_t melyseg, bool utolso) {
  std::string sor;
  const std::size_t latszik = std::min(melyseg, kLegfeljebbBehuzas + 1);
  for (std::size_t d = 1; d < latszik; ++d) sor += folytatodik[d] ? "│  " : "   ";
  if (melyseg > kLegfeljebbBehuzas) sor += "[" + std::to_string(melyseg) + "] ";
  if (melyseg > 0) sor += utolso ? "└─ " : "├─ ";
  return sor;
}

}  // namespace

void faKiir(const naplo& n, std::ostream& ki) {
  std::vector<bool> folytatodik;  // by depth: whether more operands of that level follow
  for (const naplo::latogatas& l : n.elorendben()) {
    folytatodik.resize(l.melyseg + 1);
    folytatodik[l.melyseg] = !l.utolso;
    ki << behuzas(folytatodik, l.melyseg, l.utolso)
       << roviditve(n[l.csomopont].cimke, kLegfeljebbSzoveg) << " | "
       << osszegzes(n, l.csomopont, " | ") << '\n';
  }
  ki.flush();
}

void relacioKiir(const tabla& t, const nezetBeallitas& b, kimenet& ki) {
  if (b.forma == elrendezes::tablazat) {
    tablazatKiir(t, ki, b.sorok);
    ki.ir('\n');
  } else {
    tablaReszKiir(t, ki, b.sorok, kLegfeljebbSzoveg);
  }
}

void lepesekKiir(const naplo& n, const nezetBeallitas& b, std::ostream& ki) {
  kimenet puffer(ki);
  for (const naplo::latogatas& l : n.utorendben()) {
    const csomopont& c = n[l.csomopont];
    // Of a query that failed, the pieces not evaluated have no step.
    if (!c.ertekelt && c.hiba.empty()) continue;
    puffer.ir(roviditve(c.szoveg, kLegfeljebbSzoveg));
    puffer.ir('\n');
    if (!c.ertekelt) {
      puffer.ir(osszegzes(n, l.csomopont, ""));
      puffer.ir("\n\n");
    } else if (const tabla* t = n.eredmeny(l.csomopont)) {
      relacioKiir(*t, b, puffer);
    } else {
      puffer.ir(uzenet::kNemSzamolhato);
      puffer.ir("\n\n");
    }
  }
  puffer.lezar();
}

void dotKiir(const naplo& n, std::ostream& ki) {
  ki << "digraph relalg {\n  node [shape=box, fontname=\"Helvetica\"];\n";
  std::vector<std::size_t> szulok;  // by depth: the graph's node of the last visit there
  std::size_t szam = 0;
  for (const naplo::latogatas& l : n.elorendben()) {
    const csomopont& c = n[l.csomopont];
    const char* alak = c.tipus == csomopont::fajta::feltetel ? ", shape=ellipse"
                       : c.tipus == csomopont::fajta::tabla  ? ", style=rounded"
                                                             : "";
    const char* allapot = !c.hiba.empty() ? ", color=red, fontcolor=red"
                          : !c.ertekelt   ? ", style=dashed"
                                          : "";
    ki << "  n" << szam << " [label=\""
       << dotSzoveg(roviditve(c.cimke, kLegfeljebbSzoveg) + "\n" + osszegzes(n, l.csomopont, "\n"))
       << '"' << alak << allapot << "];\n";
    szulok.resize(l.melyseg + 1);
    szulok[l.melyseg] = szam;
    if (l.melyseg > 0) ki << "  n" << szulok[l.melyseg - 1] << " -> n" << szam << ";\n";
    ++szam;
  }
  ki << "}\n";
  ki.flush();
}

namespace {

constexpr std::array<nezet, 3> kNezetek = {{
    {"--tree", "\\fa", "tree", "A fa",
     "      --tree         a jelentes utan a lekerdezes faja, soronkent egy csomopont\n",
     "\\fa        a fa kiirasa a kovetkezo lekerdezesek utan: be vagy ki\n", false,
     [](const naplo& n, const nezetBeallitas&, std::ostream& ki) { faKiir(n, ki); }},
    {"--steps", "\\lepesek", "steps", "A lepesek",
     "      --steps        a jelentes utan minden csomopont tablaja, kiertekelesi sorrendben\n"
     "      --rows N       a --steps legfeljebb N sort mutat egy tablabol (20; 0: mindet)\n",
     "\\lepesek   minden csomopont tablaja a kovetkezo lekerdezesek utan: be vagy ki\n", true,
     [](const naplo& n, const nezetBeallitas& b, std::ostream& ki) { lepesekKiir(n, b, ki); }},
    {"--dot", "", "dot", "A Graphviz-abra",
     "      --dot          a jelentes utan a fa Graphviz-abraja\n", "", false,
     [](const naplo& n, const nezetBeallitas&, std::ostream& ki) { dotKiir(n, ki); }},
}};

}  // namespace

std::span<const nezet> nezetek() { return kNezetek; }

void nezetekKiir(const naplo& n, const std::vector<bool>& kert, const nezetBeallitas& b,
                 std::ostream& ki) {
  for (std::size_t i = 0; i < kNezetek.size(); ++i) {
    if (kert[i]) kNezetek[i].kiir(n, b, ki);
  }
}
