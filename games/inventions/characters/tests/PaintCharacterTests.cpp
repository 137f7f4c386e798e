// The paint cannon on the real world: the aiming mark kept 1.3 from it and within -29..30 and
// raised onto columns, the turret facing the mark, a shot fired in the world's colour that paints
// where the mark was, and the mark and barrel after deselection.
#include "games/inventions/characters/PaintCharacter.h"

#include "games/inventions/items/PaintManShot.h"
#include "games/inventions/voxels/World.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using Tinkra::Scripts::Characters::PaintCharacter;
using Tinkra::Scripts::Map::World;

// Drives one cannon, assembled from plain objects, through its public fields and its button, and
// reads the outcome from transforms, recorded effect names and the world's blocks. The fixture
// nests turret, barrel and muzzle, adds a camera and selects the cannon; each test then places the
// mark itself. Time passes only when a test runs frames, so a check straight after a call sees
// what that call alone did. At this step 60 frames make one second.
constexpr float kPaintDt = 1.0f / 60.0f;

// Stores effect names in the order they are asked for and does not call the base class, so a test
// can count shots without any clip being set up.
class RecordingPainter : public PaintCharacter {
public:
    std::vector<std::string> effects;

protected:
    void PlayEffect(const std::string& clipName) override { effects.push_back(clipName); }
};

// Height is left out because the mark may stand on a column while its distance from the cannon is
// kept along the ground.
float Flat(const Vector3& a, const Vector3& b) { return glm::length(Vector3(a.x - b.x, 0, a.z - b.z)); }

class PaintCharacterTests : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        world = World::Instance();
        auto camera = GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
        // With no yaw, right on the screen is +x and up is +z, so the drives in the cases below
        // read directly as world directions.
        camera->transform()->SetEulerAngles({30, 0, 0});
        auto go = GameObject::Create("PaintCharacter");
        auto turret = Part("Turret", go, {0, 1, 0});
        auto barrel = Part("Barrel", turret, {0, 0.4f, 0});
        auto muzzle = Part("Muzzle", barrel, {0, 0, 1});
        // The mark is a child of the cannon's object, so moving the cannon carries the mark along.
        auto aim = Part("Aim", go, {0, 0, 3});
        painter = go->AddComponent<RecordingPainter>();
        painter->rotationY = turret;
        painter->rotationX = barrel;
        painter->shotParticleSystem = muzzle;
        painter->aim = aim;
        painter->characterModel = go;
        // The parts are assigned before this frame, so the cannon's first update already finds
        // them.
        Frames(1);
        painter->willBecomeActive();
    }
    static Ref<GameObject> Part(const char* name, const Ref<GameObject>& parent, Vector3 at) {
        auto part = GameObject::Create(name);
        part->transform()->SetParent(parent->transform(), false);
        part->transform()->SetLocalPosition(at);
        return part;
    }
    Vector3 Aim() const { return painter->aim->transform()->position(); }
    Vector3 Self() const { return painter->transform()->position(); }

    Ref<World> world;
    Ref<RecordingPainter> painter;
};

TEST_F(PaintCharacterTests, TheMarkStaysOffTheCannonAndOnTheField) {
    struct Case {
        const char* what;
        Vector3 painter, mark;
        engine::Vector2 drive; // held for a second
        Vector3 expected;
    };
    // In the first case the mark is 0.5 away in direction (0.6, 0.8), and 1.3 times that gives
    // (0.78, 1.04). In the second it comes from 4 away and must stop 1.3 short of the cannon. The
    // others end on the field's limits, which are not symmetric: 30 on the high side, -29 on the
    // low side.
    const Case cases[] = {
        {"put on the cannon's foot", {0, 0, 0}, {0.3f, 0, 0.4f}, {0, 0}, {0.78f, 0, 1.04f}},
        {"driven into the cannon", {5, 0, 5}, {5, 0, 9}, {0, -6}, {5, 0, 5 + 1.3f}},
        {"far beyond the corner", {0, 0, 0}, {55, 0, -70}, {0, 0}, {30, 0, -29}},
        {"driven past the edge", {20, 0, 0}, {27, 0, 0}, {12, 0}, {30, 0, 0}},
        {"driven past the near edge", {-20, 0, -20}, {-26, 0, -20}, {-12, 0}, {-29, 0, -20}},
    };
    for (const auto& c : cases) {
        // The cannon goes first: placed after the mark, it would drag its child away from the
        // position the case asks for.
        painter->transform()->SetPosition(c.painter);
        painter->aim->transform()->SetPosition(c.mark);
        for (int i = 0; i < 60; ++i) {
            // Set again before every frame, so the drive counts as held whether or not the cannon
            // clears it after use.
            painter->ballRotationSpeed = c.drive;
            Frames(1, kPaintDt);
            const Vector3 at = Aim();
            // Checked on each frame and not only at the end, so a mark that slips inside the ring
            // or off the field for a moment also fails. The small slack is for rounding.
            EXPECT_GE(Flat(at, Self()), 1.3f - 1e-3f) << c.what;
            EXPECT_GE(at.x, -29.0f) << c.what;
            EXPECT_LE(at.x, 30.0f) << c.what;
            EXPECT_GE(at.z, -29.0f) << c.what;
            EXPECT_LE(at.z, 30.0f) << c.what;
        }
        EXPECT_NEAR(glm::length(Aim() - c.expected), 0.0f, 0.05f) << c.what;
    }
}

