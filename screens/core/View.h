// View: the base component of every shell screen (a form, a notice, an error, the parents area,
// the grown-up gate). The coordinator runner calls its hooks in one fixed order for every screen
// (CoordinatorRunner.h); the view passes them on to the listener components of its object and
// its active descendants, in hierarchy order. While the runner works on a view it is busy: its
// buttons and the back key are ignored, so a tap during a transition never runs an action twice.
//
// Repaint, which the loader runs before every appearance, also applies the per-language font fix:
// when the first recognised preferred language is Japanese, Chinese, Russian or Arabic, every UI
// text of the view is drawn in the zero-glyph font (the system's faces for those scripts), and
// the texts get their own fonts back once another language leads again.
//
// The page interface (NumberOfPages, ShowPage) lets screen capture step through a view's
// variants: page 0 is the view as opened, then each listener's pages in hierarchy order.
#pragma once

#include "screens/Export.h"

#include "screens/core/IEscapeButtonListener.h"
#include "screens/core/IViewListener.h"
#include "screens/core/ViewTemplate.h"

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/text/FontStyle.h"

#include <memory>
#include <vector>

namespace engine {
class Canvas;
class CanvasGroup;
class Font;
class RectTransform;
class Text;
} // namespace engine

namespace VumoStore {

class SCREENS_API View : public engine::Component,
                         public IViewAutomation,
                         public IEscapeButtonListener,
                         public ITemplateFields {
public:
    struct TextStyle {
        std::shared_ptr<engine::Font> Font;
        engine::FontStyle FontStyle = engine::FontStyle::Normal;
    };

    View() = default;
    View(const View& other);

    // The first canvas among the view's parents, looked up once.
    engine::Ref<engine::Canvas> Canvas();
    // The canvas group on the view's object, looked up once.
    engine::Ref<engine::CanvasGroup> Group();
    engine::Ref<engine::Transform> Transform();
    engine::Ref<engine::RectTransform> RectTransform();

    // Authored: the view covers the screen (the root shows its backdrop only for such views).
    bool IsFullscreen() const { return m_IsFullscreen; }
    void SetIsFullscreen(bool v) { m_IsFullscreen = v; }
    // Authored: while the view is open the scene behind it is paused.
    bool PauseBackgroundContent() const { return m_PauseBackgroundContent; }
    void SetPauseBackgroundContent(bool v) { m_PauseBackgroundContent = v; }

    engine::ActionT<bool, const engine::Ref<View>&> ApplicationPauseAction;
    engine::ActionT<bool, const engine::Ref<View>&> ApplicationFocusAction;
    // What the back key and a back button do on this view; set by the flow.
    engine::Action BackAction;
    bool EscapeButtonCallsBackAction = true;
    bool IsBusy = false;

    virtual void OnWillAppear(bool animated);
    virtual void OnDidAppear(bool animated);
    virtual void OnWillDisappear(bool animated);
    virtual void OnDidDisappear(bool animated);
    // The base routines end at once; animated views animate.
    virtual engine::Routine Appear(bool animated);
    virtual engine::Routine Disappear(bool animated);
    void OnEscapeButtonPressed() override;
    virtual void Repaint();

    void InitializeDummyValues() override;
    int NumberOfPages() override;
    engine::Routine ShowPage(int pageIndex) override;

    // Another view is open over this one (the runner says so as views stack and unstack): the way
    // out is the front view's, so a covered view hides its own close and back buttons until it is
    // the front view again.
    virtual void SetCovered(bool covered) { m_IsCovered = covered; }
    bool IsCovered() const { return m_IsCovered; }
    // For back buttons: BackAction, unless the view is busy.
    void DispatchBackAction();
    // Runs the block unless the view is busy; every button of a view goes through here.
    void InvokeIfNotBusy(const engine::Action& block);

    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;
    // Authored: m_IsFullscreen, m_PauseBackgroundContent, EscapeButtonCallsBackAction.
    void ApplyTemplateFields(const nlohmann::json& fields, const TemplateReferences& references) override;

    // The texts whose fonts the font fix replaced (for tests and the developer overlay).
    size_t StyledTextCount() const { return m_StyledTexts.size(); }

protected:
    std::vector<engine::Ref<IViewListener>> Listeners();
    engine::Ref<View> Self();

private:
    void ApplyFontFix();

    engine::Ref<engine::Canvas> m_Canvas;
    engine::Ref<engine::CanvasGroup> m_Group;
    bool m_CanvasLooked = false;
    bool m_GroupLooked = false;
    bool m_IsFullscreen = true;
    bool m_PauseBackgroundContent = true;
    bool m_IsCovered = false;
    struct StyledText {
        engine::Ref<engine::Text> text;
        TextStyle style;
    };
    std::vector<StyledText> m_StyledTexts;
};

} // namespace VumoStore
