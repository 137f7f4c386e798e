// CheckPlayerPrefs: applies the parents area's erase request. When the component starts, and each
// time the app comes back from the background, a non-zero "zintra_delete_progress" with a progress
// tracker in the scene resets the progress (a new start element, the file saved), sets the
// preference back to 0 and forgets the creature's kept element, so the next creature to wake is the
// new start element (its status values stay). Without a tracker the request waits for a later
// check.
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/Component.h"

namespace Zintra {

class GAMES_ELEMENTS_LAB_API CheckPlayerPrefs : public engine::Component {
public:
    static constexpr const char* kDeleteProgress = "zintra_delete_progress";

    void Start() override;
    void OnApplicationPause(bool paused) override;
    // Applies a pending request; true when one was applied.
    bool CheckPrefs();
};

} // namespace Zintra
