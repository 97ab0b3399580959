/*
 * Supplies the partner registers with their search row, list, entry fields, checks before a save,
 * and the dialogue that replaces one partner code by another. A screen builds its entry through
 * PartnerEntry, whose makers create a field and whose place() puts it in the next free cells of
 * the grid. Before writing, the screen asks PartnerRefusal, which runs its two counts through
 * CountPartnerRows and answers with a message or an empty string. AskPartnerSwitch gathers the
 * replacing code, the confirmation and the approval into a PartnerSwitch, from which
 * PartnerSwitchLog makes the log line. Nothing here writes to the partner table; that is left to
 * the caller.
 */
#include "customer/PartnerRegister.h"

#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/FormTemplate.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"
#include "security/OtorisasiBatalTransaksi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include <memory>

// Stands for "no date" as a real date value. The date field's minimum and the check in
// PartnerRefusal both compare with exactly this day, so it has to stay one value shared by both.
QDate PartnerNoDate() { return QDate(1899, 12, 30); }

// Creates the three controls as children of `owner` and hands them back through the reference
// parameters. No signal is connected here, so the caller has to wire the button, the text and the
// filter.
QHBoxLayout* MakePartnerSearch(QWidget* owner, QLineEdit*& text, QPushButton*& button, QCheckBox*& activeOnly)
{
    auto* search = new QHBoxLayout;
    text = new QLineEdit(owner);
    text->setObjectName(QStringLiteral("txt_search"));
    button = ScreenButton(owner, "bt_search", QStringLiteral("Search"));
    activeOnly = new QCheckBox(QStringLiteral("Flag Aktif"), owner);
    activeOnly->setObjectName(QStringLiteral("chk_filter_aktif"));
    activeOnly->setChecked(true);
    search->addWidget(new QLabel(QStringLiteral("Search"), owner));
    search->addWidget(text, 1);
    search->addWidget(button);
    search->addWidget(activeOnly);
    return search;
}

// The query behind `list` must deliver fields named kode, nama, flg_aktif and alamat; only the
// phone and identity fields differ between registers and come from `fields`. StandOnPartnerName
// relies on the same "nama" field.
zgrid::DataGrid* MakePartnerList(QWidget* owner, zdb::SqlQuery& list, QLineEdit* search, const QString& nameCaption,
                                 const PartnerListFields& fields)
{
    auto* grid = new zgrid::DataGrid(owner);
    grid->setObjectName(QStringLiteral("DbGrid1"));
    grid->setQuery(&list);
    grid->setColumns({{QStringLiteral("kode"), QStringLiteral("Kode")},
                      {QStringLiteral("nama"), nameCaption},
                      {QStringLiteral("flg_aktif"), QStringLiteral("Flag Aktif")},
                      {QStringLiteral("alamat"), QStringLiteral("Alamat")},
                      {QString::fromLatin1(fields.phone), QStringLiteral("Telp / HP")},
                      {QString::fromLatin1(fields.idKind), QStringLiteral("Jenis ID")},
                      {QString::fromLatin1(fields.idNo), QStringLiteral("No ID")}});
    grid->setSearchBox(search, zgrid::DataGrid::Typing::Append, QStringLiteral(" -."));
    // Section 1 is the name column, second in the list above; it takes the width the other columns
    // leave.
    grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ApplySessionLook(grid);
    return grid;
}

// The statement has to give its count the alias "jml", since the result is read by that name. No
// row at all counts as 0, while a failing statement raises instead of passing for "none found".
int CountPartnerRows(const QString& sql, const QVariantMap& values)
{
    zdb::SqlQuery q(MainConnection(), StatementPrefix() + sql);
    for (auto it = values.begin(); it != values.end(); ++it)
        q.bindValue(it.key(), it.value());
    q.openOrThrow();
    return q.isEmpty() ? 0 : q.integer(QStringLiteral("jml"));
}

// Blanks at either end do not count: "ab " has two characters and waits, "abc" searches, and a
// text of blanks has length 0 and searches too, which brings the whole list back once the box is
// cleared.
bool SearchAsTyped(const QString& typed)
{
    const int n = int(typed.trimmed().size());
    return n == 0 || n >= 3;
}

