// The tree tool's button: its icon shows the tree tool's chosen kind, shrinking away and growing
// back as the kind changes.
#pragma once

#include "games/nature/Export.h"

#include "games/nature/base/NatureEnums.h"
#include "games/nature/gui/Button.h"

namespace Feldra::Runtime::Gui {

class GAMES_NATURE_API TreeToolButton : public Button {
public:
    engine::Ref<engine::GameObject> spruceIcon, birchIcon, pineIcon, aspenIcon, oakIcon;
    engine::Ref<engine::GameObject> currentIcon;

    void Start() override;
    void Update() override;
    // The icon of a tree kind, or none for an unknown kind.
    engine::Ref<engine::GameObject> IconFor(TreeCategory treeKind) const;
};

} // namespace Feldra::Runtime::Gui
