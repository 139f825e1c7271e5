// The rows of a relation that pass a condition, in the relation's order,
// found without making the rows that fail: the way a select over a product
// (a join) is evaluated without building the product.
//
// The condition is split at its top-level ANDs into parts, and each part is
// compiled into a list of comparisons to test, each with the next one to
// test when it holds and when it fails. The rows are those of the factors
// (see szorzatalak.h): a row of the first factor is walked, then for each a
// row of the second is chosen, and so on, the first factor outermost, which
// is the product's order. A part is tested as soon as the last factor it
// reads has its row chosen; a part that reads one factor only is tested once
// for each of that factor's rows beforehand, and so is a comparison within
// one factor inside a part that reads more. Where a part is an equality of
// a column of a factor with a column of an earlier factor, the factor's
// rows are found by lookup in an index of them by that column, in ascending
// order. Every other part is tested on every combination that reaches it.
// There, a comparison of a value of a factor walked row by row with a value
// of an earlier factor compares two numbers, not two texts: each of the
// factor's values is numbered in order once, and the earlier value is
// numbered among them once its row is chosen (see kodolt).
//
// Where a position does not name one factor's column in every row, the
// relation's rows are walked whole and every part is tested on each.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "alap/memoria.h"
#include "kivalasztas/kivalasztas.h"
#include "kivalasztas/kulcsindex.h"
#include "sorok/sorforras.h"
#include "sorok/szorzatalak.h"

class osszekapcsolas {
 public:
  // REQUIRES: every row holds a value at every position the condition reads.
  osszekapcsolas(const szorzatAlak& alak, const kivalasztas& feltetel);

  // The bytes that epit takes.
  std::size_t becsles() const;
  // Builds what the search reads: the later factors' rows, the values the
  // condition reads from them, the marks of their own comparisons, and the
  // indexes. Once, before anything else.
  void epit();

  struct darabszam {
    std::size_t sorok = 0;
    std::size_t darabok = 0;
  };
  // Finds the rows that pass: how many, and their pieces. Where every
  // factor but the first is found by lookup, the rows found are also kept,
  // as long as they take at most `legfeljebb` bytes: a second search would
  // cost as much as the first. REQUIRES: epit() was called.
  darabszam szamol(std::size_t legfeljebb);
  // szamol searches on two threads where it tries at least this many rows
  // (the first factor's, each with every row of the later factors walked
  // row by row) and the first factor's rows can be cut: the lines of a
  // text, or rows kept. epit builds two or more later factors of as many
  // rows together on two threads. Tests set it low.
  static std::size_t ketSzalHatar;
  // About this much text of the rows found makes a part (see reszSzam).
  // Tests set it low.
  static std::size_t reszletMeret;
  // A column of a factor walked row by row is coded (see kodolt) where the
  // factors before it make at least this many combinations. Tests set it low.
  static std::size_t kodHatar;
  // The bytes the rows kept by szamol take.
  std::size_t megtartott() const;
  // Hands every row that passes to `f`, in order. REQUIRES: szamol() was called.
  void bejar(const sorForras::sorFogado& f) const;
  // The parts the rows that pass can be walked in, each on its own and on
  // any thread (see sorForras::reszek): where there is no other factor, the
  // runs of the first factor's rows, so that a part's rows are a share of
  // that factor's; where the rows found are found again whenever they are
  // walked, stretches of the first factor's rows whose rows found take at
  // most about reszletMeret bytes of text each; else none. REQUIRES:
  // szamol() was called.
  std::size_t reszSzam() const;
  // Hands the rows of part i that pass to `f`, in order.
  void reszetBejar(std::size_t i, const sorForras::sorFogado& f) const;
  // True when the rows that pass are lines of a text, those of the first
  // factor with no other: the rows found are then kept as runs of lines,
  // and parts can hand them so.
  bool futamokban() const;
  // Hands the rows of part i that pass to `g` as runs of lines (see
  // sorForras::futamFogado). REQUIRES: futamokban().
  void reszetFutamonkent(std::size_t i, const sorForras::futamFogado& g) const;

 private:
  static constexpr std::size_t kNincs = static_cast<std::size_t>(-1);
  static constexpr std::size_t kIgaz = kNincs;  // targets past a part's last step
  static constexpr std::size_t kHamis = kNincs - 1;

  // One comparison of a part: the two values it compares, by their slot, or
  // their codes' slots, or the mark that holds its outcome; and the next
  // step when it holds and when it fails.
  struct lepes {
    kivalasztas::tesztFv teszt = nullptr;
    std::size_t x = 0;
    std::size_t y = 0;
    std::size_t jel = kNincs;
    std::size_t igaz = kIgaz;
    std::size_t hamis = kHamis;
    std::uint8_t rendek = 0;  // the orders it holds for (kivalasztas::rendek::maszk)
    bool kodolt = false;      // x and y are slots of codes
  };
  using program = std::vector<lepes>;

