// IStoreFacade: the single entry point through which scenes and menus open the shell's flows,
// close them, and move between the app's start-up scenes. StoreFacade.h implements it.
#pragma once

#include "screens/Export.h"

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"

#include <any>
#include <string>

namespace VumoStore {

class IStoreModel;

// The openers return void, so the call itself gives no result; the action parameters are the way
// back to the caller. The methods are pure virtual: adding one obliges each concrete
// implementation to define it.
class SCREENS_API IStoreFacade {
public:
    virtual ~IStoreFacade() = default;
    virtual engine::Ref<IStoreModel> StoreModel() const = 0;
    // A runner exists and no flow runs or view is open.
    virtual bool IsReady() const = 0;
    // Both callbacks share one type, so swapped arguments still compile: exit comes first, then
    // complete.
    virtual void OpenAndGoToOnBoarding(const std::string& context, engine::Action exitAction,
                                       engine::Action completeAction) = 0;
    virtual void OpenAndGoToPostOnboarding(const std::string& context, engine::Action exitAction,
                                           engine::Action completeAction) = 0;
    // Three actions of one type in the order pass, fail, cancel; the compiler cannot catch a
    // mix-up.
    virtual void OpenAndGotoParentalLock(const std::string& context, engine::Action passAction,
                                         engine::Action failAction, engine::Action cancelAction) = 0;
    virtual void OpenAndGoToSocialShare(const std::string& context, engine::Action closeAction,
                                        engine::Action successAction) = 0;
    virtual void OpenAndGoToUpdateAvailable(const std::string& context, engine::Action impressionAction,
                                            engine::Action exitAction, engine::Action closeAction,
                                            bool showActivityIndicator) = 0;
    virtual void OpenAndGoToAccountSignIn(const std::string& context, engine::Action backAction,
                                          engine::Action completeAction, engine::Action createAccountAction) = 0;
    virtual void OpenAndGoToContactUs(const std::string& context, engine::Action closeAction) = 0;
    // The three strings are context, event name and URL, in that order; a swap compiles.
    virtual void OpenAndGoToURL(const std::string& context, const std::string& eventName, const std::string& url,
                                engine::Action closeAction) = 0;
    // The content action receives a std::any, so its receiver must cast to the exact type stored:
    // a reference any_cast to another type throws std::bad_any_cast. It arrives by const
    // reference, so copy what must outlive the call.
    virtual void OpenAndGoToParentsArea(const std::string& context, engine::Action closeAction,
                                        engine::Action closeAndContinueAction, engine::Action signOutAction,
                                        engine::ActionT<const std::any&> navigateToContentAction,
                                        const std::string& deepLinkIdentifiers) = 0;
    virtual void OpenAndGotoCrossAppNavigation(const std::string& context, engine::Action closeAction) = 0;
    // Returns nothing, so the call itself does not tell whether anything was closed.
    virtual void CloseIfNotBusy(engine::Action closeAction) = 0;
    // Not const, unlike IsReady, so it cannot be asked through a const facade.
    virtual bool CanNavigateToAppOnboarding() = 0;
    virtual void NavigateToAppOnboarding() = 0;
    virtual std::string GetAppTitleGuid() = 0;
    virtual bool CanNavigateToAppTitle() = 0;
    virtual void NavigateToAppTitle() = 0;
    virtual void NavigateToSceneAfterSessionInactivity() = 0;
};

} // namespace VumoStore
