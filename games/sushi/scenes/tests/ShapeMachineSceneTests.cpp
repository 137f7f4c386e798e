// The shape machine's body on the built restaurant, entered from the bench's button: a food dropped
// on the machine's top lies in its box and stays there until the machine is asked to shape; then
// it is drawn into the hole and sinks as it is used, held by the machine (no physics, no finger).
// A finger dragging on the body shapes and moves the girth with its height, and puts it back as it
// lets go; its end makes what it used a piece that flies out of the mouth onto the counter, and a
// food used up makes its piece half a second later and goes. The extruder's face shows the
// machine's mood as the box fills and the machine works, and the machine sounds as it works. What the box takes is told
// by the middle of a food's outline; a finger on the fed food gets back what is left above the hole, cut there, and
// drags it; leaving the station gives the food back too. A crowded station sends the food left alone longest outside
// the box to the tray. The extruder's flag lies folded over an empty box, stands up once the machine wakes to
// food, folds as the box empties, and a finger on it while it stands cuts the log in progress. The log is drawn at
// the mouth as it grows (each part as thick as it came out) and its end is the piece; the full-shape button presses
// the selected shape's whole model; a new shape draws the mouth in and changes its shaped nozzle.
#include "games/sushi/food/Food.h"
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/kit/AudioLibrary.h"
#include "games/sushi/scenes/tests/ShapeMachineFixture.h"
#include "games/sushi/stations/KitchenStations.h"
#include "games/sushi/stations/StationManager.h"
#include "games/sushi/tools/ShapePanelControlLever.h"
#include "games/sushi/tools/Tool.h"
#include "games/sushi/tools/ToolGUI.h"
#include "games/sushi/tools/shaping/FoodExtrusionShapeInfo.h"
#include "games/sushi/tools/shaping/Shape.h"
#include "games/sushi/tools/shaping/ShapeMachine.h"
#include "games/sushi/tools/shaping/ShapeMesh.h"
#include "games/sushi/tools/shaping/ShapePanelShapeSelector.h"
#include "games/sushi/tools/shaping/ShaperTool.h"
#include "games/sushi/tools/shaping/ShaperToolAudioController.h"

#include "games/kit/touch/STTouch.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Maroki {
namespace {

using engine::Vector2;
using engine::Vector3;

// Shared ground for the tests below: it enters the shaping station and caches the machine, the
// depth the foods lie at and the height of the machine's top, so a test can place a food by
// offsets from the hole. The station, the tool, the foods and the camera come from the base
// fixture. The fixtures further down build on this SetUp and must run it first.
class ShapeMachineSceneTest : public sushi_testing::ShapeMachineSceneFixture {
protected:
    void SetUp() override {
        // An ASSERT leaves just the function it stands in. Without this wrapper a failed entry
        // would return here and the next lines would read a tool that was not set up.
        ASSERT_NO_FATAL_FAILURE(EnterShapingStation());
        ASSERT_TRUE(tool && tool->shapeMachine);
        machine = tool->shapeMachine.get();
        ASSERT_TRUE(machine->suctionPivot && machine->suctionCollider && machine->touchCollider);
        planeZ = manager->station()->physicsPlaneTransform->position().z;
        const engine::Bounds box = machine->collider->bounds();
        // The upper edge of the machine's collider in world units: a centre at y 1.0 with a half
        // height of 0.5 gives 1.5, and Drop's default then spawns a food at 2.5.
        top = box.center.y + box.extents.y;
        Frames(10);
    }
    void TearDown() override {
        // The loop walks a copy of the list, because destroying an instance takes it out of the
        // list being read. The foods go before the base TearDown, while the station they belong to
        // still stands.
        if (foods)
            for (const auto& instance : std::vector(foods->instances())) foods->DestroyFoodInstance(instance, true);
        RestaurantSceneTest::TearDown();
    }
    // A food let fall at x from above the machine's top, once it rests.
    engine::Ref<Food> Drop(float x, float aboveTop = 1.0f, FoodType type = FoodType::CUCUMBER) {
        // Spawns a food above the top and waits until it has come to rest. Null comes back when
        // the spawn gives no body or the food is still moving after 4 seconds, so callers assert
        // on the result before they use it.
        auto instance = foods->CreateFoodInstance(foods->Blueprint(type));
        auto food = foods->SpawnSceneFood(instance, {x, top + aboveTop, planeZ});
        if (!food || !food->body) return nullptr;
        // A body that was just spawned may not have picked up speed yet. Without these frames the
        // rest check below could pass while the food still hangs in the air.
        Frames(2);
        // Both halves are needed: a food that is still being led to its place may show no speed of
        // its own, and one that has arrived may still roll.
        if (!FramesUntil([&] { return !food->IsLerping() && glm::length(food->body->velocity()) < 0.02f; }, 4.0))
            return nullptr;
        return food;
    }
    // The point on the screen of the machine's body, below its top.
    Vector2 OnBody() const { return ScreenOf(*camera, machine->touchCollider->bounds().center); }
    // World x of the point the foods are drawn to. The tests give food positions as offsets from
    // it, so they hold wherever the machine stands in the restaurant.
    float HoleX() const { return machine->suctionPivot->position().x; }

