#include "jelentes/jelentes.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "beolvasott.h"
#include "kettos/kettos.h"
#include "kiertekelo/parancsfd.h"

namespace {

std::string jelentes(const beolvasott& b, const tabla& eredmeny) {
  std::ostringstream ki;
  EXPECT_TRUE(jelentesKiir(b.parancs, *b.tablak, eredmeny, ki));
  return ki.str();
}

std::string blokk(const tabla& t) {
  std::ostringstream ki;
  kimenet k(ki);
  tabla_kiir(t, k);
  EXPECT_TRUE(k.lezar());
  return ki.str();
}

// The report in pieces, with or without a second thread that writes; each
// input relation's rows must lie where the writer says.
std::string darabokban(const beolvasott& b, const tabla& eredmeny, bool szallal) {
  std::vector<sorokHelye> helyek;
  const std::string jelentes = darabokban(b.parancs, *b.tablak, eredmeny, szallal, helyek);
  EXPECT_FALSE(jelentes.empty());
  EXPECT_EQ(helyek.size(), b.tablak->size());
  for (std::size_t i = 0; i < helyek.size(); ++i) {
    const std::string sajat = blokk((*b.tablak)[i]);
    const std::size_t sorok = sajat.find('\n') + 1;
    EXPECT_TRUE(jelentes.substr(helyek[i].eleje, helyek[i].hossz) ==
                sajat.substr(sorok, sajat.size() - sorok - 1))
        << (*b.tablak)[i].nev;
  }
  return jelentes;
}

// Rows nobody asked for by number are written as they are made: a relation
// of the file from its lines, a product or a projection from its operands.
// Once every row is made and kept, the report must be the same, also for a
// result that keeps an input relation's rows and is written once for both
// places, in parts of a few MiB, and for a report made in pieces: of rows
// of one piece, of a product's two, and of both, and of a selection's rows
// made in parts, each lines after one another (some ending in CR LF) with
// lines left out between them, or a part's lines nearly all, handed as runs
// of lines longer than a piece of the report is written at a time, and of
// a projection of such a selection, part by part.
TEST(JelentesKiir, SameBytesWhetherRowsWereKeptOrNot) {
  std::string sok = "N(i int, s str)\n";
  for (int i = 0; i < 300000; ++i) {
    sok += std::to_string(i - 5) + (i % 7 < 3 ? ",'0'" : ",'szo" + std::to_string(i) + "'");
    sok += i % 5 == 0 ? "\r\n" : "\n";
  }
  sok += "0,'0'\n";  // the one row NEQ(s,i) leaves out
  const std::string tobbi =
      "R(a int, b str)\r\n1,x\r\n'2',-3\r\n0,\r\n,,,\r\n007,'a,b'\r\n-0,'\r\n\r\n"
      "S(a int)\n" +
      std::string(5000000, '7') + "\n1\n\nU(p int, q str, r int)\n1,x,1\n0,z,9\n";
  for (const std::string parancs :
       {"N", "S", "rename(R,T(x,y))", "project(R,b)", "R", "product(R,S)",
        "project(product(R,rename(R,T(c,d))),d,a,d)", "project(project(N,s),s)",
        "select(N,LT(s,i))", "select(N,NEQ(s,i))", "project(select(N,LT(s,i)),s)",
        "project(select(union(N,N),LT(s,i)),s)", "select(R,NEQ(a,b))",
        "project(select(R,OR(NEQ(a,b),LT(a,b))),b)", "minus(N,N)", "union(N,R)",
        "union(product(R,S),U)"}) {
    const beolvasott b(parancs + "\n\n" + sok + "\n" + tobbi);
    for (const tabla& t : *b.tablak) ASSERT_FALSE(t.adatsorok.kesz()) << t.nev;
    const parancsfd::tablaPtr eredmeny = parancsfd(*b.tablak, b.parancs).start();
    if (parancs.starts_with("select(N,")) {
      ASSERT_NE(eredmeny->adatsorok.reszekbol(), nullptr);
      ASSERT_NE(eredmeny->adatsorok.futamReszekbol(), nullptr);
    }
    if (parancs.starts_with("project(select(N") || parancs.starts_with("project(select(union(N")) {
      ASSERT_NE(eredmeny->adatsorok.reszekbol(), nullptr) << parancs;
    }
    const std::string elotte = jelentes(b, *eredmeny);
    EXPECT_TRUE(darabokban(b, *eredmeny, false) == elotte) << parancs;
    EXPECT_TRUE(darabokban(b, *eredmeny, true) == elotte) << parancs;
    // Asking for a row by number keeps them all.
    const auto tart = [](const tabla& t) {
      if (!t.adatsorok.empty()) static_cast<void>(t.adatsorok[0]);
      return t.adatsorok.empty() || t.adatsorok.kesz();
    };
    for (const tabla& t : *b.tablak) ASSERT_TRUE(tart(t)) << t.nev;
    ASSERT_TRUE(tart(*eredmeny));
    // Reports of megabytes: a failure names the query, not a diff.
    EXPECT_TRUE(jelentes(b, *eredmeny) == elotte) << parancs;
  }
}

// A product is written from its factors' texts: the same bytes as its rows
// written one by one, with factors of no columns, short and long rows and
// empty factors among them.
TEST(JelentesKiir, ProductsFromTheirFactorsTexts) {
  const std::string fajl =
      "R(a int, b str)\n1,x\n'2'\n0,,,\n-0,'a,b'\n\nS(c int)\n7\n''\n\nE(e int)\n";
  for (const std::string parancs :
       {"product(R,S)", "product(product(R,S),R)", "product(R,product(S,R))",
        "product(project(R,zz),S)", "product(R,project(S,zz))", "product(R,E)", "product(E,R)",
        "product(project(R,zz),project(S,zz))", "product(project(R,a),rename(S,T(x)))"}) {
    const beolvasott b(parancs + "\n\n" + fajl);
    const parancsfd::tablaPtr eredmeny = parancsfd(*b.tablak, b.parancs).start();
    ASSERT_NE(eredmeny->adatsorok.szorzatbol(), nullptr) << parancs;
    tabla egyenkent{eredmeny->nev, eredmeny->cimkek, {}};
    eredmeny->adatsorok.bejar([&](adatsor sor) { egyenkent.adatsorok.push_back(sor); });
    EXPECT_EQ(blokk(*eredmeny), blokk(egyenkent)) << parancs;
  }
}

// A writer asked to stop says it did not finish.
TEST(DarabosJelentes, StopsWhenAsked) {
  const beolvasott b("R\n\nR(a int)\n1\n2\n");
  std::ostringstream ki;
  darabosJelentes iro(b.parancs, *b.tablak, ki);
  iro.leallit();
  EXPECT_FALSE(iro.kiir());
}

}  // namespace
