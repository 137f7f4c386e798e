// The scenes' solids as a child meets them, hosted by the app and entered from the tile through the
// lab: each static body the creature rests on or stays between is the piece drawn for it, face for
// face, so that nothing of a body stands out unseen (a creature resting in the air over a floor, or
// sticking under a roof short of it). Where a drawn piece deliberately runs on past its body (a
// floor drawn deep under its body) only the faces the creature meets are compared.
#include "games/elements_lab/scenes/tests/ElementsHostedFixture.h"

#include "games/elements_lab/lab/ToyBox.h"
#include "games/elements_lab/physics/Physics.h"
#include "games/elements_lab/scenes/SceneNames.h"

#include "games/kit/physics2d/B2DBody.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace Zintra::testing {
namespace {

// The faces of an extent in the creature's plane.
enum Face : unsigned { kLeft = 1u, kRight = 2u, kBottom = 4u, kTop = 8u, kAll = 15u };

struct Extent {
    float left = std::numeric_limits<float>::max(), right = -std::numeric_limits<float>::max();
    float bottom = std::numeric_limits<float>::max(), top = -std::numeric_limits<float>::max();
    bool Empty() const { return left > right; }
    void Add(float l, float b, float r, float t) {
        left = std::min(left, l);
        right = std::max(right, r);
        bottom = std::min(bottom, b);
        top = std::max(top, t);
    }
};

// Every object of that name at or under `at`.
void Named(const engine::Ref<engine::Transform>& at, const std::string& name,
           std::vector<engine::Ref<engine::GameObject>>& found) {
    if (!at) return;
    if (at->gameObject()->name() == name) found.push_back(at->gameObject());
    for (int i = 0; i < at->childCount(); ++i) Named(at->GetChild(i), name, found);
}

// What the box shapes of the objects of that name hold, together.
Extent BodyExtent(const std::vector<engine::Ref<engine::GameObject>>& objects) {
    Extent e;
    for (const auto& go : objects)
        for (const auto& shape : go->GetComponents<GamesKit::B2DBoxShape>()) {
            if (!shape->fixture) continue;
            B2Vec2 lower{}, upper{};
            API::GetAABB(shape->fixture, 0, &lower, &upper);
            e.Add(lower.x, lower.y, upper.x, upper.y);
        }
    return e;
}

// What the objects of that name draw, together.
Extent DrawnExtent(const std::vector<engine::Ref<engine::GameObject>>& objects) {
    Extent e;
    for (const auto& go : objects)
        if (auto renderer = go->GetComponent<engine::Renderer>()) {
            const engine::Bounds b = renderer->bounds();
            e.Add(b.min().x, b.min().y, b.max().x, b.max().y);
        }
    return e;
}

// The body's faces among `faces` are the drawn ones (a polygon's skin, a hundredth of a unit, rounds
// the body).
void ExpectFaces(const Extent& body, const Extent& picture, unsigned faces) {
    const float skin = 0.02f;
    const struct {
        Face face;
        float Extent::*at;
        const char* name;
    } sides[] = {{kLeft, &Extent::left, "left"},
                 {kRight, &Extent::right, "right"},
                 {kBottom, &Extent::bottom, "bottom"},
                 {kTop, &Extent::top, "top"}};
    for (const auto& side : sides) {
        if (!(faces & side.face)) continue;
        EXPECT_NEAR(body.*side.at, picture.*side.at, skin) << side.name << " face";
    }
}

class Solids : public ElementsHosted {};

TEST_F(Solids, EachScenesBodiesAreThePiecesDrawnForThem) {
    // (a room's floor, roof and walls run on past their bodies, so that a following camera never
    // looks out of the room: only the faces inside the room are compared)
    const struct {
        const char* scene;
        const char* body;
        const char* drawn; // (the same object when empty)
        unsigned faces;
    } cases[] = {
        {SceneNames::kLab, "Floor", "", kTop | kLeft | kRight},
        {SceneNames::kLab, "Roof", "", kBottom | kLeft | kRight},
        {SceneNames::kLab, "WallLeft", "", kRight},
        {SceneNames::kLab, "WallRight", "", kLeft},
        {SceneNames::kMixer, "Lid", "", kAll},
        {SceneNames::kMixer, "TubeBody", "GlassSide", kAll},
        {SceneNames::kMixer, "Roof", "", kBottom | kLeft | kRight},
        {SceneNames::kMixer, "WallLeft", "", kRight},
        {SceneNames::kMixer, "WallRight", "", kLeft},
        {SceneNames::kOscillator, "Floor", "", kTop | kLeft | kRight},
        {SceneNames::kOscillator, "WallRight", "", kLeft},
        {SceneNames::kFreezer, "Floor", "", kAll},
        {SceneNames::kFreezer, "WallLeft", "", kAll},
        {SceneNames::kFreezer, "WallRight", "", kAll},
        // (its body is the drawn floor's top unit)
        {SceneNames::kCongratulations, "Floor", "", kTop | kLeft | kRight},
    };
    std::string entered;
    EnterLab();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + c.body);
        if (entered != c.scene && std::string(c.scene) != SceneNames::kLab) LoadScene(c.scene);
        entered = c.scene;
        auto root = SceneRoot(c.scene);
        ASSERT_TRUE(root) << "the scene is up";
        std::vector<engine::Ref<engine::GameObject>> bodies, drawn;
        Named(root->transform(), c.body, bodies);
        Named(root->transform(), *c.drawn ? c.drawn : c.body, drawn);
        const Extent body = BodyExtent(bodies), picture = DrawnExtent(drawn);
        ASSERT_FALSE(body.Empty()) << "the piece has a body";
        ASSERT_FALSE(picture.Empty()) << "the piece is drawn";
        ExpectFaces(body, picture, c.faces);
    }
}

