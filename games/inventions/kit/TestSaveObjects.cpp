// The save test records in XML, through pugixml, written atomically.
#include "games/inventions/kit/TestSaveObjects.h"

#include "engine/io/AtomicFile.h"

#include <pugixml.hpp>

#include <charconv>
#include <limits>
#include <sstream>

namespace Tinkra::Scripts::Testing {

namespace {

// Turns the records into XML text and back, with file access as a thin layer around it: Save
// writes what ToXml gives, and Load hands the bytes it read to FromXml. The element names serve
// both directions, so files already written depend on them. A failure comes back as none or false
// with its reason passed through SetWhy, and a failed read gives no partial container.
constexpr const char* kContainer = "TestSaveObjectContainer";
constexpr const char* kList = "testObjects";
constexpr const char* kRecord = "TestSaveObject";

// The reason is optional for every caller; with a null pointer the text is dropped.
void SetWhy(std::string* why, std::string text) {
    if (why) *why = std::move(text);
}

// A whole 32-bit number, optionally signed, nothing else but surrounding blanks.
bool ReadInt32(std::string_view text, int32_t& out) {
    while (!text.empty() &&
           (text.front() == ' ' || text.front() == '\n' || text.front() == '\t' || text.front() == '\r'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\n' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    // from_chars takes a minus sign but no plus, so a leading plus is removed first: " +12 " reads
    // as 12.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // Requiring the parse to stop at the end refuses "12a". A number beyond 32 bits, such as
    // 2147483648, comes back with an error code, and a text of blanks alone is empty by now and
    // fails too.
    return ec == std::errc() && ptr == end && !text.empty();
}

} // namespace

std::string TestSaveObjectContainer::ToXml() const {
    pugi::xml_document doc;
    auto declaration = doc.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    auto list = doc.append_child(kContainer).append_child(kList);
    for (const TestSaveObject& o : testObjects) {
        auto record = list.append_child(kRecord);
        record.append_child("name").text().set(o.name.c_str());
        record.append_child("someValue").text().set(o.someValue);
    }
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

std::optional<TestSaveObjectContainer> TestSaveObjectContainer::FromXml(std::string_view text, std::string* why) {
    pugi::xml_document doc;
    // The added flag keeps a text made only of blanks when it is the sole child of its element, so
    // a name of spaces survives the round trip; the default parse would drop it.
    const auto parsed = doc.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single,
                                        pugi::encoding_utf8);
    if (!parsed) {
        SetWhy(why, std::string("not XML: ") + parsed.description() + " at byte " + std::to_string(parsed.offset));
        return std::nullopt;
    }
    const auto root = doc.document_element();
    if (std::string_view(root.name()) != kContainer) {
        SetWhy(why, std::string("a document of another type: ") + root.name());
        return std::nullopt;
    }
    TestSaveObjectContainer container;
    // A missing list is a null node without children, so the loop does not run and an empty
    // container is returned, not a failure.
    for (auto record : root.child(kList).children()) {
        // Text can stand here as well, such as the lone blanks inside an otherwise empty list,
        // which the parse flag keeps.
        if (record.type() != pugi::node_element) continue;
        if (std::string_view(record.name()) != kRecord) {
            SetWhy(why, std::string("an entry that is no record: ") + record.name());
            return std::nullopt;
        }
        TestSaveObject o;
        // A record without a name element reads as one with an empty name.
        o.name = record.child("name").text().as_string();
        const auto value = record.child("someValue");
        // An absent someValue leaves the default 0, but an element that is present and empty fails
        // the whole read.
        if (value && !ReadInt32(value.text().as_string(), o.someValue)) {
            SetWhy(why, "a record whose someValue is no 32-bit number");
            return std::nullopt;
        }
        container.testObjects.push_back(std::move(o));
    }
    return container;
}

bool TestSaveObjectContainer::Save(const std::filesystem::path& path, std::string* why) const {
    const auto result = engine::AtomicFile::Write(path, ToXml());
    if (!result.ok()) SetWhy(why, result.error());
    return result.ok();
}

std::optional<TestSaveObjectContainer> TestSaveObjectContainer::Load(const std::filesystem::path& path,
                                                                     std::string* why) {
    std::string bytes;
    const auto result = engine::AtomicFile::Read(path, bytes);
    if (!result.ok()) {
        SetWhy(why, result.error());
        return std::nullopt;
    }
    return FromXml(bytes, why);
}

} // namespace Tinkra::Scripts::Testing
