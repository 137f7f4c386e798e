// Restoring the saved character when the editor starts: face parts from the preferences, then
// each part's paint and sticker images, every stored value checked before it is used.
#include "games/character_maker/editor/LoadCharacter.h"

#include "games/character_maker/base/BodyParts.h"
#include "games/character_maker/base/Statics.h"
#include "games/character_maker/character/FaceStampPaint.h"
#include "games/character_maker/editor/CharacterFiles.h"
#include "games/character_maker/editor/FaceStampPlacement.h"
#include "games/character_maker/editor/FaceStamps.h"
#include "games/character_maker/editor/SaveCharacter.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeOf.h"
#include "engine/io/ProcessState.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"

#include <chrono>
#include <filesystem>
#include <future>

namespace Dolbo {
namespace {

// Start waits for unfinished writes, builds the face parts in one go, then starts two routines for
// each body part, one for its paint and one for its stickers. Each routine decodes its image on a
// worker and applies it in a later frame. The routines and the direct Restore calls meet in
// ApplyPaintLayer and ApplyStampLayer, which treat a null image as nothing to restore. The
// face-part factory is one function object shared by the whole process, and an empty one selects
// the built-in way of making parts.
std::function<engine::Ref<engine::GameObject>(const std::string&)>& FacePartFactory() {
    static std::function<engine::Ref<engine::GameObject>(const std::string&)> factory;
    return factory;
}

const bool kFacePartFactoryReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services,
                                   "editor: the face-part factory", [] { FacePartFactory() = nullptr; });

} // namespace

std::function<engine::Ref<engine::GameObject>(const std::string& name)>& LoadCharacter::createFacePart() {
    return FacePartFactory();
}

void LoadCharacter::Start() {
    // A save of the last visit may still be on its way to disk.
    CharacterFiles::FinishWrites();
    LoadFaceParts();
    for (const BodyPart& part : kBodyParts) {
        StartCoroutine(LoadStampLayer(part.objectName));
        StartCoroutine(LoadPaintLayer(part.objectName));
    }
}

void LoadCharacter::LoadFaceParts() {
    // The count starts afresh with each call, but the shared faceStamps() list is only appended to
    // here, so a second call would add the same entries again.
    loadedFaceParts = 0;
    auto head = engine::GameObject::Find("Head");
    auto joint = engine::GameObject::Find("head_JNT");
    auto headCollider = head ? head->GetComponent<engine::Collider>() : nullptr;
    // Each part finds the head behind it: the head's collider on for the while, and the colliders
    // made with the scene brought into the physics world first.
    const bool wasEnabled = headCollider && headCollider->enabled();
    if (headCollider) headCollider->SetEnabled(true);
    engine::Physics::SyncTransforms();
    for (const auto& entry : CharacterFiles::ReadFacePartPrefs()) {
        const auto& make = createFacePart();
        auto part = make ? make(entry.name) : FaceStampPlacement::CreateFacePart(entry.name);
        auto paint = part ? part->GetComponent<FaceStampPaint>() : nullptr;
        // One test covers two failures: no object was made, or the object has no FaceStampPaint.
        // Only the second leaves something to destroy.
        if (!paint) {
            engine::Debug::LogWarning("Load: no face part \"" + entry.name + "\", skipped");
            if (part) engine::Object::DestroyImmediate(part);
            continue;
        }
        part->SetName(entry.name);
        part->SetTag(FaceStampPaint::KindOfName(entry.name));
        // The parent comes before the local rotation and position, so the saved position counts
        // from the joint. With no joint found, the part keeps the parent it was made with.
        if (joint) part->transform()->SetParent(joint->transform(), false);
        part->transform()->SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
        part->transform()->SetLocalPosition(entry.position);
        // The flip, collider and layer are filled in before Setup runs on them. Without a head the
        // collider is null and the layer falls back to Layers::kHead.
        paint->flipX = entry.flipX;
        paint->currentCollider = headCollider;
        paint->currentLayer = head ? head->layer() : Layers::kHead;
        paint->Setup();
        FaceStamps::faceStamps().push_back(part);
        ++loadedFaceParts;
    }
    // The collider goes back to its earlier state only after the last part has been set up.
    if (headCollider) headCollider->SetEnabled(wasEnabled);
    if (const auto& refresh = FacePartEditor::Get().refreshAllLimits) refresh();
}

