#include "jelentesfajl.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <random>
#include <string_view>

#include "jelentes.h"
#include "leirokimenet.h"
#include "rendszerkeret.h"

namespace {

namespace fs = std::filesystem;

// What the last failed call of the system left in errno; a write that
// failed without saying why is an input/output error.
std::error_code rendszerHiba() { return {errno != 0 ? errno : EIO, std::generic_category()}; }

// The descriptor a path stands for: "-" and /dev/stdout for standard
// output, /dev/stderr, /dev/fd/N and /proc/self/fd/N. Opening such a path
// anew would make a second file offset, and the report would overwrite
// what the caller writes to the same file before or after it.
std::optional<int> leiroUtvonal(std::string_view utvonal) {
  if (utvonal == "-" || utvonal == "/dev/stdout") return 1;
  if (utvonal == "/dev/stderr") return 2;
  for (const std::string_view elotag : {"/dev/fd/", "/proc/self/fd/"}) {
    if (!utvonal.starts_with(elotag)) continue;
    const std::string_view szam = utvonal.substr(elotag.size());
    int leiro = -1;
    const auto [vege, hiba] = std::from_chars(szam.data(), szam.data() + szam.size(), leiro);
    if (hiba == std::errc() && vege == szam.data() + szam.size() && leiro >= 0) return leiro;
  }
  return std::nullopt;
}

std::error_code leirora(int leiro, const std::string& parancs, const tablak& bemenet,
                        const tabla& eredmeny, bool lemezreKeszul = false) {
  leiroPuffer puffer(leiro, lemezreKeszul);
  std::ostream ki(&puffer);
  const bool siker = jelentesKiir(parancs, bemenet, eredmeny, ki) && puffer.kiurit();
  if (siker) return {};
  return puffer.hibaKod() ? puffer.hibaKod() : std::make_error_code(std::errc::io_error);
}

// Writes the report straight to `utvonal`, from its start or, with
// `hozzafuz`, after what it holds. `lemezreKeszul`: see leiroPuffer.
std::error_code kozvetlenulIr(const fs::path& utvonal, const std::string& parancs,
                              const tablak& bemenet, const tabla& eredmeny, bool hozzafuz = false,
                              bool lemezreKeszul = false) {
  const int leiro = ::open(utvonal.c_str(),
                           O_WRONLY | O_CREAT | O_CLOEXEC | (hozzafuz ? O_APPEND : O_TRUNC), 0666);
  if (leiro < 0) return rendszerHiba();
  std::error_code hiba = leirora(leiro, parancs, bemenet, eredmeny, lemezreKeszul);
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

// A new, empty file of our own beside `cel`, or nothing when the folder
// takes none. Created exclusively, so no other file is ever overwritten.
std::optional<fs::path> ideiglenesFajl(const fs::path& cel) {
  std::random_device veletlen;
  const fs::path mappa = cel.parent_path();
  for (int probalkozas = 0; probalkozas < 16; ++probalkozas) {
    const fs::path utvonal =
        mappa / ("." + cel.filename().string() + ".relalg-" + std::to_string(veletlen()));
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
std::error_code jelentesIr(const std::string& utvonal, const std::string& parancs,
                           const tablak& bemenet, const tabla& eredmeny) {
  if (const auto leiro = leiroUtvonal(utvonal)) return leirora(*leiro, parancs, bemenet, eredmeny);
  const fs::path eredeti(utvonal);
  std::error_code hiba;
  const fs::path cel = celUtvonal(eredeti, hiba);
  if (kulonleges(eredeti) || kulonleges(cel)) {
    return kozvetlenulIr(eredeti, parancs, bemenet, eredmeny, true);
  }
  if (hiba) return kozvetlenulIr(eredeti, parancs, bemenet, eredmeny);
  const fs::file_status allapot = fs::status(cel, hiba);
  const bool letezik = fs::exists(allapot);
  if (letezik && !fs::is_regular_file(allapot)) {
    return kozvetlenulIr(cel, parancs, bemenet, eredmeny);
  }
  // A report we may not write stays as it is, although the folder would let
  // a new file take its place. Opening it for appending changes nothing.
  errno = 0;
  if (letezik && !std::ofstream(cel, std::ios::app | std::ios::binary)) return rendszerHiba();
  const std::optional<fs::path> ideiglenes = ideiglenesFajl(cel);
  if (!ideiglenes) return kozvetlenulIr(cel, parancs, bemenet, eredmeny);
  try {
    hiba = kozvetlenulIr(*ideiglenes, parancs, bemenet, eredmeny, false, true);
  } catch (...) {
    // Running out of memory midway leaves no half-written file behind.
    fs::remove(*ideiglenes, hiba);
    throw;
  }
  if (!hiba && letezik) fs::permissions(*ideiglenes, allapot.permissions(), hiba);
  if (!hiba) hiba = lemezre(*ideiglenes);
  if (!hiba) fs::rename(*ideiglenes, cel, hiba);
  if (hiba) {
    std::error_code torles;
    fs::remove(*ideiglenes, torles);
    return hiba;
  }
  // The new name is an entry of the folder: it is on the disk with it.
  lemezre(cel.parent_path().empty() ? fs::path(".") : cel.parent_path());
  return {};
}
