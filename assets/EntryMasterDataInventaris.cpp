/*
 * Collects and checks the data of one fixed asset and derives its figures as the user types; it
 * does not write the asset's row. An enabled number box marks a new asset, and only then do the
 * combo boxes propose a number and a label. Cost, life and value date feed the end date, the
 * charges and the book value, while a typed book value feeds back into the total depreciation,
 * which links the two directions. Tag carries the outcome, 1 for changed and 2 for saved, and
 * closing passes through done, which may refuse. The list queries belong to the shared data
 * module: fillLookups fills the boxes from them and the destructor closes them.
 */
#include "assets/EntryMasterDataInventaris.h"

#include "assets/AssetLists.h"
#include "assets/rules/AssetRules.h"
#include "core/DataModule.h"
#include "core/Messages.h"
#include "core/NumberTemplates.h"
#include "core/ParamTable.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/TemplateMasterData.h"
#include "core/pickers/TemplateMasterData5.h"
#include "customer/EntryWidgets.h"
#include "savings/SavingsWidgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <memory>

using namespace assets;

namespace {

// Serves both as the default of the yes/no settings read below and as the value they are compared
// with.
const QString kYes = QStringLiteral("YA");

// A read-only box beside a code, showing its name.
QLineEdit* nameBox(QWidget* parent, const char* name)
{
    QLineEdit* e = savingsui::ShownEdit(parent, name);
    e->setMinimumWidth(150);
    return e;
}

// A figure the dialog derives and shows.
QLineEdit* shownAmount(QWidget* parent, const char* name, const QString& hint = {})
{
    QLineEdit* e = savingsui::AmountEdit(parent, name, hint);
    e->setReadOnly(true);
    // With no focus policy the box is left out of the Tab order and cannot be clicked into, so the
    // user moves only between boxes that can be filled.
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

// Controls side by side in one grid cell.
QWidget* row(QWidget* parent, std::initializer_list<std::pair<QWidget*, int>> items)
{
    auto* w = new QWidget(parent);
    // A grid hands spare height to rows that may grow; a row of edits must not.
    w->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* box = new QHBoxLayout(w);
    // Without margins the inner edits line up with the plain fields in the rows above and below.
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(3);
    // Stretch 0 leaves a control at its own width and 1 lets it take the rest, so in a code,
    // button and name trio the name box grows.
    for (const auto& [widget, stretch] : items)
        box->addWidget(widget, stretch);
    return w;
}

// Takes two grid columns, the caption in `column` and the field in the next one, so the form's
// halves start at 0 and 2. `label` hands the caption back to a caller that renames it later, as
// FormCreate does for the three groups.
void addRow(QGridLayout* grid, int r, int column, const QString& caption, QWidget* field, QLabel** label = nullptr)
{
    auto* l = new QLabel(caption, field->parentWidget());
    l->setBuddy(field);
    grid->addWidget(l, r, column);
    grid->addWidget(field, r, column + 1);
    if (label)
        *label = l;
}

// The regulator codes that go with a definition; empty for a definition
// outside the seven, which leaves the list as it was.
QString regulatorCodesOf(const QString& definition)
{
    // Each value is a ready piece of a WHERE clause with its leading AND, meant for the WHERE2
    // macro in narrowRegulatorCodes. Definition "03" gives codes 130 and 131; an unlisted one such
    // as "08" gives an empty string.
    static const QHash<QString, QString> codes{
        {QStringLiteral("01"), QStringLiteral(" AND sandi IN (110,111)")}, {QStringLiteral("02"), QStringLiteral(" AND sandi IN (120,121)")},
        {QStringLiteral("03"), QStringLiteral(" AND sandi IN (130,131)")}, {QStringLiteral("04"), QStringLiteral(" AND sandi IN (140,141)")},
        {QStringLiteral("05"), QStringLiteral(" AND sandi IN (190,191)")}, {QStringLiteral("06"), QStringLiteral(" AND sandi IN (210,211)")},
        {QStringLiteral("07"), QStringLiteral(" AND sandi IN (220,221)")}};
    return codes.value(definition);
}

}  // namespace

Tfr_EntryMasterDataInventaris::Tfr_EntryMasterDataInventaris(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_EntryMasterDataInventaris"));
    setWindowTitle(QStringLiteral("Tambah / Koreksi Data"));
    // Registers the dialog as the current one; the destructor takes the pointer back.
    fr_EntryMasterDataInventaris = this;

    cb_verifikasi = entryui::Choice(this, "cb_verifikasi", {QStringLiteral("0"), QStringLiteral("1")},
                                    QStringLiteral("Status Verifikasi"));
    panel_data = new QWidget(this);
    panel_data->setObjectName(QStringLiteral("panel_data"));
    QWidget* p = panel_data;

    cb_integrasi = entryui::Lookup(p, "cb_integrasi", QStringLiteral("Kode Integrasi"), true);
    cb_kantor = entryui::Lookup(p, "cb_kantor", QStringLiteral("Kode Kantor"), true);
    no_inventaris = entryui::Edit(p, "no_inventaris", QStringLiteral("Nomor Inventaris"), true);
    nama_inventaris = entryui::Edit(p, "nama_inventaris", QStringLiteral("Nama Inventaris"), true);
    tgl_perolehan = entryui::DateBox(p, "tgl_perolehan", QStringLiteral("Tanggal Perolehan"));
    kode_inventaris = entryui::Edit(p, "kode_inventaris", QStringLiteral("Kode Inventaris"), true);
    // Not typed: proposeLabel fills it.
    kode_inventaris->setEnabled(false);
    tgl_valuta = entryui::DateBox(p, "tgl_valuta", QStringLiteral("Tanggal Valuta"));
    jml_nilai_perolehan = savingsui::AmountEdit(p, "jml_nilai_perolehan", QStringLiteral("Nilai Perolehan"));
    jml_usia_pemakaian = entryui::Number(p, "jml_usia_pemakaian", 0, QStringLiteral("Usia Pemakaian"), true);
    jml_usia_pemakaian->setMaximumWidth(90);
    tgl_habis_buku = entryui::DateBox(p, "tgl_habis_buku", QStringLiteral("Tanggal Habis Buku"));
    // Not typed either: jml_usia_pemakaianChange derives it from the value date and the life.
    tgl_habis_buku->setEnabled(false);
    cb_cost_center = entryui::Lookup(p, "cb_cost_center", QStringLiteral("Cost Center"), true);
    jml_persen_penyusutan = shownAmount(p, "jml_persen_penyusutan");
    jml_persen_penyusutan->setMaximumWidth(90);
    jml_penyusutan_bulan_ini = shownAmount(p, "jml_penyusutan_bulan_ini");
    jml_penyusutan_bulan = shownAmount(p, "jml_penyusutan_bulan");
    jml_penyusutan_tahun = shownAmount(p, "jml_penyusutan_tahun");
    jml_total_penyusutan = shownAmount(p, "jml_total_penyusutan");
    // Unlike the figures above it, the book value can be typed, for an asset taken over partly
    // depreciated. bt_saveClick then asks before it is accepted as a migration balance.
    jml_saldo_akhir = savingsui::AmountEdit(p, "jml_saldo_akhir", QStringLiteral("Silahkan dirubah jika Migrasi Saldo Awal"));
    cb_invgroup1 = entryui::Lookup(p, "cb_invgroup1");
    cb_invgroup2 = entryui::Lookup(p, "cb_invgroup2");
    cb_invgroup3 = entryui::Lookup(p, "cb_invgroup3");
    // Makes one trio of code box, picker button and name box. The members come in by reference
    // because they are assigned here, so the trio must be built before the grid below uses it.
    auto code = [p](QLineEdit*& edit, QToolButton*& button, QLineEdit*& name, const char* e, const char* b, const char* n) {
        edit = entryui::Edit(p, e, QString(), false, entryui::TextCase::Upper);
        edit->setMaxLength(10);
        edit->setMaximumWidth(90);
        button = savingsui::PickButton(p, b);
        name = nameBox(p, n);
    };
    code(jenis_inv, bt_jenis_inv, nm_jenis_inv, "jenis_inv", "bt_jenis_inv", "nm_jenis_inv");
    code(merk_inv, bt_merk_inv, nm_merk_inv, "merk_inv", "bt_merk_inv", "nm_merk_inv");
    code(type_inv, bt_type_inv, nm_type_inv, "type_inv", "bt_type_inv", "nm_type_inv");
    cb_sandi_bi = entryui::Lookup(p, "cb_sandi_bi", QStringLiteral("Sandi BI"), true);
    keterangan = entryui::Edit(p, "keterangan");
    status = savingsui::ShownEdit(p, "status");
    // Location and user are chosen through their pickers, never typed.
    kode_kantor = savingsui::ShownEdit(p, "kode_kantor");
    kode_kantor->setMaximumWidth(90);
    bt_kode_kantor = savingsui::PickButton(p, "bt_kode_kantor");
    nm_kantor = nameBox(p, "nm_kantor");
    kode_Pengguna = savingsui::ShownEdit(p, "kode_Pengguna");
    kode_Pengguna->setMaximumWidth(90);
    bt_kode_Pengguna = savingsui::PickButton(p, "bt_kode_Pengguna");
    nm_Pengguna = nameBox(p, "nm_Pengguna");
    tanggal_serah_terima = entryui::DateBox(p, "tanggal_serah_terima", QStringLiteral("Tanggal Serah Terima"));
    for (QDateEdit* d : {tgl_perolehan, tgl_valuta, tgl_habis_buku, tanggal_serah_terima})
        d->setMaximumWidth(140);
    for (QLineEdit* a : {jml_nilai_perolehan, jml_penyusutan_bulan_ini, jml_penyusutan_bulan, jml_penyusutan_tahun,
                         jml_total_penyusutan, jml_saldo_akhir})
        a->setMaximumWidth(180);

    auto* grid = new QGridLayout(p);
    grid->setContentsMargins(0, 0, 0, 0);
    // The halves count their rows separately, l for the left and r for the right, so a row can be
    // inserted in one without renumbering the other.
    int l = 0;
    addRow(grid, l++, 0, QStringLiteral("Kode Integrasi"), cb_integrasi);
    addRow(grid, l++, 0, QStringLiteral("Kode Kantor"), cb_kantor);
    addRow(grid, l++, 0, QStringLiteral("Inventaris ID"), no_inventaris);
    addRow(grid, l++, 0, QStringLiteral("Deskripsi Ringkas"), nama_inventaris);
    addRow(grid, l++, 0, QStringLiteral("Kode Label Inventaris"), kode_inventaris);
    addRow(grid, l++, 0, QStringLiteral("Jenis"), row(p, {{jenis_inv, 0}, {bt_jenis_inv, 0}, {nm_jenis_inv, 1}}));
    addRow(grid, l++, 0, QStringLiteral("Merk"), row(p, {{merk_inv, 0}, {bt_merk_inv, 0}, {nm_merk_inv, 1}}));
    addRow(grid, l++, 0, QStringLiteral("Type"), row(p, {{type_inv, 0}, {bt_type_inv, 0}, {nm_type_inv, 1}}));
    addRow(grid, l++, 0, QStringLiteral("Inv Kode Group 1"), cb_invgroup1, &lbl_invgroup1);
    addRow(grid, l++, 0, QStringLiteral("Inv Kode Group 2"), cb_invgroup2, &lbl_invgroup2);
    addRow(grid, l++, 0, QStringLiteral("Inv Kode Group 3"), cb_invgroup3, &lbl_invgroup3);
    addRow(grid, l++, 0, QStringLiteral("Sandi BI"), cb_sandi_bi);
    addRow(grid, l++, 0, QStringLiteral("Keterangan"), keterangan);
    addRow(grid, l++, 0, QStringLiteral("Status Akhir"), status);
    int r = 0;
    addRow(grid, r++, 2, QStringLiteral("Tanggal Perolehan"), tgl_perolehan);
    addRow(grid, r++, 2, QStringLiteral("Tanggal Valuta"), tgl_valuta);
    addRow(grid, r++, 2, QStringLiteral("Nilai Perolehan"), jml_nilai_perolehan);
    addRow(grid, r++, 2, QStringLiteral("Usia Pemakaian"),
           row(p, {{jml_usia_pemakaian, 0}, {new QLabel(QStringLiteral("Bulan"), p), 1}}));
    addRow(grid, r++, 2, QStringLiteral("Tanggal Habis Buku"), tgl_habis_buku);
    addRow(grid, r++, 2, QStringLiteral("Cost Center"), cb_cost_center);
    addRow(grid, r++, 2, QStringLiteral("Persen penyusutan"),
           row(p, {{jml_persen_penyusutan, 0}, {new QLabel(QStringLiteral("%"), p), 1}}));
    addRow(grid, r++, 2, QStringLiteral("Penyusutan Bulan Ini"), jml_penyusutan_bulan_ini);
    addRow(grid, r++, 2, QStringLiteral("Jumlah Penyusutan Per Bulan"), jml_penyusutan_bulan);
    addRow(grid, r++, 2, QStringLiteral("Jumlah Penyusutan Per Tahun"), jml_penyusutan_tahun);
    addRow(grid, r++, 2, QStringLiteral("Total Penyusutan"), jml_total_penyusutan);
    addRow(grid, r++, 2, QStringLiteral("Saldo Nilai Buku"), jml_saldo_akhir);
    addRow(grid, r++, 2, QStringLiteral("Lokasi "), row(p, {{kode_kantor, 0}, {bt_kode_kantor, 0}, {nm_kantor, 1}}));
    addRow(grid, r++, 2, QStringLiteral("User Pengguna"), row(p, {{kode_Pengguna, 0}, {bt_kode_Pengguna, 0}, {nm_Pengguna, 1}}));
    addRow(grid, r++, 2, QStringLiteral("Tanggal Serah Terima"), tanggal_serah_terima);
    // The first row below the longer half takes the spare height. With 14 rows on the left and 15
    // on the right that is row 15, which holds no field.
    grid->setRowStretch(std::max(l, r), 1);
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(3, 2);
    grid->setColumnMinimumWidth(1, 300);
    grid->setHorizontalSpacing(10);

    bt_save = entryui::Button(this, "bt_save", QStringLiteral("Simpan"));
    bt_cancel = entryui::Button(this, "bt_cancel", QStringLiteral("Batal"));
    auto* header = new QHBoxLayout;
    header->addStretch(1);
    header->addWidget(new QLabel(QStringLiteral("Status Verifikasi"), this));
    header->addWidget(cb_verifikasi);
    header->addWidget(new QLabel(QStringLiteral("(1:OK)"), this));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addWidget(panel_data, 1);
    layout->addLayout(ButtonRow({bt_save, bt_cancel}));
    resize(1040, 530);

    // The activated signal comes only from a choice by the user. Filling a list or selecting an
    // entry from code therefore proposes no number and uses none up.
    for (QComboBox* c : {cb_integrasi, cb_kantor, cb_invgroup1, cb_invgroup2, cb_invgroup3})
        connect(c, &QComboBox::activated, this, &Tfr_EntryMasterDataInventaris::cb_integrasiClick);
    // textEdited is sent for typing only, not for a value set from code. This keeps the cost and
    // book value handlers, which write each other's figures, from calling one another in a circle.
    connect(jml_nilai_perolehan, &QLineEdit::textEdited, this, &Tfr_EntryMasterDataInventaris::jml_usia_pemakaianChange);
    // The life and the dates do signal when set from code. Code that fills the dialog with an
    // existing asset thus sets off the recalculation and Tag 1, so anything that must stand
    // against these has to be set afterwards.
    connect(jml_usia_pemakaian, &QDoubleSpinBox::valueChanged, this, &Tfr_EntryMasterDataInventaris::jml_usia_pemakaianChange);
    connect(tgl_valuta, &QDateEdit::dateChanged, this, &Tfr_EntryMasterDataInventaris::jml_usia_pemakaianChange);
    connect(tgl_perolehan, &QDateEdit::dateChanged, this, [this] {
        jml_usia_pemakaianChange();
        // The composed label names the month and year of acquisition.
        if (no_inventaris->isEnabled() && rules::UsesComposedLabel(GetParam(QStringLiteral("SETTING_LABEL_INVENTARIS"), QString())))
            proposeLabel();
    });
    connect(jml_saldo_akhir, &QLineEdit::textEdited, this, &Tfr_EntryMasterDataInventaris::jml_saldo_akhirChange);
    OnExit(jenis_inv, [this] { jenis_invExit(); });
    OnExit(merk_inv, [this] { merk_invExit(); });
    OnExit(type_inv, [this] { type_invExit(); });
    // For an existing asset the box is disabled and the check is skipped, as it would find the
    // asset's own row and report a duplicate.
    OnExit(no_inventaris, [this] {
        if (no_inventaris->isEnabled())
            no_inventarisExit();
    });
    connect(bt_jenis_inv, &QToolButton::clicked, this, &Tfr_EntryMasterDataInventaris::bt_jenis_invClick);
    connect(bt_merk_inv, &QToolButton::clicked, this, &Tfr_EntryMasterDataInventaris::bt_merk_invClick);
    connect(bt_type_inv, &QToolButton::clicked, this, &Tfr_EntryMasterDataInventaris::bt_type_invClick);
    connect(bt_kode_kantor, &QToolButton::clicked, this, &Tfr_EntryMasterDataInventaris::bt_kode_kantorClick);
    connect(bt_kode_Pengguna, &QToolButton::clicked, this, &Tfr_EntryMasterDataInventaris::bt_kode_PenggunaClick);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_EntryMasterDataInventaris::bt_saveClick);
    connect(bt_cancel, &QPushButton::clicked, this, &Tfr_EntryMasterDataInventaris::bt_cancelClick);
    // Comes last because it writes captions and lists into the controls made above.
    FormCreate();
}

