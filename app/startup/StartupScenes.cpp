// The start-up scenes' controllers and the scenes built in code.
#include "app/startup/StartupScenes.h"

#include "app/migration/BundleUserMigrationCoordinator.h"
#include "app/promotion/ProductPromoController.h"
#include "app/promotion/ProductPromoPageComponents.h"
#include "app/startup/ABTests/ABTestManager.h"
#include "app/startup/BindingsStartup.h"
#include "app/startup/DeepLinks/DeepLinkMenu.h"
#include "app/startup/DeepLinks/DeepLinkService.h"
#include "app/startup/FlowScenes.h"
#include "app/startup/PipkinBundleServicesManager.h"
#include "app/startup/PipkinBundleStoreFacade.h"
#include "app/startup/VersionLabel.h"
#include "app/startup/internal/ArtMaterial.h"
#include "app/startup/internal/ScreenFit.h"
#include "app/startup/internal/SoftBackdrop.h"

#include "hosting/downloader/ProjectAssetBundleManager.h"
#include "hosting/project/ProjectInfo.h"
#include "hosting/project/ShellCamera.h"

#include "screens/core/IAccountModel.h"
#include "screens/core/IStoreModel.h"
#include "screens/core/StoreServices.h"
#include "screens/parents/ParentsAreaButtonController.h"

#include "framework/core/Scenes/SceneMap.h"
#include "framework/core/Utils/Motion/BounceScaleBehaviour.h"
#include "framework/core/Utils/Motion/PulseScaleBehaviour.h"
#include "framework/presentation/Audio/AudioManager.h"
#include "framework/presentation/Navigation/FadeTransition.h"
#include "framework/presentation/Navigation/SceneNavigator.h"
#include "framework/presentation/Touch/MeshTouchArea.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeOf.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/video/VideoClip.h"

