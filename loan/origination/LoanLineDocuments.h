#pragma once
// What the document screens of the ZQ and market-trader loan lines share:
// the loan picker (verified, not yet disbursed, of the login's branch), the
// bank signatory's list and position, the values read for a loan, the
// customer-and-loan row, the schedule, and showing each chosen document in
// the preview (or its template in the designer). Every computed text
// reaches the templates as a value of their data sets or parameters, never
// as part of a statement.

#include "core/FormTemplate.h"
#include "platform/money/Amount.h"
#include "platform/report/ReportEngine.h"
#include "platform/sheet/DataTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QVariant>
#include <optional>

// The loan the agreement documents are printed for.
struct AgreementLoan {
    QString no_rekening;
    QString nama_nasabah;
    QString nasabah_id;
};
// The loan picker of the agreement screens: verified loans not yet
// disbursed nor paid off, of an office of the login's branch; a chosen loan
// that is not verified is refused with its warning. nullopt when nothing
// was taken.
std::optional<AgreementLoan> PickAgreementLoan(QWidget* owner);

// The deduction lines of a loan by group and line (the group row first,
// 0.00 for a group that has lines), only those above 0; binds :rek and
// :rek2 to the account.
QString DeductionLinesSql();

// One document of a print run: its template (a name in Report/ without the
// extension), the memo texts and the report variables it is filled with.
struct LineDocument {
    QString report;
    QHash<QString, QString> memos;
    QHash<QString, QVariant> variables;
};

class LoanLineDocuments : public Tfr_template {
    Q_OBJECT
public:
    QLineEdit* no_rekening = nullptr;
    QPushButton* bt_search = nullptr;
    QLineEdit* nm_nasabah = nullptr;
    QCheckBox* flg_NDK = nullptr;
    QCheckBox* flg_SPK = nullptr;
    QComboBox* cb_tandatangan = nullptr;
    QComboBox* ComboBox1 = nullptr;  // printer
    QLineEdit* Edit1 = nullptr;      // copies
    QComboBox* cetak_ke = nullptr;
    QComboBox* ukuran_kertas = nullptr;
    QPushButton* bt_Design = nullptr;
    QPushButton* bt_cetak = nullptr;
    QPushButton* bt_keluar = nullptr;

    struct Printed {
        QString report;
        zrep::ReportEngine engine;
    };
    // The documents of the last print run, in the order shown.
    const QVector<Printed>& LastDocuments() const { return lastDocuments_; }
    // The data sets of the last run, by their template names.
    const QVector<QPair<QString, zsheet::DataTable>>& DataSets() const { return datasets_; }

public slots:
    void bt_searchClick();
    void bt_cetakClick();
    void bt_DesignClick();

protected:
    LoanLineDocuments(QWidget* parent, const QString& objectName, const QString& caption);

    // The grid of the document boxes ("Jenis Cetakan"); the screens add
    // their own boxes and panels to it.
    QGridLayout* choices = nullptr;
    QString nasabahId_;

    // The bank signatories: the three officers of the settings, then the
    // branch manager where one is named (preselected), then, where asked,
    // the fifth officer.
    void fillSignatories(bool withFifth);
    virtual void loanTaken() {}
    // The documents of this run, everything read and the data sets filled;
    // nullopt after the refusal was shown.
    virtual std::optional<QVector<LineDocument>> prepare(bool design) = 0;

    // The values every document of a loan uses.
    struct Values {
        QString nama_cabang, alamat_cabang, kota_cabang;  // the branch's setup row
        QString alamat_kantor;                            // the office's address line
        QString nama_lembaga;                             // APP_NAMA_LEMBAGA_PUSAT_SPK
        QString hari;                                     // day name of the business date
        QString head_ops, pimpinan;
        QString jenis_penggunaan, nama_produk;
        QDate tgl_pengikatan, tgl_lahir, tgl_lahir_pasangan, tgl_realisasi, tgl_angsuran_pertama, tgl_jatuh_tempo;
        Amount jml_pinjaman, suku_bunga, provisi, adm_lainnya, total_bayar, nom_angsuran;
        int jml_angsuran = 0;
        int hari_jatuh_tempo = 0;
    };
    // Reads the values of the chosen loan; a loan without a realisation
    // date or billed schedule is refused with a message (nullopt).
    std::optional<Values> readValues();
    // The chosen signatory's position: the users and office heads named so.
    QString signatoryPosition() const;
    // The customer and loan rows (the account's only, or every loan of the
    // customer) with the computed columns appended to each; `loanColumns`
    // adds further columns of each loan row (a select list over `kr`).
    zsheet::DataTable customerRows(bool accountOnly, const QVector<QPair<QString, QVariant>>& computed,
                                   const QString& loanColumns = QString()) const;
    // The account's billed instalments, one row per instalment number.
    zsheet::DataTable schedule(const Values& v) const;
    // The deduction lines by group and line (amounts above 0).
    zsheet::DataTable deductionLines() const;
    // The office rows with their composed addresses, and the logo.
    zsheet::DataTable officeAddresses() const;

    QVector<QPair<QString, zsheet::DataTable>> datasets_;

private:
    void run(bool design);
    QVector<Printed> lastDocuments_;
};
