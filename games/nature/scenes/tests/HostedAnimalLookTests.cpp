// An animal of the game's own templates on the real "Main" of the hosted game: the registry spawns
// a hare; it is hidden its first second and then shows its overview model with the overview's
// bones under the normal shader; the world's switch to the close-up view shows the close-up model,
// renderer and bones, and back, with the view's camera tagged as the main one and the hare found by
// its kind's tag; a removal fades it out and the registry lets it go, its record and circle with
// it; and the child goes home.
#include "games/nature/behaviour/AnimalTemplates.h"
#include "games/nature/camera/CameraController.h"
#include "games/nature/ecosystem/AnimalController.h"
#include "games/nature/ecosystem/AnimalFade.h"
#include "games/nature/ecosystem/AnimalGameObject.h"
#include "games/nature/ecosystem/AnimalObjectInstance.h"
#include "games/nature/ecosystem/AnimalShaders.h"
#include "games/nature/scenes/GameScenes.h"
#include "games/nature/scenes/tests/NatureHostedFixture.h"
#include "games/nature/world/CollisionRefObject.h"
#include "games/nature/world/NatureController.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"

#include <gtest/gtest.h>

namespace Feldra {
namespace {

namespace Nat = Runtime::Nature;

using AnimalLookHosted = NatureHostedFixture;

TEST_F(AnimalLookHosted, ASpawnedHareFadesInShowsTheModelOfEachViewAndLeavesWhenRemoved) {
    ASSERT_NO_FATAL_FAILURE(EnterIsland());
    Frames(6 * 60);
    auto* world = Nat::NatureController::Instance();
    auto animals = Nat::AnimalController::Instance();
    ASSERT_TRUE(world && animals);
    auto hare = Nat::AnimalTemplates::Get("Animals/Hare");
    ASSERT_TRUE(hare);

    Nat::AnimalObjectInstance* record = nullptr;
    for (float x = 20; x < 80 && !record; x += 7)
        for (float z = 20; z < 80 && !record; z += 7) record = animals->SpawnAnimal({x, z}, hare, nullptr, nullptr, {});
    ASSERT_NE(record, nullptr);
    auto look = record->animalGameObject;
    ASSERT_TRUE(look);
    const size_t count = animals->AnimalCount();
    Frames(1);
    ASSERT_TRUE(look->started);
    EXPECT_FALSE(look->LODAnimalRender->enabled()) << "hidden its first second";
    Frames(150);
    EXPECT_TRUE(look->LODAnimalRender->enabled());
    EXPECT_EQ(look->LODAnimalRender->sharedMaterial()->shader(), engine::Shader::Find(Nat::kAnimalShader));

    struct View {
        NatureViewMode mode;
        bool closeUp;
    };
    for (const View& v : {View{NatureViewMode::ZoomView, true}, View{NatureViewMode::OverView, false}}) {
        SCOPED_TRACE(ToString(v.mode));
        world->SetViewMode(v.mode, true);
        Frames(2);
        EXPECT_EQ(look->AnimalGO->activeSelf(), v.closeUp);
        EXPECT_EQ(look->LODAnimalGO->activeSelf(), !v.closeUp);
        EXPECT_EQ(look->ActiveMeshRenderer.get(), v.closeUp
                                                      ? static_cast<engine::Renderer*>(look->AnimalRender.get())
                                                      : static_cast<engine::Renderer*>(look->LODAnimalRender.get()));
        EXPECT_EQ(look->ActiveBones.get(), v.closeUp ? look->Bones.get() : look->LODBones.get());
        // What finds objects by their tags (the scripted taps) finds the hare and the view's camera.
        auto cameras = Runtime::Camera::CameraController::Instance();
        ASSERT_TRUE(cameras && cameras->MainCamera());
        EXPECT_EQ(engine::Camera::main(), cameras->MainCamera());
        EXPECT_EQ(engine::GameObject::FindWithTag("Hare"), look->gameObject());
    }

    const Nat::CollisionKey key = record->PtrKey;
    ASSERT_EQ(Nat::CollisionRefObject::GetByPtr(key), record);
    look->RemoveMe();
    Frames(45);
    EXPECT_EQ(animals->AnimalCount(), count - 1) << "removed through the registry once faded";
    EXPECT_EQ(Nat::CollisionRefObject::GetByPtr(key), nullptr) << "its circle's record with it";
    EXPECT_FALSE(look) << "its object destroyed";

    // Home again, as the child leaves: nothing of the animals stays.
    auto cameras = Runtime::Camera::CameraController::Instance();
    ASSERT_TRUE(cameras);
    cameras->SwitchToHomeFromOverview();
    ASSERT_TRUE(WaitFor(State::Project));
    Frames(60);
    EXPECT_FALSE(Nat::AnimalController::Instance());
}

} // namespace
} // namespace Feldra
