// Paths as the program keeps them: UTF-8 text, as the command line hands
// them over on every system. The system's own form (wide characters on
// Windows) is made only where a file is opened.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The path the UTF-8 text `utf8` names.
std::filesystem::path utvonalbol(std::string_view utf8);

// The UTF-8 text of a path.
std::string utvonalSzovege(const std::filesystem::path& utvonal);
