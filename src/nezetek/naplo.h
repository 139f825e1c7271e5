// The record of one evaluation, which the views draw: every node of the
// query as it was evaluated (an operator call, a relation name, a condition
// of a select) with its piece of the query, its operands and its relation.
// It is made only when a view is asked for.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "sorok/tabla.h"

struct csomopont {
  enum class fajta { tabla, muvelet, feltetel };
  fajta tipus = fajta::tabla;
  std::string_view szoveg;  // its text, a view into the query
  std::size_t eleje = 0;    // where that text starts in the query
  std::string cimke;        // keyword and own arguments: "project nev,kurzus", "EQ(a,b)", "R"
  std::vector<std::size_t> operandusok;  // nodes, first operand first; one may come twice
  // Of a query that failed: where it failed, the error's first line, and
  // the pieces around it and beside it, which were not evaluated.
  std::string hiba;
  bool ertekelt = true;
};

class naplo {
 public:
  // Makes a condition's relation when it is first asked for. A condition
  // inside another one is not evaluated on its own by the query (a
  // negation evaluates its operand as the opposite condition), so its rows
  // are worked out for the views, after the report.
  using keszito = std::function<tablaPtr()>;

  // Each returns the node's number. Operands are recorded before the node.
  std::size_t felvesz(csomopont c, tablaPtr eredmeny);
  std::size_t felvesz(csomopont c, keszito kesobb);
  // A node that has no relation: one not evaluated, or where the query failed.
  std::size_t felvesz(csomopont c);
  // Marks node i as where the query failed, with `hiba`: its whole result
  // (a result too large to write, say).
  void hibasJelol(std::size_t i, std::string hiba) { bejegyzesek_[i].c.hiba = std::move(hiba); }

  std::size_t size() const { return bejegyzesek_.size(); }
  bool empty() const { return bejegyzesek_.empty(); }
  const csomopont& operator[](std::size_t i) const { return bejegyzesek_[i].c; }
  // The query's root: the node recorded last.
  std::size_t gyoker() const { return bejegyzesek_.size() - 1; }
  // The node's relation; nullptr when it cannot be made (it would not fit,
  // say): the views then say so, and the run stays as it was.
  const tabla* eredmeny(std::size_t i) const;

  // The nodes in the tree's order, a node before its operands (pre-order),
  // each with its depth; or operands before their node (post-order).
  struct latogatas {
    std::size_t csomopont;
    std::size_t melyseg;
    bool utolso;  // the last operand of its parent
  };
  std::vector<latogatas> elorendben() const;
  std::vector<latogatas> utorendben() const;

 private:
  std::vector<latogatas> bejaras(bool elore) const;

  struct bejegyzes {
    csomopont c;
    mutable tablaPtr eredmeny;
    mutable keszito kesobb;
  };
  std::vector<bejegyzes> bejegyzesek_;
};
