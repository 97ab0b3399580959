/*
 * Maintains the persons stored in daftar_pep through a searchable list and an entry dialog that
 * serves both inserting and editing. The dialog writes nothing itself: it loads a row, checks the
 * input and hands back a PepRow, which the list passes to the regulatory functions. Editing,
 * deleting and saving a cell run under a record lock made from the row's id, and the list is
 * reopened afterwards so that it shows what the table holds. Import reads and checks a whole file
 * before the first row is handed on for writing.
 */
#include "regulatory/DataMasterPEP.h"

#include "core/Locks.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "regulatory/LaporanPEP.h"
#include "regulatory/RecordLocks.h"
#include "regulatory/WatchListImport.h"

#include <QApplication>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <memory>

namespace {

QLabel* pepHeader(QWidget* parent, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QStringLiteral("sLabelCaption"));
    QFont f = l->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 3);
    l->setFont(f);
    return l;
}

// The object name and the limit matter beyond this dialog: saveCell finds a box by its name and
// refuses text longer than its maxLength. Upper case is left off for the id and age boxes, which
// the user cannot type in.
QLineEdit* pepBox(QWidget* parent, const char* name, int limit, bool upper = true)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setMaxLength(limit);
    if (upper)
        KeepUpperCase(e);
    return e;
}

// Id 42 gives "PEP42". Edit, delete and cell saving must build the key here, as they exclude each
// other on a record only while their keys agree.
QString pepLockKey(qint64 id) { return QStringLiteral("PEP") + QString::number(id); }

}  // namespace

// ------------------------------------------------------------ entry dialog

