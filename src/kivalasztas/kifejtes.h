// The rows a condition selects (see kivalasztas.h), in the order the
// operators' definitions give them: nodes held in their relation's order
// are found as they are written, by the search of osszekapcsolas.h; a union
// and AND over one are built from their operands' rows.
#pragma once

#include <cstddef>
#include <functional>

#include "kivalasztas/kivalasztas.h"
#include "sorok/szorzatalak.h"
#include "sorok/tabla.h"

// Told, before a step of kifejt builds anything, the node it builds for and
// the bytes it takes; answers how many bytes are left after them.
using kivalasztasFoglalo = std::function<std::size_t(const kivalasztas& k, std::size_t bajt)>;

// The rows of r, whose shape `alak` describes, that `gyoker` selects.
tablaPtr kifejt(const kivalasztas::ptr& gyoker, const tabla& r, const szorzatAlak& alak,
                const kivalasztasFoglalo& foglal);
