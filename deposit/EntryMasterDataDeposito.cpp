/*
 * Builds and runs the dialog in which one deposit account is entered or corrected, on three tabs
 * for the account, the customer and the grouping and regulator codes. The constructor creates the
 * controls, connects them and then lets FormCreate apply parameters and dates. Leaving a code
 * field or using its pick button checks the code, fills the name box beside it and marks the form
 * with Tag 1. A valid product or office also loads the product's defaults and proposes an account
 * number. Saving checks the number, the screening and the required fields, then closes with Tag 2;
 * no deposit row is written here.
 */
#include "deposit/EntryMasterDataDeposito.h"

#include "core/DefinitionForms.h"
#include "core/Locks.h"
#include "core/Messages.h"
#include "core/NumberTemplates.h"
#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/DaftarNasabah.h"
#include "core/pickers/DaftarTabungan.h"
#include "core/pickers/GridSettings.h"
#include "core/pickers/TemplateMasterData.h"
#include "customer/CustomerChecks.h"
#include "customer/EntryWidgets.h"
#include "deposit/rules/DepositRules.h"
#include "security/ScreeningRelease.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <memory>


namespace {

// Used both as the value that means yes and as the fallback handed to the parameter lookups. The
// comparison is case-sensitive, so a stored "ya" does not count as yes.
const QString kYes = QStringLiteral("YA");

// One row of a page grid: its caption and its controls side by side.
void addEntryRow(QGridLayout* grid, int row, const QString& caption, std::initializer_list<QWidget*> controls,
                 int column = 0)
{
    // A grid not yet installed on a widget has no parentWidget(), so the label starts without a
    // parent. It gets one when the grid is added to the page's layout, as happens with the main
    // and notes grids of buildCustomerPage.
    auto* label = new QLabel(caption, grid->parentWidget());
    grid->addWidget(label, row, column);
    auto* box = new QHBoxLayout;
    box->setSpacing(3);
    // Read-only line edits get stretch 1 and the rest 0, so in a row of code, button and name the
    // name box takes the spare width. The test runs while the page is built; a box made read-only
    // later, as in FormCreate, keeps the stretch it was given here.
    for (QWidget* w : controls)
        box->addWidget(w, qobject_cast<QLineEdit*>(w) && static_cast<QLineEdit*>(w)->isReadOnly() ? 1 : 0);
    box->addStretch(0);
    // A row takes two grid columns, the caption in column and the controls in column + 1. A second
    // block on the same grid therefore starts at column 2 and uses 2 and 3.
    grid->addLayout(box, row, column + 1);
}

QLineEdit* readOnlyName(QWidget* parent, const char* name, const QString& hint = {})
{
    QLineEdit* e = entryui::Edit(parent, name, hint);
    e->setReadOnly(true);
    // Keeps the box out of the Tab order, so the focus goes from one entry field to the next
    // without stopping on a looked-up name.
    e->setFocusPolicy(Qt::NoFocus);
    e->setMinimumWidth(160);
    return e;
}

// Reads one column of the product's row in dep_produk as text. The caller turns it into a number,
// through Amount for the rates and through toInt for the term.
QString productDefault(const QString& product, const char* column)
{
    return LookupText(DbName + QStringLiteral(".dep_produk"), QStringLiteral("kode_produk"), product, QString::fromLatin1(column));
}

}  // namespace

Tfr_EntryMasterDataDeposito::Tfr_EntryMasterDataDeposito(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_EntryMasterDataDeposito"));
    setWindowTitle(QStringLiteral("Tambah / Koreksi Data"));
    // The global pointer names the dialog built last; the destructor takes it back.
    fr_EntryMasterDataDeposito = this;

    sLabelCaption = new QLabel(QStringLiteral("Entry Data Master Deposito"), this);
    sLabelCaption->setObjectName(QStringLiteral("sLabelCaption"));
    QFont big = sLabelCaption->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 3);
    sLabelCaption->setFont(big);
    cb_verifikasi = entryui::Choice(this, "cb_verifikasi", {QStringLiteral("0"), QStringLiteral("1")},
                                    QStringLiteral("Status Verifikasi"));
    // Tag 1 on a control marks it as required, which is a different use from the Tag of the form
    // itself. It is set by hand where the call that creates the control is not told so.
    setTag(cb_verifikasi, 1);
    sLabelNoRekening = new QLabel(QStringLiteral("No Rekening :"), this);
    sLabelNoRekening->setObjectName(QStringLiteral("sLabelNoRekening"));
    bt_save = entryui::Button(this, "bt_save", QStringLiteral("Simpan"));
    bt_cancel = entryui::Button(this, "bt_cancel", QStringLiteral("Batal"));

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // The page builders fill the member pointers that the slots and FormCreate use, so they must
    // run before FormCreate and before the user can trigger a handler.
    buildAccountPage();
    buildCustomerPage();
    buildGroupingPage();

    auto* header = new QHBoxLayout;
    header->addWidget(sLabelCaption, 1);
    header->addWidget(new QLabel(QStringLiteral("Status Verifikasi"), this));
    header->addWidget(cb_verifikasi);
    header->addWidget(new QLabel(QStringLiteral("(1:OK)"), this));
    auto* footer = new QHBoxLayout;
    footer->addWidget(sLabelNoRekening, 1);
    footer->addWidget(bt_save);
    footer->addWidget(bt_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addWidget(PageControl1, 1);
    layout->addLayout(footer);
    resize(860, 560);

    connect(bt_save, &QPushButton::clicked, this, &Tfr_EntryMasterDataDeposito::bt_saveClick);
    connect(bt_cancel, &QPushButton::clicked, this, &Tfr_EntryMasterDataDeposito::bt_cancelClick);
    // Must stay last: it sets captions, read-only states and dates on controls that the three page
    // builders create.
    FormCreate();
}

Tfr_EntryMasterDataDeposito::~Tfr_EntryMasterDataDeposito()
{
    // If a second dialog has taken over the pointer in the meantime, closing this one must not
    // clear it.
    if (fr_EntryMasterDataDeposito == this)
        fr_EntryMasterDataDeposito = nullptr;
}

// Creates the three controls of a coded field (code box, pick button, name box) and records which
// table and columns explain the code. codeExit and pickCode work from this record alone, so a new
// coded field needs no lookup code of its own.
Tfr_EntryMasterDataDeposito::CodeTableField Tfr_EntryMasterDataDeposito::makeCodeField(
    QWidget* page, const char* code, const char* button, const char* name, const QString& hint, const QString& table,
    const QString& keyField, const QString& nameField, const QString& noun)
{
    CodeTableField f;
    f.code = entryui::Edit(page, code, hint, false, entryui::TextCase::Upper);
    f.code->setMinimumWidth(70);
    f.code->setMaximumWidth(110);
    f.button = entryui::PickButton(page, button);
    f.name = readOnlyName(page, name, hint);
    f.table = table;
    f.keyField = keyField;
    f.nameField = nameField;
    f.noun = noun;
    connect(f.button, &QToolButton::clicked, this, [this, f] { pickCode(f); });
    return f;
}

