// The dog's fleas: the scene's sequence and waves, the hair, a flea's life and the jar (Heal_Dog.h).
#include "games/animal_doctor/treatments/Heal_Dog.h"

#include "games/animal_doctor/base/LayerMask.h"
#include "games/animal_doctor/kit/VirtualTouch.h"
#include "games/animal_doctor/systems/GUI_Controller.h"
#include "games/animal_doctor/tools/ToolSupport.h"

#include "games/kit/tween/CubicBezier.h"
#include "games/kit/tween/CubicEasing.h"

#include "framework/presentation/Audio/AudioManager.h"
#include "framework/presentation/Navigation/SceneObjectUtil.h"

#include "engine/anim/AnimationEvent.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>

namespace Pawlo {

namespace {

using SceneObjects = VumoNavigation::SceneObjectUtil;

// Runs the flea hunt from the first wave to the change of scene. Heal_Dog's Sequence clones the
// foot, lays the hair and releases the first fleas; each flea then wanders in its own routine
// until a touch stops it. A release either flings the flea back onto the dog or sends it into the
// jar, after which it reports to the static Heal_Dog::BugDone, whose count brings on the next
// scratch or the finish. Fleas find the jar and the scene through statics, which are zero or null
// while the object behind them is absent, so users test them first.
constexpr const char* kWander = "Wander";
constexpr const char* kPickedLayer = "PickedObjects";
constexpr const char* kGuiLayer = "GUIObjects";
// Both depths are measured from the camera's plane along its forward axis: a carried flea moves at
// 6.5, and one dropped in the jar ends at 7.5.
constexpr float kCarryDepth = 6.5f;
constexpr float kHangBelow = 1.5f;
constexpr float kJarDepth = 7.5f;

// The comma expression registers the handlers while static data is set up, before a clip can fire
// an event; the constant exists only to make that happen. The strings must match the event names
// in the clips.
const bool kDogClipEvents =
    (engine::AnimationEventHandlers::Register<FootAnimEvents>("SpawnBugs", &FootAnimEvents::SpawnBugs),
     engine::AnimationEventHandlers::Register<FootAnimEvents>("BugsLaugh", &FootAnimEvents::BugsLaugh),
     engine::AnimationEventHandlers::Register<FootAnimEvents>("Scratch", &FootAnimEvents::Scratch),
     engine::AnimationEventHandlers::Register<Burken>("OpenSound", &Burken::OpenSound), true);

// The world point at a screen pixel on the camera's own plane (the point itself without a camera).
engine::Vector3 DogCameraPoint(const engine::Camera* cam, engine::Vector2 pixel, float depth = 0.0f) {
    // Without a camera, pixels pass through as world units, and DogScreenOf does the same the
    // other way round.
    if (!cam) return {pixel.x, pixel.y, depth};
    return cam->ScreenToWorldPoint({pixel.x, pixel.y, depth});
}

engine::Vector2 DogScreenOf(const engine::Vector3& world) {
    auto cam = engine::Camera::main();
    if (!cam) return {world.x, world.y};
    const engine::Vector3 s = cam->WorldToScreenPoint(world);
    return {s.x, s.y};
}

engine::Quaternion DogCameraRotation() {
    auto cam = engine::Camera::main();
    return cam ? cam->transform()->rotation() : engine::Quat::identity;
}

engine::Vector3 DogCameraAxis(const engine::Vector3& local) { return DogCameraRotation() * local; }

// The layer of a name in the game's layer map.
int DogLayer(const char* name) {
    const int layer = PipkinContent::LayerMask::NameToLayer(name);
    // The flag is shared by all names. Callers get the negative number back, and Bug::SetLayers
    // then leaves the layers as they are.
    if (layer < 0) {
        static bool logged = false;
        ToolSupport::LogOnce(logged, std::string("The layer map has no layer ") + name);
    }
    return layer;
}

engine::Routine DogWait(float seconds) {
    // A zero, negative, infinite or NaN time still gives up one frame, so a routine that waits on
    // a missing clip's length does not run on within the same frame.
    if (std::isfinite(seconds) && seconds > 0.0f) co_await engine::WaitForSeconds(seconds);
    else co_await engine::NextFrame();
}

} // namespace

// [SECTION] The scene -------------------------------------------------------------------------------

engine::Vector3 Heal_Dog::OnGround(engine::Vector2 pixel) {
    auto cam = engine::Camera::main();
    const engine::Vector3 world = DogCameraPoint(cam.get(), pixel);
    if (!cam) return {world.x, world.y, 0.0f};
    // (the plane z = 0, facing the camera: a ray parallel to it keeps the point itself)
    const engine::Vector3 forward = cam->transform()->forward();
    if (std::abs(forward.z) < 1e-6f) return world;
    // Distance along forward to z = 0: from a point at z = -10 with forward.z = 1 it is 10, which
    // lands at z = 0.
    const float enter = -world.z / forward.z;
    return world + forward * enter;
}

void Heal_Dog::Start() { StartCoroutine(Sequence()); }

void Heal_Dog::OnDestroy() {
    // Clears the static only if it still points here, so a scene that has registered since keeps
    // its own entry.
    if (HealDogInstance == this) HealDogInstance = nullptr;
    // (the foot points back at the scene: let go of each other)
    if (FootAnim)
        if (auto events = FootAnim->gameObject()->GetComponentInChildren<FootAnimEvents>(true))
            events->MyOwnerScript = nullptr;
    FootAnim = nullptr;
    burken = nullptr;
}

engine::Routine Heal_Dog::Sequence() {
    // Set before the first wait, because fleas report through this pointer.
    HealDogInstance = this;
    if (FootPrefab) {
        auto foot = SceneObjects::Instantiate(FootPrefab);
        if (foot) {
            foot->SetActive(true);
            FootAnim = foot->GetComponentInChildren<engine::Animation>(true);
            if (auto events = foot->GetComponentInChildren<FootAnimEvents>(true))
                events->MyOwnerScript = SelfRef<Heal_Dog>();
        }
    }
    // The later waves depend on the foot's clip, so without it the routine ends before any hair or
    // flea appears.
    if (!FootAnim) {
        engine::Debug::LogError("No foot O_o?");
        co_return;
    }
    auto cam = engine::Camera::main();
    const engine::Vector3 origin = DogCameraPoint(cam.get(), {0.0f, 0.0f});
    const engine::Vector3 right = DogCameraAxis(engine::Vec3::right), up = DogCameraAxis(engine::Vec3::up);
    // The origin is the world point of pixel 0, 0, so the screen position of origin plus size is
    // the size in pixels. At 100 pixels per unit, a 1 by 1 tuft becomes 100 by 100 and the two
    // half sizes become 50. HairSize is overwritten, so this conversion must run only once.
    const engine::Vector2 size = DogScreenOf(origin + engine::Vector3{right.x * HairSize.x, up.y * HairSize.y, 0.0f});
    HairSize = size;
    ScreenHairSizeX = static_cast<int>(size.x) / 2;
    ScreenHairSizeY = static_cast<int>(size.y) / 2;
    SpawnSomeHairs();

    co_await engine::WaitForSeconds(1.5f);
    // The first wave is counted here and not by NextWave, since it comes without a scratch.
    wave = 1;
    BugsLaugh();
    const int w = engine::Screen::width(), h = engine::Screen::height();
    for (int batch = 0; batch < 2; ++batch) {
        const int x = engine::Random::Range(ScreenHairSizeX, w - ScreenHairSizeX);
        // The lower bound adds the jar's extent to half a tuft, which keeps the batch above the
        // jar.
        const int y =
            engine::Random::Range(ScreenHairSizeY + static_cast<int>(Burken::BurkOnScreenSize.y), h - ScreenHairSizeY);
        SpawnSomeBugs(OnGround({static_cast<float>(x), static_cast<float>(y)}));
        co_await engine::WaitForSeconds(0.75f);
    }
    if (Burken::BurkAnim) Burken::BurkAnim->Play();
}

void Heal_Dog::SpawnSomeHairs() {
    HairMeshHolder = SceneObjects::CreateGameObject("HairMeshHolder");
    auto filter = HairMeshHolder->AddComponent<engine::MeshFilter>();
    auto renderer = HairMeshHolder->AddComponent<engine::MeshRenderer>();
    if (HairMat) renderer->SetSharedMaterial(HairMat);
    HairScreenPoints.assign(static_cast<size_t>(std::max(0, Hairs)), engine::Vector2{0.0f});
    HairPlaced.assign(HairScreenPoints.size(), false);
    std::vector<engine::Ref<engine::Mesh>> shapes;
    // Empty entries are dropped first, so the random pick below can index the list directly.
    for (const auto& mesh : HairMeshes)
        if (mesh) shapes.push_back(mesh);
    if (shapes.empty()) {
        if (Hairs > 0) engine::Debug::LogError("The dog's hair has no tuft shapes: no hair is drawn");
        return;
    }
    const int w = engine::Screen::width(), h = engine::Screen::height();
    // Tufts keep three tenths of the screen width apart: 300 pixels on a screen 1000 wide.
    const float minDist = 0.3f * static_cast<float>(w);
    const engine::Quaternion camRot = DogCameraRotation();
    std::vector<engine::CombineInstance> tufts;
    tufts.reserve(HairScreenPoints.size());
    for (size_t i = 0; i < HairScreenPoints.size(); ++i) {
        engine::CombineInstance tuft;
        tuft.mesh = shapes[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(shapes.size())))];
        tuft.transform = engine::Matrix4x4{0.0f}; // (no place found: collapsed to a point)
        // The search is bounded, since a crowded screen may have no room left: 75 hairs give 300
        // tries for each tuft. A tuft that finds no place keeps HairPlaced false and its zero
        // matrix, so it adds nothing visible to the mesh.
        const int tries = 4 * Hairs;
        for (int k = 0; k < tries; ++k) {
            const engine::Vector2 p{static_cast<float>(engine::Random::Range(ScreenHairSizeX, w - ScreenHairSizeX)),
                                    static_cast<float>(engine::Random::Range(
                                        static_cast<int>(Burken::BurkOnScreenSize.y), h - 2 * ScreenHairSizeY))};
            bool free = true;
            for (size_t j = 0; j < i && free; ++j) free = glm::distance(p, HairScreenPoints[j]) >= minDist;
            if (!free) continue;
            HairScreenPoints[i] = p;
            HairPlaced[i] = true;
            tuft.transform = engine::TRS(OnGround(p), camRot, engine::Vector3{1.0f});
            break;
        }
        tufts.push_back(tuft);
    }
    // The tuft matrices already hold world positions, so the holder must stay at the origin
    // without rotation, or the whole coat would shift.
    HairMeshHolder->transform()->SetPosition(engine::Vector3{0.0f});
    HairMeshHolder->transform()->SetRotation(engine::Quat::identity);
    auto combined = engine::MakeRef<engine::Mesh>();
    combined->CombineMeshes(tufts);
    filter->SetSharedMesh(combined);
}

