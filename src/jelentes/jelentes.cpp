#include "jelentes/jelentes.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <mutex>
#include <string>
#include <type_traits>
#include <vector>

#include "alap/szoveg.h"
#include "sorok/keret.h"
#include "sorok/sormuveletek.h"

namespace {

constexpr std::size_t kPufferMeret = std::size_t{1} << 20;

// Writes straight into memory that has room for the row (see sorLegfeljebb).
struct mutatoIro {
  char* hova;

  void ir(char c) { *hova++ = c; }
  // A short value is copied as one word when its piece's text lets it be read.
  void ir(std::string_view szoveg, const char* olvashatoVege) {
    const char* const p = szoveg.data();
    const std::size_t n = szoveg.size();
    if (n == 0) return;
    if (n <= kRahagyas && olvashatoVege - p >= static_cast<std::ptrdiff_t>(kRahagyas)) {
      std::memcpy(hova, p, kRahagyas);
    } else {
      std::memcpy(hova, p, n);
    }
    hova += n;
  }
};

// Millions of short rows make a large report: each is written straight into
// the buffer, with one check for room; a row too long for it goes out value
// by value.
void sorIr(adatsor sor, kimenet& ki) {
  char* hova = ki.szabad(sorLegfeljebb(sor));
  if (hova == nullptr) {
    sorKiir(sor, ki);
    return;
  }
  mutatoIro iro{hova};
  sorKiir(sor, iro);
  ki.beir(iro.hova);
}

// The rows of a relation as the report writes them, for a report that
// writes them twice: in parts of a few MiB, so that no pass is needed first
// to learn their size.
using megirtSorok = std::vector<nagyTomb<char>>;

megirtSorok sorokSzovege(const adatsorTar& sorok) {
  constexpr std::size_t kReszMeret = std::size_t{4} << 20;
  megirtSorok reszek;
  char* hova = nullptr;
  char* vege = nullptr;
  const auto lezar = [&reszek, &hova] {
    if (!reszek.empty())
      reszek.back().resize(static_cast<std::size_t>(hova - reszek.back().data()));
  };
  sorok.bejar([&](adatsor sor) {
    const std::size_t kell = sorLegfeljebb(sor);
    if (static_cast<std::size_t>(vege - hova) < kell) {
      lezar();
      reszek.emplace_back(std::max(kell, kReszMeret));
      hova = reszek.back().data();
      vege = hova + reszek.back().size();
    }
    mutatoIro iro{hova};
    sorKiir(sor, iro);
    hova = iro.hova;
  });
  lezar();
  return reszek;
}

// Adds to a buffer what `ir` writes through a mutatoIro, straight into room
// made for the most it can take, `legfeljebb` bytes.
template <class Tomb, class F>
void hozzaIr(Tomb& ide, std::size_t legfeljebb, F ir) {
  const std::size_t eleje = ide.size();
  if constexpr (std::is_same_v<Tomb, nagyTomb<char>>) nagyHely(ide, eleje + legfeljebb);
  ide.resize(eleje + legfeljebb);
  mutatoIro iro{ide.data() + eleje};
  ir(iro);
  ide.resize(static_cast<std::size_t>(iro.hova - ide.data()));
}

// Adds a row's text and its line feed to a buffer.
template <class Tomb>
void sorHozza(adatsor sor, Tomb& ide) {
  hozzaIr(ide, sorLegfeljebb(sor), [sor](mutatoIro& iro) { sorKiir(sor, iro); });
}

// Adds a row's text, without its line feed, to `ide`.
void sorSzovegHozza(adatsor sor, std::string& ide) {
  sorHozza(sor, ide);
  ide.pop_back();
}

// The text of each row of a relation, one after the other.
struct sorSzovegek {
  std::string szoveg;
  std::vector<std::size_t> vegek;  // where each row's text ends

