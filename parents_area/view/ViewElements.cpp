/*
 * Fills the parents area's tabs, header buttons, settings rows, dropdowns, modules and footers
 * from data providers found through their configuration. A template's fields are read first, a
 * copy then has its references moved to its own parts, and Repaint pulls texts, colors and click
 * actions from the providers and reports completion. Clicks ask the provider for its action when
 * they happen, except on toggles, which take theirs at Repaint. Dropdowns build their rows while
 * repainting and, when opened, shift the popup up to stay above a marker the view services supply.
 * The footer text providers count games and bytes through the project content model, and the last
 * function registers the components that templates can name.
 */
#include "parents_area/view/ViewElements.h"

#include "parents_area/content/ContentModels.h"
#include "parents_area/core/ColorDataProviders.h"
#include "parents_area/core/ParentsAreaDeepLinkUtil.h"
#include "parents_area/settings/SettingsProviders.h"
#include "parents_area/view/HeaderAnimations.h"
#include "parents_area/view/LayoutDirection.h"

#include "framework/core/Localization/LocalizationUtil.h"

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace VumoParentsArea {

namespace {
// Labels are optional in a template, so a missing one is skipped and callers need no check of
// their own.
void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}
} // namespace

// [SECTION] Tabs -------------------------------------------------------------------------------------

std::string TabViewElement::Identifier() const {
    // Empty both when the node has no deep-link provider and when that provider names no
    // identifier, so callers cannot tell the two apart.
    auto link = Provider<IDeepLinkDataProvider>();
    return link ? link->Identifier().value_or("") : std::string();
}

std::string TabViewElement::HeaderTitle() const {
    auto text = Provider<IPrimaryTextDataProvider>();
    return text ? text->PrimaryText() : std::string();
}

void TabViewElement::Repaint(engine::Action complete) {
    // The scroll component gets the header actions and heights as they stand now. Whoever sets
    // them on the tab must do so before Repaint, and a later change reaches the component only
    // through another Repaint.
    if (m_TabScrollRectComponent) {
        m_TabScrollRectComponent->ExpandHeaderAction = ExpandHeaderAction;
        m_TabScrollRectComponent->CollapseHeaderAction = CollapseHeaderAction;
        m_TabScrollRectComponent->HeaderExpandHeight = HeaderExpandHeight;
        m_TabScrollRectComponent->HeaderCollapseHeight = HeaderCollapseHeight;
    }
    // Elements inside the tab find its scroll view through the tab services below them.
    if (!m_ITabServicesDataProvider) m_ITabServicesDataProvider = Provider<ITabServicesDataProvider>();
    // The outer value tells whether the lookup has been made, the inner reference whether it found
    // anything. A lookup that found nothing is therefore kept too and not repeated on later
    // repaints.
    if (*m_ITabServicesDataProvider) (*m_ITabServicesDataProvider)->SetScrollRect(m_ScrollRect);
    if (complete) complete();
}

void TabViewElement::SnapToDeepLink(const engine::Ref<engine::RectTransform>& target) {
    // A request that comes while a snap is waiting for its frame is dropped, so the first target
    // wins.
    if (m_Snapping) return;
    StartCoroutine("Snap", Snap(target));
}

// Scrolls the content so that the target's top edge meets the top of the view. The target is held
// weakly because it may be destroyed during the frame's wait; in that case the content stays where
// it is and only the flag is cleared.
engine::Routine TabViewElement::Snap(engine::WeakRef<engine::RectTransform> weakTarget) {
    m_Snapping = true;
    if (auto target = weakTarget.Lock()) {
        // With the pivot on the top edge, the anchored position measures to the target's top
        // instead of some point inside it. The wait gives the layout a frame to place the target
        // by its new pivot before that position is read.
        target->SetPivot({0.5f, 1});
        co_await engine::NextFrame();
    }
    auto target = weakTarget.Lock();
    auto content = m_ScrollRect ? m_ScrollRect->content() : nullptr;
    // Children lie below the content's top at negative y, while the content scrolls by moving up.
    // A target at y -420 thus puts the content at y 420; x is kept.
    if (target && content)
        content->SetAnchoredPosition({content->anchoredPosition().x, std::abs(target->anchoredPosition().y)});
    // Cleared on the path without a target as well, since SnapToDeepLink refuses new requests
    // while it is set.
    m_Snapping = false;
}

void TabViewElement::ApplyTemplateFields(const nlohmann::json& fields,
                                         const VumoStore::TemplateReferences& references) {
    AbstractViewElement::ApplyTemplateFields(fields, references);
    m_TabScrollRectComponent = references.Component<TabScrollRectComponent>(fields, "m_TabScrollRectComponent");
    m_ScrollRect = references.Component<engine::ScrollRect>(fields, "m_ScrollRect");
}

void TabViewElement::OnAfterInstantiate(const engine::CloneMap& map) {
    AbstractViewElement::OnAfterInstantiate(map);
    map.Remap(m_TabScrollRectComponent);
    map.Remap(m_ScrollRect);
}