void Heal_Dog::SpawnSomeBugs(const engine::Vector3& pos) {
    std::vector<engine::Ref<engine::GameObject>> templates;
    for (const auto& t : BugPrefabs)
        if (t) templates.push_back(t);
    if (templates.empty()) return;
    // The upper bound is exclusive: a maximum of 3 gives Range(1, 4), so 1 to 3 fleas. A maximum
    // of zero or less still gives one.
    const int count = engine::Random::Range(1, std::max(1, MaxBugsPerScratch) + 1);
    for (int i = 0; i < count; ++i) {
        const auto& pick = templates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(templates.size())))];
        auto flea = SceneObjects::Instantiate(pick);
        if (!flea) continue;
        flea->transform()->SetPosition(pos);
        flea->transform()->SetRotation(engine::Quat::identity);
        flea->SetActive(true);
        // Counts only clones that were really made, since each of them must later be taken off
        // again by BugDone for the wave to end.
        ++currentBugs;
    }
}

void Heal_Dog::BugsLaugh() {
    auto audio = GetComponent<engine::AudioSource>();
    if (!audio || fleaShouts.empty()) return;
    ToolSupport::PlayClip(audio, ToolSupport::RandomClip(fleaShouts));
}

void Heal_Dog::BugDone() {
    // Goes through the static because a flea holds no reference to the scene; once the scene is
    // gone the report is dropped.
    auto* dog = HealDogInstance;
    if (!dog) return;
    --dog->currentBugs;
    if (dog->currentBugs == 0) dog->NextWave();
}

