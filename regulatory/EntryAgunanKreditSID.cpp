/*
 * Builds the dialog that corrects a loan's collateral summary, and creates the per-user table from
 * which its collateral list is read. The constructor lays out the boxes and then runs FormCreate,
 * which fills the two lookups, creates the table and opens the list query. The caller fills that
 * table and calls refreshList before the user works, since the save checks compare the chosen kind
 * with whether the list holds rows. Tag carries the outcome: 0 is unchanged, 1 is changed and 2 is
 * accepted. Save and cancel both end in done, where discarding changes is confirmed.
 */
#include "regulatory/EntryAgunanKreditSID.h"
#include "regulatory/EntryAgunanSLIK.h"

#include "core/AmountInput.h"
#include "core/DataModule.h"
#include "core/Messages.h"
#include "core/pickers/GridSettings.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "customer/EntryWidgets.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

Tfr_EntryAgunanKreditSID::Tfr_EntryAgunanKreditSID(QWidget* parent) : Tfr_template(parent), MyQDaftarAgunan(MainConnection())
{
    setObjectName(QStringLiteral("fr_EntryAgunanKreditSID"));
    setWindowTitle(QStringLiteral("Koreksi Data Agunan Kredit SLIK"));
    MyQDaftarAgunan.setObjectName(QStringLiteral("MyQDaftarAgunan"));

    auto* header = new QWidget(this);
    auto* headerForm = new QFormLayout(header);
    no_rekening = entryui::Edit(header, "no_rekening", QStringLiteral("No Rekening"), true);
    nm_nasabah = entryui::Edit(header, "nm_nasabah", QStringLiteral("Nama Nasabah"), true);
    // Disabled for the user, yet the account number is still read from here when a collateral
    // record is opened, so it has to be filled before then.
    for (QLineEdit* e : {no_rekening, nm_nasabah})
        e->setEnabled(false);
    headerForm->addRow(QStringLiteral("No Rekening"), no_rekening);
    headerForm->addRow(QStringLiteral("Nama Nasabah"), nm_nasabah);

    auto* page = new QGroupBox(QStringLiteral("Data Agunan Kredit SLIK"), this);
    auto* list = new QGroupBox(QStringLiteral("Rincian"), page);
    DBGrid1 = new zgrid::DataGrid(list);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQDaftarAgunan);
    // The names must match the columns and aliases of the SELECT in FormCreate; nilai_agunan
    // exists only as an alias there.
    DBGrid1->setColumns({{QStringLiteral("agunan_id"), QStringLiteral("Agunan ID")},
                         {QStringLiteral("deskripsi_ringkas"), QStringLiteral("Deskripsi")},
                         {QStringLiteral("no_rekening_agunan"), QStringLiteral("No. Rekening")},
                         {QStringLiteral("nilai_agunan"), QStringLiteral("Nilai Agunan"), zgrid::CellFormat::Amount}});
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    bt_slik_agunan = ScreenButton(list, "bt_slik_agunan", QStringLiteral("SLIK"));
    auto* listLayout = new QVBoxLayout(list);
    listLayout->addWidget(DBGrid1, 1);
    listLayout->addWidget(bt_slik_agunan, 0, Qt::AlignLeft);

    auto* summary = new QGroupBox(QStringLiteral("Rangkuman"), page);
    auto* form = new QFormLayout(summary);
    cb_krejenisagunan = entryui::Lookup(summary, "cb_krejenisagunan", QStringLiteral("Jenis Agunan"), true);
    cb_kreikatanagunan = entryui::Lookup(summary, "cb_kreikatanagunan", QStringLiteral("Ikatan"), true);
    jml_quantum_agunan = new QSpinBox(summary);
    jml_quantum_agunan->setObjectName(QStringLiteral("jml_quantum_agunan"));
    // QSpinBox clamps a value set from code as well, so a count of 12000 would show as 9999.
    jml_quantum_agunan->setRange(0, 9999);
    nilai_njop = new AmountInput(summary, QStringLiteral("nilai_njop"), QStringLiteral("Nilai N.J.O.P"));
    nilai_taksasi = new AmountInput(summary, QStringLiteral("nilai_taksasi"), QStringLiteral("Nilai Taksasi"));
    harga_pasar = new AmountInput(summary, QStringLiteral("harga_pasar"), QStringLiteral("Harga Pasar"));
    nilai_apht = new AmountInput(summary, QStringLiteral("nilai_apht"), QStringLiteral("Nilai APHT"));
    persen_dijamin = new AmountInput(summary, QStringLiteral("persen_dijamin"), QStringLiteral("Persen Dijamin"));
    for (AmountInput* a : {nilai_njop, nilai_taksasi, harga_pasar, nilai_apht, persen_dijamin})
        a->setReadOnly(true);
    tgl_penilaian = entryui::DateBox(summary, "tgl_penilaian", QStringLiteral("Tanggal Penilaian Agunan"));
    form->addRow(QStringLiteral("Jenis Agunan"), cb_krejenisagunan);
    form->addRow(QStringLiteral("Ikatan"), cb_kreikatanagunan);
    form->addRow(QStringLiteral("Jmlh Agunan"), jml_quantum_agunan);
    form->addRow(QStringLiteral("Nilai N.J.O.P"), nilai_njop);
    form->addRow(QStringLiteral("Nilai Taksasi"), nilai_taksasi);
    form->addRow(QStringLiteral("Harga Pasar"), harga_pasar);
    form->addRow(QStringLiteral("Nilai APHT"), nilai_apht);
    form->addRow(QStringLiteral("Persen Dijamin"), persen_dijamin);
    form->addRow(QStringLiteral("Tanggal Penilaian Agunan"), tgl_penilaian);
    auto* pageLayout = new QHBoxLayout(page);
    pageLayout->addWidget(list, 3);
    pageLayout->addWidget(summary, 2);

    bt_save = ScreenButton(this, "bt_save", QStringLiteral("Simpan"));
    bt_cancel = ScreenButton(this, "bt_cancel", QStringLiteral("Batal"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(header);
    layout->addWidget(page, 1);
    layout->addLayout(ButtonRow({bt_save, bt_cancel}));
    resize(900, 520);

    // QComboBox emits activated only when the user picks an entry, so selectBinding called from
    // code does not replace a stored share with the binding's default.
    connect(cb_kreikatanagunan, &QComboBox::activated, this, &Tfr_EntryAgunanKreditSID::cb_kreikatanagunanClick);
    connect(bt_slik_agunan, &QPushButton::clicked, this, &Tfr_EntryAgunanKreditSID::bt_slik_agunanClick);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_EntryAgunanKreditSID::bt_saveClick);
    connect(bt_cancel, &QPushButton::clicked, this, &Tfr_EntryAgunanKreditSID::bt_cancelClick);
    // Must come after the controls and connections, because it fills the lookup boxes and opens
    // the query the grid shows.
    FormCreate();
    // Everything set up so far counts as unchanged; the tag is raised only by later actions.
    setTag(0);
    fr_EntryAgunanKreditSID = this;
}

