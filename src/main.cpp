#include "main.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <new>
#include <optional>
#include <random>
#include <string>
#include <system_error>

#include "filestringbe.h"
#include "hiba.h"
#include "jelentes.h"
#include "parancsfd.h"
#include "rendszerkeret.h"

namespace {

namespace fs = std::filesystem;

// Writes the report straight to `utvonal`, from its start or, with
// `hozzafuz`, after what it holds. Returns false when the file cannot be
// opened or any write fails.
bool kozvetlenulIr(const fs::path& utvonal, const std::string& parancs, const tablak& bemenet,
                   const tabla& eredmeny, bool hozzafuz = false) {
  std::ofstream ki(utvonal, std::ios::binary | (hozzafuz ? std::ios::app : std::ios::trunc));
  if (!ki) return false;
  const bool siker = jelentesKiir(parancs, bemenet, eredmeny, ki);
  ki.close();
  return siker && !ki.fail();
}

// Asks the system to put the file (or folder) at `utvonal` on the disk now:
// a report renamed into place before its bytes are there could be found
// empty after a power cut. Returns false when it cannot.
bool lemezre(const fs::path& utvonal) {
  const int fd = ::open(utvonal.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool siker = ::fsync(fd) == 0;
  ::close(fd);
  return siker;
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

// The room for the report where it goes: the free space of the folder of
// the file it replaces or creates; no limit for a device or a pipe.
keret kiirasKerete(const char* utvonal) {
  const fs::path eredeti(utvonal);
  std::error_code hiba;
  const fs::path cel = celUtvonal(eredeti, hiba);
  if (hiba || kulonleges(eredeti) || kulonleges(cel)) return {};
  const fs::file_status allapot = fs::status(cel, hiba);
  if (fs::exists(allapot) && !fs::is_regular_file(allapot)) return {};
  return lemezKeret(cel.parent_path().empty() ? fs::path(".") : cel.parent_path());
}

// Writes the report so that a failure never leaves a half-written file: a
// regular file (or a new one) is written beside itself under another name
// and renamed into place once every byte is out. Devices, pipes and folders
// that take no new file are written directly. A symbolic link keeps
// pointing where it did; the file it points to is replaced.
bool jelentesIr(const char* utvonal, const std::string& parancs, const tablak& bemenet,
                const tabla& eredmeny) {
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
  if (letezik && !std::ofstream(cel, std::ios::app | std::ios::binary)) return false;
  const std::optional<fs::path> ideiglenes = ideiglenesFajl(cel);
  if (!ideiglenes) return kozvetlenulIr(cel, parancs, bemenet, eredmeny);
  bool siker = false;
  try {
    siker = kozvetlenulIr(*ideiglenes, parancs, bemenet, eredmeny);
  } catch (...) {
    // Running out of memory midway leaves no half-written file behind.
    fs::remove(*ideiglenes, hiba);
    throw;
  }
  if (siker && letezik) {
    fs::permissions(*ideiglenes, allapot.permissions(), hiba);
    siker = !hiba;
  }
  siker = siker && lemezre(*ideiglenes);
  if (siker) {
    fs::rename(*ideiglenes, cel, hiba);
    siker = !hiba;
  }
  if (!siker) {
    fs::remove(*ideiglenes, hiba);
    return false;
  }
  // The new name is an entry of the folder: it is on the disk with it.
  lemezre(cel.parent_path().empty() ? fs::path(".") : cel.parent_path());
  return true;
}

}  // namespace

int futtat(const char* bemenetUtvonal, const char* jelentesUtvonal) {
  fileStringbe olvaso(bemenetUtvonal);
  if (!olvaso.beolvas()) {
    std::cerr << "Hibas fajl!" << std::endl;
    return 1;
  }
  std::string parancs;
  const tablak& bemenet = olvaso.atalakit(parancs);
  parancsfd kiertekelo(bemenet, parancs, legszukebbKeret(rendszerHatarok()),
                       kiirasKerete(jelentesUtvonal));
  const parancsfd::tablaPtr eredmeny = kiertekelo.start();
  if (!jelentesIr(jelentesUtvonal, parancs, bemenet, *eredmeny)) {
    std::cerr << "Hibas kimeneti fajl!" << std::endl;
    return 1;
  }
  return 0;
}

int main(int argc, char* argv[]) {
  if (argc <= 2) {
    std::cerr << "Keves parameter!" << std::endl;
    return 1;
  }
  try {
    return futtat(argv[1], argv[2]);
  } catch (const hiba& h) {
    std::cerr << h.uzenet() << std::flush;
  } catch (const std::bad_alloc&) {
    std::cerr << "Keves a memoria!" << std::endl;
  }
  return 1;
}