void Heal_Dog::NextWave() {
    // With 3 waves, the first two emptied waves raise the number to 2 and 3, and the third starts
    // the finish. The flag keeps the finish from starting twice.
    if (wave >= Waves) {
        if (!finishing) StartCoroutine(FinishScene());
        return;
    }
    ++wave;
    if (FootAnim) {
        // Rewinding makes the clip run from its start, so its events shake out fleas again.
        FootAnim->Rewind();
        FootAnim->Play();
    }
}

engine::Routine Heal_Dog::FinishScene() {
    finishing = true;
    VirtualTouch::inputBusy = true;
    // The routine is started on the jar but awaited here, so the scene changes only after the
    // closing time has passed.
    if (burken) co_await burken->StartCoroutine(burken->AnimateFinishBurk());
    GUI_Controller::SwitchScene("_Feeding", GUI_Controller::TransitionType::Stars, false, false);
}

// [SECTION] The foot --------------------------------------------------------------------------------

void FootAnimEvents::SpawnBugs() {
    // The owner is null once the scene has let go of the foot, and a late clip event then does
    // nothing.
    if (MyOwnerScript && SpawnBugsPos) MyOwnerScript->SpawnSomeBugs(SpawnBugsPos->position());
}

void FootAnimEvents::BugsLaugh() {
    if (MyOwnerScript) MyOwnerScript->BugsLaugh();
}