namespace PipkinBundle::Scenes {

using engine::Ref;
using PipkinBundle::App::Services::PipkinBundleServicesManager;
using PipkinBundle::Store::PipkinBundleStoreFacade;
using VumoBundleUserMigration::BundleUserMigrationCoordinator;
namespace DeepLinks = PipkinBundle::App::DeepLinks;

namespace {

// Called from the Start of the bootstrap, onboarding and title scenes, so the services are asked
// for whichever of them the app enters first. Without a manager it does nothing.
void StartServices() {
    if (auto manager = PipkinBundleServicesManager::Instance()) manager->InitializeServices();
}

// The fade pair of a shell navigation; false (and both destroyed) when the navigator refuses.
bool FadeTo(const VumoCore::Scenes::SceneReference& scene, bool viaDelayable) {
    auto navigator = VumoNavigation::SceneNavigator::ExistingInstance();
    // Checked before the fades are made, so this early return leaves nothing to clean up.
    if (!navigator) return false;
    auto out = VumoNavigation::FadeTransition::Create();
    auto in = VumoNavigation::FadeTransition::Create();
    if (out) out->SetDirection(VumoNavigation::SceneTransition::Directions::Out);
    if (in) in->SetDirection(VumoNavigation::SceneTransition::Directions::In);
    // With viaDelayable the navigator is first asked whether it is ready and may go to the scene,
    // and a no to either means the navigation is not even tried. Both ways end in the same call
    // with the same fades.
    const bool started = viaDelayable ? navigator->IsReady() && navigator->CanNavigateToScene(scene) &&
                                            navigator->TryNavigateToScene(scene, out, in, nullptr, true, true)
                                      : navigator->TryNavigateToScene(scene, out, in, nullptr, true, true);
    // A refused navigation does not take the fades over, and their game objects would otherwise
    // stay behind, two more for each refused try.
    if (!started)
        for (const auto& transition : {out, in})
            if (transition) engine::Object::Destroy(transition->gameObject());
    return started;
}

} // namespace

// ---- bootstrap ----

void BootstrapSceneController::Start() {
    SimpleFlowSceneController::Start();
    StartServices();
}

void BootstrapSceneController::OnSceneDidTransitionIn(const Ref<VumoNavigation::SceneController>& sceneController,
                                                      const Ref<VumoNavigation::SceneTransition>& transition) {
    SimpleFlowSceneController::OnSceneDidTransitionIn(sceneController, transition);
    // The start-up work waits until the scene is fully in, because the routine ends by asking the
    // navigator for the next scene.
    StartCoroutine(InitializeAsync());
}

// Runs the start-up steps in a fixed order: the asset bundles, awaited to the end, then the A/B
// tests, then the first-run mark, and last the move to the next scene. The mark has to come before
// the move, since onboarding decides by it which flow to open.
engine::Routine BootstrapSceneController::InitializeAsync() {
    auto bundles = PipkinBundle::App::AssetBundles::ProjectAssetBundleManager::Instance();
    // Bundles that are already loaded are not initialised again, as when this scene is entered a
    // second time.
    if (bundles && bundles->LoadedProjectAssetBundles().empty()) co_await StartCoroutine(bundles->InitializeAsync());
    std::vector<std::string> tests;
    // The list of names ends with a null pointer, which stops the loop; a list holding only that
    // null gives Init an empty vector.
    for (auto* name = PipkinApp::BindingsStartup::RegisteredABTests(); *name; ++name) tests.emplace_back(*name);
    VumoABTests::ABTestManager::Instance().Init(tests);
    OnboardingSceneController::NoteFirstAppRun();
    // The navigator is idle here unless the scene was entered some other way: retry until it takes.
    while (!NavigateToNextScene()) co_await engine::NextFrame();
}

// ---- onboarding ----

void OnboardingSceneController::Start() {
    SimpleFlowSceneController::Start();
    StartServices();
}

void OnboardingSceneController::OnSceneDidTransitionIn(const Ref<VumoNavigation::SceneController>& sceneController,
                                                       const Ref<VumoNavigation::SceneTransition>& transition) {
    SimpleFlowSceneController::OnSceneDidTransitionIn(sceneController, transition);
    OpenAndGoToStoreOnboarding();
}

// Records in the preferences that this install began with a new player. Bootstrap calls it, and so
// does ShouldDisplayBundleUserMigration(), so a first call made before the store model was
// registered is made up for by the second.
void OnboardingSceneController::NoteFirstAppRun() {
    if (!VumoStore::StoreServices::Has<VumoStore::IStoreModel>()) return;
    auto model = VumoStore::StoreServices::Get<VumoStore::IStoreModel>();
    // A missing key reads as 0, which means not yet noted. Once the key is 1 the later calls
    // return here and write nothing.
    if (!model || !model->IsFirstAppRun() || engine::PlayerPrefs::GetInt(BeganAsNewInstallKey, 0) == 1) return;
    engine::PlayerPrefs::SetInt(BeganAsNewInstallKey, 1);
    // Saved at once, so the mark survives the app being closed in the middle of onboarding. On the
    // next launch the key still tells a new player from a returning one, even if IsFirstAppRun()
    // is false by then.
    engine::PlayerPrefs::Save();
}

// True only for a returning player who has not been through either flow. For example, with no
// first run, the key at 0, the policies not accepted and an account that wants "get started", the
// answer is true; after the flow ends the policies count as accepted and the answer is false.
bool OnboardingSceneController::ShouldDisplayBundleUserMigration() const {
    NoteFirstAppRun();
    auto model = VumoStore::StoreServices::Get<VumoStore::IStoreModel>();
    if (!model || model->IsFirstAppRun() || engine::PlayerPrefs::GetInt(BeganAsNewInstallKey, 0) == 1 ||
        BundleUserMigrationCoordinator::HasAcceptedUpdatedPolicies())
        return false;
    auto account = model->Account();
    return account && account->ShouldDisplayGetStarted();
}

void OnboardingSceneController::OpenAndGoToStoreOnboarding() {
    // Keeps the scene behind the flow from reacting to touches. NavigateToTitle() and
    // NavigateToMenu(), where the flows' callbacks lead, turn the areas on again.
    DisableAllTouchAreas();
    // The callbacks are stored outside this controller and may be called after the scene is gone;
    // a weak reference then fails to lock and the call does nothing.
    engine::WeakRef<OnboardingSceneController> weak(SelfRef<OnboardingSceneController>());
    auto facade = PipkinBundleStoreFacade::Instance();
    if (ShouldDisplayBundleUserMigration()) {
        engine::Debug::Log("[OnboardingSceneController] A returning user: the migration flow.");
        // This flow reports only its completion, so it leads on to the menu; the onboarding flow
        // below can also be left early, which leads to the title.
        facade->OpenAndGoToBundleUserMigration("Onboarding.Start", [weak] {
            if (auto self = weak.Lock()) self->OnFlowComplete();
        });
        return;
    }
    facade->OpenAndGoToOnBoarding(
        "Onboarding.Start",
        [weak] {
            if (auto self = weak.Lock()) self->OnFlowExit();
        },
        [weak] {
            if (auto self = weak.Lock()) self->OnFlowComplete();
        });
}

void OnboardingSceneController::OnFlowExit() {
    // Leaving early also counts as accepted, so the migration flow is not offered again. A pending
    // deep link is left untouched here, and the title handles it once it has come in.
    BundleUserMigrationCoordinator::SetHasAcceptedUpdatedPolicies(true);
    NavigateToTitle();
}

void OnboardingSceneController::OnFlowComplete() {
    BundleUserMigrationCoordinator::SetHasAcceptedUpdatedPolicies(true);
    TryNavigateToMenu();
}

void OnboardingSceneController::NavigateToTitle() {
    EnableAllTouchAreas();
    NavigateToScene(TitleScene());
}

void OnboardingSceneController::NavigateToMenu() {
    EnableAllTouchAreas();
    NavigateToScene(MenuScene());
}

// Goes to the menu, taking a pending deep link along when there is one. The link's destination is
// not opened here: it is left in PendingMenuModule for the menu to pick up.
void OnboardingSceneController::TryNavigateToMenu() {
    if (!DeepLinks::DeepLinkService::CanNavigateToDeepLink()) {
        NavigateToMenu();
        return;
    }
    // The link is copied out before Clear() and cleared before it is run, so that the title, which
    // checks for a pending link as well, does not answer the same one again.
    const std::string value = DeepLinks::DeepLinkService::NavigateTo();
    DeepLinks::DeepLinkService::Clear();
    engine::WeakRef<OnboardingSceneController> weak(SelfRef<OnboardingSceneController>());
    bool requested = false;
    DeepLinks::DeepLinkService::RunNavigateTo(
        value,
        [weak, &requested](const std::string& destination) {
            requested = true;
            // Both values are set before the navigation starts, so they are in place by the time
            // the menu scene is built.
            DeepLinks::PendingMenuModule::ForceNavigateTo() = true;
            DeepLinks::PendingMenuModule::ContentIdentifier() = destination;
            if (auto self = weak.Lock()) self->NavigateToMenu();
        },
        [] {},
        [weak] {
            if (auto self = weak.Lock()) self->NavigateToMenu();
        });
    // A link no action answers still leads on to the menu.
    if (!requested)
        if (auto self = weak.Lock()) self->NavigateToMenu();
}

void OnboardingSceneController::DisableAllTouchAreas() {
    // Reaches the areas under this controller's own object; touch areas elsewhere are not changed.
    for (auto& area : GetComponentsInChildren<VumoTouch::TouchArea>(false)) area->SetEnabled(false);
}

void OnboardingSceneController::EnableAllTouchAreas() {
    for (auto& area : GetComponentsInChildren<VumoTouch::TouchArea>(false)) area->SetEnabled(true);
}

// ---- title ----

bool TitleSceneController::IsProductPromoEnabled() { return engine::PlayerPrefs::GetInt(VumoProductPromo, 1) > 0; }

void TitleSceneController::Start() {
    PipkinApp::Scenes::TitleSceneController::Start();
    StartServices();
    if (m_ParentsAreaButtonController) {
        // The controller holds the button and the button holds this action, so a strong reference
        // here would close a cycle and keep both alive after the scene is left.
        engine::WeakRef<TitleSceneController> weak(SelfRef<TitleSceneController>());
        m_ParentsAreaButtonController->ClickedAction = [weak] {
            if (auto self = weak.Lock()) self->OpenParentsArea();
        };
        m_ParentsAreaButtonController->Show();
    }
}

void TitleSceneController::OnSceneWillTransitionIn(const Ref<VumoNavigation::SceneController>& sceneController,
                                                   const Ref<VumoNavigation::SceneTransition>& transition) {
    PipkinApp::Scenes::TitleSceneController::OnSceneWillTransitionIn(sceneController, transition);
    // The promotion gets its callbacks here because OnSceneDidTransitionIn(), which comes later,
    // already calls Show() on it.
    InitializeProductPromo();
    if (m_AlphaBlocker) m_AlphaBlocker->SetActive(false);
}

void TitleSceneController::OnSceneDidTransitionIn(const Ref<VumoNavigation::SceneController>& sceneController,
                                                  const Ref<VumoNavigation::SceneTransition>& transition) {
    PipkinApp::Scenes::TitleSceneController::OnSceneDidTransitionIn(sceneController, transition);
    engine::Debug::Log("[TitleSceneController] The title is showing.");
    HandleNavigateToDeepLink();
    ShowProductPromo();
}

void TitleSceneController::OnSceneWillTransitionOut(const Ref<VumoNavigation::SceneController>& sceneController,
                                                    const Ref<VumoNavigation::SceneTransition>& transition) {
    PipkinApp::Scenes::TitleSceneController::OnSceneWillTransitionOut(sceneController, transition);
    if (m_AlphaBlocker) m_AlphaBlocker->SetActive(true);
}

void TitleSceneController::OnApplicationPause(bool paused) {
    // A link that arrives while the app is in the background brings no scene transition with it,
    // so it is looked for again on resuming.
    if (!paused) HandleNavigateToDeepLink();
}

void TitleSceneController::InitializeProductPromo() {
    if (!m_ProductPromoController) return;
    // A function rather than a stored answer, so the preference is read each time it is asked for.
    // A missing preference counts as 1, which is enabled; 0 or less turns the promotion off.
    m_ProductPromoController->IsEnabledFunc = &IsProductPromoEnabled;
    engine::WeakRef<TitleSceneController> weak(SelfRef<TitleSceneController>());
    m_ProductPromoController->OpenAction = [weak](const SceneReference& scene) {
        if (auto self = weak.Lock()) self->OnBasicNavigateToScene(scene);
    };
}

void TitleSceneController::ShowProductPromo() {
    if (m_ProductPromoController) m_ProductPromoController->Show(true, true);
}

// The result is not needed: when the navigator refuses, FadeTo() removes its fades and the title
// simply stays.
void TitleSceneController::OnBasicNavigateToScene(const SceneReference& scene) { FadeTo(scene, true); }

void TitleSceneController::HandleNavigateToDeepLink() {
    if (!DeepLinks::DeepLinkService::CanNavigateToDeepLink()) return;
    const std::string value = DeepLinks::DeepLinkService::NavigateTo();
    // Cleared before it runs, since this method is called both after the transition in and on
    // every resume, and one link should lead somewhere once.
    DeepLinks::DeepLinkService::Clear();
    engine::WeakRef<TitleSceneController> weak(SelfRef<TitleSceneController>());
    DeepLinks::DeepLinkService::RunNavigateTo(
        value,
        [weak](const std::string& destination) {
            // Wrapped in std::any because the parents area hands its destination to the same
            // method in that form.
            if (auto self = weak.Lock()) self->NavigateToContentAction(std::any(destination));
        },
        [] {},
        [weak] {
            if (auto self = weak.Lock()) self->NavigateToNextScene();
        });
}

void TitleSceneController::NavigateToContentAction(const std::any& navigationArgs) {
    DeepLinks::PendingMenuModule::ForceNavigateTo() = true;
    // The pointer form of any_cast gives null instead of throwing on another type. The match is
    // exact: a std::string is taken, a plain character pointer is not, and then the identifier
    // keeps its earlier value.
    if (const auto* text = std::any_cast<std::string>(&navigationArgs))
        DeepLinks::PendingMenuModule::ContentIdentifier() = *text;
    NavigateToNextScene();
}

// Quiets the title and opens the parents area over it. Four things are switched off on the way in
// (the button, the touch areas, the music and the film's sound), and CompleteAction() switches the
// same four back on, so a change to one list needs the same change in the other.
void TitleSceneController::OpenParentsArea() {
    auto facade = VumoStore::StoreServices::Get<VumoStore::IStoreFacade>();
    // Tested before anything is hidden or paused, so without a facade the title stays as it was
    // and keeps its music.
    if (!facade) return;
    if (m_ParentsAreaButtonController) m_ParentsAreaButtonController->Hide();
    DisableAllTouchAreas();
    ToggleTitleMusicPauseState(true);
    ToggleVideoAudio(true);
    engine::WeakRef<TitleSceneController> weak(SelfRef<TitleSceneController>());
    // One handler serves two of the flow's callbacks, so the title is restored in the same way
    // after either.
    auto complete = [weak] {
        if (auto self = weak.Lock()) self->CompleteAction();
    };
    facade->OpenAndGoToParentsArea(
        "Title", complete, complete,
        [weak] {
            if (auto self = weak.Lock()) self->SignOutAction();
        },
        [weak](const std::any& args) {
            if (auto self = weak.Lock()) self->NavigateToContentAction(args);
        },
        std::string());
}

void TitleSceneController::CompleteAction() {
    if (m_ParentsAreaButtonController) m_ParentsAreaButtonController->Show();
    ToggleTitleMusicPauseState(false);
    ToggleVideoAudio(false);
    EnableAllTouchAreas();
}

void TitleSceneController::SignOutAction() {
    auto facade = VumoStore::StoreServices::Get<VumoStore::IStoreFacade>();
    if (auto model = VumoStore::StoreServices::Get<VumoStore::IStoreModel>())
        if (auto account = model->Account()) account->SetShouldDisplayGetStarted(true);
    if (!facade) {
        engine::Debug::LogError("[TitleSceneController] Could not find store facade.");
        return;
    }
    // When onboarding takes over, the title is being left and is not restored. Otherwise the title
    // stays in front, so CompleteAction() below brings back its button, touch and sound.
    if (facade->CanNavigateToAppOnboarding()) {
        facade->NavigateToAppOnboarding();
        return;
    }
    engine::Debug::LogWarning(
        "[TitleSceneController] Could not navigate to app onboarding or method is not implemented.");
    CompleteAction();
}

void TitleSceneController::ToggleTitleMusicPauseState(bool isPaused) {
    // Each link of the chain may be missing, for instance when there is no audio manager, and then
    // there is nothing to pause. Pausing rather than stopping lets UnPause() go on from the same
    // place in the music.
    if (!VumoAudio::AudioManager::Instance() || !MusicPlayer || !MusicPlayer->Source()) return;
    if (isPaused) MusicPlayer->Source()->Pause();
    else MusicPlayer->Source()->UnPause();
}

void TitleSceneController::ToggleVideoAudio(bool isMuted) {
    // Silences the sound alone; the film's pictures go on behind the parents area. The player is
    // null when BuildTitle() found no film.
    if (m_VideoPlayer) m_VideoPlayer->SetDirectAudioMute(0, isMuted);
}

// ---- the scenes ----

namespace {

// Turns a failed lookup into a logged error and an empty reference, so that an unknown path does
// not throw out of the scene builder and leave the scene half built.
VumoCore::Scenes::SceneReference StartupSceneOf(const char* path) {
    try {
        return VumoCore::Scenes::SceneMap::GetSceneReference(path);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("[StartupScenes] ") + e.what());
        return {};
    }
}

// The home scene: the project's main scene (the home menu). A project without one leaves the
// start-up scenes with nowhere to go, which is logged; the title then stays.
VumoCore::Scenes::SceneReference HomeScene() {
    auto info = PipkinApp::Project::ProjectInfo::Instance();
    if (info && !info->MainScene().IsEmpty()) return info->MainScene();
    engine::Debug::LogError("[StartupScenes] The project names no main scene: the home menu cannot be reached.");
    return {};
}

// A missing asset is logged and returned as null, and the callers pass the null on, so the scene
// is still built without that piece. The backdrop film is loaded without this helper, so its
// absence is not logged.
template <class T>
Ref<T> LoadStartupAsset(const std::string& path) {
    auto asset = engine::Resources::Load<T>(path);
    if (!asset) engine::Debug::LogError("[StartupScenes] " + path + " is not in the built-in resources.");
    return asset;
}

Ref<engine::GameObject> Child(const Ref<engine::Transform>& parent, const std::string& name, engine::Vector3 at = {}) {
    auto go = engine::GameObject::Create(name);
    // False keeps the local values instead of the world placement, so a child takes on its
    // parent's scale and position.
    go->transform()->SetParent(parent, false);
    go->transform()->SetLocalPosition(at);
    return go;
}

// The object is made even when its mesh is missing, so callers can use the result without a check.
// The art pieces share the material from VertexColorArtMaterial(), so a change to that material
// shows on them all.
Ref<engine::GameObject> AddArt(const Ref<engine::Transform>& parent, const std::string& name, const std::string& mesh,
                               engine::Vector3 at, float scale) {
    auto go = Child(parent, name, at);
    go->transform()->SetLocalScale(engine::Vector3(scale));
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(LoadStartupAsset<engine::Mesh>(mesh));
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(PipkinApp::VertexColorArtMaterial());
    return go;
}

// The title's backdrop film on a quad filling the view; the still backdrop colour shows until
// the first picture is decoded.
class TitleBackdropVideo : public engine::Component {
public:
    engine::Ref<engine::VideoPlayer> m_Player;
    engine::Ref<engine::Material> m_Material;
    void LateUpdate() override {
        // Set once: every set counts as a change of the material and redraws the whole screen,
        // while the film's new pictures redraw it by themselves.
        if (!m_Player || !m_Material || !m_Player->texture() || m_Shown == m_Player->texture()) return;
        m_Shown = m_Player->texture();
        m_Material->SetMainTexture(m_Shown);
    }

private:
    // The texture last given to the material. If the player comes up with a different texture
    // object, the two no longer match and the material is set again.
    engine::Ref<engine::Texture2D> m_Shown;
};

// The start button's face follows the button's pulse, but only when the film behind it shows a
// new picture (or when there is no film to wait for, or the button bounces under a finger):
// the whole screen is drawn for the film's pictures anyway, and between them a still title
// draws nothing. The pulse keeps its own beat; only what is shown of it steps with the film.
class FilmFrameFollower : public engine::Component {
public:
    engine::Ref<engine::Transform> m_Source;
    engine::Ref<engine::VideoPlayer> m_Player;
    engine::Ref<VumoUtils::BounceScaleBehaviour> m_Bounce;
    // The art's own scale, multiplied in because LateUpdate() overwrites the face's whole scale.
    // With 1.6 here, a button pulsed to 1.05 gives a face of 1.68; left at 1, the face would
    // shrink to the button's bare scale.
    float m_Scale = 1.0f;

