// The editor's sounds, filled from the game's content while the editor scene is built. The content
// lists them in Manifests/Sounds.json:
//   "lists"            the character's sound lists by field name, each an array of takes
//                      (Audio/Animation3D/<list>/<list>_<k>.ogg), one drawn when a row's sound is due
//   "userInteraction"  the controller's interface clips by field name (Audio/UserInteraction/...)
//   "music"            the editor's music (Audio/Music/EditorMusic.tune)
// The fields to fill are the code's own (every list the catalogue declares, every interface clip
// the controller has), so a sound the content forgot shows as missing rather than passing unseen.
// A missing or unreadable sound is logged once and left out: that list is shorter (an empty one
// keeps its rows silent), that clip stays empty (its moment plays nothing).
#include "games/character_maker/scenes/GameScenes.h"

#include "games/character_maker/character/Animation3D.h"
#include "games/character_maker/editor/UserInteraction.h"

#include "framework/core/Resources/ResourceReferenceLoader.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/AssetBundle.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TextAsset.h"

#include <nlohmann/json.hpp>

#include <set>
#include <string>

namespace Dolbo {

using engine::AudioClip;
using engine::GameObject;
using engine::Ref;

namespace {

constexpr const char* kSoundsManifest = "Manifests/Sounds.json";
constexpr const char* kSoundsBundleFolder = "Assets/Games/Dolbo/Content/_Resources_/";

// The controller's interface clips by the names the content gives them.
struct InterfaceClipField {
    const char* name;
    Ref<AudioClip> UserInteraction::*field;
};
constexpr InterfaceClipField kInterfaceClipFields[] = {
    {"palettebOpenClip", &UserInteraction::palettebOpenClip},
    {"palettebCloseClip", &UserInteraction::palettebCloseClip},
    {"toolsBGInClip", &UserInteraction::toolsBGInClip},
    {"toolsBGOutClip", &UserInteraction::toolsBGOutClip},
    {"toolsButtonsInClip", &UserInteraction::toolsButtonsInClip},
    {"toolsButtonsOutClip", &UserInteraction::toolsButtonsOutClip},
    {"toolsPapersInClip", &UserInteraction::toolsPapersInClip},
    {"toolsPapersOutClip", &UserInteraction::toolsPapersOutClip},
    {"charTapClip", &UserInteraction::charTapClip},
    {"stickerJump", &UserInteraction::stickerJump},
    {"menuButtonClip", &UserInteraction::menuButtonClip},
    {"colorPickerButtonClip", &UserInteraction::colorPickerButtonClip},
    {"facepartTakeClip", &UserInteraction::facepartTakeClip},
    {"facepartTake2Clip", &UserInteraction::facepartTake2Clip},
    {"facepartAwayClip", &UserInteraction::facepartAwayClip},
    {"stampTakeClip", &UserInteraction::stampTakeClip},
    {"cameraClip", &UserInteraction::cameraClip},
    {"buttonUpClip", &UserInteraction::buttonUpClip},
};

// An asset of the game by its scoped path: through the game's scope, or from the loaded bundles by
// its full path; null when there is none.
template <class T>
Ref<T> SoundContent(const std::string& scopedPath) {
    Ref<T> asset;
    if (auto reference = VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference(scopedPath))
        if (auto request = VumoCore::Resources::ResourceReferenceLoader::Load<T>(reference))
            asset = request->template assetAs<T>();
    for (const auto& bundle : engine::AssetBundle::GetAllLoadedAssetBundles())
        if (!asset && bundle && bundle->isLoaded()) asset = bundle->LoadAsset<T>(kSoundsBundleFolder + scopedPath);
    return asset;
}

// One load's clips and what it missed, each miss told once.
class SoundFiller {
public:
    explicit SoundFiller(EditorSoundsFilled& filled) : m_Filled(filled) {}

    // The clip under a manifest entry; null (told once) when the entry is no path or the content
    // has no sound there.
    Ref<AudioClip> Clip(const nlohmann::json& entry, const std::string& forWhat) {
        if (!entry.is_string() || entry.get<std::string>().empty()) {
            Miss("Sound entry for " + forWhat + " is not a path in " + kSoundsManifest);
            return nullptr;
        }
        const std::string path = entry.get<std::string>();
        auto clip = SoundContent<AudioClip>(path);
        if (clip) ++m_Filled.clips;
        else Miss("Sound missing: " + path);
        return clip;
    }

