// CollapsibleHeader: a header that slides up out of the way while a field of its form has
// focus and back to where it was when the form loses focus. Each move is linear over
// m_AnimationDurationSeconds and stops the one in progress, so quick focus changes never stack
// moves. Collapsed, the header's anchored y is its own height (the y of its size delta), not its
// start y plus that height.
#pragma once

#include "screens/Export.h"

#include "screens/core/ViewTemplate.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {
class RectTransform;
} // namespace engine

namespace VumoStore {

class FormInputNavigation;

class SCREENS_API CollapsibleHeader : public engine::Component, public ITemplateFields {
public:
    engine::Ref<FormInputNavigation> m_FormNavigation;
    float m_AnimationDurationSeconds = 0.5f;

    void Start() override;
    void OnDestroy() override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;
    // Authored: m_FormNavigation (a node path), m_AnimationDurationSeconds.
    void ApplyTemplateFields(const nlohmann::json& fields, const TemplateReferences& references) override;

private:
    void Collapse();
    void Expand();
    void MoveTo(engine::Vector2 position);

    engine::Ref<engine::RectTransform> m_RectTransform;
    engine::Vector2 m_InitialPosition{0, 0};
    engine::Coroutine m_AnimationRoutine;
    bool m_Subscribed = false;
};

} // namespace VumoStore
