/*
 * Shows the mediators of one jenis_mitra from dep_kode_group5 in a searchable, paged list, with an
 * entry panel under it to add or edit one. MitraDepMode holds the work in hand, "1" while adding
 * and "2" while editing, and setBrowsing switches between list and panel. Adding numbers a code
 * first; editing loads the whole row and remembers its code, name and identity. Both end in
 * bt_saveClick, which checks the entry, writes it and reopens the list, and write refuses a
 * changed identity once deposits carry the mediator. FormCreate sets the table name that
 * openKindList puts into the list's statement, so the list is opened after construction.
 */
#include "deposit/MasterDataMBDeposito.h"

#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Rights.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridPager.h"
#include "core/pickers/GridSettings.h"
#include "core/pickers/TemplateMasterData.h"
#include "customer/PartnerRegister.h"
#include "deposit/rules/MediatorRules.h"
#include "platform/grid/GridSql.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QVBoxLayout>
#include <memory>

namespace {

// The picker's empty date: a row without the date shows it blank and a
// save refuses it.
const QDate kNoDate = PartnerNoDate();

// The region levels, from the top: caption, table, id and name columns.
struct RegionLevel {
    const char* caption;
    const char* table;
    const char* id;
    const char* name;
};
// The index in this table is the level that regionExit and pickRegion take, 0 for Provinsi down to
// 3 for Kelurahan. Their arrays of code and name fields follow the same order, so a level moved
// here must move there too. pickRegion also filters a table by the id columns of the levels above
// it, so app_kelurahan needs id_provinsi, id_kabupaten and id_kecamatan as well.
const RegionLevel kRegions[] = {{"Provinsi", "app_provinsi", "id_provinsi", "nama_provinsi"},
                                {"Kota/Kab", "app_kabupaten", "id_kabupaten", "nama_kabupaten"},
                                {"Kecamatan", "app_kecamatan", "id_kecamatan", "nama_kecamatan"},
                                {"Kelurahan", "app_kelurahan", "id_kelurahan", "nama_kelurahan"}};

// The columns in the order of the insert; the update writes them all but
// the kind.
const QStringList kColumns{
    "kode_group5", "deskripsi_group5", "flg_aktif", "kode_kantor", "jenis_id_group5", "no_id_group5", "alamat_group5",
    "rt_group5", "rw_group5", "desa_group5", "kecamatan_group5", "kota_kab_group5", "propinsi_group5", "telpon_group5",
    "hp_group5", "fax_group5", "kodepos_group5", "jenis_kelamin", "tempatlahir", "tgllahir", "masa_berlaku_ktp",
    "flag_masa_berlaku", "kode_agama", "tgl_register", "jenis_mitra", "kode_segmentasi", "posisi_pekerjaan",
    "nama_perusahaan", "no_rekening", "kode_bank", "nama_rekening", "npwp", "kode_fo"};

// Gives text that goes straight into a statement: the bare word NULL for the empty date or an
// invalid one, otherwise the literal SqlDate makes. loadRow does the reverse and shows a NULL
// column as kNoDate, so a missing date survives an edit unchanged.
QString dateLiteral(const QDateEdit* d)
{
    return d->date() == kNoDate || !d->date().isValid() ? QStringLiteral("NULL") : SqlDate(d->date());
}

// Runs a query with its named values bound and returns one column of the first row as text. No row
// gives an empty string, so the caller can't tell a missing row from an empty value. A failing
// query throws zdb::DbError, which the callers have to catch.
QString firstText(const QString& sql, const QVariantMap& values, const QString& column)
{
    zdb::SqlQuery q(MainConnection(), StatementPrefix() + sql);
    for (auto it = values.begin(); it != values.end(); ++it)
        q.bindValue(it.key(), it.value());
    q.openOrThrow();
    return q.isEmpty() ? QString() : q.text(column);
}

// The part of a "code - name" field before " - ".
QString codePart(const QString& text)
{
    // The first separator counts: "A1 - X - Y" gives "A1", and "A1 - " with no name after it gives
    // "A1" too. Text without a separator is returned whole, trimmed.
    const qsizetype at = text.indexOf(QStringLiteral(" - "));
    return (at >= 0 ? text.left(at) : text).trimmed();
}

// findData gives -1 for a value the box doesn't hold, which leaves the box with nothing selected.
// values() then reads an empty text from it.
void selectData(QComboBox* box, const QString& value) { box->setCurrentIndex(box->findData(value)); }

}  // namespace

// The layout has to come first: FormCreate fills the combo boxes, sets the field widths and the
// page size of pager_, all of which buildLayout creates.
Tfr_MasterDataMBDeposito::Tfr_MasterDataMBDeposito(QWidget* parent)
    : Tfr_template(parent), MyQMasterData(MainConnection())
{
    setObjectName(QStringLiteral("fr_MasterDataMBDeposito"));
    setSizeGripEnabled(true);
    fr_MasterDataMBDeposito = this;
    MyQMasterData.setObjectName(QStringLiteral("MyQMasterData"));
    buildLayout();
    FormCreate();
}

