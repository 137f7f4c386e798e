// The burst of an exploded creature into a ring of MaxMiniBlobs minis (at least one), flying out at
// speed 10 from the creature, which is put away at the end of the frame. While the child drags one,
// the smaller of each pair drifts toward the bigger and merges into it on touching; when one is
// left it grows to the final pop and, 1.2 s later, the creature comes back in its place.
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <vector>

namespace Zintra {

class MiniBlob;

class GAMES_ELEMENTS_LAB_API MiniBlobController : public engine::Component {
public:
    // Two minis merge when their centres are closer than this times the sum of their sizes.
    static constexpr float kMergeReach = 0.51f;
    static constexpr float kFinalWait = 1.2f;

    engine::Ref<engine::GameObject> BlobMiniBlobTemplate;
    engine::Ref<engine::GameObject> HardMiniBlobTemplate;
    engine::Ref<engine::GameObject> GasMiniBlobTemplate;
    int MaxMiniBlobs = 4;

    // Ends the effect and brings the creature back where the last mini is.
    void ResumeBlob();

    const std::vector<engine::Ref<MiniBlob>>& MiniBlobs() const { return m_MiniBlobs; }
    bool IsWaitingForFinalBlob() const { return m_WaitingForFinalBlob; }

    void Awake() override;
    void Update() override;

private:
    engine::Routine SuspendAtEndOfFrame();
    engine::Routine FinalPop();

    std::vector<engine::Ref<MiniBlob>> m_MiniBlobs;
    bool m_WaitingForFinalBlob = false;
};

} // namespace Zintra
