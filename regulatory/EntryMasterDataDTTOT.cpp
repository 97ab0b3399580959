/*
 * Runs the entry dialogs of the watch lists and hands their input back as a ListedParty or a
 * NewsletterItem, without writing a live table. The caller builds a dialog, calls PrepareInsert()
 * or LoadRow(), shows it, and reads Party() or Item() after a save. Aliases and addresses take a
 * detour: they are copied into or typed into a work table, shown in a grid, and read back from
 * that table by entries(). The dialogs share one state, Tag: 0 is untouched, 1 is changed, 2 is
 * saved. The field signals, the two buttons and done() work on it together, so the order of
 * setting Tag and closing the dialog matters.
 */
#include "regulatory/EntryMasterDataDTTOT.h"

#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

using regulatory::rules::ListedParty;
using regulatory::rules::NewsletterItem;
using regulatory::rules::SetEntry;

// ------------------------------------------------------------ work lists

WatchListWorkList::WatchListWorkList(QWidget* owner, const QString& prefix, const QString& like, const QString& column)
    : QObject(owner), query(MainConnection()), table_(PerUserTableName(prefix)), column_(column)
{
    // LIKE copies the column definitions and indexes but no rows, so a list starts empty. The
    // result is kept in created_, which guards the later reading and dropping of the table.
    created_ = RunSQL(QStringLiteral("CREATE TABLE %1 LIKE %2.%3").arg(table_, DbName, like));
    // Ordering by id gives the order of entry: stored rows keep their ids when they are copied in,
    // and add() leaves the id to the table.
    query.setSql(QStringLiteral("SELECT * FROM %1 ORDER BY id").arg(table_));
    box = new QLineEdit(owner);
    box->setMaxLength(250);
    grid = new zgrid::DataGrid(owner);
    grid->setQuery(&query);
    // Only the text column is shown, though the query selects every column; removeCurrent() needs
    // the hidden id.
    grid->setColumns({{column_, column_ == QLatin1String("alamat") ? QStringLiteral("Alamat") : QStringLiteral("Nama Alias")}});
    ApplySessionLook(grid);
    refresh();
}

WatchListWorkList::~WatchListWorkList()
{
    // Only a table that this object created is dropped. After a failed CREATE, the name may belong
    // to a table that is not its own.
    if (created_)
        RunSQL(QStringLiteral("DROP TABLE IF EXISTS ") + table_);
}

void WatchListWorkList::refresh()
{
    // Opening the query again reads the rows anew, so it has to follow every change to the work
    // table for the grid to show it. Without a table there is nothing to open.
    if (created_)
        query.open();
}

// Works in the order trim, look for a duplicate, refuse a blank, insert. With " ABC " in the box
// and ABC already listed, the count is 1 and the warning names ABC without its blanks. The box
// keeps its text whenever the result is false, so that the user can correct it.
bool WatchListWorkList::add(const QString& placeholderKind, const QString& duplicateWarning)
{
    const QString text = box->text().trimmed();
    // The count compares the trimmed text, so the same entry with blanks
    // around it is refused too.
    zdb::SqlQuery count(MainConnection(), QStringLiteral("SELECT COUNT(*) AS jml FROM %1 WHERE `%2` = :isi").arg(table_, column_));
    // The text is bound and not pasted into the statement, so quotes in a name do no harm. The
    // table and column names cannot be bound and come from the constructor's arguments.
    count.bindValue(QStringLiteral("isi"), text);
    if (!count.open()) {
        ShowMsg(2, count.errorText());
        return false;
    }
    if (count.integer(QStringLiteral("jml")) > 0) {
        ShowMsg(2, duplicateWarning.arg(text));
        return false;
    }
    // A blank box is no error: nothing is inserted and this test shows no message.
    if (text.isEmpty())
        return false;
    // master_id and jenis are placeholders: the master writes the owner's
    // id and kind when it copies the set.
    const bool alias = column_ == QLatin1String("nama_alias");
    // The two statements differ because the address list has no jenis column. id and last_update
    // are left out in both, so the definitions copied from the live table must supply them.
    zdb::SqlQuery insert(MainConnection(), alias ? QStringLiteral("INSERT INTO %1 (master_id, jenis, nama_alias, user_id, create_date) "
                                                                  "VALUES (0, :jenis, :isi, :user_id, NOW())")
                                                       .arg(table_)
                                                 : QStringLiteral("INSERT INTO %1 (master_id, alamat, user_id, create_date) "
                                                                  "VALUES (0, :isi, :user_id, NOW())")
                                                       .arg(table_));
    // Only the alias statement has a :jenis parameter, so placeholderKind has no effect for
    // addresses.
    if (alias)
        insert.bindValue(QStringLiteral("jenis"), placeholderKind);
    insert.bindValue(QStringLiteral("isi"), box->text());
    insert.bindValue(QStringLiteral("user_id"), LoginUserId);
    if (!insert.exec()) {
        ShowMsg(2, insert.errorText());
        return false;
    }
    // The box is emptied only after a successful insert, and it gets the focus back so that
    // several entries can be typed in a row.
    refresh();
    box->clear();
    box->setFocus();
    return true;
}

