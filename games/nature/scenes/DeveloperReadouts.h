// The developer's readouts over the island: the build label (cyan, in the upper right) and the
// frame-rate readout (upper left). They draw through the developer interface, so they exist only
// in developer mode: a child never sees them. PlaceDeveloperReadouts puts both on the "Main"
// scene's root when developer mode is on, and nothing otherwise.
#pragma once

#include "games/nature/Export.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <string>

namespace Feldra {

class GAMES_NATURE_API Version : public engine::Component {
public:
    struct Rect {
        float x = 0, y = 0, width = 0, height = 0;
    };
    // Where the label stands (screen pixels from the upper left), set at start: x 0, y 10, the
    // screen's width less 10 wide and 150 high; the text keeps to its upper right corner.
    Rect pos;
    // The build's text; the scene sets it (the app's version).
    std::string build;
    engine::Color textColor{0, 1, 1, 1};

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    // What is drawn: "Build: " and the build's text.
    std::string Label() const { return "Build: " + build; }

private:
    int m_Window = -1;
};

// Adds the build label and the frame-rate readout to root in developer mode; false (and nothing
// added) otherwise.
GAMES_NATURE_API bool PlaceDeveloperReadouts(const engine::Ref<engine::GameObject>& root);

// Draws one line of text in screen pixels over everything, to the left or right edge of its box.
GAMES_NATURE_API void DrawDeveloperText(const std::string& text, engine::Vector2 at, float width,
                                        const engine::Color& colour, bool alignRight);

} // namespace Feldra
