#pragma once
// "Transaksi Relisasi / Pencairan Kredit": the teller pays out a verified
// loan. Loading it through the loan picker checks it and fills the amount,
// the dates, the debit and credit accounts, the eighteen deductions and the
// transaction cost with the GL account of each (from the loan's integration
// code, or from its deduction groups while they are in force) and the net
// amount received. "Ok, Proses" checks, asks the verification and
// transaction approvals the settings and the teller's limit call for, and
// books the disbursement in one transaction: the loan row, the queued job,
// the fee deferral, the journal vouchers, the savings credit, the deduction
// debits and holds, the notice, and the balances. "Print" prints it;
// "Batal" / "Reset" clears the screen for the next loan.

#include "core/FormTemplate.h"
#include "core/SaveScript.h"
#include "loan/DisbursementStore.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>

class Tfr_TransaksiRealisasiKredit : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_TransaksiRealisasiKredit(QWidget* parent = nullptr);
    ~Tfr_TransaksiRealisasiKredit() override;

    // The five panels a committed save disables.
    QWidget *sPanel1 = nullptr, *sPanel2 = nullptr, *sPanel4 = nullptr, *sPanel5 = nullptr, *sPanel6 = nullptr;

    QLineEdit *kd_transaksi = nullptr, *nm_transaksi = nullptr;
    QToolButton* bt_transaksi = nullptr;
    QLineEdit *nasabah_id = nullptr, *nm_nasabah = nullptr, *no_rekening = nullptr;
    QToolButton* bt_search_rek_kredit = nullptr;
    QLineEdit *kd_typekredit = nullptr, *nm_typekredit = nullptr;
    QToolButton* bt_typekredit = nullptr;
    QLineEdit *jml_pinjaman = nullptr, *jml_pencairan = nullptr;
    QDateEdit *tgl_pk = nullptr, *tgl_realisasi = nullptr;
    QLineEdit *no_rek_coa_d = nullptr, *nm_rek_coa_d = nullptr, *no_rek_coa_k = nullptr, *nm_rek_coa_k = nullptr;
    QLineEdit* application_id = nullptr;
    QToolButton* bt_search_memoAO = nullptr;
    QLineEdit *no_rek_tab = nullptr, *nm_rek_tab = nullptr;
    QLineEdit *no_rek_coa = nullptr, *nm_rek_coa = nullptr;
    QToolButton* bt_search_rek_coa = nullptr;

    // The eighteen deduction slots in table order, and the transaction cost.
    struct Slot {
        QLabel* label = nullptr;
        QLineEdit* amount = nullptr;
        QLineEdit* account = nullptr;
        QLineEdit* name = nullptr;
    };
    std::array<Slot, loan::rules::DeductionCount> deductionSlots{};
    Slot biaya;
    QLineEdit *no_rek_titipan_biaya_transaksi = nullptr, *nm_rek_titipan_biaya_transaksi = nullptr;
    // The given names of the slots' amount fields.
    QLineEdit *jml_provisi = nullptr, *jml_materai = nullptr, *jml_premi = nullptr, *jml_notaris = nullptr,
              *jml_lain_lain = nullptr, *jml_tab_wajib = nullptr, *jml_ass_motor = nullptr, *jml_ass_mobil = nullptr,
              *jml_fiducia = nullptr, *jml_ass_rumah = nullptr, *jml_biaya_transaksi = nullptr;

    QLineEdit *keterangan = nullptr, *no_kuitansi = nullptr, *jml_diterima = nullptr;
    QPushButton *bt_cetak = nullptr, *bt_proses = nullptr, *bt_batal = nullptr;

    // Screen state (Part of the loaded loan and of the last save).
    QDate RealisasiJatuhTempo;
    QString RealisasiKodeKantor;
    QString RealisasiKodeCabang;
    QString RealisasiTob;
    QString RealisasiBlokirGroup3;
    QString RealisasiKodeCabangPusat;
    QString RealisasiKodeKantorTabungan;
    QString RealisasiKodeCabangTabungan;
    QString RealisasiOtorisatorId = QStringLiteral("0");
    QString RealisasiOtorisatorNama;

    // The last save's loan row and the parameters of the last print.
    qint64 LastKretransId() const { return lastKretransId_; }
    const QHash<QString, QVariant>& LastPrintParameters() const { return lastPrint_; }

public slots:
    void FormCreate() override;
    void bt_search_rek_kreditClick();
    // A typed loan number, checked and loaded as the picker's choice is.
    void no_rekeningExit();
    void bt_transaksiClick();
    void kd_transaksiExit();
    void cb_kode_transaksiClick();
    void kd_typekreditExit();
    void jml_pencairanChange();
    void jml_ass_motorExit();
    void bt_search_rek_coaClick();
    void no_rek_coaExit();
    void bt_search_memoAOClick();
    void bt_prosesClick();
    void bt_cetakClick();
    void bt_batalClick();

private:
    Amount amountOf(const QLineEdit* e) const;
    void setAmount(QLineEdit* e, Amount a);
    void setAccount(QLineEdit* account, QLineEdit* name, const QString& kode_perk);
    void proposeReceipt();
    // The fixed slots, the numbered deductions, the cost.
    void fillSlots(const QHash<QString, QString>& roles);
    void setEditability(bool onLoad);
    void showNet(Amount base);
    bool accountsComplete() const;
    // The checks of a loaded loan, all of them, each disabling
    // "Ok, Proses" with its warning.
    void runChecks(bool closingTime);
    // Loads the chosen loan (picker or typed number) after its checks.
    void loadAccount(const QString& account, const QString& verified, const QString& customer, const QString& name,
                     const QString& office);
    void showCodeSide();
    loan::rules::Disbursement disbursement() const;
    bool groupsInForce() const;

    loan::DisbursementLoan loan_;
    QHash<QString, QString> roles_;
    bool flag_ = true;
    qint64 lastKretransId_ = 0;
    QString requestText_;
    QHash<QString, QVariant> lastPrint_;
    // What "Proses" does with the outcome of its save.
    void saved(SaveOutcome outcome);
    // The save of the disbursement on screen, kept until its outcome is
    // known (core/SaveScript.h), with the payment row it writes.
    SaveAction save_{QStringLiteral("fr_TransaksiRealisasiKredit")};
    qint64 savingKretransId_ = 0;
};

inline Tfr_TransaksiRealisasiKredit* fr_TransaksiRealisasiKredit = nullptr;
