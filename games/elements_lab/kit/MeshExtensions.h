// MeshExtensions: the lab's mesh copy and scale, the games' shared ones (games/kit): Clone copies
// every channel and recomputes the bounds, Scale multiplies each vertex component by component.
#pragma once

#include "games/kit/scene/MeshExtensions.h"

namespace Zintra {

using MeshExtensions = GamesKit::Zuduze::MeshExtensions;

} // namespace Zintra
