#pragma once
// "Form 0500 - Entry Daftar Rekening Penempatan Bank Lain": the
// regulator's row of one placement (apolo_f0500_aba). Filled from the
// stored row, or proposed from the placement when it has none; its ten
// regulator codes picked or typed and checked against their tables. The
// master stores the row on Tag 2 (StoreRow), in one statement.

#include "core/AmountInput.h"
#include "core/FormTemplate.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <vector>

class Tfr_EntryFormABAApolo0500 : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_EntryFormABAApolo0500(QWidget* parent = nullptr);

    struct CodeField {
        QLineEdit* code = nullptr;
        QLineEdit* name = nullptr;
        QToolButton* button = nullptr;
        QString table, column, dbColumn;
    };

    QLineEdit* id_pihak_lawan = nullptr;
    QLineEdit *sandi_kantor = nullptr, *sandi_bank = nullptr, *sandi_lokasi_bank = nullptr, *sandi_jenis = nullptr,
              *sandi_hub_dengan_bank = nullptr, *sandi_kualitas = nullptr, *sandi_alasan_blokir = nullptr,
              *sandi_status_bmpk = nullptr, *sandi_klasifikasi_aset = nullptr, *sandi_jenis_ckpn = nullptr;
    AmountInput *suku_bunga = nullptr, *jumlah = nullptr, *nominal_dijaminkan = nullptr, *ppap_dibentuk = nullptr,
                *pyad = nullptr, *pad = nullptr, *ckpn_aset_baik = nullptr, *ckpn_aset_kurang = nullptr,
                *ckpn_aset_tidak = nullptr;
    QDateEdit *tgl_mulai = nullptr, *tgl_jt_tempo = nullptr;
    QPushButton *bt_save = nullptr, *bt_close = nullptr;

    const std::vector<CodeField>& codeFields() const { return codes_; }
    // The exit check of a code field; false after "Kode sandi tersebut tidak ada".
    bool CheckCode(const CodeField& f);
    void PickCode(const CodeField& f);

    // Fills the dialog for the placement: from its row, or proposed from
    // the placement. Raises zdb::DbError.
    void Load(const QString& no_rekening);
    // Stores the row of the placement in one statement; empty when stored,
    // else the server's reason.
    QString StoreRow(const QString& no_rekening) const;

public slots:
    void bt_saveClick();

protected:
    void done(int result) override;

private:
    std::vector<CodeField> codes_;
    bool filling_ = false;
};
