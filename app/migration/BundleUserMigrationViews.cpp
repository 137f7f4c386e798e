/*
 * Connects the flow's views to their templates and passes taps on to the coordinators. For the
 * policies view, ApplyTemplateFields finds the buttons, ticks and links, OnAfterInstantiate points
 * a copy at its own objects, and Repaint attaches the listeners. The two toggle steps hold the
 * state that listeners change and Continue reads. The view decides nothing about the flow: it
 * reports the ticks or the chosen link through its actions.
 */
#include "app/migration/BundleUserMigrationViews.h"

#include "app/bindings/Config/ServicesConfig.h"

#include "screens/core/ReferenceableViewAttribute.h"

#include "framework/core/Localization/LocalizationUtil.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace VumoBundleUserMigration {

namespace {
using VumoStore::ReferenceableViewAttribute;
} // namespace

// Called by RegisterApp() (app/RegisterApp.cpp).
void RegisterBundleUserMigrationViews() {
    // These are the four view types the migration coordinators request loaders for; a view added
    // to the flow belongs in this list.
    ReferenceableViewAttribute::Mark<BundleUserMigrationGetStartedView>();
    ReferenceableViewAttribute::Mark<BundleUserMigrationLegacyAppInfoView>();
    ReferenceableViewAttribute::Mark<BundleUserMigrationUpdatedPoliciesNotAcceptedView>();
    ReferenceableViewAttribute::Mark<BundleUserMigrationUpdatedPoliciesView>();
}

namespace {

// The address of a policy link: the view's own when it has one, else the configured one; only a
// web address counts, so no link is offered when neither is set (nothing leaves the device).
engine::Ref<VumoStore::UrlDefinition> UrlOf(const nlohmann::json& fields, const char* key, const char* linkName,
                                            const std::string& configured) {
    // A value that is not a string is treated like a missing key, so both fall through to the
    // configured address.
    auto it = fields.find(key);
    std::string address = it != fields.end() && it->is_string() ? it->get<std::string>() : std::string();
    if (address.empty()) address = configured;
    // Checked after the fallback, so it covers both sources. An authored text that is not a web
    // address gives no link at all, even when the configured address is a good one.
    if (!PipkinApp::Bindings::ServicesConfig::IsWebAddress(address)) return nullptr;
    auto url = engine::MakeRef<VumoStore::UrlDefinition>();
    url->SetValues(address, linkName);
    return url;
}
} // namespace

// ---- get started ----

std::string BundleUserMigrationGetStartedView::GetStartedText() {
    return VumoLocalization::LocalizationUtil::GetString("AccountGetStarted.GetStartedButton.Text", "Get started");
}

void BundleUserMigrationGetStartedView::Repaint() {
    // The primary button is the get-started button; a tap while the view is busy does nothing.
    PrimaryAction = GetStartedAction ? engine::Action([this] {
        // Tested again at the tap, because OnDestroy clears GetStartedAction while the
        // PrimaryAction built here may still exist.
        if (GetStartedAction) GetStartedAction();
    })
                                     : engine::Action();
    // The base repaint comes after PrimaryAction is set, so that it works with the new action and
    // not the one from the repaint before.
    ActionView::Repaint();
}

void BundleUserMigrationGetStartedView::OnDestroy() {
    ActionView::OnDestroy();
    // Drops the closure and with it the reference to the coordinator that it holds.
    GetStartedAction = nullptr;
}

// ---- updated policies ----

bool BundleUserMigrationUpdatedPoliciesView::HasCompletedUpdatedPolicies() const {
    // A step exists when it has a button or a tick mark. A template with neither for one policy
    // can never be completed: privacy on and terms missing gives false, just as privacy on and
    // terms off does.
    const auto exists = [](const ToggleStep& step) { return step.m_ToggleButton || step.m_TickMark; };
    return exists(m_PrivacyPolicyToggleStep) && exists(m_TermsOfUseToggleStep) && m_PrivacyPolicyToggleStep.m_IsOn &&
           m_TermsOfUseToggleStep.m_IsOn;
}

// Updates this step's mark alone; a full Repaint would replace the button's listeners from inside
// its own click.
void BundleUserMigrationUpdatedPoliciesView::Toggle(ToggleStep& step) {
    step.m_IsOn = !step.m_IsOn;
    RepaintStep(step);
}

void BundleUserMigrationUpdatedPoliciesView::RepaintStep(const ToggleStep& step) {
    // Without a tick mark the step still keeps its state; it just has nothing to show.
    if (step.m_TickMark) step.m_TickMark->SetActive(step.m_IsOn);
}

