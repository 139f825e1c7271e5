/*
 * Converts with two calls each way: the first, given no buffer, returns the length needed, and the
 * second fills a string of that size.
 */
#include "rendszer/windows/szeles.h"

#include <windows.h>

std::string utf8(std::wstring_view szeles) {
  // The system call rejects a length of 0, so empty text is answered here.
  if (szeles.empty()) return {};
  const auto n = static_cast<int>(szeles.size());
  const int hossz =
      ::WideCharToMultiByte(CP_UTF8, 0, szeles.data(), n, nullptr, 0, nullptr, nullptr);
  std::string s(static_cast<std::size_t>(hossz), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, szeles.data(), n, s.data(), hossz, nullptr, nullptr);
  return s;
}

std::wstring szeles(std::string_view utf8) {
  if (utf8.empty()) return {};
  const auto n = static_cast<int>(utf8.size());
  const int hossz = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), n, nullptr, 0);
  std::wstring s(static_cast<std::size_t>(hossz), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), n, s.data(), hossz);
  return s;
}