void FootAnimEvents::OnAfterInstantiate(const engine::CloneMap& map) {
    map.Remap(SpawnBugsPos);
    map.Remap(MyOwnerScript);
}

void FootAnimEvents::Scratch() {
    if (auto audio = GetComponent<engine::AudioSource>()) audio->Play();
}

// [SECTION] A flea ----------------------------------------------------------------------------------

void Bug::Start() {
    Touchable_Abstract::Start();
    startScale = transform()->localScale();
    auto cam = engine::Camera::main();
    if (cam) CamTransform = cam->transform();
    onScreenSize = static_cast<int>(ScreenSizeOf(cam.get(), sizeToHit));
    const float r = 1.25f * static_cast<float>(onScreenSize);
    // The hit radius is kept squared so it can be compared with a squared distance: 80 pixels give
    // a radius of 100 and a value of 10000.
    TestDistSqr = r * r;
    TouchDepthTest = [this](const VTouchPtr& touch) { return HeightTest(touch); };
    // This is the resting pose facing the camera, which jumps and the carrier return to.
    saveQRot = DogCameraRotation();
    transform()->SetRotation(saveQRot);
    // Collected once, inactive children included, so a layer change reaches every part of the
    // flea.
    allObjs = GetComponentsInChildren<engine::Transform>(true);
    MyAudio = GetComponent<engine::AudioSource>();
    if (!MyAudio) engine::Debug::LogError("No audio for bug");
    MyAnim = GetComponentInChildren<SpriteAnimsHelper>(true);
    JumpToNewPos(JumpStyle::Foot);
}

void Bug::OnDestroy() {
    // The carrier is a separate object made by MoveIt, so it would stay in the scene if the flea
    // did not remove it.
    if (holder) engine::Object::Destroy(holder->gameObject());
    holder = nullptr;
}

