// The home menu: what the library registers, in the order it is registered.
#include "menu/RegisterMenu.h"

#include <utility>

// Each file that registers something does it in a function beside what it registers.
namespace PipkinBundle::Menu::Banners {
// Declared here by hand instead of through headers, so namespace and signature must match the
// definition exactly. A mismatch still compiles in this file and shows up only at link time, as an
// undefined symbol.
void RegisterMaxBannerWidthComponent();
} // namespace PipkinBundle::Menu::Banners
namespace PipkinBundle::Menu::View::Loading {
void RegisterAsyncLoader();
} // namespace PipkinBundle::Menu::View::Loading
namespace PipkinBundle::Menu::View::Controls {
void RegisterEaseCurve();
void RegisterFader();
void RegisterImageControls();
void RegisterPositionable();
void RegisterScaleable();
void RegisterTouchAreaButton();
void RegisterVideoPlayerController();
// This and the wrapped scroller below share the controls' namespace, but they are registered later
// than the other controls, after the menu view and its highlight.
void RegisterScrollerItem();
void RegisterWrappedScroller();
} // namespace PipkinBundle::Menu::View::Controls
namespace PipkinBundle::Menu::Modules {
void RegisterContentMenuModuleInfo();
void RegisterMenuModuleLibraryInfo();
} // namespace PipkinBundle::Menu::Modules
namespace PipkinBundle::Menu::EligibilityRules {
void RegisterEligibilityRuleAssets();
void RegisterEligibilityRuleGraphInfo();
} // namespace PipkinBundle::Menu::EligibilityRules
namespace PipkinBundle::Menu {
void RegisterMenuController();
void RegisterMenuDevUI();
void RegisterMenuStoreController();
} // namespace PipkinBundle::Menu
namespace PipkinBundle::Menu::Scene {
void RegisterMenuWithAppStartup();
void RegisterMenuSceneController();
} // namespace PipkinBundle::Menu::Scene
// Declared at global scope, between two namespace blocks. Moving it into either block would
// declare a different function, and the unqualified call in RegisterMenu() would no longer find
// this one.
void RegisterTileFilm();
namespace PipkinBundle::Menu::MenuHighlights::Dolbo {
void RegisterCharacterPreview();
} // namespace PipkinBundle::Menu::MenuHighlights::Dolbo
namespace PipkinBundle::Menu::View {
void RegisterMenuView();
void RegisterMenuViewHighlight();
void RegisterMenuModuleWidget();
void RegisterMenuModuleWidgetController();
} // namespace PipkinBundle::Menu::View
namespace PipkinBundle::Menu::View::Widget {
void RegisterCancelButton();
void RegisterDownloadIndicators();
void RegisterMenuModuleButton();
void RegisterMenuModuleWidgetIcon();
} // namespace PipkinBundle::Menu::View::Widget

// Runs every registration once per process, in a fixed order. The declarations above are grouped
// by namespace and say nothing about that order; only the sequence of calls below does.
void RegisterMenu() {
    // Starts from a constant, so it already holds false if the function is called while other
    // files' static objects are still being constructed.
    static bool registered = false;
    // std::exchange stores true and returns the old value: the first call gets false and goes on,
    // a second gets true and leaves. The flag is set before any registration, so a nested call
    // made from one of them also returns at once instead of recursing.
    if (std::exchange(registered, true)) return;
    PipkinBundle::Menu::Banners::RegisterMaxBannerWidthComponent();
    PipkinBundle::Menu::View::Loading::RegisterAsyncLoader();
    PipkinBundle::Menu::View::Controls::RegisterEaseCurve();
    PipkinBundle::Menu::View::Controls::RegisterFader();
    PipkinBundle::Menu::View::Controls::RegisterImageControls();
    PipkinBundle::Menu::View::Controls::RegisterPositionable();
    PipkinBundle::Menu::View::Controls::RegisterScaleable();
    PipkinBundle::Menu::View::Controls::RegisterTouchAreaButton();
    PipkinBundle::Menu::View::Controls::RegisterVideoPlayerController();
    PipkinBundle::Menu::Modules::RegisterContentMenuModuleInfo();
    PipkinBundle::Menu::EligibilityRules::RegisterEligibilityRuleAssets();
    PipkinBundle::Menu::EligibilityRules::RegisterEligibilityRuleGraphInfo();
    // Comes after both eligibility registrations, although its namespace neighbour
    // RegisterContentMenuModuleInfo comes before them. Sorting these calls by namespace would
    // change the order.
    PipkinBundle::Menu::Modules::RegisterMenuModuleLibraryInfo();
    PipkinBundle::Menu::RegisterMenuController();
    PipkinBundle::Menu::RegisterMenuDevUI();
    PipkinBundle::Menu::Scene::RegisterMenuWithAppStartup();
    PipkinBundle::Menu::Scene::RegisterMenuSceneController();
    PipkinBundle::Menu::RegisterMenuStoreController();
    RegisterTileFilm();
    PipkinBundle::Menu::MenuHighlights::Dolbo::RegisterCharacterPreview();
    PipkinBundle::Menu::View::RegisterMenuView();
    PipkinBundle::Menu::View::RegisterMenuViewHighlight();
    PipkinBundle::Menu::View::Controls::RegisterScrollerItem();
    PipkinBundle::Menu::View::Controls::RegisterWrappedScroller();
    PipkinBundle::Menu::View::Widget::RegisterCancelButton();
    PipkinBundle::Menu::View::Widget::RegisterDownloadIndicators();
    PipkinBundle::Menu::View::Widget::RegisterMenuModuleButton();
    PipkinBundle::Menu::View::RegisterMenuModuleWidget();
    PipkinBundle::Menu::View::RegisterMenuModuleWidgetController();
    PipkinBundle::Menu::View::Widget::RegisterMenuModuleWidgetIcon();
}
