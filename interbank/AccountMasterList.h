#pragma once
// The frame of the two interbank account masters (the placements with
// other banks and the borrowings received): the list of one office with
// its buttons, the search, the deletion, the verification's maker and
// checker, and the balance reposting. What tells them apart (tables,
// settings, locks, captions) is one AccountMasterKind; each master adds its
// office box, columns, dialogs and saves.

#include "core/pickers/ListPicker.h"

#include <QProgressBar>
#include <functional>
#include <optional>

namespace zdb { class SqlConnection; }
class Tfr_template;

struct AccountMasterKind {
    QString menuKey;            // the screen's name, also its user-log key
    QString caption;            // its title
    QString verificationTitle;  // its title from the verification menu item
    QString table;              // the accounts' table
    QString movements;          // their movements' table
    QString lockPrefix;         // the record lock's key before the number
    QString verifySetting;      // "OTOMATIS" or manual verification
    QString lockSetting;        // "Y": an account with movements is locked
    QString filterSetting;      // "YA": the list hides inactive accounts
    QString repostProcedure;    // the balance reposting routine
    QString deleteLog;          // the user-log text of a deletion, before the number
    QString deleteLogBank;      // the list column named after " bank=" in it
};

class AccountMasterList : public ListPicker {
    Q_OBJECT
public:
    QProgressBar* sGauge1 = nullptr;
    QPushButton *bt_edit_suku_bunga = nullptr, *bt_Apolo = nullptr, *bt_cell = nullptr, *bt_verifikasi = nullptr,
                *bt_reposting = nullptr, *bt_insert = nullptr, *bt_edit = nullptr, *bt_delete = nullptr, *bt_print = nullptr,
                *bt_close = nullptr;

    // The verification configuration of the screen (the second menu item).
    void SetVerificationMode();
    void FormActivate() override;

    void bt_searchClick();
    void bt_refreshListClick();
    void bt_deleteClick();
    void bt_verifikasiClick();
    void bt_repostingClick();
    void bt_editClick();
    virtual void bt_insertClick() = 0;
    virtual void bt_edit_suku_bungaClick() = 0;

protected:
    AccountMasterList(QWidget* parent, QString& order, const AccountMasterKind& kind);

    // The list's columns, then the grid's selection, widths and the
    // screen's size.
    void setListColumns(const QVector<zgrid::GridColumn>& columns);

    // The office whose accounts are listed.
    virtual QString office() const = 0;
    // The verification dialog of the current account, filled: the flag the
    // user chose and the user-log text, or nothing when it was left.
    // `blocked`: the account has movements under the lock setting;
    // `closed`: it is inactive.
    struct Verification {
        int verifikasi = 0;
        QString log;
    };
    virtual std::optional<Verification> askVerification(bool blocked, bool closed) = 0;
    // The correction dialog of the account, its record lock held, and its
    // save (saveCorrection). `blocked`: the account has movements besides
    // its opening balance under the lock setting.
    virtual void correct(const QString& rek, bool blocked) = 0;
    // True when a verified account's correction dialog only shows it
    // (movements, or manual verification); the latter is said.
    bool correctionFrozen(bool blocked) const;
    // The user-log line, then `work` in one transaction: its refusal said,
    // the list read again at the account.
    void saveCorrection(const QString& rek, const QString& log, const std::function<QString(zdb::SqlConnection&)>& work);

    bool otomatis() const;
    bool lockLive() const;
    int countRows(const QString& rek, const QString& condition) const;
    // True, with the refusal shown, when the account has movements
    // (`condition` on them) and the lock setting protects it.
    bool lockedByMovements(const QString& rek, const QString& condition, const QString& refusal) const;
    // The account's row locked in the save's transaction: its refusal
    // when it is gone, else empty.
    QString lockAccountRow(zdb::SqlConnection& c, const QString& rek) const;
    // True when the account has a movement besides its opening-balance row,
    // read in the save's transaction (its row locked first). A correction
    // then leaves the balance and the opening row as they stand: the
    // movements were booked against them, and rewriting either would move
    // money without a journal.
    bool hasMovements(zdb::SqlConnection& c, const QString& rek) const;

    bool refuseEmpty();
    QString current(const char* field) const;
    void locate(const QString& no_rekening);

    // A change typed into a cell in cell mode. It goes through the
    // correction as the edit runs it (movements warning, record lock, the
    // stored row, the view-only rule, the dialog's checks, the save):
    // `correct` puts `text` into the filled dialog in place of the user and
    // presses save, and says here how it ended; a refusal left empty has
    // been shown already.
    struct CellChange {
        QString field, listed, text;
        QString refusal;
        bool saved = false;
    };
    CellChange* cell_ = nullptr;
    // The columns a cell may change: the descriptive ones only (the
    // balances and the fields that decide them change through the dialog).
    QStringList cellFields_;
    // For `correct` under a cell: the stored value of the cell's column,
    // read under the record lock, against the one the list showed; a value
    // another user changed since is refused, not overwritten unseen.
    bool cellChangedElsewhere(const QString& rek) const;
    // For `correct`: its filled dialog shown to the user, or under a cell
    // the cell's text put in by `typeCell` (the column, the trimmed text,
    // the column's title for a refusal naming it) and `pressSave` pressed in
    // place of the user; a `frozen` (view-only) account, a value changed
    // elsewhere or a text `typeCell` refuses (longer than the dialog's
    // field) is refused. True when the dialog confirmed its save.
    using TypeCell = std::function<std::optional<QString>(const QString& field, const QString& text, const QString& title)>;
    bool confirmCorrection(Tfr_template& f, const QString& rek, bool frozen, const TypeCell& typeCell,
                           const std::function<void()>& pressSave);

    const AccountMasterKind kind_;
    bool applyFilter_ = true;
    bool cellMode_ = false;

private:
    std::optional<QString> saveCell(int row, const QString& field, const QString& text);
    void runCorrection();
};

// The conditions on an account's movements: its deposits, and those but
// the migrated opening balance.
inline const QString kAccountDeposits = QStringLiteral("AND my_kode_trans = '100'");
inline const QString kAccountRealDeposits = QStringLiteral("AND my_kode_trans = '100' AND kode_trans <> '900'");
inline const QString kAccountExpired = QStringLiteral("Maaf, Rekening tersebut sudah tidak aktif/expired... !");
inline const QString kAccountVerified = QStringLiteral("Data sudah di Verifikasi, tidak dapat dikoreksi...!");
inline const QString kAccountNotCorrectable = QStringLiteral("Maaf, Data sudah ada transaksi, dan tidak dapat dikoreksi...!");
inline const QString kAccountChangedElsewhere = QStringLiteral("Maaf, Data sudah diubah oleh user lain, silahkan di cek kembali...!");
