// TrayFood: a food kept on the tray. It is no physics object: it keeps the food's instance, draws
// it shrunk to fit a spot (at most 8 units wide and high, never above its kitchen size), flies in
// when a tool pushes food onto the tray (it climbs, then drops into its spot over LerpTime), and
// turns back into kitchen food when the child taps it (< 0.5 s, < 0.5 units) or drags it off the
// tray. TrayShadow: the soft shadow under a tray food, or under a kitchen food floating over the
// tray; at rest only the bottom food of a stack shows one.
#pragma once

#include "games/cooking/Export.h"

#include "games/cooking/kit/TouchManager.h"
#include "games/cooking/tray/TrayTouch.h"

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <memory>

namespace engine {
class BoxCollider;
class Material;
class Transform;
} // namespace engine

namespace Brasko {

class FoodGameObject;
class FoodInstance;
class TraySpot;
class TrayShadow;

class GAMES_COOKING_API TrayFood : public engine::Component {
public:
    using TrayFoodDelegate = engine::Event<>;
    TrayFoodDelegate Destroyed;

    bool started = false;
    engine::Ref<engine::Transform> trans;
    engine::Ref<engine::BoxCollider> boxCol;
    std::shared_ptr<FoodInstance> Instance;
    TraySpot* Spot = nullptr;
    STTouchRef touch;
    float scale = 1.0f;
    bool absorbing = false;
    float firstTouchTime = 0.0f;
    engine::Vector2 firstTouchPos{0.0f}, firstTouchPosOffset{0.0f};
    float currentLerpTime = 0.0f;
    engine::Vector3 absorbStartPosition{0.0f};
    float fgoScaling = 1.0f;
    engine::Ref<TrayShadow> trayShadow;
    DragState dragState = DragState::LIMITED;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    // One frame of the food's easing, flight or drag.
    void Step(float dt);

    void Init(std::shared_ptr<FoodInstance> foodInstance, TraySpot* traySpot, float fgoScale);
    void SetUpDraging(const STTouchRef& t);
    void StartVerticalDrag(const STTouchRef& t);
    void StartFullDrag(const STTouchRef& t);
    void SetArbsorbing();
    void Render(int& renderQueue);
    // The offset from the tray food's position to the middle of the food in the picture plane.
    engine::Vector3 GetCenter() const;
    TrayShadow* GetTrayShadow() const { return trayShadow.get(); }
    bool IsLayingStill() const { return !touch; }
    void SwitchPlate(TraySpot* traySpot) { Spot = traySpot; }
    void OnTouch(const STTouchList& touches);

    // The fitting scale for a bounding size: at most 8 units wide and high, never above maxScale
    // (the food's kitchen size).
    static float FitScale(const engine::Vector3& size, float fgoScaling, float maxScale = 1.0f);

private:
    void StartUp();
    engine::Vector3 Offset() const; // d of the geometry rule
    bool registered_ = false;
    engine::WeakRef<DedozaZazad> manager_;
};

// The shadow draws the mesh on its own object (a soft disc of diameter 1, the scene gives it) in
// its material's colour, faded by `alpha`; on a plate it sits Z_OFFSET in front of the plate's
// centre, so it passes the depth test against the plate's face, and is drawn before the food. It is
// SizeFactor times the food's larger side across.
class GAMES_COOKING_API TrayShadow : public engine::Component {
public:
    static constexpr float Z_OFFSET = -0.45f;
    static constexpr float SizeFactor = 1.15f;
    engine::Ref<FoodGameObject> foodGameObject;
    engine::WeakRef<TrayFood> trayFood;
    engine::Ref<engine::Material> material;
    float alpha = 1.0f;
    float targetAlpha = 1.0f;
    float baseAlpha = 1.0f; // the material's own alpha, which `alpha` scales
    bool switchedParent = false;

    void Start() override;
    void Update() override;
    void SetTargetAlpha(float a) { targetAlpha = a; }
    void Kill();
};

} // namespace Brasko
