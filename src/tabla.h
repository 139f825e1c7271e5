// The records every unit shares: a relation is a name, its columns and a bag
// of rows, each row a list of value texts.
#pragma once

#include <cstddef>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct cimke {
  std::string nev;
  std::string tipus;  // as written in the file; only "int" means anything
};

// Value i belongs to column i; a row may be shorter or longer than the header.
// Values are views into the input file's text, which outlives every relation,
// so rows built by operators share the bytes of the rows they came from.
using adatsor = std::span<const std::string_view>;

// The rows of one relation, all their values in a single array: a million
// rows cost two allocations, not a million.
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

  std::size_t size() const { return vegek_.size(); }
  bool empty() const { return vegek_.empty(); }
  adatsor operator[](std::size_t i) const {
    const std::size_t eleje = i == 0 ? 0 : vegek_[i - 1];
    return {ertekek_.data() + eleje, vegek_[i] - eleje};
  }
  iterator begin() const { return {this, 0}; }
  iterator end() const { return {this, size()}; }

  void reserve(std::size_t sorok, std::size_t ertekek) {
    vegek_.reserve(sorok);
    ertekek_.reserve(ertekek);
  }
  // REQUIRES: `sor` is not a row of this store.
  void push_back(adatsor sor) {
    ertekek_.insert(ertekek_.end(), sor.begin(), sor.end());
    sorLezar();
  }
  // Builds a row value by value: the values added since the last call become
  // one row.
  void ertekHozzaad(std::string_view ertek) { ertekek_.push_back(ertek); }
  void sorLezar() { vegek_.push_back(ertekek_.size()); }

 private:
  std::vector<std::string_view> ertekek_;
  std::vector<std::size_t> vegek_;  // where each row's values end in ertekek_
};

struct tabla {
  std::string nev;
  std::vector<cimke> cimkek;
  adatsorTar adatsorok;
};

// The relations of the input file, in file order.
using tablak = std::vector<tabla>;
