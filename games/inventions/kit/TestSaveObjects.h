// The developer's save test records and their XML: a TestSaveObjectContainer of TestSaveObject
// records (a name, a number, an object reference that is never set and so never written), as the
// SaveWorld harness writes them to "testSave.xml" and reads them back:
//
//   <?xml version="1.0" encoding="utf-8"?>
//   <TestSaveObjectContainer>
//     <testObjects>
//       <TestSaveObject><name>jkgdsahfhfasjkl</name><someValue>12</someValue></TestSaveObject>
//     </testObjects>
//   </TestSaveObjectContainer>
//
// Reading gives none for a document of another type, and for one that does not parse or holds a
// record it cannot read, saying why; nothing thrown reaches the frame.
#pragma once

#include "games/inventions/Export.h"

#include "engine/core/GameObject.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tinkra::Scripts::Testing {

struct TestSaveObject {
    std::string name;
    int32_t someValue = 0;
    engine::Ref<engine::GameObject> g;
    bool operator==(const TestSaveObject& o) const { return name == o.name && someValue == o.someValue; }
};

struct GAMES_INVENTIONS_API TestSaveObjectContainer {
    std::vector<TestSaveObject> testObjects;

    std::string ToXml() const;
    // None for another type or a damaged document; `why` (when given) says what was wrong.
    static std::optional<TestSaveObjectContainer> FromXml(std::string_view text, std::string* why = nullptr);
    // Written whole or not at all (the old file stays); false with `why` on failure.
    bool Save(const std::filesystem::path& path, std::string* why = nullptr) const;
    static std::optional<TestSaveObjectContainer> Load(const std::filesystem::path& path, std::string* why = nullptr);
};

} // namespace Tinkra::Scripts::Testing
