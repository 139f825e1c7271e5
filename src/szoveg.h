// Rules on texts shared by the reader, the evaluator and the report writer:
// cutting a list at every separator, and reading a value as a number.
#pragma once

#include <bit>
#include <compare>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

// Cuts at every `elvalaszto`: n separators give n + 1 pieces, empty ones
// included. The pieces are views into `szoveg`.
std::vector<std::string_view> darabol(std::string_view szoveg, char elvalaszto);

// The first comma from `p` on, or `vege` when there is none. Values are
// short: eight bytes are looked at in one step, so most values end within
// the first, without a byte-by-byte loop to mispredict.
inline const char* vesszoKeres(const char* p, const char* vege) {
  if constexpr (std::endian::native == std::endian::little) {
    constexpr std::uint64_t kEgyek = 0x0101010101010101u;
    constexpr std::uint64_t kVesszok = kEgyek * ',';
    while (vege - p >= 8) {
      std::uint64_t szo = 0;
      std::memcpy(&szo, p, sizeof szo);
      const std::uint64_t x = szo ^ kVesszok;
      // A set high bit marks a zero byte of x, a comma; a false mark can
      // only follow a true one, so the lowest is right.
      const std::uint64_t jel = (x - kEgyek) & ~x & (kEgyek << 7);
      if (jel != 0) return p + std::countr_zero(jel) / 8;
      p += 8;
    }
  }
  while (p != vege && *p != ',') ++p;
  return p;
}

// The text from the start of `elso` to the end of `utolso`, both views into one text.
std::string_view atfogo(std::string_view elso, std::string_view utolso);

// A value as the file writes it, without its quotes: one that starts with a
// quote loses its first and last character, whatever the last one is.
std::string_view idezojelNelkul(std::string_view ertek);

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
