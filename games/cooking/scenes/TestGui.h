// TestGui: the kitchen's developer switch between its two tools. While enabled it puts a
// developer page up with two buttons, 100 by 100 pixels side by side: "Chacracter Scene" loads the
// tool loader's character view and "Cutting Board" its cutting board, both through the tool
// loader (which refuses a load while one is under way). Nothing of the game's own flow uses it.
#pragma once

#include "games/cooking/Export.h"

#include "engine/core/Component.h"

namespace Brasko {

class GAMES_COOKING_API TestGui : public engine::Component {
public:
    static constexpr const char* PageName = "Kitchen tools";

    void OnEnable() override;
    void OnDisable() override;
    // The page's body: the two buttons (Dear ImGui calls).
    void Draw();
    // What the buttons do: the tool loader's character view or cutting board; false without a
    // tool loader.
    static bool LoadCharacterView();
    static bool LoadCuttingBoard();

private:
    int m_PageId = -1;
};

} // namespace Brasko
