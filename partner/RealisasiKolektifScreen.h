#pragma once
// What the collective disbursement screens share: the panels, the code
// pickers and their names, the list and its debit account, the teller's
// limit with the confirmation and the batch's one authorisation, the end of
// a run, the receipt, reset and close. Each screen adds its own rows,
// list, codes and loan postings.

#include "core/AmountInput.h"
#include "core/FormTemplate.h"
#include "core/SaveLanes.h"
#include "partner/DisbursementBatch.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Tfr_RealisasiKolektifScreen : public Tfr_template {
    Q_OBJECT
public:
    QComboBox* cb_kode_transaksi = nullptr;
    QDateEdit* tgl_realisasi = nullptr;
    QLineEdit* kode_integrasi = nullptr;
    QLineEdit* nama_integrasi = nullptr;
    QPushButton* bt_kode_integrasi = nullptr;
    QLineEdit* kode_produk = nullptr;
    QLineEdit* nama_produk = nullptr;
    QPushButton* bt_kode_produk = nullptr;
    QLineEdit* kode_kantor = nullptr;
    QLineEdit* nama_kantor = nullptr;
    QPushButton* bt_kode_kantor = nullptr;
    QLineEdit* no_rek_coa_d = nullptr;
    QLineEdit* nm_rek_coa_d = nullptr;
    zdb::SqlQuery MyQKreditKolektif;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QLineEdit* no_kuitansi = nullptr;
    AmountInput* jml_pencairan = nullptr;
    QWidget* panels[4] = {};
    QPushButton* bt_proses = nullptr;
    QPushButton* bt_cetak = nullptr;
    QPushButton* bt_batal = nullptr;
    QPushButton* bt_reset = nullptr;

    // The parameters of the last print, by name.
    const QHash<QString, QString>& LastPrint() const { return lastPrint_; }

public slots:
    void tgl_realisasiChange();
    void kode_integrasiExit();
    void kode_produkExit();
    void kode_kantorExit();
    void bt_kode_integrasiClick();
    void bt_kode_produkClick();
    void bt_kode_kantorClick();
    void cb_kode_transaksiClick();
    virtual void bt_prosesClick() = 0;
    void bt_cetakClick();
    void bt_resetClick();
    void bt_batalClick();

