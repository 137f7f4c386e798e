// TrayItem: a condiment at the start of the tray (salt, pepper, hot sauce, lemon, soy, ketchup or
// dressing). Picked up and carried over the kitchen it turns upside down; each shake (a move down
// then up) throws spice: a sphere cast straight down the stream onto the food layer spices the
// food it meets at once with a burst of 30, else the stream throws ShakeEmitRate grains, and every
// grain that lands on a food or a drink spices it. The lemon drips by itself every 1.5 to 2.3 s
// while out and squeezes (its "Squeeze" clip at speed 2) on each shake. Let go, a condiment eases
// back to its place and plays the put-down sound once.
#pragma once

#include "games/cooking/Export.h"

#include "games/cooking/food/FoodEnums.h"
#include "games/cooking/kit/ParticleHub.h"
#include "games/cooking/kit/SoundPlayer.h"
#include "games/cooking/kit/TouchManager.h"
#include "games/cooking/tray/TrayTouch.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <functional>

namespace engine {
class Animation;
class BoxCollider;
class Collider;
class ParticleSystem;
class Transform;
} // namespace engine

namespace Brasko {

class GAMES_COOKING_API TrayItem : public engine::Component {
public:
    bool started = false;
    SpiceTaste taste = SpiceTaste::SALT;
    engine::Ref<engine::Animation> LemonAnimation;
    engine::Ref<engine::ParticleSystem> particleSystem, burstParticleSystem;
    engine::Ref<SAEffect> ShakeSoundEffect;
    int FartChansIn = 4;
    engine::Ref<SAEffect> FartSoundEffect; // the other shake sound; none: the shake sound always
    engine::Ref<engine::Transform> trans;
    engine::Ref<engine::BoxCollider> boxCol;
    bool UseSplat = false;
    engine::Color SplatColor{1, 1, 1, 1};
    STTouchRef touch;
    engine::Vector3 orgPos{0.0f};
    engine::Quaternion orgRot{1, 0, 0, 0};
    engine::Quaternion upsideDownRot{1, 0, 0, 0};
    float orgScale = 1.0f;
    engine::Vector3 lastP{0.0f};
    float lastDiff = 0.0f;
    float lastShake = 0.0f;
    bool waitingForSound = false;
    bool outsideTray = false;
    float lastDrip = 0.0f;
    int ShakeEmitRate = 10;
    float ShakeIntervalSpeed = 0.1f;
    float SoundEffectDelay = 0.0f;
    // LIMITED just picked (a sideways swipe hands it to the tray's scroll), FULL following the finger.
    ItemDrag drag{ItemDragRules::TrayItem()};
    engine::Vector2 firstTouchPos{0.0f};
    int LemonMinDrop = 1, LemonMaxDrop = 3;
    float UpsideDownAngle = 180.0f;
    bool UseLiquidColor = true;
    engine::Color LiquidColor{1, 1, 1, 1};

    // A drink under the spice (set by the drinks while they exist): it takes the tint and the
    // spice of a grain that lands on `hit`; false when `hit` is no drink.
    static inline std::function<bool(const engine::Collider& hit, SpiceTaste taste, bool tint, engine::Color colour)>
        spiceDrink;
    // Shakes and their results, counted for the developer's checks.
    int shakes = 0, directHits = 0;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Step(float dt);

    void OnTouch(const STTouchList& touches);
    bool CheckTouch(const STTouch& t) const;
    bool TouchOutsideTrayFilter(const STTouch& t) const;
    void StopLongPress();
    void OnTrayClose();
    // Logs the spice and the kind of food a shake put it on (a collider of no food: nothing).
    void LogSeasoning(const engine::Collider& collider) const;
    void SpiceFgoFromCollider(const engine::Collider& collider, const engine::Vector3& intersection,
                              bool projectIntersection);
    void OnParticleHit(ParticleDelegate& relay, const engine::ParticleCollisionEvent& collisionEvent);
    void StartDrag(const STTouchRef& t);
    bool IsLemon() const { return taste == SpiceTaste::LEMON; }

private:
    void StartUp();
    void Shake();
    engine::Routine PlayAudioEffectDelayed();
    bool registered_ = false;
    engine::WeakRef<DedozaZazad> manager_;
    engine::WeakRef<ParticleDelegate> relay_;
};

} // namespace Brasko
