// BlobGasController: draws a gaseous element, which has no body mesh: one particle cloud per point
// of the gas body, each easing a tenth of the way to its point per frame and spinning slowly, and a
// tail of trailing objects following the creature in a chain. It colours the clouds: the element's
// gas colour, a blend towards an evolution target, a white snow tint when cold and a grey storm
// tint when charged. The gas body's points come in each frame (Update); the body is not ours.
//
// Templates are the description's GasParticleSystem and GasTail, loaded from the game's scope
// (templateSource replaces the load in tests and tools); a missing one builds nothing of its kind.
#pragma once

#include "games/elements_lab/Export.h"

#include "games/elements_lab/creature/BlobDescription.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Material;
class ParticleSystem;
class Transform;
} // namespace engine

namespace Zintra {

class GAMES_ELEMENTS_LAB_API BlobGasController {
public:
    explicit BlobGasController(engine::Ref<engine::Transform> trans);
    ~BlobGasController();
    BlobGasController(const BlobGasController&) = delete;
    BlobGasController& operator=(const BlobGasController&) = delete;

    engine::Ref<engine::Transform> trans;
    int particleCount = 0;
    std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;
    int tailCount = 0;
    std::vector<engine::Ref<engine::GameObject>> tailObjets;
    float Angle = 0.0f; // never written
    float tailSpeed = 0.35f;
    float Width = 0.0f;
    float ra = 0.0f; // degrees
    engine::Vector3 posOffset{0.0f};
    engine::Ref<BlobDescription> currentBD;
    engine::Color SnowColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color StormColor{0.5f, 0.5f, 0.5f, 1.0f};
    engine::Color StormShadowColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color baseColor{0.0f, 1.0f, 0.0f, 1.0f};
    float scale = 0.0f;

    // The template at a path (without the suffix); the game's scope when empty.
    std::function<engine::Ref<engine::GameObject>(const std::string&)> templateSource;

    void ApplyNewGas(const engine::Ref<BlobDescription>& description, bool coldBoot, bool bootStory);
    void Update(const std::vector<engine::Vector2>& points, const engine::Vector2& velocity,
                const engine::Vector2& b2Center);
    void Destroy();
    void SetSnowness(float p);
    void SetStormyness(float p);
    void SetColor(const engine::Color& color, const engine::Color& shadowColor, float p);
    void BlendColor(const engine::Color& colour, float p);
    void ResetBlendColor();
    void UpdateColor();
    void ApplyMat(const engine::Ref<engine::Material>& material, const BlobDescription& description);
    void SetScale(float s) { scale = s; }

    // The materials written: each cloud's, then each trailing object's.
    std::vector<engine::Ref<engine::Material>> Materials() const;
    // Trailing object i's "_Scale" value for a tail of `count` (c, c, c, 1).
    static float TailScale(const BlobDescription& d, int count, int i);

private:
    engine::Ref<engine::GameObject> Template(const std::string& path) const;
    engine::Ref<engine::Transform> CreatureParent() const;
};

} // namespace Zintra
