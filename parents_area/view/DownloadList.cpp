/*
 * Builds the list of downloadable games and drives its rows through their download states. The
 * list module sorts the content models by name, clones a row template for them and wires both
 * directions: a row reads state and progress from its model and sends it requests, while the model
 * pushes state changes and errors back. A row keeps one state object as current and changes it in
 * a coroutine that fades the old one out and the new one in. Download and removal requests leave
 * from a state object that has finished fading in, so a click first changes the state. A row's
 * actions and texts must be set before its Repaint, which hands them to the state objects, and
 * Repaint must come before the first switch.
 */
#include "parents_area/view/DownloadList.h"

#include "parents_area/view/GraphicMultiplexer.h"

#include "parents_area/core/FeatureFlags.h"

#include "screens/core/ICoordinatorRunner.h"
#include "screens/core/IStoreFactory.h"
#include "screens/core/ReferenceableViewAttribute.h"
#include "screens/core/ViewLoader.h"
#include "screens/text/LocalizedTextComponent.h"
#include "screens/widgets/ButtonLongPress.h"
#include "screens/widgets/DownloadSpinner.h"

#include "framework/core/Localization/CultureLibrary.h"
#include "framework/core/Localization/Locale.h"
#include "framework/core/Localization/LocalizationUtil.h"

#include "framework/presentation/UI/MeshGraphic.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace VumoParentsArea {

namespace {
// The names double as the values of the template field "m_State", so renaming one here breaks the
// templates that use it. States without a case of their own, such as Unknown, share the default
// name.
const char* StateFieldName(ContentDownloadState s) {
    switch (s) {
    case ContentDownloadState::Refreshing: return "Refreshing";
    case ContentDownloadState::DownloadRequired: return "DownloadRequired";
    case ContentDownloadState::InDownloadQueue: return "InDownloadQueue";
    case ContentDownloadState::Downloading: return "Downloading";
    case ContentDownloadState::DownloadError: return "DownloadError";
    case ContentDownloadState::RemoveDownload: return "RemoveDownload";
    case ContentDownloadState::RemovingDownload: return "RemovingDownload";
    default: return "RemoveDownloadDisabled";
    }
}

// Inverts StateFieldName by trying the eight states that own a name. "Downloading" gives
// Downloading; a name that matches none gives Unknown.
ContentDownloadState StateFromName(const std::string& name) {
    for (auto s : {ContentDownloadState::Refreshing, ContentDownloadState::DownloadRequired,
                   ContentDownloadState::InDownloadQueue, ContentDownloadState::Downloading,
                   ContentDownloadState::DownloadError, ContentDownloadState::RemoveDownload,
                   ContentDownloadState::RemovingDownload, ContentDownloadState::RemoveDownloadDisabled})
        if (name == StateFieldName(s)) return s;
    return ContentDownloadState::Unknown;
}
// Puts a text of the list's node on the index-th text under `node`, taking it from the text's own
// localization so a language change does not put the template's text back. An empty text keeps
// the template's.
void ApplyText(const engine::Ref<engine::GameObject>& node, size_t index, const std::string& value) {
    // An index past the last text is ignored, so a template with fewer texts than expected keeps
    // working. Inactive nodes are searched too, because tooltips and cancel buttons are hidden
    // while their texts are set.
    if (!node || value.empty()) return;
    auto texts = node->GetComponentsInChildren<engine::Text>(true);
    if (index >= texts.size()) return;
    auto& text = texts[index];
    if (auto localized = text->gameObject()->GetComponent<VumoStore::LocalizedTextComponent>()) {
        // Manual mode goes first, so that the localization component works from the text handed to
        // it next and not from its own setting.
        localized->SetMode(VumoStore::LocalizedTextComponent::ExecutionMode::Manual);
        localized->SetText(value);
    }
    text->SetText(value);
}
} // namespace

// [SECTION] State objects ----------------------------------------------------------------------------

void AbstractDownloadContentState::Repaint() {
    // A repaint starts from everything hidden; Fade is what activates the container again.
    if (auto container = Container()) container->SetActive(false);
    if (m_CancelObject) m_CancelObject->SetActive(false);
    if (m_CancelObject && !m_CancelDownloadComponent) {
        // Components of later nodes are not there yet when the template reads this one's fields.
        if (!m_ButtonLongPress)
            m_ButtonLongPress = gameObject()->GetComponentInChildren<VumoStore::ButtonLongPress>(true);
        // Added once per state object: later repaints find m_CancelDownloadComponent set and
        // merely renew its action and disarm the hold.
        m_CancelDownloadComponent = gameObject()->AddComponent<CancelDownloadComponent>();
        m_CancelDownloadComponent->Init(m_ButtonLongPress, m_Button, m_CancelObject);
    }
    if (m_CancelDownloadComponent) {
        // A cast across to the sibling interface: just the states that implement it have a cancel
        // action to pass on. The row must therefore fill CancelDownloadContentAction before it
        // calls this Repaint.
        if (auto cancelable = dynamic_cast<ICancelableDownloadContentState*>(this))
            m_CancelDownloadComponent->CancelDownloadAction = cancelable->CancelDownloadContentAction;
        // Only a state fully shown lets a hold reveal the button.
        if (m_ButtonLongPress) m_ButtonLongPress->LongPressAction = nullptr;
    }
}

