// StoreAnalytics: the screen layer's front to the framework's analytics fan-out, with the names
// of the events the shell's flows send, so every flow uses the same ones. The service renames,
// decorates and fans out; a tracker's failure is logged there and never reaches the caller.
// StoreAnalyticsDecorator turns an event's values into text.
#pragma once

#include "screens/Export.h"

#include "framework/core/Analytics/EventInfo.h"

#include <any>
#include <map>
#include <string>

namespace VumoStore {

class SCREENS_API StoreAnalytics {
public:
    static constexpr const char* Event_LinkToPrivacyPolicy = "Store Link To Privacy Policy";
    static constexpr const char* Event_LinkToTermsOfUse = "Store Link To Terms Of Use";
    static constexpr const char* Event_ParentalLockImpression = "Store Parental Lock Impression";
    static constexpr const char* Event_ParentalLockResult = "Store Parental Lock Result";
    static constexpr const char* Event_UpdateAvailableResult = "Store App Update Result";
    static constexpr const char* Event_AccountGetStartedResult = "Get Started Screen Result";
    static constexpr const char* Event_AccountCreationResult = "Create Account Result";
    static constexpr const char* Event_AccountAlreadyExistsResult = "Account Exists Result";
    static constexpr const char* Event_AccountSignInResult = "Account Sign In Result";
    static constexpr const char* Event_AccountPasswordSignInResult = "Account Password Sign In Result";
    static constexpr const char* Event_AccountSingleSignOnConfirmationResult = "Account SSO Result";
    static constexpr const char* Event_AccountOneTimePasscodeSignInResult = "Account OTP Sign In Result";
    static constexpr const char* Event_AccountResetPasswordResult = "Account Reset Password Result";
    static constexpr const char* Event_AccountCreationPitchResult = "New Account Pitch Result";
    static constexpr const char* Event_AccountSignOutResult = "Account Sign Out Result";
    static constexpr const char* Event_AccountChangeEmailResult = "Account Change Email Result";
    static constexpr const char* Event_AccountChangePasswordResult = "Account Change Password Result";
    static constexpr const char* Event_AccountContactUsResult = "Account Contact Us Result";
    static constexpr const char* Event_AccountSingleSignOnConfirmationImpression = "Confirm Account Impression";
    static constexpr const char* Event_SocialShareResult = "Store Social Share Result";
    static constexpr const char* Event_GetStartedImpression = "Get Started Impression";
    static constexpr const char* Event_ParentsAreaImpression = "Parents Area Impression";
    static constexpr const char* Event_ParentsAreaLink = "Parents Area Link";
    static constexpr const char* Event_ParentsAreaResult = "Parents Area Result";

    static void TrackEvent(const std::string& eventName, const VumoCore::Analytics::EventInfo& eventInfo);
    static void SetProperty(const std::string& propertyName, const nlohmann::json& propertyValue);
    static void TimeEvent(const std::string& eventName);
};

class SCREENS_API StoreAnalyticsDecorator {
public:
    // Values of any kind: a live resource reference becomes "<guid> (<file name>)", a list of
    // texts its elements joined with ",", text, numbers and flags their usual text; an absent or
    // unknown value empty text. A null dictionary gives an empty one.
    static std::map<std::string, std::string> DecorateEventInfo(const std::map<std::string, std::any>* eventInfo);
};

} // namespace VumoStore
