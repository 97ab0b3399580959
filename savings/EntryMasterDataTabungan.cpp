/*
 * Builds the entry form for one savings account and checks its input; the save button writes no
 * row here but closes the form with tag 2. Leaving a code field or using its picker runs a lookup,
 * and an accepted office or product goes on to fill in the product defaults and, for a new
 * account, the next free number. Customer IDs pass through one shared check whether typed or
 * picked. The form's tag carries the state: 0 untouched, 1 changed, 2 accepted. Closing goes
 * through done(), which may refuse while changes are pending.
 */
#include "savings/EntryMasterDataTabungan.h"

#include "core/DataModule.h"
#include "core/DefinitionForms.h"
#include "core/Locks.h"
#include "core/Messages.h"
#include "core/NumberTemplates.h"
#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/DaftarNasabah.h"
#include "core/pickers/GridSettings.h"
#include "core/pickers/TemplateMasterData.h"
#include "customer/CustomerChecks.h"
#include "savings/RegulatorCodes.h"

#include <QApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

using savingsui::AmountEdit;
using savingsui::AmountOf;
using savingsui::CodeField;
using savingsui::CodeRow;
using savingsui::MakeCodeField;
using savingsui::SetAmount;
using savingsui::ShownEdit;

// Describes one lookup table for codeExit and pickCode. The names are pasted straight into SQL,
// because identifiers cannot be bound as values, so they must stay fixed constants and never come
// from user input. One of label and labelSetting is set and the other is nullptr.
struct Tfr_EntryMasterDataTabungan::CodeTable {
    // Without the database name: the queries and the picker put DbName in front.
    const char* table;
    const char* key;
    // The column whose text lands in the name field beside the code.
    const char* description;
    const char* label;         // the picker's noun
    const char* labelSetting;  // the noun's setting (groups), else nullptr
};

namespace {

// Used when the setting TAB_TEMPLATE_NO_REKENING is blank.
const char* const kDefaultTemplate = "###.[999999]";
// Stands for "no date" inside tgl_selesai, since a QDateEdit cannot hold an invalid date. EndDate
// and SetEndDate translate it to and from an invalid QDate, so other code should go through them.
const QDate kNoDate(1900, 1, 1);

// F2 in a customer field opens its picker.
class F2Picker : public QObject {
public:
    // The field becomes the QObject parent, so the filter is deleted together with it and callers
    // need not keep the pointer.
    F2Picker(QLineEdit* field, std::function<void()> pick) : QObject(field), pick_(std::move(pick))
    {
        field->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        // Returning true swallows the F2 press, so the field does not see it as well. Other events
        // go on to the field untouched.
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F2) {
            pick_();
            return true;
        }
        return false;
    }

private:
    std::function<void()> pick_;
};

// Tag 1 on a field marks it as required; a maxLength of 0 keeps Qt's own limit.
QLineEdit* edit(QWidget* parent, const char* name, const QString& hint, int maxLength, bool required = false)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setToolTip(hint);
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    if (required)
        Tfr_template::setTag(e, 1);
    return e;
}

// The comparison is exact and case-sensitive: a setting text of "ya" counts as off. The default
// applies through GetParam, so it has to be given as "YA" for a switch that is on by default.
bool setting(const char* key, const char* defaultValue)
{
    return GetParam(QString::fromLatin1(key), QString::fromLatin1(defaultValue)) == QStringLiteral("YA");
}

}  // namespace

