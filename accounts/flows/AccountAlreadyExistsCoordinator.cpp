/*
 * Shows the screen for an address that already has an account and routes the three choices on it.
 * RunImpl() queues a routine that builds a view loader, and the loader's callback hands the view
 * its actions and the address. Each action records the choice and then calls the matching handler
 * of the flow. Back and sign in are passed on to the owner's actions, while contact support starts
 * another flow. The view writes the address into its localized body text whenever localization is
 * applied.
 */
#include "accounts/flows/AccountAlreadyExistsCoordinator.h"

#include "screens/core/ICoordinatorRunner.h"
#include "screens/core/IStoreFactory.h"
#include "screens/core/ReferenceableViewAttribute.h"
#include "screens/text/LocalizedTextComponent.h"

#include "framework/core/Analytics/AnalyticsService.h"
#include "framework/core/Localization/LocalizationUtil.h"
#include "framework/core/Localization/LocalizedStringDefinition.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace VumoStore::Accounts {

// Called by RegisterAccounts() (accounts/RegisterAccounts.cpp).
void RegisterAccountAlreadyExistsCoordinator() { ReferenceableViewAttribute::Mark<AccountAlreadyExistsView>(); }

namespace {

void Track(const char* action) {
    VumoCore::Analytics::AnalyticsService::TrackEvent("Account Exists Result", {{"Action", action}});
}
} // namespace

void AccountAlreadyExistsView::ApplyLocalization() {
    ActionView::ApplyLocalization();
    auto body = BodyText();
    // The component is looked up once, as soon as there is a body text. The flag remembers the
    // lookup even when it finds nothing, so a body without the component is not searched again.
    if (!m_LookedUp && body) {
        m_BodyLocalizedText = body->GetComponent<LocalizedTextComponent>();
        m_LookedUp = true;
    }
    if (!body || !m_BodyLocalizedText) return;
    const auto& definition = m_BodyLocalizedText->LocalizedStringDefinition();
    if (!definition) return;
    // The view fills this text itself: the component's own fill would drop the address.
    m_BodyLocalizedText->SetMode(LocalizedTextComponent::ExecutionMode::Manual);
    // The address is put into the translated pattern here, so AccountEmail must be set before
    // localization is applied. Setting it later does not change the text until the next pass.
    m_BodyLocalizedText->SetText(VumoLocalization::LocalizationUtil::GetStringFormat(
        definition->Key(), definition->DefaultValue(), {AccountEmail}));
}

engine::Routine AccountAlreadyExistsCoordinator::RunImpl() {
    // The screen runs as a separate routine and this one ends at once. The flow must be owned by a
    // shared pointer, or shared_from_this() throws.
    CoordinatorRunner()->RunNext(RunAccountAlreadyExists(shared_from_this()));
    co_return;
}

void AccountAlreadyExistsCoordinator::OnBack() {
    if (BackAction) BackAction();
}

void AccountAlreadyExistsCoordinator::OnSignIn() {
    if (SignInAction) SignInAction();
}

void AccountAlreadyExistsCoordinator::OnContactUs() {
    auto self = shared_from_this(); // the contact form keeps this flow
    // Closing the contact form calls OnBack(), so the grown-up lands where the owner's back action
    // leads and not on this screen again.
    auto contact =
        CreateContactUsCoordinator([self] { self->OnBack(); }, AccountContactUsCoordinator::ForceOpenViewType::Form,
                                   AccountContactUsForm::IssueType::AccountOrSubscription);
    if (contact) CoordinatorRunner()->RunNext(contact);
}

// Virtual, so a derived flow can supply its own contact flow or return null, in which case
// OnContactUs() starts nothing.
std::shared_ptr<AccountContactUsCoordinator> AccountAlreadyExistsCoordinator::CreateContactUsCoordinator(
    engine::Action closeAction, AccountContactUsCoordinator::ForceOpenViewType forceOpenView,
    AccountContactUsForm::IssueType issueType) {
    auto flow = StoreFactory()->CreateCoordinator<AccountContactUsCoordinator>("");
    flow->CloseAction = std::move(closeAction);
    flow->ForceOpenView = forceOpenView;
    flow->ForceOpenIssueType = issueType;
    return flow;
}

std::shared_ptr<IViewLoader> AccountAlreadyExistsCoordinator::CreateAccountAlreadyExistsViewLoader(
    engine::Action backAction, engine::Action signInAction, engine::Action contactUsAction,
    const std::string& emailAddress) {
    auto loader = StoreFactory()->CreateViewLoader<AccountAlreadyExistsView>();
    // The callback runs once the view has loaded, when the caller's arguments may be gone.
    // Capturing by value copies the actions and the address into it.
    loader->OnViewDidLoadAction = [=](const engine::Ref<AccountAlreadyExistsView>& view) {
        view->BackAction = backAction;
        view->PrimaryAction = signInAction;
        view->SecondaryAction = contactUsAction;
        view->AccountEmail = emailAddress;
    };
    return loader;
}

// The parameter is stored in the coroutine's frame and holds the flow from the moment the routine
// is created, even before the body first runs and takes its own pointer.
engine::Routine AccountAlreadyExistsCoordinator::RunAccountAlreadyExists(std::shared_ptr<void> keepAlive) {
    auto self = shared_from_this();
    auto flow = self; // the views keep their flow
    auto loader = CreateAccountAlreadyExistsViewLoader(
        [flow] {
            Track("Back");
            if (auto self = flow) self->OnBack();
        },
        [flow] {
            Track("Sign In");
            if (auto self = flow) self->OnSignIn();
        },
        [flow] {
            Track("Contact Us");
            if (auto self = flow) self->OnContactUs();
        },
        EmailAddress);
    // After this wait the routine ends, and the flow lives on through the pointers in the view's
    // actions.
    if (loader) co_await CoordinatorRunner()->OpenViewAsCoroutine(loader, true, false);
}

} // namespace VumoStore::Accounts
