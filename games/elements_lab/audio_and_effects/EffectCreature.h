// What the creature's effects need of the creature, its face, voice, drag, gas cloud, sound, lab
// camera and touch, in one place: the effects call these, and only EffectCreature.cpp knows the
// classes behind them. Every call answers sensibly without a creature (no transform, zero status,
// nothing done), so an effect placed in a scene without one logs nothing and breaks nothing.
//
// Tests and tools may install their own table of calls (Install); Reset puts back the one bound to
// the creature's classes. The installed table is a process-wide static under the game's scope.
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <functional>
#include <string>
#include <vector>

namespace Zintra {

class BlobSplatController;

// The creature's forms, as its description names them.
enum class EffectShape { BLOB = 0, MESH = 1, GAS = 2 };

// The status values and flags the effects read.
struct EffectStatus {
    float hotness = 0.0f;
    float motion = 0.0f;
    float coldness = 0.0f;
    float voltage = 0.0f;
    float effectVoltage = 0.0f;
    bool exploded = false;
    bool frozen = false;
};

// What the effects read of the creature's main description.
struct EffectLook {
    EffectShape shape = EffectShape::BLOB;
    float height = 1.0f;
    float meshScale = 1.0f;
    bool wet = false;
    engine::Color gasColor = engine::Color::white();
    engine::Color blobColor = engine::Color::white();
};

// A landing of the creature: strength, direction (its unit velocity at the impact), where.
using CreatureCollision = std::function<void(float strength, engine::Vector2 normal, engine::Vector3 pos)>;
// A grab of the creature at a point on the plane z = 0.
using CreatureGrab = std::function<void(engine::Vector3 pos)>;
// Held touches of a frame, as points on the plane z = 0.
using HeldTouches = std::function<void(const std::vector<engine::Vector3>& heldPoints)>;

struct EffectCreatureHooks {
    std::function<bool()> exists;
    std::function<engine::Ref<engine::Transform>()> transform;
    std::function<EffectStatus()> status;
    std::function<EffectLook()> look;
    std::function<float()> shadowWidth;
    std::function<bool()> isDragged;
    // Status writes.
    std::function<void(float)> setMotion;
    std::function<void(float)> setVoltage;
    std::function<void(float)> setEffectVoltage;
    std::function<void(bool)> setExploded;
    // The controller's calls.
    std::function<void()> freeze;
    std::function<void()> unfreeze;
    std::function<void()> suspend;
    std::function<void(engine::Vector3, bool)> resume;
    std::function<void(const engine::Ref<BlobSplatController>&)> setSplatController;
    // Face, gas cloud, voice.
    std::function<void(bool)> setTickling;
    std::function<void(float)> setGasSnowness;
    std::function<void(float)> setGasStormyness;
    std::function<void(float distance, float size)> sayMiniName;
    // Events: subscribe answers a token that unsubscribe takes (0: not subscribed).
    std::function<int(CreatureCollision)> onHeavyCollision;
    std::function<int(CreatureCollision)> onNormalCollision;
    std::function<int(CreatureGrab)> onGrab;
    std::function<int(HeldTouches)> onHeldTouches;
    std::function<void(int)> unsubscribe;
    // Sound by name below "Audio/".
    std::function<void(const std::string& name)> preload;
    std::function<void(const std::string& name, float pitch, float volume)> playOneShot;
    // The lab camera's target.
    std::function<void(const engine::Ref<engine::Transform>&)> setCameraTarget;
    std::function<engine::Ref<engine::Transform>()> cameraTarget;
    std::function<engine::Vector3()> cameraPosition;
};

class GAMES_ELEMENTS_LAB_API EffectCreature {
public:
    // Replaces the table (missing entries answer as without a creature).
    static void Install(EffectCreatureHooks hooks);
    // The table bound to the creature's own classes.
    static EffectCreatureHooks Bound();
    static void Reset();

    static bool Exists();
    static engine::Ref<engine::Transform> Transform();
    // The creature's position, the origin without one.
    static engine::Vector3 Position();
    static EffectStatus Status();
    static EffectLook Look();
    static float ShadowWidth();
    static bool IsDragged();
    static void SetMotion(float value);
    static void SetVoltage(float value);
    static void SetEffectVoltage(float value);
    static void SetExploded(bool value);
    static void Freeze();
    static void Unfreeze();
    static void Suspend();
    static void Resume(engine::Vector3 position, bool boom);
    static void SetSplatController(const engine::Ref<BlobSplatController>& controller);
    static void SetTickling(bool tickling);
    static void SetGasSnowness(float amount);
    static void SetGasStormyness(float amount);
    static void SayMiniName(float distance, float size);
    static int OnHeavyCollision(CreatureCollision handler);
    static int OnNormalCollision(CreatureCollision handler);
    static int OnGrab(CreatureGrab handler);
    static int OnHeldTouches(HeldTouches handler);
    static void Unsubscribe(int token);
    static void Preload(const std::string& name);
    static void PlayOneShot(const std::string& name, float pitch, float volume);
    static void SetCameraTarget(const engine::Ref<engine::Transform>& target);
    static engine::Ref<engine::Transform> CameraTarget();
    // The lab camera's position, the origin without one.
    static engine::Vector3 CameraPosition();

    // Attaches an effect object to the creature the way the effects do when they start: its
    // authored position becomes an offset from the creature (to the scene root without one).
    static void AttachWithOffset(const engine::Ref<engine::Transform>& effect);
};

} // namespace Zintra
