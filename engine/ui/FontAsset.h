// FontAsset: a font as an authored asset, so content can name one by GUID and code can load it
// like any other asset. Stored as {"$type": "engine.FontAsset", "m_FontNames": [...], "m_FontSize": n}:
// the families in order (the first that loads is the font's own face, the others back it up),
// then the registry's fallback families. A font with no families of its own has no glyphs of its
// own: every character comes from the fallbacks, which is how texts in scripts the app's face
// draws poorly are shown in the system's faces for them.
#pragma once

#include "engine/ui/Export.h"

#include "engine/core/ScriptableObject.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Font;

class ENGINE_UI_API FontAsset : public ScriptableObject {
public:
    const std::vector<std::string>& fontNames() const { return m_FontNames; }
    void SetFontNames(std::vector<std::string> names);
    int fontSize() const { return m_FontSize; }

    // The font, made on first use; null when none of its families (nor a fallback) loads.
    const std::shared_ptr<Font>& font() const;

    void Deserialize(const nlohmann::json& json) override;

private:
    std::vector<std::string> m_FontNames;
    int m_FontSize = 16;
    mutable std::shared_ptr<Font> m_Font;
    mutable bool m_Made = false;
};

} // namespace engine
