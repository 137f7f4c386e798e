// DateTimeFieldAttribute: marks a date field for the authoring tool's inspector, with the range
// of years it offers (ordered, whatever the order given) and whether the time of day shows.
#pragma once

#include <algorithm>

namespace VumoCore::DateTime {

class DateTimeFieldAttribute {
public:
    DateTimeFieldAttribute(int minYear, int maxYear, bool showTime)
        : m_MinYear(std::min(minYear, maxYear)), m_MaxYear(std::max(minYear, maxYear)), m_IsTimeVisible(showTime) {}

    int MinYear() const { return m_MinYear; }
    void SetMinYear(int v) { m_MinYear = v; }
    int MaxYear() const { return m_MaxYear; }
    void SetMaxYear(int v) { m_MaxYear = v; }
    bool IsTimeVisible() const { return m_IsTimeVisible; }
    void SetIsTimeVisible(bool v) { m_IsTimeVisible = v; }

private:
    int m_MinYear;
    int m_MaxYear;
    bool m_IsTimeVisible;
};

} // namespace VumoCore::DateTime
