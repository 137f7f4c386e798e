// ZeroGlyphFont: the shared font without glyphs of its own, which the views' font fix puts on
// texts shown in Japanese, Chinese, Russian and Arabic: every character then comes from the
// system faces made for those scripts. Loaded by its GUID on first use; while it cannot be
// loaded Instance() answers null and the next call tries again.
#pragma once

#include "screens/Export.h"

#include <memory>

namespace engine {
class Font;
}

namespace VumoStore {

class SCREENS_API ZeroGlyphFont {
public:
    static constexpr const char* m_ZeroGlyphFontGuid = "0f9985031a8264a85aea5050ab3feb7d";
    static std::shared_ptr<engine::Font> Instance();
};

} // namespace VumoStore
