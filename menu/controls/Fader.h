// IFadeable and Fader: fades a fadeable in along a curve after a delay. The fade is one routine;
// a fader disabled and enabled again goes on with the same routine where it stopped.
#pragma once

#include "menu/Export.h"

#include "menu/controls/EaseCurve.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <memory>

namespace PipkinBundle::Menu::View::Controls {

class MENU_API IFadeable {
public:
    virtual ~IFadeable() = default;
    virtual void SetAlpha(float alpha) = 0;
};

class MENU_API Fader : public engine::Component {
public:
    engine::Ref<engine::Component> m_Fadeable; // an IFadeable
    engine::Ref<engine::Component> m_Curve;    // an IParameterizedCurve; without one the fade is straight
    float m_StartDelay = 0;
    float m_Duration = 2;
    engine::Vector2 m_AlphaRange{0, 1};
    bool FadeRunning() const { return static_cast<bool>(m_Fade); }

    void Start() override;
    void OnEnable() override;
    void SetAlpha(float t);
    // A copy's references to parts of the copied tree lead to the copy's own parts.
    void OnAfterInstantiate(const engine::CloneMap& map) override;

private:
    struct Fade {
        bool waiting = true;
        float waitEnd = 0, fadeStart = 0, fadeEnd = 0;
        int run = 0;
    };
    engine::Routine Run(std::shared_ptr<Fade> fade);
    std::shared_ptr<Fade> m_Fade;
    bool m_Started = false;
};

} // namespace PipkinBundle::Menu::View::Controls