bool AbstractDownloadContentState::IsShowingCancel() const { return m_CancelObject && m_CancelObject->activeSelf(); }

// Serves both directions: Fade(true, 1, 0) hides the state and Fade(true, 0, 1) shows it.
// WillFadeIn runs at the start of both, while DidFadeIn is kept for the end of a fade whose final
// alpha is above 0.
engine::Routine AbstractDownloadContentState::Fade(bool animated, float startAlpha, float endAlpha) {
    m_Fading = true;
    WillFadeIn();
    if (auto container = Container()) container->SetActive(true);
    if (m_CancelDownloadComponent) {
        // During the fade the cancel button is hidden and a hold does nothing; ArmLongPress below
        // restores the hold once the state is fully visible.
        m_CancelDownloadComponent->HideCancelDownloadButton();
        if (m_ButtonLongPress) m_ButtonLongPress->LongPressAction = nullptr;
    }
    if (animated) co_await FadeAlpha(m_CanvasGroup, startAlpha, endAlpha, m_FadeAnimationLength);
    // Sets the end value exactly, and is the sole alpha change when the fade is not animated.
    if (m_CanvasGroup) m_CanvasGroup->SetAlpha(endAlpha);
    m_Fading = false;
    // A cancel button belongs to its cancel control, which keeps it wired.
    const bool ownButton = m_Button && !m_CancelDownloadComponent;
    if (endAlpha <= 0) {
        // The container is switched off after the alpha reaches 0, not before, or the fade-out
        // would not be seen.
        if (auto container = Container()) container->SetActive(false);
        if (ownButton) m_Button->onClick().RemoveAllListeners();
    } else {
        if (ownButton) {
            // Old listeners go first because a state can fade in many times; otherwise a third
            // showing would call OnClick three times for one click.
            m_Button->onClick().RemoveAllListeners();
            m_Button->onClick().AddListener(this, &AbstractDownloadContentState::OnClick);
        }
        if (m_CancelDownloadComponent) m_CancelDownloadComponent->ArmLongPress();
        // Comes last, since an override may send the real request, and by then the button and the
        // cancel control are ready.
        DidFadeIn();
    }
}

void AbstractDownloadContentState::ApplyTemplateFields(const nlohmann::json& fields,
                                                       const VumoStore::TemplateReferences& references) {
    // A missing field leaves m_State as it was. An unmatched name makes it Unknown, and
    // StateObject does not look for that state, so the row would not show such an object.
    if (auto state = fields.find("m_State"); state != fields.end() && state->is_string())
        m_State = StateFromName(*state);
    m_Button = references.Component<engine::Button>(fields, "m_Button");
    // The canvas group is taken from the state's own node, not from a template field. Without one,
    // Fade still switches the container on and off but sets no alpha.
    m_CanvasGroup = gameObject()->GetComponent<engine::CanvasGroup>();
    m_FadeAnimationLength = fields.value("m_FadeAnimationLength", DefaultFadeSeconds);
    m_ButtonLongPress = references.Component<VumoStore::ButtonLongPress>(fields, "m_ButtonLongPress");
    if (auto path = fields.find("m_CancelObject"); path != fields.end() && path->is_string())
        m_CancelObject = references.Node(*path);
}

void AbstractLoadingIndicatorDownloadContentState::Start() {
    if (m_DownloadSpinner) m_DownloadSpinner->SetAlpha(1);
}

void AbstractLoadingIndicatorDownloadContentState::ApplyTemplateFields(
    const nlohmann::json& fields, const VumoStore::TemplateReferences& references) {
    // The base reads the shared fields first; this class adds just the spinner.
    AbstractDownloadContentState::ApplyTemplateFields(fields, references);
    m_DownloadSpinner = references.Component<VumoStore::DownloadSpinner>(fields, "m_DownloadSpinner");
}

// Asks for no download itself. The row fades in the queue state, whose DidFadeIn sends the
// request.
void DownloadRequiredDownloadContentState::OnClick() {
    if (SwitchStateAction) SwitchStateAction(ContentDownloadState::InDownloadQueue);
}

// The request goes out once the queue state is fully shown. If the switch is stopped during its
// fades, this is not reached and nothing is requested.
void InQueueDownloadContentStateContentState::DidFadeIn() {
    if (DownloadContentAction) DownloadContentAction();
}

void ProgressBarDownloadContentState::SetProgress(float progress) {
    if (auto ring = ProgressRing()) ring->SetProgress(progress);
}

engine::Ref<CircularProgressBarComponent> ProgressBarDownloadContentState::ProgressRing() const {
    // Looked up on each call and among inactive children as well, so progress can be set while the
    // container is still hidden.
    return gameObject()->GetComponentInChildren<CircularProgressBarComponent>(true);
}

// The base runs first and hides the container. The row assigns PrimaryMesh before calling this, so
// the mesh is in place before the first fade.
void DownloadErrorDownloadContentState::Repaint() {
    AbstractDownloadContentState::Repaint();
    ApplyPrimaryMesh();
}

