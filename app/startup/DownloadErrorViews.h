// The download-error popups of the app: action views whose close button and the bold words of
// their body take the popup's primary colour (the first of its two authored colour variants
// unless the opener chooses), and whose bodies say which download error happened.
#pragma once

#include "app/Export.h"

#include "screens/views/ActionView.h"

namespace engine {
class Graphic;
}

namespace PipkinBundle::Store {

class APP_API ErrorDownloadingView : public VumoStore::ActionView {
public:
    ErrorDownloadingView() = default;
    ErrorDownloadingView(const ErrorDownloadingView& other);

    engine::Color ColorVariant1() const { return m_ColorVariant1; }
    engine::Color ColorVariant2() const { return m_ColorVariant2; }
    engine::Color PrimaryColor;

    void Repaint() override;
    void SetBodyText(const std::string& text) override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;
    // Authored: m_CloseButtonUpGraphic, m_CloseButtonDownGraphic (node paths), m_ColorVariant1,
    // m_ColorVariant2.
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences& references) override;

private:
    engine::Ref<engine::Graphic> m_CloseButtonUpGraphic;
    engine::Ref<engine::Graphic> m_CloseButtonDownGraphic;
    engine::Color m_ColorVariant1{0.96f, 0.62f, 0.26f, 1};
    engine::Color m_ColorVariant2{0.31f, 0.66f, 0.88f, 1};
};

class APP_API ErrorDownloadingLostInternetView : public ErrorDownloadingView {
public:
    std::optional<std::string> GetBodyText() override;
};
class APP_API ErrorDownloadingLostWifiView : public ErrorDownloadingView {
public:
    std::optional<std::string> GetBodyText() override;
};
class APP_API ErrorDownloadingNoInternetView : public ErrorDownloadingView {
public:
    std::optional<std::string> GetBodyText() override;
};
class APP_API ErrorDownloadingNoSpaceLeftView : public ErrorDownloadingView {
public:
    std::optional<std::string> GetBodyText() override;
};
class APP_API ErrorDownloadingNoWifiView : public ErrorDownloadingView {
public:
    std::optional<std::string> GetBodyText() override;
};

} // namespace PipkinBundle::Store
