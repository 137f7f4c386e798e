// The moon: hangs from a holder the sky moves each frame and circles it by the time of day,
// highest at midnight on the holder's +z side, hidden while it is well below the horizon. Its
// shader ("Feldra/Moon") cuts it off below "_YLimit", so that it sinks behind the sea's rim.
#pragma once

#include "games/nature/Export.h"

#include "games/kit/behaviour/SingleBehaviour.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Mesh;
class Renderer;
class Transform;
} // namespace engine

namespace Feldra {

class LightController;

class GAMES_NATURE_API Moon : public GamesKit::Zuduze::SingleBehaviour<Moon> {
public:
    static constexpr const char* kShaderName = "Feldra/Moon";
    // The moon's model in the game's bundle (art/models/moon.py), drawn in its vertex colours.
    static constexpr const char* kModelPath = "Models/moon.mesh";
    // The circle's radius, the height of its centre above `mid`, and its vertical half span.
    static constexpr float kRadius = 225.0f;
    static constexpr float kCentreAboveMid = 20.0f;
    static constexpr float kHeightSpan = 30.0f;

    engine::Ref<engine::Transform> trans;
    engine::Ref<engine::Transform> Holder;
    // Degrees turned about its vertical axis per UpdateHolder.
    float RotSpeed = 0.1f;
    engine::Ref<LightController> lc;
    engine::Ref<engine::Renderer> rend;
    float mid = 0.0f;
    int _YLimit = -1;

    // The moon's model from the bundle; null (logged) when it is missing.
    static engine::Ref<engine::Mesh> LoadModel();
    // Registers the moon's shader (idempotent; the front door calls it).
    static void RegisterShader();

    // Moves the holder to p and the moon along its circle by the light cycle's time of day.
    void UpdateHolder(const engine::Vector3& p);

    void Start() override;
};

} // namespace Feldra
