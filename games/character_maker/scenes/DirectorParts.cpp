// The editor scene's animation director and drag rotation, placed and wired:
//   "Character"               the director (CharacterAnimation), its face voices filled from the
//                             content: happyClips, surprisedClips, pleasedClips
//   "Main Camera"             the drag rotation (RotationManager3D) beside the gesture router, its
//                             creaks rotateClips
//   "PitchEffectAudioSource"  the creaks' source
// and the answers the editor's parts ask of them: the editor controller's zoom, pose, reaction,
// rotation and face hooks, the pose freeze and zoom flag of every brush, the stickers' pose freeze,
// and the face parts' reaction and freeze. The sounds are listed in Manifests/DirectorSounds.json
// ({"happyClips": [paths], "surprisedClips": [...], "pleasedClips": [...], "rotateClips": [...]});
// one missing is logged once and left out, so that list is shorter (an empty one plays nothing).
#include "games/character_maker/scenes/GameScenes.h"

#include "games/character_maker/base/Game.h"
#include "games/character_maker/character/AnimControl.h"
#include "games/character_maker/character/CharacterAnimation.h"
#include "games/character_maker/editor/FaceStampPlacement.h"
#include "games/character_maker/editor/LinePaint.h"
#include "games/character_maker/editor/RotationManager3D.h"
#include "games/character_maker/editor/StampPaintBase.h"
#include "games/character_maker/editor/UserInteraction.h"

#include "framework/core/Resources/ResourceReferenceLoader.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/AssetBundle.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/TextAsset.h"
#include "engine/core/Transform.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Dolbo {

using engine::GameObject;
using engine::Ref;

