// The conditions inside a select, for the views: each is a relation of its
// own, and a view asks for all of them. A condition's rows are the rows of
// r it marks (see kivalasztas.h), so one walk over r marks every row by all
// of them and counts what each keeps, and the rows of one that keeps them
// in r's order are found again, only when walked, by testing r's rows; a
// union of two such is the merge of the rows its operands mark.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "kivalasztas/kivalasztas.h"
#include "sorok/tabla.h"

// Marks a row by several conditions at once: one walk along the row takes
// every value they compare.
class sorJelolo {
 public:
  explicit sorJelolo(const std::vector<kivalasztas::ptr>& feltetelek);

  // REQUIRES: the row holds every position the conditions compare.
  void jelol(adatsor sor);
  // After jelol: whether condition i keeps the row.
  bool tart(std::size_t i) const { return jelek_[gyokerek_[i]] != 0; }

 private:
  // A node of the conditions, operands before the nodes that hold them: a
  // comparison of two values (by their place in `ertekek_`) or AND / OR of
  // two earlier nodes.
  struct csucs {
    const kivalasztas* k;
    std::size_t bal = 0;
    std::size_t jobb = 0;
  };
  std::size_t felvesz(const kivalasztas* gyoker, std::map<const kivalasztas*, std::size_t>& hol);

  std::vector<csucs> csucsok_;
  std::vector<std::size_t> gyokerek_;      // each condition's node
  std::vector<std::size_t> helyek_;        // the positions compared, ascending
  std::vector<std::string_view> ertekek_;  // the row's values there
  std::vector<std::uint8_t> jelek_;        // by node
};

// How many rows and pieces each of several conditions over r keeps,
// counted in one walk over r at the first question; the same walk keeps the
// rows of those asked for.
class feltetelSzamlalo {
 public:
  struct darabszam {
    std::size_t sorok = 0;
    std::size_t darabok = 0;
  };

  // `tartott` are the places among `feltetelek` of those whose rows are kept.
  feltetelSzamlalo(tablaPtr r, std::vector<kivalasztas::ptr> feltetelek,
                   std::vector<std::size_t> tartott = {});

  darabszam darab(std::size_t i);
  // The rows that condition tartott[j] keeps, in r's order.
  const adatsorTar& sorai(std::size_t j);

 private:
  void bejar();

  tablaPtr r_;
  std::vector<kivalasztas::ptr> feltetelek_;
  std::vector<std::size_t> tartott_;
  std::vector<darabszam> darabok_;  // empty until r is walked
  std::vector<adatsorTar> sorok_;   // by tartott_
};

// The rows of r that `k` keeps, in r's order, found whenever they are
// walked. REQUIRES: k keeps its rows in r's order (kivalasztas::sorrendben),
// and keeps `db` of them.
tablaPtr kivalogatva(tablaPtr r, kivalasztas::ptr k, feltetelSzamlalo::darabszam db);

// The rows of `k`, an OR of two conditions over r that keep r's order, in
// the order of their union (see unionSorok): `bal` and `jobb`, the rows
// its operands keep, merged.
tablaPtr unioKivalogatva(const tabla& r, const kivalasztas& k, const adatsorTar& bal,
                         const adatsorTar& jobb);