// Applied again at each fade, which also covers a PrimaryMesh assigned after the last repaint.
void DownloadErrorDownloadContentState::WillFadeIn() { ApplyPrimaryMesh(); }

void DownloadErrorDownloadContentState::ApplyPrimaryMesh() {
    auto container = m_Container ? m_Container : gameObject();
    // Without a configured mesh the template's own texts stay visible as the error look.
    if (!PrimaryMesh || !container) return;
    // The configured error look replaces the template's text.
    for (auto& text : container->GetComponentsInChildren<engine::Text>(true)) text->gameObject()->SetActive(false);
    // A mesh graphic already below the container is reused, inactive or not; a node is made when
    // there is none. This keeps repeated calls from stacking graphics.
    auto graphic = container->GetComponentInChildren<VumoUI::MeshGraphic>(true);
    if (!graphic) {
        auto node = engine::GameObject::Create("ErrorMesh");
        auto rect = node->AddComponent<engine::RectTransform>();
        rect->SetParent(container->transform(), false);
        // Anchors from (0,0) to (1,1) with a zero size delta stretch the node over the whole
        // container, whatever its size.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetSizeDelta({0, 0});
        graphic = FittedMeshGraphic(node);
    }
    graphic->SetMesh(PrimaryMesh);
    graphic->gameObject()->SetActive(true);
}

void RemoveDownloadContentState::OnClick() {
    // In a row built by the list module this hides the removal tooltips of all rows before the
    // question is asked.
    if (RemoveDownloadAction) RemoveDownloadAction();
    // The confirmation may be answered after the row is destroyed, for example by a repaint of the
    // list; the weak reference then turns the answer into a no-op.
    engine::WeakRef<RemoveDownloadContentState> weak(SelfRef<RemoveDownloadContentState>());
    engine::Action proceed = [weak] {
        auto self = weak.Lock();
        if (self && self->SwitchStateAction) self->SwitchStateAction(ContentDownloadState::RemovingDownload);
    };
    // With a confirmation action the switch waits for its callback; without one removal starts
    // right away.
    if (ConfirmRemovalAction) ConfirmRemovalAction(proceed);
    else proceed();
}

// The actual removal request. It is tied to the end of the fade-in, so the removing state is on
// screen before the model starts work.
void RemovingDownloadContentState::DidFadeIn() {
    if (RemoveContentAction) RemoveContentAction();
}

// [SECTION] The row ----------------------------------------------------------------------------------

engine::Ref<DownloadContentState> ContentDownloadViewElement::StateObject(ContentDownloadState state) const {
    // Three states have no look of their own and borrow the RemoveDownloadDisabled object. Since a
    // vanished model reports Unknown, its row ends up there as well.
    if (state == ContentDownloadState::Unknown || state == ContentDownloadState::AddContent ||
        state == ContentDownloadState::AddedContent)
        state = ContentDownloadState::RemoveDownloadDisabled;
    for (auto& s : m_States)
        if (s->m_State == state) return s;
    // Null means the template has no object for this state; SwitchState then keeps what is shown.
    return nullptr;
}

ContentDownloadState ContentDownloadViewElement::ShownState() const {
    // During a switch this still names the old state until its fade-out ends. Before the first
    // Repaint it is Unknown.
    return m_Current ? m_Current->m_State : ContentDownloadState::Unknown;
}

void ContentDownloadViewElement::Repaint(engine::Action complete) {
    PaintGame();
    // Collected again on each repaint and including inactive nodes, because hidden states must be
    // wired too.
    m_States = gameObject()->GetComponentsInChildren<DownloadContentState>(true);
    engine::WeakRef<ContentDownloadViewElement> weak(gameObject()->GetComponent<ContentDownloadViewElement>());
    for (auto& s : m_States) {
        // The refreshing state gets no switch action, so it cannot move the row on; the row leaves
        // it when the model or the list asks for another state.
        if (s->m_State != ContentDownloadState::Refreshing)
            s->SwitchStateAction = [weak](ContentDownloadState next) {
                if (auto self = weak.Lock()) self->SwitchState(next);
            };
        // Copied by value: a later change of IsFirstViewElement reaches the states at the next
        // repaint.
        const bool first = IsFirstViewElement;
        s->IsFirstViewElementFunc = [first] { return first; };
        // The interface casts give a state just the requests it can send. The actions are copied
        // here, so replacing one on the row later has no effect until it is repainted.
        if (auto d = s.As<IDownloadableDownloadContentState>()) d->DownloadContentAction = RequestContentDownloadAction;
        if (auto c = s.As<ICancelableDownloadContentState>())
            c->CancelDownloadContentAction = RequestCancelContentAction;
        if (auto r = s.As<IRemovableDownloadContentState>()) r->RemoveContentAction = RequestContentRemovalAction;
        if (auto remove = s.As<RemoveDownloadContentState>()) {
            remove->RemoveDownloadAction = UpdateRemoveDownloadTooltipAction;
            remove->ConfirmRemovalAction = ConfirmRemovalAction;
        }
        if (auto error = s.As<IPrimaryMeshOverride>()) error->PrimaryMesh = DownloadErrorMesh;
        // Follows the wiring because it passes the cancel action to the cancel control and uses
        // the error mesh.
        s->Repaint();
    }
    ApplyListTexts();
    if (m_RemoveTooltip) m_RemoveTooltip->SetActive(false);
    // The tooltip control sits on the remove state's node but measures the row, hence the row's
    // rect and layout element. It needs both that state and a tooltip in the template, and is
    // added once.
    if (auto remove = StateObject(ContentDownloadState::RemoveDownload);
        remove && m_RemoveTooltip && !m_RemoveDownloadComponent) {
        m_RemoveDownloadComponent = remove->gameObject()->AddComponent<RemoveDownloadComponent>();
        m_RemoveDownloadComponent->m_RowRectTransform = gameObject()->GetComponent<engine::RectTransform>();
        m_RemoveDownloadComponent->m_RowLayoutElement = gameObject()->GetComponent<engine::LayoutElement>();
        m_RemoveDownloadComponent->m_TooltipArrowRectTransform = m_RemoveTooltipArrow;
        m_RemoveDownloadComponent->Init(m_RemoveTooltip);
    }
    // The row starts in the refreshing state without animation. Having a current state is also
    // what makes SwitchState accept requests.
    m_Current = StateObject(ContentDownloadState::Refreshing);
    if (m_Current) StartCoroutine(m_Current->Fade(false, 0, 1));
    if (complete) complete();
}

