/*
 * Supplies the dialogs' texts, which ActionView::ApplyLocalization fetches at each repaint and
 * writes into the widgets. WebErrorView differs: its body is whatever ErrorMessageText holds,
 * filled by a flow or by a capture page before the repaint.
 */
#include "screens/views/ErrorViews.h"

#include "screens/core/ReferenceableViewAttribute.h"

#include "framework/core/Localization/LocalizationUtil.h"

#include "engine/core/Debug.h"
#include "engine/io/ProcessState.h"

namespace VumoStore {

// Called by RegisterScreens() (screens/RegisterScreens.cpp).
void RegisterErrorViews() {
    ReferenceableViewAttribute::Mark<ErrorNoInternetView>();
    ReferenceableViewAttribute::Mark<ErrorNoInternetRetryView>();
    ReferenceableViewAttribute::Mark<ErrorTroubleConnectingView>();
    ReferenceableViewAttribute::Mark<ErrorGenericView>();
    ReferenceableViewAttribute::Mark<ErrorContactUsView>();
    ReferenceableViewAttribute::Mark<WebErrorView>();
}

namespace {

// One maker for the whole process, set through CaptureRequestFunc. The constant below exists so
// that its reset is registered during static initialisation.
WebErrorView::CaptureRequestMaker s_CaptureRequestFunc;
const bool kCaptureRequestReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Services, "screens: web error capture requests",
                                   [] { s_CaptureRequestFunc = nullptr; });

std::string Localized(const char* key, const char* fallback) {
    return VumoLocalization::LocalizationUtil::GetString(key, fallback);
}
} // namespace

std::optional<std::string> ErrorNoInternetView::GetBodyText() {
    return Localized("ErrorNoInternetView.Body.Text", "Oops. No <b>internet connection</b>");
}

// Shares its key with ErrorNoInternetView, so one localized text serves both; only the English
// defaults differ.
std::optional<std::string> ErrorNoInternetRetryView::GetBodyText() {
    return Localized("ErrorNoInternetView.Body.Text", "Oops. No <b>internet connection</b>!");
}

std::optional<std::string> ErrorNoInternetRetryView::GetPrimaryButtonText() {
    return Localized("ErrorNoInternetView.PrimaryButton.Text", "Retry");
}

std::optional<std::string> ErrorTroubleConnectingView::GetBodyText() {
    return Localized("ErrorTroubleConnectingView.Body.Text", "Hmm - we're having <b>trouble connecting</b>.");
}

std::optional<std::string> ErrorTroubleConnectingView::GetPrimaryButtonText() {
    return Localized("ErrorTroubleConnectingView.PrimaryButton.Text", "Retry");
}

std::optional<std::string> ErrorGenericView::GetBodyText() {
    return Localized("ErrorGenericView.Body.Text", "Something went wrong. Please <b>try again</b>!");
}

WebErrorView::CaptureRequestMaker& WebErrorView::CaptureRequestFunc() { return s_CaptureRequestFunc; }

engine::Routine WebErrorView::ShowPage(int pageIndex) { return ShowPageRoutine(SelfRef<WebErrorView>(), pageIndex); }

// Static, with the view passed as a reference by value: the coroutine can outlive the view, and a
// member coroutine would hold only a bare this pointer.
engine::Routine WebErrorView::ShowPageRoutine(engine::Ref<WebErrorView> self, int pageIndex) {
    if (pageIndex >= 0 && pageIndex <= 2) {
        std::shared_ptr<ICaptureErrorRequest> request =
            s_CaptureRequestFunc ? s_CaptureRequestFunc(pageIndex) : nullptr;
        if (request) {
            // The local shared pointer keeps the request alive through the wait. The view may be
            // gone afterwards, hence the second test of self.
            co_await request;
            if (!self) co_return;
            self->ErrorMessageText = request->ErrorResponseText();
        } else {
            engine::Debug::Log("[WebErrorView] No capture requests in this build; page " + std::to_string(pageIndex) +
                               " shows the authored text.");
        }
    }
    // Reached for every page index; one outside 0 to 2 just repaints with the text already held.
    if (self) self->Repaint();
}

} // namespace VumoStore
