// MenuModuleViewData: the visual data of a module, as authored: icon and highlight templates (asset
// links, loaded when first asked for), colour and music.
#pragma once

#include "menu/modules/internal/AssetLinks.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace PipkinBundle::Menu::Modules {

// Holds a module's look as asset links that load when a getter first asks, which is why the
// getters are not const. The setters replace a link with a ready object through Set, so later
// getters return that object and no load takes place.
struct MenuModuleViewData {
    internal::AssetLink m_IconTemplate;
    engine::Color m_IconBackgroundColor{0, 0, 0, 0};
    internal::AssetLink m_HighlightTemplate;
    internal::AssetLink m_Music;

    engine::Ref<engine::GameObject> IconTemplate() { return m_IconTemplate.Get<engine::GameObject>(); }
    void SetIconTemplate(engine::Ref<engine::GameObject> t) { Set(m_IconTemplate, std::move(t)); }
    engine::Ref<engine::GameObject> HighlightTemplate() { return m_HighlightTemplate.Get<engine::GameObject>(); }
    void SetHighlightTemplate(engine::Ref<engine::GameObject> t) { Set(m_HighlightTemplate, std::move(t)); }
    engine::Ref<engine::AudioClip> Music() { return m_Music.Get<engine::AudioClip>(); }
    void SetMusic(engine::Ref<engine::AudioClip> clip) { Set(m_Music, std::move(clip)); }

    void Read(const nlohmann::json& j);

private:
    // Clearing the text and marking the link resolved keeps Get from loading the old asset over
    // the new object. A null object therefore removes the asset for good.
    static void Set(internal::AssetLink& link, engine::Ref<engine::Object> object) {
        link.link.clear();
        link.object = std::move(object);
        link.resolved = true;
    }
};

} // namespace PipkinBundle::Menu::Modules
