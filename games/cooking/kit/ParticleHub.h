// The kitchen's named visual effects.
//
// ParticleEffect sits on an effect object: its particle systems (`parts`, those of its own object)
// and those of its first child (`subParts`). Its fire forms place the effect at once and, all but
// the immediate burst, play or emit only after the end of this frame and of the next, so that the
// systems have taken the new place before their first particle is made. A knife's splash
// overrides the tinted, turned form.
//
// ParticleHub (one in the kitchen scene) holds one effect template per kind. A caller fires a kind
// by handing the hub its own field: the first fire replaces the template in that field by a copy
// made under the hub, set up and played; later fires replay the same copy. Before a tool scene is
// unloaded the hub stops and clears the copies of its stop list; a template never fired is left
// alone, and a field holding nothing fires nothing.
//
// LimitParticles caps its object's particle system on devices whose limits ask for fewer particles.
// ParticleDelegate passes each hit of its object's particles on to its subscribers, one call per
// hit (the spice shakers find the food their grains land on so).
#pragma once

#include "games/cooking/Export.h"

#include "games/kit/behaviour/SingleBehaviour.h"
#include "games/kit/scene/ParticleDelegate.h"

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/ParticleSystem.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace Brasko {

class GAMES_COOKING_API ParticleEffect : public engine::Component {
public:
    std::vector<engine::Ref<engine::ParticleSystem>> parts, subParts;
    engine::Ref<engine::Transform> trans;
    // Set by the one-time setup, which only copies made by the hub (and live effects) get.
    bool started = false;

    void Start() override { Setup(); }
    // Collects the systems and notes the transform (once).
    void Setup();
    // Stops and clears every system of `parts` (nothing before the setup).
    void Stop();

    // The fire forms (routines: the hub runs them). `burst` counts are truncated to whole particles.
    engine::Routine Fire(engine::Vector3 pos);
    engine::Routine Fire(engine::Vector3 pos, engine::Vector3 normal, float burst);
    engine::Routine Fire(engine::Vector3 pos, engine::Quaternion rot, float burst);
    engine::Routine Fire(engine::Vector3 pos, engine::Quaternion rot);
    engine::Routine Fire(engine::Vector3 pos, engine::Quaternion rot, engine::Color color);
    engine::Routine Fire(engine::Vector3 pos, engine::Color startColor, int burst, engine::Quaternion rot);
    engine::Routine Fire(engine::Vector3 pos, engine::Color startColor);
    // Tinted and turned: sub-parts start between their minimum colour and the tint, parts between
    // the tint and their maximum colour; the parts play.
    virtual engine::Routine Fire(engine::Vector3 pos, engine::Color startColor, engine::Quaternion rot);
    // The immediate burst: `burst` particles from every system of `parts` now.
    void FireNow(engine::Vector3 pos, int burst);
};

class GAMES_COOKING_API ParticleHub : public GamesKit::Zuduze::SingleBehaviour<ParticleHub> {
public:
    using EffectRef = engine::Ref<ParticleEffect>;

    EffectRef CombineEffect, Slice, SliceSplash, FryingFizzling, FryingFizzGroup, FryingSmoke, FryingTrail,
        BoilingBottomBubbles, BoilingBubbles, BoilingSmoke, BoilingSplash, BoilingFoodBubbels, BoilingOverfillSplash,
        BoilingRipple, FoodSmoke, DeepFryerBubbels, DeepFryerSmoke, DeepFryerDripping, CharacterChew,
        CharacterChewSaliva, CharacterSneeze, CharacterSpit1, CharacterSpit2, CharacterCameraSneeze,
        CharacterHotFoodSmoke, CharacterThirsty, CharacterHotSpicy, CharacterSour, CharacterSweat, CharacterBurp;

    // The template objects the fields were built from (kept while the hub lives).
    std::vector<engine::Ref<engine::GameObject>> templateObjects;

    // Every field in declaration order, and the fields stopped when a tool goes, in their order.
    std::vector<EffectRef*> Fields();
    std::vector<EffectRef*> StopList();

    void FireEffect(EffectRef& effect, engine::Vector3 pos);
    void FireEffect(EffectRef& effect, engine::Vector3 pos, engine::Vector3 normal, float burst);
    void FireEffect(EffectRef& effect, engine::Vector3 pos, engine::Quaternion rot, float burst);
    void FireEffect(EffectRef& effect, engine::Vector3 pos, engine::Quaternion rot, engine::Color color);
    void FireEffect(EffectRef& effect, engine::Vector3 pos, int burst);
    void FireEffect(EffectRef& effect, engine::Vector3 pos, engine::Color startColor);
    void FireEffect(EffectRef& effect, engine::Vector3 pos, engine::Quaternion rot);
    void FireEffect(EffectRef& effect, engine::Vector3 pos, engine::Color startColor, engine::Quaternion rot);
    void FireEffect(EffectRef& effect, engine::Vector3 pos, engine::Color startColor, int burst,
                    engine::Quaternion rot);
    void StopEffect(EffectRef& effect);
    // Replaces a template in `effect` by a set-up copy under the hub (nothing when set up already).
    void CheckEffect(EffectRef& effect);
    // The tool loader's "a tool will be destroyed": stops the stop list's effects.
    void OnToolWillBeDestroyed();
    void OnDestroy() override;
};

class GAMES_COOKING_API LimitParticles : public engine::Component {
public:
    int MaxParticles = 5;
    void Start() override;
};

// The kitchen's is the games' shared one (games/kit/scene/ParticleDelegate.h).
class GAMES_COOKING_API ParticleDelegate : public GamesKit::ParticleDelegate<ParticleDelegate> {};

} // namespace Brasko
