// The records every unit shares: a relation is a name, its columns and a bag
// of rows, each row a list of value texts.
#pragma once

#include <string>
#include <vector>

struct cimke {
  std::string nev;
  std::string tipus;  // as written in the file; only "int" means anything
};

// Value i belongs to column i; a row may be shorter or longer than the header.
using adatsor = std::vector<std::string>;

struct tabla {
  std::string nev;
  std::vector<cimke> cimkek;
  std::vector<adatsor> adatsorok;
};

// The relations of the input file, in file order.
using tablak = std::vector<tabla>;
