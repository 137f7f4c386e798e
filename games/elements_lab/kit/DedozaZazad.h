// DedozaZazad: the lab's touch dispatcher, the games' shared core (games/kit/touch/DedozaZazad.h) under
// the lab's policy. Handlers are asked in TouchPriority order, the smallest value first
// (TouchPriority::Highest before everything, Lowest after), in every frame in which the touch
// source reported a touch, its release frame included; OnTouch follows with the same list. Every
// record is the lab's STTouch (the desktop's mouse plays as one more finger); a record's Processed
// flag is cleared when its finger comes down.
#pragma once

#include "games/elements_lab/Export.h"

#include "games/elements_lab/kit/STTouch.h"

#include "games/kit/touch/DedozaZazad.h"
#include "games/kit/touch/ZuduzePolicy.h"

#include "engine/core/Ref.h"

namespace engine {
class Camera;
class GameObject;
} // namespace engine

namespace Zintra {

// Twenty records to begin with, more rather than refuse a finger, releases in their last frame's
// list, a release of everything reads Release, the mouse as a finger.
GAMES_ELEMENTS_LAB_API GamesKit::Zuduze::ZuduzePolicy ElementsLabTouchPolicy();

class GAMES_ELEMENTS_LAB_API DedozaZazad : public GamesKit::Zuduze::DedozaZazad {
public:
    DedozaZazad();
    DedozaZazad(const DedozaZazad& o);

    // The enabled dispatcher when it is the lab's, else null.
    static engine::Ref<DedozaZazad> Instance();

    // Appends `handler` at the lab's `priority` (a handler already there keeps its place).
    void AddPriorityTouchDelegate(OnTouchDelegate handler, int priority);
    // Whether the handler was there (it is gone now).
    bool RemovePriorityTouchDelegate(const OnTouchDelegate& handler);

    // The shared core asks larger numbers first; the lab smaller ones: ~p reverses the order over
    // the whole int range (Highest and Lowest included) without overflow.
    static constexpr int CorePriority(int labPriority) { return ~labPriority; }

private:
    void ClearProcessedAtPress(const STTouchList& touches);
    void AddOwnHandlers();
};

// Puts the dispatcher on `host`, converting through `mainCamera`. It starts two frames after its
// object is first active.
GAMES_ELEMENTS_LAB_API engine::Ref<DedozaZazad> AddTouchDispatcher(engine::GameObject& host,
                                                                   engine::Ref<engine::Camera> mainCamera);

} // namespace Zintra