void Tfr_EntryMasterDataDeposito::buildAccountPage()
{
    tab_rekening_deposito = new QWidget(PageControl1);
    tab_rekening_deposito->setObjectName(QStringLiteral("tab_rekening_deposito"));
    PageControl1->addTab(tab_rekening_deposito, QStringLiteral("Data Rekening Deposito"));
    QWidget* p = tab_rekening_deposito;
    kode_integrasi = makeCodeField(p, "kode_integrasi", "bt_kode_integrasi", "nama_integrasi", QStringLiteral("Kode Integrasi"),
                                   QStringLiteral("dep_integrasi"), QStringLiteral("kode_integrasi"),
                                   QStringLiteral("deskripsi_integrasi"), QStringLiteral("Integrasi Deposito"));
    kode_produk = makeCodeField(p, "kode_produk", "bt_kode_produk", "nama_produk", QStringLiteral("Kode Produk"),
                                QStringLiteral("dep_produk"), QStringLiteral("kode_produk"), QStringLiteral("deskripsi_produk"),
                                QStringLiteral("Produk Deposito"));
    kode_kantor = makeCodeField(p, "kode_kantor", "bt_kode_kantor", "nama_kantor", QStringLiteral("Kode Kantor"),
                                QStringLiteral("app_kode_kantor"), QStringLiteral("kode_kantor"), QStringLiteral("nama_kantor"),
                                QStringLiteral("Kantor"));
    no_rekening = entryui::Edit(p, "no_rekening", QStringLiteral("No Rekening"), true);
    tgl_register = entryui::DateBox(p, "tgl_register", QStringLiteral("Tanggal Register"));
    no_alternatif = entryui::Edit(p, "no_alternatif", QStringLiteral("Nomor Alternatif"));
    no_bilyet = entryui::Edit(p, "no_bilyet", QStringLiteral("No Bilyet"));
    tgl_valuta = entryui::DateBox(p, "tgl_valuta", QStringLiteral("Tanggal Valuta"));
    jml_jangka_waktu = entryui::Number(p, "jml_jangka_waktu", 0, QStringLiteral("Jangka Waktu (bln)"), true);
    tgl_jt_tempo = entryui::DateBox(p, "tgl_jt_tempo", QStringLiteral("Tgl. Jatuh Tempo"));
    // The due date is derived, not typed: jml_jangka_waktuChange computes it from the value date
    // and the term.
    tgl_jt_tempo->setEnabled(false);
    cb_pokok_tiap_bulan = entryui::Choice(p, "cb_pokok_tiap_bulan",
                                          {QStringLiteral("ARO"), QStringLiteral("OB Ke Tabungan"), QStringLiteral("Ambil Tunai")});
    status = entryui::Edit(p, "status", QStringLiteral("Status Akhir"));
    status->setReadOnly(true);
    status->setEnabled(false);
    jml_suku_bunga = entryui::Number(p, "jml_suku_bunga", 2, QStringLiteral("Suku Bunga (Per Tahun)"), true);
    jml_pph = entryui::Number(p, "jml_pph", 2, QStringLiteral("PPH"), true);
    jml_saldo_akhir = new AmountInput(p, QStringLiteral("jml_saldo_akhir"), QStringLiteral("Saldo Saat Ini"));
    // Shown for information only; the balance is not entered in this dialog.
    jml_saldo_akhir->setEnabled(false);
    cb_bunga_dihitung = entryui::Choice(p, "cb_bunga_dihitung", {QStringLiteral("Bulanan"), QStringLiteral("Harian")});
    cb_perlakuan_bunga = entryui::Choice(p, "cb_perlakuan_bunga",
                                         {QStringLiteral("Dibiayakan Tiap Bulan"), QStringLiteral("Diambil Tunai Dimuka")});
    cb_perlakuan_bunga->setEnabled(false);
    cb_bunga_tiap_bulan = entryui::Choice(p, "cb_bunga_tiap_bulan",
                                          {QStringLiteral("OB Titipan"), QStringLiteral("OB Ke Simpanan"), QStringLiteral("OB Ke Pokok"),
                                           QStringLiteral("Ambil Tunai"), QStringLiteral("OB ke BDD")});
    jml_nominal = new AmountInput(p, QStringLiteral("jml_nominal"), QStringLiteral("Jumlah Nominal"));
    // AmountInput takes no required argument here, so the nominal is made required through its
    // Tag.
    setTag(jml_nominal, 1);
    jml_roll_over = entryui::Number(p, "jml_roll_over", 0, QStringLiteral("Total Roll Over"));
    jml_point = entryui::Number(p, "jml_point", 0, QStringLiteral("Total Point"));
    // The two counters are display values and start out disabled, like the balance and the status.
    jml_roll_over->setEnabled(false);
    jml_point->setEnabled(false);
    jml_biaya = new AmountInput(p, QStringLiteral("jml_biaya"), QStringLiteral("Fee Penempatan"));
    jml_cashback = new AmountInput(p, QStringLiteral("jml_cashback"), QStringLiteral("Jml Cashback"));
    for (QWidget* n : std::initializer_list<QWidget*>{jml_jangka_waktu, jml_suku_bunga, jml_pph, jml_saldo_akhir, jml_nominal,
                                                      jml_roll_over, jml_point, jml_biaya, jml_cashback})
        n->setMinimumWidth(140);

    auto* grid = new QGridLayout(p);
    int r = 0;
    addEntryRow(grid, r++, QStringLiteral("Kode Integrasi"), {kode_integrasi.code, kode_integrasi.button, kode_integrasi.name});
    addEntryRow(grid, r++, QStringLiteral("Kode Produk"), {kode_produk.code, kode_produk.button, kode_produk.name});
    addEntryRow(grid, r++, QStringLiteral("Kode Kantor"), {kode_kantor.code, kode_kantor.button, kode_kantor.name});
    addEntryRow(grid, r++, QStringLiteral("Nomor Rekening"), {no_rekening});
    addEntryRow(grid, r++, QStringLiteral("Tanggal Register"), {tgl_register});
    addEntryRow(grid, r++, QStringLiteral("Nomor Alternatif"), {no_alternatif});
    addEntryRow(grid, r++, QStringLiteral("No Bilyet"), {no_bilyet});
    addEntryRow(grid, r++, QStringLiteral("Tanggal Valuta"), {tgl_valuta});
    addEntryRow(grid, r++, QStringLiteral("Jangka Waktu (Bln)"), {jml_jangka_waktu});
    addEntryRow(grid, r++, QStringLiteral("Tgl. Jatuh Tempo"), {tgl_jt_tempo});
    addEntryRow(grid, r++, QStringLiteral("Perlakuan Pokok Pada Saat Jatuh Tempo"), {cb_pokok_tiap_bulan});
    // The right-hand block starts at row 3, level with the account number, and leaves the first
    // three rows to the code fields and their names.
    int r2 = 3;
    addEntryRow(grid, r2++, QStringLiteral("Status Akhir"), {status}, 2);
    addEntryRow(grid, r2++, QStringLiteral("Suku Bunga (Per Tahun)"), {jml_suku_bunga}, 2);
    addEntryRow(grid, r2++, QStringLiteral("PPH"), {jml_pph}, 2);
    addEntryRow(grid, r2++, QStringLiteral("Saldo Saat Ini"), {jml_saldo_akhir}, 2);
    addEntryRow(grid, r2++, QStringLiteral("Bunga Dihitung"), {cb_bunga_dihitung}, 2);
    addEntryRow(grid, r2++, QStringLiteral("Perlakuan Bunga"), {cb_perlakuan_bunga}, 2);
    addEntryRow(grid, r2++, QStringLiteral("Perlakuan Bunga Tiap Bulan"), {cb_bunga_tiap_bulan}, 2);
    addEntryRow(grid, r2++, QStringLiteral("Jml Nominal"), {jml_nominal}, 2);
    addEntryRow(grid, r2++, QStringLiteral("Total Roll Over"), {jml_roll_over}, 2);
    addEntryRow(grid, r2++, QStringLiteral("Total Point"), {jml_point}, 2);
    addEntryRow(grid, r2++, QStringLiteral("Fee Penempatan"), {jml_biaya}, 2);
    addEntryRow(grid, r2++, QStringLiteral("Jml Cashback"), {jml_cashback}, 2);
    // Gives the spare height to the first row below both blocks. The left block has 11 rows and
    // ends with r = 11; the right one has 12 and ends with r2 = 3 + 12 = 15, so row 15 stretches.
    grid->setRowStretch(std::max(r, r2), 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    // The results of the exit handlers are dropped here. A failed code check has already shown its
    // message and tried to move the focus back, so leaving the field needs nothing more.
    OnExit(kode_integrasi.code, [this] { kode_integrasiExit(); });
    OnExit(kode_produk.code, [this] { kode_produkExit(); });
    OnExit(kode_kantor.code, [this] { kode_kantorExit(); });
    // A false result only shows the message at this point; bt_saveClick calls the same check again
    // and stops on it.
    OnExit(no_rekening, [this] { no_rekeningExit(); });
    // Term and value date share one slot, so the due date follows either of them. valueChanged
    // also fires for setValue, which is how the product's default term reaches the due date
    // without a call of its own.
    connect(jml_jangka_waktu, &QDoubleSpinBox::valueChanged, this, &Tfr_EntryMasterDataDeposito::jml_jangka_waktuChange);
    connect(tgl_valuta, &QDateEdit::dateChanged, this, &Tfr_EntryMasterDataDeposito::jml_jangka_waktuChange);
    // activated is emitted for a choice made by the user and not for setCurrentIndex, so filling
    // these boxes from code does not mark the form as changed.
    for (QComboBox* c : {cb_pokok_tiap_bulan, cb_bunga_dihitung, cb_perlakuan_bunga, cb_bunga_tiap_bulan})
        connect(c, &QComboBox::activated, this, &Tfr_EntryMasterDataDeposito::cb_integrasiClick);
}

void Tfr_EntryMasterDataDeposito::buildCustomerPage()
{
    tab_nasabah = new QWidget(PageControl1);
    tab_nasabah->setObjectName(QStringLiteral("tab_nasabah"));
    PageControl1->addTab(tab_nasabah, QStringLiteral("Nasabah"));
    QWidget* p = tab_nasabah;
    nasabah_id = entryui::Edit(p, "nasabah_id", QStringLiteral("Nasabah ID"), true);
    nasabah_id->setMaximumWidth(140);
    bt_search_nasabah = entryui::PickButton(p, "bt_search_nasabah");
    nm_nasabah = readOnlyName(p, "nm_nasabah", QStringLiteral("Nama Nasabah"));
    nm_nasabah->setEnabled(false);
    alamat = readOnlyName(p, "alamat", QStringLiteral("Alamat"));
    alamat->setEnabled(false);
    // The first entry is blank and stands for an account without a joint holder. Naming a second
    // customer later makes this box required.
    cb_type_join = entryui::Choice(p, "cb_type_join", {QString(), QStringLiteral("AND"), QStringLiteral("OR"), QStringLiteral("QQ")},
                                   QStringLiteral("Type Join"));
    nasabah_id2 = entryui::Edit(p, "nasabah_id2", QStringLiteral("Nasabah ID untuk JOIN AND, OR, QQ"));
    nasabah_id2->setMaximumWidth(140);
    bt_search_nasabah2 = entryui::PickButton(p, "bt_search_nasabah2");
    nm_nasabah2 = readOnlyName(p, "nm_nasabah2", QStringLiteral("Nama Join"));
    chk_ABP = entryui::Check(p, "chk_ABP", QStringLiteral("Antar Bank Passiva"));
    kd_perk = entryui::Edit(p, "kd_perk", QStringLiteral("Kode Perkiraan ABP"));
    kd_perk->setEnabled(false);
    kd_perk->setMaximumWidth(140);
    bt_search_kd_perk = entryui::PickButton(p, "bt_search_kd_perk");

    auto* pledge = new QGroupBox(QStringLiteral("Sebagai Jaminan Untuk (Diisi apabila rekening ini dijadikan jaminan kredit)"), p);
    no_rek_pemb = entryui::Edit(pledge, "no_rek_pemb", QStringLiteral("No Rekening Kredit"));
    sBitBtn1 = entryui::PickButton(pledge, "sBitBtn1");
    nm_rek_pemb = readOnlyName(pledge, "nm_rek_pemb");
    // The row for the pledged loan starts disabled, button included, so it shows the loan but
    // takes no entry.
    for (QWidget* w : std::initializer_list<QWidget*>{no_rek_pemb, sBitBtn1, nm_rek_pemb})
        w->setEnabled(false);
    auto* pledgeGrid = new QGridLayout(pledge);
    addEntryRow(pledgeGrid, 0, QStringLiteral("No Rekening Kredit"), {no_rek_pemb, sBitBtn1, nm_rek_pemb});

    auto* savings = new QGroupBox(QStringLiteral("No. Rekening Simpanan"), p);
    no_rek_simpanan = entryui::Edit(savings, "no_rek_simpanan", QStringLiteral("No. Rekening Simpanan"));
    no_rek_simpanan->setMaximumWidth(140);
    bt_search_rek_simpanan = entryui::PickButton(savings, "bt_search_rek_simpanan");
    nm_rek_simpanan = readOnlyName(savings, "nm_rek_simpanan");
    nasabah_id_simpanan = readOnlyName(savings, "nasabah_id_simpanan");
    alamat_rek_simpanan = readOnlyName(savings, "alamat_rek_simpanan");
    for (QWidget* w : std::initializer_list<QWidget*>{nm_rek_simpanan, nasabah_id_simpanan, alamat_rek_simpanan})
        w->setEnabled(false);
    auto* savingsGrid = new QGridLayout(savings);
    addEntryRow(savingsGrid, 0, QStringLiteral("No Rekening Simpanan (untuk OB Bunga/Pokok)"),
                {no_rek_simpanan, bt_search_rek_simpanan, nm_rek_simpanan});
    addEntryRow(savingsGrid, 1, QString(), {nasabah_id_simpanan, alamat_rek_simpanan});

    keterangan1 = entryui::Edit(p, "keterangan1", QStringLiteral("Keterangan #1"));
    keterangan2 = entryui::Edit(p, "keterangan2", QStringLiteral("Keterangan #2"));
    keterangan2->setEnabled(false);

    // This grid has no parent yet; adding it to the page's layout below gives its widgets their
    // parent.
    auto* grid = new QGridLayout;
    int r = 0;
    addEntryRow(grid, r++, QStringLiteral("Nasabah ID"), {nasabah_id, bt_search_nasabah, nm_nasabah});
    addEntryRow(grid, r++, QString(), {alamat});
    addEntryRow(grid, r++, QStringLiteral("Type Join dan Alamat"), {cb_type_join});
    addEntryRow(grid, r++, QStringLiteral("Nama Join"), {nasabah_id2, bt_search_nasabah2, nm_nasabah2});
    addEntryRow(grid, r++, QString(), {chk_ABP});
    addEntryRow(grid, r++, QStringLiteral("Kode Perkiraan"), {kd_perk, bt_search_kd_perk});
    grid->setColumnStretch(1, 1);
    auto* notes = new QGridLayout;
    addEntryRow(notes, 0, QStringLiteral("Keterangan #1"), {keterangan1});
    addEntryRow(notes, 1, QStringLiteral("Keterangan #2"), {keterangan2});
    keterangan1->setMinimumWidth(420);
    keterangan2->setMinimumWidth(420);
    auto* layout = new QVBoxLayout(p);
    layout->addLayout(grid);
    layout->addWidget(pledge);
    layout->addWidget(savings);
    layout->addLayout(notes);
    layout->addStretch(1);

    OnExit(nasabah_id, [this] { nasabah_idExit(); });
    OnExit(nasabah_id2, [this] { nasabah_id2Exit(); });
    OnExit(kd_perk, [this] { kd_perkExit(); });
    OnExit(no_rek_simpanan, [this] { no_rek_simpananExit(); });
    // Lets eventFilter see the keys typed in the two customer boxes, where F2 opens the customer
    // list.
    nasabah_id->installEventFilter(this);
    nasabah_id2->installEventFilter(this);
    // The caption at the bottom is built from the customer's name, the join type and the second
    // name, so a change in one of them redraws it. The slot ignores the arguments of these
    // different signals.
    connect(nasabah_id, &QLineEdit::textChanged, this, &Tfr_EntryMasterDataDeposito::nasabah_idChange);
    connect(nm_nasabah, &QLineEdit::textChanged, this, &Tfr_EntryMasterDataDeposito::nasabah_idChange);
    connect(nm_nasabah2, &QLineEdit::textChanged, this, &Tfr_EntryMasterDataDeposito::nasabah_idChange);
    connect(cb_type_join, &QComboBox::currentIndexChanged, this, &Tfr_EntryMasterDataDeposito::nasabah_idChange);
    connect(bt_search_nasabah, &QToolButton::clicked, this, &Tfr_EntryMasterDataDeposito::bt_search_nasabahClick);
    connect(bt_search_nasabah2, &QToolButton::clicked, this, &Tfr_EntryMasterDataDeposito::bt_search_nasabah2Click);
    connect(bt_search_kd_perk, &QToolButton::clicked, this, &Tfr_EntryMasterDataDeposito::bt_search_kd_perkClick);
    connect(bt_search_rek_simpanan, &QToolButton::clicked, this, &Tfr_EntryMasterDataDeposito::bt_search_rek_simpananClick);
    // clicked fires for the user's click but not for setChecked. Code that sets the box itself
    // must call chk_ABPClick as well if the required and enabled fields are to follow.
    connect(chk_ABP, &QCheckBox::clicked, this, &Tfr_EntryMasterDataDeposito::chk_ABPClick);
}

void Tfr_EntryMasterDataDeposito::buildGroupingPage()
{
    tab_pengelompokan = new QWidget(PageControl1);
    tab_pengelompokan->setObjectName(QStringLiteral("tab_pengelompokan"));
    PageControl1->addTab(tab_pengelompokan, QStringLiteral("Pengelompokan"));
    QWidget* p = tab_pengelompokan;
    auto* groups = new QGroupBox(QStringLiteral("Group"), p);
    // One entry per grouping code, in display order. Group 4 is keyed by nik and named by nama_fo,
    // while the others follow the pattern kode_groupN and deskripsi_groupN, which is why key and
    // name columns are listed for each entry.
    const struct {
        CodeTableField* field;
        const char* code;
        const char* button;
        const char* name;
        const char* hint;
        const char* table;
        const char* key;
        const char* nameField;
    } defs[] = {
        {&kode_group1, "kode_group1", "bt_group1", "nm_group1", "Kode Wilayah", "dep_kode_group1", "kode_group1", "deskripsi_group1"},
        {&kode_group2, "kode_group2", "bt_group2", "nm_group2", "Kode A/O", "dep_kode_group2", "kode_group2", "deskripsi_group2"},
        {&kode_group3, "kode_group3", "bt_group3", "nm_group3", "Kode Lainnya", "dep_kode_group3", "kode_group3", "deskripsi_group3"},
        {&kode_group4, "kode_group4", "bt_group4", "nm_group4", "Kode Funding Officer", "dep_kode_group4", "nik", "nama_fo"},
        {&kode_group5, "kode_group5", "bt_group5", "nm_group5", "Kode Mitra Bisnis", "dep_kode_group5", "kode_group5",
         "deskripsi_group5"},
        {&kode_group6, "kode_group6", "bt_group6", "nm_group6", "Kode Sumber Aplikasi", "dep_kode_group6", "kode_group6",
         "deskripsi_group6"},
    };
    auto* groupGrid = new QGridLayout(groups);
    int r = 0;
    for (const auto& d : defs) {
        *d.field = makeCodeField(groups, d.code, d.button, d.name, QString::fromLatin1(d.hint), QString::fromLatin1(d.table),
                                 QString::fromLatin1(d.key), QString::fromLatin1(d.nameField), QString());
        // Refers to the dialog's own member, not to the table entry, so the label set next stays
        // with the field after this method returns.
        CodeTableField& f = *d.field;
        f.label = new QLabel(groups);
        // r counts from 0 and the object names from 1: the first row, r = 0, becomes lbl_group1.
        f.label->setObjectName(QStringLiteral("lbl_group") + QString::number(r + 1));
        groupGrid->addWidget(f.label, r, 0);
        auto* box = new QHBoxLayout;
        box->addWidget(f.code);
        box->addWidget(f.button);
        box->addWidget(f.name, 1);
        groupGrid->addLayout(box, r, 1);
        ++r;
    }
    groupGrid->setRowStretch(r, 1);
    // The captions of groups 4 to 6 are fixed here. Those of groups 1 to 3 stay empty until
    // FormCreate reads them from the parameters.
    kode_group4.label->setText(QStringLiteral("Funding Officer"));
    kode_group5.label->setText(QStringLiteral("Mitra Deposito"));
    kode_group6.label->setText(QStringLiteral("Sumber Aplikasi"));
    // Group 2 is hidden, not left out: its controls still exist and can hold a code, so code that
    // reads or fills them works without a null check.
    for (QWidget* w : std::initializer_list<QWidget*>{kode_group2.code, kode_group2.button, kode_group2.name, kode_group2.label})
        w->hide();
    // Makes groups 4 and 6 required, each with its name box, so that a code without a looked-up
    // name does not count as complete. Group 5 is left out because applyGroup6Rule decides on it.
    for (QWidget* w : std::initializer_list<QWidget*>{kode_group4.code, kode_group4.name, kode_group6.code, kode_group6.name})
        setTag(w, 1);
    OnExit(kode_group1.code, [this] { kode_group1Exit(); });
    OnExit(kode_group2.code, [this] { kode_group2Exit(); });
    OnExit(kode_group3.code, [this] { kode_group3Exit(); });
    OnExit(kode_group4.code, [this] { kode_group4Exit(); });
    OnExit(kode_group5.code, [this] { kode_group5Exit(); });
    OnExit(kode_group6.code, [this] { kode_group6Exit(); });

    auto* apolo = new QGroupBox(QStringLiteral("APOLO"), p);
    auto* apoloGrid = new QGridLayout(apolo);
    // Each entry ties a regulator field to its code table, says whether it starts as required, and
    // names the method to run when the field is left.
    const struct {
        RegulatorField* field;
        const char* name;
        const char* label;
        const char* hint;
        const savingsui::RegulatorTable* table;
        bool required;
        bool (Tfr_EntryMasterDataDeposito::*exit)();
    } codes[] = {
        {&sandi_gol_nasabah, "sandi_gol_nasabah", "Golongan Nasabah", "Golongan Nasabah", &savingsui::kGolPihakLawan, true,
         &Tfr_EntryMasterDataDeposito::sandi_gol_nasabahExit},
        {&sandi_hub_dengan_bank, "sandi_hub_dengan_bank", "Hubungan dengan Bank", "Hubungan dengan Bank", &savingsui::kHubDenganBank,
         true, &Tfr_EntryMasterDataDeposito::sandi_hub_dengan_bankExit},
        {&sandi_kota_kab, "sandi_kota_kab", "Lokasi Nasabah", "Sandi Kab./Kota Lokasi Nasabah", &savingsui::kKotaKab, true,
         &Tfr_EntryMasterDataDeposito::sandi_kota_kabExit},
        {&sandi_alasan_diblokir, "sandi_alasan_diblokir", "Alasan Diblokir", "Alasan Diblokir", &savingsui::kAlasanBlokir, false,
         &Tfr_EntryMasterDataDeposito::sandi_alasan_diblokirExit},
        {&sandi_jenis_bank, "sandi_jenis_bank", "Jenis Bank", "Sandi Jenis Bank", &savingsui::kGolPihakLawan, false,
         &Tfr_EntryMasterDataDeposito::sandi_jenis_bankExit},
        {&sandi_bank, "sandi_bank", "Bank", "Sandi Bank", &savingsui::kSandiBank, false, &Tfr_EntryMasterDataDeposito::sandi_bankExit},
    };
    r = 0;
    for (const auto& c : codes) {
        // For sandi_bank the name box becomes nm_sandi_bank and the button bt_sandi_bank. Both
        // arrays are named variables because the call below receives pointers into their data,
        // which must outlive it.
        const QByteArray nameBox = QByteArray("nm_") + c.name;
        const QByteArray pick = QByteArray("bt_") + c.name;
        const savingsui::CodeField made =
            savingsui::MakeCodeField(apolo, c.name, nameBox.constData(), pick.constData(), QString::fromLatin1(c.hint));
        KeepUpperCase(made.code);
        *c.field = RegulatorField{made.code, made.pick, made.name, *c.table};
        RegulatorField& f = *c.field;
        f.code->setFixedWidth(60);
        f.name->setMinimumWidth(180);
        // Customer group, relationship and district start as required. The block reason and the
        // two bank codes do not; chk_ABPClick changes this for the bank codes and the customer
        // group.
        if (c.required)
            setTag(f.code, 1);
        apoloGrid->addWidget(new QLabel(QString::fromLatin1(c.label), apolo), r, 0);
        auto* box = new QHBoxLayout;
        box->addWidget(f.code);
        box->addWidget(f.button);
        box->addWidget(f.name, 1);
        apoloGrid->addLayout(box, r, 1);
        ++r;
        // The member pointer is copied into the lambda because the table of entries is local and
        // is gone by the time the field is left.
        OnExit(f.code, [this, exit = c.exit] { (this->*exit)(); });
        // Capturing f by reference holds, since it is bound to a member of the dialog and not to
        // the local table or the loop variable.
        connect(f.button, &QToolButton::clicked, this, [this, &f] { pickRegulator(f); });
    }
    apoloGrid->setRowStretch(r, 1);
    // Bank type and bank apply only to a deposit of another bank, so they stay disabled until
    // chk_ABP is ticked.
    for (const RegulatorField* f : {&sandi_jenis_bank, &sandi_bank}) {
        f->code->setEnabled(false);
        f->button->setEnabled(false);
    }

    auto* layout = new QHBoxLayout(p);
    layout->addWidget(groups, 1);
    layout->addWidget(apolo, 1);
}

void Tfr_EntryMasterDataDeposito::FormCreate()
{
    Tfr_template::FormCreate();
    if (!cb_verifikasi)
        return;  // the base constructor's run, before the controls exist
    // This flag lives outside the dialog and makes bt_saveClick bypass most checks. Clearing it
    // here keeps an earlier skip from reaching a new entry; code that wants the skip must set it
    // after the dialog is built.
    DepositEntrySkipChecks = false;
    // When the integration code follows the product, cb_produkClick fills it, so typing and
    // picking are both shut off here. The same parameter is read in both places and the two must
    // agree.
    const bool integrationFollowsProduct =
        GetParam(QStringLiteral("DEP_KODE_INTEGRASI_KODE_PRODUK"), kYes) == kYes;
    kode_integrasi.code->setReadOnly(integrationFollowsProduct);
    kode_integrasi.button->setEnabled(!integrationFollowsProduct);
    // Each site can name the first three groups itself; the second argument is the caption used
    // when no name is set.
    kode_group1.label->setText(GetParam(QStringLiteral("NAMA_DEP_KODE_GROUP1"), QStringLiteral("Dep Kode Group 1")));
    kode_group2.label->setText(GetParam(QStringLiteral("NAMA_DEP_KODE_GROUP2"), QStringLiteral("Dep Kode Group 2")));
    kode_group3.label->setText(GetParam(QStringLiteral("NAMA_DEP_KODE_GROUP3"), QStringLiteral("Dep Kode Group 3")));
    for (int i = 0; i < 6; ++i) {
        CodeTableField* g[] = {&kode_group1, &kode_group2, &kode_group3, &kode_group4, &kode_group5, &kode_group6};
        const QString n = QString::number(i + 1);
        g[i]->noun = GetParam(QStringLiteral("NAMA_DEP_KODE_GROUP") + n, QStringLiteral("Dep Kode Group ") + n);
    }
    // Entries are dated by the system date of the application. The workstation's clock is used
    // only while no valid system date is set.
    const QDate today = SystemDate.isValid() ? SystemDate : QDate::currentDate();
    // tgl_jt_tempo comes last on purpose of order: changing the value date recomputes the due date
    // through its signal, and this loop then leaves it at today. The first real due date comes
    // with the term.
    for (QDateEdit* d : {tgl_register, tgl_valuta, tgl_jt_tempo})
        d->setDate(today);
}

// Opens on the account tab even if another tab was current when the dialog was last shown.
void Tfr_EntryMasterDataDeposito::FormShow() { PageControl1->setCurrentWidget(tab_rekening_deposito); }

void Tfr_EntryMasterDataDeposito::markChanged()
{
    // Tag 2 is final. An exit handler or a signal that arrives after the save must not turn it
    // back into 1, or the saved entry would look like one with open changes.
    if (Tag() != 2)
        setTag(1);
}

// Runs for a choice in the four option boxes connected in buildAccountPage, not for the
// integration code.
void Tfr_EntryMasterDataDeposito::cb_integrasiClick() { markChanged(); }

// ------------------------------------------------------------ code fields

bool Tfr_EntryMasterDataDeposito::codeExit(const CodeTableField& f)
{
    // An empty code is accepted here, since a field may be left blank on the way; whether it has
    // to be filled is decided at save by CheckRequiredFields.
    const QString code = f.code->text().trimmed();
    if (!code.isEmpty()) {
        // arg() with several strings replaces the places in one pass, so a typed code that
        // contains %1 or %2 is not expanded a second time. The typed value goes through QuotedStr;
        // table and column names come from the field record.
        if (GetSQLValue(QStringLiteral("SELECT COUNT(*) AS hasil FROM %1.%2 WHERE %3=%4")
                            .arg(DbName, f.table, f.keyField, QuotedStr(code)))
            == QStringLiteral("0")) {
            // The message is built from the tooltip, so the hint given in makeCodeField is also
            // the wording the user reads here.
            ShowMsg(2, f.code->toolTip() + QStringLiteral(" tersebut tidak ada"));
            // The check can also be run from code while the dialog is not visible, and a disabled
            // box cannot take the focus.
            if (isVisible() && f.code->isEnabled())
                f.code->setFocus();
            return false;
        }
        // Reached only for a code that exists, so the name box is not overwritten by a failed
        // lookup.
        f.name->setText(LookupText(DbName + u'.' + f.table, f.keyField, code, f.nameField));
    }
    markChanged();
    return true;
}

bool Tfr_EntryMasterDataDeposito::kode_produkExit()
{
    // Defaults are loaded only for a product that exists. They replace the rate, tax and term now
    // in the boxes, including values typed by hand.
    if (!codeExit(kode_produk))
        return false;
    cb_produkClick();
    return true;
}

bool Tfr_EntryMasterDataDeposito::kode_kantorExit()
{
    // The office code is one of the inputs of the account number, so a new office needs a new
    // proposal. This goes through cb_produkClick and so reloads the product's defaults too.
    if (!codeExit(kode_kantor))
        return false;
    cb_produkClick();
    return true;
}

bool Tfr_EntryMasterDataDeposito::kode_group6Exit()
{
    const bool ok = codeExit(kode_group6);
    // Applied whether or not the code was found, because the rule looks at the text in the box.
    // Leaving it out on failure would keep the requirement of the earlier code.
    applyGroup6Rule();
    return ok;
}

void Tfr_EntryMasterDataDeposito::applyGroup6Rule()
{
    // Applications brought in by a deposit mediator name the mediator.
    const bool mediator = kode_group6.code->text().trimmed() == u"003";
    // "003" makes code and name of group 5 required; another text, an empty one or "3" without the
    // zeros included, lifts the requirement again.
    entryui::SetRequired(kode_group5.code, mediator);
    entryui::SetRequired(kode_group5.name, mediator);
}

void Tfr_EntryMasterDataDeposito::pickCode(const CodeTableField& f)
{
    auto picker = std::make_unique<Tfr_TemplateMasterData>(this);
    picker->setWindowTitle(QStringLiteral("Data Master ") + f.noun);
    // The list is opened for choosing only, so adding and editing master rows are hidden and the
    // choose button is shown.
    picker->bt_tambah->hide();
    picker->bt_edit->hide();
    picker->bt_pilih->show();
    // The picker gets its table, columns, caption and order through these shared variables. They
    // must be set anew before it is shown, because they still hold the values of the last pick.
    PickTable = DbName + u'.' + f.table;
    PickKeyField = f.keyField;
    PickNameField = f.nameField;
    PickActiveField = QStringLiteral("flg_aktif");
    PickCaption = QStringLiteral("Nama ") + f.noun;
    PickOrder = f.keyField + QStringLiteral(" DESC");
    // Starts at 0 so that a 2 after closing can only come from this run.
    picker->setTag(0);
    const bool group = f.label != nullptr;
    if (!IsBlank(f.code->text()) && (!group || !IsBlank(f.name->text()))) {
        // The picker searches only once it is shown and its list is set up.
        picker->show();
        // Starts the search with the code already in the box, trimmed as in codeExit.
        picker->txt_search->setText(f.code->text().trimmed());
        picker->txt_searchChange();
    }
    ExecModal(*picker);
    // Only Tag 2 means that a row was chosen. Closing the list in another way leaves code, name
    // and change state as they were.
    if (picker->Tag() != 2)
        return;
    f.code->setText(picker->MyQMasterData.text(QStringLiteral("kode")));
    f.name->setText(picker->MyQMasterData.text(QStringLiteral("nama")));
    // setText does not run the exit handlers, so what they do after a valid product, office or
    // group 6 code is repeated here. The fields are told apart by their code box, since f may be a
    // copy of the member.
    if (f.code == kode_produk.code || f.code == kode_kantor.code)
        cb_produkClick();
    if (f.code == kode_group6.code)
        applyGroup6Rule();
    markChanged();
}

bool Tfr_EntryMasterDataDeposito::regulatorExit(const RegulatorField& f)
{
    // Code and table come from the field record, so one method serves the six regulator codes; the
    // result is that of the shared check.
    return savingsui::CheckRegulatorCode(f.field(), f.table, f.code->toolTip() + QStringLiteral(" tersebut tidak ada"), this);
}

void Tfr_EntryMasterDataDeposito::pickRegulator(const RegulatorField& f)
{
    // Marks the form only when the picker reports a choice, so opening and closing the list does
    // not count as a change.
    if (savingsui::PickRegulatorCode(f.field(), f.table, this))
        markChanged();
}

// ------------------------------------------------------------ product

void Tfr_EntryMasterDataDeposito::cb_produkClick()
{
    // Loads what depends on the product: integration code, rate, tax, term and a proposed account
    // number. It runs after a valid product or office code, typed or picked. Without a product
    // there is nothing to look up, so only the change is noted.
    const QString product = kode_produk.code->text().trimmed();
    if (product.isEmpty()) {
        markChanged();
        return;
    }
    // The integration code is then the product code itself: product 01 gives integration 01. The
    // exit handler checks that it exists in dep_integrasi and fills its name; if it does not, the
    // message appears and loading goes on.
    if (GetParam(QStringLiteral("DEP_KODE_INTEGRASI_KODE_PRODUK"), kYes) == kYes) {
        kode_integrasi.code->setText(product);
        kode_integrasiExit();
    }
    // The text goes through Amount first, so the stored format is read by the same rules as other
    // amounts, and becomes a double only for the spin box.
    jml_suku_bunga->setValue(Amount::fromText(productDefault(product, "SUKU_BUNGA_DEFAULT")).toDouble());
    jml_pph->setValue(Amount::fromText(productDefault(product, "PPH_DEFAULT")).toDouble());
    // Text that is not a whole number, an empty one included, gives 0. Setting the value also
    // moves the due date when the term changes.
    jml_jangka_waktu->setValue(productDefault(product, "JKW_DEFAULT").toInt());
    // A number is proposed only while its box is enabled. With the box disabled the account keeps
    // the number it has, whatever product or office is chosen.
    if (no_rekening->isEnabled()) {
        // The number is taken on the server: two workstations proposing at
        // the same moment receive two numbers.
        try {
            // Registration date, office and product feed the template, so they should be set
            // before this runs. proposedNumber_ and the box change only if the call succeeds.
            proposedNumber_ = NextNumberFromTemplate(QStringLiteral("deposito"), QStringLiteral("no_rekening"),
                                                     QStringLiteral("DEP_TEMPLATE_NO_REKENING"), tgl_register->date(),
                                                     kode_kantor.code->text().trimmed(), product);
            no_rekening->setText(proposedNumber_);
        } catch (const zdb::DbError& e) {
            // A failed proposal is reported and not passed on: the box keeps its earlier text and
            // the rest of the product's defaults stay loaded.
            ShowMsg(2, e.message());
        }
        // With the setting at its default the number cannot be typed over. Read-only is not the
        // same as disabled here: the box still counts as a new number, which is proposed again and
        // checked at save.
        no_rekening->setReadOnly(GetSetting(QStringLiteral("DEP"), QStringLiteral("DEP_ENTRY_NO_REKENING_READ_ONLY"), kYes)
                                 == kYes);
    }
    markChanged();
}

void Tfr_EntryMasterDataDeposito::jml_jangka_waktuChange()
{
    // The spin box shows no decimals but returns a double, so the term is rounded to whole months:
    // 12.0 becomes 12. The date rule itself lives in DepositRules.
    tgl_jt_tempo->setDate(deposit::rules::MaturityDate(tgl_valuta->date(), qRound(jml_jangka_waktu->value())));
}

bool Tfr_EntryMasterDataDeposito::no_rekeningExit()
{
    // An empty number is not a duplicate and passes; a missing number is a matter for the required
    // fields at save.
    const QString number = no_rekening->text().trimmed();
    if (number.isEmpty())
        return true;
    if (GetSQLValue(QStringLiteral("SELECT COUNT(*) AS hasil FROM %1.deposito WHERE no_rekening=%2").arg(DbName, QuotedStr(number)))
        == QStringLiteral("0"))
        return true;
    // Only reports and returns false. The text stays in the box, and bt_saveClick refuses to go on
    // while the number exists.
    ShowMsg(2, QStringLiteral("No. Rekening sudah ada...!"));
    return false;
}

// ------------------------------------------------------------ customers

std::optional<Tfr_EntryMasterDataDeposito::CustomerRow> Tfr_EntryMasterDataDeposito::acceptCustomer(const QString& id,
                                                                                                   bool picked,
                                                                                                   QLineEdit* field)
{
    // Shared end of the refusals below: message, focus back to the field if it can take it, and an
    // empty result that callers read as "change nothing".
    auto refuse = [&](const QString& message, QLineEdit* focus) {
        ShowMsg(2, message);
        if (isVisible() && focus->isEnabled())
            focus->setFocus();
        return std::nullopt;
    };
    // The key is the prefix NAS followed by the customer id: id 00123 gives NAS00123. Other code
    // that locks the same customer has to build the key the same way to meet this one.
    const QString key = QStringLiteral("NAS") + id;
    // Go by the result and not by the name: false refuses the customer and shows who holds the
    // lock, true lets the check go on. It comes before the read so that a customer in use
    // elsewhere is turned away first.
    if (!IsRecordLocked(key)) {
        ShowLockHolderWarning(key);
        return std::nullopt;
    }
    // The id is bound as a parameter; the database name is inserted as text because an identifier
    // cannot be bound.
    zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                          + QStringLiteral("SELECT nama_nasabah, alamat, verifikasi, flag_backlist FROM %1.nasabah "
                                                           "WHERE nasabah_id = :id")
                                                .arg(DbName));
    q.bindValue(QStringLiteral("id"), id);
    // A database error leaves this method as an exception and is not mistaken for an unknown
    // customer.
    q.openOrThrow();
    if (q.isEmpty())
        return refuse(field->toolTip() + QStringLiteral(" tersebut tidak ada"), field);
    // Only the value 1 passes, so an empty state is refused as well. picked changes nothing but
    // the wording of the messages.
    if (q.text(QStringLiteral("verifikasi")).trimmed() != u"1")
        return refuse(picked ? QStringLiteral("Nasabah ID tersebut belum di verifikasi...!")
                             : QStringLiteral("Nasabah tersebut belum di verifikasi...!"),
                      field);
    if (q.integer(QStringLiteral("flag_backlist")) == 1)
        return refuse(picked ? QStringLiteral("Nasabah ID tersebut masuk dalam daftar hitam / black list...!")
                             : QStringLiteral("Nasabah tersebut masuk dalam daftar hitam / black list...!"),
                      field);
    // Returns the data read just now, so a picked customer shows the current name and address and
    // not those of the list.
    return CustomerRow{id, q.text(QStringLiteral("nama_nasabah")), q.text(QStringLiteral("alamat"))};
}

