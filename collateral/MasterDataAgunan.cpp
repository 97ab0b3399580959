/*
 * Lists collateral records from kre_agunan in a grid and lets the user search, add, correct and
 * delete them. Searching rewrites the WHERE and LIMIT macros of MyQAgunan and opens it; a refresh
 * opens it again with the macros as they stand, so the search survives. Correcting and deleting
 * act on the query's current row under a record lock, which has to be released on every way out.
 * The entry dialog stores additions and corrections, while the delete statement is run from here.
 * Activating the form loads the list.
 */
#include "collateral/MasterDataAgunan.h"

#include "collateral/CollateralStore.h"
#include "collateral/EntryAgunanKredit.h"
#include "core/Locks.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "customer/EntryWidgets.h"
#include "savings/SavingsWidgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <memory>

using namespace collateral;

namespace {

const QString kMasterForm = QStringLiteral("fr_MasterDataAgunan");

// Falls back to an empty text. The value decides both the state a new record starts with and
// whether a record may be deleted.
QString settingVerification() { return GetSetting(QStringLiteral("KRE"), QStringLiteral("KRE_VERIFIKASI_DATA_AGUNAN"), QString()); }

}  // namespace

// The controls and connections come first and FormCreate last, because it stops early while
// DBGrid1 is still null. The global pointer is set once the form is ready for use.
Tfr_MasterDataAgunan::Tfr_MasterDataAgunan(QWidget* parent) : Tfr_template(parent), MyQAgunan(MainConnection())
{
    setObjectName(kMasterForm);
    setWindowTitle(QStringLiteral("Data Master Agunan"));
    setSizeGripEnabled(true);
    MyQAgunan.setObjectName(QStringLiteral("MyQAgunan"));
    // The records without their photographs, with the owner, address and
    // kind of collateral they show.
    MyQAgunan.setSql(QStringLiteral(
        "SELECT agunan_id, deskripsi_ringkas, verifikasi, tgl_register, kode_kantor, no_rekening_agunan, jenis_agunan_detail, "
        "ikatan_agunan_detail, nilai_taksasi_detail, tanah_no_shm, tanah_no_shgb, tanah_no_ajb, tanah_nama_pemilik, tanah_desa, "
        "tanah_kelurahan, kend_no_bpkb, kend_no_polisi, kend_atas_nama, kend_alamat, kend_no_mesin, "
        "IF(kend_no_mesin IS NULL, 'SERTIFIKAT', 'BPKB') AS jenis_jaminan, "
        "IF(kend_atas_nama IS NULL, tanah_nama_pemilik, kend_atas_nama) AS nama_pemilik_jaminan, "
        "IF(kend_alamat IS NULL, CONCAT_WS(' ', tanah_desa, tanah_kelurahan), kend_alamat) AS alamat_pemilik_jaminan "
        "FROM %1.kre_agunan &WHERE &ORDER &LIMIT")
                         .arg(DbName));

    Edit1 = entryui::Edit(this, "Edit1", QStringLiteral("Search"));
    bt_search = entryui::Button(this, "bt_search", QStringLiteral("Search"));
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Search"), this));
    top->addWidget(Edit1, 1);
    top->addWidget(bt_search);

    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQAgunan);
    DBGrid1->setColumns({{QStringLiteral("agunan_id"), QStringLiteral("Agunan ID")},
                         {QStringLiteral("nama_pemilik_jaminan"), QStringLiteral("Nama Pemilik")},
                         {QStringLiteral("alamat_pemilik_jaminan"), QStringLiteral("Alamat")},
                         {QStringLiteral("verifikasi"), QStringLiteral("Verifikasi")},
                         {QStringLiteral("no_rekening_agunan"), QStringLiteral("No. Rekening")},
                         {QStringLiteral("kode_kantor"), QStringLiteral("Kode Kantor")},
                         {QStringLiteral("tgl_register"), QStringLiteral("Tgl Register")}});
    DBGrid1->setSearchBox(Edit1, zgrid::DataGrid::Typing::Append, QStringLiteral("-."));
    DBGrid1->setSortMode(zgrid::DataGrid::SortMode::ServerOrder);
    for (auto [column, width] : {std::pair{0, 110}, std::pair{1, 240}, std::pair{2, 300}, std::pair{3, 70}, std::pair{4, 120},
                                 std::pair{5, 80}, std::pair{6, 90}})
        DBGrid1->setColumnWidth(column, width);

    auto* buttons = new QHBoxLayout;
    // Without auto-default, Enter in the search box does not press one of these dialog buttons as
    // well as searching.
    auto button = [&](const char* name, const char* caption) {
        QPushButton* b = entryui::Button(this, name, QString::fromLatin1(caption));
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    bt_refresh = button("bt_refresh", "Refresh");
    buttons->addStretch(1);
    bt_verifikasi = button("bt_verifikasi", "Verifikasi");
    bt_print = button("bt_print", "&Print");
    bt_insert = button("bt_insert", "&Insert");
    bt_edit = button("bt_edit", "&Edit");
    bt_delete = button("bt_delete", "&Delete");
    bt_close = button("bt_close", "&Close");
    bt_print->hide();
    bt_print->setEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(buttons);
    resize(1100, 560);

    connect(bt_search, &QPushButton::clicked, this, &Tfr_MasterDataAgunan::bt_searchClick);
    connect(Edit1, &QLineEdit::returnPressed, this, &Tfr_MasterDataAgunan::bt_searchClick);
    connect(Edit1, &QLineEdit::textChanged, this, &Tfr_MasterDataAgunan::Edit1Change);
    connect(bt_refresh, &QPushButton::clicked, this, &Tfr_MasterDataAgunan::bt_refreshClick);
    connect(bt_insert, &QPushButton::clicked, this, &Tfr_MasterDataAgunan::bt_insertClick);
    connect(bt_edit, &QPushButton::clicked, this, &Tfr_MasterDataAgunan::bt_editClick);
    connect(bt_delete, &QPushButton::clicked, this, &Tfr_MasterDataAgunan::bt_deleteClick);
    connect(bt_close, &QPushButton::clicked, this, &Tfr_MasterDataAgunan::bt_closeClick);
    connect(DBGrid1, &zgrid::DataGrid::rowDoubleClicked, this, [this](int) { bt_editClick(); });
    connect(DBGrid1, &zgrid::DataGrid::queryFailed, this, [](const QString& message) { ShowMsg(2, message); });
    FormCreate();
    fr_MasterDataAgunan = this;
}

