#pragma once
// "Cetak SPK": the documents a borrower signs before a loan is disbursed.
// For one verified, undisbursed loan the user ticks the documents, chooses
// the paper and the bank's signatory and presses Print: each ticked document
// opens in the print preview, one after the other, filled from the
// agreement row, the schedule, the deductions, the collateral and the texts
// of loan/rules/AgreementTexts. The print writes its user_log line only.

#include "core/FormTemplate.h"
#include "loan/rules/AgreementTexts.h"
#include "platform/db/SqlQuery.h"
#include "platform/report/ReportEngine.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QHash>
#include <QVariant>
#include <QVector>

class Tfr_CetakSPKTRZ : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_CetakSPKTRZ(QWidget* parent = nullptr);
    ~Tfr_CetakSPKTRZ() override;

    QLineEdit* no_rekening = nullptr;
    QPushButton* bt_search = nullptr;
    QLineEdit* nm_nasabah = nullptr;
    QRadioButton* cetak_ke_layar = nullptr;
    QRadioButton* cetak_ke_printer = nullptr;
    QRadioButton* kertas_letter = nullptr;
    QRadioButton* kertas_fanfold = nullptr;
    QCheckBox* flg_ndk = nullptr;
    QCheckBox* flg_SPK_2016 = nullptr;
    QCheckBox* chk_pasangan = nullptr;
    QCheckBox* flg_pernyataan_penjamin = nullptr;
    QCheckBox* flg_personal_guarantee = nullptr;
    QCheckBox* flg_CetakLampiran = nullptr;
    QCheckBox* flg_Lampiran = nullptr;
    QCheckBox* flg_SPK_2013Add = nullptr;
    QCheckBox* flg_SPK_2013 = nullptr;
    QCheckBox* flg_DataNasabah = nullptr;
    QComboBox* cb_adendum = nullptr;
    QComboBox* cb_adendum_normal = nullptr;
    QComboBox* cb_tandatangan = nullptr;
    QLineEdit* Edit1 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QPushButton* bt_Design = nullptr;
    QPushButton* bt_cetak = nullptr;
    QPushButton* bt_keluar = nullptr;

    zdb::SqlQuery MyQTempSPK;
    zdb::SqlQuery MyQTempJadwalAngsuranSPK;
    zdb::SqlQuery MyQTempNDK;
    zdb::SqlQuery MyQTempAgunan;
    // The addendum letters' rows (dbRptAdendum), kept while the screen is open.
    zsheet::DataTable Cds;

    // The signatories in the order of cb_tandatangan.
    QVector<loan::rules::Signatory> Signatories;

    // A document of the last print run: its report and its filled engine
    // (what the preview showed, kept so that it can be written to PDF).
    struct PrintedDocument {
        QString report;
        zrep::ReportEngine engine;
    };
    const QVector<PrintedDocument>& LastDocuments() const { return lastDocuments_; }
    // The layout file the last run chose.
    const QString& LastProjectFile() const { return lastProjectFile_; }
    // All named texts of the last run.
    const loan::rules::ReportTexts& LastParameters() const { return parameters_; }

public slots:
    void bt_searchClick();
    void no_rekeningExit();
    void flg_CetakLampiranClick();
    void flg_SPK_2013AddClick();
    void flg_SPK_2016Click();
    void bt_cetakClick();
    void bt_keluarClick();
    void bt_DesignClick();

protected:
    void FormCreate() override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void buildControls();
    void buildSignatories();
    void takeLoan(const QString& account, const QString& name, const QString& customer);
    // The print run after the log line; false when it ended early.
    bool printRun();
    bool collateralTexts(bool& hasVehicle);
    void agreementParameters();
    void previewDocument(const QString& report);
    // An addendum letter of either list: its row appended to Cds, its
    // template filled and shown in the preview; with `design`, kept for the
    // designer instead.
    void addendumLetter(bool ordinary, bool design);
    // The loan's addendum number: its stored one, else the office's next,
    // stored in the same transaction. Raises zdb::DbError.
    QString addendumNumber(const QString& account, const QString& kodeProduk, const QString& kodeKantor,
                           const QDate& tgl, const QString& initials);

    QString nasabahId_;
    QString projectFile_;
    QString lastAddendumTemplate_;
    // What the designer opens on: the last letter filled by Design.
    QString designFile_;
    QHash<QString, QVariant> designVariables_;
    QHash<QString, QString> designMemos_;
    QString lastProjectFile_;
    loan::rules::ReportTexts parameters_;
    QVector<PrintedDocument> lastDocuments_;
};

inline Tfr_CetakSPKTRZ* fr_CetakSPKTRZ = nullptr;