void Tfr_MasterDataMBDeposito::buildLayout()
{
    QHBoxLayout* search = MakePartnerSearch(this, txt_search, bt_search, chk_filter_aktif);

    DbGrid1 = MakePartnerList(this, MyQMasterData, txt_search, MitraDepNameCaption, {"telpon", "jenis_id", "no_id"});

    panel_edit = new QWidget(this);
    panel_edit->setObjectName(QStringLiteral("panel_edit"));
    // Caption, field and two more cells a field (a region's code, name and
    // picker); each text field takes its column's width once the form opens.
    PartnerEntry entry(panel_edit, 4, [this] { markChanged(); });
    auto place = [&](const QString& caption, QWidget* a, QWidget* b = nullptr, QWidget* c = nullptr) {
        return entry.place(caption, a, b, c);
    };
    // The calls below all leave upper at its default, so the entry's text fields are made with
    // Input::Upper.
    auto edit = [&](const char* name, const QString& hint, bool upper = true) {
        return entry.edit(name, hint, upper ? PartnerEntry::Input::Upper : PartnerEntry::Input::AsTyped);
    };
    // Makes a field that only the program fills. It can be neither typed in nor focused, so
    // nm_group2 keeps the "code - name" form that codePart takes apart on saving, and a region's
    // name can't be typed apart from its code.
    auto shown = [&](const char* name) {
        auto* e = new QLineEdit(panel_edit);
        e->setObjectName(QString::fromLatin1(name));
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        return e;
    };
    auto combo = [&](const char* name, const QString& hint) { return entry.combo(name, hint); };
    auto date = [&](const char* name) { return entry.date(name); };
    auto check = [&](const char* name, const QString& caption) { return entry.check(name, caption); };
    auto picker = [&](const char* name) { return entry.picker(name); };

    txt_kode = edit("txt_kode", QStringLiteral("Kode"));
    lbl_kode = place(QStringLiteral("Kode"), txt_kode);
    txt_nama = edit("txt_nama", MitraDepNameCaption);
    lbl_nama = place(MitraDepNameCaption, txt_nama);
    cb_kantor = combo("cb_kantor", QStringLiteral("Kantor"));
    chk_aktif = check("chk_aktif", QStringLiteral("Aktif"));
    place(QStringLiteral("Kantor"), cb_kantor, chk_aktif);
    cb_jenis_id = combo("cb_jenis_id", QStringLiteral("Jenis ID"));
    // These items carry text but no data, so the kind of identity is stored, loaded and compared
    // by its caption. A caption changed here would no longer match the rows already stored. The
    // same goes for cb_agama.
    cb_jenis_id->addItems({QStringLiteral("KTP"), QStringLiteral("SIM"), QStringLiteral("AKTA")});
    place(QStringLiteral("Jenis ID"), cb_jenis_id);
    no_id = edit("no_id", QStringLiteral("No ID"));
    place(QStringLiteral("No ID"), no_id);
    alamat = edit("alamat", QStringLiteral("Alamat"));
    place(QStringLiteral("Alamat"), alamat);
    rt = edit("rt", QStringLiteral("RT"));
    rw = edit("rw", QStringLiteral("RW"));
    place(QStringLiteral("RT / RW"), rt, rw);
    kode_provinsi = edit("kode_provinsi", QStringLiteral("Provinsi"));
    nama_provinsi = shown("nama_provinsi");
    bt_provinsi = picker("bt_provinsi");
    place(QStringLiteral("Provinsi"), kode_provinsi, nama_provinsi, bt_provinsi);
    kode_kotakab = edit("kode_kotakab", QStringLiteral("Kota/Kab"));
    nama_kotakab = shown("nama_kotakab");
    bt_kotakab = picker("bt_kotakab");
    place(QStringLiteral("Kota/Kab"), kode_kotakab, nama_kotakab, bt_kotakab);
    kode_kecamatan = edit("kode_kecamatan", QStringLiteral("Kecamatan"));
    nama_kecamatan = shown("nama_kecamatan");
    bt_kecamatan = picker("bt_kecamatan");
    place(QStringLiteral("Kecamatan"), kode_kecamatan, nama_kecamatan, bt_kecamatan);
    kode_kelurahan = edit("kode_kelurahan", QStringLiteral("Kelurahan"));
    nama_kelurahan = shown("nama_kelurahan");
    bt_kelurahan = picker("bt_kelurahan");
    place(QStringLiteral("Kelurahan"), kode_kelurahan, nama_kelurahan, bt_kelurahan);
    telp1 = edit("telp1", QStringLiteral("Telpon 1"));
    place(QStringLiteral("Telpon 1"), telp1);
    telp2 = edit("telp2", QStringLiteral("Telpon 2 / HP"));
    place(QStringLiteral("Telpon 2 / HP"), telp2);
    fax = edit("fax", QStringLiteral("Fax"));
    place(QStringLiteral("Fax"), fax);
    kode_pos = edit("kode_pos", QStringLiteral("Kode Pos"));
    place(QStringLiteral("Kode Pos"), kode_pos);
    cb_jenis_kelamin = combo("cb_jenis_kelamin", QStringLiteral("Jenis Kelamin"));
    // The letter kept as item data is what goes to the table; the caption is only for the user.
    cb_jenis_kelamin->addItem(QStringLiteral("L - Laki-laki"), QStringLiteral("L"));
    cb_jenis_kelamin->addItem(QStringLiteral("P - Perempuan"), QStringLiteral("P"));
    place(QStringLiteral("Jenis Kelamin"), cb_jenis_kelamin);
    tempat_lahir = edit("tempat_lahir", QStringLiteral("Tempat Lahir"));
    place(QStringLiteral("Tempat Lahir"), tempat_lahir);
    tgl_lahir = date("tgl_lahir");
    place(QStringLiteral("Tanggal Lahir"), tgl_lahir);
    tgl_expired_identitas = date("tgl_expired_identitas");
    chk_ktp_seumur_hidup = check("chk_ktp_seumur_hidup", QStringLiteral("Berlaku Seumur Hidup"));
    place(QStringLiteral("Masa Berlaku ID"), tgl_expired_identitas, chk_ktp_seumur_hidup);
    cb_agama = combo("cb_agama", QStringLiteral("Agama"));
    cb_agama->addItems({QStringLiteral("ISLAM"), QStringLiteral("KATHOLIK"), QStringLiteral("KRISTEN"), QStringLiteral("HINDU"),
                        QStringLiteral("BUDHA"), QStringLiteral("LAIN2 KEPERCAYAAN")});
    place(QStringLiteral("Agama"), cb_agama);
    tgl_register = date("tgl_register");
    place(QStringLiteral("Tanggal Register"), tgl_register);
    cb_kode_segmentasi = combo("cb_kode_segmentasi", QStringLiteral("Segmentasi"));
    place(QStringLiteral("Segmentasi"), cb_kode_segmentasi);
    nm_group2 = shown("nm_group2");
    nm_group2->setToolTip(QStringLiteral("Funding Officer"));
    bt_group2 = picker("bt_group2");
    place(QStringLiteral("Funding Officer"), nm_group2, bt_group2);
    posisi_pekerjaan = edit("posisi_pekerjaan", QStringLiteral("Posisi Pekerjaan"));
    place(QStringLiteral("Posisi Pekerjaan"), posisi_pekerjaan);
    nama_perusahaan = edit("nama_perusahaan", QStringLiteral("Nama Perusahaan"));
    place(QStringLiteral("Nama Perusahaan"), nama_perusahaan);
    rek_no_rekening = edit("rek_no_rekening", QStringLiteral("No Rekening"));
    place(QStringLiteral("No Rekening"), rek_no_rekening);
    rek_kode_bank = edit("rek_kode_bank", QStringLiteral("Kode Bank"));
    place(QStringLiteral("Kode Bank"), rek_kode_bank);
    rek_atas_nama = edit("rek_atas_nama", QStringLiteral("Atas Nama"));
    place(QStringLiteral("Atas Nama"), rek_atas_nama);
    npwp = edit("npwp", QStringLiteral("NPWP"));
    place(QStringLiteral("NPWP"), npwp);
    bt_save = ScreenButton(panel_edit, "bt_save", QStringLiteral("Save"));
    bt_close = ScreenButton(panel_edit, "bt_close", QStringLiteral("Cancel"));
    entry.grid()->addLayout(ButtonRow({bt_save, bt_close}), entry.row() + 1, 0, 1, 8);
    // The dialog opens in its browsing state, and setBrowsing shows the panel when an entry
    // begins.
    panel_edit->hide();

    bt_pilih = ScreenButton(this, "bt_pilih", QStringLiteral("Pilih"));
    bt_pilih->hide();
    bt_tambah = ScreenButton(this, "bt_tambah", QStringLiteral("Tambah"));
    bt_edit = ScreenButton(this, "bt_edit", QStringLiteral("Edit"));
    bt_switch = ScreenButton(this, "bt_switch", QStringLiteral("Switch Kode Mitra"));
    bt_keluar = ScreenButton(this, "bt_keluar", QStringLiteral("&Close"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(search);
    layout->addWidget(DbGrid1, 1);
    layout->addWidget(panel_edit);
    layout->addLayout(ButtonRow({bt_pilih, bt_tambah, bt_edit, bt_switch, bt_keluar}));
    resize(980, 600);

    connect(txt_search, &QLineEdit::textChanged, this, &Tfr_MasterDataMBDeposito::txt_searchChange);
    connect(bt_search, &QPushButton::clicked, this, &Tfr_MasterDataMBDeposito::bt_searchClick);
    // The signal is clicked and not toggled, so the search runs again when the user changes the
    // box but not when code sets it.
    connect(chk_filter_aktif, &QCheckBox::clicked, this, &Tfr_MasterDataMBDeposito::bt_searchClick);
    // A double click reaches the same slot as the Edit button without going through the button,
    // which is why bt_editClick checks for itself whether the button is enabled.
    connect(DbGrid1, &zgrid::DataGrid::rowDoubleClicked, this, &Tfr_MasterDataMBDeposito::bt_editClick);
    connect(bt_tambah, &QPushButton::clicked, this, &Tfr_MasterDataMBDeposito::bt_tambahClick);
    connect(bt_edit, &QPushButton::clicked, this, &Tfr_MasterDataMBDeposito::bt_editClick);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_MasterDataMBDeposito::bt_saveClick);
    connect(bt_close, &QPushButton::clicked, this, &Tfr_MasterDataMBDeposito::bt_closeClick);
    connect(bt_switch, &QPushButton::clicked, this, &Tfr_MasterDataMBDeposito::bt_switchClick);
    // QDialog::reject ends in done(), so this button too gets the question about unsaved input
    // there.
    connect(bt_keluar, &QPushButton::clicked, this, &QDialog::reject);
    connect(bt_provinsi, &QToolButton::clicked, this, &Tfr_MasterDataMBDeposito::bt_provinsiClick);
    connect(bt_kotakab, &QToolButton::clicked, this, &Tfr_MasterDataMBDeposito::bt_kotakabClick);
    connect(bt_kecamatan, &QToolButton::clicked, this, &Tfr_MasterDataMBDeposito::bt_kecamatanClick);
    connect(bt_kelurahan, &QToolButton::clicked, this, &Tfr_MasterDataMBDeposito::bt_kelurahanClick);
    connect(bt_group2, &QToolButton::clicked, this, &Tfr_MasterDataMBDeposito::bt_group2Click);
    // A region's name is looked up when its code field is left, not at each key, so a half-typed
    // code isn't reported as unknown.
    OnExit(kode_provinsi, [this] { kode_provinsiExit(); });
    OnExit(kode_kotakab, [this] { kode_kotakabExit(); });
    OnExit(kode_kecamatan, [this] { kode_kecamatanExit(); });
    OnExit(kode_kelurahan, [this] { kode_kelurahanExit(); });

    // The pager gets the grid, the query and the offset it shares with this dialog, and uses
    // reopen() to run the query. A failed page is thus reported by reopen's message and its false
    // result.
    pager_ = new GridPager(DbGrid1, MyQMasterData, offset_, [this] { return reopen(); });
}

// Names the table, fills the combo boxes that come from the database and sets the field widths.
// When the database fails, the user gets the message and the rest of the setup still runs, so the
// dialog opens with whatever was filled up to then.
void Tfr_MasterDataMBDeposito::FormCreate()
{
    Tfr_template::FormCreate();
    MitraDepTable = DbName + QStringLiteral(".dep_kode_group5");
    try {
        // Fills a combo box from a statement that must name its columns kode and nama. The code
        // goes in as item data whether or not the caption shows it, because selectData finds an
        // item by that data and values() saves it. Clearing first keeps a second fill from
        // doubling the items.
        auto fill = [](QComboBox* box, const QString& sql, bool codeInText) {
            box->clear();
            zdb::SqlQuery q(MainConnection(), StatementPrefix() + sql);
            q.openOrThrow();
            for (q.first(); !q.eof(); q.next()) {
                const QString code = q.text(QStringLiteral("kode"));
                box->addItem(codeInText ? code + QStringLiteral(" - ") + q.text(QStringLiteral("nama")) : q.text(QStringLiteral("nama")),
                             code);
            }
        };
        fill(cb_kantor, QStringLiteral("SELECT kode_kantor AS kode, nama_kantor AS nama FROM %1.app_kode_kantor ORDER BY kode_kantor")
                            .arg(DbName),
             true);
        fill(cb_kode_segmentasi,
             QStringLiteral("SELECT id AS kode, nama_segmentasi_detail AS nama FROM %1.mitra_kode_segmentasi ORDER BY id").arg(DbName),
             false);
        applyColumnWidths();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    // The starting choice has to follow the fill above, as selectData can only find codes already
    // in the box. If 001 isn't among them, nothing is selected.
    selectData(cb_kode_segmentasi, QStringLiteral("001"));
    for (QWidget* w : std::initializer_list<QWidget*>{txt_kode, txt_nama, cb_jenis_id, no_id, alamat, telp1, tempat_lahir, cb_kantor,
                                                      cb_kode_segmentasi, kode_provinsi, kode_kotakab, kode_kecamatan,
                                                      kode_kelurahan})
        setTag(w, 1);
    bt_switch->setVisible(IsUserInGroup(LoginUser, QStringLiteral("IT")));
    // toInt gives 0 for a text that is no number, and a page needs at least one row: "50" gives
    // 50, while "0", "-5" or "abc" give 1.
    pager_->pageSize = qMax(1, MaxLimitRow.toInt());
}

// Each text field takes the width of the column it fills.
void Tfr_MasterDataMBDeposito::applyColumnWidths()
{
    // The column names must be in lower case here, because the widths read below are keyed by the
    // lowered name.
    const QList<QPair<QLineEdit*, const char*>> fields{
        {txt_kode, "kode_group5"},        {txt_nama, "deskripsi_group5"},   {no_id, "no_id_group5"},
        {alamat, "alamat_group5"},        {rt, "rt_group5"},                {rw, "rw_group5"},
        {telp1, "telpon_group5"},         {telp2, "hp_group5"},             {fax, "fax_group5"},
        {kode_pos, "kodepos_group5"},     {tempat_lahir, "tempatlahir"},    {posisi_pekerjaan, "posisi_pekerjaan"},
        {nama_perusahaan, "nama_perusahaan"}, {rek_no_rekening, "no_rekening"}, {rek_kode_bank, "kode_bank"},
        {rek_atas_nama, "nama_rekening"}, {npwp, "npwp"}};
    // One query reads the widths of all the table's columns, rather than one query a field. The
    // schema is bound as a value, since in information_schema it is data and not an identifier.
    zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                          + QStringLiteral("SELECT COLUMN_NAME AS kolom, CHARACTER_MAXIMUM_LENGTH AS lebar FROM "
                                                           "information_schema.COLUMNS WHERE TABLE_SCHEMA=:skema AND "
                                                           "TABLE_NAME='dep_kode_group5'"));
    q.bindValue(QStringLiteral(":skema"), DbName);
    q.openOrThrow();
    QHash<QString, int> widths;
    for (q.first(); !q.eof(); q.next())
        widths.insert(q.text(QStringLiteral("kolom")).toLower(), q.integer(QStringLiteral("lebar")));
    // A column the table doesn't have comes out as 0. The guard then leaves the field's own limit
    // alone, because a maximum length of 0 would let nothing be typed.
    for (const auto& [field, column] : fields)
        if (const int w = widths.value(QString::fromLatin1(column)); w > 0)
            field->setMaxLength(w);
}

// Runs the list's query as it stands and reports a failure in a message instead of throwing. The
// pager calls it to load a page, and bt_saveClick and bt_switchClick call it to show what they
// changed.
bool Tfr_MasterDataMBDeposito::reopen()
{
    if (MyQMasterData.open())
        return true;
    ShowMsg(2, MyQMasterData.errorText());
    return false;
}

// Sets up the list for the kind in MitraDepKind: the captions, the statement, its first filter and
// its order, then the first page. The statement renames the columns to kode, nama and so on, so
// the grid and the picker helpers don't depend on the table's own names. The &WHERE and &ORDER
// marks are macros that bt_searchClick later replaces without rebuilding the statement.
void Tfr_MasterDataMBDeposito::openKindList()
{
    DbGrid1->setTitle(1, MitraDepNameCaption);
    lbl_nama->setText(MitraDepNameCaption);
    txt_nama->setToolTip(MitraDepNameCaption);
    // Identifiers of the screen state come from program code, never input.
    MyQMasterData.setSql(QStringLiteral("SELECT %1 AS kode, %2 AS nama, %3 AS flg_aktif, "
                                        "CONCAT(alamat_group5,' RT ',rt_group5,'/ ',rw_group5) AS alamat, "
                                        "CONCAT('TELP : ',telpon_group5,' HP : ',hp_group5) AS telpon, "
                                        "jenis_id_group5 AS jenis_id, no_id_group5 AS no_id FROM %4\n&WHERE\n&ORDER\n&LIMIT")
                             .arg(MitraDepKeyField, MitraDepNameField, MitraDepActiveField, MitraDepTable));
    MyQMasterData.clearBindings();
    // This first filter holds the kind alone, so inactive mediators are listed too until a search
    // runs with the active box checked.
    MyQMasterData.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE jenis_mitra=:kind"));
    MyQMasterData.bindValue(QStringLiteral(":kind"), MitraDepKind);
    MyQMasterData.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY ") + MitraDepKeyField);
    pager_->load(0);
}

// SearchAsTyped decides whether the text is searched at once. Otherwise the Search button becomes
// the default, so that Enter starts the search.
void Tfr_MasterDataMBDeposito::txt_searchChange()
{
    if (SearchAsTyped(txt_search->text()))
        bt_searchClick();
    else
        bt_search->setDefault(true);
}

// Builds the filter anew from the check box and the search text, then loads the first page. With
// the box checked and "bud" typed, the filter is the active field = 1 AND jenis_mitra=:kind AND
// (key LIKE :pola1 OR name LIKE :pola2), both patterns bound to %bud%. An empty text leaves the
// LIKE part out and lists the whole kind.
void Tfr_MasterDataMBDeposito::bt_searchClick()
{
    QString where = QStringLiteral("WHERE ");
    if (chk_filter_aktif->isChecked())
        where += MitraDepActiveField + QStringLiteral(" = 1 AND ");
    where += QStringLiteral("jenis_mitra=:kind");
    const QString t = txt_search->text().trimmed();
    // The bindings go together with the old filter: :pola1 and :pola2 of an earlier search must
    // not stay behind when the new filter doesn't name them.
    MyQMasterData.clearBindings();
    MyQMasterData.bindValue(QStringLiteral(":kind"), MitraDepKind);
    if (!t.isEmpty()) {
        // What is typed is a value, bound, and stands for itself in LIKE.
        where += QStringLiteral(" AND (%1 LIKE :pola1 OR %2 LIKE :pola2)").arg(MitraDepKeyField, MitraDepNameField);
        const QString pattern = u'%' + zgrid::likeLiteral(t) + u'%';
        MyQMasterData.bindValue(QStringLiteral(":pola1"), pattern);
        MyQMasterData.bindValue(QStringLiteral(":pola2"), pattern);
    }
    MyQMasterData.setMacro(QStringLiteral("WHERE"), where);
    // The order the user chose in the grid is kept across searches. When the grid has none, the
    // macro keeps its last value, at first the key order from openKindList.
    const QString order = DbGrid1->orderText();
    if (!order.isEmpty())
        MyQMasterData.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY ") + order);
    // A new filter gives a different set of rows, so paging starts over instead of keeping an
    // offset that may lie past the end.
    pager_->load(0);
}

// Unlike the loan register: the search text locked too, the mode forgotten on return.
void Tfr_MasterDataMBDeposito::setBrowsing(bool browsing)
{
    // Disabling bt_edit also stops a double click in the list, since bt_editClick tests that
    // button.
    for (QWidget* w : std::initializer_list<QWidget*>{bt_tambah, bt_edit, bt_search, txt_search, bt_keluar})
        w->setEnabled(browsing);
    panel_edit->setVisible(!browsing);
    DbGrid1->setEnabled(browsing);
    // Only the way back to the list clears the mode. bt_tambahClick and bt_editClick set it
    // themselves after opening the panel.
    if (browsing)
        MitraDepMode.clear();
}

// Proposes the code of a new mediator from the template parameter, the chosen office and the
// system date. It does nothing outside mode "1", so the mode and the office must be set before the
// call, and an edited mediator is never renumbered. Database errors pass on to the caller. It runs
// when an entry begins, again on saving, and before each repeated insert.
void Tfr_MasterDataMBDeposito::cb_kantorClick()
{
    if (MitraDepMode != u"1")
        return;
    using namespace deposit::rules;
    const MediatorNumbering n = MediatorNumberingOf(GetParam(QStringLiteral("KRE_TEMPLATE_MITRA_BISNIS_ID"), QString()),
                                                    cb_kantor->currentData().toString(), SystemDate);
    QString highest;
    // SUBSTR counts from 1, so only a positive position marks a place for a running number.
    // Without one, no query runs and NextMediatorCode gets an empty highest number.
    if (n.position > 0) {
        // The highest code of the template's shape, whatever its kind: the
        // code alone keys a row of the table, so a number another kind holds
        // is taken as well.
        highest = firstText(QStringLiteral("SELECT SUBSTR(kode_group5, %1, %2) AS hasil FROM %3.dep_kode_group5 "
                                           "WHERE kode_group5 LIKE :pola ORDER BY kode_group5 DESC LIMIT 1")
                                .arg(n.position)
                                .arg(n.width)
                                .arg(DbName),
                            {{QStringLiteral(":pola"), zgrid::likeLiteral(n.prefix) + u'%' + zgrid::likeLiteral(n.suffix)}},
                            QStringLiteral("hasil"));
    }
    // setText works on a read-only field too, so the code can be renewed on saving even when the
    // parameter keeps the user from typing it.
    txt_kode->setText(NextMediatorCode(n, highest));
    txt_kode->setReadOnly(GetParam(QStringLiteral("KRE_ENTRY_MITRA_BISNIS_READ_ONLY"), QString()) == u"YA");
}

// Empties the text fields after a save, including the read-only names the user can't clear. Combo
// boxes, dates and check boxes are left as they are.
void Tfr_MasterDataMBDeposito::clearEntry()
{
    for (QLineEdit* e : {txt_kode, txt_nama, no_id, alamat, rt, rw, kode_provinsi, nama_provinsi, kode_kotakab, nama_kotakab,
                         kode_kecamatan, nama_kecamatan, kode_kelurahan, nama_kelurahan, telp1, telp2, fax, kode_pos,
                         tempat_lahir, nm_group2, posisi_pekerjaan, nama_perusahaan, rek_no_rekening, rek_kode_bank,
                         rek_atas_nama, npwp})
        e->clear();
}

void Tfr_MasterDataMBDeposito::bt_tambahClick()
{
    try {
        setBrowsing(false);
        // The mode and the office come before cb_kantorClick, which returns at once without the
        // first and builds the code from the second.
        MitraDepMode = QStringLiteral("1");
        selectData(cb_kantor, LoginKodeKantor);
        cb_kantor->setEnabled(false);
        cb_kantorClick();
        // An earlier edit of a mediator in use may have locked these fields and the kind of
        // identity; a new entry needs them open.
        for (QLineEdit* e : {txt_nama, no_id})
            e->setReadOnly(false);
        cb_jenis_id->setEnabled(true);
        for (QLineEdit* e : {txt_nama, no_id, alamat, rt, rw, telp1, telp2, fax, kode_pos, tempat_lahir, nm_group2})
            e->clear();
        chk_aktif->setChecked(true);
        cb_jenis_id->setCurrentIndex(0);
        cb_jenis_kelamin->setCurrentIndex(0);
        tgl_lahir->setDate(SystemDate);
        tgl_expired_identitas->setDate(SystemDate);
        chk_ktp_seumur_hidup->setChecked(false);
        // findText gives -1 when the parameter names no religion in the list, and the box then
        // starts with nothing selected.
        cb_agama->setCurrentIndex(cb_agama->findText(GetParam(QStringLiteral("CSS_SETTING_AGAMA_DEFAULT"), QString())));
        tgl_register->setDate(SystemDate);
        // A new mediator is registered on the system date, and the user can't choose another.
        tgl_register->setEnabled(false);
        storedIdentity_.clear();
        // Filling the fields above counts as a change through markChanged, so the flag is reset
        // last. An entry the user hasn't touched then counts as unchanged in bt_closeClick and
        // done.
        changed_ = false;
        txt_nama->setFocus();
    } catch (const zdb::DbError& e) {
        // If the database fails halfway, the list comes back and the mode is cleared, so no
        // half-prepared entry can be saved.
        setBrowsing(true);
        ShowMsg(2, e.message());
    }
}

bool Tfr_MasterDataMBDeposito::currentRowOk() { return TakeCurrentPartner(DbGrid1, MyQMasterData); }

// Fills the panel from a full row of the table. It runs further queries for the region names and
// the funding officer; regionExit reports its own failures, while a failing officer lookup throws
// to bt_editClick.
void Tfr_MasterDataMBDeposito::loadRow(const zdb::SqlQuery& r)
{
    txt_kode->setText(r.text(QStringLiteral("kode_group5")));
    txt_nama->setText(r.text(QStringLiteral("deskripsi_group5")));
    chk_aktif->setChecked(r.integer(QStringLiteral("flg_aktif")) == 1);
    const QString kind = r.text(QStringLiteral("jenis_id_group5")).trimmed();
    // An empty kind counts as KTP. One the list doesn't know gives -1, which qMax turns into 0,
    // the first item, so the box always has a selection.
    cb_jenis_id->setCurrentIndex(qMax(0, cb_jenis_id->findText(kind.isEmpty() ? QStringLiteral("KTP") : kind)));
    const QList<QPair<QLineEdit*, const char*>> texts{
        {no_id, "no_id_group5"},         {alamat, "alamat_group5"},         {rt, "rt_group5"},
        {rw, "rw_group5"},               {kode_kelurahan, "desa_group5"},   {kode_kecamatan, "kecamatan_group5"},
        {kode_kotakab, "kota_kab_group5"}, {kode_provinsi, "propinsi_group5"}, {telp1, "telpon_group5"},
        {telp2, "hp_group5"},            {fax, "fax_group5"},               {kode_pos, "kodepos_group5"},
        {tempat_lahir, "tempatlahir"},   {posisi_pekerjaan, "posisi_pekerjaan"}, {nama_perusahaan, "nama_perusahaan"},
        {rek_no_rekening, "no_rekening"}, {rek_kode_bank, "kode_bank"},      {rek_atas_nama, "nama_rekening"},
        {npwp, "npwp"}};
    for (const auto& [field, column] : texts)
        field->setText(r.text(QString::fromLatin1(column)));
    // The names of the stored region codes, lowest level first.
    for (int level = 3; level >= 0; --level)
        regionExit(level);
    selectData(cb_kantor, r.text(QStringLiteral("kode_kantor")));
    selectData(cb_jenis_kelamin, r.text(QStringLiteral("jenis_kelamin")));
    cb_agama->setCurrentIndex(cb_agama->findText(r.text(QStringLiteral("kode_agama"))));
    auto dateOf = [&](const char* column) {
        const QDate d = r.date(QString::fromLatin1(column));
        // A date field can't hold an invalid date, so a NULL column is shown as kNoDate, which
        // dateLiteral turns back into NULL.
        return d.isValid() ? d : kNoDate;
    };
    tgl_lahir->setDate(dateOf("tgllahir"));
    tgl_expired_identitas->setDate(dateOf("masa_berlaku_ktp"));
    chk_ktp_seumur_hidup->setChecked(r.text(QStringLiteral("flag_masa_berlaku")).trimmed() == u"1");
    tgl_register->setDate(dateOf("tgl_register"));
    // The registration date can be filled in only while the table has none; once stored, it is
    // locked.
    tgl_register->setEnabled(r.value(QStringLiteral("tgl_register")).isNull());
    // The officer's name is fetched for display only. If no officer has this code the field reads
    // "123 - ", from which codePart still gets 123, so saving doesn't lose the code.
    const QString fo = r.text(QStringLiteral("kode_fo")).trimmed();
    nm_group2->setText(fo.isEmpty() ? QString()
                                    : fo + QStringLiteral(" - ")
                                          + firstText(QStringLiteral("SELECT nama_fo FROM %1.dep_kode_group4 WHERE nik=:nik").arg(DbName),
                                                      {{QStringLiteral(":nik"), fo}}, QStringLiteral("nama_fo")));
    selectData(cb_kode_segmentasi, r.text(QStringLiteral("kode_segmentasi")));
}

// Loads the selected mediator into the panel for a change. The row is read again by its code and
// kind, because the list carries only some of its columns. Any database error on the way brings
// the list back.
void Tfr_MasterDataMBDeposito::bt_editClick()
{
    if (!bt_edit->isEnabled() || !currentRowOk())
        return;
    try {
        // The code under which the row is stored is kept apart from txt_kode, which the user may
        // be allowed to change. write finds the row by this old code.
        editedKode_ = kode();
        zdb::SqlQuery r(MainConnection(), StatementPrefix()
                                              + QStringLiteral("SELECT * FROM %1 WHERE kode_group5=:kode AND jenis_mitra=:kind")
                                                    .arg(MitraDepTable));
        r.bindValue(QStringLiteral(":kode"), editedKode_);
        r.bindValue(QStringLiteral(":kind"), MitraDepKind);
        r.openOrThrow();
        // The list may be older than the table: a row deleted or moved to another kind since then
        // is reported, and the panel stays closed.
        if (r.isEmpty()) {
            ShowMsg(2, QStringLiteral("Maaf, Tdak ada data...!"));
            return;
        }
        // This count decides which fields are locked below. It is only a first look, as deposits
        // can be added while the panel is open, so write tests again.
        const int deposits = CountPartnerRows(QStringLiteral("SELECT COUNT(*) AS jml FROM %1.deposito WHERE kode_group5=:kode").arg(DbName),
                                     {{QStringLiteral(":kode"), editedKode_}});
        setBrowsing(false);
        MitraDepMode = QStringLiteral("2");
        loadRow(r);
        // The values are taken from the fields and not from the row, since write compares the same
        // fields with them later. What loading itself alters, such as an empty kind shown as KTP,
        // then doesn't count as a change by the user.
        storedIdentity_ = {txt_kode->text(), txt_nama->text(), cb_jenis_id->currentText(), no_id->text()};
        // A mediator that deposits carry keeps its code as well as its name
        // and identity: a renamed code would leave the deposits naming a
        // mediator that no longer exists.
        const bool inUse = deposits != 0;
        txt_kode->setReadOnly(inUse || GetParam(QStringLiteral("KRE_ENTRY_MITRA_BISNIS_READ_ONLY"), QString()) == u"YA");
        txt_nama->setReadOnly(inUse);
        no_id->setReadOnly(inUse);
        cb_jenis_id->setEnabled(!inUse);
        cb_kantor->setEnabled(false);
        if (!inUse) {
            txt_nama->setFocus();
            // Puts the cursor at the end of the name without marking it, so the first key adds to
            // the name instead of replacing it.
            txt_nama->end(false);
        }
        // Loading filled the fields, so the flag is reset after it, and only what the user does
        // from here on counts.
        changed_ = false;
    } catch (const zdb::DbError& e) {
        setBrowsing(true);
        ShowMsg(2, e.message());
    }
}

// Returns the reason why the entry may not be saved, or an empty text when nothing speaks against
// it. The last value tells a new mediator from an edited one.
QString Tfr_MasterDataMBDeposito::refusal()
{
    return PartnerRefusal({MitraDepTable, MitraDepKind, txt_nama->text(), no_id->text(), tgl_lahir->date(), tgl_register->date(), true,
                           MitraDepMode == u"1"});
}

// Gives the entry as SQL literals, one for each name in kColumns and in the same order. write
// joins or pairs the two lists by position alone, so a column added to one must go to the same
// place in the other. For instance, position 9 counted from 0 is desa_group5, which takes the
// kelurahan code. Text is trimmed and quoted, and an empty field is stored as empty text, not as
// NULL.
QStringList Tfr_MasterDataMBDeposito::values() const
{
    auto t = [](const QLineEdit* e) { return QuotedStr(e->text().trimmed()); };
    return {t(txt_kode),
            t(txt_nama),
            QuotedStr(chk_aktif->isChecked() ? QStringLiteral("1") : QStringLiteral("0")),
            QuotedStr(cb_kantor->currentData().toString()),
            QuotedStr(cb_jenis_id->currentText()),
            t(no_id),
            t(alamat),
            t(rt),
            t(rw),
            t(kode_kelurahan),
            t(kode_kecamatan),
            t(kode_kotakab),
            t(kode_provinsi),
            t(telp1),
            t(telp2),
            t(fax),
            t(kode_pos),
            QuotedStr(cb_jenis_kelamin->currentData().toString()),
            t(tempat_lahir),
            dateLiteral(tgl_lahir),
            dateLiteral(tgl_expired_identitas),
            QuotedStr(chk_ktp_seumur_hidup->isChecked() ? QStringLiteral("1") : QStringLiteral("0")),
            QuotedStr(cb_agama->currentText()),
            dateLiteral(tgl_register),
            QuotedStr(MitraDepKind),
            QuotedStr(cb_kode_segmentasi->currentData().toString()),
            t(posisi_pekerjaan),
            t(nama_perusahaan),
            t(rek_no_rekening),
            t(rek_kode_bank),
            t(rek_atas_nama),
            t(npwp),
            QuotedStr(codePart(nm_group2->text()))};
}

// Stores the entry and returns true, or returns false with the reason in error. Mode "1" inserts a
// row; otherwise the row under editedKode_ is updated. It asks and shows nothing itself, which is
// left to bt_saveClick.
bool Tfr_MasterDataMBDeposito::write(QString& error)
{
    zdb::SqlConnection& c = *MainConnection();
    if (MitraDepMode == u"1") {
        // The code is numbered again right before each try: a code another
        // workstation stored meanwhile fails on the table's key, and the next
        // number is taken instead of refusing the mediator.
        for (int attempt = 0; attempt < 5; ++attempt) {
            // The first try uses the code bt_saveClick has just numbered. Later tries renumber
            // before values() is read, so the insert below carries the new code.
            if (attempt > 0)
                cb_kantorClick();
            const QString insert = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                       .arg(MitraDepTable, kColumns.join(QStringLiteral(", ")), values().join(QStringLiteral(", ")));
            if (c.run(StatementPrefix() + insert))
                return true;
            error = c.lastError().text();
            // 1062 is MySQL's error number for a duplicate key. Only this one is tried again, as a
            // new number can cure it; another error would come back the same. It is read before
            // the logging, so that nothing done there can replace the last error.
            const bool codeTaken = c.lastError().nativeErrorCode() == u"1062";
            LogFailedStatement(insert, error);
            if (!codeTaken)
                return false;
        }
        // After five taken codes the save is given up, and error holds the text of the last
        // failure.
        return false;
    }
    const QStringList v = values();
    QStringList sets;
    for (int i = 0; i < kColumns.size(); ++i)
        if (kColumns[i] != u"jenis_mitra")
            sets << kColumns[i] + u'=' + v[i];
    // The row is found by the old code, while the SET list holds the code now in the field, so a
    // rename changes this row instead of missing it. The kind stays out of the SET list and in the
    // condition, so an update can't move a mediator to another kind.
    QString update = QStringLiteral("UPDATE %1 SET %2 WHERE kode_group5=%3 AND jenis_mitra=%4")
                         .arg(MitraDepTable, sets.join(QStringLiteral(", ")), QuotedStr(editedKode_), QuotedStr(MitraDepKind));
    const QStringList now{txt_kode->text(), txt_nama->text(), cb_jenis_id->currentText(), no_id->text()};
    if (now != storedIdentity_) {
        // Deposits may have been given this mediator since it was opened:
        // the code, name and identity then stay as they are.
        update += QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM %1.deposito d WHERE d.kode_group5=%2)")
                      .arg(DbName, QuotedStr(editedKode_));
    }
    int changed = 0;
    const bool ok = c.run(StatementPrefix() + update, [&changed](QSqlQuery& q) {
        changed = q.numRowsAffected();
        return true;
    });
    if (!ok) {
        error = c.lastError().text();
        LogFailedStatement(update, error);
        return false;
    }
    // No changed row isn't a failure by itself, as the update may have found the same values
    // already stored. It becomes a refusal only when the code, name or identity was changed and
    // deposits now carry the old code, which is what the added condition blocks.
    if (now != storedIdentity_ && changed == 0
        && CountPartnerRows(QStringLiteral("SELECT COUNT(*) AS jml FROM %1.deposito WHERE kode_group5=:kode").arg(DbName),
                   {{QStringLiteral(":kode"), editedKode_}})
               > 0) {
        error = QStringLiteral("Kode, nama dan identitas Mitra tersebut sudah dipakai Deposito.");
        return false;
    }
    return true;
}

