// Writes the report: the query line, an empty line, then every input
// relation as read and the result, each as a header line, one line per row
// and an empty line.
#pragma once

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "tabla.h"

// Gathers output in one large buffer and hands it to the stream in blocks of
// that size, so a report of millions of lines costs a few dozen writes.
class kimenet {
 public:
  explicit kimenet(std::ostream& ki);
  kimenet(const kimenet&) = delete;
  kimenet& operator=(const kimenet&) = delete;

  void ir(std::string_view szoveg) {
    if (szoveg.size() > static_cast<std::size_t>(vege_ - hely_)) {
      atad(szoveg);
      return;
    }
    hely_ = std::copy(szoveg.begin(), szoveg.end(), hely_);
  }
  void ir(char c) {
    if (hely_ == vege_) atad({});
    *hely_++ = c;
  }
  // For the value writer (see ertekKiir): nothing past the text is read here.
  void ir(std::string_view szoveg, const char*) { ir(szoveg); }

  // Room for `n` bytes to be written straight into the buffer, or nullptr
  // when there is not that much; `beir` takes the bytes written.
  char* szabad(std::size_t n) {
    if (n > static_cast<std::size_t>(vege_ - hely_)) atad({});
    return n <= static_cast<std::size_t>(vege_ - hely_) ? hely_ : nullptr;
  }
  void beir(char* uj) { hely_ = uj; }

  // Hands over what is left and flushes the stream. Returns false when any
  // write failed.
  bool lezar();

 private:
  void atad(std::string_view szoveg);

  std::ostream& ki_;
  std::unique_ptr<char[]> puffer_;
  char* hely_;  // where the next byte goes
  char* vege_;
};

// Writes one relation in the input file's layout: the header line, one line
// per row, then an empty line. A value is quoted unless it reads as a number
// other than 0 or is exactly "0"; nothing inside it is escaped.
void tabla_kiir(const tabla& t, kimenet& ki);
// A relation's header as the report writes it, without its line end:
// Name(c1 t1, c2 t2).
void fejlecKiir(const tabla& t, kimenet& ki);
// The same block with at most `legfeljebb` rows (0: all of them), then, when
// rows are left out, a line that says how many: "... es meg 5 sor".
void tablaReszKiir(const tabla& t, kimenet& ki, std::size_t legfeljebb);

// The fewest bytes the report can take, known without making a row: a row
// writes at least its line feed, and each of its pieces at least one value
// of one byte or more and a comma or the line feed.
std::size_t jelentesLegalabb(std::string_view parancs, const tablak& bemenet,
                             const tabla& eredmeny);

// Writes the whole report to `ki`. Returns false when a write failed.
bool jelentesKiir(std::string_view parancs, const tablak& bemenet, const tabla& eredmeny,
                  std::ostream& ki);
