// The drinking glass in front of the character, its bendy straw and its soft shadow.
//
// DrinkingGlass holds the current drink's surface (a Liquid, food/Liquids.h). The child slides it
// along the table and lifts it; let go it falls back with a small bounce and a clink
// (GlassHitTable). It shows only while there is a drink; a drink poured since it was last shown
// makes it drop in from 2 units above and the eater react. DrinkingStraw bends its two joints
// towards the mouth; kept at the mouth it asks the eater to drink and drains the glass for at most
// 1.2 s of drinking, then must leave the mouth before the next sip. DrinkingShadow draws the glass's
// shadow on what lies below it on the shadow layer.
//
// The eater is reached through character/DrinkHooks.h; the glass and the straw fill its
// GlassGotDrink and StrawCanDrink slots while they live.
#pragma once

#include "games/cooking/Export.h"

#include "games/kit/behaviour/SingleBehaviour.h"
#include "games/kit/touch/STTouch.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
class Material;
class Mesh;
class MeshRenderer;
class ParticleSystem;
class Transform;
} // namespace engine

namespace Brasko {

class Liquid;

class GAMES_COOKING_API DrinkingGlass : public GamesKit::Zuduze::SingleBehaviour<DrinkingGlass> {
public:
    static constexpr float GravityVelocity = -1.7999999523162842f;
    static constexpr float MaxGravity = -2.0f;
    static constexpr float NoLastX = -999.0f;

    // Scene data.
    engine::Ref<Liquid> liquid;
    engine::Ref<engine::ParticleSystem> slipLeft, slipRight;
    engine::Ref<engine::Transform> limitLeft, limitRight;
    // What is hidden while there is no drink (the glass's model and the straw); the liquid stays
    // on, so that a first pour shows the glass.
    engine::Ref<engine::GameObject> visual;

    // Working state (readable).
    GamesKit::Zuduze::STTouchRef touch;
    engine::Vector3 orgPos{0.0f};
    float minX = -1000.0f, maxX = 1000.0f;
    engine::Vector3 touchOffset{0.0f};
    engine::Vector3 lastPos{0.0f};
    engine::Vector3 velocity{0.0f};
    float gravity = 0.0f;
    bool shown = false;

    // The glass's x when it was last destroyed (NoLastX: none); lasts the visit.
    static float& lastX();
    // Whether a liquid was poured since the glass was last shown (the liquids set it).
    static bool& WasUpdated();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    bool GotDrink() const { return GotTouch() && GotDrinkOnly(); }
    bool GotDrinkOnly() const;
    bool GotTouch() const { return touch != nullptr; }
    void EmptyLiquid();
    // The x at which the camera ray through t's screen position meets the plane z = the glass's
    // depth (0 when the ray runs along that plane).
    float GetPoint(const engine::Transform& t) const;
    bool TouchFilter(const GamesKit::Zuduze::STTouch& touch) const;
    void OnTouch(const GamesKit::Zuduze::STTouchList& touches);
    // Shows the glass; a new drink drops it in from 2 above and the eater reacts.
    void Show(bool dropIn);
    void Hide();

private:
    void Held(float dt);
    void Falling(float dt);
    void Tilt(float dt, bool onTable);
    void PlayHit(float volume);
    bool registered_ = false;
    bool started_ = false;
};

class GAMES_COOKING_API DrinkingStraw : public GamesKit::Zuduze::SingleBehaviour<DrinkingStraw> {
public:
    static constexpr float DrinkingRange = 2.5f;
    static constexpr float DrinkingForRealRange = 4.5f;
    static constexpr float SipLength = 1.2f;
    static constexpr float GetOutTime = 1.0f;

    // Scene data: the bending joints; the straw's own transform is its tip. Reaches and aims are
    // measured in `space` (the drinks' corner; the glass's parent when none).
    engine::Ref<engine::Transform> midJoint, bottomJoint, space;
    float DrinkDelay = 0.25f;
    float DrinkForRealDelay = 0.25f;
    float StrawLength = 2.0f;

    // Working state (readable).
    float drinkTime = 0.0f, drinkTime2 = 0.0f;
    bool isDrinkingForReal = false;
    bool needsToGetOut = false;
    float getOutTimer = 0.0f;
    engine::Vector2 storedCP{0.0f};
    engine::Vector3 midOrg{0.0f}; // the mid joint's rest in the joints' frame
    engine::Vector3 targetPos{0.0f}, targetPosTarget{0.0f};
    float StrawLengthTarget = 2.0f;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    bool CanDrink() const { return !needsToGetOut; }

private:
    engine::Transform* Space() const;
    engine::Vector3 In(const engine::Vector3& world) const;
    engine::Vector3 Out(const engine::Vector3& local) const;
    engine::Vector3 Mouth() const;
    void Bend(const engine::Vector3& midW, const engine::Vector3& tipW);
    int framesToAim_ = 2;
    float restLength_ = 2.0f;
    engine::Vector3 restBottomDir_{0.0f, 1.0f, 0.0f}, restMidDir_{0.0f, 1.0f, 0.0f};
    engine::Quaternion restBottomRot_{1, 0, 0, 0}, restMidRot_{1, 0, 0, 0}, restTipRot_{1, 0, 0, 0};
    engine::Vector3 restTip_{0.0f};
};

class GAMES_COOKING_API DrinkingShadow : public engine::Component {
public:
    static constexpr int ShadowLayer = 13;

    // Scene data.
    engine::Ref<engine::Transform> Root;
    engine::Ref<engine::Material> ShadowMaterial;
    // The glass's bounds (centre and half size, in Root's units).
    engine::Vector3 AABBCenter{0.0f}, AABBExtents{1.0f};

    // Working state (readable).
    engine::Color orgColor{0.0f, 0.0f, 0.0f, 0.35f};
    float shadowDist = 20.0f;
    float alpha = 0.0f;
    bool drawn = false;

    void Start() override;
    void LateUpdate() override;

    // The shadow's alpha for a ray hit `distance` below Root.
    static float Alpha(float orgAlpha, float distance, float shadowDist);

private:
    engine::Ref<engine::Transform> shadow_;
    engine::Ref<engine::Material> mat_;
    engine::Ref<engine::MeshRenderer> rend_;
};

} // namespace Brasko
