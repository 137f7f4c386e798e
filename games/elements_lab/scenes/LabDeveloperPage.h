// LabDeveloperPage: the elements lab's page of the developer overlay ("Elements lab"), present
// while the lab is. A developer switches the creature's element by its symbol, sets its status
// values and flags (and adds to them in steps, the way the tools do), freezes it, bursts it,
// reloads the lab with the status kept (which replays the effect the status calls for, the burst
// into minis among them), and switches the physics lines on the main camera on and off. Nothing
// changes unless a developer presses; without the overlay nothing is drawn. The page's actions
// are plain calls too, for tests and tools.
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/Component.h"

#include <string>

namespace Zintra {

class BlobStatusData;

class GAMES_ELEMENTS_LAB_API LabDeveloperPage : public engine::Component {
public:
    static constexpr const char* kPageName = "Elements lab";

    // What a value button adds (heat, motion and cold run 0 to 100, voltage 0 to 1).
    static constexpr float kStep = 10.0f;
    static constexpr float kVoltageStep = 0.1f;

    // The creature becomes the element of that symbol, with that element's rules (an evolution
    // lock is lifted); false (nothing changed) without a creature or when no element of that
    // symbol loads.
    bool SwitchElement(const std::string& symbol);
    // The lab is loaded again; the creature's element and status are kept (they live across the
    // game's scenes), so its effect is chosen from them anew. The overlay keeps the page (the same
    // one, drawing the new lab), so it stays on it.
    bool ReloadLab();
    // The physics lines over the main camera's picture.
    void SetDrawPhysics(bool on);
    bool drawPhysics() const { return m_DrawPhysics; }
    // The overlay page's id (engine::DeveloperPages), or -1 while no lab has it.
    static int PageId();
    // The creature's status record, or null without a creature.
    static BlobStatusData* Status();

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
