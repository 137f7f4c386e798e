// MixerTap: the drain tap beside the mixer's big tube. Once activated, a press of its collider button
// raises OnMixerTap; the controller opens it ("tapDown") while the tubes are cleared and closes it
// ("tapUp") when they are done.
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"

namespace engine {
class Animation;
}

namespace Zintra {

class STColliderButton;

class GAMES_ELEMENTS_LAB_API MixerTap : public engine::Component {
public:
    static constexpr const char* kOpenClip = "tapDown";
    static constexpr const char* kCloseClip = "tapUp";

    engine::Event<> OnMixerTap;
    engine::Ref<engine::Animation> anim;
    engine::Ref<STColliderButton> btn;

    MixerTap() = default;
    MixerTap(const MixerTap& o) : engine::Component(o), anim(o.anim), btn(o.btn) {}

    // Starts answering presses of the button.
    void Activate();
    bool Active() const { return m_Subscribed; }
    void Open();
    void Close();

    void OnDestroy() override;

private:
    void OnPress(STColliderButton& button);
    bool m_Subscribed = false;
};

} // namespace Zintra