// The grid layout is installed on `panel` here, so the panel must not have a layout yet. `changed`
// must hold a callable function: each field maker copies it into its connection, where an empty
// one would throw when the signal fires.
PartnerEntry::PartnerEntry(QWidget* panel, int cellsPerField, std::function<void()> changed)
    : panel_(panel), grid_(new QGridLayout(panel)), cells_(cellsPerField), changed_(std::move(changed))
{
}

// Fills the grid from left to right, two fields to a row. With 4 cells per field the first caption
// stands in cell 0 and its widgets in 1 to 3, the second caption in cell 4 and its widgets in 5 to
// 7. A third widget `c` therefore needs at least 4 cells per field, or it would share a cell with
// the next caption.
QLabel* PartnerEntry::place(const QString& caption, QWidget* a, QWidget* b, QWidget* c)
{
    auto* l = new QLabel(caption, panel_);
    grid_->addWidget(l, row_, column_ * cells_);
    grid_->addWidget(a, row_, column_ * cells_ + 1);
    if (b)
        grid_->addWidget(b, row_, column_ * cells_ + 2);
    if (c)
        grid_->addWidget(c, row_, column_ * cells_ + 3);
    // After the second field the position goes back to the left half, one row down; row() then
    // names a row that is still empty.
    if (++column_ == 2) {
        column_ = 0;
        ++row_;
    }
    return l;
}

QLineEdit* PartnerEntry::edit(const char* name, const QString& hint, Input input)
{
    auto* e = new QLineEdit(panel_);
    e->setObjectName(QString::fromLatin1(name));
    e->setToolTip(hint);
    if (input == Input::Digits)
        AcceptDigitsOnly(e);
    else if (input == Input::Upper)
        ForceLetterCase(e, LetterCase::Upper);
    // textEdited fires for typing and not for setText, so filling the entry from a stored row does
    // not mark it as changed. The panel is the context object, which ends the connection when the
    // panel is destroyed.
    QObject::connect(e, &QLineEdit::textEdited, panel_, changed_);
    return e;
}

QComboBox* PartnerEntry::combo(const char* name, const QString& hint)
{
    auto* c = new QComboBox(panel_);
    c->setObjectName(QString::fromLatin1(name));
    c->setToolTip(hint);
    // activated comes from the user's choice and not from setCurrentIndex, so loading a record
    // leaves the entry unchanged.
    QObject::connect(c, qOverload<int>(&QComboBox::activated), panel_, changed_);
    return c;
}

QDateEdit* PartnerEntry::date(const char* name)
{
    auto* d = new QDateEdit(panel_);
    d->setObjectName(QString::fromLatin1(name));
    d->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    d->setCalendarPopup(true);
    // Qt shows the special text in place of the minimum value, so making "no date" the minimum is
    // what leaves such a field blank. The text is one space because an empty special text switches
    // the feature off.
    d->setMinimumDate(PartnerNoDate());
    d->setSpecialValueText(QStringLiteral(" "));
    QObject::connect(d, &QDateEdit::userDateChanged, panel_, changed_);
    return d;
}

QCheckBox* PartnerEntry::check(const char* name, const QString& caption)
{
    auto* c = new QCheckBox(caption, panel_);
    c->setObjectName(QString::fromLatin1(name));
    QObject::connect(c, &QCheckBox::clicked, panel_, changed_);
    return c;
}

QToolButton* PartnerEntry::picker(const char* name)
{
    auto* b = new QToolButton(panel_);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(QStringLiteral("..."));
    return b;
}

