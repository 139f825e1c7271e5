// The records every unit shares: a relation is a name, its columns and a bag
// of rows (see adatsor.h). A relation of a million rows costs one or two
// arrays of pieces, not a million values.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "alap/memoria.h"
#include "alap/nevlanc.h"
#include "alap/szoveg.h"
#include "sorok/adatsor.h"
#include "sorok/sorforras.h"

struct cimke {
  std::string nev;
  std::string tipus;  // as written in the file; only "int" means anything
};

// Where each row ends among rows of pieces laid one after another: nothing
// is kept while every row has as many pieces (a relation of the file has one
// per row, a product's rows one per factor), then each row's end. `V` is
// the array of those ends.
template <class V>
class sorHatarok {
 public:
  // Row i of the pieces at `darabok`.
  adatsor sor(const std::string_view* darabok, std::size_t i) const {
    if (vegek_.empty()) return {darabok + i * szelesseg_, szelesseg_};
    const std::size_t eleje = i == 0 ? 0 : vegek_[i - 1];
    return {darabok + eleje, vegek_[i] - eleje};
  }
  // Row i, the one after the first i, ends after the first `darabok` pieces.
  void lezar(std::size_t i, std::size_t darabok) {
    // Rows of the width of those before them only count.
    if (vegek_.empty() && darabok == (i + 1) * szelesseg_) return;
    const std::size_t szelesseg = darabok - (vegek_.empty() ? i * szelesseg_ : vegek_.back());
    if (i == 0) szelesseg_ = szelesseg;
    if (vegek_.empty() && szelesseg != szelesseg_) {
      for (std::size_t k = 1; k <= i; ++k) vegek_.push_back(k * szelesseg_);
    }
    if (!vegek_.empty()) vegek_.push_back(darabok);
  }
  // Room for the ends of `sorok` rows, where they are kept.
  void reserve(std::size_t sorok) {
    if (!vegek_.empty()) vegek_.reserve(sorok);
  }
  void clear() {
    vegek_.clear();
    szelesseg_ = 0;
  }

 private:
  V vegek_;                    // where each row's pieces end; empty while all are alike
  std::size_t szelesseg_ = 0;  // the pieces of every row, while all are alike
};

// The rows of one relation, all their pieces in a single array, with
// sorHatarok where each ends.
class adatsorTar {
 public:
  class iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = adatsor;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = adatsor;

    iterator() = default;
    iterator(const adatsorTar* tar, std::size_t i) : tar_(tar), i_(i) {}
    adatsor operator*() const { return (*tar_)[i_]; }
    iterator& operator++() {
      ++i_;
      return *this;
    }
    iterator operator++(int) {
      iterator elozo = *this;
      ++i_;
      return elozo;
    }
    bool operator==(const iterator& masik) const { return i_ == masik.i_; }