void BundleUserMigrationUpdatedPoliciesView::SetupLinkButton(const engine::Ref<engine::Button>& button,
                                                             const char* actionContext,
                                                             const engine::Ref<VumoStore::UrlDefinition>& url) {
    if (!button) return;
    // Repaint can run many times on one view. Without this, a tap after three repaints would
    // report the link three times.
    button->onClick().RemoveAllListeners();
    // A policy without an address offers no link to follow.
    button->gameObject()->SetActive(static_cast<bool>(url));
    if (!url) return;
    // Copied into a string so that the listener owns its text.
    std::string context = actionContext;
    button->onClick().AddListener([this, context, url] {
        if (NavigateToUrlAction) NavigateToUrlAction(context, url);
    });
}

void BundleUserMigrationUpdatedPoliciesView::Repaint() {
    // The ticks are read at the tap, not at the repaint, and an incomplete answer is passed on as
    // false so that the coordinator can show its notice.
    PrimaryAction = [this] {
        if (ContinueAction) ContinueAction(HasCompletedUpdatedPolicies());
    };
    ActionView::Repaint();
    // The loop goes over pointers to the members, so the listeners flip the view's own steps and
    // not copies of them.
    for (ToggleStep* step : {&m_PrivacyPolicyToggleStep, &m_TermsOfUseToggleStep}) {
        if (step->m_ToggleButton) {
            step->m_ToggleButton->onClick().RemoveAllListeners();
            step->m_ToggleButton->onClick().AddListener([this, step] { Toggle(*step); });
        }
        // Outside the button test, so that a tick without a button also shows its state.
        RepaintStep(*step);
    }
    SetupLinkButton(m_PrivacyPolicyButton, "Privacy Policy", m_PrivacyPolicyUrlDefinition);
    SetupLinkButton(m_TermsOfUseButton, "Terms of Use", m_TermsOfUseUrlDefinition);
    SetupLinkButton(m_LearnMoreButton, "Learn More", m_LearnMoreUrlDefinition);
}

// A copied view starts with references to the template's objects; Remap exchanges them for the
// copy's own. Without it a tap would change the template's tick. A new button or node field must
// be added here too.
void BundleUserMigrationUpdatedPoliciesView::OnAfterInstantiate(const engine::CloneMap& map) {
    ActionView::OnAfterInstantiate(map);
    for (ToggleStep* step : {&m_PrivacyPolicyToggleStep, &m_TermsOfUseToggleStep}) {
        map.Remap(step->m_ToggleButton);
        map.Remap(step->m_TickMark);
    }
    map.Remap(m_PrivacyPolicyButton);
    map.Remap(m_TermsOfUseButton);
    map.Remap(m_LearnMoreButton);
}

void BundleUserMigrationUpdatedPoliciesView::ApplyTemplateFields(const nlohmann::json& fields,
                                                                 const VumoStore::TemplateReferences& references) {
    ActionView::ApplyTemplateFields(fields, references);
    // Gives null for a missing or non-string path; the code that uses the ticks accepts null.
    const auto node = [&](const char* key) -> engine::Ref<engine::GameObject> {
        auto it = fields.find(key);
        return it != fields.end() && it->is_string() ? references.Node(it->get<std::string>()) : nullptr;
    };
    m_PrivacyPolicyToggleStep.m_ToggleButton = references.Component<engine::Button>(fields, "m_PrivacyPolicyToggle");
    m_PrivacyPolicyToggleStep.m_TickMark = node("m_PrivacyPolicyTick");
    m_TermsOfUseToggleStep.m_ToggleButton = references.Component<engine::Button>(fields, "m_TermsOfUseToggle");
    m_TermsOfUseToggleStep.m_TickMark = node("m_TermsOfUseTick");
    m_PrivacyPolicyButton = references.Component<engine::Button>(fields, "m_PrivacyPolicyButton");
    m_TermsOfUseButton = references.Component<engine::Button>(fields, "m_TermsOfUseButton");
    m_LearnMoreButton = references.Component<engine::Button>(fields, "m_LearnMoreButton");
    // The configured addresses are read when the template is applied, so a later change of
    // configuration does not reach links already made.
    const auto& policies = PipkinApp::Bindings::ServicesConfig::Current().policies;
    m_PrivacyPolicyUrlDefinition = UrlOf(fields, "m_PrivacyPolicyUrl", "Privacy Policy", policies.privacyPolicyUrl);
    m_TermsOfUseUrlDefinition = UrlOf(fields, "m_TermsOfUseUrl", "Terms of Use", policies.termsOfUseUrl);
    m_LearnMoreUrlDefinition = UrlOf(fields, "m_LearnMoreUrl", "Learn More", policies.learnMoreUrl);
}

} // namespace VumoBundleUserMigration
