// The friend characters' animation catalogue as data: 83 entries in declaration order, each one
// row or a set of alternative rows (63 single rows and 20 sets, 114 rows), each row with its rig
// clip, cross-fade, eye and mouth tracks and the name of the sound list it plays, if any. The
// character maker's editor and the home menu's character preview each keep the entries in their
// own catalogue component (their own statics, their own lifetimes) and build them from this one
// table; a host without sounds (the preview) builds the rows silent.
#pragma once

#include "framework/presentation/Export.h"

#include "framework/presentation/Characters/CatalogueRow.h"

#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace VumoCharacters {

struct CatalogueKey {
    Expressions expression;
    float time;
};

struct CatalogueRowSpec {
    const char* clip;
    float fadeTime;
    std::vector<CatalogueKey> eyes;
    std::vector<CatalogueKey> mouth;
    // The host's sound list by its field name; null for a silent row.
    const char* sound;
    float soundDelay;
    bool isVoiceSound;
};

struct CatalogueEntrySpec {
    std::string_view name;
    // A set of alternative rows (indexed from 0), or a single row.
    bool isSet;
    std::vector<CatalogueRowSpec> rows;
};

// The 83 entries in declaration order.
FRAMEWORK_PRESENTATION_API const std::vector<CatalogueEntrySpec>& CatalogueEntries();

// The host's sound list for a field name (null when it has none: the row stays silent).
using CatalogueSoundLists = std::function<std::shared_ptr<const AudioClipList>(std::string_view fieldName)>;

// New rows for one entry: clip, cross-fade and both tracks; the sound, its delay and the voice flag
// only where the row names a sound and the host has that list.
FRAMEWORK_PRESENTATION_API Animations3DSet BuildCatalogueRows(const CatalogueEntrySpec& entry,
                                                              const CatalogueSoundLists& sounds);

// The distinct clip names the rows play, one per entry ("PoseArmsReaction1" for
// "PoseArmsReaction"): a rig that plays the catalogue must have every one.
FRAMEWORK_PRESENTATION_API std::span<const std::string_view> CatalogueClipNames();

} // namespace VumoCharacters
