#pragma once
// Text slicing, searching and delimited lists as every screen uses them.
// Positions are 1-based and counts never throw: a position or count outside
// the text gives the nearest sensible slice (often empty), so callers can slice
// field values without checking lengths first.

#include <QChar>
#include <QString>

// True when nothing but blanks and control characters is left after trimming.
bool IsBlank(const QString& text);

// The first `count` characters; the whole text when it is not longer.
QString LeftText(const QString& text, int count);
// The last `count` characters; the whole text when it is shorter.
QString RightText(const QString& text, int count);
// `count` characters from position `from`, cut to what remains there. When
// something remains, a count below 1 still takes one character.
QString MidText(const QString& text, int from, int count);
// Everything from position `from` to the end.
QString TextFrom(const QString& text, int from);

// Position of the first / last occurrence of `sub` in `text`, 0 when absent.
int PosText(const QString& sub, const QString& text);
int LastPos(const QString& sub, const QString& text);

// `c` repeated n times; empty for n below 1.
QString RepeatChar(QChar c, int n);
// Decimal text left-padded with zeros to `width` (a minus sign counts in the
// width); a longer number is never cut.
QString ZeroPad(qint64 value, int width);
// "1" or "0", the flag form stored in settings and flag columns.
QString BoolToFlag(bool value);
// Every character is 0..9; true for an empty text.
bool IsDigits(const QString& text);

// The first occurrence of `oldText` replaced by `newText`.
QString ReplaceFirst(const QString& text, const QString& oldText, const QString& newText);
// Every occurrence of `oldChar` (one character) replaced by `newText`, which
// may be empty to remove the character.
QString ReplaceChars(const QString& text, const QString& oldChar, const QString& newText);

// Number of items of a delimited list: delimiters + 1, so 1 for an empty text.
int CountItems(const QString& list, const QString& delimiter);
// Item n (from 1), trimmed. From the last item on (n at or past it) the last
// item comes back untrimmed; a list without delimiter comes back whole.
QString GetItem(const QString& list, int n, const QString& delimiter);

// Reversible scrambling of stored device and mail passwords: every character
// code moved by `amount` modulo 256. Characters beyond Latin-1 are left as
// they are so that the two directions always undo each other.
QString ShiftCharsUp(const QString& text, int amount);
QString ShiftCharsDown(const QString& text, int amount);