void Bug::PlayAnim(const std::string& name) {
    if (MyAnim) MyAnim->Play(name);
}

void Bug::SetLayers(int layer) {
    if (layer < 0) return;
    for (const auto& t : allObjs)
        if (t) t->gameObject()->SetLayer(layer);
}

engine::Vector3 Bug::RandomTarget() const {
    const int s = onScreenSize, w = engine::Screen::width(), h = engine::Screen::height();
    // Leaves one flea size free at the sides and bottom and four at the top. With size 50 on a
    // 1000 by 800 screen, x runs from 50 to 949 and y from 50 to 599.
    const int x = engine::Random::Range(s, w - s), y = engine::Random::Range(s, h - 4 * s);
    return Heal_Dog::OnGround({static_cast<float>(x), static_cast<float>(y)});
}

void Bug::JumpToNewPos(JumpStyle style) {
    curJumpStyle = style;
    // The old routine must go first, or two of them would move the flea in the same frame.
    StopCoroutine(kWander);
    StartCoroutine(kWander, Wander(style));
}

engine::Routine Bug::Wander(JumpStyle firstJump) {
    co_await Jump(firstJump);
    for (;;) {
        co_await engine::WaitForSeconds(engine::Random::Range(0.5f, 4.0f));
        bool jump = false;
        while (!jump) {
            co_await Run();
            PlayAnim("Idle");
            co_await DogWait(static_cast<float>(engine::Random::Range(0, 4)));
            // About seven times in ten the flea jumps next; otherwise it runs again.
            jump = engine::Random::value() > 0.3f;
        }
        co_await Jump(JumpStyle::Normal);
    }
}

engine::Routine Bug::Jump(JumpStyle style) {
    PlayAnim("Jump");
    const float length = MyAnim ? MyAnim->GetLengthSeconds("Jump") : 0.0f;
    {
        // (not stopped with the jump: a caught flea still turns to "Idle" once the jump's time is up)
        auto idleLater = [](Bug* self, float wait) -> engine::Routine {
            co_await DogWait(wait);
            self->PlayAnim("Idle");
        };
        // The lambda takes the flea as a parameter and captures nothing: a coroutine keeps its
        // parameters, while captures would vanish with the lambda at the end of this block.
        StartCoroutine(idleLater(this, length));
    }
    // A normal jump plays the first fifth of its clip on the spot, so a 1 s clip delays take-off
    // by 0.2 s; the other styles leave at once.
    if (style == JumpStyle::Normal && length > 0.0f) co_await engine::WaitForSeconds(0.2f * length);

    auto me = transform();
    const float s = static_cast<float>(onScreenSize);
    engine::Vector3 end;
    if (style == JumpStyle::Finger) {
        const engine::Vector3 carrier = holder ? holder->position() : prevPos;
        // prevPos is still the carrier's place before the last move, because the release does not
        // store it. The difference is thus the final swing, and ten times that sets the throw: a
        // move of 0.1 units aims 1 unit further on.
        const engine::Vector2 p = DogScreenOf(me->position() + 10.0f * (carrier - prevPos));
        const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
        // The inner max keeps the upper limit from falling below the lower one on a very small
        // screen, where clamp would be undefined.
        const float x = std::trunc(std::clamp(p.x, s, std::max(s, w - s)));
        const float y = std::trunc(std::clamp(p.y, s, std::max(s, h - 4.0f * s)));
        end = Heal_Dog::OnGround({x, y});
    } else {
        end = RandomTarget();
    }
    const engine::Vector3 start = me->position();
    const float distance = glm::distance(start, end);
    // A distance of 2 units takes 0.55 s; short hops take at least 0.3 s and long ones at most 0.8
    // s. A fling halves the result.
    float flight = std::clamp(0.275f * distance, 0.3f, 0.8f);
    if (style == JumpStyle::Finger) flight *= 0.5f;
    const float h = std::max(1.0f, distance * (style == JumpStyle::Finger ? 0.1f : 0.4f));
    if (style == JumpStyle::Normal && MyAudio && !JumpSounds.empty()) {
        MyAudio->SetVolume(1.0f);
        ToolSupport::PlayClip(MyAudio, ToolSupport::RandomClip(JumpSounds));
    }
    const engine::Vector3 up = DogCameraAxis(engine::Vec3::up) * h;
    // Bends the path 2 units towards the camera, except for fleas shaken out by the foot.
    const engine::Vector3 pull =
        style == JumpStyle::Foot ? engine::Vector3{0.0f} : DogCameraAxis(engine::Vec3::forward) * -2.0f;
    const engine::Vector3 takeOffScale = me->localScale();
    const engine::Quaternion takeOffRot = me->rotation();
    float elapsed = 0.0f, t = 0.0f;
    while (t < 1.0f) {
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
        // Capping at exactly 1 makes the last step land on the target, with the start scale and
        // the resting rotation, whatever the frame time. This also undoes the enlargement and tilt
        // of a flea that was just carried.
        t = std::min(1.0f, elapsed / flight);
        me->SetPosition(GamesKit::CubicBezierPoint(start, start + up + pull, end + up + pull, end, t));
        me->SetLocalScale(
            GamesKit::CubicBezierPoint(takeOffScale, 1.5f * takeOffScale, 1.5f * startScale, startScale, t));
        me->SetRotation(glm::slerp(takeOffRot, saveQRot, t));
    }
}

