// ElementDescription: the periodic table's description of one element, a plain data component
// kept with the progress types, one per element under the table. The table finds one by atomic
// number or by its place in the grid (x the column, y the row).
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/Component.h"

#include <string>

namespace Zintra {

class GAMES_ELEMENTS_LAB_API ElementDescription : public engine::Component {
public:
    std::string name;
    std::string symbol;
    int atomicNumber = 0;
    bool IsMagnetic = false;
    bool IsRadioactive = false;
    bool isCorrosive = false;
    int x = 0;
    int y = 0;
};

} // namespace Zintra
