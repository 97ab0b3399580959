#include "core/CekPassword.h"
// Filled in with the password dialogs.
bool AskAuthoriserPassword() { return false; }
