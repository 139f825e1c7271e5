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
  // An operator call `szoveg`, cut into `h`: `vesszoNelkul` says what one
  // without a comma most likely lacks (nothing when that is an error of its
  // own), `alak` is the call's form, and `ketOperandus` whether its second
  // operand is a relation too.
  void hivasEllenoriz(std::string_view szoveg, const hivas& h, std::string_view vesszoNelkul,
                      std::string_view alak, bool ketOperandus);
  // A call (operator, condition, rename text) that does not end in ")".
  void hivasVegEllenoriz(std::string_view szoveg);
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

  // The warnings found so far.
  const figyelmeztetesek& lista() const { return f_; }

 private:
  void mond(std::string_view mondat, std::string_view resz, std::string_view tovabbi = {});

  std::string_view parancs_;
  figyelmeztetesek f_;
};
