#include "rendszer/terminal.h"

#include <windows.h>

#include <iostream>

#include "rendszer/windows/szeles.h"

// Ctrl-C ends ReadConsoleW with nothing read and the operation aborted; the
// console's handler marks it on a thread of its own.
bool terminalSor(std::string& sor) {
  const HANDLE be = ::GetStdHandle(STD_INPUT_HANDLE);
  DWORD mod = 0;
  if (!::GetConsoleMode(be, &mod)) {
    if (std::getline(std::cin, sor)) return true;
    std::cin.clear();
    return false;
  }
  std::wstring szoveg;
  for (;;) {
    wchar_t puffer[256];
    DWORD olvasott = 0;
    if (!::ReadConsoleW(be, puffer, 256, &olvasott, nullptr) || olvasott == 0) return false;
    szoveg.append(puffer, olvasott);
    if (szoveg.back() == L'\n') break;
  }
  szoveg.pop_back();
  if (!szoveg.empty() && szoveg.back() == L'\r') szoveg.pop_back();
  // Ctrl-Z at the start of a line is the end of the input, as cmd has it.
  if (szoveg == L"\x1a") return false;
  sor = utf8(szoveg);
  return true;
}
