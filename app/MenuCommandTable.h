#pragma once
// The program's one place that fills the menu's command table: the
// commands whose screens live in core/ and app/ (the code-table editors,
// the menu form's own actions, the few items that open nothing) and every
// area's Register<Area>MenuCommands(). Called once at start-up, and by the
// tests. An item of the menu tree without a registered command stays in the
// tree and behaves as an item without a command.

void RegisterAllMenuCommands();