    // Late in the frame, so that it copies the button after this frame's Update calls have moved
    // it.
    void LateUpdate() override {
        if (!m_Source) return;
        // A film that is paused, stopped, disabled or without a texture yet brings no new
        // pictures, so it must not hold the face back; the face then follows in every frame.
        const bool filmRuns = m_Player && m_Player->isActiveAndEnabled() && m_Player->isPlaying() &&
                              !m_Player->isPaused() && m_Player->texture();
        const bool bouncing = m_Bounce && m_Bounce->isActiveAndEnabled();
        // If the film stays on frame 12 for three updates, the first copies the pulse and the
        // other two return here. m_Followed lets the very first copy through whatever the frame
        // number is.
        if (filmRuns && !bouncing && m_Player->frame() == m_Frame && m_Followed) return;
        m_Followed = true;
        if (m_Player) m_Frame = m_Player->frame();
        // Local values can be copied as they are because BuildTitle() puts the button and its face
        // under the same parent.
        transform()->SetLocalPosition(m_Source->localPosition());
        transform()->SetLocalScale(m_Source->localScale() * m_Scale);
    }

private:
    // The film frame of the last copy, -1 before the first.
    long long m_Frame = -1;
    bool m_Followed = false;
};

// The promotion button's mesh-animated face, shown the same way: its animators run on their own
// clock with their layers undrawn, and a face of its own takes the current picture of the playing
// one only when the film shows a new picture (or when there is no film to wait for).
class FilmFrameMeshFollower : public engine::Component {
public:
    engine::Ref<::VumoProductPromo::ProductPromoController> m_Promo;
    engine::Ref<engine::VideoPlayer> m_Player;

