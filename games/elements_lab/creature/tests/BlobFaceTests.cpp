// The creature's face on a small rig built in code with the face templates' joint paths and
// clips: applying a face (placement, eyelid setting, missing parts), tilt, scale and freeze, the
// states (hit, drag, happy, evolution, popup), the name's timing with and without a name clip,
// and the lean of pupils, eyes, mouth and eyelids towards the last touch.
#include "games/elements_lab/creature/BlobFaceController.h"

#include "games/elements_lab/creature/BlobDescription.h"
#include "games/elements_lab/creature/BlobVoice.h"
#include "games/elements_lab/kit/DedozaZazad.h"
#include "games/elements_lab/kit/tests/SoundFixture.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/AwakeBatch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace Zintra {
namespace {

using engine::Ref;
using engine::Vector3;

// Clip lengths of the rig: "speak" is the last clip the face lists.
const std::map<std::string, float> kLengths = {{"idle", 2.0f},          {"idle-rnd-1", 1.0f},  {"idle-rnd-2", 1.0f},
                                               {"action-hit", 0.4f},    {"action-lift", 0.5f}, {"action-drag", 1.0f},
                                               {"action-cooked", 1.0f}, {"transit-1", 0.6f},   {"transit-2", 1.0f},
                                               {"popup", 0.7f},         {"speak", 0.8f}};

struct RigOptions {
    bool meta = false;    // carries the face marker
    bool eyeLids = false; // the marker's setting
    bool joints = true;
    bool clips = true;
};

class CreatureFace : public testing::SoundFixture {
protected:
    void SetUp() override {
        SoundFixture::SetUp();
        for (const char* s : {"hit1", "lift1", "happy1", "tickle1", "wait1"})
            AddClip(std::string("Audio/voices/name/") + s + ".wav");
        auto v = engine::GameObject::Create("Voice");
        v->SetActive(false);
        voice = v->AddComponent<BlobVoice>();
        voice->hit = {"hit1"};
        voice->pickedUp = {"lift1"};
        voice->happy = {"happy1"};
        voice->tickle = {"tickle1"};
        voice->anticipation = {"wait1"};
        v->SetActive(true);
        auto cam = engine::GameObject::Create("Camera");
        cam->transform()->SetPosition(Vector3(0, 0, -10));
        camera = cam->AddComponent<engine::Camera>();
        auto blob = engine::GameObject::Create("Blob");
        face = blob->AddComponent<BlobFaceController>();
        face->SpecialCamera = camera;
        face->isDragged = [this] { return dragged; };
        Frames(1);
    }

