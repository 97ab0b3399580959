#include "core/WindowSearch.h"

#include <QApplication>
#include <QWidget>

QWidget* FindWindowByCaption(const QString& captionPart)
{
    if (captionPart.isEmpty())
        return nullptr;
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows)
        if (w->windowTitle().left(255).contains(captionPart))
            return w;
    return nullptr;
}
