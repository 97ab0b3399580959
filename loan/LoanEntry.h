#pragma once
// The loan entry without widgets: every input of the nine-page loan entry
// form as a field (its text at the field's own precision and within its
// limits, visible, enabled, read-only and required states, its hint), the
// form's flags and work tables, and the form's handlers as operations. The
// screen Tfr_EntryMasterDataKredit is its view: it shows the fields, passes
// the user's typing and the pickers' choices in, and follows the model's
// requests (focus, page, close). The partner-loan screens drive the same
// model.
//
// As on the form, writing a value that changes a field's text runs that
// field's change handler, so the computations cascade; exit handlers run
// when the view reports that a field was left, or when a caller calls them
// after presetting a code. Every statement is sent on the main connection;
// values reach SQL through the connection's quoting or as formatted numbers
// and dates.

#include "core/SaveScript.h"
#include "loan/rules/SlikRules.h"
#include "platform/db/SqlQuery.h"
#include "platform/money/Amount.h"

#include <QDate>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;
#include <optional>
#include <vector>

namespace loan {

enum class FieldKind { Text, Memo, Number, Date, Check, Choice, Label, Button };

struct EntryField {
    QString name;
    FieldKind kind = FieldKind::Text;
    QString text;       // text, number (plain, at its decimals), choice (current item), label caption
    QDate date;
    bool checked = false;
    int index = -1;     // choice
    QStringList items;  // choice
    int decimals = 2;   // number
    std::optional<Amount> low, high;
    bool visible = true;
    bool enabled = true;
    bool readOnly = false;
    int tag = 0;        // 1: required
    QString hint;
    int maxLength = 0;
    bool upperCase = false;
    bool modified = false;  // typed by the user since the form was set up
};

// A code field of the entry: the master table its code is checked against
// and picked from, the field that shows the code's description, and the
// picker's active flag and caption.
struct EntryCodeSource {
    const char* codeField;
    const char* nameField;
    const char* table;
    const char* key;
    const char* description;
    const char* active;
    const char* noun;
};
// nullptr for a field that is not one of the entry's code fields.
const EntryCodeSource* FindEntryCodeSource(const QString& codeField);

// Where a loaded loan was opened from, and what the opener may do with it.
enum class LoadPurpose { Change, View, Verification };

// The browser row a loan is loaded from.
struct BrowserRow {
    QString no_rekening;
    QString nama_nasabah;
    QString alamat;
    QString verifikasi;
    QDate tgl_realisasi;
    QString kode_kantor;
    Amount pokok_saldo_akhir;
};

class LoanEntry;

// The pages that later work fills in (collateral, cost notes, pari passu,
// groups, SLIK, APOLO) each keep one set of hooks: their part of the new
// loan's defaults, of a stored loan's load, of the checks before a save,
// and of the save's script. Unset hooks do nothing.
// The SLIK reference date (sistem "TGL_SLIK"; the business date while the
// bank has set none).
QDate SlikReferenceDate();
// A loan's slik_kredit figures at that date, as the writers compute them
// (`editor`: the SLIK editor's class scale and arrears). Raises zdb::DbError.
rules::SlikFigures SlikFiguresOfLoan(const QString& account, bool editor);
// The row's values that come from the loan as stored (customer, dates,
// amount, rate). Raises zdb::DbError.
void SlikStoredLoanInto(rules::SlikRowInput& r, const QString& account);

enum class LoanSatellite { Collateral, CostNotes, PariPassu, Groups, Slik, Apolo };
struct LoanSatelliteHooks {
    std::function<void(LoanEntry&)> presetNewLoan;
    std::function<void(LoanEntry&, const BrowserRow&)> loadStored;
    std::function<void(LoanEntry&)> beforeSave;
    // Statements for the save script of the loan `account` (new or changed).
    std::function<QStringList(const LoanEntry&, const QString& account, bool newLoan)> statements;
    // Statements that remove the page's rows of a deleted loan.
    std::function<QStringList(const QString& account)> deleteStatements;
};
LoanSatelliteHooks& SatelliteHooks(LoanSatellite satellite);

class LoanEntry : public QObject {
    Q_OBJECT
public:
    explicit LoanEntry(QObject* parent = nullptr);
    ~LoanEntry() override;

