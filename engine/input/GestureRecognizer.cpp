// The gesture recogniser. One finger: still and short is a tap (two close in time and place are
// also a double tap), still and long a long press, moved past the drag distance a drag, and a
// drag that ends fast and far enough a swipe. Two fingers: a change of their distance past the
// pinch threshold starts a pinch, a turn of the line between them past the twist angle a twist,
// and both moving one way past the drag distance a two-finger drag; all three end when either
// finger lifts. Every finger's down, move and up is reported as well.
#include "engine/input/GestureRecognizer.h"

#include "engine/input/Screen.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

// Keeps the held fingers and one two-finger record between calls and turns each touch list into
// reports by comparing it with them. Update first walks the touches, adding, moving or removing
// fingers, then checks the longest-held finger for a drag or long press, and last the pair for
// pinch, twist and shared drag. A lift reports the finger's up, closes the pair if the finger
// belonged to it, removes the finger and only then decides between drag end, swipe and tap.
// Reports go out through onGesture in the middle of this work, so some steps look at the state
// again after one.
const char* ToString(GestureKind kind) {
    switch (kind) {
    case GestureKind::Tap: return "Tap";
    case GestureKind::DoubleTap: return "DoubleTap";
    case GestureKind::LongPress: return "LongPress";
    case GestureKind::Drag: return "Drag";
    case GestureKind::Swipe: return "Swipe";
    case GestureKind::Pinch: return "Pinch";
    case GestureKind::Twist: return "Twist";
    case GestureKind::TwoFingerDrag: return "TwoFingerDrag";
    case GestureKind::FingerDown: return "FingerDown";
    case GestureKind::FingerMove: return "FingerMove";
    case GestureKind::FingerUp: return "FingerUp";
    }
    return "?";
}

const char* ToString(GesturePhase phase) {
    switch (phase) {
    case GesturePhase::Started: return "Started";
    case GesturePhase::Updated: return "Updated";
    case GesturePhase::Ended: return "Ended";
    }
    return "?";
}

const char* ToString(SwipeDirection direction) {
    switch (direction) {
    case SwipeDirection::None: return "None";
    case SwipeDirection::Left: return "Left";
    case SwipeDirection::Right: return "Right";
    case SwipeDirection::Up: return "Up";
    case SwipeDirection::Down: return "Down";
    }
    return "?";
}

namespace {

// Direction from a to b in degrees, from -180 to 180: b straight above a gives 90. The value jumps
// at the half turn, so two results are compared through Mathf::DeltaAngle and not by plain
// subtraction.
float AngleDegrees(const Vector2& a, const Vector2& b) { return std::atan2(b.y - a.y, b.x - a.x) * Mathf::Rad2Deg; }

} // namespace

// With no listener set the report is dropped, but the recogniser's state moves on just the same.
void GestureRecognizer::Emit(Gesture g) const {
    if (onGesture) onGesture(g);
}

// Mirrors the long-press conditions in Update, so the two must change together. With longPressTime
// 0.6, a finger down at 10.0 and asked about at 10.4 gives 0.2; an overdue press gives 0, not a
// negative wait.
float GestureRecognizer::SecondsUntilDue(float time) const {
    if (m_Fingers.size() != 1) return std::numeric_limits<float>::infinity();
    const Finger& f = m_Fingers.front();
    if (f.dragging || f.moved || f.longPressed) return std::numeric_limits<float>::infinity();
    return std::max(0.0f, f.startTime + settings.longPressTime - time);
}

// A finger's own report: down (Started), move (Updated, with the move) or up (Ended).
void GestureRecognizer::EmitFinger(GestureKind kind, const Finger& f, Vector2 delta, float time, int fingers) const {
    Gesture g;
    g.kind = kind;
    // Any kind other than down or move falls through to Ended, so this is meant for the three
    // finger kinds alone.
    g.phase = kind == GestureKind::FingerDown   ? GesturePhase::Started
              : kind == GestureKind::FingerMove ? GesturePhase::Updated
                                                : GesturePhase::Ended;
    g.fingerId = f.id;
    g.fingerIndex = f.index;
    g.fingerCount = fingers;
    g.position = f.position;
    g.startPosition = f.start;
    g.deltaPosition = delta;
    g.duration = time - f.startTime;
    Emit(g);
}

