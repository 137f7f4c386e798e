// BopAnimation: rocks its object about its z axis, sin(timer) x bopAmount degrees, the timer
// running at `speed` per second from a random start in [0, pi) so that neighbours rock apart.
#pragma once

#include "games/plant_lab/Export.h"

#include "engine/core/Component.h"

namespace Gruvio {

class GAMES_PLANT_LAB_API BopAnimation : public engine::Component {
public:
    float speed = 5.0f;
    float bopAmount = 10.0f;
    float timer = 0.0f;
    engine::Ref<engine::Transform> trans;

    void Start() override;
    void Update() override;
    void OnAfterInstantiate(const engine::CloneMap& map) override { map.Remap(trans); }
};

} // namespace Gruvio
