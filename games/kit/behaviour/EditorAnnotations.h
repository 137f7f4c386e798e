// EditorAnnotations: the annotations the games' configuration fields carry for an inspector; each
// only keeps its arguments, for tools that show and edit the fields (nothing reads them at run
// time). EnumMaskAttribute (an int field edited as a mask over an enumeration's names) is beside.
#pragma once

#include "games/kit/behaviour/EnumMaskAttribute.h"

#include <string>
#include <utility>
#include <vector>

namespace GamesKit::Zuduze {

// Edit an enumeration field as a set of flags, with a filter name.
struct EnumFlagsAttribute {
    std::string filterName;
    explicit EnumFlagsAttribute(std::string filter = {}) : filterName(std::move(filter)) {}
};

// A note shown above the field.
struct InspectorNoteAttribute {
    std::string header;
    std::string message;
    InspectorNoteAttribute(std::string h, std::string m = {}) : header(std::move(h)), message(std::move(m)) {}
};

// A two-value range edited within [min, max]; useFloat is false for the int form.
struct MinMaxRangeAttribute {
    float range[2] = {0.0f, 0.0f};
    bool useFloat = false;
    MinMaxRangeAttribute(int min, int max) : range{static_cast<float>(min), static_cast<float>(max)}, useFloat(false) {}
    MinMaxRangeAttribute(float min, float max) : range{min, max}, useFloat(true) {}
};

// An int picked from a named list.
struct IntListAttribute {
    std::vector<std::string> Names;
    std::vector<int> Values;
    IntListAttribute(std::vector<std::string> names, std::vector<int> values)
        : Names(std::move(names)), Values(std::move(values)) {}
};

// A value edited as a percentage between Min and Max.
struct PercentRangeAttribute {
    float Min = 0.0f;
    float Max = 1.0f;
    PercentRangeAttribute(float min, float max) : Min(min), Max(max) {}
};

} // namespace GamesKit::Zuduze