void TabViewElement::DeepLinkToModule(const std::optional<std::string>& identifier) {
    // Without an identifier there is nothing to look for, which is a normal case and so gives no
    // warning.
    if (!identifier) return; // the link names the tab only
    auto config = Config();
    auto node = config ? ParentsAreaDeepLinkUtil::GetConfigElementByDeepLinkIdentifier(config->NodeObject(), identifier)
                       : nullptr;
    // The node's element exists only once the node has been built, so a link followed too early
    // ends in the warning below, just as an unknown identifier or a missing configuration does.
    auto element = node ? node->ViewElementInstance() : nullptr;
    if (!element) {
        engine::Debug::LogWarning(
            "[TabViewElement] DeepLinkToModule: Could not find module with deep link identifier: " + *identifier);
        return;
    }
    // Remembered before the scroll view is checked, so the module counts as linked to even in a
    // tab that cannot scroll.
    m_DeepLinkedModule = element;
    // A tab without a scroll view shows all its modules at once: the one named is in view.
    if (m_ScrollRect)
        if (auto rect = element->ElementObject()->GetComponent<engine::RectTransform>()) SnapToDeepLink(rect);
}

void TabViewElement::RunTabViewElementAnimation() {
    if (auto animation = gameObject()->GetComponent<IParentsAreaAnimation>()) animation->RunAnimation();
}

bool TabViewElement::IsAnimating() const {
    // Looks for the abstract base, not the interface that starts the animation, because the
    // running state is asked of the base. An animation that implements only the interface can be
    // started but reports false here.
    auto animation = gameObject()->GetComponent<AbstractParentsAreaAnimation>();
    return animation && animation->IsRunning();
}

// Both labels receive the title before their widths are measured, and the selection then decides
// which of the two is shown. Measuring both keeps the button's width the same when the selection
// changes.
void HeaderButtonViewElement::Repaint() {
    auto tab = Tab.Lock();
    const std::string title = tab ? tab->HeaderTitle() : std::string();
    SetText(m_HeaderNormalText, title);
    SetText(m_HeaderBoldText, title);
    // As wide as the wider of its two labels, so every language's titles fit side by side.
    if (auto layout = gameObject()->GetComponent<engine::LayoutElement>()) {
        float width = 0;
        for (const auto& label : {m_HeaderNormalText, m_HeaderBoldText})
            if (label) width = std::max(width, label->preferredWidth());
        // A width of 0 means there is no label or no text; the template's own width then stays.
        // Otherwise the padding is added before scaling, so the padding is scaled as well.
        if (width > 0) layout->SetPreferredWidth((width + HorizontalPadding) * WidthScale);
    }
    if (m_Button) {
        // Repaint can run many times on one button. Without the removal, each run would add
        // another listener and a single tap would be answered several times.
        m_Button->onClick().RemoveAllListeners();
        m_Button->onClick().AddListener(this, &HeaderButtonViewElement::OnClicked);
    }
    if (m_HeaderNormalText) m_HeaderNormalText->gameObject()->SetActive(!IsSelected);
    if (m_HeaderBoldText) m_HeaderBoldText->gameObject()->SetActive(IsSelected);
    if (m_SelectedMark) m_SelectedMark->gameObject()->SetActive(IsSelected);
}

void HeaderButtonViewElement::OnClicked() {
    // The tab is held weakly, so a button that outlives its tab ignores the tap. The identifier is
    // read at the tap and may be empty when the tab has no link.
    auto tab = Tab.Lock();
    if (HeaderClickedAction && tab) HeaderClickedAction(tab->Identifier());
}

void HeaderButtonViewElement::ApplyTemplateFields(const nlohmann::json& fields,
                                                  const VumoStore::TemplateReferences& references) {
    m_Button = references.Component<engine::Button>(fields, "m_Button");
    m_HeaderNormalText = references.Component<engine::Text>(fields, "m_HeaderNormalText");
    m_HeaderBoldText = references.Component<engine::Text>(fields, "m_HeaderBoldText");
    m_SelectedMark = references.Component<engine::Graphic>(fields, "m_SelectedMark");
}

// [SECTION] Simple rows ------------------------------------------------------------------------------

void TextViewElement::PaintText() {
    // Without a text provider the label keeps the text written in the template.
    if (auto text = Provider<IPrimaryTextDataProvider>()) SetText(m_Text, text->PrimaryText());
}

void TextViewElement::Repaint(engine::Action complete) {
    PaintText();
    if (complete) complete();
}

void TextViewElement::ApplyTemplateFields(const nlohmann::json& fields,
                                          const VumoStore::TemplateReferences& references) {
    AbstractViewElement::ApplyTemplateFields(fields, references);
    m_Text = references.Component<engine::Text>(fields, "m_Text");
}

// Kept apart from Repaint so that a derived row can paint the button, add its own parts and then
// report completion exactly once. A color without a provider stays as the template has it.
void TextButtonViewElement::PaintButton() {
    PaintText();
    if (auto color = Provider<IPrimaryTextColorDataProvider>(); color && m_Text)
        m_Text->SetColor(color->PrimaryTextColor());
    if (auto highlight = Provider<IButtonHighlightColorDataProvider>(); highlight && m_Button) {
        // The button hands out its colors as a set, so the set is read, changed in one entry and
        // written back; the other states keep their colors.
        auto colors = m_Button->colors();
        colors.pressedColor = highlight->ButtonHighlightColor();
        m_Button->SetColors(colors);
    }
    if (m_Button) {
        m_Button->onClick().RemoveAllListeners();
        m_Button->onClick().AddListener(this, &TextButtonViewElement::OnClick);
    }
}

void TextButtonViewElement::Repaint(engine::Action complete) {
    PaintButton();
    if (complete) complete();
}

// The provider is asked at each tap, not at Repaint, so the action belongs to the moment of the
// tap. A missing provider or an empty action makes the tap do nothing.
void TextButtonViewElement::OnClick() {
    auto button = Provider<IButtonDataProvider>();
    if (!button) return;
    if (auto click = button->ClickAction()) click();
}