// Clearing m_LastTap is enough to forget the last tap, as its time and position are read only
// while the flag is set. A finger still down afterwards counts as new at its next touch: it gets a
// fresh FingerDown, start point and start time.
void GestureRecognizer::Reset() {
    m_Fingers.clear();
    m_Two = TwoFinger{};
    m_LastTap = false;
}

void GestureRecognizer::Update(const std::vector<Touch>& touches, float time, float dpi) {
    // Every inch setting is multiplied by this, so it must be above zero: at 326 dots per inch a
    // tapMaxMove of 0.15 is about 49 pixels.
    const float ppi = dpi > 0.0f ? dpi : Screen::fallbackDpi();
    for (const Touch& t : touches) {
        auto it =
            std::find_if(m_Fingers.begin(), m_Fingers.end(), [&](const Finger& f) { return f.id == t.fingerId(); });
        const bool up = t.phase() == TouchPhase::Ended || t.phase() == TouchPhase::Canceled;
        if (it == m_Fingers.end()) {
            // The end of a finger that isn't held, for instance after Reset, makes no report at
            // all.
            if (up) continue;
            Finger f;
            f.id = t.fingerId();
            // The lowest index no finger down holds.
            while (std::any_of(m_Fingers.begin(), m_Fingers.end(), [&](const Finger& o) { return o.index == f.index; }))
                ++f.index;
            // The index search starts at 0 and fills gaps: with 0 and 2 held, the new finger gets
            // 1.
            f.start = f.position = f.reported = t.position();
            f.startTime = time;
            m_Fingers.push_back(f);
            EmitFinger(GestureKind::FingerDown, f, Vector2(0.0f), time, static_cast<int>(m_Fingers.size()));
            // Runs only when the count goes from one to two. A third finger doesn't disturb the
            // pair, and two fingers left over from three don't form a new one.
            if (m_Fingers.size() == 2) {
                // Fingers of a two-finger gesture make no tap, long press or swipe.
                for (Finger& held : m_Fingers) held.moved = held.paired = true;
                m_Two = TwoFinger{};
                m_Two.active = true;
                // These baselines are what the pinch, twist and shared drag thresholds are
                // measured from, so slow movement adds up over many frames until it passes one.
                m_Two.baseDistance = m_Two.lastDistance = glm::distance(m_Fingers[0].position, m_Fingers[1].position);
                m_Two.baseAngle = m_Two.lastAngle = AngleDegrees(m_Fingers[0].position, m_Fingers[1].position);
                m_Two.start = m_Two.reported = (m_Fingers[0].position + m_Fingers[1].position) * 0.5f;
                m_Two.startA = m_Fingers[0].position;
                m_Two.startB = m_Fingers[1].position;
            }
            continue;
        }
        Finger& f = *it;
        const Vector2 previous = f.position;
        f.position = t.position();
        // Sticky: a finger that wanders off and comes back to its start is still no tap or long
        // press.
        if (glm::distance(f.position, f.start) > settings.tapMaxMove * ppi) f.moved = true;
        if (up) {
            // A copy, because the listener or the erase below can remove the element that f refers
            // to.
            const Finger gone = f;
            // The pair is the first two entries of m_Fingers; a third finger lifting leaves its
            // gestures running.
            const bool ofTwo = m_Two.active && (it == m_Fingers.begin() || it == m_Fingers.begin() + 1);
            // The finger is still in the list here, so one is taken off to report the count that
            // remains.
            EmitFinger(GestureKind::FingerUp, gone, gone.position - previous, time,
                       static_cast<int>(m_Fingers.size()) - 1);
            if (ofTwo && m_Two.active) EndTwoFingers(time); // (the two fingers' ends still see both)
            // (found again: a listener may have reset the recogniser)
            auto held = std::find_if(m_Fingers.begin(), m_Fingers.end(),
                                     [&](const Finger& other) { return other.id == gone.id; });
            if (held == m_Fingers.end()) continue;
            m_Fingers.erase(held);
            // Called after the erase, so an empty m_Fingers in there means that this was the last
            // finger down.
            FingerLifted(gone, time, ppi, t.phase() == TouchPhase::Canceled);
        } else if (f.position != previous) {
            EmitFinger(GestureKind::FingerMove, f, f.position - previous, time, static_cast<int>(m_Fingers.size()));
        }
    }
    // One finger: drags and long presses.
    if (!m_Fingers.empty()) {
        // Only the longest-held finger can drag or press long. The branches below exclude each
        // other, so it makes at most one of these reports per update. Being one of a pair doesn't
        // stop its drag.
        Finger& f = m_Fingers.front();
        Gesture g;
        g.fingerId = f.id;
        g.fingerIndex = f.index;
        g.fingerCount = static_cast<int>(m_Fingers.size());
        g.position = f.position;
        g.startPosition = f.start;
        g.duration = time - f.startTime;
        if (!f.dragging && !f.longPressed && glm::distance(f.position, f.start) >= settings.dragMinMove * ppi) {
            f.dragging = true;
            g.kind = GestureKind::Drag;
            g.phase = GesturePhase::Started;
            // The first delta covers the whole way from the touch point, threshold included, so
            // the deltas of a drag add up to its full travel.
            g.deltaPosition = f.position - f.start;
            f.reported = f.position;
            Emit(g);
        } else if (f.dragging && f.position != f.reported) {
            g.kind = GestureKind::Drag;
            g.phase = GesturePhase::Updated;
            g.deltaPosition = f.position - f.reported;
            f.reported = f.position;
            Emit(g);
        } else if (!f.dragging && !f.moved && !f.longPressed && m_Fingers.size() == 1 &&
                   g.duration >= settings.longPressTime) {
            // Stops the press from being reported again and also keeps this finger from starting a
            // drag or making a tap later.
            f.longPressed = true;
            g.kind = GestureKind::LongPress;
            Emit(g);
        }
    }
    if (m_Two.active && m_Fingers.size() >= 2) UpdateTwoFingers(time, ppi);
}

