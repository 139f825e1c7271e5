// Writing the report where the command line says: a file is replaced
// whole or not at all, "-" and the paths of the process's own descriptors
// (/dev/stdout, /dev/fd/N, /proc/self/fd/N) are written through the
// descriptor it already has, and other devices and pipes directly.
#pragma once

#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "jelentes/jelentes.h"
#include "rendszer/leirokimenet.h"
#include "rendszer/ujfajl.h"
#include "sorok/keret.h"
#include "sorok/tabla.h"

// The room for the report where it goes: the free space of the folder of
// the file it replaces or creates; no limit for a device or a pipe.
keret kiirasKerete(const std::string& utvonal);

// The report a run will replace, if any. Putting the new report in its
// place lets the system drop the old one's pages from its cache, which for
// a large report takes a while, at the very end of the run: a thread of its
// own lets go of them from the start, while the input is read.
class regiJelentes {
 public:
  explicit regiJelentes(const std::string& utvonal);
  ~regiJelentes();
  regiJelentes(const regiJelentes&) = delete;
  regiJelentes& operator=(const regiJelentes&) = delete;

 private:
  std::thread szal_;
};

// Writes the report to `utvonal`. Where that is a new file, the query and
// the input relations go into it as soon as the writer is made, on a thread
// of their own, while the query is evaluated; the result follows, made on
// both threads.
class jelentesIro {
 public:
  // REQUIRES: `parancs` and `bemenet` outlive the writer, and nothing but
  // the evaluation changes them meanwhile.
  jelentesIro(const std::string& utvonal, const std::string& parancs, const tablak& bemenet);
  // Without befejez, or after it failed: stops, and no new file is left.
  ~jelentesIro();
  jelentesIro(const jelentesIro&) = delete;
  jelentesIro& operator=(const jelentesIro&) = delete;

  // Writes the result and puts the report in place. Returns why it failed,
  // or no error. Once only.
  std::error_code befejez(const tabla& eredmeny);

 private:
  void darabokIndit();
  void darabokIr();
  bool atmasolva(const tabla& eredmeny, const tabla& kozos, sorokHelye hely);

  const std::string& parancs_;
  const tablak& bemenet_;
  // Where the report goes, decided when the writer is made: a descriptor
  // of the process's own, a path written directly, or a new file.
  std::optional<int> leiro_;
  std::filesystem::path kozvetlen_;
  bool hozzafuz_ = false;
  std::filesystem::path cel_;
  std::optional<std::filesystem::perms> jogok_;  // of the report it replaces
  std::error_code hiba_;                         // found before anything was written

  // The new file's writing.
  std::unique_ptr<ujFajl> uj_;
  std::unique_ptr<leiroPuffer> puffer_;
  std::unique_ptr<std::ostream> ki_;
  tablak masolat_;
  std::unique_ptr<darabosJelentes> darabok_;
  std::thread szal_;
  bool darabokKesz_ = false;
  bool darabokSiker_ = false;
  std::exception_ptr darabokHiba_;
};
