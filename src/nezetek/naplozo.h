// Makes the record of one evaluation (see naplo.h) as the evaluator goes:
// it tells the recorder of every piece of the query it has evaluated, and
// of every condition of a select, operands first.
//
// The conditions of a select become nodes under it. The whole condition
// selects the select's result; every other one is worked out only when a
// view first asks for it. Those that keep their relation's order are
// counted together in one walk over its rows, and find their rows by
// testing them; the rest, and every condition over a product (whose
// equalities find rows by lookup), are evaluated as a select of their own.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kivalasztas/kivalasztas.h"
#include "nezetek/naplo.h"
#include "sorok/tabla.h"

class naplozo {
 public:
  // Evaluates the condition `szoveg` as a select of its own.
  using kulonKiertekelo = std::function<tablaPtr(std::string_view szoveg)>;

  // REQUIRES: `n` and the query `parancs` outlive the recorder, and every
  // piece given to it is a view into `parancs`.
  naplozo(naplo& n, std::string_view parancs) : n_(n), parancs_(parancs) {}

  // A relation's name, evaluated to `t`.
  void tabla(std::string_view szoveg, const tablaPtr& t);
  // A piece of the query as a node shows it: an operator call, its keyword,
  // its own argument and its operands' pieces; without a keyword, a
  // relation's name.
  struct darab {
    std::string_view szoveg;
    std::optional<std::string_view> kulcsszo;
    std::optional<std::string_view> argumentum;
    std::vector<std::string_view> operandusok;
  };
  // The query failed at lanc[0], with `hiba` (the error's first line); the
  // pieces after it are those around it, innermost first, which were not
  // evaluated. Their operands recorded before are linked, and so is each
  // one's inner piece of the chain; the others are shown as not evaluated.
  void hibasLanc(const std::vector<darab>& lanc, std::string hiba);
  // The query, evaluated whole, failed as a whole with `hiba`.
  void hibasGyoker(std::string hiba) { n_.hibasJelol(n_.gyoker(), std::move(hiba)); }
  // An operator call evaluated to `t`, its operands recorded before it. A
  // select's conditions (see feltetelekLezar) come under it after its
  // operand. REQUIRES: for a select, feltetelekLezar was called first.
  void muvelet(const darab& d, const tablaPtr& t);

  // A condition of the select being evaluated, `cimke` its label: what it
  // selects is `k`, or with `tagadva` the rows `k` leaves (a condition
  // inside a negation is evaluated as its opposite).
  void feltetel(std::string_view szoveg, std::string cimke,
                std::vector<std::string_view> operandusok, kivalasztas::ptr k, bool tagadva);
  // True when conditions were recorded since the last select's.
  bool feltetelekVarnak() const { return !feltetelek_.empty(); }
  // The select over `r` whose conditions were just recorded gave
  // `eredmeny`; `kulon` evaluates any of them on its own. Their nodes are
  // made now, the whole condition's last.
  void feltetelekLezar(const tablaPtr& r, const tablaPtr& eredmeny, kulonKiertekelo kulon);

 private:
  struct feltetelDarab {
    std::string_view szoveg;
    std::string cimke;
    std::vector<std::string_view> operandusok;
    kivalasztas::ptr k;
    bool tagadva = false;
  };
  // A piece of the query by position: equal texts elsewhere are other pieces.
  using darabKulcs = std::pair<const char*, std::size_t>;
  static darabKulcs kulcs(std::string_view darab) { return {darab.data(), darab.size()}; }

  csomopont uj(csomopont::fajta tipus, std::string_view szoveg, std::string cimke) const;
  // The label of a call of `kulcsszo` with its own `argumentum`.
  static std::string cimkeje(std::string_view kulcsszo, std::optional<std::string_view> argumentum);
  // The node of an operand piece: the one recorded, or one not evaluated.
  std::size_t operandusCsomopont(std::string_view szoveg);

  naplo& n_;
  std::string_view parancs_;
  std::map<darabKulcs, std::size_t> csomopontok_;  // the node of each piece
  std::vector<feltetelDarab> feltetelek_;          // of the select being evaluated
  std::optional<std::size_t> feltetelGyoker_;      // its whole condition's node, once made
};