    // A face template: the joints at the paths the faces use, each clip holding them at rest.
    static Ref<engine::GameObject> MakeTemplate(const RigOptions& o) {
        engine::TemplateScope scope;
        auto root = engine::GameObject::Create("Face");
        root->transform()->SetLocalScale(Vector3(0.5f));
        if (o.meta) root->AddComponent<BlobFaceMetaData>()->EyeLidControl = o.eyeLids;
        std::vector<std::pair<std::string, Vector3>> rest;
        if (o.joints) {
            auto add = [&](const std::string& parentPath, const std::string& name, Vector3 at) {
                auto parent = parentPath.empty() ? root->transform() : root->transform()->Find(parentPath);
                auto go = engine::GameObject::Create(name);
                go->transform()->SetParent(parent, false);
                go->transform()->SetLocalPosition(at);
                const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
                rest.emplace_back(path, at);
            };
            const std::string skel = "rig:grpSkeleton", rootJ = skel + "/rig:jointRoot",
                              eyesJ = rootJ + "/rig:jointEyes";
            add("", "rig:grpSkeleton", Vector3(0));
            add(skel, "rig:jointRoot", Vector3(0));
            add(rootJ, "rig:jointEyes", Vector3(0, 0.3f, 0));
            add(rootJ, "rig:jointMouth", Vector3(0, -0.2f, 0));
            add(eyesJ, "rig:jointEyeL", Vector3(-0.2f, 0, 0));
            add(eyesJ, "rig:jointEyeR", Vector3(0.2f, 0, 0));
            add(eyesJ + "/rig:jointEyeL", "rig:jointEyePupilL", Vector3(0, 0, -0.05f));
            add(eyesJ + "/rig:jointEyeR", "rig:jointEyePupilR", Vector3(0, 0, -0.05f));
            add(eyesJ + "/rig:jointEyeL", "rig:jointEyeLidTopL", Vector3(0, 0.05f, 0));
            add(eyesJ + "/rig:jointEyeR", "rig:jointEyeLidTopR", Vector3(0, 0.05f, 0));
            root->transform()->Find(rootJ + "/rig:jointMouth")->gameObject()->AddComponent<engine::MeshRenderer>();
        }
        if (o.clips) {
            auto anim = root->AddComponent<engine::Animation>();
            anim->SetPlayAutomatically(false);
            for (const char* name : BlobFaceController::kClips) {
                auto clip = std::make_shared<engine::AnimationClip>();
                const float len = kLengths.at(name);
                clip->SetLength(len);
                const std::string n = name;
                clip->SetWrapMode(n == "idle" || n == "action-drag" || n == "transit-2" ? engine::WrapMode::Loop
                                                                                        : engine::WrapMode::Once);
                for (const auto& [path, at] : rest) {
                    clip->SetCurve(path, "localPosition.x", engine::AnimationCurve::Constant(0, len, at.x));
                    clip->SetCurve(path, "localPosition.y", engine::AnimationCurve::Constant(0, len, at.y));
                    clip->SetCurve(path, "localPosition.z", engine::AnimationCurve::Constant(0, len, at.z));
                    clip->SetCurve(path, "localEulerAngles.x", engine::AnimationCurve::Constant(0, len, 0));
                }
                anim->AddClip(Ref<engine::AnimationClip>(clip), name);
            }
        }
        return root;
    }

    void Apply(const RigOptions& o = {}, float offsetY = 0.4f) {
        face->ApplyNewFace(MakeTemplate(o), offsetY, false);
        Frames(1);
    }
    engine::Animation& Anim() { return *face->BlobFaceAnimation(); }
    // The clip playing at full weight, or "".
    std::string Playing() {
        for (const char* c : BlobFaceController::kClips)
            if (Anim().IsPlaying(c) && Anim()[c]->weight() > 0.99f) return c;
        return "";
    }
    // Frames of the default step for `seconds`.
    void Seconds(float seconds) { Frames(int(seconds * 60.0f + 0.5f)); }
    // A touch at the screen point where the camera sees the world point on z = 0.
    void TouchAt(Vector3 world) {
        auto touch = std::make_shared<GamesKit::Zuduze::STTouch>();
        const Vector3 screen = camera->WorldToScreenPoint(world);
        touch->Position = engine::Vector2(screen.x, screen.y);
        face->OnTouch({touch});
    }

    Ref<BlobVoice> voice;
    Ref<engine::Camera> camera;
    Ref<BlobFaceController> face;
    bool dragged = false;
};

TEST_F(CreatureFace, AFaceIsPlacedTiltedScaledAndKeepsTheEyelidSettingWithoutAMarker) {
    struct Case {
        RigOptions rig;
        bool controlEyeLids; // afterwards
    } cases[] = {{{true, true}, true}, {{false}, true}, {{true, false}, false}, {{false}, false}};
    for (const auto& c : cases) {
        Apply(c.rig);
        EXPECT_EQ(face->controlEyeLids, c.controlEyeLids);
        EXPECT_EQ(bool(face->eyeLidL), c.controlEyeLids);
        EXPECT_EQ(face->State, BlobFaceState::Idle);
        EXPECT_TRUE(Anim().IsPlaying("idle"));
    }
    auto t = face->GetFaceTransform();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->parent().get(), face->transform().get());
    EXPECT_EQ(t->localPosition(), Vector3(0, 0.4f, -0.2f));
    EXPECT_TRUE(face->pupilL && face->pupilR && face->eyes && face->mouth);
    EXPECT_EQ(face->pupilLOrgPos, Vector3(0, 0, -0.05f));
    // Tilt follows 80 % of the way a frame; the scale is the face's own times the creature's.
    face->SetAngle(10.0f);
    face->Scale = 2.0f;
    Frames(1);
    EXPECT_NEAR(face->currentAngle, 8.0f, 1e-4f);
    EXPECT_NEAR(t->localEulerAngles().y, 180.0f, 1e-3f);
    EXPECT_NEAR(t->localScale().x, 1.0f, 1e-5f);
    // Frozen: the pose, tilt and scale hold, hits are refused; the next face thaws.
    face->Frezz();
    face->SetAngle(-30.0f);
    face->Hit();
    Frames(3);
    EXPECT_FLOAT_EQ(face->currentAngle, 8.0f);
    EXPECT_EQ(face->State, BlobFaceState::Idle);
    EXPECT_FALSE(Anim().isPlaying());
    Apply();
    EXPECT_FALSE(face->frozzen);
    EXPECT_EQ(face->State, BlobFaceState::Idle);
}