    // Borrowed from the tool, which owns the machine; good as long as the tool lives. SetUp
    // asserts its pivot and colliders, so tests read those without checking again.
    ShapeMachine* machine = nullptr;
    float planeZ = 0.0f, top = 0.0f;
};

TEST_F(ShapeMachineSceneTest, AFoodDroppedOnTheTopWaitsThenAFingerOnTheBodyDrawsItIntoTheHole) {
    // Dropped 0.3 to the side on purpose. Further down the food must be within 0.05 of the hole,
    // so a food resting where it was dropped has to be carried at least 0.25 sideways by the
    // machine.
    auto food = Drop(HoleX() + 0.3f);
    ASSERT_TRUE(food);
    const Vector3 rest = food->transform()->position();
    // Twenty more frames at rest give the machine time to take the food by itself, so the null
    // check after them shows that lying there is not enough.
    Frames(20);
    EXPECT_EQ(machine->fedFood(), nullptr) << "lying in the box is not enough: the machine takes food as it shapes";
    EXPECT_TRUE(food->IsDraggable());

    FingerDown(OnBody());
    ASSERT_TRUE(FramesUntil([&] { return machine->fedFood() == food->foodInstance; }, 2.0))
        << "the body's drag shapes, and shaping takes the food in the box";
    EXPECT_FALSE(food->IsDraggable()) << "held by the machine";
    EXPECT_EQ(food->body->bodyType(), engine::RigidbodyType2D::Kinematic) << "held by the machine, not by the physics";
    EXPECT_GT(machine->maxLength(), 0.1f) << "the food's longest side";
    // Two readings 30 frames apart show progress without fixing a speed, so the test still holds
    // if the extrusion rate is tuned.
    const float first = machine->extrudedLength();
    Frames(30);
    const float later = machine->extrudedLength();
    EXPECT_GT(later, first) << "every held frame consumes some";
    EXPECT_LE(later, machine->maxLength());
    EXPECT_GT(machine->vibrationWeight(), 0.0f) << "the body works";
    const Vector3 now = food->transform()->position();
    EXPECT_NEAR(now.x, HoleX(), 0.05f) << "drawn over the hole";
    EXPECT_LT(now.y, rest.y) << "sinking into it";
    // Sinking on: deeper as more is used.
    Frames(30);
    EXPECT_GT(machine->extrudedLength(), later);
    EXPECT_LT(food->transform()->position().y, now.y);
    Shot("shape_machine_sinking");
    FingerUp(OnBody(), 2);
    // Read after the finger has gone, and compared again ten frames later: an amount still
    // creeping on after the release would show as a difference.
    const float stopped = machine->extrudedLength();
    Frames(10);
    EXPECT_FLOAT_EQ(machine->extrudedLength(), stopped) << "nothing is used without a step";
    EXPECT_EQ(machine->fedFood(), food->foodInstance) << "the machine keeps its food between steps";
}

// The table food made for a piece: one that is no food of `before`.
Food* NewTableFood(const FoodManager& foods, const std::vector<Food*>& before) {
    // Compares addresses and does not look into the entries of `before`, so that list may name
    // foods that have gone since. It gives the first match, or null when nothing new lies on the
    // table; empty slots are skipped.
    for (const auto& f : foods.sceneFoods)
        if (f && std::find(before.begin(), before.end(), f.get()) == before.end()) return f.get();
    return nullptr;
}

// A snapshot of the foods on the table, to be taken before the act that should make a piece and
// handed to NewTableFood after it. The pointers are plain addresses and keep no food alive.
std::vector<Food*> TableFoods(const FoodManager& foods) {
    std::vector<Food*> all;
    for (const auto& f : foods.sceneFoods) all.push_back(f.get());
    return all;
}

TEST_F(ShapeMachineSceneTest, TheDragsEndMakesALogOfWhatItUsedThatFliesFromTheMouthOntoTheCounter) {
    // The food is fresh, so what the machine has used of it and what the log holds start together
    // and can be compared below. For a second log of the same food they would differ by the length
    // of the first.
    auto food = Drop(HoleX());
    ASSERT_TRUE(food);
    FingerDown(OnBody());
    ASSERT_TRUE(FramesUntil([&] { return machine->fedFood() == food->foodInstance; }, 2.0));
    const float startedAt = machine->extrudedLength();
    Frames(40);
    const float used = machine->extrudedLength();
    const float log = tool->logLength();
    EXPECT_NEAR(log, used, 0.02f) << "the log is as long as what the steps used";
    ASSERT_GT(log, 0.1f);
    // The drag must stop before the food runs out. A used-up food ends its log on a timer and
    // leaves the machine, and the later check that the rest is still fed would fail.
    ASSERT_LT(used, machine->maxLength()) << "the food lasts";
    EXPECT_GE(startedAt, 0.0f);
    // The snapshot has to come before the finger lifts, since the release makes the piece within
    // the single frame that follows.
    const std::vector<Food*> before = TableFoods(*foods);
    FingerUp(OnBody(), 1);
    Food* piece = NewTableFood(*foods, before);
    ASSERT_TRUE(piece && piece->foodInstance) << "the log became a piece on the station";
    EXPECT_EQ(tool->logLength(), 0.0f) << "the next log starts anew";
    EXPECT_EQ(machine->fedFood(), food->foodInstance) << "what is left of the food stays in the machine";
    const auto& instance = *piece->foodInstance;
    EXPECT_EQ(instance.blueprint, food->foodInstance->blueprint) << "a piece of the food it was made of";
    EXPECT_EQ(instance.shapeType, FoodExtrusionFoodShapeType::Round) << "the machine's outline";
    ASSERT_TRUE(instance.displayMesh);
    const Vector3 size = instance.displayMesh->bounds().size();
    // The piece's mesh has its length along x, unlike the log drawn at the mouth, whose length
    // runs along its own z.
    EXPECT_NEAR(size.x, log, 0.05f) << "as long as the log, lying along the counter";
    const float girth = tool->GetGirthInfo()->finalValue;
    // The allowance is a tenth of the girth itself, so it scales with the setting: a girth of 0.5
    // accepts 0.45 to 0.55.
    EXPECT_NEAR(size.y, girth, 0.1f * girth) << "as thick as the girth makes the outline";
    ASSERT_FALSE(instance.displayMesh->colors32().empty());
    const engine::Color32 colour = instance.displayMesh->colors32().front();
    // The sum of three channels runs from 0 for black to 765 for white, so 60 rules out a mesh
    // whose colours were left unset. The bytes are added as ints and do not wrap.
    EXPECT_GT(colour.r + colour.g + colour.b, 60) << "the food's colour, not black";
    EXPECT_GT(colour.g, colour.r) << "a cucumber's green";
    // It flies out of the mouth, on the foods' side of the machine, and lands on the counter there.
    const Vector3 mouth = machine->spawnFoodPivot->position();
    EXPECT_TRUE(piece->IsLerping());
    // The flight is waited out first and the physics after it: the body's speed tells about
    // landing once nothing leads the piece any more.
    ASSERT_TRUE(FramesUntil([&] { return !piece->IsLerping(); }, 3.0));
    ASSERT_TRUE(FramesUntil([&] { return glm::length(piece->body->velocity()) < 0.05f; }, 4.0));
    Shot("shape_machine_piece");
    const engine::Bounds landed = piece->polygonCollider->bounds();
    // The 0.3 leaves room for the piece's own half length and a short roll back. The two checks on
    // y then bracket the landing: below the mouth, above the station's origin.
    EXPECT_GT(landed.center.x, mouth.x - 0.3f) << "out of the mouth's side";
    EXPECT_LT(landed.min().y, mouth.y) << "down on the counter";
    EXPECT_GT(landed.center.y, manager->station()->transform()->position().y) << "not fallen off";
}

TEST_F(ShapeMachineSceneTest, TheMachineSoundsAsItStartsExtrudesRunsEmptyAndSpitsAPiece) {
    ShaperToolAudioController* audio = tool->audioController;
    ASSERT_TRUE(audio && audio->audio.ExtrudingLoop_loop && audio->audio.ExtrudingLoopEmpty_loop)
        << "the restaurant's shaper sounds";
    // True while the sound started under this id is still playing. A negative id means nothing was
    // started, and a finished source does not count, so the question has to be put within a few
    // frames of the event.
    auto effectPlayed = [](int playId) {
        auto player = VovadiDudov::Instance();
        if (!player || playId < 0) return false;
        for (const auto& s : player->EffectSources())
            if (s && s->PlayID == playId && s->Source && !s->IsDone()) return true;
        return false;
    };
    // Gives an empty name when there is no loop source or no clip on it, so the name searches
    // below fail with a readable message and do not crash.
    auto loopClip = [&] {
        const auto& s = audio->loopSource();
        return s && s->Source && s->Source->clip() ? s->Source->clip()->name() : std::string();
    };
    // An empty box: the start, then the empty loop.
    FingerDown(OnBody());
    ASSERT_TRUE(FramesUntil([&] { return machine->touch != nullptr; }, 1.0));
    EXPECT_TRUE(effectPlayed(audio->lastStartPlayId())) << "the start";
    // A few frames for the loop to take its place behind the start sound before its clip is looked
    // at.
    Frames(5);
    EXPECT_TRUE(audio->loopIsEmpty());
    EXPECT_NE(loopClip().find("ExtrudingLoopEmpty"), std::string::npos) << loopClip();
    FingerUp(OnBody(), 1);
    EXPECT_TRUE(effectPlayed(audio->lastEndPlayId())) << "the end";
    // Taken after the run on an empty box, so a changed id later can come just from the second
    // run, the one with food.
    const int spitBefore = audio->lastSpitPlayId();
    // A food: the extruding loop, and the spit of its piece as the finger lets go.
    ASSERT_TRUE(Drop(HoleX()));
    FingerDown(OnBody());
    ASSERT_TRUE(FramesUntil([&] { return machine->fedFood() != nullptr; }, 2.0));
    Frames(20);
    EXPECT_FALSE(audio->loopIsEmpty());
    const std::string clip = loopClip();
    // The name searched for is also the beginning of the empty loop's name, so this check passes
    // for both clips. The next one, that "Empty" is absent, tells them apart.
    EXPECT_NE(clip.find("ExtrudingLoop"), std::string::npos) << clip;
    EXPECT_EQ(clip.find("Empty"), std::string::npos) << clip;
    FingerUp(OnBody(), 1);
    EXPECT_NE(audio->lastSpitPlayId(), spitBefore);
    EXPECT_TRUE(effectPlayed(audio->lastSpitPlayId())) << "the piece's spit";
}

TEST_F(ShapeMachineSceneTest, AFoodUsedUpEndsItsLogHalfASecondLaterAndGoes) {
    auto food = Drop(HoleX());
    ASSERT_TRUE(food);
    // The shared pointer keeps the instance alive after the machine is done with it. Its address
    // cannot be given to a new instance, so searching the list for it further down is a sound
    // proof that it left.
    const std::shared_ptr<FoodInstance> fed = food->foodInstance;
    const std::vector<Food*> before = TableFoods(*foods);
    FingerDown(OnBody());
    ASSERT_TRUE(FramesUntil([&] { return machine->fedFood() == fed; }, 2.0));
    // Here the length asked for is what is still left to use, so it falls to zero as the finger
    // holds on. Ten seconds is a ceiling for slow settings, not the expected time.
    ASSERT_TRUE(FramesUntil([&] { return machine->GetFoodMaxLength() <= 0.0f; }, 10.0))
        << "used up as the drag goes on";
    // No frame passes between the wait above and this line, so it sees the moment the food ran
    // out: still held, though nothing is left of it.
    EXPECT_EQ(machine->fedFood(), fed) << "held at the full length a while";
    ASSERT_TRUE(FramesUntil([&] { return machine->fedFood() == nullptr; }, 1.0)) << "half a second later";
    EXPECT_GE(tool->fullyExtrudedTime(), 0.0f);
    const auto& all = foods->instances();
    EXPECT_EQ(std::find(all.begin(), all.end(), fed), all.end()) << "the used-up food is gone";
    Food* piece = NewTableFood(*foods, before);
    ASSERT_TRUE(piece) << "and the log it made is a piece";
    // The finger is still down while the food goes and the piece is made, so its release comes to
    // a machine with nothing in it. The length of zero shows that this release had no log to end.
    FingerUp(OnBody(), 2);
    EXPECT_EQ(tool->logLength(), 0.0f) << "the empty machine made no second piece";
}

TEST_F(ShapeMachineSceneTest, ADragUpOnTheBodyThickensTheGirthUntilTheFingerLetsGo) {
    // Starting values away from both ends and different from each other, so a drag has room to
    // move them and a restore that mixed up the two would be seen.
    tool->SetShapeProperty(ShapeProperty::Girth, 0.2f);
    tool->SetShapeProperty(ShapeProperty::Twist, 0.5f);
    const Vector2 at = OnBody();
    // Screen pixels per density-independent unit. The difference between two converted points
    // cancels any offset in the conversion, and its inverse turns it round: if one pixel is 0.5
    // units, this is 2 and a drag of 50 units is 100 pixels.
    const float perDI = 1.0f / (STTouch::ComputeDIPos({1.0f, 0.0f, 0.0f}).x - STTouch::ComputeDIPos({}).x);
    FingerDown(at);
    // The values can follow the finger from when the machine has taken the touch, so the moves
    // wait for it.
    ASSERT_TRUE(FramesUntil([&] { return machine->touch != nullptr; }, 1.0)) << "the body holds the finger";
    EXPECT_NEAR(tool->GetGirthInfo()->value, 0.2f, 1.0e-4f);
    struct Case {
        const char* what;
        Vector2 by; // density-independent units, in one frame
        float girth, twist;
    };
    // A hundred units make the whole range, and the cases add up because the finger stays down:
    // girth 0.2 + 0.5 = 0.7, then twist 0.5 + 0.2 = 0.7, then girth 0.7 + 0.8 = 1.5, which is held
    // at 1.
    const Case cases[] = {
        {"50 up", {0.0f, 50.0f}, 0.7f, 0.5f},
        {"20 to the side", {20.0f, 0.0f}, 0.7f, 0.7f},
        {"past the top: held at 1", {0.0f, 80.0f}, 1.0f, 0.7f},
    };
    Vector2 finger = at;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        finger += c.by * perDI;
        FingerMove(finger, 1);
        EXPECT_NEAR(tool->GetGirthInfo()->value, c.girth, 0.01f);
        EXPECT_NEAR(tool->GetTwistInfo()->value, c.twist, 0.01f);
        // One more frame with the finger still: the movement must count once, as a step, and not
        // again for as long as the finger is held.
        Frames(1);
        EXPECT_NEAR(tool->GetGirthInfo()->value, c.girth, 0.01f) << "a finger held still leaves it";
    }
    EXPECT_EQ(machine->fedFood(), nullptr) << "an empty box gives nothing to shape";
    EXPECT_FALSE(tool->IsShaping()) << "nothing to shape";
    EXPECT_GT(machine->vibrationWeight(), 0.0f) << "but the drag asks for food: the empty machine shakes";
    FingerUp(finger, 2);
    // The drag borrows the girth and the twist and returns them on release, even after the girth
    // had been held at its upper end.
    EXPECT_NEAR(tool->GetGirthInfo()->value, 0.2f, 1.0e-4f) << "back as it was";
    EXPECT_NEAR(tool->GetTwistInfo()->value, 0.5f, 1.0e-4f);
    EXPECT_FALSE(machine->touch);
}

// The turn of a local rotation about forward from `start`, in degrees (-180..180).
float TurnAboutForward(const engine::Quaternion& start, const engine::Quaternion& now) {
    // The rotation that leads from `start` to `now`. Only its part about z is read, so the result
    // is the whole turn when the group turns about forward alone.
    engine::Quaternion q = glm::inverse(start) * now;
    // A quaternion and its negative are the same rotation, and this picks the one with the short
    // turn. A turn of 90 may be stored as z = w = -0.707; atan2 would give -135 and the result
    // -270, while after the flip it is 45 and 90.
    if (q.w < 0.0f) q = -q;
    return glm::degrees(2.0f * std::atan2(q.z, q.w));
}