namespace {

constexpr const char* kDirectorSoundsManifest = "Manifests/DirectorSounds.json";
constexpr const char* kBundleFolder = "Assets/Games/Dolbo/Content/_Resources_/";

// An asset of the game by its scoped path, through the game's scope or the loaded bundles.
template <class T>
Ref<T> Content(const std::string& scopedPath) {
    Ref<T> asset;
    if (auto reference = VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference(scopedPath))
        if (auto request = VumoCore::Resources::ResourceReferenceLoader::Load<T>(reference))
            asset = request->template assetAs<T>();
    for (const auto& bundle : engine::AssetBundle::GetAllLoadedAssetBundles())
        if (!asset && bundle && bundle->isLoaded()) asset = bundle->LoadAsset<T>(kBundleFolder + scopedPath);
    return asset;
}

// One sound to decode into its list.
struct SoundLoad {
    std::vector<Ref<engine::AudioClip>>* list;
    std::string path;
};

// Decodes the sounds one a frame from the next frame on, on the director, which holds the lists
// and ends the loads with it.
engine::Routine LoadSoundsOverFrames(engine::WeakRef<CharacterAnimation> owner,
                                     std::shared_ptr<std::vector<SoundLoad>> loads) {
    for (const SoundLoad& load : *loads) {
        co_await engine::NextFrame();
        if (!owner.Lock()) co_return;
        if (auto clip = Content<engine::AudioClip>(load.path)) load.list->push_back(clip);
        else engine::Debug::LogWarning("Sound missing: " + load.path);
    }
}

// Plans the director's and the drag rotation's sounds from the manifest's text, counting what it
// has to leave out (each logged); false when the text does not read.
bool PlanSounds(std::string_view text, CharacterAnimation& director, RotationManager3D* rotation,
                std::vector<SoundLoad>& loads, int& missing) {
    const auto manifest = nlohmann::json::parse(text, nullptr, false);
    if (!manifest.is_object()) {
        engine::Debug::LogWarning(std::string("The director's sound list does not read (") + kDirectorSoundsManifest +
                                  "): the character's voices and creaks stay silent");
        ++missing;
        return false;
    }
    const std::pair<const char*, std::vector<Ref<engine::AudioClip>>*> lists[] = {
        {"happyClips", &director.happyClips},
        {"surprisedClips", &director.surprisedClips},
        {"pleasedClips", &director.pleasedClips},
        {"rotateClips", rotation ? &rotation->rotateClips : nullptr},
    };
    for (const auto& [name, list] : lists) {
        if (!list) continue;
        list->clear();
        const auto entry = manifest.find(name);
        if (entry == manifest.end() || !entry->is_array()) {
            engine::Debug::LogWarning(std::string("No sound list ") + name + " in " + kDirectorSoundsManifest);
            ++missing;
            continue;
        }
        for (const auto& path : *entry) {
            if (path.is_string() && !path.get<std::string>().empty()) {
                loads.push_back({list, path.get<std::string>()});
            } else {
                engine::Debug::LogWarning(std::string("A sound of ") + name + " is not a path in " +
                                          kDirectorSoundsManifest);
                ++missing;
            }
        }
    }
    return true;
}

// The editor controller's, the brushes', the stickers' and the face parts' calls on the director
// and the drag rotation. Weakly held: the face parts' hooks outlive the scene until the reset.
void WireDirector(const Ref<GameObject>& root, UserInteraction& controller, const Ref<CharacterAnimation>& director,
                  const Ref<RotationManager3D>& rotation) {
    engine::WeakRef<CharacterAnimation> weak(director);
    engine::WeakRef<RotationManager3D> spin(rotation);
    auto& h = controller.hooks;
    h.isZooming = [weak] {
        auto d = weak.Lock();
        return d && d->Zooming();
    };
    h.setZooming = [weak](bool zooming) {
        if (auto d = weak.Lock()) zooming ? d->ZoomStarted() : d->ZoomEnded();
    };
    h.clearTutorial = [weak] {
        if (auto d = weak.Lock()) d->isTutorial = false;
    };
    h.resetRotation = [weak] {
        if (auto d = weak.Lock()) d->ResetRotation();
    };
    h.playCharacterPose = [weak] {
        if (auto d = weak.Lock()) d->PlayCharacterPose();
    };
    h.stopCharacterPose = [weak](GameState left) {
        if (auto d = weak.Lock()) d->StopCharacterPose(left);
    };
    h.playReaction = [weak](const std::string& part) {
        if (auto d = weak.Lock()) d->PlayReaction(part);
    };
    h.resumeAnimation = [weak] {
        if (auto d = weak.Lock()) d->ResumeAnimation();
    };
    h.resetFaceAnimation = [weak] {
        if (auto d = weak.Lock())
            if (d->animControl) d->animControl->Reset2DAnim();
    };
    h.rotateCharacter = [spin](const TFDragEvent& e) {
        if (auto r = spin.Lock()) r->Drag(e);
    };

    auto freeze = [weak](const std::string& part) {
        if (auto d = weak.Lock()) d->FreezeAnimationInPose(part);
    };
    for (const auto& brush : root->GetComponentsInChildren<LinePaint>(true)) {
        brush->hooks.freezeAnimationInPose = freeze;
        brush->hooks.isZooming = h.isZooming;
    }
    for (const auto& sticker : root->GetComponentsInChildren<StampPaintBase>(true))
        sticker->freezeAnimationInPose = freeze;

    auto& faces = FacePartEditor::Get();
    faces.playFaceReaction = [weak](const std::string& tag) {
        if (auto d = weak.Lock()) d->PlayFaceReaction(tag);
    };
    // A face part lies on the head: held in the zoomed part's pose while it is under the finger.
    faces.freezePose = [weak] {
        if (auto d = weak.Lock()) d->FreezeAnimationInPose(StampPaintBase::BodyPartForState(Game::gameState));
    };
}

// The director and the drag rotation take the character's facing as its forward axis and its
// turn as its local angle about the vertical: facing the camera (the world's backward axis) is
// (0, 180.1, 0) in the world and about 0 locally, and the arms' arcs are local angles around that.
// The model faces the world's backward axis as built, so "Character" stands on a pivot
// "CharacterStand" turned half round, and its own parts are turned back by as much: nothing moves
// in the world, but "Character"'s forward now is the model's front and its rest angle 0.
void StandCharacterForTheDirector(const Ref<GameObject>& character) {
    auto t = character->transform();
    auto parent = t->parent();
    if (parent && parent->gameObject()->name() == "CharacterStand") return;
    const engine::Quaternion halfTurn = engine::Quat::Euler(0.0f, 180.0f, 0.0f);
    std::vector<Ref<engine::Transform>> children;
    for (int i = 0; i < t->childCount(); ++i) children.push_back(t->GetChild(i));
    for (const auto& child : children) {
        child->SetLocalPosition(halfTurn * child->localPosition());
        child->SetLocalRotation(halfTurn * child->localRotation());
    }
    auto stand = GameObject::Create("CharacterStand");
    stand->transform()->SetParent(parent, false);
    stand->transform()->SetLocalPosition(t->localPosition());
    stand->transform()->SetLocalRotation(t->localRotation() * halfTurn);
    t->SetParent(stand->transform(), false);
    t->SetLocalPosition({0.0f, 0.0f, 0.0f});
    t->SetLocalRotation(engine::Quat::identity);
}

} // namespace

