#include "rendszer/ujfajl.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <random>
#include <string>
#include <utility>

#include "rendszer/leiro.h"

namespace {

namespace fs = std::filesystem;

std::error_code windowsHiba() {
  return {static_cast<int>(::GetLastError()), std::system_category()};
}

// A hidden name beside `cel` that nobody chose: ".report.txt.relalg-123".
fs::path ideiglenesNev(const fs::path& cel, unsigned szam) {
  return cel.parent_path() /
         (L"." + cel.filename().wstring() + L".relalg-" + std::to_wstring(szam));
}

// Whether the system deletes the file when its last handle closes, the
// process's end included: so it does until the file is put in place.
bool torlesreJelol(HANDLE fajl, bool torol) {
  FILE_DISPOSITION_INFO info{};
  info.DeleteFile = torol ? TRUE : FALSE;
  return ::SetFileInformationByHandle(fajl, FileDispositionInfo, &info, sizeof info) != 0;
}

// A new file of our own beside `cel`, created exclusively so that no other
// file is ever overwritten, or INVALID_HANDLE_VALUE when the folder takes
// none.
HANDLE ideiglenesFajl(const fs::path& cel, fs::path& nev) {
  std::random_device veletlen;
  for (int probalkozas = 0; probalkozas < 16; ++probalkozas) {
    nev = ideiglenesNev(cel, veletlen());
    const HANDLE fajl =
        ::CreateFileW(nev.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE,
                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                      FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED, nullptr);
    if (fajl != INVALID_HANDLE_VALUE) return fajl;
    if (::GetLastError() != ERROR_FILE_EXISTS) break;
  }
  return INVALID_HANDLE_VALUE;
}

}  // namespace

ujFajl::ujFajl(fs::path cel) : cel_(std::move(cel)) {
  fs::path nev;
  const HANDLE fajl = ideiglenesFajl(cel_, nev);
  if (fajl == INVALID_HANDLE_VALUE) return;
  ideiglenes_ = nev;
  // Where the file system cannot delete it for us, the destructor does,
  // and a killed run leaves it behind.
  rendszerTorli_ = torlesreJelol(fajl, true);
  leiro_ = ::_open_osfhandle(reinterpret_cast<intptr_t>(fajl), _O_RDWR | _O_BINARY);
  if (leiro_ < 0) {
    hiba_ = std::make_error_code(std::errc::too_many_files_open);
    ::CloseHandle(fajl);
  }
}

ujFajl::~ujFajl() {
  if (leiro_ >= 0) leiroZar(leiro_);
  if (ideiglenes_) {
    std::error_code torles;
    fs::remove(*ideiglenes_, torles);
  }
}

std::error_code ujFajl::helyere(const std::optional<fs::perms>& jogok) {
  const auto fajl = reinterpret_cast<HANDLE>(::_get_osfhandle(leiro_));
  std::error_code hiba;
  if (!::FlushFileBuffers(fajl)) hiba = windowsHiba();
  if (!hiba && rendszerTorli_ && !torlesreJelol(fajl, false)) hiba = windowsHiba();
  if (!leiroZar(std::exchange(leiro_, -1)) && !hiba) hiba = rendszerHiba();
  if (!hiba) ::SetFileAttributesW(ideiglenes_->c_str(), FILE_ATTRIBUTE_NORMAL);
  if (!hiba && jogok) fs::permissions(*ideiglenes_, *jogok, hiba);
  if (!hiba && !::MoveFileExW(ideiglenes_->c_str(), cel_.c_str(),
                              MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    hiba = windowsHiba();
  if (hiba) return hiba;
  ideiglenes_.reset();
  return {};
}
