#include "rendszer/jelentesfajl.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <random>
#include <string_view>

#include "jelentes/jelentes.h"
#include "rendszer/rendszerkeret.h"
#include "rendszer/utvonalak.h"

namespace {

namespace fs = std::filesystem;

// What the last failed call of the system left in errno; a write that
// failed without saying why is an input/output error.
std::error_code rendszerHiba() { return {errno != 0 ? errno : EIO, std::generic_category()}; }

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
  const int leiro = ::open(utvonal.c_str(),
                           O_WRONLY | O_CREAT | O_CLOEXEC | (hozzafuz ? O_APPEND : O_TRUNC), 0666);
  if (leiro < 0) return rendszerHiba();
  std::error_code hiba = leirora(leiro, parancs, bemenet, eredmeny);
  if (::close(leiro) != 0 && !hiba) hiba = rendszerHiba();
  return hiba;
}

// Asks the system to put the file (or folder) at `utvonal` on the disk now:
// a report renamed into place before its bytes are there could be found
// empty after a power cut.
std::error_code lemezre(const fs::path& utvonal) {
  const int fd = ::open(utvonal.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return rendszerHiba();
  const bool siker = ::fsync(fd) == 0;
  const std::error_code hiba = siker ? std::error_code() : rendszerHiba();
  ::close(fd);
  return hiba;
}

// A hidden name beside `cel` that nobody chose: ".report.txt.relalg-123".
fs::path ideiglenesNev(const fs::path& cel, unsigned szam) {
  return cel.parent_path() / ("." + cel.filename().string() + ".relalg-" + std::to_string(szam));
}

// A new file in the folder of `cel` that has no name yet, so that a run
// killed while it writes leaves nothing behind; -1 where the file system
// has no such files, or the file could not be named later through /proc.
int nevtelenFajl(const fs::path& cel) {
  if (::access("/proc/self/fd", F_OK) != 0) return -1;
  const fs::path mappa = cel.parent_path().empty() ? fs::path(".") : cel.parent_path();
  return ::open(mappa.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
}

// A new, empty file of our own beside `cel`, or nothing when the folder
// takes none. Created exclusively, so no other file is ever overwritten.
std::optional<fs::path> ideiglenesFajl(const fs::path& cel) {
  std::random_device veletlen;
  for (int probalkozas = 0; probalkozas < 16; ++probalkozas) {
    const fs::path utvonal = ideiglenesNev(cel, veletlen());
    if (std::FILE* f = std::fopen(utvonal.c_str(), "wbx")) {
      std::fclose(f);
      return utvonal;
    }
    if (errno != EEXIST) break;
  }
  return std::nullopt;
}

// Paths into the device and process file systems (/dev/stdout, say) stand
// for whatever the process was handed, perhaps a file opened for appending:
// they are written as they are, after what they hold, never replaced.
bool kulonleges(const fs::path& utvonal) {
  std::error_code hiba;
  const std::string teljes = fs::absolute(utvonal, hiba).lexically_normal().string();
  return teljes.starts_with("/dev/") || teljes.starts_with("/proc/");
}

// The file a path names: the target of a symbolic link, which keeps
// pointing where it did. A path that names nothing yet is a new report,
// not an error.
fs::path celUtvonal(const fs::path& eredeti, std::error_code& hiba) {
  const fs::file_status allapot = fs::symlink_status(eredeti, hiba);
  if (allapot.type() == fs::file_type::not_found) hiba.clear();
  return fs::is_symlink(allapot) ? fs::weakly_canonical(eredeti, hiba) : eredeti;
}

// A signal that ends the program while the new file is being written
// removes it first: the file has a name nobody chose, which nobody would
// clean up.
constexpr int kJelzesek[] = {SIGINT, SIGTERM, SIGHUP};
struct sigaction gElozo[std::size(kJelzesek)];
char gIdeiglenes[4096];

extern "C" void ideiglenesTorol(int jelzes) {
  ::unlink(gIdeiglenes);
  ::signal(jelzes, SIG_DFL);
  ::raise(jelzes);
}

// A signal the caller has the program ignore (nohup, a background job)
// stays ignored.
void jelzesekre(const fs::path& ideiglenes) {
  const std::string& s = ideiglenes.native();
  if (s.size() >= sizeof gIdeiglenes) return;
  std::memcpy(gIdeiglenes, s.c_str(), s.size() + 1);
  struct sigaction torol {};
  torol.sa_handler = ideiglenesTorol;
  sigemptyset(&torol.sa_mask);
  for (std::size_t i = 0; i < std::size(kJelzesek); ++i) {
    ::sigaction(kJelzesek[i], nullptr, &gElozo[i]);
    if (gElozo[i].sa_handler != SIG_IGN) ::sigaction(kJelzesek[i], &torol, nullptr);
  }
}

void jelzesekVissza() {
  for (std::size_t i = 0; i < std::size(kJelzesek); ++i)
    ::sigaction(kJelzesek[i], &gElozo[i], nullptr);
}

}  // namespace

keret kiirasKerete(const std::string& utvonal) {
  if (leiroUtvonal(utvonal)) return {};
  const fs::path eredeti(utvonal);
  std::error_code hiba;
  const fs::path cel = celUtvonal(eredeti, hiba);
  if (hiba || kulonleges(eredeti) || kulonleges(cel)) return {};
  const fs::file_status allapot = fs::status(cel, hiba);
  if (fs::exists(allapot) && !fs::is_regular_file(allapot)) return {};
  return lemezKeret(cel.parent_path().empty() ? fs::path(".") : cel.parent_path());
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
  const fs::path eredeti(utvonal);
  std::error_code hiba;
  cel_ = celUtvonal(eredeti, hiba);
  if (kulonleges(eredeti) || kulonleges(cel_)) {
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
  fajl_ = nevtelenFajl(cel_);
  if (fajl_ < 0) {
    ideiglenes_ = ideiglenesFajl(cel_);
    if (!ideiglenes_) {
      kozvetlen_ = cel_;
      return;
    }
    jelzesekre(*ideiglenes_);
    fajl_ = ::open(ideiglenes_->c_str(), O_RDWR | O_TRUNC | O_CLOEXEC);
    if (fajl_ < 0) {
      hiba_ = rendszerHiba();
      return;
    }
  }
  darabokIndit();
}

// The query and the input relations are written while the query is
// evaluated, by a thread that walks copies of the relations of its own; it
// then takes pieces of the result as they come.
void jelentesIro::darabokIndit() {
  puffer_ = std::make_unique<leiroPuffer>(fajl_, true);
  ki_ = std::make_unique<std::ostream>(puffer_.get());
  for (const tabla& t : bemenet_) masolat_.push_back({t.nev, t.cimkek, t.adatsorok.fuggetlen()});
  darabok_ = std::make_unique<darabosJelentes>(parancs_, masolat_, *ki_);
  try {
    szal_ = std::thread([this] { darabokIr(); });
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
  if (fajl_ >= 0) fajlZar();
  if (ideiglenes_) {
    std::error_code torles;
    fs::remove(*ideiglenes_, torles);
    jelzesekVissza();
  }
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
  if (!hiba && !ideiglenes_) hiba = nevetAd();
  const std::error_code zaras = fajlZar();
  if (!hiba) hiba = zaras;
  return hiba ? hiba : helyere();
}

// The steps to the disk end before the file is closed: a failure that one
// of them saw is the report's.
std::error_code jelentesIro::fajlZar() {
  std::error_code hiba = puffer_ ? puffer_->lepesekVege() : std::error_code();
  if (::close(std::exchange(fajl_, -1)) != 0 && !hiba) hiba = rendszerHiba();
  return hiba;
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

// The unnamed file, complete, gets a temporary name beside the report,
// which helyere then moves over it.
std::error_code jelentesIro::nevetAd() {
  const std::string forras = "/proc/self/fd/" + std::to_string(fajl_);
  std::random_device veletlen;
  for (int probalkozas = 0; probalkozas < 16; ++probalkozas) {
    const fs::path nev = ideiglenesNev(cel_, veletlen());
    jelzesekre(nev);
    if (::linkat(AT_FDCWD, forras.c_str(), AT_FDCWD, nev.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      ideiglenes_ = nev;
      return {};
    }
    jelzesekVissza();
    if (errno != EEXIST) break;
  }
  return rendszerHiba();
}

// The new file takes the report's name once it is on the disk.
std::error_code jelentesIro::helyere() {
  std::error_code hiba;
  if (jogok_) fs::permissions(*ideiglenes_, *jogok_, hiba);
  if (!hiba) hiba = lemezre(*ideiglenes_);
  if (!hiba) fs::rename(*ideiglenes_, cel_, hiba);
  if (hiba) return hiba;
  ideiglenes_.reset();
  jelzesekVissza();
  // The new name is an entry of the folder: it is on the disk with it.
  lemezre(cel_.parent_path().empty() ? fs::path(".") : cel_.parent_path());
  return {};
}
