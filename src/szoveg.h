// Rules on texts shared by the reader, the evaluator and the report writer:
// cutting a text into lines and a list at every separator, and reading a
// value as a number.
#pragma once

#include <bit>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

// Cuts at every `elvalaszto`: n separators give n + 1 pieces, empty ones
// included. The pieces are views into `szoveg`.
std::vector<std::string_view> darabol(std::string_view szoveg, char elvalaszto);

// The first `kJel` (a comma, a line feed) in [p, vege), or `vege` when there
// is none; the text from `eleje` (at or before p) to `vege` may be read.
// Values and lines are short: eight bytes are looked at in one step, the
// last step reading the text's last eight, so that most take one or two
// steps and no byte-by-byte loop.
template <char kJel>
const char* jelKeres(const char* eleje, const char* p, const char* vege) {
  if constexpr (std::endian::native == std::endian::little) {
    constexpr std::uint64_t kEgyek = 0x0101010101010101u;
    constexpr std::uint64_t kMagas = kEgyek << 7;
    // A set high bit marks a kJel; a false mark can only follow a true one,
    // so the lowest is right. `eldob` bytes count as none.
    const auto elso = [](const char* hol, std::uint64_t eldob) {
      std::uint64_t szo = 0;
      std::memcpy(&szo, hol, sizeof szo);
      const std::uint64_t x =
          (szo ^ (kEgyek * static_cast<unsigned char>(kJel))) | (eldob & kMagas);
      return (x - kEgyek) & ~x & kMagas;
    };
    while (vege - p >= 8) {
      if (const std::uint64_t jel = elso(p, 0)) return p + std::countr_zero(jel) / 8;
      p += 8;
    }
    if (p == vege || vege - eleje < 8) {
      while (p != vege && *p != kJel) ++p;
      return p;
    }
    const auto elotte = static_cast<unsigned>(8 - (vege - p));  // bytes before p, 1 to 7
    const std::uint64_t jel = elso(vege - 8, (std::uint64_t{1} << (8 * elotte)) - 1);
    return jel != 0 ? vege - 8 + std::countr_zero(jel) / 8 : vege;
  }
  while (p != vege && *p != kJel) ++p;
  return p;
}

// Hands out the lines of a text the way a line-by-line stream reader would:
// a line feed ends a line, and a read at the very end yields one empty line
// and marks the end. One carriage return before the line feed is dropped, so
// files saved with CR LF line ends read the same.
class sorolvaso {
 public:
  explicit sorolvaso(std::string_view szoveg)
      : eleje_(szoveg.data()), hely_(eleje_), utolso_(eleje_ + szoveg.size()) {}

  bool vege() const { return vege_; }

  std::string_view kovetkezo() {
    if (vege_ || hely_ == utolso_) {
      vege_ = true;
      return {};
    }
    const char* const sor = hely_;
    const char* sorveg = jelKeres<'\n'>(eleje_, hely_, utolso_);
    hely_ = sorveg == utolso_ ? sorveg : sorveg + 1;
    vege_ = sorveg == utolso_;
    if (sorveg != sor && sorveg[-1] == '\r') --sorveg;
    return {sor, static_cast<std::size_t>(sorveg - sor)};
  }

 private:
  const char* eleje_;
  const char* hely_;  // where the next line starts
  const char* utolso_;
  bool vege_ = false;
};

// The text from the start of `elso` to the end of `utolso`, both views into one text.
std::string_view atfogo(std::string_view elso, std::string_view utolso);

// A value as the file writes it, without its quotes: one that starts with a
// quote loses its first and last character, whatever the last one is.
inline std::string_view idezojelNelkul(std::string_view ertek) {
  if (ertek.empty() || ertek.front() != '\'') return ertek;
  if (ertek.size() == 1) return {};
  return ertek.substr(1, ertek.size() - 2);
}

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
