// Writing the report where the command line says: a file is replaced
// whole or not at all, "-" and the paths of the process's own descriptors
// (/dev/stdout, /dev/fd/N, /proc/self/fd/N) are written through the
// descriptor it already has, and other devices and pipes directly.
#pragma once

#include <string>
#include <system_error>

#include "keret.h"
#include "tabla.h"

// The room for the report where it goes: the free space of the folder of
// the file it replaces or creates; no limit for a device or a pipe.
keret kiirasKerete(const std::string& utvonal);

// Writes the report to `utvonal`. Returns why it failed, or no error.
std::error_code jelentesIr(const std::string& utvonal, const std::string& parancs,
                           const tablak& bemenet, const tabla& eredmeny);