// Works in a fixed order: widgets first, then layouts, then signal connections, then FormCreate.
// The connections come after the combo boxes are filled because adding the first item already
// changes the current index, which would run cb_type_joinChange while the form is half built.
Tfr_EntryMasterDataTabungan::Tfr_EntryMasterDataTabungan(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_EntryMasterDataTabungan"));
    setWindowTitle(QStringLiteral("Tambah / Koreksi Data"));
    sLabelCaption = new QLabel(QStringLiteral("Entry Data Master Tabungan"), this);
    sLabelCaption->setObjectName(QStringLiteral("sLabelCaption"));
    QFont big = sLabelCaption->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 3);
    sLabelCaption->setFont(big);
    pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("pages"));

    // Page 1: the account.
    auto* page1 = new QWidget(pages);
    cb_verifikasi = new QComboBox(page1);
    cb_verifikasi->setObjectName(QStringLiteral("cb_verifikasi"));
    cb_verifikasi->setToolTip(QStringLiteral("Kode Verifikasi"));
    cb_verifikasi->addItems({QStringLiteral("0"), QStringLiteral("1")});
    setTag(cb_verifikasi, 1);
    integrasi = MakeCodeField(page1, "kode_integrasi", "nama_integrasi", "bt_kode_integrasi",
                              QStringLiteral("Kode Integrasi"), 3);
    produk = MakeCodeField(page1, "kode_produk", "nama_produk", "bt_kode_produk", QStringLiteral("Kode Produk"), 3);
    kantor = MakeCodeField(page1, "kode_kantor", "nama_kantor", "bt_kode_kantor", QStringLiteral("Kode Kantor"), 4);
    no_rekening = edit(page1, "no_rekening", QStringLiteral("No Rekening"), 20, true);
    no_alternatif = edit(page1, "no_alternatif", QStringLiteral("No Alternatif"), 20);
    // The user cannot edit this date, yet cb_produkClick passes it to TakeNumberFromTemplate, so
    // it has to hold the registration date before a product is chosen.
    tgl_register = new QDateEdit(page1);
    tgl_register->setObjectName(QStringLiteral("tgl_register"));
    tgl_register->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    tgl_register->setEnabled(false);
    no_seri_buku = edit(page1, "no_seri_buku", QStringLiteral("No Seri Buku / Kartu"), 30, true);
    jml_saldo_minimal = AmountEdit(page1, "jml_saldo_minimal", QStringLiteral("Saldo Minimal"));
    jml_setoran_minimal = AmountEdit(page1, "jml_setoran_minimal", QStringLiteral("Setoran Minimal"));
    jml_adm_per_bulan = AmountEdit(page1, "jml_adm_per_bulan", QStringLiteral("Adm Per Bulan"));
    jml_suku_bunga = AmountEdit(page1, "jml_suku_bunga", QStringLiteral("Suku Bunga (Per Tahun)"));
    jml_pph = AmountEdit(page1, "jml_pph", QStringLiteral("PPH"));
    jml_saldo_akhir = AmountEdit(page1, "jml_saldo_akhir", QStringLiteral("Saldo Akhir"));
    jml_saldo_akhir->setEnabled(false);
    jml_saldo_blokir = AmountEdit(page1, "jml_saldo_blokir", QStringLiteral("Saldo Blokir"));
    tgl_selesai = new QDateEdit(page1);
    tgl_selesai->setObjectName(QStringLiteral("tgl_selesai"));
    tgl_selesai->setToolTip(QStringLiteral("Tanggal Selesai"));
    tgl_selesai->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    // Qt shows the special value text when the date equals the minimum, so the minimum must be
    // kNoDate for an empty end date to look blank.
    tgl_selesai->setMinimumDate(kNoDate);
    // A single space, not an empty string: Qt takes an empty special text as "none set" and would
    // show the kNoDate date itself.
    tgl_selesai->setSpecialValueText(QStringLiteral(" "));
    tgl_selesai->setDate(kNoDate);
    jangka_waktu = ShownEdit(page1, "jangka_waktu", QStringLiteral("Jangka Waktu (Bulan)"));
    keterangan = edit(page1, "keterangan", QStringLiteral("Keterangan"), 250);
    status = ShownEdit(page1, "status", QStringLiteral("Status Akhir"));
    status->setEnabled(false);

    auto* productGroup = new QGroupBox(QStringLiteral("Integrasi Produk"), page1);
    auto* productForm = new QFormLayout(productGroup);
    productForm->addRow(QStringLiteral("Kode Integrasi"), CodeRow(productGroup, integrasi));
    productForm->addRow(QStringLiteral("Kode Produk"), CodeRow(productGroup, produk));
    productForm->addRow(QStringLiteral("Kode Kantor"), CodeRow(productGroup, kantor));
    auto* verif = new QWidget(page1);
    auto* verifRow = new QHBoxLayout(verif);
    verifRow->setContentsMargins(0, 0, 0, 0);
    cb_verifikasi->setParent(verif);
    verifRow->addWidget(cb_verifikasi);
    verifRow->addWidget(new QLabel(QStringLiteral("(1:OK)"), verif));
    verifRow->addStretch(1);
    auto* left1 = new QFormLayout;
    left1->addRow(QStringLiteral("Status Verifikasi"), verif);
    left1->addRow(QStringLiteral("Nomor Rekening"), no_rekening);
    left1->addRow(QStringLiteral("No Alternatif"), no_alternatif);
    left1->addRow(QStringLiteral("Tanggal Register"), tgl_register);
    left1->addRow(QStringLiteral("No. Seri Buku / Kartu"), no_seri_buku);
    left1->addRow(QStringLiteral("Tanggal Selesai"), tgl_selesai);
    left1->addRow(QStringLiteral("Jangka Waktu (Bulan)"), jangka_waktu);
    left1->addRow(QStringLiteral("Keterangan"), keterangan);
    left1->addRow(QStringLiteral("Status Akhir"), status);
    auto* right1 = new QFormLayout;
    right1->addRow(QStringLiteral("Suku Bunga (Per Tahun) %"), jml_suku_bunga);
    right1->addRow(QStringLiteral("PPH %"), jml_pph);
    right1->addRow(QStringLiteral("Saldo Minimal"), jml_saldo_minimal);
    right1->addRow(QStringLiteral("Setoran Minimal"), jml_setoran_minimal);
    right1->addRow(QStringLiteral("Adm Per Bulan"), jml_adm_per_bulan);
    right1->addRow(QStringLiteral("Saldo Akhir"), jml_saldo_akhir);
    right1->addRow(QStringLiteral("Saldo Blokir"), jml_saldo_blokir);
    auto* cols1 = new QHBoxLayout;
    cols1->addLayout(left1, 1);
    cols1->addSpacing(12);
    cols1->addLayout(right1, 1);
    auto* v1 = new QVBoxLayout(page1);
    v1->addWidget(productGroup);
    v1->addLayout(cols1);
    v1->addStretch(1);
    pages->addTab(page1, QStringLiteral("Data Rekening Tabungan"));

    // Page 2: the customer, the joint holder, the interbank option, the pledge.
    auto* page2 = new QWidget(pages);
    nasabah_id = edit(page2, "nasabah_id", QStringLiteral("Nasabah ID"), 20, true);
    nm_nasabah = ShownEdit(page2, "nm_nasabah");
    nm_nasabah->setEnabled(false);
    alamat = ShownEdit(page2, "alamat");
    alamat->setEnabled(false);
    bt_search_nasabah = pickerButton(page2, QStringLiteral("bt_search_nasabah"));
    cb_type_join = new QComboBox(page2);
    cb_type_join->setObjectName(QStringLiteral("cb_type_join"));
    // The first, empty entry means no joint holder. cb_type_joinChange tests for empty text rather
    // than for an index, so entries can be reordered but this one must keep an empty text.
    cb_type_join->addItems({QString(), QStringLiteral("AND"), QStringLiteral("OR"), QStringLiteral("QQ")});
    nasabah_id2 = edit(page2, "nasabah_id2", QStringLiteral("Nasabah ID untuk JOIN AND, OR, QQ"), 20);
    // Unlike nm_nasabah this field stays enabled, so a joint name can be typed; accepting a joint
    // customer ID overwrites it.
    nm_nasabah2 = edit(page2, "nm_nasabah2", QStringLiteral("Nama Nasabah Join"), 100);
    bt_search_nasabah2 = pickerButton(page2, QStringLiteral("bt_search_nasabah2"));
    chk_ABP = new QCheckBox(QStringLiteral("Antar Bank Passiva"), page2);
    chk_ABP->setObjectName(QStringLiteral("chk_ABP"));
    kd_perk = edit(page2, "kd_perk", QStringLiteral("Kode Perkiraan ABP"), 20);
    kd_perk->setEnabled(false);
    nm_perk = ShownEdit(page2, "nm_perk");
    bt_search_kd_perk = pickerButton(page2, QStringLiteral("bt_search_kd_perk"));
    no_rek_pemb = ShownEdit(page2, "no_rek_pemb");
    no_rek_pemb->setEnabled(false);
    nm_rek_pemb = ShownEdit(page2, "nm_rek_pemb");
    nm_rek_pemb->setEnabled(false);
    jml_saldo_dijaminkan = AmountEdit(page2, "jml_saldo_dijaminkan");
    jml_saldo_dijaminkan->setEnabled(false);
    const auto row = savingsui::Row;
    auto* form2 = new QFormLayout;
    form2->addRow(QStringLiteral("Nasabah ID"), row(page2, {{nasabah_id, 0}, {bt_search_nasabah, 0}, {nm_nasabah, 1}}));
    form2->addRow(QStringLiteral("Alamat"), alamat);
    form2->addRow(QStringLiteral("Type Join dan Alamat"), cb_type_join);
    form2->addRow(QStringLiteral("Nama Nasabah Join"),
                  row(page2, {{nasabah_id2, 0}, {bt_search_nasabah2, 0}, {nm_nasabah2, 1}}));
    form2->addRow(QString(), chk_ABP);
    form2->addRow(QStringLiteral("Kode Perkiraan"), row(page2, {{kd_perk, 0}, {bt_search_kd_perk, 0}, {nm_perk, 1}}));
    auto* pledge = new QGroupBox(QStringLiteral("Sebagai Jaminan Untuk (Diisi apabila rekening ini dijadikan jaminan kredit)"),
                                 page2);
    auto* pledgeForm = new QFormLayout(pledge);
    pledgeForm->addRow(QStringLiteral("No Rekening Kredit"), row(pledge, {{no_rek_pemb, 0}, {nm_rek_pemb, 1}}));
    pledgeForm->addRow(QStringLiteral("Saldo Yang Dijaminkan"), jml_saldo_dijaminkan);
    auto* v2 = new QVBoxLayout(page2);
    v2->addLayout(form2);
    v2->addWidget(pledge);
    v2->addStretch(1);
    pages->addTab(page2, QStringLiteral("Nasabah"));

    // Page 3: the grouping codes and the regulator codes.
    auto* page3 = new QWidget(pages);
    auto* groups = new QGroupBox(QStringLiteral("Group"), page3);
    auto* groupForm = new QFormLayout(groups);
    group1 = MakeCodeField(groups, "kode_group1", "nm_group1", "bt_group1", QStringLiteral("Kode Wilayah"), 5);
    group2 = MakeCodeField(groups, "kode_group2", "nm_group2", "bt_group2", QStringLiteral("Kode A/O"), 5);
    group3 = MakeCodeField(groups, "kode_group3", "nm_group3", "bt_group3", QStringLiteral("Kode Lainnya"), 5);
    // The three captions are placeholders: FormCreate replaces them with the names from the
    // settings.
    lbl_group1 = new QLabel(QStringLiteral("Wilayah"), groups);
    lbl_group2 = new QLabel(QStringLiteral("A/O"), groups);
    lbl_group3 = new QLabel(QStringLiteral("Lainnya"), groups);
    lbl_group1->setObjectName(QStringLiteral("lbl_group1"));
    lbl_group2->setObjectName(QStringLiteral("lbl_group2"));
    lbl_group3->setObjectName(QStringLiteral("lbl_group3"));
    groupForm->addRow(lbl_group1, CodeRow(groups, group1));
    groupForm->addRow(lbl_group2, CodeRow(groups, group2));
    groupForm->addRow(lbl_group3, CodeRow(groups, group3));
    auto* apolo = new QGroupBox(QStringLiteral("APOLO"), page3);
    auto* apoloForm = new QFormLayout(apolo);
    jenisTabungan = MakeCodeField(apolo, "sandi_jenis_tabungan", "nm_sandi_jenis_tabungan", "bt_sandi_jenis_tabungan",
                                  QStringLiteral("Jenis Tabungan"), 2);
    hubDenganBank = MakeCodeField(apolo, "sandi_hub_dengan_bank", "nm_sandi_hub_dengan_bank", "bt_sandi_hub_dengan_bank",
                                  QStringLiteral("Hubungan dengan Bank"), 2);
    golNasabah = MakeCodeField(apolo, "sandi_gol_nasabah", "nm_sandi_gol_nasabah", "bt_sandi_gol_nasabah",
                               QStringLiteral("Golongan Nasabah"), 3);
    kotaKab = MakeCodeField(apolo, "sandi_kota_kab", "nm_sandi_kota_kab", "bt_sandi_kota_kab",
                            QStringLiteral("Sandi Kab./Kota Lokasi Kreditur"), 4);
    alasanDiblokir = MakeCodeField(apolo, "sandi_alasan_diblokir", "nm_sandi_alasan_diblokir", "bt_sandi_alasan_diblokir",
                                   QStringLiteral("Alasan Diblokir"), 2);
    // The block reason is left out on purpose. Whether it is required depends on the blocked
    // amount and is switched by SetBlockReasonRequired.
    for (QLineEdit* required : {sandi_jenis_tabungan, sandi_hub_dengan_bank, sandi_gol_nasabah, sandi_kota_kab})
        setTag(required, 1);
    apoloForm->addRow(QStringLiteral("Jenis"), CodeRow(apolo, jenisTabungan));
    apoloForm->addRow(QStringLiteral("Hubungan dengan Bank"), CodeRow(apolo, hubDenganBank));
    apoloForm->addRow(QStringLiteral("Golongan Nasabah"), CodeRow(apolo, golNasabah));
    apoloForm->addRow(QStringLiteral("Lokasi Nasabah"), CodeRow(apolo, kotaKab));
    apoloForm->addRow(QStringLiteral("Alasan Diblokir"), CodeRow(apolo, alasanDiblokir));
    auto* v3 = new QVBoxLayout(page3);
    v3->addWidget(groups);
    v3->addWidget(apolo);
    v3->addStretch(1);
    pages->addTab(page3, QStringLiteral("Pengelompokan"));

    sLabelNoRekening = new QLabel(QStringLiteral("No Rekening :"), this);
    sLabelNoRekening->setObjectName(QStringLiteral("sLabelNoRekening"));
    bt_save = new QPushButton(QStringLiteral("Simpan"), this);
    bt_save->setObjectName(QStringLiteral("bt_save"));
    bt_cancel = new QPushButton(QStringLiteral("Batal"), this);
    bt_cancel->setObjectName(QStringLiteral("bt_cancel"));
    // Push buttons in a Qt dialog are auto-default, so without this the Enter key in a text field
    // could press Simpan or Batal.
    bt_save->setAutoDefault(false);
    bt_cancel->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(sLabelNoRekening, 1);
    buttons->addWidget(bt_save);
    buttons->addWidget(bt_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sLabelCaption);
    layout->addWidget(pages, 1);
    layout->addLayout(buttons);
    resize(820, 520);

    // Code fields: leaving checks the code; the button picks.
    OnExit(kode_integrasi, [this] { kode_integrasiExit(); });
    // The exit handlers return whether the code was accepted, and these lambdas drop that result:
    // a bad code is reported and gets the focus back, but nothing else is held up.
    OnExit(kode_kantor, [this] { kode_kantorExit(); });
    OnExit(kode_produk, [this] { kode_produkExit(); });
    OnExit(group1.code, [this] { kode_group1Exit(); });
    OnExit(group2.code, [this] { kode_group2Exit(); });
    OnExit(group3.code, [this] { kode_group3Exit(); });
    OnExit(sandi_jenis_tabungan, [this] { sandi_jenis_tabunganExit(); });
    OnExit(sandi_hub_dengan_bank, [this] { sandi_hub_dengan_bankExit(); });
    OnExit(sandi_gol_nasabah, [this] { sandi_gol_nasabahExit(); });
    OnExit(sandi_kota_kab, [this] { sandi_kota_kabExit(); });
    OnExit(sandi_alasan_diblokir, [this] { sandi_alasan_diblokirExit(); });
    connect(integrasi.pick, &QToolButton::clicked, this, &Tfr_EntryMasterDataTabungan::bt_kode_integrasiClick);
    connect(kantor.pick, &QToolButton::clicked, this, &Tfr_EntryMasterDataTabungan::bt_kode_kantorClick);
    connect(produk.pick, &QToolButton::clicked, this, &Tfr_EntryMasterDataTabungan::bt_kode_produkClick);
    connect(group1.pick, &QToolButton::clicked, this, &Tfr_EntryMasterDataTabungan::bt_group1Click);
    connect(group2.pick, &QToolButton::clicked, this, &Tfr_EntryMasterDataTabungan::bt_group2Click);
    connect(group3.pick, &QToolButton::clicked, this, &Tfr_EntryMasterDataTabungan::bt_group3Click);
    connect(jenisTabungan.pick, &QToolButton::clicked, this, &Tfr_EntryMasterDataTabungan::bt_sandi_jenis_tabunganClick);
    connect(hubDenganBank.pick, &QToolButton::clicked, this, &Tfr_EntryMasterDataTabungan::bt_sandi_hub_dengan_bankClick);
    connect(golNasabah.pick, &QToolButton::clicked, this, &Tfr_EntryMasterDataTabungan::bt_sandi_gol_nasabahClick);
    connect(kotaKab.pick, &QToolButton::clicked, this, &Tfr_EntryMasterDataTabungan::bt_sandi_kota_kabClick);
    connect(alasanDiblokir.pick, &QToolButton::clicked, this, &Tfr_EntryMasterDataTabungan::bt_sandi_alasan_diblokirClick);
    OnExit(nasabah_id, [this] { nasabah_idExit(); });
    OnExit(nasabah_id2, [this] { nasabah_id2Exit(); });
    // F2 and the search button lead to the same handler, so both routes get the same checks.
    new F2Picker(nasabah_id, [this] { bt_search_nasabahClick(); });
    new F2Picker(nasabah_id2, [this] { bt_search_nasabah2Click(); });
    connect(bt_search_nasabah, &QToolButton::clicked, this, &Tfr_EntryMasterDataTabungan::bt_search_nasabahClick);
    connect(bt_search_nasabah2, &QToolButton::clicked, this, &Tfr_EntryMasterDataTabungan::bt_search_nasabah2Click);
    connect(cb_type_join, &QComboBox::currentIndexChanged, this, &Tfr_EntryMasterDataTabungan::cb_type_joinChange);
    // clicked fires for the user's action and not for setChecked, so ticking the box from code
    // leaves the tax amount and end date as they are.
    connect(chk_ABP, &QCheckBox::clicked, this, &Tfr_EntryMasterDataTabungan::chk_ABPClick);
    OnExit(kd_perk, [this] { kd_perkExit(); });
    connect(bt_search_kd_perk, &QToolButton::clicked, this, &Tfr_EntryMasterDataTabungan::bt_search_kd_perkClick);
    OnExit(no_rekening, [this] { no_rekeningExit(); });
    // textChanged also fires for setText, so the summary line follows names and numbers filled in
    // by code as well as typed ones. The type of joining is not a line edit; its handler refreshes
    // the line itself.
    for (QLineEdit* e : {no_rekening, nasabah_id, nm_nasabah, nasabah_id2, nm_nasabah2})
        connect(e, &QLineEdit::textChanged, this, &Tfr_EntryMasterDataTabungan::nasabah_idChange);
    // The reason for blocking becomes required as soon as the blocked amount rises above a default
    // Amount(), and optional again when it falls back. Setting the text from code triggers this
    // too.
    connect(jml_saldo_blokir, &QLineEdit::textChanged, this,
            [this] { SetBlockReasonRequired(AmountOf(jml_saldo_blokir) > Amount()); });
    connect(bt_save, &QPushButton::clicked, this, &Tfr_EntryMasterDataTabungan::bt_saveClick);
    connect(bt_cancel, &QPushButton::clicked, this, &Tfr_EntryMasterDataTabungan::bt_cancelClick);
    // Must follow the construction of the widgets, since it changes several of them. In a
    // constructor the call reaches this class's own FormCreate and not that of a derived class.
    FormCreate();
    // Set last, so that markChanged ignores whatever happened while the form was being built.
    built_ = true;
}

