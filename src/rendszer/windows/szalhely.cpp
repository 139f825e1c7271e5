#include "rendszer/szalhely.h"

// Windows gives each new thread of a process an ideal processor of its own,
// in turn.
std::function<void()> masikProcesszoron() { return {}; }
