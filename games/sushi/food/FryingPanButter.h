// FryingPanButter: the pat of butter in the frying pan, a part its pan steps (a SubComponent).
// The pat is a small 2-D body lying on the pan's floor between its rims, so moving and tilting the
// pan slides it about (the pan pushes it as it pushes the foods); it slides under the foods, not
// into them, and its sliding does not knock the pan. Its look (the pivot) follows the body in the
// pan's plane, and a trail smears behind it; the trail's material hears where the pan is
// ("_PanPos"). On a flame it melts: its life (lifeTime seconds at the pace the frying-pan curves give
// a full flame, slower on a lower one, never with none) runs down while the view rests, flattening
// it along the curves and narrowing its trail; melted, the body stops and the pat is gone. Reset
// brings a fresh pat back to its place: the pan calls it each time it is lit.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/kit/Lifecycle.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider2D;
class Material;
class Rigidbody2D;
class TrailRenderer;
class Transform;
} // namespace engine

namespace Maroki {

class FryingPan;

class GAMES_SUSHI_API FryingPanButter : public SubComponent {
public:
    engine::Ref<engine::Transform> butterPivot; // the visible pat's pivot, following the body
    engine::Ref<engine::Transform> graphics;    // the pat's look under the pivot, flattened as it melts
    engine::Ref<engine::TrailRenderer> trail;
    engine::Ref<engine::Rigidbody2D> butterPhysics;
    float lifeTime = 2.0f;

    void Reset();
    // The life left, lifeTime fresh to 0 or less melted.
    float life() const { return _lifeTime; }
    bool melted() const { return _lifeTime <= 0.0f; }
    engine::Ref<engine::Material> trailMaterial() const { return _trailMaterial; }

    void Setup() override;
    void Tick() override;
    void FixedTick() override;

private:
    void Follow();
    FryingPan* _pan = nullptr;
    engine::Ref<engine::Material> _trailMaterial;
    engine::Vector3 _originalGraphicsScale{1.0f}, _physicsOriginalScale{1.0f}, _originalPosition{0.0f};
    engine::Vector2 _bodyStart{0.0f};
    float _trailOriginalWidth = 1.0f, _originalTime = 0.5f;
    float _lifeTime = 0.0f;
    bool _ready = false;
};

} // namespace Maroki