void ContentDownloadViewElement::SwitchState(ContentDownloadState state) {
    // Requests to a hidden row are dropped, not queued; OnEnable asks for the state again when the
    // row returns.
    if (!gameObject()->activeSelf() || !gameObject()->activeInHierarchy() || !m_Current) return;
    auto target = StateObject(state);
    // Switching to the state already shown would only make it blink. While an error is showing the
    // same target is accepted, because the error state takes its place and the row has to come
    // back from it.
    if (!target || (target == m_Current && !m_IsShowingError)) return;
    // One named routine holds the pending switch, so the latest request wins. With Downloading
    // requested during the wait for an error and RemoveDownload after it, the row goes to
    // RemoveDownload.
    StopCoroutine("Switch");
    StartCoroutine("Switch", Switch(target));
}

// Waits frame by frame until an error display is over, then fades. m_Current changes between the
// two fades, so a switch stopped during the fade-out leaves the old state as current and the next
// switch fades that one out.
engine::Routine ContentDownloadViewElement::Switch(engine::Ref<DownloadContentState> target) {
    while (m_IsShowingError) co_await engine::NextFrame();
    if (m_Current) {
        // The tooltip goes without animation before the fade, so it does not hang over a button
        // that is disappearing.
        if (m_Current->m_State == ContentDownloadState::RemoveDownload) ForceHideRemoveDownloadTooltip(false);
        co_await m_Current->Fade(true, 1, 0);
    }
    m_Current = target;
    co_await m_Current->Fade(true, 0, 1);
    // The tooltip is attached to the visible remove state, so it waits for the end of the fade-in.
    if (m_Current->m_State == ContentDownloadState::RemoveDownload) ShowRemoveTooltip();
}

void ContentDownloadViewElement::ShowErrorState() {
    if (!gameObject()->activeSelf() || !gameObject()->activeInHierarchy()) return;
    m_IsShowingError = true;
    // A second error during the display neither restarts the fades nor lengthens the hold.
    if (m_ErrorRunning) return;
    m_ErrorRunning = true;
    // Stops a running switch, so that two routines do not fade the same state objects at once.
    StopCoroutine("Switch");
    StartCoroutine("Error", ErrorDisplay());
}

engine::Routine ContentDownloadViewElement::ErrorDisplay() {
    if (m_Current) co_await m_Current->Fade(true, 1, 0);
    m_Current = StateObject(ContentDownloadState::DownloadError);
    if (m_Current) co_await m_Current->Fade(true, 0, 1);
    float held = 0;
    // Adds up frame times, so the hold lasts at least ErrorDisplaySeconds and ends on a frame
    // boundary. It begins after the fade-in, which does not count towards it.
    while (held < ErrorDisplaySeconds) {
        co_await engine::NextFrame();
        held += engine::Time::deltaTime();
    }
    // Both flags are cleared before SwitchState, or the new switch would wait for an error that is
    // already over.
    m_ErrorRunning = false;
    m_IsShowingError = false;
    // The model is asked now and not when the error began, so changes made during the display are
    // respected.
    if (ContentDownloadStateFunc) SwitchState(ContentDownloadStateFunc());
}

// Catches up with state changes that SwitchState dropped while the row was hidden. An enable
// before the first Repaint has no current state and does nothing.
void ContentDownloadViewElement::OnEnable() {
    if (!ContentDownloadStateFunc || !m_Current) return;
    engine::Debug::Log("[Parents Area] Row " + LocalizedGameName + " shown again");
    SwitchState(ContentDownloadStateFunc());
}

