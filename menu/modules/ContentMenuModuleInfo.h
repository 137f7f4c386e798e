// ContentMenuModuleInfo: the module of one game. Its identifier is the submodule name of the
// game's content description, the name the downloader and the project navigator know the game by;
// a play press asks the project navigator to enter the game.
#pragma once

#include "menu/Export.h"

#include "menu/modules/IMenuModule.h"
#include "menu/modules/MenuModuleViewData.h"

#include "engine/core/ScriptableObject.h"

namespace PipkinBundle::Menu::Modules {

class MENU_API ContentMenuModuleInfo : public engine::ScriptableObject, public IContentMenuModule {
public:
    ContentMenuModuleInfo() = default;
    ContentMenuModuleInfo(const ContentMenuModuleInfo&) = default;

    std::string Identifier() const override;
    engine::Ref<engine::GameObject> IconTemplate() const override { return m_ViewAssets.IconTemplate(); }
    engine::Color IconBackgroundColor() const override { return m_ViewAssets.m_IconBackgroundColor; }
    engine::Ref<engine::GameObject> HighlightTemplate() const override { return m_ViewAssets.HighlightTemplate(); }
    engine::Ref<engine::AudioClip> Music() const override { return m_ViewAssets.Music(); }
    void OnActivated() override { NavigateToContent(); }
    const engine::Object* LogContext() const override { return this; }

    engine::Ref<PipkinApp::Content::ContentInfo> ContentInfo() const override;
    engine::Ref<VumoLocalization::LocalizedStringDefinition> LocalizedContentNameStringDefinition() const override;

    void SetContentInfo(engine::Ref<PipkinApp::Content::ContentInfo> info);
    MenuModuleViewData& ViewAssets() { return m_ViewAssets; }
    void SetLocalizedContentName(engine::Ref<VumoLocalization::LocalizedStringDefinition> name);

    // Enters the game through the project navigator; the navigator's refusal is not looked at.
    void NavigateToContent();

    void Deserialize(const nlohmann::json& json) override;
    // The editor's step before saving: a fully transparent black colour becomes opaque green.
    void OnBeforeSerialize();

private:
    mutable internal::AssetLink m_ContentInfo;
    mutable MenuModuleViewData m_ViewAssets;
    mutable internal::AssetLink m_LocalizedContentName;
};

} // namespace PipkinBundle::Menu::Modules
