/*
 * Builds and runs the entry dialog for a company customer: six tabs of inputs, the checks on them,
 * and the reading of them into one custrules::CorporateCustomer. The constructor builds the pages
 * and then calls FormCreate, which fills two lookups and creates a scratch table for the officers;
 * the destructor drops that table. Leaving a field or picking a code checks it and may recompute
 * the due-diligence answers shown by the CddPanel. Save repeats the number, duplicate, name and
 * identity checks and closes with Tag 2, while Tag 1 marks unsaved changes and makes done() ask
 * first. Officers do not pass through readCustomer: they are rows of the scratch table, tied to
 * the customer by the current nasabah_id.
 */
#include "customer/EntryMasterDataNasabahBadanUsaha.h"

#include "core/DataModule.h"
#include "core/Messages.h"
#include "core/NumberTemplates.h"
#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "customer/CustomerChecks.h"
#include "customer/EntryDataPengurusBadanUsaha.h"
#include "customer/OfficerRows.h"
#include "customer/rules/CorporateRules.h"
#include "customer/rules/IdentityRules.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace entryui;

namespace {

// The values serve as indexes into pages[] and titles[] and as tab positions for showPage and
// asChangeRequest, so a page added or moved must change place in all of them together. kPagePokok
// is 0, which makes kPageCdd 5, the last of the six tabs.
enum CorporatePage { kPagePokok = 0, kPageSlik, kPagePengurus, kPageKeuangan, kPageBlackList, kPageCdd };

// Appended to the field's tooltip by nameCheck when only the name matches another customer; that
// is a warning and the save goes on. kDuplicate is the text for the match that stops the save.
const QString kPossibleDuplicate = QStringLiteral(" tersebut kemungkinan sudah ada dalam system...!,\r\n silahkan di cek kembali...!");
const QString kDuplicate = QStringLiteral(" tersebut sudah ada dalam system...!,\r\nsilahkan di cek kembali...!");
const QString kNoOfficer = QStringLiteral("Maaf, tidak ada data...!");
// The list keeps one row per identity number.
const QString kOfficerListed = QStringLiteral("No Identitas Pengurus tersebut sudah ada dalam daftar pengurus...!");

// One column list drives the grid's SELECT and both the INSERT and the UPDATE of editOfficer, so
// the three statements cannot name different columns.
const QStringList& kOfficerColumns = officers::Columns();

// Runs a query with bound values and gives its first field as text. No row and NULL both give an
// empty string, which is not the same as "0": a COUNT(*) that finds nothing still returns a row
// and gives "0", and the callers compare with exactly that. A statement that fails throws instead
// of giving an answer, so a caller's check does not pass by accident.
QString answerOf(const QString& sql, const QHash<QString, QVariant>& values)
{
    zdb::SqlQuery q(MainConnection(), StatementPrefix() + sql);
    for (auto it = values.begin(); it != values.end(); ++it)
        q.bindValue(it.key(), it.value());
    q.openOrThrow();
    // The test for an empty result comes first and ends the condition, so no field is read from a
    // result without rows.
    return q.isEmpty() || q.isNull(q.fieldName(0)) ? QString() : q.value(0, 0).toString();
}

}  // namespace

// Controls first, FormCreate last: the lookups and the nasabah_id input that FormCreate works with
// are made by the build methods. The officer query is a member tied to the main connection, and
// the grid built below shows it directly.
Tfr_EntryMasterDataNasabahBadanUsaha::Tfr_EntryMasterDataNasabahBadanUsaha(QWidget* parent)
    : Tfr_template(parent), MyQPengurusPemilik(MainConnection())
{
    setObjectName(QStringLiteral("fr_EntryMasterDataNasabahBadanUsaha"));
    setWindowTitle(QStringLiteral("Tambah / Koreksi Data"));
    setSizeGripEnabled(true);
    MyQPengurusPemilik.setObjectName(QStringLiteral("MyQPengurusPemilik"));

    auto* top = new QWidget(this);
    sLabelCaption = new QLabel(QStringLiteral("Entry Data Master Nasabah Badan Usaha"), top);
    sLabelCaption->setObjectName(QStringLiteral("sLabelCaption"));
    QFont big = sLabelCaption->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 3);
    sLabelCaption->setFont(big);
    cb_verifikasi = Choice(top, "cb_verifikasi", {QStringLiteral("0"), QStringLiteral("1")}, QStringLiteral("Kode Verifikasi"));
    setTag(cb_verifikasi, 1);
    auto* topRow = new QHBoxLayout(top);
    topRow->addWidget(sLabelCaption, 1);
    topRow->addWidget(new QLabel(QStringLiteral("Status Verifikasi"), top));
    topRow->addWidget(cb_verifikasi);

    sPageControl1 = new QTabWidget(this);
    sPageControl1->setObjectName(QStringLiteral("sPageControl1"));
    const char* titles[] = {"Data Pokok", "SLIK", "Pengurus / Pemilik", "Laporan Keuangan", "BlackList", "CDD/EDD"};
    QWidget* pages[6];
    for (int i = 0; i < 6; ++i) {
        pages[i] = new QWidget;
        pages[i]->setObjectName(QStringLiteral("page%1").arg(i));
    }
    // The build methods connect handlers that use cdd and sLabelNasabahID, and both are created
    // only after these calls. A build method must therefore not set the text of an input it has
    // already connected, or the handler would run on a null pointer.
    buildDataPokok(pages[kPagePokok]);
    buildSlik(pages[kPageSlik]);
    buildPengurus(pages[kPagePengurus]);
    buildLaporanKeuangan(pages[kPageKeuangan]);
    buildBlackList(pages[kPageBlackList]);
    auto* cddLayout = new QVBoxLayout(pages[kPageCdd]);
    cdd = new CddPanel(pages[kPageCdd], cddLayout);
    cddLayout->addStretch(1);
    connect(cdd, &CddPanel::changed, this, &Tfr_EntryMasterDataNasabahBadanUsaha::markChanged);
    for (int i = 0; i < 6; ++i)
        sPageControl1->addTab(Scrolled(pages[i]), QString::fromLatin1(titles[i]));

    auto* bottom = new QWidget(this);
    sLabelNasabahID = new QLabel(QStringLiteral("Nasabah ID :"), bottom);
    sLabelNasabahID->setObjectName(QStringLiteral("sLabelNasabahID"));
    bt_save = Button(bottom, "bt_save", QStringLiteral("Simpan"));
    bt_cancel = Button(bottom, "bt_cancel", QStringLiteral("Batal"));
    auto* bottomRow = new QHBoxLayout(bottom);
    bottomRow->addWidget(sLabelNasabahID, 1);
    bottomRow->addWidget(bt_save);
    bottomRow->addWidget(bt_cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(top);
    layout->addWidget(sPageControl1, 1);
    layout->addWidget(bottom);
    resize(1000, 680);

    connect(bt_save, &QPushButton::clicked, this, &Tfr_EntryMasterDataNasabahBadanUsaha::bt_saveClick);
    connect(bt_cancel, &QPushButton::clicked, this, &Tfr_EntryMasterDataNasabahBadanUsaha::bt_cancelClick);
    // The global pointer is set after this call, so it is not pointed at the dialog until the
    // lookups are filled and the officer table exists.
    FormCreate();
    fr_EntryMasterDataNasabahBadanUsaha = this;
}

// The scratch table goes first, while the query and the connection can still be used. The global
// pointer is cleared only if it still points here, since a dialog created later may have taken it
// over.
Tfr_EntryMasterDataNasabahBadanUsaha::~Tfr_EntryMasterDataNasabahBadanUsaha()
{
    dropOfficerTable();
    if (fr_EntryMasterDataNasabahBadanUsaha == this)
        fr_EntryMasterDataNasabahBadanUsaha = nullptr;
}

void Tfr_EntryMasterDataNasabahBadanUsaha::FormCreate()
{
    Tfr_template::FormCreate();
    if (!bt_save)
        return;  // the base constructor's run, before the controls exist
    NasOwnersChanged = false;
    sPageControl1->setCurrentIndex(kPagePokok);
    // dm_qln1 is used in the loop right below, so the data module has to be there first.
    CreateDataModule();
    for (const auto& [box, query] : {std::pair{cb_kantor, &dm_qln1->MyQCabang}, std::pair{cb_jenis_debitur, &dm_qln1->MyQCSSJenisDebitur}}) {
        query->close();  // read afresh: another screen may have changed the codes
        FillLookup(box, *query);
    }
    createOfficerTable();
}

