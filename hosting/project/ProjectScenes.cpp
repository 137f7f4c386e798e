// The loading, transit and error scenes.
#include "hosting/project/ProjectScenes.h"
#include "hosting/project/ShellCamera.h"

#include "hosting/project/NavigateToErrorSceneController.h"
#include "hosting/project/NavigateToSceneControllers.h"

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace PipkinApp::Project {

using engine::Color;
using engine::Ref;

namespace {

// Channels run from 0 to 1 in the order red, green, blue, alpha; kCream is about 255, 244, 223 in
// bytes, fully opaque.
const Color kCream{1.0f, 0.957f, 0.875f, 1.0f};
const Color kSky{0.561f, 0.816f, 0.949f, 1.0f};
const Color kInk{0.231f, 0.165f, 0.271f, 1.0f};
const Color kGreen{0.486f, 0.769f, 0.369f, 1.0f};
const Color kOrange{0.961f, 0.620f, 0.259f, 1.0f};

// Creates a named object under the parent and returns its RectTransform, through which callers
// size it and reach gameObject() to add more components.
Ref<engine::RectTransform> SceneRect(const std::string& name, const Ref<engine::Transform>& parent) {
    auto go = engine::GameObject::Create(name);
    go->transform()->SetParent(parent, false);
    return go->AddComponent<engine::RectTransform>();
}

Ref<engine::Text> Label(const Ref<engine::RectTransform>& rect, const std::string& text, int size, Color color) {
    auto label = rect->gameObject()->AddComponent<engine::Text>();
    label->SetFont(engine::Text::GetDefaultFont());
    label->SetFontSize(size);
    label->SetFontStyle(engine::FontStyle::Bold);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetColor(color);
    label->SetText(text);
    return label;
}

// Both anchors are the same point, halfway across and a quarter of the way up the canvas, so the
// size delta is the button's real size and x is its distance from the middle. At x = -180 and 180
// the 300-wide buttons cover -330 to -30 and 30 to 330, leaving a gap of 60.
Ref<engine::Button> BigButton(const std::string& name, const std::string& text, Color color,
                              const Ref<engine::RectTransform>& canvas, float x) {
    auto rect = SceneRect(name, canvas);
    rect->SetAnchors({0.5f, 0.25f}, {0.5f, 0.25f});
    rect->SetSizeDelta({300, 120});
    rect->SetAnchoredPosition({x, 0});
    rect->gameObject()->AddComponent<engine::Image>()->SetColor(color);
    auto button = rect->gameObject()->AddComponent<engine::Button>();
    auto labelRect = SceneRect("Text", rect);
    // Anchors at opposite corners with no size delta make the label fill the button, whatever its
    // size.
    labelRect->SetAnchors({0, 0}, {1, 1});
    labelRect->SetSizeDelta({0, 0});
    Label(labelRect, text, 44, kCream);
    return button;
}

Ref<engine::RectTransform> Canvas(const Ref<engine::Transform>& root) {
    auto rect = SceneRect("Canvas", root);
    rect->gameObject()->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    auto scaler = rect->gameObject()->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1136, 640});
    // A match of 1 scales by height alone: the canvas is always 640 units high and its width
    // follows the screen's shape. The button pair spans 660 units, so it needs a screen slightly
    // wider than it is high.
    scaler->SetMatchWidthOrHeight(1.0f);
    // The buttons get no clicks without a raycaster on their canvas.
    rect->gameObject()->AddComponent<engine::GraphicRaycaster>();
    return rect;
}

// The scene argument is there for the builder signature that RegisterScene takes. The scene has no
// canvas of its own, only the controller and a camera.
void BuildLoading(engine::Scene) {
    auto root = engine::GameObject::Create("NavigateToContent");
    root->AddComponent<NavigateToContentSceneController>();
    AddShellCamera(root->transform(), kSky, "Camera");
}

void BuildTransit(engine::Scene) {
    auto root = engine::GameObject::Create("NavigateToProject");
    root->AddComponent<NavigateToProjectSceneController>();
    AddShellCamera(root->transform(), kCream, "Camera");
}

void BuildError(engine::Scene) {
    auto root = engine::GameObject::Create("NavigateToError");
    // The controller is added before its text and buttons exist, so its three fields are still
    // unset while AddComponent runs.
    auto controller = root->AddComponent<NavigateToErrorSceneController>();
    AddShellCamera(root->transform(), kSky, "Camera");
    auto canvas = Canvas(root->transform());
    auto message = SceneRect("ErrorText", canvas);
    // On the 640-high canvas the message runs from 288 to 544, while the buttons, centred at 160,
    // end at 220. Moving either set of anchors must keep them apart.
    message->SetAnchors({0.1f, 0.45f}, {0.9f, 0.85f});
    message->SetSizeDelta({0, 0});
    // The text starts empty; the controller holds the label so that the message can be set later.
    controller->m_ErrorText = Label(message, "", 52, kInk);
    controller->m_ErrorText->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    controller->m_RetryButton = BigButton("RetryButton", "Try again", kGreen, canvas, -180);
    controller->m_CloseButton = BigButton("CloseButton", "Home", kOrange, canvas, 180);
}

} // namespace

// Hands over the builders only; no scene object is created here. The path constants are the keys,
// so scenes must be loaded by these same paths.
void RegisterProjectScenes() {
    engine::SceneManager::RegisterScene(kNavigateToContentScene, &BuildLoading);
    engine::SceneManager::RegisterScene(kNavigateToProjectScene, &BuildTransit);
    engine::SceneManager::RegisterScene(kNavigateToErrorScene, &BuildError);
}

} // namespace PipkinApp::Project
