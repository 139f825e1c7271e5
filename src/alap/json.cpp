/*
 * Writes text as a quoted JSON string in one pass over its bytes. From 0x80 up, utf8Hossz decides
 * whether a whole character is copied or just that byte is escaped, after which the scan goes on
 * behind what was consumed.
 */
#include "alap/json.h"

#include <cstddef>

namespace {

constexpr char kJegyek[] = "0123456789abcdef";

void kodolva(std::string& ki, unsigned char b) {
  ki += "\\u00";
  ki += kJegyek[b >> 4];
  ki += kJegyek[b & 15];
}

// The length of the valid UTF-8 character at the start of `s`, or 0.
std::size_t utf8Hossz(std::string_view s) {
  const auto b = [&s](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  // The first byte is read unchecked, so `s` must not be empty; the loop in jsonSzoveg ensures it.
  const unsigned char c = b(0);
  std::size_t n = 0;
  unsigned char also = 0x80;
  unsigned char felso = 0xBF;  // the range of the second byte
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    if (c == 0xE0) also = 0xA0;   // no overlong forms
    if (c == 0xED) felso = 0x9F;  // no surrogates
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    if (c == 0xF0) also = 0x90;
    if (c == 0xF4) felso = 0x8F;  // nothing above U+10FFFF
  } else {
    return 0;
  }
  // The size is tested first: a character cut off by the end of the text gives 0 before b(1) could
  // read past it.
  if (s.size() < n || b(1) < also || b(1) > felso) return 0;
  for (std::size_t i = 2; i < n; ++i) {
    if ((b(i) & 0xC0) != 0x80) return 0;
  }
  return n;
}

}  // namespace

void jsonSzoveg(std::string& ki, std::string_view szoveg) {
  ki += '"';
  std::size_t i = 0;
  while (i < szoveg.size()) {
    const auto c = static_cast<unsigned char>(szoveg[i]);
    if (c == '"' || c == '\\') {
      ki += '\\';
      ki += static_cast<char>(c);
    } else if (c < 0x20) {
      kodolva(ki, c);
    } else if (c < 0x80) {
      ki += static_cast<char>(c);
    } else if (const std::size_t n = utf8Hossz(szoveg.substr(i)); n > 0) {
      ki.append(szoveg.substr(i, n));
      i += n;
      continue;
    } else {
      kodolva(ki, c);
    }
    ++i;
  }
  ki += '"';
}