// Deletes from the work table alone; the stored set stays as it is until the caller writes the
// saved input. The row is found by its id and not by its text.
bool WatchListWorkList::removeCurrent()
{
    const int row = grid->currentRow();
    // A negative row means that the grid has no current row, which can happen even when the list
    // has entries.
    if (query.isEmpty() || row < 0)
        return false;
    zdb::SqlQuery del(MainConnection(), QStringLiteral("DELETE FROM %1 WHERE id = :id").arg(table_));
    // The grid's row number serves as the row index in the query, so both must show the same rows
    // in the same order. A sorted or filtered grid would need a translation here.
    del.bindValue(QStringLiteral("id"), query.value(row, query.fieldIndex(QStringLiteral("id"))));
    if (!del.exec()) {
        ShowMsg(2, del.errorText());
        return false;
    }
    refresh();
    return true;
}

// Adds the result of `select` to the work table. The select must return its columns in exactly the
// order of the list below, seven for aliases and six for addresses, because SQL matches them by
// position. The work table is not emptied first, so a second call with the same owner would insert
// the same ids again.
bool WatchListWorkList::fillFrom(const QString& select, const QVariantMap& values)
{
    // Columns named: the live tables grew their columns over time, so their
    // order is not the work table's.
    const QString columns = column_ == QLatin1String("nama_alias")
        ? QStringLiteral("(id, master_id, jenis, nama_alias, user_id, create_date, last_update) ")
        : QStringLiteral("(id, master_id, alamat, user_id, create_date, last_update) ");
    zdb::SqlQuery fill(MainConnection(), QStringLiteral("INSERT INTO %1 ").arg(table_) + columns + select);
    // The keys are parameter names without the colon; each one must occur in `select`.
    for (auto it = values.begin(); it != values.end(); ++it)
        fill.bindValue(it.key(), it.value());
    const bool ok = fill.exec();
    if (!ok)
        ShowMsg(2, fill.errorText());
    // The grid is read again after a failure too, so it shows what the table really holds.
    refresh();
    return ok;
}

// Reads the table with a query of its own, so the cursor and the grid of the list are left alone.
// Each entry carries its user and date: a copied entry keeps the stored ones, a new one has the
// login user and the time of the insert. When the table is missing or cannot be read, the result
// is empty and no message is shown.
std::vector<SetEntry> WatchListWorkList::entries() const
{
    std::vector<SetEntry> out;
    zdb::SqlQuery r(MainConnection(), QStringLiteral("SELECT %1 AS isi, user_id, create_date FROM %2 ORDER BY id").arg(column_, table_));
    // The test of created_ comes first, so that no statement is sent for a table that does not
    // exist.
    if (!created_ || !r.open())
        return out;
    for (r.first(); !r.eof(); r.next())
        out.push_back({r.text(QStringLiteral("isi")), r.text(QStringLiteral("user_id")), r.dateTime(QStringLiteral("create_date"))});
    return out;
}

// ------------------------------------------------------------ shared form

namespace {

QLineEdit* upperBox(QWidget* parent, const char* name, int limit)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    // A limit of 0 leaves Qt's own maximum of 32767 characters in force, as for the two "Dugaan"
    // boxes of the newsletter.
    if (limit > 0)
        e->setMaxLength(limit);
    KeepUpperCase(e);
    return e;
}

QPlainTextEdit* memo(QWidget* parent, const char* name)
{
    auto* m = new QPlainTextEdit(parent);
    m->setObjectName(QString::fromLatin1(name));
    // Tab moves on to the next field, as in the single-line boxes, and does not enter a tab
    // character.
    m->setTabChangesFocus(true);
    m->setFixedHeight(60);
    return m;
}

QDateEdit* datePicker(QWidget* parent, const char* name)
{
    // A QDateEdit has no empty state, so a reader of the picker gets a date even if the user never
    // touched it.
    auto* d = new QDateEdit(kWatchListDefaultDate, parent);
    d->setObjectName(QString::fromLatin1(name));
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    return d;
}

