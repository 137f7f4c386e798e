// VectorAtlasPacker: after every file is imported, the SVGs marked "as": "atlas" (VectorArt.h) are
// packed per folder and atlas name into one texture, stored under the generated asset path
// "<folder>/<atlas name>.atlas" in the members' bundle, and each member keeps only its sprite, now
// a rectangle of that texture. Packing is the vector toolkit's column packer over the members in a
// fixed order (tallest first, then by asset path), with two transparent pixels between pictures.
#pragma once

#include "tools/content_build/AssetImporters.h"
#include "tools/content_build/Diagnostics.h"

#include <vector>

namespace pipkin::content {

class ContentProject;

// The largest atlas side, in pixels.
inline constexpr int kMaxAtlasSide = 4096;

// imported[i] holds the objects of project.assets()[i] (a member's texture and sprite, as a
// vector sprite gives them); members are rewritten in place. Problems go to diagnostics.
void PackVectorAtlases(const ContentProject& project, std::vector<std::vector<ImportedObject>>& imported,
                       Diagnostics& diagnostics);

} // namespace pipkin::content