// ---------------------------------------------------------------- layout

void Tfr_EntryMasterDataNasabahBadanUsaha::buildDataPokok(QWidget* page)
{
    auto* outer = new QHBoxLayout(page);
    auto* grid = new QGridLayout;
    outer->addLayout(grid, 1);
    FormRows rows(grid);
    cb_kantor = Lookup(page, "cb_kantor", QStringLiteral("Kode Kantor"), true);
    tgl_register = DateBox(page, "tgl_register", QStringLiteral("Tanggal Register"));
    tgl_register->setEnabled(false);
    nasabah_id = Edit(page, "nasabah_id", QStringLiteral("Nasabah ID"), true, TextCase::Upper);
    // The number stays hidden and is shown through sLabelNasabahID instead. Hiding does not
    // disable it, and its enabled state is what cb_kantorClick, nasabah_idExit and Save use to
    // tell whether a number may still be drawn for this record.
    nasabah_id->hide();
    npwp_badan_usaha = Edit(page, "npwp_badan_usaha", QStringLiteral("Identitas Badan Usaha / NPWP"));
    FilterDigits(npwp_badan_usaha);
    nama_badan_usaha = Edit(page, "nama_badan_usaha", QStringLiteral("Nama Badan Usaha"), true, TextCase::Upper);
    kode_jenis_badan_usaha = Edit(page, "kode_jenis_badan_usaha", QStringLiteral("Kode Jenis Badan Usaha"), true, TextCase::Upper);
    kode_jenis_badan_usaha->setMaximumWidth(90);
    bt_kode_jenis_badan_usaha = PickButton(page, "bt_kode_jenis_badan_usaha");
    nm_jenis_badan_usaha = Edit(page, "nm_jenis_badan_usaha");
    nm_jenis_badan_usaha->setReadOnly(true);
    tempat_pendirian_badan_usaha = Edit(page, "tempat_pendirian_badan_usaha", QString(), false, TextCase::Upper);
    no_akte_badan_usaha = Edit(page, "no_akte_badan_usaha", QString(), false, TextCase::Upper);
    tgl_akte_badan_usaha = DateBox(page, "tgl_akte_badan_usaha", QStringLiteral("Tanggal Akte Pendirian"));
    no_akte_terakhir_badan_usaha =
        Edit(page, "no_akte_terakhir_badan_usaha", QStringLiteral("No Akte Perubahan Terakhir"), true, TextCase::Upper);
    tgl_akte_perubahan_badan_usaha = DateBox(page, "tgl_akte_perubahan_badan_usaha", QStringLiteral("Tgl Akte Perubahan Terakhir"));
    edpenjamin_nama = Edit(page, "edpenjamin_nama", QString(), false, TextCase::Upper);
    edpenjamin_telpon = Edit(page, "edpenjamin_telpon", QString(), false, TextCase::Upper);
    rows.add(QStringLiteral("Kode Kantor"), cb_kantor);
    rows.add(QStringLiteral("Tanggal Register"), tgl_register);
    rows.add(QStringLiteral("Identitas Badan Usaha"), {npwp_badan_usaha, nasabah_id});
    rows.add(QStringLiteral("Nama Badan Usaha"), nama_badan_usaha);
    rows.add(QStringLiteral("Jenis Badan Usaha"), {kode_jenis_badan_usaha, bt_kode_jenis_badan_usaha, nm_jenis_badan_usaha});
    rows.add(QStringLiteral("Tempat Pendirian"), tempat_pendirian_badan_usaha);
    rows.add(QStringLiteral("No Akte Pendirian"), no_akte_badan_usaha);
    rows.add(QStringLiteral("Tanggal Akte Pendirian"), tgl_akte_badan_usaha);
    rows.add(QStringLiteral("No Akte Perubahan Terakhir"), no_akte_terakhir_badan_usaha);
    rows.add(QStringLiteral("Tgl Akte Perubahan Terakhir"), tgl_akte_perubahan_badan_usaha);
    rows.add(QStringLiteral("PIC"), edpenjamin_nama);
    rows.add(QStringLiteral("No. HP PIC"), edpenjamin_telpon);
    grid->setColumnStretch(1, 1);
    // An unused row below the last input takes the spare height, which keeps the inputs packed at
    // the top. If the form grows to this row, the number has to grow too.
    grid->setRowStretch(20, 1);

    auto* group = new QGroupBox(QStringLiteral("Alamat"), page);
    auto* ag = new QGridLayout(group);
    FormRows address(ag);
    alamat = Edit(group, "alamat", QStringLiteral("Alamat Domisili"), true, TextCase::Upper);
    rt = Edit(group, "rt", QStringLiteral("RT KTP"), true);
    rw = Edit(group, "rw", QStringLiteral("RW KTP"), true);
    for (QLineEdit* e : {rt, rw}) {
        e->setMaxLength(4);
        e->setMaximumWidth(60);
        FilterDigits(e);
    }
    // Makes the code box, pick button and name box of one region level and hands them back through
    // the reference parameters, which are the dialog's own members. Both boxes are read-only, so
    // the values can reach them only from PickRegion or from code that fills the form.
    auto region = [&](const char* codeName, const char* buttonName, const char* nameName, const QString& hint, QLineEdit*& code,
                      QToolButton*& button, QLineEdit*& name) {
        code = Edit(group, codeName, hint, true);
        // Regions are chosen from the region tables, never typed.
        code->setReadOnly(true);
        code->setMaximumWidth(100);
        button = PickButton(group, buttonName);
        name = Edit(group, nameName);
        name->setReadOnly(true);
    };
    region("kode_provinsi", "bt_provinsi", "provinsi", QStringLiteral("Provinsi"), kode_provinsi, bt_provinsi, provinsi);
    region("kode_kotakab", "bt_kotakab", "nm_kotakab", QStringLiteral("Kota/Kab"), kode_kotakab, bt_kotakab, nm_kotakab);
    region("kode_kecamatan", "bt_kecamatan", "kecamatan", QStringLiteral("Kecamatan"), kode_kecamatan, bt_kecamatan, kecamatan);
    region("kode_kelurahan", "bt_kelurahan", "kelurahan", QStringLiteral("Kelurahan"), kode_kelurahan, bt_kelurahan, kelurahan);
    no_telp1 = Edit(group, "no_telp1", QStringLiteral("No Telp 1 KTP"), true);
    no_telp2 = Edit(group, "no_telp2", QStringLiteral("No Telp 2 KTP"));
    fax = Edit(group, "fax", QStringLiteral("No Fax KTP"));
    kode_pos = Edit(group, "kode_pos", QStringLiteral("Kode Pos KTP"), true);
    for (QLineEdit* e : {no_telp1, no_telp2, fax, kode_pos})
        FilterDigits(e);
    email = Edit(group, "email", QStringLiteral("Alamat Email"), true, TextCase::Lower);
    address.add(QStringLiteral("Alamat"), alamat);
    address.add(QStringLiteral("RT / RW"), {rt, rw});
    address.add(QStringLiteral("Provinsi"), {kode_provinsi, bt_provinsi, provinsi});
    address.add(QStringLiteral("Kota/Kab"), {kode_kotakab, bt_kotakab, nm_kotakab});
    address.add(QStringLiteral("Kecamatan"), {kode_kecamatan, bt_kecamatan, kecamatan});
    address.add(QStringLiteral("Kelurahan"), {kode_kelurahan, bt_kelurahan, kelurahan});
    address.add(QStringLiteral("No. Telp 1"), no_telp1);
    address.add(QStringLiteral("No. Telp 2"), no_telp2);
    address.add(QStringLiteral("No. Fax"), fax);
    address.add(QStringLiteral("Kode Pos"), kode_pos);
    address.add(QStringLiteral("Alamat Email"), email);
    ag->setColumnStretch(1, 1);
    ag->setRowStretch(20, 1);
    outer->addWidget(group, 1);

    // The name is copied to the due-diligence page whether or not the picker took a code. After a
    // cancelled pick this just writes the present name again.
    connect(bt_kode_jenis_badan_usaha, &QToolButton::clicked, this, [this] {
        pickSlik(kode_jenis_badan_usaha, nm_jenis_badan_usaha, "slik_ref_jenis_usaha");
        cdd->bidang_usaha->setText(nm_jenis_badan_usaha->text());
    });
    // The position in this array is the level handed to pickRegion: 0 province, 1 regency or city,
    // 2 district, 3 village. It has to agree with the order of the boxes in regions().
    QToolButton* regionButtons[4] = {bt_provinsi, bt_kotakab, bt_kecamatan, bt_kelurahan};
    for (int level = 0; level < 4; ++level)
        connect(regionButtons[level], &QToolButton::clicked, this, [this, level] { pickRegion(level); });
    // QComboBox::activated is sent for a choice made by the user, not for an index set by code.
    // Filling the form with a stored branch therefore does not draw a new customer number, whereas
    // choosing the same branch again by hand does.
    connect(cb_kantor, &QComboBox::activated, this, [this] { cb_kantorClick(); });
    for (QLineEdit* e : {nasabah_id, nama_badan_usaha, no_akte_terakhir_badan_usaha})
        connect(e, &QLineEdit::textChanged, this, [this] { updateNasabahLabel(); });
    // textChanged brings only the new text, while LastDeedNumberAfter also needs the previous one,
    // so foundingDeed_ remembers the founding number as last handled. A repeated signal with the
    // same text ends at the comparison. The signal also comes when code sets the text, so whoever
    // fills the form should set the last deed number after the founding one.
    connect(no_akte_badan_usaha, &QLineEdit::textChanged, this, [this] {
        // The text as it stands (the capitals rule rewrites it while its
        // change is still being announced).
        const QString founding = no_akte_badan_usaha->text();
        if (founding == foundingDeed_)
            return;
        no_akte_terakhir_badan_usaha->setText(
            custrules::LastDeedNumberAfter(foundingDeed_, founding, no_akte_terakhir_badan_usaha->text()));
        foundingDeed_ = founding;
    });
    // dateChanged comes for a date set by code as well as for one typed. Filling the founding date
    // can therefore overwrite the last deed's date, and a stored last date has to be set after it.
    connect(tgl_akte_badan_usaha, &QDateEdit::dateChanged, this, [this] { tgl_akte_badan_usahaChange(); });
    OnExit(nasabah_id, [this] { nasabah_idExit(); });
    OnExit(nama_badan_usaha, [this] { nama_badan_usahaExit(); });
    OnExit(npwp_badan_usaha, [this] { npwp_badan_usahaExit(); });
    OnExit(kode_jenis_badan_usaha, [this] { kode_jenis_badan_usahaExit(); });
}

