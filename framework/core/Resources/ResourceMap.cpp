// ResourceMap: reading the built-in table's rows and indexing them by asset path and GUID.
#include "framework/core/Resources/ResourceMap.h"

#include "framework/core/Exceptions.h"
#include "framework/core/Resources/ResourceMapPlayerAdaptor.h"
#include "framework/core/Serialization/JsonFields.h"
#include "framework/core/internal/PathGuidIndex.h"

#include "engine/core/Resources.h"
#include "engine/core/TypeOf.h"
#include "engine/io/ProcessState.h"

#include <array>
#include <climits>
#include <cstdint>
#include <functional>
#include <stdexcept>

namespace VumoCore::Resources {

// Called by RegisterFrameworkCore() (framework/core/RegisterFrameworkCore.cpp).
void RegisterResourceMap() { engine::TypeRegistry::Register<ResourceMap>(); }

namespace {

// The map last loaded, held so that a release of unused assets (which the games ask for at many
// turns of their play) does not drop it: reading its table again, megabytes of rows, would cost
// the next reference load a frame. Each Instance() still asks the built-in resources, so a map of
// other built-in resources takes its place; the held one goes with the loaded assets.
engine::Ref<ResourceMap>& HeldMap() {
    static auto* held = new engine::Ref<ResourceMap>();
    return *held;
}

const bool kHeldMapReset = engine::ProcessState::Register(engine::ProcessState::Stage::Assets,
                                                          "framework: the held resource map", [] { HeldMap() = {}; });

} // namespace

engine::Ref<ResourceMap> ResourceMap::Instance() {
    auto map = engine::Resources::Load<ResourceMap>("ResourceMap");
    if (!map) throw InvalidOperationException("Could not load resource map.");
    HeldMap() = map;
    return map;
}

void ResourceMap::SetMode(ResourceMapMode) { throw InvalidOperationException(); }

bool ResourceMap::Contains(const std::string& assetGuid) { return ResourceMapPlayerAdaptor::Contains(assetGuid); }

std::string ResourceMap::GetAssetBundleName(const std::string& assetGuid) {
    return ResourceMapPlayerAdaptor::GetAssetBundleName(assetGuid);
}

std::string ResourceMap::GetAssetPath(const std::string& assetGuid) {
    return ResourceMapPlayerAdaptor::GetAssetPath(assetGuid);
}

std::string ResourceMap::GetResourcePath(const std::string& assetGuid) {
    return ResourceMapPlayerAdaptor::GetResourcePath(assetGuid);
}

engine::Ref<ResourceReference> ResourceMap::GetResourceReference(const std::string& assetPath) {
    return ResourceMapPlayerAdaptor::GetResourceReference(assetPath);
}

void ResourceMap::SetValues(std::vector<ResourceMapValue> values) {
    Pack(values);
    OnAfterDeserialize();
}

std::vector<ResourceMapValue> ResourceMap::Values() const {
    std::vector<ResourceMapValue> values;
    values.reserve(m_Rows.size());
    for (size_t i = 0; i < m_Rows.size(); ++i) values.push_back(ValueAt(i));
    return values;
}

ResourceMapValue ResourceMap::ValueAt(size_t row) const {
    return {std::string(Text(row, 0)), std::string(Text(row, 1)), std::string(Text(row, 2)), std::string(Text(row, 3))};
}

void ResourceMap::AddRow(std::string& text, std::vector<Row>& rows, const ResourceMapValue& value) {
    Row& row = rows.emplace_back();
    int field = 0;
    for (const std::string* s : {&value.AssetPath, &value.Guid, &value.AssetBundleName, &value.ResourcePath}) {
        row.size[field] = static_cast<std::uint32_t>(s->size());
        // A resource path is mostly a part of its asset path ("Assets/.../Resources/<path>.asset"):
        // it is kept as that part rather than a second time.
        const size_t inPath = field == 3 && !s->empty() ? value.AssetPath.rfind(*s) : std::string::npos;
        if (inPath != std::string::npos) {
            row.at[field] = row.at[0] + static_cast<std::uint32_t>(inPath);
        } else {
            if (text.size() + s->size() > UINT32_MAX) throw std::length_error("the resource map's texts exceed 4 GB");
            row.at[field] = static_cast<std::uint32_t>(text.size());
            text += *s;
        }
        ++field;
    }
}

void ResourceMap::Pack(const std::vector<ResourceMapValue>& values) {
    std::string text;
    std::vector<Row> rows;
    rows.reserve(values.size());
    for (const ResourceMapValue& v : values) AddRow(text, rows, v);
    text.shrink_to_fit();
    m_Text = std::move(text);
    m_Rows = std::move(rows);
}

void ResourceMap::Deserialize(const nlohmann::json& json) {
    std::vector<ResourceMapValue> values;
    for (const auto& row : internal::ArrayField(json, "m_Values")) {
        values.push_back({internal::StringField(row, "AssetPath"), internal::StringField(row, "Guid"),
                          internal::StringField(row, "AssetBundleName"), internal::StringField(row, "ResourcePath")});
    }
    Pack(values);
}

namespace {
// Reads {"m_Values": [{"AssetPath": s, "Guid": s, "AssetBundleName": s, "ResourcePath": s}, ...]}
// as Deserialize reads the tree: other members and fields are skipped, a missing or null field
// is empty, a row that is not an object is an empty row, a repeated key takes its last value, and
// a field or "m_Values" of the wrong kind is an error.
class RowReader : public nlohmann::json_sax<nlohmann::json> {
public:
    // Each row goes to `add` as it ends; `clear` drops the rows so far (a list given again).
    RowReader(std::function<void(const ResourceMapValue&)> add, std::function<void()> clear)
        : m_Add(std::move(add)), m_Clear(std::move(clear)) {}

