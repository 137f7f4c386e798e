// Wiping the character for a fresh start; the saved images stay until the parts are saved again.
#include "games/character_maker/editor/ClearCharacter.h"

#include "games/character_maker/base/BodyParts.h"
#include "games/character_maker/editor/CharacterFiles.h"
#include "games/character_maker/editor/FaceStampPlacement.h"
#include "games/character_maker/editor/FaceStamps.h"
#include "games/character_maker/editor/SaveCharacter.h"
#include "games/character_maker/editor/UserInteraction.h"

#include "engine/core/MessageTable.h"
#include "engine/core/TypeOf.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/GL.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace Dolbo {

// Resets the character in place: Start collects the body part objects, and Clear whitens their
// paint, empties their sticker layers, destroys the face parts and zeroes the stored count.
// DoTheDeed is the way in, and hands over to the outro callback when one is set. Start must have
// run first, since Clear goes through the list it fills.
void ClearCharacter::Start() {
    parts.clear();
    for (const BodyPart& part : kBodyParts)
        if (auto object = engine::GameObject::Find(part.objectName)) parts.push_back(object);
    if (!userInteraction)
        if (auto ui = engine::GameObject::Find("UI")) userInteraction = ui->GetComponent<UserInteraction>();
}

void ClearCharacter::DoTheDeed() {
    if (slideOutForNewCharacter) slideOutForNewCharacter();
    else Clear();
}

void ClearCharacter::Clear() {
    for (const auto& part : parts) {
        if (!part) continue;
        if (auto paint = PaintLayerOf(*part); paint && paint->isReadable()) {
            std::vector<engine::Color32> white(static_cast<std::size_t>(paint->width()) * paint->height(),
                                               engine::Color32(255, 255, 255, 255));
            paint->SetPixels32(white);
            paint->Apply(false);
        }
        if (auto layer = StampLayerOf(*part)) {
            // The clear acts on the active target, so each layer is made active first. It clears
            // colour only, to fully transparent.
            engine::RenderTexture::SetActive(layer);
            engine::GL::PushMatrix();
            engine::GL::Clear(false, true, engine::Color(0, 0, 0, 0));
            engine::GL::PopMatrix();
        }
    }
    // Otherwise later drawing would land in the last layer cleared.
    engine::RenderTexture::SetActive(nullptr);

    FaceStamps::CleanStaticVariables();
    // Destroyed at once and not at the end of the frame, so the parts are gone before the limits
    // are refreshed below.
    for (const char* tag : {"Eye", "Eyebrow", "Mouth", "Nose"})
        for (const auto& object : engine::GameObject::FindGameObjectsWithTag(tag))
            engine::Object::DestroyImmediate(object);
    // The menu's icons are found only while their panel is active: it is, around the refresh.
    const auto& editor = FacePartEditor::Get();
    auto panel = userInteraction ? userInteraction->panelFaceStamps : nullptr;
    // Remembered so that a panel that was closed is closed again after the refresh.
    const bool panelWasActive = panel && panel->activeSelf();
    if (panel) panel->SetActive(true);
    if (editor.refreshAllLimits) editor.refreshAllLimits();
    if (panel) panel->SetActive(panelWasActive);
    if (editor.clearStampBackups) editor.clearStampBackups();
    // With the count at 0, ReadFacePartPrefs returns nothing, though the keys of the old entries
    // remain.
    engine::PlayerPrefs::SetInt(CharacterFiles::kNumFacePartsKey, 0);
}

void RegisterClearCharacter() {
    engine::TypeRegistry::Register<ClearCharacter>();
    engine::MessageTable::Register<ClearCharacter>("DoTheDeed", &ClearCharacter::DoTheDeed);
    engine::MessageTable::Register<ClearCharacter>("Clear", &ClearCharacter::Clear);
}

} // namespace Dolbo