std::optional<Tfr_EntryMasterDataDeposito::CustomerRow> Tfr_EntryMasterDataDeposito::pickCustomer(QLineEdit* field)
{
    Tfr_DaftarNasabah picker(this);
    picker.setTag(0);
    ExecModal(picker);
    // Covers both a list closed without a choice and one with no rows, where there is no current
    // row to read.
    if (picker.Tag() != 2 || picker.MyQNasabah.isEmpty())
        return std::nullopt;
    // A picked customer goes through the same lock, verification and blacklist checks as a typed
    // one.
    return acceptCustomer(picker.MyQNasabah.text(QStringLiteral("nasabah_id")), true, field);
}

void Tfr_EntryMasterDataDeposito::nasabah_idExit()
{
    const QString id = nasabah_id->text().trimmed();
    if (id.isEmpty())
        return;
    // On refusal the message has been shown by acceptCustomer, and name and address are not
    // touched.
    const auto c = acceptCustomer(id, false, nasabah_id);
    if (!c)
        return;
    // Changing the name also refreshes the caption at the bottom through textChanged.
    nm_nasabah->setText(c->nama_nasabah);
    alamat->setText(c->alamat);
    markChanged();
    // A hit is shown here; the save holds it until it is released.
    ScreenCustomer(c->nama_nasabah, QString());
}

