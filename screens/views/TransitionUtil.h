// TransitionUtil: the six transitions the views appear and disappear with. Each animates the
// view's canvas-group alpha and, for pop and slide, its scale or position, over a fixed time
// with fixed curves:
//
//   FadeIn/FadeOut    0.3 s  alpha cubic ease-out over the whole time; centred, scale 1
//   PopIn             0.7 s  alpha cubic ease-out in the first 30 %; scale 0.7 -> 1, elastic
//                            ease-out (amplitude 0.5, period 0.7), so it overshoots and settles
//   PopOut            0.7 s  alpha cubic ease-out in the last 30 %; scale 1 -> 0.7, elastic
//   SlideIn           0.3 s  alpha cubic ease-out in the first 0.666; from 40 below the centre
//                            up to it, cubic ease-out
//   SlideOut          0.3 s  alpha cubic ease-in from 0.333 on; down 40, cubic ease-in
//
// The first step puts the view at its start (at the centre of its canvas, whatever moved it
// before); every later step adds the frame time, so the first drawn frame already shows one
// frame of progress; the last step sets the exact end. Not animated, a transition sets its end
// at once without waiting a frame. The view needs a canvas above it and a canvas group on it.
#pragma once

#include "screens/Export.h"

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace VumoStore {

class View;

class SCREENS_API TransitionUtil {
public:
    static engine::Routine FadeIn(engine::Ref<View> view, bool animated);
    static engine::Routine FadeOut(engine::Ref<View> view, bool animated);
    static engine::Routine PopIn(engine::Ref<View> view, bool animated);
    static engine::Routine PopOut(engine::Ref<View> view, bool animated);
    static engine::Routine SlideIn(engine::Ref<View> view, bool animated);
    static engine::Routine SlideOut(engine::Ref<View> view, bool animated);
};

} // namespace VumoStore