TEST_F(CreatureFace, AFaceWithoutJointsOrClipsIsLoggedAndStillRuns) {
    Apply({false, false, false, false});
    EXPECT_EQ(CountLogs(engine::LogType::Error, "has no clip player"), 1);
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "has no joint"), 4);
    TouchAt(Vector3(1, 1, 0));
    face->Hit();
    face->SayMyName();
    Seconds(2.0f);
    EXPECT_EQ(face->State, BlobFaceState::Idle) << "the name took the fallback length and ended";
    face->ApplyNewFace(nullptr, 0, false);
    Frames(2);
    EXPECT_FALSE(face->GetFaceTransform());
}

TEST_F(CreatureFace, StatesPlayTheirClipsAndReturnToIdle) {
    Apply();
    auto lastVoice = [&] { return voice->lastSource ? voice->lastSource->clip() : nullptr; };

    // Hit: its clip for the length of "action-lift", once; a hit during a hit is ignored.
    face->Hit();
    EXPECT_EQ(face->State, BlobFaceState::Hit);
    EXPECT_EQ(lastVoice(), clips["Audio/voices/name/hit1.wav"]);
    Seconds(0.3f);
    face->Hit();
    Seconds(0.25f);
    EXPECT_EQ(face->State, BlobFaceState::Idle) << "0.5 s from the first hit";

    // Drag: picked up, lift, then the drag loop until let go; a hit cuts it and the drag resumes.
    dragged = true;
    Frames(1);
    EXPECT_EQ(face->State, BlobFaceState::Drag);
    EXPECT_EQ(lastVoice(), clips["Audio/voices/name/lift1.wav"]);
    Seconds(0.8f);
    EXPECT_EQ(Playing(), "action-drag");
    face->Hit();
    EXPECT_EQ(face->State, BlobFaceState::Hit);
    Seconds(0.55f);
    EXPECT_EQ(face->State, BlobFaceState::Drag) << "idle picks the running drag up again";
    dragged = false;
    Seconds(0.6f);
    EXPECT_EQ(face->State, BlobFaceState::Idle);

    // Happy: the cooked pose, held until both mood flags are clear.
    face->Happy = true;
    Seconds(0.5f);
    EXPECT_EQ(Playing(), "action-cooked");
    EXPECT_EQ(lastVoice(), clips["Audio/voices/name/happy1.wav"]);
    face->Happy = false;
    face->Ticklish = true;
    Seconds(1.5f);
    EXPECT_FALSE(Anim().IsPlaying("idle")) << "the cooked pose holds past its clip's end";
    face->Ticklish = false;
    Seconds(0.3f);
    EXPECT_EQ(Playing(), "idle");

    // Evolution: transit-1 for the lift's length, then the waiting loop until it is over.
    face->Evolveing = true;
    Frames(1);
    EXPECT_EQ(face->State, BlobFaceState::Evo);
    Seconds(0.8f);
    EXPECT_EQ(Playing(), "transit-2");
    EXPECT_EQ(lastVoice(), clips["Audio/voices/name/wait1.wav"]);
    face->Evolveing = false;
    Frames(2);
    EXPECT_EQ(face->State, BlobFaceState::Idle);

    // Popup without the name: popup at once, idle after the lift's length.
    face->Popup(false);
    EXPECT_EQ(face->State, BlobFaceState::Popup);
    EXPECT_TRUE(Anim().IsPlaying("popup"));
    Seconds(0.55f);
    EXPECT_EQ(face->State, BlobFaceState::Idle);

    // Left alone, the face fidgets within 10 s and goes back to "idle" when the fidget ends.
    bool fidgeted = false, backToIdle = false;
    for (int frame = 0; frame < 12 * 60 && !backToIdle; ++frame) {
        Frames(1);
        if (!fidgeted && (Anim().IsPlaying("idle-rnd-1") || Anim().IsPlaying("idle-rnd-2"))) {
            fidgeted = true;
            EXPECT_FALSE(face->currentIdleAlt.empty());
            EXPECT_LE(frame, 10 * 60 + 1);
        }
        backToIdle = fidgeted && Playing() == "idle";
    }
    EXPECT_TRUE(backToIdle);

    // A pose held for the photo: the clip stands at its time.
    face->ForcePlayAnimationAtTime("popup", 0.35f);
    Frames(10);
    EXPECT_TRUE(Anim().IsPlaying("popup"));
    EXPECT_FLOAT_EQ(Anim()["popup"]->time(), 0.35f);
    EXPECT_FALSE(Anim().IsPlaying("idle"));
}

