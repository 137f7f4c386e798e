// LoadingSpinner: its template, the progress text and the indicator hooks.
#include "hosting/project/LoadingSpinner.h"

#include "framework/presentation/MeshAnimation/Mesh/MeshAnimatorCanvasLayer.h"

#include "framework/core/Resources/ResourceReference.h"
#include "framework/core/Resources/ResourceReferenceLoader.h"
#include "framework/presentation/MeshAnimation/Mesh/MeshAnimationSource.h"

#include "engine/core/Debug.h"
#include "engine/core/Templates.h"
#include "engine/core/TypeOf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

#include <nlohmann/json.hpp>

namespace PipkinApp::Project {

using engine::Ref;

namespace {

Ref<engine::RectTransform> SpinnerRect(const std::string& name, const Ref<engine::Transform>& parent) {
    auto go = engine::GameObject::Create(name);
    go->transform()->SetParent(parent, false);
    return go->AddComponent<engine::RectTransform>();
}

// The spinner: an overlay canvas above the scenes with the spinning animation in the middle of
// the screen and the progress text below it.
Ref<engine::GameObject> BuildSpinnerTemplate(const nlohmann::json& params, engine::AssetImportContext& context) {
    // params must be a JSON object, since value() throws on any other kind. Each setting read this
    // way has a default, so an empty object still builds a complete spinner, only without frames.
    auto root = engine::GameObject::Create(params.value("name", std::string("LoadingSpinner")));
    auto rootRect = root->AddComponent<engine::RectTransform>();
    auto canvas = root->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingOrder(params.value("sortingOrder", 20000));
    auto scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1136, 640});
    scaler->SetMatchWidthOrHeight(1.0f);
    auto spinner = root->AddComponent<LoadingSpinner>();

    float size = params.value("size", 160.0f);
    auto animation = SpinnerRect("Spinner", rootRect);
    animation->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    animation->SetSizeDelta({size, size});
    std::string link = params.value("animation", std::string());
    // Stays null when no animation is named, when the context has no loader, or when the load
    // gives nothing of this type.
    Ref<VumoMesh::MeshAnimation> asset;
    if (!link.empty() && context.loadDependency)
        asset = context.loadDependency(link, engine::Type::Of<VumoMesh::MeshAnimation>()).As<VumoMesh::MeshAnimation>();
    // Only a named animation that did not arrive fails the build. Without a name the spinner is
    // built with an empty source.
    if (!link.empty() && !asset) {
        context.error = "Spinner template: no animation " + link;
        return nullptr;
    }
    // The frames are drawn on the canvas in their own colours, at the art's 100 pixels per unit.
    if (auto layer = VumoMesh::MeshAnimatorCanvasLayer::CreateLayer(animation, 0, false)) {
        layer->Renderer()->SetColorMode(VumoUI::MeshGraphicColorMode::VertexColor);
        layer->Renderer()->SetPixelsPerUnit(params.value("pixelsPerUnit", 100));
    }
    animation->gameObject()->AddComponent<VumoMesh::MeshAnimationSource>(asset);
    // The spinner keeps its animator and, further down, its text, so that OnAfterInstantiate() can
    // point a copy at its own components.
    spinner->m_Animator = animation->gameObject()->AddComponent<VumoMesh::MeshAnimator>();
    spinner->m_Animator->SetIsLoop(true);
    spinner->m_Animator->SetAutoPlay(true);
    // The scale is set on the animation's own object. The label is a sibling under the root, so it
    // keeps its size and place.
    if (params.contains("scale")) {
        float scale = params["scale"].get<float>();
        animation->SetLocalScale({scale, scale, 1.0f});
    }

    auto label = SpinnerRect("Text", rootRect);
    label->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    label->SetSizeDelta({400.0f, 80.0f});
    // Half the animation's height and 50 units more below the middle: with the default size of 160
    // this is -80 - 50 = -130.
    label->SetAnchoredPosition({0.0f, -size * 0.5f - 50.0f});
    auto text = label->gameObject()->AddComponent<engine::Text>();
    text->SetFont(engine::Text::GetDefaultFont());
    text->SetFontSize(params.value("fontSize", 40));
    text->SetFontStyle(engine::FontStyle::Bold);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetSupportRichText(false);
    if (params.contains("textColor")) {
        // An array of three or four numbers; the first three are read without a length check, so
        // they must be there. [1, 0.5, 0] gives an opaque colour, because a missing fourth number
        // becomes alpha 1.
        const auto& c = params["textColor"];
        text->SetColor(
            {c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), c.size() > 3 ? c[3].get<float>() : 1.0f});
    }
    spinner->m_Text = text;
    return root;
}

} // namespace

// Called by RegisterHosting() (hosting/RegisterHosting.cpp).
void RegisterLoadingSpinner() {
    LoadingSpinner::RegisterTemplateBuilder();
    engine::TypeRegistry::Register<LoadingSpinner>();
}