void Tfr_EntryMasterDataDeposito::bt_search_nasabahClick()
{
    const auto c = pickCustomer(nasabah_id);
    if (!c)
        return;
    nasabah_id->setText(c->nasabah_id);
    nm_nasabah->setText(c->nama_nasabah);
    alamat->setText(c->alamat);
    markChanged();
    // The result is ignored here as in nasabah_idExit; bt_saveClick screens the name again and
    // acts on it.
    ScreenCustomer(c->nama_nasabah, QString());
}

void Tfr_EntryMasterDataDeposito::nasabah_idChange()
{
    // With number 01.100, first holder A, type AND and second holder B the caption reads "01.100 -
    // A AND B". Without a second holder the separating blanks remain at the end.
    sLabelNoRekening->setText(no_rekening->text() + QStringLiteral(" - ") + nm_nasabah->text() + u' '
                              + cb_type_join->currentText() + u' ' + nm_nasabah2->text());
}

void Tfr_EntryMasterDataDeposito::nasabah_id2Exit()
{
    const QString id = nasabah_id2->text().trimmed();
    if (id.isEmpty())
        return;
    const auto c = acceptCustomer(id, false, nasabah_id2);
    if (!c)
        return;
    nm_nasabah2->setText(c->nama_nasabah);
    // A second holder makes sense only with a join type, so naming one makes that box required.
    // This happens after the checks, so a refused id does not add the requirement.
    setTag(cb_type_join, 1);
    markChanged();
}