    void LateUpdate() override {
        // Looked up in every frame, since the promotion may not have a button yet or may change
        // it; while any part is missing the method returns early.
        auto button = m_Promo ? m_Promo->CurrentProductPromoButton : nullptr;
        auto animation =
            button ? button->GetComponentInChildren<::VumoProductPromo::ProductPromoButtonAnimation>() : nullptr;
        auto multiplexer = animation ? animation->Multiplexer() : nullptr;
        if (!multiplexer) return;
        // True the first time, and again when another animation has come in, because the face
        // still hangs under the former one. The block then makes a new face and hides the new
        // animation's own layers.
        if (!m_Shown || m_Shown->transform()->parent() != animation->transform()) {
            auto shown = engine::GameObject::Create("ShownFace");
            shown->transform()->SetParent(animation->transform(), false);
            m_Shown = shown->AddComponent<engine::MeshFilter>();
            shown->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(PipkinApp::VertexColorArtMaterial());
            // The layers of all the animators are hidden, not just those of the current one, as
            // another may become current later and would be drawn together with the copied face.
            for (const auto& animator : multiplexer->Animators())
                if (animator)
                    for (auto& renderer : animator->GetComponentsInChildren<engine::MeshRenderer>(true))
                        renderer->SetEnabled(false);
            // Forgets the last film frame, so a new face normally gets its picture in this same
            // update instead of staying empty until the film moves on.
            m_Frame = -1;
        }
        const bool filmRuns = m_Player && m_Player->isActiveAndEnabled() && m_Player->isPlaying() &&
                              !m_Player->isPaused() && m_Player->texture();
        if (filmRuns && m_Player->frame() == m_Frame) return;
        if (m_Player) m_Frame = m_Player->frame();
        auto current = multiplexer->Animator();
        // Takes the mesh of the first filter found under the animator, so a single layer is what
        // the face shows.
        auto layer = current ? current->GetComponentInChildren<engine::MeshFilter>() : nullptr;
        auto mesh = layer ? layer->sharedMesh() : nullptr;
        // With no mesh to take, the last picture stays up. An unchanged mesh is not set again,
        // which spares a needless change to the renderer's input.
        if (mesh && mesh != m_Shown->sharedMesh()) m_Shown->SetSharedMesh(mesh);
    }

private:
    engine::Ref<engine::MeshFilter> m_Shown;
    long long m_Frame = -1;
};
} // namespace

