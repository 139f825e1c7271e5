// The views of an evaluation's record (see naplo.h), written after the
// report: the query as a tree, every node's relation, and a Graphviz graph.
#pragma once

#include <cstddef>
#include <ostream>
#include <span>
#include <string_view>
#include <vector>

#include "jelentes/jelentes.h"
#include "nezetek/naplo.h"

// How a relation is laid out for people: in the report's blocks, or as an
// aligned table (see tablazat.h).
enum class elrendezes { blokk, tablazat };

struct nezetBeallitas {
  std::size_t sorok = 20;  // the most rows lepesekKiir shows of a relation (0: all)
  elrendezes forma = elrendezes::blokk;
};

// One line per node, a node before its operands, indented by depth:
//   project nev,kurzus | 2 sor | nev, kurzus
//   └─ select | 2 sor | hkod, nev, fkod, kurzus
void faKiir(const naplo& n, std::ostream& ki);

// Every node's relation, operands before their operator: a title line with
// the node's text as it stands in the query, then the relation in the layout
// `b` says, with at most b.sorok rows (0: all).
void lepesekKiir(const naplo& n, const nezetBeallitas& b, std::ostream& ki);

// The tree as a Graphviz graph: a box per node, an edge to each operand.
void dotKiir(const naplo& n, std::ostream& ki);

// How the views are written.
// Writes `t` in the layout `b` says, with at most b.sorok rows (0: all):
// the one place where the steps, the prompt and the page choose it.
void relacioKiir(const tabla& t, const nezetBeallitas& b, kimenet& ki);

// The views, one row each: the command line's option, the prompt's command
// that switches it on and off (none: the prompt has no such command), its
// key in the page's options, what the prompt says it switched, its lines
// in --help and in the prompt's \? list, and its writer. The command line,
// the prompt and the page all read this table: a new view is a row here
// and a writer.
struct nezet {
  std::string_view kapcsolo;
  std::string_view parancs;
  std::string_view kulcs;
  std::string_view megnevezes;
  std::string_view sugo;
  std::string_view parancsSugo;
  bool elrendezessel;
  void (*kiir)(const naplo& n, const nezetBeallitas& b, std::ostream& ki);
};
std::span<const nezet> nezetek();

// Writes the views marked in `kert` (by their place in the table), in the
// table's order.
void nezetekKiir(const naplo& n, const std::vector<bool>& kert, const nezetBeallitas& b,
                 std::ostream& ki);
