/*
 * Records evaluation steps as a tree kept in one vector, where operands are named by the indexes
 * felvesz returns. A step's result is given at once, made when first asked for, or absent; the
 * walks start from gyoker.
 */
#include "nezetek/naplo.h"

#include <algorithm>
#include <new>
#include <utility>

#include "alap/hiba.h"

std::size_t naplo::felvesz(csomopont c, tablaPtr eredmeny) {
  bejegyzesek_.push_back({std::move(c), std::move(eredmeny), nullptr});
  return bejegyzesek_.size() - 1;
}

std::size_t naplo::felvesz(csomopont c, keszito kesobb) {
  bejegyzesek_.push_back({std::move(c), nullptr, std::move(kesobb)});
  return bejegyzesek_.size() - 1;
}

std::size_t naplo::felvesz(csomopont c) {
  bejegyzesek_.push_back({std::move(c), nullptr, nullptr});
  return bejegyzesek_.size() - 1;
}

const tabla* naplo::eredmeny(std::size_t i) const {
  const bejegyzes& b = bejegyzesek_[i];
  if (b.kesobb) {
    // Taken out before it runs, so it runs once at most: after a failure this and later calls give
    // null.
    keszito k = std::exchange(b.kesobb, nullptr);
    try {
      b.eredmeny = k();
    } catch (const hiba&) {
    } catch (const std::bad_alloc&) {
    }
  }
  return b.eredmeny.get();
}

std::vector<naplo::latogatas> naplo::elorendben() const { return bejaras(true); }

std::vector<naplo::latogatas> naplo::utorendben() const { return bejaras(false); }

// Walked with a stack of its own: a query may nest 10,000 calls deep. The
// post-order is the pre-order of the operands taken last first, reversed.
std::vector<naplo::latogatas> naplo::bejaras(bool elore) const {
  std::vector<latogatas> sorrend;
  if (empty()) return sorrend;
  std::vector<latogatas> verem{{gyoker(), 0, true}};
  while (!verem.empty()) {
    const latogatas l = verem.back();
    verem.pop_back();
    sorrend.push_back(l);
    const std::vector<std::size_t>& o = bejegyzesek_[l.csomopont].c.operandusok;
    for (std::size_t k = 0; k < o.size(); ++k) {
      // For operands a, b the pre-order pushes b first and so pops a first. The post-order visits
      // root, b, a, which reversed is a, b, root.
      const std::size_t j = elore ? o.size() - 1 - k : k;
      // Judged by the operand's own place j, so the last one is marked alike in both orders.
      verem.push_back({o[j], l.melyseg + 1, j + 1 == o.size()});
    }
  }
  if (!elore) std::reverse(sorrend.begin(), sorrend.end());
  return sorrend;
}
