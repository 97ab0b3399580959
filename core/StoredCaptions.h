#pragma once
// Captions an administrator changed on a form at run time, kept in the
// database (label_form of the DbAcc schema, one row per form) instead of a
// file beside the program, so that every workstation shows them. A stored
// text is a settings-file text: one section named after the form, lines
// "key=value" (a label's name, "tag_"/"hint_" + an edit's name, "grid_"/
// "width_" + a grid column's field). A row is applied only while its
// `loaded` is "Y"; the program never sets that column itself.

#include <QMap>
#include <QString>
#include <optional>

// The keys and values of `section` in a settings text (names without regard
// to case; the last copy of a key wins).
QMap<QString, QString> CaptionValues(const QString& text, const QString& section);
// The settings text of `values` under `section`. Keys or values holding a
// line break are left out: they would smuggle further keys in.
QString CaptionText(const QString& section, const QMap<QString, QString>& values);

// The stored text of a form: only a row whose `loaded` is "Y" when
// `loadedOnly`. nullopt without a row or without a connection.
std::optional<QString> FetchStoredCaptions(const QString& formName, bool loadedOnly);
class QWidget;
// Applies the captions stored for `form` (by its object name) to its
// controls as they are now, and marks it so that the caption editor keeps
// its changes in label_form instead of label.ini. A form calls it once,
// after its controls exist.
void UseStoredCaptions(QWidget* form);
bool UsesStoredCaptions(const QWidget* form);
// The stored values applied to `form`'s controls: labels by name, edits'
// tags and hints ("tag_"/"hint_"), list grids' titles and widths
// ("grid_"/"width_" + field); date fields show dd/MM/yyyy.
void ApplyCaptions(QWidget* form, const QMap<QString, QString>& values);

// Stores the text of a form for `user` now (a new row or the form's row
// replaced). False when the statement failed (logged, nothing shown).
bool StoreCaptions(const QString& formName, const QString& text, const QString& user);
