// TextSwapToggle: a toggle that shows one of two texts, the on text while it is on.
#pragma once

#include "screens/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"

#include <functional>

namespace engine {
class Text;
class Toggle;
} // namespace engine

namespace VumoStore {

class SCREENS_API TextSwapToggle : public engine::Component {
public:
    engine::Ref<engine::Text> m_OffTextGraphic;
    engine::Ref<engine::Text> m_OnTextGraphic;
    std::function<void(TextSwapToggle*)> OnValueChangedAction;

    const engine::Ref<engine::Toggle>& Toggle() const { return m_Toggle; }

    void Awake() override;
    void OnDestroy() override;

private:
    void OnToggleChanged(bool isOn);

    engine::Ref<engine::Toggle> m_Toggle;
};

} // namespace VumoStore
