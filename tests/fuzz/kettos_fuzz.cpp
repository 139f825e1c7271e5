// Differential fuzz target: the program and the word-for-word evaluator on
// the same input must give the same report, or an error of the same kind at
// the same piece of the query. An input whose first byte is even is a whole
// input file as it is; otherwise the bytes after it steer the generator of
// well-formed and nearly well-formed inputs. Its second bit says whether a
// join codes the factors it walks row by row, as it does after large ones;
// its third, whether a difference's count and a search take two threads
// from two rows on, as they do for many, a difference's rows are found in
// pieces of eight rows or bytes, and a join's rows are made in parts of a
// first factor's row each, as many rows found are.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <span>
#include <string>

#include "kettos/bemenetgyarto.h"
#include "kettos/kettos.h"
#include "kivalasztas/osszekapcsolas.h"
#include "sorok/adatsorszamlalo.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* adat, std::size_t meret) {
  if (meret == 0) return 0;
  static const std::size_t kodHatar = osszekapcsolas::kodHatar;
  osszekapcsolas::kodHatar = (adat[0] & 2) != 0 ? 1 : kodHatar;
  static const std::size_t szamlaloHatar = adatsorSzamlalo::ketSzalHatar;
  static const std::size_t keresesHatar = osszekapcsolas::ketSzalHatar;
  const bool ketSzal = (adat[0] & 4) != 0;
  adatsorSzamlalo::ketSzalHatar = ketSzal ? 2 : szamlaloHatar;
  osszekapcsolas::ketSzalHatar = ketSzal ? 2 : keresesHatar;
  static const std::size_t reszletMeret = osszekapcsolas::reszletMeret;
  osszekapcsolas::reszletMeret = ketSzal ? 1 : reszletMeret;
  static const std::size_t darabMeret = adatsorSzamlalo::darabMeret;
  adatsorSzamlalo::darabMeret = ketSzal ? 8 : darabMeret;
  const std::span<const std::uint8_t> bajtok(adat + 1, meret - 1);
  std::string fajl;
  if (adat[0] % 2 == 0) {
    fajl.assign(bajtok.begin(), bajtok.end());
  } else {
    dontesek d(bajtok);
    fajl = bemenetGyart(d);
  }
  const std::string kulonbseg = elteres(fajl, std::size_t{32} << 20);
  if (kulonbseg.empty()) return 0;
  std::cerr << "the evaluators disagree on this input:\n" << fajl << "\n" << kulonbseg << "\n";
  std::abort();
}
