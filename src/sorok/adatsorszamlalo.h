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

#include "alap/ketszalon.h"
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
  // away one copy of it and calls kivesz(fel, i, sor, elvett): elvett is
  // false when no copy was left. Lines of a text not cut yet are walked from
  // the first as they come, and not held. Where the rows are many and may
  // be read from two threads at once, each walks them all and takes those
  // of one half of the hashes: every copy of a row is then taken by the same
  // thread, in turn. kivesz is then called from both threads at once, `fel`
  // 0 on this one and 1 on the other; else always with 0.
  template <class F>
  void elveszMind(const adatsorTar& sorok, bool hatulrol, F kivesz) {
    const auto elvesz = [this, &kivesz](std::size_t fel) {
      return [this, &kivesz, fel](std::size_t i, adatsor sor, std::uint64_t h) {
        rekesz& r = keres(sor, h);
        const bool elvett = r.darab != 0;
        if (elvett) --r.darab;
        kivesz(fel, i, sor, elvett);
      };
    };
    if (sorok.size() < ketSzalHatar || !(sorok.kesz() || (!hatulrol && sorok.szovegbol()))) {
      sorbanHasitva(sorok, hatulrol, fele::mind, elvesz(0));
      return;
    }
    ketSzalon([&] { sorbanHasitva(sorok, hatulrol, fele::also, elvesz(0)); },
              [&] { sorbanHasitva(sorok, hatulrol, fele::felso, elvesz(1)); });
  }

  // The fewest rows that elveszMind takes on two threads. Tests set it lower.
  static std::size_t ketSzalHatar;

 private:
  static constexpr std::uint32_t kUres = static_cast<std::uint32_t>(-1);

  struct rekesz {
    std::uint32_t ujjlenyomat = 0;  // the high half of the row's hash
    // The first row counted here: its number, or where its line starts in
    // szoveg_; kUres in a free slot.
    std::uint32_t sor = kUres;
    std::uint32_t darab = 0;
  };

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

  // The rows a walk takes, by their hash: all, or those of one half of
  // the hashes. Two threads that take a half each only read the slots of
  // the other's rows (see elveszMind), and change only their own.
  enum class fele { mind, also, felso };
  static bool felebe(fele f, std::uint64_t h) {
    return f == fele::mind || ((h >> 63) != 0) == (f == fele::felso);
  }

  // Hands every row of `sorok` that `fel` takes, with its number and its
  // hash, to `f`, from the last when `hatulrol`. Each probe misses the cache
  // at its slot, at the row counted there (where rows are held by number)
  // and at that row's text, so these are asked for early, each a few steps
  // ahead of the next, and the misses of several rows overlap.
  template <class F>
  void sorbanHasitva(const adatsorTar& sorok, bool hatulrol, fele fel, F f) const {
    const std::size_t n = sorok.size();
    if (hatulrol || !sorok.szovegbol() || sorok.kesz()) {
      lepesenkent(
          n, [&](std::size_t k) { return sorok[hatulrol ? n - 1 - k : k]; },
          [&](std::size_t k) { return hatulrol ? n - 1 - k : k; }, fel, f);
      return;
    }
    // The lines read ahead of the step, kept until it has been taken.
    sorMutato mutato(sorok);
    std::array<std::string_view, 2 * kElore> olvasottak{};
    std::size_t olvasott = 0;
    const auto sora = [&](std::size_t k) {
      for (; olvasott <= k; ++olvasott, mutato.lep())
        olvasottak[olvasott % olvasottak.size()] = (*mutato)[0];
      return sorAdatsora(olvasottak[k % olvasottak.size()]);
    };
    lepesenkent(
        n, sora, [](std::size_t k) { return k; }, fel, f);
  }

  // Steps ahead: the slot. Where the slots outgrow the cache, each is a
  // miss to memory, and eight steps kept too few of them under way.
  static constexpr std::size_t kElore = 16;
  // The walk of sorbanHasitva over n steps: step k's row is sora(k), asked
  // for with k rising (a few steps ahead, then at the step), and its number
  // sorszam(k). Only the rows `fel` takes are looked up and handed on.
  template <class S, class N, class F>
  void lepesenkent(std::size_t n, S sora, N sorszam, fele fel, F f) const {
    constexpr std::size_t kSor = 5;     // the pieces of the row counted in it
    constexpr std::size_t kSzoveg = 2;  // their text
    std::array<std::uint64_t, kElore> hasitasok{};
    // The row first counted in the slot a hash leads to, when its hash may match.
    const auto parja = [this, fel](std::uint64_t h) -> const rekesz* {
      if (!felebe(fel, h)) return nullptr;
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
        if (felebe(fel, h)) elore(&rekeszek_[h & maszk_]);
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
      if (felebe(fel, h)) f(sorszam(k), sora(k), h);
    }
  }

  // The slot that holds `sor`'s count, or the empty slot where it would go.
  rekesz& keres(adatsor sor, std::uint64_t h) {
    const std::uint32_t u = ujjlenyomat(h);
    for (std::size_t i = h & maszk_;; i = (i + 1) & maszk_) {
      rekesz& r = rekeszek_[i];
      if (r.sor == kUres || (r.ujjlenyomat == u && ugyanaz(r, sor))) return r;
    }
  }

  const adatsorTar& sorok_;
  std::optional<std::string_view> szoveg_;
  std::size_t maszk_;
  nagyTomb<rekesz> rekeszek_;
};
