#include "devtools/MockDefaultValueUtil.h"

#include "engine/io/ProcessState.h"

namespace VumoStore {

namespace {
struct PresetRegistry {
    // Declaration order across the table, kept per type.
    std::map<std::type_index, std::vector<PresetAccessor>> table;
    std::map<std::type_index, std::unique_ptr<DefaultValueProvider>> providers;
    std::vector<std::function<void(std::type_index, int)>> changed;
    std::vector<std::pair<std::type_index, MockableAttribute>> mockables;
    std::vector<MockMarkerTable::PresetCombination> combinations;
};
PresetRegistry& Presets() {
    static auto* r = new PresetRegistry();
    return *r;
}
// The choices last as long as the process; a test starts from the defaults again.
const bool kPresetsReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Services, "devtools: mock presets", [] {
        Presets().providers.clear();
        Presets().changed.clear();
    });
} // namespace

bool PresetTable::Register(std::type_index type, PresetAccessor preset) {
    Presets().table[type].push_back(std::move(preset));
    return true;
}

std::vector<PresetAccessor> PresetTable::PresetsOf(std::type_index type) {
    auto found = Presets().table.find(type);
    return found == Presets().table.end() ? std::vector<PresetAccessor>{} : found->second;
}

bool MockMarkerTable::RegisterMockable(std::type_index type, MockableAttribute marker) {
    Presets().mockables.emplace_back(type, std::move(marker));
    return true;
}

const MockableAttribute* MockMarkerTable::MockableOf(std::type_index type) {
    for (const auto& [marked, marker] : Presets().mockables)
        if (marked == type) return &marker;
    return nullptr;
}

std::vector<std::type_index> MockMarkerTable::MockableTypes() {
    std::vector<std::type_index> types;
    for (const auto& entry : Presets().mockables) types.push_back(entry.first);
    return types;
}

bool MockMarkerTable::RegisterPresetCombination(std::string name, MockPresetAttribute marker,
                                                std::function<void()> apply) {
    Presets().combinations.push_back({std::move(name), std::move(marker), std::move(apply)});
    return true;
}

std::vector<MockMarkerTable::PresetCombination> MockMarkerTable::PresetCombinations() { return Presets().combinations; }

bool MockMarkerTable::ApplyPresetCombination(const std::string& name) {
    for (const PresetCombination& combination : PresetCombinations()) {
        if (combination.Name != name) continue;
        if (combination.Apply) combination.Apply();
        return true;
    }
    return false;
}

std::vector<std::string> DefaultValueProvider::DefaultValueNames() const {
    std::vector<std::string> names;
    for (const PresetAccessor& p : m_DefaultValues) names.push_back(p.Name);
    return names;
}

std::vector<std::string> DefaultValueProvider::DefaultValueLabels() const {
    std::vector<std::string> labels;
    for (const PresetAccessor& p : m_DefaultValues)
        labels.push_back(p.Marker.DisplayLabel.empty() ? p.Name : p.Marker.DisplayLabel);
    return labels;
}

void DefaultValueProvider::SetSelectedIndex(int index) {
    if (index == m_SelectedIndex) return;
    m_SelectedIndex = index;
    auto listeners = OnSelectedDefaultValueChangedAction;
    for (auto& listener : listeners)
        if (listener) listener(index);
}

const PresetAccessor* DefaultValueProvider::SelectedProperty() const {
    if (m_SelectedIndex < 0 || m_SelectedIndex >= static_cast<int>(m_DefaultValues.size())) return nullptr;
    return &m_DefaultValues[m_SelectedIndex];
}

int DefaultValueProvider::GetDefaultValueIndex(const std::string& name) const {
    for (int i = 0; i < static_cast<int>(m_DefaultValues.size()); ++i)
        if (m_DefaultValues[i].Name == name) return i;
    return -1;
}

DefaultValueProvider& MockDefaultValueUtil::GetDefaultValueProvider(std::type_index type) {
    auto& providers = Presets().providers;
    auto found = providers.find(type);
    if (found != providers.end()) return *found->second;
    auto provider = std::make_unique<DefaultValueProvider>(type, 0);
    for (PresetAccessor& preset : PresetTable::PresetsOf(type)) {
        bool preselected = preset.Marker.IsPreselected;
        provider->AddOption(std::move(preset));
        // The last preselected preset met is the default.
        if (preselected) {
            int index = static_cast<int>(provider->DefaultValues().size()) - 1;
            provider->SetDefaultIndex(index);
            provider->SetSelectedIndex(index);
        }
    }
    return *providers.emplace(type, std::move(provider)).first->second;
}

std::shared_ptr<void> MockDefaultValueUtil::Create(std::type_index type) {
    const PresetAccessor* preset = GetDefaultValueProvider(type).SelectedProperty();
    return preset && preset->Build ? preset->Build() : nullptr;
}

std::shared_ptr<void> MockDefaultValueUtil::Create(std::type_index type, const std::string& name) {
    DefaultValueProvider& provider = GetDefaultValueProvider(type);
    int index = provider.GetDefaultValueIndex(name);
    if (index < 0) return nullptr;
    const PresetAccessor& preset = provider.DefaultValues()[index];
    return preset.Build ? preset.Build() : nullptr;
}

void MockDefaultValueUtil::SetDefaultValue(std::type_index type, int index) {
    GetDefaultValueProvider(type).SetSelectedIndex(index);
    auto listeners = Presets().changed;
    for (auto& listener : listeners)
        if (listener) listener(type, index);
}

void MockDefaultValueUtil::SetDefaultValue(std::type_index type, const std::string& name) {
    int index = GetDefaultValueProvider(type).GetDefaultValueIndex(name);
    if (index >= 0) SetDefaultValue(type, index);
}

void MockDefaultValueUtil::ResetAllDefaultValueProviders() {
    for (auto& [type, provider] : Presets().providers)
        if (provider->DefaultIndex() != provider->SelectedIndex()) provider->Reset();
}

std::vector<std::function<void(std::type_index, int)>>& MockDefaultValueUtil::OnDefaultValueChanged() {
    return Presets().changed;
}

} // namespace VumoStore
