// Windows keeps text as wide characters (UTF-16); the program keeps it as
// UTF-8. These turn one into the other at the system's calls.
#pragma once

#include <string>
#include <string_view>

std::string utf8(std::wstring_view szeles);
std::wstring szeles(std::string_view utf8);