void Tfr_EntryMasterDataDeposito::bt_search_nasabah2Click()
{
    const auto c = pickCustomer(nasabah_id2);
    if (!c)
        return;
    const QString& id = c->nasabah_id;
    // The main customer must come first, because the next test compares the chosen id with it.
    if (IsBlank(nasabah_id->text())) {
        ShowMsg(2, QStringLiteral("Nasabah ID Utama masih kosong...!"));
        if (isVisible())
            nasabah_id->setFocus();
        return;
    }
    // Nobody can be joint holder with themselves. The check runs before anything is written, so
    // the earlier second holder stays in place after a refusal.
    if (id == nasabah_id->text().trimmed()) {
        ShowMsg(2, QStringLiteral("Nasabah ID Join tidak boleh sama dengan Nasabah ID Utama...!"));
        if (isVisible())
            nasabah_id2->setFocus();
        return;
    }
    nasabah_id2->setText(id);
    nm_nasabah2->setText(c->nama_nasabah);
    setTag(cb_type_join, 1);
    markChanged();
}

// ------------------------------------------------------------ savings, ABP

void Tfr_EntryMasterDataDeposito::bt_search_rek_simpananClick()
{
    Tfr_DaftarTabungan picker(this);
    picker.setTag(0);
    ExecModal(picker);
    if (picker.Tag() != 2 || picker.MyQTabung.isEmpty())
        return;
    const zdb::SqlQuery& t = picker.MyQTabung;
    // The state of the savings account is tested before a field is filled; a refused pick leaves
    // the previous account standing.
    if (t.text(QStringLiteral("verifikasi")).trimmed() != u"1") {
        ShowMsg(2, QStringLiteral("Nomor Rekening tersebut belum di verifikasi...!"));
        return;
    }
    // 2 is refused as inactive and 3 as closed; other values pass.
    const int state = t.integer(QStringLiteral("status"));
    if (state == 2) {
        ShowMsg(2, QStringLiteral("Nomor Rekening tersebut sudah tidak aktif...!"));
        return;
    }
    if (state == 3) {
        ShowMsg(2, QStringLiteral("Nomor Rekening tersebut sudah ditutup...!"));
        return;
    }
    // The list row already carries the owner's data, so no further lookup is needed, unlike in
    // no_rek_simpananExit. setText does not start that handler.
    no_rek_simpanan->setText(t.text(QStringLiteral("no_rekening")));
    nm_rek_simpanan->setText(t.text(QStringLiteral("nama_nasabah")));
    alamat_rek_simpanan->setText(t.text(QStringLiteral("alamat")));
    nasabah_id_simpanan->setText(t.text(QStringLiteral("nasabah_id")));
    markChanged();
}

