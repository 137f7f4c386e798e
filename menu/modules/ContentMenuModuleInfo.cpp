/*
 * Loads the menu module of one game from JSON and sends a play press on to the project navigator.
 * Deserialize stores the content description, the name and the view assets as links, and the
 * getters resolve those links when asked. The setters put a live object in place of a link, so a
 * module can also be filled from code. The identifier and the navigation both go through
 * ContentInfo(), so a module without one has an empty identifier and goes nowhere.
 */
#include "menu/modules/ContentMenuModuleInfo.h"

#include "hosting/project/ProjectNavigator.h"

#include "engine/core/Debug.h"
#include "engine/core/TypeOf.h"

#include <nlohmann/json.hpp>

namespace PipkinBundle::Menu::Modules {

void MenuModuleViewData::Read(const nlohmann::json& j) {
    m_IconTemplate = internal::AssetLink::Read(j, "m_IconTemplate");
    m_HighlightTemplate = internal::AssetLink::Read(j, "m_HighlightTemplate");
    m_Music = internal::AssetLink::Read(j, "m_Music");
    // Taken when it is a list of exactly four; otherwise the colour keeps the value it had.
    if (auto it = j.find("m_IconBackgroundColor"); it != j.end() && it->is_array() && it->size() == 4)
        m_IconBackgroundColor = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(),
                                 (*it)[3].get<float>()};
}

std::string ContentMenuModuleInfo::Identifier() const {
    auto info = ContentInfo();
    return info ? info->SubmoduleName() : std::string();
}

engine::Ref<PipkinApp::Content::ContentInfo> ContentMenuModuleInfo::ContentInfo() const {
    return m_ContentInfo.Get<PipkinApp::Content::ContentInfo>();
}

engine::Ref<VumoLocalization::LocalizedStringDefinition> ContentMenuModuleInfo::LocalizedContentNameStringDefinition()
    const {
    return m_LocalizedContentName.Get<VumoLocalization::LocalizedStringDefinition>();
}

void ContentMenuModuleInfo::SetContentInfo(engine::Ref<PipkinApp::Content::ContentInfo> info) {
    // Emptying the link first drops any old reference data. It is then marked as resolved, also
    // when info is null, so the object set here is what counts.
    m_ContentInfo = {};
    m_ContentInfo.object = std::move(info);
    m_ContentInfo.resolved = true;
}

void ContentMenuModuleInfo::SetLocalizedContentName(engine::Ref<VumoLocalization::LocalizedStringDefinition> name) {
    m_LocalizedContentName = {};
    m_LocalizedContentName.object = std::move(name);
    m_LocalizedContentName.resolved = true;
}

void ContentMenuModuleInfo::NavigateToContent() {
    auto info = ContentInfo();
    if (!info) return;
    engine::Debug::Log("Navigate to " + info->SubmoduleName(), info.get());
    (void)PipkinApp::Project::ProjectNavigator::Instance()->TryNavigateToContent(info, false);
}

void ContentMenuModuleInfo::Deserialize(const nlohmann::json& j) {
    m_ContentInfo = internal::AssetLink::Read(j, "m_ContentInfo");
    if (auto it = j.find("m_ViewAssets"); it != j.end() && it->is_object()) m_ViewAssets.Read(*it);
    m_LocalizedContentName = internal::AssetLink::Read(j, "m_LocalizedContentName");
}

void ContentMenuModuleInfo::OnBeforeSerialize() {
    const engine::Color& c = m_ViewAssets.m_IconBackgroundColor;
    // The test is the squared length over all four channels: opaque black gives 1 and stays, while
    // 0, 0, 0, 0 gives 0 and is replaced.
    if (c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a < 1e-10f) m_ViewAssets.m_IconBackgroundColor = {0, 1, 0, 1};
}

// Called by RegisterMenu() (menu/RegisterMenu.cpp).
void RegisterContentMenuModuleInfo() { engine::TypeRegistry::Register<ContentMenuModuleInfo>(); }

} // namespace PipkinBundle::Menu::Modules
