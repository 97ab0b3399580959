#pragma once
// "Pencairan Kredit ABSS": the buyer has paid for the sent loans; every
// listed loan (state 2) is sold, one transaction a loan: its sale row, the
// sale's journal, the receipt and buyer batch on its selection runs, and
// state 1. "Master Data Kredit ABSS": the programme's loans in every state
// with their buyer schedules, read only.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace zgrid { class DataGrid; }

class Tfr_pemindahan_kredit_ABSS : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_pemindahan_kredit_ABSS(QWidget* parent = nullptr);

    QLineEdit *kode_kantor = nullptr, *nm_kantor = nullptr;
    QPushButton* bt_kode_kantor = nullptr;
    QDateEdit* tgl_transaksi = nullptr;
    QLineEdit *no_kwitansi = nullptr, *no_batch = nullptr;
    QPlainTextEdit* keterangan = nullptr;
    zgrid::DataGrid *DBGridEh1 = nullptr, *DBGridEh2 = nullptr, *DBGridEh3 = nullptr;
    QPushButton* btn_pindah = nullptr;
    QLabel *lbl_total_kirim = nullptr, *lbl_total_bss = nullptr;
    zdb::SqlQuery MyQDataKirim, MyQDataBSS, MyQDataDetailBSS;

public slots:
    void FormCreate() override;
    void kode_kantorExit();
    void bt_kode_kantorClick();
    void btn_pindahClick();
    void RefreshLists();

private:
    void setOfficeCondition(const QString& office);
};

class Tfr_MasterDataKreditABSS : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_MasterDataKreditABSS(QWidget* parent = nullptr);

    QLineEdit *kode_kantor = nullptr, *nm_kantor = nullptr;
    QPushButton* bt_kode_kantor = nullptr;
    zgrid::DataGrid *DBGridEh2 = nullptr, *DBGridEh3 = nullptr;
    QLabel* lbl_total_bss = nullptr;
    zdb::SqlQuery MyQDataBSS, MyQDataDetailBSS;

public slots:
    void FormCreate() override;
    void kode_kantorExit();
    void bt_kode_kantorClick();

private:
    void setOfficeCondition(const QString& office);
};
