/*
 * Gathers how much memory the process can still take, from /proc, the cgroup files and the
 * resource limits, and separately the free space of a folder's disk. Each memory source that
 * yields a figure becomes one entry with its description; the others are left out. Everything is
 * read anew at each call.
 */
#include "rendszer/rendszerkeret.h"

#include <sys/resource.h>
#include <sys/statvfs.h>

#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, not an error.
std::string fajlTartalom(const fs::path& utvonal) {
  std::ifstream be(utvonal);
  std::ostringstream tartalom;
  tartalom << be.rdbuf();
  return tartalom.str();
}

// The cgroup (version 2) this process is in: "0::/a/b" in /proc/self/cgroup.
std::optional<fs::path> cgroupUtvonal() {
  std::istringstream sorok(fajlTartalom("/proc/self/cgroup"));
  for (std::string sor; std::getline(sorok, sor);) {
    // The path's leading slash has to go, as joining an absolute path would replace
    // /sys/fs/cgroup: "0::/a/b" gives /sys/fs/cgroup/a/b.
    if (sor.starts_with("0::"))
      return fs::path("/sys/fs/cgroup") / fs::path(sor.substr(3)).relative_path();
  }
  return std::nullopt;
}

// The least room under memory.max of the cgroup and every one above it.
std::optional<std::size_t> cgroupHatar() {
  const std::optional<fs::path> sajat = cgroupUtvonal();
  if (!sajat) return std::nullopt;
  std::optional<std::size_t> legkevesebb;
  // For /a/b this visits b, then a, then /sys/fs/cgroup itself, and stops at /sys/fs.
  for (fs::path p = *sajat; p.has_relative_path() && p != "/sys/fs"; p = p.parent_path()) {
    const std::optional<std::size_t> szabad =
        cgroupSzabad(fajlTartalom(p / "memory.max"), fajlTartalom(p / "memory.current"));
    if (szabad && (!legkevesebb || *szabad < *legkevesebb)) legkevesebb = szabad;
  }
  return legkevesebb;
}

// What a resource limit leaves above the process's current use.
std::optional<std::size_t> rlimitSzabad(int eroforras, std::string_view status,
                                        std::string_view mezo) {
  rlimit hatar{};
  if (getrlimit(eroforras, &hatar) != 0 || hatar.rlim_cur == RLIM_INFINITY) return std::nullopt;
  // A field that is not found counts as no use, which leaves the whole limit as room.
  const std::size_t hasznalt = kilobajtMezo(status, mezo).value_or(0);
  const auto korlat = static_cast<std::size_t>(hatar.rlim_cur);
  // Use can be above a limit lowered later, and the unsigned difference would wrap: limit 100 with
  // use 120 gives 0.
  return korlat > hasznalt ? korlat - hasznalt : 0;
}

}  // namespace

std::vector<memoriaHatar> rendszerHatarok() {
  std::vector<memoriaHatar> hatarok;
  const auto hozzaad = [&hatarok](std::optional<std::size_t> szabad, std::string miez) {
    if (szabad) hatarok.push_back({*szabad, std::move(miez)});
  };
  hozzaad(szabadMemoria(fajlTartalom("/proc/meminfo")), "a szabad memoria");
  hozzaad(cgroupHatar(), "a cgroup memoriakorlatja alatt szabad memoria");
  const std::string status = fajlTartalom("/proc/self/status");
  hozzaad(rlimitSzabad(RLIMIT_AS, status, "VmSize"),
          "a folyamat cimterkorlatja alatt szabad memoria");
  hozzaad(rlimitSzabad(RLIMIT_DATA, status, "VmData"),
          "a folyamat adatkorlatja alatt szabad memoria");
  return hatarok;
}

keret lemezKeret(const std::filesystem::path& mappa) {
  struct statvfs adat {};
  // f_bavail leaves out blocks reserved for privileged users and is counted in units of f_frsize.
  if (::statvfs(mappa.c_str(), &adat) != 0) return {};
  return {szorzat(adat.f_bavail, adat.f_frsize), "a lemezen szabad hely"};
}
