/*
 * Runs the promotion slot from the rule checks to the tap, and the way back out of a promotion
 * scene. Show starts a routine that checks the promotions one after another, possibly over several
 * frames; once one is chosen, the old button is replaced, and the new one is wired and slid in. A
 * tap travels through the button's OpenAction to the controller, which reports it and passes the
 * scene on. These steps share the current definition and button: while the definition is null, a
 * tap does nothing. In the scene, the transition in starts a timing whose event BackAction sends
 * before it navigates.
 */
#include "app/promotion/ProductPromoController.h"

#include "app/promotion/ProductPromoPageComponents.h"
#include "app/startup/internal/ArtMaterial.h"

#include "screens/core/ICoordinatorRunner.h"
#include "screens/core/StoreAnalytics.h"
#include "screens/core/StoreServices.h"

#include "framework/core/Analytics/AnalyticsService.h"
#include "framework/presentation/MeshAnimation/Mesh/MeshAnimationSource.h"
#include "framework/presentation/MeshAnimation/Mesh/MeshAnimator.h"
#include "framework/presentation/MeshAnimation/Mesh/MeshAnimatorLayer.h"
#include "framework/presentation/MeshAnimation/Mesh/MeshAnimatorMultiplexer.h"
#include "framework/presentation/Navigation/FadeTransition.h"
#include "framework/presentation/Navigation/SceneNavigator.h"
#include "framework/presentation/Touch/MeshTouchArea.h"
#include "framework/presentation/Touch/TouchAreaObserver.h"
#include "framework/presentation/UI/SafeAreaCanvasResizer.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/TypeOf.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/DeveloperGui.h"

#include <algorithm>

