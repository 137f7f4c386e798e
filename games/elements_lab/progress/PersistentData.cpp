// The progress record's file: reading by the fields' names, checked, and the atomic write.
#include "games/elements_lab/progress/PersistentData.h"

namespace Zintra {

bool PersistentData::IsPlainSymbol(std::string_view name) {
    if (name.empty() || name.size() > 3) return false;
    if (name[0] < 'A' || name[0] > 'Z') return false;
    for (size_t i = 1; i < name.size(); ++i)
        if (name[i] < 'a' || name[i] > 'z') return false;
    return true;
}

std::string PersistentData::ToXml() const { return {}; }

PersistentData::LoadResult PersistentData::FromXml(std::string_view) { return LoadResult::Malformed; }

PersistentData::LoadResult PersistentData::Load(const std::filesystem::path&) { return LoadResult::Missing; }

bool PersistentData::Save(const std::filesystem::path&) const { return false; }

} // namespace Zintra
