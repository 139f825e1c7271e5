// Rules on texts shared by the reader, the evaluator and the report writer:
// cutting a text into lines and a list at every separator, and reading a
// value as a number.
#pragma once

#include <bit>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Cuts at every `elvalaszto`: n separators give n + 1 pieces, empty ones
// included. The pieces are views into `szoveg`.
std::vector<std::string_view> darabol(std::string_view szoveg, char elvalaszto);

// Texts are searched eight bytes at a time: values and lines are short, and
// a byte-by-byte loop mispredicts its end at every one.
inline std::uint64_t szoOlvas(const char* p) {
  std::uint64_t szo = 0;
  std::memcpy(&szo, p, sizeof szo);
  return szo;
}

// The bytes of `szo` equal to `c`, each marked by its high bit.
constexpr std::uint64_t jelMaszk(std::uint64_t szo, unsigned char c) {
  constexpr std::uint64_t kAlso = 0x7F7F7F7F7F7F7F7Fu;
  const std::uint64_t x = szo ^ (0x0101010101010101u * c);
  return ~(((x & kAlso) + kAlso) | x | kAlso);
}

// How many bytes `jelMaszk` marked (its marks are the bytes' high bits).
constexpr std::size_t jelekSzama(std::uint64_t maszk) {
  return static_cast<std::size_t>(((maszk >> 7) * 0x0101010101010101u) >> 56);
}

// The marks of jelMaszk, one bit for each byte: bit k for byte k.
constexpr std::uint32_t bitenkent(std::uint64_t maszk) {
  return static_cast<std::uint32_t>(((maszk >> 7) * 0x0102040810204080u) >> 56);
}

// How many bits of `x` are set. An x86-64 build that may not assume the
// processor's instruction for it would call a library function, which
// costs more than these few steps.
constexpr unsigned bitSzam(std::uint32_t x) {
#if defined(__x86_64__) && !defined(__POPCNT__)
  x = x - ((x >> 1) & 0x55555555u);
  x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
  return (((x + (x >> 4)) & 0x0F0F0F0Fu) * 0x01010101u) >> 24;
#else
  return static_cast<unsigned>(std::popcount(x));
#endif
}

// The bytes of `szo` equal to any of `kJelek`, each marked by its high bit.
template <char... kJelek>
constexpr std::uint64_t jelekMaszk(std::uint64_t szo) {
  return (jelMaszk(szo, static_cast<unsigned char>(kJelek)) | ...);
}

// Calls f(p) for every p in [p, vege) that holds one of `kJelek`, in order,
// until f returns false; the text from `eleje` (at or before p) may be
// read. Sixteen bytes at a time where the machine compares that many at
// once (the report's writer walks every value of its relations so), then
// eight; the last step reads the text's last eight bytes, so a short tail
// needs no byte loop.
template <char... kJelek, class F>
void jelenkent(const char* eleje, const char* p, const char* vege, F f) {
#if defined(__SSE2__)
  for (; vege - p >= 16; p += 16) {
    const __m128i szo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    __m128i talalat = _mm_setzero_si128();
    ((talalat = _mm_or_si128(talalat, _mm_cmpeq_epi8(szo, _mm_set1_epi8(kJelek)))), ...);
    for (auto maszk = static_cast<unsigned>(_mm_movemask_epi8(talalat)); maszk != 0;
         maszk &= maszk - 1) {
      if (!f(p + std::countr_zero(maszk))) return;
    }
  }
#endif
  if constexpr (std::endian::native == std::endian::little) {
    const auto bejar = [&f](const char* hol, std::uint64_t maszk) {
      for (; maszk != 0; maszk &= maszk - 1) {
        if (!f(hol + std::countr_zero(maszk) / 8)) return false;
      }
      return true;
    };
    for (; vege - p >= 8; p += 8) {
      if (!bejar(p, jelekMaszk<kJelek...>(szoOlvas(p)))) return;
    }
    if (p != vege && vege - eleje >= 8) {
      const auto elotte = static_cast<unsigned>(8 - (vege - p));  // bytes before p, 1 to 7
      const std::uint64_t maszk = jelekMaszk<kJelek...>(szoOlvas(vege - 8));
      bejar(vege - 8, maszk & ~((std::uint64_t{1} << (8 * elotte)) - 1));
      return;
    }
  }
  for (; p != vege; ++p) {
    if (((*p == kJelek) || ...) && !f(p)) return;
  }
}

