// CoroutineRunner: the one persistent component on which every resumable routine of the screen
// layer runs (flows, view loads, transitions, delayed actions), so they keep running across
// scene changes. Made by its first user, on an object named "CoroutineRunner" that survives
// scene loads.
#pragma once

#include "screens/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"

namespace VumoStore {

class SCREENS_API CoroutineRunner : public engine::Component {
public:
    static engine::Ref<CoroutineRunner> Instance();
    // Runs the action (when set) after `seconds` of game time; there is no cancel.
    static void DelayForSeconds(float seconds, engine::Action action);
    // DelayForSeconds(0.1, action).
    static void Delay(engine::Action action);
};

} // namespace VumoStore
