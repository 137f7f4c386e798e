// The screens of the returning users' flow: the get-started screen, the updated-policies screen
// on which a grown-up ticks both the privacy policy and the terms of use (and may open either, or
// a learn-more page), and two notices (the legacy app's information, policies not accepted). All
// are dialog views; their texts, ticks and links come from their templates. The ticks live only in
// the view, so a policies screen opened again starts with both cleared.
#pragma once

#include "app/Export.h"

#include "screens/core/UrlDefinition.h"
#include "screens/views/ActionView.h"

#include <functional>

namespace VumoBundleUserMigration {

class APP_API BundleUserMigrationGetStartedView : public VumoStore::ActionView {
public:
    engine::Action GetStartedAction;

    virtual std::string GetStartedText();
    std::optional<std::string> GetPrimaryButtonText() override { return GetStartedText(); }
    void Repaint() override;
    void OnDestroy() override;
};

class APP_API BundleUserMigrationLegacyAppInfoView : public VumoStore::ActionView {};
class APP_API BundleUserMigrationUpdatedPoliciesNotAcceptedView : public VumoStore::ActionView {};

// One tick of the policies screen: a toggle button and the tick mark it shows when on.
struct ToggleStep {
    engine::Ref<engine::Button> m_ToggleButton;
    engine::Ref<engine::GameObject> m_TickMark;
    bool m_IsOn = false;
};

class APP_API BundleUserMigrationUpdatedPoliciesView : public VumoStore::ActionView {
public:
    std::function<void(const std::string&, const engine::Ref<VumoStore::UrlDefinition>&)> NavigateToUrlAction;
    engine::ActionT<bool> ContinueAction;

    ToggleStep& PrivacyPolicyToggleStep() { return m_PrivacyPolicyToggleStep; }
    ToggleStep& TermsOfUseToggleStep() { return m_TermsOfUseToggleStep; }
    // The links to read each policy (hidden without an address).
    const engine::Ref<engine::Button>& PrivacyPolicyButton() const { return m_PrivacyPolicyButton; }
    const engine::Ref<engine::Button>& TermsOfUseButton() const { return m_TermsOfUseButton; }
    // Both steps exist and both are on.
    bool HasCompletedUpdatedPolicies() const;
    // Flips a step and shows its tick as it now stands.
    void Toggle(ToggleStep& step);

    void Repaint() override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;
    // Authored: m_PrivacyPolicyToggle, m_PrivacyPolicyTick, m_TermsOfUseToggle, m_TermsOfUseTick,
    // m_PrivacyPolicyButton, m_TermsOfUseButton, m_LearnMoreButton (node paths) and
    // m_PrivacyPolicyUrl, m_TermsOfUseUrl, m_LearnMoreUrl (web addresses; where none is authored
    // the services configuration's policy address is used, and a link without one is hidden); the
    // primary button continues.
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences& references) override;

private:
    static void RepaintStep(const ToggleStep& step);
    void SetupLinkButton(const engine::Ref<engine::Button>& button, const char* actionContext,
                         const engine::Ref<VumoStore::UrlDefinition>& url);

    ToggleStep m_PrivacyPolicyToggleStep;
    ToggleStep m_TermsOfUseToggleStep;
    engine::Ref<engine::Button> m_PrivacyPolicyButton;
    engine::Ref<engine::Button> m_TermsOfUseButton;
    engine::Ref<engine::Button> m_LearnMoreButton;
    engine::Ref<VumoStore::UrlDefinition> m_PrivacyPolicyUrlDefinition;
    engine::Ref<VumoStore::UrlDefinition> m_TermsOfUseUrlDefinition;
    engine::Ref<VumoStore::UrlDefinition> m_LearnMoreUrlDefinition;
};

} // namespace VumoBundleUserMigration