  // A comparison of one factor's values whose outcome a mark keeps.
  struct jeles {
    lepes hasonlitas;
    std::size_t jel;
  };

  // A column of a factor walked row by row, compared with values of earlier
  // factors: its values in order, each once, and each row's code, twice the
  // place of its value there, plus one. An earlier value that is one of them
  // gets that value's code; one between two of them, the even number between.
  struct kodolt {
    std::size_t oszlop;  // into oszlopok
    std::size_t kod;     // the slot of the chosen row's code
    // Built by epit.
    std::vector<std::string_view> ertekek;
    nagyTomb<std::uint32_t> kodok;  // by row
  };
  // An earlier factor's value, coded among a later factor's column once its
  // row is chosen.
  struct kodolas {
    std::size_t ertek;   // its slot
    std::size_t szint;   // of the later factor
    std::size_t oszlop;  // into that factor's kodoltak
    std::size_t kod;     // the slot of its code
  };

  // A part of one coded comparison of the last factor's column `kodolt`
  // with an earlier factor's code in slot `masik`.
  struct kodProba {
    std::size_t kodolt;
    std::size_t masik;
    std::uint8_t rendek;
    bool ittX;  // the last factor's value is the comparison's first
  };

  // A factor, at its depth of the search.
  struct szint {
    std::shared_ptr<const adatsorTar> sorok;
    std::vector<std::size_t> oszlopok;  // read, ascending; value k goes to slot elsoErtek + k
    std::size_t elsoErtek = 0;
    std::vector<program> sajat;              // parts that read this factor alone (not the first)
    std::vector<program> kozos;              // parts whose last factor this is
    std::vector<jeles> jelek;                // its comparisons inside parts that read more
    std::optional<std::size_t> kulcsOszlop;  // the column of the index, into oszlopok
    std::size_t probaErtek = 0;              // the slot of the value looked up
    // The columns read once a row is chosen (into oszlopok), but the index's
    // key: that is the value looked up.
    std::vector<std::size_t> tartott;
    std::vector<kodolt> kodoltak;
    std::vector<kodolas> kodolasok;  // of its values, once its row is chosen
    // For the last factor, when each of its parts is one coded comparison
    // and nothing else is read from its rows: those parts, tested straight
    // on its rows' codes (see utolsoBejar).
    std::optional<std::vector<kodProba>> probak;

    // Built by epit, for every factor but the first.
    std::vector<nagyTomb<std::string_view>> ertekek;  // for each of `tartott`, by row
    std::vector<nagyTomb<std::uint8_t>> jelErtekek;   // for each of `jelek`, by row
    std::unique_ptr<kulcsIndex> index;                // of the rows that pass `sajat`
    nagyTomb<std::uint32_t> jeloltek;  // without an index: the rows that pass `sajat`, if any
  };

  // The state of one search.
  struct allapot {
    std::vector<std::string_view> ertek;  // by slot
    std::vector<std::uint32_t> kod;       // by slot of a code
    std::vector<std::uint8_t> jel;
    std::vector<std::size_t> sor;    // the row chosen at each depth
    std::vector<std::size_t> poz;    // its place among the depth's rows to try
    std::vector<std::uint8_t> tobb;  // by depth: an index lookup found more than one row
    adatsor elso;                    // the first factor's row
    std::size_t elsoSzam = 0;        // its number, from 0
    kulcsIndex::sorok talalat;       // the second factor's rows it looked up
    std::vector<std::string_view> darabok;
  };

  void tervez(const szorzatAlak& alak, const kivalasztas& feltetel);
  static void reszekreBont(const kivalasztas& feltetel, std::vector<program>& reszek,
                           std::vector<std::vector<const kivalasztas*>>& levelek);
  static program fordit(const kivalasztas& resz, std::vector<const kivalasztas*>& levelek);
  void ertekHelyekOszt(const std::vector<std::vector<const kivalasztas*>>& levelek);
  // The factor of a position, and the slot of its value.
  std::pair<std::size_t, std::size_t> ertekHely(std::size_t hely) const;
  void elhelyez(program p, const std::vector<const kivalasztas*>& levelek);
  void jelolOlvasottakat();
  void kodokOszt();
  void probakOszt();
  template <class F>
  void utolsoBejar(allapot& a, F& talalat) const;
  // The slot of a value's factor.
  std::size_t ertekSzintje(std::size_t ertek) const;
  std::size_t kodoltHely(szint& sz, std::size_t oszlop);
  void kodol(const szint& sz, allapot& a) const;
  static void epitKodok(kodolt& k, const std::vector<std::string_view>& ertekek);

  allapot ujAllapot() const;
  void kivesz(const szint& sz, adatsor sor, allapot& a) const;
  void jelol(const szint& sz, allapot& a) const;
  void valaszt(std::size_t melyseg, allapot& a) const;
  std::size_t kezd(std::size_t melyseg, allapot& a) const;
  std::size_t tovabb(std::size_t melyseg, allapot& a) const;
  static bool teljesul(const program& p, const allapot& a);
  static bool mind(const std::vector<program>& reszek, const allapot& a);
  void epitSzint(szint& sz) const;
  // True when every later factor is the lines of a text, none another's rows.
  bool kulonSzovegekbol() const;

