#include "ellenorzes/ellenpelda.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "ellenorzes/ellenorzes.h"
#include "ellenorzes/osszevetes.h"

namespace {

// Generated keys: relations of small values that join and tie, a reference
// query over them, and answers made by changing it as a learner might.
class feladatGyarto {
 public:
  explicit feladatGyarto(std::uint32_t mag) : gen_(mag) {}

  // Relations R(a, b), S(c, d) and T(e, f), at most 15 rows in all.
  std::string adatok() {
    std::string s;
    const std::pair<const char*, std::size_t> tablak[] = {
        {"R(a int, b int)", 7}, {"S(c int, d int)", 6}, {"T(e int, f int)", 5}};
    std::size_t maradt = 15;
    for (const auto& [fejlec, legfeljebb] : tablak) {
      s += std::string(fejlec) + "\n";
      const std::size_t sorok = std::min(valaszt(legfeljebb), maradt);
      maradt -= sorok;
      for (std::size_t i = 0; i < sorok; ++i) s += ertek() + "," + ertek() + "\n";
      s += "\n";
    }
    return s;
  }

  std::string referencia() {
    static const char* mintak[] = {
        "select(product(product(R,S),T),AND(EQ(b,c),EQ(d,e)))",
        "project(select(product(product(R,S),T),AND(EQ(b,c),LT(d,e))),a,f)",
        "minus(project(R,a),project(select(product(S,T),EQ(d,e)),c))",
        "union(project(R,b),project(S,c))",
        "minus(R,rename(select(S,LT(c,d)),R(a,b)))",
        "select(R,AND(LT(a,b),NEQ(a,b)))",
        "project(product(R,S),a,d)",
        "minus(project(product(R,S),a),project(T,e))",
        "select(product(R,S),OR(EQ(b,c),EQ(a,d)))",
        "project(select(product(R,T),AND(EQ(a,e),GTE(b,f))),b,f)",
        "union(minus(R,rename(S,R(a,b))),minus(rename(S,R(a,b)),R))",
    };
    return mintak[valaszt(std::size(mintak))];
  }

  // The reference changed once: a condition or a column swapped, union for
  // minus, the factors of a product swapped.
  std::string valasz(std::string q) {
    static const std::pair<const char*, const char*> csere[] = {
        {"LT(", "LTE("},
        {"LTE(", "LT("},
        {"EQ(", "NEQ("},
        {"GTE(", "GT("},
        {"union(", "minus("},
        {"minus(", "union("},
        {"AND(", "OR("},
        {"OR(", "AND("},
        {"EQ(b,c)", "EQ(a,c)"},
        {"EQ(d,e)", "EQ(c,e)"},
        {"EQ(d,e)", "EQ(d,f)"},
        {"product(R,S)", "product(S,R)"},
        {"project(R,a)", "project(R,b)"},
        {"LT(c,d)", "LT(d,c)"},
        {",a,f)", ",b,f)"},
    };
    for (int proba = 0; proba < 20; ++proba) {
      const auto& [mit, mire] = csere[valaszt(std::size(csere))];
      const std::size_t hely = q.find(mit);
      if (hely == std::string::npos) continue;
      q.replace(hely, std::string_view(mit).size(), mire);
      return q;
    }
    return q;
  }

 private:
  std::size_t valaszt(std::size_t n) { return gen_() % n; }
  std::string ertek() { return std::to_string(1 + valaszt(3)); }
  std::mt19937 gen_;
};

// A key read from its text, which stays for the test.
const kulcs& kulcsOlvas(const std::string& szoveg) {
  static std::vector<std::unique_ptr<kulcs>> kulcsok;
  static std::vector<std::unique_ptr<std::string>> szovegek;
  const std::string& s = *szovegek.emplace_back(std::make_unique<std::string>(szoveg));
  auto olvaso = std::make_unique<fileStringbe>("");
  olvaso->beolvas(std::string_view(s));
  return *kulcsok.emplace_back(std::make_unique<kulcs>(std::move(olvaso), keret{}));
}

// Whether two queries agree on the relations of an input file's text.
bool egyeznekRajta(const std::string& fajl, const std::string& q1, const std::string& q2) {
  fileStringbe olvaso("");
  olvaso.beolvas(std::string_view(fajl));
  std::string parancs;
  const tablak& t = olvaso.atalakit(parancs);
  try {
    return egyeznek(*parancsfd(t, q1).start(), *parancsfd(t, q2).start(), false);
  } catch (const hiba&) {
    return true;  // fails on one: it shows no difference
  }
}

// The smallest number of rows, up to `legfeljebb`, of the relations the two
// queries name on which they disagree: every subset tried. 0 for none.
std::size_t legkisebbEllenpelda(const kulcs& k, const std::string& valasz, std::size_t legfeljebb) {
  const kiertekeles v = kiertekelesFelvetellel(k.adatok(), valasz, k.kerete(), nullptr, true);
  std::vector<std::size_t> helyek = k.referencia().tablak;
  helyek.insert(helyek.end(), v.tablak.begin(), v.tablak.end());
  std::sort(helyek.begin(), helyek.end());
  helyek.erase(std::unique(helyek.begin(), helyek.end()), helyek.end());
  tablak adatok;
  std::vector<std::pair<std::size_t, std::size_t>> sorok;
  for (const std::size_t h : helyek) {
    const tabla& t = k.adatok()[h];
    for (std::size_t i = 0; i < t.adatsorok.size(); ++i) sorok.push_back({adatok.size(), i});
    adatok.push_back({t.nev, t.cimkek, t.adatsorok.megosztott()});
  }
  const auto elter = [&](const std::vector<std::size_t>& valasztott) {
    ellenpelda e;
    e.sorok.resize(adatok.size());
    for (const std::size_t i : valasztott) e.sorok[sorok[i].first].push_back(sorok[i].second);
    const tablak resz = reszAdatok(adatok, e);
    try {
      return !egyeznek(*parancsfd(resz, k.parancs()).start(), *parancsfd(resz, valasz).start(),
                       false);
    } catch (const hiba&) {
      return false;
    }
  };
  const std::size_t n = sorok.size();
  if (elter({})) return 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (elter({i})) return 1;
  }
  for (std::size_t i = 0; i < n && legfeljebb >= 2; ++i) {
    for (std::size_t j = i + 1; j < n; ++j) {
      if (elter({i, j})) return 2;
    }
  }
  for (std::size_t i = 0; i < n && legfeljebb >= 3; ++i) {
    for (std::size_t j = i + 1; j < n; ++j) {
      for (std::size_t l = j + 1; l < n; ++l) {
        if (elter({i, j, l})) return 3;
      }
    }
  }
  return legfeljebb + 1;
}