TEST_F(CreatureFace, TheNameLastsAsLongAsItsClipOrAsSpeakWithoutOne) {
    struct Case {
        const char* symbol;
        const char* key; // of the element's name clip, or null
        float clipLength;
        float speed; // of every clip of the face afterwards
        float lasts; // seconds in Name
    } cases[] = {
        {"H", "Audio/voices/symbolNames/H.wav", 0.4f, 0.5f * 0.8f / 0.4f, 0.4f},
        {"Fe", "Audio/voices/symbolNames/Fe.wav", 1.6f, 0.8f / 1.6f, 1.6f},
        {"Xx", nullptr, 0.0f, 1.0f, 0.8f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.symbol);
        if (c.key) AddClip(c.key, c.clipLength);
        voice->SetSymbol(c.symbol, false);
        Apply();
        face->Popup(true);
        Seconds(0.5f + 0.05f); // the popup waits for the lift's length
        ASSERT_EQ(face->State, BlobFaceState::Name);
        for (const char* clip : BlobFaceController::kClips) EXPECT_FLOAT_EQ(Anim()[clip]->speed(), c.speed) << clip;
        Seconds(c.lasts - 0.1f);
        EXPECT_EQ(face->State, BlobFaceState::Name);
        Seconds(0.15f);
        EXPECT_EQ(face->State, BlobFaceState::Idle);
    }
    // With a source of the caller's: the name plays there at the voice's pitch.
    auto go = engine::GameObject::Create("Booth");
    auto source = go->AddComponent<engine::AudioSource>();
    voice->SetSymbol("H", false);
    voice->mainPitch = 1.25f;
    face->SayMyName(source);
    EXPECT_EQ(source->clip(), clips["Audio/voices/symbolNames/H.wav"]);
    EXPECT_FLOAT_EQ(source->pitch(), 1.25f);
    EXPECT_EQ(face->State, BlobFaceState::Name);
}

