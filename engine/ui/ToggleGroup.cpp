// ToggleGroup: keeping one toggle on.
#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine {

// Keeps a group of toggles to one that is on. Toggles are listed as raw pointers in the order they
// register, and that order decides which one wins. NotifyToggleOn turns the others off, while
// EnsureValidState repairs the whole group when it starts or is enabled.
ToggleGroup::~ToggleGroup() = default;

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    // A toggle that has not been registered cannot switch the others off.
    if (std::find(m_Toggles.begin(), m_Toggles.end(), toggle) == m_Toggles.end()) return;
    // Loops over a copy, because a listener run by SetIsOn may register or unregister toggles and
    // change m_Toggles.
    auto toggles = m_Toggles;
    for (Toggle* t : toggles) {
        if (t == toggle) continue;
        if (sendCallback) t->SetIsOn(false);
        else t->SetIsOnWithoutNotify(false);
    }
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (std::find(m_Toggles.begin(), m_Toggles.end(), toggle) == m_Toggles.end()) m_Toggles.push_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    m_Toggles.erase(std::remove(m_Toggles.begin(), m_Toggles.end(), toggle), m_Toggles.end());
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(m_Toggles.begin(), m_Toggles.end(), [](Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : m_Toggles)
        if (t->isOn()) out.push_back(t);
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (Toggle* t : m_Toggles)
        if (t->isOn()) return t;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool old = m_AllowSwitchOff;
    // Switching off is allowed for the length of the loop, so the group's own rule permits a state
    // with none on.
    m_AllowSwitchOff = true;
    auto toggles = m_Toggles;
    for (Toggle* t : toggles) {
        if (sendCallback) t->SetIsOn(false);
        else t->SetIsOnWithoutNotify(false);
    }
    m_AllowSwitchOff = old;
}

void ToggleGroup::EnsureValidState() {
    if (!m_AllowSwitchOff && !AnyTogglesOn() && !m_Toggles.empty()) {
        m_Toggles.front()->SetIsOn(true);
        NotifyToggleOn(m_Toggles.front());
    }
    auto on = ActiveToggles();
    // Keeps the toggle that registered first: with A off, B on and C on, B stays and C goes off.
    if (on.size() > 1) {
        Toggle* first = GetFirstActiveToggle();
        for (Toggle* t : on)
            if (t != first) t->SetIsOn(false);
    }
}

void ToggleGroup::Start() { EnsureValidState(); }
void ToggleGroup::OnEnable() { EnsureValidState(); }

} // namespace engine