// A list group: the box, "Tambah", "Hapus" and the grid.
QGroupBox* listGroup(QWidget* parent, const QString& title, WatchListWorkList* list, QPushButton* add, QPushButton* remove)
{
    auto* g = new QGroupBox(title, parent);
    auto* row = new QHBoxLayout;
    row->addWidget(list->box, 1);
    row->addWidget(add);
    row->addWidget(remove);
    auto* v = new QVBoxLayout(g);
    v->addLayout(row);
    v->addWidget(list->grid);
    // Box and grid were created as children of the dialog and now belong to the group. The work
    // list itself remains a child of the dialog; only its widgets move.
    list->box->setParent(g);
    list->grid->setParent(g);
    return g;
}

// add() puts the refused text in place of %1, so ABC gives "Nama Alias ABC sudah ada...!".
const QString kAliasTaken = QStringLiteral("Nama Alias %1 sudah ada...!");
const QString kAddressTaken = QStringLiteral("Alamat : %1 sudah ada...!");

}  // namespace

// Creates the shared widgets but does not place them. A derived constructor puts `id` into its own
// form and then calls build() for the rest.
Tfr_WatchListEntry::Tfr_WatchListEntry(QWidget* parent) : Tfr_template(parent)
{
    sLabelCaption = new QLabel(this);
    sLabelCaption->setObjectName(QStringLiteral("sLabelCaption"));
    QFont f = sLabelCaption->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 3);
    sLabelCaption->setFont(f);
    sLabelNasabahID = new QLabel(this);
    sLabelNasabahID->setObjectName(QStringLiteral("sLabelNasabahID"));
    bt_save = ScreenButton(this, "bt_save", QStringLiteral("Simpan"));
    bt_cancel = ScreenButton(this, "bt_cancel", QStringLiteral("Batal"));
    connect(bt_save, &QPushButton::clicked, this, &Tfr_WatchListEntry::bt_saveClick);
    connect(bt_cancel, &QPushButton::clicked, this, &Tfr_WatchListEntry::bt_cancelClick);
    id = new QLineEdit(this);
    id->setObjectName(QStringLiteral("id"));
    id->setEnabled(false);
}

// To be called once, at the end of building `body`: it installs the dialog's layout, and a Qt
// widget takes only one.
void Tfr_WatchListEntry::build(const QString& caption, QWidget* body)
{
    setCaption(caption);
    auto* v = new QVBoxLayout(this);
    v->addWidget(sLabelCaption);
    v->addWidget(body, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(sLabelNasabahID, 1);
    bottom->addWidget(bt_save);
    bottom->addWidget(bt_cancel);
    v->addLayout(bottom);
}

void Tfr_WatchListEntry::setCaption(const QString& caption)
{
    setWindowTitle(caption);
    sLabelCaption->setText(caption);
}

// Treats the widget by its type, because the signals differ in what sets them off. Any type other
// than QLineEdit and QPlainTextEdit is passed over silently, which is why the date pickers are
// connected by hand.
void Tfr_WatchListEntry::trackChanges(QWidget* w, std::function<void()> then)
{
    auto changed = [this, then] {
        markChanged();
        if (then)
            then();
    };
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        // textEdited fires for typing but not for setText(), so filling a box in LoadRow() does
        // not mark the dialog changed. textChanged fires for both, which is what the label needs.
        connect(e, &QLineEdit::textEdited, this, [this] { markChanged(); });
        // The label follows the text as shown (after the upper-casing).
        if (then)
            connect(e, &QLineEdit::textChanged, this, then);
    }
    else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
        connect(m, &QPlainTextEdit::textChanged, this, [this, m, changed] {
            // Filling the memo from the row is not a change of the user's.
            if (m->hasFocus())
                changed();
        });
}

// Moves Tag from 0 to 1 and leaves 2 alone, so a late signal cannot turn a saved dialog back into
// one with unsaved input.
void Tfr_WatchListEntry::markChanged()
{
    if (Tag() != 2)
        setTag(1);
}

// Belongs at the very end of PrepareInsert() and LoadRow(). Whatever is filled in after it could
// count as the user's change.
void Tfr_WatchListEntry::markUntouched()
{
    MarkFieldsFilled();
    setTag(0);
}

void Tfr_WatchListEntry::bt_saveClick()
{
    // No box of these dialogs is required; the check still runs so that a
    // required mark set by an administrator is honoured.
    if (!CheckRequiredFields())
        return;
    // Tag must be 2 before accept(), because accept() goes through done(). With Tag still at 1,
    // saving would bring up the question about discarding changes.
    setTag(2);
    accept();
}

// Asks FieldsEdited() as well, so that an edit which no tracking signal marked still raises Tag
// from 0 to 1. This has to happen before reject(), since done() looks only at Tag.
void Tfr_WatchListEntry::bt_cancelClick()
{
    if (FieldsEdited())
        markChanged();
    reject();
}

// accept() and reject() both end here, so the question is asked in one place. Returning without
// the base call keeps the dialog open with its input; Tag stays 1 and the next attempt asks again.
void Tfr_WatchListEntry::done(int result)
{
    if (Tag() == 1 && !ConfirmDiscardChanges())
        return;
    Tfr_template::done(result);
}

