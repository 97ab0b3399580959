#pragma once
// "SLIK Browser": for one office, the loans whose data the bank reports to
// the credit bureau this month, with one button per segment to review and
// write the selected loan's segment rows, the loan's history and the
// facility summary. The list's selection (three views, after the settings
// SLIK_LEVEL_ADMIN and SLIK_LAP_INISIALISASI) is in
// regulatory/rules/SlikSegments; the office, the debtor kind and the typed
// text reach it as bound values, the typed text matching literally.
//
// Every segment button follows one pattern: an empty list refuses, a
// debtor segment checks the customer's kind, the record lock ("NAS" +
// customer for the debtor's segments, "KRE" + account for the loan's) is
// taken or its holder named, the dialog is filled and shown, and an
// accepted dialog's rows are written with the activity line in one
// transaction, a failure shown with the server's reason. The lock is
// released and the list refreshed however the button ends.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

class GridPager;

class Tfr_SLIKBrowser : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_SLIKBrowser(QWidget* parent = nullptr);
    ~Tfr_SLIKBrowser() override;

    QLineEdit* Edit1 = nullptr;
    QComboBox* cb_kantor = nullptr;
    QPushButton* bt_search = nullptr;
    QPushButton* bt_debitur_perorangan = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QPushButton *bt_D01 = nullptr, *bt_F01 = nullptr, *bt_A01 = nullptr, *bt_P01 = nullptr, *bt_D02 = nullptr,
                *bt_M01 = nullptr, *bt_K01 = nullptr, *bt_S01 = nullptr;
    QPushButton *MenuRiwayatKredit = nullptr, *bt_cell = nullptr, *bt_close = nullptr;

    zdb::SqlQuery MyQKreditSLIK;
    zdb::SqlQuery MyQKodeKantor;

    // The reporting date read when the screen was made.
    QDate TglSlik() const { return tglSlik_; }
    void FormActivate() override;

public slots:
    void bt_searchClick();
    void Edit1Change();
    void bt_debitur_peroranganClick();
    void bt_cellClick();
    void MenuRiwayatKreditClick();
    void bt_S01Click();
    void bt_D01Click();
    void bt_F01Click();
    void bt_D02Click();
    void bt_A01Click();
    void bt_P01Click();
    void bt_M01Click();
    void bt_K01Click();
    void bt_closeClick();

protected:
    void FormCreate() override;

private:
    // The selected list row; false after "Data Masih Kosong !" when the
    // list is empty.
    struct ListRow {
        QString no_rekening, nasabah_id, nama_nasabah, verifikasi, kode_kantor;
        QDate tgl_realisasi;
        QString pokok_saldo_akhir;
    };
    bool selectedRow(ListRow& row);
    // The customer's kind is `kind` ("0" individual, "1" business); else
    // the segment's warning and false.
    bool customerIs(const QString& nasabahId, const QString& kind);
    // The pattern's lock step and what follows it: `work` runs holding the
    // key; the list is refreshed afterwards whatever happened.
    void underLock(const QString& key, const std::function<void()>& work);
    bool reopen();
    QString office() const;
    // TGL_SLIK as stored now (the business date when it is not set).
    static QDate storedTglSlik();

    QDate tglSlik_;
    GridPager* pager_ = nullptr;
    int offset_ = 0;
    bool formCreated_ = false;
};

inline Tfr_SLIKBrowser* fr_SLIKBrowser = nullptr;
