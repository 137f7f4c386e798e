// VirtualTouch: the ghost-house game's own touch source. Each frame it turns the device's touches
// (or, without any, the mouse) into VTouch records and offers each one to every enabled touch
// parser in two passes: a test pass in which the parsers compete and write the winning depth,
// height or distance into the touch, then a claim-and-dispatch pass in which only the winners
// claim a new touch and every parser holding a touch gets its phase. While `inputBusy` is set
// (room switches, zooms) only ending and cancelled touches pass.
//
// One handler exists while the game runs: the first parser makes it, it survives scene loads, and
// leaving the game destroys it. More than eleven touches at once count as no touches.
#pragma once

#include "games/ghost_house/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/input/Touch.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace Wispen {

class GAMES_GHOST_HOUSE_API VirtualTouch : public engine::Component {
public:
    class VTouch {
    public:
        engine::Vector3 position{0.0f};
        engine::Vector3 rawPosition{0.0f};
        engine::Vector2 deltaPosition{0.0f};
        float deltaTime = 0.0f;
        engine::TouchPhase phase = engine::TouchPhase::Canceled;
        int touchIndex = -1;
        float testDepth = std::numeric_limits<float>::infinity();
        float testDistSqr = std::numeric_limits<float>::infinity();
        float testHeight = std::numeric_limits<float>::infinity();
        bool touchOverridden = false;

        VTouch() = default;
        VTouch(const engine::Touch& t)
            : position(t.position().x, t.position().y, 0.0f), rawPosition(t.rawPosition().x, t.rawPosition().y, 0.0f),
              deltaPosition(t.deltaPosition()), deltaTime(t.deltaTime()), phase(t.phase()), touchIndex(t.fingerId()) {}
    };
    using VTouchPtr = std::shared_ptr<VTouch>;
    using VirtualTouchInput = std::function<void(const VTouchPtr&)>;

    // Device touches beyond this many at once are treated as none.
    static constexpr int kMaxTouches = 11;

    static inline std::vector<VTouchPtr> VTouches; // this frame's touches (empty: none)
    static inline VirtualTouch* VTHandler = nullptr;
    static inline bool inputBusy = false;

    // Adds one parser's two pass handlers, making the handler object when there is none.
    // Returns the id RemoveDelegates takes.
    static uint64_t AddDelegates(VirtualTouchInput test, VirtualTouchInput callback);
    static void RemoveDelegates(uint64_t id);
    static void ClearDelegates();
    static bool HasTouchIndex(int index);
    static int delegateCount() { return static_cast<int>(Passes().size()); }

    void ResetMouseTouch() { hasMouseTouch = false; }

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // Runs both passes over `touches` as one frame does (the update reads the device first).
    static void Dispatch(const std::vector<VTouchPtr>& touches);

private:
    struct PassPair {
        uint64_t id;
        VirtualTouchInput test, callback;
    };
    static std::vector<PassPair>& Passes();

    engine::Vector3 prevMousePos{0.0f};
    bool hasMouseTouch = false;
};

} // namespace Wispen
