// Random conditions and what they select by the operators' definitions:
// NEQ, GT and GTE as differences, LTE and OR as unions, AND as a difference
// of a difference, NOT by its rewrite. Values repeat, with quoted copies and
// numbers that tie without being identical, so that duplicates matter.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "sorok/tabla.h"

class feltetelProba {
 public:
  explicit feltetelProba(std::uint32_t mag) : gen_(mag) {}

  // R(a int, b str, c int, d str) with up to 29 rows.
  std::string relacio();
  // Relations A, B, ... (`n` of them) of up to five rows and up to three
  // columns, named from a few letters so that factors of a product share
  // names. Some hold rows shorter or longer than their header.
  std::string tenyezok(std::size_t n);

  // A condition of at most `melyseg` levels over r's columns, and its rows.
  std::string feltetel(std::size_t melyseg, const tabla& r, tabla& sorok, bool negalt = false);

  // The first row a comparison met without the value it reads, since
  // uj(): an error where the evaluation would meet it first.
  struct rovidSor {
    std::string oszlop;
    std::size_t sorszam;  // from 0
    std::size_t ertekek;
  };
  const std::optional<rovidSor>& rovid() const { return rovid_; }
  void uj() { rovid_.reset(); }

  std::size_t szam(std::size_t n) { return gen_() % n; }

 private:
  static std::string_view ellentet(std::string_view k);
  tabla szur(const tabla& r, std::string_view k, const std::string& x, const std::string& y,
             bool (*megtart)(std::string_view, std::string_view));
  tabla hasonlitas(std::string_view k, const std::string& x, const std::string& y, const tabla& r);
  std::string ertek(bool szam);

  std::mt19937 gen_;
  std::optional<rovidSor> rovid_;
};

// The name, then every row as written, quotes and all: which copy of a
// value a result keeps shows.
std::string nyersen(const tabla& t);
