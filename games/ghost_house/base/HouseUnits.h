// The house's world units. The house is drawn for cameras resting at an orthographic size of 5.4;
// its tuning numbers (the zoom sizes, the victims' walking and running speeds) were set for a
// view resting at 2. Such a number is turned into house units here, by the one ratio the
// cameras and the victims share, so that a zoom frames and a victim crosses the same part of
// the view as intended.
#pragma once

namespace Wispen::HouseUnits {

// The rest half-height of the house's views, in house units.
inline constexpr float kRestSize = 5.4f;
// The rest half-height the tuning numbers were set for.
inline constexpr float kAuthoredRestSize = 2.0f;
// House units per tuning unit.
inline constexpr float kScale = kRestSize / kAuthoredRestSize;

// A length, size or speed set for the tuning view, in house units.
constexpr float Scaled(float authored) { return authored * kScale; }

} // namespace Wispen::HouseUnits
