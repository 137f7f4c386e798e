// The toys' drop shadows. ToyShadowHandler, on a toy, makes its shadow from ShadowPrefab when it
// starts and takes it away at once when it goes. ToyShadow, on the shadow's quad, follows the toy:
// a ray straight down from the middle of everything the toy draws finds what lies below within
// MaxDistance (against CollideLayers); there the shadow lies, sunk by that surface's ShadowDepth
// (else its own), as wide as the toy close up and half as wide at MaxDistance, fading out with the
// distance. Over nothing in reach it hides.
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Material;
class MeshRenderer;
class Transform;
} // namespace engine

namespace Zintra {

class ToyShadow;

class GAMES_ELEMENTS_LAB_API ToyShadowHandler : public engine::Component {
public:
    ToyShadowHandler() = default;
    ToyShadowHandler(const ToyShadowHandler& other) : engine::Component(other), ShadowPrefab(other.ShadowPrefab) {}

    engine::Ref<engine::GameObject> ShadowPrefab;
    engine::Ref<ToyShadow> shadow;

    void Start() override;
    void OnDestroy() override;
};

class GAMES_ELEMENTS_LAB_API ToyShadow : public engine::Component {
public:
    ToyShadow() = default;
    ToyShadow(const ToyShadow& other);

    // ---- Authored ----
    float MaxDistance = 10.0f;
    engine::Color ShadowColor{0.0f, 0.0f, 0.0f, 0.5f};
    int CollideLayers = ~0;
    float ZOffset = 0.0f;
    float ShadowDepth = 0.2f;

    // ---- State ----
    engine::Ref<engine::Transform> mbt;
    engine::Ref<ToyShadowHandler> Toy;
    engine::Ref<engine::MeshRenderer> rend;
    engine::Ref<engine::Material> mat;
    engine::Ref<engine::Transform> trans;
    float maxScale = 0.0f;
    float minScale = 0.0f;

    // What the toy draws, all its renderers' bounds together (a running box whose centre is the
    // origin gives way to the next renderer's bounds instead of growing); false when it draws none.
    static bool ToyBounds(const engine::GameObject& toy, engine::Bounds& out);

    void Start() override;
    void Update() override;
};

} // namespace Zintra