  std::string_view operator[](std::size_t i) const {
    const std::size_t eleje = i == 0 ? 0 : vegek[i - 1];
    return std::string_view(szoveg).substr(eleje, vegek[i] - eleje);
  }
};

// The most text of a product's later factors that szorzatKiir holds.
constexpr std::size_t kSzorzatSzoveg = std::size_t{32} << 20;

// Every row of a product's later factors recurs in many of its rows: each
// is worked out once, and a row of the product is its factors' texts
// joined. Returns false, having written nothing, where those texts would
// take more than kSzorzatSzoveg bytes.
bool szorzatKiir(const adatsorTar::szorzat& s, kimenet& ki) {
  std::vector<sorSzovegek> szovegek(s.size());
  std::size_t osszes = 0;
  for (std::size_t j = 1; j < s.size() && osszes <= kSzorzatSzoveg; ++j) {
    sorSzovegek& t = szovegek[j];
    s[j].sorok->bejar([&](adatsor sor) {
      if (osszes > kSzorzatSzoveg) return;
      const std::size_t elotte = t.szoveg.size();
      sorSzovegHozza(sor, t.szoveg);
      t.vegek.push_back(t.szoveg.size());
      osszes += t.szoveg.size() - elotte;
    });
  }
  if (osszes > kSzorzatSzoveg) return false;
  std::string sor;                           // the product's row so far
  std::vector<std::size_t> hossz(s.size());  // its text up to each factor's row
  szorzatRendben(
      s,
      [&](adatsor elso) {
        sor.clear();
        sorSzovegHozza(elso, sor);
        hossz[0] = sor.size();
      },
      [&](std::size_t j, std::size_t i) {
        sor.resize(hossz[j - 1]);
        // A row without values adds no text, and no comma either.
        const std::string_view szoveg = szovegek[j][i];
        if (!sor.empty() && !szoveg.empty()) sor += ',';
        sor += szoveg;
        hossz[j] = sor.size();
      },
      [&] {
        ki.ir(sor);
        ki.ir('\n');
      });
  return true;
}

// Writes one relation; its rows are `megirt` where they are already written.
void blokkKiir(const tabla& t, kimenet& ki, const megirtSorok* megirt) {
  fejlecKiir(t, ki);
  ki.ir('\n');
  const adatsorTar::szorzat* const szorzat = t.adatsorok.szorzatbol();
  if (megirt != nullptr) {
    for (const nagyTomb<char>& resz : *megirt) ki.ir({resz.data(), resz.size()});
  } else if (szorzat == nullptr || !szorzatKiir(*szorzat, ki)) {
    t.adatsorok.bejar([&ki](adatsor sor) { sorIr(sor, ki); });
  }
  ki.ir('\n');
}

// Adds to the end of a buffer, which grows as needed.
struct tombIro {
  nagyTomb<char>& ide;

  void ir(char c) { ide.push_back(c); }
  void ir(std::string_view szoveg) { ide.insert(ide.end(), szoveg.begin(), szoveg.end()); }
  void sor(adatsor sor) { sorHozza(sor, ide); }
  // A projection's row of the lines of the file, which may be read up to
  // `olvashatoVege` (see ertekenkentKiir).
  void ertekek(adatsor sor, const char* olvashatoVege) {
    hozzaIr(ide, sorLegfeljebb(sor),
            [sor, olvashatoVege](mutatoIro& iro) { ertekenkentKiir(sor, olvashatoVege, iro); });
  }
  // The rows of lines of the file; their text is at most one row's of
  // the same length (see sorokKiir).
  void sorok(std::string_view szoveg) {
    hozzaIr(ide, sorLegfeljebb(sorAdatsora(szoveg)),
            [szoveg](mutatoIro& iro) { sorokKiir(szoveg, iro); });
  }
};

// A row of the result; one of several pieces is a product's, whose pieces
// recur.
void eredmenySor(adatsor sor, mutatoIro& iro, darabEmlek& emlek) {
  if (sor.size() > 1) {
    sorKiir(sor, iro,
            [&emlek, &iro](std::string_view darab, char vegul) { emlek.ir(darab, vegul, iro); });
  } else {
    sorKiir(sor, iro);
  }
}

template <class Ki>
void fejlecIr(const tabla& t, Ki& ki) {
  t.nev.darabonkent([&ki](std::string_view darab) { ki.ir(darab); });
  ki.ir('(');
  for (std::size_t i = 0; i < t.cimkek.size(); ++i) {
    if (i > 0) ki.ir(", ");
    ki.ir(t.cimkek[i].nev);
    ki.ir(' ');
    ki.ir(t.cimkek[i].tipus);
  }
  ki.ir(')');
}

// About this much of a relation's lines makes one piece of the first part.
constexpr std::size_t kReszMeret = std::size_t{1} << 20;
// A batch of the result's rows closes once its text may take this much:
// its buffer then stays below the size that is mapped on its own (see
// memoria.h), which would round each of the few batches under way up to
// 2 MiB.
constexpr std::size_t kKotetMeret = std::size_t{1} << 19;

// The fewest bytes a relation's block takes: its name, the brackets and
// line feeds around its columns, its rows, and the empty line.
std::size_t blokkLegalabb(const tabla& t) {
  const adatsorTar& s = t.adatsorok;
  return osszeg(t.nev.size() + 4, std::max(s.size(), szorzat(s.darabSzam(), 2)));
}

}  // namespace

