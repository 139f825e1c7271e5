// Where a new thread runs. A scheduler that starts a thread on its maker's
// processor, and moves it only milliseconds later, leaves a run of a few
// tens of milliseconds with one busy processor while another idles. A
// thread the program makes to work beside its maker is moved off the
// maker's processor as it starts, then left free to go anywhere.
#pragma once

#include <functional>

// Called on the maker's thread: what the new thread calls first. Does
// nothing where the system cannot say which processor the maker is on, or
// where the process may use one processor only.
std::function<void()> masikProcesszoron();

// Makes ketSzalon's threads start so.
void szalElhelyezesBeallit();
