/*
 * Shared parts of the interbank screens: field builders, modal pickers, list filters, the balance
 * reposting and the helpers of the accrual steps. The dialogs run modally and report through their
 * Tag: 2 means chosen or confirmed, and anything else gives the caller an empty result or false.
 * Checks that refuse an account show their own warning, so the caller only has to stop. The code
 * picker gets its table and columns through the global Pick5 variables, which must be set before
 * it runs.
 */
#include "interbank/InterbankScreens.h"

#include "core/GetTglTransaksi.h"
#include "core/Locks.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WorkTables.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "core/pickers/TemplateMasterData5.h"
#include "customer/RegulatorPickers.h"
#include "interbank/DaftarABA.h"
#include "interbank/InterbankTransaction.h"
#include "platform/grid/DataGrid.h"
#include "security/Otorisasi.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <memory>

namespace interbank {

// Gives "1" only when the setting reads exactly OTOMATIS, which is also the fallback; any other
// text gives "0".
QString PlacementRowVerification()
{
    return GetParam(QStringLiteral("ABA_VERIFIKASI_TRANSAKSI"), QStringLiteral("OTOMATIS")) == u"OTOMATIS" ? QStringLiteral("1")
                                                                                                          : QStringLiteral("0");
}

// The parent owns the field. A width of 0 or less sets no limit, which leaves Qt's own default
// length.
QLineEdit* FieldEdit(QWidget* parent, const char* name, const QString& hint, int width)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setToolTip(hint);
    if (width > 0)
        e->setMaxLength(width);
    return e;
}

// Read-only alone would still let the field take the focus, so NoFocus also keeps it out of the
// tab order. Code can still fill it with setText.
QLineEdit* NameBox(QWidget* parent, const char* name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

// The display format affects only what the user sees; callers read the value through date().
QDateEdit* DateField(QWidget* parent, const char* name)
{
    auto* d = new QDateEdit(parent);
    d->setObjectName(QString::fromLatin1(name));
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    return d;
}

// No click handler is connected here, so the caller has to do it.
QToolButton* LookupButton(QWidget* parent, const char* name)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(QStringLiteral("..."));
    return b;
}

namespace {

// The code picker; `asStored`: the texts untrimmed and no active-only box.
std::optional<std::pair<QString, QString>> pickCode(QWidget* parent, const QString& caption, const QString& table, const QString& key,
                                                    const QString& name, const QString& nameCaption, const QString& where, bool asStored)
{
    // The picker has a parent but is destroyed on return, which also removes it from the parent's
    // children, so repeated picks do not pile up dialogs.
    auto picker = std::make_unique<Tfr_TemplateMasterData5>(parent);
    picker->setWindowTitle(QStringLiteral("Data Master ") + caption);
    picker->bt_tambah->hide();
    picker->bt_edit->hide();
    picker->bt_pilih->show();
    // Starts with the active-only box unticked; in the asStored case it is hidden too, so the user
    // cannot tick it.
    picker->chk_filter_aktif->setChecked(false);
    if (asStored)
        picker->chk_filter_aktif->hide();
    // These five globals are the picker's input and are overwritten by each call, so all of them
    // are set every time, before ExecModal. An empty where has to be assigned too, or the
    // condition of the previous pick would remain.
    Pick5Table = DbName + u'.' + table;
    Pick5KeyField = key;
    Pick5NameField = name;
    Pick5Caption = nameCaption;
    Pick5Where = where;
    // Cleared first, so that a 2 found afterwards was set while the dialog ran.
    picker->setTag(0);
    ExecModal(*picker);
    if (picker->Tag() != 2)
        return std::nullopt;
    // The picker's query is read under the fixed names kode and nama, whatever key and name
    // columns were passed in.
    const QString code = picker->MyQMasterData.text(QStringLiteral("kode"));
    const QString text = picker->MyQMasterData.text(QStringLiteral("nama"));
    return asStored ? std::make_pair(code, text) : std::make_pair(code.trimmed(), text.trimmed());
}

}  // namespace

// Returns code and name trimmed and leaves the active-only box available to the user.
std::optional<std::pair<QString, QString>> PickFromCodeTable(QWidget* parent, const QString& caption, const QString& table,
                                                             const QString& key, const QString& name, const QString& nameCaption,
                                                             const QString& where)
{
    return pickCode(parent, caption, table, key, name, nameCaption, where, false);
}

// Takes its columns from kode_trans and deskripsi_trans, and returns both texts with any padding
// they have.
std::optional<std::pair<QString, QString>> PickTransactionCode(QWidget* parent, const QString& table, const QString& where)
{
    return pickCode(parent, QStringLiteral("Transaksi"), table, QStringLiteral("kode_trans"), QStringLiteral("deskripsi_trans"),
                    QStringLiteral("Deskripsi"), where, true);
}

