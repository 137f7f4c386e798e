// UiButton: a button of the interface camera (the back button, the title's play button), over the
// shared button core (games/kit/touch/ScreenButtons.h) with the lab's rules. It plays its six named
// legacy clips (UiButtonClips) and its sounds as it is shown, hidden, entered, left, pressed,
// released or hinted, and answers whether a touch hits its collider (within 100 units); the scene's
// controller takes the touch and decides when it is pressed and released:
//   accept a new touch when InterestedInTouch(touch, true, camera); on it, TakeTouch and Press;
//   each tick while it holds the touch ask InterestedInTouch(touch, false, camera): while the
//   touch is down, UpdateOnButton(that); when it ended over the button, the button's action
//   (which includes Release); when it ended elsewhere, ReleaseOutside(true).
// A running release or disappear clip is never cut short by another clip (sounds still play).
//
// The interface camera and the sound output come from floors above, through the two hooks
// (SetGuiCameraSource: the camera manager's interface camera, else the scene controller's;
// SetPlayEffect: the game's sound front). Without them the button keeps the camera its scene set
// in _guiCamera and stays silent. The in, out, appear and hint sounds play at the button's screen
// pan, the press sound centred.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/base/UpdateManagedBehaviour.h"
#include "games/plant_lab/kit/TouchLibrary.h"

#include "games/kit/sound/SABase.h"
#include "games/kit/touch/ScreenButtons.h"

#include "engine/core/Ref.h"

#include <functional>

namespace engine {
class Camera;
} // namespace engine

namespace Gruvio {

using GamesKit::UiButtonMode;
using GamesKit::Zuduze::SAEffect;

namespace detail {
// The lab's hooks, shared by both button kinds.
using GuiCameraSource = std::function<engine::Ref<engine::Camera>()>;
using PlayEffect = std::function<void(const engine::Ref<SAEffect>& sound, float pan, float volume, float pitch)>;
GAMES_PLANT_LAB_API const GuiCameraSource& ButtonGuiCameraSource();
GAMES_PLANT_LAB_API const PlayEffect& ButtonPlayEffect();
// The interface camera from the hook (else `current`) and the button's pan on it.
GAMES_PLANT_LAB_API void LabButtonSetup(GamesKit::UiButtonCore& core, engine::Component& self,
                                        engine::Ref<engine::Camera>& guiCamera, float& pan);

// What both lab buttons add to their core: the update-managed lifecycle, the sounds and the pan.
template <class Core>
class LabButton : public UpdateManagedBehaviour, public ISetuppable, public Core {
public:
    template <class... P>
    explicit LabButton(const P&... policies) : Core(policies...) {}

    static constexpr const char* _appearAnimation = "ButtonAppearAnimation";
    static constexpr const char* _disappearAnimation = "ButtonDisappearAnimation";
    static constexpr const char* _pressAnimation = "ButtonPressAnimation";
    static constexpr const char* _releaseAnimation = "ButtonReleaseAnimation";
    static constexpr const char* _releaseOutsideAnimation = "ButtonReleaseOutsideAnimation";
    static constexpr const char* _hintAnimation = "ButtonHintAnimation";

    int priortyLevel = 1;
    engine::Ref<SAEffect> inSound, outSound, pressSound, appearSound, hintSound;
    float _xScreenPan = 0.0f;
    engine::Ref<engine::Camera> _guiCamera;

    void Destroy() override {}
    int GetPriortyLevel() override { return priortyLevel; }

protected:
    engine::Component& ButtonComponent() override { return *this; }
    const engine::Camera* DefaultTouchCamera() const override { return _guiCamera.get(); }
    void LabSetup() { LabButtonSetup(*this, *this, _guiCamera, _xScreenPan); }
    void PlayButtonSound(GamesKit::UiButtonSound which) override {
        using S = GamesKit::UiButtonSound;
        const engine::Ref<SAEffect>* s = nullptr;
        switch (which) {
        case S::In: s = &inSound; break;
        case S::Out: s = &outSound; break;
        case S::Press: s = &pressSound; break;
        case S::Appear: s = &appearSound; break;
        case S::Hint: s = &hintSound; break;
        }
        const auto& play = ButtonPlayEffect();
        if (s && *s && play) play(*s, which == S::Press ? 0.0f : _xScreenPan, -1.0f, -1.0f);
    }
};
} // namespace detail

class GAMES_PLANT_LAB_API UiButton : public detail::LabButton<GamesKit::UiButtonCore> {
public:
    using GuiCameraSource = detail::GuiCameraSource;
    using PlayEffect = detail::PlayEffect;
    static void SetGuiCameraSource(GuiCameraSource source);
    static void SetPlayEffect(PlayEffect play);
    // Hit tests reach this far along the camera's ray.
    static constexpr float kRayLength = 100.0f;

    UiButton() : LabButton(GamesKit::UiButtonPolicy::Lab()) {}

    // Finds its parts, its camera and pan; hideOnStart switches it off with its collider.
    void Setup() override;
};

} // namespace Gruvio
