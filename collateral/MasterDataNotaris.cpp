/*
 * Shows the entries of kre_kode_notaris in a list and adds or changes one at a time in a panel
 * below it. openList builds the statement from the filters and the order text; the filter
 * controls, the grid titles and a save go through it. mode_ is 1 while adding, 2 while editing and
 * empty otherwise, and setEditing keeps the list and the panel from being used together. Tag 1
 * marks unsaved input and makes leaving ask first, and Tag 2 marks a picked row. While filling_ is
 * set, changes to the boxes set no tag.
 */
#include "collateral/MasterDataNotaris.h"

#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "customer/EntryWidgets.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

using collateral::NotaryEntry;

namespace {

// Only the exact text YA makes the code box read-only; with the empty fallback it stays open for
// typing.
bool codeReadOnly() { return GetParam(QStringLiteral("KRE_ENTRY_NOTARIS_READ_ONLY"), QString()) == u"YA"; }

}  // namespace

// Builds the list part, the hidden entry panel and the connections, then runs FormCreate, which
// needs the grid and the two office boxes. No list is loaded here; FormActivate does that.
Tfr_MasterDataNotaris::Tfr_MasterDataNotaris(QWidget* parent)
    : Tfr_template(parent), MyQMasterData(MainConnection()), MyQLapKodeKantor(MainConnection()), MyQCabang(MainConnection())
{
    setObjectName(QStringLiteral("fr_MasterDataNotaris"));
    setSizeGripEnabled(true);
    MyQMasterData.setObjectName(QStringLiteral("MyQMasterData"));
    MyQMasterData.setSql(QStringLiteral("SELECT kode_notaris as `kode`, nama_notaris as `nama`, flg_aktif as `flg_aktif`,\n"
                                        "CONCAT(alamat_notaris,', ',kota_notaris) as `alamat`, "
                                        "CONCAT('TELP : ',telpon_notaris,' Fax : ',fax_notaris) as `telpon`, jenis as `jenis`\n"
                                        "FROM %1.kre_kode_notaris\n&WHERE\n&ORDER\n&LIMIT")
                             .arg(DbName));
    const QString offices = QStringLiteral("SELECT kode_kantor, CONCAT(kode_kantor,' - ',nama_kantor) AS deskripsi, nama_database "
                                           "FROM %1.app_kode_kantor &WHERE ORDER BY kode_kantor")
                                .arg(DbName);
    MyQLapKodeKantor.setSql(offices);
    MyQCabang.setSql(offices);

    txt_search = entryui::Edit(this, "txt_search");
    bt_search = entryui::Button(this, "bt_search", QStringLiteral("Search"));
    chk_filter_aktif = entryui::Check(this, "chk_filter_aktif", QStringLiteral("Flag Aktif"));
    chk_filter_aktif->setChecked(true);
    cb_filter_kode_kantor = entryui::Lookup(this, "cb_filter_kode_kantor", QStringLiteral("Kode Kantor"));
    cb_filter_kode_kantor->setMinimumWidth(200);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Search"), this));
    top->addWidget(txt_search, 1);
    top->addWidget(bt_search);
    top->addWidget(chk_filter_aktif);
    top->addWidget(new QLabel(QStringLiteral("Kode Kantor"), this));
    top->addWidget(cb_filter_kode_kantor);

    DbGrid1 = new zgrid::DataGrid(this);
    DbGrid1->setObjectName(QStringLiteral("DbGrid1"));
    DbGrid1->setQuery(&MyQMasterData);
    // The name column has no title yet, since FormActivate sets it from the noun. It has to stay
    // at index 1, which setTitle and the stretched section both use.
    DbGrid1->setColumns({{QStringLiteral("kode"), QStringLiteral("Kode")},
                         {QStringLiteral("nama"), QString()},
                         {QStringLiteral("flg_aktif"), QStringLiteral("Flag Aktif")},
                         {QStringLiteral("alamat"), QStringLiteral("Alamat")},
                         {QStringLiteral("telpon"), QStringLiteral("Telp / HP")},
                         {QStringLiteral("jenis"), QStringLiteral("Jenis")}});
    DbGrid1->setSearchBox(txt_search, zgrid::DataGrid::Typing::Replace);
    // A click on a title arrives in DbGrid1TitleClick, which opens the query again in the new
    // order, so the sorting is done by the server.
    DbGrid1->setSortMode(zgrid::DataGrid::SortMode::Manual);
    DbGrid1->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);

    panel_edit = new QWidget(this);
    panel_edit->setObjectName(QStringLiteral("panel_edit"));
    using entryui::TextCase;
    txt_kode = entryui::Edit(panel_edit, "txt_kode", QStringLiteral("Kode"), true, TextCase::Upper);
    txt_nama = entryui::Edit(panel_edit, "txt_nama", QStringLiteral("Nama Mitra Bisnis"), true, TextCase::Upper);
    chk_aktif = entryui::Check(panel_edit, "chk_aktif", QStringLiteral("Aktif"));
    cb_jenis = entryui::Choice(panel_edit, "cb_jenis", {QStringLiteral("NOTARIS"), QStringLiteral("BIRO JASA")}, QStringLiteral("Jenis"));
    entryui::SetRequired(cb_jenis, true);
    cb_kantor = entryui::Lookup(panel_edit, "cb_kantor", QStringLiteral("Kode Kantor"), true);
    alamat = entryui::Edit(panel_edit, "alamat", QStringLiteral("Alamat"), true, TextCase::Upper);
    kota = entryui::Edit(panel_edit, "kota", QStringLiteral("Kelurahan"), false, TextCase::Upper);
    telp1 = entryui::Edit(panel_edit, "telp1", QStringLiteral("No Telp 1"), true);
    fax = entryui::Edit(panel_edit, "fax", QStringLiteral("No Fax"));
    kode_pos = entryui::Edit(panel_edit, "kode_pos", QStringLiteral("Kode Pos"));
    for (QLineEdit* e : {telp1, fax, kode_pos})
        entryui::FilterDigits(e);
    bt_save = entryui::Button(panel_edit, "bt_save", QStringLiteral("Save"));
    bt_save->setToolTip(QStringLiteral("Simpan"));
    bt_close = entryui::Button(panel_edit, "bt_close", QStringLiteral("Cancel"));
    bt_close->setToolTip(QStringLiteral("Batal"));
    lbl_nama = new QLabel(panel_edit);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Kode"), txt_kode);
    form->addRow(lbl_nama, txt_nama);
    form->addRow(QStringLiteral("Aktif"), chk_aktif);
    form->addRow(QStringLiteral("Jenis"), cb_jenis);
    form->addRow(QStringLiteral("Kode Kantor"), cb_kantor);
    form->addRow(QStringLiteral("Alamat"), alamat);
    form->addRow(QStringLiteral("Kota"), kota);
    form->addRow(QStringLiteral("No. Telp 1"), telp1);
    form->addRow(QStringLiteral("No. Fax"), fax);
    form->addRow(QStringLiteral("Kode Pos"), kode_pos);
    auto* edit = new QVBoxLayout(panel_edit);
    edit->setContentsMargins(0, 0, 0, 0);
    edit->addLayout(form);
    edit->addLayout(ButtonRow({bt_save, bt_close}));
    panel_edit->hide();

    bt_pilih = entryui::Button(this, "bt_pilih", QStringLiteral("Pilih"));
    bt_pilih->hide();
    bt_tambah = entryui::Button(this, "bt_tambah", QStringLiteral("Tambah"));
    bt_edit = entryui::Button(this, "bt_edit", QStringLiteral("Edit"));
    bt_keluar = entryui::Button(this, "bt_keluar", QStringLiteral("&Close"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(DbGrid1, 1);
    layout->addWidget(panel_edit);
    layout->addLayout(ButtonRow({bt_pilih, bt_tambah, bt_edit, bt_keluar}));
    resize(860, 560);

    // Qt sends both signals for user actions only, so ticking the box or choosing an office from
    // code opens no list.
    connect(chk_filter_aktif, &QCheckBox::clicked, this, &Tfr_MasterDataNotaris::chk_filter_aktifClick);
    connect(cb_filter_kode_kantor, &QComboBox::activated, this, &Tfr_MasterDataNotaris::chk_filter_aktifClick);
    connect(bt_search, &QPushButton::clicked, this, &Tfr_MasterDataNotaris::bt_searchClick);
    connect(txt_search, &QLineEdit::textChanged, this, [this](const QString& text) { bt_search->setDefault(!text.trimmed().isEmpty()); });
    connect(DbGrid1, &zgrid::DataGrid::titleClicked, this, &Tfr_MasterDataNotaris::DbGrid1TitleClick);
    connect(DbGrid1, &zgrid::DataGrid::rowDoubleClicked, this, &Tfr_MasterDataNotaris::DbGrid1DblClick);
    connect(bt_pilih, &QPushButton::clicked, this, &Tfr_MasterDataNotaris::bt_pilihClick);
    connect(bt_tambah, &QPushButton::clicked, this, &Tfr_MasterDataNotaris::bt_tambahClick);
    connect(bt_edit, &QPushButton::clicked, this, &Tfr_MasterDataNotaris::bt_editClick);
    connect(bt_keluar, &QPushButton::clicked, this, &QDialog::reject);
    // With currentIndexChanged instead, selecting the office in bt_tambahClick, where mode_ is
    // already 1, would draw an extra code.
    connect(cb_kantor, &QComboBox::activated, this, &Tfr_MasterDataNotaris::cb_kantorClick);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_MasterDataNotaris::bt_saveClick);
    connect(bt_close, &QPushButton::clicked, this, &Tfr_MasterDataNotaris::bt_closeClick);
    for (QLineEdit* e : {txt_kode, txt_nama, alamat, kota, telp1, fax, kode_pos})
        connect(e, &QLineEdit::textChanged, this, &Tfr_MasterDataNotaris::txt_namaChange);
    connect(cb_jenis, &QComboBox::currentIndexChanged, this, &Tfr_MasterDataNotaris::txt_namaChange);
    FormCreate();
    fr_MasterDataNotaris = this;
}

