#pragma once
// "Browse Transaksi ABA Kolektif": the saved lines of collective placement
// sheets of a date range, office and text. "Hapus Transaksi" removes one
// line's postings (the line stays and can be posted again), "Posting
// Jurnal" posts the chosen lines again, each under an authoriser's
// approval; "Preview Jurnal" shows a line's journal. Each line's removal or
// posting is one transaction on the server (sp_hapus_posting_aba_kolektif,
// sp_posting_aba_kolektif), which locks the line first.

#include "platform/money/Amount.h"
#include "savings/TransactionBrowserForm.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

class Tfr_BrowseTransaksiABAKolektif : public TransactionBrowserForm {
    Q_OBJECT
public:
    explicit Tfr_BrowseTransaksiABAKolektif(QWidget* parent = nullptr);

    zdb::SqlQuery MyQBrowseTabungan;

    // The WHERE macro of the listing: the date range, the text in the
    // remark or proof number (its wildcards taken literally), the office
    // ("*": every office the user may see).
    static QString ListCondition(const QDate& from, const QDate& to, const QString& filter, const QString& office,
                                 const QStringList& visibleOffices);

public slots:
    void bt_refreshClick() override;
    void bt_deleteClick() override;
    void bt_posting_jurnalClick() override;
    void bt_preview_jurnalClick() override;

protected:
    void FormCreate() override;

private:
    bool cancelled(const QString& id) const;
    bool approved(const QString& key, const QString& caption, const QString& reasonCaption, const QString& subject, int row);
    QStringList visibleOffices_;  // empty: every office
};
