// The boiler tool: a pot of water seen from above that warms up as the scene opens, food bobbing
// in it at one of WaterLevels depths, sinking while pressed and floating back up, carried by the
// water's currents, boiling, and tinting the water with its own boil colour.
//
// BoilerController is the pan's controller (FryingPanController) with the pot's own parts: the
// depth bands, the current field (RadialForceFields sectors by RadiusForceFields rings, each cell a
// vector of length at most 2, fading each frame, stirred by a finger or a dragged food), the
// bubbles and the boiling loop following the warm-up, the splash of a finger and of a food hitting
// the pot wall. The pot applies its boiling step twice a frame (kBoilingStepsPerFrame), so a food
// boils in CookingDuration / 2.
//
// BoilWater is the water surface: a private dynamic copy of its mesh whose vertices and flat
// normals are rewritten each frame (the waves grow with the warm-up), and a private material whose
// colour fades over SwitchColorDuration to the BoilColor of the latest coloured food. It sets the
// warm-up level BoillingPercentage from WarmUpCurve over WarmupTime. BoilingFood sits on each
// food in the pot; BoilingBubbleGroup turns a bubble group with the currents; AnimateHeatBoiler
// grows an object with the warm-up.
#pragma once

#include "games/cooking/Export.h"

#include "games/cooking/kit/Pools.h"
#include "games/cooking/stations/FryingPan.h"

#include <vector>

namespace engine {
class Material;
class Mesh;
class MeshRenderer;
class ParticleSystem;
} // namespace engine

namespace Brasko {

class BoilWater;

// How many boiling steps the pot applies each frame (the frame step and one more).
inline constexpr int kBoilingStepsPerFrame = 2;

class GAMES_COOKING_API BoilerController : public FryingPanController {
public:
    engine::Ref<engine::MeshRenderer> Water;
    engine::Vector2 WaterLimits{0.0f, 1.0f};
    float BoillingPercentage = 0.0f;
    float levelLength = 0.25f;
    std::vector<engine::Vector2> ForceFields;
    int WaterLevels = 4;
    float OverWaterZ = -10.0f;
    engine::AnimationCurve FloatingCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    int RadialForceFields = 8;
    int RadiusForceFields = 3;
    std::vector<engine::Ref<engine::ParticleSystem>> BoilParticles, TopBoilParticles;
    std::vector<float> BoilParticlesInitRate, TopBoilParticlesInitRate;
    engine::Ref<BoilWater> BoilWaterSurface;
    engine::AnimationCurve BottomBubblesCrescendoCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::AnimationCurve TopBubblesCrescendoCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::Ref<SAEffect> splashEffect, foodPotCollisionEffect;
    engine::Ref<SALoop> boilingLoop, movementInWaterLoop;
    engine::Ref<SASource> boilingLoopSource, steeringLoopSource, movementInWaterLoopSource;
    float initialBoilingVolume = 1.0f, initialSplashVolume = 1.0f;
    engine::Vector3 prevTouchPos{0.0f};
    float waterMovementVolume = 0.0f;
    // The boiling loop's volume last asked for.
    float BoilingVolume = 0.0f;

    BoilerController();
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    // One frame of the pot (the pan's frame step, the pot's currents, sounds, bubbles and the second
    // boiling step).
    void BoilStep(float dt);

