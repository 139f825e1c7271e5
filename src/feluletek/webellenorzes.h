// The check of an answer as the page asks for it (relalg.check): the key's
// and the answer's files as text, the options of --check.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The verdict as one line of --json gives it, without its line feed; or,
// when the options or the key cannot be used, {"error": MESSAGE}, the
// message as the command line says it. `kapcsolok` are --check's options
// (--set, --strict, --forbid product, ...), without --check itself.
std::string webEllenoriz(std::string_view kulcsSzoveg, std::string_view valaszSzoveg,
                         const std::vector<std::string>& kapcsolok);
