// Writes generated input files (see bemenetgyarto.h) into a folder, for
// comparing two builds of the program on the same inputs:
//   bemenetek FOLDER N [SEED]
// writes FOLDER/0000.txt and on, N files in all, the same for the same seed.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "kettos/bemenetgyarto.h"

int main(int argc, char* argv[]) {
  if (argc < 3) {
    std::cerr << "Hasznalat: bemenetek MAPPA N [MAG]\n";
    return 1;
  }
  const std::string mappa = argv[1];
  const long db = std::atol(argv[2]);
  std::mt19937 gen(argc > 3 ? static_cast<std::uint32_t>(std::atol(argv[3])) : 20261216u);
  for (long i = 0; i < db; ++i) {
    std::vector<std::uint8_t> bajtok(gen() % 400);
    for (std::uint8_t& b : bajtok) b = static_cast<std::uint8_t>(gen());
    dontesek d(bajtok);
    std::ostringstream nev;
    nev << mappa << '/' << std::setw(4) << std::setfill('0') << i << ".txt";
    std::ofstream(nev.str(), std::ios::binary) << bemenetGyart(d);
  }
  return 0;
}
