// VictimLightAnimatorContainer: the light a victim carries (a child object whose "LightArea"
// covers what the victim can see). While the light is on and the ghost's area overlaps it, the
// ghost is asked every frame whether it can be seen (it decides, and says "Ghost Spotted" when
// it is). The victim switches the light off, for good or for a time, while it cannot look round.
#pragma once

#include "games/ghost_house/Export.h"

#include "games/ghost_house/base/Container.h"

#include "engine/core/Routine.h"

namespace Wispen {

class GhostContainer;

class GAMES_GHOST_HOUSE_API VictimLightAnimatorContainer : public Container {
public:
    // The names of the light's own area and of the ghost's area it is tested against.
    std::string lightAreaName = "LightArea";
    std::string ghostAreaName = "TouchArea";

    void Activate();
    void Inactivate();
    void InactivateForSeconds(float inactiveTime);
    bool activeTrigger() const { return m_ActiveTrigger; }
    bool containsGhost() const { return m_ContainsGhost; }

    void OnEnable() override;
    void Update() override;

private:
    engine::Routine ActivateAfterSeconds(float seconds);
    // The overlap with the ghost, entered and left as the areas meet and part.
    void UpdateContact();
    bool m_ActiveTrigger = true;
    bool m_ContainsGhost = false;
    bool m_FirstFrame = true;
    GhostContainer* ghost = nullptr;
};

} // namespace Wispen