// The checks run in a fixed order and the first that fails is returned: those on the entry itself
// come before the two that query the table. It reads without locking anything, so the answer holds
// for the moment of the call.
QString PartnerRefusal(const PartnerCheck& c)
{
    if (c.registered == PartnerNoDate())
        return QStringLiteral("Maaf, Tanggal Register belum diset...!");
    if (c.fullIdentity && c.idNo.trimmed().size() < 16)
        return QStringLiteral("Maaf, No ID Belum Valid (16 karakter)...!");
    const QString name = c.name.trimmed();
    // Name and identity number are compared without blanks at their ends, within the partner's own
    // kind.
    const int sameId = CountPartnerRows(QStringLiteral("SELECT COUNT(*) AS jml FROM %1 WHERE jenis_mitra=:kind AND deskripsi_group5=:nama "
                                                   "AND no_id_group5=:no_id")
                                        .arg(c.table),
                                    {{QStringLiteral(":kind"), c.kind},
                                     {QStringLiteral(":nama"), name},
                                     {QStringLiteral(":no_id"), c.idNo.trimmed()}});
    // A new entry is not in the table yet, so a count of 1 is already somebody else. An edited
    // entry normally finds itself: a count of 1 passes and 2 means another row has the same data.
    if (c.adding && sameId >= 1)
        return QStringLiteral("Nama Mitra Bisnis dengan No ID tersebut sudah ada...!");
    if (!c.adding && sameId >= 2)
        return QStringLiteral("Nama Mitra Bisnis dengan No ID tersebut lebih dari 1, harap hubungi IT...!");
    // Name and birth date across every kind: one person, one partner.
    const int sameBirth = CountPartnerRows(QStringLiteral("SELECT COUNT(*) AS jml FROM %1 WHERE deskripsi_group5=:nama AND tgllahir=:lahir")
                                           .arg(c.table),
                                       {{QStringLiteral(":nama"), name}, {QStringLiteral(":lahir"), c.born}});
    if (c.adding && sameBirth >= 1)
        return QStringLiteral("Nama Mitra Bisnis dengan Tanggal Lahir tersebut sudah ada...!");
    if (!c.adding && sameBirth >= 2)
        return QStringLiteral("Nama Mitra Bisnis dengan Tanggal Lahir tersebut lebih dari 1, harap hubungi IT...!");
    return QString();
}

// The question is put only when there is something to lose; an unchanged entry is dropped without
// one.
bool MayDropPartnerEntry(bool changed)
{
    return !changed || ShowMsg(3, QStringLiteral("Batalkan pengisian atau perubahan data ?"));
}

// Both conditions must hold before the operator is asked. With editing true and changed false, or
// the other way round, the screen closes at once.
bool MayLeavePartnerRegister(bool editing, bool changed)
{
    return !(editing && changed) || ShowMsg(3, QStringLiteral("Keluar dan batalkan perubahan data ?"));
}

// The grid's row index serves as the query's record number, so that later reads of `list` by field
// name come from the row the operator has marked. Call it before reading those fields.
bool TakeCurrentPartner(zgrid::DataGrid* grid, zdb::SqlQuery& list)
{
    if (list.isEmpty() || grid->currentRow() < 0) {
        ShowMsg(2, QStringLiteral("Maaf, Tdak ada data...!"));
        return false;
    }
    list.setRecNo(grid->currentRow());
    return true;
}

// Case does not matter, and the first match in the list's present order wins. Without a match the
// current row stays where it was. Only rows already loaded into `list` are looked at.
void StandOnPartnerName(zgrid::DataGrid* grid, zdb::SqlQuery& list, const QString& prefix)
{
    const int nameColumn = list.fieldIndex(QStringLiteral("nama"));
    for (int r = 0; r < list.rowCount(); ++r)
        if (list.value(r, nameColumn).toString().startsWith(prefix, Qt::CaseInsensitive)) {
            grid->setCurrentRow(r);
            return;
        }
}

