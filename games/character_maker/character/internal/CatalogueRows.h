// The catalogue's rows as data: for each of the 83 entries (declaration order) its slot and its
// rows, each row with its clip, cross-fade, eye and mouth tracks and its sound. Animation3D builds
// the live rows from it; nothing else reads it.
#pragma once

#include "games/character_maker/character/Animation3D.h"

#include <memory>
#include <vector>

namespace Dolbo::catalogue_rows {

struct Key {
    Expressions expression;
    float time;
};

using SoundField = std::shared_ptr<AudioClipList> Animation3D::*;

struct RowSpec {
    const char* clip;
    float fadeTime;
    std::vector<Key> eyes;
    std::vector<Key> mouth;
    // Null for a silent row.
    SoundField sound;
    float soundDelay;
    bool isVoiceSound;
};

struct EntrySpec {
    Animation3D::Entry entry;
    std::vector<RowSpec> rows;
};

// The 83 entries in declaration order.
const std::vector<EntrySpec>& Entries();

struct SoundFieldName {
    std::string_view name;
    SoundField field;
};
// The 55 sound lists in the order the scene sets them.
const std::vector<SoundFieldName>& SoundFields();

} // namespace Dolbo::catalogue_rows
