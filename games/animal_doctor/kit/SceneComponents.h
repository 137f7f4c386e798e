// Small components the game's scenes put on objects: fitting cameras and objects to the screen's
// shape (the shared ones of games/kit), a start offset for copies of one animation, a stress
// test of copying, a particle clean-up, the loader's start, a snap to the camera's height, a
// colour cycler, a wall clock, pixel-size scaling and a clean-up of objects off screen. None is
// called by other code except where said, and none keeps anything beyond its object.
#pragma once

#include "games/animal_doctor/Export.h"

#include "games/animal_doctor/kit/SpriteAnimsHelper.h"

#include "games/kit/screen/AspectRatioFOV.h"
#include "games/kit/screen/AspectRatioMover.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace Pawlo {

// The camera and object fitting every game shares (games/kit).
using AspectRatioFOV = GamesKit::AspectRatioFOV;
using AspectRatioMover = GamesKit::AspectRatioMover;

// At start, every state of the object's legacy animation gets a random normalised time in 0..1, so
// that copies do not move in step.
class GAMES_ANIMAL_DOCTOR_API animationOffset : public engine::Component {
public:
    void Start() override;
};

// At start, runs for ever, one step a frame: a copy of `pref` at the object's place, the object
// itself moved to (100, 100, 100), the copy deactivated; next frame the copy activated; next frame
// the copy moved to the origin and destroyed; then again.
class GAMES_ANIMAL_DOCTOR_API BugTest : public engine::Component {
public:
    engine::Ref<engine::GameObject> g;
    engine::Ref<engine::GameObject> pref;
    float timer = 0.0f;  // not read
    float cutoff = 0.1f; // not read

    void Start() override;
    // The copy alive now (null between rounds).
    const engine::Ref<engine::GameObject>& copy() const { return m_Copy; }

private:
    engine::Routine Run();
    engine::Ref<engine::GameObject> m_Copy;
};

// At start, an object with a particle system is destroyed after the system's main duration.
class GAMES_ANIMAL_DOCTOR_API KillParticle : public engine::Component {
public:
    void Start() override;
};

// At start, every sprite animation among the children plays its current animation from its start.
class GAMES_ANIMAL_DOCTOR_API LoaderAnim : public engine::Component {
public:
    std::vector<engine::Ref<SpriteAnimsHelper>> LoaderAnims;
    void Start() override;
};

// At start, the object moves to (its own x, the main camera's y and z).
class GAMES_ANIMAL_DOCTOR_API SetDHPos2Cam : public engine::Component {
public:
    void Start() override;
};

// Cycles the shared material colour of `RendererWithMat` through `MyColors`, one step every
// `interval` seconds, the first one interval after StartDisco.
class GAMES_ANIMAL_DOCTOR_API ChangeColorOfMat : public engine::Component {
public:
    std::vector<engine::Color> MyColors;
    float interval = 0.5f;
    engine::Ref<engine::Renderer> RendererWithMat;

    void StartDisco();
    void StopDisco();
    // Ends at once for an empty list.
    engine::Routine AlternateColors();
};

// The wall clock: every frame the hands take the device's local time of day.
class GAMES_ANIMAL_DOCTOR_API ClockBehaviour : public engine::Component {
public:
    float hoursToDegrees = 30.0f;  // not read
    float minutesToDegrees = 6.0f; // not read
    float secondsToDegrees = 6.0f; // not read
    engine::Ref<engine::Transform> hours;
    engine::Ref<engine::Transform> minutes;

    void Update() override;
    // Sets the hands for a time of day in seconds since midnight.
    void ShowTimeOfDay(double seconds);
    // The hands' angles about their y axes for that time: hours −30° an hour, minutes −6° a minute
    // of the day, both with their fractions.
    static engine::Vector2 HandAngles(double seconds);
    // The device's local time of day, seconds since midnight.
    static double LocalTimeOfDay();
};

// At creation, the object's scale is the one at which a texture pixel covers a pixel of the design
// screen.
class GAMES_ANIMAL_DOCTOR_API MakePixelPerfectStandalone : public engine::Component {
public:
    float baseOrthoSize = 5.0f;
    float baseTargetScreenHeight = 1136.0f;
    float customScale = 1.0f;
    void Awake() override;
};

// At start, the object is destroyed when its place lies outside the main camera's viewport (x or y
// outside 0..1; the edges count as inside).
class GAMES_ANIMAL_DOCTOR_API RemoveIfNotVisible : public engine::Component {
public:
    void Start() override;
    static bool InsideViewport(const engine::Vector3& viewport);
};

} // namespace Pawlo