// The window title changes at once; the name column and the panel's label follow at the next
// FormActivate.
void Tfr_MasterDataNotaris::setNoun(const QString& noun)
{
    noun_ = noun;
    setWindowTitle(QStringLiteral("Data Master ") + noun);
}

void Tfr_MasterDataNotaris::FormCreate()
{
    Tfr_template::FormCreate();
    if (!DbGrid1)
        return;  // the base constructor's run, before the controls exist
    ApplySessionLook(DbGrid1);
    // Administrators and the head office's groups keep every office's
    // entries, other users those of their branch.
    QString where;
    // Both office boxes get the same restriction: for a user of branch 02 it is kode_cabang='02',
    // while the exempt users keep an empty WHERE and get the full list.
    if (!IsAdminUser(LoginUser) && !IsUserInGroup(LoginUser, QStringLiteral("IT;ACCOUNTING;PUSAT")))
        where = QStringLiteral("WHERE kode_cabang=%1").arg(QuotedStr(LoginKodeCabang));
    MyQLapKodeKantor.setMacro(QStringLiteral("WHERE"), where);
    MyQCabang.setMacro(QStringLiteral("WHERE"), where);
    try {
        entryui::FillLookup(cb_filter_kode_kantor, MyQLapKodeKantor);
        entryui::FillLookup(cb_kantor, MyQCabang);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    entryui::SelectKey(cb_filter_kode_kantor, LoginKodeKantor);
    created_ = true;
}

// Waits for FormCreate to have finished, because it touches the controls, and takes the noun as it
// is at that moment. The simulated title click is also what loads the list for the first time.
void Tfr_MasterDataNotaris::FormActivate()
{
    Tfr_template::FormActivate();
    if (!created_)
        return;
    const QString nameTitle = QStringLiteral("Nama ") + noun_;
    DbGrid1->setTitle(1, nameTitle);
    lbl_nama->setText(nameTitle);
    // As a click on the first title: by code, ascending.
    DbGrid1->setOrderText(QString());
    DbGrid1->clickTitle(0);
}

// With office 001 and the box ticked, the condition becomes flg_aktif = 1 AND (kode_kantor='001'
// OR kode_kantor=''). Without the parentheses, the OR would let in inactive entries that belong to
// no office. A failed open is reported here, so callers need not do it.
bool Tfr_MasterDataNotaris::openList()
{
    // The office filter: the office's entries and those of no office, the
    // active ones only while "Flag Aktif" is ticked.
    MyQMasterData.clearBindings();
    MyQMasterData.bindValue(QStringLiteral("kantor"), entryui::KeyOf(cb_filter_kode_kantor));
    MyQMasterData.setMacro(QStringLiteral("WHERE"),
                           (chk_filter_aktif->isChecked() ? QStringLiteral("WHERE flg_aktif = 1 AND ") : QStringLiteral("WHERE "))
                               + QStringLiteral("(kode_kantor=:kantor OR kode_kantor='')"));
    // The field name goes into the statement as text, since a name can't be a bound value; what is
    // not a column name gives no ORDER BY at all. The field nama, descending, gives ORDER BY nama
    // DESC.
    const QString field = zgrid::orderField(order_);
    MyQMasterData.setMacro(QStringLiteral("ORDER"),
                           zgrid::isColumnName(field) ? QStringLiteral("ORDER BY ") + field
                                   + (zgrid::orderDescending(order_) ? QStringLiteral(" DESC") : QString())
                                                      : QString());
    // No limit, because bt_searchClick looks only through the loaded rows.
    MyQMasterData.setMacro(QStringLiteral("LIMIT"), QString());
    if (MyQMasterData.open())
        return true;
    ShowMsg(2, MyQMasterData.errorText());
    return false;
}

void Tfr_MasterDataNotaris::chk_filter_aktifClick() { openList(); }

void Tfr_MasterDataNotaris::DbGrid1TitleClick(int, const QString& order)
{
    order_ = order;
    openList();
}

// Moves the cursor within the loaded rows and reads nothing from the server. Codes are tried
// through the whole list before names, so a code match in row 50 wins over a name match in row 2.
// Without a match the cursor stays where it is.
void Tfr_MasterDataNotaris::bt_searchClick()
{
    if (!MyQMasterData.isActive())
        return;
    const QString text = txt_search->text();
    for (const char* field : {"kode", "nama"}) {
        const int column = MyQMasterData.fieldIndex(QString::fromLatin1(field));
        for (int row = 0; row < MyQMasterData.rowCount(); ++row)
            if (MyQMasterData.value(row, column).toString().startsWith(text, Qt::CaseInsensitive)) {
                DbGrid1->setCurrentRow(row);
                return;
            }
    }
}

void Tfr_MasterDataNotaris::DbGrid1DblClick()
{
    // isVisibleTo tells whether the button itself was hidden, even while the dialog is not on
    // screen. With bt_edit hidden, the double click picks the row.
    if (bt_edit->isVisibleTo(this))
        bt_editClick();
    else
        bt_pilihClick();
}

void Tfr_MasterDataNotaris::bt_pilihClick()
{
    if (!MyQMasterData.isActive() || MyQMasterData.isEmpty()) {
        ShowMsg(2, QStringLiteral("Maaf, tidak ada data...!"));
        return;
    }
    // The tag is set before accept, because accept runs done, which asks about unsaved input at
    // Tag 1.
    setTag(2);
    accept();
}

// Opening only switches the controls and leaves mode_ to the caller; closing also empties mode_,
// after which changes to the boxes no longer set the tag.
void Tfr_MasterDataNotaris::setEditing(bool editing)
{
    for (QPushButton* b : {bt_tambah, bt_edit, bt_search, bt_keluar})
        b->setEnabled(!editing);
    panel_edit->setVisible(editing);
    DbGrid1->setEnabled(!editing);
    if (!editing)
        mode_.clear();
}

// Called before the boxes are filled, since setMaxLength cuts a text that is already too long. If
// the column widths can't be read, the boxes keep their limits and nothing is reported.
void Tfr_MasterDataNotaris::applyWidths()
{
    // The inputs hold what their columns hold.
    zdb::SqlQuery q(MainConnection(), QStringLiteral("SELECT column_name AS kolom, character_maximum_length AS lebar FROM "
                                                     "information_schema.columns WHERE table_schema=:skema AND "
                                                     "table_name='kre_kode_notaris'"));
    q.bindValue(QStringLiteral("skema"), DbName);
    if (!q.open())
        return;
    const std::pair<const char*, QLineEdit*> inputs[] = {{"kode_notaris", txt_kode},   {"nama_notaris", txt_nama},
                                                         {"alamat_notaris", alamat},   {"kota_notaris", kota},
                                                         {"telpon_notaris", telp1},    {"fax_notaris", fax},
                                                         {"kodepos_notaris", kode_pos}};
    for (q.first(); !q.eof(); q.next())
        for (const auto& [column, input] : inputs)
            if (q.text(QStringLiteral("kolom")).compare(QString::fromLatin1(column), Qt::CaseInsensitive) == 0)
                input->setMaxLength(q.integer(QStringLiteral("lebar")));
}

// The office box has to be set first, as the code is drawn for its office. On an error the box
// keeps its text.
void Tfr_MasterDataNotaris::proposeCode()
{
    try {
        txt_kode->setText(collateral::NextNotaryCode(entryui::KeyOf(cb_kantor), SystemDate));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    txt_kode->setReadOnly(codeReadOnly());
}

// mode_ is set before the boxes are filled, so the proposed code already counts as a change and
// cancelling asks first. The office is chosen before proposeCode, which reads it.
void Tfr_MasterDataNotaris::bt_tambahClick()
{
    setEditing(true);
    mode_ = QStringLiteral("1");
    entryui::SelectKey(cb_kantor, LoginKodeKantor);
    applyWidths();
    for (QLineEdit* e : {txt_nama, alamat, kota, telp1, fax, kode_pos})
        e->clear();
    proposeCode();
    txt_nama->setFocus();
    chk_aktif->setChecked(true);
    cb_jenis->setCurrentText(QStringLiteral("NOTARIS"));
    editedKode_.clear();
    hpKept_.clear();
}

// While editing, the entry keeps its code when the office changes.
void Tfr_MasterDataNotaris::cb_kantorClick()
{
    if (mode_ == u"1")
        proposeCode();
}

void Tfr_MasterDataNotaris::bt_editClick()
{
    if (!MyQMasterData.isActive() || MyQMasterData.isEmpty()) {
        ShowMsg(2, QStringLiteral("Maaf, Tdak ada data...!"));
        return;
    }
    // Reads the entry again by its code: the list holds address and phone only as joined texts,
    // and lacks hp_notaris. This happens before the panel opens, so an error or a vanished entry
    // leaves the screen as it was.
    std::optional<NotaryEntry> e;
    try {
        e = collateral::ReadNotary(MyQMasterData.text(QStringLiteral("kode")));
    } catch (const zdb::DbError& error) {
        ShowMsg(2, error.message());
        return;
    }
    if (!e) {
        ShowMsg(2, QStringLiteral("Maaf, Tdak ada data...!"));
        return;
    }
    setEditing(true);
    applyWidths();
    filling_ = true;
    // The code box may be open for typing, so the code as stored is kept to find the row on
    // saving. hp_notaris has no box and would be lost if it were not kept too.
    editedKode_ = e->kode_notaris;
    hpKept_ = e->hp_notaris;
    txt_kode->setText(e->kode_notaris);
    txt_kode->setReadOnly(codeReadOnly());
    txt_nama->setText(e->nama_notaris);
    chk_aktif->setChecked(e->aktif);
    cb_jenis->setCurrentText(e->jenis.trimmed() == u"BIRO JASA" ? QStringLiteral("BIRO JASA") : QStringLiteral("NOTARIS"));
    entryui::SelectKey(cb_kantor, e->kode_kantor);
    alamat->setText(e->alamat_notaris);
    kota->setText(e->kota_notaris);
    telp1->setText(e->telpon_notaris);
    fax->setText(e->fax_notaris);
    kode_pos->setText(e->kodepos_notaris);
    filling_ = false;
    mode_ = QStringLiteral("2");
    txt_nama->setFocus();
    txt_nama->end(false);
    setTag(0);
}

// Takes the boxes as they are and checks nothing; hp_notaris comes from hpKept_, which is empty
// for a new entry.
NotaryEntry Tfr_MasterDataNotaris::readPanel() const
{
    NotaryEntry e;
    e.kode_notaris = txt_kode->text().trimmed();
    e.nama_notaris = txt_nama->text().trimmed();
    e.kode_kantor = entryui::KeyOf(cb_kantor);
    e.jenis = cb_jenis->currentText();
    e.alamat_notaris = alamat->text().trimmed();
    e.kota_notaris = kota->text().trimmed();
    e.telpon_notaris = telp1->text().trimmed();
    e.hp_notaris = hpKept_;
    e.fax_notaris = fax->text().trimmed();
    e.kodepos_notaris = kode_pos->text().trimmed();
    e.aktif = chk_aktif->isChecked();
    return e;
}

// A missing required field returns early and leaves the panel open. After the statement, whether
// it worked or failed, the list is opened again and the panel closed.
void Tfr_MasterDataNotaris::bt_saveClick()
{
    const bool adding = mode_ == u"1";
    if (adding)
        proposeCode();  // a code typed or proposed earlier gives way to a fresh one
    if (!CheckRequiredFields())
        return;
    NotaryEntry e = readPanel();
    try {
        if (adding) {
            // Drawn again inside the insert: another workstation may have
            // stored the proposed code meanwhile.
            collateral::InsertNotary(e, SystemDate);
            ShowMsg(1, QStringLiteral("Data telah tersimpan..."));
        } else {
            collateral::UpdateNotary(e, editedKode_);
            ShowMsg(1, QStringLiteral("Data telah terupdate..."));
        }
    } catch (const zdb::DbError& error) {
        LogFailedStatement(error.sql(), error.message());
        ShowMsg(2, adding ? QStringLiteral("Maaf, Data Gagal tersimpan...!")
                          : QStringLiteral("Maaf, Data Gagal terupdate, kemungkinan karena tidak ada perubahan data...!"));
    }
    openList();
    clearPanel();
    // The list has just been opened again. The cursor goes to the first name that starts with the
    // search text, not to the entry just saved; an empty search text matches the first row with a
    // name.
    const int column = MyQMasterData.fieldIndex(QStringLiteral("nama"));
    for (int row = 0; row < MyQMasterData.rowCount(); ++row)
        if (MyQMasterData.value(row, column).toString().startsWith(txt_search->text(), Qt::CaseInsensitive)) {
            DbGrid1->setCurrentRow(row);
            break;
        }
    setEditing(false);
    setTag(0);
}

// Clearing under filling_ matters because mode_ is still set when bt_saveClick calls this;
// otherwise the emptied boxes would raise Tag 1.
void Tfr_MasterDataNotaris::clearPanel()
{
    filling_ = true;
    for (QLineEdit* e : {txt_kode, txt_nama, alamat, kota, telp1, fax, kode_pos})
        e->clear();
    hpKept_.clear();
    filling_ = false;
}

void Tfr_MasterDataNotaris::bt_closeClick()
{
    if (Tag() == 1 && !ShowMsg(3, QStringLiteral("Batalkan pengisian atau perubahan data ?")))
        return;
    setEditing(false);
    filling_ = true;
    txt_nama->clear();
    filling_ = false;
    setTag(0);
}

void Tfr_MasterDataNotaris::txt_namaChange()
{
    // Loading an entry for Edit is not a change; Add's own filling is.
    if (!filling_ && !mode_.isEmpty())
        setTag(1);
}

// accept and reject both end here, and so does closing the window; returning without the base call
// keeps the dialog open. bt_keluar is off while the panel is open, so the question comes up with
// Escape or the window's close button.
void Tfr_MasterDataNotaris::done(int result)
{
    if (Tag() == 1 && !ShowMsg(3, QStringLiteral("Keluar dan batalkan perubahan data ?")))
        return;
    Tfr_template::done(result);
}
