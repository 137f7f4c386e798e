// TextureGrid: the floor's colour grid, a copy of the texture "Textures/ground_color_grid" on the
// object's material with one pixel per ground cell (world x and z from -29 to 30 at pixels 2 to
// 61), recoloured where paint lands; and a table of types by grid key (y + 100 x).
#pragma once

#include "games/inventions/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Texture2D.h"

#include <map>

namespace Tinkra::Scripts::Utilities {

class GAMES_INVENTIONS_API TextureGrid : public engine::Component {
public:
    static constexpr const char* kTexturePath = "Textures/ground_color_grid";

    // The copy on the material; null when the texture did not load.
    engine::Ref<engine::Texture2D> texture;
    std::map<int, int> gridTypes;

    // Loads the grid texture through the game's asset map and puts a copy on the material.
    void Start() override;
    // Gives the cell under position the colour of the block type (nothing without a texture).
    void shotAtPosition(const engine::Vector3& position, int type);
    // Enters a type under the cell's key; a key already entered is refused and logged.
    void SetTypeAtPosition(int x, int y, int type);
    // The type under the cell's key, or -1.
    int GetTypeAtPosition(int x, int y) const;
    static int keyForPosition(int x, int y) { return y + 100 * x; }
    // The grid pixel of a world position: (32 - X, 32 - Z), X and Z rounded halves to even.
    static engine::Vector2Int PixelForPosition(const engine::Vector3& position);
};

} // namespace Tinkra::Scripts::Utilities
