// ActionView and ActionViewBase: the dialog screen of the shell, with a title, a body and back,
// close, overlay-close, primary and secondary buttons whose taps run the actions the opening flow
// sets (every tap goes through the view's busy test, so a tap during a transition does nothing).
// The widgets live on the ActionViewBase beside the view, authored in the view's template; any
// of them may be missing. Each repaint (before every appearance) applies the localized texts a
// subclass supplies, rewires the buttons (a back button without a back action is hidden) and,
// when asked, gives the primary and secondary buttons the width of the wider one. Bold passages
// of the body take the highlight colour.
#pragma once

#include "screens/Export.h"

#include "screens/core/ViewTemplate.h"
#include "screens/views/AnimatedView.h"

#include "engine/core/Component.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class LayoutGroup;
class Text;
} // namespace engine

namespace VumoStore {

class ActionViewBase : public engine::Component, public ITemplateFields {
public:
    engine::Ref<engine::Text> TitleText() const { return m_TitleText; }
    engine::Ref<engine::Text> BodyText() const { return m_BodyText; }
    engine::Ref<engine::Button> BackButton() const { return m_BackButton; }
    engine::Ref<engine::Button> CloseButton() const { return m_CloseButton; }
    engine::Ref<engine::Button> OverlayCloseButton() const { return m_OverlayCloseButton; }
    engine::Ref<engine::Button> PrimaryButton() const { return m_PrimaryButton; }
    engine::Ref<engine::Text> PrimaryButtonText() const { return m_PrimaryButtonText; }
    engine::Ref<engine::Button> SecondaryButton() const { return m_SecondaryButton; }
    engine::Ref<engine::Text> SecondaryButtonText() const { return m_SecondaryButtonText; }
    bool EqualButtonWidthMatching() const { return m_EqualButtonWidthMatching; }
    engine::Color BodyTextHighlightColor() const { return m_BodyTextHighlightColor; }

    void OnAfterInstantiate(const engine::CloneMap& map) override;
    // Authored: each widget by node path (m_TitleText, m_BodyText, m_BackButton, m_CloseButton,
    // m_OverlayCloseButton, m_PrimaryButton, m_PrimaryButtonText, m_SecondaryButton,
    // m_SecondaryButtonText), m_EqualButtonWidthMatching, m_BodyTextHighlightColor.
    void ApplyTemplateFields(const nlohmann::json& fields, const TemplateReferences& references) override;

private:
    engine::Ref<engine::Text> m_TitleText;
    engine::Ref<engine::Text> m_BodyText;
    engine::Ref<engine::Button> m_BackButton;
    engine::Ref<engine::Button> m_CloseButton;
    engine::Ref<engine::Button> m_OverlayCloseButton;
    engine::Ref<engine::Button> m_PrimaryButton;
    engine::Ref<engine::Text> m_PrimaryButtonText;
    engine::Ref<engine::Button> m_SecondaryButton;
    engine::Ref<engine::Text> m_SecondaryButtonText;
    bool m_EqualButtonWidthMatching = true;
    engine::Color m_BodyTextHighlightColor{0, 0, 0, 0};
};

class SCREENS_API ActionView : public AnimatedView {
public:
    engine::Action CloseAction;
    engine::Action PrimaryAction;
    engine::Action SecondaryAction;
    // Runs while the view is shown, from did-appear to will-disappear (and is then cleared).
    std::function<engine::Routine()> UpdateImpl;

    engine::Ref<VumoStore::ActionViewBase> ActionViewBase();
    engine::Ref<engine::Text> TitleText();
    engine::Ref<engine::Text> BodyText();
    engine::Ref<engine::Button> BackButton();
    engine::Ref<engine::Button> CloseButton();
    engine::Ref<engine::Button> OverlayCloseButton();
    engine::Ref<engine::Button> PrimaryButton();
    engine::Ref<engine::Text> PrimaryButtonText();
    engine::Ref<engine::Button> SecondaryButton();
    engine::Ref<engine::Text> SecondaryButtonText();
    bool EqualButtonWidthMatching();
    engine::Color BodyTextHighlightColor();
    // The first layout group among the view's children, looked up once.
    engine::Ref<engine::LayoutGroup> ContentLayout();

    void OnDidAppear(bool animated) override;
    void OnWillDisappear(bool animated) override;
    void OnDestroy() override;
    void Repaint() override;
    // Covered, its close and back buttons go; uncovered, those that showed come back.
    void SetCovered(bool covered) override;

    virtual void ApplyLocalization();
    // None in the base: the authored texts stay.
    virtual std::optional<std::string> GetTitleText() { return std::nullopt; }
    virtual std::optional<std::string> GetBodyText() { return std::nullopt; }
    virtual std::optional<std::string> GetPrimaryButtonText() { return std::nullopt; }
    virtual std::optional<std::string> GetSecondaryButtonText() { return std::nullopt; }
    virtual void SetTitleText(const std::string& text);
    virtual void SetBodyText(const std::string& text);
    virtual void SetPrimaryButtonText(const std::string& text);
    virtual void SetSecondaryButtonText(const std::string& text);

private:
    void RemoveButtonListeners();
    void MatchButtonWidths();

    engine::Ref<engine::LayoutGroup> m_ContentLayout;
    bool m_ContentLayoutLooked = false;
    std::vector<engine::Ref<engine::GameObject>> m_HiddenWhileCovered;
    engine::Coroutine m_UpdateRoutine;
};

} // namespace VumoStore
