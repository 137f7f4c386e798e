// The replaceable clock of the menu's date rules: the device's clock by default, or a custom one
// the developer page sets so the menu believes it is another day. Main thread only.
#pragma once

#include "menu/Export.h"

#include "framework/core/Utils/Dates/DateTime.h"

#include <memory>

namespace PipkinBundle::Menu::DateTime {

using VumoUtils::DateTime;

class IDateTimeProvider {
public:
    virtual ~IDateTimeProvider() = default;
    virtual DateTime Now() const = 0;
    virtual void SetNow(const DateTime& now) = 0;
    virtual DateTime UtcNow() const = 0;
    virtual void SetUtcNow(const DateTime& now) = 0;
};

// The device's clock; writes are ignored.
class SystemDateTimeProvider : public IDateTimeProvider {
public:
    DateTime Now() const override { return DateTime::Now(); }
    void SetNow(const DateTime&) override {}
    DateTime UtcNow() const override { return DateTime::UtcNow(); }
    void SetUtcNow(const DateTime&) override {}
};

// A fixed local time (the zero date until set).
class CustomDateTimeProvider : public IDateTimeProvider {
public:
    DateTime Now() const override { return m_Now; }
    void SetNow(const DateTime& now) override { m_Now = now.SpecifyKind(VumoUtils::DateTimeKind::Local); }
    DateTime UtcNow() const override { return m_Now.ToUniversalTime(); }
    void SetUtcNow(const DateTime& now) override {
        m_Now = now.SpecifyKind(VumoUtils::DateTimeKind::Utc).ToLocalTime();
    }

private:
    DateTime m_Now = DateTime().SpecifyKind(VumoUtils::DateTimeKind::Local);
};

class MENU_API DateTimeProvider {
public:
    // Installs a system clock when none is installed.
    static const std::shared_ptr<IDateTimeProvider>& CurrentProvider();
    static void SetProvider(std::shared_ptr<IDateTimeProvider> provider);
    // Switch kinds; a clock already of that kind stays (a custom clock keeps its time).
    static void UseSystem();
    static void UseCustom();
    static bool IsCustom();

    static DateTime Now() { return CurrentProvider()->Now(); }
    static void SetNow(const DateTime& now) { CurrentProvider()->SetNow(now); }
    static DateTime UtcNow() { return CurrentProvider()->UtcNow(); }
    static void SetUtcNow(const DateTime& now) { CurrentProvider()->SetUtcNow(now); }

    // Back to no clock installed.
    static void ResetForTesting();

private:
    static inline std::shared_ptr<IDateTimeProvider> m_CurrentProvider;
};

} // namespace PipkinBundle::Menu::DateTime
