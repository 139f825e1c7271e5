// Likely mistakes that leave the run exact. The report stays what the rules
// make of the input; a warning says on standard error what looks wrong, and
// where, as an error would:
//
//   Figyelem: Ismeretlen oszlop, kimarad: titel
//   project(Books,titel)
//                 ^^^^^
//   Oszlopok: bid, title, year. Erre gondolt: title?
//
//   Figyelem: A 2. sor nem ures, kimarad
//   2. sor: Books(bid int, title str)
//           ^^^^^^^^^^^^^^^^^^^^^^^^^
#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "alap/hiba.h"

class figyelmeztetesek {
 public:
  // The word every warning starts with.
  static constexpr std::string_view kSzo = "Figyelem: ";

  // About `resz` of the query, a view into `parancs`.
  void parancsban(std::string_view mondat, std::string_view parancs, std::string_view resz,
                  std::string_view tovabbi = {});
  // About `resz` of line `sorszam` (from 1) of the input file, a view into `sor`.
  void fajlban(std::string_view mondat, std::size_t sorszam, std::string_view sor,
               std::string_view resz, std::string_view tovabbi = {});

  // Adds `masik`'s warnings after these.
  void hozzafuz(const figyelmeztetesek& masik);

  // In the order they were found; each text once.
  const std::vector<std::string>& szovegek() const { return szovegek_; }
  // Where each of them points, in the same order.
  const std::vector<jeloles>& jelolesek() const { return jelolesek_; }
  bool ures() const { return szovegek_.empty(); }

 private:
  void hozzaad(std::string szoveg, jeloles hol);

  std::vector<std::string> szovegek_;
  std::vector<jeloles> jelolesek_;
  std::set<std::string> latott_;
};
