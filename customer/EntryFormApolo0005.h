#pragma once
// "Form 0005 - Data Pihak Terkait": a customer's row of the regulator's
// form on related parties other than the bank's owners and officers. The
// dialog checks its inputs (every one required, the two codes known and
// selectable) and closes with Tag 2 on Save; the customer browser fills it
// and writes the row.

#include "core/FormTemplate.h"
#include "customer/EntryWidgets.h"

class Tfr_EntryFormApolo0005 : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_EntryFormApolo0005(QWidget* parent = nullptr);
    ~Tfr_EntryFormApolo0005() override;

    QLineEdit *nomor_cif = nullptr, *no_ktp = nullptr, *nama = nullptr, *alamat = nullptr;
    QLineEdit *sandi_jenis_pihak_terkait = nullptr, *nm_sandi_jenis_pihak_terkait = nullptr;
    QLineEdit *sandi_hubungan_pihak_terkait = nullptr, *nm_sandi_hubungan_pihak_terkait = nullptr;
    QToolButton *bt_sandi_jenis_pihak_terkait = nullptr, *bt_sandi_hubungan_pihak_terkait = nullptr;
    QPushButton *bt_save = nullptr, *bt_cancel = nullptr;

    // Every input limited to the width of its column of
    // apolo_f0005_nasabah, as the server declares it.
    void limitToStoredWidths();

    void sandi_jenis_pihak_terkaitExit();
    void sandi_hubungan_pihak_terkaitExit();

public slots:
    void bt_saveClick();

protected:
    void done(int result) override;
};

inline Tfr_EntryFormApolo0005* fr_EntryFormApolo0005 = nullptr;
