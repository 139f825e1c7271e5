#include "nezetek/nezetek.h"

#include <array>
#include <string>
#include <vector>

#include "alap/uzenetek.h"
#include "jelentes/jelentes.h"

namespace {

// "N sor | a, b", or what stands in for a relation that could not be made.
std::string osszegzes(const naplo& n, std::size_t i, std::string_view elvalaszto) {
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

}  // namespace

void faKiir(const naplo& n, std::ostream& ki) {
  std::vector<bool> folytatodik;  // by depth: whether more operands of that level follow
  for (const naplo::latogatas& l : n.elorendben()) {
    folytatodik.resize(l.melyseg + 1);
    std::string sor;
    for (std::size_t d = 1; d < l.melyseg; ++d) sor += folytatodik[d] ? "│  " : "   ";
    if (l.melyseg > 0) sor += l.utolso ? "└─ " : "├─ ";
    folytatodik[l.melyseg] = !l.utolso;
    ki << sor << n[l.csomopont].cimke << " | " << osszegzes(n, l.csomopont, " | ") << '\n';
  }
  ki.flush();
}

void lepesekKiir(const naplo& n, std::size_t legfeljebb, std::ostream& ki) {
  kimenet puffer(ki);
  for (const naplo::latogatas& l : n.utorendben()) {
    puffer.ir(n[l.csomopont].szoveg);
    puffer.ir('\n');
    if (const tabla* t = n.eredmeny(l.csomopont)) {
      tablaReszKiir(*t, puffer, legfeljebb);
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
    ki << "  n" << szam << " [label=\""
       << dotSzoveg(c.cimke + "\n" + osszegzes(n, l.csomopont, "\n")) << '"' << alak << "];\n";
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
     "\\fa        a fa kiirasa a kovetkezo lekerdezesek utan: be vagy ki\n",
     [](const naplo& n, const nezetBeallitas&, std::ostream& ki) { faKiir(n, ki); }},
    {"--steps", "\\lepesek", "steps", "A lepesek",
     "      --steps        a jelentes utan minden csomopont tablaja, kiertekelesi sorrendben\n"
     "      --rows N       a --steps legfeljebb N sort mutat egy tablabol (20; 0: mindet)\n",
     "\\lepesek   minden csomopont tablaja a kovetkezo lekerdezesek utan: be vagy ki\n",
     [](const naplo& n, const nezetBeallitas& b, std::ostream& ki) {
       lepesekKiir(n, b.sorok, ki);
     }},
    {"--dot", "", "dot", "A Graphviz-abra",
     "      --dot          a jelentes utan a fa Graphviz-abraja\n", "",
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
