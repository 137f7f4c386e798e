// DedozaZazad: the lab's touch dispatcher, the games' shared core (games/kit/touch/DedozaZazad.h) under
// the lab's policy. Handlers are asked in TouchPriority order, the largest value first (the
// creature 40, toys 30, the chart 20, tools 10, the interface 0; a handler at Lowest would run
// before all, one at Highest after all), equal priorities in the order they were added, in every
// frame in which the touch source reported something, the frame a finger lifts included; OnTouch
// follows with the same list. The proxy makes 100 records up front and never more (fingers beyond
// them are ignored for life); a finger that lifts is not in its last frame's list, its holder reads
// Release on the record it kept; a finger the platform loses is released in that frame. A record's
// Processed flag says it was in this frame's list. The desktop's mouse plays as one more finger
// whose first frame down counts 1. Instance is the dispatcher created last; only the game's
// clean-up forgets it.
#pragma once

#include "games/elements_lab/Export.h"

#include "games/elements_lab/kit/STTouch.h"

#include "games/kit/touch/DedozaZazad.h"
#include "games/kit/touch/ZuduzePolicy.h"

#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Camera;
class GameObject;
} // namespace engine

namespace Zintra {

// 100 records made once, no releases in the list, the mouse as a finger counting its first frame,
// lost fingers released.
GAMES_ELEMENTS_LAB_API GamesKit::Zuduze::ZuduzePolicy ElementsLabTouchPolicy();

class GAMES_ELEMENTS_LAB_API DedozaZazad : public GamesKit::Zuduze::DedozaZazad {
public:
    static constexpr int kTouchRecords = 100;

    DedozaZazad();
    DedozaZazad(const DedozaZazad& o);

    // The lab's dispatcher created last (kept when it is switched off; a destroyed one tests false);
    // null after the game's clean-up.
    static engine::Ref<DedozaZazad> Instance();

    // Adds `handler` at the lab's `priority` (a handler already there keeps its place).
    void AddPriorityTouchDelegate(OnTouchDelegate handler, int priority);
    // Whether the handler was there (it is gone now).
    bool RemovePriorityTouchDelegate(const OnTouchDelegate& handler);

    // The shared core asks larger numbers first, as the lab does.
    static constexpr int CorePriority(int labPriority) { return labPriority; }

    void Awake() override;

private:
    void MarkProcessed(const STTouchList& touches);
    void AddOwnHandlers();
    // The records marked in the frame before.
    std::vector<STTouchRef> processed;
};

// Puts the dispatcher on `host`, converting through `mainCamera`. It starts two frames after its
// object is first active.
GAMES_ELEMENTS_LAB_API engine::Ref<DedozaZazad> AddTouchDispatcher(engine::GameObject& host,
                                                                   engine::Ref<engine::Camera> mainCamera);

} // namespace Zintra