engine::Routine Bug::Run() {
    PlayAnim("Walk");
    auto me = transform();
    const engine::Vector3 start = me->position(), end = RandomTarget();
    // A run of 5 units is timed at 2 s, within limits of 0.5 and 3.5 s.
    const float runTime = std::clamp(0.4f * glm::distance(start, end), 0.5f, 3.5f);
    float elapsed = 0.0f, t = 0.0f;
    // The easing slows towards its end, so the run stops once nine tenths of the way is covered
    // and skips the slow tail. The flea therefore usually halts short of the target.
    while (t < 0.9f) {
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
        t = std::min(1.0f, GamesKit::CubicEasing::EaseOut(elapsed, 0.0f, 1.0f, runTime));
        me->SetPosition(start + (end - start) * t);
    }
}

void Bug::MyTouchTest(const VTouchPtr& touch) {
    // A flea on its way into the jar can't be caught again.
    if (BugDone) return;
    // The flea moves, so its touch point, half a unit above its position, is worked out anew for
    // each test.
    TestPos = DogScreenOf(transform()->position() + 0.5f * DogCameraAxis(engine::Vec3::up));
    Touchable_Abstract::MyTouchTest(touch);
}

void Bug::MoveIt(const VTouchPtr& touch, bool storePrev) {
    if (!holder) {
        auto carrier = SceneObjects::CreateGameObject("bugholder");
        holder = carrier->transform();
    }
    // The tilt is reset on each call, so the swing added below does not build up.
    holder->SetRotation(saveQRot);
    auto cam = engine::Camera::main();
    const engine::Vector2 pixel = touch ? engine::Vector2{touch->position.x, touch->position.y} : engine::Vector2{0.0f};
    const engine::Vector3 target =
        DogCameraPoint(cam.get(), pixel) + DogCameraAxis(engine::Vec3::forward) * kCarryDepth;
    auto me = transform();
    const auto root = SceneObjects::RootTransform();
    // Being directly under the scene root means not yet carried: the carrier jumps to the finger
    // and the flea is hung below it. Later calls find the carrier as parent and only ease it
    // along.
    if (me->parent().get() == root.get()) {
        holder->SetPosition(target);
        me->SetPosition(target - DogCameraAxis(engine::Vec3::up) * kHangBelow);
        me->SetParent(holder, true);
    } else {
        const engine::Vector3 p = holder->position();
        // Covers a share of the gap that grows with the frame time: half at 0.02 s, all of it from
        // 0.04 s on. The clamp prevents overshooting.
        holder->SetPosition(p + (target - p) * engine::Mathf::Clamp01(25.0f * engine::Time::deltaTime()));
    }
    // Tilts against the sideways movement: 0.1 units to the right gives -10 about z. It needs the
    // old prevPos, so storing comes after it.
    holder->Rotate({0.0f, 0.0f, 100.0f * (prevPos.x - holder->position().x)}, true);
    if (storePrev) prevPos = holder->position();
}