TEST_F(ShapeMachineSceneTest, TheMouthTurnsWithTheTwistSwellsWithTheGirthAndTheBodySwaysAsItChanges) {
    ShapeMachineExtruder* face = tool->shapeMachineExtruder.get();
    ASSERT_TRUE(face && face->atStation());
    ShapeMachineExtruderMouth& mouth = face->mouth;
    ASSERT_TRUE(mouth.rotationGroup && mouth.scaleGroup && mouth.screwTransform && mouth.nozzleTransform &&
                mouth.translationGroup && face->body.bodyGroup);
    // Ties the visible mouth to the point the pieces spawn from. These are separate transforms, so
    // moving one without the other would let food appear out of thin air.
    EXPECT_LT(glm::distance(mouth.nozzleTransform->position(), machine->spawnFoodPivot->position()), 0.35f)
        << "the mouth stands where the pieces fly out";
    // The size the mouth was set up with. The expected widths below are factors of it, since the
    // girth scales that size and does not replace it.
    const Vector3 start = mouth.startScale();
    const Vector3 screwRest = mouth.screwTransform->localScale();
    tool->SetShapeProperty(ShapeProperty::Girth, 0.5f);
    tool->SetShapeProperty(ShapeProperty::Twist, 0.5f);
    // Half a turn's range is the neutral point, so the nozzle must first settle there. That makes
    // the turns in the table, -90 to 90, readable as offsets from the set-up pose.
    ASSERT_TRUE(FramesUntil(
        [&] { return std::fabs(TurnAboutForward(mouth.startRotation(), mouth.rotationGroup->localRotation())) < 0.5f; },
        2.0))
        << "a middle twist leaves the nozzle as it was set up";

    const float perDI = 1.0f / (STTouch::ComputeDIPos({1.0f, 0.0f, 0.0f}).x - STTouch::ComputeDIPos({}).x);
    Vector2 finger = OnBody();
    FingerDown(finger);
    ASSERT_TRUE(FramesUntil([&] { return machine->touch != nullptr; }, 1.0));
    struct Case {
        const char* what;
        Vector2 by; // density-independent units, in one frame
        float girth, twist, turn, across;
    };
    // The turn is 180 times the twist less 90, the width 0.75 plus 0.55 times the girth: 0.5 gives
    // 0 degrees and 1.025. Overrun is dropped at the ends: 0.5 - 0.6 stops at 0, 0 + 1.2 stops at
    // 1, and 0.5 less then gives 0.5, not 0.7.
    const Case cases[] = {
        {"down and to the left: no girth, no twist", {-60.0f, -60.0f}, 0.0f, 0.0f, -90.0f, 0.75f},
        {"up and to the right: full girth and twist", {120.0f, 120.0f}, 1.0f, 1.0f, 90.0f, 1.3f},
        {"back halfway", {-50.0f, -50.0f}, 0.5f, 0.5f, 0.0f, 1.025f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        finger += c.by * perDI;
        // Taken before the finger moves, because the sway may begin in the very frame of the move.
        const engine::Quaternion bodyBefore = face->body.bodyGroup->localRotation();
        FingerMove(finger, 1);
        ASSERT_NEAR(tool->GetGirthInfo()->value, c.girth, 0.01f);
        ASSERT_NEAR(tool->GetTwistInfo()->value, c.twist, 0.01f);
        float leastAcross = 10.0f;
        bool bodySwayed = false;
        // The wait's condition also keeps records: the narrowest the mouth has been and whether
        // the body has left its pose. Both are brief and would be missed by a look at the end, so
        // they are gathered on the way and checked once the wait is over.
        const auto settled = [&] {
            const Vector3 s = mouth.scaleGroup->localScale();
            leastAcross = std::min({leastAcross, s.x, s.y});
            const engine::Quaternion b = face->body.bodyGroup->localRotation();
            // The dot product is the cosine of half the angle between the poses; a gap of 1e-7 is
            // about 0.05 degrees. The absolute value makes a quaternion and its negative count as
            // the same pose.
            bodySwayed = bodySwayed || std::fabs(glm::dot(b, bodyBefore)) < 1.0f - 1.0e-7f;
            // Turn and width must both be in place at the same moment. They are sprung, so one
            // alone may sweep through its target while the other is still on the way.
            return std::fabs(TurnAboutForward(mouth.startRotation(), mouth.rotationGroup->localRotation()) - c.turn) <
                       0.5f &&
                   std::fabs(s.x - c.across * start.x) < 0.01f && std::fabs(s.y - c.across * start.y) < 0.01f;
        };
        EXPECT_TRUE(FramesUntil(settled, 3.0)) << "sprung to the controls' pose";
        EXPECT_GE(leastAcross, ShapeMachineExtruderMouth::kLeastScale - 1.0e-4f) << "never narrower than its least";
        EXPECT_TRUE(bodySwayed) << "the body answers the mouth's change";
        // The screw's factor is 0.9 plus 0.15 times the girth. Dividing by 0.975, the factor at a
        // girth of 0.5, takes `screwRest` as the size at that girth: full girth gives 1.05 /
        // 0.975, about 1.077 times the rest size, and no girth about 0.923.
        const float screw = (0.9f + 0.15f * c.girth) * screwRest.x / (0.9f + 0.15f * 0.5f);
        EXPECT_NEAR(mouth.screwTransform->localScale().x, screw, 1.0e-3f) << "the screw thickens with the girth";
        // The group's rest pose is no offset and no turn; the 1e-6 on the dot product allows about
        // 0.16 degrees, enough for the tail of a spring.
        const auto atRest = [&] {
            const auto& b = *face->body.bodyGroup;
            return glm::length(b.localPosition()) < 1.0e-3f &&
                   std::fabs(glm::dot(b.localRotation(), engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f))) > 1.0f - 1.0e-6f;
        };
        EXPECT_TRUE(FramesUntil(atRest, 3.0)) << "and comes back to rest once the mouth stands still";
    }
    FingerUp(finger, 2);
}

TEST_F(ShapeMachineSceneTest, TheMouthSqueezesWhileTheMachineShapesAndLetsGoAsItStops) {
    ShapeMachineExtruder* face = tool->shapeMachineExtruder.get();
    ASSERT_TRUE(face && face->atStation() && face->mouth.scaleGroup);
    ShapeMachineExtruderMouth& mouth = face->mouth;
    const Vector3 start = mouth.startScale();
    // The mouth's size the girth alone gives it.
    const auto plain = [&] {
        return Vector3(start.x * mouth.scaleValue(), start.y * mouth.scaleValue(), start.z * mouth.scaleYValue());
    };
    // Negative across means narrower than the girth asks for, positive along z means longer. It is
    // read afresh on each call, so it follows changes of both the girth and the squeeze.
    const auto squeeze = [&] { return mouth.scaleGroup->localScale() - plain(); };
    auto food = Drop(HoleX());
    ASSERT_TRUE(food);
    Frames(5);
    EXPECT_FALSE(mouth.loading());
    EXPECT_LT(glm::length(squeeze()), 1.0e-4f) << "at rest the mouth is as the girth makes it";
    FingerDown(OnBody());
    ASSERT_TRUE(FramesUntil([&] { return tool->IsShaping(); }, 2.0));
    // The extremes are kept over the frames, since the narrowest and the longest moment need not
    // fall in the same frame of the squeeze. Both begin at 0, which stands for no squeeze.
    float narrowest = 0.0f, longest = 0.0f;
    ASSERT_TRUE(FramesUntil(
        [&] {
            narrowest = std::min(narrowest, squeeze().x);
            longest = std::max(longest, squeeze().z);
            return narrowest < -0.04f && longest > 0.06f;
        },
        2.0))
        << "narrower across and longer along as it pushes the log out";
    EXPECT_TRUE(mouth.loading());
    EXPECT_GE(std::min(mouth.scaleGroup->localScale().x, mouth.scaleGroup->localScale().y),
              ShapeMachineExtruderMouth::kLeastScale - 1.0e-4f);
    FingerUp(OnBody(), 1);
    ASSERT_TRUE(FramesUntil([&] { return !tool->IsShaping(); }, 1.0));
    // The letting-go is looked for first and its end second. Checking just the final size could
    // pass without the mouth ever having gone through its release.
    EXPECT_TRUE(FramesUntil([&] { return mouth.releasing(); }, 0.5)) << "the shaping's end lets the squeeze go";
    EXPECT_TRUE(FramesUntil([&] { return !mouth.releasing() && glm::length(squeeze()) < 1.0e-4f; }, 1.0))
        << "and the mouth is back to its girth's size";
}

