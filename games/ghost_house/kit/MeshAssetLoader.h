// MeshAssetLoader: the game's animations by name. "Ghost_Idle" is the scoped resource
// "MeshAnimations/Ghost_Idle.asset" of the game's asset scope, a "Wispen.MeshAnimationAsset" the
// animation tool writes: the frames' meshes by asset path, the duration, sounds bound to frames
// and the collider outline of each frame. A loaded animation is kept (one object per name) until
// the game is left, so every animator and player may hold it by pointer.
#pragma once

#include "games/ghost_house/Export.h"

#include "games/ghost_house/kit/MeshAnimator.h"

#include "engine/core/ScriptableObject.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Transform;
}

namespace Wispen {

class AnimateQueued;

// The stored form of a mesh animation; the frames' meshes and sounds are loaded by Resolve.
class GAMES_GHOST_HOUSE_API MeshAnimationAssetObject : public engine::ScriptableObject {
public:
    MeshAnimationAsset asset;
    // A frame asset as stored: its mesh by asset link ("" for an empty frame).
    struct FrameLink {
        engine::Vector2 anchorPoint{0.0f}, contentSize{0.0f};
        bool isOpaque = false;
        std::string mesh;
    };
    std::vector<FrameLink> frameLinks;                                // "m_Meshes"
    std::vector<std::string> meshLinks;                               // "m_MeshMeshes"
    bool hasAudio = false;                                            // "m_Audio"
    std::vector<std::pair<int, std::vector<std::string>>> soundLinks; // its bindings, in stored order

    void Deserialize(const nlohmann::json& json) override;
    // Loads every frame's mesh and the frames' sounds (once). A frame whose mesh cannot be loaded
    // makes the whole animation unusable: false, with the reason in `error`.
    bool Resolve(std::string& error);

private:
    bool m_Resolved = false;
    bool m_Usable = false;
};

struct GAMES_GHOST_HOUSE_API MeshAssetLoader {
    static constexpr const char* kScope = "Wispen";

    // "MeshAnimations/" + name + ".asset".
    static std::string ScopedPath(const std::string& animationString);
    // The animation, loaded once; null when the scope has no such entry or it is not a usable
    // mesh animation.
    static const MeshAnimationAsset* LoadAnimationAsset(const std::string& animationString);
    // Whether the scope has the entry; nothing is loaded.
    static bool AnimationExists(const std::string& animationString);
    // A queued player of the loaded animation on the owner's animators, not looping.
    static std::unique_ptr<AnimateQueued> LoadAnimateQueued(const std::string& animationString,
                                                            engine::Transform* myTransform);
    // Several names at once; names that do not load are left out.
    static std::vector<const MeshAnimationAsset*> LoadAll(const std::vector<std::string>& names);

    // Makes sure the game's asset scope is loaded (the shell loads it on entry; a game opened
    // directly by scene name loads it here and lets it go again in ReleaseAll).
    static void EnsureScope();
    // Forgets every loaded animation (when the game is left).
    static void ReleaseAll();
    static int loadedCount();
};

} // namespace Wispen
