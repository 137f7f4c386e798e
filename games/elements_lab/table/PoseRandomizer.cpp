// Random face poses for the booth's photos (PoseRandomizer.h).
#include "games/elements_lab/table/PoseRandomizer.h"

#include "games/elements_lab/creature/BlobController.h"
#include "games/elements_lab/creature/BlobFaceController.h"

#include "engine/anim/Animation.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

#include <algorithm>

namespace Zintra {

// Filters the clip names, freezes the face on a random one of those left, then sets the main
// camera's roll. The two halves are independent: with no creature or no wanted clip the face is
// left alone, but the camera is still set.
void PoseRandomizer::RandomizeBlobPose(const std::vector<std::string>& names) {
    std::vector<std::string> wanted;
    for (const auto& name : names)
        if (std::find(unwantedAnimations.begin(), unwantedAnimations.end(), name) == unwantedAnimations.end())
            wanted.push_back(name);
    auto creature = BlobController::Instance();
    auto face = creature ? creature->Face() : nullptr;
    if (!wanted.empty() && face) {
        // The upper bound is the list's size, one past the last index, so three clips draw 0, 1 or
        // 2.
        const std::string& clip =
            wanted[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(wanted.size())))];
        const auto& animation = face->BlobFaceAnimation();
        if (animation)
            if (auto* state = animation->GetState(clip)) {
                // A clip of 2 seconds is frozen somewhere from 0.4 to 1.6 seconds.
                const float time = state->length() * engine::Random::Range(0.2f, 0.8f);
                face->ForcePlayAnimationAtTime(clip, time);
                engine::Debug::Log("forcing animation to " + clip + " at " + std::to_string(time));
            }
    }
    if (auto main = engine::Camera::main()) {
        // The untilted case sets the rotation too, which undoes a tilt left by an earlier photo.
        if (engine::Random::Range(0, 4) != 0) main->transform()->SetLocalRotation(engine::Quat::identity);
        else
            main->transform()->SetLocalRotation(
                engine::Quat::Euler(0.0f, 0.0f, engine::Random::Range(0, 2) == 0 ? 3.0f : -3.0f));
    }
}

} // namespace Zintra
