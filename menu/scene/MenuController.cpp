/*
 * Turns the library's visible modules into view options and leads the view's events back to those
 * modules. Two maps keyed by identifier carry the state: modules, filled by Initialize, and
 * highlight tiles, filled as the view asks for them. Start builds the menu, takes over a pending
 * navigation request and then selects a module. A rebuild empties both maps and attaches the
 * view's handlers again; it waits while the view is hidden. Every path that plays a module ends in
 * OnPlayButtonWasTapped.
 */
#include "menu/scene/MenuController.h"

#include "menu/scene/MenuHelperUtility.h"
#include "menu/widget/IMenuModuleWidgetController.h"

#include "framework/presentation/Navigation/SceneObjectUtil.h"

#include "engine/core/Debug.h"
#include "engine/core/TypeOf.h"

namespace PipkinBundle::Menu {

using Modules::IContentMenuModule;
using Modules::IMenuModule;
using View::IMenuView;
using View::MenuViewOptionSetupData;
using VumoContentDownloader::DownloadError;

namespace {
// The widget interface is not itself a component type, so the tile's components are cross-cast one
// by one and the first match wins. The returned pointer is not owning; null means there is no tile
// or no widget on it.
View::IMenuModuleWidgetController* FindWidgetController(const engine::Ref<engine::GameObject>& tile) {
    if (!tile) return nullptr;
    for (const auto& c : tile->GetComponentsInChildren<engine::Component>(true))
        if (auto* w = dynamic_cast<View::IMenuModuleWidgetController*>(c.get())) return w;
    return nullptr;
}
} // namespace

// Copies the scene data and the default module only. The maps, the event listeners and the
// subscription flag start empty, so a copy doesn't believe it is subscribed to a view the original
// is attached to. It needs its own Initialize.
MenuController::MenuController(const MenuController& other)
    : Component(other), DefaultMenuModuleIdentifier(other.DefaultMenuModuleIdentifier),
      m_MenuViewComponent(other.m_MenuViewComponent), m_MenuView(other.m_MenuView),
      m_MenuModuleLibrary(other.m_MenuModuleLibrary) {}

MenuController::~MenuController() = default;

void MenuController::SetMenuView(engine::Ref<engine::Component> view) {
    // This must come before the swap, because Unsubscribe works on the current m_MenuView;
    // afterwards the old view would keep its handlers. The new view gets none until Initialize
    // runs.
    Unsubscribe();
    m_MenuViewComponent = std::move(view);
    // Points to the same object as the component reference, so the two are always changed
    // together. It is null when the component is not a menu view, which the other methods check
    // for.
    m_MenuView = dynamic_cast<IMenuView*>(m_MenuViewComponent.get());
}

void MenuController::SetMenuModuleLibrary(engine::Ref<engine::Object> library) {
    m_MenuModuleLibrary = std::move(library);
}

// Resolved on each call, so a replaced asset is picked up by the next build. Null if the asset is
// missing or is no library.
Modules::IMenuModuleLibrary* MenuController::MenuModuleLibrary() const {
    return dynamic_cast<Modules::IMenuModuleLibrary*>(m_MenuModuleLibrary.get());
}

void MenuController::SetDefaultMenuModule(const std::string& identifier) { DefaultMenuModuleIdentifier = identifier; }

// A set default is passed on without checking that such a module exists; the library is consulted
// only when the default is empty.
void MenuController::NavigateToDefaultMenuModule() {
    std::string identifier = DefaultMenuModuleIdentifier;
    if (identifier.empty()) {
        auto* library = MenuModuleLibrary();
        auto visible = library ? library->VisibleModules() : std::vector<IMenuModule*>();
        // No module to show: the menu stays empty, its parents-area button still there.
        if (visible.empty()) return;
        identifier = visible.front()->Identifier();
    }
    if (m_MenuView) m_MenuView->SetSelectedOption(identifier, false);
}

void MenuController::OnWillTransitionIn() {
    if (m_MenuView) m_MenuView->OnWillTransitionIn();
}
void MenuController::OnDidTransitionIn() {
    if (m_MenuView) m_MenuView->OnDidTransitionIn();
}
void MenuController::OnWillTransitionOut() {
    if (m_MenuView) m_MenuView->OnWillTransitionOut();
}
void MenuController::OnDidTransitionOut() {
    if (m_MenuView) m_MenuView->OnDidTransitionOut();
}

// An overlay leaves part of the menu in sight, so the view stays shown. Hiding it for a full
// screen is also what makes RequestRebuild wait.
void MenuController::OnStoreOpen(bool isOverlay) {
    if (!isOverlay && m_MenuView) m_MenuView->Hide();
}

void MenuController::OnStoreClose() {
    if (!m_MenuView) return;
    // The view is shown first, then a rebuild requested while it was hidden is carried out.
    m_MenuView->Show();
    if (IsReinitializationNeeded) {
        Reinitialize();
        IsReinitializationNeeded = false;
    }
}

// Any number of requests made while the view is hidden lead to a single rebuild in OnStoreClose.
void MenuController::RequestRebuild() {
    if (m_MenuView && m_MenuView->IsHidden()) {
        IsReinitializationNeeded = true;
        return;
    }
    // The rebuild that follows also covers a request still waiting, so it must not run again on
    // the next close.
    IsReinitializationNeeded = false;
    Reinitialize();
}

void MenuController::Reinitialize() {
    if (!m_MenuView) return;
    // Read before Initialize, which clears the view, and copied so that it survives the clearing.
    const std::string selected = m_MenuView->GetSelectionOption();
    Initialize(MenuModuleLibrary());
    m_MenuView->SetSelectedOption(selected, false);
}

// The flag makes repeated calls harmless: SetMenuView, Clear and OnDestroy all come here. The list
// has to match the handlers added in Initialize; one missing here would be called twice after a
// rebuild.
void MenuController::Unsubscribe() {
    if (!m_MenuView || !m_Subscribed) return;
    m_MenuView->IconWasTapped.Remove(this, &MenuController::OnViewIconWasTapped);
    m_MenuView->DidSelectOption.Remove(this, &MenuController::OnViewDidSelectIcon);
    m_MenuView->HighlightWasTapped.Remove(this, &MenuController::OnViewHighlightWasTapped);
    m_MenuView->ParentsAreaWasTapped.Remove(this, &MenuController::OnViewParentsAreaWasTapped);
    m_Subscribed = false;
}

void MenuController::Clear() {
    // Handlers go first, so nothing the view raises while clearing can reach the maps being
    // emptied.
    Unsubscribe();
    if (m_MenuView) m_MenuView->Clear();
    m_MenuModuleMap.clear();
    m_HighlightMap.clear();
}

// Without a library the view still gets an empty option list and its handlers, which keeps the
// parents-area button working. Nothing is selected here; the callers do that afterwards.
void MenuController::Initialize(Modules::IMenuModuleLibrary* library) {
    Clear();
    std::vector<MenuViewOptionSetupData> options;
    if (library) {
        for (IMenuModule* module : library->VisibleModules()) {
            const std::string identifier = module->Identifier();
            // The identifier is the key for all later lookups, so the first module to claim it
            // wins: "a", "b", "a" gives two options. An empty identifier is skipped with the same
            // warning.
            if (identifier.empty() || m_MenuModuleMap.count(identifier)) {
                engine::Debug::LogWarning("MenuModule identifier repeated '" + identifier + "'", module->LogContext());
                continue;
            }
            auto iconTemplate = module->IconTemplate();
            auto highlightTemplate = module->HighlightTemplate();
            // Checked before anything is instantiated, so a skipped module leaves no stray icon
            // behind. It isn't entered in the map either, so its identifier stays free for a later
            // module.
            if (!iconTemplate || !highlightTemplate) {
                engine::Debug::LogWarning("MenuModule " + identifier + " is missing one or more prefabs",
                                          module->LogContext());
                continue;
            }
            MenuViewOptionSetupData data;
            data.Identifier = identifier;
            data.IconContent = VumoNavigation::SceneObjectUtil::Instantiate(iconTemplate);
            data.IconBackgroundColor = module->IconBackgroundColor();
            data.Music = module->Music();
            // Both functions capture this controller, so the view may call them only while it
            // exists. The icon is made at once, the highlight and play content only on request.
            data.GetPlayButtonContentFunc = [this](const std::string& id) { return GetPlayButtonWidgetContent(id); };
            data.GetHighlightContentFunc = [this](const std::string& id) { return InstantiateHighlight(id); };
            options.push_back(std::move(data));
            m_MenuModuleMap[identifier] = module;
        }
    }
    if (!m_MenuView) return;
    // Options are handed over before the handlers are attached, so events raised during setup
    // don't reach the controller.
    m_MenuView->InitializeOptions(options);
    m_MenuView->IconWasTapped.Add(this, &MenuController::OnViewIconWasTapped);
    m_MenuView->DidSelectOption.Add(this, &MenuController::OnViewDidSelectIcon);
    m_MenuView->HighlightWasTapped.Add(this, &MenuController::OnViewHighlightWasTapped);
    m_MenuView->ParentsAreaWasTapped.Add(this, &MenuController::OnViewParentsAreaWasTapped);
    m_Subscribed = true;
}

engine::Ref<engine::GameObject> MenuController::InstantiateHighlight(const std::string& identifier) {
    auto it = m_MenuModuleMap.find(identifier);
    if (it == m_MenuModuleMap.end()) return {};
    auto highlightTemplate = it->second->HighlightTemplate();
    if (!highlightTemplate) return {};
    auto tile = VumoNavigation::SceneObjectUtil::Instantiate(highlightTemplate);
    // Each call makes a new tile and replaces the entry, so a tap on the highlight goes to the
    // latest one.
    m_HighlightMap[identifier] = tile;
    if (auto* widget = FindWidgetController(tile)) {
        // The identifier is captured by value, since the reference parameter is gone by the time
        // the button is pressed.
        widget->PlayAction.Add([this, identifier] { OnPlayButtonWasTapped(identifier); });
        widget->DownloadErrorAction.Add([this](DownloadError error) { OnDownloadError(error); });
    }
    return tile;
}

std::shared_ptr<View::Widget::IMenuModuleWidgetConfig> MenuController::GetPlayButtonWidgetContent(
    const std::string& identifier) {
    auto it = m_MenuModuleMap.find(identifier);
    if (it == m_MenuModuleMap.end()) return nullptr;
    // Only content modules have something to download or play through the widget; for others the
    // view gets null.
    auto* content = dynamic_cast<IContentMenuModule*>(it->second);
    if (!content) return nullptr;
    // The config receives a function instead of a fixed flag because the selection changes after
    // the config is made.
    return std::make_shared<View::Widget::MenuModuleWidgetConfig>(
        content->ContentInfo(), content->IconBackgroundColor(),
        [this](const std::string& id) { return IsCurrentModule(id); });
}

bool MenuController::IsCurrentModule(const std::string& identifier) const {
    return m_MenuView && identifier == m_MenuView->GetSelectionOption();
}

// The order matters: the map must exist before a selection is made, and both pending requests must
// be read before navigating. The deep link is read last and wins, so "a" from the helper and "b"
// from a link opens "b". Each flag is cleared when used, so the request applies once.
void MenuController::Start() {
    Initialize(MenuModuleLibrary());
    using Project::Scripts::Menu::MenuHelperUtility;
    if (MenuHelperUtility::ForceNavigateTo) {
        MenuHelperUtility::ForceNavigateTo = false;
        DefaultMenuModuleIdentifier = MenuHelperUtility::ContentIdentifier;
    }
    // A link the app's deep links received before the menu was up.
    using PipkinBundle::App::DeepLinks::PendingMenuModule;
    if (PendingMenuModule::ForceNavigateTo()) {
        PendingMenuModule::ForceNavigateTo() = false;
        DefaultMenuModuleIdentifier = PendingMenuModule::ContentIdentifier();
    }
    NavigateToDefaultMenuModule();
}

void MenuController::Update() {
    if (m_MenuView) m_MenuView->UpdateView();
}

// The view is a separate component and must not keep handlers pointing to a destroyed controller.
void MenuController::OnDestroy() { Unsubscribe(); }

void MenuController::OnViewIconWasTapped(IMenuView* view, const std::string& identifier) {
    engine::Debug::Log("[MenuController] tapped icon " + identifier);
    if (m_MenuModuleMap.count(identifier) && m_MenuView) m_MenuView->SetSelectedOption(identifier, true);
}

void MenuController::OnViewDidSelectIcon(IMenuView* view, const std::string& previous, const std::string& identifier) {
    engine::Debug::Log("[MenuController] selected icon " + identifier);
    // The second argument is false for the first selection, when there is no previous module: ""
    // to "a" passes false, "a" to "b" passes true.
    if (m_MenuModuleMap.count(identifier) && m_MenuView) m_MenuView->ShowHighlight(identifier, !previous.empty());
}

void MenuController::OnViewHighlightWasTapped(IMenuView* view, const std::string& identifier) {
    engine::Debug::Log("[MenuController] tapped highlight " + identifier);
    auto it = m_HighlightMap.find(identifier);
    // The map can still refer to a tile that has since been destroyed, so both are checked before
    // its widget is used.
    if (it != m_HighlightMap.end() && it->second && !it->second->IsDestroyed()) {
        if (auto* widget = FindWidgetController(it->second)) {
            widget->DoExternalPress();
            // The widget's own PlayAction leads to OnPlayButtonWasTapped; going on from here could
            // activate the module a second time. Only a tile without a widget takes the direct way
            // below.
            return;
        }
    }
    OnPlayButtonWasTapped(identifier);
}

void MenuController::OnViewParentsAreaWasTapped(IMenuView* view) {
    engine::Debug::Log("[MenuController] tapped parents area");
    OpenParentsAreaAction.Invoke();
}

void MenuController::OnPlayButtonWasTapped(const std::string& identifier) {
    engine::Debug::Log("[MenuController] tapped play button");
    auto it = m_MenuModuleMap.find(identifier);
    if (it != m_MenuModuleMap.end()) it->second->OnActivated();
}

void MenuController::OnDownloadError(DownloadError error) {
    engine::Debug::Log(std::string("[MenuController] download error ") + VumoContentDownloader::ToString(error));
    DownloadErrorAction.Invoke(error);
}

// Called by RegisterMenu() (menu/RegisterMenu.cpp).
void RegisterMenuController() { engine::TypeRegistry::Register<MenuController>(); }

} // namespace PipkinBundle::Menu