    engine::Vector2 GetWaterLevelLimits(int waterLevel) const;
    int PosToForceIndex(engine::Vector3 pos) const;
    engine::Vector2 GetForce(engine::Vector2 pos) const;
    void ApplyForceAt(FoodGameObject* fgo, engine::Vector2 force, engine::Vector2 pos, float dt);
    engine::Vector3 ForceIndextoPos(int i) const;
    // The water's colour now (the base colour without a surface).
    engine::Color WaterColor() const;

protected:
    void OnTouch() override;
    void OnFoodCollision(FoodGameObject& fgo, engine::Vector2 speed) override;

private:
    void PlayPotEffect(const engine::Ref<SAEffect>& effect, float volume);
};

class GAMES_COOKING_API BoilWater : public engine::Component {
public:
    engine::Color BaseColor{0.55f, 0.80f, 0.95f, 0.55f};
    engine::Color KeyColor{1.0f, 0.97f, 0.9f, 0.6f};
    engine::Ref<engine::Transform> KeyTransform;
    engine::Ref<engine::Mesh> mesh;
    std::vector<engine::Vector3> verticesOrg, verticesBuffer, normals;
    std::vector<uint32_t> indices;
    float WarmupTime = 1.0f;
    engine::AnimationCurve WarmUpCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float MaxWaveHeight = 1.0f;
    float MaxTimeSpeed = 5.0f;
    float SwitchColorDuration = 2.0f;
    engine::Ref<engine::Material> mat;
    engine::Ref<BoilerController> bc;
    float t = 0.0f, startTime = 0.0f;
    std::weak_ptr<FoodInstance> coloringFoodInstance;
    engine::Color colorTarget{1, 1, 1, 1}, lastColorTarget{1, 1, 1, 1}, color{1, 1, 1, 1};
    float switchColorTime = 0.0f;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Step(float dt);
    engine::Color Color() const { return color; }
    void SetColoringFoodInstance(FoodInstance& food);
    void OnFoodDestroyed(FoodInstance& food);

private:
    Stations::Duration warmupGuard_, switchGuard_;
    std::shared_ptr<int> handlerToken_;
};

class GAMES_COOKING_API BoilingFood : public PanFoodComponent {
public:
    engine::Ref<engine::Transform> trans;
    engine::Ref<FoodGameObject> fgo;
    engine::Ref<BoilerController> boilerController;
    int waterLevel = 0;
    float faseShifter = 0.0f;
    float baseZ = -15.0f, initialDropZ = -15.0f;
    float offsetToCenter = 0.0f;
    float boilerPressTime = 0.0f;
    float startTime = 0.0f;
    engine::Quaternion originalRot{1, 0, 0, 0};
    engine::Vector2 BoilingGitterSpeed{1.0f, 6.5f};
    engine::Vector2 BoilingGitterAmount{0.0f, 0.1f};
    float prevPhysicsFactor = 0.0f;
    engine::Ref<SALoop> foodMovementInWaterLoop;
    engine::Ref<SASource> foodMovementInWaterSource;
    float t = 0.0f, movementInWaterVolume = 0.0f;
    engine::Vector3 prevPos{0.0f};

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void Step(float dt);
    void PhysicsStep(float step);

private:
    FoodDrag* Drag() const;
};

// A bubble group turning with the pot's currents. Without a particle system of its own it borrows
// one from the bubbles pool of "Game" as it starts, puts it at its own pose every frame and gives it
// back when it goes; with the pool exhausted or absent it shows no bubbles.
class GAMES_COOKING_API BoilingBubbleGroup : public engine::Component {
public:
    engine::Ref<BoilerController> boilerController;
    engine::Ref<PoolableParticles> pooled;
    bool AnimateColor = true;
    float angularVelocity = 0.0f;
    engine::Ref<engine::Transform> trans;
    engine::Vector3 centerPanPos{0.0f};
    engine::Color initialColor{1, 1, 1, 1};
    engine::Ref<engine::ParticleSystem> subEmitter, pSystem;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Step(float dt);
};

class GAMES_COOKING_API AnimateHeatBoiler : public engine::Component {
public:
    engine::Vector3 initialScale{1.0f};
    engine::Ref<engine::Transform> trans;
    engine::AnimationCurve ScaleCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    bool hasCurve = true; // cleared when done
    engine::Ref<BoilerController> boilerController;
    void Start() override;
    void Update() override;
};

// The pot's water shader ("_Color", "_KeyColor", "_KeyDir") and the pan's warm glow ("_Blend" from
// clear to an ember tint over the pan's face), registered once.
GAMES_COOKING_API void RegisterStationShaders();
inline constexpr const char* kWaterShader = "Brasko/Stations/Water";
inline constexpr const char* kPanBlendShader = "Brasko/Stations/PanBlend";

} // namespace Brasko