Tfr_EntryDataMasterPEP::Tfr_EntryDataMasterPEP(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_EntryDataMasterPEP"));
    setWindowTitle(QStringLiteral("Data Master PEP"));
    sLabelCaption = pepHeader(this, QStringLiteral("Data Master PEP"));
    // Disabled because LoadRow alone fills it; on an insert it stays blank.
    id_pep = pepBox(this, "id_pep", 20, false);
    id_pep->setEnabled(false);
    nama = pepBox(this, "nama", 100);
    nama->setToolTip(QStringLiteral("Nama"));
    // Tag 1 marks the box as required, here and for the birth place below. The other boxes may be
    // left empty.
    setTag(nama, 1);
    tempat_lahir = pepBox(this, "tempat_lahir", 50);
    tempat_lahir->setToolTip(QStringLiteral("Tempat Lahir"));
    setTag(tempat_lahir, 1);
    tgl_lahir = new QDateEdit(QDate(2018, 2, 7), this);
    tgl_lahir->setObjectName(QStringLiteral("tgl_lahir"));
    tgl_lahir->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    usia = pepBox(this, "usia", 3, false);
    usia->setEnabled(false);
    // The stored value is the item's text, not its index, so rewording an item would stop existing
    // rows from being found in the list.
    cb_agama = new QComboBox(this);
    cb_agama->setObjectName(QStringLiteral("cb_agama"));
    cb_agama->addItems({QStringLiteral("Islam"), QStringLiteral("Kristen"), QStringLiteral("Katolik"), QStringLiteral("Hindu"),
                        QStringLiteral("Buddha"), QStringLiteral("Kong Hu Chu")});
    // Unlike the line boxes, this one has no length limit and does not turn its text to upper
    // case.
    alamat = new QPlainTextEdit(this);
    alamat->setObjectName(QStringLiteral("alamat"));
    alamat->setTabChangesFocus(true);
    alamat->setFixedHeight(50);
    email = pepBox(this, "email", 128);
    no_anggota = pepBox(this, "no_anggota", 64);
    jabatan = pepBox(this, "jabatan", 64);
    fraksi = pepBox(this, "fraksi", 256);
    komisi = pepBox(this, "komisi", 64);
    dapil = pepBox(this, "dapil", 256);
    wilayah_anggota = pepBox(this, "wilayah_anggota", 128);
    periode_awal = new QSpinBox(this);
    periode_akhir = new QSpinBox(this);
    periode_awal->setObjectName(QStringLiteral("periode_awal"));
    periode_akhir->setObjectName(QStringLiteral("periode_akhir"));
    // The column is a YEAR: the spinners take the years it holds.
    for (QSpinBox* s : {periode_awal, periode_akhir}) {
        s->setRange(1901, 2155);
        s->setValue(2000);
    }
    // Connected after the default of 2000 is set, so that the default does not count as a year the
    // user chose. From here on a changed year clears its flag, and Row() then passes the spinner's
    // value instead of an empty text.
    connect(periode_awal, &QSpinBox::valueChanged, this, [this] { startOpen_ = false; });
    connect(periode_akhir, &QSpinBox::valueChanged, this, [this] { endOpen_ = false; });
    cb_status = new QComboBox(this);
    cb_status->setObjectName(QStringLiteral("cb_status"));
    cb_status->addItems({QStringLiteral("Aktif"), QStringLiteral("Tidak Aktif")});
    // The item's index is the stored status, 0 for Aktif and 1 for Tidak Aktif, so the order of
    // the items must not change. A new entry starts with neither chosen.
    cb_status->setCurrentIndex(-1);
    sLabelPEPID = new QLabel(QStringLiteral("PEP ID  :"), this);
    sLabelPEPID->setObjectName(QStringLiteral("sLabelPEPID"));
    bt_save = ScreenButton(this, "bt_save", QStringLiteral("Simpan"));
    bt_cancel = ScreenButton(this, "bt_cancel", QStringLiteral("Batal"));

    auto* group = new QGroupBox(QStringLiteral("Data PEP"), this);
    auto* form = new QFormLayout(group);
    form->addRow(QStringLiteral("Pep ID"), id_pep);
    form->addRow(QStringLiteral("Nama"), nama);
    form->addRow(QStringLiteral("Tempat Lahir"), tempat_lahir);
    form->addRow(QStringLiteral("Tgl Lahir"), tgl_lahir);
    form->addRow(QStringLiteral("Usia"), usia);
    form->addRow(QStringLiteral("Agama"), cb_agama);
    form->addRow(QStringLiteral("Alamat"), alamat);
    form->addRow(QStringLiteral("Email"), email);
    form->addRow(QStringLiteral("No Anggota"), no_anggota);
    form->addRow(QStringLiteral("Jabtan"), jabatan);
    form->addRow(QStringLiteral("Fraksi"), fraksi);
    form->addRow(QStringLiteral("Komisi"), komisi);
    form->addRow(QStringLiteral("Dapil"), dapil);
    form->addRow(QStringLiteral("Wilayah Anggota"), wilayah_anggota);
    auto* period = new QHBoxLayout;
    period->addWidget(periode_awal);
    period->addWidget(new QLabel(QStringLiteral("s/d"), group));
    period->addWidget(periode_akhir);
    form->addRow(QStringLiteral("Periode"), period);
    form->addRow(QStringLiteral("Status"), cb_status);
    auto* v = new QVBoxLayout(this);
    v->addWidget(sLabelCaption);
    v->addWidget(group, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(sLabelPEPID, 1);
    bottom->addWidget(bt_save);
    bottom->addWidget(bt_cancel);
    v->addLayout(bottom);

    // Connected last, after the box has its starting date, so building the dialog asks the server
    // nothing and the age stays blank until the date is changed.
    connect(tgl_lahir, &QDateEdit::dateChanged, this, &Tfr_EntryDataMasterPEP::tgl_lahirChange);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_EntryDataMasterPEP::bt_saveClick);
    connect(bt_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Subtracts years alone: a birth date in 1980 gives 44 throughout 2024, before the birthday as
// well as after it. If the database fails the age is emptied, so that one belonging to the former
// date does not remain.
void Tfr_EntryDataMasterPEP::tgl_lahirChange()
{
    // The age in years by the server's calendar year.
    try {
        usia->setText(GetSQLValue(QStringLiteral("SELECT YEAR(CURDATE()) - %1").arg(tgl_lahir->date().year())));
    } catch (const zdb::DbError&) {
        usia->clear();
    }
}

void Tfr_EntryDataMasterPEP::bt_saveClick()
{
    if (!CheckRequiredFields())
        return;
    // Tag 2 is how the list knows that the input passed the check and is to be written; closing
    // the dialog in another way does not set it.
    setTag(2);
    accept();
}

// Answers false both when the query fails and when the id no longer exists, in either case before
// a box is touched. The row is read from the table and not taken from the list, whose status
// column holds words and whose rows may be older than the table's.
bool Tfr_EntryDataMasterPEP::LoadRow(qint64 pepId)
{
    zdb::SqlQuery MyQEntryPEP(MainConnection(), QStringLiteral("SELECT pep_id, nama, tempat_lahir, tgl_lahir, usia, agama, alamat, email, "
                                                               "no_anggota, jabtan, komisi, fraksi, dapil, periode_awal, periode_akhir, "
                                                               "wilayah_anggota, status FROM %1.daftar_pep WHERE pep_id = :id")
                                                    .arg(DbName));
    MyQEntryPEP.bindValue(QStringLiteral("id"), pepId);
    if (!MyQEntryPEP.open() || MyQEntryPEP.isEmpty())
        return false;
    const zdb::SqlQuery& r = MyQEntryPEP;
    sLabelCaption->setText(QStringLiteral("Edit Data Master PEP"));
    id_pep->setText(QString::number(pepId));
    nama->setText(r.text(QStringLiteral("nama")));
    tempat_lahir->setText(r.text(QStringLiteral("tempat_lahir")));
    {
        // The stored age stays unless the date is changed.
        const QSignalBlocker block(tgl_lahir);
        // A row without a birth date leaves the box at its starting date, which Row() would then
        // return as if it had been entered; saveCell reads the stored date again for this reason.
        if (r.date(QStringLiteral("tgl_lahir")).isValid())
            tgl_lahir->setDate(r.date(QStringLiteral("tgl_lahir")));
    }
    usia->setText(r.text(QStringLiteral("usia")));
    // A religion that is not among the items gives index -1, an empty box, and Row() then returns
    // an empty text for it.
    cb_agama->setCurrentIndex(cb_agama->findText(r.text(QStringLiteral("agama"))));
    alamat->setPlainText(r.text(QStringLiteral("alamat")));
    email->setText(r.text(QStringLiteral("email")));
    no_anggota->setText(r.text(QStringLiteral("no_anggota")));
    jabatan->setText(r.text(QStringLiteral("jabtan")));
    komisi->setText(r.text(QStringLiteral("komisi")));
    fraksi->setText(r.text(QStringLiteral("fraksi")));
    dapil->setText(r.text(QStringLiteral("dapil")));
    wilayah_anggota->setText(r.text(QStringLiteral("wilayah_anggota")));
    // A year that is null leaves the spinner at 2000, which is then just a display value; the
    // flags set below record that nothing is stored.
    if (!r.isNull(QStringLiteral("periode_awal")))
        periode_awal->setValue(r.integer(QStringLiteral("periode_awal")));
    if (!r.isNull(QStringLiteral("periode_akhir")))
        periode_akhir->setValue(r.integer(QStringLiteral("periode_akhir")));
    // A sitting member's term has no end: saving the other fields must not
    // close it at the spinner's year.
    startOpen_ = r.isNull(QStringLiteral("periode_awal"));
    // Both flags must be set after the setValue calls, whose valueChanged clears them. They cannot
    // be left to that signal either: a stored year of 2000 equals the spinner's value and signals
    // nothing.
    endOpen_ = r.isNull(QStringLiteral("periode_akhir"));
    const int status = r.integer(QStringLiteral("status"));
    // A status other than 0 or 1 is shown as no choice.
    cb_status->setCurrentIndex(status == 0 || status == 1 ? status : -1);
    sLabelPEPID->setText(windowTitle() + QString::number(pepId));
    return true;
}

// Collects the boxes as text. An open start or end is passed as an empty string whatever its
// spinner shows: a term from 2019 with no end gives "2019" and "", not "2019" and "2000".
regulatory::PepRow Tfr_EntryDataMasterPEP::Row() const
{
    regulatory::PepRow p;
    p.nama = nama->text();
    p.tempat_lahir = tempat_lahir->text();
    p.tgl_lahir = tgl_lahir->date().toString(Qt::ISODate);
    p.usia = usia->text();
    p.agama = cb_agama->currentText();
    p.alamat = alamat->toPlainText();
    p.email = email->text();
    p.no_anggota = no_anggota->text();
    p.jabtan = jabatan->text();
    p.komisi = komisi->text();
    p.fraksi = fraksi->text();
    p.dapil = dapil->text();
    p.periode_awal = startOpen_ ? QString() : QString::number(periode_awal->value());
    p.periode_akhir = endOpen_ ? QString() : QString::number(periode_akhir->value());
    p.wilayah_anggota = wilayah_anggota->text();
    p.status = QString::number(cb_status->currentIndex());
    return p;
}

// ------------------------------------------------------------ list screen

Tfr_DataMasterPEP::Tfr_DataMasterPEP(QWidget* parent) : Tfr_template(parent), MyQPEP(MainConnection())
{
    setObjectName(QStringLiteral("fr_DataMasterPEP"));
    setWindowTitle(QStringLiteral("Data Master Politically Expose Person (PEP)"));
    setSizeGripEnabled(true);
    // The two macros are the places where Search puts its filter and a title click its order.
    // CONCAT_WS leaves out nulls, so 2019 with 2024 shows as "2019 - 2024" and 2019 without an end
    // as "2019". A null status is not equal to 0 and so reads Tidak Aktif; code that needs the
    // stored number must read the table, as LoadRow and saveCell do.
    MyQPEP.setSql(QStringLiteral("SELECT pep_id, nama, tempat_lahir, tgl_lahir, usia, agama, alamat, email, no_anggota, jabtan, komisi, "
                                 "fraksi, dapil, CONCAT_WS(' - ', periode_awal, periode_akhir) AS periode, periode_awal, periode_akhir, "
                                 "IF(status = 0, 'Aktif', 'Tidak Aktif') AS status FROM %1.daftar_pep &WHERE &ORDER")
                      .arg(DbName));
    auto* caption = pepHeader(this, QStringLiteral("Data Master PEP"));
    auto* about = new QLabel(QStringLiteral("Form Aplikasi ini Digunakan Untuk Mengelola Data Politically Expose Person (PEP)"), this);
    search = new QLineEdit(this);
    search->setObjectName(QStringLiteral("search"));
    bt_search = ScreenButton(this, "bt_search", QStringLiteral("Search"));
    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQPEP);
    DBGrid1->setColumns({{QStringLiteral("pep_id"), QStringLiteral("Pep ID")},
                         {QStringLiteral("nama"), QStringLiteral("Nama")},
                         {QStringLiteral("tempat_lahir"), QStringLiteral("Tempat Lahir")},
                         {QStringLiteral("tgl_lahir"), QStringLiteral("Tgl Lahir")},
                         {QStringLiteral("usia"), QStringLiteral("Usia")},
                         {QStringLiteral("agama"), QStringLiteral("Agama")},
                         {QStringLiteral("alamat"), QStringLiteral("Alamat")},
                         {QStringLiteral("email"), QStringLiteral("Email")},
                         {QStringLiteral("no_anggota"), QStringLiteral("No Anggota")},
                         {QStringLiteral("jabtan"), QStringLiteral("Jabatan")},
                         {QStringLiteral("komisi"), QStringLiteral("Komisi")},
                         {QStringLiteral("fraksi"), QStringLiteral("Fraksi")},
                         {QStringLiteral("dapil"), QStringLiteral("Dapil")},
                         {QStringLiteral("periode"), QStringLiteral("Periode")},
                         {QStringLiteral("status"), QStringLiteral("Status")}});
    ApplySessionLook(DBGrid1);
    DBGrid1->setSearchBox(search, zgrid::DataGrid::Typing::Append);
    sGauge1 = new QProgressBar(this);
    sGauge1->setObjectName(QStringLiteral("sGauge1"));
    sGauge1->hide();
    bt_refresh = ScreenButton(this, "bt_refresh", QStringLiteral("Refresh"));
    bt_import = ScreenButton(this, "bt_import", QStringLiteral("Import"));
    bt_print = ScreenButton(this, "bt_print", QStringLiteral("Export Excel"));
    bt_cell = ScreenButton(this, "bt_cell", QStringLiteral("Cell Mode"));
    bt_insert = ScreenButton(this, "bt_insert", QStringLiteral("Insert"));
    bt_edit = ScreenButton(this, "bt_edit", QStringLiteral("Edit"));
    bt_delete = ScreenButton(this, "bt_delete", QStringLiteral("Delete"));
    bt_keluar = ScreenButton(this, "bt_keluar", QStringLiteral("Keluar"));

    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(new QLabel(QStringLiteral("Search"), this));
    searchRow->addWidget(search, 1);
    searchRow->addWidget(bt_search);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {bt_refresh, bt_import, bt_print})
        buttons->addWidget(b);
    buttons->addStretch(1);
    for (QPushButton* b : {bt_cell, bt_insert, bt_edit, bt_delete, bt_keluar})
        buttons->addWidget(b);
    auto* v = new QVBoxLayout(this);
    v->addWidget(caption);
    v->addWidget(about);
    v->addLayout(searchRow);
    v->addWidget(DBGrid1, 1);
    v->addWidget(sGauge1);
    v->addLayout(buttons);
    resize(1000, 560);

    connect(bt_search, &QPushButton::clicked, this, &Tfr_DataMasterPEP::Search);
    connect(search, &QLineEdit::returnPressed, this, &Tfr_DataMasterPEP::Search);
    // Only the order is replaced. The filter and its bound value stay as the last search left
    // them, so text typed in the search box but not yet searched has no effect on the new order.
    connect(DBGrid1, &zgrid::DataGrid::titleClicked, this, [this](int, const QString& order) {
        order_ = order;
        MyQPEP.setMacro(QStringLiteral("ORDER"), zgrid::orderByClause(order_));
        bt_refreshClick();
    });
    connect(bt_refresh, &QPushButton::clicked, this, &Tfr_DataMasterPEP::bt_refreshClick);
    // Cell mode edits the text columns in place, each change saved as the
    // entry dialog saves it: under the row's record lock, with its required
    // fields and limits. The birth date (the age follows it), the period
    // years and the status stay with the dialog.
    DBGrid1->setCellEditing({QStringLiteral("nama"), QStringLiteral("tempat_lahir"), QStringLiteral("alamat"), QStringLiteral("email"),
                             QStringLiteral("no_anggota"), QStringLiteral("jabtan"), QStringLiteral("komisi"), QStringLiteral("fraksi"),
                             QStringLiteral("dapil")},
                            [this](int row, const QString& field, const QString& text) { return saveCell(row, field, text); });
    // An empty message means that saveCell's helpers have told the user already, and a second box
    // would be blank.
    connect(DBGrid1, &zgrid::DataGrid::cellRefused, this, [](const QString& m) {
        if (!m.isEmpty())
            ShowMsg(2, m);
    });
    // Reopening the query loses the current row, so the position is set again. The list can be
    // shorter afterwards, as when the new text no longer fits the filter: position 9 in a list now
    // 9 rows long becomes 8.
    connect(DBGrid1, &zgrid::DataGrid::cellSaved, this, [this](int row, const QString&) {
        bt_refreshClick();
        DBGrid1->setCurrentRow(std::min(row, MyQPEP.rowCount() - 1));
    });
    connect(bt_cell, &QPushButton::clicked, this, [this] { DBGrid1->toggleCellMode(); });
    connect(bt_insert, &QPushButton::clicked, this, &Tfr_DataMasterPEP::bt_insertClick);
    connect(bt_edit, &QPushButton::clicked, this, &Tfr_DataMasterPEP::bt_editClick);
    connect(bt_delete, &QPushButton::clicked, this, &Tfr_DataMasterPEP::bt_deleteClick);
    connect(bt_import, &QPushButton::clicked, this, &Tfr_DataMasterPEP::bt_importClick);
    connect(bt_print, &QPushButton::clicked, this, &Tfr_DataMasterPEP::bt_printClick);
    connect(bt_keluar, &QPushButton::clicked, this, &QDialog::close);
    // Held by the form and not by bt_importClick, so the same map text serves all imports run from
    // this screen.
    importMap_ = regulatory::rules::DefaultPepMap();
    order_ = QStringLiteral("pep_id");
    DBGrid1->setOrderText(order_);
    // Column 0 is pep_id, the column named by the starting order, so the two must change together.
    DBGrid1->setSortColumn(0);
    // Without a connection the form still opens, with an empty list.
    if (MainConnectionUp())
        Search();
}