    static constexpr const char* kFormName = "fr_EntryMasterDataKredit";

    // ---- Fields ----
    bool has(const QString& name) const { return fields_.contains(name); }
    const EntryField& field(const QString& name) const;
    const QStringList& fieldNames() const { return order_; }

    QString text(const QString& name) const;
    Amount amount(const QString& name) const;
    double number(const QString& name) const;
    int whole(const QString& name) const;  // the whole part of a number
    QDate date(const QString& name) const;
    bool checked(const QString& name) const;
    int index(const QString& name) const;
    // The code of a field that shows code " - " description: the text before
    // the first " - ", empty when there is none.
    QString codeOf(const QString& name) const;

    // Program writes: the value is kept as the field keeps it; a changed text
    // runs the field's change handler.
    void setText(const QString& name, const QString& value);
    void setAmount(const QString& name, Amount value);
    void setNumber(const QString& name, double value);
    void setDate(const QString& name, const QDate& value);
    void setChecked(const QString& name, bool value);
    void setIndex(const QString& name, int value);
    void setItemText(const QString& name, const QString& item);  // selects the item of that text (-1 when none)

    void setVisible(const QString& name, bool visible);
    void setEnabled(const QString& name, bool enabled);
    void setReadOnly(const QString& name, bool readOnly);
    void setRequired(const QString& name, bool required);
    void setHint(const QString& name, const QString& hint);
    void setMaxLength(const QString& name, int length);

    // The user's input through the view (marks the field modified, then as
    // a program write).
    void userInput(const QString& name, const QString& text);
    void userDate(const QString& name, const QDate& value);
    void userChecked(const QString& name, bool value);
    void userIndex(const QString& name, int value);

    // ---- Form state ----
    int Tag = 0;               // 0 set by the opener, 1 changed, 2 accepted
    int KreLoadedFlag = 1;
    int KreScheduleGenerated = 0;
    int KreNdkChanged = 0;
    int KreParipasuChanged = 0;
    QString KreTempTable, KreTempAgunanTable, KreTempNdkTable, KreTempAmorEirTable;
    QString KreScheduleIdList;
    QString KreAgunanId1, KreAgunanId2, KreAgunanId3, KreAgunanId4, KreAgunanId5;
    QString KreCustomerIdNo;
    // The form is showing (handlers that act only on a shown form, focus).
    bool showing = false;
    // The stored status of a loaded loan, written back by a change.
    int storedStatus = 0;
    // The account number that the product's template proposed on this form.
    QString proposedAccount;
    // The user's answer to a watch-list hit at the save: true when both
    // authorisers released the person. Set by the view (the release asks
    // authorisers through dialogs); without it a hit refuses the save.
    std::function<bool(const QString& name)> releaseWatchListHit;

    zdb::SqlQuery MyQJadwalAngsuran;
    zdb::SqlQuery MyQKreParipasu;
    zdb::SqlQuery MyQDaftarAgunan;

    // ---- frame ----
    void FormCreate();
    void FormActivate();
    void PageControl1Change(const QString& page);
    void no_rekeningChange();
    void no_rekeningExit();
    void status_no_rekeningExit();
    void UpdateConversionRate();
    void bt_cancelClick();
    bool FormCloseQuery();  // false: stay open
    void FormClose();
    // Drops the work tables (the opener, after the form closed).
    void DropWorkTables();
    bool createFailed() const { return createFailed_; }

    // ---- new loan ----
    void presetNewLoan();

    // ---- codes, product, type, integration ----
    void kd_produkExit();
    void kd_integrasiExit();
    void kd_typekreditExit();
    void kd_typekolekExit();
    void kd_satuanwaktuExit();
    void kd_sumberdanaExit();
    void kd_kantorExit();
    void kd_kreasuransiExit();
    void kd_kreasuransi_jiwaExit();
    void kode_jenis_agunanExit();
    void kode_ikatan_agunanExit();
    // A picker's choice for a code field (code and description); runs the
    // field's follow-up.
    void codePicked(const QString& codeField, const QString& code, const QString& description);
    void cb_produkClick();
    void cb_integrasiClick();
    void cb_typekreditClick();
    // The office picker's extra condition for this user (" AND ..." or empty).
    static QString OfficePickerCondition();

