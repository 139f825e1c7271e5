/*
 * Cuts texts into views and compares the numbers written in them without converting them to a
 * machine integer. szamOlvas reduces a value to a sign and its digits without leading zeros, and
 * the comparisons and csupaszKiirhato build on that form. The views handed back point into the
 * caller's text, which must outlive them.
 */
#include "szoveg.h"

std::vector<std::string_view> darabol(std::string_view szoveg, char elvalaszto) {
  std::vector<std::string_view> darabok;
  darabonkent(szoveg, elvalaszto, [&darabok](std::string_view d) { darabok.push_back(d); });
  return darabok;
}

std::string_view atfogo(std::string_view elso, std::string_view utolso) {
  return {elso.data(), static_cast<std::size_t>(utolso.data() + utolso.size() - elso.data())};
}

namespace {

// The white space that the C library's number reading skips, in the C locale.
bool feherKarakter(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool szamjegy(char c) { return c >= '0' && c <= '9'; }

}  // namespace

szam szamOlvas(std::string_view ertek) {
  std::size_t i = 0;
  while (i < ertek.size() && feherKarakter(ertek[i])) ++i;
  szam eredmeny;
  if (i < ertek.size() && (ertek[i] == '+' || ertek[i] == '-')) {
    eredmeny.negativ = ertek[i] == '-';
    ++i;
  }
  while (i < ertek.size() && ertek[i] == '0') ++i;
  const std::size_t eleje = i;
  while (i < ertek.size() && szamjegy(ertek[i])) ++i;
  eredmeny.jegyek = ertek.substr(eleje, i - eleje);
  // Otherwise "-0" and "0" would differ in sign and compare as unequal.
  if (eredmeny.jegyek.empty()) eredmeny.negativ = false;  // -0 is 0
  return eredmeny;
}

std::strong_ordering operator<=>(const szam& a, const szam& b) {
  if (a.negativ != b.negativ)
    return a.negativ ? std::strong_ordering::less : std::strong_ordering::greater;
  // Without leading zeros the longer digit string is the larger magnitude.
  std::strong_ordering nagysag = a.jegyek.size() <=> b.jegyek.size();
  if (nagysag == 0) nagysag = a.jegyek.compare(b.jegyek) <=> 0;
  // For -10 and -9 the magnitudes compare as greater, and the flip turns that into less.
  return a.negativ ? 0 <=> nagysag : nagysag;
}

bool operator==(const szam& a, const szam& b) { return (a <=> b) == 0; }

bool csupaszKiirhato(std::string_view ertek) {
  // "007" leaves the digit 7 and passes; "00" leaves no digits and is not exactly "0", so it
  // fails.
  return ertek == "0" || !szamOlvas(ertek).jegyek.empty();
}