   private:
    const adatsorTar* tar_ = nullptr;
    std::size_t i_ = 0;
  };

  adatsorTar() : t_(std::make_shared<tar>()) {}

  // Rows that `forras` makes whenever they are walked (see bejar), and that
  // are kept only once a row is asked for by its number. A relation of the
  // file that the query never reads, or an operator's result that is only
  // written, is never held.
  explicit adatsorTar(sorForras forras) : adatsorTar() {
    t_->sorok = forras.sorok();
    t_->forras = std::move(forras);
  }
  // Rows are never copied: a relation that keeps another's rows shares them.
  adatsorTar(const adatsorTar&) = delete;
  adatsorTar& operator=(const adatsorTar&) = delete;
  // A store moved from may only be assigned to or destroyed.
  adatsorTar(adatsorTar&&) noexcept = default;
  adatsorTar& operator=(adatsorTar&&) noexcept = default;

  // The same rows without copying them, for a relation that keeps its
  // operand's rows as they are (a rename). Neither store may change after.
  adatsorTar megosztott() const { return adatsorTar(t_); }
  // The same rows for another thread to walk while this store may be built
  // (see tart): rows still to be made are made by a state of their own.
  // REQUIRES: the store is not being built now, and the rows it is made from
  // (a projection's, a product's) are not built while the copy is walked.
  adatsorTar fuggetlen() const {
    if (!t_->forras) return megosztott();
    auto t = std::make_shared<tar>();
    t->sorok = t_->sorok;
    t->forras = t_->forras;
    t->vetitesAlap = t_->vetitesAlap;
    t->szorzatAlap = t_->szorzatAlap;
    t->ertekek = t_->ertekek;
    t->szoveg = t_->szoveg;
    return adatsorTar(std::move(t));
  }
  // True when `masik` is this store or shares its rows.
  bool kozos(const adatsorTar& masik) const { return t_ == masik.t_; }

  // Rows that pick the values at `helyek` of every row of `alap`, each value
  // a piece of its own: a projection. A projection of them picks from
  // `alap` directly, so nested projections cost one level each, not one per
  // level below them.
  struct vetites {
    std::shared_ptr<const adatsorTar> alap;
    std::vector<std::size_t> helyek;
  };
  adatsorTar(sorForras forras, std::shared_ptr<const vetites> v) : adatsorTar(std::move(forras)) {
    t_->vetitesAlap = std::move(v);
  }
  // Where these rows pick their values from, or nullptr.
  const vetites* vetitesbol() const { return t_->vetitesAlap.get(); }

  // The rows of a product: every combination of one row of each factor, the
  // first factor's rows outermost, each row the pieces of its factors' rows
  // in order. A product of products lists the factors of both, as its rows
  // are the same. `oszlopok` is the number of a factor's columns.
  struct tenyezo {
    std::shared_ptr<const adatsorTar> sorok;
    std::size_t oszlopok;
  };
  using szorzat = std::vector<tenyezo>;
  adatsorTar(sorForras forras, std::shared_ptr<const szorzat> s) : adatsorTar(std::move(forras)) {
    t_->szorzatAlap = std::move(s);
  }
  // The factors these rows combine, or nullptr.
  const szorzat* szorzatbol() const { return t_->szorzatAlap.get(); }

  // How many values the rows hold, where the maker of a store knew it
  // without making them (the reader counts a relation's commas as it reads).
  struct ertekTartomany {
    std::size_t legkevesebb;
    std::size_t legtobb;
  };
  adatsorTar(sorForras forras, ertekTartomany t) : adatsorTar(std::move(forras)) {
    t_->ertekek = t;
  }
  const std::optional<ertekTartomany>& ertekTartomanya() const { return t_->ertekek; }
  // Says it for rows held, where their maker knows it without counting.
  void ertekTartomanyKozol(std::optional<ertekTartomany> t) { t_->ertekek = t; }

  // Rows that are the lines of a text, as a relation of the file has them
  // (see sorokSzovegbol): any run of its lines can be walked on its own.
  adatsorTar(std::string_view szoveg, std::size_t sorok, ertekTartomany t);
  // That text, or nothing for rows of another kind.
  const std::optional<std::string_view>& szovegbol() const { return t_->szoveg; }

  // False while the rows are still to be made.
  bool kesz() const { return !t_->forras; }
  // Makes and keeps the rows now, for a reader that will ask for them by
  // number.
  void tart() const {
    if (t_->forras) epit();
  }

  std::size_t size() const { return t_->sorok; }
  std::size_t darabSzam() const { return t_->forras ? t_->forras.darabok() : t_->darabok.size(); }
  bool empty() const { return size() == 0; }
  adatsor operator[](std::size_t i) const {
    if (t_->forras) epit();
    return t_->hatarok.sor(t_->darabok.data(), i);
  }
  iterator begin() const { return {this, 0}; }
  iterator end() const { return {this, size()}; }

  // Hands every row to `f`, in order. Rows not cut or made yet are handed
  // one at a time and not kept, so writing a relation that nothing else
  // reads takes no memory for its rows.
  template <class F>
  void bejar(F f) const {
    if (t_->forras) {
      t_->forras.bejar([&f](adatsor sor) { f(sor); });
    } else {
      for (std::size_t i = 0; i < t_->sorok; ++i) f((*this)[i]);
    }
  }

  // The parts that make the rows still to be made (see sorForras::reszek),
  // or nullptr where they are made whole or are made already.
  const std::vector<sorForras::keszito>* reszekbol() const {
    return t_->forras && !t_->forras.reszek().empty() ? &t_->forras.reszek() : nullptr;
  }
  // The same parts as runs of lines (see sorForras::futamReszek), or nullptr.
  const std::vector<sorForras::futamKeszito>* futamReszekbol() const {
    return t_->forras && !t_->forras.futamReszek().empty() ? &t_->forras.futamReszek() : nullptr;
  }

  // Hands the first `n` rows to `f`, in order: rows still to be made stop
  // being made after them, so a view of a product's first rows costs those.
  template <class F>
  void bejarElso(std::size_t n, F f) const {
    if (!t_->forras) {
      for (std::size_t i = 0; i < std::min(n, t_->sorok); ++i) f((*this)[i]);
      return;
    }
    struct eleg {};
    std::size_t i = 0;
    if (n == 0) return;
    try {
      t_->forras.bejar([&](adatsor sor) {
        f(sor);
        if (++i == n) throw eleg{};
      });
    } catch (const eleg&) {
      // the rows asked for are out
    }
  }

  void reserve(std::size_t sorok, std::size_t darabok) {
    t_->darabok.reserve(darabok);
    t_->hatarok.reserve(sorok);
  }
  // The room reserved for pieces, for a filling that brings its pages in
  // ahead of it (see elotteBehoz).
  elotteBehoz darabHelyBehoz() const {
    return elotteBehoz(t_->darabok.data(), t_->darabok.capacity() * sizeof(std::string_view));
  }
  // REQUIRES: `sor` is not a row of this store.
  void push_back(adatsor sor) {
    t_->darabok.insert(t_->darabok.end(), sor.begin(), sor.end());
    sorLezar();
  }
  // Builds a row piece by piece: the pieces added since the last call become
  // one row.
  void darabHozzaad(std::string_view darab) { t_->darabok.push_back(darab); }
  void sorLezar() {
    tar& t = *t_;
    t.hatarok.lezar(t.sorok++, t.darabok.size());
  }

 private:
  struct tar {
    nagyTomb<std::string_view> darabok;
    sorHatarok<nagyTomb<std::size_t>> hatarok;
    std::size_t sorok = 0;
    sorForras forras;                            // rows still to be made, while set
    std::shared_ptr<const vetites> vetitesAlap;  // set for a projection
    std::shared_ptr<const szorzat> szorzatAlap;  // set for a product
    std::optional<ertekTartomany> ertekek;       // set where known before the rows are made
    std::optional<std::string_view> szoveg;      // set for the lines of a text
  };

  explicit adatsorTar(std::shared_ptr<tar> t) : t_(std::move(t)) {}

  // Making the rows changes no row anybody has seen, so it may happen on the
  // first read, through a store that is const.
  void epit() const {
    adatsorTar ide(t_);
    const sorForras forras = std::exchange(t_->forras, sorForras());
    t_->sorok = 0;
    ide.reserve(forras.sorok(), forras.darabok());
    // Every piece reserved is filled, now.
    nagyBehoz(t_->darabok.data(), forras.darabok() * sizeof(std::string_view));
    forras.bejar([&ide](adatsor sor) { ide.push_back(sor); });
  }

  std::shared_ptr<tar> t_;
};

