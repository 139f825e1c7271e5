// The memory budget of a run, from the limits the process actually has: the
// memory the system has free, and on Linux the room left under the
// cgroup's memory.max (in a container the system's figure is the host's,
// and the kernel kills a process over the cgroup's limit without a word),
// and the process's own address-space and data limits. The budget is a
// quarter of the least, as it counts only the relations a query builds.
// The limits and the disk's room are read by posix/ or windows/.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sorok/keret.h"

// One limit: how many bytes are free under it, and what it is.
struct memoriaHatar {
  std::size_t szabad;
  std::string miez;  // "a szabad memoria"
};

// A quarter of the least free of `hatarok`; no limit when there are none.
keret legszukebbKeret(const std::vector<memoriaHatar>& hatarok);

// The value of a "Kulcs:   123 kB" line of a /proc file, in bytes.
std::optional<std::size_t> kilobajtMezo(std::string_view szoveg, std::string_view kulcs);
// MemAvailable of /proc/meminfo, in bytes.
std::optional<std::size_t> szabadMemoria(std::string_view meminfo);
// What memory.max leaves above memory.current; nothing for "max".
std::optional<std::size_t> cgroupSzabad(std::string_view max, std::string_view current);

// The limits of this process, read from the system.
std::vector<memoriaHatar> rendszerHatarok();

// The room on the disk for a file written into `mappa`: what the file
// system lets this user take; no limit when it cannot say.
keret lemezKeret(const std::filesystem::path& mappa);
