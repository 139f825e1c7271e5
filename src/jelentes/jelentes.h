// Writes the report: the query line, an empty line, then every input
// relation as read and the result, each as a header line, one line per row
// and an empty line.
#pragma once

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "alap/memoria.h"
#include "alap/szoveg.h"
#include "jelentes/darabemlek.h"
#include "sorok/adatsor.h"
#include "sorok/tabla.h"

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
// rows are left out, a line that says how many: "... es meg 5 sor". A name
// longer than `nevLegfeljebb` bytes is shortened to its start and end (see
// nevLanc::roviditve).
void tablaReszKiir(const tabla& t, kimenet& ki, std::size_t legfeljebb, std::size_t nevLegfeljebb);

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

// The same report made in pieces, for a writer that starts before the
// result is known: first the query and the input relations, then the result.
//
// Pieces are made one at a time, in any order and on any thread, and
// written in order: the query line, then for each relation its header, its
// rows and the empty line after them. The rows of a relation of the file are
// pieces of about a MiB of its lines each, so that a second thread can make
// some while the writer makes others; other input rows are one piece. So
// are the rows of a result that projects such lines. A result whose rows
// are made in parts (see sorForras::reszek) is a piece for each part.
// Other rows of the result are batches of at most half a MiB of their
// text, collected as the result is walked.
struct sorokHelye {
  std::uint64_t eleje;
  std::uint64_t hossz;
  bool szovegkent;  // written as the relation's text of the file and a line feed
};
class darabosJelentes {
 public:
  // REQUIRES: `parancs`, `bemenet` and `ki` outlive it, and no thread but
  // those that make its pieces walks the relations meanwhile.
  darabosJelentes(std::string_view parancs, const tablak& bemenet, std::ostream& ki);
  darabosJelentes(const darabosJelentes&) = delete;
  darabosJelentes& operator=(const darabosJelentes&) = delete;

  // Makes and writes pieces until every piece is written and no more are
  // to come (see lezar). Returns false when a write failed or the writing
  // was stopped. Once.
  bool kiir();
  // From another thread: makes, and writes while kiir's thread does not,
  // pieces until none is left to take and no more are to come.
  void segit();
  // Adds the result's block, walking its rows on this thread; while more
  // than a few pieces wait, this thread makes or writes some too. Then no
  // more pieces are to come. REQUIRES: `eredmeny` outlives the writing, and
  // its rows' pieces lie in text that does.
  void eredmenyHozzaad(const tabla& eredmeny);
  // No more pieces are to come: the result is written otherwise.
  void lezar();
  // From any thread: kiir stops, returning false, and segit and
  // eredmenyHozzaad return.
  void leallit();
  // Where each input relation's rows lie among the bytes written, once kiir
  // returned true.
  const std::vector<sorokHelye>& helyek() const { return helyek_; }

 private:
  static constexpr std::size_t kNincs = static_cast<std::size_t>(-1);
  // Rows of the result, as the pieces of each. Rows that are lines of the
  // file one after the other, as a select keeps them, are kept as one piece:
  // the run of those lines (see utanaKovetkezik). Rows of as many pieces
  // each, a product's, are kept without where each ends.
  struct sorKotet {
    std::vector<std::string_view> darabok;
    sorHatarok<std::vector<std::size_t>> hatarok;
    std::size_t sorok = 0;
    std::size_t legfeljebb = 0;  // the most bytes the rows take (see sorLegfeljebb)

    void hozzaad(adatsor sor) {
      darabok.insert(darabok.end(), sor.begin(), sor.end());
      hatarok.lezar(sorok++, darabok.size());
    }
    // Adds a row of one piece to the run it continues; false otherwise.
    bool futamotFolytat(adatsor sor) {
      if (sor.size() != 1 || sorok == 0 || hatarok.sor(darabok.data(), sorok - 1).size() != 1 ||
          !utanaKovetkezik(darabok.back(), sor[0])) {
        return false;
      }
      darabok.back() = atfogo(darabok.back(), sor[0]);
      return true;
    }
    template <class F>
    void bejar(F f) const {
      for (std::size_t i = 0; i < sorok; ++i) f(hatarok.sor(darabok.data(), i));
    }
    void urit() {
      darabok.clear();
      hatarok.clear();
      sorok = legfeljebb = 0;
    }
  };
  struct darab {
    enum class fajta { parancs, fejlec, sorok, zaro };
    fajta f;
    const tabla* t;
    std::size_t bemenet;                   // its place among the input, or kNincs
    std::optional<std::string_view> resz;  // rows as lines of the file
    // With `resz`, rows projected from those lines; of the result.
    const adatsorTar::vetites* vetites;
    std::shared_ptr<sorKotet> kotet;                     // rows of the result
    const sorForras::keszito* reszlet = nullptr;         // a part of the result's rows
    const sorForras::futamKeszito* futamResz = nullptr;  // the same, as runs of lines
  };
  template <class Kesz>
  bool dolgozik(Kesz kesz);
  template <class Kesz>
  bool dolgozik(Kesz kesz, std::unique_lock<std::mutex>& zar);
  void keszitZarNelkul(std::size_t i, std::unique_lock<std::mutex>& zar);
  void kiirKeszeket(std::unique_lock<std::mutex>& zar);
  template <class F>
  auto leallitvaHaNem(F f);
  // A piece made: text of the file that it writes as it stands, then its buffer.
  struct keszDarab {
    std::string_view szoveg;
    nagyTomb<char> puffer;
  };
  // `emlek` serves a batch or a part of the result's rows.
  bool keszit(const darab& d, keszDarab& ide, darabEmlek* emlek) const;
  bool reszletKeszit(const sorForras::keszito& resz, nagyTomb<char>& ide, darabEmlek& emlek) const;
  bool futamokKeszit(const sorForras::futamKeszito& resz, nagyTomb<char>& ide) const;
  void hozzaad(darab d);
  bool kotetekben(const tabla& eredmeny);
  std::shared_ptr<sorKotet> ujKotet();
  void helyetJegyez(const darab& d, const keszDarab& k);

  std::string_view parancs_;
  std::atomic<bool> leall_{false};
  // Of the thread that writes, which holds irasban_.
  std::ostream& ki_;
  std::uint64_t irt_ = 0;
  std::vector<sorokHelye> helyek_;
  std::mutex zar_;  // over what follows
  std::condition_variable valtozott_;
  std::vector<darab> darabok_;
  bool lezarva_ = false;                                 // no more pieces are to come
  std::size_t kovetkezo_ = 0;                            // the next piece to take
  std::size_t kiirt_ = 0;                                // the next piece to write
  bool irasban_ = false;                                 // a thread is writing
  std::vector<char> keszek_;                             // by piece: made
  std::vector<keszDarab> keszDarabok_;                   // by piece, once made
  std::vector<nagyTomb<char>> tartalek_;                 // buffers written, for the next pieces
  std::deque<std::shared_ptr<sorKotet>> kotetTartalek_;  // batches made, oldest first
  // The pieces' texts that the threads making batches keep, while not in use.
  std::vector<std::unique_ptr<darabEmlek>> emlekek_;
};
bool eredmenyKiir(const tabla& eredmeny, std::ostream& ki);
