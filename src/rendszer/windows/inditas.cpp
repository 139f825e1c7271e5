#include "rendszer/inditas.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>

namespace {

std::string utf8(const wchar_t* szo) {
  const int hossz = ::WideCharToMultiByte(CP_UTF8, 0, szo, -1, nullptr, 0, nullptr, nullptr);
  if (hossz <= 1) return {};
  std::string s(static_cast<std::size_t>(hossz - 1), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, szo, -1, s.data(), hossz, nullptr, nullptr);
  return s;
}

}  // namespace

// The C runtime's argv is in the system's code page, which loses every
// character outside it: the words are read again as the system keeps them.
std::vector<std::string> parancssorSzavai(int argc, char* argv[]) {
  ::_setmode(_fileno(stdin), _O_BINARY);
  ::_setmode(_fileno(stdout), _O_BINARY);
  ::_setmode(_fileno(stderr), _O_BINARY);
  ::SetConsoleOutputCP(CP_UTF8);
  ::SetConsoleCP(CP_UTF8);
  int db = 0;
  wchar_t** szavak = ::CommandLineToArgvW(::GetCommandLineW(), &db);
  if (szavak == nullptr) return {argv + (argc > 0 ? 1 : 0), argv + argc};
  std::vector<std::string> eredmeny;
  for (int i = 1; i < db; ++i) eredmeny.push_back(utf8(szavak[i]));
  ::LocalFree(szavak);
  return eredmeny;
}
