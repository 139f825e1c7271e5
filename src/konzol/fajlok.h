// The command line's files: an input read from a path or from standard
// input ("-"), and the message of a file that failed.
#pragma once

#include <string>
#include <string_view>
#include <system_error>

#include "olvaso/filestringbe.h"
#include "sorok/keret.h"

// A failed file's message: its fixed first line, then the path and the
// system's reason, each line ended.
std::string fajlHiba(std::string_view uzenet, const std::string& utvonal, std::error_code ok);

// Reads `utvonal` with `olvaso`, "-" from standard input, taking at most
// the budget `k`. Returns false, with the message in `hiba`, when it cannot
// be read or is larger. With `lekepezve` a regular file is mapped instead
// (see fajlLekepzes), for a run too short for anybody to change it
// meanwhile; not for the prompt, whose user may edit the file.
bool fajlOlvas(fileStringbe& olvaso, const std::string& utvonal, const keret& k, std::string& hiba,
               bool lekepezve = false);
