#pragma once
// The blue banner over a browser screen: its caption in bold, a note under
// it, and at the right the button that shows or hides the search panel.

#include <QString>

class QLabel;
class QToolButton;
class QWidget;

struct TitleBanner {
    QWidget* panel = nullptr;  // object name "sPanel0"
    QLabel* caption = nullptr;
    QLabel* note = nullptr;
    QToolButton* logo = nullptr;  // object name "sb_logo"
};

// Builds the banner as a child of `parent`; the caption and note labels take
// the object names given. The caption's font grows by `captionGrowth` points.
TitleBanner MakeTitleBanner(QWidget* parent, const QString& captionName, const QString& caption, const QString& noteName,
                            const QString& note, int captionGrowth = 3);
