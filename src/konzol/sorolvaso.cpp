/*
 * Turns standard input into whole queries: kovetkezo joins the lines that sor reads until the
 * parentheses balance, starting over after a Ctrl-C. Completion runs inside readline, whose
 * callbacks carry no context of ours, so kiegeszit finds the completer and the query's earlier
 * lines through file-level pointers. The constructor and kovetkezo set these before a line is
 * read; since they are shared, one reader on a terminal may live at a time.
 */
#include "konzol/sorolvaso.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <set>
#include <utility>

#include "alap/utvonal.h"
#include "rendszer/leiro.h"
#include "rendszer/megszakithato.h"
#include "rendszer/terminal.h"

#ifdef RELALG_LIBEDIT
#include <editline/readline.h>
#endif

namespace {

constexpr const char* kKeszenlet = "relalg> ";
// As wide as the first prompt, 8 characters, so that a query's lines start in the same column.
constexpr const char* kFolytatas = "......> ";

// More parentheses opened than closed in `szoveg`.
bool nyitva(std::string_view szoveg) {
  // Only the counts matter, not the order: "f(a,(b)" is open with 2 against 1, ")(" is not.
  return std::count(szoveg.begin(), szoveg.end(), '(') >
         std::count(szoveg.begin(), szoveg.end(), ')');
}

#ifdef RELALG_LIBEDIT
// Tab's candidates reach libedit's C callbacks through these.
sorOlvaso::kiegeszito* gKiegeszito = nullptr;
const std::string* gEddig = nullptr;  // the lines of the query typed before this one
std::vector<std::string> gJeloltek;

// Called with 0, 1, 2 and so on until it gives null. The library frees each string, hence the
// strdup.
char* kovetkezoJelolt(const char*, int hanyadik) {
  if (static_cast<std::size_t>(hanyadik) >= gJeloltek.size()) return nullptr;
  return ::strdup(gJeloltek[static_cast<std::size_t>(hanyadik)].c_str());
}

char** kiegeszit(const char* szo, int eleje, int) {
  const std::string eddig = *gEddig + std::string(rl_line_buffer, static_cast<std::size_t>(eleje));
  gJeloltek = (*gKiegeszito)(eddig, szo);
  return rl_completion_matches(szo, kovetkezoJelolt);
}

// With "f(ab" typed, the word is "ab", which starts at 2, and kiegeszit passes on "f(" as the text
// before it.
char gSzoHatarok[] = " \t\n(),";
#endif

}  // namespace

std::string tortenetFajl() {
  // A variable that is set but empty counts as unset; otherwise the path would start at the root
  // folder.
  if (const char* allapot = std::getenv("XDG_STATE_HOME"); allapot != nullptr && *allapot != 0) {
    return std::string(allapot) + "/relalg/history";
  }
  if (const char* otthon = std::getenv("HOME"); otthon != nullptr && *otthon != 0) {
    return std::string(otthon) + "/.local/state/relalg/history";
  }
  return "";
}

std::vector<std::string> kiegeszitesek(
    std::string_view eddig, std::string_view szo, const std::vector<std::string_view>& kulcsszavak,
    const std::vector<std::pair<std::string, std::vector<std::string>>>& tablak) {
  // The names the query has so far: its pieces between "(", ")" and ",".
  std::set<std::string_view> nevek;
  std::size_t eleje = 0;
  // Runs one past the end to close the last piece too: "f(t,u" gives "f", "t" and "u".
  for (std::size_t i = 0; i <= eddig.size(); ++i) {
    if (i == eddig.size() || eddig[i] == '(' || eddig[i] == ')' || eddig[i] == ',') {
      nevek.insert(eddig.substr(eleje, i - eleje));
      eleje = i + 1;
    }
  }
  // A set, so that a column name two relations share is offered once, and in sorted order.
  std::set<std::string> jeloltek;
  const auto jelolt = [&](std::string_view s) {
    if (s.starts_with(szo)) jeloltek.emplace(s);
  };
  for (const std::string_view k : kulcsszavak) jelolt(k);
  for (const auto& [nev, oszlopok] : tablak) {
    jelolt(nev);
    if (!nevek.contains(nev)) continue;
    for (const std::string& o : oszlopok) jelolt(o);
  }
  return {jeloltek.begin(), jeloltek.end()};
}

