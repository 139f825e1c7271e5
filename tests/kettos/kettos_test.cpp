#include "kettos/kettos.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "kettos/bemenetgyarto.h"

namespace {

constexpr std::size_t kKeret = std::size_t{32} << 20;

TEST(Kettos, AgreeOnGeneratedInputs) {
  std::mt19937 gen(20261215);
  for (int kor = 0; kor < 20000; ++kor) {
    std::vector<std::uint8_t> bajtok(gen() % 400);
    for (std::uint8_t& b : bajtok) b = static_cast<std::uint8_t>(gen());
    dontesek d(bajtok);
    const std::string fajl = bemenetGyart(d);
    ASSERT_EQ(elteres(fajl, kKeret), "") << "input:\n" << fajl;
    // Recording the evaluation and drawing every view changes nothing.
    if (kor % 4 == 0) {
      ASSERT_EQ(valodiFuttat(fajl, kKeret, true), valodiFuttat(fajl, kKeret)) << fajl;
    }
  }
}

TEST(Kettos, AgreeOnLineEnds) {
  for (const std::string fajl : {
           "R\r\r\n\r\nR(a str)\r\r\nx\r\r\n\r\nS(b str)\r\r\ny\r\r\n",
           "R\r\n\r\nR(a str)\r\r\nx\r\r\n",
           "R\n\nR(a str)\nx\r\r",
           "R\n\nR(a str)\n\r\n",
           "R\r\n\r\nR(a str)\r\nx\r",
       }) {
    EXPECT_EQ(elteres(fajl, kKeret), "") << fajl;
  }
}

TEST(Kettos, TheLiteralEvaluatorSeesAnError) {
  // The net must be able to catch something: it compares, it does not give up.
  const std::string fajl = "union(R,S)\n\nR(a int)\n1\n";
  EXPECT_EQ(szoszerintiFuttat(fajl), (kimenetel{kimenetel::hiba, "Ismeretlen tabla: S"}));
  EXPECT_EQ(valodiFuttat(fajl, kKeret).szoveg.substr(0, 20), "Ismeretlen tabla: S\n");
  EXPECT_EQ(elteres(fajl, kKeret), "");
}

TEST(Kettos, AProductTooLargeToCompareIsNotSearched) {
  // A longer row in the first factor leaves no column to index, so the
  // program would walk all 150^4 rows of the product to find a few.
  std::string rows;
  for (int i = 0; i < 150; ++i) rows += std::to_string(i) + "," + std::to_string(i % 7) + "\n";
  std::string fajl = "select(product(product(product(A,B),C),D),AND(EQ(a,c),EQ(c,e)))\n\n";
  for (const char* fej : {"A(a int, b int)\n1,2,3\n", "B(c int, d int)\n", "C(e int, f int)\n",
                          "D(g int, h int)\n"}) {
    fajl += fej + rows + "\n";
  }
  EXPECT_EQ(szoszerintiFuttat(fajl).mi, kimenetel::kihagyva);
  EXPECT_EQ(elteres(fajl, kKeret), "");
}

}  // namespace
