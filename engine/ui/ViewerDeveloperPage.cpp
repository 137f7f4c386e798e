// ViewerDeveloperPage: the stage (camera, lamp, model), the picture drawn when something moved,
// the page's body in ImGui calls and its facts.
//
// Sections: [SECTION] Stage, [SECTION] Model and clips, [SECTION] Page
#include "engine/ui/ViewerDeveloperPage.h"

#include "engine/anim/Animation.h"
#include "engine/anim/SkinnedModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/ProcessState.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/DeveloperPages.h"
#include "engine/ui/internal/DeveloperLines.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <system_error>

namespace engine {

namespace {

namespace fs = std::filesystem;

// Shows one skinned model on a private stage, drawn by its own camera into a texture that the
// ImGui page displays. All state sits in one ViewerState reached through Viewer(). The page's
// controls call the same public methods as other code; these change the state and mark the picture
// dirty, and SubmitViewerPage draws it again only when it is dirty or something on the stage
// moves. EnsureStage must have run before the camera, picture or stage is used, and Close takes
// the stage down until it is next needed.
constexpr int kViewerWidth = 320;
constexpr int kViewerHeight = 240;
// Far below anything a scene places, beyond every scene camera's far plane.
const Vector3 kViewerStageOrigin(0.0f, -10000.0f, 0.0f);

// Draws the bones and bounds over the page's picture, from the page's camera.
class ViewerOutlines : public Component, public ICameraRenderListener {
public:
    void OnPostRender() override;
};

struct ViewerState {
    // Negative until Install has added the page.
    int pageId = -1;
    std::vector<fs::path> folders;
    // [SECTION] Stage
    Ref<GameObject> stage;
    Ref<GameObject> cameraObject;
    Ref<GameObject> backLamp;
    Ref<Camera> camera;
    Ref<RenderTexture> picture;
    uint64_t renders = 0;
    // Set by whatever changes the picture, cleared by DrawPicture.
    bool dirty = true;
    // The view in degrees and world units; it is kept apart from the camera, so it survives Close.
    float yaw = 30.0f, pitch = 12.0f, distance = 3.0f;
    Vector3 target{0.0f, 1.0f, 0.0f}; // from the stage's origin
    // [SECTION] Model and clips
    std::string modelName;
    std::string error;
    Ref<SkinnedModel> model;
    Ref<GameObject> modelRoot;
    Ref<Animation> animation;
    Ref<SkinnedMeshRenderer> renderer;
    Ref<Material> material;
    // The last clip started through PlayClip; it stays set after the clip ends, so playingClip
    // asks the animation as well.
    std::string clip;
    float speed = 1.0f;
    float fade = 0.3f;
    bool paused = false;
    bool looping = true;
    bool showBones = false;
    bool showBounds = false;
};

ViewerState& Viewer() {
    // Never deleted, so the references inside are not released during static destruction at exit.
    static auto* s = new ViewerState();
    return *s;
}

// [SECTION] Stage ------------------------------------------------------------------------------

void SetLayerInTree(Transform& t, int layer) {
    // The stage camera draws a single layer, so a child left on another layer would be missing
    // from the picture.
    t.gameObject()->SetLayer(layer);
    for (int i = 0; i < t.childCount(); ++i) SetLayerInTree(*t.GetChild(i), layer);
}

void EnsureStage() {
    ViewerState& s = Viewer();
    // Cheap when the stage stands, so callers can run it before each use. After Close it builds
    // everything anew.
    if (s.stage && s.camera && s.picture) return;
    s.stage = GameObject::Create("Developer Viewer Stage");
    s.stage->transform()->SetPosition(kViewerStageOrigin);
    s.stage->SetLayer(ViewerDeveloperPage::kStageLayer);
    Object::DontDestroyOnLoad(s.stage);

    s.picture = MakeRef<RenderTexture>(kViewerWidth, kViewerHeight, 24);
    s.picture->SetName("Developer Viewer Picture");
    s.cameraObject = GameObject::Create("Developer Viewer Camera");
    s.cameraObject->transform()->SetParent(s.stage->transform(), false);
    s.camera = s.cameraObject->AddComponent<Camera>();
    // Drawn on request only (Camera::Render), never with the frame's cameras.
    s.camera->SetEnabled(false);
    s.camera->SetTargetTexture(s.picture);
    // The mask has only the stage layer's bit set, which keeps the scene's objects out of the
    // picture.
    s.camera->SetCullingMask(1 << ViewerDeveloperPage::kStageLayer);
    s.camera->SetClearFlags(CameraClearFlags::SolidColor);
    s.camera->SetBackgroundColor(Color(0.18f, 0.19f, 0.22f, 1.0f));
    s.camera->SetFieldOfView(40.0f);
    s.camera->SetNearClipPlane(0.05f);
    s.camera->SetFarClipPlane(200.0f);
    s.cameraObject->AddComponent<ViewerOutlines>();
    // A lamp over the camera's shoulder and a dimmer one behind the model (placed with the
    // camera), reaching the stage alone.
    const auto addLamp = [&](const char* name, float intensity) {
        auto lamp = GameObject::Create(name);
        // Lamps are children of the camera, so the light turns with the view as the user orbits.
        lamp->transform()->SetParent(s.cameraObject->transform(), false);
        auto light = lamp->AddComponent<Light>();
        light->SetType(LightType::Point);
        light->SetRange(60.0f);
        light->SetIntensity(intensity);
        return lamp;
    };
    addLamp("Developer Viewer Lamp", 1.4f)->transform()->SetLocalPosition(Vector3(0.6f, 0.8f, 0.0f));
    s.backLamp = addLamp("Developer Viewer Back Lamp", 0.8f);
    // Runs last, once the camera and both lamps are in the tree, so that they all get the layer.
    SetLayerInTree(*s.stage->transform(), ViewerDeveloperPage::kStageLayer);
    s.dirty = true;
}

void PlaceCamera() {
    ViewerState& s = Viewer();
    const float yaw = glm::radians(s.yaw), pitch = glm::radians(s.pitch);
    const Vector3 centre = kViewerStageOrigin + s.target;
    // A unit vector from the model to the camera. Yaw 0 and pitch 0 give (0, 0, 1), and yaw 90
    // gives (1, 0, 0). The default yaw 30, pitch 12 and distance 3 put the camera at about (1.47,
    // 0.62, 2.54) from the centre.
    const Vector3 away(std::cos(pitch) * std::sin(yaw), std::sin(pitch), std::cos(pitch) * std::cos(yaw));
    s.cameraObject->transform()->SetPosition(centre + away * s.distance);
    // Must follow SetPosition, since the direction is taken from where the camera stands.
    s.cameraObject->transform()->LookAt(centre);
    // As far behind the model as the camera is in front of it, a little to the side and above.
    if (s.backLamp) s.backLamp->transform()->SetLocalPosition(Vector3(-0.8f, 1.2f, 2.0f * s.distance));
}

bool StageParticlesAlive() {
    const ViewerState& s = Viewer();
    if (!s.stage) return false;
    // A system that has stopped still counts while it has particles left, so the picture keeps
    // updating until the last one is gone.
    for (const Ref<ParticleSystem>& p : s.stage->GetComponentsInChildren<ParticleSystem>())
        if (p->isPlaying() || p->particleCount() > 0) return true;
    return false;
}

// Whether the picture would differ from the last one without any change on the page.
bool ViewerMoving() {
    const ViewerState& s = Viewer();
    // A paused clip, or one at speed 0, still counts as playing for the animation but shows the
    // same pose, so it needs no new picture.
    const bool clipMoves = s.animation && s.animation->isPlaying() && !s.paused && s.speed != 0.0f;
    return clipMoves || StageParticlesAlive();
}

void DrawPicture() {
    ViewerState& s = Viewer();
    if (!s.camera || !s.picture) return;
    // Orbit, Zoom and OpenModel change only the numbers; the camera is moved here, just before it
    // draws.
    PlaceCamera();
    s.camera->Render();
    ++s.renders;
    s.dirty = false;
}

void ViewerOutlines::OnPostRender() {
    const ViewerState& s = Viewer();
    // Leaves early when there is no renderer or both outlines are off.
    if (!s.renderer || (!s.showBones && !s.showBounds)) return;
    ui_internal::DeveloperLines lines;
    if (s.showBounds) lines.Box(s.renderer->bounds(), Color(0.3f, 0.9f, 1.0f, 1.0f));
    if (s.showBones && s.model) {
        const std::vector<Ref<Transform>> bones = s.renderer->bones();
        const std::vector<MeshFileBone>& skeleton = s.model->skeleton();
        // Bones and skeleton are matched by index, so the walk stops at the shorter list.
        for (size_t i = 0; i < bones.size() && i < skeleton.size(); ++i) {
            if (!bones[i]) continue;
            const Vector3 at = bones[i]->position();
            lines.Cross(at, 0.03f, Color(1.0f, 0.85f, 0.2f, 1.0f));
            const int parent = skeleton[i].parent;
            // A negative parent marks a root, which gets a cross but no line. A bone whose parent
            // is 2 gets a line from bones[2] to itself.
            if (parent >= 0 && static_cast<size_t>(parent) < bones.size() && bones[static_cast<size_t>(parent)])
                lines.Line(bones[static_cast<size_t>(parent)]->position(), at, Color(1.0f, 0.55f, 0.1f, 1.0f));
        }
    }
    lines.Draw();
}

// [SECTION] Model and clips ---------------------------------------------------------------------

std::map<std::string, fs::path> ModelFiles() {
    std::map<std::string, fs::path> out;
    for (const fs::path& folder : Viewer().folders) {
        std::error_code ec;
        // Errors go to ec instead of being thrown, so a missing or unreadable folder simply adds
        // no models.
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            const fs::path& p = it->path();
            // The name is the file name without its extension, "hero" for hero.mesh. emplace keeps
            // the first entry, so when two folders hold the same name the earlier folder wins.
            if (p.extension() == ".mesh" && it->is_regular_file(ec)) out.emplace(p.stem().string(), p);
        }
    }
    return out;
}

void ApplyPlayback() {
    ViewerState& s = Viewer();
    if (!s.animation || !s.model) return;
    s.animation->SetWrapMode(s.looping ? WrapMode::Loop : WrapMode::Default);
    // Speed belongs to each clip's state, so it is set on all of them and a clip started later
    // already has it. Pausing is speed 0, which holds the pose and keeps s.speed for when play
    // resumes.
    for (const Ref<AnimationClip>& c : s.model->clips())
        if (AnimationState* state = s.animation->GetState(c->name())) state->SetSpeed(s.paused ? 0.0f : s.speed);
    s.dirty = true;
}

void DropModel() {
    ViewerState& s = Viewer();
    if (s.modelRoot) Object::Destroy(s.modelRoot);
    // The references are cleared together, so no later call reaches into the destroyed model. The
    // error text, material and playback settings stay.
    s.modelRoot = {};
    s.animation = {};
    s.renderer = {};
    s.model = {};
    s.modelName.clear();
    s.clip.clear();
    s.dirty = true;
}

// [SECTION] Page ---------------------------------------------------------------------------------

void SubmitViewerPage() {
    // Needed even with no model open, because the picture's texture is read below.
    EnsureStage();
    ViewerState& s = Viewer();
    if (ImGui::BeginCombo("Model", s.modelName.empty() ? "(none)" : s.modelName.c_str())) {
        // The folders are read only while the list is open.
        for (const std::string& name : ViewerDeveloperPage::ModelNames()) {
            if (ImGui::Selectable(name.c_str(), name == s.modelName)) {
                // Not used here: OpenModel also stores its message in the state, and Summary shows
                // it.
                std::string error;
                ViewerDeveloperPage::OpenModel(name, error);
            }
        }
        ImGui::EndCombo();
    }
    if (s.model) {
        for (const Ref<AnimationClip>& c : s.model->clips()) {
            if (ImGui::Button(c->name().c_str())) ViewerDeveloperPage::PlayClip(c->name(), s.fade);
            ImGui::SameLine();
        }
        ImGui::NewLine();
        ImGui::SliderFloat("Cross-fade", &s.fade, 0.0f, 1.0f, "%.2f s");
        // The controls edit copies and pass changes to the setters, which clamp the value and
        // apply it to the clips. The fade above is edited in place, as it is only read when a clip
        // is started.
        float speed = s.speed;
        if (ImGui::SliderFloat("Speed", &speed, 0.0f, 3.0f, "%.2f")) ViewerDeveloperPage::SetSpeed(speed);
        bool paused = s.paused, looping = s.looping, bones = s.showBones, bounds = s.showBounds;
        if (ImGui::Checkbox("Paused", &paused)) ViewerDeveloperPage::SetPaused(paused);
        ImGui::SameLine();
        if (ImGui::Checkbox("Loop", &looping)) ViewerDeveloperPage::SetLooping(looping);
        ImGui::SameLine();
        if (ImGui::Checkbox("Bones", &bones)) ViewerDeveloperPage::SetShowBones(bones);
        ImGui::SameLine();
        if (ImGui::Checkbox("Bounds", &bounds)) ViewerDeveloperPage::SetShowBounds(bounds);
    }
    // Comes after the controls, so their changes show at once. A drag or wheel turn is handled
    // below and shows the next time the page is submitted.
    if (s.dirty || ViewerMoving()) DrawPicture();

    // The picture, upside down for ImGui (GL's rows start at the bottom), with a button over it
    // that takes the drags and the wheel.
    const ImVec2 size(static_cast<float>(kViewerWidth), static_cast<float>(kViewerHeight));
    // Remembered because Image moves the cursor on, and the button has to lie exactly over the
    // picture.
    const ImVec2 corner = ImGui::GetCursorScreenPos();
    const uint32_t texture = s.picture->GetNativeTextureID();
    ImGui::Image(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(texture)), size, ImVec2(0, 1), ImVec2(1, 0));
    ImGui::SetCursorScreenPos(corner);
    ImGui::InvisibleButton("viewer-orbit", size);
    const ImGuiIO& io = ImGui::GetIO();
    // The button stays active while the mouse is held, so a drag goes on outside the picture. Half
    // a degree per pixel: dragging 100 pixels right turns the yaw by -50.
    if (ImGui::IsItemActive() && (io.MouseDelta.x != 0.0f || io.MouseDelta.y != 0.0f))
        ViewerDeveloperPage::Orbit(-io.MouseDelta.x * 0.5f, io.MouseDelta.y * 0.5f);
    // One notch up multiplies the distance by 0.9 and one notch down by about 1.11, so the two
    // cancel out.
    if (ImGui::IsItemHovered() && io.MouseWheel != 0.0f) ViewerDeveloperPage::Zoom(std::pow(0.9f, io.MouseWheel));
    ImGui::TextUnformatted(ViewerDeveloperPage::Summary().c_str());
}

} // namespace

