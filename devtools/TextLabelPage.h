// TextLabelPage: the overlay page "3D Text", where a developer sees the shared 3D text renderer
// at work: a text of their choice drawn in the scene every frame, over the object the follow
// camera follows (named after it) or along the top of the main camera's view, while the page is
// open in the overlay's window, or always once the developer asks for it.
#pragma once

#include "devtools/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <string>

namespace VumoDebug {
class DevUI;

class DEVTOOLS_API TextLabelPage : public engine::Component {
public:
    static constexpr const char* kPageName = "3D Text";

    // Adds the page (once) with a component of its own that draws while the text is shown.
    static void Install(DevUI& overlay);

    // Draw even while the page is not open.
    bool Shown = false;
    std::string Text = "Hello from the overlay";
    engine::Color Color{1.0f, 0.85f, 0.2f, 1.0f};
    // Height of a line as a share of the main camera's view height.
    float RelativeSize = 0.08f;

    // Where and how high the text goes this frame; false without a camera to show it.
    bool Placement(engine::Vector3& position, float& size, std::string& text) const;
    // The text is drawn this frame.
    bool Drawing() const;
    void DrawPage();
    void LateUpdate() override;
};

} // namespace VumoDebug
