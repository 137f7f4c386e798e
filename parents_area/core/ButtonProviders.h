// Button providers of the parents area that leave it or run another flow from it: the link to a
// web page (the grown-up gate first, every time, then the page through the platform; left out
// where there is no page), contact us and the account flows (which bring the parent back on a
// chosen tab), going to a game, and the review request (whose flag hides its row once it has
// been used).
#pragma once

#include "parents_area/Export.h"

#include "parents_area/core/DataProviders.h"
#include "parents_area/core/FeatureFlags.h"

#include <string>

namespace VumoParentsArea {

// Leaving the app for a page or another app: the grown-up gate is asked first, every time (a gate
// passed on the way in does not open the way out); once passed, `open` runs. The parents area
// comes back on `returnTab` whatever the answer. Needs the node's store services; without them
// nothing happens.
PARENTS_AREA_API void LeaveThroughTheGate(engine::GameObject& node, engine::Action open, const std::string& returnTab);

// A link to a web page: "m_UrlDefinition" holds "m_Url", or "m_ConfiguredUrl" naming one of the
// services configuration's policy addresses ("privacyPolicyUrl", "termsOfUseUrl",
// "learnMoreUrl"), and "m_AnalyticLinkName"; "m_ParentsAreaReturnTab" is where the parent comes
// back. As a flag it leaves its row out while there is no web address to open.
class PARENTS_AREA_API UrlButtonDataProvider : public engine::Component,
                                               public IButtonDataProvider,
                                               public IConfigFeatureFlag,
                                               public VumoStore::ITemplateFields {
public:
    std::string m_Url;
    std::string m_ConfiguredUrl;
    std::string m_AnalyticLinkName;
    std::string m_ParentsAreaReturnTab;
    bool m_HasDefinition = false;
    // The page's address: the authored one, else the configured one; empty unless a web address.
    std::string Url() const;
    bool IsEnabled() override { return !Url().empty(); }
    engine::Action ClickAction() override;
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences&) override;
};

class ContactUsButtonDataProvider : public engine::Component,
                                    public IButtonDataProvider,
                                    public VumoStore::ITemplateFields {
public:
    std::string m_ParentsAreaReturnTab;
    engine::Action ClickAction() override;
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences&) override;
};

// Leaves the parents area for a game (the node's "m_ContentIdentifier").
class PARENTS_AREA_API NavigateToContentButtonDataProvider : public engine::Component,
                                                             public IButtonDataProvider,
                                                             public VumoStore::ITemplateFields {
public:
    std::string m_ContentIdentifier;
    engine::Action ClickAction() override;
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences&) override;
};

// Shares an invite to the app through the platform's share sheet, with the link made from the
// invite-link template "m_ShareInviteOneLinkId" (the share settings' default link without one).
class PARENTS_AREA_API InviteFriendsButtonDataProvider : public engine::Component,
                                                         public IButtonDataProvider,
                                                         public VumoStore::ITemplateFields {
public:
    std::string m_ShareInviteOneLinkId;
    engine::Action ClickAction() override;
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences&) override;
};

class PARENTS_AREA_API ReviewUsButtonDataProvider : public engine::Component, public IButtonDataProvider {
public:
    engine::Action ClickAction() override;
};

// On while the review request has not been used.
class PARENTS_AREA_API ReviewUsFeatureFlag : public engine::Component, public IConfigFeatureFlag {
public:
    bool IsEnabled() override;
};

// Sign in, or create an account; back reopens the area on the return tab, completion closes it
// and lets the app carry on.
class SettingsAccountSignInButtonDataProvider : public engine::Component,
                                                public IButtonDataProvider,
                                                public VumoStore::ITemplateFields {
public:
    enum class Kind { SignIn, CreateAccount };
    Kind m_Kind = Kind::SignIn;
    std::string m_ParentsAreaReturnTab;
    engine::Action ClickAction() override;
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences&) override;
};

// The same entry for a family that has no account yet.
class SettingsAccountCreateAccountButtonDataProvider : public SettingsAccountSignInButtonDataProvider {
public:
    SettingsAccountCreateAccountButtonDataProvider() { m_Kind = Kind::CreateAccount; }
};

// Sign out: asks the grown-up first over the parents area; cancelling leaves everything as it
// was, confirming signs out, makes the get-started screen due again and ends the parents area.
class SettingsAccountSignOutButtonDataProvider : public engine::Component, public IButtonDataProvider {
public:
    engine::Action ClickAction() override;
    void RunSignOut();
};

// The account deletion request, its form filled with the signed-in address; closing it reopens
// the parents area on the return tab.
class RequestAccountDeletionButtonDataProvider : public engine::Component,
                                                 public IButtonDataProvider,
                                                 public VumoStore::ITemplateFields {
public:
    std::string m_ParentsAreaReturnTab;
    engine::Action ClickAction() override;
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences&) override;
};

} // namespace VumoParentsArea
