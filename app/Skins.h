#pragma once
// The skin engine of the program: a named look over every window, switched
// on and off from the main menu and kept in the settings file. Off restores
// the program's own look. The names are those the settings file stores.

#include <QString>
#include <QStringList>

// The internal skins, in the order in which a stored name is matched; a
// name that matches none of the others means the last, "Wood (internal)".
QStringList SkinNames();

// The stored name as it checks a skin: itself when it is one of them,
// otherwise "Wood (internal)".
QString SkinOfStoredName(const QString& stored);

void SetSkinEngineActive(bool on);
bool SkinEngineActive();
// Chooses the skin; the look changes at once while the engine is on.
void SetSkinName(const QString& name);
QString CurrentSkinName();
