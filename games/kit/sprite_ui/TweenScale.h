// TweenScale: scales its object's local scale from `from` to `to`.
#pragma once

#include "games/kit/sprite_ui/Export.h"

#include "games/kit/sprite_ui/UITweener.h"

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace GamesKit {

class GAMES_KIT_SPRITE_UI_API TweenScale : public UITweener {
public:
    engine::Vector3 from{1};
    engine::Vector3 to{1};

protected:
    void OnUpdate(float eased, bool isFinished) override;
};

} // namespace GamesKit