// ------------------------------------------------------------ individual

Tfr_EntryMasterDataDTTOT_individu::Tfr_EntryMasterDataDTTOT_individu(QWidget* parent) : Tfr_WatchListEntry(parent)
{
    setObjectName(QStringLiteral("fr_EntryMasterDataDTTOT_individu"));
    reff_id = upperBox(this, "reff_id", 20);
    nama = upperBox(this, "nama", 250);
    gelar = upperBox(this, "gelar", 10);
    tempat_lahir = upperBox(this, "tempat_lahir", 20);
    tgl_lahir = datePicker(this, "tgl_lahir");
    pekerjaan = upperBox(this, "pekerjaan", 200);
    asal_negara = upperBox(this, "asal_negara", 200);
    no_paspor = upperBox(this, "no_paspor", 200);
    no_ktp = upperBox(this, "no_ktp", 200);
    alamat = memo(this, "alamat");
    keterangan = memo(this, "keterangan");

    // The constructor already creates the table in the database. If that fails, the dialog is
    // still built, with an alias list that stays empty.
    Aliases = new WatchListWorkList(this, QStringLiteral("MyT"), QStringLiteral("dttot_alias"), QStringLiteral("nama_alias"));
    if (!Aliases->created())
        ShowMsg(2, QStringLiteral("Pembuatan table temp gagal !"));
    // The same widget under a second name, not a copy. The work list creates a plain box, so
    // upper-casing is added here.
    nama_alias = Aliases->box;
    nama_alias->setObjectName(QStringLiteral("nama_alias"));
    KeepUpperCase(nama_alias);
    Aliases->grid->setObjectName(QStringLiteral("DBGrid1"));
    bt_tambah = ScreenButton(this, "bt_tambah", QStringLiteral("Tambah"));
    bt_hapus = ScreenButton(this, "bt_hapus", QStringLiteral("Hapus"));
    connect(bt_tambah, &QPushButton::clicked, this, &Tfr_EntryMasterDataDTTOT_individu::bt_tambahClick);
    connect(bt_hapus, &QPushButton::clicked, this, &Tfr_EntryMasterDataDTTOT_individu::bt_hapusClick);

    auto* body = new QWidget(this);
    auto* group = new QGroupBox(QStringLiteral("Data Individual"), body);
    auto* form = new QFormLayout(group);
    form->addRow(QStringLiteral("ID"), id);
    form->addRow(QStringLiteral("Referensi"), reff_id);
    form->addRow(QStringLiteral("Nama"), nama);
    form->addRow(QStringLiteral("Gelar"), gelar);
    form->addRow(QStringLiteral("Tempat Lahir"), tempat_lahir);
    form->addRow(QStringLiteral("Tgl Lahir"), tgl_lahir);
    form->addRow(QStringLiteral("Pekerjaan"), pekerjaan);
    form->addRow(QStringLiteral("Asal Negara"), asal_negara);
    form->addRow(QStringLiteral("No Paspor"), no_paspor);
    form->addRow(QStringLiteral("No KTP"), no_ktp);
    form->addRow(QStringLiteral("Alamat"), alamat);
    form->addRow(QStringLiteral("Informasi Lain"), keterangan);
    auto* h = new QHBoxLayout(body);
    h->addWidget(group, 1);
    h->addWidget(listGroup(body, QStringLiteral("Alias"), Aliases, bt_tambah, bt_hapus), 1);
    build(QStringLiteral("Entry Master Data APU-PPT & PPSPM Individu"), body);

    // reff_id and nama follow separately because they also feed the bottom label. The alias box is
    // not tracked at all: text in it counts only once "Tambah" has put it into the list.
    for (QWidget* w : std::initializer_list<QWidget*>{gelar, tempat_lahir, pekerjaan, asal_negara, no_paspor, no_ktp, alamat, keterangan})
        trackChanges(w);
    trackChanges(reff_id, [this] { updateBottomLabel(); });
    trackChanges(nama, [this] { updateBottomLabel(); });
    // setDate() in LoadRow() fires this signal too; the focus test keeps that from counting as the
    // user's change.
    connect(tgl_lahir, &QDateEdit::dateChanged, this, [this] {
        if (tgl_lahir->hasFocus())
            markChanged();
    });
}

// Reference A1 and name BUDI give "Reff  : A1, BUDI". With both boxes empty, the prefix and the
// comma remain.
void Tfr_EntryMasterDataDTTOT_individu::updateBottomLabel()
{
    sLabelNasabahID->setText(QStringLiteral("Reff  : ") + reff_id->text() + QStringLiteral(", ") + nama->text());
}

