// FontAsset: its authored fields and the font made from them.
#include "engine/ui/FontAsset.h"

#include "engine/core/TypeOf.h"
#include "engine/text/Font.h"
#include "engine/text/FontRegistry.h"

#include <nlohmann/json.hpp>

namespace engine {

// Called by RegisterEngineUi() (engine/ui/RegisterEngineUi.cpp).
void RegisterFontAsset() { TypeRegistry::Register<FontAsset>(); }

void FontAsset::SetFontNames(std::vector<std::string> names) {
    m_FontNames = std::move(names);
    m_Font.reset();
    m_Made = false;
}

const std::shared_ptr<Font>& FontAsset::font() const {
    if (!m_Made) {
        m_Made = true;
        std::vector<std::string> names = m_FontNames;
        // Without families of its own the font is its fallbacks alone.
        if (names.empty()) names = FontRegistry::Default().fallbackFamilies();
        m_Font = Font::CreateDynamicFontFromOSFont(names, m_FontSize);
    }
    return m_Font;
}

void FontAsset::Deserialize(const nlohmann::json& json) {
    std::vector<std::string> names;
    if (auto it = json.find("m_FontNames"); it != json.end() && it->is_array()) {
        for (const auto& n : *it)
            if (n.is_string()) names.push_back(n.get<std::string>());
    }
    SetFontNames(std::move(names));
    if (auto it = json.find("m_FontSize"); it != json.end() && it->is_number_integer())
        m_FontSize = std::max(1, it->get<int>());
}

} // namespace engine
