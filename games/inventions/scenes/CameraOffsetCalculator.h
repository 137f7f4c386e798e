// Keeps the camera's offset from its character as it was the last time the camera rested on it;
// the level file records it, so a reopened level starts from the same view.
#pragma once

#include "games/inventions/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <functional>

namespace Tinkra::Scripts {

class GAMES_INVENTIONS_API CameraOffsetCalculator : public engine::Component {
public:
    // The camera target's follow component, as the main scene hands it in: the object it follows
    // (null when none) and whether it reports itself still.
    std::function<engine::Transform*()> followedObject;
    std::function<bool()> isKindOfStill;

    engine::Vector3 lastFoundOffset{0, 7, 7};

    engine::Vector3 GetOffset() const { return lastFoundOffset; }
    void Update() override;
};

} // namespace Tinkra::Scripts
