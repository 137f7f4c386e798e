// The spider's eyes and its scene (Heal_Spider.h).
#include "games/animal_doctor/treatments/Heal_Spider.h"

#include "games/animal_doctor/kit/VirtualTouch.h"
#include "games/animal_doctor/systems/GUI_Controller.h"

#include "framework/presentation/Navigation/SceneObjectUtil.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace Pawlo {

namespace {

// Runs the spider's eyes as named lid moods plus an iris that eases towards a target, and counts
// the healed eyes to the finish. The flask's grab callback reaches Heal_Spider, which passes it to
// the eyes; a drop goes the other way, from Eye::HitMe through CorrectCallback to EyesCorrect,
// which tells the flask when none is left. Finish then sets busy on the eyes, after which grabs no
// longer change them. The waits go through this helper, which turns a zero, negative or non-finite
// time into a single frame.
engine::Routine EyeWait(float seconds) {
    if (std::isfinite(seconds) && seconds > 0.0f) co_await engine::WaitForSeconds(seconds);
    else co_await engine::NextFrame();
}

} // namespace

// [SECTION] An eye ----------------------------------------------------------------------------------

void Eye::Start() {
    // (the first mesh in the eye that is drawn: its object is the iris)
    for (auto& filter : GetComponentsInChildren<engine::MeshFilter>(true)) {
        if (!filter->sharedMesh() || !filter->GetComponent<engine::Renderer>()) continue;
        IrisTransform = filter->transform();
        // The copy is made before the first tint, since SetTint writes into MyMesh and would
        // otherwise colour a mesh that other eyes may share.
        MyMesh = engine::MakeRef<engine::Mesh>(*filter->sharedMesh());
        filter->SetSharedMesh(MyMesh);
        break;
    }
    SetTint(NotHealedColor);
    if (IrisTransform) savePos = targPos = IrisTransform->position();
    // Squared once here, so Update can compare without a root; a parallaxMaxDist changed later
    // does not reach that comparison.
    pmdSqr = parallaxMaxDist * parallaxMaxDist;
    MyAnim = GetComponentInChildren<engine::Animation>(true);
    // Comes after MyAnim is found, because the mood plays its lid clip through it.
    Mood("GoToTired");
}

void Eye::OnDestroy() {
    FlaskTransform = nullptr;
    // Dropping the handlers also lets go of the scene reference each one captured.
    CorrectCallback.clear();
}

void Eye::SetTint(const engine::Color& color) {
    if (!MyMesh) return;
    // One colour for each vertex, so the whole iris takes the same tint.
    MyMesh->SetColors(std::vector<engine::Color>(MyMesh->vertices().size(), color));
}

void Eye::PlayLid(const char* clip) {
    if (MyAnim) MyAnim->Play(clip);
}

float Eye::DefaultLength() const { return MyAnim && MyAnim->clip() ? MyAnim->clip()->length() : 0.0f; }

void Eye::StopMoods() {
    // The blink loops never end by themselves, so without this a new mood would run beside the old
    // one.
    for (const char* name : kMoods) StopCoroutine(name);
}

// Starts the coroutine under the mood's own name, which is how StopMoods finds it. A name not
// listed here starts nothing.
void Eye::Mood(const char* name) {
    const std::string_view n = name;
    if (n == "GoToTired") StartCoroutine(name, GoTo("OpenToTired", "TiredBlink"));
    else if (n == "GoToOpen") StartCoroutine(name, GoTo("TiredToOpen", "OpenBlink"));
    else if (n == "OpenToOpen") StartCoroutine(name, GoTo("OpenBlink", "OpenBlink"));
    else if (n == "TiredBlink") StartCoroutine(name, Blink(true));
    else if (n == "OpenBlink") StartCoroutine(name, Blink(false));
}

engine::Routine Eye::GoTo(const char* clip, const char* then) {
    PlayLid(clip);
    // The wait is the length of the animation's default clip, whichever lid clip was passed in;
    // without a default clip it is one frame.
    co_await EyeWait(DefaultLength());
    Mood(then);
}

engine::Routine Eye::Blink(bool tired) {
    for (;;) {
        co_await engine::WaitForSeconds(engine::Random::Range(0.5f, 3.0f));
        // An open eye skips its blink while the flask is held but keeps the loop going, so
        // blinking resumes after the release.
        if (tired) PlayLid("TiredBlink");
        else if (!isGrabbed) PlayLid("OpenBlink");
    }
}

void Eye::HoldingFlask(bool newGrabbed) {
    if (busy) return;
    isGrabbed = newGrabbed;
    StopMoods();
    // A healed eye stays open whether the flask is taken or put down.
    if (isHealed) Mood("OpenToOpen");
    else Mood(newGrabbed ? "GoToOpen" : "GoToTired");
    // Only the target goes back to the rest place; Update then eases the iris there.
    if (!newGrabbed) targPos = savePos;
}