namespace {
// The part's saved image read and decoded by a worker, waited for over the frames that follow.
struct ImageOnWorker {
    std::future<CharacterFiles::DecodedImage> decoding;
    // The path is moved into the lambda, so the worker holds its own copy. The explicit async
    // policy matters: a deferred task would never report ready, and the routines below would wait
    // for ever.
    explicit ImageOnWorker(std::filesystem::path path)
        : decoding(
              std::async(std::launch::async, [p = std::move(path)] { return CharacterFiles::DecodeImageFile(p); })) {}
    // A wait of zero seconds only polls, so the frame is not held up.
    bool ready() const { return decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
};
} // namespace

// The name is taken by value because the routine runs on after the caller's argument may be gone.
engine::Routine LoadCharacter::LoadPaintLayer(std::string part) {
    ++pendingLayers;
    ImageOnWorker image(CharacterFiles::Folder() / CharacterFiles::PaintFileName(part));
    // At least one frame passes even when the worker finishes at once.
    do co_await engine::NextFrame();
    while (!image.ready());
    // The future is ready here, so get() does not block; it can be called only once. The texture
    // is made here, not on the worker.
    ApplyPaintLayer(part, CharacterFiles::ImageTexture(image.decoding.get()));
    --pendingLayers;
}

engine::Routine LoadCharacter::LoadStampLayer(std::string part) {
    ++pendingLayers;
    ImageOnWorker image(CharacterFiles::Folder() / CharacterFiles::StampsFileName(part));
    do co_await engine::NextFrame();
    while (!image.ready());
    ApplyStampLayer(part, CharacterFiles::ImageTexture(image.decoding.get()));
    --pendingLayers;
}

bool LoadCharacter::RestorePaintLayer(const std::string& part) {
    return ApplyPaintLayer(part,
                           CharacterFiles::ReadImage(CharacterFiles::Folder() / CharacterFiles::PaintFileName(part)));
}

bool LoadCharacter::RestoreStampLayer(const std::string& part) {
    return ApplyStampLayer(part,
                           CharacterFiles::ReadImage(CharacterFiles::Folder() / CharacterFiles::StampsFileName(part)));
}

bool LoadCharacter::ApplyPaintLayer(const std::string& part, const engine::Ref<engine::Texture2D>& image) {
    if (!image) return false; // missing or damaged: the authored paint stays
    auto object = engine::GameObject::Find(part);
    auto renderer = object ? object->GetComponent<engine::Renderer>() : nullptr;
    auto material = renderer ? renderer->material() : nullptr;
    if (!material) return false;
    auto authored = material->GetTexture("_MainTex");
    const int w = authored ? authored->width() : image->width();
    const int h = authored ? authored->height() : image->height();
    auto layer = CharacterFiles::ScaledTo(image, w, h);
    if (!layer) return false;
    layer->SetName(part + "_paint");
    layer->Apply(false);
    // The material gets a new texture and the authored one is not written to. A later restore
    // takes its size from this layer.
    material->SetTexture("_MainTex", layer);
    return true;
}

// Unlike the paint, the stickers are drawn into the layer the part already has, so whatever holds
// that layer stays valid.
bool LoadCharacter::ApplyStampLayer(const std::string& part, const engine::Ref<engine::Texture2D>& image) {
    if (!image) return false; // missing or damaged: the layer stays clear
    auto object = engine::GameObject::Find(part);
    auto layer = object ? StampLayerOf(*object) : nullptr;
    if (!layer) return false;
    image->Apply(false);
    engine::Graphics::Blit(image, layer); // scaled to the layer's size
    return true;
}

void RegisterLoadCharacter() { engine::TypeRegistry::Register<LoadCharacter>(); }

} // namespace Dolbo
