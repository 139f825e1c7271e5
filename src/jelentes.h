// Writes the report: the query line, an empty line, then every input
// relation as read and the result, each as a header line, one line per row
// and an empty line.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "tabla.h"

// Gathers output in one large buffer and hands it to the stream in blocks of
// that size, so a report of millions of lines costs a few dozen writes.
class kimenet {
 public:
  explicit kimenet(std::ostream& ki);
  kimenet(const kimenet&) = delete;
  kimenet& operator=(const kimenet&) = delete;

  void ir(std::string_view szoveg) {
    if (puffer_.size() + szoveg.size() > puffer_.capacity())
      atad(szoveg);
    else
      puffer_.append(szoveg);
  }
  void ir(char c) { ir(std::string_view(&c, 1)); }

  // Hands over what is left and flushes the stream. Returns false when any
  // write failed.
  bool lezar();

 private:
  void atad(std::string_view szoveg);

  std::ostream& ki_;
  std::string puffer_;
};

// Writes one relation in the input file's layout: the header line, one line
// per row, then an empty line. A value is quoted unless it reads as a number
// other than 0 or is exactly "0"; nothing inside it is escaped.
void tabla_kiir(const tabla& t, kimenet& ki);

// Writes the whole report to `ki`. Returns false when a write failed.
bool jelentesKiir(std::string_view parancs, const tablak& bemenet, const tabla& eredmeny,
                  std::ostream& ki);
