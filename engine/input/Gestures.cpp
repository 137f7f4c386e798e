// Gestures: the recogniser Input's frame step feeds, the mouse standing in for a finger, the
// frame's list and the listeners, and the wake check that keeps a held finger's long press on
// time while the frame loop would otherwise sleep.
#include "engine/input/Gestures.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/input/internal/GestureFeed.h"
#include "engine/io/ProcessState.h"

#include <utility>

namespace engine {

namespace {

// The mouse's finger; a finger coming down cancels it first, so the number is free again.
constexpr int kMouseFinger = 0;

void DeliverGesture(const Gesture& g);

struct GestureState {
    GestureRecognizer recognizer;
    std::vector<Gesture> frame;
    std::vector<std::pair<int, std::function<void(const Gesture&)>>> listeners;
    int nextListener = 1;
    bool mouseFinger = false;
    Vector2 mousePosition{0.0f};
    std::vector<Touch> feed;
    float pixelsPerInch = Screen::fallbackDpi();
    double now = 0;

    GestureState() {
        recognizer.onGesture = &DeliverGesture;
        frame.reserve(16);
        feed.reserve(11);
    }
};

GestureState& GestureGlobals() {
    static GestureState s;
    return s;
}

int s_GestureWakeId = -1;

void DeliverGesture(const Gesture& g) {
    auto& s = GestureGlobals();
    s.frame.push_back(g);
    if (s.listeners.empty()) return;
    const auto listeners = s.listeners; // (a listener may add or remove listeners)
    for (const auto& entry : listeners) entry.second(g);
}

// The left button as a finger while no finger is down: it begins the frame the button goes down,
// follows the pointer and ends the frame the button goes up; a real finger cancels it.
void FeedMouseFinger(std::vector<Touch>& feed, bool fingers) {
    auto& s = GestureGlobals();
    if (!s.mouseFinger && (fingers || !Input::mousePresent() || !Input::GetMouseButtonDown(0))) return;
    const Vector3 m = Input::mousePosition();
    const Vector2 at{m.x, m.y};
    Touch t;
    t.SetFingerId(kMouseFinger);
    t.SetPosition(at);
    if (!s.mouseFinger) {
        s.mouseFinger = true;
        t.SetPhase(TouchPhase::Began);
        t.SetRawPosition(at);
    } else if (fingers) {
        s.mouseFinger = false;
        t.SetPhase(TouchPhase::Canceled);
    } else if (!Input::GetMouseButton(0)) {
        s.mouseFinger = false;
        t.SetPhase(TouchPhase::Ended);
    } else {
        t.SetPhase(at != s.mousePosition ? TouchPhase::Moved : TouchPhase::Stationary);
    }
    t.SetDeltaPosition(at - s.mousePosition);
    s.mousePosition = at;
    feed.push_back(t);
}

} // namespace

void internal::StepGestures(const std::vector<Touch>& touches, double now) {
    auto& s = GestureGlobals();
    if (s_GestureWakeId < 0) {
        s_GestureWakeId = Engine::AddWakeCheck([] {
            auto& g = GestureGlobals();
            return static_cast<double>(g.recognizer.SecondsUntilDue(static_cast<float>(g.now)));
        });
    }
    s.frame.clear();
    s.now = now;
    const float dpi = Screen::dpi();
    s.pixelsPerInch = dpi > 0.0f ? dpi : Screen::fallbackDpi();
    s.feed.clear();
    FeedMouseFinger(s.feed, !touches.empty());
    s.feed.insert(s.feed.end(), touches.begin(), touches.end());
    s.recognizer.Update(s.feed, static_cast<float>(now), s.pixelsPerInch);
}

const std::vector<Gesture>& Gestures::frameGestures() { return GestureGlobals().frame; }

int Gestures::AddListener(std::function<void(const Gesture&)> listener) {
    auto& s = GestureGlobals();
    const int id = s.nextListener++;
    s.listeners.emplace_back(id, std::move(listener));
    return id;
}

void Gestures::RemoveListener(int id) {
    std::erase_if(GestureGlobals().listeners, [id](const auto& entry) { return entry.first == id; });
}

GestureSettings& Gestures::settings() { return GestureGlobals().recognizer.settings; }

float Gestures::pixelsPerInch() { return GestureGlobals().pixelsPerInch; }

void Gestures::ResetForTesting() { GestureGlobals() = GestureState{}; }

} // namespace engine

namespace {
const bool kGesturesReset = engine::ProcessState::Register(engine::ProcessState::Stage::Services, "engine: gestures",
                                                           [] { engine::Gestures::ResetForTesting(); });
} // namespace