// Returns the picker itself rather than a number, so the caller can read the whole chosen row from
// MyQABA; the row is available only as long as the caller keeps the pointer. Null means cancelled,
// an empty list, or a row refused after its warning.
std::unique_ptr<Tfr_DaftarABA> PickVerifiedPlacement(QWidget* parent)
{
    auto picker = std::make_unique<Tfr_DaftarABA>(parent);
    picker->setTag(0);
    ExecModal(*picker);
    if (picker->Tag() != 2 || picker->MyQABA.isEmpty())
        return nullptr;
    const zdb::SqlQuery& row = picker->MyQABA;
    if (row.text(QStringLiteral("verifikasi")).trimmed() != u"1") {
        ShowMsg(2, QStringLiteral("Nomor Rekening tersebut belum di verifikasi...!"));
        return nullptr;
    }
    // Both 2 and 3 are refused here, whereas AccountChoosable refuses only 3.
    const int status = row.integer(QStringLiteral("status"));
    if (status == 2 || status == 3) {
        ShowMsg(2, QStringLiteral("Nomor Rekening tersebut sudah tidak aktif...!"));
        return nullptr;
    }
    return picker;
}

// Tag 2 is not enough: the approver's id is read from the global OtorisasiUserId, and a blank one
// is refused with a message. After true, that global is known to be filled.
bool Approved(Tfr_Otorisasi& form)
{
    form.setTag(0);
    ExecModal(form);
    if (form.Tag() != 2)
        return false;
    if (IsBlank(OtorisasiUserId)) {
        ShowMsg(2, QStringLiteral("User ID otorisator kosong harap hubungi IT Support...!"));
        return false;
    }
    return true;
}

// An empty result means no restriction, for an admin or a member of the given groups. Other users
// get the condition on their own branch, for example WHERE kode_cabang = '001' when
// LoginKodeCabang is 001.
QString OfficePickerWhere(const QString& groups)
{
    if (IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, groups))
        return QString();
    return QStringLiteral("WHERE kode_cabang = ") + QuotedStr(LoginKodeCabang);
}

// nullopt means that no selectable row has this code, while a row with an empty description still
// gives an empty string. Table and column names cannot be bound as parameters, so they go into the
// text and must be names fixed in the program; only the code is bound.
std::optional<QString> RegulatorCodeName(const QString& table, const QString& column, const QString& code)
{
    zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                          + QStringLiteral("SELECT `%1` FROM %2.%3 WHERE selectable = 1 AND sandi = :k").arg(column, DbApolo, table));
    q.bindValue(QStringLiteral(":k"), code);
    q.openOrThrow();
    if (q.isEmpty())
        return std::nullopt;
    return q.value(0, 0).toString();
}

// The table name and the FIELD2 macro are set before FormCreate is called. A negative dialog
// result counts as no choice, and only the code is trimmed, not the description.
std::optional<std::pair<QString, QString>> PickRegulatorCode(QWidget* parent, const QString& table, const QString& column)
{
    Tfr_MasterRefAPOLO picker(parent);
    picker.nm_table->setText(DbApolo + u'.' + table);
    picker.MyQMasterReferensi.setMacro(QStringLiteral("FIELD2"), QStringLiteral("`%1`").arg(column));
    picker.FormCreate();
    if (ExecModal(picker) < 0 || picker.Tag() != 2 || picker.MyQMasterReferensi.isEmpty())
        return std::nullopt;
    return std::make_pair(picker.MyQMasterReferensi.text(QStringLiteral("sandi")).trimmed(),
                          picker.MyQMasterReferensi.text(QStringLiteral("keterangan")));
}

// A failed lock shows its holder but does not throw, so the caller must test held before going on.
HeldRecordLock::HeldRecordLock(const QString& k) : key(k)
{
    held = LockRecord(key, 3);
    if (!held)
        ShowLockHolderWarning(key);
}

// Releases only a lock this object obtained; otherwise a failed attempt would end by unlocking the
// record of its current holder.
HeldRecordLock::~HeldRecordLock()
{
    if (held)
        UnlockRecord(key);
}

