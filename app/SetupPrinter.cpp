/*
 * Shows the installed printers in a small fixed-size dialog and keeps the chosen row number in the
 * settings file. The constructor must build the controls before it runs FormCreate, which fills
 * the list and resets the tag to 0. Save writes the index, sets the tag to 2 and accepts; Close
 * only rejects, so the file stays as it was.
 */
#include "app/SetupPrinter.h"

#include "core/IniFile.h"
#include "core/WuxosoftVAR.h"

#include <QFormLayout>
#include <QPrinterInfo>
#include <QVBoxLayout>

namespace {
const QString kSection = QStringLiteral("Configuration");
const QString kKey = QStringLiteral("PrinterDefault");
}  // namespace

Tfr_SetupPrinter::Tfr_SetupPrinter(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_SetupPrinter"));
    setWindowTitle(QStringLiteral("Setup Printer"));
    buildLayout();
    FormCreate();
    fr_SetupPrinter = this;
}

Tfr_SetupPrinter::~Tfr_SetupPrinter()
{
    // A newer instance may have taken over the global pointer, so it is cleared only when it still
    // points here.
    if (fr_SetupPrinter == this)
        fr_SetupPrinter = nullptr;
}

void Tfr_SetupPrinter::buildLayout()
{
    Combobox1 = new QComboBox(this);
    Combobox1->setObjectName(QStringLiteral("Combobox1"));
    bt_save = ScreenButton(this, "bt_save", QStringLiteral("&Save"));
    bt_close = ScreenButton(this, "bt_close", QStringLiteral("&Close"));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Nama Printer"), Combobox1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(ButtonRow({bt_save, bt_close}));
    setFixedSize(420, 110);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_SetupPrinter::bt_saveClick);
    connect(bt_close, &QPushButton::clicked, this, &Tfr_SetupPrinter::reject);
}

void Tfr_SetupPrinter::FormCreate()
{
    Tfr_template::FormCreate();
    if (!Combobox1)
        return;  // the base constructor's call, before the controls exist
    FillPrinters(QPrinterInfo::availablePrinterNames(), QPrinterInfo::defaultPrinterName());
    setTag(0);
}

void Tfr_SetupPrinter::FillPrinters(const QStringList& printers, const QString& defaultPrinter)
{
    Combobox1->clear();
    Combobox1->addItems(printers);
    bool stored = false;
    const int index = ReadIniString(IniFileName, kSection, kKey, QString()).toInt(&stored);
    // A stored "2" selects the third printer. Missing or non-numeric text selects the default
    // printer instead. An index past the end of the list, or a default that is not listed, leaves
    // no row selected, and saving then writes nothing.
    Combobox1->setCurrentIndex(stored ? index : int(printers.indexOf(defaultPrinter)));
}

void Tfr_SetupPrinter::bt_saveClick()
{
    // With no printer chosen (none installed) the stored choice stays.
    if (Combobox1->currentIndex() >= 0)
        WriteIniString(IniFileName, kSection, kKey, QString::number(Combobox1->currentIndex()));
    setTag(2);
    accept();
}
