// ToggleGroup: at most one of its toggles is on (exactly one unless allowSwitchOff).
#pragma once

#include "engine/ui/Export.h"

#include "engine/ui/UIBehaviour.h"

#include <vector>

namespace engine {

class Toggle;

class ENGINE_UI_API ToggleGroup : public UIBehaviour {
public:
    ~ToggleGroup() override;

    bool allowSwitchOff() const { return m_AllowSwitchOff; }
    void SetAllowSwitchOff(bool v) { m_AllowSwitchOff = v; }

    // Turns every other toggle of the group off.
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool sendCallback = true);
    // With switching off not allowed, turns the first toggle on when none is.
    void EnsureValidState();

    void Start() override;
    void OnEnable() override;

private:
    bool m_AllowSwitchOff = false;
    std::vector<Toggle*> m_Toggles;
};

} // namespace engine
