// The call-form cut of keyword(first,second): the one rule that cuts a call
// of the query, a condition, a rename text S(a,b) and a header line
// R(a int, b str).
//
// The keyword is the text before the first "(", or the whole text without
// one. The inner text lies after that "(" up to, not including, the last
// character, which is dropped whatever it is: union(A,B] cuts as
// union(A,B) does. The operands are the inner text before and after its
// first comma outside every parenthesis; without one, both are the whole
// inner text. Nothing is trimmed, and the cut never fails.
#pragma once

#include <cstddef>
#include <string_view>

struct hivas {
  std::string_view kulcsszo;  // before the first "("; the whole text without one
  std::string_view belso;     // after it, up to but not including the last character
  std::string_view elso;      // the inner text before its first top-level comma
  std::string_view masodik;   // the inner text after that comma
  bool vesszo = false;        // false: no top-level comma, both operands are the inner text
};

// The keyword and the inner text, each a view into `szoveg`; an empty inner
// text lies right after the "(". The operands are left empty.
hivas hivasVag(std::string_view szoveg);

// The whole cut, with the first top-level comma of the inner text found by
// `vesszo(belso)`: its index, or -1.
template <class F>
hivas szetvag(std::string_view szoveg, F vesszo) {
  hivas h = hivasVag(szoveg);
  const std::ptrdiff_t hely = vesszo(h.belso);
  h.vesszo = hely >= 0;
  if (h.vesszo) {
    h.elso = h.belso.substr(0, static_cast<std::size_t>(hely));
    h.masodik = h.belso.substr(static_cast<std::size_t>(hely) + 1);
  } else {
    h.elso = h.masodik = h.belso;
  }
  return h;
}

// The same, for a text on its own.
hivas szetvag(std::string_view szoveg);