// The pointer is cleared only when it refers to this form, so destroying one instance does not
// wipe the pointer to another one.
Tfr_EntryMasterDataTabungan::~Tfr_EntryMasterDataTabungan()
{
    if (fr_EntryMasterDataTabungan == this)
        fr_EntryMasterDataTabungan = nullptr;
}

// Resets the state shared with the rest of the entry, applies the bank's settings to the widgets
// and ends with tag 0.
void Tfr_EntryMasterDataTabungan::FormCreate()
{
    Tfr_template::FormCreate();
    TabEntryVerified = false;
    TabEntryGeneratedNo.clear();
    // Despite its name the setting locks all six amounts, the blocked balance and the interest
    // rate among them. It is on unless the bank says otherwise. setReadOnly stops typing but not
    // setText, so the product defaults still arrive.
    if (setting("TAB_SALDO_MINIMUM_READ_ONLY", "YA"))
        for (QLineEdit* e : {jml_saldo_blokir, jml_suku_bunga, jml_pph, jml_saldo_minimal, jml_setoran_minimal,
                             jml_adm_per_bulan})
            e->setReadOnly(true);
    // The integration code follows the product unless the bank keeps them apart.
    const bool followsProduct = setting("TAB_KODE_INTEGRASI_KODE_PRODUK", "YA");
    // The field and its picker are locked together, because cb_produkClick writes the product code
    // into this field under the same setting. Both places must keep the same key and default, or
    // the field could be locked without being filled.
    kode_integrasi->setReadOnly(followsProduct);
    integrasi.pick->setEnabled(!followsProduct);
    lbl_group1->setText(groupLabel(1));
    lbl_group2->setText(groupLabel(2));
    lbl_group3->setText(groupLabel(3));
    // Comes last so that the form starts out as unchanged.
    setTag(0);
}