void ViewerDeveloperPage::Install() {
    ViewerState& s = Viewer();
    // A second call does nothing, so the page is never listed twice.
    if (s.pageId >= 0) return;
    s.pageId = DeveloperPages::Add(kPageName, &SubmitViewerPage);
}

void ViewerDeveloperPage::SetModelFolders(std::vector<fs::path> folders) { Viewer().folders = std::move(folders); }

std::vector<std::string> ViewerDeveloperPage::ModelNames() {
    std::vector<std::string> out;
    // The map is ordered by name, so the list comes out sorted.
    for (const auto& [name, path] : ModelFiles()) out.push_back(name);
    return out;
}

bool ViewerDeveloperPage::OpenModel(const std::string& name, std::string& error) {
    ViewerState& s = Viewer();
    // The old model goes first, so a failed open leaves no model rather than the previous one.
    DropModel();
    const std::map<std::string, fs::path> files = ModelFiles();
    const auto found = files.find(name);
    if (found == files.end()) {
        error = "no model named '" + name + "' in the content";
        // Kept in the state as well as returned, so the page can show why nothing opened.
        s.error = error;
        return false;
    }
    Ref<SkinnedModel> model = SkinnedModel::Load(found->second, error);
    if (!model) {
        s.error = name + ": " + error;
        return false;
    }
    // This can be called before the page was ever shown, or after Close.
    EnsureStage();
    // Made once and shared by each model opened later.
    if (!s.material) {
        s.material = MakeRef<Material>(Shader::Find("Standard"));
        s.material->SetColor(Color(0.92f, 0.74f, 0.55f, 1.0f));
    }
    s.model = model;
    s.modelName = name;
    s.error.clear();
    s.modelRoot = model->Instantiate(s.material);
    s.modelRoot->transform()->SetParent(s.stage->transform(), false);
    // The new objects must join the stage's layer, or the camera would not draw them.
    SetLayerInTree(*s.modelRoot->transform(), kStageLayer);
    s.animation = s.modelRoot->GetComponent<Animation>();
    s.renderer = s.modelRoot->GetComponent<SkinnedMeshRenderer>();
    // Aim at the model at rest, from far enough to see all of it.
    if (s.renderer) {
        const Bounds b = s.renderer->bounds();
        // Stored relative to the stage; PlaceCamera and focusPoint add the origin back. A centre
        // at (0, -9999, 0) becomes (0, 1, 0).
        s.target = b.center - kViewerStageOrigin;
        const float reach = std::max({b.extents.x, b.extents.y, b.extents.z, 0.05f});
        // 20 degrees is half the camera's 40 degree field of view, and 1.6 leaves a margin. A
        // largest half-extent of 1 gives 1 / 0.364 * 1.6, about 4.4. The floor of 0.05 on reach
        // keeps the distance above zero for a model with empty bounds.
        s.distance = reach / std::tan(glm::radians(20.0f)) * 1.6f;
    }
    // The new model takes over the speed, pause and loop settings chosen earlier.
    ApplyPlayback();
    return true;
}