kimenet::kimenet(std::ostream& ki)
    : ki_(ki),
      puffer_(new char[kPufferMeret]),
      hely_(puffer_.get()),
      vege_(puffer_.get() + kPufferMeret) {}

void kimenet::atad(std::string_view szoveg) {
  ki_.write(puffer_.get(), hely_ - puffer_.get());
  atadott_ += static_cast<std::uint64_t>(hely_ - puffer_.get());
  hely_ = puffer_.get();
  // A piece larger than the buffer goes out as it is.
  if (szoveg.size() >= kPufferMeret) {
    ki_.write(szoveg.data(), static_cast<std::streamsize>(szoveg.size()));
    atadott_ += szoveg.size();
  } else {
    ir(szoveg);
  }
}

bool kimenet::lezar() {
  atad({});
  ki_.flush();
  return !ki_.fail();
}

void tabla_kiir(const tabla& t, kimenet& ki) { blokkKiir(t, ki, nullptr); }

void fejlecKiir(const tabla& t, kimenet& ki) { fejlecIr(t, ki); }

void tablaReszKiir(const tabla& t, kimenet& ki, std::size_t legfeljebb, std::size_t nevLegfeljebb) {
  const std::size_t sorok = t.adatsorok.size();
  if (t.nev.size() <= nevLegfeljebb && (legfeljebb == 0 || sorok <= legfeljebb)) {
    tabla_kiir(t, ki);
    return;
  }
  if (t.nev.size() <= nevLegfeljebb) {
    fejlecKiir(t, ki);
  } else {
    fejlecIr(tabla{t.nev.roviditve(nevLegfeljebb), t.cimkek, t.adatsorok.megosztott()}, ki);
  }
  ki.ir('\n');
  t.adatsorok.bejarElso(legfeljebb == 0 ? sorok : legfeljebb,
                        [&ki](adatsor sor) { sorIr(sor, ki); });
  if (legfeljebb != 0 && sorok > legfeljebb) {
    ki.ir("... es meg " + std::to_string(sorok - legfeljebb) + " sor\n");
  }
  ki.ir('\n');
}

std::size_t jelentesLegalabb(std::string_view parancs, const tablak& bemenet,
                             const tabla& eredmeny) {
  std::size_t bajt = osszeg(parancs.size() + 2, blokkLegalabb(eredmeny));
  for (const tabla& t : bemenet) bajt = osszeg(bajt, blokkLegalabb(t));
  return bajt;
}

