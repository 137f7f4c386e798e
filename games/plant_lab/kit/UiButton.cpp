// The lab's interface buttons: their hooks, camera and pan (see the header).
#include "games/plant_lab/kit/UiButton.h"

#include "games/plant_lab/base/Statics.h"
#include "games/plant_lab/kit/UiAnimationCurveButton.h"

#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/io/ProcessState.h"
#include "engine/render/Camera.h"

namespace Gruvio {

namespace {

// One set for the whole process, shared by both button kinds.
struct ButtonHooks {
    UiButton::GuiCameraSource guiCamera;
    UiButton::PlayEffect playEffect;
};

// Built on first use, so it is ready whichever static initialiser or caller asks first.
ButtonHooks& ButtonHooksNow() {
    static ButtonHooks hooks;
    return hooks;
}

// The constant exists for its initialiser, which registers the reset as the program loads. The
// reset empties both hooks and so lets go of whatever they captured.
const bool kButtonHooksReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services,
                                   "interface buttons: their hooks", [] { ButtonHooksNow() = {}; });

} // namespace

namespace detail {

const GuiCameraSource& ButtonGuiCameraSource() { return ButtonHooksNow().guiCamera; }
const PlayEffect& ButtonPlayEffect() { return ButtonHooksNow().playEffect; }

void LabButtonSetup(GamesKit::UiButtonCore& core, engine::Component& self, engine::Ref<engine::Camera>& guiCamera,
                    float& pan) {
    core.FindParts();
    if (ButtonHooksNow().guiCamera) {
        // A hook that returns null leaves the camera the scene set.
        if (auto cam = ButtonHooksNow().guiCamera()) guiCamera = cam;
    }
    pan = 0.0f;
    const float width = static_cast<float>(engine::Screen::width());
    // Without a camera or a screen width the pan stays 0, the centre.
    if (guiCamera && width > 0.0f) {
        const float x = guiCamera->WorldToScreenPoint(self.transform()->position()).x;
        // The screen's edges map to -0.4 and 0.4: at x 750 of 1000 the pan is (0.75 - 0.5) * 0.8 =
        // 0.2.
        pan = (x / width - 0.5f) * 0.8f;
    }
}

} // namespace detail

// Read only during set-up, so a source installed later does not reach buttons already set up; the
// sound hook is read at each sound.
void UiButton::SetGuiCameraSource(GuiCameraSource source) { ButtonHooksNow().guiCamera = std::move(source); }
void UiButton::SetPlayEffect(PlayEffect play) { ButtonHooksNow().playEffect = std::move(play); }

void UiButton::Setup() {
    LabSetup();
    SetupVisibility();
}

void UiAnimationCurveButton::Setup() {
    LabSetup();
    SetupVisibility();
    // The curve button scales what its graphics transform is at set-up.
    FindCurveParts();
    SetupCurve();
}

} // namespace Gruvio
