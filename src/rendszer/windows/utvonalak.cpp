#include "rendszer/utvonalak.h"

#include <windows.h>

#include <cstring>

#include "alap/utvonal.h"

namespace {

// A file as the system knows it, whatever path or link names it: the
// serial number of its volume and its identifier there.
struct fajlAzonosito {
  ULONGLONG kotet;
  unsigned char azonosito[16];

  // Wine gives a handle it was handed (standard input, say) no volume
  // serial number: the identifier alone decides there.
  bool ugyanaz(const fajlAzonosito& masik) const {
    return (kotet == 0 || masik.kotet == 0 || kotet == masik.kotet) &&
           std::memcmp(azonosito, masik.azonosito, sizeof azonosito) == 0;
  }
};

// The regular file behind `fajl`, if it is one.
std::optional<fajlAzonosito> azonosito(HANDLE fajl) {
  FILE_ID_INFO info{};
  if (::GetFileType(fajl) != FILE_TYPE_DISK ||
      !::GetFileInformationByHandleEx(fajl, FileIdInfo, &info, sizeof info))
    return std::nullopt;
  fajlAzonosito a{info.VolumeSerialNumber, {}};
  std::memcpy(a.azonosito, info.FileId.Identifier, sizeof a.azonosito);
  return a;
}

// The regular file a path of the input or the report names, followed
// through links; `szabvanyos` is the standard handle that "-" stands for.
std::optional<fajlAzonosito> azonosito(const std::string& utvonal, DWORD szabvanyos) {
  if (utvonal == "-") return azonosito(::GetStdHandle(szabvanyos));
  const HANDLE fajl = ::CreateFileW(utvonalbol(utvonal).c_str(), 0,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, 0, nullptr);
  if (fajl == INVALID_HANDLE_VALUE) return std::nullopt;
  const std::optional<fajlAzonosito> a = azonosito(fajl);
  ::CloseHandle(fajl);
  return a;
}

}  // namespace

bool eszkoz(const std::filesystem::path& utvonal) {
  const HANDLE fajl =
      ::CreateFileW(utvonal.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (fajl == INVALID_HANDLE_VALUE) return false;
  const bool lemezen = ::GetFileType(fajl) == FILE_TYPE_DISK;
  ::CloseHandle(fajl);
  return !lemezen;
}

bool ugyanazAFajl(const std::string& bemenet, const std::string& jelentes) {
  const auto be = azonosito(bemenet, STD_INPUT_HANDLE);
  const auto ki = azonosito(jelentes, STD_OUTPUT_HANDLE);
  return be && ki && be->ugyanaz(*ki);
}
