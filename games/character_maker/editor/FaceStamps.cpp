// The face parts on the head, in drawing order, and their render queues.
#include "games/character_maker/editor/FaceStamps.h"

#include "games/character_maker/base/Statics.h"
#include "games/character_maker/character/FaceStampPaint.h"

#include "engine/core/TypeOf.h"
#include "engine/io/ProcessState.h"

#include <algorithm>

namespace Dolbo {
namespace {

// Keeps one process-wide list whose order is the drawing order, with the last part on top. Outside
// readers go through faceStamps(), which first drops empty references, and Update turns each
// position into a render queue every frame. A part in the hand is off the list, so it keeps the
// queue it was given when taken up.
std::vector<engine::Ref<engine::GameObject>>& FaceStampList() {
    static std::vector<engine::Ref<engine::GameObject>> list;
    return list;
}

const bool kFaceStampsReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Objects,
                                   "editor: the face parts on the head", [] { FaceStamps::CleanStaticVariables(); });

// Drops the parts that went.
void Prune() {
    auto& list = FaceStampList();
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& p) { return !p; }), list.end());
}

} // namespace

std::vector<engine::Ref<engine::GameObject>>& FaceStamps::faceStamps() {
    Prune();
    return FaceStampList();
}

void FaceStamps::Remove(const engine::GameObject& part) {
    auto& list = FaceStampList();
    // Empty references go in the same pass; a part that is not listed changes nothing.
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& p) { return !p || p.get() == &part; }),
               list.end());
}

void FaceStamps::MoveToTop(const engine::Ref<engine::GameObject>& part) {
    if (!part) return;
    // Removing first keeps a part from being listed twice.
    Remove(*part);
    FaceStampList().push_back(part);
}

bool FaceStamps::Contains(const engine::GameObject& part) {
    const auto& list = faceStamps();
    return std::any_of(list.begin(), list.end(), [&](const auto& p) { return p.get() == &part; });
}

int FaceStamps::QueueForTakenPart() {
    const auto& list = faceStamps();
    if (list.empty()) return 3001;
    auto paint = list.back()->GetComponent<FaceStampPaint>();
    // With three parts at 3010, 3020 and 3030 the taken one gets 3040. Without a FaceStampPaint
    // the top queue is worked out from the list's length.
    return (paint ? paint->renderQueue() : kFirstQueue + kQueueStep * static_cast<int>(list.size() - 1)) + kQueueStep;
}

void FaceStamps::CleanStaticVariables() { FaceStampList().clear(); }

void FaceStamps::ApplyRenderQueues() {
    const auto& list = faceStamps();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (auto paint = list[i]->GetComponent<FaceStampPaint>())
            paint->SetRenderQueue(kFirstQueue + kQueueStep * static_cast<int>(i));
}

// A new component starts with an empty list, so parts must be added after it wakes.
void FaceStamps::Awake() { CleanStaticVariables(); }

void FaceStamps::Update() { ApplyRenderQueues(); }

void RegisterFaceStamps() { engine::TypeRegistry::Register<FaceStamps>(); }

} // namespace Dolbo