// Decides what a finish means, in order: drag end with perhaps a swipe, nothing, or a tap with
// perhaps a double tap. A swipe comes only out of a drag that Update has already started.
void GestureRecognizer::FingerLifted(const Finger& f, float time, float ppi, bool cancelled) {
    Gesture g;
    g.fingerId = f.id;
    g.fingerIndex = f.index;
    g.position = f.position;
    g.startPosition = f.start;
    g.duration = time - f.startTime;
    if (f.dragging) {
        g.kind = GestureKind::Drag;
        g.phase = GesturePhase::Ended;
        g.deltaPosition = f.position - f.reported;
        Emit(g);
        // Anything but a tap in between breaks a double tap.
        m_LastTap = false;
        // (the platform took the finger away, or it moved in a pinch: no flick was meant)
        if (cancelled || f.paired) return;
        const Vector2 travel = f.position - f.start;
        const float inches = glm::length(travel) / ppi;
        // The floor keeps the speed finite when the finger lifts at the very time it came down.
        const float seconds = std::max(g.duration, 1e-3f);
        // All three limits must hold. With the default settings 1 inch in 0.2 s is 5 inches per
        // second and a swipe; 0.6 inches in 0.4 s is long and quick enough but, at 1.5 inches per
        // second, too slow.
        if (inches >= settings.swipeMinDistance && g.duration <= settings.swipeMaxTime &&
            inches / seconds >= settings.swipeMinSpeed) {
            Gesture s = g;
            s.kind = GestureKind::Swipe;
            s.deltaPosition = travel;
            s.velocity = travel / seconds;
            s.speed = inches / seconds;
            // The larger axis wins and a tie counts as horizontal: a travel of (-100, 100) is
            // Left.
            if (std::fabs(travel.x) >= std::fabs(travel.y)) {
                s.direction = travel.x > 0 ? SwipeDirection::Right : SwipeDirection::Left;
            } else {
                s.direction = travel.y > 0 ? SwipeDirection::Up : SwipeDirection::Down; // y grows upwards
            }
            Emit(s);
        }
        return;
    }
    // A finger that was part of a pinch or twist, that pressed long or that the platform took
    // away (a call, the app losing focus) is no tap.
    if (cancelled || f.moved || f.longPressed || g.duration > settings.tapMaxTime || !m_Fingers.empty()) {
        m_LastTap = false;
        return;
    }
    // The tap goes out at once without waiting for a second one, so a double tap reaches the
    // listener as Tap, Tap, DoubleTap.
    g.kind = GestureKind::Tap;
    Emit(g);
    // The gap runs from the first tap's lift to the second finger's touch down: a lift at 1.0 and
    // a touch at 1.3 make 0.3, within 0.35, however long the second tap then takes within
    // tapMaxTime.
    if (m_LastTap && f.startTime - m_LastTapTime <= settings.doubleTapMaxGap &&
        glm::distance(f.position, m_LastTapPosition) <= settings.doubleTapMaxDistance * ppi) {
        g.kind = GestureKind::DoubleTap;
        Emit(g);
        m_LastTap = false; // a third tap starts a new pair
        return;
    }
    m_LastTap = true;
    m_LastTapTime = time;
    m_LastTapPosition = f.position;
}

