// What the paths of the command line stand for: a descriptor the process
// already has, or a file, known by its device and inode whatever the
// spelling or link that names it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The descriptor a path stands for: "-" and /dev/stdout for standard
// output, /dev/stderr, /dev/fd/N and /proc/self/fd/N; nothing for any other.
std::optional<int> leiroUtvonal(std::string_view utvonal);

// True when `utvonal` names a device rather than a file: on POSIX systems a
// path into the device and process file systems (/dev/stdout, say), on
// Windows one that opens as no disk file (NUL, CON, a pipe). A device
// stands for whatever the process was handed, perhaps a file opened for
// appending: it is written as it is, after what it holds, never replaced.
bool eszkoz(const std::filesystem::path& utvonal);

// True when the input at `bemenet` ("-": standard input) and the report at
// `jelentes` are one and the same file, so that the report would replace
// the input. A report that does not exist yet is no input.
bool ugyanazAFajl(const std::string& bemenet, const std::string& jelentes);