// Takes the entry through its steps in order: number, required fields, refusal, write, then back
// to the list. Each failure shows its message and leaves the panel open with the input.
void Tfr_MasterDataMBDeposito::bt_saveClick()
{
    const bool adding = MitraDepMode == u"1";
    try {
        // The number is renewed before the checks, so they see the code about to be stored. For an
        // edited mediator the stored code stands.
        if (adding)
            cb_kantorClick();
        if (!CheckRequiredFields())
            return;
        if (const QString refused = refusal(); !refused.isEmpty()) {
            ShowMsg(2, refused);
            return;
        }
        QString error;
        if (!write(error)) {
            // The panel stays with what was typed: the user corrects or saves
            // again instead of typing the mediator anew.
            ShowMsg(2, (adding ? QStringLiteral("Maaf, Data Gagal tersimpan...!")
                               : QStringLiteral("Maaf, Data Gagal terupdate, kemungkinan karena tidak ada perubahan data...!"))
                           + QStringLiteral("\r\n") + error);
            return;
        }
        ShowMsg(1, adding ? QStringLiteral("Data telah tersimpan...") : QStringLiteral("Data telah terupdate..."));
        // The list is read again before StandOnPartnerName, which looks for its row in it and
        // needs the new or changed mediator to be there.
        reopen();
        clearEntry();
        StandOnPartnerName(DbGrid1, MyQMasterData, txt_search->text().trimmed());
        setBrowsing(true);
        // clearEntry above empties the fields, which counts as a change, so the flag is reset
        // after it.
        changed_ = false;
    } catch (const zdb::DbError& e) {
        // Unlike the handlers that open an entry, this one doesn't return to the list: mode and
        // input stay, and the user can save again.
        ShowMsg(2, e.message());
    }
}