// The number goes into both the key and the fallback: groupLabel(2) reads NAMA_TAB_KODE_GROUP2 and
// falls back to "Tab Kode Group 2".
QString Tfr_EntryMasterDataTabungan::groupLabel(int n) const
{
    return GetParam(QStringLiteral("NAMA_TAB_KODE_GROUP%1").arg(n), QStringLiteral("Tab Kode Group %1").arg(n));
}

// Returns an invalid QDate when no end date is set, which callers can tell with isValid().
QDate Tfr_EntryMasterDataTabungan::EndDate() const
{
    return tgl_selesai->date() == kNoDate ? QDate() : tgl_selesai->date();
}

// The reverse of EndDate: an invalid date is stored as kNoDate and shows as blank.
void Tfr_EntryMasterDataTabungan::SetEndDate(const QDate& date)
{
    tgl_selesai->setDate(date.isValid() ? date : kNoDate);
}

// A status outside 0 to 5 gives an empty text.
QString Tfr_EntryMasterDataTabungan::StatusLabel(int status)
{
    switch (status) {
    case 0: return QStringLiteral("Rekening Belum Aktif");
    case 1: return QStringLiteral("Rekening Aktif");
    case 2: return QStringLiteral("Rekening Non Aktif");
    case 3: return QStringLiteral("Rekening Tutup");
    case 4: return QStringLiteral("Rekening ??");
    case 5: return QStringLiteral("Rekening Baru");
    default: return QString();
    }
}