TEST_F(ShapeMachineSceneTest, TheBoxTakesAFoodByTheMiddleOfItsOutline) {
    const engine::Bounds box = machine->suctionBounds();
    struct Case {
        const char* what;
        float x;     // from the hole
        float above; // its middle above the machine's top, held there
        float turn;  // degrees about the view
        bool taken;
    };
    // The height of the whole box, used as a height above the machine's top. With a half height of
    // 0.5 the standing food's middle is put at 1.1 above the top; the two asserts further down
    // make sure it really ends up over the box.
    const float boxTop = 2.0f * box.extents.y;
    // The sideways cases lie on both sides of the edge: 0.15 inside it and 0.1 beyond. In the
    // second the cucumber still overlaps the box, so an overlap test would take it, and the middle
    // alone decides against it.
    const Case cases[] = {
        {"on the top, over the hole", 0.0f, 0.3f, 0.0f, true},
        {"on the top, near the box's edge", box.extents.x - 0.15f, 0.3f, 0.0f, true},
        {"overlapping the box, its middle outside it", box.extents.x + 0.1f, 0.3f, 0.0f, false},
        {"standing up, its middle above the box: the box has no top", 0.2f, boxTop + 0.1f, 90.0f, true},
        {"below the box's bottom", 0.0f, -0.4f, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto instance = foods->CreateFoodInstance(foods->Blueprint(FoodType::CUCUMBER));
        const Vector3 at{HoleX() + c.x, top + c.above, planeZ};
        auto food = foods->SpawnSceneFood(instance, at);
        ASSERT_TRUE(food && food->body && food->polygonCollider);
        // The look is waited for as well as the body. A food still being led somewhere would leave
        // the spot it is about to be put on.
        ASSERT_TRUE(FramesUntil([&] { return !food->IsLerping() && !food->IsLerpingGraphics(); }, 3.0));
        // Held where it is asked: the test is the box's, not the fall's.
        food->body->SetBodyType(engine::RigidbodyType2D::Kinematic);
        food->body->SetVelocity({0.0f, 0.0f});
        food->transform()->SetPositionAndRotation(at, engine::Quat::AngleAxis(c.turn, engine::Vec3::forward));
        Frames(1);
        // Holds for the standing case alone. It checks the arrangement before the answer: without
        // it a change to the food's size could turn the case into an ordinary one, and it would
        // pass for the wrong reason.
        if (c.above > boxTop) {
            const engine::Bounds b = food->polygonCollider->bounds();
            ASSERT_GT(b.center.y, box.max().y) << "its middle above the box";
            ASSERT_LT(b.min().y, box.max().y) << "its foot in it";
        }
        // A fresh scan after the food came.
        const float scanAfter = FrameTimes::Current().time + ShapeMachine::kBoxScanInterval;
        ASSERT_TRUE(FramesUntil([&] { return FrameTimes::Current().time > scanAfter; }, 2.0));
        // One step of shaping both asks the question and acts on it: the result says whether there
        // was food to use, and the fed food shows that it was this one.
        EXPECT_TRUE(tool->Shape(1.0f) == c.taken);
        EXPECT_EQ(machine->fedFood() == instance, c.taken);
        // The machine lets go before the instance is destroyed, so the next case starts with
        // nothing fed and an empty box.
        tool->ReleaseSuctionedFood();
        foods->DestroyFoodInstance(instance, true);
        Frames(2);
    }
}

TEST_F(ShapeMachineSceneTest, AFingerOnTheFedFoodGetsBackWhatIsLeftAboveTheHoleAndDragsIt) {
    auto food = Drop(HoleX());
    ASSERT_TRUE(food);
    // Half the width plus half the height stays the same when a food lies down or stands up: 0.6
    // by 0.2 gives 0.8 either way. A drop in this sum therefore means that the food was cut, not
    // that it was turned.
    const float height = food->polygonCollider->bounds().extents.y + food->polygonCollider->bounds().extents.x;
    FingerDown(OnBody());
    ASSERT_TRUE(FramesUntil([&] { return machine->fedFood() == food->foodInstance; }, 2.0));
    Frames(30);
    FingerUp(OnBody(), 2);
    ASSERT_TRUE(machine->fedFood());
    // The fed food is drawn above the hole's line and into it: a finger on its visible part.
    const engine::Bounds seen = machine->fedFood()->GetCombinedBounds(false);
    const Vector3 hole = machine->suctionHole->position();
    // Halfway between the top of the visible food and the hole's line: a top at 1.4 over a hole at
    // 1.0 gives 1.2. The max keeps the point from falling under the hole when little is left; it
    // is then the hole's line itself.
    const Vector2 on = ScreenOf(*camera, {seen.center.x, 0.5f * (std::max(seen.max().y, hole.y) + hole.y), planeZ});
    FingerDown(on);
    ASSERT_TRUE(FramesUntil([&] { return machine->fedFood() == nullptr; }, 1.0)) << "the machine lets go";
    ASSERT_FALSE(foods->draggers->draggers().empty()) << "the finger drags what it got back";
    // The food is asked of the dragger and not taken from the one dropped at the start, so the
    // checks hold for whatever object the machine handed back. The dragger's link is locked into a
    // pointer, which the assert tests before use.
    Food* rest = foods->draggers->draggers().front()->food.Lock().get();
    ASSERT_TRUE(rest && rest->polygonCollider);
    EXPECT_TRUE(rest->IsDraggable());
    // While fed the body was kinematic; if it stayed so, the food would hang in the air after the
    // finger lets it go.
    EXPECT_EQ(rest->body->bodyType(), engine::RigidbodyType2D::Dynamic);
    const engine::Bounds b = rest->polygonCollider->bounds();
    EXPECT_LT(b.extents.y + b.extents.x, height) << "cut at the hole: shorter than the food was";
    // What was already in the hole has been used up, so the middle of the rest may not lie below
    // the hole's line, give or take 0.05.
    EXPECT_GE(b.center.y, hole.y - 0.05f) << "what lay above the hole";
    FingerUp(on, 2);
}

TEST_F(ShapeMachineSceneTest, LeavingTheStationGivesTheFedFoodBack) {
    auto food = Drop(HoleX());
    ASSERT_TRUE(food);
    FingerDown(OnBody());
    ASSERT_TRUE(FramesUntil([&] { return machine->fedFood() == food->foodInstance; }, 2.0));
    Frames(20);
    // The finger is lifted before the station changes, so it is the change of station that frees
    // the food and not the end of a drag.
    FingerUp(OnBody(), 2);
    ASSERT_TRUE(machine->fedFood());
    ASSERT_TRUE(manager->Select(StationType::FoodPreparation, false));
    ASSERT_TRUE(FramesUntil([&] { return manager->type() == StationType::FoodPreparation; }, 5.0));
    EXPECT_EQ(machine->fedFood(), nullptr) << "the tool lets go as it is put away";
    // Goes over the whole table, because the food that comes back need not be the object that was
    // dropped.
    for (const auto& f : foods->sceneFoods) {
        ASSERT_TRUE(f);
        EXPECT_TRUE(f->IsDraggable()) << "no food is left held";
    }
}

TEST_F(ShapeMachineSceneTest, TheExtrudersMoodFollowsTheBoxAndTheShaping) {
    using S = ShapeMachineExtruder::ShapeMachineState;
    ShapeMachineExtruder* face = tool->shapeMachineExtruder.get();
    ASSERT_TRUE(face && face->atStation());
    auto now = [] { return FrameTimes::Current().time; };
    ASSERT_TRUE(FramesUntil([&] { return face->state() == S::Sleeping; }, 1.0)) << "an empty box";
    // Shaping with an empty box asks for food as long as the finger works the machine.
    FingerDown(OnBody());
    ASSERT_TRUE(FramesUntil([&] { return face->state() == S::NoFood; }, 1.0));
    // The mood has to last as long as the finger does, so it is looked at again after ten frames
    // and not just as it appears.
    Frames(10);
    EXPECT_EQ(face->state(), S::NoFood) << "while the finger works it";
    const auto& smoke = machine->noFoodSmoke();
    ASSERT_TRUE(smoke) << "the no-food smoke";
    EXPECT_TRUE(smoke->isPlaying()) << "puffing from the hole";
    EXPECT_TRUE(smoke->main().loop);
    EXPECT_NEAR(glm::distance(smoke->transform()->position(), machine->particlesPivot->position()), 0.0f, 1e-4f);
    FingerUp(OnBody(), 1);
    ASSERT_TRUE(FramesUntil([&] { return face->state() == S::Sleeping; }, 1.0));
    EXPECT_FALSE(smoke->isPlaying()) << "stopped with the finger";
    EXPECT_FALSE(smoke->main().loop);
    // A food in the box wakes it; one more makes an idle machine happy, for at least 0.9 s.
    ASSERT_TRUE(Drop(HoleX() + 0.4f, 1.0f, FoodType::SALMON));
    ASSERT_TRUE(FramesUntil([&] { return face->state() == S::Idle; }, 2.0));
    ASSERT_TRUE(Drop(HoleX() - 0.4f, 1.0f, FoodType::CUCUMBER));
    ASSERT_TRUE(FramesUntil([&] { return face->state() == S::Happy; }, 2.0));
    // The moment the mood began, counted back from its age. At time 10.0 with an age of 0.2 it
    // began at 9.8, and an idle face first seen at 10.72 gives 0.92 seconds of happiness. Counting
    // from when the test noticed it would come out too short.
    float since = now() - face->stateTime(); // it may have come while the food still fell
    ASSERT_TRUE(FramesUntil([&] { return face->state() == S::Idle; }, 2.0));
    EXPECT_GE(now() - since, ShapeMachineExtruder::kMoodHoldTime - 0.02f);
    // Shaping: extruding, extruded once the food is used up (the other food does not mix with
    // it), happy again as the finger lets go.
    FingerDown(OnBody());
    ASSERT_TRUE(FramesUntil([&] { return face->state() == S::Extruding; }, 1.0));
    // The long limit covers a whole food being used up; the finger stays down for all of it.
    ASSERT_TRUE(FramesUntil([&] { return face->state() == S::Extruded; }, 10.0));
    FingerUp(OnBody(), 1);
    // The short limit is the point here: the happy face must come with the release and not wait
    // out a hold of the mood before it.
    ASSERT_TRUE(FramesUntil([&] { return face->state() == S::Happy; }, 0.2)) << "at once";
    since = now() - face->stateTime();
    ASSERT_TRUE(FramesUntil([&] { return face->state() != S::Happy; }, 2.0));
    EXPECT_GE(now() - since, ShapeMachineExtruder::kMoodHoldTime - 0.02f);
    EXPECT_EQ(face->state(), S::Idle) << "the other food still lies in the box";
}

TEST_F(ShapeMachineSceneTest, ACrowdedStationSendsTheFoodLeftAloneLongestOutsideTheBoxToTheTray) {
    struct Case {
        const char* what;
        int inBox, outside;
        bool sends;
    };
    // Sending needs a crowd on the whole station and outside the box too. The first case has 25
    // foods outside but no more in all, the second has 26 in all but 20 outside; neither sends.
    // The third, with 26 in all and 21 outside, does.
    const Case cases[] = {
        {"25 foods", 0, 25, false},
        {"26 with 6 in the box", 6, 20, false},
        {"26 with 5 in the box", 5, 21, true},
    };
    const engine::Bounds box = machine->suctionBounds();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<engine::Ref<Food>> made;
        for (int i = 0; i < c.inBox + c.outside; ++i) {
            const bool in = i < c.inBox;
            auto instance = foods->CreateFoodInstance(foods->Blueprint(FoodType::CUCUMBER));
            // The foods in the box stand 0.2 apart around the hole: six of them reach from -0.5 to
            // +0.5. The others are spread in four staggered rows below the box's bottom, so they
            // are not piled up in one spot.
            const Vector3 at = in ? Vector3{HoleX() - 0.5f + 0.2f * i, box.center.y, planeZ}
                                  : Vector3{HoleX() - 5.0f + 0.3f * i, box.min().y - 0.3f - 0.2f * (i % 4), planeZ};
            auto food = foods->SpawnSceneFood(instance, at);
            ASSERT_TRUE(food && food->body);
            made.push_back(food);
        }
        // The foods must have arrived before they are pinned; otherwise their own way to the spawn
        // point could undo the positions given below.
        ASSERT_TRUE(FramesUntil(
            [&] { return std::none_of(made.begin(), made.end(), [](const auto& f) { return f->IsLerping(); }); }, 3.0));
        // Held where they are put (kinematic bodies still lie in the box's scan).
        for (size_t i = 0; i < made.size(); ++i) {
            const bool in = static_cast<int>(i) < c.inBox;
            made[i]->body->SetBodyType(engine::RigidbodyType2D::Kinematic);
            made[i]->body->SetVelocity({0.0f, 0.0f});
            // The outside foods go left and right in turn, ever farther from the box: number 5
            // stands 0.5 + 0.75 = 1.25 beyond the right edge, number 6 stands 1.4 beyond the left
            // one. This keeps them clear of the box, whatever its width.
            made[i]->transform()->SetPositionAndRotation(
                in ? Vector3{HoleX() - 0.5f + 0.2f * i, box.center.y, planeZ}
                   : Vector3{HoleX() + (i % 2 ? 1.0f : -1.0f) * (box.extents.x + 0.5f + 0.15f * i),
                             box.min().y - 0.3f - 0.2f * (i % 4), planeZ},
                engine::Quat::identity);
        }
        Frames(2);
        ASSERT_EQ(static_cast<int>(foods->sceneFoods.size()), c.inBox + c.outside);
        // The outside food made third has been left alone the longest.
        Food* oldest = made[c.inBox + 2].get();
        oldest->creationTime -= 100.0f;
        machine->CheckPiecesToReturnToTray();
        Frames(2);
        // The food is looked for by its address alone, so nothing is read from it after it may
        // have gone.
        const bool gone = std::none_of(foods->sceneFoods.begin(), foods->sceneFoods.end(),
                                       [&](const auto& f) { return f.get() == oldest; });
        EXPECT_EQ(gone, c.sends);
        EXPECT_EQ(static_cast<int>(foods->sceneFoods.size()), c.inBox + c.outside - (c.sends ? 1 : 0))
            << "one food at most";
        for (const auto& instance : std::vector(foods->instances())) foods->DestroyFoodInstance(instance, true);
        Frames(2);
    }
}

