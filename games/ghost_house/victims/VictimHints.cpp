// VictimHints: the two hints and the attic's tutorial walk.
#include "games/ghost_house/victims/VictimHints.h"

#include "games/ghost_house/ghost/Ghost.h"
#include "games/ghost_house/victims/Victim.h"
#include "games/ghost_house/victims/internal/VictimPlaces.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Wispen {

namespace VE = VictimEvents;
using VictimPlaces::XY;

// Stopping each routine by name before starting it again means a repeated call restarts the waits
// instead of running two side by side.
void VictimHints::StartHelpTimers() {
    if (RoomsHandler::CurrentRoomName() == RoomsHandler::ATTIC) return;
    v.StopCoroutine("StartFirstHintTimerOnceVisible");
    v.StartCoroutine("StartFirstHintTimerOnceVisible", StartFirstHintTimerOnceVisible());
    v.StopCoroutine("StartSecondHintTimerOnceVisible");
    v.StartCoroutine("StartSecondHintTimerOnceVisible", StartSecondHintTimerOnceVisible());
}

// The flag is set only after the wait has ended, so a hint stopped halfway still counts as not
// given.
engine::Routine VictimHints::StartFirstHintTimerOnceVisible() {
    if (v.displayedHelp || RoomsHandler::CurrentRoomName() == RoomsHandler::ATTIC) co_return;
    while (!v.IsBodyVisible()) co_await engine::NextFrame();
    v.StopCoroutine("DisplayHelpAfterTime");
    co_await v.StartCoroutine("DisplayHelpAfterTime", DisplayHelpAfterTime(1.0f));
    v.displayedHelp = true;
}

// The first hint must already be out when this starts. Otherwise it ends at once, and the second
// hint waits for a later StartHelpTimers call.
engine::Routine VictimHints::StartSecondHintTimerOnceVisible() {
    if (v.displayedSecondHelp || !v.displayedHelp || RoomsHandler::CurrentRoomName() == RoomsHandler::ATTIC) co_return;
    while (!v.IsBodyVisible()) co_await engine::NextFrame();
    v.StopCoroutine("DisplayHelpAfterTime");
    co_await v.StartCoroutine("DisplayHelpAfterTime", DisplayHelpAfterTime(1.5f));
    v.displayedSecondHelp = true;
}

engine::Routine VictimHints::DisplayHelpAfterTime(float factor) {
    // With a helperTimer of 10, factor 1.0 waits 10 seconds and factor 1.5 waits 15.
    co_await engine::WaitForSeconds(factor * static_cast<float>(v.helperTimer));
    // The callers set their flags after this returns, so the message carries false for the first
    // hint and true for the second.
    Messenger::Broadcast<bool>(VE::GiveHelp, v.displayedHelp);
}

void VictimHints::GoToTutorialPoint() {
    if (auto spot = engine::GameObject::FindWithTag("TutorialVictimSpot"))
        v.movement.WalkToDestination(XY(spot->transform().get()));
    // Touch goes off even when no spot was found. WaitForTutorialThreshold turns it back on.
    v.DisableTouch();
    v.StartCoroutine(WaitForTutorialThreshold());
}

engine::Routine VictimHints::WaitForTutorialThreshold() {
    auto threshold = engine::GameObject::FindWithTag("TutorialThreshold");
    // The walk is expected to go towards greater x. Without a threshold object the loop is skipped
    // and touch returns at once.
    while (threshold && v.myTransform->position().x < threshold->transform()->position().x)
        co_await engine::NextFrame();
    v.EnableTouch();
}

} // namespace Wispen
