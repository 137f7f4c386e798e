// LabDeveloperPage: the elements lab's page of the developer overlay ("Elements lab"), present
// while the lab is. A developer switches the creature's element by its symbol, sets its status
// values and flags, rebuilds it (reload), and switches the physics lines on the main camera on
// and off. Nothing changes unless a developer presses; without the overlay nothing is drawn.
// The page's actions are plain calls too, so that tests and scripted sessions can make them.
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/Component.h"

#include <string>

namespace Zintra {

class GAMES_ELEMENTS_LAB_API LabDeveloperPage : public engine::Component {
public:
    static constexpr const char* kPageName = "Elements lab";

    // The creature becomes the element of that symbol; false (nothing changed) when no element of
    // that symbol loads.
    bool SwitchElement(const std::string& symbol);
    // The creature is built again from its element and status.
    bool Reload();
    // The physics lines over the main camera's picture.
    void SetDrawPhysics(bool on);
    bool drawPhysics() const { return m_DrawPhysics; }

    // Draws the page with the current Dear ImGui context.
    void OnDrawDevUI();
    void OnEnable() override;
    void OnDisable() override;

private:
    int m_PageId = -1;
    bool m_DrawPhysics = false;
    char m_Symbol[16] = "";
    std::string m_Result;
};

} // namespace Zintra
