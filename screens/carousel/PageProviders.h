// Where a carousel's pages come from: IPageProvider gives page templates (an authored list, or
// that list without the pages whose platform toggle leaves out the platform the app runs on);
// IPageOffsetProvider may move page 0 off the content's origin; IScaleResizer is told the
// carousel's page scale at each repaint (ScaleResizerComponent scales its own object).
#pragma once

#include "screens/Export.h"

#include "screens/core/ViewTemplate.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <optional>
#include <vector>

namespace VumoStore {

class IPageProvider {
public:
    virtual ~IPageProvider() = default;
    virtual std::vector<engine::Ref<engine::GameObject>> GetPages() = 0;
};

class IPageOffsetProvider {
public:
    virtual ~IPageOffsetProvider() = default;
    virtual float GetPageOffset() = 0;
};

class IScaleResizer {
public:
    virtual ~IScaleResizer() = default;
    virtual void OnResizeTransform(float scaleValue) = 0;
};

class SCREENS_API SerializedPageProviderComponent : public engine::Component,
                                                    public IPageProvider,
                                                    public ITemplateFields {
public:
    std::vector<engine::Ref<engine::GameObject>> m_Pages;

    std::vector<engine::Ref<engine::GameObject>> GetPages() override { return m_Pages; }
    // Authored: m_Pages, node paths of the page templates.
    void ApplyTemplateFields(const nlohmann::json& fields, const TemplateReferences& references) override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;
};

class SCREENS_API SerializedSupportedPlatformPageProviderComponent : public SerializedPageProviderComponent {
public:
    // Built on first use and kept.
    std::vector<engine::Ref<engine::GameObject>> GetPages() override;

private:
    std::optional<std::vector<engine::Ref<engine::GameObject>>> m_SupportedPages;
};

class SCREENS_API ScaleResizerComponent : public engine::Component, public IScaleResizer {
public:
    void OnResizeTransform(float scaleValue) override;
};

} // namespace VumoStore
