// Screen-shape adaptation of the workshop: the shared aspect components (games/kit) under the
// game's names, and AndroidUIRelativePosition, which keeps an interface object at a fraction of the
// screen's width or height each frame, on whole units (halves to even), under its parent's scale.
#pragma once

#include "games/inventions/Export.h"

#include "games/kit/screen/AspectRatioFOV.h"
#include "games/kit/screen/AspectRatioMover.h"

#include "engine/core/Component.h"

namespace Tinkra::Scripts::Utilities {

using AspectRatioFOV = GamesKit::AspectRatioFOV;
// The workshop's movers read the screen by their mode and follow its size (AspectRatioMover's
// ByModeFollowingTheScreen policy); the scenes set that policy on each.
using AspectRatioMover = GamesKit::AspectRatioMover;

enum class RelativePositionMode { RelativeToHeight = 0, RelativeToWidth = 1 };

class GAMES_INVENTIONS_API AndroidUIRelativePosition : public engine::Component {
public:
    RelativePositionMode positioningMode = RelativePositionMode::RelativeToHeight;
    float positioningRatio = 0.0f;

    void Update() override;
};

} // namespace Tinkra::Scripts::Utilities
