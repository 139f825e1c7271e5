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

#include <cstddef>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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
    // Values are short: a plain loop beats a library search call here.
    std::size_t vesszo = 0;
    while (vesszo < maradek_.size() && maradek_[vesszo] != ',') ++vesszo;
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

  std::size_t size() const { return sorok_; }
  std::size_t darabSzam() const { return darabok_.size(); }
  bool empty() const { return sorok_ == 0; }
  adatsor operator[](std::size_t i) const {
    if (vegek_.empty()) return {darabok_.data() + i * szelesseg_, szelesseg_};
    const std::size_t eleje = i == 0 ? 0 : vegek_[i - 1];
    return {darabok_.data() + eleje, vegek_[i] - eleje};
  }
  iterator begin() const { return {this, 0}; }
  iterator end() const { return {this, size()}; }

  void reserve(std::size_t sorok, std::size_t darabok) {
    darabok_.reserve(darabok);
    if (!vegek_.empty()) vegek_.reserve(sorok);
  }
  // REQUIRES: `sor` is not a row of this store.
  void push_back(adatsor sor) {
    darabok_.insert(darabok_.end(), sor.begin(), sor.end());
    sorLezar();
  }
  // Builds a row piece by piece: the pieces added since the last call become
  // one row.
  void darabHozzaad(std::string_view darab) { darabok_.push_back(darab); }
  void sorLezar() {
    const std::size_t szelesseg =
        darabok_.size() - (vegek_.empty() ? sorok_ * szelesseg_ : vegek_.back());
    if (sorok_ == 0) szelesseg_ = szelesseg;
    if (vegek_.empty() && szelesseg != szelesseg_) {
      for (std::size_t i = 1; i <= sorok_; ++i) vegek_.push_back(i * szelesseg_);
    }
    if (!vegek_.empty()) vegek_.push_back(darabok_.size());
    ++sorok_;
  }

 private:
  std::vector<std::string_view> darabok_;
  std::vector<std::size_t> vegek_;  // where each row's pieces end; empty while all are alike
  std::size_t szelesseg_ = 0;       // the pieces of every row, while all are alike
  std::size_t sorok_ = 0;
};

struct tabla {
  std::string nev;
  std::vector<cimke> cimkek;
  adatsorTar adatsorok;
};

// The relations of the input file, in file order.
using tablak = std::vector<tabla>;
