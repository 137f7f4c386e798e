// TouchPasses: the ordered registrations and the two passes.
#include "games/kit/TouchPasses.h"

namespace GamesKit {

// Keeps pairs of handlers in the order they were added and sends a frame's touches through them in
// two rounds. The test handlers finish for every passing touch before the first callback runs, so
// a callback can rely on what all objects recorded. The id returned here is what Remove needs, and
// ids are not reused, even after Clear.
uint64_t TouchPasses::Add(Input test, Input callback) {
    const uint64_t id = m_NextId++;
    m_Passes.push_back({id, std::move(test), std::move(callback)});
    return id;
}

void TouchPasses::Remove(uint64_t id) {
    // Erasing keeps the order of the rest; an unknown id changes nothing.
    for (auto it = m_Passes.begin(); it != m_Passes.end(); ++it)
        if (it->id == id) {
            m_Passes.erase(it);
            return;
        }
}

bool TouchPasses::Passes(const VTouch& touch, bool inputBusy) const {
    if (!inputBusy) return true;
    // While input is busy only a touch that is ending may pass, and only under PassEndings, so an
    // object holding it can still learn that it is over.
    return m_Policy.whileBusy == TouchPolicy::WhileBusy::PassEndings && touch.ending();
}

void TouchPasses::Dispatch(const std::vector<VTouchPtr>& touches, bool inputBusy) const {
    // Objects may enable or disable others while handling a touch: walk a snapshot.
    const std::vector<PassPair> passes = m_Passes;
    // An object removed by a handler still gets the rest of this dispatch from the snapshot, and
    // one added waits for the next call.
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
