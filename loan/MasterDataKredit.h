#pragma once
// "Master Data Kredit": the loan browser. It lists one office's loans
// (never those gone to foreclosed collateral, write-off or claim
// cancellation) in portions, searched and sorted, coloured by quality class,
// and starts every change to a loan's master data: a new loan, change or
// view, deletion, verification, balance reposting, the promise-to-pay note
// and the interest-accrual figures. Opened by the main menu in three
// configurations (work, preview only, verification); the operations on a
// stored loan hold its record lock "KRE" + account number.

#include "core/FormTemplate.h"
#include "loan/LoanEntry.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <functional>
#include <optional>

class GridPager;
class Tfr_EntryMasterDataKredit;

class Tfr_MasterDataKredit : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_MasterDataKredit(QWidget* parent = nullptr);
    ~Tfr_MasterDataKredit() override;

    static constexpr const char* kFormName = "fr_MasterDataKredit";

    QLabel* sLabelCaption = nullptr;
    QLabel* sLabelFX2 = nullptr;
    QToolButton* sb_logo = nullptr;
    QWidget* sPanelSearch = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* bt_search = nullptr;
    QLineEdit* kd_kantor = nullptr;
    QToolButton* bt_kantor = nullptr;
    QLineEdit* nm_kantor = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QProgressBar* sGauge1 = nullptr;

    QPushButton *bt_verifikasi = nullptr, *bt_reposting = nullptr, *bt_insert = nullptr, *bt_edit = nullptr;
    QPushButton *bt_delete = nullptr, *bt_pyad = nullptr, *bt_close = nullptr, *bt_refresh = nullptr;
    QPushButton *MenuRiwayatKredit = nullptr, *bt_bi = nullptr, *bt_cell = nullptr, *bt_keterangan = nullptr;
    QPushButton* bt_reset_jadwal = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction *MenuEditDataSIDdanLapbul = nullptr, *MenuEditAgunanSID = nullptr, *MenuEditApolo = nullptr;

    zdb::SqlQuery MyQKredit;

    // The sort of the list: a field, or the field + " DESC".
    QString KreBrowserOrderBy;

    void FormActivate() override;

public slots:
    void bt_searchClick();
    void bt_refreshClick();
    void Edit1Change();
    void kd_kantorExit();
    void bt_kantorClick();
    void DBGrid1TitleClick(int column, const QString& order);
    void DBGrid1DblClick();
    void sb_logoClick();
    void bt_cellClick();
    void bt_insertClick();
    void bt_editClick();
    // An administrator rebuilds a stored loan's bills in the entry form.
    void bt_reset_jadwalClick();
    void bt_deleteClick();
    void bt_verifikasiClick();
    void bt_repostingClick();
    void bt_pyadClick();
    void bt_keteranganClick();
    void MenuRiwayatKreditClick();
    void bt_biClick();
    // The regulator rows of the current loan, each under the loan's lock:
    // its slik_kredit row, its collateral summary, its APOLO form 0600 row.
    void MenuEditDataSIDdanLapbulClick();
    void MenuEditAgunanSIDClick();
    void MenuEditApoloClick();

    // Opens the stored loan of `row` in the entry form for change (for view
    // only where `previewOnly`, or where a verified loan may not change) under
    // its record lock and writes what the form accepts. `editCaption` begins
    // the form's caption ("Edit"). False when the loan could not be opened.
    static bool EditStoredLoan(QWidget* parent, const loan::BrowserRow& row, bool previewOnly, const QString& editCaption);
    // The work-area picker of the loan lists: every office for the head
    // office's groups, else the user's work area, else the user's branch; the
    // search preset from the name shown. True when an office was chosen (its
    // code and name are then in the two fields).
    static bool PickWorkArea(QWidget* parent, QLineEdit* code, QLineEdit* name);

public:
    // The same steps with `change` standing in for the user at the form: it
    // changes the loaded loan and presses save, answering a refusal to show
    // (empty when the form has shown it). NotOpened: locked elsewhere or
    // not loaded; Refused: the loan may not change, a check refused it, or
    // the write failed.
    enum class Correction { NotOpened, Refused, Saved };
    using FormChange = std::function<std::optional<QString>(loan::LoanEntry&)>;
    static Correction CorrectStoredLoan(QWidget* parent, const loan::BrowserRow& row, bool previewOnly, const QString& editCaption,
                                        const FormChange& change, QString* refusal = nullptr);

protected:
    void FormCreate() override;
    void resizeEvent(QResizeEvent* e) override;

private:
    bool listEmpty() const;
    // An empty list: says so and answers true.
    bool refusedAsEmpty() const;
    // The current row as the entry form is loaded from it.
    loan::BrowserRow currentRow() const;
    // A change typed into a cell in cell mode, saved as the edit saves it.
    std::optional<QString> saveCell(int row, const QString& field, const QString& text);
    // Takes the loan's lock, or shows who holds it and answers false.
    static bool lockLoan(const QString& key);
    // The loan has been disbursed and the bank locks a disbursed loan.
    static bool liveLocked(const QString& account);
    void locate(const QString& account);
    // Opens the entry form for a stored loan: created, captioned, loaded.
    static std::unique_ptr<Tfr_EntryMasterDataKredit> openStored(QWidget* parent, const loan::BrowserRow& row,
                                                                 loan::LoadPurpose purpose, const QString& caption);
    // The same for a loan whose lock `key` is held: a failed load is shown,
    // the lock released and nullptr returned.
    static std::unique_ptr<Tfr_EntryMasterDataKredit> openLocked(QWidget* parent, const loan::BrowserRow& row,
                                                                 loan::LoadPurpose purpose, const QString& caption,
                                                                 const QString& key);

    GridPager* pager_ = nullptr;
    int offset_ = 0;
    int lastWidth_ = 0;
};

inline Tfr_MasterDataKredit* fr_MasterDataKredit = nullptr;
