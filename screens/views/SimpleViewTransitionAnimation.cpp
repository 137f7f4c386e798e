/*
 * Turns two authored names into transition kinds and, when a view appears or disappears, hands the
 * view to the matching TransitionUtil routine. ApplyTemplateFields or SetTransitionTypes stores
 * the kinds, and TransitionIn and TransitionOut read them at the moment of the call, so a later
 * change affects the next transition and not one already running.
 */
#include "screens/views/SimpleViewTransitionAnimation.h"

#include "screens/views/TransitionUtil.h"

#include "engine/core/TypeOf.h"
#include "screens/core/ViewTemplate.h"

namespace VumoStore {

// Called by RegisterScreens() (screens/RegisterScreens.cpp).
void RegisterSimpleViewTransitionAnimation() { ViewTemplate::RegisterComponent<SimpleViewTransitionAnimation>(); }

namespace {

engine::Routine OneFrame() { co_await engine::NextFrame(); }
} // namespace

SimpleViewTransitionAnimation::TransitionType SimpleViewTransitionAnimation::ParseTransitionType(
    std::string_view name) {
    // The match is exact and case-sensitive: "fade", an empty name or an unknown one falls through
    // to None.
    if (name == "Fade") return TransitionType::Fade;
    if (name == "Pop") return TransitionType::Pop;
    if (name == "Slide") return TransitionType::Slide;
    return TransitionType::None;
}

void SimpleViewTransitionAnimation::ApplyTemplateFields(const nlohmann::json& fields, const TemplateReferences&) {
    // A missing key counts as "None", so applying fields without it also resets a kind set
    // earlier.
    m_TransitionInType = ParseTransitionType(fields.value("m_TransitionInType", std::string("None")));
    m_TransitionOutType = ParseTransitionType(fields.value("m_TransitionOutType", std::string("None")));
}

engine::Routine SimpleViewTransitionAnimation::TransitionIn(engine::Ref<View> view, bool animated) {
    switch (m_TransitionInType) {
    case TransitionType::Fade: return TransitionUtil::FadeIn(std::move(view), animated);
    case TransitionType::Pop: return TransitionUtil::PopIn(std::move(view), animated);
    case TransitionType::Slide: return TransitionUtil::SlideIn(std::move(view), animated);
    // This waits its frame even when animated is false, whereas the TransitionUtil routines then
    // finish without waiting.
    default: return OneFrame();
    }
}

engine::Routine SimpleViewTransitionAnimation::TransitionOut(engine::Ref<View> view, bool animated) {
    switch (m_TransitionOutType) {
    case TransitionType::Fade: return TransitionUtil::FadeOut(std::move(view), animated);
    case TransitionType::Pop: return TransitionUtil::PopOut(std::move(view), animated);
    case TransitionType::Slide: return TransitionUtil::SlideOut(std::move(view), animated);
    default: return OneFrame();
    }
}

} // namespace VumoStore
