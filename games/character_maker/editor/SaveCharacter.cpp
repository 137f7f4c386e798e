// Saving the body part whose zoomed view was left: paint at once, stickers at the end of the
// frame, the face parts for the head; the sticker layer read back without waiting for the GPU, the
// images encoded off the main thread, every file written atomically, and nothing left unwritten
// when the app quits or pauses.
#include "games/character_maker/editor/SaveCharacter.h"

#include "games/character_maker/character/FaceStampPaint.h"
#include "games/character_maker/editor/CharacterFiles.h"
#include "games/character_maker/editor/FaceStamps.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MessageTable.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeOf.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

#include <algorithm>

namespace Dolbo {
namespace {

engine::Ref<engine::Material> PartMaterial(const engine::GameObject& part) {
    auto renderer = part.GetComponent<engine::Renderer>();
    return renderer ? renderer->material() : nullptr;
}

} // namespace

engine::Ref<engine::Texture2D> PaintLayerOf(const engine::GameObject& part) {
    auto material = PartMaterial(part);
    return material ? material->GetTexture("_MainTex").As<engine::Texture2D>() : nullptr;
}

engine::Ref<engine::RenderTexture> StampLayerOf(const engine::GameObject& part) {
    auto material = PartMaterial(part);
    return material ? material->GetTexture("_Current").As<engine::RenderTexture>() : nullptr;
}

void SaveCharacter::Save(const std::string& part) {
    engine::Debug::Log("Save!");
    if (part == "Head") SaveFaceParts();
    for (const std::string& each : PartsOf(part)) SaveTextures(each);
}

std::vector<std::string> SaveCharacter::PartsOf(const std::string& word) {
    if (word == "Legs") return {"LegL", "LegR"};
    return {word};
}

void SaveCharacter::SaveTextures(const std::string& part) {
    SavePaintTexture(part);
    // Quitting or pausing, no frame may follow: the drawing is done, the layer is read now.
    if (engine::Application::isQuitting() || engine::Application::isPaused()) {
        std::erase(m_PendingStamps, part);
        WriteStampsNow(part);
        CharacterFiles::FinishWrites();
        return;
    }
    if (std::find(m_PendingStamps.begin(), m_PendingStamps.end(), part) != m_PendingStamps.end()) return;
    m_PendingStamps.push_back(part);
    StartCoroutine(SaveStampsTexture(part));
}

bool SaveCharacter::SavePaintTexture(const std::string& part) {
    auto object = engine::GameObject::Find(part);
    auto paint = object ? PaintLayerOf(*object) : nullptr;
    if (!paint || !paint->isReadable()) return false;
    return CharacterFiles::QueueImage(CharacterFiles::Folder() / CharacterFiles::PaintFileName(part), *paint);
}

engine::Routine SaveCharacter::SaveStampsTexture(std::string part) {
    // This frame's drawing into the sticker layer is complete only at its end.
    co_await engine::WaitForEndOfFrame();
    // Written already when the app quit or paused in between.
    if (std::find(m_PendingStamps.begin(), m_PendingStamps.end(), part) == m_PendingStamps.end()) co_return;
    std::erase(m_PendingStamps, part);
    WriteStampsNow(part);
}

void SaveCharacter::WritePendingStamps() {
    const auto parts = std::move(m_PendingStamps);
    m_PendingStamps.clear();
    for (const std::string& part : parts) WriteStampsNow(part);
}

void SaveCharacter::OnApplicationQuit() {
    WritePendingStamps();
    CharacterFiles::FinishWrites();
}

void SaveCharacter::OnApplicationPause(bool paused) {
    if (!paused) return;
    WritePendingStamps();
    CharacterFiles::FinishWrites();
}

void SaveCharacter::OnDestroy() {
    // The scene goes before its frame's end: the layers are still there to read. The next load
    // waits for the writer before it reads.
    WritePendingStamps();
}

bool SaveCharacter::WriteStampsNow(const std::string& part) {
    auto object = engine::GameObject::Find(part);
    auto layer = object ? StampLayerOf(*object) : nullptr;
    if (!layer) return false; // a part without a sticker layer has no sticker image
    // A layer the way out has freed already would read as nothing: the last good image stays.
    if (!layer->IsCreated()) {
        engine::Debug::LogWarning("Save: the sticker layer of " + part + " is gone, its last image kept");
        return false;
    }
    // Read back without waiting for the GPU; the writer's worker encodes it once it is in.
    return CharacterFiles::QueueLayer(CharacterFiles::Folder() / CharacterFiles::StampsFileName(part), layer);
}

void SaveCharacter::SaveFaceParts() {
    std::vector<CharacterFiles::FacePartEntry> entries;
    for (const auto& part : FaceStamps::faceStamps()) {
        CharacterFiles::FacePartEntry entry;
        entry.name = part->name();
        entry.position = part->transform()->localPosition();
        if (auto paint = part->GetComponent<FaceStampPaint>()) entry.flipX = paint->flipX;
        entries.push_back(std::move(entry));
    }
    CharacterFiles::WriteFacePartPrefs(entries);
    // Written by the image writer's worker: the disk's wait stays out of the frame.
    CharacterFiles::QueueText(CharacterFiles::Folder() / CharacterFiles::kListingFileName,
                              CharacterFiles::ListingText(entries));
}

void RegisterSaveCharacter() {
    engine::TypeRegistry::Register<SaveCharacter>();
    engine::MessageTable::Register<SaveCharacter, const std::string&>("Save", &SaveCharacter::Save);
}

} // namespace Dolbo