// Drops the entry and returns to the list without writing. MayDropPartnerEntry gets the changed
// flag and decides whether input may be lost; if not, the panel stays as it is.
void Tfr_MasterDataMBDeposito::bt_closeClick()
{
    if (!MayDropPartnerEntry(changed_))
        return;
    setBrowsing(true);
    txt_nama->clear();
    changed_ = false;
}

// Accepting, rejecting, Escape and closing the window all come through here in a QDialog, so one
// check covers every way out. Returning without calling the base keeps the dialog open.
void Tfr_MasterDataMBDeposito::done(int result)
{
    if (!MayLeavePartnerRegister(editing(), changed_))
        return;
    Tfr_template::done(result);
}

// Looks up the name for the code in one region field and shows it beside the code. It serves both
// the leaving of a field and loadRow. An unknown code gets a message, and database errors are
// caught here, so loadRow can go on with the next level.
void Tfr_MasterDataMBDeposito::regionExit(int level)
{
    QLineEdit* const codes[] = {kode_provinsi, kode_kotakab, kode_kecamatan, kode_kelurahan};
    QLineEdit* const names[] = {nama_provinsi, nama_kotakab, nama_kecamatan, nama_kelurahan};
    QLineEdit* code = codes[level];
    const QString typed = code->text().trimmed();
    if (typed.isEmpty())
        return;
    const RegionLevel& l = kRegions[level];
    try {
        // Table and column names can't be bound, so they come from kRegions, while the typed code
        // is bound as a value.
        zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                              + QStringLiteral("SELECT %1 AS nama FROM %2.%3 WHERE %4=:kode")
                                                    .arg(QString::fromLatin1(l.name), DbName, QString::fromLatin1(l.table),
                                                         QString::fromLatin1(l.id)));
        q.bindValue(QStringLiteral(":kode"), typed);
        q.openOrThrow();
        if (q.isEmpty()) {
            ShowMsg(2, code->toolTip() + QStringLiteral(" tersebut tidak ada"));
            // Focus goes back to the unknown code only while the dialog is on screen, since a
            // hidden dialog can't take it.
            if (isVisible())
                code->setFocus();
            return;
        }
        names[level]->setText(q.text(QStringLiteral("nama")));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_MasterDataMBDeposito::kode_provinsiExit() { regionExit(0); }
void Tfr_MasterDataMBDeposito::kode_kotakabExit() { regionExit(1); }
void Tfr_MasterDataMBDeposito::kode_kecamatanExit() { regionExit(2); }
void Tfr_MasterDataMBDeposito::kode_kelurahanExit() { regionExit(3); }

// Lets the user pick a region from its table, narrowed to the levels already filled in above it.
// The Pick values are shared with bt_group2Click, so they are set here before the picker runs. On
// a choice the code and name are taken over, and for a kelurahan the postal code as well.
void Tfr_MasterDataMBDeposito::pickRegion(int level)
{
    const RegionLevel& l = kRegions[level];
    QLineEdit* const codes[] = {kode_provinsi, kode_kotakab, kode_kecamatan, kode_kelurahan};
    QLineEdit* const names[] = {nama_provinsi, nama_kotakab, nama_kecamatan, nama_kelurahan};
    auto picker = std::make_unique<Tfr_TemplateMasterData>(this);
    PickTable = DbName + QStringLiteral(".") + QString::fromLatin1(l.table);
    PickKeyField = QString::fromLatin1(l.id);
    PickNameField = QString::fromLatin1(l.name);
    PickActiveField = QStringLiteral("flag_aktif");
    PickCaption = QStringLiteral("Nama ") + QString::fromLatin1(l.caption);
    PickOrder = PickKeyField + QStringLiteral(" DESC");
    // The levels above, as they stand in the entry (values quoted).
    PickWhere.clear();
    // For level 2 with province 31 and city 3171 this gives " AND id_provinsi='31' AND
    // id_kabupaten='3171'". Level 0 has nothing above it and gets no filter. A level left empty is
    // compared as empty text, not skipped.
    for (int above = 0; above < level; ++above)
        PickWhere += QStringLiteral(" AND %1=%2").arg(QString::fromLatin1(kRegions[above].id), QuotedStr(codes[above]->text().trimmed()));
    picker->setWindowTitle(QStringLiteral("Data Master ") + QString::fromLatin1(l.caption));
    picker->bt_tambah->hide();
    picker->bt_edit->hide();
    picker->bt_pilih->show();
    // The tag carries the outcome: it is 0 before the picker runs, and only a 2 afterwards counts
    // as a choice. With another value the entry and its changed flag stay as they were.
    picker->setTag(0);
    ExecModal(*picker);
    if (picker->Tag() != 2)
        return;
    // The chosen row is read from the picker's own query, so this has to happen while the picker
    // still exists, that is, before this method ends.
    codes[level]->setText(picker->MyQMasterData.text(QStringLiteral("kode")));
    names[level]->setText(picker->MyQMasterData.text(QStringLiteral("nama")));
    changed_ = true;
    // Only the lowest level has a postal code. It replaces what the field held, with empty text if
    // no row is found. If the lookup fails, the picked code and name still stand.
    if (level == 3) {
        try {
            kode_pos->setText(firstText(QStringLiteral("SELECT kode_pos FROM %1.app_kelurahan WHERE id_kelurahan=:kode").arg(DbName),
                                        {{QStringLiteral(":kode"), codes[level]->text()}}, QStringLiteral("kode_pos")));
        } catch (const zdb::DbError& e) {
            ShowMsg(2, e.message());
        }
    }
}

void Tfr_MasterDataMBDeposito::bt_provinsiClick() { pickRegion(0); }
void Tfr_MasterDataMBDeposito::bt_kotakabClick() { pickRegion(1); }
void Tfr_MasterDataMBDeposito::bt_kecamatanClick() { pickRegion(2); }
void Tfr_MasterDataMBDeposito::bt_kelurahanClick() { pickRegion(3); }

// Lets the user pick the funding officer, the only way to fill nm_group2 by hand. The choice is
// stored there as "code - name", and values() saves only the code part.
void Tfr_MasterDataMBDeposito::bt_group2Click()
{
    auto picker = std::make_unique<Tfr_TemplateMasterData>(this);
    PickTable = DbName + QStringLiteral(".dep_kode_group4");
    PickKeyField = QStringLiteral("nik");
    PickNameField = QStringLiteral("nama_fo");
    PickActiveField = QStringLiteral("flg_aktif");
    PickCaption = QStringLiteral("Nama Funding Officer ");
    PickOrder = QStringLiteral("nik DESC");
    picker->setWindowTitle(QStringLiteral("Data Master Funding Officer "));
    picker->bt_tambah->hide();
    picker->bt_edit->hide();
    picker->bt_pilih->show();
    // The picker starts with a search for the present officer's code, so that reopening it leads
    // to the current choice. Without an officer it starts unfiltered by text.
    if (const QString current = codePart(nm_group2->text()); !current.isEmpty()) {
        picker->txt_search->setText(current);
        picker->txt_searchChange();
    }
    picker->setTag(0);
    ExecModal(*picker);
    if (picker->Tag() != 2)
        return;
    nm_group2->setText(picker->MyQMasterData.text(QStringLiteral("kode")) + QStringLiteral(" - ")
                       + picker->MyQMasterData.text(QStringLiteral("nama")));
    changed_ = true;
}

// Replaces the selected mediator's code by another: the old one is set inactive and the switch is
// logged. Existing deposits aren't rewritten.
void Tfr_MasterDataMBDeposito::bt_switchClick()
{
    if (!currentRowOk())
        return;
    try {
        // An empty result means the switch wasn't approved, and nothing is written then.
        const auto approved = AskPartnerSwitch(this, DbName + QStringLiteral(".dep_kode_group5"), MitraDepKind, kode(), nama(), true);
        if (!approved)
            return;
        // The log line and the retirement stand or fall together; the
        // deposits keep the old code, the log says which code replaces it.
        const QString retire = QStringLiteral("UPDATE %1 SET flg_aktif=0 WHERE kode_group5=%2 AND jenis_mitra=%3")
                                   .arg(MitraDepTable, QuotedStr(approved->oldKode), QuotedStr(MitraDepKind));
        QStringList script = NewScript();
        script << PartnerSwitchLog(objectName(), *approved) + u';' << retire + u';';
        // The list is read again only after a successful save, so that it shows the mediator as
        // inactive.
        if (SaveScriptWithRetry(script, objectName()))
            reopen();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}