void Bug::OnTouchBegin(const VTouchPtr& touch) {
    prevPos = transform()->position();
    MoveIt(touch, true);
    SetLayers(DogLayer(kPickedLayer));
    // Wandering must end here, or its jump or run would go on setting the position against the
    // carrier.
    StopCoroutine(kWander);
    PlayAnim("Struggle");
    transform()->SetLocalScale(1.25f * startScale);
    if (MyAudio && !CatchSounds.empty()) {
        MyAudio->SetVolume(1.0f);
        ToolSupport::PlayClip(MyAudio, ToolSupport::RandomClip(CatchSounds));
    }
}

void Bug::OnTouchMove(const VTouchPtr& touch) { MoveIt(touch, true); }

void Bug::OnTouchHold(const VTouchPtr& touch) { MoveIt(touch, true); }

bool Bug::InsideJar(engine::Vector2 pixel) {
    const engine::Vector2 c = Burken::BurkOnScreenPos, e = Burken::BurkOnScreenSize;
    // The size is used as a half extent. With centre 100, 50 and size 80, 40 the box spans 20 to
    // 180 and 10 to 90, borders excluded; with no jar both are zero and no point is inside.
    return pixel.x > c.x - e.x && pixel.x < c.x + e.x && pixel.y > c.y - e.y && pixel.y < c.y + e.y;
}

void Bug::OnTouchFinish(const VTouchPtr& touch) {
    // This must come before the flea goes back to the root, since MoveIt would otherwise take it
    // for a new catch and hang it up again.
    MoveIt(touch, false);
    transform()->SetParent(SceneObjects::RootTransform(), true);
    const engine::Vector2 pixel =
        touch ? engine::Vector2{touch->position.x, touch->position.y} : engine::Vector2{-1.0f};
    if (InsideJar(pixel)) {
        StartCoroutine(PutBugInJar());
    } else {
        SetLayers(0);
        JumpToNewPos(JumpStyle::Finger);
    }
}

engine::Routine Bug::PutBugInJar() {
    // Set before the first wait, so touch tests are refused during the whole flight.
    BugDone = true;
    SetLayers(DogLayer(kGuiLayer));
    // Holds the moment the sound ends, not its length, so the flight time is already taken off
    // when the rest is computed.
    float soundEnds = engine::Time::time();
    if (MyAudio && !JarSounds.empty()) {
        auto clip = ToolSupport::RandomClip(JarSounds);
        MyAudio->SetVolume(0.4f);
        ToolSupport::PlayClip(MyAudio, clip);
        if (clip) soundEnds += clip->length();
    }
    auto me = transform();
    auto cam = engine::Camera::main();
    const engine::Vector3 end = DogCameraPoint(cam.get(), {Burken::BurkEntrance.x, Burken::BurkEntrance.y}, kJarDepth);
    const engine::Vector3 start = me->position(), up = 2.0f * DogCameraAxis(engine::Vec3::up);
    const engine::Vector3 fromScale = me->localScale();
    const engine::Quaternion fromRot = me->rotation();
    float t = 0.0f;
    while (t < 1.0f) {
        co_await engine::NextFrame();
        // The flight takes 0.4 s at any distance.
        t = std::min(1.0f, t + 2.5f * engine::Time::deltaTime());
        me->SetPosition(GamesKit::CubicBezierPoint(start, start + up, end + up, end, t));
        me->SetLocalScale(GamesKit::CubicBezierPoint(fromScale, 1.5f * fromScale, 0.5f * startScale, startScale, t));
        me->SetRotation(glm::slerp(fromRot, saveQRot, t));
    }
    // Queued rather than played, so the shake follows a clip that is still running instead of
    // cutting it off.
    if (Burken::BurkAnim) Burken::BurkAnim->PlayQueued(Burken::kShakeClip);
    const float rest = soundEnds - engine::Time::time();
    // The sound plays on the flea's own source and would end with it. A 1.2 s clip leaves about
    // 0.8 s to wait after the flight.
    if (rest > 0.0f) co_await engine::WaitForSeconds(rest);
    // The flea counts as caught only now, so the next wave or the finish waits for the last sound
    // too.
    Heal_Dog::BugDone();
    engine::Object::Destroy(gameObject());
}

