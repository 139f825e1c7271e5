#include "leirokimenet.h"

#include <unistd.h>

#include <cerrno>

leiroPuffer::leiroPuffer(int leiro) : leiro_(leiro) {
  setp(puffer_.data(), puffer_.data() + puffer_.size());
}

bool leiroPuffer::kiurit() {
  const char* p = pbase();
  while (p < pptr() && !hiba_) {
    const ssize_t irt = ::write(leiro_, p, static_cast<std::size_t>(pptr() - p));
    if (irt >= 0) {
      p += irt;
    } else if (errno != EINTR) {
      hiba_ = std::error_code(errno, std::generic_category());
    }
  }
  setp(puffer_.data(), puffer_.data() + puffer_.size());
  return !hiba_;
}

leiroPuffer::int_type leiroPuffer::overflow(int_type c) {
  if (!kiurit()) return traits_type::eof();
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}