bool Tfr_EntryMasterDataDeposito::no_rek_simpananExit()
{
    const QString account = no_rek_simpanan->text().trimmed();
    if (account.isEmpty())
        return true;
    // The owner is looked up before the account is known to exist; the value is used only after
    // the count below has confirmed it.
    const QString owner = LookupText(DbName + QStringLiteral(".tabung"), QStringLiteral("no_rekening"), account,
                                     QStringLiteral("nasabah_id"));
    if (GetSQLValue(QStringLiteral("SELECT COUNT(*) AS hasil FROM %1.tabung WHERE no_rekening=%2").arg(DbName, QuotedStr(account)))
        == QStringLiteral("0")) {
        ShowMsg(2, no_rek_simpanan->toolTip() + QStringLiteral(" tersebut tidak ada"));
        if (isVisible())
            no_rek_simpanan->setFocus();
        return false;
    }
    nasabah_id_simpanan->setText(owner);
    // A typed number leads to the owner in two steps: tabung gives the customer id, and nasabah
    // gives the name and address for that id.
    const QString table = DbName + QStringLiteral(".nasabah");
    nm_rek_simpanan->setText(LookupText(table, QStringLiteral("nasabah_id"), owner, QStringLiteral("nama_nasabah")));
    alamat_rek_simpanan->setText(LookupText(table, QStringLiteral("nasabah_id"), owner, QStringLiteral("alamat")));
    return true;
}

