// BlobShadow: a soft shadow on the surface below the creature (above it with InvertY, for a
// ceiling): a ray from the creature finds the surface, the shadow sits on it, as wide as the
// creature when it touches and half as wide at the ray's end, fading as the creature rises.
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Material;
class Renderer;
class Transform;
} // namespace engine

namespace Zintra {

class BlobController;

class GAMES_ELEMENTS_LAB_API BlobShadow : public engine::Component {
public:
    // Authored.
    float MaxDistance = 5.0f;
    engine::Color ShadowColor{0, 0, 0, 0.5f};
    int CollideLayers = ~0;
    float ZOffset = 0.0f;
    float ShadowDepth = 0.2f;
    bool InvertY = false;

    BlobShadow() = default;
    BlobShadow(const BlobShadow& o)
        : engine::Component(o), MaxDistance(o.MaxDistance), ShadowColor(o.ShadowColor), CollideLayers(o.CollideLayers),
          ZOffset(o.ZOffset), ShadowDepth(o.ShadowDepth), InvertY(o.InvertY) {}

    void Start() override;
    void Update() override;

    // The shadow's material copy (its "_Scale" and "_Color" show the last placement).
    const engine::Ref<engine::Material>& Material() const { return mat; }

private:
    engine::Ref<engine::Transform> bct;
    engine::Ref<BlobController> bc;
    engine::Ref<engine::Renderer> rend;
    engine::Ref<engine::Material> mat;
    engine::Ref<engine::Transform> trans;
    float maxScale = 0.0f, minScale = 0.0f;
    bool shown = true;
};

GAMES_ELEMENTS_LAB_API void RegisterBlobShadow();

} // namespace Zintra