void TextButtonViewElement::ApplyTemplateFields(const nlohmann::json& fields,
                                                const VumoStore::TemplateReferences& references) {
    TextViewElement::ApplyTemplateFields(fields, references);
    m_Button = references.Component<engine::Button>(fields, "m_Button");
}

void TextWithTextButtonViewElement::Repaint(engine::Action complete) {
    // Calls PaintButton instead of the base Repaint, which would report completion before the
    // secondary text is set.
    PaintButton();
    if (auto text = Provider<ISecondaryTextDataProvider>()) SetText(m_SecondaryText, text->SecondaryText());
    if (complete) complete();
}

void TextWithTextButtonViewElement::ApplyTemplateFields(const nlohmann::json& fields,
                                                        const VumoStore::TemplateReferences& references) {
    TextButtonViewElement::ApplyTemplateFields(fields, references);
    m_SecondaryText = references.Component<engine::Text>(fields, "m_SecondaryText");
}

engine::Ref<IToggleDataProvider> ToggleViewElement::ToggleProvider() {
    // The flag records that the search was made, so a missing provider is not searched for again.
    // The cached reference is also what the focus and destroy handlers use, which do nothing
    // useful until Repaint has run once.
    if (!m_ProviderLooked) {
        m_ProviderLooked = true;
        m_Provider = Provider<IToggleDataProvider>();
    }
    return m_Provider;
}

// Shows a state without asking the provider to change anything. The two marks are set oppositely,
// and a row may have a switch, marks, both or neither.
void ToggleViewElement::SetState(bool on) {
    m_State = on;
    if (auto toggle = m_ToggleButton ? m_ToggleButton->gameObject()->GetComponent<ToggleComponent>() : nullptr)
        toggle->SetState(on);
    if (m_OnMark) m_OnMark->SetActive(on);
    if (m_OffMark) m_OffMark->SetActive(!on);
}

void ToggleViewElement::Repaint(engine::Action complete) {
    if (auto text = Provider<IPrimaryTextDataProvider>()) SetText(m_Text, text->PrimaryText());
    auto provider = ToggleProvider();
    // A row with nothing to toggle hides its label but must still report completion, or whoever
    // waits on this repaint would not go on.
    if (!provider) {
        if (m_Text) m_Text->gameObject()->SetActive(false);
        if (complete) complete();
        return;
    }
    // The provider keeps the action below, so it holds the row weakly: the action does not keep
    // the row alive and does nothing once the row is gone.
    engine::WeakRef<ToggleViewElement> weak(gameObject()->GetComponent<ToggleViewElement>());
    provider->SetToggleStateAction([weak](bool on) {
        if (auto self = weak.Lock()) self->SetState(on);
    });
    // The state action is already in place at this point, so a state reported during Init or
    // during the update that follows has a receiver.
    if (auto permission = provider.As<IPermissionToggleDataProvider>()) permission->Init();
    provider->UpdateToggleState();
    if (m_ToggleButton) {
        m_ToggleButton->onClick().RemoveAllListeners();
        auto click = provider->ClickAction();
        if (click) m_ToggleButton->onClick().AddListener(click);
        // A switch of its own takes the button over when it starts, with the same click.
        if (auto toggle = m_ToggleButton->gameObject()->GetComponent<ToggleComponent>()) toggle->ClickAction = click;
    }
    if (complete) complete();
}

void ToggleViewElement::OnApplicationFocus(bool focused) {
    // The state may have changed while the app was in the background, for example a permission
    // switched in the system settings, so it is read again on return. Losing focus needs no work.
    if (focused && m_Provider) m_Provider->UpdateToggleState();
}

void ToggleViewElement::OnDestroy() {
    // Counterpart to the Init made in Repaint, on the same cached provider. No new lookup is made
    // while the object is being destroyed.
    if (auto permission = m_Provider.As<IPermissionToggleDataProvider>()) permission->Deinit();
}

void ToggleViewElement::ApplyTemplateFields(const nlohmann::json& fields,
                                            const VumoStore::TemplateReferences& references) {
    AbstractViewElement::ApplyTemplateFields(fields, references);
    m_Text = references.Component<engine::Text>(fields, "m_Text");
    m_ToggleButton = references.Component<engine::Button>(fields, "m_ToggleButton");
    if (auto path = fields.find("m_OnMark"); path != fields.end() && path->is_string())
        m_OnMark = references.Node(*path);
    if (auto path = fields.find("m_OffMark"); path != fields.end() && path->is_string())
        m_OffMark = references.Node(*path);
}

// [SECTION] Dropdown ---------------------------------------------------------------------------------

float AbstractDropdownViewElement::PopupHeight(float top, float bottom, float elementHeight, int maxShown, int count) {
    // Both numbers are raised to at least 1, so an empty list still has the height of one row.
    // With paddings of 10 and 10, rows of 80 and at most 4 shown, 6 options give 20 + 320 = 340, 2
    // options give 180 and none gives 100.
    const int shown = std::min(std::max(1, maxShown), std::max(1, count));
    return top + bottom + elementHeight * float(shown);
}

int AbstractDropdownViewElement::ShiftRows(float popupHeight, float overflow, float elementHeight, int shownRows) {
    // Nothing hangs over the limit, or the rows have no height to divide by; either way the popup
    // stays in place.
    if (overflow <= 0 || elementHeight <= 0) return 0;
    // Only whole rows count as fitting. A popup of 340 with 110 hanging over leaves 230, which
    // holds 2 rows of 80; with 4 rows shown the popup must then move up by 2.
    const int fitting = static_cast<int>(std::floor((popupHeight - overflow) / elementHeight));
    return std::max(0, shownRows - fitting);
}