void Tfr_EntryMasterDataNasabahBadanUsaha::buildSlik(QWidget* page)
{
    auto* grid = new QGridLayout(page);
    FormRows rows(grid);
    cb_jenis_debitur = Lookup(page, "cb_jenis_debitur", QStringLiteral("Jenis Debitur"), true);
    cb_jenis_debitur->setEnabled(false);
    // Makes one row of code box, pick button and read-only name, and stores the three in the
    // members passed by reference. Codes are required unless the last argument says otherwise; the
    // exceptions are the rating institution and the two related-party codes, whose need depends on
    // other inputs.
    auto code = [&](const char* codeName, const char* buttonName, const char* nameName, const QString& hint, QLineEdit*& codeEdit,
                    QToolButton*& button, QLineEdit*& nameEdit, bool required = true) {
        codeEdit = Edit(page, codeName, hint, required, TextCase::Upper);
        codeEdit->setMaximumWidth(90);
        button = PickButton(page, buttonName);
        nameEdit = Edit(page, nameName);
        nameEdit->setReadOnly(true);
    };
    code("slik_kode_negara_debitur", "bt_slik_kode_negara_debitur", "slik_nm_negara_debitur", QStringLiteral("Kode Negara Debitur"),
         slik_kode_negara_debitur, bt_slik_kode_negara_debitur, slik_nm_negara_debitur);
    code("slik_kode_gol_debitur", "bt_slik_kode_gol_debitur", "slik_nm_gol_debitur", QStringLiteral("Kode Golongan Debitur"),
         slik_kode_gol_debitur, bt_slik_kode_gol_debitur, slik_nm_gol_debitur);
    // The debtor group and the economic sector below can be set by their pick buttons but not
    // typed, unlike the country, group and relation codes, which are checked when their box is
    // left.
    slik_kode_gol_debitur->setReadOnly(true);
    code("slik_kode_sektor_ekonomi", "bt_slik_kode_sektor_ekonomi", "slik_nm_sektor_ekonomi",
         QStringLiteral("Kode Bidang Usaha Debitur"), slik_kode_sektor_ekonomi, bt_slik_kode_sektor_ekonomi, slik_nm_sektor_ekonomi);
    slik_kode_sektor_ekonomi->setReadOnly(true);
    code("slik_kode_group_debitur", "bt_slik_kode_group_debitur", "slik_nm_group_debitur", QStringLiteral("Group Debitur"),
         slik_kode_group_debitur, bt_slik_kode_group_debitur, slik_nm_group_debitur);
    // The group's name may be typed; only its code is stored.
    slik_nm_group_debitur->setReadOnly(false);
    slik_nm_group_debitur->setToolTip(QStringLiteral("Nama Group Debitur"));
    code("slik_kode_hubungan_ljk", "bt_slik_kode_hubungan_ljk", "slik_nm_hubungan_ljk",
         QStringLiteral("Kode Hubungan Debitur Dengan Bank"), slik_kode_hubungan_ljk, bt_slik_kode_hubungan_ljk, slik_nm_hubungan_ljk);
    cb_melanggar_BMPK = Choice(page, "cb_melanggar_BMPK",
                               {QStringLiteral("Y=Melanggar BMPK"), QStringLiteral("T=Tidak Melanggar BMPK"),
                                QStringLiteral("N=Tidak Relevan")});
    // Index 1 is the "T=" choice, so a new record starts as not violating the limit. The next two
    // choices with a "Y" and a "T" start at index 1 in the same way; a reordering of the lists
    // would silently change these defaults.
    cb_melanggar_BMPK->setCurrentIndex(1);
    cb_melampaui_BMPK = Choice(page, "cb_melampaui_BMPK",
                               {QStringLiteral("Y=Melampaui BMPK"), QStringLiteral("T=Tidak Melampaui BMPK"),
                                QStringLiteral("N=Tidak Relevan")});
    cb_melampaui_BMPK->setCurrentIndex(1);
    slik_peringkat_rating = Edit(page, "slik_peringkat_rating", QString(), false, TextCase::Upper);
    slik_tgl_pemeringkat = DateBox(page, "slik_tgl_pemeringkat", QStringLiteral("Tanggal Pemeringkatan"));
    code("slik_kode_lembaga_pemeringkat", "bt_slik_kode_lembaga_pemeringkat", "slik_nm_lembaga_pemeringkat",
         QStringLiteral("Kode Lembaga pemeringkat"), slik_kode_lembaga_pemeringkat, bt_slik_kode_lembaga_pemeringkat,
         slik_nm_lembaga_pemeringkat, false);
    cb_slik_go_public =
        Choice(page, "cb_slik_go_public", {QStringLiteral("Y=Go Public"), QStringLiteral("T=Tidak Go Public")});
    cb_slik_go_public->setCurrentIndex(1);
    // The related-party codes start as optional. relationChanged makes them required as soon as
    // the relation code calls for them.
    auto sandi = [&](const char* codeName, const char* buttonName, const char* nameName, const QString& hint, QLineEdit*& codeEdit,
                     QToolButton*& button, QLineEdit*& nameEdit) {
        code(codeName, buttonName, nameName, hint, codeEdit, button, nameEdit, false);
    };
    sandi("sandi_jenis_pihak_terkait", "bt_sandi_jenis_pihak_terkait", "nm_sandi_jenis_pihak_terkait",
          QStringLiteral("Sandi Jenis Pihak Terkait"), sandi_jenis_pihak_terkait, bt_sandi_jenis_pihak_terkait,
          nm_sandi_jenis_pihak_terkait);
    sandi("sandi_hubungan_pihak_terkait", "bt_sandi_hubungan_pihak_terkait", "nm_sandi_hubungan_pihak_terkait",
          QStringLiteral("Sandi Hubungan Pihak Terkait"), sandi_hubungan_pihak_terkait, bt_sandi_hubungan_pihak_terkait,
          nm_sandi_hubungan_pihak_terkait);

    rows.add(QStringLiteral("Jenis Debitur"), cb_jenis_debitur);
    rows.add(QStringLiteral("Negara Domisili Debitur"), {slik_kode_negara_debitur, bt_slik_kode_negara_debitur, slik_nm_negara_debitur});
    rows.add(QStringLiteral("Golongan Debitur"), {slik_kode_gol_debitur, bt_slik_kode_gol_debitur, slik_nm_gol_debitur});
    rows.add(QStringLiteral("Bidang Usaha Tempat Debitur"),
             {slik_kode_sektor_ekonomi, bt_slik_kode_sektor_ekonomi, slik_nm_sektor_ekonomi});
    rows.add(QStringLiteral("Group Debitur"), {slik_kode_group_debitur, bt_slik_kode_group_debitur, slik_nm_group_debitur});
    rows.add(QStringLiteral("Hubungan Debitur Dengan LJK"),
             {slik_kode_hubungan_ljk, bt_slik_kode_hubungan_ljk, slik_nm_hubungan_ljk});
    rows.add(QStringLiteral("Melanggar BMPK"), cb_melanggar_BMPK);
    rows.add(QStringLiteral("Melampaui BMPK"), cb_melampaui_BMPK);
    rows.add(QStringLiteral("Peringkat / Rating"), slik_peringkat_rating);
    rows.add(QStringLiteral("Tanggal Pemeringkatan"), slik_tgl_pemeringkat);
    rows.add(QStringLiteral("Lembaga Pemeringkat / Rating"),
             {slik_kode_lembaga_pemeringkat, bt_slik_kode_lembaga_pemeringkat, slik_nm_lembaga_pemeringkat});
    rows.add(QStringLiteral("Go Public"), cb_slik_go_public);
    auto* apolo = new QLabel(QStringLiteral("Apolo Nasabah Terkait"), page);
    QFont bold = apolo->font();
    bold.setBold(true);
    apolo->setFont(bold);
    rows.add(QString(), apolo);
    rows.add(QStringLiteral("Jenis Pihak Terkait"),
             {sandi_jenis_pihak_terkait, bt_sandi_jenis_pihak_terkait, nm_sandi_jenis_pihak_terkait});
    rows.add(QStringLiteral("Hubungan Pihak Terkait"),
             {sandi_hubungan_pihak_terkait, bt_sandi_hubungan_pihak_terkait, nm_sandi_hubungan_pihak_terkait});
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(30, 1);

    connect(bt_slik_kode_negara_debitur, &QToolButton::clicked, this,
            [this] { pickSlik(slik_kode_negara_debitur, slik_nm_negara_debitur, "slik_ref_negara"); });
    // The extra condition keeps the code S14 out of the list offered for a company.
    connect(bt_slik_kode_gol_debitur, &QToolButton::clicked, this, [this] {
        pickSlik(slik_kode_gol_debitur, slik_nm_gol_debitur, "slik_ref_gol_debitur", QStringLiteral("(kode NOT IN (\"S14\"))"));
    });
    // The sector code is the input of due-diligence answer 4, so the profile is computed again
    // after the pick.
    connect(bt_slik_kode_sektor_ekonomi, &QToolButton::clicked, this, [this] {
        pickSlik(slik_kode_sektor_ekonomi, slik_nm_sektor_ekonomi, "slik_ref_sektor_ekonomi");
        RefreshCddProfile();
    });
    connect(bt_slik_kode_group_debitur, &QToolButton::clicked, this, [this] {
        pickSlik(slik_kode_group_debitur, slik_nm_group_debitur, "slik_ref_kode_grup_usaha_debitur");
        RefreshCddProfile();
    });
    // The picker writes the code from outside the field, which does not count as leaving it, so
    // the dependent requirement is brought up to date here as well as in
    // slik_kode_hubungan_ljkExit.
    connect(bt_slik_kode_hubungan_ljk, &QToolButton::clicked, this, [this] {
        pickSlik(slik_kode_hubungan_ljk, slik_nm_hubungan_ljk, "slik_ref_hubungan_ljk");
        relationChanged();
    });
    connect(bt_slik_kode_lembaga_pemeringkat, &QToolButton::clicked, this,
            [this] { pickSlik(slik_kode_lembaga_pemeringkat, slik_nm_lembaga_pemeringkat, "slik_ref_lembaga_pemeringkat"); });
    connect(bt_sandi_jenis_pihak_terkait, &QToolButton::clicked, this, [this] {
        pickApolo(sandi_jenis_pihak_terkait, nm_sandi_jenis_pihak_terkait, "apolo_ref_jenis_pihak_terkait", "jenis_pihak_terkait");
    });
    connect(bt_sandi_hubungan_pihak_terkait, &QToolButton::clicked, this, [this] {
        pickApolo(sandi_hubungan_pihak_terkait, nm_sandi_hubungan_pihak_terkait, "apolo_ref_hub_pihak_terkait",
                  "hub_pihak_terkait");
    });
    // The rating follows each text change, including text set by code. The relation code has no
    // such connection: relationChanged runs only after a pick or on leaving the box, so code that
    // fills the relation has to call it itself.
    connect(slik_peringkat_rating, &QLineEdit::textChanged, this, [this] { ratingChanged(); });
    OnExit(slik_kode_negara_debitur, [this] { slik_kode_negara_debiturExit(); });
    OnExit(slik_kode_group_debitur, [this] { slik_kode_group_debiturExit(); });
    OnExit(slik_kode_hubungan_ljk, [this] { slik_kode_hubungan_ljkExit(); });
    OnExit(slik_kode_lembaga_pemeringkat, [this] { slik_kode_lembaga_pemeringkatExit(); });
    OnExit(sandi_jenis_pihak_terkait, [this] { sandi_jenis_pihak_terkaitExit(); });
    OnExit(sandi_hubungan_pihak_terkait, [this] { sandi_hubungan_pihak_terkaitExit(); });
}

