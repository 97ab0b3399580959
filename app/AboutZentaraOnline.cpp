#include "app/AboutZentaraOnline.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QStyle>
#include <QVBoxLayout>

Tfr_AboutZentaraOnline::Tfr_AboutZentaraOnline(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_AboutZentaraOnline"));
    setWindowTitle(QStringLiteral("About This Program "));

    ProgramIcon = new QLabel(this);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    const QIcon icon = QApplication::windowIcon().isNull() ? style()->standardIcon(QStyle::SP_ComputerIcon)
                                                           : QApplication::windowIcon();
    ProgramIcon->setPixmap(icon.pixmap(48, 48));
    ProductName = new QLabel(QStringLiteral("Zentara Online"), this);
    ProductName->setObjectName(QStringLiteral("ProductName"));
    QFont big = ProductName->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 4);
    ProductName->setFont(big);
    Version = new QLabel(QStringLiteral("Version"), this);
    Version->setObjectName(QStringLiteral("Version"));
    Copyright = new QLabel(QStringLiteral("Dikembangkan oleh tim TI Zentara Online"), this);
    Copyright->setObjectName(QStringLiteral("Copyright"));
    Comments = new QLabel(QStringLiteral("Aplikasi core banking untuk Bank Perkreditan Rakyat, terintegrasi dan online "
                                         "antar kantor."),
                          this);
    Comments->setObjectName(QStringLiteral("Comments"));
    Comments->setWordWrap(true);
    OKButton = ScreenButton(this, "OKButton", QStringLiteral("OK"));
    OKButton->setDefault(true);

    auto* names = new QVBoxLayout;
    names->addWidget(ProductName);
    names->addWidget(Version);
    names->addWidget(Copyright);
    auto* top = new QHBoxLayout;
    top->addWidget(ProgramIcon, 0, Qt::AlignTop);
    top->addLayout(names, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Comments);
    layout->addLayout(ButtonRow({OKButton}));
    setFixedSize(380, 200);
    connect(OKButton, &QPushButton::clicked, this, &Tfr_AboutZentaraOnline::accept);
    FormCreate();
    fr_AboutZentaraOnline = this;
}

Tfr_AboutZentaraOnline::~Tfr_AboutZentaraOnline()
{
    if (fr_AboutZentaraOnline == this)
        fr_AboutZentaraOnline = nullptr;
}
