// Counts the rows of a relation by value, so that a difference takes
// expected constant time per row instead of a search through the other
// operand. Open addressing with linear probing; each slot keeps its row's
// hash, so a probe reads one slot and compares rows only when hashes agree.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "alap/memoria.h"
#include "sorok/adatsor.h"
#include "sorok/tabla.h"

class adatsorSzamlalo {
 public:
  // Counts every row of `sorok`, which must outlive the counter.
  // Throws std::bad_alloc for four billion rows or more.
  explicit adatsorSzamlalo(const adatsorTar& sorok);

  // The bytes a counter of `sorok` rows takes.
  static std::size_t meret(std::size_t sorok);

  // For every row i of `sorok` in turn, from the last when `hatulrol`, takes
  // away one copy of it and calls kivesz(i, darabok, elvett) on this thread,
  // darabok being the row's pieces: elvett is false when no copy was left.
  // Lines of a text not cut yet are walked from the first as they come, and
  // not held. Where the rows are many and may be read in pieces, each row's
  // slot is found first, on two threads, each taking the next piece as it
  // is free (see rekeszeketKeres); the copies are then taken in turn, by
  // slot, with no row read again.
  template <class F>
  void elveszMind(const adatsorTar& sorok, bool hatulrol, F kivesz) {
    if (sorok.size() < ketSzalHatar || rekeszek_.size() >= kUres ||
        !(sorok.kesz() || (!hatulrol && sorok.szovegbol()))) {
      sorbanHasitva(sorok, hatulrol, [&](std::size_t i, adatsor sor, std::uint64_t h) {
        elvesz(keres(sor, h), i, sor.size(), kivesz);
      });
      return;
    }
    darabokbolElvesz(sorok, rekeszeketKeres(sorok), hatulrol, kivesz);
  }

  // The fewest rows that elveszMind finds on two threads. Tests set it lower.
  static std::size_t ketSzalHatar;
  // About this many rows, or bytes of lines, make a piece of rows whose
  // slots are found together (see rekeszeketKeres). Tests set it lower.
  static std::size_t darabMeret;

  // The bytes that elveszMind keeps while it takes away `sorok` rows: the
  // slot of each, where it finds them on two threads.
  static std::size_t elvevesMeret(std::size_t sorok) {
    return sorok < ketSzalHatar ? 0 : sorok * sizeof(std::uint32_t);
  }

 private:
  static constexpr std::uint32_t kUres = static_cast<std::uint32_t>(-1);

  struct rekesz {
    std::uint32_t ujjlenyomat = 0;  // the high half of the row's hash
    // The first row counted here: its number, or where its line starts in
    // szoveg_; kUres in a free slot.
    std::uint32_t sor = kUres;
    std::uint32_t darab = 0;
  };

  // Rows of those taken away, and the slot of each that was counted, or
  // kUres: lines of a text (`szoveg`), or held rows from number `eleje`.
  // The first row of a piece of lines is numbered once every piece's rows
  // are counted.
  struct darab {
    std::optional<std::string_view> szoveg;
    std::size_t eleje = 0;
    std::size_t sorok = 0;  // of held rows; lines are counted as they are found
    std::vector<std::uint32_t> helyek;
  };
  std::vector<darab> rekeszeketKeres(const adatsorTar& sorok) const;
  // Finds the slots of a piece's rows, as sorbanHasitva walks them.
  void darabotKeres(const adatsorTar& sorok, darab& d) const;

  // Takes the rows of `darabok` away in turn, by the slots found.
  template <class F>
  void darabokbolElvesz(const adatsorTar& sorok, const std::vector<darab>& darabok, bool hatulrol,
                        F& kivesz) {
    const auto darabotElvesz = [&](const darab& d) {
      const std::size_t n = d.helyek.size();
      // Each row's slot is asked for kElore rows before the row is taken.
      const auto elveszK = [&](std::size_t k) {
        const std::size_t kesobb = hatulrol ? (k >= kElore ? k - kElore : n) : k + kElore;
        if (kesobb < n && d.helyek[kesobb] != kUres) elore(&rekeszek_[d.helyek[kesobb]]);
        const std::uint32_t hely = d.helyek[k];
        const std::size_t i = d.eleje + k;
        elvesz(hely == kUres ? nincs_ : rekeszek_[hely], i, d.szoveg ? 1 : sorok[i].size(), kivesz);
      };
      if (hatulrol) {
        for (std::size_t k = n; k-- > 0;) elveszK(k);
      } else {
        for (std::size_t k = 0; k < n; ++k) elveszK(k);
      }
    };
    if (hatulrol) {
      for (auto d = darabok.rbegin(); d != darabok.rend(); ++d) darabotElvesz(*d);
    } else {
      for (const darab& d : darabok) darabotElvesz(d);
    }
  }

  // Takes away one copy of the row counted in `r`, if one is left.
  template <class F>
  static void elvesz(rekesz& r, std::size_t i, std::size_t darabok, F& kivesz) {
    const bool elvett = r.darab != 0;
    if (elvett) --r.darab;
    kivesz(i, darabok, elvett);
  }

  // Where the counted rows are the lines of a text shorter than kUres
  // bytes, the text: a slot then finds its row by where the line starts,
  // and the rows are neither held nor looked up by number, which would
  // cost an array of them and a cache miss per probe.
  static std::optional<std::string_view> soraiSzovegbol(const adatsorTar& sorok);

  // What a slot keeps of row i, `sor`, of the rows counted.
  std::uint32_t sorJele(std::size_t i, adatsor sor) const {
    return static_cast<std::uint32_t>(szoveg_ ? sor.front().data() - szoveg_->data() : i);
  }

