// The erase request: at start and on every resume.
#include "games/elements_lab/lab/CheckPlayerPrefs.h"

#include "games/elements_lab/creature/BlobController.h"
#include "games/elements_lab/progress/EvolutionTracker.h"

#include "engine/core/Debug.h"
#include "engine/io/PlayerPrefs.h"

namespace Zintra {

// Start and the return from a pause run the same check, which acts on a stored flag and then
// clears it, so that one request erases the progress once.
void CheckPlayerPrefs::Start() { CheckPrefs(); }

void CheckPlayerPrefs::OnApplicationPause(bool paused) {
    if (!paused) CheckPrefs();
}

bool CheckPlayerPrefs::CheckPrefs() {
    if (engine::PlayerPrefs::GetInt(kDeleteProgress, 0) == 0) return false;
    // Tested before the flag is cleared, so a request that finds no tracker stays stored.
    if (!EvolutionTracker::Instance()) return false;
    EvolutionTracker::Reset();
    engine::PlayerPrefs::SetInt(kDeleteProgress, 0);
    BlobController::savedMainDescription() = nullptr;
    engine::Debug::Log("[Lab] The progress was erased as the parents asked");
    return true;
}

} // namespace Zintra
