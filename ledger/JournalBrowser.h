#pragma once
// What the journal list and the recycle bin share: a period ("Dari
// Tanggal", "Sampai Tanggal"), a voucher-number or description text, an
// office (with "Konsolidasi" for the office's whole branch and "Kode Cost
// Center" to filter on the cost centre instead), the journals found, the
// lines of the selected journal (debit lines first) and their totals.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"
#include "platform/money/Amount.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

class JournalBrowser : public Tfr_template {
    Q_OBJECT
public:
    ~JournalBrowser() override;

    QDateEdit* tgl1 = nullptr;
    QDateEdit* tgl2 = nullptr;
    QLineEdit* no_bukti = nullptr;
    QComboBox* cb_kantor = nullptr;
    QCheckBox* chk_konsolidasi = nullptr;
    QCheckBox* chk_cost_center = nullptr;
    QPushButton* bt_filter = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;
    zgrid::DataGrid* DBGrid2 = nullptr;
    QLineEdit* jml_debet = nullptr;
    QLineEdit* jml_kredit = nullptr;
    QPushButton* bt_close = nullptr;

    // The journals found and the lines of the selected one.
    zdb::SqlQuery MyQJurnal;
    zdb::SqlQuery MyQDetail;

    // The office chosen in the lookup ("*" for all offices).
    QString ChosenOffice() const;
    // Puts an office on the lookup (nothing when it is not offered).
    void SetOffice(const QString& office);
    // The totals of the selected journal's lines.
    Amount TotalDebet() const { return totalDebet_; }
    Amount TotalKredit() const { return totalKredit_; }

public slots:
    // Builds the filter from the fields and opens or refreshes the list.
    void bt_filterClick();
    // The selected journal moved: its lines and their totals.
    void MyQJurnalAfterScroll();
    void bt_closeClick();

protected:
    struct Variant {
        QString tablePrefix;      // "" for the journal, "recycle_bin_" for the recycle bin
        QString privilegedGroups; // who sees every office
        QString headOfficeName;   // SQL name of office "00" in the office list
    };
    JournalBrowser(QWidget* parent, const QString& objectName, const QString& caption, Variant variant);

    // Further conditions of the filter ("" or " AND ...").
    virtual QString ExtraCondition() const { return QString(); }
    // Buttons of the screen, left of "&Close".
    QPushButton* addAction(const QString& objectName, const QString& caption);
    // The main connection is up; otherwise the message and false.
    bool ConnectionUp();
    // The office list for this user, set to the user's office.
    void BuildOfficeList();
    QString JournalText(const char* field) const;
    bool HasJournal() const { return !MyQJurnal.isEmpty() && !MyQJurnal.eof(); }
    // A journal is selected; otherwise the warning and false.
    bool journalChosen();

private:
    QString officeCondition(const QString& column) const;
    Variant variant_;
    QHBoxLayout* actions_ = nullptr;
    Amount totalDebet_;
    Amount totalKredit_;
};
