// The treatment scenes' shared waits, faces and end (TreatmentSupport.h).
#include "games/animal_doctor/treatments/TreatmentSupport.h"

#include "games/animal_doctor/kit/VirtualTouch.h"
#include "games/animal_doctor/systems/GUI_Controller.h"

#include <cmath>

namespace Pawlo::Treatments {

// Gives the treatment scenes helpers that tolerate unset figures, and one shared way out. Wait
// gives up at least a frame whatever it is passed, so a loop awaiting lengths of 0 cannot spin
// within one frame.
engine::Routine Wait(float seconds) {
    if (std::isfinite(seconds) && seconds > 0.0f) co_await engine::WaitForSeconds(seconds);
    else co_await engine::NextFrame();
}

void PlayOn(std::initializer_list<SpriteAnimsHelper*> figures, const std::string& name) {
    for (SpriteAnimsHelper* f : figures)
        if (f) f->Play(name);
}

float LengthOf(const engine::Ref<SpriteAnimsHelper>& figure, const std::string& name) {
    // The name is checked first, so an unknown one gives 0 and GetLengthSeconds is not asked about
    // it.
    if (!figure || !figure->FindAnimation(name)) return 0.0f;
    const float s = figure->GetLengthSeconds(name);
    return std::isfinite(s) && s > 0.0f ? s : 0.0f;
}

void BlockInput() { VirtualTouch::inputBusy = true; }

void GoToFeeding() { GUI_Controller::SwitchScene(kFeedingScene, GUI_Controller::TransitionType::Stars, false, false); }

} // namespace Pawlo::Treatments