protected:
    // The screen's own part of the layout: the widgets are made in the
    // order they take the focus, the rows where each stands.
    struct Shape {
        int width = 1100;
        QString listSql;
        QVector<zgrid::GridColumn> columns;
        bool multiSelect = false;
        std::function<void()> moreDates;                  // after the disbursement date
        std::function<void(QFormLayout*)> dateRows;
        std::function<void()> moreAccounts;               // after the D account
        std::function<void(QFormLayout*)> accountRows;    // before the D row
        std::function<void(QFormLayout*)> lastRows;       // after the D row
    };

    Tfr_RealisasiKolektifScreen(QWidget* parent, const QString& formName, const QString& title, const QString& officeRoles,
                                const QString& kind);
    void buildScreen(const Shape& shape);
    static QDateEdit* DateEdit(QWidget* parent, const char* name);

    void FormCreate() override;
    // The dates back to the business date, quietly.
    virtual void resetDates();
    // The codes from the settings, then everything they decide.
    virtual void loadFromSettings() = 0;
    // The integration and product codes from their settings, the office of
    // the login.
    void loadCodes(const QString& integrationKey, const QString& integrationDefault, const QString& productKey,
                   const QString& productDefault);
    // The names of the codes shown, then the run.
    void showNamesAndReload();
    // The accounts and the list for the codes and the date shown: what is
    // shown is what a run disburses.
    virtual void reloadRun();
    // The D account of the integration shown; a failure is thrown.
    void showDebitAccount();
    // The list for the date, office and product shown.
    void reopenList();
    virtual void MyQKreditKolektifAfterRefresh();
    // The total of the plafonds listed, not of the net proceeds.
    Amount listedTotal();

    // The screen locked, the teller's limit, the confirmation and, over the
    // limit or back-dated, the batch's one authorisation: false when the
    // run stops.
    bool confirmRun(const Amount& total, const QString& tob, const QString& kindText, const QDate& date,
                    const std::function<QStringList()>& names, const QString& subject, QString& otorisasi);
    // A loan committed: counted, and its due date and tenor the print's.
    void loanSaved(const QDate& due, int tenor, int& committed);
    // One loan, one action: a lost reply is asked after, never disbursed
    // again.
    void saveLoan(const QStringList& script, const QString& no_rekening, const QString& line, const QDate& due, int tenor,
                  int& committed, QStringList& givenUp, QStringList& unknown);
    // The rows given, a thousand at a time: `listed` gives a row's loan,
    // `prepare` reads, checks and readies a batch of them (on a DbError
    // nothing of it is written and its loans are given up with the reason);
    // each loan not refused is then saved in its own transaction.
    template <class Loan, class Listed, class Prepare>
    void saveInBatches(const QList<int>& rows, Listed listed, Prepare prepare, int& committed, QStringList& givenUp,
                       QStringList& unknown)
    {
        constexpr int kBatch = 1000;
        // Each loan its own transaction; the saves go out a few at once over
        // connections of their own, their results back in order. A loan a
        // lane could not save is saved here, with its question.
        std::unique_ptr<SaveLanes> lanes;
        for (int start = 0; start < rows.size(); start += kBatch) {
            const QList<int> batch = rows.mid(start, kBatch);
            std::vector<Loan> loans;
            QStringList lines;
            for (int r : batch) {
                loans.push_back(listed(r));
                lines << loans.back().no_rekening + QStringLiteral(" an.: ") + loans.back().nama_nasabah;
            }
            std::vector<partner::DisbursementPrepared> prepared;
            try {
                prepared = prepare(loans);
                if (!lanes)
                    lanes = std::make_unique<SaveLanes>();
            } catch (const zdb::DbError& e) {
                for (const QString& line : lines)
                    givenUp << line + QStringLiteral(" : ") + e.message();
                continue;
            }
            std::vector<QStringList> scripts(loans.size());
            SaveOverLanes(
                *lanes, int(loans.size()),
                [&](int i) -> std::optional<QStringList> {
                    const size_t u = size_t(i);
                    DBGrid1->setCurrentRow(batch[i]);
                    // A loan whose accounts cannot take its postings is
                    // refused before its script; the run goes on.
                    if (prepared[u].refusal) {
                        givenUp << lines[i] + QStringLiteral(" : ") + *prepared[u].refusal;
                        return std::nullopt;
                    }
                    scripts[u] = prepared[u].script();
                    return scripts[u];
                },
                [&](int i, const SaveLanes::Result& r) {
                    const size_t u = size_t(i);
                    switch (r.outcome) {
                    case SaveOutcome::Saved: loanSaved(loans[u].tgl_jatuh_tempo, loans[u].jml_angsuran, committed); break;
                    case SaveOutcome::NotSaved:
                        saveLoan(scripts[u], loans[u].no_rekening, lines[i], loans[u].tgl_jatuh_tempo, loans[u].jml_angsuran,
                                 committed, givenUp, unknown);
                        break;
                    case SaveOutcome::Unknown: unknown << lines[i]; break;
                    }
                    QApplication::processEvents();
                });
        }
    }
    // The list again, the buttons for what is left, and the outcome shown;
    // with listFailures the loans given up are listed once more.
    void finishRun(int committed, const QStringList& givenUp, const QStringList& unknown, const Amount& total,
                   bool listFailures);

    QString officeRoles_;
    QString kind_;
    // The fintech screens open with "Ok, Proses" again after a reset.
    bool enableProsesOnCreate_ = false;
    QHash<QString, QString> kindTob_;
    QString approverName_;
    // What the receipt prints of the last run: its total, and the due date
    // and tenor of its last loan disbursed.
    Amount lastRunTotal_;
    QDate lastLoanDue_;
    QString lastLoanTenor_;
    QHash<QString, QString> lastPrint_;
};