// [SECTION] The extrusion lever ---------------------------------------------------------------------

TEST_F(ShapeMachineSceneTest, HeldTheLeverPushesTheLogOutFasterUpItsSlotAndLetGoItEndsTheLogAndSpringsBack) {
    ShapePanelControlLever* lever = nullptr;
    // The controls share one list, so the lever is found by its type; null stays when the machine
    // has none, and the assert below stops the test.
    for (const auto& gui : tool->shapeToolGUIs)
        if (auto* l = dynamic_cast<ShapePanelControlLever*>(gui.get())) lever = l;
    ASSERT_TRUE(lever && lever->leverPivot && lever->touchCollider) << "the machine carries its lever";
    EXPECT_TRUE(lever->performsAction()) << "the extrusion is an action, not a kept value";
    ShaperToolAudioController* audio = tool->audioController;
    ASSERT_TRUE(audio);
    const ShapePropertyInfo* speed = tool->GetShapePropertyInfo(ShapeProperty::ExtrusionSpeed);
    ASSERT_TRUE(speed);
    auto food = Drop(HoleX());
    ASSERT_TRUE(food);
    // At rest the lever stands at the foot of its slot and the machine's speed is the lowest.
    const float bottom = lever->leverPivot->localPosition().y;
    EXPECT_NEAR(lever->displayedLevel(), 0.0f, 0.01f);
    EXPECT_NEAR(speed->value, 0.0f, 0.01f);
    const float slowest = speed->finalValue;
    // The model is taken as the pivot's first child, so the order of the pivot's children matters
    // to this test.
    auto* lever3d = lever->leverPivot->GetChild(0)->gameObject()->GetComponent<engine::MeshRenderer>().get();
    ASSERT_TRUE(lever3d) << "the lever's model moves with its pivot";
    EXPECT_TRUE(FramesUntil([&] { return lever3d->isVisible(); }, 2.0)) << "in the camera's view";

    const Vector2 at = ScreenOf(*camera, lever->touchCollider->bounds().center);
    // Ids from before the touch: a changed id proves that a new sound was started, whatever was
    // playing already.
    const int started = audio->lastStartPlayId(), ended = audio->lastEndPlayId();
    FingerDown(at);
    EXPECT_NE(audio->lastStartPlayId(), started) << "the extrusion's start";
    ASSERT_TRUE(FramesUntil([&] { return tool->logLength() > 0.05f; }, 3.0)) << "held still, it pushes the log out";
    EXPECT_EQ(machine->fedFood(), food->foodInstance) << "of the food in the box";
    // Up its slot: the lever follows the finger and the machine extrudes faster.
    const Vector2 up = at + Vector2(0.0f, 80.0f);
    FingerMove(up, 6);
    // The shown level trails the finger on a spring, so it is waited for and not read straight
    // after the move.
    ASSERT_TRUE(FramesUntil([&] { return lever->displayedLevel() > 0.3f; }, 2.0));
    EXPECT_GT(lever->leverPivot->localPosition().y, bottom + 0.05f) << "up its slot";
    // The speed is compared with the shown level, not with where the finger is: machine and
    // picture agree even while the spring is still catching up.
    EXPECT_NEAR(speed->value, lever->displayedLevel(), 0.05f) << "the sprung lever is the speed";
    EXPECT_GT(speed->finalValue, slowest) << "faster";
    const float grown = tool->logLength();
    Frames(5);
    EXPECT_GT(tool->logLength(), grown) << "still pushing out while held";

    // Taken with the lever still held, so that the one new food after the release is the piece of
    // this log.
    const std::vector<Food*> before = TableFoods(*foods);
    FingerUp(up, 1);
    EXPECT_EQ(tool->logLength(), 0.0f) << "the release ends the log";
    Food* piece = NewTableFood(*foods, before);
    EXPECT_TRUE(piece && piece->foodInstance) << "a piece of it on the counter";
    EXPECT_NE(audio->lastEndPlayId(), ended) << "the extrusion's end";
    // The level itself drops to exactly 0 with the release, while the shown one needs time to come
    // down; the wait asks for both.
    ASSERT_TRUE(FramesUntil([&] { return lever->level() == 0.0f && lever->displayedLevel() < 0.01f; }, 3.0))
        << "let go, it springs back to the foot";
    // Half a minute of nothing is not needed here, just 30 frames for the bounce at the foot to
    // die out before the exact resting height is compared.
    Frames(30);
    EXPECT_NEAR(lever->leverPivot->localPosition().y, bottom, 0.01f);
    EXPECT_GE(lever->displayedLevel(), 0.0f) << "it bounces off its stop, never below it";
    EXPECT_NEAR(speed->value, 0.0f, 0.01f);
}

// [SECTION] The extruder's flag ---------------------------------------------------------------------

// The degrees between the flag's pose now and `pose`.
float FlagOffFrom(const ShapePanelFlagButton& flag, const engine::Quaternion& pose) {
    return engine::Quat::Angle(flag.rotationPivot->localRotation(), pose);
}

// Adds the flag to the shared station. Its tests are about two separate things: whether the flag
// counts as showing, which switches at once, and the pose it is in, which follows over time.
class ShapeMachineFlagTest : public ShapeMachineSceneTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ShapeMachineSceneTest::SetUp());
        ASSERT_TRUE(tool->shapeMachineExtruder);
        flag = tool->shapeMachineExtruder->noFoodIndication;
        ASSERT_TRUE(flag && flag->rotationPivot && flag->touchCollider) << "the machine carries its flag";
    }
    Vector2 OnFlag() const { return ScreenOf(*camera, flag->touchCollider->bounds().center); }
    // The flag standing still in `pose`.
    bool RestsIn(const engine::Quaternion& pose) const {
        // An angle within one degree is not enough by itself: a flag that is about to leave a
        // pose, or is just reaching it, is close to it too. The animation must also be over.
        return !flag->IsAnimating() && FlagOffFrom(*flag, pose) < 1.0f;
    }

    ShapePanelFlagButton* flag = nullptr;
};

TEST_F(ShapeMachineFlagTest, TheFlagStaysFoldedOverAnEmptyBoxStandsWithFoodAndFoldsAsTheBoxEmpties) {
    // With 80 degrees between the two poses, the one degree allowed by RestsIn cannot be met by
    // both at once.
    EXPECT_NEAR(engine::Quat::Angle(flag->shownRotation(), flag->hiddenRotation()), 80.0f, 0.5f);
    EXPECT_FALSE(flag->IsShowing());
    EXPECT_TRUE(RestsIn(flag->hiddenRotation())) << "folded while the box is empty";
    // Folded, it takes no finger: a tap on it leaves it folded and works nothing.
    Tap(OnFlag());
    Frames(10);
    EXPECT_FALSE(flag->IsShowing());
    EXPECT_TRUE(RestsIn(flag->hiddenRotation()));
    // The list is asked in order, and the first entry is offered a finger first. If the flag came
    // later, the machine's body could take the touch and start shaping instead.
    EXPECT_EQ(tool->shapeToolGUIs.front().get(), flag) << "a finger on it is offered to it before the body";

    auto food = Drop(HoleX() + 0.3f);
    ASSERT_TRUE(food);
    ASSERT_TRUE(FramesUntil([&] { return flag->IsShowing(); }, 2.0)) << "the machine woke to food";
    // Looked at as soon as the flag counts as showing. It must still be over 10 of its 80 degrees
    // away then, which a flag that jumped to its pose would not be.
    EXPECT_GT(FlagOffFrom(*flag, flag->shownRotation()), 10.0f) << "it rises over its curve, not at once";
    ASSERT_TRUE(FramesUntil([&] { return RestsIn(flag->shownRotation()); }, 2.0));
    Shot("shape_machine_flag_up");
    Frames(20);
    EXPECT_TRUE(flag->IsShowing()) << "it stands while the food lies in the box";

    // The food is removed outright and not dragged off, so the empty box is the one change the
    // flag can answer to.
    foods->DestroyFoodInstance(food->foodInstance, true);
    ASSERT_TRUE(FramesUntil([&] { return !flag->IsShowing(); }, 2.0)) << "the box is empty";
    ASSERT_TRUE(FramesUntil([&] { return RestsIn(flag->hiddenRotation()); }, 2.0)) << "folded down again";
}

TEST_F(ShapeMachineFlagTest, AFingerOnTheStandingFlagCutsTheLogInProgressAndFoldsIt) {
    auto food = Drop(HoleX());
    ASSERT_TRUE(food);
    ASSERT_TRUE(FramesUntil([&] { return RestsIn(flag->shownRotation()) && flag->IsShowing(); }, 3.0));
    // The panel's extrusion lever held for a while and left without its release: a log in progress.
    tool->PerformAction(ShapeProperty::ExtrudeShape, STTouchState::Press);
    ASSERT_TRUE(FramesUntil(
        [&] {
            // The hold is repeated from inside the wait, because the extrusion moves on by the
            // steps it is given; a press alone would leave the log short and the wait would run
            // out.
            tool->PerformAction(ShapeProperty::ExtrudeShape, STTouchState::Hold);
            return tool->logLength() > 0.1f;
        },
        3.0));
    // Five frames without a hold: the log must stay as it is, neither growing to an end nor
    // turning into a piece by itself.
    Frames(5);
    ASSERT_GT(tool->logLength(), 0.1f) << "the log waits for its end";
    const std::vector<Food*> before = TableFoods(*foods);
    FingerDown(OnFlag());
    // Looked for while the finger is still down, so the cut belongs to the touch and not to its
    // release.
    Food* piece = NewTableFood(*foods, before);
    EXPECT_TRUE(piece && piece->foodInstance) << "the log became a piece";
    EXPECT_EQ(tool->logLength(), 0.0f) << "a new log starts";
    EXPECT_FALSE(flag->IsShowing()) << "the touch folds it";
    FingerUp(OnFlag(), 2);
    ASSERT_TRUE(FramesUntil([&] { return RestsIn(flag->hiddenRotation()); }, 2.0));
    EXPECT_EQ(machine->fedFood(), food->foodInstance) << "the rest of the food stays in the machine";
    // Folded, a finger on it cuts nothing.
    tool->PerformAction(ShapeProperty::ExtrudeShape, STTouchState::Press);
    ASSERT_TRUE(FramesUntil(
        [&] {
            tool->PerformAction(ShapeProperty::ExtrudeShape, STTouchState::Hold);
            return tool->logLength() > 0.05f;
        },
        3.0));
    // The exact comparison after the tap is possible because no hold is sent in between: the log
    // stands still unless something cuts it.
    const float growing = tool->logLength();
    Tap(OnFlag());
    EXPECT_EQ(tool->logLength(), growing) << "the folded flag ignores the finger";
    // Ends the second log properly, so the test does not leave an extrusion under way.
    tool->PerformAction(ShapeProperty::ExtrudeShape, STTouchState::Release);
}

// [SECTION] The machine's parts on screen -----------------------------------------------------------

