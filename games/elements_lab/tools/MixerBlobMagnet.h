// MixerBlobMagnet: the pull that holds the creature in the mixer once its tube has burst. Its object
// is switched on by the explosion; from then on, each frame, it pushes the creature towards itself
// with ((x - creature x) * Xfactor * 2, (y - creature y) * 2).
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace Zintra {

class BlobController;

class GAMES_ELEMENTS_LAB_API MixerBlobMagnet : public engine::Component {
public:
    float Xfactor = 1.0f;

    engine::Ref<BlobController> bc;
    engine::Ref<engine::Transform> trans;
    engine::Vector3 orgPos{0.0f};

    MixerBlobMagnet() = default;
    MixerBlobMagnet(const MixerBlobMagnet& o) : engine::Component(o), Xfactor(o.Xfactor) {}

    // The force on a creature at `creature` from a magnet at `magnet`.
    static engine::Vector2 Pull(engine::Vector3 magnet, engine::Vector3 creature, float xFactor);

    void OnEnable() override;
    void Update() override;
};

} // namespace Zintra