// Raises the form's tag to 1, the sign of unsaved changes. Before built_ is set it does nothing,
// so filling widgets in the constructor does not count as an edit.
void Tfr_EntryMasterDataTabungan::markChanged()
{
    if (built_)
        setTag(1);
}

void Tfr_EntryMasterDataTabungan::FormShow() { pages->setCurrentIndex(0); }

// In Qt both accept() and reject() end up here, so saving, cancelling and closing share this one
// gate. When the user keeps the changes the base done() is not called and the form stays open.
void Tfr_EntryMasterDataTabungan::done(int result)
{
    if (!ConfirmDiscardChanges())
        return;
    Tfr_template::done(result);
}

// ---------------------------------------------------------------- codes

namespace {

// The group tables take their noun from a setting, because each bank can name its groups; the
// tables after them have a fixed noun. codeExit and pickCode recognise kKantor and kProduk by
// address, so pass these objects themselves and not copies.
const Tfr_EntryMasterDataTabungan::CodeTable kGroup1{"tab_kode_group1", "kode_group1", "deskripsi_group1", nullptr,
                                                     "NAMA_TAB_KODE_GROUP1"};
const Tfr_EntryMasterDataTabungan::CodeTable kGroup2{"tab_kode_group2", "kode_group2", "deskripsi_group2", nullptr,
                                                     "NAMA_TAB_KODE_GROUP2"};
const Tfr_EntryMasterDataTabungan::CodeTable kGroup3{"tab_kode_group3", "kode_group3", "deskripsi_group3", nullptr,
                                                     "NAMA_TAB_KODE_GROUP3"};
const Tfr_EntryMasterDataTabungan::CodeTable kIntegrasi{"tab_integrasi", "kode_integrasi", "deskripsi_integrasi",
                                                        "Integrasi Tabungan", nullptr};
const Tfr_EntryMasterDataTabungan::CodeTable kKantor{"app_kode_kantor", "kode_kantor", "nama_kantor", "Kantor", nullptr};
const Tfr_EntryMasterDataTabungan::CodeTable kProduk{"tab_produk", "kode_produk", "deskripsi_produk", "Produk Tabungan",
                                                     nullptr};

}  // namespace

// Looks up the typed code and shows its description. For kKantor the statement becomes SELECT
// nama_kantor FROM the database's app_kode_kantor WHERE kode_kantor = :kode. Returns false only
// when the code is not found; a failing query leaves through openOrThrow.
bool Tfr_EntryMasterDataTabungan::codeExit(const CodeField& f, const CodeTable& t)
{
    const QString code = f.code->text().trimmed();
    // An empty field passes, so that the user can move through the form freely; required fields
    // are checked on saving.
    if (code.isEmpty())
        return true;
    // arg() works on the literal alone, since it binds tighter than the plus, so percent signs in
    // the prefix are not touched. The code itself is bound, which keeps quotes in the input
    // harmless to the statement's syntax.
    zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                          + QStringLiteral("SELECT %2 FROM %1.%3 WHERE %4 = :kode")
                                                .arg(DbName, QString::fromLatin1(t.description), QString::fromLatin1(t.table),
                                                     QString::fromLatin1(t.key)));
    q.bindValue(QStringLiteral(":kode"), code);
    q.openOrThrow();
    if (q.isEmpty()) {
        // The field's tooltip supplies the noun: a tooltip of "Kode Produk" gives "Kode Produk
        // tersebut tidak ada". Changing a tooltip therefore changes this message too.
        ShowMsg(2, f.code->toolTip() + QStringLiteral(" tersebut tidak ada"));
        if (isVisible() && f.code->isEnabled())
            f.code->setFocus();
        return false;
    }
    f.name->setText(q.value(0, 0).toString());
    // Office and product both go into the account number, so either one sets off cb_produkClick.
    // That may call codeExit again for the integration code, but kIntegrasi fails this test, so
    // the calls end there.
    if (&t == &kKantor || &t == &kProduk)
        cb_produkClick();
    markChanged();
    return true;
}

