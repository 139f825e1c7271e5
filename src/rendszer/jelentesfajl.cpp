#include "rendszer/jelentesfajl.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string_view>

#include "alap/utvonal.h"
#include "jelentes/jelentes.h"
#include "rendszer/leiro.h"
#include "rendszer/rendszerkeret.h"
#include "rendszer/szalhely.h"
#include "rendszer/utvonalak.h"

namespace {

namespace fs = std::filesystem;

std::error_code leirora(int leiro, const std::string& parancs, const tablak& bemenet,
                        const tabla& eredmeny) {
  leiroPuffer puffer(leiro);
  std::ostream ki(&puffer);
  const bool siker = jelentesKiir(parancs, bemenet, eredmeny, ki) && puffer.kiurit();
  if (siker) return {};
  return puffer.hibaKod() ? puffer.hibaKod() : std::make_error_code(std::errc::io_error);
}

// Writes the report straight to `utvonal`, from its start or, with
// `hozzafuz`, after what it holds.
std::error_code kozvetlenulIr(const fs::path& utvonal, const std::string& parancs,
                              const tablak& bemenet, const tabla& eredmeny, bool hozzafuz) {
  const int leiro = leiroIrasra(utvonal, hozzafuz);
  if (leiro < 0) return rendszerHiba();
  std::error_code hiba = leirora(leiro, parancs, bemenet, eredmeny);
  if (!leiroZar(leiro) && !hiba) hiba = rendszerHiba();
  return hiba;
}

// The file a path names: the target of a symbolic link, which keeps
// pointing where it did. A path that names nothing yet is a new report,
// not an error.
fs::path celUtvonal(const fs::path& eredeti, std::error_code& hiba) {
  const fs::file_status allapot = fs::symlink_status(eredeti, hiba);
  if (allapot.type() == fs::file_type::not_found) hiba.clear();
  return fs::is_symlink(allapot) ? fs::weakly_canonical(eredeti, hiba) : eredeti;
}

}  // namespace

keret kiirasKerete(const std::string& utvonal) {
  if (leiroUtvonal(utvonal)) return {};
  const fs::path eredeti = utvonalbol(utvonal);
  std::error_code hiba;
  const fs::path cel = celUtvonal(eredeti, hiba);
  if (hiba || eszkoz(eredeti) || eszkoz(cel)) return {};
  const fs::file_status allapot = fs::status(cel, hiba);
  if (fs::exists(allapot) && !fs::is_regular_file(allapot)) return {};
  return lemezKeret(cel.parent_path().empty() ? fs::path(".") : cel.parent_path());
}

// A smaller report's pages are let go sooner than a thread is made.
constexpr std::uintmax_t kElengedniErdemes = std::uintmax_t{1} << 20;

regiJelentes::regiJelentes(const std::string& utvonal) {
  if (utvonal.empty() || leiroUtvonal(utvonal)) return;
  std::error_code hiba;
  const fs::path cel = celUtvonal(utvonalbol(utvonal), hiba);
  if (hiba || eszkoz(cel) || !fs::is_regular_file(cel, hiba)) return;
  const std::uintmax_t meret = fs::file_size(cel, hiba);
  if (hiba || meret < kElengedniErdemes) return;
  try {
    szal_ = std::thread([cel] { gyorsitotarbolKi(cel); });
  } catch (const std::system_error&) {
    // Let go at the end, as the new report takes its place.
  }
}

regiJelentes::~regiJelentes() {
  if (szal_.joinable()) szal_.join();
}

// A regular file (or a new one) is written beside itself under another name
// and renamed into place once every byte is out, so a failure never leaves
// a half-written report. Devices, pipes and folders that take no new file
// are written directly. A symbolic link keeps pointing where it did; the
// file it points to is replaced.
jelentesIro::jelentesIro(const std::string& utvonal, const std::string& parancs,
                         const tablak& bemenet)
    : parancs_(parancs), bemenet_(bemenet) {
  if ((leiro_ = leiroUtvonal(utvonal))) return;
  const fs::path eredeti = utvonalbol(utvonal);
  std::error_code hiba;
  cel_ = celUtvonal(eredeti, hiba);
  if (eszkoz(eredeti) || eszkoz(cel_)) {
    kozvetlen_ = eredeti;
    hozzafuz_ = true;
    return;
  }
  if (hiba) {
    kozvetlen_ = eredeti;
    return;
  }
  const fs::file_status allapot = fs::status(cel_, hiba);
  const bool letezik = fs::exists(allapot);
  if (letezik && !fs::is_regular_file(allapot)) {
    kozvetlen_ = cel_;
    return;
  }
  // A report we may not write stays as it is, although the folder would let
  // a new file take its place. Opening it for appending changes nothing.
  errno = 0;
  if (letezik && !std::ofstream(cel_, std::ios::app | std::ios::binary)) {
    hiba_ = rendszerHiba();
    return;
  }
  if (letezik) jogok_ = allapot.permissions();
  uj_ = std::make_unique<ujFajl>(cel_);
  if (uj_->leiro() < 0) {
    hiba_ = uj_->hiba();
    if (!hiba_) kozvetlen_ = cel_;
    uj_.reset();
    return;
  }
  darabokIndit();
}

