/*
 * Decides from the active platform whether an object stays active, and tints a graphic from a
 * toggle's state. The platform list must be filled from the template fields before Start reads it;
 * the colour is set at Start and again whenever OnToggleValueChanged is called.
 */
#include "screens/widgets/ToggleObjectForPlatform.h"

#include "framework/core/Platform/PlatformUtil.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace VumoStore {

// Called by RegisterScreens() (screens/RegisterScreens.cpp).
void RegisterToggleObjectForPlatform() {
    ViewTemplate::RegisterComponent<ToggleObjectForPlatform>();
    ViewTemplate::RegisterComponent<ToggleObjectForMinimumOSVersion>();
    ViewTemplate::RegisterComponent<SetGraphicColorOnToggleValueChanged>();
}

bool ToggleObjectForPlatform::IsPlatformSupported(VumoPlatform::Platform platform) const {
    return std::find(m_SupportedPlatforms.begin(), m_SupportedPlatforms.end(), platform) != m_SupportedPlatforms.end();
}

void ToggleObjectForPlatform::Start() {
    // An empty list matches no platform, so the object is then switched off.
    gameObject()->SetActive(IsPlatformSupported(VumoPlatform::PlatformUtil::ActivePlatform()));
}

void ToggleObjectForPlatform::ApplyTemplateFields(const nlohmann::json& fields, const TemplateReferences&) {
    auto it = fields.find("m_SupportedPlatforms");
    if (it == fields.end() || !it->is_array()) return;
    m_SupportedPlatforms.clear();
    for (const auto& name : *it) {
        VumoPlatform::Platform p;
        // Entries that aren't strings or don't parse as a platform are dropped, and the others
        // still count.
        if (name.is_string() && VumoPlatform::TryParsePlatform(name.get<std::string>(), p))
            m_SupportedPlatforms.push_back(p);
    }
}

void SetGraphicColorOnToggleValueChanged::Start() {
    if (auto toggle = GetComponent<engine::Toggle>()) OnToggleValueChanged(toggle->isOn());
}

void SetGraphicColorOnToggleValueChanged::OnToggleValueChanged(bool isOn) {
    if (m_Graphic) m_Graphic->SetColor(isOn ? m_OnColor : m_OffColor);
}

} // namespace VumoStore
