#include "rendszer/inditas.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <streambuf>

#include "rendszer/windows/szeles.h"

namespace {

// Text for the console goes to it as the wide characters it shows: the C
// runtime hands it a byte at a time, and a letter of two UTF-8 bytes would
// come out as two wrong ones. A sequence cut at the buffer's end waits for
// the rest.
class konzolPuffer : public std::streambuf {
 public:
  explicit konzolPuffer(HANDLE konzol) : konzol_(konzol) {
    setp(puffer_, puffer_ + sizeof puffer_);
  }

 protected:
  int_type overflow(int_type c) override {
    if (sync() != 0) return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
      *pptr() = traits_type::to_char_type(c);
      pbump(1);
    }
    return traits_type::not_eof(c);
  }

  int sync() override {
    const std::size_t n = static_cast<std::size_t>(pptr() - pbase());
    const std::size_t egesz = egeszBetuk(n);
    const bool siker = kiir(egesz);
    std::memmove(puffer_, puffer_ + egesz, n - egesz);
    setp(puffer_, puffer_ + sizeof puffer_);
    pbump(static_cast<int>(n - egesz));
    return siker ? 0 : -1;
  }

 private:
  // How many of the first `n` bytes make whole UTF-8 sequences.
  std::size_t egeszBetuk(std::size_t n) const {
    std::size_t eleje = n;
    while (eleje > 0 && n - eleje < 4 && (puffer_[eleje - 1] & 0xC0) == 0x80) --eleje;
    if (eleje == 0) return n;
    const auto vezeto = static_cast<unsigned char>(puffer_[eleje - 1]);
    const std::size_t hossz = vezeto >= 0xF0 ? 4 : vezeto >= 0xE0 ? 3 : vezeto >= 0xC0 ? 2 : 1;
    return n - (eleje - 1) < hossz ? eleje - 1 : n;
  }

  bool kiir(std::size_t n) {
    if (n == 0) return true;
    const std::wstring szoveg = szeles({puffer_, n});
    DWORD irt = 0;
    return ::WriteConsoleW(konzol_, szoveg.data(), static_cast<DWORD>(szoveg.size()), &irt,
                           nullptr) != 0;
  }

  HANDLE konzol_;
  char puffer_[4096];
};

// The stream writes to the console through a konzolPuffer where it is one.
void konzolra(std::ostream& ki, DWORD szabvanyos) {
  const HANDLE kimenet = ::GetStdHandle(szabvanyos);
  DWORD mod = 0;
  if (!::GetConsoleMode(kimenet, &mod)) return;
  ki.flush();
  // Never freed: the streams are flushed at the program's very end.
  ki.rdbuf(new konzolPuffer(kimenet));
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
  konzolra(std::cout, STD_OUTPUT_HANDLE);
  konzolra(std::cerr, STD_ERROR_HANDLE);
  int db = 0;
  wchar_t** szavak = ::CommandLineToArgvW(::GetCommandLineW(), &db);
  if (szavak == nullptr) return {argv + (argc > 0 ? 1 : 0), argv + argc};
  std::vector<std::string> eredmeny;
  for (int i = 1; i < db; ++i) eredmeny.push_back(utf8(szavak[i]));
  ::LocalFree(szavak);
  return eredmeny;
}
