// Rows that are made whenever they are walked, never kept: a relation of the
// file cut from its lines, a product, a projection, a selection's picks. A
// source promises how many rows and pieces it makes, so that its relation
// knows its size before a row is made; walking it checks the promise.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "sorok/adatsor.h"

class sorForras {
 public:
  // Takes the rows a source hands out, one at a time and in order.
  using sorFogado = std::function<void(adatsor)>;
  using keszito = std::function<void(const sorFogado&)>;
  // Takes rows that are lines of the file as runs of those lines, one right
  // after another (see utanaKovetkezik), each as the text from its first
  // line's start to its last line's end: the run's rows are its lines as
  // soronkent cuts them, or, where it is no text sorokKiir writes (see
  // sorkentIrhato), the run itself, a row's line as it stands.
  using futamFogado = std::function<void(std::string_view)>;
  using futamKeszito = std::function<void(const futamFogado&)>;

  sorForras() = default;
  sorForras(keszito k, std::size_t sorok, std::size_t darabok)
      : keszito_(std::move(k)), sorok_(sorok), darabok_(darabok) {}
  // The same, where the rows can also be made in parts (see reszek), and
  // perhaps as runs of lines (see futamReszek).
  sorForras(keszito k, std::vector<keszito> reszek, std::size_t sorok, std::size_t darabok,
            std::vector<futamKeszito> futamReszek = {})
      : keszito_(std::move(k)),
        reszek_(std::move(reszek)),
        futamReszek_(std::move(futamReszek)),
        sorok_(sorok),
        darabok_(darabok) {}

  explicit operator bool() const { return static_cast<bool>(keszito_); }
  std::size_t sorok() const { return sorok_; }
  std::size_t darabok() const { return darabok_; }

  // Hands every row to `f`, in order. Throws std::logic_error, after the
  // last row, when the rows or pieces made are not those promised.
  void bejar(const sorFogado& f) const;

  // Parts that make the same rows: walked one after another, in order, they
  // hand out the rows bejar does. Each may be walked on any thread, beside
  // the others, and makes no more rows than a share of one relation's, or
  // than a few MiB of text hold, so that a writer can make a part's text
  // whole. Empty where the rows are not cut so.
  const std::vector<keszito>& reszek() const { return reszek_; }
  // The same parts, each handing its rows as runs of lines (see
  // futamFogado), so that a writer takes lines found one after another
  // whole, not row by row. Empty where the rows are not lines of the file.
  const std::vector<futamKeszito>& futamReszek() const { return futamReszek_; }

 private:
  keszito keszito_;
  std::vector<keszito> reszek_;
  std::vector<futamKeszito> futamReszek_;
  std::size_t sorok_ = 0;
  std::size_t darabok_ = 0;
};

// Hands the rows of a run of lines to `f` (see sorForras::futamFogado).
void futamSorai(std::string_view futam, const sorForras::sorFogado& f);
