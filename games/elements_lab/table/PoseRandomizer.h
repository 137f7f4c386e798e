// PoseRandomizer: gives the creature a random face pose for a photo (a clip frozen between a fifth
// and four fifths of its length) and, one time in four, tilts the main camera by 3 degrees to
// one side or the other. Clips named in unwantedAnimations are never picked.
#pragma once

#include "games/elements_lab/Export.h"

#include "games/elements_lab/kit/SingleBehaviour.h"

#include <string>
#include <vector>

namespace Zintra {

class GAMES_ELEMENTS_LAB_API PoseRandomizer : public SingleBehaviour<PoseRandomizer> {
public:
    std::vector<std::string> unwantedAnimations;

    void RandomizeBlobPose(const std::vector<std::string>& animationClipNames);
};

} // namespace Zintra
