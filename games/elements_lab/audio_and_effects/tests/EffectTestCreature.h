// A creature for the effects' tests: status, look, drag and the calls the effects make, recorded;
// its heavy and normal landings and grabs go to whoever subscribed.
#pragma once

#include "games/elements_lab/audio_and_effects/EffectCreature.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <map>
#include <string>
#include <vector>

namespace Zintra::testing {

// Must be alive and installed before an effect is made, as effects reach the creature through the
// hooks. The hooks read these fields at each call, so a test can change the status, the look or
// the drag halfway through and the effects see it.
struct EffectTestCreature {
    engine::Ref<engine::GameObject> object = engine::GameObject::Create("Creature");
    EffectStatus status;
    EffectLook look;
    bool dragged = false;
    int freezes = 0, unfreezes = 0, suspends = 0, resumes = 0;
    engine::Vector3 resumedAt{0.0f};
    bool tickling = false;
    // Each value set is kept in order, so a test can follow the whole course and not just the last
    // value.
    std::vector<float> snowness;
    engine::Ref<engine::Transform> cameraTarget;
    std::vector<std::string> sounds;
    // The three maps share nextToken, so a token is found in one of them at most and unsubscribe
    // can erase it from all three without knowing its kind.
    std::map<int, CreatureCollision> heavy, normal;
    std::map<int, CreatureGrab> grabs;
    int nextToken = 1;

    // Has to be spelled out: declaring the copy constructor, even as deleted, takes away the
    // implicit default one.
    EffectTestCreature() = default;
    // The hooks hold this object's address, so a copy would leave them pointing at the first one.
    // Deleting the copy also rules out a move.
    EffectTestCreature(const EffectTestCreature&) = delete;
    EffectTestCreature& operator=(const EffectTestCreature&) = delete;
    // Effects that outlive the test's creature (torn down after it) find no creature.
    ~EffectTestCreature() { EffectCreature::Reset(); }

    // Replaces whatever hooks were installed before, so the creature installed last is the one the
    // effects find.
    void Install() {
        EffectCreatureHooks h;
        h.exists = [this] { return static_cast<bool>(object); };
        // Null once a test clears object, in step with exists above.
        h.transform = [this] { return object ? object->transform() : nullptr; };
        h.status = [this] { return status; };
        h.look = [this] { return look; };
        h.isDragged = [this] { return dragged; };
        // The setters write into the same status that the status hook returns, so an effect's
        // change is both visible to the test and read back by the effects.
        h.setMotion = [this](float v) { status.motion = v; };
        h.setVoltage = [this](float v) { status.voltage = v; };
        h.setEffectVoltage = [this](float v) { status.effectVoltage = v; };
        h.setExploded = [this](bool v) { status.exploded = v; };
        h.freeze = [this] { ++freezes; };
        h.unfreeze = [this] { ++unfreezes; };
        h.suspend = [this] { ++suspends; };
        // The place is kept and the flag is dropped, so a test cannot check the flag here.
        h.resume = [this](engine::Vector3 at, bool) {
            ++resumes;
            resumedAt = at;
        };
        h.setTickling = [this](bool v) { tickling = v; };
        h.setGasSnowness = [this](float v) { snowness.push_back(v); };
        h.onHeavyCollision = [this](CreatureCollision c) {
            heavy[nextToken] = std::move(c);
            return nextToken++;
        };
        h.onNormalCollision = [this](CreatureCollision c) {
            normal[nextToken] = std::move(c);
            return nextToken++;
        };
        h.onGrab = [this](CreatureGrab g) {
            grabs[nextToken] = std::move(g);
            return nextToken++;
        };
        h.unsubscribe = [this](int token) {
            heavy.erase(token);
            normal.erase(token);
            grabs.erase(token);
        };
        h.playOneShot = [this](const std::string& name, float, float) { sounds.push_back(name); };
        h.setCameraTarget = [this](const engine::Ref<engine::Transform>& t) { cameraTarget = t; };
        h.cameraTarget = [this] { return cameraTarget; };
        EffectCreature::Install(std::move(h));
    }

    // Runs over a copy because a handler may unsubscribe while it is called, and erasing its entry
    // would break a loop over the map itself. A handler removed halfway through is therefore still
    // called for this landing.
    void Land(float strength, engine::Vector2 normalDir, engine::Vector3 pos) {
        auto copy = heavy;
        for (auto& [token, handler] : copy) handler(strength, normalDir, pos);
    }
    // Works on a copy for the same reason as Land; an effect that ends on a knock gives its
    // handler back during the call.
    void Knock(float strength, engine::Vector2 normalDir, engine::Vector3 pos) {
        auto copy = normal;
        for (auto& [token, handler] : copy) handler(strength, normalDir, pos);
    }
    int Count(const std::string& sound) const {
        int n = 0;
        // The comparison counts as 1 or 0, so n grows by one for each exact match of the name.
        for (auto& s : sounds) n += s == sound;
        return n;
    }
};

} // namespace Zintra::testing