// The old binding is cleared first because the statement without a filter has no :pola to bind.
// With a filter, one bound pattern serves all five comparisons, and a row is listed when any of
// them matches. Blank text lists the whole table.
void Tfr_DataMasterPEP::Search()
{
    const QString text = search->text().trimmed();
    MyQPEP.clearBindings();
    if (text.isEmpty()) {
        MyQPEP.setMacro(QStringLiteral("WHERE"), QString());
    } else {
        // The region is searched though the list does not show it.
        MyQPEP.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE pep_id LIKE :pola OR nama LIKE :pola OR komisi LIKE :pola "
                                                                 "OR dapil LIKE :pola OR wilayah_anggota LIKE :pola"));
        MyQPEP.bindValue(QStringLiteral("pola"), zgrid::likePattern(text, zgrid::LikeMatch::ContainsLiteral));
    }
    bt_refreshClick();
}

// Runs the statement again with the filter and order it has now. It does not read the search box;
// Search does that and then comes here.
void Tfr_DataMasterPEP::bt_refreshClick()
{
    if (!MyQPEP.open())
        ShowMsg(2, MyQPEP.errorText());
}

void Tfr_DataMasterPEP::DBGrid1TitleClick(int column) { DBGrid1->clickTitle(column); }

// Shows the message itself when there is no row, so a caller just returns on false, with id and
// nama unchanged. The grid's row number is used directly as the query's row number.
bool Tfr_DataMasterPEP::currentRow(qint64& id, QString& nama)
{
    const int row = DBGrid1->currentRow();
    if (MyQPEP.isEmpty() || row < 0) {
        ShowMsg(2, QStringLiteral("Data Masih Kosong !"));
        return false;
    }
    id = MyQPEP.value(row, MyQPEP.fieldIndex(QStringLiteral("pep_id"))).toLongLong();
    nama = MyQPEP.value(row, MyQPEP.fieldIndex(QStringLiteral("nama"))).toString();
    return true;
}

