// TweenTransform: moves its object between two poses given as transforms: world position and
// rotation, and local scale (the menu camera's flight between its opening view and the level grid).
// Without both poses it does nothing.
#pragma once

#include "games/kit/sprite_ui/Export.h"

#include "games/kit/sprite_ui/UITweener.h"

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace GamesKit {

class GAMES_KIT_SPRITE_UI_API TweenTransform : public UITweener {
public:
    engine::WeakRef<engine::Transform> from;
    engine::WeakRef<engine::Transform> to;

protected:
    void OnUpdate(float eased, bool isFinished) override;
};

} // namespace GamesKit
