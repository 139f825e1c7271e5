// The few calls on file descriptors that the system layer makes, as the C
// library has them: POSIX's, or the Windows C runtime's (posix/leiro.cpp,
// windows/leiro.cpp, chosen at build time). Each that fails returns -1 or
// false with errno set.
#pragma once

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <system_error>

// What the last failed call of the system left in errno; a call that
// failed without saying why is an input/output error.
inline std::error_code rendszerHiba() {
  return {errno != 0 ? errno : EIO, std::generic_category()};
}

// Opens `utvonal` for writing, made where it is not there: emptied, or
// with `hozzafuz` written after what it holds.
int leiroIrasra(const std::filesystem::path& utvonal, bool hozzafuz);

// Writes at most `n` bytes. Returns how many it wrote.
long long leiroIr(int leiro, const char* p, std::size_t n);

// Reads at most `n` bytes from offset `honnan`; the writes' offset stays
// where it was. Returns how many it read, 0 at the end.
long long leiroOlvas(int leiro, char* p, std::size_t n, std::uint64_t honnan);

// Asks the system to start writing `hossz` bytes from `eleje` to the disk.
// Only a hint: where it cannot, leiroLemezre does it all.
void leiroLemezreIndit(int leiro, std::uint64_t eleje, std::uint64_t hossz);

// Puts the file's bytes on the disk.
bool leiroLemezre(int leiro);

bool leiroZar(int leiro);

// Lets the system drop the pages of the regular file at `utvonal` from its
// cache; the file's bytes stay as they are. Only a hint: where it cannot,
// nothing happens.
void gyorsitotarbolKi(const std::filesystem::path& utvonal);

// A terminal, or on Windows a console.
bool leiroTerminal(int leiro);