  // A run of the first factor's rows: the lines of a text, its rows kept
  // from `eleje` to `vege` by number, or else all of them; about one in
  // `hanyad` of its rows.
  struct elsoResz {
    std::optional<std::string_view> szoveg;
    std::size_t eleje;
    std::size_t vege;
    std::size_t hanyad;
  };
  std::size_t probaSzam() const;
  // Runs enough that two threads, taking one at a time, end about together.
  static constexpr std::size_t kReszek = 16;
  std::vector<elsoResz> elsoReszek() const;
  template <class F>
  void reszBejar(const elsoResz& r, F f) const;

  // Calls talalat(a) for every row that passes, in order, among the first
  // factor's rows of `r`, numbered from 0.
  template <class F>
  void keres(F talalat, const elsoResz& r) const;
  template <class F>
  void melyebb(allapot& a, F& talalat) const;
  template <class V, class E>
  void elorekeres(std::vector<V>& kotet, E ertekei) const;

  // The rows found in a run of the first factor's rows, by the number of
  // their first factor's row in the run (from 0) and the rows of the others,
  // in blocks of kBlokk rows; where futamokban(), as runs of lines instead,
  // in blocks of kBlokk runs.
  struct feljegyzes {
    static constexpr std::size_t kBlokk = 4096;
    elsoResz resz;
    std::vector<nagyTomb<std::size_t>> elsok;
    std::vector<nagyTomb<std::uint32_t>> tobbiek;
    std::vector<nagyTomb<std::string_view>> futamok;
    std::size_t sorok;  // zero when made by emplace()
    // Their first factor's rows too, until they are too many: while they are
    // few, walking that factor again would cost a pass over all its rows.
    adatsorTar elsoSorai;
    bool tulSokElso;  // false when made by emplace()

    std::size_t elso(std::size_t i) const { return elsok[i / kBlokk][i % kBlokk]; }
    const std::uint32_t* tobbi(std::size_t i, std::size_t szelesseg) const {
      return tobbiek[i / kBlokk].data() + i % kBlokk * szelesseg;
    }
  };
  // What the search over a run found: how many, and the rows, where they
  // are kept.
  struct talalatok {
    darabszam d;
    std::optional<feljegyzes> fj;
    // Where the run's rows found are cut into parts (see reszSzam): each
    // part after the first starts at a first factor's row, by its number
    // in the run and, for the lines of a text, where its line starts.
    std::vector<std::pair<std::size_t, const char*>> vagasok;
    std::size_t utolsoElso = kNincs;  // the first factor's row of the last row found
    std::size_t reszBajt = 0;         // the most the last part's text takes
    std::size_t legnagyobb = 0;       // the most any part's text takes
  };
  // Where a part would take more than kReszletLegfeljebb (a first factor's
  // row that finds very many), the rows are not cut into parts.
  static constexpr std::size_t kReszletLegfeljebb = std::size_t{8} << 20;
  // True when the rows found are cut into parts as they are counted.
  bool reszletekre() const;
  void reszletMer(talalatok& t, const allapot& a, std::size_t tobbiBajt) const;
  std::vector<elsoResz> reszletekbe(const std::vector<elsoResz>& reszek,
                                    const std::vector<talalatok>& t) const;
  // What the runs of a search keep together, in bytes, and the most they may.
  struct tartas {
    std::atomic<std::size_t> bajt;
    std::size_t legfeljebb;
  };
  talalatok szamolResz(const elsoResz& r, tartas& k) const;
  // The bytes a block of a record takes.
  std::size_t blokkMeret() const;
  std::size_t megtartva(const feljegyzes& f) const;
  template <class S>
  adatsor osszerak(std::vector<std::string_view>& ide, adatsor elso, S sorszam) const;
  void feljegyez(feljegyzes& f, const allapot& a) const;
  static void futamotFeljegyez(feljegyzes& f, std::string_view sor);
  void elenged();
  void feljegyzettBejar(const feljegyzes& fj, const sorForras::sorFogado& f) const;
  // Searches the rows of `r` again and hands the rows that pass to `f`.
  void ujraBejar(const elsoResz& r, const sorForras::sorFogado& f) const;

  std::vector<szint> szintek_;
  std::vector<std::size_t> kezdet_;       // where each factor's columns start among the positions
  bool mindKulcsos_ = true;               // every factor but the first is found by lookup
  std::vector<elsoResz> reszletek_;       // the parts (see reszSzam)
  std::vector<feljegyzes> feljegyzesek_;  // of every run, or none
  std::size_t ertekSzam_ = 0;
  std::size_t jelSzam_ = 0;
  std::size_t kodSzam_ = 0;
};
