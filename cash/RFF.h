#pragma once
// "Request For Funding": the funding requests of the offices a user sees and
// the whole workflow: the requester enters, corrects or deletes a request
// while it waits ("ON QUEUE") or is returned ("RETURN"); head-office finance
// receives it, a director approves or rejects it, finance records the
// result ("DONE"); the finished request's validation line or digital slip
// is printed once its journal is posted. Each action is one transaction
// that locks the request and checks it again; the requester never passes
// his own request and the approver is never its receiver.

#include "cash/RffStore.h"
#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

class Tfr_EntryRFF;

class Tfr_RFF : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_RFF(QWidget* parent = nullptr);

    zdb::SqlQuery MyQRFF;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QComboBox* cb_kantor = nullptr;  // data: the office code, "*" for all
    QPushButton* bt_search = nullptr;
    QPushButton* bt_refresh = nullptr;
    QPushButton* bt_receive = nullptr;
    QPushButton* bt_approve = nullptr;
    QPushButton* bt_status = nullptr;
    QPushButton* bt_validasi_slip = nullptr;
    QPushButton* bt_validasi = nullptr;
    QPushButton* bt_cell = nullptr;
    QPushButton* bt_insert = nullptr;
    QPushButton* bt_edit = nullptr;
    QPushButton* bt_delete = nullptr;
    QPushButton* bt_close = nullptr;

    // Runs each request dialog this browser opens before it is shown (the
    // tests answer it); the dialog is shown through ExecModal either way.
    const cash::RffStoreSettings& store() const { return store_; }

public slots:
    void bt_searchClick();
    void bt_refreshClick();
    void bt_insertClick();
    void bt_editClick();
    void bt_deleteClick();
    void bt_receiveClick();
    void bt_approveClick();
    void bt_statusClick();
    void bt_validasiClick();
    void bt_validasi_slipClick();
    void bt_cellClick();
    void MyQRFFAfterRefresh();

protected:
    void FormCreate() override;

private:
    bool haveRow();
    cash::RffRequest currentRequest() const;
    // The current row's request and its lines, read afresh; false (after
    // the message) when there is none, or when it is "DONE" and `refuseDone`.
    bool openCurrent(cash::RffRequest& r, QList<cash::RffLine>& lines, bool refuseDone);
    bool runAction(cash::rules::RffAction action, const cash::RffRequest& r, const QList<cash::RffLine>* lines = nullptr);
    // Cell mode: the subject of the row saved as the requester's Edit saves
    // it; a refusal to show (empty: already said), nullopt once saved.
    std::optional<QString> saveSubject(int row, const QString& text);
    void prepare(Tfr_EntryRFF& d, const QString& caption, const cash::RffRequest& r, const QList<cash::RffLine>& lines);
    // A decision on a request (receipt, approval, result): the dialog
    // prepared with the statuses it offers, the status open, the subject not.
    void prepareDecision(Tfr_EntryRFF& d, const QString& caption, const cash::RffRequest& r, const QList<cash::RffLine>& lines,
                         const QStringList& statuses);
    // The receipt, shown when there is one, and the approval's group of a
    // decision after the receipt.
    static void showEarlierSteps(Tfr_EntryRFF& d, const cash::RffRequest& r);
    // The dialog run: true when it was saved.
    static bool decided(Tfr_EntryRFF& d);
    QString validationText(const cash::RffRequest& r, bool* ok);
    // The current request's validation printed on `report`, its text in
    // `field` (a memo field when `memo`); `button` waits meanwhile.
    void printValidation(QPushButton* button, const QString& report, const QString& field, bool memo);

    cash::RffStoreSettings store_;
    cash::rules::RffActor actor_;
    bool central_ = false;
};
