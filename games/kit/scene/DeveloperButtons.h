// DeveloperButtons: a developer harness's row of plain buttons on a page of the developer overlay,
// each at its own place and size in the page (pixels from its top-left corner). Developer mode
// only: outside it nothing is added, drawn or pressed. The buttons go when the object is dropped.
#pragma once

#include "games/kit/scene/Export.h"

#include "engine/core/Math.h"

#include <functional>
#include <string>
#include <vector>

namespace GamesKit {

class GAMES_KIT_SCENE_API DeveloperButtons {
public:
    struct Button {
        std::string label;
        engine::Rect place;
        std::function<void()> pressed;
    };

    // Adds the page when developer mode is on; otherwise the object holds nothing.
    DeveloperButtons(std::string page, std::vector<Button> buttons);
    ~DeveloperButtons();
    DeveloperButtons(const DeveloperButtons&) = delete;
    DeveloperButtons& operator=(const DeveloperButtons&) = delete;

    bool shown() const { return m_PageId != 0; }
    // Presses the button of that label as a click would (tests, scripted runs); false when none.
    bool Press(const std::string& label) const;

private:
    int m_PageId = 0;
    std::vector<Button> m_Buttons;
};

} // namespace GamesKit