engine::ActionT<ContentDownloadState> ContentDownloadViewElement::UpdateDownloadContentStateAction() {
    engine::WeakRef<ContentDownloadViewElement> weak(gameObject()->GetComponent<ContentDownloadViewElement>());
    // Handed to the content model, which can outlive the row; a call after the row is gone does
    // nothing.
    return [weak](ContentDownloadState state) {
        if (auto self = weak.Lock()) self->SwitchState(state);
    };
}

engine::Action ContentDownloadViewElement::ErrorDownloadContentStateAction() {
    engine::WeakRef<ContentDownloadViewElement> weak(gameObject()->GetComponent<ContentDownloadViewElement>());
    return [weak] {
        if (auto self = weak.Lock()) self->ShowErrorState();
    };
}

engine::Action ContentDownloadViewElement::ForceHideRemoveDownloadTooltipAction() {
    engine::WeakRef<ContentDownloadViewElement> weak(gameObject()->GetComponent<ContentDownloadViewElement>());
    return [weak] {
        if (auto self = weak.Lock()) self->ForceHideRemoveDownloadTooltip(true);
    };
}

void ContentDownloadViewElement::OnDisable() {
    // Its routines stop with it: an error display cut short must not leave later switches waiting.
    m_IsShowingError = false;
    m_ErrorRunning = false;
    ForceHideRemoveDownloadTooltip(false);
}

void ContentDownloadViewElement::Update() {
    // Polled each frame, but just while the downloading state is current; other states cost one
    // comparison.
    if (!m_Current || m_Current->m_State != ContentDownloadState::Downloading || !ContentDownloadProgressFunc) return;
    // A model value outside the range is cut to it: 1.2 becomes 1.0 and -0.1 becomes 0.
    const float progress = std::clamp(ContentDownloadProgressFunc(), 0.0f, 1.0f);
    if (auto shown = m_Current.As<IProgressDownloadContentState>()) shown->SetProgress(progress);
    // The state's ring gets the plain value, while the bar follows a smoothed one that carries
    // over from frame to frame.
    m_SmoothedProgress = SmoothProgress(m_SmoothedProgress, progress);
    // The scale is the fraction itself: 0.4 draws the bar at 40 percent of its full width.
    if (m_ProgressBar) m_ProgressBar->SetLocalScale({m_SmoothedProgress, 1, 1});
}

void ContentDownloadViewElement::ApplyListTexts() {
    // Texts are addressed by their order below the node: the first of the tooltip is its message,
    // the second its call to action. Reordering them in the template swaps the two.
    for (auto& s : m_States) ApplyText(s->m_CancelObject, 0, LocalizedCancelDownload);
    ApplyText(m_RemoveTooltip, 0, LocalizedRemoveDownloadToolTip);
    ApplyText(m_RemoveTooltip, 1, LocalizedRemoveDownloadToolTipCTA);
}

void ContentDownloadViewElement::ShowRemoveTooltip() {
    if (m_RemoveDownloadComponent) m_RemoveDownloadComponent->Show();
}

void ContentDownloadViewElement::ForceHideRemoveDownloadTooltip(bool animate) {
    if (m_RemoveDownloadComponent) m_RemoveDownloadComponent->Hide(animate);
}

void ContentDownloadViewElement::ApplyTemplateFields(const nlohmann::json& fields,
                                                     const VumoStore::TemplateReferences& references) {
    GameRowViewElement::ApplyTemplateFields(fields, references);
    m_ProgressBar = references.Component<engine::RectTransform>(fields, "m_ProgressBar");
    if (auto path = fields.find("m_RemoveTooltip"); path != fields.end() && path->is_string())
        m_RemoveTooltip = references.Node(*path);
    m_RemoveTooltipArrow = references.Component<engine::RectTransform>(fields, "m_RemoveTooltipArrow");
}

// [SECTION] The list ---------------------------------------------------------------------------------

namespace {

// The collator of the language tag ("de", "pt-BR"), else of the root locale; null without one.
UCollator* OpenCollator(const std::string& languageTag) {
    const VumoLocalization::CultureLibrary& lib = VumoLocalization::Culture();
    if (!lib.available()) return nullptr;
    const std::string id = VumoLocalization::LocaleIdOf(languageTag);
    for (const char* locale : {id.c_str(), ""}) {
        // Reset for each locale, because ICU functions return at once when they are given a status
        // that already failed.
        UErrorCode status = U_ZERO_ERROR;
        UCollator* collator = lib.collatorOpen(locale, &status);
        // U_SUCCESS also accepts ICU's warnings, so a collator that fell back to a more general
        // locale is used. The caller owns the result and has to close it with collatorClose.
        if (U_SUCCESS(status) && collator) return collator;
        if (collator) lib.collatorClose(collator);
    }
    return nullptr;
}

} // namespace