sorOlvaso::sorOlvaso(kiegeszito k) : terminal_(leiroTerminal(0)) {
  if (!terminal_) return;
  // The handler that megszakithatoan requires: under the default action Ctrl-C would end the
  // prompt along with the child.
  ctrlCElkap();
#ifdef RELALG_LIBEDIT
  gKiegeszito = new kiegeszito(std::move(k));
  rl_attempted_completion_function = kiegeszit;
  // libedit cuts the word at these; readline itself at the other.
  rl_basic_word_break_characters = gSzoHatarok;
  rl_completer_word_break_characters = gSzoHatarok;
  // Keeps readline from adding a space after a completed word.
  rl_completion_append_character = '\0';
  stifle_history(1000);
  tortenet_ = tortenetFajl();
  if (!tortenet_.empty()) ::read_history(tortenet_.c_str());
#else
  static_cast<void>(k);
#endif
}

sorOlvaso::~sorOlvaso() {
#ifdef RELALG_LIBEDIT
  delete std::exchange(gKiegeszito, nullptr);
#endif
}

std::optional<std::string> sorOlvaso::sor(const char* keszenlet) {
  // Cleared before reading, or a Ctrl-C from an earlier query would make a real end of input look
  // like a dropped line.
  ctrlCTorol();
  megszakitva_ = false;
#ifdef RELALG_LIBEDIT
  if (terminal_) {
    char* s = ::readline(keszenlet);
    if (s == nullptr) {
      if (!ctrlCJott()) return std::nullopt;
      megszakitva_ = true;
      std::cout << std::endl;
      return std::string();
    }
    std::string eredmeny(s);
    std::free(s);
    return eredmeny;
  }
#endif
  if (terminal_) std::cout << keszenlet << std::flush;
  std::string s;
  if (!(terminal_ ? terminalSor(s) : static_cast<bool>(std::getline(std::cin, s)))) {
    if (!ctrlCJott()) return std::nullopt;
    megszakitva_ = true;
    std::cout << std::endl;
    return std::string();
  }
  // A query list saved with CR LF line ends reads as the input file does.
  if (!s.empty() && s.back() == '\r') s.pop_back();
  return s;
}

std::optional<std::string> sorOlvaso::kovetkezo() {
  std::string parancs;
#ifdef RELALG_LIBEDIT
  // The address stays the same as parancs grows, so Tab on a continuation line sees the lines
  // before it.
  gEddig = &parancs;
#endif
  for (;;) {
    std::optional<std::string> s = sor(parancs.empty() ? kKeszenlet : kFolytatas);
    // An unfinished query at the end of the input is still handed over; the end itself is reported
    // by the next call.
    if (!s) return parancs.empty() ? std::nullopt : std::optional(parancs);
    if (megszakitva_) {
      parancs.clear();
      continue;
    }
    if (!terminal_) return s;
    // An empty line submits what was typed: an unbalanced query cannot trap.
    if (s->empty() && !parancs.empty()) break;
    parancs += *s;
    // Tests the joined text: a command ends with its line even with a parenthesis open, while a
    // backslash that starts a continuation line ends nothing.
    if (parancs.starts_with("\\") || !nyitva(parancs)) break;
  }
#ifdef RELALG_LIBEDIT
  if (!parancs.empty()) {
    ::add_history(parancs.c_str());
    if (!tortenet_.empty()) {
      std::error_code hiba;
      // A failure is ignored: the session then goes on without a saved history.
      std::filesystem::create_directories(utvonalbol(tortenet_).parent_path(), hiba);
      ::write_history(tortenet_.c_str());
    }
  }
#endif
  return parancs;
}