    // The manifest's entry for a field (in its `group`, or at the top without one); told when there
    // is none, once for a group that is missing as a whole.
    const nlohmann::json* Entry(const nlohmann::json& manifest, const char* group, const std::string& field) {
        const nlohmann::json* within = &manifest;
        if (group) {
            const auto g = manifest.find(group);
            if (g == manifest.end() || !g->is_object()) {
                Miss(std::string("No table \"") + group + "\" of sounds in " + kSoundsManifest);
                return nullptr;
            }
            within = &*g;
        }
        const auto e = within->find(field);
        if (e != within->end()) return &*e;
        Miss("No sound listed for " + field + " in " + kSoundsManifest);
        return nullptr;
    }

    // A sound left out; each line is logged once however often it comes up.
    void Miss(const std::string& line) {
        ++m_Filled.missing;
        if (m_Told.insert(line).second) engine::Debug::LogWarning(line);
    }

private:
    EditorSoundsFilled& m_Filled;
    std::set<std::string> m_Told;
};

} // namespace

EditorSoundsFilled LoadEditorSounds(const Ref<GameObject>& ui, const Ref<GameObject>& character,
                                    std::string_view manifestText) {
    EditorSoundsFilled filled;
    const auto manifest = nlohmann::json::parse(manifestText, nullptr, false);
    if (!manifest.is_object()) {
        engine::Debug::LogWarning(std::string("The editor's sound list does not read (") + kSoundsManifest +
                                  "): the editor stays silent");
        ++filled.missing;
        return filled;
    }
    SoundFiller fill(filled);

    // The character's lists: each take that loads, in the manifest's order.
    if (auto catalogue = character ? character->GetComponent<Animation3D>() : nullptr) {
        for (std::string_view name : Animation3D::SoundListNames()) {
            const std::string field(name);
            auto list = catalogue->SoundList(name);
            const nlohmann::json* takes = fill.Entry(manifest, "lists", field);
            if (!list || !takes) continue;
            list->clear();
            if (!takes->is_array()) {
                fill.Miss("Sound list " + field + " is not a list of takes in " + kSoundsManifest);
                continue;
            }
            for (const auto& take : *takes)
                if (auto clip = fill.Clip(take, field)) list->push_back(clip);
        }
    }

    // The interface's clips.
    auto controller = ui ? ui->GetComponent<UserInteraction>() : nullptr;
    if (controller)
        for (const InterfaceClipField& f : kInterfaceClipFields)
            if (const nlohmann::json* entry = fill.Entry(manifest, "userInteraction", f.name))
                (*controller).*f.field = fill.Clip(*entry, f.name);

    // The music, on the scene's "Music" source. Only the controller starts it, as it wakes and when
    // the music preference allows (a source that played on waking would start it even when the
    // preference is off, at volume 0); when the controller has already woken with this source
    // unheard, it is started here as it would have been.
    auto musicObject = GameObject::Find("Music");
    auto music = musicObject ? musicObject->GetComponent<engine::AudioSource>() : nullptr;
    if (music) {
        music->SetPlayOnAwake(false);
        if (const nlohmann::json* entry = fill.Entry(manifest, nullptr, "music"))
            music->SetClip(fill.Clip(*entry, "the editor's music"));
        if (controller && controller->musicSource == music && music->clip() && music->volume() > 0.0f &&
            !music->isPlaying())
            music->Play();
    }
    return filled;
}

EditorSoundsFilled LoadEditorSounds(const Ref<GameObject>& ui, const Ref<GameObject>& character) {
    auto text = SoundContent<engine::TextAsset>(kSoundsManifest);
    if (!text) {
        engine::Debug::LogWarning(std::string("The editor's sounds are not at hand (no ") + kSoundsManifest +
                                  "): the editor stays silent");
        return {0, 1};
    }
    return LoadEditorSounds(ui, character, text->text());
}

} // namespace Dolbo