// Pinch, twist and shared drag are tested independently, so one update can report all three. It
// needs two held fingers, which Update checks before the call.
void GestureRecognizer::UpdateTwoFingers(float time, float ppi) {
    const Finger& a = m_Fingers[0];
    const Finger& b = m_Fingers[1];
    const float distance = glm::distance(a.position, b.position);
    const float angle = AngleDegrees(a.position, b.position);
    Gesture g;
    g.fingerId = a.id;
    g.fingerIndex = a.index;
    g.fingerCount = 2;
    g.position = (a.position + b.position) * 0.5f;
    g.startPosition = m_Two.start;
    g.duration = time - a.startTime;
    // A base distance of zero can't start a pinch, since the scale divides by it.
    if (!m_Two.pinching && std::fabs(distance - m_Two.baseDistance) >= settings.pinchMinChange * ppi &&
        m_Two.baseDistance > 0.0f) {
        m_Two.pinching = true;
        // The scale is measured from where the fingers first met the screen, not from where the
        // threshold was passed: a base of 200 pixels and a distance of 240 start the pinch at 1.2,
        // not 1.
        m_Two.pinchBase = m_Two.baseDistance;
        g.kind = GestureKind::Pinch;
        g.phase = GesturePhase::Started;
        g.scale = distance / m_Two.pinchBase;
        g.deltaDistance = (distance - m_Two.lastDistance) / ppi;
        g.deltaPixels = distance - m_Two.lastDistance;
        m_Two.lastDistance = distance;
        Emit(g);
    } else if (m_Two.pinching && distance != m_Two.lastDistance) {
        g.kind = GestureKind::Pinch;
        g.phase = GesturePhase::Updated;
        g.scale = distance / m_Two.pinchBase;
        g.deltaDistance = (distance - m_Two.lastDistance) / ppi;
        g.deltaPixels = distance - m_Two.lastDistance;
        m_Two.lastDistance = distance;
        Emit(g);
    }
    // Between 175 and -175 degrees a plain subtraction would see -350 where the fingers turned by
    // 10.
    const float turned = Mathf::DeltaAngle(m_Two.baseAngle, angle);
    if (!m_Two.twisting && std::fabs(turned) >= settings.twistMinAngle) {
        m_Two.twisting = true;
        // Works on a copy and puts the pinch values back to neutral, as g may have just been
        // filled for a pinch; the copy also keeps the rotation out of the drag report that g is
        // passed to.
        Gesture t = g;
        t.kind = GestureKind::Twist;
        t.phase = GesturePhase::Started;
        t.scale = 1.0f;
        t.deltaDistance = t.deltaPixels = 0.0f;
        t.deltaRotation = turned;
        t.totalRotation = turned;
        m_Two.lastAngle = angle;
        Emit(t);
    } else if (m_Two.twisting && angle != m_Two.lastAngle) {
        Gesture t = g;
        t.kind = GestureKind::Twist;
        t.phase = GesturePhase::Updated;
        t.scale = 1.0f;
        t.deltaDistance = t.deltaPixels = 0.0f;
        t.deltaRotation = Mathf::DeltaAngle(m_Two.lastAngle, angle);
        t.totalRotation = turned;
        m_Two.lastAngle = angle;
        Emit(t);
    }
    UpdateTwoFingerDrag(g, ppi);
}

