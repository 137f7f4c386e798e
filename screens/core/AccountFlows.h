// The family accounts' flows as the app facade opens them: each a Coordinator with the actions its
// opener sets; an action left unset is skipped. The accounts (accounts/) put their own flows, with
// their screens, in place of these through the store factory. Without them the flows show no
// screens: the grown-up gate passes at once when it was passed before in this run (and is not
// forced), otherwise it waits for Pass(), Cancel() or Fail() (the developer overlay and the tests
// answer it), with the gate's analytics; the others do nothing until one of their actions is
// invoked through them. The onboarding flow installs the session-inactivity action and, having no
// screens, exits at once.
#pragma once

#include "screens/Export.h"

#include "screens/core/Coordinator.h"

#include "engine/core/Delegate.h"

#include <memory>

namespace VumoStore {

class SCREENS_API ParentalLockCoordinator : public Coordinator,
                                            public std::enable_shared_from_this<ParentalLockCoordinator> {
public:
    engine::Action PassAction;
    engine::Action FailAction;
    engine::Action CancelAction;
    bool IsForced = false;

    // The gate was passed during this run of the app; the facade clears it.
    static bool& HasPassedParentalLock();
    // Raised each time the gate is actually passed.
    static engine::Event<>& ParentalLockPassedAction();
    // The gate that is waiting for an answer, if any; it is kept until answered.
    static std::shared_ptr<ParentalLockCoordinator> Waiting();

    void Pass();
    void Cancel();
    void Fail();

protected:
    engine::Routine RunImpl() override;
};

class SCREENS_API OnboardingCoordinator : public Coordinator {
public:
    engine::Action ExitAction;
    engine::Action CompleteAction;

protected:
    engine::Routine RunImpl() override;
};

class SCREENS_API PostOnboardingCoordinator : public Coordinator {
public:
    engine::Action CompleteAction;
    engine::Action ExitAction;

protected:
    engine::Routine RunImpl() override { co_return; }
};

class SCREENS_API AccountSignInCoordinator : public Coordinator {
public:
    engine::Action BackAction;
    engine::Action CompleteAction;
    engine::Action CreateAccountAction;

protected:
    engine::Routine RunImpl() override { co_return; }
};

class SCREENS_API AccountCreationCoordinator : public Coordinator {
public:
    engine::Action BackAction;
    engine::Action SignInAction;
    engine::Action CompleteAction;
    engine::Action SkipAction;

protected:
    engine::Routine RunImpl() override { co_return; }
};

class SCREENS_API AccountContactUsCoordinator : public Coordinator {
public:
    engine::Action CloseAction;

protected:
    engine::Routine RunImpl() override { co_return; }
};

class SCREENS_API SocialShareCoordinator : public Coordinator {
public:
    engine::Action CloseAction;
    engine::Action SuccessAction;

protected:
    engine::Routine RunImpl() override { co_return; }
};

class SCREENS_API UpdateAvailableCoordinator : public Coordinator {
public:
    engine::Action ImpressionAction;
    engine::Action ExitAction;
    engine::Action CloseAction;
    bool ShowActivityIndicator = false;

protected:
    engine::Routine RunImpl() override { co_return; }
};

} // namespace VumoStore
