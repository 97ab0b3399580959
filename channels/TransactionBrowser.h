#pragma once
// The list behaviour of the payment-channel transaction browsers: the rows
// of one office over a date range matched by a typed text, the office box
// limited to the user's branch outside the entitled groups, type-ahead from
// the grid into the filter, sorting by a title click, "Cell Mode", marked
// rows with the current row as fallback, the sums of the listed rows and
// the journal of the current row. Each browser adds its list, its sums, its
// guards and its operations.
//
// The WHERE text a browser builds names its values as :kantor, :tgl1,
// :tgl2 and :pola (the typed text as a LIKE pattern, "%" and "_" standing
// for themselves); the frame binds them on the list and on the sums.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"
#include "platform/money/Amount.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <optional>

class Tfr_TransactionBrowser : public Tfr_template {
    Q_OBJECT
public:
    zgrid::DataGrid* DBGrid1 = nullptr;
    QLineEdit* nm_filter = nullptr;
    QDateEdit* tgl1 = nullptr;
    QDateEdit* tgl2 = nullptr;
    QComboBox* cb_kantor = nullptr;  // data: the office code
    QPushButton* bt_refresh = nullptr;
    QPushButton* bt_preview_jurnal = nullptr;
    QPushButton* bt_close = nullptr;
    QPushButton* bt_cell = nullptr;
    QProgressBar* sGauge1 = nullptr;
    zdb::SqlQuery MyQBrowseTabungan;

    // The office chosen in the box.
    QString Office() const;

    // An authoriser's approval through the cancellation request form.
    struct Request {
        QString caption;
        QString reasonLabel;
        QString key;      // BatalModul
        QString subject;  // BatalSubject
        QStringList lines;  // BatalPesan before "Nama User="
    };
    struct Approval {
        QString otorisasi;  // the approving authoriser
        QString alasan;     // the reason typed
    };
    static std::optional<Approval> RequestApproval(QWidget* parent, const Request& r);

    // The savings rows with their account, holder and joint holder (tabtrans,
    // tabung, nasabah, ns2), and the name column nama_nasabah built from them.
    static QString savingsRowsFrom();
    static QString savingsRowName();
    // The savings browsers' list: the rows and their account, holder and
    // name columns (macros &WHERE, &ORDER, &LIMIT), and its WHERE text for
    // the rows that `moduleTest` (a condition on tabtrans.modul_id_source)
    // chooses.
    static QString savingsListSql();
    static QString savingsListCondition(const QString& moduleTest);

public slots:
    void bt_refreshClick();
    void bt_preview_jurnalClick();
    void bt_cellClick();

protected:
    struct Setup {
        const char* objectName = "";
        QString title;
        QVector<zgrid::GridColumn> columns;
        QString placeholder;   // the filter's hint
        QString officeGroups;  // the groups that see every office
        bool marking = true;   // rows can be marked from the start
    };
    Tfr_TransactionBrowser(QWidget* parent, const Setup& setup);
    // The screen laid out: the grid, the filter row, `sums`, the buttons.
    void layOut(QLayout* sums, std::initializer_list<QPushButton*> buttons, int width);

    void FormCreate() override;
    // The WHERE text of the list (macro &WHERE), with the named values.
    virtual QString listCondition() const = 0;
    // The sums of the rows `where` chooses shown (`sumOf` reads one).
    virtual void showSums(const QString& where) = 0;
    // The current row's journal: its module and source, or a refusal.
    struct JournalOf {
        QString refusal;  // non-empty: shown as a warning instead
        QString module;
        QString source;   // trans_id_source; empty: every journal
    };
    virtual JournalOf currentJournal() const = 0;

    // The value of `sql` (a sum) with the list's named values bound; 0 when
    // empty. Raises zdb::DbError.
    Amount sumOf(const QString& sql) const;
    // The list empty or not yet read: said, and true.
    bool refuseEmpty();
    // The marked rows, or the current row marked first when none is.
    QList<int> markedRows();
    // The marks cleared and the list read again.
    void clearMarksAndRefresh();

    std::optional<Approval> requestApproval(const Request& r) { return RequestApproval(this, r); }

    // The savings browsers' sums "Jumlah Pokok" and "Jumlah Adm" (jml_pokok,
    // jml_bunga) in a row, and their values over the rows `where` chooses.
    QHBoxLayout* savingsSums(QLineEdit*& jml_pokok, QLineEdit*& jml_bunga);
    void showSavingsSums(const QString& where, QLineEdit* jml_pokok, QLineEdit* jml_bunga);

    QHBoxLayout* filter_ = nullptr;

private:
    void bindValues(zdb::SqlQuery& q) const;
};

// "Maaf, Tidak ada data !"
inline const QString kNoBrowserRows = QStringLiteral("Maaf, Tidak ada data !");