// Follows the midpoint of the pair. `base` brings the finger, position and time, and may still
// carry pinch values, which are cleared before the report.
void GestureRecognizer::UpdateTwoFingerDrag(const Gesture& base, float ppi) {
    Gesture g = base;
    g.kind = GestureKind::TwoFingerDrag;
    if (!m_Two.dragging) {
        const Vector2 travel = g.position - m_Two.start;
        const float length = glm::length(travel);
        // Besides being the threshold, this keeps a zero length away from the division below as
        // long as dragMinMove is positive.
        if (length < settings.dragMinMove * ppi) return;
        // Both fingers carry at least half the midpoint's move its way: fingers spreading or
        // turning about one of them move the midpoint too, but one finger stays behind.
        const Vector2 way = travel / length;
        // If one finger moves 100 pixels right and the other stays, the midpoint moves 50 and the
        // still finger's 0 is under the needed 25, so no drag starts. Moves of 60 and 40 give the
        // same midpoint and both pass.
        if (glm::dot(m_Fingers[0].position - m_Two.startA, way) < 0.5f * length ||
            glm::dot(m_Fingers[1].position - m_Two.startB, way) < 0.5f * length)
            return;
        m_Two.dragging = true;
        g.phase = GesturePhase::Started;
        g.deltaPosition = travel;
    } else {
        if (g.position == m_Two.reported) return;
        g.phase = GesturePhase::Updated;
        g.deltaPosition = g.position - m_Two.reported;
    }
    g.scale = 1.0f;
    g.deltaDistance = g.deltaPixels = 0.0f;
    m_Two.reported = g.position;
    Emit(g);
}

// Must run while both fingers are still in m_Fingers. One Gesture is reused for up to three
// reports, so each block resets what the one before it filled in.
void GestureRecognizer::EndTwoFingers(float time) {
    const Finger& a = m_Fingers[0];
    Gesture g;
    g.fingerId = a.id;
    g.fingerIndex = a.index;
    g.fingerCount = 2;
    g.position = (m_Fingers[0].position + m_Fingers[1].position) * 0.5f;
    g.startPosition = m_Two.start;
    g.duration = time - a.startTime;
    g.phase = GesturePhase::Ended;
    if (m_Two.pinching) {
        g.kind = GestureKind::Pinch;
        // Uses the last reported distance, so the end repeats the scale the listener already has
        // even if the finger shifted as it lifted; the twist's total below works the same way.
        g.scale = m_Two.lastDistance / m_Two.pinchBase;
        Emit(g);
    }
    if (m_Two.twisting) {
        g.kind = GestureKind::Twist;
        g.scale = 1.0f;
        g.totalRotation = Mathf::DeltaAngle(m_Two.baseAngle, m_Two.lastAngle);
        Emit(g);
    }
    if (m_Two.dragging) {
        g.kind = GestureKind::TwoFingerDrag;
        g.scale = 1.0f;
        g.totalRotation = 0.0f;
        Emit(g);
    }
    // Without this the finger that stays down would remain tied to the old pair; the next second
    // finger starts from new baselines.
    m_Two = TwoFinger{};
}

} // namespace engine
