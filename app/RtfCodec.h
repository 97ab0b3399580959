#pragma once
// Rich text as the editor writes and reads it. Qt has no RTF codec; this
// one covers what the editor makes: paragraphs with alignment and indents,
// bullets, and runs in a font, size, bold, italic and underline. Reading
// skips control words it does not know and destinations marked "\*", so a
// file from another word processor opens with its text and these styles.

#include <QByteArray>
#include <QTextDocument>

// The document as RTF (ANSI with \uN escapes beyond ASCII).
QByteArray DocumentToRtf(const QTextDocument& doc);
// Replaces the document's content with the RTF text; false when the text
// is not RTF (it does not start with "{\rtf").
bool RtfToDocument(const QByteArray& rtf, QTextDocument& doc);
