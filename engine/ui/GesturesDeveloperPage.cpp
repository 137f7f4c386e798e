// GesturesDeveloperPage: the history of gestures and finger tracks the page keeps from Gestures'
// listener, its summary lines, and the tracks drawn with ImGui's foreground list (pixels from the
// upper left, where Input counts from the lower left).
#include "engine/ui/GesturesDeveloperPage.h"

#include "engine/input/DeviceProfile.h"
#include "engine/input/Gestures.h"
#include "engine/input/Screen.h"
#include "engine/io/ProcessState.h"
#include "engine/ui/DeveloperPages.h"

#include <imgui.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <iterator>
#include <string>
#include <vector>

namespace engine {

namespace {

// Records what the Gestures listener reports and shows it as text and drawn finger tracks. Install
// hooks up both ends once: Remember receives each gesture, and SubmitGesturesPage draws the page.
// Remember sends raw finger events to KeepTrack and puts recognised gestures in a short list,
// which Summary prints through Describe. Both histories live in the single GesturePageState and
// are bounded, so the page can listen for a whole session.
constexpr size_t kGestureLines = 8;
constexpr size_t kTrackPoints = 240;
// Counts lifted tracks only; tracks of fingers still down are not limited by it.
constexpr size_t kEndedTracks = 4;

struct Track {
    int finger = 0;
    bool down = true;
    std::vector<Vector2> points;
};

struct GesturePageState {
    // Below zero means not installed, which is what Install tests.
    int pageId = -1;
    int listenerId = -1;
    std::deque<Gesture> recent; // newest last; a running gesture keeps its latest update only
    std::deque<Track> tracks;   // the fingers down, and the last few lifted
};

GesturePageState& GesturePage() {
    static GesturePageState s;
    return s;
}

bool Continuing(GestureKind kind) {
    return kind == GestureKind::Drag || kind == GestureKind::Pinch || kind == GestureKind::Twist ||
           kind == GestureKind::TwoFingerDrag;
}

// Finds the track a finger is drawing now. Lifted tracks stay in the list with their finger id,
// and a later touch may carry the same id, so only a track still down matches.
Track* LiveTrack(int finger) {
    for (Track& t : GesturePage().tracks)
        if (t.down && t.finger == finger) return &t;
    return nullptr;
}

void KeepTrack(const Gesture& g) {
    auto& tracks = GesturePage().tracks;
    if (g.kind == GestureKind::FingerDown) {
        tracks.push_back({g.fingerId, true, {g.position}});
        // Lifted tracks are trimmed only when a new finger lands. If four are kept and two more
        // fingers lift, six stay visible until the next touch, which then removes the two oldest.
        size_t ended = 0;
        for (const Track& t : tracks) ended += !t.down;
        for (auto it = tracks.begin(); it != tracks.end() && ended > kEndedTracks;)
            if (!it->down) {
                // Erasing from a deque invalidates its iterators, so the loop goes on from the one
                // erase returns.
                it = tracks.erase(it);
                --ended;
            } else {
                ++it;
            }
        return;
    }
    Track* t = LiveTrack(g.fingerId);
    // There is no live track when the finger went down before the page was listening; its moves
    // are ignored.
    if (!t) return;
    // A full track keeps its first 240 points and takes no more, but the finger's lift is still
    // recorded below.
    if (t->points.size() < kTrackPoints) t->points.push_back(g.position);
    if (g.kind == GestureKind::FingerUp) t->down = false;
}

void Remember(const Gesture& g) {
    if (g.kind == GestureKind::FingerDown || g.kind == GestureKind::FingerMove || g.kind == GestureKind::FingerUp)
        return KeepTrack(g);
    auto& recent = GesturePage().recent;
    if (g.phase == GesturePhase::Updated) {
        // One line per running gesture: its latest update replaces the one before, so a drag and
        // a pinch of the same fingers do not push everything else out.
        auto last = std::find_if(recent.rbegin(), recent.rend(), [&](const Gesture& r) { return r.kind == g.kind; });
        // Only the newest entry of this kind can be replaced, and only if it is an update too. A
        // drag that starts, updates fifty times and ends leaves three lines: start, latest update,
        // end. The next().base() pair turns the reverse iterator into a forward one to the same
        // element, as erase requires.
        if (last != recent.rend() && last->phase == GesturePhase::Updated) recent.erase(std::next(last).base());
    }
    recent.push_back(g);
    while (recent.size() > kGestureLines) recent.pop_front();
}

std::string Describe(const Gesture& g) {
    char line[160];
    int n = std::snprintf(line, sizeof line, "%s%s%s at %.0f,%.0f", ToString(g.kind), Continuing(g.kind) ? " " : "",
                          Continuing(g.kind) ? ToString(g.phase) : "", static_cast<double>(g.position.x),
                          static_cast<double>(g.position.y));
    // snprintf returns the length it wanted to write, which can exceed the buffer, or a negative
    // number on failure. Clamping keeps the second write inside the line: at 30 characters 130
    // bytes are left, while at 200 only the last byte is left, enough for the terminator.
    const size_t used = static_cast<size_t>(std::max(n, 0));
    char* rest = line + std::min(used, sizeof line - 1);
    const size_t room = sizeof line - std::min(used, sizeof line - 1);
    switch (g.kind) {
    case GestureKind::Swipe:
        std::snprintf(rest, room, ", %s at %.1f in/s", ToString(g.direction), static_cast<double>(g.speed));
        break;
    case GestureKind::Pinch:
        std::snprintf(rest, room, ", scale %.2f, change %+.2f in", static_cast<double>(g.scale),
                      static_cast<double>(g.deltaDistance));
        break;
    case GestureKind::Twist:
        std::snprintf(rest, room, ", turned %.1f deg (%+.1f)", static_cast<double>(g.totalRotation),
                      static_cast<double>(g.deltaRotation));
        break;
    case GestureKind::Drag:
    case GestureKind::TwoFingerDrag:
        std::snprintf(rest, room, ", moved %.0f,%.0f from %.0f,%.0f", static_cast<double>(g.deltaPosition.x),
                      static_cast<double>(g.deltaPosition.y), static_cast<double>(g.startPosition.x),
                      static_cast<double>(g.startPosition.y));
        break;
    case GestureKind::LongPress: std::snprintf(rest, room, ", held %.2f s", static_cast<double>(g.duration)); break;
    // Other kinds have no extra values, so their line ends after the position.
    default: break;
    }
    return line;
}

void DrawTracks() {
    ImDrawList* draw = ImGui::GetForegroundDrawList();
    const float h = static_cast<float>(Screen::height());
    std::vector<ImVec2> points;
    for (const Track& t : GesturePage().tracks) {
        points.clear();
        // Flips y for ImGui: on a screen 1000 pixels high, a point at 200 from the bottom is drawn
        // at 800 from the top.
        for (const Vector2& p : t.points) points.push_back(ImVec2(p.x, h - p.y));
        const ImU32 colour = t.down ? IM_COL32(80, 230, 120, 255) : IM_COL32(200, 200, 200, 150);
        // A line needs two points; a finger that has not moved shows only its circle.
        if (points.size() > 1) draw->AddPolyline(points.data(), static_cast<int>(points.size()), colour, 0, 3.0f);
        // The circle marks the last recorded point, larger while the finger is down.
        if (!points.empty()) draw->AddCircle(points.back(), t.down ? 14.0f : 8.0f, colour, 0, 2.0f);
    }
}

void SubmitGesturesPage() {
    ImGui::TextUnformatted(GesturesDeveloperPage::Summary().c_str());
    if (ImGui::Button("Clear")) {
        GesturePage().recent.clear();
        // Tracks of fingers still down survive Clear, so their next moves still find a track to
        // extend.
        std::erase_if(GesturePage().tracks, [](const Track& t) { return !t.down; });
    }
    DrawTracks();
}

} // namespace

void GesturesDeveloperPage::Install() {
    auto& s = GesturePage();
    if (s.pageId >= 0) return;
    s.pageId = DeveloperPages::Add("Gestures", &SubmitGesturesPage);
    s.listenerId = Gestures::AddListener(&Remember);
}

std::string GesturesDeveloperPage::Summary() {
    const GestureSettings& t = Gestures::settings();
    const float dpi = Screen::dpi();
    // Shares the fallback for an unknown density with the drag threshold of the event system, so
    // the pixel figures stay meaningful when the screen reports none.
    const float ppi = dpi > 0.0f ? dpi : Screen::fallbackDpi();
    // Thresholds are held in inches, or inches per second for the swipe speed: 0.1 inch at 160 dpi
    // prints as 16 px.
    auto px = [ppi](float inches) { return static_cast<double>(inches * ppi); };
    char head[640];
    // A very long device name cuts off the end of this block instead of overrunning it, since
    // snprintf stops at the buffer's size.
    std::snprintf(head, sizeof head,
                  "device %s, %.0f dpi%s\n"
                  "tap: within %.0f px, %.2f s; double tap: %.2f s apart, within %.0f px; long press: %.2f s\n"
                  "drag: from %.0f px; swipe: %.0f px at %.0f px/s, within %.2f s\n"
                  "pinch: from %.0f px of change; twist: from %.0f deg\n"
                  "last gestures:",
                  DeviceProfile::current().name.c_str(), static_cast<double>(ppi),
                  dpi > 0.0f ? "" : " (none reported: the fallback)", px(t.tapMaxMove),
                  static_cast<double>(t.tapMaxTime), static_cast<double>(t.doubleTapMaxGap), px(t.doubleTapMaxDistance),
                  static_cast<double>(t.longPressTime), px(t.dragMinMove), px(t.swipeMinDistance), px(t.swipeMinSpeed),
                  static_cast<double>(t.swipeMaxTime), px(t.pinchMinChange), static_cast<double>(t.twistMinAngle));
    std::string text = head;
    const auto& recent = GesturePage().recent;
    if (recent.empty()) text += " none yet";
    // Newest first, the reverse of the stored order.
    for (auto it = recent.rbegin(); it != recent.rend(); ++it) text += "\n  " + Describe(*it);
    return text;
}

} // namespace engine

namespace {
// The constant exists for its initialiser, which registers the reset at program start. The reset
// puts both ids back to -1 along with the empty histories, so a later Install adds the page and
// the listener again.
const bool kGesturesPageReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Services, "engine: gestures developer page",
                                   [] { engine::GesturePage() = engine::GesturePageState{}; });
} // namespace
