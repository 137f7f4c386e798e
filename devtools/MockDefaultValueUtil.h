// The mock presets of the screen and account layers. Each mock type declares its presets (ways
// to build a fresh instance in one state, each with a label for developers, one preselected) in
// a registration table filled in declaration order; the registry collects a type's presets on
// first use, remembers which one is chosen and builds it on request. Type identity is exact: a
// preset counts only for the type it was declared for.
//
// Mocking is a build option that stays off in this app: nothing asks the registry for a mock
// outside developer builds and tests, and the store model is always the real one.
#pragma once

#include "devtools/Export.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace VumoStore {

// The marker on a preset: its label and whether it is the type's default.
struct DefaultValueAttribute {
    std::string DisplayLabel;
    bool IsPreselected = false;
};

// The marker on a mock class: the name and group developers know it by (tooling reads it, no
// operation of the registry does). Only the class it was declared for carries it.
struct MockableAttribute {
    std::string DisplayLabel;
    std::string CategoryName;
};

// The marker on a preset combination: a function that chooses the presets of several mock types
// at once ("a signed-in family", "offline").
struct MockPresetAttribute {
    std::string DisplayLabel;
};

// One preset: its name, marker and the accessor that builds a new instance each time.
struct PresetAccessor {
    std::string Name;
    DefaultValueAttribute Marker;
    std::function<std::shared_ptr<void>()> Build;
};

// The program's presets in declaration order, by the type each was declared for.
class DEVTOOLS_API PresetTable {
public:
    // Returns true so that a file can register its presets from a static initializer.
    static bool Register(std::type_index type, PresetAccessor preset);
    template <class T>
    static bool Register(std::string name, DefaultValueAttribute marker, std::function<std::shared_ptr<T>()> build) {
        return Register(std::type_index(typeid(T)), {std::move(name), std::move(marker),
                                                     [build] { return std::static_pointer_cast<void>(build()); }});
    }
    static std::vector<PresetAccessor> PresetsOf(std::type_index type);
};

// The marked mock classes and the preset combinations, each in declaration order.
class DEVTOOLS_API MockMarkerTable {
public:
    static bool RegisterMockable(std::type_index type, MockableAttribute marker);
    template <class T>
    static bool RegisterMockable(std::string label, std::string category) {
        return RegisterMockable(std::type_index(typeid(T)), {std::move(label), std::move(category)});
    }
    // The class's own marker; null for a class without one.
    static const MockableAttribute* MockableOf(std::type_index type);
    static std::vector<std::type_index> MockableTypes();

    struct PresetCombination {
        std::string Name;
        MockPresetAttribute Marker;
        std::function<void()> Apply;
    };
    static bool RegisterPresetCombination(std::string name, MockPresetAttribute marker, std::function<void()> apply);
    static std::vector<PresetCombination> PresetCombinations();
    // Chooses the presets of the combination of that name (first of the name); false for none.
    static bool ApplyPresetCombination(const std::string& name);
};

class DEVTOOLS_API DefaultValueProvider {
public:
    DefaultValueProvider(std::type_index type, int defaultIndex)
        : m_Type(type), m_DefaultIndex(defaultIndex), m_SelectedIndex(defaultIndex) {}

    std::type_index Type() const { return m_Type; }
    void AddOption(PresetAccessor preset) { m_DefaultValues.push_back(std::move(preset)); }
    std::vector<std::string> DefaultValueNames() const;
    // The labels, or the names where a label is empty.
    std::vector<std::string> DefaultValueLabels() const;
    const std::vector<PresetAccessor>& DefaultValues() const { return m_DefaultValues; }
    int DefaultIndex() const { return m_DefaultIndex; }
    void SetDefaultIndex(int index) { m_DefaultIndex = index; }
    int SelectedIndex() const { return m_SelectedIndex; }
    // Another index is stored and then announced; the same index does nothing.
    void SetSelectedIndex(int index);
    // The chosen preset, null when the choice lies past the list.
    const PresetAccessor* SelectedProperty() const;
    int GetDefaultValueIndex(const std::string& name) const;
    void Reset() { SetSelectedIndex(m_DefaultIndex); }

    std::vector<std::function<void(int)>> OnSelectedDefaultValueChangedAction;

private:
    std::type_index m_Type;
    std::vector<PresetAccessor> m_DefaultValues;
    int m_DefaultIndex;
    int m_SelectedIndex;
};

class DEVTOOLS_API MockDefaultValueUtil {
public:
    // The type's provider, collecting its presets first (never null).
    static DefaultValueProvider& GetDefaultValueProvider(std::type_index type);
    template <class T>
    static DefaultValueProvider& GetDefaultValueProvider() {
        return GetDefaultValueProvider(std::type_index(typeid(T)));
    }
    // A new instance from the chosen preset; null when there is none.
    static std::shared_ptr<void> Create(std::type_index type);
    // A new instance from the first preset of that name; null when no preset has it.
    static std::shared_ptr<void> Create(std::type_index type, const std::string& name);
    template <class T>
    static std::shared_ptr<T> Create() {
        return std::static_pointer_cast<T>(Create(std::type_index(typeid(T))));
    }
    template <class T>
    static int GetDefaultValueIndex() {
        return GetDefaultValueProvider<T>().SelectedIndex();
    }
    // Chooses a preset; OnDefaultValueChanged hears it even when the choice does not move.
    static void SetDefaultValue(std::type_index type, int index);
    static void SetDefaultValue(std::type_index type, const std::string& name);
    template <class T>
    static void SetDefaultValue(int index) {
        SetDefaultValue(std::type_index(typeid(T)), index);
    }
    template <class T>
    static void SetDefaultValue(const std::string& name) {
        SetDefaultValue(std::type_index(typeid(T)), name);
    }
    // Every provider whose choice differs from its default goes back to it (announced by the
    // provider only).
    static void ResetAllDefaultValueProviders();

    static std::vector<std::function<void(std::type_index, int)>>& OnDefaultValueChanged();
};

} // namespace VumoStore
