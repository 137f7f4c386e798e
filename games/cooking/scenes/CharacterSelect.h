// Character select: three plates (girl, boy, monster) to choose the kitchen's eater from, the
// round home button in the corner, the fade from white as the scene opens and the music.
//
// StartMenuTest is the scene's controller: at start it points the touch manager at the scene's
// camera, wires the play and home buttons, fades in from white, makes the plates touchable (at
// once, while the fade runs), hides the play button and shows the home button 1.5 s later; each
// frame it eases the camera rig toward the character pose. A plate chosen plays its sounds,
// switches touch off, fades the music out and the screen to white and, once the plate's release
// sound has played, asks for the loading scene with the chosen character written for the kitchen.
//
// The hardware Back key in character select is the home button's way: it leaves for the shell's
// menu. A Back arriving while the plates are switched off (the game is being left) quits the app.
#pragma once

#include "games/cooking/Export.h"

#include "games/cooking/kit/CharacterChoice.h"
#include "games/cooking/kit/SoundPlayer.h"
#include "games/cooking/scenes/Buttons.h"

#include "games/kit/behaviour/SingleBehaviour.h"

#include "engine/core/Routine.h"

#include <vector>

namespace engine {
class Animation;
class Material;
class Transform;
} // namespace engine

namespace Brasko {

class FadeQuad;
class PlayButton;
class CharacterSelectHomeButton;

class GAMES_COOKING_API StartMenuTest : public GamesKit::Zuduze::SingleBehaviour<StartMenuTest> {
public:
    float panSpeed = 0.3f; // kept with the scene's data; the easing uses lerpPanSpeed
    engine::Ref<engine::Transform> gameCameraGroup;
    engine::Ref<engine::Transform> startPanTransform;
    engine::Ref<engine::Transform> characterSelecetTransform;
    std::vector<engine::Ref<engine::GameObject>> characterPlates;
    engine::Ref<engine::Transform> PlayButtonTransform, HomeButtonTransform;
    engine::Ref<engine::GameObject> newHomeButton;
    engine::Ref<engine::GameObject> fadePlane;
    engine::Ref<FadeQuad> fadeQuad;
    bool cameraFollowPanTransform = true;
    engine::Ref<PlayButton> playButton;
    engine::Ref<CharacterSelectHomeButton> homeButton;
    float lerpPanSpeed = 0.4f;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void LoadNewScene(Character character);
    void OnPlayButtonRelease();
    void OnHomeButtonReleased();
    void OnHardwareButtonClicked(HardwareButtons::HardwareButton button);
    void FadeToWhite();
    void FadeToBlack();
    bool IsFadeing() const;
    // Switches the plates' colliders together.
    void SetPlatesTouchable(bool on);
    // The first plate exists and its collider is on.
    bool IsInCharacterSelect() const;

private:
    engine::Routine ShowHomeButtonCO();
    engine::WeakRef<HardwareButtons> m_Keys;
};

// A single-instance marker the character select scene may carry; it has no state and does nothing.
class GAMES_COOKING_API CharacterSelectController
    : public GamesKit::Zuduze::SingleBehaviour<CharacterSelectController> {};

class GAMES_COOKING_API CharacterSelectButton : public engine::Component {
public:
    Character character = Character::GIRL;
    STTouchRef touch;
    engine::Ref<engine::Collider> col;
    bool lockedInputs = false;
    engine::Ref<SAEffect> releaseSoundFx;
    engine::Ref<engine::Animation> anim;
    bool isPressed = false;
    bool playConfirm = false;
    // Used when the release sound is missing or does not play: the wait before loading.
    static constexpr float kNoSoundWait = 0.5f;

    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void OnTouch(const STTouchList& touches);
    // Whether the choice has been made (the plate is on its way to the kitchen).
    bool chosen() const { return playConfirm; }

private:
    void Choose();
    void PlayClip(const char* name);
    engine::Routine LoadAfterCO(float wait);
    bool Over(const STTouch& t) const;
    engine::WeakRef<DedozaZazad> m_Manager;
    engine::Vector3 m_OrgScale{1.0f};
};

// The shared look of the play and home buttons: a pop when held, a half-turn when locked, and an
// alpha eased toward its target on the button's own material copy ("_Alpha" and the colour's alpha).
class GAMES_COOKING_API SelectMenuButton : public GUIButton {
public:
    engine::Ref<engine::Transform> trans;
    engine::Vector3 orgScale{1.0f}, popScale{1.2f};
    engine::Quaternion orgRot{1, 0, 0, 0}, flipped{1, 0, 0, 0};
    engine::Ref<engine::Material> fadeMaterial;
    float alpha = 1.0f, targetAlpha = 1.0f;

    void Start() override;
    void Update() override;
    // Whether the button turns to its back face now.
    virtual bool FacesAway() const { return LockTouch; }
    void StopRoutines();
    bool SelectFadeRuns() const;
};

class GAMES_COOKING_API PlayButton : public SelectMenuButton {
public:
    engine::Event<> OnPlayButtonRelease;
    float AcivationDelay = 0.5f;

    void Start() override;
    void OnRelease() override;
    void Hide();
    void OnHomeButtonReleased();

private:
    engine::Routine ActivateCO();
};

class GAMES_COOKING_API CharacterSelectHomeButton : public SelectMenuButton {
public:
    engine::Event<> OnHomeButtonReleased;
    float ActivationDelay = 0.5f;
    bool started = false;

    void Start() override;
    void OnRelease() override;
    bool FacesAway() const override { return LockTouch || targetAlpha == 0.0f; }
    // The visible home button's tap and the hardware Back key: ignored while the scene's fade runs.
    // Returns whether the release ran.
    bool triggerOnRelease(GUIButton* shellButton);
    void Show();
    void OnPlayButtonRelease();

private:
    engine::Routine ActivateCO();
};

// The round home button in the corner (the visible home button): its tap calls the home button's
// triggerOnRelease.
class GAMES_COOKING_API CornerHomeButton : public GUIButton {
public:
    engine::Ref<CharacterSelectHomeButton> target;
    bool clickable = true;
    void OnRelease() override;
};

} // namespace Brasko