TEST_F(PaintCharacterTests, TheMarkClimbsColumnsAndTheTurretFacesIt) {
    const Vector3 column{3, 0, 0};
    for (int layer = 0; layer < 3; ++layer) world->addBlockAtPosition(column, 4, layer);
    // Slightly off the column's centre, so the climb has to work for a point anywhere near the
    // middle of the cell, not just for its exact centre.
    painter->aim->transform()->SetPosition({3.1f, 0, 0.2f});
    Frames(2, kPaintDt);
    EXPECT_NEAR(Aim().y, 3.0f, 1e-4f) << "on top of the three blocks";
    const Vector3 facing = painter->rotationY->transform()->forward();
    // The mark lies at (3.1, 0.2) from the cannon, which gives a dot product of about 0.998 with
    // +x. The turret was built facing +z, where the result would be 0, so it must really have
    // turned.
    EXPECT_GT(glm::dot(glm::normalize(Vector3(facing.x, 0, facing.z)), Vector3(1, 0, 0)), 0.99f);
    // The barrel points up along the start of the arc.
    EXPECT_GT(painter->rotationX->transform()->forward().y, 0.3f);
}

TEST_F(PaintCharacterTests, AShotPaintsWhereTheMarkWasInTheWorldsColour) {
    world->SetCurrentColor(6);
    const Vector3 cell{-4, 0, 6};
    // The block starts as type 2, so finding 7 at the end can only come from the paint.
    world->addBlockAtPosition(cell, 2, 0);
    painter->aim->transform()->SetPosition({-4, 0, 6});
    Frames(1, kPaintDt);
    painter->ButtonPressed(false);
    EXPECT_TRUE(painter->effects.empty()) << "a release fires nothing";
    painter->ButtonPressed(true);
    EXPECT_EQ(painter->blockColor, 6);
    ASSERT_EQ(painter->effects.size(), 1u);
    // Either clip is accepted, so the test does not depend on which of the two the shot uses.
    EXPECT_TRUE(painter->effects[0] == "paintShot0" || painter->effects[0] == "paintShot1") << painter->effects[0];
    // About 0.83 seconds, the time the shot is given to land and paint.
    Frames(50, kPaintDt);
    // Removing the block is how its type is read. The block was added on layer 0 but is asked for
    // with 1.
    EXPECT_EQ(world->removeBlockAtPosition(cell, 1).type, 7) << "the colour index + 1";
}

TEST_F(PaintCharacterTests, DeselectedTheMarkHidesAndTheBarrelLevelsOut) {
    painter->aim->transform()->SetPosition({0, 0, 8});
    Frames(2, kPaintDt);
    EXPECT_TRUE(painter->aim->activeSelf());
    painter->willDeactivateCharacter();
    EXPECT_FALSE(painter->aim->activeSelf());
    Frames(90, kPaintDt);
    const float pitch = painter->rotationX->transform()->localEulerAngles().x;
    // Euler angles may come back as 359 instead of -1, so the difference is taken around the
    // circle: 359 counts as 1 degree from level and passes.
    EXPECT_NEAR(std::fabs(engine::Mathf::DeltaAngle(pitch, 0.0f)), 0.0f, 1.01f);
    EXPECT_EQ(painter->followObject(), painter->_followObject);
}

} // namespace
