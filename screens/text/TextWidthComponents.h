// Three small components that size a text's box by its text: TextMinMaxConstraint clamps the
// rectangle's width to the text's preferred width between a minimum and a maximum (each time it
// is enabled); MatchLayoutElementWidthToTextWidthComponent gives a layout element the text's
// preferred width a frame after each repaint of the view; SetMinWidthToPreferredWidth keeps a
// layout element's minimum width at its preferred width every frame.
#pragma once

#include "screens/Export.h"

#include "screens/core/ViewListener.h"
#include "screens/core/ViewTemplate.h"

#include "engine/core/Component.h"

namespace engine {
class LayoutElement;
class RectTransform;
class Text;
} // namespace engine

namespace VumoStore {

class SCREENS_API TextMinMaxConstraint : public engine::Component, public ITemplateFields {
public:
    float m_MinWidth = 0;
    float m_MaxWidth = 10000;
    engine::Ref<engine::Text> m_TextField;
    void OnEnable() override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;
    void ApplyTemplateFields(const nlohmann::json& fields, const TemplateReferences& references) override;
};

class SCREENS_API MatchLayoutElementWidthToTextWidthComponent : public engine::Component, public ITemplateFields {
public:
    engine::Ref<engine::Text> m_Text;
    void Awake() override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;
    void ApplyTemplateFields(const nlohmann::json& fields, const TemplateReferences& references) override;

private:
    static engine::Routine Match(MatchLayoutElementWidthToTextWidthComponent* self);
    engine::Ref<ViewListener> m_ViewListener;
    engine::Ref<engine::LayoutElement> m_LayoutElement;
    engine::Coroutine LayoutCoroutine;
};

class SCREENS_API SetMinWidthToPreferredWidth : public engine::Component {
public:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::LayoutElement> m_LayoutElement;
    engine::Ref<engine::RectTransform> m_RectTransform;
};

} // namespace VumoStore
