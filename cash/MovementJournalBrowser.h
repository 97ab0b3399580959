#pragma once
// The frame of the cash browsers whose rows carry a journal (the cash drops
// and the funding requests): the rows of an office over a period matched by
// a typed text, their totals, the journal of the current row, and the
// authoriser's approval before the selected rows' journals are posted
// again. Each browser adds its list, totals, guards and posting.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <initializer_list>
#include <utility>

class MovementJournalBrowser : public Tfr_template {
    Q_OBJECT
public:
    zgrid::DataGrid* DBGrid1 = nullptr;
    QLineEdit* nm_filter = nullptr;
    QDateEdit* tgl1 = nullptr;
    QDateEdit* tgl2 = nullptr;
    QComboBox* cb_kantor = nullptr;  // data: the office code
    QLineEdit* jml_nominal = nullptr;
    QPushButton* bt_refresh = nullptr;
    QPushButton* bt_preview_jurnal = nullptr;
    QPushButton* bt_posting_jurnal = nullptr;
    QPushButton* bt_close = nullptr;
    QPushButton* bt_cell = nullptr;

public slots:
    void bt_refreshClick();
    void bt_preview_jurnalClick();
    virtual void bt_posting_jurnalClick() = 0;
    void bt_cellClick();

protected:
    // `amountCaption` names the first total; `filterHint` is the search
    // box's hint.
    MovementJournalBrowser(QWidget* parent, const char* objectName, const QString& title, const QVector<zgrid::GridColumn>& columns,
                           const QString& filterHint, const QString& amountCaption);
    // The screen laid out: the grid, the filter row (filter_, to which a
    // browser may have added), `totals` when given, and the buttons with
    // `extra` after "Preview Jurnal" when given.
    void layOut(QLayout* totals, QPushButton* extra, int width);

    void FormCreate() override;
    // The WHERE of the list.
    virtual QString listCondition() const = 0;
    // The totals of the rows `where` chooses shown; raises zdb::DbError.
    virtual void showTotals(const QString& where) = 0;
    // The text that keeps the current row's journal from being shown, or
    // empty.
    virtual QString previewRefusal() const { return QString(); }
    // The journal's module (modul_id_source of its rows).
    virtual QString journalModule() const = 0;
    // The approval request's title, subject and lines before "Nama User".
    struct Approval {
        QString title;
        QString subject;
        QStringList lines;
    };
    virtual Approval approval() const = 0;

    // The list empty or not yet read: said, and true.
    bool refuseEmpty();
    // The posting of `count` selected rows let through: each refusal is a
    // text and the rows it names (none: it does not apply); the first that
    // applies is said with its rows. Then the user's question and the
    // authoriser's approval.
    bool confirmPosting(std::initializer_list<std::pair<QString, QStringList>> refusals, qsizetype count);
    bool approveReposting();

    zdb::SqlQuery list_;
    QHBoxLayout* filter_ = nullptr;
};

// The refusal of a row empty list.
inline const QString kNoJournalRows = QStringLiteral("Maaf, Tidak ada data !");
