// AnimateBox: on "root_box", the box the character stands in. When the editor opens, and after
// each new character, the box plays its intro clip in step with the character's climb-out; for a
// new character or the way back to the start menu it plays its outro with the character's goodbye.
// It shows the outside of the box (the materials "boxOutsideColour", "boxOutsideWhite" and
// "doorLogo" on "box") only while a clip plays, reveals the edit buttons 2.5 s before the intro's
// end, lets input in when the intro ends, and after an outro that a new character follows clears
// the character, draws a new pattern and slides in again. It counts the editor's openings
// ("dolbo_launchCount"): on the first three, input comes 2.5 s after the editor opens.
//
// The box's clips are legacy clips on this object, named "Box_" + the character's clip. The
// director, the clear and the pattern lie beside or above this component's floor and are reached
// through Hooks, which the scene fills; an unset hook does nothing.
//
// RotateDish: the dish under the character turns with it, after every frame's updates.
#pragma once

#include "games/character_maker/Export.h"

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

#include <functional>
#include <string>

namespace Dolbo {

class InputManager;
class UserInteraction;

enum class BoxAnimationState { SlidingIn = 0, SlidingOut = 1, OnScreen = 2, OffScreen = 3 };

class GAMES_CHARACTER_MAKER_API AnimateBox : public engine::Component {
public:
    static constexpr const char* kFirstClip = "Box_Intro_WaveFinger";
    static constexpr const char* kLaunchCountKey = "dolbo_launchCount";
    // The openings on which input comes by time rather than by the intro.
    static constexpr int kEarlyLaunches = 3;
    // Seconds: input after creation on an early opening; the buttons' reveal before the intro's end.
    static constexpr float kEarlyInputDelay = 2.5f;
    static constexpr float kRevealBeforeEnd = 2.5f;
    static constexpr const char* kLightColor = "_LightColor";

    // The box clip that matches the character's current intro or outro clip; kept across scenes
    // until the game's statics are reset.
    static inline std::string currAnim = kFirstClip;

    struct Hooks {
        // The director's climb-out and goodbye: each freezes the character, starts a row and
        // answers the matching box clip ("Box_" + the row's clip); empty when no row plays.
        std::function<std::string()> playIntroAnimation;
        std::function<std::string()> playOutroAnimation;
        // The intro has ended: the director may move the character again.
        std::function<void()> unfreezeCharacter;
        // Between an outro and the next intro: the clear, and a pattern drawn from the bag.
        std::function<void()> clearCharacter;
        std::function<void()> switchToRandomBoxTexture;
    };
    Hooks hooks;

    // Found as the component wakes and starts (the scene may set them before).
    engine::Ref<engine::GameObject> box;
    engine::Ref<UserInteraction> userInteraction;
    engine::Ref<InputManager> inputManager;
    engine::Ref<engine::Animation> animation; // the box clips, on this object
    engine::Ref<engine::Material> boxOutsideColour, boxOutsideWhite, doorLogo;
    engine::Ref<engine::Shader> boxOutsideColourShader, boxOutsideWhiteShader, doorLogoShader;

    engine::Color outsideBoxColor{1.0f, 1.0f, 1.0f, 1.0f};
    bool buttonsAreHidden = true;
    bool shouldSlideIn = false;
    int launchCount = 0;
    BoxAnimationState animState = BoxAnimationState::OffScreen;

    void Awake() override;
    void Start() override;
    void Update() override;

    void SlideIn();
    void SlideOut(bool shouldSlideInAgain);
    // The length in seconds of the box clip currAnim (0 when the box has none).
    float AnimationLength() const;
    void SetBoxOutsideColor(engine::Color newColor);
    void EnableInput();
    // Gives the outside materials their shaders back (tinted), or takes them away (not drawn).
    void ShowBoxOutside();
    void HideBoxOutside();
    // Whether the box's clip currAnim plays.
    bool BoxClipPlaying() const;

    static void CleanStaticVariables();

private:
    void FindMaterials();
};

class GAMES_CHARACTER_MAKER_API RotateDish : public engine::Component {
public:
    engine::Ref<engine::Transform> myTrans, charTrans;

    void Start() override;
    void LateUpdate() override;
};

// Registers the box's types and the operations reached by name (SlideIn, SlideOut, EnableInput).
GAMES_CHARACTER_MAKER_API void RegisterAnimateBox();

} // namespace Dolbo
