#include "ellenorzes/osszevetes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "beolvasott.h"
#include "kiertekelo/parancsfd.h"

namespace {

// The comparison of the results of two queries over the same relations,
// whose text the rows compared point into: it stays for the test.
osszevetes osszevetve(const std::string& tablak, const std::string& kulcs,
                      const std::string& valasz, bool halmaz = false) {
  static std::vector<std::unique_ptr<beolvasott>> olvasottak;
  const beolvasott& b = *olvasottak.emplace_back(std::make_unique<beolvasott>("R\n\n" + tablak));
  const tablaPtr k = parancsfd(*b.tablak, kulcs).start();
  const tablaPtr v = parancsfd(*b.tablak, valasz).start();
  const osszevetes o = osszevet(*k, *v, halmaz);
  EXPECT_EQ(o.egyezik, egyeznek(*k, *v, halmaz)) << kulcs << " / " << valasz;
  return o;
}

std::vector<std::string> sorai(const std::vector<ertekSor>& sorok) {
  std::vector<std::string> s;
  for (const ertekSor& e : sorok) {
    std::string sor;
    for (const auto& v : e.ertekek) sor += (sor.empty() ? "" : "|") + std::string(v ? *v : "?");
    s.push_back(sor + "*" + std::to_string(e.db));
  }
  return s;
}

constexpr const char* kTablak =
    "R(a int, b str)\n1,x\n1,x\n2,'y'\n\nS(a int, b str)\n1,x\n2,y\n3,z\n\n"
    "T(b str, a int)\nx,1\ny,2\n\nU(c int, d str)\n1,x\n1,x\n2,y\n";

TEST(Osszevetes, ComparesWhatTheQueriesGiveNotHowTheyAreWritten) {
  struct eset {
    std::string kulcs, valasz;
    bool halmaz;
    bool egyezik;
    std::vector<std::string> hianyzo, felesleges, megjegyzesek;
  };
  const std::vector<eset> esetek = {
      // The name and the order of the rows do not matter.
      {"R", "rename(R,Q(a,b))", false, true, {}, {}, {}},
      {"union(R,S)", "union(S,R)", false, true, {}, {}, {}},
      // Rows are a bag: R holds x twice, S once.
      {"R", "select(S,LT(a,b))", false, false, {"1|x*1"}, {"3|z*1"}, {}},
      {"R", "minus(R,project(R,a,b))", false, false, {"1|x*2", "2|'y'*1"}, {}, {}},
      // As sets, two copies are one.
      {"R", "project(S,a,b)", true, false, {}, {"3|z*1"}, {}},
      {"R", "select(R,EQ(a,a))", true, true, {}, {}, {}},
      // A quoted value is the same text as the bare one.
      {"select(R,NEQ(a,a))", "select(S,NEQ(a,a))", false, true, {}, {}, {}},
      // Distinct names, the same set: by name, and the order is a note.
      {"R", "project(R,b,a)", false, true, {}, {}, {"Mas az oszlopok sorrendje: b, a"}},
      {"R", "T", true, true, {}, {}, {"Mas az oszlopok sorrendje: b, a"}},
      {"R",
       "rename(T,T(a,b))",
       true,
       false,
       {"1|x*1", "2|'y'*1"},
       {"x|1*1", "y|2*1"},
       {"Mas tipus: a (a kulcsban int, a valaszban str)",
        "Mas tipus: b (a kulcsban str, a valaszban int)"}},
      // Other names: by position, and the names are a note.
      {"R", "U", false, true, {}, {}, {"Mas oszlopnevek: a kulcsban a, b, a valaszban c, d"}},
      // A name twice: by position.
      {"project(R,a,b)",
       "project(R,a,a)",
       false,
       false,
       {"1|x*2", "2|'y'*1"},
       {"1|1*2", "2|2*1"},
       {"Mas oszlopnevek: a kulcsban a, b, a valaszban a, a",
        "Mas tipus: b (a kulcsban str, a valaszban int)"}},
      // Another number of columns is wrong, whatever the rows.
      {"project(R,a)",
       "project(R,a,b)",
       false,
       false,
       {"1*2", "2*1"},
       {"1|x*2", "2|'y'*1"},
       {"Mas az oszlopok szama: a kulcsban 1, a valaszban 2"}},
      {"project(select(R,NEQ(a,a)),a)",
       "select(R,NEQ(a,a))",
       false,
       false,
       {},
       {},
       {"Mas az oszlopok szama: a kulcsban 1, a valaszban 2"}},
  };
  for (const eset& e : esetek) {
    const osszevetes o = osszevetve(kTablak, e.kulcs, e.valasz, e.halmaz);
    EXPECT_EQ(o.egyezik, e.egyezik) << e.kulcs << " / " << e.valasz;
    EXPECT_EQ(sorai(o.hianyzo), e.hianyzo) << e.kulcs << " / " << e.valasz;
    EXPECT_EQ(sorai(o.felesleges), e.felesleges) << e.kulcs << " / " << e.valasz;
    EXPECT_EQ(o.megjegyzesek, e.megjegyzesek) << e.kulcs << " / " << e.valasz;
  }
}

// A row shorter than its header holds no value in its last columns: the
// same short row agrees with itself, matched by name or by position.
TEST(Osszevetes, ShortRowsCompareValueByValue) {
  const std::string tablak = "R(a int, b str)\n1\n2,y\n\nS(a int, b str)\n1,\n2,y\n";
  EXPECT_TRUE(osszevetve(tablak, "R", "rename(R,Q(a,b))").egyezik);
  const osszevetes o = osszevetve(tablak, "R", "S");
  EXPECT_EQ(sorai(o.hianyzo), std::vector<std::string>{"1|?*1"});
  EXPECT_EQ(sorai(o.felesleges), std::vector<std::string>{"1|*1"});
}

}  // namespace