bool ViewerDeveloperPage::PlayClip(const std::string& clip, float fadeSeconds) {
    ViewerState& s = Viewer();
    if (!s.animation || !s.animation->HasClip(clip)) return false;
    // From the clip's start: a clip played before keeps its time otherwise.
    if (!s.animation->IsPlaying(clip)) s.animation->Rewind(clip);
    // A fade of zero or less switches at once. The clip is remembered only if it really started.
    const bool played = fadeSeconds > 0.0f ? s.animation->CrossFade(clip, fadeSeconds) : s.animation->Play(clip);
    if (played) s.clip = clip;
    ApplyPlayback();
    return played;
}

void ViewerDeveloperPage::SetPaused(bool paused) {
    Viewer().paused = paused;
    ApplyPlayback();
}

void ViewerDeveloperPage::SetLooping(bool looping) {
    Viewer().looping = looping;
    ApplyPlayback();
}

void ViewerDeveloperPage::SetSpeed(float speed) {
    // The page's slider stops at 3, but callers may go up to 10. Negative speeds become 0, so
    // clips never run backwards.
    Viewer().speed = std::clamp(speed, 0.0f, 10.0f);
    ApplyPlayback();
}

void ViewerDeveloperPage::SetShowBones(bool show) {
    Viewer().showBones = show;
    // Outlines do not touch playback, so marking the picture dirty is enough.
    Viewer().dirty = true;
}

