// AutoSelectAtlas: picks the interface art by screen width when it starts. Screens wider than 1200
// pixels take the large atlas, others the small one; the chosen atlas template is loaded through
// the game's scoped asset map, copied into the scene and made the reference atlas's replacement,
// so every sprite drawn from the reference atlas draws from it. Three frames later every widget is
// told "MakePixelPerfect". A path that does not resolve leaves the reference atlas as it was.
#pragma once

#include "games/inventions/Export.h"

#include "games/kit/sprite_ui/UIAtlas.h"

#include "engine/core/Component.h"

#include <string>

namespace Tinkra::Scripts::GUI {

class GAMES_INVENTIONS_API AutoSelectAtlas : public engine::Component {
public:
    static constexpr int kLargeScreenAbove = 1200;

    engine::Ref<GamesKit::UIAtlas> referenceAtlas;
    // The copy of the chosen atlas template; null until one loaded.
    engine::Ref<engine::GameObject> replacementAtlas;
    // Template paths without the extension of the asset map's keys.
    std::string iPadHDAtlas;
    std::string iPhoneHdIPadAtlas;

    // The path SetAtlas loads on a screen this many pixels wide.
    const std::string& PathForWidth(int screenWidth) const {
        return screenWidth > kLargeScreenAbove ? iPadHDAtlas : iPhoneHdIPadAtlas;
    }

    void Start() override { StartCoroutine(SetAtlas()); }

private:
    engine::Routine SetAtlas();
};

} // namespace Tinkra::Scripts::GUI