// The renderer of the object named `name` among the children of `parent` (none when it has none).
engine::MeshRenderer* PartRenderer(const engine::Transform& parent, const std::string& name) {
    // Looks at the direct children alone and stops at the first with the name, so a part nested
    // deeper is not found. A child without a renderer gives null as well.
    for (int i = 0; i < parent.childCount(); ++i) {
        const auto child = parent.GetChild(i);
        if (child->gameObject()->name() == name) return child->gameObject()->GetComponent<engine::MeshRenderer>().get();
    }
    return nullptr;
}

// Adds checks on the drawn picture. A part can be enabled and inside the camera's view and still
// be hidden by the machine, so these tests read the pixels.
class ShapeMachinePartsTest : public ShapeMachineSceneTest {
protected:
    // The colour the last drawn frame has at the world point.
    engine::Color32 SeenAt(const Vector3& world) const {
        auto shot = engine::ScreenCapture::CaptureScreenshotAsTexture();
        if (!shot) return {};
        const Vector2 s = ScreenOf(*camera, world);
        // A screenshot may be larger than the screen's own units. With a shot 1000 wide for a
        // screen of 500 the factor is 2, and the point (100, 50) is read at (200, 100). The same
        // factor serves both axes, so the shot must have the screen's proportions.
        const float scale = static_cast<float>(shot->width()) / static_cast<float>(engine::Screen::width());
        const engine::Color c = shot->GetPixel(static_cast<int>(s.x * scale), static_cast<int>(s.y * scale));
        return engine::Color32(c);
    }
    // Whether the renderer is what the screen shows at the world point: the colour there changes
    // when it alone is not drawn.
    bool DrawnAt(engine::MeshRenderer& renderer, const Vector3& world) {
        // Two pictures are compared, one with the renderer and one without, so nothing else at
        // that point may move in between. The caller should let animations there come to rest
        // first.
        Frames(1);
        const engine::Color32 with = SeenAt(world);
        renderer.SetEnabled(false);
        Frames(2);
        const engine::Color32 without = SeenAt(world);
        // Switched on again before the result is given, with two frames to be drawn in, so that
        // the next check sees the complete scene.
        renderer.SetEnabled(true);
        Frames(2);
        // The allowance of 10 absorbs small differences from one frame to the next. It also means
        // that a part has to stand out in colour from what lies behind it.
        return !Near(with, without, 10);
    }
};

TEST_F(ShapeMachinePartsTest, TheFlagTheDrumAndTheDrumsShapesAreDrawnWithTheirModels) {
    ShapePanelFlagButton* flag = tool->shapeMachineExtruder ? tool->shapeMachineExtruder->noFoodIndication : nullptr;
    ShapePanelShapeSelector* selector = nullptr;
    for (const auto& gui : tool->shapeToolGUIs)
        if (auto* s = dynamic_cast<ShapePanelShapeSelector*>(gui.get())) selector = s;
    ASSERT_TRUE(flag && flag->rotationPivot && selector && selector->rotationPivot && selector->sidesPivot);
    engine::MeshRenderer* pole = PartRenderer(*flag->rotationPivot, "ShapeMachineFlag");
    engine::MeshRenderer* drum = PartRenderer(*selector->rotationPivot, "ShapeSelectorDrumBody");
    ASSERT_TRUE(pole) << "the flag's model folds with its pivot";
    ASSERT_TRUE(drum) << "the drum's body turns with the drum";
    // Where each part shows: the drum's front side beside the shape on it, and (standing, below) the
    // pennant flying from the flag's pole, a little out from the pole on the side its box reaches to.
    const engine::Bounds poleBox = pole->GetComponent<engine::MeshFilter>()->sharedMesh()->bounds();
    // The pole stands at x 0 and the pennant hangs to one side, so the centre of the box leans
    // that way: a centre at -0.05 puts the point at -0.1. At 0.7 of the height it lies on the
    // cloth and not on the knob.
    const Vector3 pennant{poleBox.center.x < 0.0f ? -0.1f : 0.1f, 0.7f * poleBox.max().y, 0.0f};
    struct Part {
        const char* name;
        engine::MeshRenderer* renderer;
        // Where it shows on the screen (none: drawn by the camera, checked on the screen later).
        std::optional<Vector3> local;
    };
    // The folded flag has no point to look at; for it being in the camera's view is enough here,
    // and its pixels are checked once it stands.
    const std::vector<Part> parts = {
        {"the folded flag", pole, std::nullopt},
        {"the drum's side", drum, Vector3(0.21f, 0.0f, 0.22f)},
    };
    for (const auto& part : parts) {
        SCOPED_TRACE(part.name);
        const auto& mesh = part.renderer->GetComponent<engine::MeshFilter>()->sharedMesh();
        ASSERT_TRUE(mesh);
        // A plain box with four corners for each of its six sides has 24 vertices, so more than
        // that means a modelled part.
        EXPECT_GT(mesh->vertices().size(), 24u) << "the built model, not a stand-in box";
        EXPECT_TRUE(part.renderer->sharedMaterial()) << "drawn with the kitchen's vertex colours";
        EXPECT_TRUE(FramesUntil([&] { return part.renderer->isVisible(); }, 2.0)) << "in the camera's view";
        if (part.local) {
            EXPECT_TRUE(DrawnAt(*part.renderer, part.renderer->transform()->TransformPoint(*part.local)))
                << "on the screen, not hidden behind the machine";
        }
    }
    // Standing up once the machine wakes to food, the whole flag stays on the screen.
    auto food = Drop(HoleX());
    ASSERT_TRUE(food);
    ASSERT_TRUE(FramesUntil([&] { return flag->IsShowing() && !flag->IsAnimating(); }, 3.0));
    // The top of the pole is the highest point of the standing flag, so it is the first to leave
    // the screen if the camera or the machine moves.
    const Vector2 knob = ScreenOf(*camera, pole->transform()->TransformPoint({0.0f, poleBox.max().y, 0.0f}));
    EXPECT_TRUE(knob.x > 0.0f && knob.x < engine::Screen::width() && knob.y > 0.0f && knob.y < engine::Screen::height())
        << "the pole's top at " << knob.x << ", " << knob.y;
    EXPECT_TRUE(DrawnAt(*pole, pole->transform()->TransformPoint(pennant))) << "the standing flag's pennant";
    // Every face of the drum draws the cross-section of the shape it stands for; the front one is
    // the round shape the drum starts on, and it shows.
    ASSERT_EQ(selector->faceCount(), selector->sidesPivot->childCount());
    for (const auto& face : selector->faces()) {
        ASSERT_TRUE(face.meshFilter && face.shape >= 0 && face.shape < selector->shapeCount());
        // The same mesh object is expected, not an equal copy: the faces show the catalogue's own
        // cross-sections.
        EXPECT_EQ(face.meshFilter->sharedMesh(), selector->shapes->blueprints[face.shape]->extrusionMesh);
        EXPECT_TRUE(face.meshFilter->GetComponent<engine::MeshRenderer>());
    }
    // The visible face is an index into the faces, not a shape; the shape on it is read from the
    // face.
    const auto& front = selector->faces()[selector->visibleFace()];
    EXPECT_TRUE(front.meshFilter->sharedMesh()) << "the catalogue's cross-section model";
    auto* frontRenderer = front.meshFilter->GetComponent<engine::MeshRenderer>().get();
    EXPECT_TRUE(FramesUntil([&] { return frontRenderer->isVisible(); }, 2.0));
    EXPECT_TRUE(DrawnAt(*frontRenderer, front.transform->position())) << "the front shape on the drum";
    Shot("shape_machine_parts");
}

// [SECTION] The growing log and the whole shapes ----------------------------------------------------

class ShapeMachineLogTest : public ShapeMachinePartsTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ShapeMachinePartsTest::SetUp());
        ASSERT_TRUE(tool->shapeMesh && tool->shapeMesh->renderer) << "the machine carries its visual log";
        log = tool->shapeMesh.get();
        ASSERT_TRUE(tool->insideShapesInfoHub);
    }
    FoodExtrusionShapeInfo* Catalogue(FoodExtrusionFoodShapeType type) const {
        // The type is compared again, since the catalogue's answer need not be of the type asked
        // for. A missing shape then shows up as null and not as a test run on another shape.
        FoodExtrusionShapeInfo* info = tool->insideShapesInfoHub->GetShape(type);
        return info && info->shapeType == type ? info : nullptr;
    }
    // The drawn log's extent along its length (its own z) and across (its own y).
    float DrawnLength() const { return log->drawnMesh() ? log->drawnMesh()->bounds().size().z : 0.0f; }
    float DrawnAcross() const { return log->drawnMesh() ? log->drawnMesh()->bounds().size().y : 0.0f; }
    // The widest the drawn log is across among its vertices between z0 and z1 (its own axes).
    float AcrossBetween(float z0, float z1) const {
        // The two bounds start far outside and are pulled in by the vertices found. The caller has
        // to make sure that a log is drawn and that the range holds a ring of it, or there is
        // nothing to measure.
        float lo = 1e9f, hi = -1e9f;
        for (const auto& v : log->drawnMesh()->vertices())
            if (v.z >= z0 && v.z <= z1) {
                lo = std::min(lo, v.y);
                hi = std::max(hi, v.y);
            }
        return hi - lo;
    }

    ShapeMesh* log = nullptr;
};