void ViewerDeveloperPage::SetShowBounds(bool show) {
    Viewer().showBounds = show;
    Viewer().dirty = true;
}

void ViewerDeveloperPage::Orbit(float yawDegrees, float pitchDegrees) {
    ViewerState& s = Viewer();
    // fmod keeps the sign: 350 + 20 becomes 10, and -350 - 20 becomes -10.
    s.yaw = std::fmod(s.yaw + yawDegrees, 360.0f);
    // Stopping at 85 degrees keeps the view away from straight up or down, where LookAt has no
    // clear up direction.
    s.pitch = std::clamp(s.pitch + pitchDegrees, -85.0f, 85.0f);
    s.dirty = true;
}

void ViewerDeveloperPage::Zoom(float factor) {
    ViewerState& s = Viewer();
    // Written as a negation so that NaN is refused along with zero and negative factors.
    if (!(factor > 0.0f)) return;
    // The limits stay between the camera's near plane at 0.05 and far plane at 200.
    s.distance = std::clamp(s.distance * factor, 0.2f, 100.0f);
    s.dirty = true;
}

Ref<GameObject> ViewerDeveloperPage::stage() {
    // Builds the stage if needed, unlike picture(), which is null until something has built it.
    EnsureStage();
    return Viewer().stage;
}