    // ---- figures ----
    void jml_pinjamanChange();
    void feeAmountChange();
    void jml_provisiExit();
    void jml_admExit();
    void jml_biaya_transaksiExit();
    void jml_persen_provisiExit();
    void jml_persen_admExit();
    void jml_persen_biayaExit();
    void jml_markupChange();
    void jml_angsuranChange();
    void jml_angsuran1Change();
    void persen_pokok1Change();
    void jml_jkw_asuransiChange();
    void jml_jkw_asuransi_jiwaChange();
    void tgl_cairChange();
    void tgl_cairExit();

    // ---- links ----
    void nasabah_idExit();
    // The customer picker's row.
    struct PickedCustomer {
        QString nasabah_id, nama_nasabah, no_id, alamat, alamat2, desa, kecamatan, kota_kab, jenis_kelamin,
            nama_suami_atau_istri, verifikasi, ket_backlist;
        int flag_backlist = 0;
    };
    void customerPicked(const PickedCustomer& c);
    void cb_status_kreditChange();
    // The loan picker's extra condition for the previous loan.
    QString PreviousLoanPickerCondition() const;
    void previousLoanPicked(const QString& account, const QString& name, const QString& verifikasi);
    void tunggakan_bunga_no_rek_oldChange();
    void no_rek_tabExit();
    void no_rek_tab_wajibExit();
    void savingsPicked(bool compulsory, const QString& account, const QString& name, Amount balance,
                       const QString& verifikasi, int status);
    void no_rek_depositoExit();
    void no_rek_deposito2Exit();
    void depositPicked(bool second, const QString& account, const QString& name, Amount principal,
                       const QString& verifikasi);

    // ---- schedule ----
    void bt_reset_jadwalClick();
    // Re-reads the working schedule and its totals.
    void MyQJadwalAngsuranAfterRefresh();
    // A click on a schedule column's title: that column ascending, or
    // descending when it was the ascending order already.
    void DBGrid1TitleClick(const QString& column);
    const QString& scheduleOrder() const { return scheduleOrder_; }

    // ---- collateral (the page "Data Agunan") ----
    // "Buat": a new collateral record made for the loan and listed (or, with
    // the custody module on, the custody register opened). "Koreksi"/"View":
    // the chosen record corrected or shown. "Tambah": a verified record
    // picked and listed. "Hapus": the chosen record taken off the list. The
    // dialogs open over `owner` through the collateral area's hooks.
    void bt_buat_agunanClick(QWidget* owner);
    void bt_koreksi_agunanClick(QWidget* owner);
    void bt_tambah_agunanClick(QWidget* owner);
    void bt_hapus_agunanClick();
    // The four collateral totals from the list.
    void RefreshCollateralTotals();
    // The five slots from the first five records of the list, in id order.
    void RefillCollateralSlots();
    // The id into the lowest empty slot (nowhere when all five are taken).
    void PutCollateralInFreeSlot(const QString& id);
    // The id out of the slots; the later slots move up one place.
    void RemoveCollateralFromSlots(const QString& id);
    // The stored record of that office and id copied into the list.
    void CopyCollateralIntoList(const QString& office, const QString& id);
    // Whether the list holds the id (of that office; of any office when
    // `office` is empty).
    bool CollateralListed(const QString& id, const QString& office) const;
    // The statements that point the collateral of every filled slot at the
    // loan (its custody documents, SLIK and APOLO rows).
    QStringList CollateralStatements(const QString& account) const;