// Opens the shared master data picker on the given table and copies the chosen row into the code
// and name fields. It has the same follow-up as codeExit, so a picked code and a typed one have
// the same effect.
void Tfr_EntryMasterDataTabungan::pickCode(const CodeField& f, const CodeTable& t)
{
    const QString noun = t.labelSetting ? GetParam(QString::fromLatin1(t.labelSetting), QString()) : QString::fromLatin1(t.label);
    // The unique_ptr deletes the picker on every way out of the method; a QObject destroyed this
    // way removes itself from its parent, so it is not deleted twice.
    auto picker = std::make_unique<Tfr_TemplateMasterData>(this);
    // The Pick values describe the table to the picker, so they are set before the search runs and
    // the dialog opens.
    PickTable = DbName + u'.' + QString::fromLatin1(t.table);
    PickKeyField = QString::fromLatin1(t.key);
    PickNameField = QString::fromLatin1(t.description);
    PickCaption = QStringLiteral("Nama ") + noun;
    picker->setWindowTitle(QStringLiteral("Data Master ") + noun);
    picker->bt_tambah->hide();
    picker->bt_edit->hide();
    picker->bt_pilih->show();
    // The current code is used as the search text only when a name stands beside it, that is, when
    // a description was already found for a code.
    if (!IsBlank(f.name->text())) {
        picker->txt_search->setText(f.code->text());
        picker->txt_searchChange();
    }
    picker->setTag(0);
    ExecModal(*picker);
    // Tag 2 means a row was chosen. It is reset to 0 before the dialog opens, so closing without a
    // choice leaves the fields and the form's tag alone.
    if (picker->Tag() != 2)
        return;
    // The picker offers its columns as "kode" and "nama" whatever the table's own column names
    // are.
    f.code->setText(picker->MyQMasterData.text(QStringLiteral("kode")));
    f.name->setText(picker->MyQMasterData.text(QStringLiteral("nama")));
    if (&t == &kKantor || &t == &kProduk)
        cb_produkClick();
    markChanged();
}

// These wrappers tie one field to one table. The Exit and Click handlers of a field must name the
// same table, or the picker would offer codes that the exit check then rejects.
bool Tfr_EntryMasterDataTabungan::kode_integrasiExit() { return codeExit(integrasi, kIntegrasi); }
bool Tfr_EntryMasterDataTabungan::kode_kantorExit() { return codeExit(kantor, kKantor); }
bool Tfr_EntryMasterDataTabungan::kode_produkExit() { return codeExit(produk, kProduk); }
bool Tfr_EntryMasterDataTabungan::kode_group1Exit() { return codeExit(group1, kGroup1); }
bool Tfr_EntryMasterDataTabungan::kode_group2Exit() { return codeExit(group2, kGroup2); }
bool Tfr_EntryMasterDataTabungan::kode_group3Exit() { return codeExit(group3, kGroup3); }
void Tfr_EntryMasterDataTabungan::bt_kode_integrasiClick() { pickCode(integrasi, kIntegrasi); }
void Tfr_EntryMasterDataTabungan::bt_kode_kantorClick() { pickCode(kantor, kKantor); }
void Tfr_EntryMasterDataTabungan::bt_kode_produkClick() { pickCode(produk, kProduk); }
void Tfr_EntryMasterDataTabungan::bt_group1Click() { pickCode(group1, kGroup1); }
void Tfr_EntryMasterDataTabungan::bt_group2Click() { pickCode(group2, kGroup2); }
void Tfr_EntryMasterDataTabungan::bt_group3Click() { pickCode(group3, kGroup3); }

// Regulator codes have their own lookup helpers; the message is put together from the tooltip as
// in codeExit.
bool Tfr_EntryMasterDataTabungan::regulatorExit(const CodeField& f, const savingsui::RegulatorTable& t)
{
    return savingsui::CheckRegulatorCode(f, t, f.code->toolTip() + QStringLiteral(" tersebut tidak ada"), this);
}

// The form counts as changed only if the helper reports a choice.
void Tfr_EntryMasterDataTabungan::pickRegulator(const CodeField& f, const savingsui::RegulatorTable& t)
{
    if (savingsui::PickRegulatorCode(f, t, this))
        markChanged();
}

bool Tfr_EntryMasterDataTabungan::sandi_jenis_tabunganExit() { return regulatorExit(jenisTabungan, savingsui::kJenisTabungan); }
bool Tfr_EntryMasterDataTabungan::sandi_hub_dengan_bankExit() { return regulatorExit(hubDenganBank, savingsui::kHubDenganBank); }
bool Tfr_EntryMasterDataTabungan::sandi_gol_nasabahExit() { return regulatorExit(golNasabah, savingsui::kGolPihakLawan); }
bool Tfr_EntryMasterDataTabungan::sandi_kota_kabExit() { return regulatorExit(kotaKab, savingsui::kKotaKab); }
bool Tfr_EntryMasterDataTabungan::sandi_alasan_diblokirExit() { return regulatorExit(alasanDiblokir, savingsui::kAlasanBlokir); }
void Tfr_EntryMasterDataTabungan::bt_sandi_jenis_tabunganClick() { pickRegulator(jenisTabungan, savingsui::kJenisTabungan); }
void Tfr_EntryMasterDataTabungan::bt_sandi_hub_dengan_bankClick() { pickRegulator(hubDenganBank, savingsui::kHubDenganBank); }
void Tfr_EntryMasterDataTabungan::bt_sandi_gol_nasabahClick() { pickRegulator(golNasabah, savingsui::kGolPihakLawan); }
void Tfr_EntryMasterDataTabungan::bt_sandi_kota_kabClick() { pickRegulator(kotaKab, savingsui::kKotaKab); }
void Tfr_EntryMasterDataTabungan::bt_sandi_alasan_diblokirClick() { pickRegulator(alasanDiblokir, savingsui::kAlasanBlokir); }

void Tfr_EntryMasterDataTabungan::SetBlockReasonRequired(bool required) { MarkRequired(sandi_alasan_diblokir, required); }

// ---------------------------------------------------------------- product and number

