// VictimScares: nervousness, the medium and the large scare, the run out, greetings and panting.
#include "games/ghost_house/victims/VictimScares.h"

#include "games/ghost_house/base/CBArea.h"
#include "games/ghost_house/ghost/Ghost.h"
#include "games/ghost_house/house/Doors.h"
#include "games/ghost_house/house/InteractiveObject.h"
#include "games/ghost_house/house/VictimRoster.h"
#include "games/ghost_house/victims/Victim.h"
#include "games/ghost_house/victims/VictimLight.h"
#include "games/ghost_house/victims/internal/VictimPlaces.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

namespace Wispen {

using VMD = VictimMetaData;
namespace VE = VictimEvents;
using VictimPlaces::XY;

// Counts different scare sources, not scares. With nervosityPoints at 3, sources A, A, B, C make
// the victim nervous at C. The nervous flag keeps the sweat, the delegate and the heartbeat from
// starting twice.
void VictimScares::CalculateNervosity(engine::Transform* scareSource) {
    if (std::find(nervousObjects.begin(), nervousObjects.end(), scareSource) != nervousObjects.end()) return;
    nervousObjects.push_back(scareSource);
    if (static_cast<int>(nervousObjects.size()) >= v.nervosityPoints && !nervous) {
        nervous = true;
        if (v.sweatParticles) v.sweatParticles->Play();
        if (v.OnNervousDelegate) v.OnNervousDelegate();
        Messenger::Broadcast(VE::StartHeartBeat);
    }
}

void VictimScares::ResetNervousity() {
    // Sources are forgotten even if the victim never became nervous, so the count starts from
    // zero; the calming signals below go out only if the nervous ones did.
    nervousObjects.clear();
    if (!nervous) return;
    nervous = false;
    if (v.sweatParticles) v.sweatParticles->Stop();
    if (v.OnCalmDelegate) v.OnCalmDelegate();
    Messenger::Broadcast(VE::StopHeartBeat);
}

// Reacts to a haunted object by state. WakeUp is broadcast before the state is checked, so it goes
// out even when the victim then ignores the scare. A medium scare already playing is not
// interrupted.
void VictimScares::GetNervous(engine::Transform* scareSource, int scareLevel) {
    if (v.activeAnimator && v.activeAnimator == v.anims.mediumScareAnimator) return;
    Messenger::Broadcast(VE::WakeUp);
    v.ShiftLightDepth(false);
    const bool medium = scareLevel == static_cast<int>(InteractiveObjectContainer::ScareLevel::MEDIUM);
    // A sleeper is woken only by a medium scare, and merely reacts to it. A weaker one falls
    // through to the last branch and adds no nervousness.
    if (medium && v.state == VictimState::SLEEPING) {
        v.state = VictimState::DEFAULT;
        if (v.reactParticles) v.reactParticles->Play();
        v.PostAnimationDelegate = [this] { v.movement.CheckAssetBundleFinishedThenLure(); };
        v.StartAnimationCoroutine(v.anims.reactAnimator, -1);
    } else if (v.state == VictimState::DEFAULT || v.state == VictimState::SITTING ||
               v.state == VictimState::WASHING_HANDS) {
        v.state = VictimState::DEFAULT;
        v.StopCoroutine("Delay");
        if (v.reactParticles) v.reactParticles->Play();
        v.PostAnimationDelegate = [this] { v.movement.CheckAssetBundleFinishedThenLure(); };
        v.movement.StopMoving();
        auto animator = medium ? v.anims.mediumScareAnimator : v.anims.reactAnimator;
        // Without the animation the victim still stops and the scare still counts.
        if (animator) v.StartAnimationCoroutine(animator, -1);
    } else {
        return;
    }
    v.SetTouchArea(v.standArea);
    CalculateNervosity(scareSource);
}

// A visible boo speeds up a victim that is already running out, and otherwise leads to the medium
// scare after a short delay.
void VictimScares::OnCloseVisibleBoo() {
    if (v.IsRunningOutFromRoom()) {
        v.run->OverrideSpeedMultiplier(curSpeedMultiply);
        // Raised after use, so each further boo is stronger: starting at 1.2 with a step of 0.2,
        // the first gives 1.2 and the second 1.4. DoBigScare sets the starting value.
        curSpeedMultiply += addSpeedMultiply;
        v.StartCoroutine("AfterScareDelayed", AfterScareDelayed());
        return;
    }
    // PANTING is kept, not reset to DEFAULT, because DoMediumScare and AfterScare must know that
    // the victim stands in a corridor in the middle of its run.
    if (v.state == VictimState::PANTING) {
        v.DisableTouch();
    } else {
        v.state = VictimState::DEFAULT;
        v.StopCoroutine("Delay");
    }
    v.StopCoroutine("MediumScareDelayed");
    v.StartCoroutine("MediumScareDelayed", MediumScareDelayed());
}

engine::Routine VictimScares::AfterScareDelayed() {
    // No scare animation plays for a running victim, so this wait stands in for the one that would
    // lead to AfterScare.
    co_await engine::WaitForSeconds(1.0f);
    Messenger::Broadcast(VE::AfterScare);
}

engine::Routine VictimScares::MediumScareDelayed() {
    if (v.lightAnimationContainer) v.lightAnimationContainer->Inactivate();
    // Loading is requested before the wait so that the delay also serves as loading time.
    v.anims.InjectAnimationToLoadAsync(VMD::SCARED_MEDIUM);
    co_await engine::WaitForSeconds(v.mediumScareDelay);
    v.anims.LoadAnimationsQueueMethod(
        VMD::SCARED_MEDIUM, [this] { DoMediumScare(); }, true);
}

void VictimScares::DoMediumScare() {
    v.hints.StartHelpTimers();
    v.booedOnce = true;
    v.ShiftLightDepth(false);
    Messenger::Broadcast(VE::Scared);
    v.movement.StopMovingIfMoving();
    if (v.state != VictimState::PANTING)
        v.PreAnimationDelegate = [this](float time) {
            if (v.lightAnimationContainer) v.lightAnimationContainer->InactivateForSeconds(time);
        };
    // For a panting victim this replaces AfterHallwayPanting, so AfterScare has to get the run
    // going again itself.
    v.PostAnimationDelegate = [this] { AfterScare(); };
    v.StartAnimationCoroutine(v.anims.mediumScareAnimator, -1);
}

void VictimScares::AfterScare() {
    Messenger::Broadcast(VE::AfterScare);
    if (v.state != VictimState::PANTING) {
        v.movement.CheckAssetBundleFinishedThenLure();
    } else {
        // The same two steps as AfterHallwayPanting: off screen again, and the run released from
        // panting.
        v.state = VictimState::OFF_SCREEN;
        v.run->SetPanting(false);
    }
}

void VictimScares::OnHiddenBoo() {
    if (v.IsRunningOutFromRoom()) return;
    if (v.ghostContainer) v.ghostContainer->AddScaredVictim(v.victimName);
    v.StopCoroutine("Delay");
    // Set at once, before the delay, so that GetNervous already turns scares away while the large
    // scare is being prepared.
    v.state = VictimState::SUPER_SCARED;
    v.movement.StopMovingIfMoving();
    v.StopCoroutine("BigScareDelayed");
    v.StartCoroutine("BigScareDelayed", BigScareDelayed());
    ResetNervousity();
    // Drops the follow-up of whatever was playing, which could otherwise send the victim back to
    // its lures.
    v.PostAnimationDelegate = nullptr;
}

engine::Routine VictimScares::BigScareDelayed() {
    if (v.lightAnimationContainer) v.lightAnimationContainer->Inactivate();
    v.anims.InjectAnimationToLoadAsync(VMD::SCARED_LARGE);
    co_await engine::WaitForSeconds(v.bigScareDelay);
    v.anims.LoadAnimationsQueueMethod(
        VMD::SCARED_LARGE, [this] { DoBigScare(); }, true);
}

void VictimScares::DoBigScare() {
    v.ShiftLightDepth(false);
    Messenger::Broadcast(VE::Scared);
    v.StopCoroutine("DisplayHelpAfterTime");
    v.booedOnce = true;
    curSpeedMultiply = overrideSpeedMultiplier;
    if (v.lightAnimationContainer) v.lightAnimationContainer->Inactivate();
    v.movement.StopMovingIfMoving();
    v.PostAnimationDelegate = [this] { RunOut(); };
    // The running animations are requested while the scare plays, so that RunOut is more likely to
    // find them ready.
    v.anims.InjectAnimationToLoadAsync(
        {VMD::RUNNING_AWAY, VMD::RUNNING_LEFT, VMD::RUNNING_RIGHT, VMD::RUNNING_TOWARDS});
    v.StartAnimationCoroutine(v.anims.bigScareAnimator, -1);
    v.SetTouchArea(v.standArea);
}

// Sends the victim off through a random door. If the run animator is absent and not all running
// animations are known to be missing, it queues them and calls itself again when they are done.
void VictimScares::RunOut() {
    Messenger::Broadcast(VE::StartRunningOut);
    v.StopAnimation();
    if (!v.anims.runAnimator) {
        // Tried and missing: the victim runs without its running animation rather than stay.
        const std::vector<std::string> names{VMD::RUNNING_AWAY, VMD::RUNNING_LEFT, VMD::RUNNING_RIGHT,
                                             VMD::RUNNING_TOWARDS};
        if (!std::all_of(names.begin(), names.end(), [this](const std::string& n) { return v.anims.IsMissing(n); })) {
            v.anims.LoadAnimationsQueueMethod(
                names, [this] { RunOut(); }, true);
            return;
        }
    }
    DoorContainer* door = v.roomMoves.GetValidVictimDoor({}, {});
    // Together with goingToRoomName this records the route; OnPreSwitchRoom compares the ghost's
    // target with it, and the corridor run starts from it.
    v.roomMoves.fromRoomName = RoomsHandler::CurrentRoomName();
    const float x = v.myTransform->position().x;
    float target = x + 100.0f;
    if (door) {
        v.roomMoves.goingToRoomName = door->levelToLoad;
        const float doorX = door->transform()->position().x;
        // The target lies 100 beyond the door so that the run does not stop in view. From x = 2, a
        // door at 8 gives 108 and a door at -8 gives -108.
        target = doorX > x ? doorX + 100.0f : doorX - 100.0f;
    } else {
        // No door for victims here: off by the nearer side of the screen.
        auto cam = engine::Camera::main();
        const float centre = cam ? cam->transform()->position().x : 0.0f;
        // With the camera at 0, a victim at -3 heads for -103.
        target = x >= centre ? x + 100.0f : x - 100.0f;
    }
    v.StartCoroutine(v.run->DoMove({engine::Vector2(target, v.run->fixedYValue)}, 1.0f));
}

void VictimScares::AnimateGreetGhost() {
    v.StopCoroutine("Delay");
    // GetNervous does not accept this state, so haunted objects cannot break off the greeting;
    // AfterGreet returns to DEFAULT.
    v.state = VictimState::GREETING;
    ResetNervousity();
    v.movement.StopMoving();
    v.PostAnimationDelegate = [this] { AfterGreet(); };
    v.PreAnimationDelegate = [this](float time) {
        if (v.lightAnimationContainer) v.lightAnimationContainer->InactivateForSeconds(time);
    };
    v.StartAnimationCoroutine(v.anims.ghostSpottedAnimator, -1);
}

void VictimScares::AfterGreet() {
    v.state = VictimState::DEFAULT;
    v.movement.CheckAssetBundleFinishedThenLure();
}

// Sends the spot and then its first child. A null or childless spot still produces the second
// message, carrying null.
void VictimScares::BroadcastSpotPosition(engine::Transform* spot, float delay) {
    Messenger::Broadcast<engine::Transform*, float>(VE::SpotPosition, spot, delay);
    engine::Transform* first = spot && spot->childCount() > 0 ? spot->GetChild(0).get() : nullptr;
    Messenger::Broadcast<engine::Transform*, float>(VE::PostSpotPosition, first, delay);
}

// Measures how far the ghost is from the victim's scare area and sets the running speed by it. The
// distance is kept because AnimateHallwayPanting uses it to decide whether there is time to rest.
void VictimScares::AdjustRunSpeedToGhost() {
    v.DisableTouch();
    if (!v.ghostContainer || !v.scareArea) return;
    const engine::Vector2 c = v.scareArea->GetCenter();
    const engine::Vector2 g = XY(v.ghostContainer->transform().get());
    distanceToGhost = std::sqrt((c.x - g.x) * (c.x - g.x) + (c.y - g.y) * (c.y - g.y));
    SpeedMultiply(RunSpeedFactor(distanceToGhost));
}

float VictimScares::RunSpeedFactor(float distance) {
    if (distance > kGhostCloseBehind) return 1.0f;
    // The closer the ghost, the faster the run: 2.6 at distance 0 and 1.95 at one kScale. Beyond
    // kGhostCloseBehind the factor is a plain 1.
    return (2.0f - 0.5f * std::abs(distance) / HouseUnits::kScale) * 1.3f;
}

// Applies the factor in full off screen, but at 70 percent while the victim is still running out
// of the room, so 2.6 becomes 1.82. A factor of 1 stays 1, and other states are left alone.
void VictimScares::SpeedMultiply(float factor) {
    if (v.state == VictimState::OFF_SCREEN) v.run->OverrideSpeedMultiplier(factor);
    else if (v.state == VictimState::SUPER_SCARED)
        v.run->OverrideSpeedMultiplier(factor != 1.0f ? factor * 0.7f : factor);
}

void VictimScares::AnimateHallwayPanting() {
    // With the ghost this close the victim skips its rest and the run is released at once.
    if (distanceToGhost < kGhostCloseBehind) {
        v.run->SetPanting(false);
        return;
    }
    v.state = VictimState::PANTING;
    // A panting victim can be booed, unlike one running through the corridor, where
    // AdjustRunSpeedToGhost turns touch off.
    v.EnableTouch();
    v.anims.LoadAnimationsQueueMethod(
        VMD::PANTING, [this] { DoHallwayPanting(); }, true);
}

void VictimScares::DoHallwayPanting() {
    v.ShiftLightDepth(false);
    v.PostAnimationDelegate = [this] { AfterHallwayPanting(); };
    v.StartAnimationCoroutine(v.anims.pantingAnimator, -1);
    v.DelayDelegate = [this] { v.DisableTouch(); };
    const float duration = v.anims.pantingAnimator ? v.anims.pantingAnimator->AnimationToPlayDuration() : 0.0f;
    // Touch ends a little before the panting does, since a boo takes mediumScareDelay to take
    // effect and a late one would land after the run had resumed. A panting of 4 seconds with a
    // delay of 0.4 closes touch at 3.4. A missing animator or a short animation gives 0, not a
    // negative wait.
    v.StartDelay(std::max(0.0f, duration - 1.5f * v.mediumScareDelay));
}

void VictimScares::AfterHallwayPanting() {
    v.state = VictimState::OFF_SCREEN;
    v.run->SetPanting(false);
}

void VictimScares::AnimateNormalRoomPanting() {
    // DEFAULT rather than PANTING, because here the victim stays in the room: boos are handled as
    // for any victim there, and the end leads to idling instead of a further run.
    v.state = VictimState::DEFAULT;
    v.anims.LoadAnimationsQueueMethod(
        VMD::PANTING,
        [this] {
            v.PostAnimationDelegate = [this] { v.movement.TryIdle(); };
            v.StartAnimationCoroutine(v.anims.pantingAnimator, -1);
        },
        true);
}

} // namespace Wispen
