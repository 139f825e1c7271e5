// The report's new file: made beside the report it replaces or creates,
// written through a descriptor, and put in the report's place only once it
// is complete and on the disk, so that a failed run leaves the old report
// whole. A killed run leaves nothing beside it: on Linux the file has no
// name until it is complete, elsewhere a signal removes it; on Windows the
// system deletes it unless it was put in place. POSIX and Windows each have
// their own way (posix/ujfajl.cpp, windows/ujfajl.cpp).
#pragma once

#include <filesystem>
#include <optional>
#include <system_error>

class ujFajl {
 public:
  // A new file beside `cel`. Where the folder takes none, leiro() is -1
  // and hiba() empty: the report is then written to `cel` directly.
  explicit ujFajl(std::filesystem::path cel);
  // A file not put in place is removed.
  ~ujFajl();
  ujFajl(const ujFajl&) = delete;
  ujFajl& operator=(const ujFajl&) = delete;

  // Open for reading and writing, at its end.
  int leiro() const { return leiro_; }
  // Why the file was made but could not be opened.
  std::error_code hiba() const { return hiba_; }

  // The file is complete: closed, put on the disk and moved over `cel`,
  // with the permissions `jogok` of the report it replaces, where given.
  // Once only; the descriptor is closed whatever the outcome.
  std::error_code helyere(const std::optional<std::filesystem::perms>& jogok);

 private:
  std::filesystem::path cel_;
  std::optional<std::filesystem::path> ideiglenes_;  // its name, while it has one
  bool rendszerTorli_ = false;                       // the system removes it if the run ends first
  int leiro_ = -1;
  std::error_code hiba_;
};
