#include "rendszer/szalhely.h"

#if defined(__linux__)
#include <sched.h>
#endif

#if defined(__linux__)

// The thread leaves the processor as its affinity excludes it, then gets
// back every processor it had: it stays where it went until the scheduler
// has a reason to move it.
std::function<void()> masikProcesszoron() {
  const int itt = sched_getcpu();
  if (itt < 0) return {};
  return [itt] {
    cpu_set_t mind;
    if (sched_getaffinity(0, sizeof mind, &mind) != 0 || !CPU_ISSET(itt, &mind)) return;
    cpu_set_t masutt = mind;
    CPU_CLR(itt, &masutt);
    if (CPU_COUNT(&masutt) == 0) return;
    if (sched_setaffinity(0, sizeof masutt, &masutt) == 0) sched_setaffinity(0, sizeof mind, &mind);
  };
}

#else

std::function<void()> masikProcesszoron() { return {}; }

#endif
