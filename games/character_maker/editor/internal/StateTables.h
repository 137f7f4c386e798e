// The editor's small tables keyed by zoom state (the brush's and the sticker's): a row per zoomed
// state, EditCharacter without one, looked up by state with a fallback for a state not listed.
#pragma once

#include "games/character_maker/base/GameEnums.h"

#include <cstddef>

namespace Dolbo::editor_internal {

template <class Row, std::size_t N>
const Row* RowForState(const Row (&rows)[N], GameState s) {
    for (const Row& r : rows)
        if (r.state == s) return &r;
    return nullptr;
}

// One field of the state's row, or the fallback.
template <class Row, std::size_t N, class Field>
Field FieldForState(const Row (&rows)[N], GameState s, Field Row::*field, Field fallback) {
    const Row* r = RowForState(rows, s);
    return r ? r->*field : fallback;
}

} // namespace Dolbo::editor_internal
