// The loader scene's parts. LoaderController paints the loader in the colour of the last fade
// (white before the first), fades it to black along fadeInCurve and then brings the restaurant
// in; a loader that wakes after the game was left brings nothing in.
#pragma once

#include "games/sushi/Export.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Camera;
class Material;
class Transform;
} // namespace engine

namespace Maroki {

class GAMES_SUSHI_API LoaderController : public engine::Component {
public:
    enum class State { None, FadingIn, Loading };

    LoaderController() = default;
    LoaderController(const LoaderController& o) : engine::Component(o), fadeInCurve(o.fadeInCurve) {}

    engine::AnimationCurve fadeInCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 0.6f, 1.0f);
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::Material> bodyMaterial, eyesMaterial;
    // The character's own colours; the loader's colour tints them.
    engine::Color bodyBase{0.96f, 0.62f, 0.42f, 1.0f}, eyesBase{0.12f, 0.1f, 0.1f, 1.0f};
    // The scene brought in at the end of the fade.
    std::string nextScene = "Restaurant";

    State state() const { return _state; }
    engine::Color color() const { return _color; }
    // Scene loads asked for in this process (tests read it).
    static inline int loadsAsked = 0;

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Apply();
    State _state = State::None;
    float _timeInState = 0.0f;
    engine::Color _color{1, 1, 1, 1}, _from{1, 1, 1, 1}, _to{0, 0, 0, 1};
    float _fadingTime = -1.0f, _duration = 0.0f;
};

} // namespace Maroki
