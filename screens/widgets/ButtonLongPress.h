// ButtonLongPress: runs LongPressAction once when a press on its object has lasted
// m_LongPressDuration seconds of frame time (3 by default); letting go earlier cancels it.
#pragma once

#include "screens/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventHandlers.h"

#include <functional>

namespace VumoStore {

class SCREENS_API ButtonLongPress : public engine::Component,
                                    public engine::IPointerDownHandler,
                                    public engine::IPointerUpHandler {
public:
    static constexpr float LongPressDuration = 3.0f;

    float m_LongPressDuration = LongPressDuration;
    std::function<void()> LongPressAction;

    bool IsPressing() const { return m_IsPressing; }
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnDestroy() override;

private:
    engine::Routine HoldTimer();

    bool m_IsPressing = false;
    engine::Coroutine m_LongPressRoutine;
};

} // namespace VumoStore