TEST_F(ShapeMachineLogTest, TheHeldLeverGrowsADrawnLogOutOfTheMouthThatEndsAsAPieceOfTheSelectedShape) {
    ShapePanelControlLever* lever = nullptr;
    for (const auto& gui : tool->shapeToolGUIs)
        if (auto* l = dynamic_cast<ShapePanelControlLever*>(gui.get())) lever = l;
    ASSERT_TRUE(lever && lever->touchCollider);
    FoodExtrusionShapeInfo* star = Catalogue(FoodExtrusionFoodShapeType::Star);
    ASSERT_TRUE(star) << "the catalogue has a star";
    tool->SetSelectedShape(star);
    EXPECT_FALSE(log->renderer->enabled()) << "no log, nothing drawn";
    auto food = Drop(HoleX());
    ASSERT_TRUE(food);
    // The log starts at the lowest girth so that the later change to the highest is as large as it
    // can be and shows clearly in the mesh.
    tool->SetShapeProperty(ShapeProperty::Girth, 0.0f);
    const float thin = tool->GetGirthInfo()->finalValue;

    const Vector2 start = ScreenOf(*camera, lever->touchCollider->bounds().center);
    // 80 pixels up the slot, to make the log grow faster; the length is still waited for, so the
    // exact speed does not matter.
    const Vector2 at = start + Vector2(0.0f, 80.0f);
    FingerDown(start);
    FingerMove(at, 6); // up its slot: faster
    ASSERT_TRUE(FramesUntil([&] { return tool->logLength() > 0.2f; }, 5.0)) << "held, the lever pushes the log out";
    EXPECT_TRUE(log->IsShaping());
    EXPECT_TRUE(log->renderer->enabled() && log->renderer->sharedMaterial()) << "drawn with the food's look";
    EXPECT_NEAR(DrawnLength(), tool->logLength(), 0.02f) << "as long as what the machine used";
    // The outline has a size of its own which the girth multiplies: an outline 0.9 high at a girth
    // of 0.2 is drawn 0.18 across.
    EXPECT_NEAR(DrawnAcross(), thin * star->GetShape(*tool->shapeCreator)->bounds.size().y, 0.1f * thin)
        << "the outline at the girth";
    // It comes out of the mouth toward the foods, and the screen shows it there.
    const Vector3 nozzle = log->transform()->position();
    // The log's origin lies at the nozzle and it grows along its own z, so half the length is its
    // middle. The same formula finds the place of the piece later on.
    const Vector3 middle = log->transform()->TransformPoint({0.0f, 0.0f, 0.5f * DrawnLength()});
    EXPECT_GT(middle.x, nozzle.x + 0.1f) << "out of the mouth's side, along the counter";
    EXPECT_TRUE(DrawnAt(*log->renderer, middle)) << "the log on the screen";

    // Thicker from now on: the part already out keeps its girth.
    tool->SetShapeProperty(ShapeProperty::Girth, 1.0f);
    const float thick = tool->GetGirthInfo()->finalValue;
    ASSERT_GT(thick, 1.5f * thin);
    const float grown = tool->logLength();
    // At least 0.15 comes out at the new girth, and more than 0.2 came out before it. The slices
    // of 0.1 measured at either end thus lie within their own part and do not reach the change.
    ASSERT_TRUE(FramesUntil([&] { return tool->logLength() > grown + 0.15f; }, 5.0));
    const float length = tool->logLength();
    EXPECT_NEAR(DrawnLength(), length, 0.02f) << "it grows as it is held";
    ASSERT_LT(length, machine->maxLength()) << "the food lasts";
    // The tip is the oldest part and lies farthest from the nozzle. For a length of 0.4 this
    // measures from 0.3 to 0.41 and the next line from -0.01 to 0.1; the extra 0.01 takes in the
    // rings at the very ends.
    const float nearTip = AcrossBetween(length - 0.1f, length + 0.01f);
    const float nearNozzle = AcrossBetween(-0.01f, 0.1f);
    EXPECT_GT(nearNozzle, 1.5f * nearTip) << "thin first, thick as it comes out now";
    Shot("shape_machine_log");

    // Read before the release, as the drawn log is hidden by it and its mesh no longer tells where
    // it lay.
    const Vector3 drawnMiddle = log->transform()->TransformPoint({0.0f, 0.0f, 0.5f * DrawnLength()});
    const std::vector<Food*> before = TableFoods(*foods);
    // A single frame, so the piece has hardly set off and can still be compared with the place of
    // the log.
    FingerUp(at, 1);
    Food* piece = NewTableFood(*foods, before);
    ASSERT_TRUE(piece && piece->foodInstance) << "the log became a piece";
    const Vector3 handedOver = piece->transform()->position();
    EXPECT_NEAR(handedOver.x, drawnMiddle.x, 0.05f) << "the piece starts where the drawn log lay";
    EXPECT_NEAR(handedOver.y, drawnMiddle.y, 0.05f);
    EXPECT_FALSE(log->IsShaping());
    EXPECT_FALSE(log->renderer->enabled()) << "the mouth shows no log once it is a piece";
    const FoodInstance& instance = *piece->foodInstance;
    EXPECT_EQ(instance.shapeType, FoodExtrusionFoodShapeType::Star) << "the selected shape";
    ASSERT_TRUE(instance.displayMesh);
    const Vector3 size = instance.displayMesh->bounds().size();
    EXPECT_NEAR(size.x, length, 0.05f) << "the log as it was, lying along the counter";
    // The size of the whole piece across is set by its thickest part, so the last girth counts
    // here, though its tip is thin.
    EXPECT_NEAR(size.y, thick * star->GetShape(*tool->shapeCreator)->bounds.size().y, 0.1f * thick) << "its thick end";
}

TEST_F(ShapeMachineLogTest, TheFullShapeButtonPressesTheSelectedShapesWholeModelOutOfTheFood) {
    FoodExtrusionShapeInfo* heart = Catalogue(FoodExtrusionFoodShapeType::Heart);
    ASSERT_TRUE(heart && heart->fullMesh) << "the catalogue's heart and its model";
    tool->SetSelectedShape(heart);
    // The scale runs from 0.8 to 1 with the girth, so the middle gives 0.8 + 0.2 * 0.5 = 0.9, the
    // number checked below.
    tool->SetShapeProperty(ShapeProperty::Girth, 0.5f);
    // A turned model would have another bounding box, and its size could not be compared with the
    // catalogue's model.
    tool->SetShapeProperty(ShapeProperty::Twist, 0.0f); // not turned
    struct Case {
        const char* name;
        int heldFrames; // the finger on the button once the food is in; -1: until the shape comes
    };
    const std::vector<Case> cases = {{"held until it comes", -1}, {"let go at once: it finishes by itself", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto food = Drop(HoleX());
        ASSERT_TRUE(food);
        const std::vector<Food*> before = TableFoods(*foods);
        auto made = [&] { return NewTableFood(*foods, before) != nullptr; };
        tool->PerformAction(ShapeProperty::SpawnFullShape, STTouchState::Press);
        int held = 0;
        ASSERT_TRUE(FramesUntil(
            [&] {
                // With -1 the first half holds throughout, and the count can never equal it, so
                // the button stays held until the shape comes. With 3 the holds stop after the
                // third counted frame, and the shape has to come without them.
                if (c.heldFrames < 0 || held < c.heldFrames) {
                    tool->PerformAction(ShapeProperty::SpawnFullShape, STTouchState::Hold);
                    // Counted from when the machine has taken the food in.
                    if (machine->fedFood() == food->foodInstance && ++held == c.heldFrames) {
                        // The shape must not be there yet as the finger lets go, or the case would
                        // not show that the machine goes on by itself.
                        EXPECT_FALSE(made()) << "not yet";
                        tool->PerformAction(ShapeProperty::SpawnFullShape, STTouchState::Release);
                        EXPECT_TRUE(tool->keepsPressingFullShape());
                    }
                }
                return made();
            },
            4.0))
            << "the press makes the shape";
        EXPECT_FALSE(tool->keepsPressingFullShape());
        // The held case still owes its release; the other one sent it from within the wait.
        if (c.heldFrames < 0) tool->PerformAction(ShapeProperty::SpawnFullShape, STTouchState::Release);
        Food* piece = NewTableFood(*foods, before);
        ASSERT_TRUE(piece && piece->foodInstance && piece->foodInstance->displayMesh);
        const FoodInstance& instance = *piece->foodInstance;
        EXPECT_EQ(instance.shapeType, FoodExtrusionFoodShapeType::Heart);
        EXPECT_EQ(instance.blueprint, food->foodInstance->blueprint) << "of the fed food";
        // The number of vertices serves as a fingerprint of the model: a log of the same outline
        // is built from rings and has another count.
        EXPECT_EQ(instance.displayMesh->vertices().size(), heart->fullMesh->vertices().size())
            << "the whole model, not a log";
        EXPECT_NEAR(instance.scaleFactor, 0.9f, 1e-4f) << "0.8 to 1 by the girth";
        const Vector3 want = heart->fullMesh->bounds().size() * 0.9f, got = instance.displayMesh->bounds().size();
        EXPECT_NEAR(got.x, want.x, 0.02f);
        EXPECT_NEAR(got.y, want.y, 0.02f);
        EXPECT_FALSE(log->IsShaping()) << "a whole shape grows no log";
        EXPECT_TRUE(piece->IsLerpingGraphics()) << "its look squeezes out of the mouth";
        EXPECT_TRUE(FramesUntil([&] { return !piece->IsLerpingGraphics(); }, 3.0));
        ASSERT_TRUE(FramesUntil([&] { return glm::length(piece->body->velocity()) < 0.05f; }, 4.0));
        const engine::Bounds landed = piece->polygonCollider->bounds();
        EXPECT_GT(landed.center.x, machine->spawnFoodPivot->position().x - 0.3f) << "out of the mouth's side";
        EXPECT_GT(landed.center.y, manager->station()->transform()->position().y) << "on the station";
        if (c.heldFrames < 0) Shot("shape_machine_full_shape");
        // First the machine lets go of the rest, then the foods are destroyed, so the second case
        // begins with an empty box and a free table.
        tool->ReleaseSuctionedFood();
        for (const auto& instance : std::vector(foods->instances())) foods->DestroyFoodInstance(instance, true);
        Frames(5);
    }
}

TEST_F(ShapeMachineLogTest, TheFullShapeButtonDoesNothingWhileALogIsShaped) {
    FoodExtrusionShapeInfo* heart = Catalogue(FoodExtrusionFoodShapeType::Heart);
    ASSERT_TRUE(heart);
    tool->SetSelectedShape(heart);
    auto food = Drop(HoleX());
    ASSERT_TRUE(food);
    // The log is started first; the order matters, since the test is about a full shape asked for
    // while a log is already growing.
    tool->PerformAction(ShapeProperty::ExtrudeShape, STTouchState::Press);
    ASSERT_TRUE(FramesUntil(
        [&] {
            tool->PerformAction(ShapeProperty::ExtrudeShape, STTouchState::Hold);
            return tool->logLength() > 0.1f;
        },
        3.0));
    const std::vector<Food*> before = TableFoods(*foods);
    tool->PerformAction(ShapeProperty::SpawnFullShape, STTouchState::Press);
    // Both actions are held side by side for 50 frames, so the full shape gets ample steps to come
    // out if the log did not keep it back.
    for (int i = 0; i < 50; ++i) {
        tool->PerformAction(ShapeProperty::ExtrudeShape, STTouchState::Hold);
        tool->PerformAction(ShapeProperty::SpawnFullShape, STTouchState::Hold);
        Frames(1);
    }
    EXPECT_EQ(NewTableFood(*foods, before), nullptr) << "no whole shape while the log grows";
    EXPECT_TRUE(log->IsShaping());
    // The piece is looked for straight after this call with no frame in between: the release makes
    // it at once.
    tool->PerformAction(ShapeProperty::ExtrudeShape, STTouchState::Release);
    Food* piece = NewTableFood(*foods, before);
    ASSERT_TRUE(piece && piece->foodInstance && piece->foodInstance->displayMesh);
    EXPECT_NE(piece->foodInstance->displayMesh->vertices().size(), heart->fullMesh->vertices().size())
        << "the log, not the whole shape";
}

TEST_F(ShapeMachineLogTest, ANewShapeDrawsTheMouthInChangesItsNozzleOnceAndBringsItBackOut) {
    ASSERT_TRUE(tool->shapeMachineExtruder);
    const ShapeMachineExtruderMouth& mouth = tool->shapeMachineExtruder->mouth;
    ASSERT_TRUE(mouth.shapeNozzleTransform && mouth.shapeNozzleFilter && mouth.scaleGroup);
    FoodExtrusionShapeInfo* round = Catalogue(FoodExtrusionFoodShapeType::Round);
    FoodExtrusionShapeInfo* star = Catalogue(FoodExtrusionFoodShapeType::Star);
    FoodExtrusionShapeInfo* heart = Catalogue(FoodExtrusionFoodShapeType::Heart);
    ASSERT_TRUE(round && star && heart && star->extrusionMesh && heart->extrusionMesh);
    EXPECT_EQ(mouth.shownShape(), round) << "the nozzle shows the shape the machine starts on";
    EXPECT_EQ(mouth.shapeNozzleFilter->sharedMesh(), round->extrusionMesh);
    // Sizes at rest, read before the first change of shape; shrinking and coming back are both
    // measured against them.
    const Vector3 restNozzle = mouth.shapeNozzleTransform->localScale();
    const float restMouth = mouth.scaleGroup->localScale().x;

    tool->SetSelectedShape(star);
    ASSERT_TRUE(FramesUntil([&] { return mouth.retracting(); }, 1.0));
    // Two more changes while it draws in: the nozzle changes once, to the last.
    tool->SetSelectedShape(heart);
    Frames(1);
    tool->SetSelectedShape(star);
    float least = restNozzle.x, narrowest = restMouth;
    // Followed frame by frame, so the old nozzle is checked over the whole way in, and the loop is
    // left in the frame where the drawing-in ends. The checks after it therefore see the first
    // moment of the way out.
    while (mouth.retracting()) {
        EXPECT_EQ(mouth.shapeNozzleFilter->sharedMesh(), round->extrusionMesh) << "the old nozzle while drawing in";
        // The smallest sizes are collected, because both have to be judged at their low point,
        // which has passed once the mouth comes out again.
        least = std::min(least, mouth.shapeNozzleTransform->localScale().x);
        narrowest = std::min(narrowest, mouth.scaleGroup->localScale().x);
        Frames(1);
    }
    EXPECT_LT(least, 0.3f * restNozzle.x) << "the shaped nozzle shrinks away";
    EXPECT_LT(narrowest, restMouth - 0.05f) << "the mouth draws in";
    EXPECT_GE(narrowest, ShapeMachineExtruderMouth::kLeastScale) << "never under its least size";
    EXPECT_TRUE(mouth.appearing());
    EXPECT_EQ(mouth.shownShape(), star);
    EXPECT_EQ(mouth.shapeNozzleFilter->sharedMesh(), star->extrusionMesh) << "the shape selected as it ends";
    ASSERT_TRUE(FramesUntil([&] { return !mouth.appearing(); }, 2.0));
    EXPECT_NEAR(mouth.shapeNozzleTransform->localScale().x, restNozzle.x, 1e-3f) << "back at its size";
    // The mouth's own size has a wait of its own: it may still be settling when the nozzle is
    // already back.
    ASSERT_TRUE(FramesUntil([&] { return std::fabs(mouth.scaleGroup->localScale().x - restMouth) < 0.01f; }, 2.0))
        << "the mouth comes back out";
    EXPECT_EQ(mouth.shapeNozzleFilter->sharedMesh(), star->extrusionMesh) << "changed once";
}

// [SECTION] The shape selector ----------------------------------------------------------------------

class ShapeSelectorTest : public ShapeMachineSceneTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ShapeMachineSceneTest::SetUp());
        for (const auto& gui : tool->shapeToolGUIs)
            if (auto* s = dynamic_cast<ShapePanelShapeSelector*>(gui.get())) selector = s;
        ASSERT_TRUE(selector && selector->touchCollider) << "the machine carries its selector";
        // With a single shape or a single face a turn would lead back to the same place, and the
        // tests could not tell a turn from none.
        ASSERT_GT(selector->shapeCount(), 1) << "the catalogue";
        ASSERT_GT(selector->faceCount(), 1);
    }
    Vector2 Middle() const { return ScreenOf(*camera, selector->touchCollider->bounds().center); }
    // A slow slide of `pixels` up (or down, negative) the screen over the drum.
    void Slide(float pixels) { Drag(Middle(), Middle() + Vector2(0.0f, pixels), {5, 3, 2, 4}); }
    // The catalogue's entry by its number, the same numbers the drum's faces carry; the caller
    // keeps it between 0 and the shape count.
    const FoodExtrusionShapeInfo* Catalogue(int i) const { return selector->shapes->blueprints[i].get(); }

    ShapePanelShapeSelector* selector = nullptr;
};

