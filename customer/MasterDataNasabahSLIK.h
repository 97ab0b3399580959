#pragma once
// "Master Data Nasabah": the one screen from which customers are listed,
// searched and sorted, inserted, changed, deleted, shown with their
// facilities and history, and have their anti-money-laundering risk profile
// corrected and printed. Opened by the main menu in the normal mode or in
// the verification mode (unverified customers only, no insert, edit or
// delete). Each button that changes a customer is shown only to users
// holding its right; the operations on a stored customer hold its record
// lock "NAS" + customer number.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QAction>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVariant>
#include <functional>
#include <optional>

class Tfr_EntryMasterDataNasabahIndividu;
class Tfr_EntryMasterDataNasabahBadanUsaha;

class Tfr_MasterDataNasabahSLIK : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_MasterDataNasabahSLIK(QWidget* parent = nullptr);
    ~Tfr_MasterDataNasabahSLIK() override;

    // Header and search panel.
    QLabel* lbl_judul = nullptr;
    QLabel* lbl_keterangan = nullptr;
    QToolButton* sb_logo = nullptr;
    QWidget* sPanelSearch = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* bt_search = nullptr;
    QToolButton* bt_debitur_perorangan = nullptr;  // down: individual customers
    zgrid::DataGrid* DBGrid1 = nullptr;

    // Bottom panel.
    QPushButton *bt_refresh = nullptr, *bt_APU_PPT = nullptr, *bt_history = nullptr, *bt_sid = nullptr;
    QPushButton *bt_info = nullptr, *bt_apolo = nullptr, *bt_cell = nullptr;
    QPushButton *bt_verifikasi_upload_ktp_kctt = nullptr, *bt_upload_ktp_kctt = nullptr;
    QPushButton *bt_verifikasi = nullptr, *bt_view = nullptr, *bt_insert = nullptr, *bt_edit = nullptr;
    QPushButton *bt_delete = nullptr, *bt_close = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction *e1 = nullptr, *l1 = nullptr, *bt_desainapuppt = nullptr;

    // The list, the customer's due-diligence row and related-party row.
    zdb::SqlQuery MyQNasabah;
    zdb::SqlQuery MyQCDDEDD;
    zdb::SqlQuery MyQTempNasabahApolo;

    // The sort expression: a field of the grid, or the field + " DESC".
    QString SortExpression() const { return sort_; }

    void FormActivate() override;
    // Opens the stored customer in the individual (or corporate) entry dialog
    // for change under its record lock and writes what the dialog accepts;
    // `verified` is the customer's verification flag as listed.
    void editCustomer(const QString& nasabahId, const QString& verified, bool individual);

    // A change typed into a cell in cell mode: the listed value of `field`
    // and the typed text. The edit's steps run with it standing in for the
    // user at the dialog; a refusal to show lands in `refusal` (empty when
    // the dialog or the edit has shown it).
    struct CellChange {
        QString field, listed, text;
        QString refusal;
        QString title;  // the column's, for a message naming it
    };
    enum class Correction { NotOpened, Refused, Saved };

public slots:
    void bt_searchClick();
    void bt_refreshClick();
    void bt_debitur_peroranganClick();
    void Edit1Change();
    void DBGrid1DblClick();
    void DBGrid1TitleClick(int column, const QString& order);
    void sb_logoClick();
    void bt_cellClick();
    void bt_APU_PPTClick();
    void bt_historyClick();
    // A photo request for the customer on the row; the open photo requests
    // for their checker. Individual customers only.
    void bt_upload_ktp_kcttClick();
    // The customer's credit-bureau classifications corrected in place
    // (under the customer's lock), a person's or a company's.
    void bt_sidClick();
    void bt_verifikasi_upload_ktp_kcttClick();
    void bt_infoClick();
    void bt_insertClick();
    void bt_editClick();
    void bt_deleteClick();
    // A checker confirms or withdraws the customer's verification; "View"
    // shows the customer read-only. Both hold the customer's lock.
    void bt_verifikasiClick();
    void bt_viewClick();
    // The customer's related-party row of the regulator's form 0005.
    void bt_apoloClick();
    void e1Click();
    void l1Click();
    // "Desain APU-PPT": the user-log line of the chosen customer's sheet,
    // then the designer.
    void bt_desainapupptClick();
    bool mayDesign() const;
    // The report designer on the risk profile sheet's layout.
    void designRiskProfile(QWidget* owner);
    // Opens the customer's queries and writes the sheet's user-log line.
    void logRiskProfileSheet(const QString& id);
    // The average and class the risk profile sheet prints, of MyQCDDEDD.
    QHash<QString, QVariant> riskProfileTexts() const;

protected:
    void FormCreate() override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    bool individualList() const;
    bool listEmpty() const;
    QString currentId() const;
    // Takes the customer's lock, or shows who holds it and answers false.
    bool lockCustomer(const QString& key);
    void locate(const QString& nasabahId);
    void reloadList();
    void openCustomerQueries(const QString& nasabahId);
    void presetNewIndividual(Tfr_EntryMasterDataNasabahIndividu& dialog, const QString& number);
    void presetNewCorporate(Tfr_EntryMasterDataNasabahBadanUsaha& dialog, const QString& number);
    void insertCorporate();
    // Saves a new customer's script in one transaction; `number` is the
    // customer number the script last made, `shown` the dialog's input.
    void saveNewCustomer(const std::function<QStringList(const QString&)>& script, const QString& number, QLineEdit* shown);
    Correction editCorporate(const QString& nasabahId, const QString& verified, const QString& key, CellChange* cell);
    // The edit's steps for one customer; with `cell` the dialog is not
    // shown: the change is put into it and its save pressed.
    Correction correctCustomer(const QString& nasabahId, const QString& verified, bool individual, CellChange* cell);
    std::optional<QString> saveCell(int row, const QString& field, const QString& text);
    void openForCheck(bool verify);
    static void viewOnly(Tfr_template& dialog);

    QString sort_;
    int lastWidth_ = 0;
};

inline Tfr_MasterDataNasabahSLIK* fr_MasterDataNasabahSLIK = nullptr;
