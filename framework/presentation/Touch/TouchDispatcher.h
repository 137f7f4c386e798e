// TouchDispatcher: the single entry point of finger input. Once per frame it reads the engine's
// touches (and, while no finger is down, emulates one touch with the primary mouse button), keeps
// one Touch record per finger for the finger's whole life, sorts the records by phase and hands
// them, phase by phase (Cancelled, Ended, Stationary, Moved, Began), first to the single-touch
// observers and then to the multi-touch observers.
//
// Switch it off and on through the component's enabled flag: switching off cancels every live
// touch that has not had its end yet, in one dispatch. An observer may switch it off from inside
// its own callback (a tap that starts a scene change): the phases left in that frame are then not
// dispatched, and every touch still passes through exactly one end. Leans on engine::Input for
// the platform's touches and mouse.
#pragma once

#include "framework/presentation/Export.h"

#include "framework/presentation/Touch/MultiTouchHandler.h"
#include "framework/presentation/Touch/SingleTouchHandler.h"

#include "engine/core/Component.h"

#include <array>
#include <vector>

namespace VumoTouch {

class FRAMEWORK_PRESENTATION_API TouchDispatcher : public engine::Component {
public:
    enum class TouchDispatcherState { Unknown = 0, Quit = 1 };

    // The dispatcher: the stored one, else one found in the loaded scenes, else a new one on its
    // own object "TouchDispatcher" kept across scene loads. Once the app quits it only returns
    // what is stored and never creates one.
    static engine::Ref<TouchDispatcher> Instance();
    // The dispatcher when one lives; never finds or creates one (for code that runs while objects
    // go away).
    static engine::Ref<TouchDispatcher> ExistingInstance() { return s_Instance; }
    static TouchDispatcherState State() { return s_State; }

    void Add(ISingleTouchObserver* observer, int priority, bool swallowsTouches);
    void Remove(ISingleTouchObserver* observer);
    void Add(IMultiTouchObserver* observer, int priority);
    void Remove(IMultiTouchObserver* observer);
    // Forgets every observer and touch; throws as the handlers do during a dispatch.
    void Clear();
    int TouchCount() const { return static_cast<int>(m_Touches.size()); }
    // Every live touch, in the order made.
    const std::vector<TouchPtr>& Touches() const { return m_Touches; }

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnApplicationQuit() override;

    // Back to the state of a fresh process (tests).
    static void ResetForTesting();

private:
    void Dispatch(TouchPhase phase, const std::vector<TouchPtr>& touches);
    void UpdateTouches();

    static inline TouchDispatcherState s_State = TouchDispatcherState::Unknown;
    static inline engine::Ref<TouchDispatcher> s_Instance;

    MultiTouchHandler m_MultiTouchHandler;
    std::array<std::vector<TouchPtr>, 5> m_Phases;
    SingleTouchHandler m_SingleTouchHandler;
    std::vector<TouchPtr> m_Touches;
    // Bits (1 << phase) of the phases this frame's update has yet to hand out; switching off
    // mid-update must still end the touches that wait in them.
    unsigned m_UndeliveredPhases = 0;
    bool m_Woken = false;
};

} // namespace VumoTouch
