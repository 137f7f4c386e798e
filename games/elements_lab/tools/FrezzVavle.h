// The freezer's valve and gauge, which answer the nozzle: FrezzVavle turns half round about y
// while the nozzle is let go and back while it sprays; FrezzMeter's needle swings about z to 0
// while it sprays and back to its rest angle when let go; each by a share of 5 x the frame time of
// the way, along the shorter direction.
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace Zintra {

class FrezzNozzle;

class GAMES_ELEMENTS_LAB_API FrezzVavle : public engine::Component {
public:
    engine::Ref<engine::Transform> trans;
    engine::Vector3 orgRot{0.0f};
    engine::Ref<FrezzNozzle> nozzle;

    void Start() override;
    void Update() override;
};

class GAMES_ELEMENTS_LAB_API FrezzMeter : public engine::Component {
public:
    engine::Ref<engine::Transform> trans;
    engine::Vector3 orgRot{0.0f};
    engine::Ref<FrezzNozzle> nozzle;

    void Start() override;
    void Update() override;
};

GAMES_ELEMENTS_LAB_API void RegisterFrezzVavle();

} // namespace Zintra
