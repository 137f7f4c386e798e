// SimpleViewTransitionAnimation: the component on a view's object that picks one transition for
// appearing and one for disappearing (authored); the animated views run it. None waits a frame.
#pragma once

#include "screens/core/ViewTemplate.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <string_view>

namespace VumoStore {

class View;

class IViewTransitionAnimation {
public:
    virtual ~IViewTransitionAnimation() = default;
    virtual engine::Routine TransitionIn(engine::Ref<View> view, bool animated) = 0;
    virtual engine::Routine TransitionOut(engine::Ref<View> view, bool animated) = 0;
};

class SimpleViewTransitionAnimation : public engine::Component,
                                      public IViewTransitionAnimation,
                                      public ITemplateFields {
public:
    enum class TransitionType : int { None = 0, Fade = 1, Pop = 2, Slide = 3 };

    TransitionType TransitionInType() const { return m_TransitionInType; }
    TransitionType TransitionOutType() const { return m_TransitionOutType; }
    void SetTransitionTypes(TransitionType in, TransitionType out) {
        m_TransitionInType = in;
        m_TransitionOutType = out;
    }
    static TransitionType ParseTransitionType(std::string_view name);

    engine::Routine TransitionIn(engine::Ref<View> view, bool animated) override;
    engine::Routine TransitionOut(engine::Ref<View> view, bool animated) override;
    // Authored: m_TransitionInType and m_TransitionOutType ("None", "Fade", "Pop", "Slide").
    void ApplyTemplateFields(const nlohmann::json& fields, const TemplateReferences& references) override;

private:
    TransitionType m_TransitionInType = TransitionType::None;
    TransitionType m_TransitionOutType = TransitionType::None;
};

} // namespace VumoStore