bool jelentesKiir(std::string_view parancs, const tablak& bemenet, const tabla& eredmeny,
                  std::ostream& ki) {
  kimenet puffer(ki);
  puffer.ir(parancs);
  puffer.ir("\n\n");
  // A result that keeps an input relation's rows writes them as that
  // relation's block does: they are worked out once.
  const tabla* const kozos = kozosBemenet(bemenet, eredmeny);
  const megirtSorok megirt = kozos == nullptr ? megirtSorok() : sorokSzovege(kozos->adatsorok);
  for (const tabla& t : bemenet) blokkKiir(t, puffer, &t == kozos ? &megirt : nullptr);
  blokkKiir(eredmeny, puffer, kozos == nullptr ? nullptr : &megirt);
  return puffer.lezar();
}

const tabla* kozosBemenet(const tablak& bemenet, const tabla& eredmeny) {
  const auto t = std::find_if(bemenet.begin(), bemenet.end(), [&eredmeny](const tabla& b) {
    return b.adatsorok.kozos(eredmeny.adatsorok);
  });
  return t == bemenet.end() ? nullptr : &*t;
}

darabosJelentes::darabosJelentes(std::string_view parancs, const tablak& bemenet, std::ostream& ki)
    : parancs_(parancs), ki_(ki), helyek_(bemenet.size()) {
  darabok_.push_back({darab::fajta::parancs, nullptr, kNincs, {}, nullptr, {}});
  for (std::size_t t = 0; t < bemenet.size(); ++t) {
    const tabla* const tb = &bemenet[t];
    darabok_.push_back({darab::fajta::fejlec, tb, t, {}, nullptr, {}});
    if (const auto& szoveg = tb->adatsorok.szovegbol()) {
      for (const std::string_view resz : szovegReszek(*szoveg, kReszMeret))
        darabok_.push_back({darab::fajta::sorok, tb, t, resz, nullptr, {}});
    } else {
      darabok_.push_back({darab::fajta::sorok, tb, t, {}, nullptr, {}});
    }
    darabok_.push_back({darab::fajta::zaro, tb, t, {}, nullptr, {}});
  }
  keszek_.resize(darabok_.size());
  keszDarabok_.resize(darabok_.size());
}

bool darabosJelentes::keszit(const darab& d, keszDarab& kesz, darabEmlek* emlek) const {
  nagyTomb<char>& ide = kesz.puffer;
  tombIro iro{ide};
  switch (d.f) {
    case darab::fajta::parancs:
      iro.ir(parancs_);
      iro.ir("\n\n");
      return true;
    case darab::fajta::fejlec:
      fejlecIr(*d.t, iro);
      iro.ir('\n');
      return true;
    case darab::fajta::zaro:
      iro.ir('\n');
      return true;
    case darab::fajta::sorok:
      break;
  }
  if (d.resz && d.vetites != nullptr) {
    ide.reserve(ide.size() + d.resz->size());
    vetito v(*d.vetites);
    const char* const reszVege = d.resz->data() + d.resz->size();
    sorokSzovegbol(*d.resz, [&](adatsor sor) { iro.ertekek(v(sor), reszVege); });
    return true;
  }
  if (d.futamResz != nullptr) return futamokKeszit(*d.futamResz, ide);
  if (d.reszlet != nullptr) return reszletKeszit(*d.reszlet, ide, *emlek);
  if (d.resz && valtozatlanul(*d.resz)) {
    kesz.szoveg = *d.resz;
    iro.ir('\n');
    return true;
  }
  if (d.resz) {
    iro.sorok(*d.resz);
    return true;
  }
  if (d.kotet) {
    const sorKotet& k = *d.kotet;
    hozzaIr(ide, k.legfeljebb, [&k, emlek](mutatoIro& iro) {
      k.bejar([&](adatsor sor) { eredmenySor(sor, iro, *emlek); });
    });
    return true;
  }
  struct megallitva {};
  try {
    d.t->adatsorok.bejar([&](adatsor sor) {
      if (leall_.load(std::memory_order_relaxed)) throw megallitva{};
      iro.sor(sor);
    });
  } catch (const megallitva&) {
    return false;
  }
  return true;
}