// Only sets the WHERE and HAVING macros; the caller has to open the list again to see the effect.
// The text conditions stand in parentheses because AND binds tighter than OR, and without them a
// matching name would bring in accounts of other offices.
void SetAccountListFilter(zdb::SqlQuery& list, const QString& office, const QString& text, bool applyFilter,
                          const QString& filterSetting)
{
    QString where = QStringLiteral("WHERE kode_kantor = ") + QuotedStr(office);
    if (!text.isEmpty()) {
        const auto like = [&](const char* column) { return LikeText(QString::fromLatin1(column), text, zgrid::LikeMatch::ContainsLiteral); };
        where += QStringLiteral(" AND (") + like("no_rekening") + QStringLiteral(" OR ") + like("no_alternatif") + QStringLiteral(" OR ")
            + like("nama_bank") + QStringLiteral(" OR ") + like("alamat") + u')';
    }
    // Stays empty, so closed accounts are listed too, when the filter is not asked for, the
    // setting is not YA, or reading it fails. A failure is shown but does not stop the list.
    QString having;
    try {
        if (applyFilter && GetParam(filterSetting, QStringLiteral("YA")) == u"YA")
            having = QStringLiteral("HAVING status not in (2,3) ");
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    list.setMacro(QStringLiteral("WHERE"), where);
    list.setMacro(QStringLiteral("HAVING"), having);
}

// Gives a bare condition without WHERE, already in parentheses, so it can be joined to others with
// AND. It does not search no_alternatif, as SetAccountListFilter does.
QString AccountTextCondition(const QString& text)
{
    const auto like = [&](const char* column) { return LikeText(QString::fromLatin1(column), text, zgrid::LikeMatch::ContainsLiteral); };
    return u'(' + like("no_rekening") + QStringLiteral(" OR ") + like("nama_bank") + QStringLiteral(" OR ") + like("alamat") + u')';
}

// A list without the verifikasi column or without rows gets the same warning as an unverified
// account, so the row is never read in those cases.
bool AccountChoosable(const zdb::SqlQuery& list)
{
    if (!list.hasField(QStringLiteral("verifikasi")) || list.isEmpty() || list.text(QStringLiteral("verifikasi")).trimmed() != u"1") {
        ShowMsg(2, QStringLiteral("Nomor Rekening tersebut belum di verifikasi...!"));
        return false;
    }
    if (list.integer(QStringLiteral("status")) == 3) {
        ShowMsg(2, QStringLiteral("Maaf, Rekening tersebut sudah ditutup... !"));
        return false;
    }
    return true;
}

// Only the list's value is trimmed, so the number passed in must have no padding. The first match
// wins, and without a match the current row stays as it was.
void LocateAccount(zgrid::DataGrid* grid, const zdb::SqlQuery& list, const QString& no_rekening)
{
    const int col = list.fieldIndex(QStringLiteral("no_rekening"));
    for (int r = 0; r < list.rowCount(); ++r)
        if (list.value(r, col).toString().trimmed() == no_rekening) {
            grid->setCurrentRow(r);
            return;
        }
}

// Calls the given procedure once for each selected account, then runs the caller's research and
// reports. With five accounts and one refusal, the warning names the refused one and the last
// message counts 4.
void RepostSelectedBalances(zgrid::DataGrid* grid, zdb::SqlQuery& list, QProgressBar* gauge, const QString& procedure,
                            const std::function<void()>& research)
{
    grid->selectCurrentRowIfNone();
    const QList<int> rows = grid->selectedRows();
    if (!ShowMsg(3, QStringLiteral("Reposting Saldo Rekening yang terpilih ?")))
        return;
    // The row and the account numbers are taken before the loop, because processEvents and
    // research may change the list and row indexes would then point to other accounts.
    const int before = grid->currentRow();
    const int col = list.fieldIndex(QStringLiteral("no_rekening"));
    QStringList accounts;
    for (int r : rows)
        accounts << list.value(r, col).toString().trimmed();
    gauge->setMaximum(int(accounts.size()));
    gauge->setValue(0);
    gauge->show();
    QStringList failed;
    for (const QString& rek : accounts) {
        // Each account has its own transaction, so a refusal does not undo the accounts already
        // reposted. The returned text is the refusal, and an empty one means success.
        const QString refusal = InOneTransaction([&](zdb::SqlConnection& c) -> QString {
            Stmt q(c, QStringLiteral("CALL %1.") + procedure + QStringLiteral("(:rek)"));
            q.bindValue(QStringLiteral(":rek"), rek);
            return q.exec() ? QString() : q.errorText();
        });
        if (!refusal.isEmpty())
            failed << rek + QStringLiteral(": ") + refusal;
        gauge->setValue(gauge->value() + 1);
        // Lets the gauge repaint during the loop, but also delivers other waiting events, such as
        // user input.
        QApplication::processEvents();
    }
    research();
    // Goes back by position, not by account number, and only if the reloaded list still has that
    // many rows.
    if (before >= 0 && before < list.rowCount())
        grid->setCurrentRow(before);
    if (!failed.isEmpty())
        ShowMsg(2, QStringLiteral("Reposting Saldo gagal:\n") + failed.join(u'\n'));
    ShowMsg(1, QStringLiteral("Proses Reposting Saldo ") + QString::number(accounts.size() - failed.size())
                   + QStringLiteral(" rekening, telah selesai..."));
    grid->clearSelection();
    gauge->hide();
}

// Hands both fields back through the pointer references. They are disabled, so the user sees the
// period but cannot change it, while code can still set it.
void PeriodFields(QWidget* parent, QDateEdit*& tgl1, QDateEdit*& tgl2)
{
    tgl1 = new QDateEdit(parent);
    tgl1->setObjectName(QStringLiteral("tgl1"));
    tgl2 = new QDateEdit(parent);
    tgl2->setObjectName(QStringLiteral("tgl2"));
    for (QDateEdit* t : {tgl1, tgl2}) {
        t->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        t->setEnabled(false);
    }
}

// Fills the whole month after SystemDate. addMonths shortens the day where needed, so 31 January
// gives 28 February in a common year and the period 1 to 28 February; December leads to January of
// the next year.
void ShowNextMonth(QDateEdit* tgl1, QDateEdit* tgl2)
{
    const QDate next = SystemDate.addMonths(1);
    tgl1->setDate(QDate(next.year(), next.month(), 1));
    tgl2->setDate(QDate(next.year(), next.month(), next.daysInMonth()));
}

zgrid::DataGrid* AccrualGrid(QWidget* parent, zdb::SqlQuery* list, const QVector<zgrid::GridColumn>& accrual)
{
    auto* grid = new zgrid::DataGrid(parent);
    grid->setObjectName(QStringLiteral("DBGrid1"));
    grid->setQuery(list);
    grid->setSortMode(zgrid::DataGrid::SortMode::ServerOrder);
    QVector<zgrid::GridColumn> columns{{QStringLiteral("no_rekening"), QStringLiteral("No Rekening")},
                                       {QStringLiteral("nama_bank"), QStringLiteral("Nama Nasabah")},
                                       {QStringLiteral("tgl_mulai"), QStringLiteral("Tgl Realisasi")},
                                       {QStringLiteral("jkw"), QStringLiteral("JKW")},
                                       {QStringLiteral("tgl_jt"), QStringLiteral("Tgl Jt. Tempo")},
                                       {QStringLiteral("pokok_saldo_akhir"), QStringLiteral("Baki Debet"), zgrid::CellFormat::Amount},
                                       {QStringLiteral("bunga_bulan_ini"), QStringLiteral("Bunga Angsuran"), zgrid::CellFormat::Amount}};
    // The caller's columns go between the shared ones and kolektibilitas, which stays last.
    columns += accrual;
    columns.append({QStringLiteral("kolektibilitas"), QStringLiteral("Kolektibilitas")});
    grid->setColumns(columns);
    return grid;
}

// Returns the table's name, or an empty string after showing the refusal, so callers must test for
// empty. There is no IF NOT EXISTS: the statement fails if the name is already taken.
QString MakeWorkTable(const QString& prefix, const QString& columns, const QString& refusal)
{
    const QString table = UserWorkTableName(prefix);
    if (RunSQL(QStringLiteral("CREATE TABLE %1 (%2) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci").arg(table, columns)))
        return table;
    ShowMsg(2, refusal);
    return QString();
}

// The layout is created without a parent, so the caller must place it in one. Only the office list
// has a stretch and takes the spare width.
QHBoxLayout* PeriodRow(QWidget* parent, QDateEdit* tgl1, QDateEdit* tgl2, const QString& officeCaption, QComboBox* office)
{
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Periode Bunga"), parent));
    top->addWidget(tgl1);
    top->addWidget(new QLabel(QStringLiteral("s/d"), parent));
    top->addWidget(tgl2);
    top->addWidget(new QLabel(officeCaption, parent));
    top->addWidget(office, 1);
    return top;
}

// When the setting is YA the date field is locked, and confirming returns the proposed date.
// nullopt means the user did not confirm, so the step should not run.
std::optional<QDate> AskStepDate(QWidget* parent, const QDate& proposed, const QString& fixedSetting)
{
    Tfr_GetTglTransaksi f(parent);
    f.tgl1->setDate(proposed);
    f.tgl1->setEnabled(GetParam(fixedSetting, QStringLiteral("TIDAK")) != u"YA");
    ExecModal(f);
    if (f.Tag() != 2)
        return std::nullopt;
    return f.tgl1->date();
}

// The caller keeps the SaveAction and judges the outcome; options not set here keep their
// defaults.
SaveOutcome RunStep(SaveAction& save, const QStringList& script, const QString& question)
{
    SaveOptions options;
    options.errorFirst = true;
    options.question = question;
    return save.run(script, options);
}

// Keeps the order of first appearance. Texts are trimmed before comparing, so "A " and "A" give
// one entry, and a blank value is kept as an entry of its own.
QStringList DistinctTexts(const zdb::SqlQuery& list, const QString& column)
{
    QStringList out;
    const int col = list.fieldIndex(column);
    for (int r = 0; r < list.rowCount(); ++r) {
        const QString text = list.value(r, col).toString().trimmed();
        if (!out.contains(text))
            out << text;
    }
    return out;
}

}  // namespace interbank