    // ---- groups, officers and channelling (page "Data Pelengkap") ----
    // The code table of one of the ten fields (nm_group1 to nm_group7,
    // nm_so, nm_ao_ro, nm_chanelling), each showing code " - " description,
    // and the setting that names it; nullptr for any other field.
    struct GroupFieldSource {
        const char* field;
        const char* table;
        const char* key;
        const char* description;
        const char* labelSetting;  // nullptr: the fixed label
        const char* labelDefault;
    };
    static const GroupFieldSource* FindGroupField(const QString& field);
    // The field's label: its setting, or the fixed label.
    static QString GroupFieldLabel(const GroupFieldSource& source);
    // The exit check: a code missing from its table is refused with the
    // field's hint and " tersebut tidak ada" (focus and the page follow);
    // otherwise the description is looked up afresh. False when refused.
    bool GroupFieldExit(const QString& field);
    // The ten checks in the save's order; their warnings do not stop it.
    void GroupFieldExits();
    // A picker's choice; group 4's choice decides whether the partner is
    // required.
    void groupPicked(const QString& field, const QString& code, const QString& description);
    // Group 4 a partner source: the partner is required and its picker
    // enabled; otherwise the partner is emptied and its picker disabled.
    void ApplyGroup4PartnerRule();
    // The memo picker's choice: its application number becomes the loan's.
    void memoPicked(const QString& no_aplikasi);

    // ---- SLIK (page "SLIK") ----
    // The SLIK code table of one of the page's fifteen code fields; empty
    // for any other field.
    static QString SlikCodeTable(const QString& field);
    // The exit of a SLIK code field: a code missing from its table is
    // refused with the field's hint and " tersebut tidak ada"; a known code
    // shows its name (whether or not it is still offered). The form counts
    // as changed either way. False when refused.
    bool SlikCodeExit(const QString& field);
    // The SLIK picker's choice (not checked again); the usage and sector
    // codes carry over to the APOLO page.
    void slikPicked(const QString& field, const QString& code, const QString& name);
    // The collectability's macet entry opens the cause and date of macet.
    void cb_slik_kolektiblitasExit();
    // A restructuring frequency above 0 requires the method.
    void slik_frek_restrukturisasiChange();
    // The SLIK page of a stored loan from its slik_kredit row (a loan
    // without one gets the defaults), each code's exit run.
    void loadSlikPage(const QString& account);
    // The loan's slik_kredit row, for the save's script (the figures at the
    // SLIK reference date; a change takes the stored loan's columns).
    QStringList SlikStatements(const QString& account, bool newLoan) const;

    // ---- APOLO (page "Apolo") ----
    // The APOLO code table (of the APOLO schema) and description column of
    // one of the page's 22 code fields, and the condition its codes must
    // meet; nullptr for any other field.
    struct ApoloFieldSource {
        const char* field;
        const char* table;
        const char* column;
        const char* restriction;  // nullptr: none; the sector's follows the usage
        bool plainMessage;        // "Kode sandi tersebut tidak ada" instead of the hint's
    };
    static const ApoloFieldSource* FindApoloField(const QString& field);
    // The condition of the field's codes (program text), for its exit
    // (`picker` false) or its picker.
    QString ApoloRestriction(const QString& field, bool picker) const;
    // The exit of an APOLO code field: a code that is missing, not
    // selectable or outside the field's condition is refused; a known one
    // shows its description; the usage code carries over to the SLIK page.
    bool ApoloCodeExit(const QString& field);
    // The APOLO picker's choice, checked against the field's condition, with
    // the follow-ups of a pick.
    void apoloPicked(const QString& field, const QString& code, const QString& description);
    // The APOLO page of a stored loan from its apolo_f0600_kredit row.
    void loadApoloPage(const QString& account);
    // The loan's apolo_f0600_kredit row, for the save's script.
    QStringList ApoloStatements(const QString& account) const;

    // ---- cost notes (the button "Potongan NDK") ----
    // Opens "Entry Transaksi NDK" over `owner` on the working copy; when it
    // is confirmed the twelve deductions become its group totals and the
    // save rewrites the loan's stored note.
    void bt_TransNDKClick(QWidget* owner);

    // ---- pari passu (the group "Paripasu - Rek. Kredit") ----
    // The loan picker's extra condition: verified loans with principal
    // outstanding.
    static QString PariPassuPickerCondition();
    // "Tambah": the picked loan linked at the business date.
    void pariPassuPicked(const QString& account, const QString& verifikasi);
    // "Hapus": the link the grid stands on removed.
    void bt_hapusClick();

    // ---- save ----
    void bt_saveClick();

