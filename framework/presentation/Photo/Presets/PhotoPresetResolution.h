// PhotoPresetResolution: the two photo sizes of the presets: High 1024 and Low 512 pixels square.
#pragma once

#include <cstdint>

namespace VumoPhoto::Presets {

enum class PhotoPresetResolution : int32_t { High = 0, Low = 1 };

class PhotoPresetResolutionExtensions {
public:
    static int GetWidth(PhotoPresetResolution resolution) {
        return resolution == PhotoPresetResolution::High ? 1024 : 512;
    }
    static int GetHeight(PhotoPresetResolution resolution) {
        return resolution == PhotoPresetResolution::High ? 1024 : 512;
    }
};

} // namespace VumoPhoto::Presets
