#include "screens/carousel/PageProviders.h"

#include "screens/widgets/ToggleObjectForPlatform.h"

#include "framework/core/Platform/PlatformUtil.h"

#include "engine/core/Transform.h"

namespace VumoStore {

// Called by RegisterScreens() (screens/RegisterScreens.cpp).
void RegisterPageProviders() {
    ViewTemplate::RegisterComponent<SerializedPageProviderComponent>();
    ViewTemplate::RegisterComponent<SerializedSupportedPlatformPageProviderComponent>();
    ViewTemplate::RegisterComponent<ScaleResizerComponent>();
}

void SerializedPageProviderComponent::ApplyTemplateFields(const nlohmann::json& fields,
                                                          const TemplateReferences& references) {
    auto it = fields.find("m_Pages");
    if (it == fields.end() || !it->is_array()) return;
    m_Pages.clear();
    for (const auto& path : *it)
        if (path.is_string())
            if (auto node = references.Node(path.get<std::string>())) m_Pages.push_back(node);
}

void SerializedPageProviderComponent::OnAfterInstantiate(const engine::CloneMap& map) {
    for (auto& p : m_Pages) map.Remap(p);
}

std::vector<engine::Ref<engine::GameObject>> SerializedSupportedPlatformPageProviderComponent::GetPages() {
    if (!m_SupportedPages) {
        m_SupportedPages.emplace();
        for (const auto& page : m_Pages) {
            if (!page) continue;
            auto toggle = page->GetComponent<ToggleObjectForPlatform>();
            if (!toggle || toggle->IsPlatformSupported(VumoPlatform::PlatformUtil::ActivePlatform()))
                m_SupportedPages->push_back(page);
        }
    }
    return *m_SupportedPages;
}

void ScaleResizerComponent::OnResizeTransform(float scaleValue) {
    transform()->SetLocalScale(engine::Vector3(scaleValue));
}

} // namespace VumoStore