// Called by RegisterApp() (app/RegisterApp.cpp).
void RegisterStartupSceneTypes() {
    engine::TypeRegistry::Register<BootstrapSceneController>();
    engine::TypeRegistry::Register<IntroSceneController>();
    engine::TypeRegistry::Register<OnboardingSceneController>();
    engine::TypeRegistry::Register<TitleSceneController>();
    // These three component types are local to this file, so they have to be registered here,
    // where their names can be seen.
    engine::TypeRegistry::Register<TitleBackdropVideo>();
    engine::TypeRegistry::Register<FilmFrameFollower>();
    engine::TypeRegistry::Register<FilmFrameMeshFollower>();
}

namespace {

void BuildBootstrap(engine::Scene) {
    auto root = engine::GameObject::Create("Bootstrap");
    auto bootstrap = root->AddComponent<BootstrapSceneController>();
    bootstrap->SetShouldPreloadNextScene(false);
    // The scene that InitializeAsync() asks for in its closing loop.
    bootstrap->SetNextScene(StartupSceneOf(PipkinApp::kIntroScene));
    PipkinApp::Project::AddShellCamera(root->transform(), engine::Color32{0xFF, 0xF4, 0xDF});
    // The intro's backdrop from the first frame, so the screen is never a flat colour.
    PipkinApp::AddSoftBackdrop(root->transform());
}

void BuildOnboarding(engine::Scene) {
    auto root = engine::GameObject::Create("Onboarding");
    auto onboarding = root->AddComponent<OnboardingSceneController>();
    onboarding->SetShouldPreloadNextScene(false);
    // Both destinations are kept because the flow's end decides between them: leaving early goes
    // to the title, completing goes to the menu.
    onboarding->m_TitleScene = StartupSceneOf(PipkinApp::kTitleScene);
    onboarding->m_MenuScene = HomeScene();
    onboarding->SetNextScene(onboarding->m_TitleScene);
    PipkinApp::Project::AddShellCamera(root->transform(), engine::Color32{0x8F, 0xD0, 0xF2});
    AddArt(root->transform(), "Badge", "PipkinIntro/Brand/Brand_0017", {0, 0.3f, 0}, 1.1f);
}

// Builds the title in an order that matters. The camera comes first because the touch areas, the
// promotion and the screen fit all take it; the film comes before the start button's face and the
// promotion's face, which copy the player reference when they are set up.
void BuildTitle(engine::Scene) {
    auto root = engine::GameObject::Create("Title");
    // The hidden version display, drawn by a label of our own (the controller takes it at start).
    auto versionDisplay = root->AddComponent<VumoVersionUtil::VersionDisplayUtil>();
    auto title = root->AddComponent<TitleSceneController>();
    title->SetNextScene(HomeScene());
    title->m_Music = LoadStartupAsset<engine::AudioClip>("PipkinIntro/Sounds/TitleMusic");
    auto camera = PipkinApp::Project::AddShellCamera(root->transform(), engine::Color32{0x8F, 0xD0, 0xF2});

    // The backdrop film, behind everything.
    if (auto clip = engine::Resources::Load<engine::VideoClip>("PipkinIntro/Title/Backdrop")) {
        auto quad = engine::Primitives::CreatePrimitive(engine::PrimitiveType::Quad);
        quad->SetName("BackdropVideo");
        quad->transform()->SetParent(root->transform(), false);
        // Depth grows away from the camera: the film lies at 5, the art at 0 and the touch blocker
        // at -1.
        quad->transform()->SetLocalPosition({0, 0, 5});
        // A 16:9 picture 10 units high, so about 17.78 units wide.
        quad->transform()->SetLocalScale({10.0f * 16.0f / 9.0f, 10.0f, 1});
        auto material = engine::MakeRef<engine::Material>(engine::Shader::Find("Unlit/Texture"));
        material->SetMainTexture(nullptr);
        quad->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
        auto player = quad->AddComponent<engine::VideoPlayer>();
        player->SetSource(engine::VideoSource::VideoClip);
        player->SetClip(clip);
        // The player only decodes into its own texture and draws nothing itself;
        // TitleBackdropVideo puts that texture on the quad's material.
        player->SetRenderMode(engine::VideoRenderMode::APIOnly);
        player->SetLooping(true);
        player->SetPlayOnAwake(true);
        auto backdrop = quad->AddComponent<TitleBackdropVideo>();
        backdrop->m_Player = player;
        backdrop->m_Material = material;
        // Stays null when the film is missing. The two followers set up below then see no running
        // film and update in every frame.
        title->m_VideoPlayer = player;
    }

    AddArt(root->transform(), "Badge", "PipkinIntro/Brand/Brand_0017", {-3.4f, 0.5f, 0}, 1.25f);

    auto button = Child(root->transform(), "StartButton", {3.4f, 0.2f, 0});
    // The touch shape pulses with the button; the drawn face beside it follows the film's pictures.
    auto shape = Child(button->transform(), "Face");
    shape->transform()->SetLocalScale(engine::Vector3(1.6f));
    // There is no renderer beside this filter, so the mesh is not drawn; it only gives the button
    // its shape.
    shape->AddComponent<engine::MeshFilter>()->SetSharedMesh(
        LoadStartupAsset<engine::Mesh>("PipkinIntro/Title/StartButton"));
    auto face = AddArt(root->transform(), "StartButtonFace", "PipkinIntro/Title/StartButton", {3.4f, 0.2f, 0}, 1.6f);
    auto area = button->AddComponent<VumoTouch::MeshTouchArea>();
    area->Camera = camera;
    area->Extents = {1.7f, 1.7f};
    auto observer = button->AddComponent<PipkinApp::Scenes::TitleSceneTouchAreaObserver>();
    observer->m_Audio = LoadStartupAsset<engine::AudioClip>("PipkinIntro/Sounds/StartSound");
    button->AddComponent<VumoUtils::PulseScaleBehaviour>();
    auto bounce = button->AddComponent<VumoUtils::BounceScaleBehaviour>();
    // Must start disabled: FilmFrameFollower takes an enabled bounce as a finger on the button and
    // would then follow in every frame instead of keeping to the film's pictures.
    bounce->SetEnabled(false);
    auto follower = face->AddComponent<FilmFrameFollower>();
    follower->m_Source = button->transform();
    follower->m_Player = title->m_VideoPlayer;
    follower->m_Bounce = bounce;
    // The same 1.6 the face was created with above; the two have to change together, or the face
    // jumps in size at the first update.
    follower->m_Scale = 1.6f;

    // The parents-area button, top left.
    auto parents = Child(root->transform(), "ParentsButton", {-7.9f, 4.15f, 0});
    AddArt(parents->transform(), "Art", "PipkinIntro/Title/ParentsButton", {0, 0, 0}, 0.9f);
    auto parentsArea = parents->AddComponent<VumoTouch::MeshTouchArea>();
    parentsArea->Camera = camera;
    // The icon's own box is what a finger has to hit.
    parentsArea->UseRendererBounds = true;
    parentsArea->SetPriority(5);
    title->m_ParentsAreaButtonController = parents->AddComponent<VumoParentsArea::ParentsAreaButtonController>();

    // The promotion slot, bottom right: its content moves in pixels (72 to a scene unit).
    auto slot = Child(root->transform(), "ProductPromo", {7.1f, -3.4f, 0});
    // Content moved by 144 pixels therefore travels 2 scene units.
    slot->transform()->SetLocalScale(engine::Vector3(1.0f / 72.0f));
    auto content = Child(slot->transform(), "Content");
    // Hidden while the scene is built; the title calls Show() on the promotion only after the
    // transition in.
    content->SetActive(false);
    auto promo = slot->AddComponent<VumoProductPromo::ProductPromoController>();
    promo->m_ContentContainer = content->transform();
    promo->m_Camera = camera;
    title->m_ProductPromoController = promo;
    // Placed on the slot rather than on the content, so it is not switched off together with the
    // inactive content.
    auto shownFace = slot->AddComponent<FilmFrameMeshFollower>();
    shownFace->m_Promo = promo;
    shownFace->m_Player = title->m_VideoPlayer;

    PipkinApp::AddVersionLabel(root->transform(), versionDisplay);

    // Any window shows the whole landscape design; the corner pieces keep to the safe area.
    auto fit = root->AddComponent<PipkinApp::ScreenFit>();
    fit->Camera = camera;
    // Found by the name given to the quad above, so the two strings must stay equal. Without a
    // film there is no such object and the fit is given nothing to cover with.
    if (auto backdrop = root->transform()->Find("BackdropVideo")) {
        // The film covers the whole view at its own shape (cropped at the sides when upright).
        fit->Cover = backdrop;
        // The same size as the quad's scale above; if one changes, the other has to follow.
        fit->CoverSize = {10.0f * 16.0f / 9.0f, 10.0f};
    }
    // The second offset is the button's distance from the top in the design: half the height of 10
    // is 5, and 5 - 4.15 = 0.85. The slot below works the same way from the bottom, 5 - 3.4 = 1.6.
    fit->Pins.push_back({parents->transform(), PipkinApp::ScreenFit::Corner::TopLeft, {0.975f, 0.85f}, nullptr});
    // The promotion button keeps inside the safe area when its promotion asks for it.
    engine::WeakRef<VumoProductPromo::ProductPromoController> weakPromo(promo);
    fit->Pins.push_back({slot->transform(), PipkinApp::ScreenFit::Corner::BottomRight, {1.775f, 1.6f}, [weakPromo] {
                             auto p = weakPromo.Lock();
                             // Once the controller is gone the answer is true, the same as for a
                             // promotion that wants the safe area.
                             return !p || p->UsesSafeArea();
                         }});

    // While the title leaves, a blocker in front of everything takes every touch.
    auto blocker = Child(root->transform(), "AlphaBlocker", {0, 0, -1});
    auto blockerArea = blocker->AddComponent<VumoTouch::TouchArea>();
    blockerArea->Camera = camera;
    // Larger than the film's 17.78 by 10, so the edges of the design are covered as well.
    blockerArea->Extents = {20, 12};
    // Far above the parents button's 5, so the blocker wins wherever the two overlap.
    blockerArea->SetPriority(1000);
    // Off until OnSceneWillTransitionOut() turns it on; left active it would take the touches
    // meant for the title's buttons.
    blocker->SetActive(false);
    title->m_AlphaBlocker = blocker;
}

} // namespace

// Hands over only the builder functions under their scene names; the objects are made when a
// builder is called for its scene.
void RegisterStartupScenes() {
    engine::SceneManager::RegisterScene(PipkinApp::kBootstrapScene, &BuildBootstrap);
    engine::SceneManager::RegisterScene(PipkinApp::kOnboardingScene, &BuildOnboarding);
    engine::SceneManager::RegisterScene(PipkinApp::kTitleScene, &BuildTitle);
}

} // namespace PipkinBundle::Scenes
