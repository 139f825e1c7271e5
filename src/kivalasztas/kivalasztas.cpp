#include "kivalasztas/kivalasztas.h"

#include <utility>

kivalasztas::ptr kivalasztas::hasonlitas(nevLanc nev, tesztFv teszt, bool egyenloseg, std::size_t x,
                                         std::size_t y) {
  auto k = std::make_shared<kivalasztas>();
  k->nev_ = std::move(nev);
  k->teszt_ = teszt;
  k->egyenloseg_ = egyenloseg;
  k->x_ = x;
  k->y_ = y;
  return k;
}

kivalasztas::ptr kivalasztas::osszekot(bool es, nevLanc nev, ptr r1, ptr r2) {
  auto k = std::make_shared<kivalasztas>();
  k->nev_ = std::move(nev);
  k->es_ = es;
  k->sorrendben_ = es && r1->sorrendben_;
  k->bal_ = std::move(r1);
  k->jobb_ = std::move(r2);
  return k;
}

void kivalasztas::helye(std::string_view szoveg) {
  szoveg_ = szoveg;
  for (const ptr& o : {bal_, jobb_}) {
    if (o && o->szoveg_.empty()) o->szoveg_ = szoveg;
  }
}
