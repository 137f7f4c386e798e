// Saving the body part whose zoomed view was left: paint at once, stickers at the end of the
// frame, the face parts for the head; every file written atomically.
#include "games/character_maker/editor/SaveCharacter.h"

#include "games/character_maker/character/FaceStampPaint.h"
#include "games/character_maker/editor/CharacterFiles.h"
#include "games/character_maker/editor/FaceStamps.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MessageTable.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeOf.h"
#include "engine/io/AtomicFile.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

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
    StartCoroutine(SaveStampsTexture(part));
}

bool SaveCharacter::SavePaintTexture(const std::string& part) {
    auto object = engine::GameObject::Find(part);
    auto paint = object ? PaintLayerOf(*object) : nullptr;
    if (!paint || !paint->isReadable()) return false;
    return CharacterFiles::WriteImage(CharacterFiles::Folder() / CharacterFiles::PaintFileName(part), *paint);
}

engine::Routine SaveCharacter::SaveStampsTexture(std::string part) {
    // This frame's drawing into the sticker layer is complete only at its end.
    co_await engine::WaitForEndOfFrame();
    WriteStampsNow(part);
}

bool SaveCharacter::WriteStampsNow(const std::string& part) {
    auto object = engine::GameObject::Find(part);
    auto layer = object ? StampLayerOf(*object) : nullptr;
    if (!layer) return false; // a part without a sticker layer has no sticker image
    const auto previous = engine::RenderTexture::active();
    engine::RenderTexture::SetActive(layer);
    engine::Texture2D image(layer->width(), layer->height(), engine::TextureFormat::ARGB32, false);
    image.ReadPixels(engine::Rect(0, 0, static_cast<float>(layer->width()), static_cast<float>(layer->height())), 0, 0,
                     false);
    engine::RenderTexture::SetActive(previous);
    return CharacterFiles::WriteImage(CharacterFiles::Folder() / CharacterFiles::StampsFileName(part), image);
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
    const std::string listing = CharacterFiles::ListingText(entries);
    if (!engine::AtomicFile::Write(CharacterFiles::Folder() / CharacterFiles::kListingFileName, listing).ok())
        engine::Debug::LogWarning("Save: the face-part listing could not be written");
}

void RegisterSaveCharacter() {
    engine::TypeRegistry::Register<SaveCharacter>();
    engine::MessageTable::Register<SaveCharacter, const std::string&>("Save", &SaveCharacter::Save);
}

} // namespace Dolbo