// The toy box's box-shaped toys, each put up in the lab's air: the body is the toy drawn. (The
// robot's box is its tin body only: its arms and its antenna are drawn past it.)
TEST_F(Solids, TheBoxShapedToysBodiesAreTheToysDrawn) {
    // (the box holds the ball, the duck, the block and the robot, in that order)
    const struct {
        const char* toy;
        size_t index;
        unsigned faces;
    } cases[] = {
        {"block", 2, kAll},
    };
    EnterLabAsReturningChild();
    auto box = ToyBox::Instance();
    ASSERT_TRUE(box);
    ASSERT_EQ(box->ToyPrefabs.size(), 4u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.toy);
        const auto& prefab = box->ToyPrefabs[c.index];
        ASSERT_TRUE(prefab && prefab->GetComponent<GamesKit::B2DBoxShape>()) << "a box-shaped toy";
        auto toy = engine::Object::Instantiate(prefab, box->transform()->root(), false);
        toy->transform()->SetPosition({-3.0f, 2.0f, 0.0f});
        // (a fresh toy swells in: it has its drawn size once that is over; then it is stood upright,
        // still, where it lies)
        Frames(60);
        auto body = toy->GetComponent<GamesKit::B2DBody>();
        ASSERT_TRUE(body && body->body);
        B2Vec2 at{};
        API::GetPosition(body->body, &at);
        API::SetTransform(body->body, {at.x, at.y + 1.0f}, 0.0f);
        API::SetLinearVelocity(body->body, {0.0f, 0.0f});
        API::SetAngularVelocity(body->body, 0.0f);
        Frames(1);
        const Extent shape = BodyExtent({toy}), picture = DrawnExtent({toy});
        ASSERT_FALSE(shape.Empty()) << "the toy has a box body";
        ASSERT_FALSE(picture.Empty()) << "the toy is drawn";
        ExpectFaces(shape, picture, c.faces);
        engine::Object::Destroy(toy);
        Frames(2);
    }
}

} // namespace
} // namespace Zintra::testing
