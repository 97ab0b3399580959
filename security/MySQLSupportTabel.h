#pragma once
// "MySQL Support Tabel": support staff open one of the tables registered in
// sys_tabel_support, filtered by a typed condition, and insert, change or
// delete rows in place. Each change is approved by an authoriser and runs
// on the consoles' account that only changes rows, in one transaction with
// its log_support row (the statement and the change request's number).

#include "core/FormTemplate.h"
#include "platform/grid/TableEditModel.h"
#include "security/ConsoleConnection.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QWidget>

class Tfr_MySQLSupportTabel : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_MySQLSupportTabel(QWidget* parent = nullptr);
    ~Tfr_MySQLSupportTabel() override;

    QLineEdit* eddatabase = nullptr;
    QLineEdit* edtabel = nullptr;
    QPushButton* bt_Search = nullptr;
    QPlainTextEdit* MemoWhere = nullptr;
    QLineEdit* EdNORFM = nullptr;
    QPushButton* bt_execute = nullptr;
    QTableView* DBGridEh1 = nullptr;
    QPushButton* bt_first = nullptr;
    QPushButton* bt_prior = nullptr;
    QPushButton* bt_next = nullptr;
    QPushButton* bt_last = nullptr;
    QPushButton* bt_reload = nullptr;
    QWidget* Panel_Aksi = nullptr;
    QPushButton* bt_insert = nullptr;
    QPushButton* bt_edit = nullptr;
    QPushButton* bt_delete = nullptr;
    QPushButton* bt_close = nullptr;
    QWidget* panel_edit = nullptr;
    QPushButton* bt_save = nullptr;
    QPushButton* bt_cancel = nullptr;

    zgrid::TableEditModel* MyQTablePendukung = nullptr;

public slots:
    void bt_SearchClick();
    void bt_executeClick();
    void bt_insertClick();
    void bt_editClick();
    void bt_saveClick();
    void bt_deleteClick();
    void bt_cancelClick();

protected:
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void startEditing(const QString& action);
    void endEditing();
    bool authorise(bool deletion);
    bool writeWithLog(const QString& statement, QString* error);
    void moveTo(int row);

    std::unique_ptr<zdb::SqlConnection> changer_;
    QString action_;
    QString selectText_;
    QString tableName_;
};