// The same clamping as in PopupHeight, so the shift is worked out for the number of rows the popup
// was sized for.
int AbstractDropdownViewElement::ShownRows() const {
    return std::min(std::max(1, m_MaxShownElements), std::max(1, m_OptionListCount));
}

// Order matters here: DropdownRepaint sets the option count, and the popup's height is worked out
// from that count afterwards. The list ends up closed, even if it was open before the repaint.
void AbstractDropdownViewElement::Repaint(engine::Action complete) {
    if (m_DropdownOpenButton) {
        m_DropdownOpenButton->onClick().RemoveAllListeners();
        m_DropdownOpenButton->onClick().AddListener(this, &AbstractDropdownViewElement::OpenDropdown);
    }
    // The row remembered from the last repaint is about to be destroyed with the others. It is
    // forgotten first so that a later selection does not recolor it.
    m_SelectedRow = nullptr;
    m_OptionListCount = 0;
    if (m_PopupContainerRectTransform)
        m_PopupStartingAnchoredPosition = m_PopupContainerRectTransform->anchoredPosition();
    // Scrolling is off until the options are known. Without a provider DropdownRepaint returns
    // early and it stays off.
    if (m_ScrollRect) m_ScrollRect->SetVertical(false);
    DropdownRepaint();
    if (m_PopupContainerRectTransform) {
        auto size = m_PopupContainerRectTransform->sizeDelta();
        m_PopupContainerRectTransform->SetSizeDelta({size.x, PopupHeight(m_PaddingTop, m_PaddingBottom, m_ElementHeight,
                                                                         m_MaxShownElements, m_OptionListCount)});
    }
    ResetScrollRectPosition();
    CloseDropdown();
    if (complete) complete();
}

void StringDropdownViewElement::DropdownRepaint() {
    auto provider = Provider<IStringDropdownDataProvider>();
    if (!provider) return;
    // The provider's selection is read once and used for both the preview and the highlighted row,
    // so the two agree.
    const auto selected = provider->SelectedDropdownOption();
    SetText(m_SelectedPreviewText, LocalizeText(selected.m_LocalizedStringDefinition));
    if (m_SelectedPreviewText) m_SelectedPreviewText->SetColor(GetNormalTextColor());
    const auto options = provider->DropdownOptionList();
    // The popup's height and the upward shift on opening both depend on this count, so a dropdown
    // of another kind must set it in its own DropdownRepaint as well.
    m_OptionListCount = static_cast<int>(options.size());
    if (m_ScrollRect) m_ScrollRect->SetVertical(IsScrolling());
    if (IsScrolling()) ShowVerticalHandle();
    else HideVerticalHandle();
    BuildDropdownList(options, selected);
}

void AbstractDropdownViewElement::ShowVerticalHandle() {
    if (!m_ScrollRectVerticalHandle) return;
    if (m_ScrollRect) m_ScrollRect->SetVerticalScrollbar(m_ScrollRectVerticalHandle->GetComponent<engine::Scrollbar>());
    m_ScrollRectVerticalHandle->SetActive(true);
    // The viewport's right edge is drawn in to leave room for the handle: a spacing of 12 sets its
    // x offset to -12. HideVerticalHandle sets it back to 0, and both leave the top edge alone.
    if (m_ViewPort) m_ViewPort->SetOffsetMax({-m_ScrollRectHandleSpacing, m_ViewPort->offsetMax().y});
}

void AbstractDropdownViewElement::HideVerticalHandle() {
    if (!m_ScrollRectVerticalHandle) return;
    // The scroll view is detached from the bar before the handle is hidden, so it no longer drives
    // a bar that is not shown.
    if (m_ScrollRect) m_ScrollRect->SetVerticalScrollbar(nullptr);
    m_ScrollRectVerticalHandle->SetActive(false);
    if (m_ViewPort) m_ViewPort->SetOffsetMax({0, m_ViewPort->offsetMax().y});
}

// Brings the content back to its origin, so each opening starts from the first row whatever was
// scrolled to before.
void AbstractDropdownViewElement::ResetScrollRectPosition() {
    // Without a scroll view the rows sit in the popup itself, which keeps its place.
    if (auto content = m_ScrollRect ? m_ScrollRect->content() : nullptr) content->SetAnchoredPosition({0, 0});
}

engine::Color AbstractDropdownViewElement::GetNormalTextColor() const {
    // The node's provider decides the color when there is one; the element's own field is the
    // fallback. The highlighted color is chosen in the same way.
    auto color = Provider<IPrimaryTextColorDataProvider>();
    return color ? color->PrimaryTextColor() : m_TextColor;
}

engine::Color AbstractDropdownViewElement::GetHighlightedTextColor() const {
    auto color = Provider<IDropdownSelectedTextColorDataProvider>();
    return color ? color->DropdownSelectedTextColor() : m_HighlightedTextColor;
}

engine::Ref<engine::GameObject> DropdownListElementGameObjectDataProvider::GameObjectPrefab() {
    // Loaded on first use and kept. A failed load is warned about once and not tried again, and an
    // empty path also counts as looked up, so the path must be set before the first call.
    if (!m_Looked && !m_DropdownListOption.empty()) {
        m_Prefab = engine::Resources::Load<engine::GameObject>(m_DropdownListOption);
        if (!m_Prefab) engine::Debug::LogWarning("[Parents Area] No row template " + m_DropdownListOption);
    }
    m_Looked = true;
    return m_Prefab;
}

