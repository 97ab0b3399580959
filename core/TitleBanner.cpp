#include "TitleBanner.h"

#include <QGridLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

TitleBanner MakeTitleBanner(QWidget* parent, const QString& captionName, const QString& caption, const QString& noteName,
                            const QString& note, int captionGrowth)
{
    TitleBanner b;
    b.panel = new QWidget(parent);
    b.panel->setObjectName(QStringLiteral("sPanel0"));
    b.panel->setAutoFillBackground(true);
    b.panel->setStyleSheet(QStringLiteral("#sPanel0 { background-color: #1f4e9a; } #sPanel0 QLabel { color: white; }"));
    b.caption = new QLabel(caption, b.panel);
    b.caption->setObjectName(captionName);
    QFont bold = b.caption->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + captionGrowth);
    b.caption->setFont(bold);
    b.note = new QLabel(note, b.panel);
    b.note->setObjectName(noteName);
    b.note->setWordWrap(true);
    b.logo = new QToolButton(b.panel);
    b.logo->setObjectName(QStringLiteral("sb_logo"));
    b.logo->setToolTip(QStringLiteral("Search"));
    b.logo->setIcon(b.panel->style()->standardIcon(QStyle::SP_FileDialogContentsView));
    auto* grid = new QGridLayout(b.panel);
    grid->addWidget(b.caption, 0, 0);
    grid->addWidget(b.logo, 0, 1, Qt::AlignRight);
    grid->addWidget(b.note, 1, 0, 1, 2);
    return b;
}
