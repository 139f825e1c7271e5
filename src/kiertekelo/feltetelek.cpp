#include "kiertekelo/feltetelek.h"

#include <array>
#include <string>

#include "alap/szoveg.h"
#include "kiertekelo/parancsfd.h"
#include "sorok/sormuveletek.h"

namespace {

// rEQ(x,y): the relation's name, the keyword and the two column names.
nevLanc alapNev(const nevLanc& r, std::string_view kulcsszo, std::string_view x,
                std::string_view y) {
  std::string hivas(kulcsszo);
  hivas.append("(").append(x).append(",").append(y).append(")");
  return nevLanc::osszefuz({r, std::move(hivas)});
}

// The derived comparisons are named after the differences and unions they
// are defined by: NEQ is r minus EQ, LTE is LT union EQ, GT is r minus LTE,
// GTE is r minus LT.
nevLanc eqNev(const nevLanc& r, std::string_view x, std::string_view y) {
  return alapNev(r, "EQ", x, y);
}
nevLanc ltNev(const nevLanc& r, std::string_view x, std::string_view y) {
  return alapNev(r, "LT", x, y);
}
nevLanc neqNev(const nevLanc& r, std::string_view x, std::string_view y) {
  return muveletNev(r, kKulonbsegSzo, eqNev(r, x, y));
}
nevLanc lteNev(const nevLanc& r, std::string_view x, std::string_view y) {
  return muveletNev(ltNev(r, x, y), kUnioSzo, eqNev(r, x, y));
}
nevLanc gtNev(const nevLanc& r, std::string_view x, std::string_view y) {
  return muveletNev(r, kKulonbsegSzo, lteNev(r, x, y));
}
nevLanc gteNev(const nevLanc& r, std::string_view x, std::string_view y) {
  return muveletNev(r, kKulonbsegSzo, ltNev(r, x, y));
}

// AND is minus(r1, minus(r1, r2)); OR is union(r1, r2).
nevLanc andNev(const nevLanc& n1, const nevLanc& n2) {
  return muveletNev(n1, kKulonbsegSzo, muveletNev(n1, kKulonbsegSzo, n2));
}
nevLanc orNev(const nevLanc& n1, const nevLanc& n2) { return muveletNev(n1, kUnioSzo, n2); }

// Texts compare bytes as unsigned values, a proper prefix first.
bool eq(std::string_view a, std::string_view b) { return szovegEgyenlo(a, b); }
bool neq(std::string_view a, std::string_view b) { return !szovegEgyenlo(a, b); }
bool lt(std::string_view a, std::string_view b) { return szovegElobb(a, b); }
bool gt(std::string_view a, std::string_view b) { return szovegElobb(b, a); }
bool gte(std::string_view a, std::string_view b) { return !szovegElobb(a, b); }

using p = parancsfd;

constexpr std::array<feltetelLeiras, 9> kFeltetelek = {{
    {"EQ", "NEQ", eqNev, eq, &p::EQ, nullptr, nullptr},
    {"NEQ", "EQ", neqNev, neq, &p::NEQ, nullptr, nullptr},
    {"LT", "GTE", ltNev, lt, &p::LT, nullptr, nullptr},
    {"LTE", "GT", lteNev, nullptr, &p::LTE, nullptr, nullptr},
    {"GT", "LTE", gtNev, gt, &p::GT, nullptr, nullptr},
    {"GTE", "LT", gteNev, gte, &p::GTE, nullptr, nullptr},
    {"AND", "OR", nullptr, nullptr, nullptr, andNev, &p::AND},
    {"OR", "AND", nullptr, nullptr, nullptr, orNev, &p::OR},
    // A negation is evaluated as the opposite of what it negates.
    {"NOT", "NOT", nullptr, nullptr, nullptr, nullptr, nullptr},
}};

}  // namespace

std::span<const feltetelLeiras> feltetelek() { return kFeltetelek; }

const feltetelLeiras* feltetelKeres(std::string_view kulcsszo) {
  for (const feltetelLeiras& f : kFeltetelek) {
    if (f.kulcsszo == kulcsszo) return &f;
  }
  return nullptr;
}
