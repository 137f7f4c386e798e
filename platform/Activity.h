// Activity: the app's current platform activity, which the permission plug-in is given first
// (the engine player's current activity on the device). On the desktop it is the one app window:
// sending the task to the back minimises it (a headless window just pauses).
#pragma once

#include <memory>
#include <string>

namespace platform {

class Activity {
public:
    explicit Activity(std::string name) : m_Name(std::move(name)) {}
    // The running app's activity; null when there is none (tests may clear it).
    static std::shared_ptr<Activity> currentActivity();
    static void SetCurrentActivity(std::shared_ptr<Activity> activity);
    const std::string& name() const { return m_Name; }
    // Sends the app to the background, as the home screen's back key does on a phone; the app
    // pauses until it is brought back.
    void MoveTaskToBack();

private:
    std::string m_Name;
};

} // namespace platform