Tfr_EntryMasterDataInventaris::~Tfr_EntryMasterDataInventaris()
{
    // The data module's lists are closed with the dialog, so the next one
    // reads them afresh.
    if (dm_qln1)
        for (zdb::SqlQuery* q : {&dm_qln1->MyQInvIntegrasi, &dm_qln1->MyQkode_kantor, &dm_qln1->MyQInvGroup1, &dm_qln1->MyQInvGroup2,
                                 &dm_qln1->MyQInvGroup3, &dm_qln1->MyQInvSandiBI})
            q->close();
    // Cleared only if it still points here, so a dialog opened in the meantime keeps its
    // registration.
    if (fr_EntryMasterDataInventaris == this)
        fr_EntryMasterDataInventaris = nullptr;
}

void Tfr_EntryMasterDataInventaris::FormCreate()
{
    Tfr_template::FormCreate();
    if (!cb_sandi_bi)
        return;  // the base constructor's run, before the controls exist
    // Without a connection the captions given in the constructor stay and the lists remain empty.
    if (!MainConnectionUp())
        return;
    // The group captions are configurable; a missing setting falls back to the text the
    // constructor used. The tooltips are then copied from the labels so that both show the same
    // name.
    lbl_invgroup1->setText(GetParam(QStringLiteral("NAMA_INV_KODE_GROUP1"), QStringLiteral("Inv Kode Group 1")));
    lbl_invgroup2->setText(GetParam(QStringLiteral("NAMA_INV_KODE_GROUP2"), QStringLiteral("Inv Kode Group 2")));
    lbl_invgroup3->setText(GetParam(QStringLiteral("NAMA_INV_KODE_GROUP3"), QStringLiteral("Inv Kode Group 3")));
    for (auto [box, label] : {std::pair{cb_invgroup1, lbl_invgroup1}, std::pair{cb_invgroup2, lbl_invgroup2},
                              std::pair{cb_invgroup3, lbl_invgroup3}})
        box->setToolTip(label->text());
    fillLookups();
}

