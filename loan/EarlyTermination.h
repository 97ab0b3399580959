#pragma once
// "Early Termination": the amount that settles a loan on a chosen date,
// printed as a numbered quotation letter ("ANGSURAN" or "BAKI DEBET"). It
// writes nothing but a user-log line and the next reference number. A loan
// typed and a loan picked are loaded by one routine: the same checks and
// the same figures (loan/rules/EarlyTermination.h).

#include "core/FormTemplate.h"
#include "loan/QuotationStore.h"
#include "platform/db/SqlQuery.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVariant>

class Tfr_EarlyTermination : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_EarlyTermination(QWidget* parent = nullptr);

    QDateEdit* tgl1 = nullptr;
    QLineEdit *no_rekening = nullptr, *nm_nasabah = nullptr;
    QToolButton* bt_search_rek = nullptr;
    QComboBox* cb_jenis_pelunasan = nullptr;
    QLineEdit *jml_administrasi = nullptr, *jml_pinalty = nullptr;
    QLineEdit *persen_bunga = nullptr, *persen_denda = nullptr, *persen_pinalty = nullptr, *persen_biaya_tagih = nullptr;
    QLineEdit *jml_disc_bunga = nullptr, *jml_disc_denda = nullptr, *jml_disc_pinalty = nullptr, *jml_disc_biaya_tagih = nullptr;
    QCheckBox *chk_abaikan_pelunasan = nullptr, *chk_multi_window = nullptr;
    QLineEdit *jml_baki_debet = nullptr, *jml_tunggakan_bunga = nullptr, *jml_nominal_pinalty = nullptr;
    QLineEdit *jml_permohonan_waive = nullptr, *jml_approval_waive = nullptr;
    QLabel *lbl_tunggakan_bunga = nullptr, *lbl_tgl_lunas = nullptr, *lbl_disc_bunga = nullptr;
    QPushButton *bt_cetak = nullptr, *bt_keluar = nullptr;
    // The instalment rows of the letter, also its spreadsheet export.
    zdb::SqlQuery MyQJadwal;

    // What the last print handed the letter (for the reader of a test).
    const QHash<QString, QVariant>& LastPrintParameters() const { return lastPrint_; }

public slots:
    void FormCreate() override;
    void no_rekeningExit();
    void bt_search_rekClick();
    void cb_jenis_pelunasanChange();
    void jml_pinaltyExit();
    void bt_cetakClick();

protected:
    // What a screen for a narrower set of loans checks first (false: it
    // told the user), the picker's extra condition, and its own touches to
    // the figures' input (of the screen, or of the letter).
    virtual bool acceptLoan(const QString& account);
    virtual QString pickerCondition() const;
    virtual void adjustInput(loan::rules::QuotationInput& in, bool forLetter) const;

private:
    void buildControls();
    void applyWaiveModule();
    bool loadLoan(const QString& account);
    void recomputePenalty();
    loan::rules::QuotationVersion version() const;
    loan::rules::QuotationInput input(bool forLetter = false) const;

    loan::QuotationLoan loan_;
    QHash<QString, QVariant> lastPrint_;
};
