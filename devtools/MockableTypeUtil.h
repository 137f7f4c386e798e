// Mockable properties: properties of a mock class whose values come from the presets of the
// property's own type. A class lists its mockable properties in a registration table (in
// declaration order, each with a label and a setter); the registry keeps, per class, which
// preset each property takes, and MockValues fills an object's properties from those choices.
#pragma once

#include "devtools/Export.h"

#include "devtools/MockDefaultValueUtil.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace VumoStore {

struct MockablePropertyInfo {
    std::string Name;
    std::string DisplayLabel;
    std::type_index PropertyType;
    // Assigns a built preset (or none) to the property of an object of the owner class.
    std::function<void(void* object, std::shared_ptr<void> value)> Set;
};

class DEVTOOLS_API MockableTable {
public:
    static bool Register(std::type_index owner, MockablePropertyInfo property);
    template <class Owner, class Value>
    static bool Register(std::string name, std::string label, std::shared_ptr<Value> Owner::*member) {
        return Register(typeid(Owner), {std::move(name), std::move(label), typeid(Value),
                                        [member](void* object, std::shared_ptr<void> value) {
                                            static_cast<Owner*>(object)->*member =
                                                std::static_pointer_cast<Value>(value);
                                        }});
    }
    static std::vector<MockablePropertyInfo> PropertiesOf(std::type_index owner);
};

class MockableProperty {
public:
    MockableProperty(std::type_index owner, MockablePropertyInfo property, int selectedIndex)
        : m_Type(owner), m_Property(std::move(property)), m_SelectedValueIndex(selectedIndex) {}
    const std::string& PropertyName() const { return m_Property.Name; }
    // The label, or the name when the label is empty.
    const std::string& PropertyLabel() const {
        return m_Property.DisplayLabel.empty() ? m_Property.Name : m_Property.DisplayLabel;
    }
    std::type_index PropertyType() const { return m_Property.PropertyType; }
    std::type_index Type() const { return m_Type; }
    const MockablePropertyInfo& Info() const { return m_Property; }
    int SelectedValueIndex() const { return m_SelectedValueIndex; }
    void SetSelectedValueIndex(int index);
    // Back to the choice of the property type's provider.
    void Reset();
    std::vector<std::function<void(int)>> OnSelectedValueChangedAction;

private:
    std::type_index m_Type;
    MockablePropertyInfo m_Property;
    int m_SelectedValueIndex;
};

class DEVTOOLS_API MockableType {
public:
    explicit MockableType(std::type_index type) : m_Type(type) {}
    std::type_index Type() const { return m_Type; }
    void AddProperty(const std::string& propertyName);
    MockableProperty* GetProperty(const std::string& propertyName);
    // The preset name chosen for the property; none when it cannot be told.
    std::optional<std::string> GetPropertyValueName(const std::string& propertyName);
    void SetPropertyValue(const std::string& propertyName, int index);
    // An unknown preset name, or the one already chosen, changes nothing.
    void SetPropertyValue(const std::string& propertyName, const std::string& valueName);
    void Reset();
    const std::map<std::string, MockableProperty>& MockProperties() const { return m_MockProperties; }

private:
    std::type_index m_Type;
    std::map<std::string, MockableProperty> m_MockProperties;
};

class DEVTOOLS_API MockableTypeUtil {
public:
    static MockableType& GetMockableType(std::type_index type);
    template <class T>
    static MockableType& GetMockableType() {
        return GetMockableType(typeid(T));
    }
    // Collects the class's mockable properties anew, replacing an earlier entry.
    static MockableType& ParseMockableType(std::type_index type);
    // Fills each mockable property of the object with a new instance of its chosen preset.
    template <class T>
    static void MockValues(T& object) {
        MockValues(typeid(T), &object);
    }
    static void MockValues(std::type_index type, void* object);
    template <class T>
    static void SetMockedPropertyValue(const std::string& propertyName, const std::string& defaultValueName) {
        GetMockableType<T>().SetPropertyValue(propertyName, defaultValueName);
    }
    static void ResetAll();
};

} // namespace VumoStore
