/*
 * Builds a list of rows for content that can still be revealed, with an optional header on top,
 * and supplies flags, texts and a more-info view for the same feature. The list module
 * instantiates templates, fills the rows from the content models and waits until the rows have
 * reported that they are painted. A row holds an "add" and an "added" state and cross-fades
 * between them; taps, the header's add-all button and pushes from the model all end in the row's
 * SwitchState. Rows must be painted before they can switch, because painting sets the current
 * state.
 */
#include "parents_area/view/ProgressiveDisclosure.h"

#include "parents_area/view/DownloadList.h"
#include "parents_area/view/GraphicMultiplexer.h"

#include "parents_area/content/ContentModels.h"

#include "screens/core/ICoordinatorRunner.h"
#include "screens/core/IStoreFactory.h"
#include "screens/core/ReferenceableViewAttribute.h"

#include "framework/core/Localization/LocalizationUtil.h"

#include "framework/presentation/UI/MeshGraphic.h"

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <memory>

namespace VumoParentsArea {

namespace {
// An empty path gives null without asking Resources. The list module handles both null templates:
// without a header template it builds no header, and without a row template it counts the rows as
// done without making them.
engine::Ref<engine::GameObject> LoadTemplate(const std::string& path) {
    return path.empty() ? nullptr : engine::Resources::Load<engine::GameObject>(path);
}
// Null when the object has no provider as well as when the provider has no model, so callers need
// one check for both cases.
std::shared_ptr<IProjectContentModel> ModelOf(engine::GameObject& go) {
    auto provider = go.GetComponent<IProjectContentModelDataProvider>();
    return provider ? provider->ProjectContentModel() : nullptr;
}
} // namespace

// [SECTION] Providers and flag -----------------------------------------------------------------------

engine::Ref<engine::GameObject> ProgressiveDisclosureListViewElementDataProvider::ProgressiveDisclosureListHeader() {
    return LoadTemplate(m_ProgressiveDisclosureListHeader);
}

engine::Ref<engine::GameObject> ProgressiveDisclosureListViewElementDataProvider::
    ProgressiveDisclosureListViewElement() {
    return LoadTemplate(m_ProgressiveDisclosureListViewElement);
}

std::function<std::string(std::int64_t)> ProgressiveDisclosureListViewElementDataProvider::LocalizedDownloadSizeFunc() {
    return m_DownloadSize.ByteSizeFormatFunc();
}

void ProgressiveDisclosureListViewElementDataProvider::ApplyTemplateFields(const nlohmann::json& fields,
                                                                           const VumoStore::TemplateReferences&) {
    m_ProgressiveDisclosureListHeader = fields.value("m_ProgressiveDisclosureListHeader", std::string());
    m_ProgressiveDisclosureListViewElement = fields.value("m_ProgressiveDisclosureListViewElement", std::string());
    m_DownloadSize = LocalizedText::Read(fields, "m_DownloadSize");
}

bool ProgressiveDisclosureContentExistsFeatureFlag::IsEnabled() {
    auto model = ModelOf(*gameObject());
    // A missing model, a missing list function and an empty list all count as "does not exist".
    // With an empty list, for example, the flag is off under ProgressiveDisclosureContentExists
    // and on under the opposite condition.
    const bool exists =
        model && model->UndisclosedContentModelListFunc && !model->UndisclosedContentModelListFunc().empty();
    return m_Condition == Condition::ProgressiveDisclosureContentExists ? exists : !exists;
}

void ProgressiveDisclosureContentExistsFeatureFlag::ApplyTemplateFields(const nlohmann::json& fields,
                                                                        const VumoStore::TemplateReferences&) {
    // Only the number 1 selects the negated condition; a missing field or another number falls
    // back to "exists".
    m_Condition = fields.value("m_Condition", 0) == 1 ? Condition::ProgressiveDisclosureContentDoesNotExist
                                                      : Condition::ProgressiveDisclosureContentExists;
}

// [SECTION] Row states -------------------------------------------------------------------------------

void AbstractProgressiveDisclosureContentState::Repaint() {
    // Painting hides the state. The row then fades one state in, so the two are not shown together
    // after a repaint.
    if (auto container = Container()) container->SetActive(false);
}

engine::Routine AbstractProgressiveDisclosureContentState::RunFadeInAnimation(bool isAnimating) {
    return Fade(isAnimating, 0, 1);
}

engine::Routine AbstractProgressiveDisclosureContentState::RunFadeOutAnimation(bool isAnimating) {
    return Fade(isAnimating, 1, 0);
}

// Serves both directions: the target alpha decides whether the state ends up shown and clickable
// or hidden. With animated false the coroutine never suspends and goes straight to the end result.
engine::Routine AbstractProgressiveDisclosureContentState::Fade(bool animated, float from, float to) {
    WillFadeIn();
    if (auto container = Container()) container->SetActive(true);
    if (animated && m_CanvasGroup) {
        float elapsed = 0;
        // A length of zero skips the loop, so the division below never sees it. Fading out from 1
        // to 0 over 0.5 seconds, at 0.125 elapsed the ratio is 0.25 and the alpha 1 + 0.25 * -1 =
        // 0.75.
        while (elapsed < m_FadeAnimationLength) {
            m_CanvasGroup->SetAlpha(from + std::clamp(elapsed / m_FadeAnimationLength, 0.0f, 1.0f) * (to - from));
            co_await engine::NextFrame();
            elapsed += engine::Time::deltaTime();
        }
    }
    // The loop stops before it has set the final value, so the exact target is written here. This
    // also covers the unanimated case.
    if (m_CanvasGroup) m_CanvasGroup->SetAlpha(to);
    if (m_Button) {
        // Clearing first keeps a state that fades in repeatedly from collecting several click
        // listeners, which would run OnClick more than once per tap. The listener is added after
        // the fade, when the state is fully visible.
        m_Button->onClick().RemoveAllListeners();
        if (to > 0) m_Button->onClick().AddListener(this, &AbstractProgressiveDisclosureContentState::OnClick);
    }
    if (to <= 0) {
        if (auto container = Container()) container->SetActive(false);
    } else {
        DidFadeIn();
    }
}

void AbstractProgressiveDisclosureContentState::ApplyTemplateFields(const nlohmann::json& fields,
                                                                    const VumoStore::TemplateReferences& references) {
    if (auto path = fields.find("m_Container"); path != fields.end() && path->is_string())
        m_Container = references.Node(*path);
    if (m_Container == gameObject()) m_Container = nullptr; // never hold our own object
    m_Button = references.Component<engine::Button>(fields, "m_Button");
    m_CanvasGroup = references.Component<engine::CanvasGroup>(fields, "m_CanvasGroup");
    // A missing field keeps the length the member already has.
    m_FadeAnimationLength = fields.value("m_FadeAnimationLength", m_FadeAnimationLength);
}

void AbstractProgressiveDisclosureContentState::OnAfterInstantiate(const engine::CloneMap& map) {
    // Rows are clones of a template, so the references must be moved to the clone's own nodes;
    // otherwise a row would fade and hide parts of the template.
    map.Remap(m_Container);
    map.Remap(m_Button);
    map.Remap(m_CanvasGroup);
}

void AddProgressiveDisclosureContentState::OnClick() {
    // Asks for the add first, then switches the row at once instead of waiting for the model to
    // report the new state. The row assigns both actions in its Repaint.
    if (AddContentAction) AddContentAction();
    if (SwitchStateAction) SwitchStateAction(ContentDownloadState::AddedContent);
}

// [SECTION] Header and row ---------------------------------------------------------------------------

void ContentProgressiveDisclosureHeader::Repaint(engine::Action complete) {
    // Replaces the button's listeners, so repainting does not stack them. The action is captured
    // by value: one assigned after Repaint does not reach the button until the next Repaint.
    auto bind = [](const engine::Ref<engine::Button>& button, const engine::Action& action) {
        if (!button) return;
        button->onClick().RemoveAllListeners();
        button->onClick().AddListener([action] {
            if (action) action();
        });
    };
    bind(m_InfoButton, RequestInfoAction);
    bind(m_AddAllButton, RequestAddAllAction);
    if (complete) complete();
}

void ContentProgressiveDisclosureHeader::ApplyTemplateFields(const nlohmann::json& fields,
                                                             const VumoStore::TemplateReferences& references) {
    AbstractViewElement::ApplyTemplateFields(fields, references);
    m_InfoButton = references.Component<engine::Button>(fields, "m_InfoButton");
    m_AddAllButton = references.Component<engine::Button>(fields, "m_AddAllButton");
}

void ContentProgressiveDisclosureHeader::OnAfterInstantiate(const engine::CloneMap& map) {
    AbstractViewElement::OnAfterInstantiate(map);
    map.Remap(m_InfoButton);
    map.Remap(m_AddAllButton);
}

// Looks up the state components from the nodes read out of the template, and keeps them once
// found. Repaint, SwitchState and AddContent call it first, so none of them depends on another
// having run before.
void ContentProgressiveDisclosureViewElement::FindStates() {
    if (!m_AddState && m_AddStateNode)
        m_AddState = m_AddStateNode->GetComponent<AddProgressiveDisclosureContentState>();
    if (!m_AddedState && m_AddedStateNode)
        m_AddedState = m_AddedStateNode->GetComponent<AddedProgressiveDisclosureContentState>();
}

engine::ActionT<ContentDownloadState> ContentProgressiveDisclosureViewElement::UpdateDownloadContentStateAction() {
    // The action is handed to the content model, which may outlive the row. The weak reference
    // turns a late call into a no-op instead of a call on a destroyed row.
    engine::WeakRef<ContentProgressiveDisclosureViewElement> weak(
        gameObject()->GetComponent<ContentProgressiveDisclosureViewElement>());
    return [weak](ContentDownloadState state) {
        if (auto self = weak.Lock()) self->SwitchState(state);
    };
}

void ContentProgressiveDisclosureViewElement::Repaint(engine::Action complete) {
    FindStates();
    PaintGame();
    if (m_AddState) {
        // The add state's actions are copied in here, so RequestContentAddAction must be set on
        // the row before it is painted.
        m_AddState->SwitchStateAction = UpdateDownloadContentStateAction();
        if (auto add = m_AddState.As<IAddContentProgressiveDisclosureContentState>())
            add->AddContentAction = RequestContentAddAction;
        m_AddState->Repaint();
    }
    if (m_AddedState) m_AddedState->Repaint();
    // A painted row starts in the add state, shown without animation. Setting m_CurrentState is
    // also what allows SwitchState and AddContent to act from now on.
    m_CurrentState = m_AddState;
    if (m_CurrentState) StartCoroutine(m_CurrentState->RunFadeInAnimation(false));
    if (complete) complete();
}

void ContentProgressiveDisclosureViewElement::SwitchState(ContentDownloadState state) {
    FindStates();
    engine::Ref<IProgressiveDisclosureContentState> target;
    // Every state other than AddedContent maps to the add state, including Unknown.
    if (state == ContentDownloadState::AddedContent) target = m_AddedState;
    else target = m_AddState;
    // Requests are dropped, not queued, while the row is inactive or unpainted, when the target
    // state is missing, or when it is already current. OnEnable asks for the state again to catch
    // up on what was dropped while inactive.
    if (!gameObject()->activeInHierarchy() || !m_CurrentState || !target || target == m_CurrentState) return;
    // The shared name means a new switch replaces a running one, so two of them never drive the
    // fades at once.
    StopCoroutine("Switch");
    StartCoroutine("Switch", Switch(target));
}

// Fades run one after the other, out and then in, each with its own state's length. The target is
// taken by value because the coroutine goes on after SwitchState has returned and its local is
// gone.
engine::Routine ContentProgressiveDisclosureViewElement::Switch(
    engine::Ref<IProgressiveDisclosureContentState> target) {
    m_Switching = true;
    // Must be read before m_CurrentState is overwritten, or the old state would never be faded
    // out.
    auto previous = m_CurrentState;
    // The target is current from the start, so a second request for it is already answered.
    m_CurrentState = target;
    if (previous) co_await previous->RunFadeOutAnimation(true);
    co_await target->RunFadeInAnimation(true);
    m_Switching = false;
}

// Already true while the fade to "added" is running, since Switch sets the current state before it
// starts fading.
bool ContentProgressiveDisclosureViewElement::IsShowingAdded() const {
    return m_CurrentState && m_AddedState &&
           m_CurrentState == engine::Ref<IProgressiveDisclosureContentState>(m_AddedState);
}

// The route for the header's add-all button. Rows that are not in the add state are left alone, so
// content already shown as added is not requested a second time.
void ContentProgressiveDisclosureViewElement::AddContent() {
    FindStates();
    if (!m_CurrentState || !m_AddState || m_CurrentState != engine::Ref<IProgressiveDisclosureContentState>(m_AddState))
        return;
    if (RequestContentAddAction) RequestContentAddAction();
    SwitchState(ContentDownloadState::AddedContent);
}

void ContentProgressiveDisclosureViewElement::OnEnable() {
    // During a row's first activation nothing happens: the state function is not set yet, and
    // SwitchState needs a painted row. Later activations bring the row in line with its model.
    if (ContentDownloadStateFunc) SwitchState(ContentDownloadStateFunc());
}

void ContentProgressiveDisclosureViewElement::ApplyTemplateFields(const nlohmann::json& fields,
                                                                  const VumoStore::TemplateReferences& references) {
    GameRowViewElement::ApplyTemplateFields(fields, references);
    if (auto path = fields.find("m_AddState"); path != fields.end() && path->is_string())
        m_AddStateNode = references.Node(*path);
    if (auto path = fields.find("m_AddedState"); path != fields.end() && path->is_string())
        m_AddedStateNode = references.Node(*path);
}

void ContentProgressiveDisclosureViewElement::OnAfterInstantiate(const engine::CloneMap& map) {
    GameRowViewElement::OnAfterInstantiate(map);
    map.Remap(m_AddState);
    map.Remap(m_AddedState);
    map.Remap(m_AddStateNode);
    map.Remap(m_AddedStateNode);
    // A clone counts as unpainted until its own Repaint has run. Keeping the value would let it
    // start a switch from a state of the object it was cloned from.
    m_CurrentState = nullptr;
}

// [SECTION] List -------------------------------------------------------------------------------------

std::string ContentProgressiveDisclosureListModule::GetLocalizedDownloadSize(
    const engine::Ref<IProgressiveDisclosureListViewElementDataProvider>& provider, std::int64_t bytes) {
    // Without a provider or a format function the size is an empty string, so the row still gets
    // built.
    auto func = provider ? provider->LocalizedDownloadSizeFunc() : nullptr;
    return func ? func(bytes) : std::string();
}

void ContentProgressiveDisclosureListModule::OnInfoButtonClick() {
    auto button = Provider<IButtonDataProvider>();
    if (!button) return;
    if (auto click = button->ClickAction()) click();
}

void ContentProgressiveDisclosureListModule::Repaint(engine::Action complete) {
    // Ends an unfinished build before starting the next, since two running builds would both add
    // rows to the same container.
    StopCoroutine("Build");
    StartCoroutine("Build", Build(std::move(complete)));
}

// Clears the old list, makes the header, then makes the rows and waits for them. Every way out of
// the coroutine calls complete, also when there is nothing to build, so that a caller waiting for
// the paint is not held up.
engine::Routine ContentProgressiveDisclosureListModule::Build(engine::Action complete) {
    auto list = Provider<IProgressiveDisclosureListViewElementDataProvider>();
    if (!list) {
        if (complete) complete();
        co_return;
    }
    for (auto& row : m_ViewElementList)
        if (auto go = row->ElementObject()) engine::Object::Destroy(go);
    // Destroying the objects does not empty the list, so the references are dropped too; add-all
    // would otherwise go through rows of the previous build.
    m_ViewElementList.clear();
    if (m_Header)
        if (auto go = m_Header->ElementObject()) engine::Object::Destroy(go);
    m_Header = nullptr;
    auto container = Container();
    engine::WeakRef<ContentProgressiveDisclosureListModule> weak(
        gameObject()->GetComponent<ContentProgressiveDisclosureListModule>());
    // The header is made before the model is looked at, so it appears even when there are no rows.
    if (auto headerTemplate = list->ProgressiveDisclosureListHeader()) {
        auto copy = engine::Object::Instantiate(headerTemplate, container->transform(), false);
        copy->SetActive(true);
        m_Header = copy->GetComponent<IProgressiveDisclosureListHeader>();
        if (m_Header) {
            m_Header->SetRequestInfoAction([weak] {
                if (auto self = weak.Lock()) self->OnInfoButtonClick();
            });
            m_Header->SetRequestAddAllAction([weak] {
                // The row list is read at the moment of the tap, so rows made after the header are
                // included. The loop walks a copy because an add action may lead to a rebuild,
                // which clears the member list.
                if (auto self = weak.Lock())
                    for (auto& row : std::vector(self->m_ViewElementList)) row->AddContent();
            });
        }
        // Comes after the two setters because the header binds its buttons to the actions it holds
        // while painting. No completion is passed, as the build does not wait for the header.
        if (auto element = copy->GetComponent<IViewElement>()) element->Repaint(nullptr);
    }
    auto project = Provider<IProjectContentModelDataProvider>();
    auto model = project ? project->ProjectContentModel() : nullptr;
    if (!model || !model->UndisclosedContentModelListFunc) {
        if (complete) complete();
        co_return;
    }
    auto models = model->UndisclosedContentModelListFunc();
    // Sorted before instantiating, since the rows are added to the container in this order.
    ContentDownloadListModule::SortByName(models);
    // Shared with the rows' completion callbacks, which can still fire after this coroutine was
    // stopped by a new Repaint; a local counter would be gone by then.
    auto done = std::make_shared<int>(0);
    const int expected = static_cast<int>(models.size());
    auto rowTemplate = list->ProgressiveDisclosureListViewElement();
    for (auto& content : models) {
        if (!rowTemplate) {
            // Skipped content still counts as done, or the wait at the end would never finish.
            // With three models and one unusable row, one count comes from the skip and two from
            // the callbacks, which makes the expected three.
            ++*done;
            continue;
        }
        auto copy = engine::Object::Instantiate(rowTemplate, container->transform(), false);
        copy->SetActive(true);
        auto row = copy->GetComponent<IProgressiveDisclosureListViewElement>();
        auto element = copy->GetComponent<IViewElement>();
        if (!row || !element) {
            engine::Debug::LogWarning("[Parents Area] The reveal list's row template is no reveal row.");
            engine::Object::Destroy(copy);
            ++*done;
            continue;
        }
        row->SetLocalizedGameName(content->LocalizedName());
        row->SetAppIconGraphicalAsset(content->AppIconGraphicalAsset());
        row->SetLocalizedGameSize(GetLocalizedDownloadSize(list, content->DownloadSizeInBytes()));
        // The row's state function must not keep the model alive. Once the model is gone it
        // answers Unknown, which SwitchState treats as the add state.
        std::weak_ptr<IContentModel> weakModel = content;
        row->SetContentDownloadStateFunc([weakModel] {
            auto m = weakModel.lock();
            return m ? m->GetContentDownloadState() : ContentDownloadState::Unknown;
        });
        // Links both directions before painting: the row can ask the model for the add, and the
        // model can push a new state to the row. The push replaces whatever action the model held,
        // such as one for a row of an earlier build.
        row->SetRequestContentAddAction(content->RequestContentAddAction);
        content->UpdateDownloadContentStateAction = row->UpdateDownloadContentStateAction();
        m_ViewElementList.push_back(row);
        // The callback may run at once or some frames later; the loop below copes with both, and
        // an empty list passes it without waiting a frame.
        element->Repaint([done] { ++*done; });
    }
    while (*done < expected) co_await engine::NextFrame();
    if (complete) complete();
}

std::vector<engine::Ref<ContentProgressiveDisclosureViewElement>> ContentProgressiveDisclosureListModule::Rows() const {
    std::vector<engine::Ref<ContentProgressiveDisclosureViewElement>> rows;
    // Rows of another implementation are left out, so the result can be shorter than the list
    // itself.
    for (auto& row : m_ViewElementList)
        if (auto concrete = row.As<ContentProgressiveDisclosureViewElement>()) rows.push_back(concrete);
    return rows;
}

// [SECTION] Footers ----------------------------------------------------------------------------------

std::string ContentFooterProgressiveDisclosureTextDataProvider::PrimaryText() {
    auto model = ModelOf(*gameObject());
    // A missing model or count function counts as 0, which still gives the text. A negative total
    // gives an empty string.
    const int total = model && model->GetTotalContentCountFunc ? model->GetTotalContentCountFunc() : 0;
    return total < 0 ? std::string() : ContentText();
}

std::optional<std::string> ProgressiveDisclosureMoreInfoView::GetBodyText() {
    // Zero is a valid count and gets its own text; a negative count or an unset body means no body
    // text at all.
    if (ContentCount < 0 || !m_Body.IsSet()) return std::nullopt;
    // The count is used twice: as a number it picks the plural form, and as a string it fills the
    // placeholder, so 3 selects the form for three and inserts "3".
    return VumoLocalization::LocalizationUtil::GetPluralStringFormat(m_Body.m_Key, m_Body.m_DefaultValue, ContentCount,
                                                                     {std::to_string(ContentCount)});
}

void ProgressiveDisclosureMoreInfoView::ApplyTemplateFields(const nlohmann::json& fields,
                                                            const VumoStore::TemplateReferences& references) {
    VumoStore::ActionView::ApplyTemplateFields(fields, references);
    m_Body = LocalizedText::Read(fields, "m_Body");
}

engine::Action ProgressiveDisclosureMoreInfoButtonDataProvider::ClickAction() {
    // Everything is looked up when the button is tapped, so the count is the one at that moment.
    // Without a factory or a runner the tap does nothing; without a model the view opens with a
    // count of 0.
    return [this] {
        auto services = gameObject()->GetComponent<IStoreServicesDataProvider>();
        auto factory = services ? services->StoreFactory() : nullptr;
        auto runner = services ? services->CoordinatorRunner() : nullptr;
        if (!factory || !runner) return;
        auto models = gameObject()->GetComponent<IProjectContentModelDataProvider>();
        auto model = models ? models->ProjectContentModel() : nullptr;
        const int count = model && model->GetTotalContentCountFunc ? model->GetTotalContentCountFunc() : 0;
        auto back = services->StoreRunParentsAreaAction();
        // Copied to a local so that the view's callbacks hold the tab themselves and do not need
        // this provider, which belongs to the screen being left.
        const std::string tab = m_ParentsAreaReturnTab;
        auto loader = factory->CreateViewLoader<ProgressiveDisclosureMoreInfoView>();
        // Must be set before OpenView, as the view gets its count and actions from here once it
        // has loaded.
        loader->OnViewDidLoadAction = [count, back, tab](const engine::Ref<ProgressiveDisclosureMoreInfoView>& view) {
            view->ContentCount = count;
            view->CloseAction = [back, tab] {
                if (back) back(tab);
            };
            // Both actions lead back to the parents area on the stored tab. The copy has to follow
            // the assignment of CloseAction, or it would be empty.
            view->PrimaryAction = view->CloseAction;
        };
        runner->OpenView(loader, true, false);
    };
}

namespace {
using VumoStore::ViewTemplate;
} // namespace

// Called by RegisterParentsArea() (parents_area/RegisterParentsArea.cpp).
void RegisterProgressiveDisclosure() {
    // The chain stops at the first registration that returns false, and the components after it
    // are then not registered. The comma expression around Mark yields true whatever Mark does, so
    // it runs between the registrations without ending the chain.
    ViewTemplate::RegisterComponent<ProgressiveDisclosureMoreInfoView>() &&
        (VumoStore::ReferenceableViewAttribute::Mark<ProgressiveDisclosureMoreInfoView>(), true) &&
        ViewTemplate::RegisterComponent<ProgressiveDisclosureMoreInfoButtonDataProvider>() &&
        ViewTemplate::RegisterComponent<ProgressiveDisclosureListViewElementDataProvider>() &&
        ViewTemplate::RegisterComponent<ProgressiveDisclosureContentExistsFeatureFlag>() &&
        ViewTemplate::RegisterComponent<AddProgressiveDisclosureContentState>() &&
        ViewTemplate::RegisterComponent<AddedProgressiveDisclosureContentState>() &&
        ViewTemplate::RegisterComponent<ContentProgressiveDisclosureHeader>() &&
        ViewTemplate::RegisterComponent<ContentProgressiveDisclosureViewElement>() &&
        ViewTemplate::RegisterComponent<ContentProgressiveDisclosureListModule>() &&
        ViewTemplate::RegisterComponent<ContentFooterModule>() &&
        ViewTemplate::RegisterComponent<ContentFooterProgressiveDisclosureTextDataProvider>();
}

} // namespace VumoParentsArea
