// The family accounts: what the library registers, in the order it is registered.
#include "accounts/RegisterAccounts.h"

void RegisterAccounts() {}
