// Components that show or hide their object by where the app runs, and one that colours a
// graphic by a toggle's state. ToggleObjectForPlatform keeps its object only on the listed
// distribution platforms; ToggleObjectForMinimumOSVersion concerns another operating system and
// leaves its object as authored here.
#pragma once

#include "screens/Export.h"

#include "screens/core/ViewTemplate.h"

#include "framework/core/Platform/Platform.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace engine {
class Graphic;
} // namespace engine

namespace VumoStore {

class SCREENS_API ToggleObjectForPlatform : public engine::Component, public ITemplateFields {
public:
    std::vector<VumoPlatform::Platform> m_SupportedPlatforms;

    bool IsPlatformSupported(VumoPlatform::Platform platform) const;
    // Runs once the authored list is in place.
    void Start() override;
    // Authored: m_SupportedPlatforms, a list of platform names ("GooglePlay").
    void ApplyTemplateFields(const nlohmann::json& fields, const TemplateReferences& references) override;
};

class ToggleObjectForMinimumOSVersion : public engine::Component {
public:
    std::string m_MinimumIOSVersion = "12.0";
};

class SCREENS_API SetGraphicColorOnToggleValueChanged : public engine::Component {
public:
    engine::Ref<engine::Graphic> m_Graphic;
    engine::Color m_OffColor{1, 1, 1, 1};
    engine::Color m_OnColor{1, 1, 1, 1};

    void Start() override;
    void OnToggleValueChanged(bool isOn);
};

} // namespace VumoStore
