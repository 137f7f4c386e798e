// Label: the overlay's world-space text helper. Its static Draw calls are kept as call sites for
// code that labels things in the scene, and draw nothing; code that wants 3D text now draws
// with DebugTextRenderer, the one shared renderer (font size 36), made on first use.
#pragma once

#include "devtools/Export.h"

#include "devtools/TextRenderer.h"

namespace VumoDebug {

class DEVTOOLS_API Label {
public:
    static constexpr int FontSize = 36;

    static void Draw(const std::string& text, const engine::Vector3& worldPosition);
    static void Draw(const std::string& text, const engine::Vector3& worldPosition, const engine::Color& color,
                     float size);
    static void Draw(const std::string& text, const engine::Matrix4x4& matrix, const engine::Color& color);

    static TextRenderer& DebugTextRenderer();
    // Drops the shared renderer (process reset).
    static void Reset();
};

} // namespace VumoDebug
