#include "jelentes.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "beolvasott.h"
#include "parancsfd.h"

namespace {

std::string jelentes(const beolvasott& b) {
  std::ostringstream ki;
  EXPECT_TRUE(jelentesKiir(b.parancs, *b.tablak, *parancsfd(*b.tablak, b.parancs).start(), ki));
  return ki.str();
}

// Relations nothing reads are written from their text, rows cut one line at
// a time; once read, from their rows. Both must give the same bytes, also
// for a result that keeps an input relation's rows and is written once for
// both places, in parts of a few MiB.
TEST(JelentesKiir, SameBytesWhetherRowsWereCutOrNot) {
  std::string sok = "N(i int, s str)\n";
  for (int i = 0; i < 300000; ++i)
    sok += std::to_string(i - 5) + ",'szo" + std::to_string(i) + "'\n";
  const std::string tobbi =
      "R(a int, b str)\r\n1,x\r\n'2',-3\r\n0,\r\n,,,\r\n007,'a,b'\r\n-0,'\r\n\r\n"
      "S(a int)\n" +
      std::string(5000000, '7') + "\n1\n";
  for (const std::string parancs : {"N", "S", "rename(R,T(x,y))", "project(R,b)", "R"}) {
    const beolvasott b(parancs + "\n\n" + sok + "\n" + tobbi);
    for (const tabla& t : *b.tablak) ASSERT_FALSE(t.adatsorok.vagott()) << t.nev;
    const std::string vagatlanul = jelentes(b);
    for (const tabla& t : *b.tablak) ASSERT_FALSE(t.adatsorok.empty()) << t.nev;
    for (const tabla& t : *b.tablak) ASSERT_TRUE(t.adatsorok.vagott()) << t.nev;
    // Reports of megabytes: a failure names the query, not a diff.
    EXPECT_TRUE(jelentes(b) == vagatlanul) << parancs;
  }
}

}  // namespace
