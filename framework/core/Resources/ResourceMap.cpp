// ResourceMap: reading the built-in table's rows and indexing them by asset path and GUID.
#include "framework/core/Resources/ResourceMap.h"

#include "framework/core/Exceptions.h"
#include "framework/core/Resources/ResourceMapPlayerAdaptor.h"
#include "framework/core/Serialization/JsonFields.h"
#include "framework/core/internal/PathGuidIndex.h"

#include "engine/core/Resources.h"
#include "engine/core/TypeOf.h"

#include <array>
#include <stdexcept>

namespace VumoCore::Resources {

namespace {
const bool kRegistered = (engine::TypeRegistry::Register<ResourceMap>(), true);
} // namespace

engine::Ref<ResourceMap> ResourceMap::Instance() {
    auto map = engine::Resources::Load<ResourceMap>("ResourceMap");
    if (!map) throw InvalidOperationException("Could not load resource map.");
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
    m_Values = std::move(values);
    OnAfterDeserialize();
}

void ResourceMap::Deserialize(const nlohmann::json& json) {
    m_Values.clear();
    for (const auto& row : internal::ArrayField(json, "m_Values")) {
        m_Values.push_back({internal::StringField(row, "AssetPath"), internal::StringField(row, "Guid"),
                            internal::StringField(row, "AssetBundleName"), internal::StringField(row, "ResourcePath")});
    }
}

namespace {
// Reads {"m_Values": [{"AssetPath": s, "Guid": s, "AssetBundleName": s, "ResourcePath": s}, ...]}
// as Deserialize reads the tree: other members and fields are skipped, a missing or null field
// is empty, a row that is not an object is an empty row, a repeated key takes its last value, and
// a field or "m_Values" of the wrong kind is an error.
class RowReader : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit RowReader(std::vector<ResourceMapValue>& rows) : m_Rows(rows) {}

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
            m_Rows.clear();
        } else if (m_Depth == 2 && m_InValues) {
            m_Rows.emplace_back(); // a row that is not an object reads as empty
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
            m_Rows.clear();
        } else if (m_Depth == 2 && m_InValues) {
            m_Rows.emplace_back();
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
            m_Rows.clear();
        }
    }
    void StartRow() {
        ResourceMapValue& row = m_Rows.emplace_back();
        m_Field = {&row.AssetPath, &row.Guid, &row.AssetBundleName, &row.ResourcePath};
        m_Wrong = {};
        m_InRow = true;
    }
    bool EndRow() {
        m_InRow = false;
        for (bool wrong : m_Wrong)
            if (wrong) return Fail("a resource map field must be a string");
        return true;
    }
    bool Fail(std::string what) {
        error = std::move(what);
        return false;
    }

    std::vector<ResourceMapValue>& m_Rows;
    int m_Depth = 0;
    bool m_InValues = false;
    bool m_InRow = false;
    Key m_Key = Key::Other;
    std::array<std::string*, 4> m_Field{};
    std::array<bool, 4> m_Wrong{};
};
} // namespace

bool ResourceMap::DeserializeText(std::string_view json) {
    std::vector<ResourceMapValue> rows;
    RowReader reader(rows);
    const bool read = nlohmann::json::sax_parse(json, &reader);
    if (!reader.error.empty()) throw std::runtime_error(reader.error);
    if (!read || reader.syntaxError) return false;
    if (reader.valuesWrong) throw std::runtime_error("\"m_Values\" must be an array");
    rows.shrink_to_fit();
    m_Values = std::move(rows);
    return true;
}

void ResourceMap::OnAfterDeserialize() { m_Indexes = internal::BuildPathGuidIndex(m_Values, "[ResourceMap]"); }

ResourceMapValue ResourceMap::Lookup(const std::string& key) const {
    const int row = internal::FindPathGuid(m_Values, m_Indexes, key);
    if (row < 0) return {};
    return m_Values[static_cast<size_t>(row)];
}

} // namespace VumoCore::Resources
