#include "leirokimenet.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace {

// Writing back this much at a time keeps the disk busy while the report is
// still being made.
constexpr std::uint64_t kKoraiLepes = std::uint64_t{8} << 20;

}  // namespace

leiroPuffer::leiroPuffer(int leiro, bool lemezreKeszul)
    : leiro_(leiro), lemezreKeszul_(lemezreKeszul) {
  setp(puffer_.data(), puffer_.data() + puffer_.size());
}

bool leiroPuffer::ir(const char* p, std::size_t n) {
  while (n > 0 && !hiba_) {
    const ssize_t irt = ::write(leiro_, p, n);
    if (irt >= 0) {
      p += irt;
      n -= static_cast<std::size_t>(irt);
      irt_ += static_cast<std::uint64_t>(irt);
    } else if (errno != EINTR) {
      hiba_ = std::error_code(errno, std::generic_category());
    }
  }
  if (lemezreKeszul_ && irt_ - lemezenVan_ >= kKoraiLepes) koraiLemezre();
  return !hiba_;
}

// Only a hint: where the system cannot take it, the final fsync does it all.
void leiroPuffer::koraiLemezre() {
#ifdef __linux__
  ::sync_file_range(leiro_, static_cast<off_t>(lemezenVan_), static_cast<off_t>(irt_ - lemezenVan_),
                    SYNC_FILE_RANGE_WRITE);
#endif
  lemezenVan_ = irt_;
}

bool leiroPuffer::kiurit() {
  const bool siker = ir(pbase(), static_cast<std::size_t>(pptr() - pbase()));
  setp(puffer_.data(), puffer_.data() + puffer_.size());
  return siker;
}

leiroPuffer::int_type leiroPuffer::overflow(int_type c) {
  if (!kiurit()) return traits_type::eof();
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

// A block as large as the buffer goes out as it is, without a copy.
std::streamsize leiroPuffer::xsputn(const char* s, std::streamsize n) {
  if (n < static_cast<std::streamsize>(puffer_.size())) return std::streambuf::xsputn(s, n);
  if (!kiurit() || !ir(s, static_cast<std::size_t>(n))) return 0;
  return n;
}
