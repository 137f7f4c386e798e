#include "accounts/flows/AccountAlreadyExistsCoordinator.h"

#include "screens/core/ICoordinatorRunner.h"
#include "screens/core/IStoreFactory.h"
#include "screens/core/ReferenceableViewAttribute.h"
#include "screens/text_and_forms/LocalizedTextComponent.h"

#include "framework/core/Analytics/AnalyticsService.h"
#include "framework/core/Localization/LocalizationUtil.h"
#include "framework/core/Localization/LocalizedStringDefinition.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace VumoStore::Accounts {

namespace {
const bool kRegistered = (ReferenceableViewAttribute::Mark<AccountAlreadyExistsView>(), true);

void Track(const char* action) {
    VumoCore::Analytics::AnalyticsService::TrackEvent("Account Exists Result", {{"Action", action}});
}
} // namespace

void AccountAlreadyExistsView::ApplyLocalization() {
    ActionView::ApplyLocalization();
    auto body = BodyText();
    if (!m_LookedUp && body) {
        m_BodyLocalizedText = body->GetComponent<LocalizedTextComponent>();
        m_LookedUp = true;
    }
    if (!body || !m_BodyLocalizedText) return;
    const auto& definition = m_BodyLocalizedText->LocalizedStringDefinition();
    if (!definition) return;
    SetBodyText(VumoLocalization::LocalizationUtil::GetStringFormat(definition->Key(), definition->DefaultValue(),
                                                                    {AccountEmail}));
}

engine::Routine AccountAlreadyExistsCoordinator::RunImpl() {
    CoordinatorRunner()->RunNext(RunAccountAlreadyExists());
    co_return;
}

void AccountAlreadyExistsCoordinator::OnBack() {
    if (BackAction) BackAction();
}

void AccountAlreadyExistsCoordinator::OnSignIn() {
    if (SignInAction) SignInAction();
}

void AccountAlreadyExistsCoordinator::OnContactUs() {
    std::weak_ptr<AccountAlreadyExistsCoordinator> weak = weak_from_this();
    auto flow = CreateContactUsCoordinator(
        [weak] {
            if (auto self = weak.lock()) self->OnBack();
        },
        AccountContactUsCoordinator::ForceOpenViewType::Form, AccountContactUsForm::IssueType::AccountOrSubscription);
    if (flow) CoordinatorRunner()->RunNext(flow);
}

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
    loader->OnViewDidLoadAction = [=](const engine::Ref<AccountAlreadyExistsView>& view) {
        view->BackAction = backAction;
        view->PrimaryAction = signInAction;
        view->SecondaryAction = contactUsAction;
        view->AccountEmail = emailAddress;
    };
    return loader;
}

engine::Routine AccountAlreadyExistsCoordinator::RunAccountAlreadyExists() {
    auto self = shared_from_this();
    std::weak_ptr<AccountAlreadyExistsCoordinator> weak = self;
    auto loader = CreateAccountAlreadyExistsViewLoader(
        [weak] {
            Track("Back");
            if (auto self = weak.lock()) self->OnBack();
        },
        [weak] {
            Track("Sign In");
            if (auto self = weak.lock()) self->OnSignIn();
        },
        [weak] {
            Track("Contact Us");
            if (auto self = weak.lock()) self->OnContactUs();
        },
        EmailAddress);
    if (loader) co_await CoordinatorRunner()->OpenViewAsCoroutine(loader, true, false);
}

} // namespace VumoStore::Accounts
