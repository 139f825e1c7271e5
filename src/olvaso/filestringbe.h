// Reads an input file into the query line and the relations it holds.
//
// Layout: line 1 is the query, line 2 is skipped, then relation blocks of
// non-empty lines (a header, then one line per row), separated by one empty
// line and ended by two empty lines in a row or by the end of the file.
// Nothing is trimmed or rejected: malformed lines are cut by the same rules.
#pragma once

#include <cstddef>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "alap/figyelmeztetes.h"
#include "alap/memoria.h"
#include "olvaso/fajlfigyelo.h"
#include "sorok/tabla.h"

class fileStringbe {
 public:
  // One relation block: its lines, header first, as one view into the file
  // text, from the start of the header to the end of the last row.
  using blokk = std::string_view;

  explicit fileStringbe(std::string fajlnev);
  fileStringbe(const fileStringbe&) = delete;  // the blocks point into this reader
  fileStringbe& operator=(const fileStringbe&) = delete;

  // The most bytes the text read may take, the buffer it grows from
  // included; a larger input is refused (see tulNagy).
  void legfeljebb(std::size_t bajt) { legfeljebb_ = bajt; }
  // Reads the whole file. Returns false when it cannot be opened, a read
  // fails midway (a folder, say), or it is larger than legfeljebb() allows.
  bool beolvas();
  // The same, from a stream that is already open. A right `meret` (the
  // file's size) lets one read take it all; any other value is only slower.
  bool beolvas(std::istream& bemenet, std::size_t meret = 0);
  // The same, from the file's text already in memory (the page's editor).
  // REQUIRES: `szoveg` outlives the reader.
  void beolvas(std::string_view szoveg);
  // The same, from text that `tarto` keeps as long as the reader lives (a
  // file the system mapped).
  void beolvas(std::string_view szoveg, std::shared_ptr<const void> tarto);

  // Where beolvas refused an input too large: the bytes it would take at
  // least.
  const std::optional<std::size_t>& tulNagy() const { return tulNagy_; }

  // Converts the blocks into relations and hands out the query line.
  // REQUIRES: beolvas() returned true. The list stays this reader's.
  const tablak& atalakit(std::string& parancs);

  // Adds the likely mistakes of the file's layout (see fajlfigyelo.h).
  // REQUIRES: atalakit() was called.
  void figyelmeztet(figyelmeztetesek& f) const;

  // The header line of the i-th relation, as the file has it.
  // REQUIRES: beolvas() read at least i + 1 relations.
  std::string_view fejlec(std::size_t i) const { return fejlecSor(blokkok_[i]); }

  // A header line is cut by the rules of fejlec.h.
  static tabla tablaAlakit(blokk sorok);
  static std::vector<cimke> cimkeAlakit(std::string_view szoveg);
  static cimke cimkeElemAlakit(std::string_view szoveg);
  // The row one data line makes: the line itself, as its one piece; see
  // ertekBejaro for its values. REQUIRES: `sor` outlives the row.
  static adatsor adatsorElemAlakit(const std::string_view& sor);

 private:
  void blokkokraBont();
  // The relation a block makes, and what the walk over its rows found.
  static std::pair<tabla, adatsorVizsgalat> tablaVizsgalattal(blokk sorok);
  // A block's header line and its data lines, cut as every line is.
  static std::string_view fejlecSor(blokk sorok);
  static std::string_view sorokSzovege(blokk sorok);

  std::string fajlnev_;
  std::size_t legfeljebb_ = static_cast<std::size_t>(-1);
  std::optional<std::size_t> tulNagy_;
  nagyTomb<char> puffer_;
  std::shared_ptr<const void> tarto_;  // of text read otherwise, if any
  // The whole file, in puffer_ or tarto_'s; parancs_ and blokkok_ point into it.
  std::string_view tartalom_;
  std::string_view parancs_;
  std::string_view masodik_;  // line 2, which is skipped
  std::string_view maradek_;  // what follows the empty line that ended the reading
  std::vector<blokk> blokkok_;
  tablak tablak_;
  std::vector<adatsorVizsgalat> vizsgalatok_;  // of the blocks' rows, in block order
};
