// A clean process with a physics world and the creature put together as the lab does it (ring,
// mesh and gas bodies, drag, drawn mesh and the controller), its elements read from content text
// by symbol instead of the game's scope.
#pragma once

#include "games/elements_lab/base/Statics.h"
#include "games/elements_lab/creature/B2DBlob.h"
#include "games/elements_lab/creature/B2DGasBlob.h"
#include "games/elements_lab/creature/B2DMeshBlob.h"
#include "games/elements_lab/creature/BlobController.h"
#include "games/elements_lab/creature/BlobDescription.h"
#include "games/elements_lab/creature/BlobDrag.h"
#include "games/elements_lab/creature/BlobFaceController.h"

#include "games/kit/physics2d/B2DWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/ProcessState.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace Zintra::testing {

class CreatureFixture : public engine::testing::EngineFixture {
protected:
    // symbol -> the content file's text.
    explicit CreatureFixture(std::map<std::string, std::string> elements) : texts(std::move(elements)) {}

    void SetUp() override {
        EngineFixture::SetUp();
        engine::Time::SetFixedDeltaTime(1.0f / 60.0f);
        UseTheseElements();
        auto w = engine::GameObject::Create("World");
        w->SetActive(false);
        world = w->AddComponent<GamesKit::B2DWorld>();
        world->CollisionManager = true;
        world->Gravity = gravity;
        w->SetActive(true);
    }

    // The statics of the game put back, as between visits, with the elements of the test.
    void FreshVisit() {
        ResetStatics();
        UseTheseElements();
    }

    engine::Ref<BlobDescription> Element(const std::string& symbol) {
        auto known = loaded.find(symbol);
        if (known != loaded.end()) return known->second;
        auto text = texts.find(symbol);
        if (text == texts.end()) return nullptr;
        std::string error;
        auto d = BlobDescription::FromJsonText(text->second, error);
        EXPECT_TRUE(d) << symbol << ": " << error;
        if (d && d->ShapeType == BlobShapeType::MESH) d->SetShapeMesh(Square());
        loaded[symbol] = d;
        return d;
    }

    // The creature object with its authored element at `at`, started.
    engine::Ref<BlobController> MakeCreature(const std::string& symbol, bool inheritState = true,
                                             engine::Vector3 at = engine::Vector3(0.0f)) {
        auto go = engine::GameObject::Create("Creature");
        go->SetActive(false);
        go->transform()->SetPosition(at);
        go->AddComponent<engine::MeshFilter>();
        go->AddComponent<engine::MeshRenderer>();
        go->AddComponent<B2DBlob>();
        go->AddComponent<B2DMeshBlob>();
        go->AddComponent<B2DGasBlob>();
        go->AddComponent<BlobDrag>();
        go->AddComponent<BlobFaceController>();
        auto bc = go->AddComponent<BlobController>();
        bc->MainDescription = Element(symbol);
        bc->InheritState = inheritState;
        go->SetActive(true);
        Frames(1);
        return bc;
    }

    // A unit square in the plane z = 0.
    static engine::Ref<engine::Mesh> Square() {
        auto mesh = engine::Ref<engine::Mesh>(std::make_shared<engine::Mesh>());
        mesh->SetVertices({{-0.5f, -0.5f, 0.0f}, {0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}, {-0.5f, 0.5f, 0.0f}});
        mesh->SetTriangles({0, 1, 2, 0, 2, 3});
        return mesh;
    }

    // The world's gravity, read when the fixture makes it.
    engine::Vector2 gravity{0.0f, -15.0f};
    engine::Ref<GamesKit::B2DWorld> world;
    std::map<std::string, engine::Ref<BlobDescription>> loaded;

private:
    void UseTheseElements() {
        BlobController::SetDescriptionLookup([this](const std::string& symbol) { return Element(symbol); });
    }

    std::map<std::string, std::string> texts;
};

} // namespace Zintra::testing
