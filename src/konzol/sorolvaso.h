// Reads the prompt's queries. On a terminal it shows a prompt, continues a
// query whose parentheses are still open on the next line, drops the line
// being typed at Ctrl-C, and, where the program was built with libedit,
// edits the line, completes names with Tab and keeps a history between
// sessions. Anything else is read one query a line, silently.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class sorOlvaso {
 public:
  // The words Tab may complete `szo` to, in a query whose text up to the
  // word is `eddig`.
  using kiegeszito =
      std::function<std::vector<std::string>(std::string_view eddig, std::string_view szo)>;

  explicit sorOlvaso(kiegeszito k);
  ~sorOlvaso();
  sorOlvaso(const sorOlvaso&) = delete;
  sorOlvaso& operator=(const sorOlvaso&) = delete;

  bool terminal() const { return terminal_; }

  // The next query or command, or nothing at the end of the input. On a
  // terminal a query's lines are joined without a separator while more
  // parentheses are open than closed; an empty line submits what was typed.
  std::optional<std::string> kovetkezo();

 private:
  // One line under `keszenlet`, or nothing at the end of the input; a line
  // given up at Ctrl-C is an empty optional string with megszakitva_ set.
  std::optional<std::string> sor(const char* keszenlet);

  bool terminal_;
  bool megszakitva_ = false;
  std::string tortenet_;  // the history's file, where it is kept
};

// Where the history is kept: $XDG_STATE_HOME/relalg/history, by default
// ~/.local/state/relalg/history; empty without a home.
std::string tortenetFajl();

// The words that complete `szo`: operator and condition keywords, the
// relations' names, and the columns of the relations `eddig` names.
std::vector<std::string> kiegeszitesek(
    std::string_view eddig, std::string_view szo, const std::vector<std::string_view>& kulcsszavak,
    const std::vector<std::pair<std::string, std::vector<std::string>>>& tablak);