void ContentDownloadListModule::SortByName(std::vector<std::shared_ptr<IContentModel>>& models) {
    // Names sort by their bytes where ICU's collation is missing.
    const VumoLocalization::CultureLibrary& lib = VumoLocalization::Culture();
    // The pointer closes the collator when sorting ends, also on an exception. A null collator is
    // fine: unique_ptr does not call its deleter for null.
    std::unique_ptr<UCollator, decltype(lib.collatorClose)> collator(
        OpenCollator(VumoLocalization::Locale::Current().Identifier()), lib.collatorClose);
    // A stable sort keeps models with equal names in the order the model list gave them, so rows
    // do not trade places between repaints.
    std::stable_sort(models.begin(), models.end(), [&](const auto& a, const auto& b) {
        const std::string x = a->LocalizedName(), y = b->LocalizedName();
        // Byte order puts capitals before small letters: "Zebra" comes before "apple", as 'Z' is
        // 0x5A and 'a' is 0x61.
        if (!collator) return x < y;
        UErrorCode s = U_ZERO_ERROR;
        return lib.compareUtf8(collator.get(), x.data(), static_cast<int32_t>(x.size()), y.data(),
                               static_cast<int32_t>(y.size()), &s) == UCOL_LESS;
    });
}

// Loads on first use and remembers the outcome, a failure included. A missing template is thus
// searched for and logged once, and callers may ask repeatedly at no cost.
engine::Ref<engine::GameObject> DownloadListViewElementDataProvider::DownloadListViewElement() {
    if (!m_Looked && !m_DownloadListViewElement.empty()) {
        m_Template = engine::Resources::Load<engine::GameObject>(m_DownloadListViewElement);
        if (!m_Template) engine::Debug::LogWarning("[Parents Area] No row template " + m_DownloadListViewElement);
    }
    m_Looked = true;
    return m_Template;
}

void DownloadListViewElementDataProvider::ApplyTemplateFields(const nlohmann::json& fields,
                                                              const VumoStore::TemplateReferences&) {
    m_DownloadListViewElement = fields.value("m_DownloadListViewElement", std::string());
    m_DownloadSize = LocalizedText::Read(fields, "m_DownloadSize");
    m_CancelDownload = LocalizedText::Read(fields, "m_CancelDownload");
    m_RemoveDownloadToolTip = LocalizedText::Read(fields, "m_RemoveDownloadToolTip");
    m_RemoveDownloadToolTipCTA = LocalizedText::Read(fields, "m_RemoveDownloadToolTipCTA");
    if (auto mesh = fields.find("m_DownloadErrorMesh"); mesh != fields.end() && mesh->is_string()) {
        // Unlike the row template, the mesh is loaded while the fields are read, so a bad path is
        // logged even if the list is not opened.
        m_DownloadErrorMesh = engine::Resources::Load<engine::Mesh>(mesh->get<std::string>());
        if (!m_DownloadErrorMesh) engine::Debug::LogWarning("[Parents Area] No error mesh " + mesh->get<std::string>());
    }
}