// How many `kJel` the text holds.
template <char kJel>
std::size_t jelSzam(std::string_view szoveg) {
  std::size_t db = 0;
  const char* const eleje = szoveg.data();
  jelenkent<kJel>(eleje, eleje, eleje + szoveg.size(), [&db](const char*) {
    ++db;
    return true;
  });
  return db;
}

// The first `kJel` (a comma, a line feed) in [p, vege), or `vege` when there
// is none; the text from `eleje` (at or before p) may be read.
template <char kJel>
const char* jelKeres(const char* eleje, const char* p, const char* vege) {
  const char* talalat = vege;
  jelenkent<kJel>(eleje, p, vege, [&talalat](const char* hol) {
    talalat = hol;
    return false;
  });
  return talalat;
}

// The line from `sor` to its line feed (or the text's end) at `sorveg`,
// without one carriage return before it, so that files saved with CR LF
// line ends read the same.
inline std::string_view sorKivag(const char* sor, const char* sorveg) {
  if (sorveg != sor && sorveg[-1] == '\r') --sorveg;
  return std::string_view(sor, static_cast<std::size_t>(sorveg - sor));
}

// Calls f(sor) for every line of `szoveg`, in order, until f returns false.
// The lines are those a line-by-line stream reader hands out: a line feed
// ends a line, so a text that ends in one (or an empty text) ends with an
// empty line. One carriage return before the line feed is dropped, so files
// saved with CR LF line ends read the same. One pass over the text.
template <class F>
void soronkent(std::string_view szoveg, F f) {
  const char* const eleje = szoveg.data();
  const char* const vege = eleje + szoveg.size();
  const char* sor = eleje;
  bool tovabb = true;
  jelenkent<'\n'>(eleje, eleje, vege, [&](const char* sorveg) {
    tovabb = f(sorKivag(sor, sorveg));
    sor = sorveg + 1;
    return tovabb;
  });
  if (tovabb) f(sorKivag(sor, vege));
}

// The lines of `szoveg` in runs of about `meret` bytes each, cut at line
// feeds: each run but the last ends before one, and the last takes the rest.
std::vector<std::string_view> szovegReszek(std::string_view szoveg, std::size_t meret);

// Where the first empty line of `szoveg` at or after `sor` starts, among
// the lines soronkent hands out (a line of one carriage return is empty
// too), or npos. REQUIRES: `sor` starts a line. A file's blocks are found
// so: only line feeds next to one another are looked at, as many bytes at
// a time as jelenkent takes, not every line.
std::size_t uresSor(std::string_view szoveg, std::size_t sor);

// True when the text starts or ends with a blank: a space, a tab or a
// carriage return, which no one sees in a name.
bool szelenSzokoz(std::string_view szoveg);

// Where the text is `n` characters of UTF-8 after, or before, byte `i` (or
// its end): bytes that continue a character are not counted.
std::size_t karakterekElore(std::string_view s, std::size_t i, std::size_t n);
std::size_t karakterekHatra(std::string_view s, std::size_t i, std::size_t n);

// The characters of a UTF-8 text: its bytes but those that continue one.
std::size_t karakterekSzama(std::string_view s);

// A text of more than `legfeljebb` characters as its first and last
// kRovidResz characters with " [...] " between them; a shorter one as it is.
inline constexpr std::size_t kRovidResz = 100;
inline constexpr std::string_view kRovidJel = " [...] ";
std::string roviditve(std::string_view s, std::size_t legfeljebb);

// The text from the start of `elso` to the end of `utolso`, both views into one text.
std::string_view atfogo(std::string_view elso, std::string_view utolso);

// A value as the file writes it, without its quotes: one that starts with a
// quote loses its first and last character, whatever the last one is.
// Texts in byte order, bytes unsigned, a proper prefix first. Values are
// short: a loop over their bytes costs less than a call to memcmp.
inline bool szovegElobb(std::string_view a, std::string_view b) {
  const std::size_t n = a.size() < b.size() ? a.size() : b.size();
  if (n > 16) return a < b;
  for (std::size_t i = 0; i < n; ++i) {
    if (a[i] != b[i]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]);
  }
  return a.size() < b.size();
}
inline bool szovegEgyenlo(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  if (a.size() > 16) return a == b;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i]) return false;
  }
  return true;
}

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
