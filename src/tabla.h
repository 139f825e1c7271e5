// The records every unit shares: a relation is a name, its columns and a bag
// of rows.
//
// A row is kept as written, not as values: a list of pieces of the input
// file's text, each cut into values at every comma when read. A row of the
// file is one piece, its line; a product row is the pieces of both rows; a
// projected row is one piece per value. Pieces point into the input text,
// which outlives every relation, so no operator copies a value's bytes and a
// relation of a million rows costs one or two arrays, not a million values.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "memoria.h"
#include "szoveg.h"

struct cimke {
  std::string nev;
  std::string tipus;  // as written in the file; only "int" means anything
};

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

// The rows of one relation, all their pieces in a single array. While every
// row has the same number of pieces (a relation of the file has one per row)
// no row boundaries are stored at all.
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

  // Adds one line of a relation block as a row.
  using sorAlakito = void (*)(std::string_view sor, adatsorTar& ide);
  // The rows of a relation block (a header line, then one line per row), cut
  // by `alakit` the first time anything asks for them. A relation the query
  // never reads is never cut: the report writes it from the text.
  adatsorTar(std::string_view blokk, sorAlakito alakit) : adatsorTar() {
    t_->blokk = blokk;
    t_->alakit = alakit;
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
  // True when `masik` is this store or shares its rows.
  bool kozos(const adatsorTar& masik) const { return t_ == masik.t_; }

  // False while the rows of a block are still to be cut.
  bool vagott() const { return t_->alakit == nullptr; }

  std::size_t size() const {
    vag();
    return t_->sorok;
  }
  std::size_t darabSzam() const {
    vag();
    return t_->darabok.size();
  }
  bool empty() const { return size() == 0; }
  adatsor operator[](std::size_t i) const {
    vag();
    const tar& t = *t_;
    if (t.vegek.empty()) return {t.darabok.data() + i * t.szelesseg, t.szelesseg};
    const std::size_t eleje = i == 0 ? 0 : t.vegek[i - 1];
    return {t.darabok.data() + eleje, t.vegek[i] - eleje};
  }
  iterator begin() const { return {this, 0}; }
  iterator end() const { return {this, size()}; }

  // Hands every row to `f`, in order. Rows not cut yet are cut one line at a
  // time and not kept, so writing a relation that nothing else reads takes
  // no memory for its rows.
  template <class F>
  void bejar(F f) const {
    if (t_->alakit == nullptr) {
      for (std::size_t i = 0; i < t_->sorok; ++i) f((*this)[i]);
      return;
    }
    // A small store, emptied every so many rows, so that it stays in the cache.
    constexpr std::size_t kCsomag = 1024;
    adatsorTar sorai;
    tar& csomag = *sorai.t_;
    std::size_t atadott = 0;
    sorolvaso olvaso(t_->blokk);
    olvaso.kovetkezo();  // the header
    while (!olvaso.vege()) {
      t_->alakit(olvaso.kovetkezo(), sorai);
      for (; atadott < csomag.sorok; ++atadott) f(sorai[atadott]);
      if (csomag.sorok >= kCsomag) {
        csomag.darabok.clear();
        csomag.vegek.clear();
        csomag.sorok = 0;
        atadott = 0;
      }
    }
  }

  void reserve(std::size_t sorok, std::size_t darabok) {
    t_->darabok.reserve(darabok);
    if (!t_->vegek.empty()) t_->vegek.reserve(sorok);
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
    // Rows of the width of those before them, as a relation of the file has
    // them, only count.
    if (t.vegek.empty() && t.darabok.size() == (t.sorok + 1) * t.szelesseg) {
      ++t.sorok;
      return;
    }
    const std::size_t szelesseg =
        t.darabok.size() - (t.vegek.empty() ? t.sorok * t.szelesseg : t.vegek.back());
    if (t.sorok == 0) t.szelesseg = szelesseg;
    if (t.vegek.empty() && szelesseg != t.szelesseg) {
      for (std::size_t i = 1; i <= t.sorok; ++i) t.vegek.push_back(i * t.szelesseg);
    }
    if (!t.vegek.empty()) t.vegek.push_back(t.darabok.size());
    ++t.sorok;
  }

 private:
  struct tar {
    nagyTomb<std::string_view> darabok;
    nagyTomb<std::size_t> vegek;  // where each row's pieces end; empty while all are alike
    std::size_t szelesseg = 0;    // the pieces of every row, while all are alike
    std::size_t sorok = 0;
    std::string_view blokk;  // rows still to be cut, while `alakit` is set
    sorAlakito alakit = nullptr;
  };

  explicit adatsorTar(std::shared_ptr<tar> t) : t_(std::move(t)) {}

  // Cutting changes no row anybody has seen, so the rows may be cut on the
  // first read, through a store that is const.
  void vag() const {
    if (t_->alakit != nullptr) felbont();
  }
  void felbont() const {
    adatsorTar ide(t_);
    const sorAlakito alakit = std::exchange(t_->alakit, nullptr);
    sorolvaso olvaso(t_->blokk);
    olvaso.kovetkezo();  // the header
    const auto sorok = static_cast<std::size_t>(std::ranges::count(t_->blokk, '\n'));
    ide.reserve(sorok, sorok);
    while (!olvaso.vege()) alakit(olvaso.kovetkezo(), ide);
  }

  std::shared_ptr<tar> t_;
};

struct tabla {
  std::string nev;
  std::vector<cimke> cimkek;
  adatsorTar adatsorok;
};

// The relations of the input file, in file order.
using tablak = std::vector<tabla>;