void StringDropdownViewElement::BuildDropdownList(const std::vector<StringDropdownOptionData>& options,
                                                  const StringDropdownOptionData& selected) {
    // The rows are built anew on every repaint; the old ones are removed first, or the list would
    // grow with each repaint.
    for (auto& row : m_Rows) engine::Object::Destroy(row);
    m_Rows.clear();
    // The node's row template, else the element's own.
    auto prefabs = Provider<IGameObjectPrefabDataProvider>();
    auto rowTemplate = prefabs && prefabs->GameObjectPrefab() ? prefabs->GameObjectPrefab() : m_RowTemplate;
    // Without any template the list has no rows, but the option count is already set, so the popup
    // keeps the height those options would need.
    if (!rowTemplate) return;
    auto container = Container();
    engine::WeakRef<StringDropdownViewElement> weak(gameObject()->GetComponent<StringDropdownViewElement>());
    for (size_t i = 0; i < options.size(); ++i) {
        const auto& option = options[i];
        auto row = engine::Object::Instantiate(rowTemplate, container->transform(), false);
        // A template taken from the element itself may be kept inactive so that it does not show
        // as a row, and a copy starts out in the same state.
        row->SetActive(true);
        auto rowParts = row->GetComponent<DropdownListOptionComponent>();
        // A row that carries the option component names its own parts. For a plainer row the parts
        // are searched for: the first text below it, a child called Underline and a button on the
        // row itself.
        auto text = rowParts && rowParts->Text() ? rowParts->Text() : row->GetComponentInChildren<engine::Text>(true);
        SetText(text, option.m_LocalizedStringDefinition.Localize());
        // Compared by identifier, not by text, so two options that read the same in some language
        // are still told apart.
        const bool isSelected = option.m_Identifier == selected.m_Identifier;
        if (text) text->SetColor(isSelected ? GetHighlightedTextColor() : GetNormalTextColor());
        if (isSelected) m_SelectedRow = row;
        auto underline = rowParts && rowParts->Underline() ? rowParts->Underline() : nullptr;
        if (!underline)
            if (auto found = row->transform()->Find("Underline")) underline = found->gameObject();
        // The line separates a row from the next one, so the last row has none: of 3 options, rows
        // 0 and 1 show it and row 2 does not.
        if (underline) underline->SetActive(i + 1 < options.size());
        auto button = rowParts && rowParts->Button() ? rowParts->Button() : row->GetComponent<engine::Button>();
        if (button) {
            button->onClick().RemoveAllListeners();
            // The row's button holds this listener, so the listener refers back to the row and the
            // dropdown weakly. The option is copied into it because the list it comes from is gone
            // by the time of a tap.
            engine::WeakRef<engine::GameObject> weakRow(row);
            button->onClick().AddListener([weak, option, weakRow] {
                if (auto self = weak.Lock()) self->OnOptionSelected(option, weakRow.Lock());
            });
        }
        m_Rows.push_back(row);
    }
}

// The blocker is told which dropdown is open before the popup appears. Scroll position, place and
// drawing order are all settled while the popup is still hidden, so it shows up already in its
// final place.
void AbstractDropdownViewElement::OpenDropdown() {
    if (auto services = Provider<IParentsAreaViewServicesDataProvider>())
        if (auto enable = services->EnableDropdownBlockerAction())
            enable(gameObject()->GetComponent<AbstractDropdownViewElement>());
    ResetScrollRectPosition();
    AdjustPopupContainerPosition();
    RaisePopup();
    if (m_PopupContainer) m_PopupContainer->SetActive(true);
}

void AbstractDropdownViewElement::AdjustPopupContainerPosition() {
    if (!m_PopupContainerRectTransform) return;
    // The marker is measured in the popup's own space, so the popup must first return to its
    // starting place. Otherwise a shift left from an earlier opening would enter the new
    // measurement.
    m_PopupContainerRectTransform->SetAnchoredPosition(m_PopupStartingAnchoredPosition);
    auto services = Provider<IParentsAreaViewServicesDataProvider>();
    auto marker = services ? services->BottomMarkerPositionFunc() : nullptr;
    if (!marker) return;
    // With the popup's origin at its top edge, the marker's y here is negative. A marker at -300
    // under a popup of 340 with a bottom padding of 10 gives an overflow of 50; a marker at -400
    // gives -50, which needs no shift.
    const auto local = m_PopupContainerRectTransform->InverseTransformPoint(marker());
    const float height = m_PopupContainerRectTransform->sizeDelta().y;
    const float overflow = local.y + height + m_PaddingBottom;
    const int shift = ShiftRows(height, overflow, m_ElementHeight, ShownRows());
    auto p = m_PopupStartingAnchoredPosition;
    // Upward is positive y. From a start of -60, a shift of 1 row of 80 puts the popup at 20.
    m_PopupContainerRectTransform->SetAnchoredPosition({p.x, p.y + float(shift) * m_ElementHeight});
}

// The open list is drawn, and answers touches, above the rest of the view and its blocker: the
// blocker comes after the view's content, so a touch on a row would otherwise only close the list.
void AbstractDropdownViewElement::RaisePopup() {
    if (!m_PopupContainer) return;
    auto canvas = m_PopupContainer->GetComponent<engine::Canvas>();
    if (!canvas) canvas = m_PopupContainer->AddComponent<engine::Canvas>();
    auto enclosing = gameObject()->GetComponentInParent<engine::Canvas>(true);
    const engine::Canvas* root = enclosing ? enclosing->rootCanvas() : nullptr;
    // A nested canvas follows its parent's order unless it overrides it, so the override has to be
    // on for the order set next to count. The order is one above the root canvas, or 1 when there
    // is no canvas above.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder((root ? root->sortingOrder() : 0) + 1);
    // Graphics under a canvas of their own are hit only through a raycaster on that canvas. The
    // check keeps a second opening from adding another.
    if (!m_PopupContainer->GetComponent<engine::GraphicRaycaster>())
        m_PopupContainer->AddComponent<engine::GraphicRaycaster>();
}

