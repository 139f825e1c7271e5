// The errors a query can end with. Each throws a `hiba` that points at its
// piece of the query `parancs` and, where it helps, lists what there is to
// choose from with the likely intended name:
//
//   Ismeretlen tabla: Hallgatok
//   project(Hallgatok,nev)
//           ^^^^^^^^^
//   Tablak: Hallgato, Felvetel. Erre gondolt: Hallgato?
//
// REQUIRES, of each: the pieces are views into `parancs`.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "sorok/tabla.h"

// `szoveg` lies inside more than `legfeljebb` calls.
[[noreturn]] void tulMely(std::string_view parancs, std::string_view szoveg,
                          std::size_t legfeljebb);
// `szoveg` is no operator call and names no relation of `t`; `muveletek`
// are the operators' keywords.
[[noreturn]] void ismeretlenNev(std::string_view parancs, std::string_view szoveg, const tablak& t,
                                const std::vector<std::string_view>& muveletek);
// `feltetel` is none of the conditions whose keywords are `kulcsszavak`.
[[noreturn]] void ismeretlenFeltetel(std::string_view parancs, std::string_view feltetel,
                                     const std::vector<std::string_view>& kulcsszavak);
// A comparison names `nev`, which is no column of `r`. Where `nev` is a
// constant (see allandonakLatszik), `allandoval` is the comparison that
// would compare with it, a column k of a one-row relation K in its place.
[[noreturn]] void ismeretlenOszlop(std::string_view parancs, std::string_view nev, const tabla& r,
                                   std::string_view allandoval = {});
// True when a name looks like a constant: a number or a quoted text.
bool allandonakLatszik(std::string_view nev);
// Row `sorszam` (from 0) of `r` holds only `ertekek` values, none in column `nev`.
[[noreturn]] void rovidAdatsor(std::string_view parancs, std::string_view nev, const tabla& r,
                               std::size_t sorszam, std::size_t ertekek);
// A rename gives the names `nevek` beyond the last column of `a`.
[[noreturn]] void tulSokOszlopnev(std::string_view parancs, std::string_view nevek, const tabla& a);
