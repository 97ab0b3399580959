#pragma once
// "Browse Transaksi ABA Kolektif": the saved lines of collective placement
// sheets of a date range, office and text. "Hapus Transaksi" removes one
// line's postings (the line stays and can be posted again), "Posting
// Jurnal" posts the chosen lines again, each under an authoriser's
// approval; "Preview Jurnal" shows a line's journal. Each line's removal or
// posting is one transaction on the server (sp_hapus_posting_aba_kolektif,
// sp_posting_aba_kolektif), which locks the line first.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"
#include "platform/money/Amount.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

class Tfr_BrowseTransaksiABAKolektif : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_BrowseTransaksiABAKolektif(QWidget* parent = nullptr);

    zgrid::DataGrid* DBGrid1 = nullptr;
    QComboBox* cb_kantor = nullptr;
    QLineEdit* nm_filter = nullptr;
    QDateEdit* tgl1 = nullptr;
    QDateEdit* tgl2 = nullptr;
    QProgressBar* sGauge1 = nullptr;
    QPushButton *bt_refresh = nullptr, *bt_cell = nullptr, *bt_posting_jurnal = nullptr, *bt_preview_jurnal = nullptr,
                *bt_delete = nullptr, *bt_close = nullptr;
    zdb::SqlQuery MyQBrowseTabungan;

    // The WHERE macro of the listing: the date range, the text in the
    // remark or proof number (its wildcards taken literally), the office
    // ("*": every office the user may see).
    static QString ListCondition(const QDate& from, const QDate& to, const QString& filter, const QString& office,
                                 const QStringList& visibleOffices);

public slots:
    void bt_refreshClick();
    void bt_cellClick();
    void bt_deleteClick();
    void bt_posting_jurnalClick();
    void bt_preview_jurnalClick();

protected:
    void FormCreate() override;

private:
    bool hasRows() const;
    QString textAt(int row, const char* field) const;
    QDate dateAt(int row) const;
    bool cancelled(const QString& id) const;
    bool approved(const QString& key, const QString& caption, const QString& reasonCaption, const QString& subject, int row);
    QStringList visibleOffices_;  // empty: every office
};
