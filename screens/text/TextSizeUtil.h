// TextSizeUtil: measurements of a UI text after layout, in canvas units: the width of its last
// line (the whole width for a single line), and the height of all its lines.
#pragma once

#include "screens/Export.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Text;
}

namespace VumoStore {

class SCREENS_API TextSizeUtil {
public:
    static float GetTextWidth(const engine::Ref<engine::Text>& text);
    static float GetTextWidth(const engine::Ref<engine::Text>& text, float maxWidth);
    static float GetTextWidth(const engine::Ref<engine::Text>& text, engine::Vector2 textMaxBounds);
    static float GetTextWidth(const std::string& rawText, const engine::Ref<engine::Text>& text,
                              engine::Vector2 textMaxBounds);
    static float GetTextHeight(const std::string& rawText, const engine::Ref<engine::Text>& text,
                               engine::Vector2 textMaxBounds);
};

} // namespace VumoStore
