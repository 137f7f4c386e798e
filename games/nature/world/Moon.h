// The moon: hangs from a holder the sky moves each frame and circles it by the time of day,
// highest at midnight on the holder's +z side, hidden while it is well below the horizon. Its
// shader ("Feldra/Moon") cuts it off below "_YLimit", so that it sinks behind the sea's rim.
#pragma once

#include "games/nature/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Renderer;
class Transform;
} // namespace engine

namespace Feldra {

class LightController;

class GAMES_NATURE_API Moon : public engine::Component {
public:
    static constexpr const char* kShaderName = "Feldra/Moon";
    // The circle's radius, the height of its centre above `mid`, and its vertical half span.
    static constexpr float kRadius = 225.0f;
    static constexpr float kCentreAboveMid = 20.0f;
    static constexpr float kHeightSpan = 30.0f;

    engine::Ref<engine::Transform> trans;
    engine::Ref<engine::Transform> Holder;
    // Degrees turned about its vertical axis per UpdateHolder.
    float RotSpeed = 0.1f;
    LightController* lc = nullptr;
    engine::Ref<engine::Renderer> rend;
    float mid = 0.0f;
    int _YLimit = -1;

    static Moon* Instance();
    // Registers the moon's shader (idempotent; the front door calls it).
    static void RegisterShader();

    // Moves the holder to p and the moon along its circle by the light cycle's time of day.
    void UpdateHolder(const engine::Vector3& p);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
};

} // namespace Feldra