    // ---- load ----
    // Loads a stored loan (the loan row, the work tables, the working
    // schedule, the status page). The opener has taken the loan's lock.
    void loadStored(const BrowserRow& row, LoadPurpose purpose);
    // The form as a loan that may only be looked at: every input read-only,
    // every button but "Batal" disabled, the collateral list still viewable.
    void MakeViewOnly();
    bool viewOnly() const { return viewOnly_; }
    // The statements of a confirmed change (after the save's checks), for
    // the opener's script: liens, the loan row, bills after a reset, working
    // rows, pari passu and cost notes when changed, the satellites' rows.
    QStringList ChangeStatements(const BrowserRow& row) const;
    // The statements of a loaded loan's schedule reset: the bills, the
    // working and amortisation rows (the schedule reset's part of the change).
    QStringList ScheduleStatements(const QString& account, bool newLoan) const;

    // The loan row's columns from the fields: "column=literal" pairs.
    QStringList LoanRowAssignments(bool newLoan) const;
    // Quoting on the main connection.
    static QString Q(const QString& text);

signals:
    void fieldChanged(const QString& name);
    void focusRequested(const QString& name);
    void pageRequested(const QString& page);
    void closeRequested();
    void scheduleReloaded();

private:
    EntryField& f(const QString& name);
    void add(EntryField field);
    void defineFields();
    void changed(const QString& name, bool valueChanged);
    void runChangeHandler(const QString& name);
    void focus(const QString& name);
    void markChanged() { Tag = 1; }
    // A value in a field of `decimals` decimals as its text.
    QString numberText(const EntryField& field, Amount value) const;

    // frame
    QString workTableName(const QString& prefix) const;
    void applyConversionDisplay();
    // codes, product, type, integration
    bool codeExit(const QString& codeField);
    void followUp(const QString& codeField);
    void applyDay25Rule();
    void proposeNumbers();
    void fillNdkTable();
    // figures
    void sharesAndPortions();
    void stepCounts();
    void maturityByPeriodUnit();
    // links
    void acceptCustomer(const QString& id, const QString& name, const QString& idNo, const QString& spouse,
                        const QString& spouseAddress, const QString& spouseIdNo, const QString& gender);
    void previousLoanFigures(const QString& account);
    bool savingsExit(const QString& field, const QString& nameField, const QString& balanceField);
    bool depositExit(const QString& field, const QString& nameField, const QString& balanceField);
    // A savings or deposit account typed into a link field: it must exist
    // and be verified and not closed (nor inactive, where so refused); its
    // holder's name and balance are shown.
    bool accountLinkExit(const QString& field, const QString& nameField, const QString& balanceField, const QString& sql,
                         bool inactiveRefused);
    // save
    bool runSaveChecks();
    QStringList NewLoanScript(const QString& account) const;
    bool saveNewLoan();
    QStringList PariPassuStatements(const QString& account, bool newLoan) const;
    QStringList NdkStatements(const QString& account, bool newLoan) const;
    // load
    void loadStatusPage(const BrowserRow& row);
    void loadWorkingSchedule(const QString& account);
    // collateral
    void collateralListChanged();

    QHash<QString, EntryField> fields_;
    QStringList order_;
    // The save of the new loan, kept until its outcome is known
    // (core/SaveScript.h): a press after an unknown outcome asks the server
    // instead of storing the loan under the next number.
    SaveAction save_{QString::fromLatin1(kFormName)};
    QHash<QString, void (LoanEntry::*)()> changeHandlers_;
    bool createFailed_ = false;
    bool loading_ = false;
    bool viewOnly_ = false;  // a stored loan is being loaded: no number is proposed
    QString scheduleAccount_;  // the account the working schedule rows were built under
    int handlerDepth_ = 0;
    QString scheduleOrder_ = QStringLiteral("tgl_trans");
};

// The customer's address as the loan screens show it: the address that the
// customer's alamat_legal names in nasabah_alamat (alias `na`, left-joined),
// else the customer row's own address. `n` is the alias of nasabah.
QString LegalAddressSql(const QString& n);

// The twelve deduction fields in the order of their deduction groups.
const QStringList& DeductionFields();

}  // namespace loan
