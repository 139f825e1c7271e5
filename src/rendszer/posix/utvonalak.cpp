#include "rendszer/utvonalak.h"

#include <sys/stat.h>

namespace {

// The file a path of the input or the report names, followed through links.
std::optional<struct stat> allapot(const std::string& utvonal, std::optional<int> leiro) {
  struct stat s {};
  const int siker = leiro ? ::fstat(*leiro, &s) : ::stat(utvonal.c_str(), &s);
  if (siker != 0) return std::nullopt;
  return s;
}

}  // namespace

bool eszkoz(const std::filesystem::path& utvonal) {
  std::error_code hiba;
  const std::string teljes = std::filesystem::absolute(utvonal, hiba).lexically_normal().string();
  return teljes.starts_with("/dev/") || teljes.starts_with("/proc/");
}

bool ugyanazAFajl(const std::string& bemenet, const std::string& jelentes) {
  const auto be = allapot(bemenet, bemenet == "-" ? std::optional<int>(0) : std::nullopt);
  const auto ki = allapot(jelentes, leiroUtvonal(jelentes));
  // Only a regular file is read whole and then replaced; a terminal or a
  // pipe on both sides is no loss.
  return be && ki && S_ISREG(be->st_mode) && be->st_dev == ki->st_dev && be->st_ino == ki->st_ino;
}
