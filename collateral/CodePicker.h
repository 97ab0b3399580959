#pragma once
// The code-table picker ("Pilih" shown, "Tambah" and "Edit" hidden) on a
// table of the main schema, as the custody screens pick offices, notaries,
// handling kinds and storage places.

#include "core/pickers/TemplateMasterData.h"

#include <optional>
#include <utility>

// The chosen code and name; nothing when closed without a choice. `where`
// is the picker's extra condition (" AND ..."), `order` its order.
std::optional<std::pair<QString, QString>> PickCode(QWidget* owner, const CodeTableSource& s, const QString& order, const QString& title,
                                                    const QString& where = QString());
