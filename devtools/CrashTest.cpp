#include "devtools/CrashTest.h"

#include "devtools/DevUI.h"

#include "devtools/DebugUtils.h"

#include "engine/core/Debug.h"

#include <imgui.h>

#include <cmath>
#include <limits>
#include <map>
#include <thread>

namespace VumoDebug {

namespace {

void FloatDivideByZero() {
    volatile double zero = 0.0;
    double quotient = 1.0 / zero;
    engine::Debug::Log(std::isinf(quotient) && quotient > 0 ? "Infinity" : std::to_string(quotient));
    throw std::domain_error("Attempted to divide by zero.");
}

void DuplicatesInDictionary() {
    std::map<std::string, std::string> map;
    auto add = [&](const std::string& key, const std::string& value) {
        if (!map.emplace(key, value).second)
            throw std::invalid_argument("An item with the same key has already been added. Key: " + key);
    };
    add("key1", "value1");
    add("key1", "value1");
}

void OutOfRangeInArray() {
    std::vector<std::string> texts{"a", "b", "c"};
    (void)texts.at(10);
}

void NullReferenceInThread() {
    // The thread's failure is caught where the thread ends, logged, and ends that thread only.
    std::thread([] {
        try {
            throw NullReferenceException();
        } catch (const std::exception& e) {
            DebugUtils::LogException(e);
        }
    }).detach();
}
} // namespace

std::vector<CrashTest::Entry>& CrashTest::CustomCrashes() {
    static std::vector<Entry> items;
    return items;
}

void CrashTest::AddCrashTestItem(const std::string& name, CrashMethod crashMethod) {
    if (name.empty() || !crashMethod) return;
    for (Entry& e : CustomCrashes())
        if (e.Name == name) {
            e.CrashMethodFn = std::move(crashMethod);
            return;
        }
    CustomCrashes().push_back({name, std::move(crashMethod)});
}

std::vector<CrashTest::Entry> CrashTest::Entries() {
    std::vector<Entry> entries = {
        {"Application Exception", [] { throw std::runtime_error("Application Exception from the crash test"); }},
        {"Null Reference", [] { throw NullReferenceException(); }},
        {"Float Divide By Zero", FloatDivideByZero},
        {"Integer Divide By Zero", [] { throw std::domain_error("Attempted to divide by zero."); }},
        // Exhausting the stack would kill the process, not test its logging: drawn, no effect.
        {"Stack Overflow", [] {}},
        {"Duplicates in Dictionary", DuplicatesInDictionary},
        {"Out of Range in Array", OutOfRangeInArray},
        {"Null Reference in Thread", NullReferenceInThread},
    };
    // "Native Crash" goes through the phone's Java bridge, which this platform has not: left out.
    for (const Entry& e : CustomCrashes()) entries.push_back(e);
    return entries;
}

void CrashTest::OnDrawDevUIPage() {
    for (const Entry& e : Entries())
        if (ImGui::Button(e.Name.c_str(), ImVec2(300, 0))) e.CrashMethodFn();
}

void CrashTest::Create(DevUI& overlay) {
    // Asked of the overlay itself: a later overlay may sit where an earlier one was.
    if (overlay.HasPage("Crash Test")) return;
    overlay.AddPage("Crash Test", [] { OnDrawDevUIPage(); });
}

} // namespace VumoDebug
