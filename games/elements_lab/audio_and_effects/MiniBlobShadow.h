// A mini creature's shadow: a ray straight down from its owner finds the ground; the shadow sits
// there, sunk by the surface's depth, smaller and fainter the farther the ground, and hides when
// nothing is in reach. The ray is the physics floor's (SetGroundRay); without one it always hides.
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"

#include <functional>
#include <optional>

namespace Zintra {

class MiniBlob;

class GAMES_ELEMENTS_LAB_API MiniBlobShadow : public engine::Component {
public:
    struct GroundHit {
        engine::Vector3 point{0.0f};
        float distance = 0.0f;
        // The hit surface's shadow depth, when it has one.
        std::optional<float> depth;
    };
    using GroundRay = std::function<std::optional<GroundHit>(engine::Vector3 from, float maxDistance)>;
    static void SetGroundRay(GroundRay ray);

    engine::WeakRef<MiniBlob> Owner;
    float MaxDistance = 10.0f;
    engine::Color ShadowColor{0.0f, 0.0f, 0.0f, 0.5f};
    float ZOffset = 0.1f;
    float ShadowDepth = 0.2f;

    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::Material> m_Mat;
    int m_Visible = -1;
};

} // namespace Zintra