// Cleared only if it still points here, since a form made later may have taken the pointer over.
Tfr_MasterDataAgunan::~Tfr_MasterDataAgunan()
{
    if (fr_MasterDataAgunan == this)
        fr_MasterDataAgunan = nullptr;
}

void Tfr_MasterDataAgunan::FormCreate()
{
    Tfr_template::FormCreate();
    if (!DBGrid1)
        return;  // the base constructor's run, before the controls exist
    ApplySessionLook(DBGrid1);
    if (!MainConnectionUp()) {
        ShowMsg(1, QStringLiteral("Koneksi dengan Database Server Gagal, Hubungi Bagian IT !"));
        return;
    }
    MyQAgunan.setMacro(QStringLiteral("LIMIT"), MaxLimitClause());
    // The grid's order text and sorted column repeat what the ORDER macro asks of the server;
    // change the three together.
    DBGrid1->setOrderText(QStringLiteral("agunan_id"));
    DBGrid1->setSortColumn(0);
    MyQAgunan.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY agunan_id"));
}

void Tfr_MasterDataAgunan::FormActivate()
{
    Tfr_template::FormActivate();
    bt_searchClick();
}

void Tfr_MasterDataAgunan::Edit1Change()
{
    // Wide lists are searched from the sixth character on.
    const QString text = Edit1->text().trimmed();
    // BUDI has four characters and leaves the list alone, BUDI S has six and searches. An emptied
    // box brings back the unfiltered list. Enter and the button search at any length.
    if (text.isEmpty() || text.size() >= 6)
        bt_searchClick();
}

void Tfr_MasterDataAgunan::bt_searchClick()
{
    if (!MainConnectionUp())
        return;
    const QString text = Edit1->text().trimmed();
    QString where;
    // A WHERE can't use the alias nama_pemilik_jaminan, so its IF expression is repeated here; a
    // change to it in the SELECT has to be made here too. An empty text leaves the macro empty and
    // so removes the condition.
    if (!text.isEmpty())
        where = QStringLiteral("WHERE (") + LikeText(QStringLiteral("agunan_id"), text, zgrid::LikeMatch::ContainsLiteral)
            + QStringLiteral(" or ")
            + LikeText(QStringLiteral("IF(`kend_atas_nama` IS NULL,`tanah_nama_pemilik`,`kend_atas_nama`)"), text,
                       zgrid::LikeMatch::ContainsLiteral)
            + u')';
    MyQAgunan.setMacro(QStringLiteral("WHERE"), where);
    MyQAgunan.setMacro(QStringLiteral("LIMIT"), MaxLimitClause());
    if (!MyQAgunan.open())
        ShowMsg(2, MyQAgunan.errorText());
}

void Tfr_MasterDataAgunan::bt_refreshClick()
{
    if (!MyQAgunan.open())
        ShowMsg(2, MyQAgunan.errorText());
}

// True means the action has to stop, and the user has been told. It covers a query that is not
// open, a result without rows and a grid without a current row.
bool Tfr_MasterDataAgunan::refuseEmpty()
{
    if (MyQAgunan.isActive() && !MyQAgunan.isEmpty() && DBGrid1->currentRow() >= 0)
        return false;
    ShowMsg(2, QStringLiteral("Data Masih Kosong !"));
    return true;
}

QString Tfr_MasterDataAgunan::currentId() const { return MyQAgunan.text(QStringLiteral("agunan_id")).trimmed(); }