void Tfr_EntryMasterDataDeposito::chk_ABPClick()
{
    // Switches the form between a deposit of another bank and one of a customer. Both branches set
    // the same group of fields, so a field added to one branch needs its counterpart in the other.
    if (chk_ABP->isChecked()) {
        // A deposit of another bank carries no interest tax and reports the
        // depositing bank instead of a customer group.
        jml_pph->setValue(0);
        entryui::SetRequired(jml_pph, false);
        entryui::SetRequired(kd_perk, true);
        // Bank type and bank are opened and made required together, since the report names the
        // depositing bank through both.
        for (const RegulatorField* f : {&sandi_jenis_bank, &sandi_bank}) {
            f->code->setEnabled(true);
            f->button->setEnabled(true);
            entryui::SetRequired(f->code, true);
        }
        // The customer group is closed, no longer required and emptied, so that a code from before
        // the tick is not kept for a bank.
        sandi_gol_nasabah.code->setEnabled(false);
        sandi_gol_nasabah.button->setEnabled(false);
        entryui::SetRequired(sandi_gol_nasabah.code, false);
        sandi_gol_nasabah.code->clear();
        sandi_gol_nasabah.name->clear();
        return;
    }
    entryui::SetRequired(jml_pph, true);
    entryui::SetRequired(kd_perk, false);
    for (const RegulatorField* f : {&sandi_jenis_bank, &sandi_bank}) {
        f->code->setEnabled(false);
        f->button->setEnabled(false);
        entryui::SetRequired(f->code, false);
    }
    sandi_gol_nasabah.code->setEnabled(true);
    sandi_gol_nasabah.button->setEnabled(true);
    entryui::SetRequired(sandi_gol_nasabah.code, true);
    // The group was emptied when the box was ticked, so the default comes back here. It is then
    // put through the handler for a typed code.
    sandi_gol_nasabah.code->setText(GetParam(QStringLiteral("DEP_APOLO_GOL_NASABAH_DEFAULT"), QStringLiteral("875")));
    sandi_gol_nasabahExit();
}

