// OnCollisionPlayAnimation: plays a clip on a clip-playing component when anything starts touching
// its object, or when PlayAnimation is called (the cross-breed seed's landing).
#pragma once

#include "games/plant_lab/Export.h"

#include "engine/core/Component.h"

#include <string>

namespace engine {
class Animation;
}

namespace Gruvio {

class GAMES_PLANT_LAB_API OnCollisionPlayAnimation : public engine::Component {
public:
    engine::Ref<engine::Animation> targetAnimation;
    std::string onCollisionAnimation;

    void PlayAnimation();
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;
};

} // namespace Gruvio
