// TouchPasses: the ordered registrations, the two passes and the gestures' hand-on.
#include "games/kit/touch/TouchPasses.h"

namespace GamesKit {

uint64_t TouchPasses::Add(Input test, Input callback) {
    const uint64_t id = m_NextId++;
    m_Passes.push_back({id, std::move(test), std::move(callback)});
    return id;
}

uint64_t TouchPasses::AddGestures(GestureInput handler) {
    const uint64_t id = m_NextId++;
    m_GestureHandlers.push_back({id, std::move(handler)});
    return id;
}

void TouchPasses::Remove(uint64_t id) {
    std::erase_if(m_Passes, [id](const PassPair& p) { return p.id == id; });
    std::erase_if(m_GestureHandlers, [id](const GestureHandler& h) { return h.id == id; });
}

bool TouchPasses::Passes(const VTouch& touch, bool inputBusy) const {
    if (!inputBusy) return true;
    return m_Policy.whileBusy == TouchPolicy::WhileBusy::PassEndings && touch.ending();
}

bool TouchPasses::Passes(const engine::Gesture& gesture, bool inputBusy) const {
    if (!inputBusy) return true;
    if (m_Policy.whileBusy != TouchPolicy::WhileBusy::PassEndings) return false;
    switch (gesture.kind) {
    case engine::GestureKind::FingerUp: return true;
    case engine::GestureKind::Drag:
    case engine::GestureKind::Pinch:
    case engine::GestureKind::Twist:
    case engine::GestureKind::TwoFingerDrag: return gesture.phase == engine::GesturePhase::Ended;
    default: return false; // taps, presses and swipes report Ended but hold nothing
    }
}

void TouchPasses::DispatchGestures(const std::vector<engine::Gesture>& gestures, bool inputBusy) const {
    if (m_GestureHandlers.empty()) return;
    // Handlers may add or remove others while handling a gesture: walk a snapshot.
    const std::vector<GestureHandler> handlers = m_GestureHandlers;
    for (const engine::Gesture& g : gestures)
        if (Passes(g, inputBusy))
            for (auto& h : handlers) h.handler(g);
}

void TouchPasses::Dispatch(const std::vector<VTouchPtr>& touches, bool inputBusy) const {
    // Objects may enable or disable others while handling a touch: walk a snapshot.
    const std::vector<PassPair> passes = m_Passes;
    for (auto& t : touches)
        if (t && Passes(*t, inputBusy))
            for (auto& p : passes) p.test(t);
    for (auto& t : touches)
        if (t && Passes(*t, inputBusy))
            for (auto& p : passes) p.callback(t);
}

bool HasTouchIndex(const std::vector<VTouchPtr>& touches, int index) {
    for (auto& t : touches)
        if (t && t->touchIndex == index) return true;
    return false;
}

} // namespace GamesKit