// Failing to read the widths is reported but does not stop the caller, which goes on without these
// limits. The verification box is shown but can't be changed by the user.
void Tfr_MasterDataAgunan::prepareDialog(Tfr_EntryAgunanKredit& d)
{
    try {
        d.setMaxLengths(ColumnWidths());
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    d.cb_verifikasi->setEnabled(false);
}

// The dialog is filled with starting values before it is shown and saves the record itself. No
// record exists yet, so none is locked, and the list is reopened whatever the dialog's outcome.
void Tfr_MasterDataAgunan::bt_insertClick()
{
    auto d = std::make_unique<Tfr_EntryAgunanKredit>(this);
    d->setWindowTitle(QStringLiteral("Tambah Data Master Agunan"));
    d->cb_verifikasi->setCurrentText(rules::InitialVerification(settingVerification()));
    prepareDialog(*d);
    try {
        // Reads the office when it is called, so an id drawn again later follows the office then
        // chosen. It refers to d and must not be called after d is reset.
        auto next = [&d] { return NextAgunanId(entryui::KeyOf(d->cb_kantor), QStringLiteral("8"), SystemDate); };
        d->proposeId(next(), next);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    d->no_id->clear();
    d->no_rekening->clear();
    d->nm_nasabah->clear();
    entryui::SelectKey(d->cb_krejenisagunan, QStringLiteral("8"));
    entryui::SelectKey(d->cb_kreikatanagunan, QStringLiteral("z"));
    for (QLineEdit* e : {d->persen_dijamin, d->jml_taksasi_agunan, d->jml_njop, d->jml_harga_pasar, d->jml_apht})
        savingsui::SetAmount(e, Amount());
    for (QDateEdit* e : {d->tgl_penilaian, d->tgl_exp_stnk, d->tgl_exp_pajak})
        e->setDate(SystemDate);
    d->setTag(0);
    ExecModal(*d);
    d.reset();
    bt_refreshClick();
}

// Locks first and reads afterwards, so the dialog shows the record as stored now rather than as
// listed. For id 000123 the key is AG000123.
void Tfr_MasterDataAgunan::bt_editClick()
{
    if (refuseEmpty())
        return;
    const QString id = currentId();
    const QString key = QStringLiteral("AG") + id;
    if (!LockRecord(key, 3)) {
        ShowLockHolderWarning(key);
        return;
    }
    try {
        const auto stored = ReadRecord(QString(), id);
        // The record can be gone since the list was read; the lock is given back before the early
        // return.
        if (!stored) {
            UnlockRecord(key);
            ShowMsg(2, QStringLiteral("Data Masih Kosong !"));
            bt_refreshClick();
            return;
        }
        auto d = std::make_unique<Tfr_EntryAgunanKredit>(this);
        prepareDialog(*d);
        d->load(*stored);
        if (rules::CorrectionViewOnly(stored->verifikasi)) {
            ShowMsg(2, QStringLiteral("Data sudah di Verifikasi, tidak dapat di Koreksi !"));
            d->makeViewOnly();
        }
        d->setTag(0);
        ExecModal(*d);
        // The tag has to be read before the dialog is destroyed; 2 stands for a stored record and
        // is the case that reopens the list.
        const bool saved = d->Tag() == 2;
        d.reset();
        if (saved)
            bt_refreshClick();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    UnlockRecord(key);
}

// Goes from the checks that need no lock to the one made under it, then to the question. Each
// return after LockRecord has succeeded gives the lock back.
void Tfr_MasterDataAgunan::bt_deleteClick()
{
    if (refuseEmpty())
        return;
    const QString id = currentId();
    // Read once, so that the refusal and the delete statement follow the same value.
    const QString setting = settingVerification();
    if (const auto refusal = rules::DeleteRefusal(setting, MyQAgunan.text(QStringLiteral("verifikasi")))) {
        ShowMsg(2, *refusal);
        return;
    }
    const QString key = QStringLiteral("AGU") + id;
    if (!LockRecord(key, 3)) {
        ShowLockHolderWarning(key);
        return;
    }
    try {
        // A result above 0 means a loan still names this record, so it has to stay.
        if (SlotNamingRecord(id) > 0) {
            ShowMsg(2, QStringLiteral("Data sudah dipakai oleh system (`%1`.`kredit`), tidak dapat dihapus...!").arg(DbName));
            UnlockRecord(key);
            return;
        }
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        UnlockRecord(key);
        return;
    }
    if (!ShowMsg(3, QStringLiteral("Anda sudah yakin menghapus data ini ?"))) {
        UnlockRecord(key);
        return;
    }
    // Written before the statement runs, so the log also holds deletes that then fail, and while
    // the query still stands on the row whose owner it names.
    WriteUserLog(kMasterForm, true,
                 QStringLiteral("Hapus Data agunan_id=") + id + QStringLiteral(" nama_pemilik=")
                     + MyQAgunan.text(QStringLiteral("nama_pemilik_jaminan")));
    QStringList script = NewScript();
    script << DeleteStatement(id, setting.trimmed() == u"OTOMATIS");
    SaveOptions options;
    options.question = SaveQuestion::Hapus;
    options.errorFirst = true;
    // A delete that fails is reported by its question; the list shows what
    // the table holds either way.
    SaveScriptWithRetry(script, kMasterForm, options);
    UnlockRecord(key);
    bt_refreshClick();
}
