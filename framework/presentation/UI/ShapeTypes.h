// The choices of the shape graphics and their outlines.
#pragma once

#include <cstdint>

namespace VumoUI {

// None draws nothing.
enum class FillType : int32_t { None = 0, Fill = 1 };
// Outer: a band outside the shape's edge; Inner: a band inside it.
enum class OutlineType : int32_t { None = 0, Outer = 1, Inner = 2 };
enum class EdgeType : int32_t { Top = 0, Left = 1, Bottom = 2, Right = 3 };

} // namespace VumoUI
