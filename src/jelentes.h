// Writes the report: the query line, an empty line, then every input
// relation as read and the result, each as a header line, one line per row
// and an empty line.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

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
  // The bytes written so far, handed over or not.
  std::uint64_t irt() const { return atadott_ + static_cast<std::uint64_t>(hely_ - puffer_.get()); }

  // Hands over what is left and flushes the stream. Returns false when any
  // write failed.
  bool lezar();

 private:
  void atad(std::string_view szoveg);

  std::ostream& ki_;
  std::unique_ptr<char[]> puffer_;
  char* hely_;  // where the next byte goes
  char* vege_;
  std::uint64_t atadott_ = 0;  // bytes handed to the stream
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

// The input relation whose rows the result keeps as they are (the query R,
// a rename), or nullptr. Its rows are written the same way twice.
const tabla* kozosBemenet(const tablak& bemenet, const tabla& eredmeny);

// The same report in two parts, for a writer that starts before the result
// is known: the query and the input relations, then the result. The first
// part stops early, returning false, once `leall` is set; it tells where
// each relation's rows lie among the bytes it wrote.
struct sorokHelye {
  std::uint64_t eleje;
  std::uint64_t hossz;
};
bool jelentesElejeKiir(std::string_view parancs, const tablak& bemenet, std::ostream& ki,
                       const std::atomic<bool>& leall, std::vector<sorokHelye>& helyek);
bool eredmenyKiir(const tabla& eredmeny, std::ostream& ki);