TEST_F(CreatureFace, PupilsEyesAndEyelidsLeanTowardsTheLastTouch) {
    struct Case {
        const char* what;
        bool eyeLids;
        Vector3 touch;
        bool lidsMove; // the upper eyelids turn (x below 0)
    } cases[] = {
        {"above, eyelids", true, Vector3(0, 3, 0), true},
        {"below, eyelids", true, Vector3(0, -3, 0), false},
        {"above, no eyelids", false, Vector3(0, 3, 0), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Apply({true, c.eyeLids});
        const Vector3 eyesRest = face->eyes->position();
        for (int i = 0; i < 60; ++i) {
            TouchAt(c.touch);
            Frames(1);
        }
        EXPECT_TRUE(face->touchDown);
        EXPECT_NEAR(face->p, 1.0f, 0.01f);
        const float up = c.touch.y > 0 ? 1.0f : -1.0f;
        EXPECT_NEAR(glm::length(face->pupilLPos), 0.08f, 0.002f);
        EXPECT_GT(face->pupilLPos.y * up, 0.0f);
        EXPECT_GT((face->eyes->position().y - eyesRest.y) * up, 0.05f) << "the eyes lean up to 0.12";
        EXPECT_GT(face->mouthPos.y * up, 0.0f);
        EXPECT_GT(face->pupilL->localPosition().y * up, 0.0f);
        auto lidJoint = face->GetFaceTransform()->Find(BlobFaceController::kEyeLidLPath);
        ASSERT_TRUE(lidJoint);
        const float lid = lidJoint->localEulerAngles().x;
        if (c.lidsMove) {
            EXPECT_LT(lid > 180.0f ? lid - 360.0f : lid, -10.0f);
        } else {
            EXPECT_NEAR(std::fmod(lid + 360.0f, 360.0f), 0.0f, 1e-3f);
        }
    }
    // No touch event after the release: the face keeps looking; hits and names look away.
    Seconds(1.0f);
    EXPECT_NEAR(face->p, 1.0f, 0.01f);
    face->touchDown = false; // a frame whose touches ended
    face->stayTime = 0.0f;
    Seconds(1.7f);
    EXPECT_GT(face->p, 0.99f);
    Seconds(0.5f);
    EXPECT_LT(face->p, 0.5f) << "1.8 s after the last touch the look fades";
}

TEST_F(CreatureFace, TouchRaysMeetTheFacePlane) {
    struct Case {
        engine::Ray ray;
        Vector3 point;
    } cases[] = {
        {engine::Ray(Vector3(1, 2, -10), Vector3(0, 0, 1)), Vector3(1, 2, 0)},
        {engine::Ray(Vector3(0, 0, -10), Vector3(0.5f, 0, 0.5f)), Vector3(10, 0, 0)},
        {engine::Ray(Vector3(1, 1, -4), Vector3(0, 0, -1)), Vector3(1, 1, 0)}, // behind the camera too
        {engine::Ray(Vector3(3, 4, -5), Vector3(1, 0, 0)), Vector3(3, 4, -5)}, // along the plane
    };
    for (const auto& c : cases) {
        const Vector3 at = BlobFaceController::PointOnFacePlane(c.ray);
        EXPECT_NEAR(glm::distance(at, c.point), 0.0f, 1e-4f) << c.point.x << "," << c.point.y;
    }
    Apply();
    TouchAt(Vector3(2, -1, 0));
    EXPECT_NEAR(glm::distance(face->touchPos, Vector3(2, -1, 0)), 0.0f, 1e-3f);
    face->SpecialCamera = nullptr;
    TouchAt(Vector3(2, -1, 0));
    EXPECT_EQ(face->touchPos, Vector3(0)) << "without a camera the touch is at the origin";

    // The lab's dispatcher: its camera makes the rays, its touch event reaches one face at a time,
    // the face applied before the dispatcher came included.
    auto host = engine::GameObject::Create("Touch");
    auto st = AddTouchDispatcher(*host, camera);
    Frames(1);
    ASSERT_EQ(st->OnTouch.Count(), 1u);
    auto touch = std::make_shared<GamesKit::Zuduze::STTouch>();
    const Vector3 screen = camera->WorldToScreenPoint(Vector3(-1, 2, 0));
    touch->Position = engine::Vector2(screen.x, screen.y);
    st->OnTouch.Invoke({touch});
    EXPECT_NEAR(glm::distance(face->touchPos, Vector3(-1, 2, 0)), 0.0f, 1e-3f);
    BlobDescription gas;
    gas.ShapeType = BlobShapeType::GAS;
    gas.FaceOffsetY = 0.7f;
    face->BlobGasFaceMaterial = engine::MakeRef<engine::Material>(nullptr);
    face->ApplyNewFace(MakeTemplate({}), gas);
    EXPECT_EQ(st->OnTouch.Count(), 1u) << "the subscription moves with the face";
    EXPECT_FLOAT_EQ(face->GetFaceTransform()->localPosition().y, 0.7f);
    auto renderers = face->GetFaceTransform()->gameObject()->GetComponentsInChildren<engine::Renderer>(true);
    ASSERT_EQ(renderers.size(), 1u);
    EXPECT_EQ(renderers[0]->sharedMaterial(), face->BlobGasFaceMaterial) << "a gas element's face";
    engine::Object::Destroy(face->gameObject());
    Frames(1);
    EXPECT_EQ(st->OnTouch.Count(), 0u);
    st->OnTouch.Invoke({touch});
}

} // namespace
} // namespace Zintra
