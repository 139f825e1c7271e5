#include "kivalasztas.h"

#include <vector>

#include "adatsorszamlalo.h"
#include "keret.h"
#include "sormuveletek.h"

namespace {

// The rows of r that `jelek` marks, in r's order: picked as they are
// written, and kept only once a row is asked for by number.
adatsorTar kivalogat(nagyTomb<std::uint8_t> jelek, const tabla& r) {
  std::size_t sorok = 0;
  std::size_t darabok = 0;
  for (std::size_t i = 0; i < jelek.size(); ++i) {
    if (jelek[i] == 0) continue;
    ++sorok;
    darabok += r.adatsorok[i].size();
  }
  if (sorok == r.adatsorok.size()) return r.adatsorok.megosztott();
  const auto rs = std::make_shared<const adatsorTar>(r.adatsorok.megosztott());
  const auto jel = std::make_shared<const nagyTomb<std::uint8_t>>(std::move(jelek));
  const auto keszito = [rs, jel](const sorForras::sorFogado& f) {
    std::size_t i = 0;
    rs->bejar([&](adatsor sor) {
      if ((*jel)[i++] != 0) f(sor);
    });
  };
  return adatsorTar(sorForras(keszito, sorok, darabok));
}

// r's pieces per row, rounded up.
std::size_t darabPerSor(const tabla& r) {
  return r.adatsorok.empty() ? 0 : (r.adatsorok.darabSzam() - 1) / r.adatsorok.size() + 1;
}

}  // namespace

kivalasztas::ptr kivalasztas::jelol(nevLanc nev, nagyTomb<std::uint8_t> jelek) {
  auto k = std::make_shared<kivalasztas>();
  k->nev_ = std::move(nev);
  for (const std::uint8_t j : jelek) k->legfeljebb_ += j;
  k->jelek_ = std::move(jelek);
  return k;
}

kivalasztas::ptr kivalasztas::osszekot(bool es, nevLanc nev, const ptr& r1, const ptr& r2) {
  auto k = std::make_shared<kivalasztas>();
  k->nev_ = std::move(nev);
  k->es_ = es;
  k->legfeljebb_ = es ? r1->legfeljebb_ : osszeg(r1->legfeljebb_, r2->legfeljebb_);
  k->sorrendben_ = es && r1->sorrendben_;
  // An operand's marks are needed later only to build it, when it is in r's
  // order and the result is not. The result's marks take the place of marks
  // no longer needed, as fresh memory is slow to come by.
  const auto kell = [&k](const kivalasztas& o) { return !k->sorrendben_ && o.sorrendben_; };
  nagyTomb<std::uint8_t> ujJelek;
  nagyTomb<std::uint8_t>& ide = !kell(*r1)   ? r1->jelek_
                                : !kell(*r2) ? r2->jelek_
                                             : (ujJelek.resize(r1->jelek_.size()), ujJelek);
  for (std::size_t i = 0; i < ide.size(); ++i) {
    ide[i] = es ? r1->jelek_[i] & r2->jelek_[i] : r1->jelek_[i] | r2->jelek_[i];
  }
  k->jelek_ = std::move(ide);
  if (!k->sorrendben_) {
    k->bal_ = r1;
    k->jobb_ = r2;
    if (!kell(*r1)) r1->jelek_ = {};
    if (!kell(*r2)) r2->jelek_ = {};
  }
  return k;
}

// Builds without recursion: a selection waits on the stack until the
// operands it is built from are.
tablaPtr kivalasztas::kifejt(const ptr& gyoker, const tabla& r) {
  std::vector<kivalasztas*> verem{gyoker.get()};
  while (!verem.empty()) {
    kivalasztas& k = *verem.back();
    if (k.sorok_) {
      verem.pop_back();
      continue;
    }
    if (k.sorrendben_) {
      k.sorok_ = std::make_shared<const tabla>(
          tabla{std::move(k.nev_), r.cimkek, kivalogat(std::move(k.jelek_), r)});
      verem.pop_back();
      continue;
    }
    const std::size_t elotte = verem.size();
    if (!k.jobb_->sorok_) verem.push_back(k.jobb_.get());
    if (!k.bal_->sorok_) verem.push_back(k.bal_.get());
    if (verem.size() != elotte) continue;
    const tabla& a = *k.bal_->sorok_;
    const tabla& b = *k.jobb_->sorok_;
    k.sorok_ = std::make_shared<const tabla>(
        tabla{std::move(k.nev_), r.cimkek, k.es_ ? metszetSorok(a, b) : unionSorok(a, b)});
    k.bal_.reset();
    k.jobb_.reset();
    verem.pop_back();
  }
  return gyoker->sorok_;
}

std::size_t kivalasztas::hasonlitasBecsles(const tabla& r) {
  return osszeg(meret(r), r.adatsorok.size());
}

std::size_t kivalasztas::osszekotesBecsles(const ptr& r1, const ptr& r2, const tabla& r) {
  const std::size_t sorokBajt = osszeg(r1->sorokBecsles(r), r2->sorokBecsles(r));
  return osszeg(osszeg(sorokBajt, adatsorSzamlalo::meret(r2->legfeljebb_)), r.adatsorok.size());
}

std::size_t kivalasztas::sorokBecsles(const tabla& r) const {
  return sorokMerete(legfeljebb_, szorzat(legfeljebb_, darabPerSor(r)), r.cimkek.size());
}