// Hides the popup and nothing else. The blocker is switched off separately, as OnOptionSelected
// does before it calls this.
void AbstractDropdownViewElement::CloseDropdown() {
    if (m_PopupContainer) m_PopupContainer->SetActive(false);
}

// Reads the popup's own active flag, so an open list still counts as open while something above it
// in the hierarchy is hidden.
bool AbstractDropdownViewElement::IsOpen() const { return m_PopupContainer && m_PopupContainer->activeSelf(); }

void StringDropdownViewElement::OnOptionSelected(const StringDropdownOptionData& option,
                                                 const engine::Ref<engine::GameObject>& row) {
    // The old row loses its highlight before the new one gains it. When the same row is picked
    // again it is both, and this order leaves it highlighted.
    if (m_SelectedRow)
        if (auto text = m_SelectedRow->GetComponentInChildren<engine::Text>(true)) text->SetColor(GetNormalTextColor());
    m_SelectedRow = row;
    if (row)
        if (auto text = row->GetComponentInChildren<engine::Text>(true)) text->SetColor(GetHighlightedTextColor());
    if (auto provider = Provider<IStringDropdownDataProvider>())
        if (auto click = provider->DropdownOptionClickAction()) click(option);
    if (auto services = Provider<IParentsAreaViewServicesDataProvider>())
        if (auto disable = services->DisableDropdownBlockerAction()) disable();
    // The preview is updated from the chosen option itself, without asking the provider for its
    // selection again.
    SetText(m_SelectedPreviewText, LocalizeText(option.m_LocalizedStringDefinition));
    CloseDropdown();
}

void AbstractDropdownViewElement::ApplyTemplateFields(const nlohmann::json& fields,
                                                      const VumoStore::TemplateReferences& references) {
    AbstractViewElement::ApplyTemplateFields(fields, references);
    m_SelectedPreviewText = references.Component<engine::Text>(fields, "m_SelectedPreviewText");
    m_PopupContainerRectTransform = references.Component<engine::RectTransform>(fields, "m_PopupContainer");
    // The template names the popup once; the object is taken from its rect, so the two fields
    // refer to the same node.
    if (m_PopupContainerRectTransform) m_PopupContainer = m_PopupContainerRectTransform->gameObject();
    m_DropdownOpenButton = references.Component<engine::Button>(fields, "m_DropdownOpenButton");
    m_ElementHeight = fields.value("m_ElementHeight", m_ElementHeight);
    // A template that gives 0 or a negative number still gets one row. For the other sizes, a
    // missing key keeps the field's present value.
    m_MaxShownElements = std::max(1, fields.value("m_MaxShownElements", m_MaxShownElements));
    m_ScrollRect = references.Component<engine::ScrollRect>(fields, "m_ScrollRect");
    if (auto path = fields.find("m_ScrollRectVerticalHandle"); path != fields.end() && path->is_string())
        m_ScrollRectVerticalHandle = references.Node(*path);
    m_ViewPort = references.Component<engine::RectTransform>(fields, "m_ViewPort");
    m_ScrollRectHandleSpacing = fields.value("m_ScrollRectHandleSpacing", m_ScrollRectHandleSpacing);
    m_PaddingTop = fields.value("m_PaddingTop", m_PaddingTop);
    m_PaddingBottom = fields.value("m_PaddingBottom", m_PaddingBottom);
    // A template names the rows' content and viewport; the scroll view over them (and its bar on
    // the handle, with "m_ScrollRectHandleThumb" as the bar's thumb) is made here.
    auto content = references.Component<engine::RectTransform>(fields, "m_ScrollContent");
    // A scroll view named by the template takes precedence. One is made only when content,
    // viewport and popup are all known; a template without them simply has rows that do not
    // scroll.
    if (!m_ScrollRect && content && m_ViewPort && m_PopupContainer) {
        m_ScrollRect = m_PopupContainer->GetComponent<engine::ScrollRect>();
        if (!m_ScrollRect) m_ScrollRect = m_PopupContainer->AddComponent<engine::ScrollRect>();
        m_ScrollRect->SetContent(content);
        m_ScrollRect->SetViewport(m_ViewPort);
        m_ScrollRect->SetHorizontal(false);
        // Dragging is left off here; DropdownRepaint turns it on when the number of options calls
        // for it.
        m_ScrollRect->SetVertical(false);
        m_ScrollRect->SetMovementType(engine::ScrollRect::MovementType::Clamped);
        if (!m_ViewPort->gameObject()->GetComponent<engine::RectMask2D>())
            m_ViewPort->gameObject()->AddComponent<engine::RectMask2D>();
        auto thumb = references.Component<engine::RectTransform>(fields, "m_ScrollRectHandleThumb");
        // A handle that already has a scrollbar keeps it with its own settings. The new bar is not
        // attached to the scroll view here; ShowVerticalHandle does that when the list scrolls.
        if (m_ScrollRectVerticalHandle && thumb && !m_ScrollRectVerticalHandle->GetComponent<engine::Scrollbar>()) {
            auto bar = m_ScrollRectVerticalHandle->AddComponent<engine::Scrollbar>();
            bar->SetDirection(engine::Scrollbar::Direction::BottomToTop);
            bar->SetHandleRect(thumb);
        }
    }
}

