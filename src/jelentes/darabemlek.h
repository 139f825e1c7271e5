// The text of a product's pieces as the report writes them, for pieces that
// recur: a row of a later factor recurs in every row of the first that it
// is joined to, and a row of the first in every row it makes. A piece
// written lately is copied as it was written, not cut into values again.
//
// Pieces are told apart by where they lie, so a table must not outlive the
// texts they lie in: one table serves one report.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "sorok/adatsor.h"

class darabEmlek {
 public:
  // Writes `darab` and `vegul` through `iro` as sorokKiir(darab, iro, vegul)
  // does. `Iro` writes straight into memory at `hova`.
  template <class Iro>
  void ir(std::string_view darab, char vegul, Iro& iro) {
    if (!hasznos_) {
      sorokKiir(darab, iro, vegul);
      return;
    }
    if (++probak_ == kProba) merlegel();
    if (rekeszek_.empty()) {
      rekeszek_.resize(kRekeszek);
      szoveg_.reserve(kSzovegMeret);
    }
    // Two slots a piece may take: two pieces that meet at one do not drive
    // each other out.
    const std::size_t i = rekeszSzama(darab.data());
    for (const std::size_t j : {i, i ^ 1}) {
      const rekesz& r = rekeszek_[j];
      if (r.eleje == darab.data() && r.hossz == darab.size()) {
        std::memcpy(iro.hova, szoveg_.data() + r.hol, r.irt);
        iro.hova += r.irt;
        iro.ir(vegul);
        ++talalat_;
        return;
      }
    }
    char* const hova = iro.hova;
    sorokKiir(darab, iro, vegul);
    megjegyez(rekeszek_[rekeszek_[i].eleje == nullptr ? i : i ^ 1], darab,
              {hova, static_cast<std::size_t>(iro.hova - hova) - 1});
  }

 private:
  static constexpr std::size_t kRekeszek = std::size_t{1} << 13;
  // The most text kept: a few thousand pieces, as a report of a product
  // of small relations needs them, in little memory.
  static constexpr std::size_t kSzovegMeret = std::size_t{1} << 17;
  // Every this many pieces, a table whose hits are fewer than a quarter of
  // them stops being asked: its rows' pieces do not recur.
  static constexpr std::size_t kProba = std::size_t{1} << 13;

  struct rekesz {
    const char* eleje = nullptr;  // where the piece lies
    std::size_t hossz = 0;
    std::uint32_t hol = 0;  // where its text lies in szoveg_
    std::uint32_t irt = 0;  // that text's length
  };

  static std::size_t rekeszSzama(const char* p) {
    const auto h = reinterpret_cast<std::uintptr_t>(p) * 0x9e3779b97f4a7c15u;
    return static_cast<std::size_t>(h >> 40) % kRekeszek;
  }

  void merlegel() {
    hasznos_ = 4 * talalat_ >= probak_;
    probak_ = talalat_ = 0;
  }

  // Keeps the text `irt` that `darab` was written as, in place of the piece
  // that `r` held. Once the text kept is full, all of it is let go: the
  // pieces that recur are kept again as they come.
  void megjegyez(rekesz& r, std::string_view darab, std::string_view irt) {
    if (irt.size() > kSzovegMeret) return;
    if (szoveg_.size() + irt.size() > kSzovegMeret) {
      szoveg_.clear();
      std::fill(rekeszek_.begin(), rekeszek_.end(), rekesz{});
    }
    r = {darab.data(), darab.size(), static_cast<std::uint32_t>(szoveg_.size()),
         static_cast<std::uint32_t>(irt.size())};
    szoveg_.append(irt);
  }

  std::vector<rekesz> rekeszek_;  // made when first asked
  std::string szoveg_;
  bool hasznos_ = true;
  std::size_t probak_ = 0;  // pieces asked for since the last check
  std::size_t talalat_ = 0;
};
