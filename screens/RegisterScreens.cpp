// The screen layer: what the library registers, in the order it is registered.
#include "screens/RegisterScreens.h"

#include <utility>

// Each file that registers something does it in a function beside what it registers.
namespace VumoStore {
// These functions are declared here and not in headers, so a renamed or missing definition shows
// up when linking. A new part needs two edits in this file: its declaration here and its call in
// RegisterScreens. The explicit call also makes a linker take in the defining object file when it
// comes from a static library, which a self-registering global would not ensure.
void RegisterUrlDefinition();
void RegisterInteractiveCarousel();
void RegisterPageProviders();
void RegisterRootViewController();
void RegisterStoreLocalizationSceneController();
void RegisterStorePrefs();
void RegisterSubmoduleInfo();
void RegisterView();
void RegisterViewListener();
void RegisterViewTemplate();
void RegisterDropDownFormItem();
void RegisterFormInput();
void RegisterFormOneTimePasscodeInput();
void RegisterFormPasswordInput();
void RegisterFormTextAreaInput();
void RegisterFigmaTextfieldComponent();
void RegisterFormInputNavigation();
void RegisterLocalizedTextComponent();
void RegisterTextSizeFitter();
void RegisterTextUnderline();
void RegisterTextWidthComponents();
void RegisterTruncateTextWithEllipsis();
void RegisterViewEqualTextResizerComponent();
void RegisterActionView();
void RegisterActivityIndicator();
void RegisterAnimatedView();
void RegisterCollapsibleHeader();
void RegisterErrorViews();
void RegisterRightToLeftMirror();
void RegisterSimpleViewTransitionAnimation();
void RegisterViewAnimations();
void RegisterButtonLongPress();
void RegisterDownloadSpinner();
void RegisterScrollRectObserver();
void RegisterShake();
void RegisterToggleObjectForPlatform();
} // namespace VumoStore
namespace VumoParentsArea {
// Lives in its own namespace, so its call below needs this qualifier.
void RegisterParentsAreaButtonController();
} // namespace VumoParentsArea

void RegisterScreens() {
    static bool registered = false;
    // std::exchange returns the old value and stores true in one step: the first call gets false
    // and goes on, the second gets true and leaves. As the flag is set before the first
    // registration, a call made from within one returns at once. The flag is a plain bool, so
    // calls belong on one thread.
    if (std::exchange(registered, true)) return;
    // The order is spelled out because C++ leaves the initialisation order of globals in different
    // source files open; here it is the order of these lines.
    VumoStore::RegisterUrlDefinition();
    VumoStore::RegisterInteractiveCarousel();
    VumoStore::RegisterPageProviders();
    VumoStore::RegisterRootViewController();
    VumoStore::RegisterStoreLocalizationSceneController();
    VumoStore::RegisterStorePrefs();
    VumoStore::RegisterSubmoduleInfo();
    VumoStore::RegisterView();
    VumoStore::RegisterViewListener();
    VumoStore::RegisterViewTemplate();
    VumoStore::RegisterDropDownFormItem();
    VumoStore::RegisterFormInput();
    VumoStore::RegisterFormOneTimePasscodeInput();
    VumoStore::RegisterFormPasswordInput();
    VumoStore::RegisterFormTextAreaInput();
    // Runs between the form inputs and the text components, so the sequence of calls does not
    // follow the grouping of the declarations above.
    VumoParentsArea::RegisterParentsAreaButtonController();
    VumoStore::RegisterFigmaTextfieldComponent();
    VumoStore::RegisterFormInputNavigation();
    VumoStore::RegisterLocalizedTextComponent();
    VumoStore::RegisterTextSizeFitter();
    VumoStore::RegisterTextUnderline();
    VumoStore::RegisterTextWidthComponents();
    VumoStore::RegisterTruncateTextWithEllipsis();
    VumoStore::RegisterViewEqualTextResizerComponent();
    VumoStore::RegisterActionView();
    VumoStore::RegisterActivityIndicator();
    VumoStore::RegisterAnimatedView();
    VumoStore::RegisterCollapsibleHeader();
    VumoStore::RegisterErrorViews();
    VumoStore::RegisterRightToLeftMirror();
    VumoStore::RegisterSimpleViewTransitionAnimation();
    VumoStore::RegisterViewAnimations();
    VumoStore::RegisterButtonLongPress();
    VumoStore::RegisterDownloadSpinner();
    VumoStore::RegisterScrollRectObserver();
    VumoStore::RegisterShake();
    VumoStore::RegisterToggleObjectForPlatform();
}