void StringDropdownViewElement::ApplyTemplateFields(const nlohmann::json& fields,
                                                    const VumoStore::TemplateReferences& references) {
    // The base part comes first and reads the fields common to all dropdowns. The row template is
    // optional, and a provider's prefab is preferred over it when the rows are built.
    AbstractDropdownViewElement::ApplyTemplateFields(fields, references);
    if (auto path = fields.find("m_RowTemplate"); path != fields.end() && path->is_string())
        m_RowTemplate = references.Node(*path);
}

// [SECTION] Modules ----------------------------------------------------------------------------------

std::string ModuleViewElement::Identifier() const {
    auto link = Provider<IDeepLinkDataProvider>();
    return link ? link->Identifier().value_or("") : std::string();
}

// A plain module has nothing of its own to paint, but it must still report completion to whoever
// is waiting.
void ModuleViewElement::Repaint(engine::Action complete) {
    if (complete) complete();
}

void SettingsModule::Repaint(engine::Action complete) {
    if (m_ModuleLabelText) {
        // The label shows only when the node has a text provider. Its visibility is set in both
        // cases, so a later repaint can bring back a label hidden earlier.
        auto text = Provider<IPrimaryTextDataProvider>();
        m_ModuleLabelText->SetText(text ? text->PrimaryText() : std::string());
        m_ModuleLabelText->gameObject()->SetActive(text != nullptr);
    }
    ModuleViewElement::Repaint(std::move(complete));
}

void SettingsModule::ApplyTemplateFields(const nlohmann::json& fields,
                                         const VumoStore::TemplateReferences& references) {
    AbstractViewElement::ApplyTemplateFields(fields, references);
    m_ModuleLabelText = references.Component<engine::Text>(fields, "m_ModuleLabelText");
    // One class serves several templates, so each can give its own type identifier; without the
    // key the present one stays.
    m_PrefabTypeIdentifier = fields.value("m_PrefabTypeIdentifier", m_PrefabTypeIdentifier);
}

// Paints both texts when the element has a configuration, and also listens for changes in the
// number of downloaded games so that the texts follow them. Without a configuration it only
// reports completion.
void ContentFooterAllContentRevealedViewElement::Repaint(engine::Action complete) {
    if (Config()) {
        if (auto receiver = Provider<DownloadedContentCountChangedReceiver>()) {
            engine::WeakRef<ContentFooterAllContentRevealedViewElement> weak(
                gameObject()->GetComponent<ContentFooterAllContentRevealedViewElement>());
            receiver->ReceiveEventAction = [weak](const DownloadedContentCountChangedEvent&) {
                // Passes no completion, since the one who waited for the first repaint has already
                // been told.
                if (auto self = weak.Lock()) self->Repaint(nullptr);
            };
        }
        if (auto text = Provider<IPrimaryTextDataProvider>()) SetText(m_Text, text->PrimaryText());
        if (auto text = Provider<ISecondaryTextDataProvider>()) SetText(m_SecondaryText, text->SecondaryText());
    }
    if (complete) complete();
}

void ContentFooterAllContentRevealedViewElement::ApplyTemplateFields(const nlohmann::json& fields,
                                                                     const VumoStore::TemplateReferences& references) {
    AbstractViewElement::ApplyTemplateFields(fields, references);
    m_Text = references.Component<engine::Text>(fields, "m_Text");
    m_SecondaryText = references.Component<engine::Text>(fields, "m_SecondaryText");
}

namespace {
struct Counts {
    int total = 0, downloaded = 0;
    std::int64_t bytes = 0;
};
// Gathers the numbers for the footer texts from the model on the same object. Without a provider
// or a model, and for each function the model leaves unset, the number stays 0.
Counts CountsOf(engine::GameObject& go) {
    Counts c;
    auto provider = go.GetComponent<IProjectContentModelDataProvider>();
    auto model = provider ? provider->ProjectContentModel() : nullptr;
    if (!model) return c;
    if (model->GetTotalContentCountFunc) c.total = model->GetTotalContentCountFunc();
    if (model->GetDownloadedContentCountFunc) c.downloaded = model->GetDownloadedContentCountFunc();
    // The size in bytes is preferred. The fallback is in whole megabytes and is shifted by 20
    // bits: 3 becomes 3145728. It is widened to 64 bits before the shift, since 3000 megabytes
    // would already exceed a 32-bit integer.
    if (model->GetTotalDownloadedContentSizeInBytesFunc) c.bytes = model->GetTotalDownloadedContentSizeInBytesFunc();
    else if (model->GetTotalDownloadedContentSizeFunc)
        c.bytes = std::int64_t(model->GetTotalDownloadedContentSizeFunc()) << 20;
    return c;
}
} // namespace

std::string ContentFooterTextDataProvider::ContentText() {
    // Without a string to format the text is empty, and the model is not asked at all.
    if (!m_LocalizedStringDefinition.IsSet()) return {};
    const auto c = CountsOf(*gameObject());
    const auto& d = m_LocalizedStringDefinition;
    // The total is used twice: as a number it picks the plural form, and as text it fills {0}.
    return VumoLocalization::LocalizationUtil::GetPluralStringFormat(d.m_Key, d.m_DefaultValue, c.total,
                                                                     {std::to_string(c.total)});
}

