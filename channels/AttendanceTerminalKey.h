#pragma once
// The attendance terminal's communication key in the workstation's settings
// file (Configuration/Att2000Password): kept enciphered with the
// installation's key like the connection passwords. A value still scrambled
// by the old character shift is read once that way and written back
// enciphered. The key is never shown or logged.

#include <QString>

#include <optional>

// The key as a number; nullopt when none is set (or when it cannot be read
// back, a value enciphered under another installation's key).
std::optional<int> TerminalCommKey();

// Stores the key enciphered; false when it cannot be written.
bool StoreTerminalCommKey(const QString& key);
