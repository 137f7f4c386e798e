// The tray's sounds (see the header).
#include "games/sushi/food/TrayAudio.h"

#include "games/sushi/food/FoodFeedback.h"
#include "games/sushi/kit/Lifecycle.h"

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace Maroki {

// Turns tray events into sound, loop and music requests, sent through hooks that are tested before
// use, so an unfilled hook just means silence. Most direct events go through Play, with a pan
// worked out from a screen position or a fixed one. Throws into the trash can only add to a count
// and a size sum; Step, driven by Update, later sounds them as one and clears both. The lid
// methods keep their play ids so that a repeat can stop the sound before it.
CondimentSoundNames CondimentSounds(Condiment::CondimentType type) {
    using T = Condiment::CondimentType;
    switch (type) {
    case T::Salt: return {"LiftCondimentSaltPepper_effect", "PutBackCondimentSaltPepper_effect", "ShakeSalt_effect"};
    case T::Pepper:
        return {"LiftCondimentSaltPepper_effect", "PutBackCondimentSaltPepper_effect", "ShakePepper_effect"};
    case T::SoySauce: return {"LiftCondimentSoy_effect", "PutBackCondimentSoy_effect", "ShakeSoy_effect"};
    case T::Wasabi: return {"LiftCondimentWasabi_effect", "PutBackCondimentWasabi_effect", "ShakeWasabi_effect"};
    case T::Ketchup: return {"LiftCondimentKetchup_effect", "PutBackCondimentKetchup_effect", "ShakeKetchup_effect"};
    case T::Lemon:
        return {"LiftCondimentLemonJuice_effect", "PutBackCondimentLemonJuice_effect", "ShakeLemonJuice_effect"};
    default: return {};
    }
}

int TrayAudioController::Play(std::string_view name, float pan, int index) const {
    // The -1 of a missing hook is also what the lid ids start from, so it reads as nothing to
    // stop.
    return playEffect ? playEffect(name, index, pan) : -1;
}

float TrayAudioController::PanOfScreenX(float screenX) {
    // At least 1, so a screen without a width can't cause a division by zero.
    const float width = static_cast<float>(std::max(1, engine::Screen::width()));
    // On a screen 1000 wide, x = 750 gives (0.75 - 0.5) * 0.8 = 0.2.
    const float pan = (screenX / width - 0.5f) * 0.8f;
    return std::isfinite(pan) ? std::clamp(pan, -0.4f, 0.4f) : 0.0f;
}

void TrayAudioController::OpenTray() { Play("TrayOpen_effect", 0.0f); }

void TrayAudioController::CloseTray() {
    Play("TrayClose_effect", 0.0f);
    if (musicVolume) musicVolume(kRestaurantMusicVolume, 10.0f);
}

void TrayAudioController::SwitchBetweenFoodCondiments() { Play("SwitchBetweenFoodCondiments_effect", 0.0f); }

void TrayAudioController::TrayScrollStart(float screenX) { Play("TrayTouchStartScroll_effect", PanOfScreenX(screenX)); }

void TrayAudioController::TrayScrollUpdate(float draggingSpeed, float deltaTime) {
    // Written as a negated test so that a NaN speed returns too; once blended in, it would stay in
    // the smoothed values. A scroll this slow doesn't keep the loop alive for the frame.
    if (!(std::abs(draggingSpeed) > 0.02f)) return;
    // Speed 2.5 gives v = 0.5, so the volume heads for 0.5 and the pitch for 1.0; from speed 5 up
    // both targets stay at their highest.
    const float v = std::min(std::abs(draggingSpeed) / 5.0f, 1.0f);
    // The share of the gap closed this frame: 0.2 for 0.025 s. The clamp stops a long frame from
    // overshooting the target.
    const float k = std::clamp(deltaTime * 8.0f, 0.0f, 1.0f);
    _trayScrollSmoothVolume += (v - _trayScrollSmoothVolume) * k;
    _trayScrollSmoothPitch += (0.95f + 0.1f * v - _trayScrollSmoothPitch) * k;
    if (keepLoop) keepLoop("TrayScrollingLoop_loop", 0.0f, _trayScrollSmoothVolume, _trayScrollSmoothPitch);
}

// Without a camera the sound still plays, in the centre.
void TrayAudioController::TrayIndication(engine::Vector3 worldPosition) {
    float pan = 0.0f;
    if (trayCamera) {
        const engine::Vector3 s = trayCamera->WorldToScreenPoint(worldPosition);
        const float width = static_cast<float>(std::max(1, engine::Screen::width()));
        // A point behind the camera comes out mirrored.
        const float x = s.z < 0.0f ? width - s.x : s.x;
        pan = PanOfScreenX(x);
    }
    Play("TraySpotIndication_effect", pan);
}

void TrayAudioController::OpenTrashCan() {
    // The id is passed on even if that sound has already ended; only -1 skips the stop.
    if (_trashCanOpenID >= 0 && stopEffect) stopEffect(_trashCanOpenID);
    _trashCanOpenID = Play("TrashCanOpen_effect", kTrashPan);
}

void TrayAudioController::CloseTrashCan() {
    if (_trashCanCloseID >= 0 && stopEffect) stopEffect(_trashCanCloseID);
    _trashCanCloseID = Play("TrashCanClose_effect", kTrashPan);
}

void TrayAudioController::TrashCanModeOn() {
    Play("TrashCanMode_on_effect", kTrashPan);
    if (musicVolume) musicVolume(kTrashModeMusicVolume, 10.0f);
}

void TrayAudioController::TrashCanModeLoop() {
    // The hook sustains the loop for one frame, so this has to be called on each frame of the
    // mode. The pitch of -1 leaves the loop at its own.
    if (keepLoop) keepLoop("TrashCanModeLoop", kTrashPan, 1.0f, -1.0f);
}

void TrayAudioController::TrashCanModeOff() {
    Play("TrashCanMode_off_effect", kTrashPan);
    if (musicVolume) musicVolume(kRestaurantMusicVolume, 10.0f);
}

// A size that is zero, negative or not finite still counts as a throw, so it is heard, as the
// small sound if nothing else adds to the sum.
void TrayAudioController::ThrowFoodIntoTrashCan(float size) {
    ++_thrownFoodWithinInterval;
    if (std::isfinite(size) && size > 0.0f) _thrownFoodCombinedMagnitudeWithinInterval += size;
}

void TrayAudioController::ThrowFoodIntoTrashCan(const FoodInstance& food) {
    ThrowFoodIntoTrashCan(FoodAudioController::Size(food));
}

void TrayAudioController::MagicButtonAppear() { Play("magicTrayButtonAppear", 0.0f); }
void TrayAudioController::MagicButtonDisappear() { Play("magicTrayButtonDisappear", 0.0f); }
void TrayAudioController::MagicButtonClick(float screenX) { Play("magicTrayButtonClick", PanOfScreenX(screenX)); }

void TrayAudioController::LiftCondiment(Condiment::CondimentType type, float screenX) {
    // A type without sounds yields a null name and is skipped before the pan is worked out.
    if (const char* name = CondimentSounds(type).lift) Play(name, PanOfScreenX(screenX));
}

void TrayAudioController::PutBackCondiment(Condiment::CondimentType type, float screenX) {
    if (const char* name = CondimentSounds(type).putBack) Play(name, PanOfScreenX(screenX));
}

void TrayAudioController::ShakeCondiment(Condiment::CondimentType type, float screenX) {
    if (const char* name = CondimentSounds(type).shake) Play(name, PanOfScreenX(screenX));
}

// The frame that runs the countdown out still returns, so the check comes one call later. With
// 0.04 s frames the 0.1 s interval goes 0.06, 0.02, -0.02, and the fourth call checks. The
// interval restarts after each check, even with no throws.
void TrayAudioController::Step(float deltaTime) {
    if (_currentIntervalT > 0.0f) {
        _currentIntervalT -= std::max(0.0f, deltaTime);
        return;
    }
    if (_thrownFoodWithinInterval > 0) {
        // Three foods of size 0.25 sum to 0.75 and make the large sound, though each alone would
        // make the small one.
        const float sum = _thrownFoodCombinedMagnitudeWithinInterval;
        Play(sum > 0.7f   ? "TrashingFood_large_effect"
             : sum > 0.4f ? "TrashingFood_medium_effect"
                          : "TrashingFood_small_effect",
             kTrashPan);
        if (const int notes = musicalityCount ? musicalityCount() : 0; notes > 0) {
            // Starting from -1, the first note is 0; with three notes the order is 0, 1, 2, 0. The
            // test for a positive count also guards the modulo.
            _trashMusicalityIndex = (_trashMusicalityIndex + 1) % notes;
            Play("TrashingMusicality_effects", kMusicalityPan, _trashMusicalityIndex);
        }
        _thrownFoodWithinInterval = 0;
        _thrownFoodCombinedMagnitudeWithinInterval = 0.0f;
    }
    _currentIntervalT = _throwFoodMinInterval;
}

void TrayAudioController::Update() { Step(FrameTimes::Current().deltaTime); }

// Clearing the hooks releases what they captured and makes later calls silent.
void TrayAudioController::OnDestroy() {
    playEffect = nullptr;
    stopEffect = nullptr;
    keepLoop = nullptr;
    musicVolume = nullptr;
    musicalityCount = nullptr;
    trayCamera = nullptr;
    AudioController::OnDestroy();
}

} // namespace Maroki