namespace {

// Rows that are lines of the file one after the other, as a selection keeps
// them, are written as one run of those lines (see utanaKovetkezik), of at
// most kFutam bytes: room is made for the most a run may take.
constexpr std::size_t kFutam = std::size_t{1} << 16;

// Adds a part's rows to a buffer: its size is not known before the part is
// walked, so the buffer grows as rows come, and each row is written
// straight into it.
struct reszIro {
  nagyTomb<char>& ide;
  std::size_t hossz = ide.size();

  // Writes through ir(mutatoIro&) what takes at most `legfeljebb` bytes.
  template <class F>
  void ir(std::size_t legfeljebb, F ir) {
    if (ide.size() - hossz < legfeljebb) {
      nagyHely(ide, hossz + legfeljebb);
      ide.resize(ide.capacity());
    }
    mutatoIro iro{ide.data() + hossz};
    ir(iro);
    hossz = static_cast<std::size_t>(iro.hova - ide.data());
  }
  void lezar() { ide.resize(hossz); }
};

}  // namespace

bool darabosJelentes::reszletKeszit(const sorForras::keszito& resz, nagyTomb<char>& ide,
                                    darabEmlek& emlek) const {
  struct megallitva {};
  reszIro iro{ide};
  const auto ir = [&](adatsor sor, std::size_t legfeljebb) {
    iro.ir(legfeljebb, [&](mutatoIro& m) { eredmenySor(sor, m, emlek); });
  };
  std::string_view futam;  // lines not written yet
  std::size_t futamLegfeljebb = 0;
  const auto futamKiir = [&] {
    if (futamLegfeljebb != 0) ir(sorAdatsora(futam), futamLegfeljebb);
    futamLegfeljebb = 0;
  };
  try {
    resz([&](adatsor sor) {
      if (leall_.load(std::memory_order_relaxed)) throw megallitva{};
      if (futamLegfeljebb != 0 && futamLegfeljebb < kFutam && sor.size() == 1 &&
          utanaKovetkezik(futam, sor[0])) {
        futam = atfogo(futam, sor[0]);
        futamLegfeljebb += sorLegfeljebb(sor);
        return;
      }
      futamKiir();
      if (sor.size() == 1) {
        futam = sor[0];
        futamLegfeljebb = sorLegfeljebb(sor);
      } else {
        ir(sor, sorLegfeljebb(sor));
      }
    });
  } catch (const megallitva&) {
    return false;
  }
  futamKiir();
  iro.lezar();
  return true;
}

// A run handed whole that may take more than kFutam bytes is written in
// runs of its lines cut at line feeds (a run of lines of n bytes takes at
// most about 3n, see sorLegfeljebb).
bool darabosJelentes::futamokKeszit(const sorForras::futamKeszito& resz,
                                    nagyTomb<char>& ide) const {
  constexpr std::size_t kDarab = kFutam / 3;
  struct megallitva {};
  reszIro iro{ide};
  try {
    resz([&](std::string_view futam) {
      if (leall_.load(std::memory_order_relaxed)) throw megallitva{};
      // A run that sorokKiir does not write as it stands is one row's line.
      if (futam.size() <= kDarab || !sorkentIrhato(futam)) {
        const adatsor sor = sorAdatsora(futam);
        iro.ir(sorLegfeljebb(sor), [sor](mutatoIro& m) { sorKiir(sor, m); });
        return;
      }
      for (const std::string_view sorok : szovegReszek(futam, kDarab)) {
        iro.ir(sorLegfeljebb(sorAdatsora(sorok)), [sorok](mutatoIro& m) { sorokKiir(sorok, m); });
      }
    });
  } catch (const megallitva&) {
    return false;
  }
  iro.lezar();
  return true;
}

// Every thread: while `kesz` says there is work left, write, in order, the
// pieces made, unless another thread is writing; or take the next piece and
// make it. A thread takes no piece more than kElore ahead of the last
// written, so that the pieces waiting for the writing stay few.
template <class Kesz>
bool darabosJelentes::dolgozik(Kesz kesz, std::unique_lock<std::mutex>& zar) {
  constexpr std::size_t kElore = 3;
  while (!leall_ && !kesz()) {
    if (!irasban_ && kiirt_ < darabok_.size() && keszek_[kiirt_] != 0) {
      kiirKeszeket(zar);
    } else if (kovetkezo_ < darabok_.size() && kovetkezo_ < kiirt_ + kElore) {
      keszitZarNelkul(kovetkezo_++, zar);
    } else {
      valtozott_.wait(zar);
    }
  }
  return !leall_;
}

