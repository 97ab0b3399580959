#pragma once
// "Transaksi Cash Advance": an office hands out a cash advance (code "01")
// and later settles it (code "02", the advance picked from the open ones of
// the office), every booking under an authoriser's approval. The row, the
// advance's settled mark and the journal (sp_posting_jurnal_cash_advance)
// are saved in one transaction; "Cetak" prints the advance's note or the
// settlement's validation line.

#include "core/FormTemplate.h"
#include "core/SaveScript.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTime>
#include <QToolButton>

class Tfr_TransaksiCashAdvance : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_TransaksiCashAdvance(QWidget* parent = nullptr);

    QComboBox* cb_kode_transaksi = nullptr;  // data: kode_trans
    QComboBox* cb_kode_sandi = nullptr;      // data: kode_sandi
    QDateEdit* tgl_transaksi = nullptr;
    QLineEdit* no_id_trans = nullptr;        // "NEW" or the picked advance
    QToolButton* bt_get_id = nullptr;
    QLineEdit* jml_nominal = nullptr;
    QLineEdit* no_kwitansi = nullptr;        // "No. Bukti"
    QLineEdit* no_nota = nullptr;
    QPlainTextEdit* keterangan = nullptr;
    QPushButton* bt_save = nullptr;
    QPushButton* bt_validasi = nullptr;      // "Cetak"
    QPushButton* bt_reset = nullptr;
    QPushButton* bt_close = nullptr;         // "Cancel"

public slots:
    void FormCreate() override;
    void cb_kode_transaksiClick();
    void bt_get_idClick();
    void bt_saveClick();
    void bt_validasiClick();
    void bt_resetClick();

protected:
    void done(int result) override;

private:
    void fillSubCodes();
    bool authorise();
    QStringList saveScript() const;
    void saved(SaveOutcome outcome);

    QString approverId_ = QStringLiteral("0");
    QTime saveTime_;
    // The booking under way, kept with its script until its outcome is
    // known: a retry runs the failed attempt again with the form's data, and
    // a lost reply never books twice.
    SaveAction save_{QStringLiteral("fr_TransaksiCashAdvance")};
};

inline Tfr_TransaksiCashAdvance* fr_TransaksiCashAdvance = nullptr;