void PlaceDirectorParts(const Ref<GameObject>& root, const Ref<GameObject>& ui) {
    auto character = GameObject::Find("Character");
    auto director = character ? character->GetComponent<CharacterAnimation>() : nullptr;
    if (!director && character) director = character->AddComponent<CharacterAnimation>();
    auto controller = ui ? ui->GetComponent<UserInteraction>() : nullptr;
    if (!director || !controller) {
        engine::Debug::LogWarning("The editor has no character or no controller: the director is not placed");
        return;
    }

    StandCharacterForTheDirector(character);

    // The creaks' source, and the drag rotation beside the gesture router on the main camera.
    auto creak = GameObject::Create("PitchEffectAudioSource");
    creak->transform()->SetParent(root->transform(), false);
    creak->AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);
    Ref<RotationManager3D> rotation;
    if (auto camera = root->transform()->Find("Main Camera"))
        rotation = camera->gameObject()->AddComponent<RotationManager3D>();

    WireDirector(root, *controller, director, rotation);

    auto text = Content<engine::TextAsset>(kDirectorSoundsManifest);
    if (!text) {
        engine::Debug::LogWarning(std::string("The director's sounds are not at hand (no ") + kDirectorSoundsManifest +
                                  "): the character's voices and creaks stay silent");
        return;
    }
    auto loads = std::make_shared<std::vector<SoundLoad>>();
    int missing = 0;
    if (!PlanSounds(text->text(), *director, rotation.get(), *loads, missing) || loads->empty()) return;
    if (!director->StartCoroutine(LoadSoundsOverFrames(engine::WeakRef<CharacterAnimation>(director), loads)))
        for (const SoundLoad& load : *loads)
            if (auto clip = Content<engine::AudioClip>(load.path)) load.list->push_back(clip);
}

EditorSoundsFilled LoadDirectorSounds(const Ref<GameObject>& character, const Ref<GameObject>& camera,
                                      std::string_view manifestText) {
    EditorSoundsFilled filled;
    auto director = character ? character->GetComponent<CharacterAnimation>() : nullptr;
    if (!director) return filled;
    auto rotation = camera ? camera->GetComponent<RotationManager3D>() : nullptr;
    std::vector<SoundLoad> loads;
    PlanSounds(manifestText, *director, rotation.get(), loads, filled.missing);
    for (const SoundLoad& load : loads) {
        if (auto clip = Content<engine::AudioClip>(load.path)) {
            load.list->push_back(clip);
            ++filled.clips;
        } else {
            engine::Debug::LogWarning("Sound missing: " + load.path);
            ++filled.missing;
        }
    }
    return filled;
}

} // namespace Dolbo
