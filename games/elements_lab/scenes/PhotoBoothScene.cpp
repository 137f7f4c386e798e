// The developer scene "PhotoBooth": the creature on a plain floor in front of a camera, which the
// booth turns into every element in turn and photographs into the two picture atlases and the
// large pictures (table/PhotoBooth.h; developer mode only, written below the app's data folder).
#include "games/elements_lab/scenes/SceneBuilders.h"
#include "games/elements_lab/scenes/SceneKit.h"
#include "games/elements_lab/scenes/SceneNames.h"

#include "games/elements_lab/base/CollisionTag.h"
#include "games/elements_lab/progress/ElementDescription.h"
#include "games/elements_lab/table/Atlas.h"
#include "games/elements_lab/table/FrameCapture.h"
#include "games/elements_lab/table/HigResPicture.h"
#include "games/elements_lab/table/PeriodicTableData.h"
#include "games/elements_lab/table/PhotoBooth.h"
#include "games/elements_lab/table/PoseRandomizer.h"

#include "games/kit/physics2d/B2DBody.h"
#include "games/kit/scene/SceneBuilding.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace Zintra {

namespace {

// The atlases: 1024 pixels a side (128 a cell); the large pictures 512.
constexpr int kBoothAtlasSize = 1024;
constexpr int kBoothPictureSize = 512;
// See-through behind the creature, so that the tiles show the cell's own background.
constexpr engine::Color kBoothClear{0.0f, 0.0f, 0.0f, 0.0f};

} // namespace

void AssemblePhotoBoothScene(const engine::Ref<engine::GameObject>& root) {
    using GamesKit::SceneBuilding::Child;
    SceneKit::PlacePhysics(root);
    auto camera = SceneKit::PlaceMainCamera(root, {0.0f, 0.2f, -14.0f}, 20.0f, kBoothClear);
    SceneKit::PlaceTouches(root, camera);

    auto floor = Child(root, "BoothFloor", {0.0f, -2.0f, 0.0f});
    auto body = floor->AddComponent<GamesKit::B2DBody>();
    body->type = B2_STATIC_BODY;
    body->UserData = CollisionTag::Ground;
    auto box = floor->AddComponent<GamesKit::B2DBoxShape>();
    // (a box shape takes half extents)
    box->width = 20.0f * 0.5f;
    box->height = 0.5f * 0.5f;
    SceneKit::PlaceCreature(root, {0.0f, 0.0f, 0.0f});

    auto descriptions = Child(root, "ElementDescriptions");
    for (const auto& row : PeriodicTableData::Rows()) {
        auto d = Child(descriptions, row.symbol)->AddComponent<ElementDescription>();
        d->name = row.name;
        d->symbol = row.symbol;
        d->atomicNumber = row.atomicNumber;
        d->x = row.x;
        d->y = row.y;
    }

    auto boothObject = Child(root, "Booth");
    boothObject->SetActive(false);
    auto capture = boothObject->AddComponent<FrameCapture>();
    capture->Camera = camera;
    boothObject->AddComponent<PoseRandomizer>();
    auto booth = boothObject->AddComponent<PhotoBooth>();
    booth->FrameCapture = capture;
    booth->ElementDescriptionsParent = descriptions->transform();
    for (int n = 0; n < 2; ++n) {
        auto atlas = Child(boothObject, "Atlas4096_" + std::to_string(n))->AddComponent<Atlas>();
        atlas->Number = n;
        atlas->Size = kBoothAtlasSize;
        booth->atlases.push_back(atlas);
    }
    auto picture = Child(boothObject, "HighResPicture")->AddComponent<HigResPicture>();
    picture->Size = kBoothPictureSize;
    booth->HighResPicture = picture;
    boothObject->SetActive(true);
}

} // namespace Zintra