void ContentDownloadListModule::Repaint(engine::Action complete) {
    // Rows of an earlier repaint are destroyed before new ones are made, or the list would grow
    // with each repaint.
    for (auto& row : m_ViewElementList)
        if (auto go = row->ElementObject()) engine::Object::Destroy(go);
    m_ViewElementList.clear();
    auto provider = Provider<IProjectContentModelDataProvider>();
    auto model = provider ? provider->ProjectContentModel() : nullptr;
    // The node's row template and texts, else the list's own.
    auto list = Provider<IDownloadListViewElementDataProvider>();
    // A provider whose template is missing or failed to load also falls back to the list's own row
    // template.
    auto rowTemplate = list && list->DownloadListViewElement() ? list->DownloadListViewElement() : m_RowTemplate;
    const auto sizeText = list ? list->LocalizedDownloadSizeFunc() : m_DownloadSize.ByteSizeFormatFunc();
    if (!rowTemplate || !model || !model->DisclosedContentModelListFunc) {
        if (!rowTemplate) engine::Debug::LogWarning("[Parents Area] The downloads list has no row template.");
        // Completion is reported on this early exit too, so a caller waiting for the repaint is
        // not left hanging.
        if (complete) complete();
        return;
    }
    auto models = model->DisclosedContentModelListFunc();
    SortByName(models);
    engine::WeakRef<ContentDownloadListModule> weak(gameObject()->GetComponent<ContentDownloadListModule>());
    for (auto& content : models) {
        if (!content) continue;
        auto copy = engine::Object::Instantiate(rowTemplate, Container()->transform(), false);
        // The template may be a node kept inactive in the list, and its copy would start out
        // inactive as well.
        copy->SetActive(true);
        auto row = copy->GetComponent<IDownloadListViewElement>();
        if (!row) {
            engine::Debug::LogWarning("[Parents Area] The downloads list's row template is no download row.");
            // The copy is already parented to the list, so it must be removed when it turns out
            // not to be a row.
            engine::Object::Destroy(copy);
            continue;
        }
        row->SetLocalizedGameName(content->LocalizedName());
        row->SetAppIconGraphicalAsset(content->AppIconGraphicalAsset());
        row->SetLocalizedGameSize(sizeText ? sizeText(content->DownloadSizeInBytes()) : std::string());
        // The row's closures do not keep the model alive. Once it is gone, state reads as Unknown,
        // progress as 0 and requests do nothing.
        std::weak_ptr<IContentModel> weakModel(content);
        row->SetContentDownloadStateFunc([weakModel] {
            auto m = weakModel.lock();
            return m ? m->GetContentDownloadState() : ContentDownloadState::Unknown;
        });
        row->SetContentDownloadProgressFunc([weakModel] {
            auto m = weakModel.lock();
            return m ? m->GetContentDownloadProgress() : 0.0f;
        });
        row->SetRequestContentDownloadAction([weakModel] {
            if (auto m = weakModel.lock()) m->RequestContentDownload();
        });
        row->SetRequestContentRemovalAction([weakModel] {
            if (auto m = weakModel.lock()) m->RequestContentRemoval();
        });
        row->SetRequestCancelContentAction([weakModel] {
            if (auto m = weakModel.lock()) m->RequestCancelContent();
        });
        if (auto concrete = row.As<ContentDownloadViewElement>(); concrete && list) {
            concrete->LocalizedCancelDownload = list->LocalizedCancelDownload();
            concrete->LocalizedRemoveDownloadToolTip = list->LocalizedRemoveDownloadToolTip();
            concrete->LocalizedRemoveDownloadToolTipCTA = list->LocalizedRemoveDownloadToolTipCTA();
        }
        // Without store services there is nothing to open a dialog with, so the action stays unset
        // and the remove state proceeds unasked.
        if (auto concrete = row.As<ContentDownloadViewElement>(); concrete && Provider<IStoreServicesDataProvider>())
            concrete->ConfirmRemovalAction = [weak, name = content->LocalizedName()](engine::Action proceed) {
                if (auto self = weak.Lock()) self->ConfirmRemoval(name, proceed);
            };
        if (list) row->SetDownloadErrorMesh(list->DownloadErrorMesh());
        row->SetUpdateRemoveDownloadTooltipAction([weak] {
            if (auto self = weak.Lock()) self->UpdateRemoveDownloadTooltip();
        });
        // True for the first row that was really built: contents skipped above have added nothing
        // to the list.
        row->SetIsFirstViewElement(m_ViewElementList.empty());
        auto switchState = row->UpdateDownloadContentStateAction();
        content->UpdateDownloadContentStateAction = [weak, switchState](ContentDownloadState state) {
            // These three states are where a download or removal comes to rest, so the downloaded
            // count may have changed. Passing states such as Downloading send no event.
            if (state == ContentDownloadState::DownloadRequired || state == ContentDownloadState::RemoveDownload ||
                state == ContentDownloadState::RemoveDownloadDisabled)
                if (auto self = weak.Lock()) self->SendDownloadedContentCountChangeEvent();
            // The event goes out before the row begins to fade, and goes out even if the row is
            // hidden and ignores the switch.
            if (switchState) switchState(state);
        };
        content->ErrorDownloadContentStateAction = row->ErrorDownloadContentStateAction();
        m_ViewElementList.push_back(row);
        // Placed after all the setters, whose values it copies into the state objects, and before
        // the switch below, which is ignored while the row has no current state.
        if (auto element = copy->GetComponent<IViewElement>()) element->Repaint(nullptr);
        // A model that already knows its state shows it at once.
        if (switchState) switchState(content->GetContentDownloadState());
    }
    if (complete) complete();
}

std::vector<engine::Ref<ContentDownloadViewElement>> ContentDownloadListModule::Rows() const {
    std::vector<engine::Ref<ContentDownloadViewElement>> rows;
    // Rows that implement the interface in some other class are left out, so the result can be
    // shorter than the list.
    for (auto& row : m_ViewElementList)
        if (auto concrete = row.As<ContentDownloadViewElement>()) rows.push_back(concrete);
    return rows;
}

void ContentDownloadListModule::UpdateRemoveDownloadTooltip() {
    // Covers each row, including the one that was clicked, so no tooltip is left open anywhere in
    // the list.
    for (auto& row : m_ViewElementList)
        if (auto hide = row->ForceHideRemoveDownloadTooltipAction()) hide();
}

std::optional<std::string> RemoveDownloadConfirmationView::GetTitleText() {
    // {0} takes the game's name: with "Chess" the text given here reads "Remove Chess?".
    return VumoLocalization::LocalizationUtil::GetStringFormat("ParentsArea.RemoveView.Title", "Remove {0}?",
                                                               {AsFormatArgument(GameName)});
}

void ContentDownloadListModule::ConfirmRemoval(const std::string& gameName, engine::Action proceed) {
    auto services = Provider<IStoreServicesDataProvider>();
    auto factory = services ? services->StoreFactory() : nullptr;
    auto runner = services ? services->CoordinatorRunner() : nullptr;
    // Lacking either the factory or the runner, removal goes ahead without a question, as if it
    // had been confirmed.
    if (!factory || !runner) {
        if (proceed) proceed();
        return;
    }
    auto loader = factory->CreateViewLoader<RemoveDownloadConfirmationView>();
    loader->OnViewDidLoadAction = [runner, gameName, proceed](const engine::Ref<RemoveDownloadConfirmationView>& view) {
        view->GameName = gameName;
        // Closing or going back drops the request: proceed is not called and the row stays in its
        // present state.
        view->CloseAction = [runner] { runner->CloseIfNotBusy(); };
        view->BackAction = view->CloseAction;
        // Confirming hands proceed to the runner together with the close request, in place of
        // calling it here.
        view->PrimaryAction = [runner, proceed] { runner->CloseIfNotBusy(proceed, false); };
    };
    runner->OpenView(loader, true, true);
}

