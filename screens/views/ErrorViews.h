// The standard error dialogs of the account and parents-area flows: action views whose only own
// behaviour is their localized texts (keys with English defaults; an authored text stays where
// a view names no key). WebErrorView shows an error text the flow hands it, and its pages show
// the account server's own error texts for screen captures: those requests exist only where a
// developer build installs them (with credentials from the developer configuration); without
// them the pages show the authored text.
#pragma once

#include "screens/Export.h"

#include "screens/views/ActionView.h"

#include <functional>
#include <memory>

namespace VumoStore {

class SCREENS_API ErrorNoInternetView : public ActionView {
public:
    std::optional<std::string> GetBodyText() override;
};

class SCREENS_API ErrorNoInternetRetryView : public ActionView {
public:
    std::optional<std::string> GetBodyText() override;
    std::optional<std::string> GetPrimaryButtonText() override;
};

class SCREENS_API ErrorTroubleConnectingView : public ActionView {
public:
    std::optional<std::string> GetBodyText() override;
    std::optional<std::string> GetPrimaryButtonText() override;
};

class SCREENS_API ErrorGenericView : public ActionView {
public:
    std::optional<std::string> GetBodyText() override;
};

class SCREENS_API ErrorContactUsView : public ActionView {};

// A request whose failure text a capture page shows.
class ICaptureErrorRequest : public engine::CustomYieldInstruction {
public:
    virtual std::string ErrorResponseText() const = 0;
};

class SCREENS_API WebErrorView : public ActionView {
public:
    std::optional<std::string> ErrorMessageText;

    std::optional<std::string> GetBodyText() override { return ErrorMessageText; }
    int NumberOfPages() override { return 3; }
    engine::Routine ShowPage(int pageIndex) override;

    // Makes the request of capture page 0, 1 or 2 (account creation for a valid address, for an
    // invalid one, a password sign-in); unset in the shipped app.
    using CaptureRequestMaker = std::function<std::shared_ptr<ICaptureErrorRequest>(int page)>;
    static CaptureRequestMaker& CaptureRequestFunc();

private:
    static engine::Routine ShowPageRoutine(engine::Ref<WebErrorView> self, int pageIndex);
};

} // namespace VumoStore
