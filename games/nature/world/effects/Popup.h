// Picture bubbles over the animals: a Popup is a textured quad (or a given mesh) that follows a
// transform, faces the main camera, scales in on PopInCurve and out on PopOutCurve. PopupPool makes
// MaxPopups of them from its template when the scene starts and hands them out in turn.
//
// Pop shows a bubble for `duration` seconds after `delay`; Show keeps one until Hide or Stop. A
// timed bubble whose pop-in has not ended when its time is up pops out as soon as the pop-in ends.
// A popup handed out again is restarted: what its earlier use had still running leaves it alone.
#pragma once

#include "games/nature/Export.h"

#include "games/kit/behaviour/SingleBehaviour.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Material;
class Mesh;
class MeshFilter;
class Renderer;
class Texture2D;
class Transform;
} // namespace engine

namespace Feldra::Runtime::Nature {

class GAMES_NATURE_API Popup : public engine::Component {
public:
    enum class State { Showing = 0, Idle = 1, Hiding = 2 };

    engine::Ref<engine::Transform> trans;
    engine::Ref<engine::Renderer> rend;
    engine::Ref<engine::Material> mat;
    engine::AnimationCurve PopInCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::AnimationCurve PopOutCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::Ref<engine::Transform> Follow;
    engine::Vector3 offset{0};
    float maxScale = 1.0f;
    bool Showing = false;
    bool cancelFlag = false;
    float speed = 1.0f;
    bool poping = false;
    engine::Ref<engine::Texture2D> Tex;
    engine::Ref<engine::MeshFilter> mf;
    engine::Ref<engine::Mesh> orgMesh;
    State state = State::Idle;
    float fromScale = 0.0f;

    void Start() override;
    void Update() override;

    void Pop(const engine::Ref<engine::Transform>& follow, engine::Vector3 p, float delay, float duration, float speed,
             float maxScale, const engine::Ref<engine::Texture2D>& tex, const engine::Ref<engine::Mesh>& mesh);
    void Show(const engine::Ref<engine::Transform>& follow, engine::Vector3 p, float delay, float speed, float maxScale,
              const engine::Ref<engine::Texture2D>& tex, const engine::Ref<engine::Mesh>& mesh);
    void Hide() { cancelFlag = true; }
    void Stop() { cancelFlag = true; }
    // The tween steps; true when the step was ignored (not in that phase).
    bool PopInUpdate(float progress);
    bool PopOutUpdate(float progress);
    float Scale() const;

private:
    void Take();
    void Begin(const engine::Ref<engine::Transform>& follow, engine::Vector3 p, float delay, float speed,
               float maxScale, const engine::Ref<engine::Texture2D>& tex, const engine::Ref<engine::Mesh>& mesh);
    void StartPopOut();
    engine::Routine DisplayTimer(float length, unsigned use);
    void SetScale(float s);
    // Counts the hand-outs, so that a tween or a timer of an earlier use changes nothing.
    unsigned use = 0;
};

class GAMES_NATURE_API PopupPool : public GamesKit::Zuduze::SingleBehaviour<PopupPool> {
public:
    engine::Ref<engine::GameObject> PopupTemplate;
    int MaxPopups = 10;
    engine::Ref<engine::Transform> trans;
    std::vector<engine::Ref<Popup>> popups;
    int popupI = 0;
    // The bubbles' pictures by name (Surprise, Mushroom, Acorn, BlueBerry, RedBerry, Fish).
    std::map<std::string, engine::Ref<engine::Texture2D>> Pictures;

    // A picture by name, or null.
    engine::Ref<engine::Texture2D> Picture(const std::string& name) const;

    void Start() override;
    // The next popup as a timed bubble (nothing without popups).
    void Pop(const engine::Ref<engine::Transform>& follow, engine::Vector3 pos,
             const engine::Ref<engine::Texture2D>& tex, float delay, float duration, float speed, float scale,
             const engine::Ref<engine::Mesh>& model);
    // The next popup, kept until hidden; null without popups.
    engine::Ref<Popup> Show(const engine::Ref<engine::Transform>& follow, engine::Vector3 pos,
                            const engine::Ref<engine::Texture2D>& tex, float delay, float speed, float scale,
                            const engine::Ref<engine::Mesh>& model);
    // Index 1 first, wrapping after the last; null when the pool has none.
    engine::Ref<Popup> GetPopup();
    bool RemoveAll(const engine::Ref<engine::Transform>& follow);
    bool AnyShowsTexture(const engine::Ref<engine::Texture2D>& tex) const;
};

} // namespace Feldra::Runtime::Nature
