/*
 * Times a press in the top-left corner from a per-frame engine hook and runs the stored callback
 * once the press has lasted kHoldSeconds. Install registers the hook and a wake check, which share
 * one Watch record; OnFrame keeps the hold's state in it, and Uninstall clears it. A process reset
 * goes through Uninstall too.
 */
#include "devtools/DevUICornerWatch.h"

#include "devtools/DevUI.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/io/ProcessState.h"

#include <limits>
#include <utility>

namespace VumoDebug {

namespace {

struct Watch {
    std::function<void()> open;
    // Zero means not registered; installed() and Uninstall rely on it.
    int hook = 0;
    int wakeCheck = 0;
    bool holding = false;
    // Unscaled seconds, meaningful while holding is true.
    double holdStart = 0;
};

Watch& W() {
    static Watch w;
    return w;
}

// The first finger, or the left mouse button, where the overlay itself would read it.
bool PressedInCorner() {
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    // Touches win over the mouse: with a finger down elsewhere, the button is not looked at.
    if (engine::Input::touchCount() > 0) {
        engine::Touch t = engine::Input::GetTouch(0);
        if (t.phase() == engine::TouchPhase::Ended || t.phase() == engine::TouchPhase::Canceled) return false;
        return DevUICornerWatch::InCorner(t.position().x, t.position().y, w, h);
    }
    if (!engine::Input::mousePresent() || !engine::Input::GetMouseButton(0)) return false;
    const engine::Vector3 p = engine::Input::mousePosition();
    return DevUICornerWatch::InCorner(p.x, p.y, w, h);
}

void OnFrame() {
    Watch& w = W();
    if (!PressedInCorner()) {
        w.holding = false;
        return;
    }
    const double now = engine::Time::unscaledTimeAsDouble();
    if (!w.holding) {
        w.holding = true;
        w.holdStart = now;
        return;
    }
    if (now - w.holdStart < DevUICornerWatch::kHoldSeconds) return;
    // Uninstall resets the whole record, callback included, so the callback is moved out first.
    // Running it last lets it call Install without the new watch being torn down here.
    std::function<void()> open = std::move(w.open);
    DevUICornerWatch::Uninstall();
    if (open) open();
}

const bool kCornerWatchReset = engine::ProcessState::Register(
    engine::ProcessState::Stage::Services, "devtools: corner watch", [] { DevUICornerWatch::Uninstall(); });

} // namespace

bool DevUICornerWatch::InCorner(float x, float y, float screenWidth, float screenHeight) {
    const float side = DevUI::CornerSquareSize(screenHeight, 1.0f);
    // Input has y going up: y 1070 on a 1080 px screen is 10 px from the top.
    const float fromTop = screenHeight - y;
    return x >= 0 && x < side && x < screenWidth && fromTop >= 0 && fromTop < side;
}

void DevUICornerWatch::Install(std::function<void()> open) {
    // Otherwise the ids of an earlier hook and wake check would be overwritten and lost.
    Uninstall();
    Watch& w = W();
    w.open = std::move(open);
    w.hook = engine::Engine::AddPhaseHook(engine::FramePhase::BeforeUpdate, OnFrame);
    // A finger held still sends no events: the frame loop is woken when the hold would end.
    w.wakeCheck = engine::Engine::AddWakeCheck([] {
        const Watch& w = W();
        if (!w.holding) return std::numeric_limits<double>::infinity();
        // Held since 5.0 and now at 18.0: 7 s left.
        const double left = w.holdStart + kHoldSeconds - engine::Time::unscaledTimeAsDouble();
        return left > 0 ? left : 0.0;
    });
}

void DevUICornerWatch::Uninstall() {
    Watch& w = W();
    if (w.hook) engine::Engine::RemovePhaseHook(w.hook);
    if (w.wakeCheck) engine::Engine::RemoveWakeCheck(w.wakeCheck);
    w = Watch{};
}

bool DevUICornerWatch::installed() { return W().hook != 0; }

} // namespace VumoDebug
