#include "sorok/keret.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "alap/hiba.h"
#include "alap/memoria.h"
#include "beolvasott.h"
#include "kiertekelo/parancsfd.h"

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

// The memory an evaluation of `b`'s query under `k` takes at most, the
// result's first row read included: the arrays of the query alone.
std::size_t csucs(const beolvasott& b, const keret& k) {
  nagyCsucsKezd();
  const std::size_t elotte = nagyCsucs();
  {
    const parancsfd::tablaPtr eredmeny = parancsfd(*b.tablak, b.parancs, k).start();
    if (!eredmeny->adatsorok.empty()) static_cast<void>(eredmeny->adatsorok[0]);
  }
  return nagyCsucs() - elotte;
}

// Evaluates `parancs` over `tablak`, then with a budget one byte below the
// memory it took: that must be refused before anything is built, or take
// no more than the budget (a join keeps the rows it finds only while they
// fit, and finds them again otherwise). Every query here builds something
// but a rename, which shares its operand's rows: a peak of 0 elsewhere
// means that nothing was measured, and the check would prove nothing.
void becslesFedi(const std::string& tablak, const std::string& parancs) {
  const beolvasott b(parancs + "\n\n" + tablak);
  // The relations of the file are not the query's to count: hold them first.
  for (const tabla& t : *b.tablak) static_cast<void>(t.adatsorok[0]);
  const std::size_t hasznalt = csucs(b, {});
  if (parancs.starts_with("rename(")) {
    EXPECT_EQ(hasznalt, 0u) << parancs;
    return;
  }
  ASSERT_GT(hasznalt, 0u) << parancs << ": no memory was measured";
  try {
    const std::size_t szukebben = csucs(b, {hasznalt - 1, "a teszt kerete"});
    EXPECT_LT(szukebben, hasznalt) << parancs << " took more than its budget";
  } catch (const hiba& h) {
    EXPECT_TRUE(h.uzenet().starts_with("Tul nagy eredmeny: ")) << h.uzenet();
  }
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
           "select(R,LT(c,a))",
           "select(R,LTE(a,c))",
           "select(R,GT(a,c))",
           "select(R,GTE(a,c))",
           "select(R,AND(LT(a,c),NEQ(b,a)))",
           "select(R,AND(LTE(a,c),OR(EQ(a,c),GT(b,a))))",
           "select(R,AND(LTE(a,a),LTE(c,c)))",  // both operands hold every row
           "select(R,OR(NOT(EQ(a,c)),LT(b,a)))",
           "minus(union(R,S),project(product(S,R),a,b,c))",
       }) {
    becslesFedi(tablak, parancs);
  }
}

// Factors large enough that what a join builds comes in large arrays: S and
// T whose keys match about one row each, and U of three rows.
std::string kapcsolodoTablak() {
  constexpr int kSorok = 100000;
  std::string s = "S(a int, b str, c int)\n";
  for (int i = 0; i < kSorok; ++i) {
    s += std::to_string(i) + ",w" + std::to_string(i % 11) + "," + std::to_string(i % 97) + "\n";
  }
  s += "\nT(d int, e str, f int)\n";
  for (int i = 0; i < kSorok; ++i) {
    s += std::to_string((i * 7) % kSorok) + ",w" + std::to_string(i % 13) + "," +
         std::to_string(i % 89) + "\n";
  }
  return s + "\nU(u int)\n5\n50000\n99999\n";
}

// The same for joins: the factors' rows, values, marks and indexes, and the
// rows found, kept or built for a union.
TEST(MemoriaKeret, EstimatesCoverTheMemoryOfJoins) {
  const std::string tablak = kapcsolodoTablak();
  for (const std::string parancs : {
           "select(product(S,T),EQ(a,d))",
           "select(product(S,T),AND(EQ(d,a),AND(LT(b,e),EQ(e,e))))",
           "select(product(S,T),OR(EQ(a,d),AND(EQ(c,f),EQ(a,f))))",
           "select(product(product(U,S),T),AND(EQ(u,a),EQ(a,d)))",
           "select(product(U,T),AND(LT(u,d),OR(EQ(e,e),LT(u,f))))",
       }) {
    becslesFedi(tablak, parancs);
  }
}

// A join whose result fits is not refused because its product would not.
TEST(MemoriaKeret, AJoinIsNotCountedAsItsProduct) {
  std::string tablak = "R(a int, b str)\n";
  for (int i = 0; i < 20000; ++i) tablak += std::to_string(i) + ",x\n";
  tablak += "\nS(c int, d str)\n";
  for (int i = 0; i < 20000; ++i) tablak += std::to_string(19999 - i) + ",y\n";
  const beolvasott b("select(product(R,S),EQ(a,c))\n\n" + tablak);
  const keret k{std::size_t{16} << 20, "a teszt kerete"};
  EXPECT_EQ(parancsfd(*b.tablak, b.parancs, k).start()->adatsorok.size(), 20000u);
  const beolvasott szorzat("project(product(R,S),a)\n\n" + tablak);
  EXPECT_THROW(parancsfd(*szorzat.tablak, szorzat.parancs, k).start(), hiba);
}

// Where the report is written, a report certain not to fit is refused
// before anything is written; a product that is only written needs no
// memory for its rows.
TEST(MemoriaKeret, AReportLargerThanItsRoomIsRefused) {
  const beolvasott b("product(R,product(R,R))\n\nR(a int)\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n");
  const keret szuk{4096, "a teszt kerete"};  // the factors' rows, not the product's
  EXPECT_EQ(parancsfd(*b.tablak, b.parancs, szuk, keret{}).start()->adatsorok.size(), 1000u);
  try {
    parancsfd(*b.tablak, b.parancs, {}, keret{5000, "a lemez"}).start();
    ADD_FAILURE() << "a report of at least 6000 bytes fitted into 5000";
  } catch (const hiba& h) {
    EXPECT_EQ(h.uzenet().substr(0, h.uzenet().find('\n')),
              "Tul nagy eredmeny: product(R,product(R,R))");
    EXPECT_TRUE(h.uzenet().ends_with("a keret 0 MB (a lemez).\n")) << h.uzenet();
  }
}

}  // namespace