// m_LastText is left out on purpose of the copy's state: it starts empty, so the copy's first
// Update() with a progress source writes its text. m_Animator and m_Text still name the original's
// components until OnAfterInstantiate() runs.
LoadingSpinner::LoadingSpinner(const LoadingSpinner& other)
    : VumoNavigation::LoadingIndicator(other), UpdateProgressImpl(other.UpdateProgressImpl),
      SkipIfProgressIsBeyond(other.SkipIfProgressIsBeyond), m_Animator(other.m_Animator), m_Text(other.m_Text) {}

void LoadingSpinner::RegisterTemplateBuilder() {
    // Both RegisterLoadingSpinner() and Create() come through here, so a second call must find the
    // builder present and leave it alone.
    if (!engine::TemplateRegistry::Has(kTemplateBuilder))
        engine::TemplateRegistry::Register(kTemplateBuilder, &BuildSpinnerTemplate);
}

Ref<LoadingSpinner> LoadingSpinner::Create() {
    // The builder has to be known before the load below, which needs it to make the template.
    RegisterTemplateBuilder();
    auto reference = VumoCore::Resources::ResourceReference::Create(kTemplateGuid);
    auto request = VumoCore::Resources::ResourceReferenceLoader::Load<engine::GameObject>(reference);
    if (!request || !request->error().empty() || !request->asset()) {
        // The loader's own message is preferred; the fixed text covers a missing request and a
        // request that ended without either an error or an asset.
        engine::Debug::LogError(request && !request->error().empty()
                                    ? request->error()
                                    : std::string("[LoadingSpinner] No spinner template."));
        return nullptr;
    }
    auto original = request->assetAs<engine::GameObject>();
    if (!original) return nullptr;
    auto copy = engine::Object::Instantiate(original);
    copy->SetName(original->name());
    // The copy stays hidden until OnSceneDidTransitionOut() or the code that holds it turns it on.
    copy->SetActive(false);
    auto indicator = copy->GetComponent<VumoNavigation::LoadingIndicator>();
    auto spinner = indicator.As<LoadingSpinner>();
    // A copy without a LoadingSpinner is of no use to the caller and would otherwise stay behind
    // in the scene; the result is then null.
    if (!spinner) engine::Object::Destroy(copy);
    return spinner;
}

// Without this step a copy would play the template's animator and write its progress into the
// template's text.
void LoadingSpinner::OnAfterInstantiate(const engine::CloneMap& map) {
    map.Remap(m_Animator);
    map.Remap(m_Text);
}

// Searches the children only while no animator is known, then keeps the one found. A search that
// finds nothing is repeated on the next call, so callers must expect null.
Ref<VumoMesh::MeshAnimator> LoadingSpinner::Animator() {
    if (!m_Animator) m_Animator = GetComponentInChildren<VumoMesh::MeshAnimator>(true);
    return m_Animator;
}

Ref<engine::Text> LoadingSpinner::ProgressText() {
    if (!m_Text) m_Text = GetComponentInChildren<engine::Text>(true);
    return m_Text;
}

bool LoadingSpinner::IsProgressTextEnabled() {
    auto text = ProgressText();
    // Asks for the text object's own flag, not its state in the hierarchy, so a spinner that is
    // hidden as a whole can still report its text as enabled.
    return text && text->gameObject()->activeSelf();
}

void LoadingSpinner::SetProgressTextEnabled(bool enabled) {
    if (auto text = ProgressText()) text->gameObject()->SetActive(enabled);
}

// Without a progress source the text keeps whatever it holds. The source is asked on every update
// that finds a text, so it should be cheap.
void LoadingSpinner::Update() {
    if (!UpdateProgressImpl) return;
    auto text = ProgressText();
    if (!text) return;
    // The number is shown as it comes, with no limit to 0..100: 42 gives "42%".
    std::string value = std::to_string(UpdateProgressImpl()) + "%";
    if (value == m_LastText) return; // what does not change is not redrawn
    // Remembers what was written here, not what the text holds. A text changed from elsewhere
    // stays until the percentage changes.
    m_LastText = value;
    text->SetText(value);
}

void LoadingSpinner::OnSceneDidTransitionOut(const Ref<VumoNavigation::SceneController>& sceneController,
                                             const Ref<VumoNavigation::SceneTransition>& transition) {
    LoadingIndicator::OnSceneDidTransitionOut(sceneController, transition);
    // Must come before the check below: while the spinner is inactive its animator is not active
    // in the hierarchy, and Play() would be skipped. An inactive parent still causes that skip.
    gameObject()->SetActive(true);
    auto animator = Animator();
    if (animator && animator->gameObject()->activeInHierarchy()) animator->Play();
}

void LoadingSpinner::OnSceneWillTransitionIn(const Ref<VumoNavigation::SceneController>& sceneController,
                                             const Ref<VumoNavigation::SceneTransition>& transition) {
    LoadingIndicator::OnSceneWillTransitionIn(sceneController, transition);
    // Hides the whole object, animation and label together; m_LastText is kept for the next
    // showing.
    gameObject()->SetActive(false);
}

} // namespace PipkinApp::Project
