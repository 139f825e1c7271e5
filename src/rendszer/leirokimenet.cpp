#include "rendszer/leirokimenet.h"

#include <algorithm>
#include <cerrno>
#include <memory>

#include "rendszer/leiro.h"

namespace {

// Writing back this much at a time keeps the disk busy while the report is
// still being made, from its first two MiB on: the disk takes the bytes more
// slowly than they are made, so what it is not given at the start, the
// end waits for.
constexpr std::uint64_t kKoraiLepes = std::uint64_t{2} << 20;
// What a copy of the file's own bytes reads at a time.
constexpr std::size_t kMasolasiDarab = std::size_t{1} << 20;

}  // namespace

leiroPuffer::leiroPuffer(int leiro, bool lemezreKeszul)
    : leiro_(leiro), lemezreKeszul_(lemezreKeszul) {
  setp(puffer_.data(), puffer_.data() + puffer_.size());
  if (lemezreKeszul_) lepesek_.emplace(leiro_);
}

std::error_code leiroPuffer::lepesekVege() {
  return lepesek_ ? lepesek_->leall() : std::error_code();
}

bool leiroPuffer::ir(const char* p, std::size_t n) {
  while (n > 0 && !hiba_) {
    const long long irt = leiroIr(leiro_, p, n);
    if (irt >= 0) {
      p += irt;
      n -= static_cast<std::size_t>(irt);
      irtak(static_cast<std::size_t>(irt));
    } else if (errno != EINTR) {
      hiba_ = std::error_code(errno, std::generic_category());
    }
  }
  return !hiba_;
}

void leiroPuffer::irtak(std::size_t n) {
  irt_ += n;
  if (lemezreKeszul_ && irt_ - lemezenVan_ >= kKoraiLepes) koraiLemezre();
}

void leiroPuffer::koraiLemezre() {
  leiroLemezreIndit(leiro_, lemezenVan_, irt_ - lemezenVan_);
  lemezenVan_ = irt_;
  if (lepesek_) lepesek_->irt(irt_);
}

bool leiroPuffer::masol(std::uint64_t honnan, std::uint64_t hossz) {
  if (!kiurit()) return false;
  const std::unique_ptr<char[]> puffer(new char[kMasolasiDarab]);
  while (hossz > 0) {
    const auto lepes = static_cast<std::size_t>(std::min<std::uint64_t>(kMasolasiDarab, hossz));
    const long long n = leiroOlvas(leiro_, puffer.get(), lepes, honnan);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n < 0) hiba_ = std::error_code(errno, std::generic_category());
      return false;
    }
    if (!ir(puffer.get(), static_cast<std::size_t>(n))) return false;
    honnan += static_cast<std::uint64_t>(n);
    hossz -= static_cast<std::uint64_t>(n);
  }
  return true;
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