// Lays out the officer list and its three buttons. The grid is bound to MyQPengurusPemilik, the
// same query from which editOfficer and bt_delete_pengurusClick read their row, so reloading the
// query is what brings the list up to date.
void Tfr_EntryMasterDataNasabahBadanUsaha::buildPengurus(QWidget* page)
{
    auto* v = new QVBoxLayout(page);
    DBGridPengurus = new zgrid::DataGrid(page);
    DBGridPengurus->setObjectName(QStringLiteral("DBGridPengurus"));
    ApplySessionLook(DBGridPengurus);
    DBGridPengurus->setQuery(&MyQPengurusPemilik);
    DBGridPengurus->setColumns({{QStringLiteral("nomor_identitas"), QStringLiteral("Nomor ID")},
                                {QStringLiteral("nama_pengurus"), QStringLiteral("Nama Pengurus")},
                                {QStringLiteral("kode_sandi_jabatan"), QStringLiteral("Sandi Jabatan")},
                                {QStringLiteral("pangsa_kepemilikan"), QStringLiteral("% Kepemilikan")}});
    DBGridPengurus->setColumnWidth(0, 180);
    DBGridPengurus->setColumnWidth(1, 360);
    DBGridPengurus->setColumnWidth(2, 110);
    bt_insert_pengurus = Button(page, "bt_insert_pengurus", QStringLiteral("Insert"));
    bt_edit_pengurus = Button(page, "bt_edit_pengurus", QStringLiteral("Edit"));
    bt_delete_pengurus = Button(page, "bt_delete_pengurus", QStringLiteral("Delete"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(bt_insert_pengurus);
    buttons->addWidget(bt_edit_pengurus);
    buttons->addWidget(bt_delete_pengurus);
    buttons->addStretch(1);
    v->addWidget(DBGridPengurus, 1);
    v->addLayout(buttons);
    connect(bt_insert_pengurus, &QPushButton::clicked, this, &Tfr_EntryMasterDataNasabahBadanUsaha::bt_insert_pengurusClick);
    connect(bt_edit_pengurus, &QPushButton::clicked, this, &Tfr_EntryMasterDataNasabahBadanUsaha::bt_edit_pengurusClick);
    connect(bt_delete_pengurus, &QPushButton::clicked, this, &Tfr_EntryMasterDataNasabahBadanUsaha::bt_delete_pengurusClick);
    // A double click would open the editor even where the button is greyed out, so it asks the
    // button first. Disabling bt_edit_pengurus is then enough to block both ways in.
    connect(DBGridPengurus, &zgrid::DataGrid::rowDoubleClicked, this, [this] {
        if (bt_edit_pengurus->isEnabled())
            bt_edit_pengurusClick();
    });
}

void Tfr_EntryMasterDataNasabahBadanUsaha::buildLaporanKeuangan(QWidget* page)
{
    auto* grid = new QGridLayout(page);
    FormRows left(grid, 0), right(grid, 2);
    for (int i = 0; i < custrules::kFinancialFigureCount; ++i) {
        const custrules::FinancialFigure& f = custrules::kFinancialFigures[i];
        QDoubleSpinBox* n = Number(page, f.input, 0, QString::fromUtf8(f.label));
        // A statement holds losses as well as profits.
        n->setRange(-99999999999999.0, 99999999999999.0);
        n->setMaximumWidth(220);
        // figures[] keeps the order of kFinancialFigures, and readCustomer relies on it when it
        // fills c.figures by the same index. The split into columns affects only the layout:
        // entries 0 to 9 go left, entry 10 and later go right.
        figures[i] = n;
        // Assets on the left; liabilities, equity and results on the right.
        (i < 10 ? left : right).add(QString::fromUtf8(f.label), n);
    }
    bulan = Choice(page, "bulan",
                   {QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"), QStringLiteral("Apr"), QStringLiteral("Mei"),
                    QStringLiteral("Jun"), QStringLiteral("Jul"), QStringLiteral("Ags"), QStringLiteral("Sep"), QStringLiteral("Okt"),
                    QStringLiteral("Nov"), QStringLiteral("Des")});
    QStringList years;
    // Offers 35 years, 2016 to 2050, both ends included. readCustomer turns the chosen text back
    // into a number, so the entries must stay plain years.
    for (int y = 2016; y <= 2050; ++y)
        years << QString::number(y);
    tahun = Choice(page, "tahun", years);
    lbl_posisi = new QLabel(QStringLiteral("Posisi Laporan Keuangan Tahunan"), page);
    auto* posisi = new QHBoxLayout;
    posisi->addWidget(lbl_posisi);
    posisi->addWidget(bulan);
    posisi->addWidget(tahun);
    posisi->addStretch(1);
    // The position line sits in row 19 across all four columns, below the figures, and row 20
    // takes the spare height. Neither column of figures may grow as far as row 19.
    grid->addLayout(posisi, 19, 0, 1, 4);
    // Only a change request asks for the statement's position.
    for (QWidget* w : std::initializer_list<QWidget*>{lbl_posisi, bulan, tahun})
        w->hide();
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(20, 1);
}

void Tfr_EntryMasterDataNasabahBadanUsaha::buildBlackList(QWidget* page)
{
    auto* grid = new QGridLayout(page);
    FormRows rows(grid);
    chk_black_list = Check(page, "chk_black_list", QStringLiteral("Black List"));
    ket_black_list = Memo(page, "ket_black_list", QStringLiteral("Keterangan Black List"));
    ket_warning_black_list = Memo(page, "ket_warning_black_list", QStringLiteral("Keterangan Warning"));
    rows.add(QString(), chk_black_list);
    rows.add(QStringLiteral("Keterangan Black List"), ket_black_list);
    rows.add(QStringLiteral("Keterangan Warning"), ket_warning_black_list);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(10, 1);
    // Both remarks are required exactly while the box is ticked. toggled is also sent when code
    // changes the tick, so loading a blacklisted customer sets the requirement without a further
    // call.
    connect(chk_black_list, &QCheckBox::toggled, this, [this](bool on) {
        SetRequired(ket_black_list, on);
        SetRequired(ket_warning_black_list, on);
    });
}

// ---------------------------------------------------------------- codes and regions

RegionInputs Tfr_EntryMasterDataNasabahBadanUsaha::regions() const
{
    // Bundles pointers to the live inputs, so PickRegion writes straight into the dialog. Codes
    // and names are listed from province down to village, the order behind the level numbers.
    return {{kode_provinsi, kode_kotakab, kode_kecamatan, kode_kelurahan}, {provinsi, nm_kotakab, kecamatan, kelurahan}, kode_pos};
}

// A cancelled pick leaves both the change mark and the profile alone. Level 1 is the regency, the
// only one of the four codes that RefreshCddProfile reads.
void Tfr_EntryMasterDataNasabahBadanUsaha::pickRegion(int level)
{
    if (!PickRegion(this, regions(), level))
        return;
    markChanged();
    if (level == 1)
        RefreshCddProfile();
}

// Hands the picker the table name with its database in front, while slikExit passes CheckSlikCode
// the bare name; the two are not interchangeable. The record is marked as changed only when a code
// was really taken.
void Tfr_EntryMasterDataNasabahBadanUsaha::pickSlik(QLineEdit* code, QLineEdit* name, const char* table, const QString& filter)
{
    if (PickSlikCode(this, code, name, DbName + u'.' + QString::fromLatin1(table), filter))
        markChanged();
}

void Tfr_EntryMasterDataNasabahBadanUsaha::pickApolo(QLineEdit* code, QLineEdit* name, const char* table, const char* column)
{
    if (PickApoloCode(this, code, name, QString::fromLatin1(table), QString::fromLatin1(column)))
        markChanged();
}

// Common part of the exit handlers for regulator codes. False means the code was refused, and most
// callers then leave their dependent fields as they are. Passing through a box without typing does
// not mark the record as changed.
bool Tfr_EntryMasterDataNasabahBadanUsaha::slikExit(QLineEdit* code, QLineEdit* name, const char* table)
{
    // Read before the check, because QLineEdit::setText clears the modified flag and a check that
    // rewrites the box would lose the fact that the user typed.
    const bool typed = code->isModified();
    if (!CheckSlikCode(this, code, name, QString::fromLatin1(table)))
        return false;
    if (typed)
        markChanged();
    return true;
}

void Tfr_EntryMasterDataNasabahBadanUsaha::kode_jenis_badan_usahaExit()
{
    if (!slikExit(kode_jenis_badan_usaha, nm_jenis_badan_usaha, "slik_ref_jenis_usaha"))
        return;
    // The legal form describes the business of the due-diligence profile.
    cdd->bidang_usaha->setText(IsBlank(kode_jenis_badan_usaha->text()) ? QString() : nm_jenis_badan_usaha->text());
}

void Tfr_EntryMasterDataNasabahBadanUsaha::slik_kode_negara_debiturExit()
{
    slikExit(slik_kode_negara_debitur, slik_nm_negara_debitur, "slik_ref_negara");
}

void Tfr_EntryMasterDataNasabahBadanUsaha::slik_kode_gol_debiturExit()
{
    slikExit(slik_kode_gol_debitur, slik_nm_gol_debitur, "slik_ref_gol_debitur");
}

void Tfr_EntryMasterDataNasabahBadanUsaha::slik_kode_sektor_ekonomiExit()
{
    if (slikExit(slik_kode_sektor_ekonomi, slik_nm_sektor_ekonomi, "slik_ref_sektor_ekonomi"))
        RefreshCddProfile();
}

void Tfr_EntryMasterDataNasabahBadanUsaha::slik_kode_group_debiturExit()
{
    if (slikExit(slik_kode_group_debitur, slik_nm_group_debitur, "slik_ref_kode_grup_usaha_debitur"))
        RefreshCddProfile();
}

void Tfr_EntryMasterDataNasabahBadanUsaha::slik_kode_hubungan_ljkExit()
{
    slikExit(slik_kode_hubungan_ljk, slik_nm_hubungan_ljk, "slik_ref_hubungan_ljk");
    // Runs even when the code was refused, unlike the other handlers: the requirement follows
    // whatever the box holds now.
    relationChanged();
}

void Tfr_EntryMasterDataNasabahBadanUsaha::slik_kode_lembaga_pemeringkatExit()
{
    slikExit(slik_kode_lembaga_pemeringkat, slik_nm_lembaga_pemeringkat, "slik_ref_lembaga_pemeringkat");
}

void Tfr_EntryMasterDataNasabahBadanUsaha::sandi_jenis_pihak_terkaitExit()
{
    CheckApoloCode(this, sandi_jenis_pihak_terkait, nm_sandi_jenis_pihak_terkait, QStringLiteral("apolo_ref_jenis_pihak_terkait"),
                   QStringLiteral("jenis_pihak_terkait"));
}

void Tfr_EntryMasterDataNasabahBadanUsaha::sandi_hubungan_pihak_terkaitExit()
{
    CheckApoloCode(this, sandi_hubungan_pihak_terkait, nm_sandi_hubungan_pihak_terkait,
                   QStringLiteral("apolo_ref_hub_pihak_terkait"), QStringLiteral("hub_pihak_terkait"));
}

// Switches the requirement on and off for both related-party codes together, from the relation
// code as it stands. Changing the code back to one without the duty frees them again, but what was
// entered in them stays.
void Tfr_EntryMasterDataNasabahBadanUsaha::relationChanged()
{
    const bool related = custrules::RelatedPartyCodesRequired(slik_kode_hubungan_ljk->text());
    SetRequired(sandi_jenis_pihak_terkait, related);
    SetRequired(sandi_hubungan_pihak_terkait, related);
}

void Tfr_EntryMasterDataNasabahBadanUsaha::ratingChanged()
{
    SetRequired(slik_kode_lembaga_pemeringkat, custrules::RatingInstitutionRequired(slik_peringkat_rating->text()));
}

// Copies the founding date to the last deed only while the rule finds that the two deed numbers
// call for it. A company with a separate later deed can thus keep its own date.
void Tfr_EntryMasterDataNasabahBadanUsaha::tgl_akte_badan_usahaChange()
{
    if (custrules::LastDeedDateFollows(no_akte_badan_usaha->text(), no_akte_terakhir_badan_usaha->text()))
        tgl_akte_perubahan_badan_usaha->setDate(tgl_akte_badan_usaha->date());
}

// ---------------------------------------------------------------- due diligence

void Tfr_EntryMasterDataNasabahBadanUsaha::RefreshCddProfile()
{
    // Fills the five computed answers, 0 to 4, from the identity number, the regency, a system
    // parameter and the sector code. Where saving is not enabled nothing is computed, so a record
    // that is only being looked at keeps the answers it came with. Each run sends several queries,
    // which is why it is called after a completed pick or exit and not on each keystroke.
    if (!saveEnabled())
        return;
    cdd->setComputed(0, custrules::CorporateIdentityCddAnswer(npwp_badan_usaha->text()));
    // The company's regency against the regency of the user's branch, both
    // as regulator codes.
    const QString officeCity = answerOf(QStringLiteral("SELECT sandi_kota_kab FROM %1.app_kode_kantor WHERE kode_kantor=:kantor").arg(DbName),
                                        {{QStringLiteral("kantor"), LoginKodeCabang}});
    cdd->setComputed(1, answerOf(QStringLiteral("SELECT %1.get_lokasi_usaha_cdd(:kota, :kantor)").arg(DbName),
                                 {{QStringLiteral("kota"), RegencyCode(kode_kotakab->text())}, {QStringLiteral("kantor"), officeCity}}));
    // This answer depends on the parameter CSS_BIDANG_USAHA_CDD, with 004 as the fallback passed
    // along, and not on an input of the dialog.
    cdd->setComputed(2, answerOf(QStringLiteral("SELECT %1.get_bidang_usaha_cdd(:kode)").arg(DbName),
                                 {{QStringLiteral("kode"), GetParam(QStringLiteral("CSS_BIDANG_USAHA_CDD"), QStringLiteral("004"))}}));
    cdd->setComputed(3, QString());
    cdd->setComputed(4, answerOf(QStringLiteral("SELECT %1.get_kegiatan_usaha_cdd(:kode)").arg(DbName),
                                 {{QStringLiteral("kode"), slik_kode_sektor_ekonomi->text()}}));
}

// ---------------------------------------------------------------- number, name, identity

void Tfr_EntryMasterDataNasabahBadanUsaha::showPage(int page) { sPageControl1->setCurrentIndex(page); }

void Tfr_EntryMasterDataNasabahBadanUsaha::updateNasabahLabel()
{
    sLabelNasabahID->setText(nasabah_id->text() + QStringLiteral(" - ") + nama_badan_usaha->text());
}

// Draws the next number from the template and moves the officers along with it. The update needs
// no condition, since the scratch table belongs to this dialog alone. The list is reloaded at the
// end because its filter still names the old number; without that the officers would seem to have
// vanished.
void Tfr_EntryMasterDataNasabahBadanUsaha::takeNewNumber()
{
    GetSetting(QStringLiteral("CSS"), QStringLiteral("CSS_TEMPLATE_NASABAH_ID"), QStringLiteral("###.[999999]"));
    const QString next = NextNumberFromTemplate(QStringLiteral("nasabah"), QStringLiteral("nasabah_id"),
                                                QStringLiteral("CSS_TEMPLATE_NASABAH_ID"), SystemDate, QString(), QString());
    nasabah_id->setText(next);
    // The officers entered so far follow the number: the list holds this
    // customer's rows only.
    zdb::SqlQuery q(MainConnection(), StatementPrefix() + QStringLiteral("UPDATE %1 SET nasabah_id=:id").arg(ScratchTableIdentifier(NasTempTable)));
    q.bindValue(QStringLiteral("id"), next);
    if (!q.exec())
        ShowMsg(2, q.errorText());
    reloadOfficers();
}

// A branch choice draws a new number only while the number is still open. With nasabah_id
// disabled, the record keeps its number when the branch changes.
void Tfr_EntryMasterDataNasabahBadanUsaha::cb_kantorClick()
{
    if (nasabah_id->isEnabled())
        takeNewNumber();
}

// Replaces a number that another customer already has. It returns nothing, so it tells Save about
// the clash only by clearing NasConfirmAllowed. If 17 is taken, the user gets the message and a
// fresh number, and has to press Save again to confirm it.
void Tfr_EntryMasterDataNasabahBadanUsaha::nasabah_idExit()
{
    if (!nasabah_id->isEnabled() || IsBlank(nasabah_id->text()))
        return;
    if (answerOf(QStringLiteral("SELECT COUNT(*) FROM %1.nasabah WHERE nasabah_id=:id").arg(DbName),
                 {{QStringLiteral("id"), nasabah_id->text()}})
        == QStringLiteral("0"))
        return;
    showPage(kPagePokok);
    NasConfirmAllowed = false;
    ShowMsg(2, QStringLiteral("Nasabah ID sudah ada...!"));
    takeNewNumber();
}

// Checks the company's name on leaving the field and again on Save. False is returned only for a
// name refused by NameHasQQ; a name that another customer bears is reported, yet the result is
// still true. Where saving is not enabled, nothing is checked.
bool Tfr_EntryMasterDataNasabahBadanUsaha::nameCheck(bool fromSave)
{
    if (!saveEnabled())
        return true;
    // Read before showPage can change it. A field on a tab that is not in front counts as not
    // visible, so a Save from another tab skips the query for similar names but not the refusal
    // above it.
    const bool shown = nama_badan_usaha->isVisible();
    // A name "for the account of" another is refused on every confirm,
    // whichever page is showing; on leaving the field while it is seen.
    if ((fromSave || shown) && custrules::NameHasQQ(nama_badan_usaha->text())) {
        // The page comes to the front before the focus is set, since an input on a hidden tab
        // cannot show the cursor to the user.
        showPage(kPagePokok);
        NasConfirmAllowed = false;
        nama_badan_usaha->setFocus();
        ShowMsg(2, custrules::kQQMessage);
        return false;
    }
    if (!shown)
        return true;
    if (answerOf(QStringLiteral("SELECT COUNT(*) FROM %1.nasabah WHERE nama_nasabah=:nama AND nasabah_id<>:id").arg(DbName),
                 {{QStringLiteral("nama"), nama_badan_usaha->text().trimmed()}, {QStringLiteral("id"), nasabah_id->text()}})
        != QStringLiteral("0"))
        ShowMsg(2, nama_badan_usaha->toolTip() + kPossibleDuplicate);
    return true;
}

void Tfr_EntryMasterDataNasabahBadanUsaha::nama_badan_usahaExit() { nameCheck(false); }

// Used both on leaving the field and on Save. A fault brings up the first page and puts the cursor
// back in the field.
bool Tfr_EntryMasterDataNasabahBadanUsaha::identityCheck()
{
    const custrules::CorporateIdentityFault fault = custrules::CheckCorporateIdentity(npwp_badan_usaha->text());
    if (fault != custrules::CorporateIdentityFault::None) {
        showPage(kPagePokok);
        NasConfirmAllowed = false;
        npwp_badan_usaha->setFocus();
        ShowMsg(2, custrules::CorporateIdentityMessage(fault));
        return false;
    }
    // Answer 0 of the profile comes from this number. As Save calls this method before
    // levelsChosen, the levels are tested against answers computed just before.
    RefreshCddProfile();
    return true;
}

void Tfr_EntryMasterDataNasabahBadanUsaha::npwp_badan_usahaExit() { identityCheck(); }

bool Tfr_EntryMasterDataNasabahBadanUsaha::levelsChosen()
{
    // A profile whose level could not be set (a stored score outside 1..3,
    // a profile function that names no level) is not stored as it is: the
    // officer chooses.
    const int factor = cdd->firstUnscored();
    // A negative index means that no factor is left without a level; 0 is already the first factor
    // and counts as a finding.
    if (factor < 0)
        return true;
    showPage(kPageCdd);
    ShowMsg(2, QStringLiteral("Maaf, Tingkat Risiko ") + CddPanel::factorLabel(factor)
                   + QStringLiteral(" belum dipilih, silahkan dipilih terlebih dahulu...!"));
    return false;
}

// ---------------------------------------------------------------- Simpan, Batal

void Tfr_EntryMasterDataNasabahBadanUsaha::bt_saveClick()
{
    // Raised anew on each click, because an earlier refusal may have left it false. The checks
    // below can lower it, and the last test before closing reads it.
    NasConfirmAllowed = true;
    // The hidden field cannot be left by the user, so its check is called here. It comes first
    // because it may replace the number, and the queries after it exclude this customer by that
    // number.
    if (nasabah_id->isEnabled())
        nasabah_idExit();
    const QString name = nama_badan_usaha->text().trimmed();
    // The same name together with the same founding date, held by a verified customer other than
    // this one, stops the save. For a company the deed date is compared with tgllahir. A match in
    // the name alone gets past this point and is only reported by nameCheck.
    if (answerOf(QStringLiteral("SELECT COUNT(*) FROM %1.nasabah WHERE verifikasi=1 AND nama_nasabah=:nama AND tgllahir=:tgl "
                                "AND nasabah_id<>:id")
                     .arg(DbName),
                 {{QStringLiteral("nama"), name}, {QStringLiteral("tgl"), tgl_akte_badan_usaha->date()},
                  {QStringLiteral("id"), nasabah_id->text()}})
        != QStringLiteral("0")) {
        ShowMsg(2, nama_badan_usaha->toolTip() + kDuplicate);
        MarkRequired(nama_badan_usaha, true);
        MarkRequired(tgl_akte_badan_usaha, true);
        if (nama_badan_usaha->isVisible())
            nama_badan_usaha->setFocus();
        return;
    }
    if (!nameCheck(true) || !identityCheck())
        return;
    // An enabled verification box means the dialog is open for verifying. The levels and the
    // required fields are then not asked for, while the number, duplicate, name and identity
    // checks above have still been made.
    const bool verifying = cb_verifikasi->isEnabled();
    if (!verifying) {
        // A change request skips the levels, since asChangeRequest has hidden the page on which
        // they could be chosen. Its required fields are checked all the same.
        if (!changeRequest_ && !levelsChosen())
            return;
        if (!CheckRequiredFields())
            return;
    }
    // Catches a refusal that came without a return value, as from nasabah_idExit when the number
    // was already taken.
    if (!NasConfirmAllowed)
        return;
    // Set before accept(), which goes through done(): with Tag 2 in place done() does not ask
    // about dropping the changes.
    setTag(2);
    accept();
}

// Turns the dialog into the form for a change request; to be called after construction, when the
// tabs exist. The two tabs are hidden and not removed, so the CorporatePage values still match the
// tab positions. It also lets readCustomer fill in the statement's position.
void Tfr_EntryMasterDataNasabahBadanUsaha::asChangeRequest()
{
    changeRequest_ = true;
    for (CorporatePage page : {kPageBlackList, kPageCdd})
        sPageControl1->setTabVisible(page, false);
    for (QWidget* w : std::initializer_list<QWidget*>{lbl_posisi, bulan, tahun})
        w->show();
}

void Tfr_EntryMasterDataNasabahBadanUsaha::bt_cancelClick()
{
    if (FieldsEdited())
        setTag(1);
    reject();
}

// Tag 2 stands for a confirmed save and is not taken back to 1 by a late change signal.
void Tfr_EntryMasterDataNasabahBadanUsaha::markChanged()
{
    if (Tag() != 2)
        setTag(1);
}

// accept(), reject() and closing the window come through here in QDialog, so the question about
// unsaved changes needs no other place. Edits that never called markChanged are found through
// FieldsEdited.
void Tfr_EntryMasterDataNasabahBadanUsaha::done(int result)
{
    if (Tag() != 2 && FieldsEdited())
        setTag(1);
    // On a refusal the dialog stays open and Tag stays 1. A later Save sets it to 2 and closes
    // without the question.
    if (Tag() == 1 && !ShowMsg(3, QStringLiteral("Batalkan Perubahan Data ?")))
        return;
    Tfr_template::done(result);
}

void Tfr_EntryMasterDataNasabahBadanUsaha::FormShow() { showPage(kPagePokok); }

// ---------------------------------------------------------------- officers

void Tfr_EntryMasterDataNasabahBadanUsaha::createOfficerTable()
{
    // The table is dropped before it is created, so rows left under the same name cannot appear
    // among this customer's officers. It must exist before the query is opened by reloadOfficers.
    NasTempTable = NewScratchTableName(QString());
    const QString t = ScratchTableIdentifier(NasTempTable);
    RunSQL(QStringLiteral("DROP TABLE IF EXISTS %1").arg(t));
    RunSQL(officers::CreateTable(t));
    // &TABLE_TEMP and &WHERE are text macros, not bound values: the table is set once here, the
    // condition on each reload.
    MyQPengurusPemilik.setSql(StatementPrefix() + QStringLiteral("SELECT %1 FROM &TABLE_TEMP &WHERE &ORDER")
                                                      .arg(kOfficerColumns.join(QStringLiteral(", "))));
    MyQPengurusPemilik.setMacro(QStringLiteral("TABLE_TEMP"), t);
    reloadOfficers();
}

// The query is closed before its table goes. The test for an empty identifier covers a dialog that
// never got a table, for which the DROP statement would have no name to act on.
void Tfr_EntryMasterDataNasabahBadanUsaha::dropOfficerTable()
{
    MyQPengurusPemilik.close();
    const QString t = ScratchTableIdentifier(NasTempTable);
    if (!t.isEmpty())
        RunSQL(QStringLiteral("DROP TABLE IF EXISTS %1").arg(t));
}

// Shows the officers stored under the current number, so it has to run after each change of the
// number or of a row. The macro is pasted into the statement as text, which is why the number
// passes through QuotedStr.
void Tfr_EntryMasterDataNasabahBadanUsaha::reloadOfficers()
{
    MyQPengurusPemilik.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE nasabah_id=") + QuotedStr(nasabah_id->text()));
    if (!MyQPengurusPemilik.open())
        ShowMsg(2, MyQPengurusPemilik.errorText());
}

// Inserts an officer or changes the current one. The officer dialog is filled from this dialog
// and, for a change, from the current row; only its closing with Tag 2 leads to a write. The write
// goes to the scratch table alone, and NasOwnersChanged records that the list differs from how it
// was when the form was created.
void Tfr_EntryMasterDataNasabahBadanUsaha::editOfficer(bool existing)
{
    if (existing && (!MyQPengurusPemilik.isActive() || MyQPengurusPemilik.isEmpty())) {
        ShowMsg(2, kNoOfficer);
        return;
    }
    zdb::SqlQuery& row = MyQPengurusPemilik;
    Tfr_EntryDataPengurusBadanUsaha d(this);
    d.sLabelCaption->setText(existing ? bt_edit_pengurus->text() + QStringLiteral(" Data Pengurus") : QStringLiteral("Entry Data Pengurus"));
    d.setWindowTitle(QString());
    d.kode_kantor_pengurus->setText(cb_kantor->currentText());
    d.nasabah_id_pengurus->setText(nasabah_id->text());
    d.sLabelNasabahID->setText(nasabah_id->text() + QStringLiteral(" - ") + nama_badan_usaha->text());
    officers::LimitDialog(d);
    // The identity number as it was before editing. It stays empty for a new officer and later
    // finds the row again, even after the user has typed another number.
    QString oldIdentity;
    if (existing) {
        auto text = [&](const char* column) { return row.text(QString::fromLatin1(column)); };
        oldIdentity = text("nomor_identitas");
        officers::FillDialog(d, text);
    }
    // Filling the inputs may have touched the tag, so it is reset just before the dialog opens;
    // afterwards 2 can only mean a confirmed entry.
    d.setTag(0);
    ExecModal(d);
    if (d.Tag() != 2)
        return;
    const QString identity = d.no_identitas_pengurus->text();
    // An unchanged number skips the count that follows, since the row would find itself. Example:
    // changing 111 to 222 is refused if 222 is listed, while saving 111 as 111 goes through.
    const QString table = ScratchTableIdentifier(NasTempTable);
    // One row per identity number: another officer of the list with the
    // number refuses the row instead of failing unseen.
    if (identity != oldIdentity
        && answerOf(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE nomor_identitas=:nomor").arg(table),
                    {{QStringLiteral("nomor"), identity}})
               != QStringLiteral("0")) {
        ShowMsg(2, kOfficerListed);
        return;
    }
    const QHash<QString, QVariant> values = officers::ValuesOf(d, nasabah_id->text(), KeyOf(cb_kantor));
    // Placeholders take the column names with a colon in front, so the list of columns and the
    // list of values run in the same order.
    QStringList params;
    for (const QString& c : kOfficerColumns)
        params << u':' + c;
    QString sql;
    if (!existing) {
        sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(table, kOfficerColumns.join(QStringLiteral(", ")), params.join(QStringLiteral(", ")));
    } else {
        // The row opened is the row changed, also when its identity number
        // changes: no second row is left behind.
        QStringList set;
        // Each column becomes a pair such as nomor_identitas=:nomor_identitas, which already
        // carries the new number. The condition therefore needs a placeholder of its own: going
        // from 111 to 222, the statement sets 222 where the number is still 111.
        for (const QString& c : kOfficerColumns)
            set << c + QStringLiteral("=:") + c;
        sql = QStringLiteral("UPDATE %1 SET %2 WHERE nomor_identitas=:old_identity AND nasabah_id=:nasabah_id")
                  .arg(table, set.join(QStringLiteral(", ")));
    }
    zdb::SqlQuery q(MainConnection(), StatementPrefix() + sql);
    for (auto it = values.begin(); it != values.end(); ++it)
        q.bindValue(it.key(), it.value());
    // Only the UPDATE names this placeholder; the INSERT has no earlier row to find.
    q.bindValue(QStringLiteral("old_identity"), oldIdentity);
    if (!q.exec())
        ShowMsg(2, q.errorText());
    reloadOfficers();
    NasOwnersChanged = true;
    markChanged();
}

void Tfr_EntryMasterDataNasabahBadanUsaha::bt_insert_pengurusClick() { editOfficer(false); }
void Tfr_EntryMasterDataNasabahBadanUsaha::bt_edit_pengurusClick() { editOfficer(true); }

// Deletes the current officer after a confirmation. The row exists only in the scratch table at
// this point, so the stored customer is not touched by it.
void Tfr_EntryMasterDataNasabahBadanUsaha::bt_delete_pengurusClick()
{
    if (!MyQPengurusPemilik.isActive() || MyQPengurusPemilik.isEmpty()) {
        ShowMsg(2, kNoOfficer);
        return;
    }
    if (!ShowMsg(3, QStringLiteral("Yakin ingin menghapus data pengurus ") + MyQPengurusPemilik.text(QStringLiteral("nama_pengurus"))
                        + QStringLiteral(" ?")))
        return;
    zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                          + QStringLiteral("DELETE FROM %1 WHERE nomor_identitas=:nomor AND nasabah_id=:id")
                                                .arg(ScratchTableIdentifier(NasTempTable)));
    // Both keys are read from the current row and not from the inputs, and before reloadOfficers
    // moves the query on to other rows.
    q.bindValue(QStringLiteral("nomor"), MyQPengurusPemilik.text(QStringLiteral("nomor_identitas")));
    q.bindValue(QStringLiteral("id"), MyQPengurusPemilik.text(QStringLiteral("nasabah_id")));
    if (!q.exec())
        ShowMsg(2, q.errorText());
    reloadOfficers();
    NasOwnersChanged = true;
    markChanged();
}

// ---------------------------------------------------------------- the record

custrules::CorporateCustomer Tfr_EntryMasterDataNasabahBadanUsaha::readCustomer() const
{
    // Takes the inputs as they stand, without checking them; the checks belong to bt_saveClick.
    // Lookups give their key, the other choices their shown text. The officers are not part of the
    // record.
    custrules::CorporateCustomer c;
    c.nasabah_id = nasabah_id->text();
    c.kode_kantor = KeyOf(cb_kantor);
    c.verified = cb_verifikasi->currentText() == QStringLiteral("1");
    c.tgl_register = tgl_register->date();
    c.npwp_badan_usaha = npwp_badan_usaha->text();
    c.nama_badan_usaha = nama_badan_usaha->text();
    c.kode_jenis_badan_usaha = kode_jenis_badan_usaha->text();
    c.tempat_pendirian_badan_usaha = tempat_pendirian_badan_usaha->text();
    c.no_akte_badan_usaha = no_akte_badan_usaha->text();
    c.tgl_akte_badan_usaha = tgl_akte_badan_usaha->date();
    c.no_akte_terakhir_badan_usaha = no_akte_terakhir_badan_usaha->text();
    c.tgl_akte_perubahan_badan_usaha = tgl_akte_perubahan_badan_usaha->date();
    c.edpenjamin_nama = edpenjamin_nama->text();
    c.edpenjamin_telpon = edpenjamin_telpon->text();
    // A reference into the record, so the lines below fill c.address itself and nothing has to be
    // copied back.
    custrules::CorporateAddress& a = c.address;
    a.alamat = alamat->text();
    a.rt = rt->text();
    a.rw = rw->text();
    a.kode_kelurahan = kode_kelurahan->text();
    a.kelurahan = kelurahan->text();
    a.kode_kecamatan = kode_kecamatan->text();
    a.kecamatan = kecamatan->text();
    a.kode_kotakab = kode_kotakab->text();
    a.nm_kotakab = nm_kotakab->text();
    a.kode_provinsi = kode_provinsi->text();
    a.provinsi = provinsi->text();
    a.no_telp1 = no_telp1->text();
    a.no_telp2 = no_telp2->text();
    a.fax = fax->text();
    a.kode_pos = kode_pos->text();
    a.email = email->text();
    c.jenis_debitur = KeyOf(cb_jenis_debitur);
    c.slik_kode_negara_debitur = slik_kode_negara_debitur->text();
    c.slik_kode_gol_debitur = slik_kode_gol_debitur->text();
    c.slik_kode_sektor_ekonomi = slik_kode_sektor_ekonomi->text();
    c.slik_kode_group_debitur = slik_kode_group_debitur->text();
    c.slik_kode_hubungan_ljk = slik_kode_hubungan_ljk->text();
    // The whole text of the choice goes into the record, for example "T=Tidak Melanggar BMPK", not
    // just the letter in front.
    c.melanggar_BMPK = cb_melanggar_BMPK->currentText();
    c.melampaui_BMPK = cb_melampaui_BMPK->currentText();
    c.go_public = cb_slik_go_public->currentText();
    c.slik_peringkat_rating = slik_peringkat_rating->text();
    c.slik_tgl_pemeringkat = slik_tgl_pemeringkat->date();
    c.slik_kode_lembaga_pemeringkat = slik_kode_lembaga_pemeringkat->text();
    c.sandi_jenis_pihak_terkait = sandi_jenis_pihak_terkait->text();
    c.sandi_hubungan_pihak_terkait = sandi_hubungan_pihak_terkait->text();
    c.black_list = chk_black_list->isChecked();
    c.ket_black_list = ket_black_list->toPlainText();
    c.ket_warning_black_list = ket_warning_black_list->toPlainText();
    // The amounts from the fields' text, never through their doubles.
    for (int i = 0; i < custrules::kFinancialFigureCount; ++i)
        c.figures[i] = Amount::parse(figures[i]->cleanText()).value_or(Amount());
    // The month is passed as its index, so Jan is 0 and Des is 11. Outside a change request these
    // inputs are hidden, and the position keeps the value a new record starts with.
    if (changeRequest_)
        c.posisi_laporan_keuangan_tahunan = custrules::StatementPosition(bulan->currentIndex(), tahun->currentText().toInt());
    return c;
}
