/*
 * Builds the home menu's icons, swaps the highlight tile and passes taps on as events.
 * InitializeOptions fills m_Options, and the selecting and highlighting methods look their option
 * up there by identifier, so it has to run before them. A tapped icon only raises IconWasTapped;
 * the bar and the tile change when SetSelectedOption and ShowHighlight are called from outside.
 * SetSelectedOption moves the bar and raises DidSelectOption, while ShowHighlight replaces the
 * tile and records its identifier in HighlightedOptionIdentifier. A replaced tile is let go by the
 * view and destroys itself once its transition out has ended.
 */
#include "menu/view/MenuView.h"

#include "menu/controls/MenuExtensions.h"

#include "framework/presentation/Touch/Touch.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeOf.h"

namespace PipkinBundle::Menu::View {

using engine::Ref;
using Extensions::LayerExtensions;
using Extensions::SceneObjectExtensions;
using Extensions::TransformExtensions;

// [SECTION] Icons

void MenuViewIcon::Awake() { Layer = GetComponent<VumoCore::Depth::Layer>(); }

// Made on first use, so content can be set whether or not Awake has run. The child is looked up by
// name first, which lets a template bring its own "ContentRoot".
const Ref<VumoCore::Depth::Layer>& MenuViewIcon::ContentRootLayer() {
    if (!m_ContentRootLayer) {
        auto root = TransformExtensions::FindOrCreateChild(transform(), "ContentRoot");
        m_ContentRootLayer = SceneObjectExtensions::GetOrAddComponent<VumoCore::Depth::Layer>(root->gameObject());
    }
    return m_ContentRootLayer;
}

void MenuViewIcon::SetOptionContent(Ref<engine::GameObject> content) {
    m_OptionContent = std::move(content);
    // Tests the member, because the parameter was moved from. Null content is stored, and nothing
    // is attached.
    if (!m_OptionContent) return;
    if (auto layer = m_OptionContent->GetComponent<VumoCore::Depth::Layer>())
        LayerExtensions::AffixTo(layer, ContentRootLayer());
    else TransformExtensions::AffixTo(m_OptionContent->transform(), ContentRootLayer()->transform());
}

// [SECTION] Options

MenuView::MenuViewOption::MenuViewOption(const MenuViewOptionSetupData& d)
    : Identifier(d.Identifier), IconBackgroundColor(d.IconBackgroundColor), Music(d.Music),
      GetPlayButtonContentFunc(d.GetPlayButtonContentFunc), GetHighlightContentFunc(d.GetHighlightContentFunc) {}

// The pointer leads into m_Options and holds only until that vector changes. With duplicate
// identifiers the first option wins; an unknown one gives null.
MenuView::MenuViewOption* MenuView::Find(const std::string& identifier) {
    for (auto& o : m_Options)
        if (o.Identifier == identifier) return &o;
    return nullptr;
}

void MenuView::InitializeOptions(const std::vector<MenuViewOptionSetupData>& options) {
    // Drops the former options, their tiles and the tap subscription first, so a second call
    // replaces the set instead of adding to it.
    Clear();
    std::vector<Ref<engine::GameObject>> roots;
    for (const auto& data : options) {
        MenuViewOption option(data);
        Ref<engine::GameObject> root =
            m_IconRootTemplate ? engine::Object::Instantiate(m_IconRootTemplate) : engine::GameObject::Create("Icon");
        root->SetName("Icon-" + data.Identifier);
        // A copy of a switched-off template would otherwise stay invisible.
        root->SetActive(true);
        auto icon = SceneObjectExtensions::GetOrAddComponent<MenuViewIcon>(root);
        icon->Identifier = data.Identifier;
        if (data.IconContent) data.IconContent->SetActive(true);
        icon->SetOptionContent(data.IconContent);
        option.Icon = icon;
        m_Options.push_back(std::move(option));
        roots.push_back(root);
    }
    // Without a bar the options are still stored, so ShowHighlight works for them.
    if (!m_IconBarScroller) return;
    m_IconBarScroller->SetItems(roots);
    // Removing before adding keeps a single subscription, so one tap cannot raise IconWasTapped
    // twice.
    m_IconBarScroller->WasTapped.Remove(this, &MenuView::OnIconTapped);
    m_IconBarScroller->WasTapped.Add(this, &MenuView::OnIconTapped);
}

void MenuView::Clear() {
    if (m_IconBarScroller) {
        m_IconBarScroller->WasTapped.Remove(this, &MenuView::OnIconTapped);
        m_IconBarScroller->Clear();
    }
    // Reaches only the tiles the options still hold. One that is transitioning out was let go in
    // ShowHighlight and ends by itself.
    for (auto& o : m_Options)
        if (o.Highlight && o.Highlight->gameObject()) engine::Object::Destroy(o.Highlight->gameObject());
    m_Options.clear();
    HighlightedOptionIdentifier.clear();
}

void MenuView::UpdateView() {
    if (m_IconBarScroller) m_IconBarScroller->UpdateWrappedScroller();
}

void MenuView::SetSelectedOption(const std::string& identifier, bool animated) {
    if (identifier.empty()) return;
    MenuViewOption* option = Find(identifier);
    if (!option) {
        engine::Debug::LogWarning("[MenuView] Failed to locate option " + identifier);
        return;
    }
    // The bar is asked for the icon's content object, not for the icon root that was given to
    // SetItems.
    if (m_IconBarScroller && option->Icon) m_IconBarScroller->Select(option->Icon->OptionContent(), animated);
    // A copy, because a listener may call ShowHighlight, which clears HighlightedOptionIdentifier
    // while the event is still running. The field itself is not changed here, so "previous" is the
    // tile shown before this selection.
    const std::string previous = HighlightedOptionIdentifier;
    DidSelectOption.Invoke(this, previous, option->Identifier);
}

// Shows the option's tile, or only bounces it if it is already up. Otherwise the other tiles are
// sent out first and the new one is asked for afterwards, so an unknown identifier or an option
// without a tile leaves the menu with no highlight.
void MenuView::ShowHighlight(const std::string& identifier, bool animated) {
    MenuViewOption* option = Find(identifier);
    if (identifier == HighlightedOptionIdentifier && option && option->Highlight) {
        option->Highlight->DoReselect();
        return;
    }
    // The reveal's centre in viewport coordinates, where (0.5, 0.5) is the middle of the screen.
    // That middle is kept when the option, its icon content or the camera is missing.
    engine::Vector2 focus(0.5f, 0.5f);
    if (option && option->Icon && option->Icon->OptionContent() && m_Camera) {
        const auto p = m_Camera->WorldToViewportPoint(option->Icon->OptionContent()->transform()->position());
        focus = {p.x, p.y};
    }
    const float duration = animated ? m_HighlightTransitionDuration : 0.0f;
    for (auto& o : m_Options) {
        if (o.Identifier == identifier || !o.Highlight) continue;
        // Leaving tiles go to layer 11 with draw order 3, the entering one to layer 10 with draw
        // order 5. Separate layers keep each tile's camera from seeing the other tile.
        o.Highlight->TransitionOut(duration, focus, 11, 3);
        o.Highlight = nullptr;
    }
    // Stays empty until a new tile is really there, so the early returns below never leave the
    // name of a tile that has gone.
    HighlightedOptionIdentifier.clear();
    if (!option) {
        engine::Debug::LogWarning("[MenuView] Cannot find option " + identifier);
        return;
    }
    Ref<engine::GameObject> tile =
        option->GetHighlightContentFunc ? option->GetHighlightContentFunc(identifier) : Ref<engine::GameObject>();
    if (!tile) return;
    tile->SetActive(true);
    auto layer = SceneObjectExtensions::GetOrAddComponent<VumoCore::Depth::Layer>(tile);
    if (m_HighlightLayer) LayerExtensions::AffixTo(layer, m_HighlightLayer);
    option->Highlight = SceneObjectExtensions::GetOrAddComponent<MenuViewHighlight>(tile);
    // Has to come before TransitionIn, which fades the music in only if its clip is already set.
    option->Highlight->Initialize(identifier, option->IconBackgroundColor, option->Music,
                                  option->GetPlayButtonContentFunc ? option->GetPlayButtonContentFunc(identifier)
                                                                   : nullptr);
    HighlightedOptionIdentifier = identifier;
    option->Highlight->TransitionIn(duration, focus, 10, 5);
}

void MenuView::Show() {
    gameObject()->SetActive(true);
    if (m_ParentsAreaButtonController) m_ParentsAreaButtonController->Show();
    // A duration of 0 brings the music back without a fade. After OnWillTransitionOut the option
    // holds no tile and this does nothing.
    if (auto* o = Find(HighlightedOptionIdentifier); o && o->Highlight) o->Highlight->FadeInMusic(0);
}

void MenuView::Hide() {
    gameObject()->SetActive(false);
    if (m_ParentsAreaButtonController) m_ParentsAreaButtonController->Hide();
}

// Asks for the state in the hierarchy, so the view also counts as hidden when a parent object is
// switched off.
bool MenuView::IsHidden() const { return !gameObject()->activeInHierarchy(); }

void MenuView::OnWillTransitionIn() {
    if (m_ParentsAreaButtonController) m_ParentsAreaButtonController->Show();
}

void MenuView::OnWillTransitionOut() {
    if (m_AlphaBlocker) m_AlphaBlocker->SetActive(true);
    for (auto& o : m_Options) {
        if (!o.Highlight) continue;
        o.Highlight->Shutdown();
        // HighlightedOptionIdentifier is kept while the tile is let go. GetSelectionOption
        // therefore still names the option, and a later ShowHighlight for it skips the bounce and
        // asks for a new tile.
        o.Highlight = nullptr;
    }
}

void MenuView::OnEnable() {
    if (m_ParentsAreaButtonController)
        m_ParentsAreaButtonController->ClickedAction = [this] { ParentsAreaWasTapped.Invoke(this); };
    if (m_HighlightTouchAreaObserver)
        m_HighlightTouchAreaObserver->TouchUpDelegate =
            VumoTouch::TouchAreaObserver::Delegate(this, &MenuView::OnHighlightTouchUp);
    // Undoes the blocker that OnWillTransitionOut switched on.
    if (m_AlphaBlocker) m_AlphaBlocker->SetActive(false);
}

void MenuView::OnDisable() {
    // Cleared only while it is still this view's own handler, so one set by somebody else in the
    // meantime survives.
    if (m_HighlightTouchAreaObserver && m_HighlightTouchAreaObserver->TouchUpDelegate ==
                                            VumoTouch::TouchAreaObserver::Delegate(this, &MenuView::OnHighlightTouchUp))
        m_HighlightTouchAreaObserver->TouchUpDelegate = nullptr;
}

void MenuView::OnHighlightTouchUp(Ref<VumoTouch::TouchArea>, VumoTouch::TouchPtr touch) {
    // However long the child held it, as long as the finger did not move off.
    if (touch && touch->StayedInPlace()) HighlightWasTapped.Invoke(this, HighlightedOptionIdentifier);
}

void MenuView::OnIconTapped(Ref<engine::GameObject> icon) {
    for (auto& o : m_Options) {
        // Compares with the icon root, the object that was given to the bar. A null icon matches
        // none and ends in the warning below.
        if (!o.Icon || o.Icon->gameObject() != icon) continue;
        if (m_AudioSet) m_AudioSet->Play("IconTap");
        IconWasTapped.Invoke(this, o.Identifier);
        // Leaves right after the event, because a listener may have rebuilt m_Options and the loop
        // could not go on over it.
        return;
    }
    engine::Debug::LogWarning("[MenuView] Failed to find tapped icon " + (icon ? icon->name() : std::string()),
                              icon.get());
}

// Called by RegisterMenu() (menu/RegisterMenu.cpp).
void RegisterMenuView() {
    engine::TypeRegistry::Register<MenuViewIcon>();
    engine::TypeRegistry::Register<MenuView>();
}

} // namespace PipkinBundle::Menu::View