Tfr_EntryAgunanKreditSID::~Tfr_EntryAgunanKreditSID()
{
    // A dialog created later takes over the global pointer, so destroying an earlier one must not
    // clear it.
    if (fr_EntryAgunanKreditSID == this)
        fr_EntryAgunanKreditSID = nullptr;
}

void Tfr_EntryAgunanKreditSID::FormCreate()
{
    Tfr_template::FormCreate();
    if (!bt_save)
        return;  // the base constructor's run, before the controls exist
    // A database error is shown and the method goes on to the list table; if the first lookup
    // fails, the second is not filled either.
    try {
        dm_qln1->MyQKreJenisAgunan.close();
        dm_qln1->MyQKreIkatanAgunan.close();
        entryui::FillLookup(cb_krejenisagunan, dm_qln1->MyQKreJenisAgunan);
        entryui::FillLookup(cb_kreikatanagunan, dm_qln1->MyQKreIkatanAgunan);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    // Per user and per session, so that two workstations of one user never
    // share the list.
    SidTempAgunanTable = PerUserTableName(QStringLiteral("MyTDaftarAgunanSID"));
    // A table left under the same name would make the CREATE fail, so it is dropped first. LIKE
    // copies the column definitions of kre_agunan without its rows, so the list starts empty.
    RunSQL(QStringLiteral("DROP TABLE IF EXISTS %1").arg(SidTempAgunanTable));
    RunSQL(QStringLiteral("CREATE TABLE %1 LIKE %2.kre_agunan").arg(SidTempAgunanTable, DbName));
    // The table name is put into the text here, so SidTempAgunanTable has to be set beforehand.
    // kode_kantor is not shown in the grid but is needed by bt_slik_agunanClick to find the
    // record.
    MyQDaftarAgunan.setSql(StatementPrefix()
                           + QStringLiteral("SELECT DISTINCT agunan_id,deskripsi_ringkas,no_rekening_agunan,nilai_taksasi_detail AS "
                                            "nilai_agunan, kode_kantor FROM %1 &WHERE &HAVING &ORDER &LIMIT")
                                 .arg(SidTempAgunanTable));
    MyQDaftarAgunan.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY agunan_id"));
    refreshList();
}

bool Tfr_EntryAgunanKreditSID::refreshList()
{
    // Clears any filter, so the list shows the whole table again.
    MyQDaftarAgunan.setMacro(QStringLiteral("WHERE"), QString());
    if (MyQDaftarAgunan.open())
        return true;
    ShowMsg(2, MyQDaftarAgunan.errorText());
    return false;
}

void Tfr_EntryAgunanKreditSID::selectKind(const QString& code) { entryui::SelectKey(cb_krejenisagunan, code); }
void Tfr_EntryAgunanKreditSID::selectBinding(const QString& code) { entryui::SelectKey(cb_kreikatanagunan, code); }
QString Tfr_EntryAgunanKreditSID::kind() const { return entryui::KeyOf(cb_krejenisagunan); }
QString Tfr_EntryAgunanKreditSID::binding() const { return entryui::KeyOf(cb_kreikatanagunan); }

void Tfr_EntryAgunanKreditSID::cb_kreikatanagunanClick()
{
    const QString share = LookupText(DbName + QStringLiteral(".kre_kode_ikatan_hukum_agunan"), QStringLiteral("kode_ikatan_hukum"),
                                     binding(), QStringLiteral("persen_default"));
    // A blank default gives an empty Amount instead of handing blank text to fromText; a stored "
    // 80 " is trimmed and becomes 80.
    persen_dijamin->setAmount(share.trimmed().isEmpty() ? Amount() : Amount::fromText(share.trimmed()));
    setTag(1);
}

void Tfr_EntryAgunanKreditSID::bt_slik_agunanClick()
{
    if (!MyQDaftarAgunan.isActive() || MyQDaftarAgunan.isEmpty()) {
        ShowMsg(2, QStringLiteral("Maaf Tidak ada data...!"));
        return;
    }
    Tfr_EntryAgunanSLIK entry(this);
    entry.setWindowTitle(QStringLiteral("View Data Master Agunan"));
    entry.cb_verifikasi->setEnabled(false);
    entry.gb_header->setEnabled(false);
    try {
        // The office code and collateral id come from the query's current row, the account number
        // from the header box. On a database error the entry is not shown at all.
        entry.LoadItem(MyQDaftarAgunan.text(QStringLiteral("kode_kantor")).trimmed(),
                       MyQDaftarAgunan.text(QStringLiteral("agunan_id")).trimmed(), no_rekening->text());
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    // Set after loading, so that the entry opens as unchanged.
    entry.setTag(0);
    // The entry saves its record itself; this dialog reads nothing back.
    ExecModal(entry);
}

void Tfr_EntryAgunanKreditSID::bt_saveClick()
{
    // A query that is not open counts as an empty list.
    const bool listEmpty = !MyQDaftarAgunan.isActive() || MyQDaftarAgunan.isEmpty();
    // "8" is a loan without collateral: no record listed and no binding
    // ("z", lower case: the upper-case code is another binding).
    if (kind() == u"8" && !listEmpty) {
        ShowMsg(2, QStringLiteral("Maaf, jenis agunan tidak sesuai dengan data agunan...!"));
        return;
    }
    if (kind() != u"8" && listEmpty) {
        ShowMsg(2, QStringLiteral("Maaf, Data agunan masih kosong...!"));
        return;
    }
    if (kind() == u"8" && binding() != u"z") {
        ShowMsg(2, QStringLiteral("Maaf, jenis agunan tidak sesuai dengan ikatan agunan...!"));
        return;
    }
    if (!CheckRequiredFields())
        return;
    // Has to precede accept(), which runs done: with any other tag, edited fields would set it
    // back to 1 there.
    setTag(2);
    accept();
}

void Tfr_EntryAgunanKreditSID::bt_cancelClick()
{
    if (FieldsEdited())
        setTag(1);
    reject();
}

void Tfr_EntryAgunanKreditSID::done(int result)
{
    // Escape and closing the window arrive here through reject() without passing bt_cancelClick,
    // so edits are checked again. An accepted dialog keeps its 2, which tells the caller to store
    // the summary.
    if (Tag() != 2 && FieldsEdited())
        setTag(1);
    // Returning without calling the base done keeps the dialog open with its contents.
    if (!ConfirmDiscardChanges())
        return;
    Tfr_template::done(result);
}