TEST_F(ShapeSelectorTest, TheDrumStartsOnTheRoundShapeAndEveryGestureTurnsItByOneShapeOrNone) {
    const int S = selector->shapeCount();
    EXPECT_EQ(Catalogue(selector->selectedShape())->shapeType, FoodExtrusionFoodShapeType::Round);
    EXPECT_EQ(tool->GetSelectedShape(), Catalogue(selector->selectedShape()));
    // If there were more faces than shapes, two faces would show the same one. With fewer faces
    // than shapes, faces have to be given new shapes as the drum goes round.
    EXPECT_LE(selector->faceCount(), S) << "no more faces than shapes";
    auto* audio = tool->audioController;
    ASSERT_TRUE(audio);
    // Half the drum's height on the screen. The taps use 0.6 of it: at a half height of 50 they
    // land 30 pixels from the middle, clear of the centre and still on the drum.
    const float half = 0.5f * (ScreenOf(*camera, selector->touchCollider->bounds().max()).y -
                               ScreenOf(*camera, selector->touchCollider->bounds().min()).y);
    ASSERT_GT(half, 10.0f) << "the drum is finger-sized on the screen";
    struct Case {
        const char* name;
        std::function<void()> gesture;
        int change;
    };
    // The cases follow one another on the same drum, so each starts from where the last one ended:
    // on, back, on, back and none leads to the shape it began with.
    const std::vector<Case> cases = {
        {"a slide up turns on", [&] { Slide(120.0f); }, 1},
        {"a slide down turns back", [&] { Slide(-120.0f); }, -1},
        {"a tap above the middle turns on", [&] { Tap(Middle() + Vector2(0.0f, 0.6f * half)); }, 1},
        {"a tap below the middle turns back", [&] { Tap(Middle() - Vector2(0.0f, 0.6f * half)); }, -1},
        // Held past a tap's time, moved less than a tap's movement: neither slide, turn nor tap.
        {"a tiny slow drag changes nothing",
         [&] {
             FingerDown(Middle());
             FingerMove(Middle() + Vector2(0.0f, 8.0f), 20);
             FingerUp(Middle() + Vector2(0.0f, 8.0f), 4);
         },
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = selector->selectedShape();
        const int nextId = audio->lastNextShapePlayId(), previousId = audio->lastPreviousShapePlayId();
        c.gesture();
        // The remainder of a negative number is negative in C++, so the count is added and the
        // remainder taken again: with 8 shapes, one back from 0 is -1, then 7.
        const int expected = ((before + c.change) % S + S) % S;
        EXPECT_EQ(selector->selectedShape(), expected);
        EXPECT_EQ(tool->GetSelectedShape(), Catalogue(expected)) << "the machine shapes with the front face";
        EXPECT_EQ(selector->faces()[selector->visibleFace()].shape, expected) << "the front face shows it";
        EXPECT_EQ(selector->touchRotation(), 0.0f) << "the drum settles on a face";
        // Told from the case's name, so the names are part of the test: a case with "tap" in its
        // name is expected to make a sound, and the others are expected to leave both ids as they
        // were.
        const bool tapped = std::string(c.name).find("tap") != std::string::npos;
        // The tap that turns on by one is expected to start the previous shape's sound, and the
        // one that turns back the next shape's.
        EXPECT_EQ(audio->lastNextShapePlayId() != nextId, tapped && c.change < 0) << "the next shape's sound";
        EXPECT_EQ(audio->lastPreviousShapePlayId() != previousId, tapped && c.change > 0)
            << "the previous shape's sound";
    }
}

TEST_F(ShapeSelectorTest, TurningOnOnceForEveryShapeShowsEachInOrderAndComesBackToTheFirst) {
    const int S = selector->shapeCount();
    const int first = selector->selectedShape();
    // The drum's pose before the first slide; the whole turn is measured against it at the end.
    const engine::Quaternion rest = selector->rotationPivot->localRotation();
    std::vector<int> shown;
    for (int i = 0; i < S; ++i) {
        Slide(120.0f);
        const auto& front = selector->faces()[selector->visibleFace()];
        shown.push_back(front.shape);
        EXPECT_EQ(front.shape, selector->selectedShape());
        EXPECT_EQ(tool->GetSelectedShape(), Catalogue(front.shape));
    }
    std::vector<int> expected;
    // Starts one past the first and ends on it: with three shapes from 0 the order is 1, 2, 0.
    // Comparing whole lists also catches a shape shown twice or left out.
    for (int i = 1; i <= S; ++i) expected.push_back((first + i) % S);
    EXPECT_EQ(shown, expected) << "every shape once, in order, back to the first";
    // The front face has grown, and the drum has turned a face per step (a whole turn per face count).
    ASSERT_TRUE(FramesUntil(
        [&] {
            const auto& front = selector->faces()[selector->visibleFace()];
            return std::abs(front.transform->localScale().x -
                            ShapePanelShapeSelector::kSelectedFaceScale * front.originalScale.x) < 1e-3f;
        },
        2.0))
        << "the front face grows";
    // What is left of the turn after whole rounds: 8 shapes on a drum with steps of 60 degrees
    // would make 480, so 120.
    const float turned = std::fmod(static_cast<float>(S) * selector->faceStep(), 360.0f);
    ASSERT_TRUE(FramesUntil(
        [&] {
            // The angle between two poses runs from 0 to 180, so a turn of 240 is seen as 120; the
            // smaller of the two ways round is what can be compared. The drum turns over time,
            // hence the wait.
            return std::abs(engine::Quat::Angle(selector->rotationPivot->localRotation(), rest) -
                            std::min(turned, 360.0f - turned)) < 1.0f;
        },
        2.0))
        << "the drum turned with the shapes";
    // And back the other way: the faces behind show the shapes before.
    for (int i = 1; i <= S; ++i) {
        Slide(-120.0f);
        EXPECT_EQ(selector->selectedShape(), ((first - i) % S + S) % S);
        EXPECT_EQ(selector->faces()[selector->visibleFace()].shape, selector->selectedShape()) << "turned back " << i;
    }
    // The machine now makes logs of the selected cross-section (one on from the round one).
    Slide(120.0f);
    ASSERT_NE(Catalogue(selector->selectedShape())->shapeType, FoodExtrusionFoodShapeType::Round);
    auto food = Drop(HoleX());
    ASSERT_TRUE(food);
    FingerDown(OnBody());
    ASSERT_TRUE(FramesUntil([&] { return tool->logLength() > 0.1f; }, 3.0));
    const std::vector<Food*> before = TableFoods(*foods);
    FingerUp(OnBody(), 1);
    Food* piece = NewTableFood(*foods, before);
    ASSERT_TRUE(piece && piece->foodInstance);
    // The whole path is checked at its end: the drum sets the tool's shape, and the piece cut from
    // the log carries that shape.
    EXPECT_EQ(piece->foodInstance->shapeType, Catalogue(selector->selectedShape())->shapeType);
}

} // namespace
} // namespace Maroki
