#pragma once
// The search for an open window of the program by its caption.

#include <QString>

class QWidget;

// The first top-level window of the program whose caption (its first 255
// characters) contains the text; nullptr when there is none or the text is
// empty.
QWidget* FindWindowByCaption(const QString& captionPart);