void Tfr_EntryMasterDataInventaris::fillLookups()
{
    // Must come before the dereference below, since dm_qln1 may still be null when the dialog is
    // the first to need it.
    CreateDataModule();
    Tdm_qln1& dm = *dm_qln1;
    // Users outside head office's groups see the offices of their branch
    // only; the "HO" row of the cost centres stays.
    const bool allOffices = SeesAllOffices(QStringLiteral("IT;ACCOUNTING;PUSAT"));
    // The macro holds the whole WHERE clause, so an empty text lifts an earlier restriction from
    // the shared query. It has to be set on every fill, because the query outlives the dialog.
    dm.MyQkode_kantor.setMacro(QStringLiteral("WHERE"),
                               allOffices ? QString() : QStringLiteral("WHERE kode_cabang=") + QuotedStr(LoginKodeCabang));
    dm.MyQInvSandiBI.setMacro(QStringLiteral("KODE_KANTOR"), QuotedStr(GetBranchOfOffice(LoginKodeKantor)));
    // This query is local and ends with the function, whereas the other six belong to the data
    // module and are closed by the destructor.
    zdb::SqlQuery costCentres(MainConnection(), CostCentreListSql(allOffices));
    try {
        const std::pair<QComboBox*, zdb::SqlQuery*> lists[] = {
            {cb_integrasi, &dm.MyQInvIntegrasi}, {cb_kantor, &dm.MyQkode_kantor}, {cb_cost_center, &costCentres},
            {cb_invgroup1, &dm.MyQInvGroup1},    {cb_invgroup2, &dm.MyQInvGroup2}, {cb_invgroup3, &dm.MyQInvGroup3},
            {cb_sandi_bi, &dm.MyQInvSandiBI}};
        // One failure ends the whole loop: if the cost centres cannot be read, the three group
        // lists and cb_sandi_bi, which come later, are not filled either.
        for (const auto& [box, query] : lists) {
            // A query still open from earlier use would keep its old rows; closing it makes the
            // fill run with the macros just set.
            query->close();
            entryui::FillLookup(box, *query);
        }
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// ------------------------------------------------------------ figures

Amount Tfr_EntryMasterDataInventaris::cost() const { return savingsui::AmountOf(jml_nilai_perolehan); }
Amount Tfr_EntryMasterDataInventaris::bookValue() const { return savingsui::AmountOf(jml_saldo_akhir); }
Amount Tfr_EntryMasterDataInventaris::totalDepreciation() const { return savingsui::AmountOf(jml_total_penyusutan); }
void Tfr_EntryMasterDataInventaris::setAmount(QLineEdit* field, Amount value) { savingsui::SetAmount(field, value); }

// Switches cost and book value together. The read-only state of the book value is also what
// bt_saveClick tests before asking about a migration balance, so this call decides whether that
// question can appear.
void Tfr_EntryMasterDataInventaris::setAmountsEditable(bool editable)
{
    for (QLineEdit* e : {jml_nilai_perolehan, jml_saldo_akhir}) {
        e->setReadOnly(!editable);
        e->setFocusPolicy(editable ? Qt::StrongFocus : Qt::NoFocus);
    }
}

// Tag 2 is never lowered to 1, so a change signal arriving after the save does not turn a saved
// dialog back into one with pending changes.
void Tfr_EntryMasterDataInventaris::markChanged()
{
    if (Tag() != 2)
        setTag(1);
}

// Total depreciation is an input here, not a result, so a typed book value survives a
// recalculation. With cost 12,000,000 and book value typed as 9,000,000 the total is 3,000,000: a
// new life leaves 9,000,000, and raising the cost to 15,000,000 gives 12,000,000.
void Tfr_EntryMasterDataInventaris::jml_usia_pemakaianChange()
{
    // The spin box returns a double, while the rules take the life as a whole number of months.
    const int life = qRound(jml_usia_pemakaian->value());
    // The end date counts from the value date, not from the acquisition date. Where the two
    // settings are missing, "YA" and "16" are used.
    tgl_habis_buku->setDate(rules::EndOfLifeDate(tgl_valuta->date(), life,
                                                 GetParam(QStringLiteral("INV_SETTING_AMORTISASI_ADVANCE"), kYes),
                                                 GetParam(QStringLiteral("INV_SETTING_TGL_AMORTISASI_ADVANCE"), QStringLiteral("16"))));
    const Amount monthly = rules::MonthlyCharge(cost(), life);
    setAmount(jml_penyusutan_bulan, monthly);
    setAmount(jml_penyusutan_tahun, rules::YearlyCharge(monthly));
    setAmount(jml_saldo_akhir, cost() - totalDepreciation());
    markChanged();
}

// The reverse of the last step of jml_usia_pemakaianChange: the difference between cost and book
// value is kept as total depreciation. Without a positive cost the total is left alone, since a
// typed 500 against a cost of 0 would make it -500.
void Tfr_EntryMasterDataInventaris::jml_saldo_akhirChange()
{
    if (cost() > Amount())
        setAmount(jml_total_penyusutan, cost() - bookValue());
    markChanged();
}

// ------------------------------------------------------------ number and label

void Tfr_EntryMasterDataInventaris::cb_integrasiClick()
{
    // Shared by the definition, office and group boxes, so it also runs when only a group changes.
    // Nothing is proposed until a definition is chosen. The number comes before the label, because
    // a composed label contains it.
    if (!entryui::KeyOf(cb_integrasi).isEmpty()) {
        const bool isNew = no_inventaris->isEnabled();
        if (isNew)
            proposeNumber(false);
        narrowRegulatorCodes();
        if (isNew)
            proposeLabel();
    }
    markChanged();
}

// Does nothing without an office. `fresh` takes a new number even when the office has not changed.
void Tfr_EntryMasterDataInventaris::proposeNumber(bool fresh)
{
    const QString office = entryui::KeyOf(cb_kantor);
    if (office.isEmpty())
        return;
    // A number taken from the template is kept while the office stays: the
    // definition and the groups do not change its shape, and every take
    // uses a number up.
    if (fresh || office != proposedFor_ || proposedNumber_.isEmpty()) {
        // Only the last office is remembered. Choosing 001, then 002, then 001 again takes three
        // numbers, while changing a group under 001 takes none.
        try {
            proposedNumber_ = NextNumberFromTemplate(QStringLiteral("inventaris"), QStringLiteral("inventaris_id"),
                                                     QStringLiteral("INV_TEMPLATE_NO_REKENING"), SystemDate, office, QString());
            proposedFor_ = office;
        } catch (const zdb::DbError& e) {
            // After a failure the number, its office and the box keep their former values, so the
            // next choice in a combo box tries again.
            ShowMsg(2, e.message());
            return;
        }
    }
    no_inventaris->setText(proposedNumber_);
    // The number can be typed over only if the setting holds something other than "YA";
    // no_inventarisExit then guards against one already in use.
    no_inventaris->setReadOnly(GetParam(QStringLiteral("INV_ENTRY_NO_INVENTARIS_READ_ONLY"), kYes) == kYes);
}

// Gives up the proposed number for the next one. A composed label follows it, but a label taken
// from its own template is kept while the office stays the same.
void Tfr_EntryMasterDataInventaris::proposeNumberAgain()
{
    proposeNumber(true);
    proposeLabel();
}

// The label comes from one of two sources, chosen by a setting: composed from the form's own
// fields, or taken from a number template.
void Tfr_EntryMasterDataInventaris::proposeLabel()
{
    const QString office = entryui::KeyOf(cb_kantor);
    if (rules::UsesComposedLabel(GetParam(QStringLiteral("SETTING_LABEL_INVENTARIS"), QString()))) {
        // Composing uses up no number, so it is simply redone whenever a part changes, even before
        // an office is chosen. It reads the number box, which must therefore already hold the new
        // number.
        kode_inventaris->setText(rules::ComposedLabel(office, entryui::KeyOf(cb_invgroup1), entryui::KeyOf(cb_invgroup2),
                                                      entryui::KeyOf(cb_invgroup3), tgl_perolehan->date(),
                                                      no_inventaris->text().trimmed()));
        return;
    }
    if (office.isEmpty())
        return;
    // The same rule as in proposeNumber, with its own memory of text and office: a label is taken
    // again only when the office changes or none has been obtained yet.
    if (office != labelProposedFor_ || proposedLabel_.isEmpty()) {
        try {
            proposedLabel_ = NextNumberFromTemplate(QStringLiteral("inventaris"), QStringLiteral("kode_inventaris"),
                                                    QStringLiteral("INV_TEMPLATE_LABEL"), SystemDate, office, QString());
            labelProposedFor_ = office;
        } catch (const zdb::DbError& e) {
            ShowMsg(2, e.message());
            return;
        }
    }
    kode_inventaris->setText(proposedLabel_);
}

void Tfr_EntryMasterDataInventaris::narrowRegulatorCodes()
{
    zdb::SqlQuery& q = dm_qln1->MyQInvSandiBI;
    const QString codes = regulatorCodesOf(entryui::KeyOf(cb_integrasi));
    // WHERE2 keeps its last value for a definition outside the table: choosing "02" and then "08"
    // still lists 120 and 121.
    if (!codes.isEmpty())
        q.setMacro(QStringLiteral("WHERE2"), codes);
    q.setMacro(QStringLiteral("KODE_KANTOR"), QuotedStr(GetBranchOfOffice(LoginKodeKantor)));
    // The open query holds the rows of the previous definition; it has to be closed for the new
    // macros to take effect.
    q.close();
    try {
        entryui::FillLookup(cb_sandi_bi, q);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// ------------------------------------------------------------ code look-ups

void Tfr_EntryMasterDataInventaris::lookUpCodeName(QLineEdit* code, QLineEdit* name, const QString& table, const QString& keyField)
{
    // A code that is not in its table shows no name and is not refused.
    name->setText(IsBlank(code->text()) ? QString()
                                        : LookupText(DbName + u'.' + table, keyField, code->text().trimmed(), QStringLiteral("nama")));
}

// The three exits differ only in the table and its key column. A blank code clears the name beside
// it, so no name is left from an earlier code.
void Tfr_EntryMasterDataInventaris::jenis_invExit() { lookUpCodeName(jenis_inv, nm_jenis_inv, QStringLiteral("inv_jenis"), QStringLiteral("jenis_id")); }
void Tfr_EntryMasterDataInventaris::merk_invExit() { lookUpCodeName(merk_inv, nm_merk_inv, QStringLiteral("inv_merk"), QStringLiteral("merk_id")); }
void Tfr_EntryMasterDataInventaris::type_invExit() { lookUpCodeName(type_inv, nm_type_inv, QStringLiteral("inv_type"), QStringLiteral("type_id")); }

// Returns false only for an office that does not exist, and then leaves the name as it was. A
// blank code passes.
bool Tfr_EntryMasterDataInventaris::kode_kantorExit()
{
    const QString code = kode_kantor->text().trimmed();
    if (code.isEmpty())
        return true;
    // "*" means all offices together and is answered before the query, which looks for a real
    // office code.
    if (code == u"*") {
        nm_kantor->setText(QStringLiteral("Konsolidasi"));
        return true;
    }
    if (GetSQLValue(QStringLiteral("SELECT COUNT(*) AS hasil FROM %1.app_kode_kantor WHERE kode_kantor=%2").arg(DbName, QuotedStr(code)))
        == QStringLiteral("0")) {
        ShowMsg(2, kode_kantor->toolTip() + QStringLiteral(" tersebut tidak ada"));
        // Focus is moved only while the dialog is on screen, so the check can also run before it
        // is shown.
        if (isVisible())
            kode_kantor->setFocus();
        return false;
    }
    nm_kantor->setText(GetOfficeName(code));
    return true;
}

// Follows the pattern of kode_kantorExit for the employee number: blank passes, an unknown one
// returns false, a known one refreshes the name.
bool Tfr_EntryMasterDataInventaris::kode_PenggunaExit()
{
    const QString nik = kode_Pengguna->text().trimmed();
    if (nik.isEmpty())
        return true;
    // The backticks make sure that user is read as a table name, since it is also an SQL keyword.
    if (GetSQLValue(QStringLiteral("SELECT COUNT(*) AS hasil FROM %1.`user` WHERE nik=%2").arg(DbName, QuotedStr(nik)))
        == QStringLiteral("0")) {
        ShowMsg(2, kode_Pengguna->toolTip() + QStringLiteral(" tersebut tidak ada"));
        if (isVisible())
            kode_Pengguna->setFocus();
        return false;
    }
    nm_Pengguna->setText(LookupText(DbName + QStringLiteral(".`user`"), QStringLiteral("nik"), nik, QStringLiteral("nama")));
    return true;
}

// Unlike the code look-ups this one can block: bt_saveClick stops when it returns false. A blank
// number passes here and is left to the check of required fields.
bool Tfr_EntryMasterDataInventaris::no_inventarisExit()
{
    const QString number = no_inventaris->text().trimmed();
    if (number.isEmpty())
        return true;
    if (GetSQLValue(QStringLiteral("SELECT COUNT(*) AS hasil FROM %1.inventaris WHERE inventaris_id=%2").arg(DbName, QuotedStr(number)))
        == QStringLiteral("0"))
        return true;
    ShowMsg(2, QStringLiteral("Nomor Inventaris sudah ada...!"));
    if (isVisible())
        no_inventaris->setFocus();
    return false;
}

// ------------------------------------------------------------ pickers

void Tfr_EntryMasterDataInventaris::pickCode(QLineEdit* code, QLineEdit* name, const QString& settingKey, const QString& noun,
                                             const QString& table, const QString& keyField)
{
    const QString caption = GetParam(settingKey, noun);
    // The picker is a child of the dialog, but the unique_ptr deletes it on return; otherwise each
    // use would leave one more picker alive until the dialog closes.
    auto picker = std::make_unique<Tfr_TemplateMasterData>(this);
    picker->setWindowTitle(QStringLiteral("Data Master ") + caption);
    picker->bt_tambah->hide();
    picker->bt_edit->hide();
    picker->bt_pilih->show();
    // The Pick variables are globals through which the picker gets its table and columns. They
    // must be set before it is shown or run, and every caller has to set its own.
    PickTable = DbName + u'.' + table;
    PickKeyField = keyField;
    PickNameField = QStringLiteral("nama");
    PickActiveField = QStringLiteral("flg_aktif");
    PickCaption = QStringLiteral("Nama ") + caption;
    PickOrder = keyField + QStringLiteral(" DESC");
    // Starts from 0 so that a Tag of 2 after the modal run can only mean that a row was chosen.
    picker->setTag(0);
    if (!IsBlank(code->text())) {
        // The picker searches only once it is shown and its list is set up.
        picker->show();
        picker->txt_search->setText(code->text().trimmed());
        picker->txt_searchChange();
    }
    ExecModal(*picker);
    if (picker->Tag() != 2)
        return;
    // The chosen row is read from the picker's own query, so this has to happen before the picker
    // is destroyed. The columns are called kode and nama whatever the table calls them.
    code->setText(picker->MyQMasterData.text(QStringLiteral("kode")));
    name->setText(picker->MyQMasterData.text(QStringLiteral("nama")));
    markChanged();
}

void Tfr_EntryMasterDataInventaris::bt_jenis_invClick()
{
    pickCode(jenis_inv, nm_jenis_inv, QStringLiteral("NAMA_INV_JENIS"), QStringLiteral("Jenis Inventaris"), QStringLiteral("inv_jenis"),
             QStringLiteral("jenis_id"));
}

void Tfr_EntryMasterDataInventaris::bt_merk_invClick()
{
    pickCode(merk_inv, nm_merk_inv, QStringLiteral("NAMA_INV_MERK"), QStringLiteral("Merk Inventaris"), QStringLiteral("inv_merk"),
             QStringLiteral("merk_id"));
}

void Tfr_EntryMasterDataInventaris::bt_type_invClick()
{
    pickCode(type_inv, nm_type_inv, QStringLiteral("NAMA_INV_TYPE"), QStringLiteral("Type Inventaris"), QStringLiteral("inv_type"),
             QStringLiteral("type_id"));
}

void Tfr_EntryMasterDataInventaris::bt_kode_kantorClick()
{
    // This global applies to a single run of the picker. It is reset straight after ExecModal,
    // before the early return, so that cancelling does not leave it on for the next picker.
    MasterDataWithHeadOffice = true;
    auto picker = std::make_unique<Tfr_TemplateMasterData>(this);
    picker->setWindowTitle(QStringLiteral("Data Master Kode Kantor"));
    picker->bt_tambah->hide();
    picker->bt_edit->hide();
    picker->bt_pilih->show();
    PickTable = DbName + QStringLiteral(".app_kode_kantor");
    PickKeyField = QStringLiteral("kode_kantor");
    PickNameField = QStringLiteral("nama_kantor");
    PickCaption = QStringLiteral("Nama Kantor");
    PickOrder = QStringLiteral("kode_kantor DESC");
    // The same restriction as in fillLookups: users outside the named groups can choose only
    // offices of their own branch. The text starts with AND because it is added to an existing
    // condition.
    if (!SeesAllOffices(QStringLiteral("IT;ACCOUNTING;PUSAT")))
        PickWhere = QStringLiteral(" AND kode_cabang=") + QuotedStr(LoginKodeCabang);
    picker->setTag(0);
    ExecModal(*picker);
    MasterDataWithHeadOffice = false;
    if (picker->Tag() != 2)
        return;
    kode_kantor->setText(picker->MyQMasterData.text(QStringLiteral("kode")));
    nm_kantor->setText(picker->MyQMasterData.text(QStringLiteral("nama")));
    markChanged();
}

void Tfr_EntryMasterDataInventaris::bt_kode_PenggunaClick()
{
    auto picker = std::make_unique<Tfr_TemplateMasterData5>(this);
    picker->setWindowTitle(QStringLiteral("Data Master Daftar Karyawan"));
    picker->bt_tambah->hide();
    picker->bt_edit->hide();
    picker->bt_pilih->show();
    picker->chk_filter_aktif->setChecked(false);
    // This picker is another class with its own set of Pick5 variables, so the values left by the
    // other pickers play no part here.
    Pick5Table = DbName + QStringLiteral(".`user`");
    Pick5KeyField = QStringLiteral("nik");
    Pick5NameField = QStringLiteral("nama");
    Pick5Caption = QStringLiteral("Nama Karyawan");
    picker->DbGrid1->setTitle(0, QStringLiteral("NIK"));
    picker->setTag(0);
    ExecModal(*picker);
    if (picker->Tag() != 2)
        return;
    kode_Pengguna->setText(picker->MyQMasterData.text(QStringLiteral("kode")));
    nm_Pengguna->setText(picker->MyQMasterData.text(QStringLiteral("nama")));
    markChanged();
}

// ------------------------------------------------------------ save and close

void Tfr_EntryMasterDataInventaris::bt_saveClick()
{
    // The checks run from the number to the required fields, and each stops the save with the
    // dialog still open. The number is tested again because leaving the box only warns. The
    // migration question needs a cost above the book value: 12,000,000 against 9,000,000 asks,
    // equal amounts do not.
    if (no_inventaris->isEnabled() && !no_inventarisExit())
        return;
    // The rule returns a text only when it refuses the pair of cost and book value; an empty
    // result means that the save may go on.
    if (const auto refusal = rules::BookValueRefusal(cost(), bookValue())) {
        ShowMsg(2, *refusal);
        return;
    }
    // Asked only where the book value is typed: a verification or a change
    // of user writes no migration.
    if (!jml_saldo_akhir->isReadOnly() && cost() > bookValue()
        && !ShowMsg(3, QStringLiteral("Jumlah Nilai Buku berbeda dengan Nilai Perolehan, \r\nAkan dijadikan Saldo Migrasi..., lanjutkan ?")))
        return;
    if (!CheckRequiredFields())
        return;
    // Tag must be 2 before accept, because accept runs through done, which calls
    // ConfirmDiscardChanges before it closes. Tag 2 is also how the caller learns that the entries
    // are to be stored.
    setTag(2);
    accept();
}

void Tfr_EntryMasterDataInventaris::bt_cancelClick()
{
    // Catches edits in boxes that have no change signal connected here, such as nama_inventaris
    // and keterangan, so that they too count as changes when the dialog is left.
    if (FieldsEdited())
        markChanged();
    reject();
}

// Accept, reject and the Escape key all end here, so the question about unsaved changes is asked
// in one place. Returning without calling the base keeps the dialog open.
void Tfr_EntryMasterDataInventaris::done(int result)
{
    if (!ConfirmDiscardChanges())
        return;
    Tfr_template::done(result);
}

// Meant to be called before the dialog is shown. A caller that wants one part usable, such as the
// verification or the user, enables it after this call.
void Tfr_EntryMasterDataInventaris::makeViewOnly()
{
    // Around one activation only: a later activation (the showing) must
    // not take back what the caller enables afterwards.
    lbl_view_only->setEnabled(false);
    FormActivate();
    lbl_view_only->setEnabled(true);
    // Set after the activation so that these two states are the ones that hold: saving is off, and
    // Batal stays usable as the way out.
    bt_save->setEnabled(false);
    bt_cancel->setEnabled(true);
}
