#include "kettos/bemenetgyarto.h"

#include <array>
#include <string_view>
#include <vector>

namespace {

template <std::size_t N>
std::string_view egyet(dontesek& d, const std::array<std::string_view, N>& lehetosegek) {
  return lehetosegek[d.valaszt(N)];
}

constexpr std::array<std::string_view, 4> kNevek = {"R", "S", "T", "R "};
constexpr std::array<std::string_view, 6> kOszlopok = {"a", "b", "c", "d", "a", "b"};
constexpr std::array<std::string_view, 4> kTipusok = {"int", "str", "int", "Int"};
// Ties as numbers (7, 07, ' 7', '7'), text order (Z, a, ab, abc, a byte
// above 127), the value rule's cases and quotes that hide nothing.
constexpr std::array<std::string_view, 24> kErtekek = {
    "1",  "01", "7",  "07", " 7", "'7'", "0",  "",    "x", "'x'",      "y",  "'a,b'",
    "-0", "+5", "10", "9",  "Z",  "a",   "ab", "abc", "'", "\xc3\xa9", "-3", "99999999999"};
constexpr std::array<std::string_view, 6> kHasonlitasok = {"EQ", "NEQ", "LT", "LTE", "GT", "GTE"};

// The i-th relation is mostly named the i-th name. Half of them start their
// columns at the i-th name, so that a product's factors have columns of
// their own and a comparison can join two of them.
std::string relacio(dontesek& d, std::size_t i, std::string_view sorveg) {
  const std::size_t oszlopSzam = 1 + d.valaszt(4);
  const std::size_t eltolas = d.neha(50) ? i : 0;
  std::string s(d.neha(10) ? egyet(d, kNevek) : kNevek[i % 3]);
  s += d.neha(5) ? " (" : "(";
  for (std::size_t o = 0; o < oszlopSzam; ++o) {
    if (o > 0) s += d.neha(5) ? "," : ", ";
    s += kOszlopok[(o + eltolas + (d.neha(15) ? d.valaszt(4) : 0)) % 4];
    if (!d.neha(5)) (s += ' ') += egyet(d, kTipusok);
  }
  s += d.neha(5) ? "" : ")";
  s += sorveg;
  for (std::size_t sor = d.valaszt(7); sor > 0; --sor) {
    std::size_t ertekek = oszlopSzam;
    if (d.neha(8)) ertekek = ertekek > 1 ? ertekek - 1 : 2;
    if (d.neha(4)) ++ertekek;
    for (std::size_t i = 0; i < ertekek; ++i) {
      if (i > 0) s += ',';
      s += egyet(d, kErtekek);
    }
    s += sorveg;
  }
  return s;
}

std::string oszlop(dontesek& d) {
  if (d.neha(4)) return d.neha(50) ? "" : "e";
  return std::string(egyet(d, kOszlopok));
}

std::string feltetel(dontesek& d, std::size_t melyseg) {
  const std::size_t fajta = melyseg == 0 ? d.valaszt(6) : d.valaszt(10);
  if (fajta < 6 || fajta == 9) {
    std::string s(kHasonlitasok[fajta % 6]);
    if (d.neha(3)) s = d.neha(50) ? "Eq" : "XOR";
    s += "(" + oszlop(d);
    if (!d.neha(4)) s += "," + oszlop(d);
    if (d.neha(4)) s += "," + oszlop(d);
    return s + ")";
  }
  if (fajta == 8) return "NOT(" + feltetel(d, melyseg - 1) + ")";
  std::string s = fajta == 6 ? "AND(" : "OR(";
  s += feltetel(d, melyseg - 1);
  if (!d.neha(4)) s += "," + feltetel(d, melyseg - 1);
  return s + ")";
}

std::string oszlopLista(dontesek& d) {
  std::string s = oszlop(d);
  for (std::size_t i = d.valaszt(3); i > 0; --i) s += "," + oszlop(d);
  return s;
}

std::string kifejezes(dontesek& d, std::size_t melyseg) {
  const std::size_t fajta = melyseg == 0 ? 0 : 1 + d.valaszt(8);
  std::string s;
  switch (fajta) {
    case 0:
    case 7:
      if (d.neha(3)) return d.neha(50) ? "" : "Q";
      return std::string(kNevek[d.valaszt(d.neha(10) ? 4 : 2)]);
    case 1:
    case 2:
    case 3: {
      static constexpr std::array<std::string_view, 3> kKetoperandusu = {"union", "minus",
                                                                         "product"};
      s = std::string(kKetoperandusu[fajta - 1]) + "(" + kifejezes(d, melyseg - 1);
      if (!d.neha(5)) s += "," + kifejezes(d, melyseg - 1);
      s += ")";
      break;
    }
    case 4:
      s = "project(" + kifejezes(d, melyseg - 1) + "," + oszlopLista(d) + ")";
      break;
    case 5:
      s = "rename(" + kifejezes(d, melyseg - 1) + ",N(" + oszlopLista(d) + "))";
      break;
    default:
      s = "select(" + kifejezes(d, melyseg - 1) + "," + feltetel(d, d.valaszt(4)) + ")";
  }
  if (d.neha(2)) s[0] = static_cast<char>(s[0] - 'a' + 'A');
  if (d.neha(2)) s += ']';
  return s;
}

}  // namespace

std::size_t dontesek::valaszt(std::size_t n) {
  if (hely_ >= bajtok_.size()) return 0;
  return bajtok_[hely_++] % n;
}

std::string bemenetGyart(dontesek& d) {
  // Two carriage returns leave one in every line, so there are no empty lines.
  static constexpr std::array<std::string_view, 10> kSorvegek = {
      "\n", "\n", "\n", "\n", "\n", "\n", "\n", "\r\n", "\r\n", "\r\r\n"};
  const std::string_view sorveg = egyet(d, kSorvegek);
  std::string fajl = kifejezes(d, 1 + d.valaszt(4));
  fajl += sorveg;
  fajl += sorveg;
  const std::size_t relaciok = 2 + d.valaszt(2);
  for (std::size_t i = 0; i < relaciok; ++i) {
    fajl += relacio(d, i, sorveg);
    if (i + 1 < relaciok)
      fajl += d.neha(3) ? "" : sorveg;  // no empty line: the next header is a row
  }
  if (d.neha(10))
    fajl += std::string(sorveg) + std::string(sorveg) + "U(a int)" + std::string(sorveg);
  if (d.neha(20)) fajl.resize(fajl.size() - sorveg.size());  // no line end after the last line
  return fajl;
}