// [SECTION] The jar ---------------------------------------------------------------------------------

void Burken::Start() {
    AllowedTouches = 0; // (the jar takes no touches itself)
    GUI_Element::Start();
    TestPos = {onScreenPos.x, onScreenPos.y};
    TestSize = {onScreenSize.x, onScreenSize.y};
    TouchPosTest = [this](const VTouchPtr& touch) { return BoxTest(touch); };
    // Copied into statics so that fleas and the scene can use the box without a reference to the
    // jar.
    BurkOnScreenPos = TestPos;
    BurkOnScreenSize = TestSize;
    if (BugEnterPos) {
        auto cam = InterfaceCamera();
        const engine::Vector3 p = BugEnterPos->position();
        BurkEntrance = cam ? cam->WorldToScreenPoint(p) : p;
    }
    auto anim = GetComponentInChildren<engine::Animation>(true);
    BurkAnim = anim.get();
    if (anim) {
        anim->Play();
        // The clip is started only briefly here; Heal_Dog::Sequence plays it again after the first
        // fleas are out.
        StartCoroutine(StopDefaultSoon());
    }
}

void Burken::OnDestroy() {
    BurkOnScreenPos = BurkOnScreenSize = engine::Vector2{0.0f};
    BurkEntrance = engine::Vector3{0.0f};
    // This is a raw pointer that does not keep the animation alive, so it must be null once the
    // jar is gone for the tests elsewhere to hold.
    BurkAnim = nullptr;
}

engine::Routine Burken::StopDefaultSoon() {
    co_await engine::WaitForSeconds(0.05f);
    if (BurkAnim) BurkAnim->Stop();
}

float Burken::DefaultLength() const {
    auto* anim = BurkAnim;
    // Gives 0 without an animation or a clip, which DogWait turns into a single frame.
    return anim && anim->clip() ? anim->clip()->length() : 0.0f;
}

void Burken::OpenSound() {
    auto audio = GetComponent<engine::AudioSource>();
    if (!audio || !OpenClip) return;
    auto manager = VumoAudio::AudioManager::Instance();
    if (!manager) return;
    if (auto player = manager->Play(OpenClip)) {
        if (auto source = player->Source()) {
            // The jar's own source plays nothing here; it only lends its volume and pitch to the
            // manager's player, and without it there is no sound.
            source->SetVolume(audio->volume());
            source->SetPitch(audio->pitch());
        }
    }
}

engine::Routine Burken::StickerSequence() {
    if (BurkAnim && !FinishAnimName.empty()) BurkAnim->Play(FinishAnimName);
    co_await DogWait(DefaultLength());
    if (StickerAnim) StickerAnim->gameObject()->SetActive(true);
}

engine::Routine Burken::AnimateFinishBurk() {
    // Runs alongside and is not awaited; the wait below adds up the lengths instead. A 2 s clip
    // and a 1 s sticker give 4 s with the extra second.
    StartCoroutine(StickerSequence());
    const float sticker = StickerAnim && StickerAnim->clip() ? StickerAnim->clip()->length() : 0.0f;
    co_await engine::WaitForSeconds(DefaultLength() + sticker + 1.0f);
}

} // namespace Pawlo