template <class Kesz>
bool darabosJelentes::dolgozik(Kesz kesz) {
  std::unique_lock<std::mutex> zar(zar_);
  return dolgozik(kesz, zar);
}

void darabosJelentes::keszitZarNelkul(std::size_t i, std::unique_lock<std::mutex>& zar) {
  keszDarab k;
  if (!tartalek_.empty()) {
    k.puffer = std::move(tartalek_.back());
    tartalek_.pop_back();
  }
  darab d = darabok_[i];
  std::unique_ptr<darabEmlek> emlek;
  const bool eredmenye = d.kotet || d.reszlet != nullptr;
  if (eredmenye && !emlekek_.empty()) {
    emlek = std::move(emlekek_.back());
    emlekek_.pop_back();
  }
  zar.unlock();
  if (eredmenye && !emlek) emlek = std::make_unique<darabEmlek>();
  const bool kesz = keszit(d, k, emlek.get());
  zar.lock();
  if (emlek) emlekek_.push_back(std::move(emlek));
  if (d.kotet) {
    darabok_[i].kotet.reset();
    d.kotet->urit();
    kotetTartalek_.push_back(std::move(d.kotet));
  }
  if (!kesz) return;
  keszDarabok_[i] = std::move(k);
  keszek_[i] = 1;
  valtozott_.notify_all();
}

void darabosJelentes::kiirKeszeket(std::unique_lock<std::mutex>& zar) {
  irasban_ = true;
  while (!leall_ && kiirt_ < darabok_.size() && keszek_[kiirt_] != 0) {
    keszDarab k = std::move(keszDarabok_[kiirt_]);
    const darab d = darabok_[kiirt_];
    zar.unlock();
    ki_.write(k.szoveg.data(), static_cast<std::streamsize>(k.szoveg.size()));
    ki_.write(k.puffer.data(), static_cast<std::streamsize>(k.puffer.size()));
    const bool siker = static_cast<bool>(ki_);
    if (siker) helyetJegyez(d, k);
    k.puffer.clear();
    zar.lock();
    tartalek_.push_back(std::move(k.puffer));
    if (!siker) leall_ = true;
    ++kiirt_;
  }
  irasban_ = false;
  valtozott_.notify_all();
}

// A thread that fails (out of memory, say) stops the other one too.
template <class F>
auto darabosJelentes::leallitvaHaNem(F f) {
  try {
    return f();
  } catch (...) {
    leallit();
    throw;
  }
}

void darabosJelentes::segit() {
  leallitvaHaNem(
      [this] { return dolgozik([this] { return lezarva_ && kovetkezo_ == darabok_.size(); }); });
}

bool darabosJelentes::kiir() {
  if (!leallitvaHaNem(
          [this] { return dolgozik([this] { return lezarva_ && kiirt_ == darabok_.size(); }); })) {
    return false;
  }
  ki_.flush();
  return static_cast<bool>(ki_);
}

// A piece added waits for a thread to take it; where more than a few wait,
// this thread takes some, so that they stay few in memory.
void darabosJelentes::hozzaad(darab d) {
  constexpr std::size_t kVaro = 4;
  std::unique_lock<std::mutex> zar(zar_);
  darabok_.push_back(std::move(d));
  keszek_.push_back(0);
  keszDarabok_.emplace_back();
  valtozott_.notify_all();
  dolgozik([this] { return darabok_.size() - kiirt_ <= kVaro; }, zar);
}

