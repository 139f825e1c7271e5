// JSON output: the page's answers and the check's lines for graders.
#pragma once

#include <string>
#include <string_view>

// Adds `szoveg` to `ki` as a JSON string. Quotes, backslashes and control
// characters are escaped; valid UTF-8 goes as it is; a byte that is not
// part of valid UTF-8 is written as \u00XX with the byte's value, so that
// the output is always valid JSON whatever the input holds.
void jsonSzoveg(std::string& ki, std::string_view szoveg);

// Adds `elemek` to `ki` as a JSON array, each written by `elem`.
template <class T, class F>
void jsonLista(std::string& ki, const T& elemek, F elem) {
  ki += '[';
  bool elso = true;
  for (const auto& e : elemek) {
    if (!elso) ki += ',';
    elso = false;
    elem(e);
  }
  ki += ']';
}
