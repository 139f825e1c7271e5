// A row and its values: the one place that cuts a row into values, and the
// one place that writes a value into the report. A row is cut at every
// comma, quotes or not (ertekBejaro); the walks over many lines at once
// below (sorokKiir, soronkentVesszok, idezettVesszo) cut by the same rule,
// only without making a row of each line first.
//
// A row is kept as written, not as values: a list of pieces of the input
// file's text, each cut into values at every comma when read. A row of the
// file is one piece, its line; a product row is the pieces of both rows; a
// projected row is one piece per value. Pieces point into the input text,
// which outlives every relation, so no operator copies a value's bytes.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "alap/szoveg.h"

// The pieces of one row. Value i belongs to column i; a row may have fewer or
// more values than the header has columns.
using adatsor = std::span<const std::string_view>;

// Walks the values of a row in order: every piece is cut at each comma, and
// a value that starts with a quote loses its first and last character.
class ertekBejaro {
 public:
  explicit ertekBejaro(adatsor sor) : darab_(sor.data()), utolso_(sor.data() + sor.size()) {
    if (darab_ == utolso_) return;
    maradek_ = *darab_;
    kivag();
  }

  bool vege() const { return darab_ == utolso_; }
  // The value as the file has it, quotes included.
  std::string_view nyers() const { return nyers_; }
  std::string_view operator*() const { return idezojelNelkul(nyers_); }
  // Where the text of the current value's piece ends: bytes up to there may
  // be read past the value.
  const char* darabVege() const { return darab_->data() + darab_->size(); }
  // How many values are left, this one included: counted by the commas of
  // the rest of the row, without cutting them out one by one.
  std::size_t hatralevo() const {
    if (vege()) return 0;
    std::size_t db = vesszoVolt_ ? 2 + jelSzam<','>(maradek_) : 1;
    for (const std::string_view* d = darab_ + 1; d != utolso_; ++d) db += 1 + jelSzam<','>(*d);
    return db;
  }
  void lep() {
    if (vesszoVolt_) {
      kivag();
    } else if (++darab_ != utolso_) {
      maradek_ = *darab_;
      kivag();
    }
  }

 private:
  void kivag() {
    const char* const eleje = maradek_.data();
    const auto vesszo = static_cast<std::size_t>(
        jelKeres<','>(darab_->data(), eleje, eleje + maradek_.size()) - eleje);
    vesszoVolt_ = vesszo < maradek_.size();
    nyers_ = maradek_.substr(0, vesszo);
    if (vesszoVolt_) maradek_.remove_prefix(vesszo + 1);
  }

  const std::string_view* darab_;
  const std::string_view* utolso_;
  std::string_view maradek_;  // the current piece after the current value
  std::string_view nyers_;
  bool vesszoVolt_ = false;  // the current value ended at a comma of its piece
};

// Calls f(nyers) for each value of `sor` as ertekBejaro cuts them, quotes
// included, until f returns false: each piece in one pass over its commas,
// which costs less than a search from each value.
template <class F>
void ertekenkent(adatsor sor, F f) {
  for (const std::string_view darab : sor) {
    const char* const eleje = darab.data();
    const char* const vege = eleje + darab.size();
    const char* ertek = eleje;
    bool tovabb = true;
    jelenkent<','>(eleje, eleje, vege, [&](const char* vesszo) {
      tovabb = f(std::string_view(ertek, static_cast<std::size_t>(vesszo - ertek)));
      ertek = vesszo + 1;
      return tovabb;
    });
    if (!tovabb || !f(std::string_view(ertek, static_cast<std::size_t>(vege - ertek)))) return;
  }
}

// A row of the file is one piece, its line. REQUIRES: `sor` outlives the row.
inline adatsor sorAdatsora(const std::string_view& sor) { return {&sor, 1}; }

// Hands every line of `szoveg`, the rows of a relation of the file, to `f`
// as its row. An empty text holds no row.
template <class F>
void sorokSzovegbol(std::string_view szoveg, F f) {
  if (szoveg.empty()) return;
  soronkent(szoveg, [&f](const std::string_view& sor) {
    f(sorAdatsora(sor));
    return true;
  });
}

