// The editor's catalogue slots and sound lists: for each of the shared catalogue's 83 entries
// (framework/presentation/Characters/Catalogue.h, declaration order) the static entry of
// Animation3D it fills, and the 55 sound lists by their field names. Animation3D builds the live
// rows through them; nothing else reads them.
#pragma once

#include "games/character_maker/character/Animation3D.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Dolbo::catalogue_rows {

// The 83 slots in the shared table's order.
const std::vector<Animation3D::Entry>& Slots();

using SoundField = std::shared_ptr<AudioClipList> Animation3D::*;
struct SoundFieldName {
    std::string_view name;
    SoundField field;
};
// The 55 sound lists in the order the scene sets them.
const std::vector<SoundFieldName>& SoundFields();

} // namespace Dolbo::catalogue_rows