// Expects a newly built dialog: it clears neither the boxes nor the alias list. "NEW" is for
// display only, as Party() does not return the id.
void Tfr_EntryMasterDataDTTOT_individu::PrepareInsert(const QString& jenis)
{
    setCaption(QStringLiteral("Edit Master Data ") + jenis);
    id->setText(QStringLiteral("NEW"));
    reff_id->setMaxLength(20);
    markUntouched();
}

// Fills the boxes from the stored row and copies its aliases into the work table. On false, only
// the caption has changed, so the caller should not show the dialog as an edit of that row.
bool Tfr_EntryMasterDataDTTOT_individu::LoadRow(const QString& jenis, qint64 rowId)
{
    setCaption(QStringLiteral("Edit Master Data ") + jenis);
    zdb::SqlQuery MyQDTTOT_individu(MainConnection(), QStringLiteral("SELECT id, referensi, nama, gelar, pekerjaan, tempat_lahir, "
                                                                     "tanggal_lahir, kewarganegaraan, nomor_paspor, nomor_identitas, "
                                                                     "alamat, informasi_lain FROM %1.dttot_individu WHERE id = :id")
                                                          .arg(DbName));
    MyQDTTOT_individu.bindValue(QStringLiteral("id"), rowId);
    // A failed query and a row that no longer exists give the same result, and no message is shown
    // here.
    if (!MyQDTTOT_individu.open() || MyQDTTOT_individu.isEmpty())
        return false;
    const zdb::SqlQuery& r = MyQDTTOT_individu;
    // A stored reference may be longer than a new one is allowed.
    reff_id->setMaxLength(32767);
    id->setText(QString::number(rowId));
    reff_id->setText(r.text(QStringLiteral("referensi")));
    nama->setText(r.text(QStringLiteral("nama")));
    gelar->setText(r.text(QStringLiteral("gelar")));
    pekerjaan->setText(r.text(QStringLiteral("pekerjaan")));
    // Must come before setText(), because a QLineEdit cuts text to its limit: a stored birthplace
    // of 35 characters would lose its last 15 under the limit of 20 set in the constructor.
    tempat_lahir->setMaxLength(50);
    tempat_lahir->setText(r.text(QStringLiteral("tempat_lahir")));
    // A row without a valid date leaves the picker at the date it already has.
    if (r.date(QStringLiteral("tanggal_lahir")).isValid())
        tgl_lahir->setDate(r.date(QStringLiteral("tanggal_lahir")));
    asal_negara->setText(r.text(QStringLiteral("kewarganegaraan")));
    no_paspor->setText(r.text(QStringLiteral("nomor_paspor")));
    no_ktp->setText(r.text(QStringLiteral("nomor_identitas")));
    alamat->setPlainText(r.text(QStringLiteral("alamat")));
    keterangan->setPlainText(r.text(QStringLiteral("informasi_lain")));
    // Both kinds of party keep their aliases in dttot_alias, and ids can coincide: individual 7
    // and organisation 7 are told apart only by jenis. The caller must therefore pass the kind
    // exactly as it is stored.
    Aliases->fillFrom(QStringLiteral("SELECT id, master_id, jenis, nama_alias, user_id, create_date, last_update FROM %1.dttot_alias "
                                     "WHERE jenis = :jenis AND master_id = :id")
                          .arg(DbName),
                      {{QStringLiteral("jenis"), jenis}, {QStringLiteral("id"), rowId}});
    updateBottomLabel();
    markUntouched();
    return true;
}

// Takes the input as it stands on the screen, with the aliases from the work table. Alias text
// still in the box is not included. The id is not part of the result, so the caller has to
// remember which row it is editing. Call it while the dialog still exists, since the work table is
// dropped with it.
ListedParty Tfr_EntryMasterDataDTTOT_individu::Party() const
{
    ListedParty p;
    p.referensi = reff_id->text();
    p.nama = nama->text();
    p.gelar = gelar->text();
    p.pekerjaan = pekerjaan->text();
    p.tempat_lahir = tempat_lahir->text();
    p.tanggal_lahir = tgl_lahir->date();
    p.kewarganegaraan = asal_negara->text();
    p.nomor_paspor = no_paspor->text();
    p.nomor_identitas = no_ktp->text();
    p.alamat = alamat->toPlainText();
    p.informasi_lain = keterangan->toPlainText();
    p.aliases = Aliases->entries();
    return p;
}

void Tfr_EntryMasterDataDTTOT_individu::bt_tambahClick()
{
    // A refused entry, blank or duplicate, returns false and so does not mark the dialog changed.
    if (Aliases->add(regulatory::rules::KindDttotIndividu, kAliasTaken))
        markChanged();
}

void Tfr_EntryMasterDataDTTOT_individu::bt_hapusClick()
{
    if (Aliases->removeCurrent())
        markChanged();
}