inline adatsorTar::adatsorTar(std::string_view szoveg, std::size_t sorok, ertekTartomany t)
    : adatsorTar(sorForras([szoveg](const sorForras::sorFogado& f) { sorokSzovegbol(szoveg, f); },
                           sorok, sorok),
                 t) {
  t_->szoveg = szoveg;
}

// Reads a store's rows one at a time, in order, for a walk beside another
// one (a merge). The lines of a text not cut yet are read as it goes, so
// that a relation of the file needs no array of its rows for it.
class sorMutato {
 public:
  explicit sorMutato(const adatsorTar& t) : tar_(t), n_(t.size()) {
    if (const auto& szoveg = t.szovegbol(); szoveg && !t.kesz()) {
      p_ = szoveg->data();
      vege_ = p_ + szoveg->size();
      szovegbol_ = true;
      if (n_ > 0) olvas();
    }
  }

  bool vege() const { return i_ == n_; }
  // Valid until the next step.
  adatsor operator*() const { return szovegbol_ ? sorAdatsora(sor_) : tar_[i_]; }
  void lep() {
    if (++i_ == n_ || !szovegbol_) return;
    p_ = sorveg_ + 1;
    olvas();
  }

 private:
  // Cuts the line at p_ as soronkent does.
  void olvas() {
    sorveg_ = jelKeres<'\n'>(p_, p_, vege_);
    sor_ = sorKivag(p_, sorveg_);
  }

  const adatsorTar& tar_;
  std::size_t n_;
  std::size_t i_ = 0;
  bool szovegbol_ = false;        // the lines of its text, else rows by number
  const char* p_ = nullptr;       // where the current line starts
  const char* sorveg_ = nullptr;  // where it ends
  const char* vege_ = nullptr;
  std::string_view sor_;
};

struct tabla {
  nevLanc nev;
  std::vector<cimke> cimkek;
  adatsorTar adatsorok;
};

// The names of its columns, in order.
inline std::vector<std::string_view> oszlopnevek(const tabla& t) {
  std::vector<std::string_view> nevek;
  nevek.reserve(t.cimkek.size());
  for (const cimke& c : t.cimkek) nevek.push_back(c.nev);
  return nevek;
}

// The relations of the input file, in file order.
using tablak = std::vector<tabla>;

// A relation of the input (not owned) or one an operator built.
using tablaPtr = std::shared_ptr<const tabla>;
