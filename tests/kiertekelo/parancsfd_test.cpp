/*
 * Runs commands against small relations written inline and compares the evaluator's answer, as one
 * piece of text, with the expected text. The two kiertekel helpers carry most tests: they read the
 * input, run parancsfd, and return either the printed result or the error message, so successes
 * and failures are checked in the same way. Other tests call the operators directly or inspect the
 * result's rows, and check them against a plain search or against expected relations supplied by
 * feltetelProba. The last groups nest calls up to and past the depth limit and grow results past a
 * memory budget. Random inputs come from fixed seeds, so a failing round can be repeated.
 */
#include "kiertekelo/parancsfd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "alap/hiba.h"
#include "alap/szoveg.h"
#include "beolvasott.h"
#include "feltetelproba.h"
#include "kivalasztas/osszekapcsolas.h"
#include "sorok/keret.h"
#include "sorok/sormuveletek.h"

namespace {

using sor = std::vector<std::string_view>;

// "nev(c t, ...)" then one line per row, values joined by ",".
std::string szovegkent(const tabla& t) {
  std::string s = t.nev.szoveg() + "(";
  for (std::size_t i = 0; i < t.cimkek.size(); ++i) {
    s += (i > 0 ? ", " : "") + t.cimkek[i].nev + " " + t.cimkek[i].tipus;
  }
  s += ")";
  // The newline goes before each row, so a relation without rows ends at its header; expected
  // texts rely on this to tell no rows from one empty row.
  for (const adatsor sor : t.adatsorok) {
    s += "\n";
    const char* elvalaszto = "";
    // The first exchange yields "" and later ones ",", so empty values keep their separators: the
    // values 5, empty, b print as "5,,b". A row of no values and a row of one empty value both
    // print as an empty line.
    for (ertekBejaro e(sor); !e.vege(); e.lep()) (s += std::exchange(elvalaszto, ",")) += *e;
  }
  return s;
}

// Reads an input file's text and evaluates its query: the result as text,
// or the error message.
std::string kiertekel(const std::string& fajl, std::size_t keret = kKorlatlan) {
  // Reading stands outside the try, so an error thrown there leaves the function; only errors of
  // the evaluation become text.
  const beolvasott b(fajl);
  try {
    return szovegkent(*parancsfd(*b.tablak, b.parancs, {keret, "a teszt kerete"}).start());
  } catch (const hiba& h) {
    return h.uzenet();
  }
}

std::string kiertekel(const std::string& parancs, const std::string& tablak,
                      std::size_t keret = kKorlatlan) {
  // The blank line ends the command and begins the relations, so an empty command is still a
  // command here.
  return kiertekel(parancs + "\n\n" + tablak, keret);
}

// The expected number is the index of the first comma at depth zero, or -1. In "(a,b),c" the comma
// at 2 is inside parentheses, so 5 is given. In "a),b" the unmatched parenthesis has already
// changed the depth, so the comma does not count. Quotes do not shield a comma: "'a,b'" gives 2.
TEST(Hzjelvpos, FirstTopLevelComma) {
  const std::vector<std::pair<std::string, std::ptrdiff_t>> esetek = {
      {"a,b", 1}, {"(a,b),c", 5}, {",x", 0}, {"a),b", -1}, {"", -1}, {"'a,b'", 2}, {"a(b,c)", -1},
  };
  for (const auto& [szoveg, hely] : esetek) EXPECT_EQ(parancsfd::hzjelvpos(szoveg), hely) << szoveg;
}

TEST(Pdarabolo, NameLookupReturnsTheInputRelationItself) {
  const beolvasott b("R\n\nR(a int)\n1\n\nR(b int)\n2\n");
  // Pointers are compared, not contents: a bare name must give back the relation held in the
  // input, without building a copy.
  EXPECT_EQ(parancsfd(*b.tablak, b.parancs).start().get(),
            &b.tablak->at(0));  // the first R in file order
}

TEST(Pdarabolo, OperandsAndNames) {
  // The third relation is named " B", with a leading space, and the fourth has an empty name.
  // Spaces in a command are part of the name, so "union(A, B)" finds row 3 and not row 2, and a
  // call's last character is dropped whatever it is, which is why "union(A,B]" works.
  const std::string ab = "A(x int)\n1\n\nB(x int)\n2\n\n B(x int)\n3\n\n(x int)\n4\n";
  const std::vector<std::pair<std::string, std::string>> esetek = {
      {"union(A,B)", "A UNION B(x int)\n1\n2"},
      {"union(B,A)", "B UNION A(x int)\n1\n2"},
      {"minus(A,B)", "A MINUS B(x int)\n1"},
      {"product(A,B)", "A PRODUCT B(x int, x int)\n1,2"},
      {"union(A)", "A UNION A(x int)\n1"},  // both operands are A
      {"union(A, B)", "A UNION  B(x int)\n1\n3"},
      {"union(A,B]", "A UNION B(x int)\n1\n2"},
      {"union(union(A,B),union(A,B))", "A UNION B UNION A UNION B(x int)\n1\n2"},
      {"", "(x int)\n4"},  // the empty query names the relation with the empty name
      {"union(,A)", " UNION A(x int)\n1\n4"},
  };
  for (const auto& [parancs, eredmeny] : esetek) {
    EXPECT_EQ(kiertekel(parancs, ab), eredmeny) << parancs;
  }
}

// Two relations A and B with a numeric column n and a text column s, to order rows.
std::string harom(const std::string& a, const std::string& b, const std::string& tipus = "int") {
  return "A(n " + tipus + ", s str)\n" + a + "\n\nB(n " + tipus + ", s str)\n" + b + "\n";
}

// A union repeatedly takes the smaller of the two front rows and never sorts an operand: 3,1
// merged with 2 gives 2,3,1. Identical front rows are taken together as one, so two copies against
// one leave two, not three. Only the type written exactly "int" compares as numbers; under
// "integer" or "Int", "10" comes before "9". Text compares by unsigned bytes, so a byte such as
// 0xC3 sorts after "z".
TEST(UnionV, MergesInRowOrder) {
  struct eset {
    std::string tablak;
    std::string sorok;
  };
  const std::vector<eset> esetek = {
      {harom("9,a", "10,a"), "9,a\n10,a"},
      {harom("9,a", "10,a", "integer"), "10,a\n9,a"},
      {harom("9,a", "10,a", "Int"), "10,a\n9,a"},
      {harom("3,a\n1,a", "2,a"), "2,a\n3,a\n1,a"},
      {harom("-10,a\n3,a", "-9,a"), "-10,a\n-9,a\n3,a"},
      {harom("1,a\n2,b\n2,b", "2,b\n3,c"), "1,a\n2,b\n2,b\n3,c"},
      {harom("1,x\n1,x", "1,x"), "1,x\n1,x"},
      {harom("1,x", "1,x\n1,x"), "1,x\n1,x"},
      {harom("1,Z", "1,a"), "1,Z\n1,a"},
      {harom("1,abc", "1,ab"), "1,ab\n1,abc"},
      {harom("1,\xc3\xa9", "1,z"), "1,z\n1,\xc3\xa9"},
      // Numbers of any length compare exactly.
      {harom("99999999999999999999,a", "4294967296,a"), "4294967296,a\n99999999999999999999,a"},
      // Rows that tie without being identical both stay, the first operand's first.
      {harom("7,a", "07,a"), "7,a\n07,a"},
      {harom("07,a", "7,a"), "07,a\n7,a"},
      {harom(" 7,a\n8,a", "7,a"), " 7,a\n7,a\n8,a"},
      {harom("0,a", "x,a"), "0,a\nx,a"},
      // A row that extends the other ties with it.
      {harom("1,a,z", "1,a"), "1,a,z\n1,a"},
      {harom("1,a", "1,a,z"), "1,a\n1,a,z"},
      {harom("1", "1,a"), "1\n1,a"},
  };
  for (const eset& e : esetek) {
    // Every case starts with "A(n ...", so skipping one character and stopping before the newline
    // leaves the header alone, for example "(n int, s str)".
    const std::string fejlec = e.tablak.substr(1, e.tablak.find('\n') - 1);  // A's, after "A"
    EXPECT_EQ(kiertekel("union(A,B)", e.tablak), "A UNION B" + fejlec + "\n" + e.sorok) << e.tablak;
  }
}

// The first operand decides the comparison as well as the header: under str, "10" precedes "9",
// while with the operands swapped the int column puts 9 first. An empty operand lets the other's
// rows through in their own order, even unsorted.
TEST(UnionV, ColumnsAndTypesComeFromTheFirstOperand) {
  const std::string tablak = "A(n str)\n10\n\nB(m int)\n9\n";
  EXPECT_EQ(kiertekel("union(A,B)", tablak), "A UNION B(n str)\n10\n9");
  EXPECT_EQ(kiertekel("union(B,A)", tablak), "B UNION A(m int)\n9\n10");
  EXPECT_EQ(kiertekel("union(A,E)", "A(n int)\n2\n1\n\nE(n int)\n"), "A UNION E(n int)\n2\n1");
  EXPECT_EQ(kiertekel("union(E,A)", "A(n int)\n2\n1\n\nE(m str)\n"), "E UNION A(m str)\n2\n1");
}

TEST(LtAse, StrictOrder) {
  // Holds the positions of the columns compared as numbers. With position 0 listed, "9" is less
  // than "10"; with an empty list the same rows compare as text and it is not.
  const std::vector<std::ptrdiff_t> elsoSzam = {0};
  EXPECT_FALSE(parancsfd::LT_ase(sor{"1", "a"}, sor{"1", "a"}, elsoSzam));
  EXPECT_TRUE(parancsfd::LT_ase(sor{"9", "b"}, sor{"10", "a"}, elsoSzam));
  EXPECT_FALSE(parancsfd::LT_ase(sor{"9", "b"}, sor{"10", "a"}, {}));
  EXPECT_TRUE(parancsfd::LT_ase(sor{"1", "a"}, sor{"1", "b"}, elsoSzam));
  // A row and its extension are each not less than the other. The merge in a union depends on this
  // tie to put the first operand's row first.
  EXPECT_FALSE(parancsfd::LT_ase(sor{"1", "a", "x"}, sor{"1", "a"}, elsoSzam));
  EXPECT_FALSE(parancsfd::LT_ase(sor{"1", "a"}, sor{"1", "a", "x"}, elsoSzam));
  EXPECT_FALSE(parancsfd::LT_ase(sor{}, sor{}, elsoSzam));
  // Numeric positions past the columns still apply to the values there.
  EXPECT_TRUE(parancsfd::LT_ase(sor{"a", "9"}, sor{"a", "10"}, {1}));
}

// Each row of the second operand removes at most one row, the earliest equal one, so 1,x then 2,y
// then 1,x less one 1,x keeps the last two in order. Equality is of text even in an int column: 7
// does not remove 07.
TEST(MinusV, RemovesTheEarliestEqualRowOncePerRow) {
  const std::vector<std::pair<std::string, std::string>> esetek = {
      {harom("1,x\n1,x\n2,y", "1,x"), "\n1,x\n2,y"},
      {harom("1,x\n2,y\n1,x", "1,x"), "\n2,y\n1,x"},
      {harom("1,x", "1,x\n1,x"), ""},
      {harom("07,x", "7,x"), "\n07,x"},
      {harom("1,x", "1,x,y"), "\n1,x"},
      {harom("1,x\n2,y", "3,z"), "\n1,x\n2,y"},
  };
  for (const auto& [tablak, sorok] : esetek) {
    EXPECT_EQ(kiertekel("minus(A,B)", tablak), "A MINUS B(n int, s str)" + sorok) << tablak;
  }
  EXPECT_EQ(kiertekel("minus(A,A)", harom("1,x\n1,x", "")), "A MINUS A(n int, s str)");
}

// Strips the quotes from each value, so that the reference search finds 'x' and x equal while the
// rows it returns keep their original spelling.
sor ertekei(const sor& nyers) {
  sor ertekek;
  for (const std::string_view e : nyers) ertekek.push_back(idezojelNelkul(e));
  return ertekek;
}

// The difference as a search through what is left of the first operand for
// every row of the second, removing the first row of equal values found.
std::vector<sor> kereseskivonas(std::vector<sor> a, const std::vector<sor>& b) {
  for (const sor& s : b) {
    const auto hely =
        std::find_if(a.begin(), a.end(), [&s](const sor& t) { return ertekei(t) == ertekei(s); });
    // Erasing keeps the remaining rows in order, and a row of the second operand without a match
    // removes nothing. Stopping at the first match gives duplicates their one-for-one count.
    if (hely != a.end()) a.erase(hely);
  }
  return a;
}

// The copied rows hold views, not text, so the text behind them has to outlive the vectors.
std::vector<sor> sorai(const tabla& t) {
  std::vector<sor> sorok;
  for (const adatsor s : t.adatsorok) sorok.emplace_back(s.begin(), s.end());
  return sorok;
}

// Rows of one value per piece; a quoted value equals the same value unquoted.
// Values of every length class the row hash reads differently.
tabla veletlenTabla(std::mt19937& gen, std::vector<sor>& sorok) {
  // The array is static, so the views put into both row lists stay valid after the function
  // returns. The short list makes equal rows frequent, which duplicate handling needs to be
  // exercised.
  static constexpr std::array<std::string_view, 9> kErtekek = {
      "1", "01", "x", "'x'", "", "abcd", "'abcdefgh'", "abcdefgh", "abcdefghijklmnopq"};
  tabla t{std::string("T"), {{"n", "int"}, {"s", "str"}}, {}};
  // Gives 0 to 39 rows, so empty operands occur too.
  const std::size_t db = gen() % 40;
  for (std::size_t i = 0; i < db; ++i) {
    sor s;
    // Gives 0 to 2 values, so many rows are shorter than the two columns of the header and some
    // hold no value.
    for (std::size_t j = gen() % 3; j > 0; --j) s.push_back(kErtekek[gen() % kErtekek.size()]);
    // The same row goes into the relation and into the plain list, so the reference result is
    // computed without reading rows back from the relation under test.
    t.adatsorok.push_back(s);
    sorok.push_back(s);
  }
  return t;
}

// Calls proba(a, as, b, bs) for 300 random pairs of relations and their rows.
template <class F>
void veletlenParok(std::uint32_t mag, F proba) {
  std::mt19937 gen(mag);
  for (int kor = 0; kor < 300; ++kor) {
    SCOPED_TRACE("kor " + std::to_string(kor));
    std::vector<sor> as;
    std::vector<sor> bs;
    // Both relations draw from one generator, so the order of these two calls decides what each
    // round contains; swapping them changes every later round.
    const tabla a = veletlenTabla(gen, as);
    const tabla b = veletlenTabla(gen, bs);
    proba(a, as, b, bs);
    // An ASSERT inside proba returns only from proba. Without this check the loop would go on
    // through the remaining rounds after a failure.
    if (::testing::Test::HasFatalFailure()) return;
  }
}

TEST(MinusV, SameRowsAndOrderAsSearchingTheFirstOperand) {
  veletlenParok(12345, [](const tabla& a, const std::vector<sor>& as, const tabla& b,
                          const std::vector<sor>& bs) {
    ASSERT_EQ(sorai(parancsfd::minus_v(a, b)), kereseskivonas(as, bs));
  });
}

// The double difference settles which duplicates an intersection keeps: with rows p,q,p and a
// second operand p, the first difference is q,p, and taking that away removes the earlier p, so
// the last p stays. metszetSorok has to choose the same row, which shows when equal rows are
// spelled x and 'x'.
TEST(MetszetSorok, SameAsTheDifferenceOfTheDifference) {
  veletlenParok(
      54321, [](const tabla& a, const std::vector<sor>&, const tabla& b, const std::vector<sor>&) {
        const tabla es{std::string("AND"), a.cimkek, metszetSorok(a, b)};
        const tabla ketszer = parancsfd::minus_v(a, parancsfd::minus_v(a, b));
        ASSERT_EQ(sorai(es), sorai(ketszer));
      });
}

// The left operand's rows form the outer loop, and an empty operand on either side leaves no rows
// but still joins the headers. In the last case nothing is removed from B, so its three rows each
// meet both rows of A and x is found behind z.
TEST(ProductV, PairsEveryRowUnderBothHeaders) {
  const std::string tablak = "A(x int, y text)\n1,a\n2,b\n\nB(z int)\n7\n8\n9\n\nE(e int)\n";
  EXPECT_EQ(kiertekel("product(A,B)", tablak),
            "A PRODUCT B(x int, y text, z int)\n1,a,7\n1,a,8\n1,a,9\n2,b,7\n2,b,8\n2,b,9");
  EXPECT_EQ(kiertekel("product(A,E)", tablak), "A PRODUCT E(x int, y text, e int)");
  EXPECT_EQ(kiertekel("product(E,A)", tablak), "E PRODUCT A(e int, x int, y text)");
  EXPECT_EQ(kiertekel("project(product(minus(B,A),A),x)", tablak),
            "B MINUS A PRODUCT A PROJECT x(x int)\n1\n2\n1\n2\n1\n2");
}

// A projection follows the order of the names asked for, repeats a repeated name and drops an
// unknown one; with no column left it still gives one empty row for each input row. A rename works
// by position and keeps the names it has no replacement for. Without parentheses the column list
// is the whole text less its last character: "ST" names the first column "S", and "S" names it "".
TEST(ProjectRename, ColumnsByNameAndPosition) {
  const std::string r = "R(a int, b int, c int)\n1,2,3\n4,5,6\n1,5,6\n\nS(a int)\n1\n";
  const std::vector<std::pair<std::string, std::string>> esetek = {
      {"project(R,b,a)", "R PROJECT b,a(b int, a int)\n2,1\n5,4\n5,1"},
      {"project(R,a,a)", "R PROJECT a,a(a int, a int)\n1,1\n4,4\n1,1"},
      {"project(R,a,zz)", "R PROJECT a,zz(a int)\n1\n4\n1"},
      {"project(R,a, b)", "R PROJECT a, b(a int)\n1\n4\n1"},
      {"project(R,)", "R PROJECT ()\n\n\n"},
      {"project(R)", "R PROJECT R()\n\n\n"},
      {"project(R,c)", "R PROJECT c(c int)\n3\n6\n6"},
      {"project(union(R,S),a)", "R UNION S PROJECT a(a int)\n1\n1\n4\n1"},
      {"rename(R,S(x,y))", "S(x int, y int, c int)\n1,2,3\n4,5,6\n1,5,6"},
      {"rename(R,S(x,,z))", "S(x int,  int, z int)\n1,2,3\n4,5,6\n1,5,6"},
      {"rename(R,S())", "S( int, b int, c int)\n1,2,3\n4,5,6\n1,5,6"},
      {"rename(R,S(x, y))", "S(x int,  y int, c int)\n1,2,3\n4,5,6\n1,5,6"},
      {"rename(R,S)", "S( int, b int, c int)\n1,2,3\n4,5,6\n1,5,6"},
      {"rename(R,ST)", "ST(S int, b int, c int)\n1,2,3\n4,5,6\n1,5,6"},
      {"rename(R,S(x,y,z))", "S(x int, y int, z int)\n1,2,3\n4,5,6\n1,5,6"},
      {"select(rename(R,T(x,y)),EQ(x,c))", "TEQ(x,c)(x int, y int, c int)"},
      {"project(rename(R,T(x,y)),y)", "T PROJECT y(y int)\n2\n5\n5"},
  };
  for (const auto& [parancs, eredmeny] : esetek)
    EXPECT_EQ(kiertekel(parancs, r), eredmeny) << parancs;
}

// Rows chosen so that every comparison keeps a different set.
const std::string kR =
    "R(a int, b int, c str, d str)\n"
    "1,1,x,y\n"
    "2,3,y,x\n"
    "10,9,A,a\n"
    "5,5,,b\n"
    "1,1,x,y\n"
    "7,07,b,b\n";

// The result's name spells out the operators a condition stands for, and the rows follow their
// order: LTE merges the LT rows with the EQ rows, so 5,5 comes before 10,9. Conditions compare
// text even in int columns: "10" is less than "9", and 7 differs from 07. In
// NOT(AND(EQ(a,b),LT(c,d))) the row 7,07,b,b appears twice though R has it once, because the merge
// meets it at different moments in two unsorted operands.
TEST(SelectV, ConditionsNamesAndRows) {
  const std::vector<std::pair<std::string, std::string>> esetek = {
      {"EQ(a,b)", "REQ(a,b)\n1,1,x,y\n5,5,,b\n1,1,x,y"},
      {"LT(a,b)", "RLT(a,b)\n2,3,y,x\n10,9,A,a"},
      {"NEQ(a,b)", "R MINUS REQ(a,b)\n2,3,y,x\n10,9,A,a\n7,07,b,b"},
      {"LTE(a,b)", "RLT(a,b) UNION REQ(a,b)\n1,1,x,y\n2,3,y,x\n5,5,,b\n1,1,x,y\n10,9,A,a"},
      {"GT(a,b)", "R MINUS RLT(a,b) UNION REQ(a,b)\n7,07,b,b"},
      {"GTE(a,b)", "R MINUS RLT(a,b)\n1,1,x,y\n5,5,,b\n1,1,x,y\n7,07,b,b"},
      {"GT(b,a)", "R MINUS RLT(b,a) UNION REQ(b,a)\n2,3,y,x\n10,9,A,a"},
      {"GTE(b,a)", "R MINUS RLT(b,a)\n1,1,x,y\n2,3,y,x\n10,9,A,a\n5,5,,b\n1,1,x,y"},
      {"LT(c,d)", "RLT(c,d)\n1,1,x,y\n10,9,A,a\n5,5,,b\n1,1,x,y"},
      {"EQ(a,a)", "REQ(a,a)\n1,1,x,y\n2,3,y,x\n10,9,A,a\n5,5,,b\n1,1,x,y\n7,07,b,b"},
      {"LT(a,a)", "RLT(a,a)"},
      {"NEQ(a,a)", "R MINUS REQ(a,a)"},
      {"GT(a,a)", "R MINUS RLT(a,a) UNION REQ(a,a)"},
      {"EQ(a,b,c)", "REQ(a,b,c)\n1,1,x,y\n5,5,,b\n1,1,x,y"},
      {"AND(EQ(a,b),LT(c,d))", "REQ(a,b) MINUS REQ(a,b) MINUS RLT(c,d)\n1,1,x,y\n5,5,,b\n1,1,x,y"},
      {"AND(EQ(c,d),EQ(c,d))", "REQ(c,d) MINUS REQ(c,d) MINUS REQ(c,d)\n7,07,b,b"},
      {"OR(EQ(c,d),LT(a,b))", "REQ(c,d) UNION RLT(a,b)\n2,3,y,x\n7,07,b,b\n10,9,A,a"},
      {"NOT(EQ(a,b))", "R MINUS REQ(a,b)\n2,3,y,x\n10,9,A,a\n7,07,b,b"},
      {"NOT(LT(a,b))", "R MINUS RLT(a,b)\n1,1,x,y\n5,5,,b\n1,1,x,y\n7,07,b,b"},
      {"NOT(GTE(a,b))", "RLT(a,b)\n2,3,y,x\n10,9,A,a"},
      {"NOT(NOT(LT(a,b)))", "RLT(a,b)\n2,3,y,x\n10,9,A,a"},
      {"NOT(AND(EQ(a,b),LT(c,d)))",
       "R MINUS REQ(a,b) UNION R MINUS RLT(c,d)\n2,3,y,x\n7,07,b,b\n10,9,A,a\n7,07,b,b"},
      {"NOT(OR(EQ(a,b),EQ(c,d)))",
       "R MINUS REQ(a,b) MINUS R MINUS REQ(a,b) MINUS R MINUS REQ(c,d)\n2,3,y,x\n10,9,A,a"},
      {"NOT(AND(NOT(EQ(a,b)),LT(c,d)))",
       "REQ(a,b) UNION R MINUS RLT(c,d)\n1,1,x,y\n2,3,y,x\n5,5,,b\n1,1,x,y\n7,07,b,b"},
  };
  // Taken by value because the expected text is changed below.
  for (auto [feltetel, eredmeny] : esetek) {
    // The expectations give the name and the rows; the header is always R's.
    eredmeny.insert(std::min(eredmeny.find('\n'), eredmeny.size()), "(a int, b int, c str, d str)");
    EXPECT_EQ(kiertekel("select(R," + feltetel + ")", kR), eredmeny) << feltetel;
  }
}

TEST(SelectV, ResultKeepsTheOperandColumns) {
  EXPECT_EQ(kiertekel("select(union(R,R),EQ(a,b))", "R(a int, b str)\n1,1\n1,2\n"),
            "R UNION REQ(a,b)(a int, b str)\n1,1");
  EXPECT_EQ(kiertekel("select(R,GTE(a,b))", "R(a int, b str)\n"), "R MINUS RLT(a,b)(a int, b str)");
}

// A select's rows hold as many values as its operand's rows where those
// all hold as many, so that what reads them next need not count them; else
// nothing is said, as the rows left out may be the short ones, and a
// projection over the select still takes a row the others' lengths.
TEST(SelectV, ItsRowsValueCountWhereTheOperandsRowsAreAlike) {
  // ertekek is the common number of values expected of the selected rows, or nullopt where the
  // operand's rows differ in length.
  struct eset {
    std::string fajl;
    std::optional<std::size_t> ertekek;
  };
  const std::vector<eset> esetek = {
      {"select(R,EQ(a,b))\n\nR(a int, b str)\n1,1\n2,y\n", 2},
      {"select(union(R,R),EQ(a,b))\n\nR(a int, b str)\n1,1\n2,y\n", 2},
      {"select(R,EQ(a,b))\n\nR(a int, b int, c str)\n1,1,x\n1,2\n2,2,x,y\n", std::nullopt},
  };
  for (const eset& e : esetek) {
    const beolvasott b(e.fajl);
    const parancsfd::tablaPtr eredmeny = parancsfd(*b.tablak, b.parancs).start();
    // Both bounds are compared below, since a range with equal ends is what says all rows are
    // alike. In the third case the operand's rows hold 3, 2 and 4 values, so no range may be
    // given.
    const auto& t = eredmeny->adatsorok.ertekTartomanya();
    ASSERT_EQ(t.has_value(), e.ertekek.has_value()) << e.fajl;
    if (t) {
      EXPECT_EQ(t->legkevesebb, *e.ertekek) << e.fajl;
      EXPECT_EQ(t->legtobb, *e.ertekek) << e.fajl;
    }
  }
  // The rows after the header: those of the projection of the rows picked.
  const auto sorai = [](const std::string& eredmeny) {
    // Needs a result with at least one row: without a newline, substr would be given npos and
    // throw.
    return eredmeny.substr(eredmeny.find('\n'));
  };
  // The select drops the short row 1,2 and leaves rows of 3 and 4 values; the projection must
  // still find c in both, giving x and y.
  const std::string r = "R(a int, b int, c str)\n1,1,x\n1,2\n2,2,y,z\n";
  EXPECT_EQ(sorai(kiertekel("project(select(R,EQ(a,b)),c)", r)),
            sorai(kiertekel("project(R,c)", "R(a int, b int, c str)\n1,1,x\n2,2,y,z\n")));
}

// The whole texts are compared, so a negation must agree with its rewrite in name and row order
// too, not just in which rows it keeps.
TEST(NotV, EveryNegationEqualsItsRewrite) {
  const std::vector<std::pair<std::string, std::string>> parok = {
      {"NOT(EQ(a,b))", "NEQ(a,b)"},
      {"NOT(NEQ(a,b))", "EQ(a,b)"},
      {"NOT(LT(a,b))", "GTE(a,b)"},
      {"NOT(LTE(a,b))", "GT(a,b)"},
      {"NOT(GT(c,d))", "LTE(c,d)"},
      {"NOT(GTE(c,d))", "LT(c,d)"},
      {"NOT(NOT(LTE(c,d)))", "LTE(c,d)"},
      {"NOT(AND(EQ(a,b),LT(c,d)))", "OR(NOT(EQ(a,b)),NOT(LT(c,d)))"},
      {"NOT(OR(LT(a,b),EQ(c,d)))", "AND(NOT(LT(a,b)),NOT(EQ(c,d)))"},
  };
  for (const auto& [tagadas, atirat] : parok) {
    const std::string eredmeny = kiertekel("select(R," + tagadas + ")", kR);
    EXPECT_EQ(eredmeny, kiertekel("select(R," + atirat + ")", kR)) << tagadas;
    // Makes sure that what was compared is a result and not a message about an unknown name or
    // condition.
    EXPECT_EQ(eredmeny.find("Ismeretlen"), std::string::npos) << eredmeny;
  }
}

// Also searched in runs on two threads, as a large relation is: of its
// lines, or of its rows kept, by number. The rows of those runs, made one
// run after another as a report makes them, are the same rows, whether the
// rows found were kept or, with no room to keep them, are found again; so
// are the lines of those runs handed as runs of lines, where they are
// lines, and most runs of lines found hold more than one.
TEST(SelectV, SameAsTheOperatorsDefinitionsOnRandomConditions) {
  feltetelProba proba(2026);
  // The threshold is shared by the whole program, so its value is kept here and put back after
  // each evaluation.
  const std::size_t hatar = osszekapcsolas::ketSzalHatar;
  int hosszuFutamok = 0;
  for (int kor = 0; kor < 3000; ++kor) {
    const std::string relacio = proba.relacio();
    // Read once with a plain command, only to give the generator the relation from which it works
    // out the expected rows.
    const beolvasott b("R\n\n" + relacio);
    tabla vart;
    const std::string feltetel = proba.feltetel(kor % 5, b.tablak->at(0), vart);
    const beolvasott futas("select(R," + feltetel + ")\n\n" + relacio);
    tablak bemenet;
    const tabla& r = futas.tablak->at(0);
    // Only the name and the columns are taken over here; the rows follow in one of two forms,
    // since the search treats them differently.
    bemenet.push_back({r.nev, r.cimkek, {}});
    // Rows added one at a time cannot be handed out as runs of lines, which is checked further
    // down; the shared rows of the other rounds keep the form they were read in.
    if (kor % 3 == 2) {
      for (const adatsor sor : r.adatsorok) bemenet[0].adatsorok.push_back(sor);
    } else {
      bemenet[0].adatsorok = r.adatsorok.megosztott();
    }
    // Two rounds in three lower the threshold to 2, so that even these small relations are
    // searched in parts. With the alternating budget, six rounds cover every pairing of row form,
    // threshold and budget.
    osszekapcsolas::ketSzalHatar = kor % 3 == 0 ? hatar : 2;
    // A condition whose parts keep rows needs more room than 16 KiB.
    const keret k = kor % 2 == 0 ? keret{} : keret{16384, "16 KiB"};
    parancsfd::tablaPtr eredmeny;
    try {
      eredmeny = parancsfd(bemenet, futas.parancs, k).start();
    } catch (const hiba& h) {
      // Restored before the assertion, because a failing ASSERT leaves the test at once and later
      // tests would run with the threshold of 2.
      osszekapcsolas::ketSzalHatar = hatar;
      // Only the odd rounds, with 16 KiB, may run out of room; an error under the default budget
      // fails the test.
      ASSERT_EQ(kor % 2, 1) << h.uzenet();
      continue;
    }
    osszekapcsolas::ketSzalHatar = hatar;
    // Before the rows are asked for by number, which keeps them.
    if (const auto* reszek = eredmeny->adatsorok.reszekbol()) {
      tabla reszenkent{eredmeny->nev, eredmeny->cimkek, {}};
      for (const sorForras::keszito& resz : *reszek)
        resz([&](adatsor sor) { reszenkent.adatsorok.push_back(sor); });
      ASSERT_EQ(nyersen(reszenkent), nyersen(vart)) << feltetel;
    }
    const auto* futamok = eredmeny->adatsorok.futamReszekbol();
    if (kor % 3 == 2) {
      ASSERT_EQ(futamok, nullptr);
    }
    if (futamok != nullptr) {
      tabla futamonkent{eredmeny->nev, eredmeny->cimkek, {}};
      for (const sorForras::futamKeszito& resz : *futamok) {
        resz([&](std::string_view futam) {
          // A newline inside a run means that it holds more than one line. The count feeds the
          // check after the loop.
          hosszuFutamok += futam.find('\n') != std::string_view::npos ? 1 : 0;
          futamSorai(futam, [&](adatsor sor) { futamonkent.adatsorok.push_back(sor); });
        });
      }
      ASSERT_EQ(nyersen(futamonkent), nyersen(vart)) << feltetel;
    }
    ASSERT_EQ(nyersen(*eredmeny), nyersen(vart)) << feltetel << "\n" << szovegkent(b.tablak->at(0));
  }
  // Without this the comparison of runs could pass while no round ever produced a run of several
  // lines.
  EXPECT_GT(hosszuFutamok, 100);
}

// The record counts the conditions inside a select together and finds the
// rows of some by testing the select's: each must still be the select of
// that condition alone, name, rows and order. Over R, whose rows are one
// piece each, and over a projection of it, whose rows are a piece a value.
TEST(Naplo, EveryConditionIsItsOwnSelect) {
  feltetelProba proba(1215);
  for (int kor = 0; kor < 1000; ++kor) {
    const std::string relacio = proba.relacio();
    const beolvasott b("R\n\n" + relacio);
    tabla vart;
    // The first argument goes from 2 to 6 here, against 0 to 4 in the test above.
    const std::string feltetel = proba.feltetel(2 + kor % 5, b.tablak->at(0), vart);
    const std::string r = kor % 2 == 0 ? "R" : "project(R,a,b,c,d)";
    const beolvasott futas("select(" + r + "," + feltetel + ")\n\n" + relacio);
    parancsfd kiertekelo(*futas.tablak, futas.parancs);
    naplo n;
    // The record has to be attached before start, as it is filled while the command is evaluated.
    kiertekelo.naploz(n);
    kiertekelo.start();
    for (std::size_t i = 0; i < n.size(); ++i) {
      if (n[i].tipus != csomopont::fajta::feltetel) continue;
      // Evaluates the recorded condition's own text in a fresh select over the same operand,
      // without a record, as the reference for its entry.
      const beolvasott egyedul("select(" + r + "," + std::string(n[i].szoveg) + ")\n\n" + relacio);
      const tabla* t = n.eredmeny(i);
      ASSERT_NE(t, nullptr) << feltetel;
      ASSERT_EQ(nyersen(*t), nyersen(*parancsfd(*egyedul.tablak, egyedul.parancs).start()))
          << n[i].szoveg << " in " << feltetel << "\n"
          << szovegkent(b.tablak->at(0));
    }
  }
}

TEST(Parancsfd, LeavesTheInputRelationsAsTheyWere) {
  // The product pairs each row with both rows, and the negated OR keeps those with a greater than
  // b. Only 2,1 on the left qualifies, once for each partner, hence the two rows of 2.
  const beolvasott b("project(rename(select(product(R,R),NOT(OR(EQ(a,b),LT(a,b)))),T(x)),x)\n\n" +
                     kR.substr(0, kR.find('\n') + 1) + "1,2,x,y\n2,1,y,x\n");
  const std::string elotte = szovegkent(b.tablak->at(0));
  EXPECT_EQ(szovegkent(*parancsfd(*b.tablak, b.parancs).start()), "T PROJECT x(x int)\n2\n2");
  EXPECT_EQ(szovegkent(b.tablak->at(0)), elotte);
}

// The whole message is fixed: what is wrong, the command, carets under the piece at fault, then
// what would have been possible and perhaps a suggestion. A missing piece gets a single caret
// where it was expected. Dropping a call's last character shows again in "union(R,S)x", whose
// second operand becomes "S)". R's second row holds one value, so the cases that read b or c there
// report a short row, counted from 1.
TEST(Hibak, SayWhatAndWhere) {
  const std::string r = "R(a int, b int, c str)\n1,2,x\n3\n\nS(a int)\n1\n";
  const std::vector<std::pair<std::string, std::string>> esetek = {
      {"union(Rx,S)",
       "Ismeretlen tabla: Rx\nunion(Rx,S)\n      ^^\n"
       "Tablak: R, S. Erre gondolt: R?\n"},
      {"T", "Ismeretlen tabla: T\nT\n^\nTablak: R, S.\n"},
      {"union(R, S)",
       "Ismeretlen tabla:  S\nunion(R, S)\n        ^^\n"
       "Tablak: R, S. Erre gondolt: S?\n"},
      {"union(R,S)x",
       "Ismeretlen tabla: S)\nunion(R,S)x\n        ^^\n"
       "Tablak: R, S. Erre gondolt: S?\n"},
      {"union(R,)", "Hianyzo tablanev:\nunion(R,)\n        ^\nTablak: R, S.\n"},
      {"UNION(R,S)",
       "Ismeretlen muvelet: UNION\nUNION(R,S)\n^^^^^\n"
       "Muveletek: union, minus, product, project, rename, select. "
       "Erre gondolt: union?\n"},
      {"union (R,S)",
       "Ismeretlen muvelet: union \nunion (R,S)\n^^^^^^\n"
       "Muveletek: union, minus, product, project, rename, select. "
       "Erre gondolt: union?\n"},
      {"union(R,(S))",
       "Hianyzo muvelet:\nunion(R,(S))\n        ^\n"
       "Muveletek: union, minus, product, project, rename, select.\n"},
      {"select(R,eq(a,b))",
       "Ismeretlen feltetel: eq(a,b)\nselect(R,eq(a,b))\n         ^^^^^^^\n"
       "Feltetelek: EQ, NEQ, LT, LTE, GT, GTE, AND, OR, NOT. "
       "Erre gondolt: EQ?\n"},
      {"select(R,a)",
       "Ismeretlen feltetel: a\nselect(R,a)\n         ^\n"
       "Feltetelek: EQ, NEQ, LT, LTE, GT, GTE, AND, OR, NOT.\n"},
      {"select(R,AND(EQ(a,a)))",
       "Hianyzo feltetel:\nselect(R,AND(EQ(a,a)))\n"
       "                    ^\n"
       "Feltetelek: EQ, NEQ, LT, LTE, GT, GTE, AND, OR, NOT.\n"},
      {"select(R,NOT(XOR(EQ(a,a),EQ(a,a))))",
       "Ismeretlen feltetel: XOR(EQ(a,a),EQ(a,a))\nselect(R,NOT(XOR(EQ(a,a),EQ(a,a))))\n"
       "             ^^^^^^^^^^^^^^^^^^^^\n"
       "Feltetelek: EQ, NEQ, LT, LTE, GT, GTE, AND, OR, NOT. Erre gondolt: OR?\n"},
      {"select(R,NOT(AND(EQ(a,a),NOT(Lt(a,b)))))",
       "Ismeretlen feltetel: Lt(a,b)\nselect(R,NOT(AND(EQ(a,a),NOT(Lt(a,b)))))\n"
       "                             ^^^^^^^\n"
       "Feltetelek: EQ, NEQ, LT, LTE, GT, GTE, AND, OR, NOT. Erre gondolt: LT?\n"},
      {"select(S,EQ(a,bb))",
       "Ismeretlen oszlop: bb\nselect(S,EQ(a,bb))\n              ^^\n"
       "Oszlopok: a.\n"},
      {"select(R,NOT(LT(aa,b)))",
       "Ismeretlen oszlop: aa\nselect(R,NOT(LT(aa,b)))\n"
       "                ^^\nOszlopok: a, b, c. Erre gondolt: a?\n"},
      {"select(R,EQ(a))",
       "Hianyzo oszlopnev:\nselect(R,EQ(a))\n             ^\n"
       "Oszlopok: a, b, c.\n"},
      {"select(R,EQ(a,b))",
       "Rovid adatsor: b\nselect(R,EQ(a,b))\n              ^\n"
       "Tabla: R, 2. sor, 1 ertek.\n"},
      {"select(R,GT(c,a))",
       "Rovid adatsor: c\nselect(R,GT(c,a))\n            ^\n"
       "Tabla: R, 2. sor, 1 ertek.\n"},
      {"project(R,a,c)",
       "Rovid adatsor: c\nproject(R,a,c)\n            ^\n"
       "Tabla: R, 2. sor, 1 ertek.\n"},
      {"rename(S,T(x,y,z))",
       "Tul sok oszlopnev: y,z\nrename(S,T(x,y,z))\n             ^^^\n"
       "Oszlopok: a.\n"},
      {"rename(project(S,q),T)",
       "Tul sok oszlopnev:\nrename(project(S,q),T)\n"
       "                    ^\nA tablanak nincs oszlopa.\n"},
  };
  for (const auto& [parancs, uzenet] : esetek) EXPECT_EQ(kiertekel(parancs, r), uzenet) << parancs;
}

TEST(Hibak, LeftOperandIsReportedFirst) {
  // Both names are unknown, so the message shows which operand is evaluated first.
  EXPECT_EQ(kiertekel("minus(X,Y)", "R(a int)\n"),
            "Ismeretlen tabla: X\nminus(X,Y)\n      ^\nTablak: R.\n");
  EXPECT_EQ(kiertekel("R", ""), "Ismeretlen tabla: R\nR\n^\nA fajlban nincs tabla.\n");
}

// `nyito` n times, then `kozep`, then `zaro` n times.
std::string egymasba(const std::string& nyito, std::size_t n, const std::string& kozep,
                     const std::string& zaro) {
  // For example "union(", 2, "R", ")" gives "union(union(R))".
  std::string s;
  for (std::size_t i = 0; i < n; ++i) s += nyito;
  s += kozep;
  for (std::size_t i = 0; i < n; ++i) s += zaro;
  return s;
}

TEST(Melyseg, TenThousandCallsDeepEvaluate) {
  const std::string r = "R(a int, b int)\n1,1\n2,3\n";
  // This is the deepest nesting allowed, 10000, and the tests below rely on it being even.
  const std::size_t n = parancsfd::kMaxMelyseg;
  // Only the start is compared, as the name gains a part at every level.
  EXPECT_EQ(kiertekel(egymasba("project(", n, "R", ",b)"), r).substr(0, 10), "R PROJECT ");
  // The innermost difference R less R is empty, the next gives R again, and so on alternately, so
  // an even number of levels ends with all of R.
  const std::string kulonbseg = kiertekel(egymasba("minus(R,", n, "R", ")"), r);
  EXPECT_EQ(kulonbseg.substr(kulonbseg.find('\n')), "\n1,1\n2,3");  // R less nothing
  const std::string negalt =
      kiertekel("select(R," + egymasba("NOT(", n - 2, "EQ(a,b)", ")") + ")", r);
  EXPECT_EQ(negalt.substr(negalt.find('\n')), "\n1,1");  // an even number of negations
  const std::string tagadott =
      kiertekel("select(R," + egymasba("NOT(", n - 1, "EQ(a,b)", ")") + ")", r);
  // One negation more makes the number odd, so the row where a and b differ is kept instead.
  EXPECT_EQ(tagadott.substr(tagadott.find('\n')), "\n2,3");
}

TEST(Melyseg, DeeperIsAClearError) {
  const std::string r = "R(a int, b int)\n1,1\n";
  const std::size_t n = parancsfd::kMaxMelyseg + 1;
  // Nests through a first operand, a second operand, a negation and the second part of an AND, so
  // that the limit is tried on each of these paths.
  for (const std::string& parancs :
       {egymasba("project(", n, "R", ",b)"), egymasba("union(R,", n, "R", ")"),
        "select(R," + egymasba("NOT(", n, "EQ(a,b)", ")") + ")",
        "select(R," + egymasba("AND(EQ(a,b),", n, "EQ(a,b)", ")") + ")"}) {
    const std::string uzenet = kiertekel(parancs, r);
    EXPECT_EQ(uzenet.substr(0, 20), "Tul mely kifejezes: ") << parancs.substr(0, 20);
    // The number is written out, so this text has to follow if kMaxMelyseg changes.
    EXPECT_NE(uzenet.find("\nLegfeljebb 10000 szint lehet egymasba agyazva.\n"), std::string::npos);
  }
}

TEST(Robbanas, EachPieceIsEvaluatedOnce) {
  // Without a comma both operands are the same piece: 2^22 evaluations if
  // each were evaluated anew, 22 when remembered.
  const std::string eredmeny = kiertekel(egymasba("union(", 22, "R", ")"), "R(a int)\n1\n");
  // With L characters at one level, the next has 2L + 7, for two names and " UNION " between them.
  // From L = 1 this gives 9, then 25, that is 8 * 2^k - 7 after k levels, about 33.5 million for
  // 22.
  const std::size_t nevHossz = 8 * (std::size_t{1} << 22) - 7;  // R, then R UNION R, ...
  // Compares sizes only, so a failure does not print the huge text. A single row is expected, as
  // both operands are identical at every level.
  ASSERT_EQ(eredmeny.size(), nevHossz + std::string("(a int)\n1").size());
}

TEST(Robbanas, TooLargeResultsStopBeforeTheyAreBuilt) {
  const std::string r = "R(a int)\n1\n2\n3\n";
  // Equals 67108864 bytes, which the message reports as 64 MB.
  const std::size_t keret = std::size_t{64} << 20;
  // A union's name doubles at every level; a product's rows triple.
  for (const std::string& parancs :
       {egymasba("union(", 40, "R", ")"), egymasba("product(R,", 30, "R", ")")}) {
    // The union's name would need about 8 * 2^40 characters and the product 3^31 rows, so the test
    // can end only if the size is worked out before anything is built.
    const std::string uzenet = kiertekel(parancs, r, keret);
    EXPECT_EQ(uzenet.substr(0, 19), "Tul nagy eredmeny: ") << parancs;
    EXPECT_NE(uzenet.find(" MB kellene, a keret 64 MB (a teszt kerete).\n"), std::string::npos)
        << uzenet;
  }
  // Eight levels give 3^9 = 19683 rows of 9 values, which fit, so the budget must not turn away
  // results of ordinary size.
  EXPECT_EQ(kiertekel(egymasba("product(R,", 8, "R", ")"), r, keret).substr(0, 10), "R PRODUCT ");
}

TEST(Robbanas, GrowingNamesOfConditionsStopToo) {
  // GT names its operand three times, AND its first operand twice.
  const std::string r = "R(a int, b int)\n2,1\n";
  // The single row 2,1 passes every condition below, so the rows never multiply and the names
  // alone have to exceed the budget.
  const std::size_t keret = std::size_t{64} << 20;
  for (const std::string& parancs :
       {egymasba("select(", 40, "R", ",GT(a,b))"),
        "select(R," + egymasba("AND(", 40, "EQ(a,a)", ",EQ(a,a))") + ")"}) {
    EXPECT_EQ(kiertekel(parancs, r, keret).substr(0, 19), "Tul nagy eredmeny: ") << parancs;
  }
}

}  // namespace
