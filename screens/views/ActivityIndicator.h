// ActivityIndicator and the activity indicator views. The indicator is a row of dots lit one
// after the other, each for 1/24 s of game time, never two at once; it starts again from the
// first dot each time it is enabled. The indicator views cover the screen while a flow waits
// (for the account server, a deletion, the update check): the plain one shows no title, the
// connecting and signing-out ones show their localized titles ("Connecting", "Signing Out").
#pragma once

#include "screens/Export.h"

#include "screens/core/ViewTemplate.h"
#include "screens/views/AnimatedView.h"

#include "engine/core/Component.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Graphic;
class Text;
} // namespace engine

namespace VumoStore {

class SCREENS_API ActivityIndicator : public engine::Component, public ITemplateFields {
public:
    static constexpr float SecondsPerDot = 1.0f / 24.0f;

    const std::vector<engine::Ref<engine::Graphic>>& Dots() const { return m_Dots; }
    void SetDots(std::vector<engine::Ref<engine::Graphic>> dots, engine::Color inactive,
                 std::vector<engine::Color> lit);

    void OnEnable() override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;
    // Authored: m_Dots (node paths), m_InactiveColor, m_ActivateColors (one per dot).
    void ApplyTemplateFields(const nlohmann::json& fields, const TemplateReferences& references) override;

private:
    engine::Routine Run();

    std::vector<engine::Ref<engine::Graphic>> m_Dots;
    engine::Color m_InactiveColor{1, 1, 1, 0.4f};
    std::vector<engine::Color> m_ActivateColors;
};

class SCREENS_API ActivityIndicatorViewBase : public engine::Component, public ITemplateFields {
public:
    engine::Ref<engine::Text> TitleText() const { return m_TitleText; }
    void OnAfterInstantiate(const engine::CloneMap& map) override;
    // Authored: m_TitleText (a node path).
    void ApplyTemplateFields(const nlohmann::json& fields, const TemplateReferences& references) override;

private:
    engine::Ref<engine::Text> m_TitleText;
};

class SCREENS_API ActivityIndicatorView : public AnimatedView {
public:
    engine::Ref<VumoStore::ActivityIndicatorViewBase> ActivityIndicatorViewBase();
    engine::Ref<engine::Text> TitleText();
    void Repaint() override;
    // None in the plain view: its title object is hidden.
    virtual std::optional<std::string> GetTitleText() { return std::nullopt; }
};

class SCREENS_API ActivityIndicatorConnectingView : public ActivityIndicatorView {
public:
    std::optional<std::string> GetTitleText() override;
};

class SCREENS_API ActivityIndicatorSigningOutView : public ActivityIndicatorView {
public:
    std::optional<std::string> GetTitleText() override;
};

} // namespace VumoStore