Vector3 ViewerDeveloperPage::focusPoint() { return kViewerStageOrigin + Viewer().target; }

Ref<RenderTexture> ViewerDeveloperPage::picture() { return Viewer().picture; }
uint64_t ViewerDeveloperPage::pictureRenders() { return Viewer().renders; }

std::string ViewerDeveloperPage::playingClip() {
    const ViewerState& s = Viewer();
    return s.animation && !s.clip.empty() && s.animation->IsPlaying(s.clip) ? s.clip : std::string();
}

float ViewerDeveloperPage::normalizedTime() {
    const ViewerState& s = Viewer();
    // Uses the remembered clip even if it has stopped; 0 when no clip was started or it has no
    // state.
    if (!s.animation || s.clip.empty()) return 0.0f;
    AnimationState* state = s.animation->GetState(s.clip);
    return state ? state->normalizedTime() : 0.0f;
}

std::string ViewerDeveloperPage::Summary() {
    const ViewerState& s = Viewer();
    char text[640];
    if (!s.model) {
        // With no model open, the folders are read on each call to count the files, and the last
        // error follows on its own line.
        std::snprintf(text, sizeof text, "no model open, %zu in the content%s%s", ModelFiles().size(),
                      s.error.empty() ? "" : "\n", s.error.c_str());
        return text;
    }
    std::string clips;
    for (const Ref<AnimationClip>& c : s.model->clips()) clips += (clips.empty() ? "" : ", ") + c->name();
    const std::string playing = playingClip();
    // snprintf cuts long names to fit the buffer and still ends the text.
    char clipLine[160];
    if (playing.empty()) std::snprintf(clipLine, sizeof clipLine, "no clip playing");
    else
        std::snprintf(clipLine, sizeof clipLine, "clip %s at %.2f, speed %.2f%s", playing.c_str(),
                      static_cast<double>(normalizedTime()), static_cast<double>(s.speed), s.paused ? ", paused" : "");
    std::snprintf(text, sizeof text,
                  "model %s: %zu bones, %zu clips (%s)\n%s\nbones %s, bounds %s\npicture %d x %d, drawn %llu times",
                  s.modelName.c_str(), s.model->skeleton().size(), s.model->clips().size(), clips.c_str(), clipLine,
                  s.showBones ? "shown" : "hidden", s.showBounds ? "shown" : "hidden", kViewerWidth, kViewerHeight,
                  static_cast<unsigned long long>(s.renders));
    return text;
}

void ViewerDeveloperPage::Close() {
    ViewerState& s = Viewer();
    // Goes first, while the stage that holds the model is still there.
    DropModel();
    if (s.stage) Object::Destroy(s.stage);
    // Clearing these makes the next EnsureStage build a new stage. The page's registration,
    // folders, view and material are kept.
    s.stage = {};
    s.cameraObject = {};
    s.backLamp = {};
    s.camera = {};
    s.picture = {};
}

} // namespace engine

namespace {
// Assigning a fresh state returns every field to its default, pageId included, so a later Install
// adds the page again.
const bool kViewerPageReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Services, "engine: 3-D viewer developer page",
                                   [] { engine::Viewer() = engine::ViewerState(); });
} // namespace