void Eye::Update() {
    if (!IrisTransform) return;
    if (isGrabbed && !busy && FlaskTransform) {
        const engine::Vector3 f = FlaskTransform->position();
        // The iris takes a small share of the flask's offset from its rest place. With the
        // defaults, a flask 50 units away shifts it by 0.5, while 200 units would give 2 and is
        // cut back to 1 along the same direction.
        engine::Vector3 t{savePos.x + (f.x - savePos.x) * parallaxMultiplier,
                          savePos.y + (f.y - savePos.y) * parallaxMultiplier, savePos.z};
        const engine::Vector3 offset = t - savePos;
        const float d2 = glm::dot(offset, offset);
        if (d2 > pmdSqr && d2 > 0.0f) t = savePos + offset * (parallaxMaxDist / std::sqrt(d2));
        targPos = t;
    }
    const engine::Vector3 p = IrisTransform->position();
    // Covers part of the remaining gap each frame: at speed 7 a 0.02 s frame closes 14% of it. The
    // clamp keeps a long frame from overshooting the target.
    IrisTransform->SetPosition(p + (targPos - p) * engine::Mathf::Clamp01(parallaxSpeed * engine::Time::deltaTime()));
}

bool Eye::HitMe() {
    if (isHealed) return false; // (a healed eye has lost its collider; nothing more to heal)
    if (auto collider = GetComponent<engine::Collider2D>()) engine::Object::Destroy(collider);
    // Set before the handlers run, so an eye is counted once and a later HoldingFlask keeps it
    // open.
    isHealed = true;
    StopMoods();
    Mood("OpenToOpen");
    StartCoroutine(HealEyeColor());
    bool last = false;
    const auto handlers = CorrectCallback;
    for (const auto& handler : handlers)
        if (handler) last = handler();
    return last;
}

engine::Routine Eye::HealEyeColor() {
    float f = 0.0f;
    while (f < 1.0f) {
        // At 1.5 a second a 0.02 s frame adds 0.03, so the fade takes 34 steps, the last one cut
        // to land exactly on 1.
        f = std::min(f + kHealSpeed * std::max(0.0f, engine::Time::deltaTime()), 1.0f);
        SetTint(engine::Color::Lerp(NotHealedColor, engine::Color::black(), f));
        co_await engine::NextFrame();
    }
}

void Eye::Finish(float waitTime) {
    // From here HoldingFlask is ignored and the iris target stays as it is, so a late release
    // cannot start a new mood over the closing lids.
    busy = true;
    StopMoods();
    PlayLid("Close");
    StartCoroutine(OpenAfter(waitTime));
}

engine::Routine Eye::OpenAfter(float waitTime) {
    co_await EyeWait(waitTime);
    PlayLid("Open");
}

// [SECTION] The scene -------------------------------------------------------------------------------

void Heal_Spider::Start() {
    animal = VumoNavigation::SceneObjectUtil::Find(kAnimalName);
    MyFlask = engine::Object::FindObjectOfType<FlaskNew>();
    auto self = SelfRef<Heal_Spider>();
    if (MyFlask)
        MyFlask->GrabCallback.push_back([self](bool grabbed) {
            if (self) self->GrabbedFlask(grabbed);
        });
    eyes = engine::Object::FindObjectsOfType<Eye>();
    for (auto& eye : eyes) {
        eye->CorrectCallback.push_back([self]() { return self ? self->EyesCorrect() : false; });
        // Eyes without a flask keep a null transform, and Update then leaves their target alone.
        if (MyFlask) eye->FlaskTransform = MyFlask->transform();
    }
    eyesAmount = static_cast<int>(eyes.size());
}

void Heal_Spider::OnDestroy() {
    eyes.clear();
    MyFlask = nullptr;
}

// Called once for each eye healed. With three eyes the first two calls return false and the third
// returns true, after telling the flask to finish.
bool Heal_Spider::EyesCorrect() {
    --eyesAmount;
    if (animal)
        if (auto body = animal->GetComponent<engine::Animation>()) {
            body->CrossFade("spindelMinigameInteract", 0.1f);
            body->CrossFadeQueued("spindelMinigameIdle", 0.2f, engine::QueueMode::CompleteOthers);
        }
    if (eyesAmount < 1 && MyFlask) MyFlask->FinishThis();
    return eyesAmount < 1;
}

void Heal_Spider::GrabbedFlask(bool isGrabbed) {
    for (auto& eye : eyes)
        if (eye) eye->HoldingFlask(isGrabbed);
}

void Heal_Spider::Finish(float waitTime) {
    // (the flask may report again at a later release: one finish)
    if (m_Finishing) return;
    m_Finishing = true;
    for (auto& eye : eyes)
        if (eye) eye->Finish(waitTime);
    StartCoroutine(FinishSequence(waitTime));
}

engine::Routine Heal_Spider::FinishSequence(float waitTime) {
    // Set before the first wait, so it holds for the whole closing sequence.
    VirtualTouch::inputBusy = true;
    if (auto audio = GetComponent<engine::AudioSource>()) {
        // The source and the time come in as parameters, which the coroutine keeps in its own
        // frame, so it relies on no captured local.
        auto wait = [](engine::Ref<engine::AudioSource> source, float seconds) -> engine::Routine {
            co_await EyeWait(seconds);
            if (source) source->Play();
        };
        StartCoroutine(wait(audio, waitTime));
    }
    // Sound and lids wait waitTime, the scene change two seconds more: with 1 s the eyes open and
    // the sound plays at 1 s, and the feeding follows at 3 s.
    co_await EyeWait(waitTime + 2.0f);
    GUI_Controller::SwitchScene("_Feeding", GUI_Controller::TransitionType::Stars, false, false);
}

} // namespace Pawlo
