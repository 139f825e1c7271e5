// The views of an evaluation's record (see naplo.h), written after the
// report: the query as a tree, every node's relation, and a Graphviz graph.
#pragma once

#include <cstddef>
#include <ostream>

#include "nezetek/naplo.h"

// One line per node, a node before its operands, indented by depth:
//   project nev,kurzus | 2 sor | nev, kurzus
//   └─ select | 2 sor | hkod, nev, fkod, kurzus
void faKiir(const naplo& n, std::ostream& ki);

// Every node's relation, operands before their operator: a title line with
// the node's text as it stands in the query, then the relation's block with
// at most `legfeljebb` rows (0: all).
void lepesekKiir(const naplo& n, std::size_t legfeljebb, std::ostream& ki);

// The tree as a Graphviz graph: a box per node, an edge to each operand.
void dotKiir(const naplo& n, std::ostream& ki);
