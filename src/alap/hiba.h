// The error a query can end with, shown the same way wherever it arises:
//
//   Ismeretlen tabla: Rx
//   union(Rx,S)
//         ^^
//   Tablak: R, S. Erre gondolt: R?
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

// Where a message points: a line of the input file (1: the query) and the
// bytes of the piece within it.
struct jeloles {
  std::size_t sor = 1;
  std::size_t eleje = 0;
  std::size_t hossz = 0;
};

class hiba : public std::exception {
 public:
  // `mondat` says what is wrong; `resz` is the offending piece of the query.
  // `tovabbi`, when not empty, is one more line (candidates, a row number).
  // REQUIRES: `resz` is a view into `parancs`.
  hiba(std::string_view mondat, std::string_view parancs, std::string_view resz,
       std::string_view tovabbi = {});

  // Every line of the message, each ended by a line feed. A query may hold
  // NUL bytes: print `uzenet`, which keeps them, not `what`, which stops at one.
  const std::string& uzenet() const noexcept { return szoveg_; }
  const char* what() const noexcept override { return szoveg_.c_str(); }
  const jeloles& hol() const noexcept { return hol_; }
  // Adds one more line to the message.
  void hozzatesz(std::string_view sor);

 private:
  std::string szoveg_;
  jeloles hol_;
};

// `fejlec` on a line, then `elotag` and `szoveg` on the next, then a caret
// line under `resz` (a view into `szoveg`), then `tovabbi` when not empty:
// every line ended by a line feed. Errors and warnings point so. Of a long
// line only 100 characters on either side of the piece are shown, and of a
// long piece its first 100; "..." marks where the line was cut.
std::string megjelolve(std::string_view fejlec, std::string_view elotag, std::string_view szoveg,
                       std::string_view resz, std::string_view tovabbi);

// A piece as a message's first line names it: its first 100 characters,
// and "..." where it goes on. A piece of blanks, or one character that no
// one would see, is named: "' ' (szokoz)", "tabulator (0x09)",
// "nem tordelo szokoz (U+00A0)".
std::string megnevez(std::string_view resz);
// Levenshtein distance of `a` and `b`, or `korlat` + 1 where it is larger.
std::size_t szerkesztesiTavolsag(std::string_view a, std::string_view b, std::size_t korlat);

// A line listing `nevek` after `cim`: "Oszlopok: a, b." (the first ten of
// them). `ures` stands in when there are no names.
std::string nevLista(std::string_view cim, const std::vector<std::string_view>& nevek,
                     std::string_view ures);

// The same list, with the one closest to `elgepelt`
// suggested when it is close enough to be a likely typo:
// "Tablak: R, S. Erre gondolt: R?".
std::string jeloltSor(std::string_view cim, const std::vector<std::string_view>& nevek,
                      std::string_view elgepelt, std::string_view ures);