void ContentDownloadListModule::SendDownloadedContentCountChangeEvent() {
    auto provider = Provider<IProjectContentModelDataProvider>();
    auto model = provider ? provider->ProjectContentModel() : nullptr;
    auto proxy = Provider<EventSenderProxy>();
    // Without a way to count downloads, or without a proxy to send through, there is no event. The
    // other two figures are optional and are reported as 0.
    if (!model || !model->GetDownloadedContentCountFunc || !proxy) return;
    DownloadedContentCountChangedEvent event;
    event.TotalContentCount = model->GetTotalContentCountFunc ? model->GetTotalContentCountFunc() : 0;
    event.DownloadedContentCount = model->GetDownloadedContentCountFunc();
    event.TotalDownloadedContentSize =
        model->GetTotalDownloadedContentSizeFunc ? model->GetTotalDownloadedContentSizeFunc() : 0;
    proxy->SendEvent(event);
}

void ContentDownloadListModule::ApplyTemplateFields(const nlohmann::json& fields,
                                                    const VumoStore::TemplateReferences& references) {
    AbstractViewElement::ApplyTemplateFields(fields, references);
    if (auto path = fields.find("m_RowTemplate"); path != fields.end() && path->is_string())
        m_RowTemplate = references.Node(*path);
    m_DownloadSize = LocalizedText::Read(fields, "m_DownloadSize");
}

// [SECTION] Copies ---------------------------------------------------------------------------------

void AbstractDownloadContentState::OnAfterInstantiate(const engine::CloneMap& map) {
    // A cloned row still refers to the template's nodes; Remap points these fields to their
    // counterparts in the copy. A new reference to a node inside the template needs its own line
    // here, or the copies would act on the template.
    map.Remap(m_ButtonLongPress);
    map.Remap(m_CancelObject);
    map.Remap(m_CancelDownloadComponent);
    map.Remap(m_Container);
    map.Remap(m_Button);
    map.Remap(m_CanvasGroup);
}

void AbstractLoadingIndicatorDownloadContentState::OnAfterInstantiate(const engine::CloneMap& map) {
    // The base must be called as well, or the shared references would stay on the template.
    AbstractDownloadContentState::OnAfterInstantiate(map);
    map.Remap(m_DownloadSpinner);
}

void ContentDownloadViewElement::OnAfterInstantiate(const engine::CloneMap& map) {
    GameRowViewElement::OnAfterInstantiate(map);
    // The list of states and the current state are not remapped, because Repaint fills both from
    // the copy's own children.
    map.Remap(m_ProgressBar);
    map.Remap(m_RemoveTooltip);
    map.Remap(m_RemoveTooltipArrow);
    map.Remap(m_RemoveDownloadComponent);
}

void ContentDownloadListModule::OnAfterInstantiate(const engine::CloneMap& map) {
    AbstractViewElement::OnAfterInstantiate(map);
    map.Remap(m_RowTemplate);
}

namespace {
using VumoStore::ViewTemplate;
} // namespace

// Called by RegisterParentsArea() (parents_area/RegisterParentsArea.cpp).
void RegisterDownloadList() {
    // The && chain stops at the first registration that returns false, which skips the state types
    // after it; the two registrations below run in either case.
    ViewTemplate::RegisterComponent<DownloadListViewElementDataProvider>() &&
        ViewTemplate::RegisterComponent<RefreshingDownloadContentState>() &&
        ViewTemplate::RegisterComponent<DownloadRequiredDownloadContentState>() &&
        ViewTemplate::RegisterComponent<InQueueDownloadContentStateContentState>() &&
        ViewTemplate::RegisterComponent<ProgressBarDownloadContentState>() &&
        ViewTemplate::RegisterComponent<DownloadErrorDownloadContentState>() &&
        ViewTemplate::RegisterComponent<RemoveDownloadContentState>() &&
        ViewTemplate::RegisterComponent<RemovingDownloadContentState>() &&
        ViewTemplate::RegisterComponent<RemoveDownloadDisabledDownloadContentState>();
    ViewTemplate::RegisterComponent<ContentDownloadViewElement>();
    ViewTemplate::RegisterComponent<ContentDownloadListModule>();
    VumoStore::ReferenceableViewAttribute::Mark<RemoveDownloadConfirmationView>();
    // No row shows the tooltip before the first frame: a mark left by a kill is stale.
    engine::RuntimeInitialize::Register(engine::RuntimeInitializeLoadType::AfterSceneLoad,
                                        &RemoveDownloadTooltip::ClearStaleMark,
                                        "VumoParentsArea.RemoveDownloadTooltip");
}

} // namespace VumoParentsArea
