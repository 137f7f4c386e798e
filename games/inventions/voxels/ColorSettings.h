// The workshop's colour table, on the main scene's object "ColorSettings": entries 0 to 31 are the
// colour wheel's block colours, 32 to 40 the ground's (a ground cell's value 33 to 41 is its
// entry + 1), and the colour a new level starts painting with.
#pragma once

#include "games/inventions/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <vector>

namespace Tinkra::Scripts::Map {

class GAMES_INVENTIONS_API ColorSettings : public engine::Component {
public:
    // How many of the entries the colour wheel offers; the rest are the ground's.
    static constexpr int wheelColorCount = 32;
    static constexpr int groundColorCount = 9;

    ColorSettings();

    int selectedColorOnStartup = 0;
    std::vector<engine::Color> blockColors;

    // The workshop's 41 warm colours, in table order.
    static const std::vector<engine::Color>& DefaultColors();
};

} // namespace Tinkra::Scripts::Map