void Tfr_EntryMasterDataTabungan::cb_produkClick()
{
    // Runs after an accepted office or product code. The order matters: integration code first,
    // then the product's defaults, then the number. Without a product there are no defaults to
    // read and no number to build, so an office entered first merely marks the form as changed,
    // and the number follows once the product is known.
    const QString product = kode_produk->text().trimmed();
    if (!product.isEmpty()) {
        if (setting("TAB_KODE_INTEGRASI_KODE_PRODUK", "YA")) {
            kode_integrasi->setText(product);
            // setText does not run the exit handler, so it is called by hand to look up the
            // integration code's description.
            kode_integrasiExit();
        }
        zdb::SqlQuery defaults(MainConnection(),
                               StatementPrefix()
                                   + QStringLiteral("SELECT suku_bunga_default, pph_default, saldo_minimum_default, "
                                                    "setoran_minimum_default, adm_per_bulan FROM %1.tab_produk "
                                                    "WHERE kode_produk = :kode")
                                         .arg(DbName));
        defaults.bindValue(QStringLiteral(":kode"), product);
        defaults.openOrThrow();
        // If the product row is not found, the amounts keep their values. Otherwise all five are
        // overwritten, also when it was the office code that led here.
        if (!defaults.isEmpty()) {
            SetAmount(jml_suku_bunga, defaults.amount(QStringLiteral("suku_bunga_default")));
            SetAmount(jml_pph, defaults.amount(QStringLiteral("pph_default")));
            SetAmount(jml_saldo_minimal, defaults.amount(QStringLiteral("saldo_minimum_default")));
            SetAmount(jml_setoran_minimal, defaults.amount(QStringLiteral("setoran_minimum_default")));
            SetAmount(jml_adm_per_bulan, defaults.amount(QStringLiteral("adm_per_bulan")));
        }
        // A new account only: the number of a stored account never changes.
        if (no_rekening->isEnabled()) {
            QString numberTemplate = GetParam(QStringLiteral("TAB_TEMPLATE_NO_REKENING"), QString());
            if (IsBlank(numberTemplate))
                numberTemplate = QString::fromLatin1(kDefaultTemplate);
            // Has to come before dm_qln1 is used on the next line.
            CreateDataModule();
            zdb::SqlConnection& c = dm_qln1->MyCon2;
            // Only template-made numbers count; a number typed by hand inside
            // the sequence is stepped over.
            const QString onlyTemplateMade = QStringLiteral(" AND no_rekening_baru IS NULL");
            QString candidate;
            // Each round takes a number and looks for it in tabung; the first one with no row ends
            // the loop. If two candidates are found in use and the third is not, the loop stops
            // with tries at 2. The limit keeps it from running without end.
            for (int tries = 0; tries < 1000; ++tries) {
                candidate = TakeNumberFromTemplate(c, QStringLiteral("tabung"), QStringLiteral("no_rekening"),
                                                   numberTemplate, tgl_register->date(), kode_kantor->text().trimmed(),
                                                   product, onlyTemplateMade, SavingsAccountReading());
                // This count covers all accounts, including those that onlyTemplateMade leaves out
                // of the sequence, which is how a number entered by hand is noticed. The result is
                // text, hence the comparison with "0".
                if (GetSQLValue(QStringLiteral("SELECT COUNT(*) FROM %1.tabung WHERE no_rekening = %2")
                                    .arg(DbName, QuotedStr(candidate)))
                    == u"0")
                    break;
                // Lets the window repaint and respond while many numbers are being passed over.
                QApplication::processEvents();
            }
            no_rekening->setText(candidate);
            no_rekening->setReadOnly(setting("TAB_ENTRY_NO_REKENING_READ_ONLY", "YA"));
            // Keeps the number as it was generated, apart from the field, which the user may still
            // edit when the read-only setting is off.
            TabEntryGeneratedNo = candidate;
        }
    }
    markChanged();
}

void Tfr_EntryMasterDataTabungan::no_rekeningExit()
{
    // Tells the user when the number already has a row in tabung. An empty number is not looked
    // up.
    const QString number = no_rekening->text().trimmed();
    if (number.isEmpty())
        return;
    if (GetSQLValue(QStringLiteral("SELECT COUNT(*) FROM %1.tabung WHERE no_rekening = %2").arg(DbName, QuotedStr(number)))
        != u"0")
        ShowMsg(2, QStringLiteral("No. Rekening sudah ada...!"));
}

// ---------------------------------------------------------------- customers

bool Tfr_EntryMasterDataTabungan::acceptCustomer(const QString& id, bool picked, bool joint)
{
    // The one check for customer IDs. It tests the lock, then existence, verification and the
    // black list, and writes to the fields only after all of them pass, so a refused choice from
    // the picker leaves the previous ID in place. The joint flag selects which fields are filled;
    // picked selects the wording and adds the comparison of the two IDs.
    QLineEdit* field = joint ? nasabah_id2 : nasabah_id;
    // A false result is what stops the entry here, before any customer data is read. Both calls
    // need the same key, "NAS" followed by the ID, so that the warning names the holder of this
    // very record.
    if (!IsRecordLocked(QStringLiteral("NAS") + id)) {
        ShowLockHolderWarning(QStringLiteral("NAS") + id);
        return false;
    }
    zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                          + QStringLiteral("SELECT nama_nasabah, alamat, verifikasi, flag_backlist FROM "
                                                           "%1.nasabah WHERE nasabah_id = :id")
                                                .arg(DbName));
    q.bindValue(QStringLiteral(":id"), id);
    q.openOrThrow();
    // Shows the message, puts the cursor back in the ID field and returns false, so each test can
    // end with a single return. The visibility test matters because the check can also run while
    // the form is not on screen.
    auto refuse = [&](const QString& text) {
        ShowMsg(2, text);
        if (isVisible() && field->isEnabled())
            field->setFocus();
        return false;
    };
    if (q.isEmpty())
        return refuse(QStringLiteral("Nasabah ID tersebut tidak ada"));
    // Anything but "1" counts as unverified, an empty value included.
    if (q.text(QStringLiteral("verifikasi")).trimmed() != u"1")
        return refuse(picked ? QStringLiteral("Nasabah ID tersebut belum di verifikasi...!")
                             : QStringLiteral("Nasabah tersebut belum di verifikasi...!"));
    if (q.text(QStringLiteral("flag_backlist")).trimmed() == u"1")
        return refuse(picked ? QStringLiteral("Nasabah ID tersebut masuk dalam daftar hitam / black list...!")
                             : QStringLiteral("Nasabah tersebut masuk dalam daftar hitam / black list...!"));
    // Choosing the main customer compares it with the joint one, if there is one yet.
    if (picked && !joint && !IsBlank(nasabah_id2->text()) && id == nasabah_id2->text().trimmed())
        return refuse(QStringLiteral("Nasabah ID Utama tidak boleh sama dengan Nasabah ID Join...!"));
    if (picked && joint) {
        // A joint holder needs a main customer first. This does not use refuse(), because the
        // cursor must go to the main ID and not to the joint field.
        if (IsBlank(nasabah_id->text())) {
            ShowMsg(2, QStringLiteral("Nasabah ID Utama masih kosong...!"));
            nasabah_id->setFocus();
            return false;
        }
        if (id == nasabah_id->text().trimmed())
            return refuse(QStringLiteral("Nasabah ID Join tidak boleh sama dengan Nasabah ID Utama...!"));
    }
    field->setText(id);
    if (joint) {
        nm_nasabah2->setText(q.text(QStringLiteral("nama_nasabah")));
        // With a joint ID present, the type of joining becomes required as well.
        setTag(cb_type_join, IsBlank(id) ? 0 : 1);
    } else {
        nm_nasabah->setText(q.text(QStringLiteral("nama_nasabah")));
        alamat->setText(q.text(QStringLiteral("alamat")));
        // The watch lists only warn: the account may still be opened.
        ScreenCustomer(nm_nasabah->text(), QString());
    }
    markChanged();
    return true;
}

