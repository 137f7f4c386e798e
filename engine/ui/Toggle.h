// Toggle: an on/off control. A click or submit flips isOn; its check graphic fades in and out,
// onValueChanged hears every change, and a toggle group keeps one of its toggles on.
#pragma once

#include "engine/ui/Export.h"

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class ToggleGroup;

class ENGINE_UI_API Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    enum class ToggleTransition { None = 0, Fade = 1 };
    using ToggleEvent = UIEvent<bool>;

    bool isOn() const { return m_IsOn; }
    void SetIsOn(bool v) { Set(v, true); }
    void SetIsOnWithoutNotify(bool v) { Set(v, false); }
    ToggleEvent& onValueChanged() { return m_OnValueChanged; }

    Ref<Graphic> graphic() const { return m_Graphic; }
    void SetGraphic(const Ref<Graphic>& g);
    ToggleTransition toggleTransition() const { return m_ToggleTransition; }
    void SetToggleTransition(ToggleTransition t) { m_ToggleTransition = t; }
    Ref<ToggleGroup> group() const { return m_Group; }
    void SetGroup(const Ref<ToggleGroup>& group);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnAfterInstantiate(const CloneMap& map) override;
    ~Toggle() override;

private:
    void Set(bool value, bool sendCallback);
    void InternalToggle();
    void PlayEffect(bool instant);
    void SetToggleGroup(const Ref<ToggleGroup>& newGroup, bool setMemberValue);

    bool m_IsOn = false;
    ToggleEvent m_OnValueChanged;
    Ref<Graphic> m_Graphic;
    ToggleTransition m_ToggleTransition = ToggleTransition::Fade;
    Ref<ToggleGroup> m_Group;
};

} // namespace engine
