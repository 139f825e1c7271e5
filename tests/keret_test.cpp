#include "keret.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "beolvasott.h"
#include "hiba.h"
#include "memoria.h"
#include "parancsfd.h"

namespace {

// Two relations whose rows repeat and vary in length, so that stores keep
// their row ends and counters meet duplicates.
std::string ketTabla() {
  std::string s = "R(a int, b str, c int)\n";
  for (int i = 0; i < 400; ++i) {
    s += std::to_string(i % 37) + ",w" + std::to_string(i % 11) + "," + std::to_string(i % 5);
    s += i % 7 == 0 ? ",extra\n" : "\n";
  }
  s += "\nS(a int, b str, c int)\n";
  for (int i = 0; i < 300; ++i) {
    s +=
        std::to_string(i % 23) + ",w" + std::to_string(i % 11) + "," + std::to_string(i % 3) + "\n";
  }
  return s;
}

// Every operator and every condition: the budget counts, before a relation
// is built, at least the memory that building it and its rows takes.
TEST(MemoriaKeret, EstimatesCoverTheMemoryUsed) {
  const std::string tablak = ketTabla();
  for (const std::string parancs : {
           "union(R,S)",
           "minus(R,S)",
           "product(R,S)",
           "project(R,c,a)",
           "rename(R,T(x,y))",
           "select(R,EQ(a,c))",
           "select(R,NEQ(a,c))",
           "select(R,LT(b,a))",
           "select(R,LTE(a,c))",
           "select(R,GT(a,c))",
           "select(R,GTE(a,c))",
           "select(R,AND(LT(a,c),NEQ(b,a)))",
           "select(R,AND(LTE(a,c),OR(EQ(a,c),GT(b,a))))",
           "select(R,AND(LTE(a,a),LTE(c,c)))",  // both operands hold every row
           "select(R,OR(NOT(EQ(a,c)),LT(b,a)))",
           "minus(union(R,S),project(product(S,R),a,b,c))",
       }) {
    const beolvasott b(parancs + "\n\n" + tablak);
    // The relations of the file are not the query's to count: hold them first.
    for (const tabla& t : *b.tablak) static_cast<void>(t.adatsorok[0]);
    nagyCsucsKezd();
    const std::size_t elotte = nagyCsucs();
    {
      const parancsfd::tablaPtr eredmeny = parancsfd(*b.tablak, b.parancs).start();
      if (!eredmeny->adatsorok.empty()) static_cast<void>(eredmeny->adatsorok[0]);
    }
    const std::size_t hasznalt = nagyCsucs() - elotte;
    if (hasznalt == 0) continue;  // a rename shares its operand's rows
    try {
      parancsfd(*b.tablak, b.parancs, {hasznalt - 1, "a teszt kerete"}).start();
      ADD_FAILURE() << parancs << " used " << hasznalt << " bytes, more than its budget";
    } catch (const hiba& h) {
      EXPECT_TRUE(h.uzenet().starts_with("Tul nagy eredmeny: ")) << h.uzenet();
    }
  }
}

}  // namespace
