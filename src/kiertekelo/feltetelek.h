// The conditions of select, one row each: the keyword, its opposite, how
// its result is named, which values it keeps, and the evaluator's member
// that computes it. A new condition is one row here and one member.
#pragma once

#include <span>
#include <string_view>

#include "alap/nevlanc.h"
#include "kivalasztas/kivalasztas.h"

class parancsfd;

struct feltetelLeiras {
  std::string_view kulcsszo;
  // The keyword NOT turns this one into; a double negation drops out.
  std::string_view ellentet;

  // A comparison of the values at columns x and y of relation r: its name,
  // and the test of two values that it keeps a row for (none for LTE, which
  // is a union of two comparisons).
  nevLanc (*hasonlitasNev)(const nevLanc& r, std::string_view x, std::string_view y) = nullptr;
  bool (*teszt)(std::string_view a, std::string_view b) = nullptr;
  kivalasztas::ptr (parancsfd::*hasonlit)(std::string_view x, std::string_view y,
                                          const tabla& r) = nullptr;

  // A connective of two selections: its name from theirs.
  nevLanc (*kotoszoNev)(const nevLanc& n1, const nevLanc& n2) = nullptr;
  kivalasztas::ptr (parancsfd::*kot)(const kivalasztas::ptr& r1,
                                     const kivalasztas::ptr& r2) = nullptr;
};

// Every condition, in the order their keywords are tried.
std::span<const feltetelLeiras> feltetelek();

// The condition named `kulcsszo`, or nullptr.
const feltetelLeiras* feltetelKeres(std::string_view kulcsszo);