// ------------------------------------------------------------ organisation

Tfr_EntryMasterDataDTTOT_entitas::Tfr_EntryMasterDataDTTOT_entitas(QWidget* parent) : Tfr_WatchListEntry(parent)
{
    setObjectName(QStringLiteral("fr_EntryMasterDataDTTOT_entitas"));
    reff_id = upperBox(this, "reff_id", 20);
    nama = upperBox(this, "nama", 250);
    asal_negara = upperBox(this, "asal_negara", 25);
    keterangan = memo(this, "keterangan");

    Aliases = new WatchListWorkList(this, QStringLiteral("MyT"), QStringLiteral("dttot_alias"), QStringLiteral("nama_alias"));
    if (!Aliases->created())
        ShowMsg(2, QStringLiteral("Pembuatan table temp gagal !"));
    // A second failure is not announced twice: the address table is not
    // even tried, as the dialog cannot save without its aliases anyway.
    Addresses = new WatchListWorkList(this, QStringLiteral("MyTAlamat"), QStringLiteral("dttot_alamat"), QStringLiteral("alamat"));
    if (Aliases->created() && !Addresses->created())
        ShowMsg(2, QStringLiteral("Pembuatan table temp gagal !"));
    nama_alias = Aliases->box;
    nama_alias->setObjectName(QStringLiteral("nama_alias"));
    KeepUpperCase(nama_alias);
    alamat_lain = Addresses->box;
    alamat_lain->setObjectName(QStringLiteral("alamat_lain"));
    KeepUpperCase(alamat_lain);
    Aliases->grid->setObjectName(QStringLiteral("DBGrid1"));
    Addresses->grid->setObjectName(QStringLiteral("DBGrid2"));
    bt_tambah = ScreenButton(this, "bt_tambah", QStringLiteral("Tambah"));
    bt_hapus = ScreenButton(this, "bt_hapus", QStringLiteral("Hapus"));
    bt_tambah_alamat = ScreenButton(this, "bt_tambah_alamat", QStringLiteral("Tambah"));
    bt_hapus_alamat = ScreenButton(this, "bt_hapus_alamat", QStringLiteral("Hapus"));
    connect(bt_tambah, &QPushButton::clicked, this, &Tfr_EntryMasterDataDTTOT_entitas::bt_tambahClick);
    connect(bt_hapus, &QPushButton::clicked, this, &Tfr_EntryMasterDataDTTOT_entitas::bt_hapusClick);
    connect(bt_tambah_alamat, &QPushButton::clicked, this, &Tfr_EntryMasterDataDTTOT_entitas::bt_tambah_alamatClick);
    connect(bt_hapus_alamat, &QPushButton::clicked, this, &Tfr_EntryMasterDataDTTOT_entitas::bt_hapus_alamatClick);

    auto* body = new QWidget(this);
    auto* group = new QGroupBox(QStringLiteral("Data Entitas"), body);
    auto* form = new QFormLayout(group);
    form->addRow(QStringLiteral("ID"), id);
    form->addRow(QStringLiteral("Referensi"), reff_id);
    form->addRow(QStringLiteral("Nama"), nama);
    form->addRow(QStringLiteral("Asal Negara"), asal_negara);
    form->addRow(QStringLiteral("Informasi Lain"), keterangan);
    auto* lists = new QVBoxLayout;
    lists->addWidget(listGroup(body, QStringLiteral("Alias"), Aliases, bt_tambah, bt_hapus));
    lists->addWidget(listGroup(body, QStringLiteral("Alamat"), Addresses, bt_tambah_alamat, bt_hapus_alamat));
    auto* h = new QHBoxLayout(body);
    h->addWidget(group, 1);
    h->addLayout(lists, 1);
    build(QStringLiteral("Entry Master Data DTTOT Entitas"), body);

    // As for the individual, the two list boxes are left out; adding or removing an entry marks
    // the change.
    for (QWidget* w : std::initializer_list<QWidget*>{asal_negara, keterangan})
        trackChanges(w);
    trackChanges(reff_id, [this] { updateBottomLabel(); });
    trackChanges(nama, [this] { updateBottomLabel(); });
}

void Tfr_EntryMasterDataDTTOT_entitas::updateBottomLabel()
{
    sLabelNasabahID->setText(QStringLiteral("Reff  : ") + reff_id->text() + QStringLiteral(", ") + nama->text());
}

// Like the individual's version, it empties nothing and relies on a newly built dialog.
void Tfr_EntryMasterDataDTTOT_entitas::PrepareInsert(const QString& jenis)
{
    setCaption(QStringLiteral("Edit Master Data ") + jenis);
    id->setText(QStringLiteral("NEW"));
    markUntouched();
}