// Takes no record lock, as a new row has no id to lock yet. A cancelled dialog leaves the list
// alone; after an attempt to write, Search reloads it even if the database raised an error.
void Tfr_DataMasterPEP::bt_insertClick()
{
    Tfr_EntryDataMasterPEP dialog(this);
    ExecModal(dialog);
    if (dialog.Tag() != 2)
        return;
    try {
        if (regulatory::InsertPep(dialog.Row()))
            ShowMsg(1, QStringLiteral("Data berhasil di simpan.!"));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    Search();
}

void Tfr_DataMasterPEP::bt_editClick()
{
    qint64 id = 0;
    QString nama;
    if (!currentRow(id, nama))
        return;
    // Refused: the list stays as it is, on the same row.
    if (!regulatory::WithRecordLock(pepLockKey(id), 3, [&] {
        // The dialog is filled after the lock is taken, so it starts from the row as the previous
        // holder left it, and the lock lasts until the changes are written. Loading it earlier
        // could write old values over another user's.
        Tfr_EntryDataMasterPEP dialog(this);
        if (dialog.LoadRow(id) && ExecModal(dialog) >= 0 && dialog.Tag() == 2)
            regulatory::UpdatePep(id, dialog.Row());
    }))
        return;
    bt_refreshClick();
}

// Answers nullopt when the text was saved and otherwise the reason for refusing. The text goes
// through an entry dialog that is filled but not shown, so the limits, upper case and required
// fields defined there hold for cells without being written twice.
std::optional<QString> Tfr_DataMasterPEP::saveCell(int row, const QString& field, const QString& text)
{
    // The edit button's right is the cell's.
    if (!bt_edit->isEnabled() || row < 0 || row >= MyQPEP.rowCount())
        return QStringLiteral("Kolom ini tidak dapat diubah");
    const qint64 id = MyQPEP.value(row, MyQPEP.fieldIndex(QStringLiteral("pep_id"))).toLongLong();
    // An empty refusal: the reason was shown already (the lock, a required
    // field, the server's answer).
    std::optional<QString> outcome = QString();
    // The outcome starts as a silent refusal, so a lock not granted or an early return needs no
    // further handling, and the lock's own answer can be ignored. Only a successful UpdatePep
    // turns it into nullopt.
    regulatory::WithRecordLock(pepLockKey(id), 3, [&] {
        Tfr_EntryDataMasterPEP dialog(this);
        if (!dialog.LoadRow(id))
            return;
        // Editable columns and their boxes share a name except this one: the column is jabtan, the
        // box jabatan. A new cell column needs a box named like it, or it ends in the refusal
        // below.
        const QString box = field == u"jabtan" ? QStringLiteral("jabatan") : field;
        if (auto* edit = dialog.findChild<QLineEdit*>(box)) {
            // The box turns letters to upper case as it takes them, as the
            // dialog saves them: only a text cut by its limit is refused.
            edit->setText(text);
            // The box has already cut the text to its limit, so the length to test is that of the
            // incoming text. For nama, 101 characters are refused here instead of being saved as
            // the first 100.
            if (text.size() > edit->maxLength()) {
                outcome = QStringLiteral("Isian terlalu panjang, maksimal %1 karakter").arg(edit->maxLength());
                return;
            }
        } else if (auto* memo = dialog.findChild<QPlainTextEdit*>(box)) {
            memo->setPlainText(text);
        } else {
            outcome = QStringLiteral("Kolom ini tidak dapat diubah");
            return;
        }
        // Emptying nama or tempat_lahir in a cell stops here, as it would in the dialog.
        if (!dialog.CheckRequiredFields())
            return;
        // What no cell shows the dialog could only offer its defaults for
        // (a birth date never entered would become the date box's own, a
        // religion off its list a blank): those stay as stored.
        zdb::SqlQuery kept(MainConnection(), QStringLiteral("SELECT tgl_lahir, agama, status FROM %1.daftar_pep WHERE pep_id = :id").arg(DbName));
        kept.bindValue(QStringLiteral("id"), id);
        if (!kept.open() || kept.isEmpty()) {
            outcome = kept.errorText();
            return;
        }
        // This row is the record to write and hides the parameter of the same name, the grid's row
        // number. Age and period years need no restoring: LoadRow fills the age without
        // recalculating it and keeps null years as open.
        regulatory::PepRow row = dialog.Row();
        const QDate born = kept.date(QStringLiteral("tgl_lahir"));
        row.tgl_lahir = born.isValid() ? born.toString(Qt::ISODate) : QString();
        row.agama = kept.text(QStringLiteral("agama"));
        // A null status is passed on as an empty text, where the dialog's own value would be the
        // index of an empty choice, "-1".
        row.status = kept.isNull(QStringLiteral("status")) ? QString() : kept.text(QStringLiteral("status"));
        if (regulatory::UpdatePep(id, row))
            outcome = std::nullopt;
    });
    return outcome;
}

// The question is asked while the lock is held, so another user cannot be editing the row between
// the answer and the deletion. For id 42 named BUDI the text handed to DeletePep is "Delete Master
// Data 42 : , nama=BUDI". Answering no still reloads the list.
void Tfr_DataMasterPEP::bt_deleteClick()
{
    qint64 id = 0;
    QString nama;
    if (!currentRow(id, nama))
        return;
    // Refused: the list stays as it is, on the same row.
    if (!regulatory::WithRecordLock(pepLockKey(id), 3, [&] {
        if (ShowMsg(3, QStringLiteral("Anda sudah yakin menghapus data ini ?"))
            && regulatory::DeletePep(id, QStringLiteral("Delete Master Data ") + QString::number(id) + QStringLiteral(" : , nama=") + nama))
            ShowMsg(1, QStringLiteral("Data berhasil dihapus...!"));
    }))
        return;
    bt_refreshClick();
}

// Works in stages that can each end the import: choosing the file, confirming, parsing the map,
// reading the file and checking its rows. Nothing is handed on for writing until AppendPeps, so
// leaving at an earlier stage does not change the table.
void Tfr_DataMasterPEP::bt_importClick()
{
    const QString path = AskOpenFileName(this, QStringLiteral("Buka File Excel"), QString(), QStringLiteral("Excel Files (*.xls *.xlsx)"));
    if (path.isEmpty())
        return;
    // The map is offered for editing before the question, so the user confirms the import knowing
    // which columns it will take.
    regulatory::EditImportMap(this, importMap_);
    if (!ShowMsg(3, QStringLiteral("Jalankan Proses Import...?")))
        return;
    QString error;
    const auto map = regulatory::rules::ParseImportMap(importMap_, &error);
    // Starts at 2 and is passed by address, so ReadMappedFile can change it; PepsFromRows below
    // receives the value it holds afterwards.
    int firstRow = 2;
    // If the map cannot be parsed the file is not read at all. Both failures leave rows empty and
    // their reason in error, so the single test below reports either.
    const auto rows = map ? regulatory::ReadMappedFile(path, *map, 2, &firstRow, &error) : std::nullopt;
    if (!rows) {
        ShowMsg(2, error);
        return;
    }
    const regulatory::PepImport peps = regulatory::PepsFromRows(*rows, firstRow);
    // One refusal ends the whole import; the rows that were acceptable are not written without the
    // others.
    if (peps.refusal) {
        ShowMsg(2, *peps.refusal);
        return;
    }
    sGauge1->setValue(0);
    sGauge1->show();
    // The progress callback lets Qt process events while rows are being written, so the grid is
    // disabled for that time and must be enabled again whatever the outcome.
    DBGrid1->setEnabled(false);
    const regulatory::ImportOutcome outcome =
        regulatory::AppendPeps(peps.rows, QStringLiteral("Import Master Data PEP : ") + QFileInfo(path).fileName(), [this](int done, int total) {
            sGauge1->setMaximum(total);
            sGauge1->setValue(done);
            // Lets the bar repaint during the import. Clicks and keys are held back until later,
            // so a button cannot start a second action in the middle of the writing.
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    sGauge1->hide();
    DBGrid1->setEnabled(true);
    if (outcome.failure)
        ShowMsg(2, QStringLiteral("Proses Import Gagal, data tidak berubah : ") + *outcome.failure);
    else
        ShowMsg(1, QStringLiteral("Proses Import Selesai..."));
    // Reloads after a failure too, with the text now in the search box as the filter.
    Search();
}

// Opens the report as a form of its own; the list's filter and order are not passed to it.
void Tfr_DataMasterPEP::bt_printClick()
{
    Tfr_LaporanPEP report(this);
    ExecModal(report);
}
