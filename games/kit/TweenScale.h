// TweenScale: scales its object's local scale from `from` to `to`.
#pragma once

#include "games/kit/Export.h"

#include "games/kit/UITweener.h"

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace GamesKit {

class GAMES_KIT_API TweenScale : public UITweener {
public:
    engine::Vector3 from{1};
    engine::Vector3 to{1};

protected:
    void OnUpdate(float eased, bool isFinished) override;
};

} // namespace GamesKit