    std::string error;        // a row's field of the wrong kind (the parse stops there)
    bool valuesWrong = false; // the last "m_Values" is neither a list nor null
    bool syntaxError = false;

    bool null() override { return Scalar(true, nullptr); }
    bool boolean(bool) override { return Scalar(false, nullptr); }
    bool number_integer(number_integer_t) override { return Scalar(false, nullptr); }
    bool number_unsigned(number_unsigned_t) override { return Scalar(false, nullptr); }
    bool number_float(number_float_t, const string_t&) override { return Scalar(false, nullptr); }
    bool binary(binary_t&) override { return Scalar(false, nullptr); }
    bool string(string_t& s) override { return Scalar(false, &s); }

    bool start_object(std::size_t) override {
        Container(true);
        if (m_Depth == 2 && m_InValues) StartRow();
        return ++m_Depth, true;
    }
    bool end_object() override {
        --m_Depth;
        if (m_Depth == 2 && m_InValues) return EndRow();
        return true;
    }
    bool start_array(std::size_t) override {
        Container(false);
        if (m_Depth == 1 && m_Key == Key::Values) {
            m_InValues = true;
            valuesWrong = false;
            m_Clear();
        } else if (m_Depth == 2 && m_InValues) {
            m_Add({}); // a row that is not an object reads as empty
        }
        return ++m_Depth, true;
    }
    bool end_array() override {
        if (--m_Depth == 1) m_InValues = false;
        return true;
    }
    bool key(string_t& k) override {
        m_Key = Key::Other;
        if (m_Depth == 1 && k == "m_Values") m_Key = Key::Values;
        else if (m_Depth == 3 && m_InValues) {
            static const char* const kFields[] = {"AssetPath", "Guid", "AssetBundleName", "ResourcePath"};
            for (int i = 0; i < 4; ++i)
                if (k == kFields[i]) m_Key = static_cast<Key>(i);
        }
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        syntaxError = true;
        return false;
    }

private:
    enum class Key { AssetPath, Guid, AssetBundleName, ResourcePath, Values, Other };

    bool Field() const { return m_Depth == 3 && m_InRow && m_Key < Key::Values; }

    bool Scalar(bool isNull, string_t* s) {
        if (m_Depth == 1 && m_Key == Key::Values) {
            valuesWrong = !isNull; // a null list is an empty one
            m_Clear();
        } else if (m_Depth == 2 && m_InValues) {
            m_Add({});
        } else if (Field()) {
            const auto i = static_cast<size_t>(m_Key);
            m_Wrong[i] = !isNull && !s;
            if (s) *m_Field[i] = std::move(*s);
            else m_Field[i]->clear();
        }
        return true;
    }
    void Container(bool isObject) {
        if (Field()) m_Wrong[static_cast<size_t>(m_Key)] = true; // the tree would raise at the row's end
        if (m_Depth == 1 && m_Key == Key::Values && isObject) {
            valuesWrong = true;
            m_Clear();
        }
    }
    void StartRow() {
        m_Row = {};
        m_Wrong = {};
        m_InRow = true;
    }
    bool EndRow() {
        m_InRow = false;
        for (bool wrong : m_Wrong)
            if (wrong) return Fail("a resource map field must be a string");
        m_Add(m_Row);
        return true;
    }
    bool Fail(std::string what) {
        error = std::move(what);
        return false;
    }

    std::function<void(const ResourceMapValue&)> m_Add;
    std::function<void()> m_Clear;
    ResourceMapValue m_Row;
    std::array<std::string*, 4> m_Field{&m_Row.AssetPath, &m_Row.Guid, &m_Row.AssetBundleName, &m_Row.ResourcePath};
    int m_Depth = 0;
    bool m_InValues = false;
    bool m_InRow = false;
    Key m_Key = Key::Other;
    std::array<bool, 4> m_Wrong{};
};
} // namespace

bool ResourceMap::DeserializeText(std::string_view json) {
    // Rows are packed as they are read, so no row list is held beside the packed one. Their texts
    // are a part of the JSON text, so a block of its size never grows or moves; the pages it
    // leaves unwritten are never paged in, where growing and then shrinking it copied it thrice.
    std::string text;
    text.reserve(json.size());
    std::vector<Row> rows;
    RowReader reader([&](const ResourceMapValue& v) { AddRow(text, rows, v); },
                     [&] {
                         text.clear();
                         rows.clear();
                     });
    const bool read = nlohmann::json::sax_parse(json, &reader);
    if (!reader.error.empty()) throw std::runtime_error(reader.error);
    if (!read || reader.syntaxError) return false;
    if (reader.valuesWrong) throw std::runtime_error("\"m_Values\" must be an array");
    rows.shrink_to_fit();
    m_Text = std::move(text);
    m_Rows = std::move(rows);
    return true;
}

void ResourceMap::OnAfterDeserialize() {
    m_Indexes = internal::BuildPathGuidIndex(
        m_Rows.size(), [this](std::uint32_t ref) { return IndexKey(ref); }, "[ResourceMap]");
}

ResourceMapValue ResourceMap::Lookup(const std::string& key) const {
    const int row = internal::FindPathGuid(m_Indexes, key, [this](std::uint32_t ref) { return IndexKey(ref); });
    if (row < 0) return {};
    return ValueAt(static_cast<size_t>(row));
}

} // namespace VumoCore::Resources
