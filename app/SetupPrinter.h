#pragma once
// "Setup Printer": the workstation's printer for reports, kept in the
// settings file as its index in the installed printers' list
// (Configuration / PrinterDefault), which the print preview reads at every
// print. The index, not the name, is what the file has always held: after
// printers are added or removed it may name another printer or none.

#include "core/FormTemplate.h"

#include <QComboBox>
#include <QPushButton>

class Tfr_SetupPrinter : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_SetupPrinter(QWidget* parent = nullptr);
    ~Tfr_SetupPrinter() override;

    QComboBox* Combobox1 = nullptr;
    QPushButton* bt_save = nullptr;
    QPushButton* bt_close = nullptr;

    // Fills the list with `printers` and selects the stored one (or the
    // default printer `defaultPrinter` when none is stored). The form calls
    // it with the workstation's printers when it opens.
    void FillPrinters(const QStringList& printers, const QString& defaultPrinter);

public slots:
    void bt_saveClick();

protected:
    void FormCreate() override;

private:
    void buildLayout();
};

inline Tfr_SetupPrinter* fr_SetupPrinter = nullptr;