std::size_t ertekSzam(adatsor sor);

// The values of a row as written, quotes included, into `ide`.
void nyersErtekek(adatsor sor, std::vector<std::string_view>& ide);

// Two rows of the same values, quotes aside.
bool egyenlo(adatsor a, adatsor b);
// Two rows of the same pieces, byte for byte: equal by every rule, with no
// value cut out. False says nothing.
inline bool azonos(adatsor a, adatsor b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

// The values at two positions of a row, found in one walk along it.
struct ertekPar {
  std::string_view a, b;
  bool vanA = false;  // false: the row ends before that position
  bool vanB = false;
};
ertekPar ketErtek(adatsor sor, std::size_t ha, std::size_t hb);

// A value is copied into the report as one eight-byte word where it may be;
// the bytes past its end are overwritten by what follows. Room for a row
// includes this much more.
inline constexpr std::size_t kRahagyas = 8;

// Writes one value by the report's value rule: bare when it reads as a number
// other than 0 or is exactly "0", otherwise between quotes, with nothing
// inside escaped. `ki` takes ir(char) and ir(text, olvashatoVege), where
// bytes up to `olvashatoVege` may be read past the text.
template <class Ki>
void ertekKiir(std::string_view nyers, const char* olvashatoVege, Ki& ki) {
  const std::string_view ertek = idezojelNelkul(nyers);
  const bool csupasz = csupaszKiirhato(ertek);
  if (!csupasz) ki.ir('\'');
  ki.ir(ertek, olvashatoVege);
  if (!csupasz) ki.ir('\'');
}

// True when ertekKiir writes `nyers` as the file has it.
inline bool ertekValtozatlan(std::string_view nyers) {
  const std::string_view ertek = idezojelNelkul(nyers);
  if (csupaszKiirhato(ertek)) return nyers.size() == ertek.size();
  return nyers.size() == ertek.size() + 2 && nyers.back() == '\'';
}

// True when the rows of `sorok`, lines of the file, are written as that
// text and a line feed: no line ends in a carriage return, and every value
// is written as the file has it. Most files are, and their rows can then be
// copied into the report.
bool valtozatlanul(std::string_view sorok);

// Writes the rows of `sorok`, lines of the file, as sorKiir writes each row,
// in one walk over the text: a large relation's millions of short rows
// cost no setting up each. `vegul` follows the last value instead of a line
// feed: a comma, where the text is a piece of a longer row.
template <class Ki>
void sorokKiir(std::string_view sorok, Ki& ki, char vegul = '\n') {
  if (sorok.empty()) return;
  const char* const eleje = sorok.data();
  const char* const vege = eleje + sorok.size();
  const char* ertek = eleje;
  // Writes the value that ends at `hatar` and what follows it there.
  const auto kiir = [&](const char* hatar, char utana) {
    const char* ertekVege = hatar;
    // The carriage return that a line lost as it was read (see soronkent).
    if (utana == '\n' && ertekVege != ertek && ertekVege[-1] == '\r') --ertekVege;
    ertekKiir({ertek, static_cast<std::size_t>(ertekVege - ertek)}, vege, ki);
    ki.ir(utana);
    ertek = hatar + 1;
  };
  jelenkent<',', '\n'>(eleje, eleje, vege, [&kiir](const char* hol) {
    kiir(hol, *hol);
    return true;
  });
  kiir(vege, vegul);
}

// A row of one piece, a line of the file or a value, that sorokKiir writes
// as sorKiir writes the row: a text with no line feed, which would lose a
// carriage return at its end and write nothing at all for an empty piece.
inline bool sorkentIrhato(std::string_view darab) { return !darab.empty() && darab.back() != '\r'; }

// Writes a row's values, joined by commas, and a line feed. A row whose
// pieces sorokKiir writes each (a product's lines, say) is written piece
// by piece, with no cut of each value first: darabKiir(darab, vegul) then
// writes each as sorokKiir(darab, ki, vegul) does.
template <class Ki, class D>
void sorKiir(adatsor sor, Ki& ki, D darabKiir) {
  if (!sor.empty() && std::all_of(sor.begin(), sor.end(), sorkentIrhato)) {
    for (std::size_t i = 0; i < sor.size(); ++i)
      darabKiir(sor[i], i + 1 == sor.size() ? '\n' : ',');
    return;
  }
  bool elso = true;
  for (ertekBejaro e(sor); !e.vege(); e.lep()) {
    if (!elso) ki.ir(',');
    elso = false;
    ertekKiir(e.nyers(), e.darabVege(), ki);
  }
  ki.ir('\n');
}

template <class Ki>
void sorKiir(adatsor sor, Ki& ki) {
  sorKiir(sor, ki, [&ki](std::string_view darab, char vegul) { sorokKiir(darab, ki, vegul); });
}

// Writes a row whose every piece is one value, as a projection makes them,
// as sorKiir writes it, with no search for commas in its pieces. Bytes up
// to `olvashatoVege` may be read past each value.
template <class Ki>
void ertekenkentKiir(adatsor ertekek, const char* olvashatoVege, Ki& ki) {
  for (std::size_t i = 0; i < ertekek.size(); ++i) {
    if (i > 0) ki.ir(',');
    ertekKiir(ertekek[i], olvashatoVege, ki);
  }
  ki.ir('\n');
}

// True when `b` starts on the line right after `a`, both such pieces of the
// file's text: their span is then lines that sorokKiir writes as it writes
// the two rows. REQUIRES: both point into one text.
inline bool utanaKovetkezik(std::string_view a, std::string_view b) {
  const char* const vege = a.data() + a.size();
  if (!sorkentIrhato(a) || !sorkentIrhato(b)) return false;
  if (b.data() == vege + 1) return vege[0] == '\n';
  return b.data() == vege + 2 && vege[0] == '\r' && vege[1] == '\n';
}

// The most sorKiir can write for a row, kRahagyas included: a piece of n
// bytes holds at most n + 1 values, each of which may gain two quotes, and
// commas join the pieces.
std::size_t sorLegfeljebb(adatsor sor);

// Calls f(sor, vesszok, nyitott, szokoz) for every line of `szoveg`, as
// soronkent cuts them: the line, how many commas it holds (its values are
// one more), whether one of its values may open a quote that it does not
// close (only such a line can hold what idezettVesszo looks for), and
// whether a blank follows one of its commas (a value then starts with it).
// One walk, sixteen bytes at a time where the machine compares that many at
// once, else eight, for the checks of a relation's lines as they are read.
//
// `nyitott` is exact but in a line that holds a carriage return or ends in
// the last few bytes of the text, where it is true when the line holds a
// quote: most lines that hold one hold it in values it opens and closes.
template <class F>
void soronkentVesszok(std::string_view szoveg, F f) {
  const char* p = szoveg.data();
  const char* const vege = p + szoveg.size();
  const char* sor = p;
  std::size_t vesszok = 0;
  bool nyitott = false;
  bool szokoz = false;
  const auto lezar = [&](const char* sorveg) {
    f(sorKivag(sor, sorveg), vesszok, nyitott, szokoz);
    vesszok = 0;
    nyitott = false;
    szokoz = false;
    sor = sorveg + 1;
  };
  // What the step before ended in, for the marks that look one byte back.
  std::uint32_t vesszoVolt = 0;
  std::uint32_t hatarVolt = 1;  // a comma or a line feed, or no byte at all
  std::uint32_t idezoVolt = 0;
  std::uint32_t nyitoVolt = 0;  // a quote that opens a value
  std::uint32_t atvitel = 0;    // a value opened that goes on past the step
  // The ends of values (commas and line feeds) that close a value opened by
  // a quote without a quote before them, or right after that one quote.
  // Each opening quote's mark is carried, by an addition over the bytes that
  // end no value, to the first end after it; no carry passes a line feed.
  const auto nyitottVegek = [&](unsigned n, std::uint32_t hatarok, std::uint32_t idezoJelek) {
    const std::uint32_t nyitok = idezoJelek & ((hatarok << 1) | hatarVolt);
    const std::uint32_t zarok = hatarok & ((idezoJelek << 1) | idezoVolt);
    const std::uint32_t lepes = (std::uint32_t{1} << n) - 1;
    const std::uint32_t osszeg = (~hatarok & lepes) + (nyitok << 1) + atvitel;
    atvitel = (osszeg >> n) != 0 ? 1 : 0;
    const std::uint32_t magaban = hatarok & ((nyitok << 1) | nyitoVolt);  // a value of one quote
    hatarVolt = (hatarok >> (n - 1)) & 1;
    idezoVolt = (idezoJelek >> (n - 1)) & 1;
    nyitoVolt = (nyitok >> (n - 1)) & 1;
    return ((osszeg & hatarok) & ~zarok) | magaban;
  };
  // A step over the n bytes at `hol`, given each mark's bit for each byte.
  const auto lep = [&](const char* hol, unsigned n, std::uint32_t sorvegek,
                       std::uint32_t vesszoJelek, std::uint32_t idezoJelek,
                       std::uint32_t szokozJelek) {
    // A blank right after a comma, marked at the comma, or at the blank
    // where the comma ended the step before.
    std::uint32_t utanaSzokoz = vesszoJelek & (szokozJelek >> 1);
    utanaSzokoz |= szokozJelek & vesszoVolt;
    vesszoVolt = (vesszoJelek >> (n - 1)) & 1;
    std::uint32_t nyitva = nyitottVegek(n, vesszoJelek | sorvegek, idezoJelek);
    for (; sorvegek != 0; sorvegek &= sorvegek - 1) {
      const std::uint32_t elotte = (sorvegek & (~sorvegek + 1)) - 1;  // bytes before it
      vesszok += bitSzam(vesszoJelek & elotte);
      nyitott = nyitott || (nyitva & (2 * elotte + 1)) != 0;
      szokoz = szokoz || (utanaSzokoz & elotte) != 0;
      lezar(hol + std::countr_zero(sorvegek));
      vesszoJelek &= ~elotte;
      nyitva &= ~(2 * elotte + 1);
      utanaSzokoz &= ~elotte;
    }
    vesszok += bitSzam(vesszoJelek);
    nyitott = nyitott || nyitva != 0;
    szokoz = szokoz || utanaSzokoz != 0;
  };
#if defined(__SSE2__)
  for (; vege - p >= 16; p += 16) {
    const __m128i szo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const auto jelek = [szo](char c) {
      return static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(szo, _mm_set1_epi8(c))));
    };
    lep(p, 16, jelek('\n'), jelek(','), jelek('\''), jelek(' '));
  }
#endif
  if constexpr (std::endian::native == std::endian::little) {
    for (; vege - p >= 8; p += 8) {
      const std::uint64_t szo = szoOlvas(p);
      const auto jelek = [szo](char c) { return bitenkent(jelMaszk(szo, c)); };
      lep(p, 8, jelek('\n'), jelek(','), jelek('\''), jelek(' '));
    }
  }
  // The last bytes, one at a time: a line that holds a quote there, or
  // whose value opened goes on there, may be open.
  nyitott = nyitott || atvitel != 0;
  for (; p != vege; ++p) {
    if (*p == '\n') {
      lezar(p);
    } else {
      vesszok += *p == ',' ? 1 : 0;
      nyitott = nyitott || *p == '\'';
      szokoz = szokoz || (*p == ' ' && p != sor && p[-1] == ',');
    }
  }
  lezar(vege);
}

// A quoted value cut in two by a comma inside it, as in 1,'Kiss, Anna': a
// value that opens a quote and does not close it, then a later value of the
// line that closes one. Returns the text from the one to the other.
std::optional<std::string_view> idezettVesszo(std::string_view sor);
