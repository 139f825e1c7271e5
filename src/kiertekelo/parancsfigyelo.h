// Checks of the query as the evaluator cuts it: where the rules read a
// piece of the query otherwise than its writer most likely meant, the
// counterpart of the input file's checks (fajlfigyelo.h). The evaluator
// calls each where it meets the piece, so that the query is cut once.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "alap/figyelmeztetes.h"
#include "alap/hivas.h"
#include "sorok/tabla.h"

class parancsFigyelo {
 public:
  // REQUIRES: `parancs` outlives the watcher; every piece given to it is a
  // view into it.
  explicit parancsFigyelo(std::string_view parancs) : parancs_(parancs) {}

  // Parentheses that do not pair up in the whole query.
  void zarojelEllenoriz();
  // What a call is checked against.
  struct hivasAlak {
    std::string_view kulcsszo;
    std::size_t operandusok;        // it takes
    bool legalabb = false;          // or more: a column list
    std::string_view vesszoNelkul;  // what one without a comma most likely lacks, if it says
    std::string_view alak;          // its form: "union(R,S)"
    bool ketTabla = false;          // its second operand is a relation too
  };
  // The operands a call was given: how many, and the text of those beyond
  // the number it takes.
  struct kapottOperandusok {
    std::size_t db = 0;
    std::string_view tobblet;
  };
  // An operator call `szoveg`, cut into `h`.
  void hivasEllenoriz(std::string_view szoveg, const hivas& h, const hivasAlak& a,
                      const kapottOperandusok& k);
  // A call given another number of operands than it takes.
  void operandusSzamEllenoriz(const hivas& h, const hivasAlak& a, const kapottOperandusok& k);
  // A call (operator, condition, rename text) that does not end in ")",
  // whose last operand or name is `utolso`.
  void hivasVegEllenoriz(std::string_view szoveg, std::string_view utolso);
  // A name with a blank at its edge.
  void nevSzelEllenoriz(std::string_view nev);
  // `nev` found the column at `hely` of `a`: an empty name, or one that
  // later columns share.
  void oszlopHasznalat(std::string_view nev, std::size_t hely, const tabla& a);
  // A projected name that finds no column of `a`, and is left out.
  void kihagyottOszlop(std::string_view nev, const tabla& a);
  // The operands of a union or difference `szoveg`, whose result takes the
  // first one's columns whatever the second's are.
  void oszlopokEgyeznek(std::string_view szoveg, const tabla& a, const tabla& b);
  // A rename text `szoveg` giving relation `a` the new name `ujNev` and the
  // column names `nevek`.
  void atnevezesEllenoriz(std::string_view szoveg, std::string_view ujNev,
                          const std::vector<std::string_view>& nevek, const tabla& a);

  // The ordering comparison `szoveg` of the columns at `x` and `y` of `r`,
  // both typed "int", which compares text all the same: the first pair of
  // values in r's order that orders otherwise as text than as numbers, if
  // one lies among its first kSzamPar rows.
  void szovegkentHasonlit(std::string_view szoveg, const tabla& r, std::size_t x, std::size_t y);
  static constexpr std::size_t kSzamPar = 100000;

  // The warnings found so far.
  const figyelmeztetesek& lista() const { return f_; }

 private:
  void mond(std::string_view mondat, std::string_view resz, std::string_view tovabbi = {});

  std::string_view parancs_;
  figyelmeztetesek f_;
};
