/*
 * Stores masikProcesszoron in szalElhelyezes; the call itself places no thread.
 */
#include "rendszer/szalhely.h"

#include "alap/ketszalon.h"

void szalElhelyezesBeallit() { szalElhelyezes = &masikProcesszoron; }
