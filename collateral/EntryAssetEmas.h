#pragma once
// "Tambah / Koreksi Data Jaminan EMAS": one gold item of a document package
// (bars or coins with their certificate). The package dialog fills it and
// reads it back; the dialog itself warns of a serial number already in the
// package, offers the values of a serial registered before (from its newest
// registration), and checks its required inputs one at a time.

#include "core/FormTemplate.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class Tfr_EntryAssetEmas : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_EntryAssetEmas(QWidget* parent = nullptr);

    QLineEdit* agunan_id = nullptr;
    QLineEdit* no_seri = nullptr;
    QComboBox* cb_jenis_emas = nullptr;
    QLineEdit *jml_karat = nullptr, *jml_gram = nullptr, *harga_pasar = nullptr, *harga_taksasi = nullptr;
    QLineEdit* no_id = nullptr;
    QComboBox* cb_verifikasi = nullptr;
    QLineEdit *nm_pemilik_agunan = nullptr, *status_bukti_kepemilikan = nullptr, *alamat = nullptr;
    QLabel* nm_table = nullptr;  // the package's working table of documents
    QPushButton *bt_save = nullptr, *bt_cancel = nullptr;

public slots:
    void no_seriExit();
    void bt_saveClick();
    void bt_cancelClick();

protected:
    void done(int result) override;
};
