// UITable: lays its children out in a table, as the level lists do with their boxes. Children are
// taken in their order under the table, inactive ones skipped when `hideInactive`; each child's
// size is the box around the widgets below it, times the child's scale. Cells run left to right, `columns` to a row (0:
// one row), rows downwards; a column is as wide as its widest cell, a row as tall as its tallest,
// with `padding` around every cell. A child is moved so that its box's top-left corner is its
// cell's, less the padding.
#pragma once

#include "games/kit/sprite_ui/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace GamesKit {

class GAMES_KIT_SPRITE_UI_API UITable : public engine::Component {
public:
    int columns = 0;
    engine::Vector2 padding{0};
    bool hideInactive = true;

    // Places the children now.
    void Reposition();
};

} // namespace GamesKit