std::string ContentFooterTextDataProvider::DownloadsText() {
    if (!m_LocalizedStringDefinition.IsSet()) return {};
    const auto c = CountsOf(*gameObject());
    const auto& d = m_LocalizedStringDefinition;
    // The plural form follows the number of downloaded games, not the total. {0} is that number
    // and {1} their size, written with the localized megabytes text.
    return VumoLocalization::LocalizationUtil::GetPluralStringFormat(
        d.m_Key, d.m_DefaultValue, c.downloaded,
        {std::to_string(c.downloaded), AsFormatArgument(LocalizedByteSize(c.bytes, MegabytesText()))});
}

// [SECTION] Copies ---------------------------------------------------------------------------------
// A copied element keeps its references inside its own copy.

void HeaderButtonViewElement::OnAfterInstantiate(const engine::CloneMap& map) {
    // Each reference to a part of the element needs a line here. A field left out would still
    // point into the original, so the copy would change the original's labels or button.
    map.Remap(m_Button);
    map.Remap(m_HeaderNormalText);
    map.Remap(m_HeaderBoldText);
    map.Remap(m_SelectedMark);
}

void TextViewElement::OnAfterInstantiate(const engine::CloneMap& map) {
    AbstractViewElement::OnAfterInstantiate(map);
    map.Remap(m_Text);
}

void TextButtonViewElement::OnAfterInstantiate(const engine::CloneMap& map) {
    // The base call moves the label; each class in this chain adds just the references it declares
    // itself.
    TextViewElement::OnAfterInstantiate(map);
    map.Remap(m_Button);
}

void TextWithTextButtonViewElement::OnAfterInstantiate(const engine::CloneMap& map) {
    TextButtonViewElement::OnAfterInstantiate(map);
    map.Remap(m_SecondaryText);
}

void ToggleViewElement::OnAfterInstantiate(const engine::CloneMap& map) {
    AbstractViewElement::OnAfterInstantiate(map);
    map.Remap(m_Text);
    map.Remap(m_ToggleButton);
    // The marks are plain objects, not components, but they are references into the template all
    // the same and need moving too.
    map.Remap(m_OnMark);
    map.Remap(m_OffMark);
}

void StringDropdownViewElement::OnAfterInstantiate(const engine::CloneMap& map) {
    // The base moves the popup and its parts. The row template may lie inside the element, so the
    // copy must build its rows from its own.
    AbstractDropdownViewElement::OnAfterInstantiate(map);
    map.Remap(m_RowTemplate);
}

void AbstractDropdownViewElement::OnAfterInstantiate(const engine::CloneMap& map) {
    AbstractViewElement::OnAfterInstantiate(map);
    map.Remap(m_SelectedPreviewText);
    // The popup is kept both as an object and as a rect, and both must move. With only one of them
    // moved, the copy would place one popup and show another.
    map.Remap(m_PopupContainer);
    map.Remap(m_PopupContainerRectTransform);
    map.Remap(m_DropdownOpenButton);
    map.Remap(m_ScrollRect);
    map.Remap(m_ScrollRectVerticalHandle);
    map.Remap(m_ViewPort);
}

void SettingsModule::OnAfterInstantiate(const engine::CloneMap& map) {
    AbstractViewElement::OnAfterInstantiate(map);
    map.Remap(m_ModuleLabelText);
}

void ContentFooterAllContentRevealedViewElement::OnAfterInstantiate(const engine::CloneMap& map) {
    AbstractViewElement::OnAfterInstantiate(map);
    map.Remap(m_Text);
    map.Remap(m_SecondaryText);
}

namespace {
using VumoStore::ViewTemplate;
} // namespace

// Called by RegisterParentsArea() (parents_area/RegisterParentsArea.cpp).
void RegisterViewElements() {
    // Joined with &&, the registrations run from left to right, and one that returns false keeps
    // those after it from running. A new element or provider has to be added to this chain before
    // templates can name it.
    ViewTemplate::RegisterComponent<TabViewElement>() && ViewTemplate::RegisterComponent<HeaderButtonViewElement>() &&
        ViewTemplate::RegisterComponent<TextViewElement>() &&
        ViewTemplate::RegisterComponent<TextButtonViewElement>() &&
        ViewTemplate::RegisterComponent<TextWithTextButtonViewElement>() &&
        ViewTemplate::RegisterComponent<ToggleViewElement>() &&
        ViewTemplate::RegisterComponent<StringDropdownViewElement>() &&
        ViewTemplate::RegisterComponent<DropdownListElementGameObjectDataProvider>() &&
        ViewTemplate::RegisterComponent<SettingsModule>() && ViewTemplate::RegisterComponent<SettingsAccountModule>() &&
        ViewTemplate::RegisterComponent<SettingsAdvancedModule>() &&
        ViewTemplate::RegisterComponent<SettingsGameSettingsModule>() &&
        ViewTemplate::RegisterComponent<SettingsLanguageModule>() &&
        ViewTemplate::RegisterComponent<SettingsMoreOptionsModule>() &&
        ViewTemplate::RegisterComponent<SettingsPermissionsModule>() &&
        ViewTemplate::RegisterComponent<SettingsFooterModule>() &&
        ViewTemplate::RegisterComponent<UnderConstructionModule>() &&
        ViewTemplate::RegisterComponent<ContentFooterAllContentRevealedViewElement>() &&
        ViewTemplate::RegisterComponent<ContentFooterAllContentRevealedContentTextDataProvider>() &&
        ViewTemplate::RegisterComponent<ContentFooterAllContentRevealedDownloadsTextDataProvider>();
}

} // namespace VumoParentsArea
