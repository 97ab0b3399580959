/*
 * Builds a dialog that holds only a heading, blank space and a Close button; the caller supplies
 * the object name and the caption, which serves as both window title and heading.
 */
#include "partner/EmptyProgrammeScreen.h"

#include "core/TitleBanner.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

EmptyProgrammeScreen::EmptyProgrammeScreen(QWidget* parent, const char* formName, const QString& caption)
    : Tfr_template(parent)
{
    setObjectName(QString::fromLatin1(formName));
    setWindowTitle(caption);
    const TitleBanner banner =
        MakeTitleBanner(this, QStringLiteral("sLabelCaption"), caption, QStringLiteral("sLabelFX2"), QString());
    sLabelCaption = banner.caption;
    auto* bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("sPanel2"));
    auto* buttons = new QHBoxLayout(bottom);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addStretch(1);
    bt_close = ScreenButton(bottom, "bt_close", QStringLiteral("Close"));
    buttons->addWidget(bt_close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(banner.panel);
    layout->addStretch(1);
    layout->addWidget(bottom);
    resize(900, 500);
    // Close takes the dialog's own reject path, so the screen ends through done() with the
    // Rejected result.
    connect(bt_close, &QPushButton::clicked, this, &QDialog::reject);
}
