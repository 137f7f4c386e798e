/*
 * Holds one clock for the whole menu in a static pointer, which CurrentProvider fills with the
 * system clock when it is read empty.
 */
#include "menu/modules/DateTimeProvider.h"

namespace PipkinBundle::Menu::DateTime {

// Returns the slot itself, not a copy: a caller that keeps the reference sees the new clock after
// a switch.
const std::shared_ptr<IDateTimeProvider>& DateTimeProvider::CurrentProvider() {
    if (!m_CurrentProvider) m_CurrentProvider = std::make_shared<SystemDateTimeProvider>();
    return m_CurrentProvider;
}

// Null is allowed: the next read installs a system clock.
void DateTimeProvider::SetProvider(std::shared_ptr<IDateTimeProvider> provider) {
    m_CurrentProvider = std::move(provider);
}

void DateTimeProvider::UseSystem() {
    if (!dynamic_cast<SystemDateTimeProvider*>(m_CurrentProvider.get()))
        m_CurrentProvider = std::make_shared<SystemDateTimeProvider>();
}

void DateTimeProvider::UseCustom() {
    if (!IsCustom()) m_CurrentProvider = std::make_shared<CustomDateTimeProvider>();
}

bool DateTimeProvider::IsCustom() { return dynamic_cast<CustomDateTimeProvider*>(m_CurrentProvider.get()) != nullptr; }

void DateTimeProvider::ResetForTesting() { m_CurrentProvider.reset(); }

} // namespace PipkinBundle::Menu::DateTime
