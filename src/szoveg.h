// Rules on texts shared by the reader, the evaluator and the report writer:
// cutting a list at every separator, and reading a value as a number.
#pragma once

#include <compare>
#include <cstddef>
#include <string_view>
#include <vector>

// Cuts at every `elvalaszto`: n separators give n + 1 pieces, empty ones
// included, each handed to `tedd` in order as a view into `szoveg`.
template <class Fn>
void darabonkent(std::string_view szoveg, char elvalaszto, Fn&& tedd) {
  for (;;) {
    const std::size_t hely = szoveg.find(elvalaszto);
    if (hely == std::string_view::npos) break;
    tedd(szoveg.substr(0, hely));
    szoveg.remove_prefix(hely + 1);
  }
  tedd(szoveg);
}

// The same pieces as a list.
std::vector<std::string_view> darabol(std::string_view szoveg, char elvalaszto);

// The text from the start of `elso` to the end of `utolso`, both views into one text.
std::string_view atfogo(std::string_view elso, std::string_view utolso);

// A value read as an integer: optional leading white space, an optional sign,
// then the decimal digits up to the first other character. Exact at any
// length, so huge values neither wrap nor saturate.
struct szam {
  bool negativ = false;
  std::string_view jegyek;  // without leading zeros; empty means 0
};

// REQUIRES: the returned number is used only while `ertek` lives.
szam szamOlvas(std::string_view ertek);

std::strong_ordering operator<=>(const szam& a, const szam& b);
bool operator==(const szam& a, const szam& b);

// The report's value rule: true when the value is written without quotes,
// that is when it reads as a number other than 0, or is exactly "0".
bool csupaszKiirhato(std::string_view ertek);
