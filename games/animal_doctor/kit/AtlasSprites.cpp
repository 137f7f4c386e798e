// The game's sprite kit (AtlasSprites.h).
#include "games/animal_doctor/kit/AtlasSprites.h"

#include "games/animal_doctor/base/Statics.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/io/ProcessState.h"

#include <unordered_map>
#include <utility>

namespace Pawlo {
namespace {

// Two process-wide tables, atlas paths by name and loaded atlases by name, feed the numbered
// frames that figures draw. AtlasLibrary::Get answers from the loaded table first and asks the
// path table only on a miss, so a path must be set before the first Get of its name.
// AtlasSpriteAnimation copies sprite references out of an atlas into its own list, which ShowFrame
// then indexes. Both tables are built on first use and emptied together with the game's statics.
std::unordered_map<std::string, std::string>& Paths() {
    static std::unordered_map<std::string, std::string> paths;
    return paths;
}

std::unordered_map<std::string, engine::Ref<engine::SpriteAtlas>>& Loaded() {
    static std::unordered_map<std::string, engine::Ref<engine::SpriteAtlas>> loaded;
    return loaded;
}

const bool kAtlasesReset = engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services,
                                                          "sprite kit: loaded atlases and atlas paths", [] {
                                                              Loaded().clear();
                                                              Paths().clear();
                                                          });

} // namespace

std::string NameOf(const engine::Component& component) {
    const engine::GameObject* go = component.gameObjectPtr();
    return go ? go->name() : std::string();
}

void AtlasLibrary::SetPath(const std::string& name, const std::string& path) { Paths()[name] = path; }

// Looks up with find, not operator[], so asking for an unknown name adds no empty entry and
// pathCount() stays as it was.
std::string AtlasLibrary::PathOf(const std::string& name) {
    auto it = Paths().find(name);
    return it == Paths().end() ? name : it->second;
}

int AtlasLibrary::pathCount() { return static_cast<int>(Paths().size()); }

void AtlasLibrary::ClearAtlasPaths() { Paths().clear(); }

void AtlasLibrary::Add(const std::string& name, const engine::Ref<engine::SpriteAtlas>& atlas) {
    // Null erases the entry instead of storing it; a stored null would make IsLoaded() answer true
    // and Get() hand out null without trying to load.
    if (atlas) Loaded()[name] = atlas;
    else Loaded().erase(name);
}

engine::Ref<engine::SpriteAtlas> AtlasLibrary::Get(const std::string& name) {
    auto it = Loaded().find(name);
    if (it != Loaded().end()) return it->second;
    const std::string path = PathOf(name);
    auto atlas = engine::Resources::Load<engine::SpriteAtlas>(path);
    // A failed load is not remembered: the next Get() of this name tries again, and logs again.
    if (!atlas) {
        engine::Debug::LogError("No sprite atlas '" + name + "' at '" + path + "'");
        return nullptr;
    }
    Loaded()[name] = atlas;
    return atlas;
}

bool AtlasLibrary::IsLoaded(const std::string& name) { return Loaded().count(name) != 0; }

int AtlasLibrary::loadedCount() { return static_cast<int>(Loaded().size()); }

void AtlasLibrary::ForgetLoadedAtlases() { Loaded().clear(); }

void AtlasSpriteAnimation::SetFrames(std::vector<engine::Ref<engine::Sprite>> frames) {
    m_Frames = std::move(frames);
    // A new list of frames gets its own single warning. The current frame number is kept, even if
    // it lies outside the new list.
    m_MissLogged = false;
}

bool AtlasSpriteAnimation::UseAtlas(const engine::Ref<engine::SpriteAtlas>& atlas, std::string_view clip) {
    if (!atlas) {
        engine::Debug::LogError("No atlas for the frames of '" + NameOf(*this) + "'");
        return false;
    }
    if (clip.empty()) {
        std::vector<engine::Ref<engine::Sprite>> frames;
        for (const std::string& name : atlas->spriteNames()) frames.push_back(atlas->GetSprite(name));
        SetFrames(std::move(frames));
        return true;
    }
    const engine::SpriteClip* found = atlas->GetClip(clip);
    if (!found) {
        engine::Debug::LogError("No sprite clip '" + std::string(clip) + "' for '" + NameOf(*this) + "'");
        return false;
    }
    SetFrames(found->frames);
    return true;
}

const engine::Ref<engine::Sprite>& AtlasSpriteAnimation::frameSprite(int frame) const {
    // Returned by reference for a number out of range, so it has to outlive the call.
    static const engine::Ref<engine::Sprite> none;
    return frame >= 0 && frame < frameCount() ? m_Frames[static_cast<size_t>(frame)] : none;
}

engine::Ref<engine::SpriteRenderer> AtlasSpriteAnimation::Target() {
    // What is found is kept in target, so later frames skip the search; while nothing is found,
    // each call searches again.
    if (!target) {
        target = GetComponent<engine::SpriteRenderer>();
        if (!target) target = GetComponentInChildren<engine::SpriteRenderer>(true);
    }
    return target;
}

bool AtlasSpriteAnimation::ShowFrame(int frame) {
    // Stored before the range check, so a miss is current too: with 4 frames, ShowFrame(4) answers
    // false and leaves currentFrame() at 4.
    m_CurrentFrame = frame;
    if (frame < 0 || frame >= frameCount()) {
        if (!m_MissLogged) {
            m_MissLogged = true;
            engine::Debug::LogWarning("Frame " + std::to_string(frame) + " of '" + NameOf(*this) +
                                      "' is not among its " + std::to_string(frameCount()) + " frames");
        }
        return false;
    }
    // A figure without a renderer draws nothing but still answers true: the result speaks only of
    // the frame number.
    if (auto renderer = Target()) renderer->SetSprite(m_Frames[static_cast<size_t>(frame)]);
    return true;
}

} // namespace Pawlo
