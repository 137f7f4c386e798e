#include "devtools/MockableTypeUtil.h"

#include "engine/io/ProcessState.h"

namespace VumoStore {

namespace {
struct MockableRegistry {
    std::map<std::type_index, std::vector<MockablePropertyInfo>> table;
    std::map<std::type_index, std::unique_ptr<MockableType>> types;
};
MockableRegistry& Mockables() {
    static auto* r = new MockableRegistry();
    return *r;
}
const bool kMockablesReset = engine::ProcessState::Register(
    engine::ProcessState::Stage::Services, "devtools: mockable types", [] { Mockables().types.clear(); });
} // namespace

bool MockableTable::Register(std::type_index owner, MockablePropertyInfo property) {
    Mockables().table[owner].push_back(std::move(property));
    return true;
}

std::vector<MockablePropertyInfo> MockableTable::PropertiesOf(std::type_index owner) {
    auto found = Mockables().table.find(owner);
    return found == Mockables().table.end() ? std::vector<MockablePropertyInfo>{} : found->second;
}

void MockableProperty::SetSelectedValueIndex(int index) {
    if (index == m_SelectedValueIndex) return;
    m_SelectedValueIndex = index;
    auto listeners = OnSelectedValueChangedAction;
    for (auto& listener : listeners)
        if (listener) listener(index);
}

void MockableProperty::Reset() {
    SetSelectedValueIndex(MockDefaultValueUtil::GetDefaultValueProvider(m_Property.PropertyType).SelectedIndex());
}

void MockableType::AddProperty(const std::string& propertyName) {
    for (MockablePropertyInfo& info : MockableTable::PropertiesOf(m_Type)) {
        if (info.Name != propertyName) continue;
        int index = MockDefaultValueUtil::GetDefaultValueProvider(info.PropertyType).SelectedIndex();
        m_MockProperties.erase(propertyName);
        m_MockProperties.emplace(propertyName, MockableProperty(m_Type, std::move(info), index));
        return;
    }
}

MockableProperty* MockableType::GetProperty(const std::string& propertyName) {
    auto found = m_MockProperties.find(propertyName);
    return found == m_MockProperties.end() ? nullptr : &found->second;
}

std::optional<std::string> MockableType::GetPropertyValueName(const std::string& propertyName) {
    MockableProperty* property = GetProperty(propertyName);
    if (!property) return std::nullopt;
    std::vector<std::string> names =
        MockDefaultValueUtil::GetDefaultValueProvider(property->PropertyType()).DefaultValueNames();
    int index = property->SelectedValueIndex();
    if (index < 0 || index >= static_cast<int>(names.size())) return std::nullopt;
    return names[index];
}

void MockableType::SetPropertyValue(const std::string& propertyName, int index) {
    if (MockableProperty* property = GetProperty(propertyName)) property->SetSelectedValueIndex(index);
}

void MockableType::SetPropertyValue(const std::string& propertyName, const std::string& valueName) {
    MockableProperty* property = GetProperty(propertyName);
    if (!property) return;
    int index = MockDefaultValueUtil::GetDefaultValueProvider(property->PropertyType()).GetDefaultValueIndex(valueName);
    if (index < 0 || index == property->SelectedValueIndex()) return;
    property->SetSelectedValueIndex(index);
}

void MockableType::Reset() {
    for (auto& [name, property] : m_MockProperties) property.Reset();
}

MockableType& MockableTypeUtil::GetMockableType(std::type_index type) {
    auto found = Mockables().types.find(type);
    if (found != Mockables().types.end()) return *found->second;
    return ParseMockableType(type);
}

MockableType& MockableTypeUtil::ParseMockableType(std::type_index type) {
    auto mockable = std::make_unique<MockableType>(type);
    for (const MockablePropertyInfo& info : MockableTable::PropertiesOf(type)) mockable->AddProperty(info.Name);
    auto& slot = Mockables().types[type];
    slot = std::move(mockable);
    return *slot;
}

void MockableTypeUtil::MockValues(std::type_index type, void* object) {
    MockableType& mockable = GetMockableType(type);
    for (auto& [name, property] : mockable.MockProperties()) {
        std::optional<std::string> valueName = mockable.GetPropertyValueName(name);
        if (!valueName || valueName->empty()) continue;
        property.Info().Set(object, MockDefaultValueUtil::Create(property.PropertyType(), *valueName));
    }
}

void MockableTypeUtil::ResetAll() {
    for (auto& [type, mockable] : Mockables().types) mockable->Reset();
}

} // namespace VumoStore