// An empty ID is not checked here. The result is dropped, because acceptCustomer has already told
// the user.
void Tfr_EntryMasterDataTabungan::nasabah_idExit()
{
    if (!IsBlank(nasabah_id->text()))
        acceptCustomer(nasabah_id->text().trimmed(), false, false);
}

void Tfr_EntryMasterDataTabungan::nasabah_id2Exit()
{
    if (!IsBlank(nasabah_id2->text()))
        acceptCustomer(nasabah_id2->text().trimmed(), false, true);
}

// Lets the user choose from the customer list, then sends the ID through the same check as a typed
// one.
void Tfr_EntryMasterDataTabungan::pickCustomer(bool joint)
{
    auto picker = std::make_unique<Tfr_DaftarNasabah>(this);
    picker->setTag(0);
    ExecModal(*picker);
    if (picker->Tag() != 2)
        return;
    // Read before the picker goes, whatever the checks then say.
    const QString id = picker->MyQNasabah.text(QStringLiteral("nasabah_id"));
    // Closes the list before the check, so its messages appear over this form. The ID was copied
    // out above, since the query it comes from goes away with the picker.
    picker.reset();
    acceptCustomer(id, true, joint);
}

void Tfr_EntryMasterDataTabungan::bt_search_nasabahClick() { pickCustomer(false); }
void Tfr_EntryMasterDataTabungan::bt_search_nasabah2Click() { pickCustomer(true); }

void Tfr_EntryMasterDataTabungan::cb_type_joinChange()
{
    // The joint ID is required exactly when a type is chosen. Going back to the empty type also
    // clears the joint ID and name, so no leftover holder stays on an account without one.
    const bool joint = !cb_type_join->currentText().isEmpty();
    setTag(nasabah_id2, joint ? 1 : 0);
    MarkRequired(nasabah_id2, joint);
    if (!joint) {
        nasabah_id2->clear();
        nm_nasabah2->clear();
    }
    // Needed even when nothing was cleared: switching from AND to OR changes no line edit, so no
    // textChanged signal would refresh the summary.
    nasabah_idChange();
}

// Rebuilds the summary line at the bottom. Number 123 with names A and B joined by OR gives "No
// Rekening : 123 - A OR B"; without a joint holder only blanks follow the first name.
void Tfr_EntryMasterDataTabungan::nasabah_idChange()
{
    sLabelNoRekening->setText(QStringLiteral("No Rekening : ") + no_rekening->text() + QStringLiteral(" - ")
                              + nm_nasabah->text() + u' ' + cb_type_join->currentText() + u' ' + nm_nasabah2->text());
}

// ---------------------------------------------------------------- interbank

void Tfr_EntryMasterDataTabungan::chk_ABPClick()
{
    // Switches between two sets of rules. Ticked, the tax amount is reset and optional and the
    // ledger account is required; unticked, it is the other way round, and the tax amount stays as
    // it stands for the user to fill in.
    const bool interbank = chk_ABP->isChecked();
    if (interbank)
        SetAmount(jml_pph, Amount());
    setTag(jml_pph, interbank ? 0 : 1);
    MarkRequired(jml_pph, !interbank);
    setTag(kd_perk, interbank ? 1 : 0);
    MarkRequired(kd_perk, interbank);
    // An ordinary account has no end date: it is stored as none (NULL).
    SetEndDate(interbank ? SystemDate.addYears(5) : QDate());
    markChanged();
}

// Checks the typed ledger account and shows its name; an empty code passes, as in codeExit.
bool Tfr_EntryMasterDataTabungan::kd_perkExit()
{
    if (IsBlank(kd_perk->text()))
        return true;
    if (!AccountExists(kd_perk->text())) {
        ShowMsg(2, QStringLiteral("Kode Perkiraan tersebut tidak ada"));
        if (isVisible() && kd_perk->isEnabled())
            kd_perk->setFocus();
        return false;
    }
    nm_perk->setText(AccountName(kd_perk->text()));
    return true;
}

void Tfr_EntryMasterDataTabungan::bt_search_kd_perkClick()
{
    // An empty result means the user chose nothing, and the fields stay as they are.
    if (const auto picked = PickAccount(this)) {
        kd_perk->setText(picked->kode_perk);
        nm_perk->setText(picked->nama_perk.trimmed());
        markChanged();
    }
}

// ---------------------------------------------------------------- save and cancel

void Tfr_EntryMasterDataTabungan::bt_saveClick()
{
    // Only a new account has an editable number. A stored account would find its own row in tabung
    // and be reported as a duplicate.
    if (no_rekening->isEnabled())
        no_rekeningExit();
    // With TabEntryVerified set, the form is accepted at once, without the screening, the interest
    // notice and the required fields check below. FormCreate resets it, so a form starts with the
    // full checks.
    if (TabEntryVerified) {
        setTag(2);
        accept();
        return;
    }
    // Screens the name that stands in the form now, however it got there. Like the notice about
    // zero interest that follows, it informs the user and does not stop the save.
    ScreenCustomer(nm_nasabah->text(), QString());
    if (AmountOf(jml_suku_bunga).isZero())
        ShowMsg(2, QStringLiteral("Jumlah Suku Bunga 0"));
    // A missing field keeps the form open with its tag unchanged, so the entry can be completed
    // and saved again.
    if (!CheckRequiredFields())
        return;
    // Must come before accept(), which runs done() and its question about unsaved changes; set
    // afterwards, the tag would still be the 1 left by markChanged. Tag 2 also tells the caller
    // that the entry was accepted.
    setTag(2);
    accept();
}

void Tfr_EntryMasterDataTabungan::bt_cancelClick()
{
    // Some fields, such as keterangan, have no handler that marks the form as changed. Their edits
    // are picked up here, before reject() leads to done(), so that they count as unsaved changes
    // too.
    if (FieldsEdited())
        markChanged();
    reject();
}
