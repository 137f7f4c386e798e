// The progress record's file: the document written by the fields' names, read back checked, and
// saved whole through the engine's atomic write.
#include "games/elements_lab/progress/PersistentData.h"

#include "engine/core/Debug.h"
#include "engine/io/AtomicFile.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <sstream>
#include <system_error>

namespace Zintra {

namespace {

constexpr const char* kRoot = "PersistentData";
constexpr const char* kLastUsedAttribute = "LastUsedElement";
constexpr const char* kFirstStartAttribute = "FirstStart";
constexpr const char* kResetCountAttribute = "ResetCount";
constexpr const char* kListElement = "EvolvedElements";
constexpr const char* kEntryElement = "AtomicNumber";

// XML Schema's whitespace around a simple value.
std::string_view TrimXmlSpace(std::string_view s) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

// An XML Schema boolean: "true", "false", "1" or "0".
bool ParseXmlBoolean(std::string_view text, bool& value) {
    const std::string_view s = TrimXmlSpace(text);
    if (s == "true" || s == "1") value = true;
    else if (s == "false" || s == "0") value = false;
    else return false;
    return true;
}

// An XML Schema int: an optional sign and decimal digits, within 32 bits.
bool ParseXmlInt(std::string_view text, int& value) {
    std::string_view s = TrimXmlSpace(text);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty() || s.front() == '+') return false;
    long long wide = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), wide);
    if (error != std::errc() || end != s.data() + s.size()) return false;
    if (wide < INT_MIN || wide > INT_MAX) return false;
    value = static_cast<int>(wide);
    return true;
}

// Whether the root is the record's own: its name, no prefix and no default namespace on it.
bool IsRecordRoot(const pugi::xml_node& root) {
    if (!root || std::string_view(root.name()) != kRoot) return false;
    for (const auto& attribute : root.attributes())
        if (std::string_view(attribute.name()) == "xmlns") return false;
    return true;
}

} // namespace

bool PersistentData::IsPlainSymbol(std::string_view name) {
    if (name.empty() || name.size() > 3) return false;
    if (name[0] < 'A' || name[0] > 'Z') return false;
    for (size_t i = 1; i < name.size(); ++i)
        if (name[i] < 'a' || name[i] > 'z') return false;
    return true;
}

std::string PersistentData::ToXml() const {
    pugi::xml_document doc;
    auto declaration = doc.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    auto root = doc.append_child(kRoot);
    // (the namespace declarations the platform's serializer always wrote carry no data)
    root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
    root.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
    root.append_attribute(kLastUsedAttribute) = LastUsedElement.c_str();
    root.append_attribute(kFirstStartAttribute) = HasStartedBefore ? "true" : "false";
    root.append_attribute(kResetCountAttribute) = std::to_string(ResetCount).c_str();
    auto list = root.append_child(kListElement);
    for (int number : EvolvedElements) list.append_child(kEntryElement).text() = std::to_string(number).c_str();
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

PersistentData::LoadResult PersistentData::FromXml(std::string_view xml) {
    pugi::xml_document doc;
    const auto parsed = doc.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_auto);
    if (!parsed) return LoadResult::Malformed;
    const pugi::xml_node root = doc.document_element();
    if (!IsRecordRoot(root)) return LoadResult::Malformed;

    // Read into a copy: the record changes only when the whole document is good.
    PersistentData read;
    if (auto a = root.attribute(kFirstStartAttribute))
        if (!ParseXmlBoolean(a.value(), read.HasStartedBefore)) return LoadResult::Malformed;
    if (auto a = root.attribute(kResetCountAttribute))
        if (!ParseXmlInt(a.value(), read.ResetCount)) return LoadResult::Malformed;
    if (auto a = root.attribute(kLastUsedAttribute)) read.LastUsedElement = a.value();
    if (auto list = root.child(kListElement)) {
        for (auto entry = list.child(kEntryElement); entry; entry = entry.next_sibling(kEntryElement)) {
            int number = 0;
            if (!ParseXmlInt(entry.child_value(), number)) return LoadResult::Malformed;
            // Numbers outside the table and repeats are dropped, the rest kept in order.
            if (!IsElementNumber(number)) continue;
            if (std::find(read.EvolvedElements.begin(), read.EvolvedElements.end(), number) !=
                read.EvolvedElements.end())
                continue;
            read.EvolvedElements.push_back(number);
        }
    }

    HasStartedBefore = read.HasStartedBefore;
    LastUsedElement = read.LastUsedElement.empty() ? std::string(kEmptyLastUsed) : read.LastUsedElement;
    EvolvedElements = std::move(read.EvolvedElements);
    ResetCount = read.ResetCount;
    return LoadResult::Loaded;
}

PersistentData::LoadResult PersistentData::Load(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        // (the file's name only: the data folder's path is the device's)
        engine::Debug::Log("Couldn't find file to load at path '" + path.filename().string() + "'. No big deal!");
        return LoadResult::Missing;
    }
    std::string bytes;
    const auto read = engine::AtomicFile::Read(path, bytes);
    if (!read.ok()) {
        engine::Debug::LogWarning("The progress file could not be read; the progress is kept as it is.");
        return LoadResult::Unreadable;
    }
    return FromXml(bytes);
}

bool PersistentData::Save(const std::filesystem::path& path) const {
    const auto written = engine::AtomicFile::Write(path, ToXml());
    if (written.ok()) return true;
    engine::Debug::LogWarning("The progress could not be saved; the file and the progress are kept as they were.");
    return false;
}

} // namespace Zintra
