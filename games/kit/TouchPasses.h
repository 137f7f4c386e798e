// TouchPasses: the touchable objects of a game's touch source and the two passes each frame's
// touches go through: a test pass in which every object hit by a new touch records in it how near
// it is (depth, height, distance), then a claim-and-dispatch pass in which the nearest claims it
// and every object holding a touch is told its phase. Objects take part in the order they were
// added (enabled); the policy says what passes while the game's input is busy.
#pragma once

#include "games/kit/Export.h"

#include "games/kit/VTouch.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace GamesKit {

class GAMES_KIT_API TouchPasses {
public:
    using Input = std::function<void(const VTouchPtr&)>;

    explicit TouchPasses(TouchPolicy policy) : m_Policy(policy) {}

    // Adds one object's two pass handlers; returns the id Remove takes.
    uint64_t Add(Input test, Input callback);
    void Remove(uint64_t id);
    void Clear() { m_Passes.clear(); }
    int count() const { return static_cast<int>(m_Passes.size()); }
    const TouchPolicy& policy() const { return m_Policy; }

    // Whether a touch reaches the objects this frame.
    bool Passes(const VTouch& touch, bool inputBusy) const;
    // Runs both passes over `touches`, in order: every touch through the test pass, then every
    // touch through the claim-and-dispatch pass.
    void Dispatch(const std::vector<VTouchPtr>& touches, bool inputBusy) const;

private:
    struct PassPair {
        uint64_t id;
        Input test, callback;
    };
    TouchPolicy m_Policy;
    std::vector<PassPair> m_Passes;
    uint64_t m_NextId = 1;
};

// Whether `touches` holds a touch of that finger.
GAMES_KIT_API bool HasTouchIndex(const std::vector<VTouchPtr>& touches, int index);

} // namespace GamesKit