// Goes from the cheapest stop to the dearest: input, same code, lookup, confirmation, then
// approval. Each early exit gives nullopt, and the caller should change nothing in that case.
std::optional<PartnerSwitch> AskPartnerSwitch(QWidget* owner, const QString& table, const QString& kind, const QString& oldKode,
                                              const QString& oldNama, bool blankIsNone)
{
    const auto typed = AskText(QStringLiteral("Masukkan Kode Mitra Pengganti"), QStringLiteral("Kode Mitra Pengganti"), QString());
    if (!typed || IsBlank(*typed))
        return std::nullopt;
    PartnerSwitch s{oldKode, oldNama, typed->trimmed(), QString(), kind, QString()};
    if (s.newKode == oldKode) {
        ShowMsg(2, QStringLiteral("Maaf, kode yang masukkan sama...!"));
        return std::nullopt;
    }
    // The replacement is looked up by bound value: what is typed never
    // becomes part of the statement.
    zdb::SqlQuery r(MainConnection(), StatementPrefix()
                                          + QStringLiteral("SELECT deskripsi_group5 FROM %1 WHERE kode_group5=:kode AND jenis_mitra=:kind")
                                                .arg(table));
    r.bindValue(QStringLiteral(":kode"), s.newKode);
    r.bindValue(QStringLiteral(":kind"), kind);
    r.openOrThrow();
    if (!r.isEmpty())
        s.newNama = r.text(QStringLiteral("deskripsi_group5"));
    // isEmpty is tested first, so a missing row and, with `blankIsNone`, a row without a name end
    // in the same message.
    if (r.isEmpty() || (blankIsNone && IsBlank(s.newNama))) {
        ShowMsg(2, QStringLiteral("Maaf, Kode Mitra ") + kind + QStringLiteral(" yang anda masukkan salah...!"));
        return std::nullopt;
    }
    if (!ShowMsg(3, QStringLiteral("Yakin ingin merubah Kode Mitra pada Master Data Mitra dengan (") + s.newKode + u'-' + s.newNama
                        + QStringLiteral(") dan sekaligus menonaktifkan (") + oldKode + u'-' + oldNama + QStringLiteral(") ?")))
        return std::nullopt;
    auto request = std::make_unique<Tfr_OtorisasiBatalTransaksi>(owner);
    request->setWindowTitle(QStringLiteral("Permintaan Otorisasi Perubahan Master Data Mitra"));
    request->Label2->setText(QStringLiteral("Alasan Perubahan"));
    // These shared variables carry the request's details to the approval dialog, so they must be
    // set before ExecModal. They keep their values afterwards, and another request has to fill in
    // all of them again.
    BatalNominal = Amount();
    BatalTob = QStringLiteral("O");
    BatalModul = QStringLiteral("RUBAH_DATA_MITRA");
    BatalSubject = QStringLiteral("Perubahan Master Data Mitra a/n:") + oldNama;
    BatalPesan = QStringList{QStringLiteral("Transaksi=Perubahan Master Data Mitra"),
                             QStringLiteral("Tanggal Transaksi=") + LongDateId(SystemDate),
                             QStringLiteral("Kode Mitra Lama=") + oldKode,
                             QStringLiteral("Nama Mitra Lama=") + oldNama,
                             QStringLiteral("Kode Mitra New=") + s.newKode,
                             QStringLiteral("Nama Mitra New=") + s.newNama,
                             QStringLiteral("Jenis Mitra=") + kind,
                             QStringLiteral("Nama User=") + LoginUser.toUpper()}
                     .join(QStringLiteral("\r\n"));
    // The tag is the dialog's answer. It is reset first, and any value other than 2 after closing,
    // including the 0 of a dialog merely closed, counts as not approved.
    request->setTag(0);
    ExecModal(*request);
    if (request->Tag() != 2)
        return std::nullopt;
    // The reason is read from the dialog while it still exists; `request` is destroyed when the
    // function returns.
    s.reason = request->alasan->toPlainText();
    return s;
}

QString PartnerSwitchLog(const QString& menu, const PartnerSwitch& s)
{
    return UserLogStatement(menu, QStringLiteral("Perubahan Kode Master Data Mitra : Kode Mitra Lama=") + s.oldKode
                                      + QStringLiteral(", Nama Mitra Lama=") + s.oldNama + QStringLiteral(", Kode Mitra New=") + s.newKode
                                      + QStringLiteral(", Nama Mitra New=") + s.newNama + QStringLiteral(", Jenis Mitra=") + s.kind
                                      + QStringLiteral(", Alasan=") + QuotedStr(s.reason));
}
