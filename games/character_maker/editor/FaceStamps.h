// FaceStamps: the face parts on the head, in drawing order (the last drawn on top), as the save
// writes them. The list is process-wide: it is emptied when the class is first used, when a
// FaceStamps component wakes and when the game is left (the reset). Each frame the component gives
// the i-th listed part the render queue 3010 + 10 i.
#pragma once

#include "games/character_maker/Export.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Dolbo {

class GAMES_CHARACTER_MAKER_API FaceStamps : public engine::Component {
public:
    // The list; parts that went are skipped by every reader.
    static std::vector<engine::Ref<engine::GameObject>>& faceStamps();
    static void Remove(const engine::GameObject& part);
    // Takes the part out and puts it at the end (on top).
    static void MoveToTop(const engine::Ref<engine::GameObject>& part);
    static bool Contains(const engine::GameObject& part);
    // The queue a part taken up is drawn with: 3001 over an empty list, else the top part's + 10.
    static int QueueForTakenPart();
    static void CleanStaticVariables();
    // Puts the listed parts' render queues in order now (each frame does it too).
    static void ApplyRenderQueues();

    static constexpr int kFirstQueue = 3010;
    static constexpr int kQueueStep = 10;

    void Awake() override;
    void Update() override;
};

GAMES_CHARACTER_MAKER_API void RegisterFaceStamps();

} // namespace Dolbo