// The caption is set first; all boxes and both lists are filled only once the row has been found.
bool Tfr_EntryMasterDataDTTOT_entitas::LoadRow(const QString& jenis, qint64 rowId)
{
    setCaption(QStringLiteral("Edit Master Data ") + jenis);
    zdb::SqlQuery MyQDTTOT_entitas(MainConnection(),
                                   QStringLiteral("SELECT id, referensi, nama, kewarganegaraan, informasi_lain FROM %1.dttot_entitas WHERE id = :id")
                                       .arg(DbName));
    MyQDTTOT_entitas.bindValue(QStringLiteral("id"), rowId);
    if (!MyQDTTOT_entitas.open() || MyQDTTOT_entitas.isEmpty())
        return false;
    const zdb::SqlQuery& r = MyQDTTOT_entitas;
    id->setText(QString::number(rowId));
    reff_id->setText(r.text(QStringLiteral("referensi")));
    nama->setText(r.text(QStringLiteral("nama")));
    asal_negara->setText(r.text(QStringLiteral("kewarganegaraan")));
    keterangan->setPlainText(r.text(QStringLiteral("informasi_lain")));
    Aliases->fillFrom(QStringLiteral("SELECT id, master_id, jenis, nama_alias, user_id, create_date, last_update FROM %1.dttot_alias "
                                     "WHERE jenis = :jenis AND master_id = :id")
                          .arg(DbName),
                      {{QStringLiteral("jenis"), jenis}, {QStringLiteral("id"), rowId}});
    // Addresses are selected by master_id alone, as this table has no kind, so only :id is bound.
    // The six columns match the address list in fillFrom().
    Addresses->fillFrom(
        QStringLiteral("SELECT id, master_id, alamat, user_id, create_date, last_update FROM %1.dttot_alamat WHERE master_id = :id").arg(DbName),
        {{QStringLiteral("id"), rowId}});
    updateBottomLabel();
    markUntouched();
    return true;
}

// An organisation has its addresses as a set, where an individual has one free text. The members
// of ListedParty not set here keep their defaults.
ListedParty Tfr_EntryMasterDataDTTOT_entitas::Party() const
{
    ListedParty p;
    p.referensi = reff_id->text();
    p.nama = nama->text();
    p.kewarganegaraan = asal_negara->text();
    p.informasi_lain = keterangan->toPlainText();
    p.aliases = Aliases->entries();
    p.addresses = Addresses->entries();
    return p;
}

void Tfr_EntryMasterDataDTTOT_entitas::bt_tambahClick()
{
    if (Aliases->add(regulatory::rules::KindDttotEntitas, kAliasTaken))
        markChanged();
}

void Tfr_EntryMasterDataDTTOT_entitas::bt_hapusClick()
{
    if (Aliases->removeCurrent())
        markChanged();
}

void Tfr_EntryMasterDataDTTOT_entitas::bt_tambah_alamatClick()
{
    // The kind is empty because add() uses it for alias lists only.
    if (Addresses->add(QString(), kAddressTaken))
        markChanged();
}

void Tfr_EntryMasterDataDTTOT_entitas::bt_hapus_alamatClick()
{
    if (Addresses->removeCurrent())
        markChanged();
}

// ------------------------------------------------------------ newsletter

Tfr_EntryMasterDataAML_Newsletter::Tfr_EntryMasterDataAML_Newsletter(QWidget* parent) : Tfr_WatchListEntry(parent)
{
    setObjectName(QStringLiteral("fr_EntryMasterDataAML_Newsletter"));
    sumber = upperBox(this, "sumber", 128);
    // Read-only, because the day name is derived from the date and is not meant to be typed.
    hari = new QLineEdit(this);
    hari->setObjectName(QStringLiteral("hari"));
    hari->setReadOnly(true);
    tgl = datePicker(this, "tgl");
    nama = upperBox(this, "nama", 255);
    jabatan = upperBox(this, "jabatan", 255);
    alamat = memo(this, "alamat");
    dugaan_ppatk = upperBox(this, "dugaan_ppatk", 0);
    dugaan_uu8_tahun2010 = upperBox(this, "dugaan_uu8_tahun2010", 0);
    keterangan = memo(this, "keterangan");

    auto* body = new QGroupBox(QStringLiteral("Data AML Newsletter"), this);
    auto* form = new QFormLayout(body);
    form->addRow(QStringLiteral("ID"), id);
    form->addRow(QStringLiteral("Sumber"), sumber);
    form->addRow(QStringLiteral("Hari"), hari);
    form->addRow(QStringLiteral("Tanggal"), tgl);
    form->addRow(QStringLiteral("Nama Dalam Berita"), nama);
    form->addRow(QStringLiteral("Jabatan Dalam Berita"), jabatan);
    form->addRow(QStringLiteral("Alamat Dalam Berita"), alamat);
    form->addRow(QStringLiteral("Dugaan TP Berdasarkan Data PPATK"), dugaan_ppatk);
    form->addRow(QStringLiteral("Dugaan TP Berdasarkan UU 8 Tahun 2010"), dugaan_uu8_tahun2010);
    form->addRow(QStringLiteral("Keterangan Berita"), keterangan);
    build(QStringLiteral("Entry Master Data AML Newsletter"), body);

    // The PPATK box does not mark the dialog changed, as the bank has it.
    for (QWidget* w : std::initializer_list<QWidget*>{jabatan, alamat, dugaan_uu8_tahun2010, keterangan})
        trackChanges(w);
    trackChanges(sumber, [this] { updateBottomLabel(); });
    trackChanges(nama, [this] { updateBottomLabel(); });
    // dateChanged fires only when the date really becomes another one. Setting the date that is
    // already shown leaves the day box alone, so LoadRow() also writes it directly.
    connect(tgl, &QDateEdit::dateChanged, this, [this](const QDate& d) { hari->setText(DayNameId(d)); });
}

