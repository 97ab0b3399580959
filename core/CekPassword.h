#pragma once
// Authoriser-password check at the same workstation; true when an
// authoriser's password was accepted.
bool AskAuthoriserPassword();
