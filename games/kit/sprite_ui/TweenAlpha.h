// TweenAlpha: fades the widget or panel on its object from `from` to `to` alpha.
#pragma once

#include "games/kit/sprite_ui/Export.h"

#include "games/kit/sprite_ui/UITweener.h"

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace GamesKit {

class GAMES_KIT_SPRITE_UI_API TweenAlpha : public UITweener {
public:
    float from = 1.0f;
    float to = 1.0f;

protected:
    void OnUpdate(float eased, bool isFinished) override;
};

} // namespace GamesKit
