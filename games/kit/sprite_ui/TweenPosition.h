// TweenPosition: moves its object's local position from `from` to `to` (the photo frame's slide in
// and out).
#pragma once

#include "games/kit/sprite_ui/Export.h"

#include "games/kit/sprite_ui/UITweener.h"

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace GamesKit {

class GAMES_KIT_SPRITE_UI_API TweenPosition : public UITweener {
public:
    engine::Vector3 from{0};
    engine::Vector3 to{0};

protected:
    void OnUpdate(float eased, bool isFinished) override;
};

} // namespace GamesKit
