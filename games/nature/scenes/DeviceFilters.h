// The device filters the "Main" scene authors ("Filters/<Name>.json" of the game's content, read and
// evaluated once a visit): layered water, the zoom view's quality and antialiasing, low-detail
// models in either view, the texture tiers, a small screen and the key light's shadows. A filter
// the content lacks is null, which every user reads as "not passed" (the shadow switch as "keep").
#pragma once

#include "games/kit/screen/DeviceLockFilter.h"

#include "engine/core/Ref.h"

namespace Feldra::Scenes {

struct NatureDeviceFilters {
    using Filter = engine::Ref<GamesKit::Zuduze::DeviceLockFilter>;
    Filter HighResWater, HighResZoomViewQualitySettings, Antialiasing;
    Filter UseLODOverview, UseLODZoomview;
    Filter HighResTextureLock, SuperHighResTextureLock, HighResSkyboxTextureLock;
    Filter SmallScreen, Shadows;
};

NatureDeviceFilters LoadDeviceFilters();

} // namespace Feldra::Scenes
