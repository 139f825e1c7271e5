/*
 * Gives the arguments after argv[0] in order, none when argc is 0.
 */
#include "rendszer/inditas.h"

std::vector<std::string> parancssorSzavai(int argc, char* argv[]) {
  if (argc < 1) return {};
  return {argv + 1, argv + argc};
}