// The query and the input relations are written while the query is
// evaluated, by a thread that walks copies of the relations of its own; it
// then takes pieces of the result as they come.
void jelentesIro::darabokIndit() {
  puffer_ = std::make_unique<leiroPuffer>(uj_->leiro(), true);
  ki_ = std::make_unique<std::ostream>(puffer_.get());
  for (const tabla& t : bemenet_) masolat_.push_back({t.nev, t.cimkek, t.adatsorok.fuggetlen()});
  darabok_ = std::make_unique<darabosJelentes>(parancs_, masolat_, *ki_);
  try {
    szal_ = std::thread([this, elhelyez = masikProcesszoron()] {
      if (elhelyez) elhelyez();
      darabokIr();
    });
  } catch (const std::system_error&) {
    // Written in befejez, after the result's pieces are added.
  }
}

void jelentesIro::darabokIr() {
  try {
    darabokSiker_ = darabok_->kiir();
  } catch (...) {
    // Out of memory, say: thrown again where the result is written.
    darabokHiba_ = std::current_exception();
  }
  darabokKesz_ = true;
}

jelentesIro::~jelentesIro() {
  if (darabok_) darabok_->leallit();
  if (szal_.joinable()) szal_.join();
  // The steps to the disk end before the file is closed.
  if (puffer_) puffer_->lepesekVege();
  uj_.reset();
}

std::error_code jelentesIro::befejez(const tabla& eredmeny) {
  if (hiba_) return hiba_;
  if (leiro_) return leirora(*leiro_, parancs_, bemenet_, eredmeny);
  if (!kozvetlen_.empty())
    return kozvetlenulIr(kozvetlen_, parancs_, bemenet_, eredmeny, hozzafuz_);
  // The query is evaluated: this thread makes pieces too. A result that
  // keeps an input relation's rows is read back from the file, and a
  // product is written from its factors' texts, once the pieces are out.
  const tabla* const kozos = kozosBemenet(bemenet_, eredmeny);
  const bool darabokban = kozos == nullptr && eredmeny.adatsorok.szorzatbol() == nullptr;
  if (darabokban) {
    darabok_->eredmenyHozzaad(eredmeny);
  } else {
    darabok_->lezar();
  }
  if (szal_.joinable()) {
    darabok_->segit();
    szal_.join();
  }
  if (!darabokKesz_) darabokIr();
  if (darabokHiba_) std::rethrow_exception(darabokHiba_);
  const bool siker =
      darabokSiker_ &&
      (darabokban ||
       (kozos == nullptr
            ? eredmenyKiir(eredmeny, *ki_)
            : atmasolva(eredmeny, *kozos,
                        darabok_->helyek()[static_cast<std::size_t>(kozos - bemenet_.data())]))) &&
      puffer_->kiurit();
  std::error_code hiba;
  if (!siker) {
    hiba = puffer_->hibaKod() ? puffer_->hibaKod() : std::make_error_code(std::errc::io_error);
  }
  // The steps to the disk end before the file is closed: a failure that
  // one of them saw is the report's.
  const std::error_code lepesek = puffer_->lepesekVege();
  if (!hiba) hiba = lepesek;
  return hiba ? hiba : uj_->helyere(jogok_);
}

// A result that keeps an input relation's rows: they are in the file
// already, and are read back from it rather than worked out again, or
// copied from the input where they were written as its text.
bool jelentesIro::atmasolva(const tabla& eredmeny, const tabla& kozos, sorokHelye hely) {
  kimenet fejlec(*ki_);
  fejlecKiir(eredmeny, fejlec);
  fejlec.ir('\n');
  if (!fejlec.lezar()) return false;
  if (const auto& szoveg = kozos.adatsorok.szovegbol(); szoveg && hely.szovegkent) {
    ki_->write(szoveg->data(), static_cast<std::streamsize>(szoveg->size()));
    *ki_ << "\n\n";
    return static_cast<bool>(*ki_);
  }
  if (!puffer_->masol(hely.eleje, hely.hossz)) return false;
  *ki_ << '\n';
  return static_cast<bool>(*ki_);
}
