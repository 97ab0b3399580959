#pragma once
// The deposit account master: the browser from which staff register,
// correct, view and delete deposit accounts and through which the head of
// operations verifies them. The main menu opens it in one of three modes
// (the full master, the view-only master, the verification list) by the
// HAVING macro of its query and the buttons it shows.
//
// Insert and Edit go through the entry dialog; the account, its user-log
// line and its regulator row are saved in one transaction. Verification is
// the checker's step: nobody verifies an account he entered himself.
// Deletion removes an account that never had a transaction; re-posting
// recomputes the balances of the selected accounts from their rows. "Apolo"
// corrects the regulator codes alone; "Keterangan" the monthly interest
// treatment and the additional remark. Every write reports its failure.

#include "core/FormTemplate.h"
#include "deposit/CertificatePrint.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <functional>
#include <optional>

class Tfr_EntryMasterDataDeposito;

class Tfr_MasterDataDeposito : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_MasterDataDeposito(QWidget* parent = nullptr);
    ~Tfr_MasterDataDeposito() override;

    QLabel* lbl_judul = nullptr;
    QLabel* lbl_keterangan = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* bt_search = nullptr;
    QLabel* Label1 = nullptr;  // "Penandatangan Bilyet"
    QComboBox* cb_tanda_tangan = nullptr;
    QComboBox* cb_kantor = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QProgressBar* sGauge1 = nullptr;
    QPushButton* bt_refresh = nullptr;
    QPushButton* bt_edit_keterangan = nullptr;
    QPushButton* bt_Apolo = nullptr;
    QPushButton* bt_cell = nullptr;
    QPushButton* bt_verifikasi = nullptr;
    QPushButton* bt_reposting = nullptr;
    QPushButton* bt_insert = nullptr;
    QPushButton* bt_edit = nullptr;
    QPushButton* bt_delete = nullptr;
    QPushButton* bt_desain = nullptr;
    QPushButton* bt_print2 = nullptr;
    QPushButton* bt_print = nullptr;
    QPushButton* bt_close = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QMenu* PopupMenuPrint2 = nullptr;
    QMenu* PopupMenuDesain = nullptr;

    zdb::SqlQuery MyQDeposito;
    zdb::SqlQuery MyQLapKodeKantor;
    // One account with every column, and its two regulator rows.
    zdb::SqlQuery MyQTempDeposito;
    zdb::SqlQuery MyQTempApolo;
    zdb::SqlQuery MyQTempApolo1;

    void FormActivate() override;

public slots:
    void bt_searchClick();
    void Edit1Change();
    void bt_refreshClick();
    void DBGrid1DblClick();
    void bt_cellClick();
    void bt_closeClick() { reject(); }
    void bt_insertClick();
    void bt_editClick();
    void bt_verifikasiClick();
    void bt_deleteClick();
    void bt_repostingClick();
    void bt_ApoloClick();
    void bt_edit_keteranganClick();

protected:
    void FormCreate() override;
    void resizeEvent(QResizeEvent* e) override;
    // Ctrl+C on the grid copies every selected cell (the grid alone would
    // copy only the current one).
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The certificate or receipt of the current row's account.
    void printDocument(deposit::DepositDocument document, deposit::DocumentOutput output);
    bool refuseEmpty();
    // The account of the current row.
    QString currentAccount() const;
    // True when the account has a placement and LOCK_DEPOSITO_LIVE is "Y".
    bool placementLocked(const QString& account);
    // Takes the account lock "DEP" + account, or shows who holds it.
    bool lockAccount(const QString& account);
    void unlockAccount(const QString& account);
    // Loads the account and its regulator rows.
    bool loadAccount(const QString& account);
    void closeAccount();
    // The lock taken and the account loaded; on a failure nothing is held.
    bool openAccount(const QString& account);
    // The lock given back, the account closed, the list refreshed on it.
    void finishAccount(const QString& account);
    // The user-log statement of a change to the account.
    QString correctionLog(const QString& account, const QString& name) const;
    // Puts the loaded account into the dialog (edit and verification).
    void fillDialog(Tfr_EntryMasterDataDeposito& d, bool verification);
    void setMaxLengths(Tfr_EntryMasterDataDeposito& d, bool withJoint);
    // The dialog's view-only state, with only cancelling left active.
    void makeViewOnly(Tfr_EntryMasterDataDeposito& d);
    // Runs a save; its failure has been reported to the user.
    bool save(const QStringList& statements, const QString& account);
    void locate(const QString& account);
    // A change typed into a cell in cell mode, saved as the edit saves it.
    std::optional<QString> saveCell(int row, const QString& field, const QString& text);
    // The edit's steps (the live-account rule, lock, the stored account,
    // the verified-account rule, the dialog's save and the write).
    // `change` stands in for the user at the dialog: it changes the filled
    // dialog and presses save, answering a refusal to show (empty when the
    // dialog has shown it). Without it the dialog is shown.
    enum class Correction { NotOpened, Refused, Saved };
    using DialogChange = std::function<std::optional<QString>(Tfr_EntryMasterDataDeposito&)>;
    Correction correctAccount(const QString& account, const DialogChange& change, QString* refusal = nullptr);
    QString sortOrder_;
    bool cellMode_ = false;
    int lastWidth_ = 0;
};

inline Tfr_MasterDataDeposito* fr_MasterDataDeposito = nullptr;