  // True when `sor` has the values of the row counted in `r`; a line is cut
  // as the reader cuts it.
  bool ugyanaz(const rekesz& r, adatsor sor) const {
    if (!szoveg_) return egyenlo(sorok_[r.sor], sor);
    const char* const eleje = szoveg_->data() + r.sor;
    const std::string_view sora =
        sorKivag(eleje, jelKeres<'\n'>(eleje, eleje, szoveg_->data() + szoveg_->size()));
    return egyenlo(sorAdatsora(sora), sor);
  }

  // The row's hash: every value's bytes, quotes aside, spread over all bits.
  static std::uint64_t hasitas(adatsor sor);

  // Half as many slots again as rows, so that probes stay short.
  static std::size_t rekeszSzam(std::size_t sorok);

  static std::uint32_t ujjlenyomat(std::uint64_t h) { return static_cast<std::uint32_t>(h >> 32); }

  // Hands every row of `sorok`, with its number and its hash, to `f`, from
  // the last when `hatulrol`. Each probe misses the cache at its slot, at
  // the row counted there (where rows are held by number) and at that row's
  // text, so these are asked for early, each a few steps ahead of the next,
  // and the misses of several rows overlap.
  template <class F>
  void sorbanHasitva(const adatsorTar& sorok, bool hatulrol, F f) const {
    const std::size_t n = sorok.size();
    if (hatulrol || !sorok.szovegbol() || sorok.kesz()) {
      lepesenkent(
          n, [&](std::size_t k) { return sorok[hatulrol ? n - 1 - k : k]; },
          [&](std::size_t k) { return hatulrol ? n - 1 - k : k; }, f);
      return;
    }
    soraibanHasitva(*sorok.szovegbol(), n, f);
  }

  // The same for the `n` lines of `szoveg`, read as they come: those read
  // ahead of the step are kept until it has been taken.
  template <class F>
  void soraibanHasitva(std::string_view szoveg, std::size_t n, F f) const {
    const char* p = szoveg.data();
    const char* const vege = p + szoveg.size();
    std::array<std::string_view, 2 * kElore> olvasottak{};
    std::size_t olvasott = 0;
    const auto sora = [&](std::size_t k) {
      for (; olvasott <= k; ++olvasott) {
        const char* const sorveg = jelKeres<'\n'>(p, p, vege);
        olvasottak[olvasott % olvasottak.size()] = sorKivag(p, sorveg);
        p = sorveg + 1;
      }
      return sorAdatsora(olvasottak[k % olvasottak.size()]);
    };
    lepesenkent(
        n, sora, [](std::size_t k) { return k; }, f);
  }

  // Steps ahead: the slot. Where the slots outgrow the cache, each is a
  // miss to memory, and eight steps kept too few of them under way.
  static constexpr std::size_t kElore = 16;
  // The walk of sorbanHasitva over n steps: step k's row is sora(k), asked
  // for with k rising (a few steps ahead, then at the step), and its number
  // sorszam(k).
  template <class S, class N, class F>
  void lepesenkent(std::size_t n, S sora, N sorszam, F f) const {
    constexpr std::size_t kSor = 5;     // the pieces of the row counted in it
    constexpr std::size_t kSzoveg = 2;  // their text
    std::array<std::uint64_t, kElore> hasitasok{};
    // The row first counted in the slot a hash leads to, when its hash may match.
    const auto parja = [this](std::uint64_t h) -> const rekesz* {
      const rekesz& r = rekeszek_[h & maszk_];
      return r.sor != kUres && r.ujjlenyomat == ujjlenyomat(h) ? &r : nullptr;
    };
    // The same for the row `tav` steps behind step k, when there is one.
    const auto parjaHatrebb = [&](std::size_t k, std::size_t tav) -> const rekesz* {
      return k >= tav && k - tav < n ? parja(hasitasok[(k - tav) % kElore]) : nullptr;
    };
    const auto elokeszit = [&](std::size_t k) {
      if (k < n) {
        const std::uint64_t h = hasitas(sora(k));
        hasitasok[k % kElore] = h;
        elore(&rekeszek_[h & maszk_]);
      }
      // A line of szoveg_ is found with no row in between: its text is
      // asked for at the row's step.
      const rekesz* r = parjaHatrebb(k, kElore - kSor);
      if (r != nullptr && szoveg_) elore(szoveg_->data() + r->sor);
      if (r != nullptr && !szoveg_) elore(sorok_[r->sor].data());
      r = parjaHatrebb(k, kElore - kSzoveg);
      if (r != nullptr && !szoveg_ && !sorok_[r->sor].empty()) elore(sorok_[r->sor].front().data());
    };
    for (std::size_t k = 0; k < kElore; ++k) elokeszit(k);
    for (std::size_t k = 0; k < n; ++k) {
      const std::uint64_t h = hasitasok[k % kElore];
      elokeszit(k + kElore);
      f(sorszam(k), sora(k), h);
    }
  }

  // The number of the slot that holds `sor`'s count, or of the empty slot
  // where it would go.
  std::size_t helye(adatsor sor, std::uint64_t h) const {
    const std::uint32_t u = ujjlenyomat(h);
    for (std::size_t i = h & maszk_;; i = (i + 1) & maszk_) {
      const rekesz& r = rekeszek_[i];
      if (r.sor == kUres || (r.ujjlenyomat == u && ugyanaz(r, sor))) return i;
    }
  }
  rekesz& keres(adatsor sor, std::uint64_t h) { return rekeszek_[helye(sor, h)]; }

  const adatsorTar& sorok_;
  std::optional<std::string_view> szoveg_;
  std::size_t maszk_;
  nagyTomb<rekesz> rekeszek_;
  rekesz nincs_;  // the slot of a row that was not counted: no copy to take
};
