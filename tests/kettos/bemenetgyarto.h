// Makes input files that exercise the query language: random nesting of
// every operator and condition over small relations with duplicates, values
// that tie as numbers, short rows, quotes, CR LF line ends and stray blanks.
// Every choice is read from a string of bytes, so a fuzzer's mutations of
// those bytes become mutations of the query and the relations.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

class dontesek {
 public:
  explicit dontesek(std::span<const std::uint8_t> bajtok) : bajtok_(bajtok) {}

  // A number below n (n > 0); 0 once the bytes are used up.
  std::size_t valaszt(std::size_t n);
  // True about `szazalek` times in a hundred; false once the bytes are used
  // up, so that a short input is a plain one.
  bool neha(std::size_t szazalek) { return valaszt(100) + szazalek >= 100; }

 private:
  std::span<const std::uint8_t> bajtok_;
  std::size_t hely_ = 0;
};

// A whole input file: the query line, an empty line, then the relations.
std::string bemenetGyart(dontesek& d);
