#pragma once
// How a date field takes a typed date. The platform's date box edits its
// day, month and year as separate sections, so a date typed in one go over
// a shown one lands partly in the wrong section ("20/05/1990" typed over
// today's date became 14/05/1990). A field under this rule takes what is
// typed as one text instead: the first typed character (or Backspace /
// Delete) empties it, the empty field shows its format "dd/mm/yyyy", and
// on Enter, Tab or leaving the field the whole text is read as
// day/month/year (one or two digits for day and month, four for the year,
// "/", "-" or "." between them, or eight digits ddmmyyyy). A text that is
// no date, or a date outside the field's range, is refused with a message
// naming the field and the field keeps the date it had; nothing typed is
// ever re-read as another date. Esc while typing gives the old date back.
// The calendar, the arrow keys and setDate() work as before.

#include <QDate>
#include <QString>
#include <optional>

class QDateEdit;

// The one display format of every date field.
inline constexpr char kDateFieldFormat[] = "dd/MM/yyyy";
// What an empty date field shows.
inline constexpr char kDateFieldHint[] = "dd/mm/yyyy";

// Puts the field under the rule (once; later calls do nothing) and gives it
// the one display format. A field whose blank special text stands for "no
// date" shows the format instead of a blank.
void InstallDateTyping(QDateEdit* field);

// The date a typed text stands for, read as day/month/year; nullopt when it
// is no such date.
std::optional<QDate> ParseTypedDate(const QString& text);
