#include "alap/szoveg.h"

#include <algorithm>

std::vector<std::string_view> darabol(std::string_view szoveg, char elvalaszto) {
  std::vector<std::string_view> darabok;
  for (;;) {
    const std::size_t hely = szoveg.find(elvalaszto);
    if (hely == std::string_view::npos) break;
    darabok.push_back(szoveg.substr(0, hely));
    szoveg.remove_prefix(hely + 1);
  }
  darabok.push_back(szoveg);
  return darabok;
}

namespace {

bool folytato(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::size_t karakterekElore(std::string_view s, std::size_t i, std::size_t n) {
  for (; i < s.size(); ++i) {
    if (!folytato(s[i]) && n-- == 0) break;
  }
  return i;
}

std::size_t karakterekHatra(std::string_view s, std::size_t i, std::size_t n) {
  while (i > 0 && n > 0) {
    --i;
    if (!folytato(s[i])) --n;
  }
  return i;
}

std::size_t karakterekSzama(std::string_view s) {
  return static_cast<std::size_t>(
      std::count_if(s.begin(), s.end(), [](char c) { return !folytato(c); }));
}

std::string roviditve(std::string_view s, std::size_t legfeljebb) {
  if (karakterekElore(s, 0, legfeljebb) == s.size()) return std::string(s);
  const std::size_t eleje = karakterekElore(s, 0, kRovidResz);
  const std::size_t vege = karakterekHatra(s, s.size(), kRovidResz);
  return std::string(s.substr(0, eleje)).append(kRovidJel).append(s.substr(vege));
}

std::string_view atfogo(std::string_view elso, std::string_view utolso) {
  return {elso.data(), static_cast<std::size_t>(utolso.data() + utolso.size() - elso.data())};
}

std::size_t uresSor(std::string_view szoveg, std::size_t sor) {
  const auto ures = [szoveg](std::size_t i) {
    const std::size_t n = szoveg.size();
    return i == n || szoveg[i] == '\n' ||
           (szoveg[i] == '\r' && (i + 1 == n || szoveg[i + 1] == '\n'));
  };
  if (ures(sor)) return sor;
  // Every later line starts after a line feed: one that a line feed, or a
  // carriage return and a line feed, follows starts an empty line. Every
  // word is tested whole: whether one holds a line feed at all is as good
  // as a coin toss, which the processor would guess wrong half the time.
  const char* const eleje = szoveg.data();
  const char* const vege = eleje + szoveg.size();
  const char* p = eleje + sor;
#if defined(__SSE2__)
  const auto jel = [](const char* hol, char c) {
    return _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(hol)), _mm_set1_epi8(c));
  };
  for (; vege - p >= 18; p += 16) {
    const __m128i uresUtan =
        _mm_or_si128(jel(p + 1, '\n'), _mm_and_si128(jel(p + 1, '\r'), jel(p + 2, '\n')));
    if (const auto m =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(jel(p, '\n'), uresUtan)));
        m != 0) {
      return static_cast<std::size_t>(p - eleje) + std::countr_zero(m) + 1;
    }
  }
#endif
  if constexpr (std::endian::native == std::endian::little) {
    for (; vege - p >= 10; p += 8) {
      const std::uint64_t utana = szoOlvas(p + 1);
      const std::uint64_t uresUtan =
          jelMaszk(utana, '\n') | (jelMaszk(utana, '\r') & jelMaszk(szoOlvas(p + 2), '\n'));
      if (const std::uint64_t m = jelMaszk(szoOlvas(p), '\n') & uresUtan; m != 0) {
        return static_cast<std::size_t>(p - eleje) + std::countr_zero(m) / 8 + 1;
      }
    }
  }
  for (; p != vege; ++p) {
    const auto kovetkezo = static_cast<std::size_t>(p - eleje) + 1;
    if (*p == '\n' && ures(kovetkezo)) return kovetkezo;
  }
  return std::string_view::npos;
}

bool szelenSzokoz(std::string_view szoveg) {
  const auto szokoz = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  return !szoveg.empty() && (szokoz(szoveg.front()) || szokoz(szoveg.back()));
}

namespace {

// The white space that the C library's number reading skips, in the C locale.
bool feherKarakter(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool szamjegy(char c) { return c >= '0' && c <= '9'; }

// Skips white space, a sign and leading zeros; returns where the significant
// digits would start.
std::size_t jegyekEleje(std::string_view ertek, bool& negativ) {
  std::size_t i = 0;
  while (i < ertek.size() && feherKarakter(ertek[i])) ++i;
  negativ = i < ertek.size() && ertek[i] == '-';
  if (i < ertek.size() && (ertek[i] == '+' || ertek[i] == '-')) ++i;
  while (i < ertek.size() && ertek[i] == '0') ++i;
  return i;
}

}  // namespace

szam szamOlvas(std::string_view ertek) {
  szam eredmeny;
  const std::size_t eleje = jegyekEleje(ertek, eredmeny.negativ);
  std::size_t i = eleje;
  while (i < ertek.size() && szamjegy(ertek[i])) ++i;
  eredmeny.jegyek = ertek.substr(eleje, i - eleje);
  if (eredmeny.jegyek.empty()) eredmeny.negativ = false;  // -0 is 0
  return eredmeny;
}

std::strong_ordering operator<=>(const szam& a, const szam& b) {
  if (a.negativ != b.negativ)
    return a.negativ ? std::strong_ordering::less : std::strong_ordering::greater;
  // Without leading zeros the longer digit string is the larger magnitude.
  std::strong_ordering nagysag = a.jegyek.size() <=> b.jegyek.size();
  if (nagysag == 0) nagysag = a.jegyek.compare(b.jegyek) <=> 0;
  return a.negativ ? 0 <=> nagysag : nagysag;
}

bool operator==(const szam& a, const szam& b) { return (a <=> b) == 0; }

bool csupaszKiirhato(std::string_view ertek) {
  // The report asks this for every value it writes: most values are settled
  // by their first character, and the rest by their first significant digit.
  if (ertek.empty()) return false;
  const char c = ertek.front();
  if (c >= '1' && c <= '9') return true;
  if (c > '9') return false;  // a letter, a quote, any byte above the digits
  bool negativ = false;
  const std::size_t i = jegyekEleje(ertek, negativ);
  return (i < ertek.size() && szamjegy(ertek[i])) || ertek == "0";
}

std::vector<std::string_view> szovegReszek(std::string_view szoveg, std::size_t meret) {
  std::vector<std::string_view> reszek;
  while (szoveg.size() > meret) {
    const std::size_t sorveg = szoveg.find('\n', meret);
    if (sorveg == std::string_view::npos) break;
    reszek.push_back(szoveg.substr(0, sorveg));
    szoveg.remove_prefix(sorveg + 1);
  }
  if (!szoveg.empty()) reszek.push_back(szoveg);
  return reszek;
}