void Tfr_EntryMasterDataAML_Newsletter::updateBottomLabel()
{
    sLabelNasabahID->setText(QStringLiteral("Sumber  : ") + sumber->text() + QStringLiteral(", ") + nama->text());
}

void Tfr_EntryMasterDataAML_Newsletter::PrepareInsert(const QString& jenis)
{
    setCaption(QStringLiteral("Edit Master Data ") + jenis);
    id->setText(QStringLiteral("NEW"));
    markUntouched();
}

// Takes no kind, unlike the other dialogs, since newsletter items have a single fixed one. On
// false, only the caption has changed.
bool Tfr_EntryMasterDataAML_Newsletter::LoadRow(qint64 rowId)
{
    setCaption(QStringLiteral("Edit Master Data ") + regulatory::rules::KindAmlNewsletter);
    zdb::SqlQuery MyQAML_Newsletter(MainConnection(), QStringLiteral("SELECT id, sumber, jenis, hari, tanggal, nama_dalam_berita, "
                                                                     "jabatan_dalam_berita, alamat_dalam_berita, "
                                                                     "dugaan_tp_berdasarkan_data_ppatk, dugaan_tp_berdasarkan_uu8th2010, "
                                                                     "keterangan_dalam_berita FROM %1.dttot_aml_newsletter WHERE id = :id")
                                                          .arg(DbName));
    MyQAML_Newsletter.bindValue(QStringLiteral("id"), rowId);
    if (!MyQAML_Newsletter.open() || MyQAML_Newsletter.isEmpty())
        return false;
    const zdb::SqlQuery& r = MyQAML_Newsletter;
    id->setText(QString::number(rowId));
    sumber->setText(r.text(QStringLiteral("sumber")));
    // The stored day name remains only when the row has no valid date. Otherwise it is replaced
    // below by the name computed from the date, so the two agree.
    hari->setText(r.text(QStringLiteral("hari")));
    if (r.date(QStringLiteral("tanggal")).isValid()) {
        tgl->setDate(r.date(QStringLiteral("tanggal")));
        // The day box follows the date also when the date did not change.
        hari->setText(DayNameId(tgl->date()));
    }
    nama->setText(r.text(QStringLiteral("nama_dalam_berita")));
    jabatan->setText(r.text(QStringLiteral("jabatan_dalam_berita")));
    alamat->setPlainText(r.text(QStringLiteral("alamat_dalam_berita")));
    dugaan_ppatk->setText(r.text(QStringLiteral("dugaan_tp_berdasarkan_data_ppatk")));
    dugaan_uu8_tahun2010->setText(r.text(QStringLiteral("dugaan_tp_berdasarkan_uu8th2010")));
    keterangan->setPlainText(r.text(QStringLiteral("keterangan_dalam_berita")));
    updateBottomLabel();
    markUntouched();
    return true;
}

// Everything comes from the widgets, as this dialog has no work tables. The day name is returned
// as shown and not computed again here.
NewsletterItem Tfr_EntryMasterDataAML_Newsletter::Item() const
{
    NewsletterItem n;
    n.sumber = sumber->text();
    n.hari = hari->text();
    n.tanggal = tgl->date();
    n.nama_dalam_berita = nama->text();
    n.jabatan_dalam_berita = jabatan->text();
    n.alamat_dalam_berita = alamat->toPlainText();
    n.dugaan_tp_berdasarkan_data_ppatk = dugaan_ppatk->text();
    n.dugaan_tp_berdasarkan_uu8th2010 = dugaan_uu8_tahun2010->text();
    n.keterangan_dalam_berita = keterangan->toPlainText();
    return n;
}
