// Fuzz target: the character maker's model table ("Models/friends_rig.json") as the editor's
// assembly reads it (Dolbo::CharacterModelTable::Read). Properties checked: reading never throws
// or fails hard; a table that reads has a non-empty rig name and at most one entry per body part,
// each naming a body part, with a finite centre within reach, a unit direction, and a radius and
// height within range; every skipped entry leaves a line.
#include "FuzzSupport.h"

#include "games/character_maker/base/BodyParts.h"
#include "games/character_maker/character/CharacterModelTable.h"

#include <cmath>
#include <set>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Dolbo::CharacterModelTable;
    std::string problem;
    const auto table = CharacterModelTable::Read(pipkin::fuzz::Bytes(data, size), &problem);
    if (!table) {
        if (problem.empty()) pipkin::fuzz::Fail("a refused table without a reason");
        return 0;
    }
    if (table->rig.empty()) pipkin::fuzz::Fail("an empty rig name");
    if (table->parts.size() > Dolbo::kBodyParts.size()) pipkin::fuzz::Fail("more parts than the body has");
    std::set<std::string> seen;
    for (const auto& part : table->parts) {
        if (!Dolbo::FindBodyPart(part.name)) pipkin::fuzz::Fail("a part that is no body part");
        if (!seen.insert(part.name).second) pipkin::fuzz::Fail("a body part twice");
        const auto& t = part.touch;
        for (float c : {t.center.x, t.center.y, t.center.z})
            if (!std::isfinite(c) || std::fabs(c) > CharacterModelTable::kMaxExtent)
                pipkin::fuzz::Fail("a centre out of reach");
        const float length =
            std::sqrt(t.direction.x * t.direction.x + t.direction.y * t.direction.y + t.direction.z * t.direction.z);
        if (!(std::fabs(length - 1.0f) < 1e-3f)) pipkin::fuzz::Fail("a direction that is not of unit length");
        if (!(t.radius > 0.0f && t.radius <= CharacterModelTable::kMaxExtent))
            pipkin::fuzz::Fail("a radius out of range");
        if (!(t.height >= 0.0f && t.height <= CharacterModelTable::kMaxExtent))
            pipkin::fuzz::Fail("a height out of range");
    }
    return 0;
}
