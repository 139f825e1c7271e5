/*
 * Reads a line from cin, clearing its state after a failure so that a later call can read again.
 */
#include "rendszer/terminal.h"

#include <iostream>

bool terminalSor(std::string& sor) {
  if (std::getline(std::cin, sor)) return true;
  std::cin.clear();
  return false;
}
