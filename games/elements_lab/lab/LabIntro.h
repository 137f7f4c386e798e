// LabIntro: the lab's introduction on a game's first start. Its object is hidden at once when the
// progress says the game has started before. Otherwise, a frame in, it takes the lab away from the
// child (the camera's follow, the background drag, the creature, the buttons and objects listed),
// sweeps the camera to the left, shakes the three tools there one after the other with their
// "selectElement" pitches, sweeps right past the start, shakes the three there, comes back, and
// gives the lab back: objects and buttons on (a home button among them switched on), the camera
// following the creature again, the background drag on again, the creature back where it stood
// with the evolving burst. Then it records the first start (saved) and starts hinting: once the
// child has looked to one side of the lab and 16 s more have passed, a tool on the side the camera
// looks at shakes every 4 s (left: one of tools 0 to 2, right: 4 or 5).
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

#include <functional>
#include <vector>

namespace engine {
class Camera;
class GameObject;
} // namespace engine

namespace Zintra {

class BlobController;
class BlobShake;
class LabCamera;
class LabDrag;
class STColliderButton;

class GAMES_ELEMENTS_LAB_API LabIntro : public engine::Component {
public:
    static constexpr const char* kShakeSound = "selectElement";
    // Seconds a three-tool shake takes, and between two of its tools.
    static constexpr float kShakeThreeSeconds = 1.3f;
    static constexpr float kShakeStepSeconds = 0.4f;
    // Hinting: how far the camera must look to a side, the wait after, the side a hint needs and
    // the seconds between hints.
    static constexpr float kLookedAside = 5.0f;
    static constexpr float kHintAfter = 16.0f;
    static constexpr float kHintSide = 7.0f;
    static constexpr float kHintEvery = 4.0f;

    engine::Ref<BlobController> bc;
    engine::Ref<engine::Camera> cam;
    engine::Ref<LabCamera> labCam;
    // The background drag the introduction switches off and back on (the single instance at start
    // when unset).
    engine::Ref<LabDrag> labDrag;
    std::vector<engine::Ref<STColliderButton>> DisableButtons;
    std::vector<engine::Ref<engine::GameObject>> DisableObjects;
    // The tools, in order: 0 to 2 on the lab's left, 3 to 5 on its right.
    std::vector<engine::Ref<engine::GameObject>> ShakeObjects;
    std::vector<std::vector<engine::Ref<BlobShake>>> shakeComponents;
    std::vector<float> shakePitches;
    bool hintTools = false;
    int toolToHint = -1;
    float hintingTimer = 0.0f;

    // Switches on the home button an object of DisableObjects carries, if it carries one (the scene
    // hands in how).
    std::function<void(engine::GameObject&)> switchOnHomeButton;

    void Start() override;
    void Update() override;

    // Whether the introduction is running (from its start to the lab given back).
    bool Running() const { return m_Running; }
    // Whether the child has looked to a side (hinting's count-down has begun).
    bool LookedAside() const { return m_LookedAside; }

private:
    engine::Routine IntroSeq();
    engine::Routine MoveCamCR(engine::Vector2 target, float d, bool easeIn);
    engine::Routine ShakeThreeObjectsCR(int start);
    engine::Routine InitToolHinting();
    // Starts the camera move and answers its length (the sequence waits it out).
    float MoveCam(engine::Vector2 target, float d, bool easeIn);
    // Starts the three-tool shake when every tool has its shakers and pitch; answers its length.
    float ShakeThreeObjects(int start);
    void ShakeTool(int index, float volume);
    void GiveTheLabBack();

    bool m_Running = false;
    bool m_LookedAside = false;
};

} // namespace Zintra
