// The editor's sounds, filled from the game's content while the editor scene is built. The content
// lists them in Manifests/Sounds.json:
//   "lists"            the character's sound lists by field name, each an array of takes
//                      (Audio/Animation3D/<list>/<list>_<k>.ogg), one drawn when a row's sound is due
//   "userInteraction"  the controller's interface clips by field name (Audio/UserInteraction/...)
//   "music"            the editor's music (Audio/Music/EditorMusic.tune)
// The fields to fill are the code's own (every list the catalogue declares, every interface clip
// the controller has), so a sound the content forgot shows as missing rather than passing unseen.
// A missing or unreadable sound is logged once and left out: that list is shorter (an empty one
// keeps its rows silent), that clip stays empty (its moment plays nothing). Decoding all of them
// takes a few hundred milliseconds, so the scene's load spreads it over the editor's first frames.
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
#include "engine/core/Routine.h"
#include "engine/core/TextAsset.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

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

// The loads one list calls for, in the order they run: the music, the interface's clips, then the
// character's takes. Planning reads the list, tells what it does not name, empties the lists it
// fills and keeps the music from starting by itself; each load decodes one sound into its place.
struct SoundLoads {
    explicit SoundLoads(EditorSoundsFilled& filled) : fill(filled) {}
    SoundFiller fill;
    std::vector<std::function<void(SoundFiller&)>> loads;
};

void PlanSoundLoads(const nlohmann::json& manifest, const Ref<GameObject>& ui, const Ref<GameObject>& character,
                    SoundLoads& plan) {
    SoundFiller& fill = plan.fill;
    auto controller = ui ? ui->GetComponent<UserInteraction>() : nullptr;

    // The music, on the scene's "Music" source. Only the controller starts it, as it wakes and when
    // the music preference allows (a source that played on waking would start it even when the
    // preference is off, at volume 0); when the controller has already woken with this source
    // unheard, it is started here as it would have been.
    auto musicObject = GameObject::Find("Music");
    if (auto music = musicObject ? musicObject->GetComponent<engine::AudioSource>() : nullptr) {
        music->SetPlayOnAwake(false);
        if (const nlohmann::json* entry = fill.Entry(manifest, nullptr, "music"))
            plan.loads.push_back([music, controller, entry = *entry](SoundFiller& f) {
                if (!music) return;
                music->SetClip(f.Clip(entry, "the editor's music"));
                if (controller && controller->musicSource == music && music->clip() && music->volume() > 0.0f &&
                    !music->isPlaying())
                    music->Play();
            });
    }

    // The interface's clips.
    if (controller)
        for (const InterfaceClipField& field : kInterfaceClipFields)
            if (const nlohmann::json* entry = fill.Entry(manifest, "userInteraction", field.name))
                plan.loads.push_back([controller, field, entry = *entry](SoundFiller& f) {
                    if (controller) (*controller).*field.field = f.Clip(entry, field.name);
                });

    // The character's lists: each take that loads, in the list's order. The catalogue's rows share
    // the lists, so takes that arrive later still reach them.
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
                plan.loads.push_back([list, field, take](SoundFiller& f) {
                    if (auto clip = f.Clip(take, field)) list->push_back(clip);
                });
        }
    }
}

// Runs the loads from the next frame on, as many a frame as fit in the budget (at least one).
engine::Routine RunSoundLoads(std::shared_ptr<EditorSoundsFilled> filled, std::shared_ptr<SoundLoads> plan) {
    constexpr auto kFrameBudget = std::chrono::microseconds(4000);
    size_t next = 0;
    while (next < plan->loads.size()) {
        co_await engine::NextFrame();
        const auto start = std::chrono::steady_clock::now();
        do plan->loads[next++](plan->fill);
        while (next < plan->loads.size() && std::chrono::steady_clock::now() - start < kFrameBudget);
    }
    (void)filled; // kept alive for the filler's counts
}

nlohmann::json ReadSoundsManifest(std::string_view text) {
    auto manifest = nlohmann::json::parse(text, nullptr, false);
    if (!manifest.is_object())
        engine::Debug::LogWarning(std::string("The editor's sound list does not read (") + kSoundsManifest +
                                  "): the editor stays silent");
    return manifest;
}

} // namespace

EditorSoundsFilled LoadEditorSounds(const Ref<GameObject>& ui, const Ref<GameObject>& character,
                                    std::string_view manifestText) {
    EditorSoundsFilled filled;
    const auto manifest = ReadSoundsManifest(manifestText);
    if (!manifest.is_object()) {
        ++filled.missing;
        return filled;
    }
    SoundLoads plan(filled);
    PlanSoundLoads(manifest, ui, character, plan);
    for (auto& load : plan.loads) load(plan.fill);
    return filled;
}

bool LoadEditorSounds(const Ref<GameObject>& ui, const Ref<GameObject>& character) {
    auto text = SoundContent<engine::TextAsset>(kSoundsManifest);
    if (!text) {
        engine::Debug::LogWarning(std::string("The editor's sounds are not at hand (no ") + kSoundsManifest +
                                  "): the editor stays silent");
        return false;
    }
    const auto manifest = ReadSoundsManifest(text->text());
    if (!manifest.is_object()) return false;
    auto filled = std::make_shared<EditorSoundsFilled>();
    auto plan = std::make_shared<SoundLoads>(*filled);
    PlanSoundLoads(manifest, ui, character, *plan);
    // The loads run on the character's catalogue, or the music's source, and end with it.
    engine::Ref<engine::Component> host;
    if (character) host = character->GetComponent<Animation3D>();
    if (!host || !host->gameObject()->activeInHierarchy())
        if (auto music = GameObject::Find("Music")) host = music->GetComponent<engine::AudioSource>();
    if (host && host->StartCoroutine(RunSoundLoads(filled, plan))) return true;
    for (auto& load : plan->loads) load(plan->fill);
    return true;
}

} // namespace Dolbo