// The lines of an input file's relations: each row line, with its place.
std::vector<std::size_t> sorSorai(const std::string& fajl) {
  std::vector<std::size_t> sorok;
  std::istringstream be(fajl);
  std::string sor;
  bool fejlec = true;
  for (std::size_t i = 0; std::getline(be, sor); ++i) {
    if (i < 2) continue;
    if (sor.empty()) {
      fejlec = true;
    } else if (fejlec) {
      fejlec = false;
    } else {
      sorok.push_back(i);
    }
  }
  return sorok;
}

std::string sorNelkul(const std::string& fajl, std::size_t kihagyott) {
  std::istringstream be(fajl);
  std::string ki;
  std::string sor;
  for (std::size_t i = 0; std::getline(be, sor); ++i) {
    if (i != kihagyott) ki += sor + "\n";
  }
  return ki;
}

// Every counterexample shows the difference again when read back, is
// 1-minimal, and is the smallest where one of at most three rows exists.
TEST(Ellenpelda, MinimalAndSmallestOnGeneratedKeys) {
  feladatGyarto gyarto(20261216);
  // 2,000 wrong answers, each with its counterexample.
  std::size_t hibasak = 0;
  for (int eset = 0; hibasak < 2000; ++eset) {
    ASSERT_LT(eset, 20000) << "the changes make too few wrong answers";
    const std::string referencia = gyarto.referencia();
    const std::string kulcsSzoveg = referencia + "\n\n" + gyarto.adatok();
    const kulcs& k = kulcsOlvas(kulcsSzoveg);
    ASSERT_TRUE(k.hiba().empty()) << kulcsSzoveg;
    const std::string valasz = gyarto.valasz(referencia);
    const valaszItelet v = ellenoriz(k, "valasz", valasz, {});
    if (v.itelet != valaszItelet::fajta::hibas) continue;
    ++hibasak;
    ASSERT_TRUE(v.ellenpelda) << kulcsSzoveg << valasz;
    const std::string& fajl = v.ellenpelda->fajl;
    const std::string kiirva =
        "key:\n" + kulcsSzoveg + "answer: " + valasz + "\ncounterexample:\n" + fajl;
    ASSERT_FALSE(egyeznekRajta(fajl, referencia, valasz)) << kiirva;
    for (const std::size_t sor : sorSorai(fajl)) {
      ASSERT_TRUE(egyeznekRajta(sorNelkul(fajl, sor), referencia, valasz))
          << kiirva << "line " << sor + 1 << " can go";
    }
    const std::size_t meret = v.ellenpelda->sorok;
    const std::size_t legkisebb = legkisebbEllenpelda(k, valasz, std::min<std::size_t>(meret, 3));
    if (legkisebb <= 3) {
      ASSERT_EQ(meret, legkisebb) << kiirva;
    }
  }
}

// Delta debugging finds a 1-minimal counterexample of four rows here
// (R: 2,2 and 1,3; S: 3,1 and 2,1), where one of three exists: the search
// of every small subset gives that one.
TEST(Ellenpelda, TheFewestRowsWhereDeltaDebuggingStopsShort) {
  const kulcs& k = kulcsOlvas(
      "select(product(R,S),OR(EQ(b,c),EQ(a,d)))\n\nR(a int, b int)\n1,3\n1,2\n2,2\n2,2\n1,3\n\n"
      "S(c int, d int)\n2,1\n3,1\n2,1\n");
  const valaszItelet v = ellenoriz(k, "valasz", "select(product(R,S),OR(EQ(a,c),EQ(a,d)))", {});
  ASSERT_TRUE(v.ellenpelda);
  EXPECT_EQ(v.ellenpelda->sorok, 3u) << v.ellenpelda->fajl;
}

}  // namespace