// A batch is filled on one thread and read on another, whose processor then
// holds its memory in its cache. Filled again at once, each line of it would
// have to be taken back from that processor, which cost a product's report
// a third of its time: a batch is used again only after a few others.
std::shared_ptr<darabosJelentes::sorKotet> darabosJelentes::ujKotet() {
  constexpr std::size_t kKorben = 4;
  const std::lock_guard<std::mutex> zar(zar_);
  if (kotetTartalek_.size() < kKorben) return std::make_shared<sorKotet>();
  std::shared_ptr<sorKotet> k = std::move(kotetTartalek_.front());
  kotetTartalek_.pop_front();
  return k;
}

void darabosJelentes::eredmenyHozzaad(const tabla& eredmeny) {
  leallitvaHaNem([&] {
    hozzaad({darab::fajta::fejlec, &eredmeny, kNincs, {}, nullptr, {}});
    // A projection of lines of the file is made in pieces of those lines.
    const adatsorTar::vetites* const v = eredmeny.adatsorok.vetitesbol();
    if (const auto& szoveg = v == nullptr ? std::nullopt : v->alap->szovegbol()) {
      for (const std::string_view resz : szovegReszek(*szoveg, kReszMeret))
        hozzaad({darab::fajta::sorok, &eredmeny, kNincs, resz, v, {}});
    } else if (const auto* futamok = eredmeny.adatsorok.futamReszekbol()) {
      for (const sorForras::futamKeszito& r : *futamok)
        hozzaad({darab::fajta::sorok, &eredmeny, kNincs, {}, nullptr, {}, nullptr, &r});
    } else if (const auto* reszek = eredmeny.adatsorok.reszekbol()) {
      for (const sorForras::keszito& r : *reszek)
        hozzaad({darab::fajta::sorok, &eredmeny, kNincs, {}, nullptr, {}, &r});
    } else if (!kotetekben(eredmeny)) {
      return;
    }
    hozzaad({darab::fajta::zaro, &eredmeny, kNincs, {}, nullptr, {}});
    lezar();
  });
}

// The result's rows in batches, walked on this thread. False when the
// writing was stopped meanwhile.
bool darabosJelentes::kotetekben(const tabla& eredmeny) {
  struct megallitva {};
  std::shared_ptr<sorKotet> kotet = ujKotet();
  const auto kotetKesz = [&] {
    hozzaad({darab::fajta::sorok, &eredmeny, kNincs, {}, nullptr, std::move(kotet)});
    if (leall_) throw megallitva{};
    kotet = ujKotet();
  };
  try {
    eredmeny.adatsorok.bejar([&](adatsor sor) {
      if (!kotet->futamotFolytat(sor)) kotet->hozzaad(sor);
      kotet->legfeljebb += sorLegfeljebb(sor);
      if (kotet->legfeljebb >= kKotetMeret) kotetKesz();
    });
    if (kotet->sorok != 0) kotetKesz();
  } catch (const megallitva&) {
    return false;
  }
  return true;
}

void darabosJelentes::lezar() {
  {
    const std::lock_guard<std::mutex> zar(zar_);
    lezarva_ = true;
  }
  valtozott_.notify_all();
}

void darabosJelentes::leallit() {
  {
    const std::lock_guard<std::mutex> zar(zar_);
    leall_ = true;
  }
  valtozott_.notify_all();
}

// Only the thread that writes changes these.
void darabosJelentes::helyetJegyez(const darab& d, const keszDarab& k) {
  const std::size_t hossz = k.szoveg.size() + k.puffer.size();
  irt_ += hossz;
  if (d.bemenet == kNincs) return;
  sorokHelye& hely = helyek_[d.bemenet];
  if (d.f == darab::fajta::fejlec) hely = {irt_, 0, false};
  if (d.f != darab::fajta::sorok) return;
  hely.szovegkent = !k.szoveg.empty() && (hely.hossz == 0 || hely.szovegkent);
  hely.hossz += hossz;
}

bool eredmenyKiir(const tabla& eredmeny, std::ostream& ki) {
  kimenet puffer(ki);
  tabla_kiir(eredmeny, puffer);
  return puffer.lezar();
}