namespace VumoProductPromo {

// Called by RegisterApp() (app/RegisterApp.cpp).
void RegisterProductPromoController() {
    engine::TypeRegistry::Register<ProductPromoButton>();
    engine::TypeRegistry::Register<ProductPromoController>();
    engine::TypeRegistry::Register<ProductPromoSceneController>();
}

namespace {

// Moves x and y but keeps the depth. An unset transform is skipped, so the slide also runs through
// without a container.
void Place(const engine::Ref<engine::Transform>& t, engine::Vector2 p) {
    if (!t) return;
    auto local = t->localPosition();
    t->SetLocalPosition({p.x, p.y, local.z});
}
} // namespace

// ---- the button ----

engine::Routine ProductPromoButton::Show(bool isAnimated, engine::Ref<engine::Transform> animated) {
    if (!isAnimated) {
        Place(animated, m_End);
        co_return;
    }
    // Placed at the start before the delay, so that the content does not stand at its end position
    // while waiting.
    Place(animated, m_Start);
    float elapsed = 0;
    while (elapsed <= m_AnimationDelay) {
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
    }
    elapsed = 0;
    while (elapsed <= m_AnimationDuration) {
        // With the default values and 0.25 seconds gone, t is 0.5, the curve gives 1 - 0.5 * 0.5 *
        // 0.5 = 0.875, and x is 200 - 200 * 0.875 = 25. A duration of 0 counts as finished, which
        // avoids dividing by zero.
        const float t = m_AnimationDuration > 0 ? std::clamp(elapsed / m_AnimationDuration, 0.0f, 1.0f) : 1.0f;
        const float k = m_AnimationCurve ? m_AnimationCurve(t) : t;
        Place(animated, {m_Start.x + (m_End.x - m_Start.x) * k, m_Start.y + (m_End.y - m_Start.y) * k});
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
    }
    // The last pass of the loop usually falls short of the full duration, so the end position is
    // set exactly here.
    Place(animated, m_End);
}

void ProductPromoButton::DispatchOpenAction() {
    if (OpenAction) OpenAction();
}

// ---- the title's slot ----

void ProductPromoController::Show(bool isAnimated, bool triggerImpression) {
    // A missing IsEnabledFunc counts as switched off, and the settings are not fetched then.
    auto settings = IsEnabledFunc && IsEnabledFunc() ? ProductPromoSettings::Instance() : nullptr;
    if (!settings || !settings->HasDefinitionsList()) {
        Hide();
        return;
    }
    // Hide switches the container off, so it has to come back on for the new button. An earlier
    // button stays up until the routine has made its choice.
    if (m_ContentContainer) m_ContentContainer->gameObject()->SetActive(true);
    StartCoroutine(SelectAsync(isAnimated, triggerImpression));
}

void ProductPromoController::Hide() {
    RemovePromoProductButton();
    if (m_ContentContainer) m_ContentContainer->gameObject()->SetActive(false);
}

void ProductPromoController::RemovePromoProductButton() {
    if (!CurrentProductPromoButton) return;
    // Gone at once rather than at the end of the frame, so that the old button does not stand
    // beside its successor.
    engine::Object::DestroyImmediate(CurrentProductPromoButton);
    CurrentProductPromoButton = nullptr;
}

void ProductPromoController::DispatchOpenAction() {
    if (!OpenAction || !CurrentProductPromoDefinition) return;
    // Held locally because the host's action may lead to another Show, which resets the field
    // while the definition is still in use.
    auto definition = CurrentProductPromoDefinition;
    VumoStore::StoreAnalytics::TrackEvent(ProductPromoAnalytics::Event_ProductPromoIconClick,
                                          {{"Product Promo", definition->AnalyticsContext()}});
    OpenAction(definition->NavigateToScene());
}

namespace {

// The mesh-animated face: "In", "Loop" and "Out" (In backwards) under one multiplexer, when the
// art names a folder of animations; none when it does not.
engine::Ref<ProductPromoButtonAnimation> AddAnimatedFace(const engine::Ref<engine::Transform>& face,
                                                         const std::string& art) {
    auto in = engine::Resources::Load<VumoMesh::MeshAnimation>(art + "/" + ProductPromoButtonAnimation::IN);
    auto loop = engine::Resources::Load<VumoMesh::MeshAnimation>(art + "/" + ProductPromoButtonAnimation::LOOP);
    // Both clips are required; with either missing, the caller falls back to a still mesh loaded
    // by the art's own name.
    if (!in || !loop) return {};
    struct Clip {
        const char* key;
        engine::Ref<VumoMesh::MeshAnimation> animation;
        bool reverse, looping;
    };
    // Out has no clip of its own: it plays In reversed. Only Loop repeats.
    for (const Clip& clip : {Clip{ProductPromoButtonAnimation::IN, in, false, false},
                             Clip{ProductPromoButtonAnimation::LOOP, loop, false, true},
                             Clip{ProductPromoButtonAnimation::OUT, in, true, false}}) {
        auto go = engine::GameObject::Create(clip.key);
        go->transform()->SetParent(face, false);
        VumoMesh::MeshAnimatorLayer::CreateLayer(go->transform(), 0, PipkinApp::VertexColorArtMaterial());
        go->AddComponent<VumoMesh::MeshAnimationSource>(clip.animation);
        auto animator = go->AddComponent<VumoMesh::MeshAnimator>();
        if (clip.reverse) animator->Reverse();
        animator->SetIsLoop(clip.looping);
    }
    face->gameObject()->AddComponent<VumoMesh::MeshAnimatorMultiplexer>()->SetLayerMask(-1);
    return face->gameObject()->AddComponent<ProductPromoButtonAnimation>();
}

} // namespace

engine::Ref<engine::GameObject> ProductPromoController::CreateButton(IProductPromoDefinition& definition) {
    auto go = engine::GameObject::Create("ProductPromoButton");
    go->transform()->SetParent(m_ContentContainer, false);
    go->AddComponent<ProductPromoButton>();
    const std::string art = definition.ButtonPrefab();
    // The container moves in pixels; the art stands in scene units.
    auto face = engine::GameObject::Create("Face");
    face->transform()->SetParent(go->transform(), false);
    // Cancels the container's scale: at 0.01 the face gets a local scale of 75, which comes out as
    // 0.75 in the scene. A scale of zero or below is not divided by and leaves 0.75.
    const auto containerScale = m_ContentContainer ? m_ContentContainer->lossyScale().x : 1.0f;
    face->transform()->SetLocalScale(engine::Vector3(containerScale > 0 ? 0.75f / containerScale : 0.75f));
    // A folder of animations is tried first, then a single mesh of the same name. This condition
    // is also false once the animated face is built, so the other branch has to test for the empty
    // name itself.
    if (!art.empty() && !AddAnimatedFace(face->transform(), art)) {
        auto mesh = engine::Resources::Load<engine::Mesh>(art);
        if (!mesh) {
            engine::Debug::LogWarning("[ Product Promo ] The promotion's button art '" + art + "' is missing.");
            engine::Object::Destroy(face);
            return go;
        }
        face->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
        face->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(PipkinApp::VertexColorArtMaterial());
    } else if (art.empty()) {
        engine::Debug::LogWarning("[ Product Promo ] The promotion's button art '' is missing.");
        engine::Object::Destroy(face);
        return go;
    }
    auto area = go->AddComponent<VumoTouch::MeshTouchArea>();
    area->Camera = m_Camera ? m_Camera : engine::Camera::main();
    // The whole face is the target (the area measures in the container's pixels, the face in its
    // own units): a finger anywhere on the button opens it, not only one on its centre.
    const engine::Vector3 faceScale = face->transform()->localScale();
    area->Extents = {faceScale.x, faceScale.y};
    area->SetPriority(10);
    return go;
}

engine::Routine ProductPromoController::SelectAsync(bool isAnimated, bool triggerImpression) {
    // Cleared first, so a tap on a button left from an earlier run does nothing while the rules
    // are judged.
    CurrentProductPromoDefinition = nullptr;
    auto settings = ProductPromoSettings::Instance();
    if (!settings) {
        Hide();
        co_return;
    }
    // A local copy of the list, since the loop below can be suspended between frames.
    auto definitions = settings->ProductPromoDefinitions();
    for (const auto& definition : definitions) {
        if (!definition) continue;
        // Each check runs as a routine of its own, so that a rule that fails ends only its check.
        auto check = StartCoroutine(definition->RunCheckRules());
        while (check.IsRunning()) co_await engine::NextFrame();
        // A rule that cannot be judged keeps the promotion away rather than leaving a stale button.
        if (check.state() && check.state()->failed) {
            engine::Debug::LogWarning("[ Product Promo ] A rule of '" + definition->AnalyticsContext() +
                                      "' could not be judged; the promotion is hidden.");
            // Ends the whole search: if the second of three promotions fails, the third is not
            // tried, even if it would be allowed.
            Hide();
            co_return;
        }
        // Read only after the rules have finished running. The first allowed promotion wins, so
        // the order of the list is its priority.
        if (definition->IsAllowed()) {
            CurrentProductPromoDefinition = definition;
            break;
        }
    }
    if (!CurrentProductPromoDefinition) {
        Hide();
        co_return;
    }
    RemovePromoProductButton();
    // A canvas resizer of the slot keeps the button inside the safe area only when the promotion
    // asks for it.
    const bool safe = CurrentProductPromoDefinition->UseCanvasSafeArea();
    for (auto& resizer : GetComponentsInChildren<VumoUI::SafeAreaCanvasResizer>(true)) {
        // Switched on for the call, even if an earlier promotion left it off, and kept on only
        // when the safe area is wanted. The reset is there for a root that an earlier promotion
        // had resized.
        resizer->SetEnabled(true);
        if (safe) resizer->ResizeRootToSafeArea();
        else resizer->ResetRootToNotUseSafeArea();
        resizer->SetEnabled(safe);
    }
    CurrentProductPromoButton = CreateButton(*CurrentProductPromoDefinition);
    auto button = CurrentProductPromoButton ? CurrentProductPromoButton->GetComponent<ProductPromoButton>() : nullptr;
    // CreateButton can be overridden, so its result may be null or lack the component; then no
    // impression is sent and nothing slides.
    if (!button) {
        engine::Debug::LogWarning(
            "[ Product Promo ] Promo definition button prefab is missing a component that uses IProductPromoButton. "
            "Please attach one in order to hook up the OnOpenAction.");
        co_return;
    }
    if (triggerImpression)
        VumoStore::StoreAnalytics::TrackEvent(ProductPromoAnalytics::Event_ProductPromoIconImpression,
                                              {{"Product Promo", CurrentProductPromoDefinition->AnalyticsContext()}});
    // The controller holds the button and the button holds this action, so a strong reference
    // would tie the two into a cycle.
    engine::WeakRef<ProductPromoController> weak(SelfRef<ProductPromoController>());
    button->OpenAction = [weak] {
        if (auto self = weak.Lock()) self->DispatchOpenAction();
    };
    // A mesh-animated face pops in as the button slides in, then keeps its loop.
    if (auto animation = CurrentProductPromoButton->GetComponentInChildren<ProductPromoButtonAnimation>()) {
        animation->Multiplexer();
        animation->Play();
    }
    // The container slides, not the button alone, so everything in it moves along.
    co_await button->Show(isAnimated, m_ContentContainer);
}

// ---- a promotion scene ----

void ProductPromoSceneController::OnSceneWillTransitionIn(const engine::Ref<VumoNavigation::SceneController>& c,
                                                          const engine::Ref<VumoNavigation::SceneTransition>& t) {
    VumoNavigation::SceneController::OnSceneWillTransitionIn(c, t);
    // Starts the timing under the same event name that TrackTimeSpent sends later.
    VumoCore::Analytics::AnalyticsService::TimeEvent(ProductPromoAnalytics::Event_ProductPromoTimeSpent);
    if (m_BackButton) {
        auto observer = m_BackButton->GetComponent<VumoTouch::TouchAreaObserver>();
        // An observer already there is reused when the scene comes in again, and its delegate is
        // assigned rather than added, so one tap goes back once.
        if (!observer) observer = m_BackButton->AddComponent<VumoTouch::TouchAreaObserver>();
        engine::WeakRef<ProductPromoSceneController> weak(SelfRef<ProductPromoSceneController>());
        observer->TouchUpDelegate = [weak](engine::Ref<VumoTouch::TouchArea>, VumoTouch::TouchPtr) {
            if (auto self = weak.Lock()) self->BackAction();
        };
    }
    for (auto& listener : GetComponentsInChildren<IProductPromoSceneControllerListener>())
        if (listener) listener->OnSceneWillTransitionIn();
}

void ProductPromoSceneController::OnSceneWillTransitionOut(const engine::Ref<VumoNavigation::SceneController>& c,
                                                           const engine::Ref<VumoNavigation::SceneTransition>& t) {
    VumoNavigation::SceneController::OnSceneWillTransitionOut(c, t);
    for (auto& listener : GetComponentsInChildren<IProductPromoSceneControllerListener>())
        if (listener) listener->OnSceneWillTransitionOut();
}

void ProductPromoSceneController::TrackTimeSpent() {
    using VumoCore::Analytics::AnalyticsService;
    VumoCore::Analytics::EventInfo info{{"Product Promo", m_Context}};
    AnalyticsService::TrackEvent(
        ProductPromoAnalytics::Event_ProductPromoTimeSpent,
        AnalyticsService::GetDecoratedEventInfo(ProductPromoAnalytics::Event_ProductPromoTimeSpent, &info));
}

void ProductPromoSceneController::Update() {
    // The key counts only in the frame it goes down, and not while the developer window is taking
    // keyboard input.
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape) || engine::DeveloperGui::WantsKeyboard()) return;
    // A screen of the shell over the page (the grown-up gate, an app's info) takes the key itself.
    auto runner = VumoStore::StoreServices::Get<VumoStore::ICoordinatorRunner>();
    if (runner && runner->IsBusyOrOpen()) return;
    auto navigator = VumoNavigation::SceneNavigator::ExistingInstance();
    // Only the scene the navigator holds as current answers the key, and only while the navigator
    // is ready.
    if (!navigator || !navigator->IsReady() || navigator->CurrentSceneController().get() != this) return;
    BackAction();
}

void ProductPromoSceneController::BackAction() {
    TrackTimeSpent();
    auto navigator = VumoNavigation::SceneNavigator::ExistingInstance();
    if (!navigator || !navigator->IsReady()) return;
    auto out = VumoNavigation::FadeTransition::Create();
    auto in = VumoNavigation::FadeTransition::Create();
    if (out) out->SetDirection(VumoNavigation::SceneTransition::Directions::Out);
    if (in) in->SetDirection(VumoNavigation::SceneTransition::Directions::In);
    // After a refused navigation the two transitions have no further use, so their objects are
    // destroyed here; after an accepted one they are left to the navigator.
    if (!navigator->TryNavigateToScene(navigator->PreviousScene(), out, in, nullptr, true, true))
        for (const auto& transition : {out, in})
            if (transition) engine::Object::Destroy(transition->gameObject());
}

} // namespace VumoProductPromo
