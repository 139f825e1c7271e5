// How the rows of a relation are made: the factors of a product, or the
// relation's rows as one factor, and how many values their rows hold.
//
// A product row holds the values of its factors' rows one after another, so
// a position of the product's columns names a column of one factor only
// while every factor before the last holds exactly as many values in each
// row as it has columns. Otherwise the values of the later factors shift.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "sorok/tabla.h"

class szorzatAlak {
 public:
  struct tenyezo {
    std::shared_ptr<const adatsorTar> sorok;
    std::size_t oszlopok = 0;
    std::size_t legkevesebb = 0;  // the fewest values a row holds
    bool egyforma = true;         // every row holds `oszlopok` values
  };

  // Reads nothing yet: the factors are walked when first asked about.
  explicit szorzatAlak(const tabla& r);

  // The factors, in the product's order, each walked once on the first call.
  const std::vector<tenyezo>& tenyezok() const;
  // The relation's rows, whole.
  const std::shared_ptr<const adatsorTar>& egesz() const { return egesz_; }
  // True when there are several factors and a position names one factor's
  // column in every row.
  bool tagolhato() const;

  struct rovidSor {
    std::size_t sorszam;  // from 0, in the product's order
    std::size_t ertekek;  // the values it holds
  };
  // The first row that holds no value at position `hely`, if any.
  std::optional<rovidSor> elsoRovid(std::size_t hely) const;

 private:
  std::shared_ptr<const adatsorTar> egesz_;
  mutable std::vector<tenyezo> tenyezok_;
  mutable bool megszamolt_ = false;
};