bool Tfr_EntryMasterDataDeposito::kd_perkExit()
{
    // An empty code passes here; while the box is ticked it is required and so caught at save. The
    // chart of accounts is asked only when there is a code.
    if (IsBlank(kd_perk->text()) || AccountExists(kd_perk->text().trimmed()))
        return true;
    ShowMsg(2, kd_perk->toolTip() + QStringLiteral(" tersebut tidak ada"));
    return false;
}

void Tfr_EntryMasterDataDeposito::bt_search_kd_perkClick()
{
    // The result is empty when no account was chosen, and the field then keeps its code.
    const auto picked = PickAccount(this);
    if (!picked)
        return;
    kd_perk->setText(picked->kode_perk);
    markChanged();
}

// ------------------------------------------------------------ save, close

void Tfr_EntryMasterDataDeposito::bt_saveClick()
{
    // A number that is already an account is never saved over it.
    if (no_rekening->isEnabled() && !no_rekeningExit())
        return;
    // Skips the screening and the required fields, but not the check for an existing number above,
    // which has already run.
    if (DepositEntrySkipChecks) {
        setTag(2);
        accept();
        return;
    }
    // A holder on a watch list is saved only after the hit is released at
    // both levels.
    if (ScreenCustomer(nm_nasabah->text(), QString()) && !ReleaseScreeningHit(this, nm_nasabah->text()))
        return;
    // Comes last, after the number and the screening. A failure leaves the dialog open with its
    // Tag unchanged, so the user can complete the entry and save again.
    if (!CheckRequiredFields())
        return;
    // The Tag has to be 2 before accept(), because accept() ends in done(), which asks about
    // unsaved changes according to the state of the form.
    setTag(2);
    accept();
}

void Tfr_EntryMasterDataDeposito::bt_cancelClick()
{
    // Several plain text boxes, such as the certificate number and the notes, have no handler that
    // marks the form. FieldsEdited finds such edits now, so that done() can still ask before they
    // are lost.
    if (FieldsEdited())
        markChanged();
    reject();
}

void Tfr_EntryMasterDataDeposito::done(int result)
{
    // accept() and reject() both end here, and so does the Escape key through reject(). If the
    // user chooses to keep the changes, returning without the base call leaves the dialog open.
    if (!ConfirmDiscardChanges())
        return;
    Tfr_template::done(result);
}

bool Tfr_EntryMasterDataDeposito::eventFilter(QObject* watched, QEvent* event)
{
    // F2 in a customer box opens the list that belongs to that box. Returning true consumes the
    // key; other keys and other objects go on to the base class.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2) {
        if (watched == nasabah_id) {
            bt_search_nasabahClick();
            return true;
        }
        if (watched == nasabah_id2) {
            bt_search_nasabah2Click();
            return true;
        }
    }
    return Tfr_template::eventFilter(watched, event);
}
