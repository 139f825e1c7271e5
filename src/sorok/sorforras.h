// Rows that are made whenever they are walked, never kept: a relation of the
// file cut from its lines, a product, a projection, a selection's picks. A
// source promises how many rows and pieces it makes, so that its relation
// knows its size before a row is made; walking it checks the promise.
#pragma once

#include <cstddef>
#include <functional>
#include <utility>

#include "sorok/adatsor.h"

class sorForras {
 public:
  // Takes the rows a source hands out, one at a time and in order.
  using sorFogado = std::function<void(adatsor)>;
  using keszito = std::function<void(const sorFogado&)>;

  sorForras() = default;
  sorForras(keszito k, std::size_t sorok, std::size_t darabok)
      : keszito_(std::move(k)), sorok_(sorok), darabok_(darabok) {}

  explicit operator bool() const { return static_cast<bool>(keszito_); }
  std::size_t sorok() const { return sorok_; }
  std::size_t darabok() const { return darabok_; }

  // Hands every row to `f`, in order. Throws std::logic_error, after the
  // last row, when the rows or pieces made are not those promised.
  void bejar(const sorFogado& f) const;

 private:
  keszito keszito_;
  std::size_t sorok_ = 0;
  std::size_t darabok_ = 0;
};
