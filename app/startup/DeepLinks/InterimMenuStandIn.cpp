/*
 * Builds an overlay canvas with one label and lets a link select one of a fixed set of modules in
 * it. The menu and the interim navigator both resolve names through TitleOf, so they agree on
 * which modules exist. Start takes a request left pending before the menu existed; when the menu
 * is already up, the deep-link service calls the same two selection methods itself.
 */
#include "app/startup/DeepLinks/InterimMenuStandIn.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace PipkinBundle::App::DeepLinks {

const std::vector<std::pair<std::string, std::string>>& InterimModules() {
    static const std::vector<std::pair<std::string, std::string>> modules = {
        {"Wispen", "Ghost house"},    {"Tinkra", "Inventions"}, {"Feldra", "Nature"},
        {"Dolbo", "Character maker"}, {"Gruvio", "Plant lab"},  {"Zintra", "Elements lab"},
        {"Pawlo", "Animal doctor"},   {"Brasko", "Cooking"},    {"Maroki", "Sushi"}};
    return modules;
}

namespace {
// The match is exact and case-sensitive: "Wispen" gives "Ghost house", "wispen" gives null. The
// pointer leads into the static table, so it stays valid after the return.
const std::string* TitleOf(const std::string& identifier) {
    for (const auto& [id, title] : InterimModules())
        if (id == identifier) return &title;
    return nullptr;
}
} // namespace

bool InterimMenuStandIn::HasMenuModule(const std::string& identifier) const { return TitleOf(identifier) != nullptr; }

bool InterimProjectNavigator::IsKnownModule(const std::string& identifier) const {
    return TitleOf(identifier) != nullptr;
}

void InterimMenuStandIn::Start() {
    // A link that arrived before this menu stood up is taken now, as the home menu does.
    if (PendingMenuModule::ForceNavigateTo()) {
        // Lowered so that the request is used once; the identifier itself is left in place.
        PendingMenuModule::ForceNavigateTo() = false;
        SetDefaultMenuModule(PendingMenuModule::ContentIdentifier());
        NavigateToDefaultMenuModule();
    }
}

void InterimMenuStandIn::NavigateToDefaultMenuModule() {
    const std::string* title = TitleOf(m_Default);
    // An unknown default leaves the earlier selection and label as they were. An empty one does
    // the same without a log line.
    if (!title) {
        if (!m_Default.empty()) engine::Debug::Log("[InterimMenu] No module '" + m_Default + "'; nothing selected.");
        return;
    }
    m_Selected = m_Default;
    engine::Debug::Log("[InterimMenu] Selected module " + m_Selected + " (" + *title + ")");
    if (Label) Label->SetText("> " + *title + " <");
}

engine::Ref<InterimMenuStandIn> AddInterimMenuStandIn(const engine::Ref<engine::Transform>& sceneRoot) {
    using namespace engine;
    auto canvasObject = GameObject::Create("InterimMenuStandIn");
    auto canvasRect = canvasObject->AddComponent<RectTransform>();
    if (sceneRoot) canvasRect->SetParent(sceneRoot, false);
    canvasObject->AddComponent<Canvas>()->SetRenderMode(RenderMode::ScreenSpaceOverlay);
    auto scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1136, 640});
    // A match of 1 scales by height alone: on a screen 1280 high the reference height of 640 gives
    // a factor of 2, whatever the width.
    scaler->SetMatchWidthOrHeight(1.0f);
    auto labelObject = GameObject::Create("Selected module");
    auto labelRect = labelObject->AddComponent<RectTransform>();
    labelRect->SetParent(canvasRect, false);
    // Both anchors are the top centre, so the line keeps its distance of 178 units from the top
    // edge at any aspect ratio.
    labelRect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    labelRect->SetSizeDelta({600, 60});
    labelRect->SetAnchoredPosition({0, -178});
    auto label = labelObject->AddComponent<Text>();
    label->SetFont(Text::GetDefaultFont());
    label->SetFontSize(34);
    label->SetAlignment(TextAnchor::MiddleCenter);
    label->SetColor(Color(0.25f, 0.18f, 0.12f, 1.0f));
    label->SetSupportRichText(false);
    auto menu = canvasObject->AddComponent<InterimMenuStandIn>();
    menu->Label = label;
    return menu;
}

} // namespace PipkinBundle::App::DeepLinks
