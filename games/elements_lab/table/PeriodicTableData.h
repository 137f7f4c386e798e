// PeriodicTableData: the one table the periodic-table scene is laid out from: per element its
// symbol, spoken name, atomic number, place in the grid (x the column from 0, y the row from 0,
// growing downward; the two f-block rows sit below a gap, rows 8 and 9) and the attributes the
// table shows as badges. The scene makes one "locator"N and one ElementDescription per row.
#pragma once

#include "games/elements_lab/Export.h"

#include <span>
#include <string_view>

namespace Zintra {

struct PeriodicTableRow {
    int atomicNumber;
    const char* symbol;
    const char* name;
    int x;
    int y;
    bool magnetic;
    bool radioactive;
    bool corrosive;
};

namespace PeriodicTableData {

inline constexpr int kElementCount = 118;

// Every element in atomic-number order (row i holds element i + 1).
GAMES_ELEMENTS_LAB_API std::span<const PeriodicTableRow> Rows();
// The row of an atomic number, or null outside 1..118.
GAMES_ELEMENTS_LAB_API const PeriodicTableRow* Find(int atomicNumber);
// The row of a symbol (exact letters), or null.
GAMES_ELEMENTS_LAB_API const PeriodicTableRow* FindSymbol(std::string_view symbol);

} // namespace PeriodicTableData
} // namespace Zintra
