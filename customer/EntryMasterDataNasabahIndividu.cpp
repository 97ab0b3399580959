/*
 * Builds and runs the entry dialog for one individual customer: tabs of fields, two scans, two
 * family lists and the checks behind Simpan. The constructor builds every page, wires the address
 * copies and then calls FormCreate, which fills the code lists and makes work tables for children
 * and heirs. Leave handlers check fields and refresh the due-diligence factors; a refused name,
 * NPWP or customer number clears the shared flag NasSaveAllowed, which bt_saveClick sets at its
 * start and reads near its end. The dialog's Tag carries the outcome: 1 is changed, 2 is
 * confirmed, and done asks before closing on 1. No customer row is written here: readCustomer
 * hands the fields over as one record, while children and heirs stay in their work tables.
 */
#include "customer/EntryMasterDataNasabahIndividu.h"

#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/NumberTemplates.h"
#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "core/pickers/SlikCodePicker.h"
#include "core/pickers/TemplateMasterData.h"
#include "customer/CodeInputs.h"
#include "customer/CustomerChecks.h"
#include "customer/FamilyDialogs.h"
#include "customer/rules/ContactRules.h"
#include "customer/rules/RecordRules.h"
#include "platform/grid/GridSql.h"
#include "security/ScreeningRelease.h"

#include <QBuffer>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QImageReader>
#include <QMouseEvent>
#include <QScrollArea>
#include <QStandardPaths>
#include <QVBoxLayout>

using namespace entryui;

namespace {


// Appended to a field's tool tip to make the whole warning, hence the leading space: the tip "No
// Identitas" gives "No Identitas tersebut kemungkinan sudah ada ...". The tool tip is therefore
// part of the message text, and rewording one changes the other.
const QString kDuplicateSuffix = QStringLiteral(" tersebut kemungkinan sudah ada dalam system...!,\r\n silahkan di cek kembali...!");
// Shown when Edit or Delete is pressed while the child or heir list has no row to act on.
const QString kEntryEmptyList = QStringLiteral("Data Masih Kosong !");

using Rows = FormRows;

// The result is placed in an SQL assignment without quotes around it, as in "tgl_lahir_anak=%3",
// so it has to be a complete SQL value by itself, quotes included.
QString sqlOrNull(const std::optional<QDate>& d) { return customer::DateOrNull(d); }

}  // namespace

// The order in the body matters. Controls come first, then the signal connections that need their
// pointers, then FormCreate, which fills the boxes, and last the unit pointer, so that whoever
// reads fr_EntryMasterDataNasabahIndividu finds a finished dialog. Both family queries are bound
// to the main connection here but get their SQL only in createScratchTables.
Tfr_EntryMasterDataNasabahIndividu::Tfr_EntryMasterDataNasabahIndividu(QWidget* parent)
    : Tfr_template(parent), MyQTempAnak(MainConnection()), MyQTempWaris(MainConnection())
{
    setObjectName(QStringLiteral("fr_EntryMasterDataNasabahIndividu"));
    setWindowTitle(QStringLiteral("Entry Master Data Nasabah Individu"));
    setSizeGripEnabled(true);

    auto* top = new QWidget(this);
    top->setObjectName(QStringLiteral("sPanelTop"));
    sLabelCaption = new QLabel(QStringLiteral("Entry Master Data Nasabah Individu"), top);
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
    // The titles are read by position while the builders are given pages by the constants
    // kDataPokok, kAlamat and so on. Titles, constants and the count of 8 have to stay in step, or
    // a page appears under another page's caption.
    const char* titles[] = {"Data Pokok", "Alamat", "Pekerjaan dan Keuangan", "SLIK", "Keluarga dan Ahli Waris",
                            "Lainnya", "CDD / EDD", "Alamat Lama"};
    QWidget* pages[8];
    for (int i = 0; i < 8; ++i) {
        pages[i] = new QWidget;
        pages[i]->setObjectName(QStringLiteral("page%1").arg(i));
    }
    // Each builder leaves its pointers in members that later steps use: connectMirroring needs the
    // blocks from both buildAlamat and buildAlamatLama, and FormCreate needs the combo boxes of
    // all pages. The handlers connected in here may mention cdd before it exists, because they run
    // only once a user or a caller touches a field.
    buildDataPokok(pages[kDataPokok]);
    buildAlamat(pages[kAlamat]);
    buildPekerjaan(pages[kPekerjaan]);
    buildSlik(pages[kSlik]);
    buildKeluarga(pages[kKeluarga]);
    buildLainnya(pages[kLainnya]);
    auto* cddLayout = new QVBoxLayout(pages[kCdd]);
    cdd = new CddPanel(pages[kCdd], cddLayout);
    cddLayout->addStretch(1);
    connect(cdd, &CddPanel::changed, this, &Tfr_EntryMasterDataNasabahIndividu::markChanged);
    buildAlamatLama(pages[kAlamatLama]);
    // Tabs are added in array order, so a tab's index equals its page constant.
    // setCurrentIndex(kSlik) and setTabVisible(kKeluarga, ...) rely on this; inserting a tab in
    // between would send them to the wrong page.
    for (int i = 0; i < 8; ++i)
        sPageControl1->addTab(Scrolled(pages[i]), QString::fromLatin1(titles[i]));

    auto* bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("sPanelBottom"));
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
    resize(980, 700);

    connect(bt_save, &QPushButton::clicked, this, &Tfr_EntryMasterDataNasabahIndividu::bt_saveClick);
    connect(bt_cancel, &QPushButton::clicked, this, &Tfr_EntryMasterDataNasabahIndividu::bt_cancelClick);
    // Has to follow the page builders: the mirroring copies the address structs into its lambdas,
    // so a pointer still null at this moment would stay null in the copy.
    connectMirroring();
    // Anything typed counts as a change that Batal asks about.
    for (QLineEdit* e : findChildren<QLineEdit*>())
        connect(e, &QLineEdit::textEdited, this, [this] { typed_ = true; });
    // A plain text edit has no signal for typing alone: textChanged also fires when code fills the
    // memo. Focus tells the two apart, so loading a stored note leaves typed_ false. The line
    // edits above need no such test, because textEdited is not emitted for setText.
    for (QPlainTextEdit* m : findChildren<QPlainTextEdit*>())
        connect(m, &QPlainTextEdit::textChanged, this, [this, m] {
            if (m->hasFocus())
                typed_ = true;
        });
    // Called here because the work needs the controls: it fills the combo boxes and reads
    // nasabah_id when the family lists are opened.
    FormCreate();
    fr_EntryMasterDataNasabahIndividu = this;
}

// Clears the unit pointer only while it still names this dialog. If a second dialog was created
// before this one is freed, the pointer already belongs to the newer one and has to survive.
Tfr_EntryMasterDataNasabahIndividu::~Tfr_EntryMasterDataNasabahIndividu()
{
    if (fr_EntryMasterDataNasabahIndividu == this)
        fr_EntryMasterDataNasabahIndividu = nullptr;
}

// Brings the shared unit state back to that of an untouched dialog, reads the code lists and
// creates the work tables. The Nas... variables are shared and not members, so without the reset
// the values of the previous customer would carry over.
void Tfr_EntryMasterDataNasabahIndividu::FormCreate()
{
    Tfr_template::FormCreate();
    if (!bt_save)
        return;  // the base constructor's run, before the controls exist
    NasAnakChanged = false;
    NasWarisChanged = false;
    // This pair belongs to an unticked "Berlaku Seumur Hidup" box. The box's toggle handler keeps
    // the two opposite: ticked gives 0 and 1, unticked gives 1 and 0. Both go into the identity
    // factor, and the first is also stored by readCustomer.
    NasFlagResiEktp = 1;
    NasKtpSeumurHidup = 0;
    // The scans belong to this dialog: nothing chosen for an earlier
    // customer can be stored on this one.
    NasKtpImage.clear();
    NasTtdImage.clear();
    // Has to come before the first use of dm_qln1 below, which is dereferenced without a test.
    CreateDataModule();
    FillLookup(cb_kantor, dm_qln1->MyQCabang);
    FillLookup(cb_identitas, dm_qln1->MyQCSSJenisIdentitas);
    const std::pair<QComboBox*, zdb::SqlQuery*> lookups[] = {
        {cb_pekerjaan, &dm_qln1->MyQCSSGroup1},
        {cb_pendidikan, &dm_qln1->MyQCSSGroup3},
        {cb_warganegara, &dm_qln1->MyQCSSGroup2},
        {cb_sumber_penghasilan, &dm_qln1->MyQCSSSumberPenghasilan},
        {cb_pemasukan_perbulan, &dm_qln1->MyQCSSPemasukanPerBulan},
        {cb_freq_pemasukan, &dm_qln1->MyQCSSFreqPemasukan},
        {cb_pengeluaran_perbulan, &dm_qln1->MyQCSSPengeluaranPerBulan},
        {cb_freq_pengeluaran, &dm_qln1->MyQCSSFreqPengeluaran},
        {cb_sumber_dana_setoran, &dm_qln1->MyQCSSSumberDana},
        {cb_jenis_debitur, &dm_qln1->MyQCSSJenisDebitur},
        {cb_kotamadya, &dm_qln1->MyQCSSDati},
        {cb_provinsi, &dm_qln1->MyQCSSProvinsi},
        {ktp_lama.cb_kotamadya, &dm_qln1->MyQCSSDati},
        {ktp_lama.cb_provinsi, &dm_qln1->MyQCSSProvinsi},
        {surat_lama.cb_kotamadya, &dm_qln1->MyQCSSDati},
        {surat_lama.cb_provinsi, &dm_qln1->MyQCSSProvinsi},
        {kantor_lama.cb_kotamadya, &dm_qln1->MyQCSSDati},
        {kantor_lama.cb_provinsi, &dm_qln1->MyQCSSProvinsi},
    };
    // Several boxes share one query: the four city boxes use MyQCSSDati and the four province
    // boxes MyQCSSProvinsi. The query is closed and filled from anew for each box, so a box does
    // not depend on where the previous fill left the cursor.
    for (const auto& [box, query] : lookups) {
        query->close();  // read afresh: another screen may have changed the codes
        FillLookup(box, *query);
    }
    // Last, because it opens the two family lists that the grids show; the grids were attached to
    // these queries in buildKeluarga, before the queries had any SQL.
    createScratchTables();
}

// ---------------------------------------------------------------- layout

void Tfr_EntryMasterDataNasabahIndividu::buildDataPokok(QWidget* page)
{
    // The person on the left, the two scans on the right.
    auto* outer = new QHBoxLayout(page);
    auto* grid = new QGridLayout;
    auto* pictures = new QVBoxLayout;
    outer->addLayout(grid, 3);
    outer->addLayout(pictures, 2);
    Rows left(grid, 0);
    cb_kantor = Lookup(page, "cb_kantor", QStringLiteral("Kode Kantor"), true);
    tgl_register = DateBox(page, "tgl_register", QStringLiteral("Tanggal Register"));
    // Display only; readCustomer still reads the date, so the value has to be set by code before
    // the record is taken.
    tgl_register->setEnabled(false);
    gelar1 = Edit(page, "gelar1", QStringLiteral("Gelar H/Hj"), false, TextCase::Upper);
    gelar2 = Edit(page, "gelar2", QStringLiteral("Gelar Pendidikan"), false, TextCase::Upper);
    nm_nasabah = Edit(page, "nm_nasabah", QStringLiteral("Nama Nasabah"), true, TextCase::Upper);
    nm_alias = Edit(page, "nm_alias", QStringLiteral("Nama Alias"), false, TextCase::Upper);
    cb_jenis_kelamin = Choice(page, "cb_jenis_kelamin", {QStringLiteral("L"), QStringLiteral("P")}, QStringLiteral("Jenis Kelamin"));
    nasabah_id = Edit(page, "nasabah_id", QStringLiteral("Nasabah ID"), true, TextCase::Upper);
    // The number field stays hidden and its value is shown through sLabelNasabahID. Its enabled
    // state still matters, because it marks a new customer: cb_kantorChange, nasabah_idExit and
    // bt_saveClick give out a new number only while it is enabled.
    nasabah_id->hide();
    cb_status_nikah = Choice(page, "cb_status_nikah",
                             {QStringLiteral("Single"), QStringLiteral("Menikah"), QStringLiteral("Janda/Duda")},
                             QStringLiteral("Status Pernikahan"));
    tempat_lahir = Edit(page, "tempat_lahir", QStringLiteral("Tempat Lahir"), true, TextCase::Upper);
    tgl_lahir = DateBox(page, "tgl_lahir", QStringLiteral("Tempat dan Tgl Lahir"));
    // Derived from the birth date by setAgeAndBirth and therefore disabled. readCustomer does not
    // read it, so the age is not part of the record.
    jml_umur_sekarang = Number(page, "jml_umur_sekarang", 0, QStringLiteral("Umur Sekarang"), true);
    jml_umur_sekarang->setEnabled(false);
    cb_identitas = Lookup(page, "cb_identitas", QStringLiteral("Identitas"), true);
    no_identitas = Edit(page, "no_identitas", QStringLiteral("No Identitas"), true, TextCase::Upper);
    tgl_expired_identitas = DateBox(page, "tgl_expired_identitas", QStringLiteral("Berlaku s/d"));
    chk_ktp_seumur_hidup = Check(page, "chk_ktp_seumur_hidup", QStringLiteral("Berlaku Seumur Hidup"));
    cb_agama = Choice(page, "cb_agama",
                      {QStringLiteral("ISLAM"), QStringLiteral("KATHOLIK"), QStringLiteral("KRISTEN"), QStringLiteral("HINDU"),
                       QStringLiteral("BUDHA"), QStringLiteral("KONGHUCU"), QStringLiteral("LAIN2 KEPERCAYAAN")},
                      QStringLiteral("Agama"));
    nm_gadis_ibu_kandung = Edit(page, "nm_gadis_ibu_kandung", QStringLiteral("Nama Ibu Kandung"), true, TextCase::Upper);
    const QStringList addressKinds{QStringLiteral("KTP"), QStringLiteral("SURAT"), QStringLiteral("KANTOR"), QStringLiteral("LAIN")};
    cb_alamat_legal = Choice(page, "cb_alamat_legal", addressKinds, QStringLiteral("Alamat Legal"));
    setTag(cb_alamat_legal, 1);
    cb_alamat_tagih = Choice(page, "cb_alamat_tagih", addressKinds, QStringLiteral("Alamat Tagihan"));
    // Index 1 is "SURAT", so mail goes to the domicile address unless the user chooses otherwise.
    cb_alamat_tagih->setCurrentIndex(1);
    cb_pekerjaan = Lookup(page, "cb_pekerjaan", QStringLiteral("Pekerjaan"), true);
    cb_pendidikan = Lookup(page, "cb_pendidikan", QStringLiteral("Pendidikan"), true);
    // The user sees this box under the caption "Wilayah", with "Lainnya" as its hint, while
    // readCustomer stores its key as warganegara. Go by the query that fills it, MyQCSSGroup2,
    // when looking for its codes.
    cb_warganegara = Lookup(page, "cb_warganegara", QStringLiteral("Lainnya"), true);

    left.add(QStringLiteral("Kode Kantor"), cb_kantor);
    left.add(QStringLiteral("Tanggal Register"), tgl_register);
    left.add(QStringLiteral("Gelar H/Hj"), gelar1);
    left.add(QStringLiteral("Nama Nasabah"), {nm_nasabah, nasabah_id});
    left.add(QStringLiteral("Gelar Pendidikan"), gelar2);
    left.add(QStringLiteral("Nama Alias"), nm_alias);
    left.add(QStringLiteral("Jenis Kelamin"), cb_jenis_kelamin);
    left.add(QStringLiteral("Status Pernikahan"), cb_status_nikah);
    left.add(QStringLiteral("Tempat dan Tgl Lahir"), {tempat_lahir, tgl_lahir});
    auto* tahun = new QLabel(QStringLiteral("Tahun"), page);
    left.add(QStringLiteral("Umur Sekarang"), {jml_umur_sekarang, tahun});
    left.add(QStringLiteral("Identitas"), cb_identitas);
    left.add(QStringLiteral("No Identitas"), no_identitas);
    left.add(QStringLiteral("Berlaku s/d"), {tgl_expired_identitas, chk_ktp_seumur_hidup});
    left.add(QStringLiteral("Agama"), cb_agama);
    left.add(QStringLiteral("Nama Ibu Kandung"), nm_gadis_ibu_kandung);
    left.add(QStringLiteral("Alamat Legal"), cb_alamat_legal);
    left.add(QStringLiteral("Alamat Kirim Surat"), cb_alamat_tagih);
    left.add(QStringLiteral("Pekerjaan"), cb_pekerjaan);
    left.add(QStringLiteral("Pendidikan"), cb_pendidikan);
    left.add(QStringLiteral("Wilayah"), cb_warganegara);

    // Builds one scan area: caption, picture, two buttons and a size label. The controls come back
    // through references to the member pointers, so one lambda serves both scans. The event filter
    // installed on the view is what makes the double click reach eventFilter.
    auto picture = [&](const char* name, const QString& hint, PictureView*& view, QPushButton*& change,
                       QPushButton*& remove, QLabel*& size, const char* changeName, const char* removeName,
                       const char* sizeName) {
        view = new PictureView(page);
        view->setObjectName(QString::fromLatin1(name));
        view->setToolTip(hint);
        view->setMinimumSize(260, 160);
        view->setStyleSheet(QStringLiteral("background: white; border: 1px solid #a0a0a0;"));
        // Qt does not paint a style sheet's background on a plain QWidget subclass unless this
        // attribute is set; without it the white area and its border may be missing.
        view->setAttribute(Qt::WA_StyledBackground);
        view->installEventFilter(this);
        change = Button(page, changeName, QStringLiteral("Change"));
        remove = Button(page, removeName, QStringLiteral("Remove"));
        size = new QLabel(QStringLiteral("Ukuran :"), page);
        size->setObjectName(QString::fromLatin1(sizeName));
        // The hint doubles as the caption: the part before " ::" is taken, so "Scan KTP/ID ::
        // Double Klik untuk memperbesar" gives the caption "Scan KTP/ID". A hint without that
        // separator would be shown whole.
        auto* caption = new QLabel(hint.section(QStringLiteral(" ::"), 0, 0), page);
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(change);
        buttons->addWidget(remove);
        buttons->addWidget(size, 1);
        pictures->addWidget(caption);
        pictures->addWidget(view, 1);
        pictures->addLayout(buttons);
    };
    picture("scan_ktp", QStringLiteral("Scan KTP/ID :: Double Klik untuk memperbesar"), scan_ktp, bt_ganti_ktp,
            bt_hapus_ktp, label_ukuran_ktp, "bt_ganti_ktp", "bt_hapus_ktp", "label_ukuran_ktp");
    picture("scan_ttd", QStringLiteral("Scan Specimen Tanda Tangan :: Double Klik untuk memperbesar"), scan_ttd,
            bt_ganti_ttd, bt_hapus_ttd, label_ukuran_ttd, "bt_ganti_ttd", "bt_hapus_ttd", "label_ukuran_ttd");
    grid->setColumnStretch(1, 1);
    // Takes up the spare height below the twenty rows added above, so the fields stay together at
    // the top. Adding more rows means moving this number too.
    grid->setRowStretch(20, 1);
    pictures->addStretch(1);

    FilterKeys(nm_nasabah, custrules::KeyFilter::Name);
    for (QLineEdit* e : {tempat_lahir, nm_gadis_ibu_kandung})
        FilterKeys(e, custrules::KeyFilter::Letters);
    FilterKeys(no_identitas, custrules::KeyFilter::Digits);

    // currentIndexChanged also fires when code selects the item, so filling the dialog from a
    // stored customer shows or hides the family tab just as a click does.
    connect(cb_status_nikah, &QComboBox::currentIndexChanged, this, [this] { cb_status_nikahChange(); });
    connect(chk_ktp_seumur_hidup, &QCheckBox::toggled, this, [this](bool on) {
        if (nm_nasabah->isReadOnly())
            return;  // a view shows the stored state as it is
        tgl_expired_identitas->setEnabled(!on);
        // Both flags are set before the refresh, since factor 0 reads them. Ticking the box gives
        // NasKtpSeumurHidup 1 and NasFlagResiEktp 0 and greys out the expiry date, which
        // nevertheless is still sent to the query and stored.
        NasKtpSeumurHidup = on ? 1 : 0;
        NasFlagResiEktp = on ? 0 : 1;
        RefreshCddRisk();
    });
    connect(tgl_lahir, &QDateEdit::dateChanged, this, [this] { setAgeAndBirth(); });
    // activated fires for a user's choice only. Were this currentIndexChanged, filling the office
    // box by code would already run cb_kantorChange and could renumber a new customer.
    connect(cb_kantor, &QComboBox::activated, this, [this] { cb_kantorChange(); });
    // Number and name both feed the footer label, and textChanged covers typing as well as
    // setText, so a number set by takeNewNumber shows at once.
    connect(nasabah_id, &QLineEdit::textChanged, this, [this] { updateNasabahLabel(); });
    connect(nm_nasabah, &QLineEdit::textChanged, this, [this] { updateNasabahLabel(); });
    OnExit(nm_nasabah, [this] { nm_nasabahExit(); });
    OnExit(no_identitas, [this] { no_identitasExit(); });
    OnExit(nasabah_id, [this] { nasabah_idExit(); });
    OnExit(cb_pekerjaan, [this] { cb_pekerjaanExit(); });
    connect(bt_ganti_ktp, &QPushButton::clicked, this, &Tfr_EntryMasterDataNasabahIndividu::bt_ganti_ktpClick);
    connect(bt_ganti_ttd, &QPushButton::clicked, this, &Tfr_EntryMasterDataNasabahIndividu::bt_ganti_ttdClick);
    connect(bt_hapus_ktp, &QPushButton::clicked, this, &Tfr_EntryMasterDataNasabahIndividu::bt_hapus_ktpClick);
    connect(bt_hapus_ttd, &QPushButton::clicked, this, &Tfr_EntryMasterDataNasabahIndividu::bt_hapus_ttdClick);
}

// Builds one structured address group and returns its controls as a struct of pointers; the
// widgets themselves belong to the group box. The object names are prefix plus field, so "ktp_"
// and "rt1" give "ktp_rt1". The parent must already have a layout, because the group is added to
// it at the end.
AddressInputs Tfr_EntryMasterDataNasabahIndividu::buildAddressBlock(QWidget* parent, const QString& prefix,
                                                                    const QString& title, bool rtRequired,
                                                                    const QString& addressHint, const QString& telp3Label,
                                                                    const QString& fax1Label)
{
    auto* group = new QGroupBox(title, parent);
    auto* grid = new QGridLayout(group);
    Rows rows(grid);
    auto name = [&](const char* field) { return (prefix + QString::fromLatin1(field)).toLatin1(); };
    auto edit = [&](const char* field, const QString& hint, bool required, TextCase c = TextCase::Upper) {
        return Edit(group, name(field).constData(), hint, required, c);
    };
    auto readOnlyName = [&](const char* field) {
        QLineEdit* e = Edit(group, name(field).constData());
        e->setReadOnly(true);
        return e;
    };
    // Value-initialised, so every pointer starts as null and a field that was forgotten below
    // shows up as null instead of as a random address.
    AddressInputs b{};
    b.alamat1 = edit("alamat1", addressHint, true);
    b.rt1 = edit("rt1", QStringLiteral("RT KTP"), rtRequired);
    b.rw1 = edit("rw1", QStringLiteral("RW KTP"), rtRequired);
    for (QLineEdit* e : {b.rt1, b.rw1}) {
        e->setMaxLength(4);
        e->setMaximumWidth(60);
        FilterDigits(e);
    }
    // Required although it cannot be typed in: the value arrives through the pick button or a
    // copied block. Read-only stops the keyboard, not setText.
    b.kode_provinsi = edit("kode_provinsi", QStringLiteral("Provinsi"), true);
    b.nm_provinsi = readOnlyName("nm_provinsi");
    b.kode_kotakab = edit("kode_kotakab", QStringLiteral("Kota/Kab"), true);
    b.nm_kotakab = readOnlyName("nm_kotakab");
    b.kode_kecamatan = edit("kode_kecamatan", QStringLiteral("Kecamatan"), true);
    b.nm_kecamatan = readOnlyName("nm_kecamatan");
    b.kode_kelurahan = edit("kode_kelurahan", QStringLiteral("Kelurahan"), true);
    b.nm_kelurahan = readOnlyName("nm_kelurahan");
    // Regions are chosen from the region tables, never typed.
    for (QLineEdit* e : {b.kode_provinsi, b.kode_kotakab, b.kode_kecamatan, b.kode_kelurahan}) {
        e->setReadOnly(true);
        e->setMaximumWidth(90);
    }
    b.bt_provinsi = PickButton(group, name("bt_provinsi").constData());
    b.bt_kotakab = PickButton(group, name("bt_kotakab").constData());
    b.bt_kecamatan = PickButton(group, name("bt_kecamatan").constData());
    b.bt_kelurahan = PickButton(group, name("bt_kelurahan").constData());
    // The first phone is required for the identity-card and domicile blocks and optional for the
    // office, which is recognised by the prefix "kantor_" itself. Renaming that prefix would
    // silently make the office phone required.
    b.telp3 = edit("telp3", QStringLiteral("No Telp 1 KTP"), prefix != QStringLiteral("kantor_"));
    b.telp4 = edit("telp4", QStringLiteral("No Telp 2 KTP"), false);
    // What the user types here depends on the caption in fax1Label: the identity-card and domicile
    // blocks label it "No. Whatsapp", only the office block labels it "No. Fax". The field and the
    // record call it fax1 in all three.
    b.fax1 = edit("fax1", QStringLiteral("No Fax KTP"), false);
    b.kode_pos1 = edit("kode_pos1", QStringLiteral("Kode Pos KTP"), true);
    for (QLineEdit* e : {b.telp3, b.telp4, b.fax1, b.kode_pos1})
        FilterDigits(e);
    rows.add(QStringLiteral("Alamat"), b.alamat1);
    rows.add(QStringLiteral("RT / RW"), {b.rt1, b.rw1});
    rows.add(QStringLiteral("Provinsi"), {b.kode_provinsi, b.bt_provinsi, b.nm_provinsi});
    rows.add(QStringLiteral("Kota/Kab"), {b.kode_kotakab, b.bt_kotakab, b.nm_kotakab});
    rows.add(QStringLiteral("Kecamatan"), {b.kode_kecamatan, b.bt_kecamatan, b.nm_kecamatan});
    rows.add(QStringLiteral("Kelurahan"), {b.kode_kelurahan, b.bt_kelurahan, b.nm_kelurahan});
    rows.add(telp3Label, b.telp3);
    rows.add(QStringLiteral("No. Telp 2"), b.telp4);
    rows.add(fax1Label, b.fax1);
    rows.add(QStringLiteral("Kode Pos"), b.kode_pos1);
    grid->setColumnStretch(1, 1);
    parent->layout()->addWidget(group);
    return b;
}

void Tfr_EntryMasterDataNasabahIndividu::buildAlamat(QWidget* page)
{
    // The layout has to exist before the first buildAddressBlock call, which adds its group
    // through parent->layout().
    auto* layout = new QVBoxLayout(page);
    ktp = buildAddressBlock(page, QStringLiteral("ktp_"), QStringLiteral("Alamat KTP"), true, QStringLiteral("Alamat KTP"),
                            QStringLiteral("No. Telepon"), QStringLiteral("No. Whatsapp"));
    surat = buildAddressBlock(page, QStringLiteral("surat_"), QStringLiteral("Alamat Surat / Domisili"), true,
                              QStringLiteral("Alamat Domisili"), QStringLiteral("No. Telepon"), QStringLiteral("No. Whatsapp"));
    surat_email = Edit(page, "surat_email", QStringLiteral("Alamat Email"), true, TextCase::Lower);
    sb_domisili1 = PickButton(page, "sb_domisili1");
    sb_domisili1->setText(QStringLiteral("Salin Data"));
    auto* domisili = new QHBoxLayout;
    domisili->addWidget(new QLabel(QStringLiteral("Alamat Email"), page));
    domisili->addWidget(surat_email, 1);
    domisili->addWidget(sb_domisili1);
    layout->addLayout(domisili);
    kantor = buildAddressBlock(page, QStringLiteral("kantor_"), QStringLiteral("Alamat Pekerjaan"), false,
                               QStringLiteral("Alamat Pekerjaan"), QStringLiteral("No. Telp 1"), QStringLiteral("No. Fax"));
    sb_kerja1 = PickButton(page, "sb_kerja1");
    sb_kerja1->setText(QStringLiteral("Salin Data"));
    layout->addWidget(sb_kerja1, 0, Qt::AlignLeft);

    PopupDomisili1 = new QMenu(this);
    MenuItem1 = PopupDomisili1->addAction(QStringLiteral("Salin Data dari Alamat KTP"));
    MenuItem1->setObjectName(QStringLiteral("MenuItem1"));
    MenuItem2 = PopupDomisili1->addAction(QStringLiteral("Salin Data dari Alamat Pekerjaan"));
    MenuItem2->setObjectName(QStringLiteral("MenuItem2"));
    PopupKerja1 = new QMenu(this);
    MenuItem3 = PopupKerja1->addAction(QStringLiteral("Salin Data dari Alamat KTP"));
    MenuItem3->setObjectName(QStringLiteral("MenuItem3"));
    MenuItem4 = PopupKerja1->addAction(QStringLiteral("Salin Data dari Alamat Surat / Domisili"));
    MenuItem4->setObjectName(QStringLiteral("MenuItem4"));
    connect(sb_domisili1, &QToolButton::clicked, this, [this] { PopupDomisili1->popup(QCursor::pos()); });
    connect(sb_kerja1, &QToolButton::clicked, this, [this] { PopupKerja1->popup(QCursor::pos()); });
    // Copying into the domicile block changes surat.alamat1, one of the inputs of the identity
    // factor, so the factors are computed again afterwards. The two copies into the office block
    // further down need no refresh, because no factor reads an office field.
    connect(MenuItem1, &QAction::triggered, this, [this] {
        copyBlock(ktp, surat);
        RefreshCddRisk();
    });
    connect(MenuItem2, &QAction::triggered, this, [this] {
        copyBlock(kantor, surat);
        RefreshCddRisk();
    });
    connect(MenuItem3, &QAction::triggered, this, [this] { copyBlock(ktp, kantor); });
    connect(MenuItem4, &QAction::triggered, this, [this] { copyBlock(surat, kantor); });

    // The lambdas capture the pointer b, which points at the member block and outlives this loop.
    // It has to be the member's own address and not a copy of the struct, because pickRegion
    // compares it with &ktp to see whether the identity-card address was changed.
    for (AddressInputs* b : {&ktp, &surat, &kantor}) {
        // The number is the region level: 0 province, 1 city or regency, 2 district, 3 village. It
        // matches the order of the code and name fields that pickRegion puts into RegionInputs.
        connect(b->bt_provinsi, &QToolButton::clicked, this, [this, b] { pickRegion(*b, 0); });
        connect(b->bt_kotakab, &QToolButton::clicked, this, [this, b] { pickRegion(*b, 1); });
        connect(b->bt_kecamatan, &QToolButton::clicked, this, [this, b] { pickRegion(*b, 2); });
        connect(b->bt_kelurahan, &QToolButton::clicked, this, [this, b] { pickRegion(*b, 3); });
    }
    // Only the two street fields that go into the identity factor are watched here; the other
    // inputs of the factors have their own handlers.
    OnExit(ktp.alamat1, [this] { RefreshCddRisk(); });
    OnExit(surat.alamat1, [this] { RefreshCddRisk(); });
    OnExit(surat_email, [this] { surat_emailExit(); });
    layout->addStretch(1);
}

void Tfr_EntryMasterDataNasabahIndividu::buildPekerjaan(QWidget* page)
{
    auto* grid = new QGridLayout(page);
    Rows rows(grid);
    // Required without a hint of their own, as the bank's form has them.
    nm_kantor = Edit(page, "nm_kantor", QString(), true, TextCase::Upper);
    nm_istansi = Edit(page, "nm_istansi", QString(), true, TextCase::Upper);
    no_telp_kantor = Edit(page, "no_telp_kantor", QString(), true);
    FilterDigits(no_telp_kantor);
    email_kantor = Edit(page, "email_kantor", QString(), true, TextCase::Lower);
    keterangan_kantor = Edit(page, "keterangan_kantor", QString(), false, TextCase::Upper);
    tujuan_pembukaan_rekening = Edit(page, "tujuan_pembukaan_rekening", QString(), true, TextCase::Upper);
    jml_penghasilan_utama = Number(page, "jml_penghasilan_utama", 2, QStringLiteral("Penghasilan Utama Per Tahun"), true);
    cb_sumber_penghasilan = Lookup(page, "cb_sumber_penghasilan", QStringLiteral("Sumber Penghasilan"), true);
    cb_pemasukan_perbulan = Lookup(page, "cb_pemasukan_perbulan", QStringLiteral("Pemasukan Per Bulan"), true);
    cb_freq_pemasukan = Lookup(page, "cb_freq_pemasukan", QStringLiteral("Frek. Transaksi Pemasukan"), true);
    cb_pengeluaran_perbulan = Lookup(page, "cb_pengeluaran_perbulan", QStringLiteral("Pengeluaran Per Bulan"), true);
    cb_freq_pengeluaran = Lookup(page, "cb_freq_pengeluaran", QStringLiteral("Frek Transaksi Pengeluaran"), true);
    cb_sumber_dana_setoran = Lookup(page, "cb_sumber_dana_setoran", QStringLiteral("Sumber Dana Untuk Setoran"), true);
    tujuan_penggunaan_dana = Edit(page, "tujuan_penggunaan_dana", QString(), true, TextCase::Upper);
    no_rekening_bank = Edit(page, "no_rekening_bank", QString(), false, TextCase::Upper);
    chk_black_list = Check(page, "chk_black_list", QStringLiteral("Black List"));
    ket_black_list = Memo(page, "ket_black_list", QStringLiteral("Keterangan Black List"));
    ket_warning_black_list = Memo(page, "ket_warning_black_list", QStringLiteral("Keterangan Warning"));
    rows.add(QStringLiteral("Nama Kantor"), nm_kantor);
    rows.add(QStringLiteral("Nama Instansi"), nm_istansi);
    rows.add(QStringLiteral("No. Telepon"), no_telp_kantor);
    rows.add(QStringLiteral("Email"), email_kantor);
    rows.add(QStringLiteral("Keterangan"), keterangan_kantor);
    rows.add(QStringLiteral("Tujuan Pembukaan Rekening"), tujuan_pembukaan_rekening);
    rows.add(QStringLiteral("Penghasilan Utama Per Tahun"), jml_penghasilan_utama);
    rows.add(QStringLiteral("Sumber Penghasilan"), cb_sumber_penghasilan);
    rows.add(QStringLiteral("Pemasukan Per Bulan"), cb_pemasukan_perbulan);
    rows.add(QStringLiteral("Frek. Trans. Pemasukan"), cb_freq_pemasukan);
    rows.add(QStringLiteral("Pengeluaran Per Bulan"), cb_pengeluaran_perbulan);
    rows.add(QStringLiteral("Frek. Trans. Pengeluaran"), cb_freq_pengeluaran);
    rows.add(QStringLiteral("Sumber Dana Untuk Setoran"), cb_sumber_dana_setoran);
    rows.add(QStringLiteral("Tujuan Penggunaan Dana"), tujuan_penggunaan_dana);
    rows.add(QStringLiteral("No. Rekening Bank"), no_rekening_bank);
    rows.add(QString(), chk_black_list);
    rows.add(QStringLiteral("Keterangan Black List"), ket_black_list);
    rows.add(QStringLiteral("Keterangan Warning"), ket_warning_black_list);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(30, 1);
    // Black-listing a customer makes both notes required, and unticking makes them optional again.
    // The handler runs on toggled, so a state set by code counts as well, as long as it differs
    // from the present one.
    connect(chk_black_list, &QCheckBox::toggled, this, [this](bool on) {
        SetRequired(ket_black_list, on);
        SetRequired(ket_warning_black_list, on);
    });
}

void Tfr_EntryMasterDataNasabahIndividu::buildSlik(QWidget* page)
{
    auto* grid = new QGridLayout(page);
    Rows rows(grid);
    no_passport = Edit(page, "no_passport", QString(), false, TextCase::Upper);
    keterangan_perorangan = Edit(page, "keterangan_perorangan", QString(), false, TextCase::Upper);
    npwp_perorangan = Edit(page, "npwp_perorangan",
                           QStringLiteral("Apabila tidak memiliki NPWP diisi : 12.345.678.9.123.456 , apabila memiliki diisi "
                                          "dengan format : xx.xxx.xxx.x.xxx.xxx"));
    npwp_perorangan->setText(QStringLiteral("12.345.678.9.123.456"));
    FilterDigits(npwp_perorangan);
    // Builds a code field, its pick button and a read-only name. These codes are required from the
    // start; the otherwise equal lambda for the related-party codes further down builds them as
    // optional, and relationChanged makes them required when needed.
    auto code = [&](const char* codeName, const char* buttonName, const char* nameName, const QString& hint,
                    QLineEdit*& codeEdit, QToolButton*& button, QLineEdit*& nameEdit) {
        codeEdit = Edit(page, codeName, hint, true, TextCase::Upper);
        codeEdit->setMaximumWidth(90);
        button = PickButton(page, buttonName);
        nameEdit = Edit(page, nameName);
        nameEdit->setReadOnly(true);
    };
    code("slik_kode_gelar", "bt_slik_kode_gelar", "slik_nm_gelar", QStringLiteral("Kode Gelar Debitur"), slik_kode_gelar,
         bt_slik_kode_gelar, slik_nm_gelar);
    code("slik_kode_pekerjaan", "bt_slik_kode_pekerjaan", "slik_nm_pekerjaan", QStringLiteral("Kode Pekerjaan Debitur"),
         slik_kode_pekerjaan, bt_slik_kode_pekerjaan, slik_nm_pekerjaan);
    code("slik_kode_hub_ljk", "bt_slik_kode_hub_ljk", "slik_nm_hub_ljk", QStringLiteral("Kode Hub LJK dengan Debitur"),
         slik_kode_hub_ljk, bt_slik_kode_hub_ljk, slik_nm_hub_ljk);
    // This code and the debtor group below can only be set through the pick button or by code. No
    // leave handler is connected to either on this page; the rules that depend on this one are run
    // by its button's handler.
    slik_kode_hub_ljk->setReadOnly(true);
    code("slik_kode_gol_debitur", "bt_slik_kode_gol_debitur", "slik_nm_gol_debitur", QStringLiteral("Kode Golongan Debitur"),
         slik_kode_gol_debitur, bt_slik_kode_gol_debitur, slik_nm_gol_debitur);
    slik_kode_gol_debitur->setReadOnly(true);
    code("slik_kode_sektor_ekonomi", "bt_slik_kode_sektor_ekonomi", "slik_nm_sektor_ekonomi",
         QStringLiteral("Kode Bidang Usaha Debitur"), slik_kode_sektor_ekonomi, bt_slik_kode_sektor_ekonomi,
         slik_nm_sektor_ekonomi);
    code("slik_kode_negara", "bt_slik_kode_negara", "slik_nm_negara", QStringLiteral("Kode Negara Domisili Debitur"),
         slik_kode_negara, bt_slik_kode_negara, slik_nm_negara);
    cb_melanggar_BMPK = Choice(page, "cb_melanggar_BMPK",
                               {QStringLiteral("Y=Melanggar BMPK"), QStringLiteral("T=Tidak Melanggar BMPK"),
                                QStringLiteral("N=Tidak Relevan")});
    // Index 1 is the "T=" entry, so a new customer starts as not in breach. readCustomer takes the
    // whole item text, "T=Tidak Melanggar BMPK", not just the letter, so rewording an item changes
    // the recorded value.
    cb_melanggar_BMPK->setCurrentIndex(1);
    cb_melampaui_BMPK = Choice(page, "cb_melampaui_BMPK",
                               {QStringLiteral("Y=Melampaui BMPK"), QStringLiteral("T=Tidak Melampaui BMPK"),
                                QStringLiteral("N=Tidak Relevan")});
    cb_melampaui_BMPK->setCurrentIndex(1);
    cb_jenis_debitur = Lookup(page, "cb_jenis_debitur", QStringLiteral("Jenis Debitur"), true);
    // The user cannot change this box, but its key is still read into the record.
    cb_jenis_debitur->setEnabled(false);
    perusahaan_debitur = Edit(page, "perusahaan_debitur", QStringLiteral("Tempat Debitur Bekerja"), true, TextCase::Upper);
    auto sandi = [&](const char* codeName, const char* buttonName, const char* nameName, const QString& hint,
                     QLineEdit*& codeEdit, QToolButton*& button, QLineEdit*& nameEdit) {
        codeEdit = Edit(page, codeName, hint, false, TextCase::Upper);
        codeEdit->setMaximumWidth(90);
        button = PickButton(page, buttonName);
        nameEdit = Edit(page, nameName);
        nameEdit->setReadOnly(true);
    };
    sandi("sandi_jenis_pihak_terkait", "bt_sandi_jenis_pihak_terkait", "nm_sandi_jenis_pihak_terkait",
          QStringLiteral("Sandi Jenis Pihak Terkait"), sandi_jenis_pihak_terkait, bt_sandi_jenis_pihak_terkait,
          nm_sandi_jenis_pihak_terkait);
    sandi("sandi_hubungan_pihak_terkait", "bt_sandi_hubungan_pihak_terkait", "nm_sandi_hubungan_pihak_terkait",
          QStringLiteral("Sandi Hubungan Pihak Terkait"), sandi_hubungan_pihak_terkait, bt_sandi_hubungan_pihak_terkait,
          nm_sandi_hubungan_pihak_terkait);

    rows.add(QStringLiteral("No. Paspor"), no_passport);
    rows.add(QStringLiteral("Keterangan"), keterangan_perorangan);
    rows.add(QStringLiteral("NPWP"), npwp_perorangan);
    rows.add(QStringLiteral("Status / Gelar Debitur"), {slik_kode_gelar, bt_slik_kode_gelar, slik_nm_gelar});
    rows.add(QStringLiteral("Pekerjaan Debitur"), {slik_kode_pekerjaan, bt_slik_kode_pekerjaan, slik_nm_pekerjaan});
    rows.add(QStringLiteral("Hubungan Dengan LJK"), {slik_kode_hub_ljk, bt_slik_kode_hub_ljk, slik_nm_hub_ljk});
    rows.add(QStringLiteral("Golongan Debitur"), {slik_kode_gol_debitur, bt_slik_kode_gol_debitur, slik_nm_gol_debitur});
    rows.add(QStringLiteral("Bidang Usaha Tempat Debitur"),
             {slik_kode_sektor_ekonomi, bt_slik_kode_sektor_ekonomi, slik_nm_sektor_ekonomi});
    rows.add(QStringLiteral("Negara Domisili Debitur"), {slik_kode_negara, bt_slik_kode_negara, slik_nm_negara});
    rows.add(QStringLiteral("Melanggar BMPK"), cb_melanggar_BMPK);
    rows.add(QStringLiteral("Melampaui BMPK"), cb_melampaui_BMPK);
    rows.add(QStringLiteral("Jenis Debitur"), cb_jenis_debitur);
    rows.add(QStringLiteral("Tempat Debitur Bekerja"), perusahaan_debitur);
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

    // A local string that the lambdas below need long after this method has returned, which is why
    // they capture by copy; the widget pointers are reached through this. The SLIK pickers get the
    // table name with the database in front, while the leave handlers pass the bare table name to
    // slikExit.
    const QString s = DbName + u'.';
    connect(bt_slik_kode_negara, &QToolButton::clicked, this,
            [=, this] { pickSlik(slik_kode_negara, slik_nm_negara, s + QStringLiteral("slik_ref_negara"), {}); });
    connect(bt_slik_kode_gelar, &QToolButton::clicked, this,
            [=, this] { pickSlik(slik_kode_gelar, slik_nm_gelar, s + QStringLiteral("slik_ref_gelar"), {}); });
    // The filter limits the list to the rows with code S14, the one debtor group offered for an
    // individual here.
    connect(bt_slik_kode_gol_debitur, &QToolButton::clicked, this, [=, this] {
        pickSlik(slik_kode_gol_debitur, slik_nm_gol_debitur, s + QStringLiteral("slik_ref_gol_debitur"),
                 QStringLiteral("(kode IN (\"S14\"))"));
    });
    // relationChanged runs even when the picker was cancelled. That changes nothing, because it
    // works from the code as it then stands. The factor refreshes behind the next two buttons
    // follow the same pattern.
    connect(bt_slik_kode_hub_ljk, &QToolButton::clicked, this, [=, this] {
        pickSlik(slik_kode_hub_ljk, slik_nm_hub_ljk, s + QStringLiteral("slik_ref_hubungan_ljk"), {});
        relationChanged();
    });
    connect(bt_slik_kode_pekerjaan, &QToolButton::clicked, this, [=, this] {
        pickSlik(slik_kode_pekerjaan, slik_nm_pekerjaan, s + QStringLiteral("slik_ref_pekerjaan"), {});
        refreshCddFactor(2);
    });
    connect(bt_slik_kode_sektor_ekonomi, &QToolButton::clicked, this, [=, this] {
        pickSlik(slik_kode_sektor_ekonomi, slik_nm_sektor_ekonomi, s + QStringLiteral("slik_ref_sektor_ekonomi"), {});
        refreshCddFactor(4);
    });
    connect(bt_sandi_jenis_pihak_terkait, &QToolButton::clicked, this, [this] {
        pickApolo(sandi_jenis_pihak_terkait, nm_sandi_jenis_pihak_terkait, QStringLiteral("apolo_ref_jenis_pihak_terkait"),
                  QStringLiteral("jenis_pihak_terkait"));
    });
    connect(bt_sandi_hubungan_pihak_terkait, &QToolButton::clicked, this, [this] {
        pickApolo(sandi_hubungan_pihak_terkait, nm_sandi_hubungan_pihak_terkait, QStringLiteral("apolo_ref_hub_pihak_terkait"),
                  QStringLiteral("hub_pihak_terkait"));
    });
    OnExit(slik_kode_negara, [this] { slik_kode_negaraExit(); });
    OnExit(slik_kode_gelar, [this] { slik_kode_gelarExit(); });
    OnExit(slik_kode_pekerjaan, [this] { slik_kode_pekerjaanExit(); });
    OnExit(slik_kode_sektor_ekonomi, [this] { slik_kode_sektor_ekonomiExit(); });
    OnExit(sandi_jenis_pihak_terkait, [this] { sandi_jenis_pihak_terkaitExit(); });
    OnExit(sandi_hubungan_pihak_terkait, [this] { sandi_hubungan_pihak_terkaitExit(); });
    OnExit(npwp_perorangan, [this] { npwp_peroranganExit(); });
}

void Tfr_EntryMasterDataNasabahIndividu::buildKeluarga(QWidget* page)
{
    auto* grid = new QGridLayout(page);
    Rows rows(grid);
    no_kk = Edit(page, "no_kk", QStringLiteral("No Kartu Keluarga"), false, TextCase::Upper);
    nm_pasangan = Edit(page, "nm_pasangan", QStringLiteral("Nama Pasangan"), false, TextCase::Upper);
    no_id_pasangan = Edit(page, "no_id_pasangan", QStringLiteral("No Identitas Pasangan"), false, TextCase::Upper);
    FilterKeys(no_kk, custrules::KeyFilter::Digits);
    FilterKeys(nm_pasangan, custrules::KeyFilter::Letters);
    FilterKeys(no_id_pasangan, custrules::KeyFilter::Digits);
    tgl_lahir_pasangan = DateBox(page, "tgl_lahir_pasangan", QStringLiteral("Tgl Lahir"));
    tgl_nikah_pasangan = DateBox(page, "tgl_nikah_pasangan", QStringLiteral("Tgl Pernikahan"));
    jml_tanggungan = Number(page, "jml_tanggungan", 0, QStringLiteral("Jumlah Tanggungan"));
    cb_janji_pisah_harta = Choice(page, "cb_janji_pisah_harta", {QStringLiteral("Y = Ya"), QStringLiteral("T = Tidak")},
                                  QStringLiteral("Perjanjian Pisah Harta"));
    // Index 1 is "T = Tidak": no separation of property unless the user says so.
    cb_janji_pisah_harta->setCurrentIndex(1);
    hobi_pasangan = Edit(page, "hobi_pasangan", QStringLiteral("Hobi"), false, TextCase::Upper);
    rows.add(QStringLiteral("No KK"), no_kk);
    rows.add(QStringLiteral("Nama Pasangan"), nm_pasangan);
    rows.add(QStringLiteral("No Identitas Pasangan"), no_id_pasangan);
    rows.add(QStringLiteral("Tgl Lahir"), tgl_lahir_pasangan);
    rows.add(QStringLiteral("Tgl Pernikahan"), tgl_nikah_pasangan);
    rows.add(QStringLiteral("Jumlah Tanggungan"), jml_tanggungan);
    rows.add(QStringLiteral("Perjanjian Pisah Harta"), cb_janji_pisah_harta);
    rows.add(QStringLiteral("Hobi"), hobi_pasangan);

    // Builds one family list with its three buttons and places the group in a row without a
    // caption. Grid and button pointers are returned through references, so the members are set
    // once the lambda has run.
    auto list = [&](const QString& title, zgrid::DataGrid*& grid2, const char* gridName, QPushButton*& ins,
                    QPushButton*& edt, QPushButton*& del, const char* insName, const char* edtName, const char* delName) {
        auto* group = new QGroupBox(title, page);
        auto* v = new QVBoxLayout(group);
        grid2 = new zgrid::DataGrid(group);
        grid2->setObjectName(QString::fromLatin1(gridName));
        ApplySessionLook(grid2);
        grid2->setMinimumHeight(110);
        ins = Button(group, insName, QStringLiteral("Insert"));
        edt = Button(group, edtName, QStringLiteral("Edit"));
        del = Button(group, delName, QStringLiteral("Delete"));
        auto* b = new QHBoxLayout;
        b->addWidget(ins);
        b->addWidget(edt);
        b->addWidget(del);
        b->addStretch(1);
        v->addWidget(grid2, 1);
        v->addLayout(b);
        rows.add(QString(), group);
    };
    // Mind the grid names: DBGrid2 shows the children and DBGrid1 the heirs.
    list(QStringLiteral("Data Anak"), DBGrid2, "DBGrid2", bt_insert_anak, bt_edit_anak, bt_delete_anak, "bt_insert_anak",
         "bt_edit_anak", "bt_delete_anak");
    list(QStringLiteral("Ahli Waris"), DBGrid1, "DBGrid1", bt_insert_waris, bt_edit_waris, bt_delete_waris,
         "bt_insert_waris", "bt_edit_waris", "bt_delete_waris");
    grid->setColumnStretch(1, 1);
    DBGrid2->setQuery(&MyQTempAnak);
    DBGrid2->setColumns({{QStringLiteral("anak_id"), QStringLiteral("ID Anak")},
                         {QStringLiteral("nama_anak"), QStringLiteral("Nama Anak")},
                         {QStringLiteral("tgl_lahir_anak"), QStringLiteral("Tgl Lahir Anak")}});
    // The child's key is hidden from the user but stays in the query, where Edit and Delete read
    // it by name. The heirs' key waris_id is simply not listed among the grid's columns and is
    // read the same way.
    DBGrid2->setColumnVisible(0, false);
    DBGrid1->setQuery(&MyQTempWaris);
    DBGrid1->setColumns({{QStringLiteral("waris_nama"), QStringLiteral("Nama")},
                         {QStringLiteral("waris_sex"), QStringLiteral("Jenis Kelamin")},
                         {QStringLiteral("waris_tgl_lahir"), QStringLiteral("Tgl Lahir")},
                         {QStringLiteral("waris_hub"), QStringLiteral("Hubungan")},
                         {QStringLiteral("waris_alamat"), QStringLiteral("Alamat")}});
    connect(bt_insert_anak, &QPushButton::clicked, this, &Tfr_EntryMasterDataNasabahIndividu::bt_insert_anakClick);
    connect(bt_edit_anak, &QPushButton::clicked, this, &Tfr_EntryMasterDataNasabahIndividu::bt_edit_anakClick);
    connect(bt_delete_anak, &QPushButton::clicked, this, &Tfr_EntryMasterDataNasabahIndividu::bt_delete_anakClick);
    connect(bt_insert_waris, &QPushButton::clicked, this, &Tfr_EntryMasterDataNasabahIndividu::bt_insert_warisClick);
    connect(bt_edit_waris, &QPushButton::clicked, this, &Tfr_EntryMasterDataNasabahIndividu::bt_edit_warisClick);
    connect(bt_delete_waris, &QPushButton::clicked, this, &Tfr_EntryMasterDataNasabahIndividu::bt_delete_warisClick);
    // A double click does what the Edit button does, but only while that button is enabled.
    // Disabling the button is therefore enough to close both ways into editing.
    connect(DBGrid2, &zgrid::DataGrid::rowDoubleClicked, this, [this] {
        if (bt_edit_anak->isEnabled())
            bt_edit_anakClick();
    });
    connect(DBGrid1, &zgrid::DataGrid::rowDoubleClicked, this, [this] {
        if (bt_edit_waris->isEnabled())
            bt_edit_warisClick();
    });
    OnExit(no_kk, [this] { no_kkExit(); });
    OnExit(no_id_pasangan, [this] { no_id_pasanganExit(); });
}

void Tfr_EntryMasterDataNasabahIndividu::buildLainnya(QWidget* page)
{
    auto* layout = new QVBoxLayout(page);
    auto* group = new QGroupBox(QStringLiteral("Alamat Lainnya (Versi Lama)"), page);
    auto* grid = new QGridLayout(group);
    Rows rows(grid);
    alamat = Edit(group, "alamat", QString(), false, TextCase::Upper);
    kelurahan = Edit(group, "kelurahan", QString(), false, TextCase::Upper);
    kecamatan = Edit(group, "kecamatan", QString(), false, TextCase::Upper);
    cb_kotamadya = Lookup(group, "cb_kotamadya");
    cb_provinsi = Lookup(group, "cb_provinsi");
    no_telp1 = Edit(group, "no_telp1");
    no_telp2 = Edit(group, "no_telp2");
    kode_pos = Edit(group, "kode_pos");
    rows.add(QStringLiteral("Alamat"), alamat);
    rows.add(QStringLiteral("Kelurahan"), kelurahan);
    rows.add(QStringLiteral("Kecamatan"), kecamatan);
    rows.add(QStringLiteral("Kota/Kab"), cb_kotamadya);
    rows.add(QStringLiteral("Provinsi"), cb_provinsi);
    rows.add(QStringLiteral("No. Telepon"), no_telp1);
    rows.add(QStringLiteral("No. Telp 2"), no_telp2);
    rows.add(QStringLiteral("Kode Pos"), kode_pos);
    grid->setColumnStretch(1, 1);
    // Filled only by the mirroring of the identity-card address.
    group->setEnabled(false);
    layout->addWidget(group);
    layout->addStretch(1);
}

// Builds one free-text address on the given group box, which must not have a layout yet. It uses
// the same prefixes as the structured blocks; the object names stay distinct because the field
// parts differ, "ktp_rt" here against "ktp_rt1" there. The two combo box names do not follow the
// prefix pattern and are passed in whole.
OldAddressInputs Tfr_EntryMasterDataNasabahIndividu::buildOldAddress(QWidget* parent, const QString& prefix,
                                                                     const QString& kotaName, const QString& provinsiName)
{
    auto* grid = new QGridLayout(parent);
    Rows rows(grid);
    auto name = [&](const char* field) { return (prefix + QString::fromLatin1(field)).toLatin1(); };
    auto edit = [&](const char* field) { return Edit(parent, name(field).constData(), QString(), false, TextCase::Upper); };
    OldAddressInputs o{};
    o.alamat = edit("alamat");
    o.rt = edit("rt");
    o.rw = edit("rw");
    for (QLineEdit* e : {o.rt, o.rw}) {
        e->setMaxLength(4);
        e->setMaximumWidth(60);
    }
    o.kelurahan = edit("kelurahan");
    o.kecamatan = edit("kecamatan");
    o.cb_kotamadya = Lookup(parent, kotaName.toLatin1().constData());
    o.cb_provinsi = Lookup(parent, provinsiName.toLatin1().constData());
    o.kode_pos = edit("kode_pos");
    o.telp1 = edit("telp1");
    o.telp2 = edit("telp2");
    o.fax = edit("fax");
    rows.add(QStringLiteral("Alamat"), o.alamat);
    rows.add(QStringLiteral("RT / RW"), {o.rt, o.rw});
    rows.add(QStringLiteral("Kelurahan"), o.kelurahan);
    rows.add(QStringLiteral("Kecamatan"), o.kecamatan);
    rows.add(QStringLiteral("Kota/Kab"), o.cb_kotamadya);
    rows.add(QStringLiteral("Provinsi"), o.cb_provinsi);
    rows.add(QStringLiteral("Kode Pos"), o.kode_pos);
    rows.add(QStringLiteral("No. Telepon"), {o.telp1, o.telp2});
    rows.add(QStringLiteral("No. Fax"), o.fax);
    grid->setColumnStretch(1, 1);
    return o;
}

void Tfr_EntryMasterDataNasabahIndividu::buildAlamatLama(QWidget* page)
{
    auto* layout = new QVBoxLayout(page);
    auto group = [&](const QString& title) {
        auto* g = new QGroupBox(title, page);
        layout->addWidget(g);
        return g;
    };
    ktp_lama = buildOldAddress(group(QStringLiteral("Alamat KTP")), QStringLiteral("ktp_"), QStringLiteral("cb_kotamadyaKTP"),
                               QStringLiteral("cb_provinsiKTP"));
    auto* domisili = group(QStringLiteral("Alamat Surat / Domisili"));
    surat_lama = buildOldAddress(domisili, QStringLiteral("surat_"), QStringLiteral("cb_kotamadyaSurat"),
                                 QStringLiteral("cb_provinsiSurat"));
    sb_domisili = PickButton(domisili, "sb_domisili");
    sb_domisili->setText(QStringLiteral("Salin Data"));
    // The cast holds because buildOldAddress has just installed a QGridLayout on this group box.
    // Column 2 lies to the right of the captions and fields, so the button sits beside the street.
    static_cast<QGridLayout*>(domisili->layout())->addWidget(sb_domisili, 0, 2);
    auto* kerja = group(QStringLiteral("Alamat Pekerjaan"));
    kantor_lama = buildOldAddress(kerja, QStringLiteral("kantor_"), QStringLiteral("cb_kotamadyaKantor"),
                                  QStringLiteral("cb_provinsiKantor"));
    sb_kerja = PickButton(kerja, "sb_kerja");
    sb_kerja->setText(QStringLiteral("Salin Data"));
    static_cast<QGridLayout*>(kerja->layout())->addWidget(sb_kerja, 0, 2);
    auto* domisiliMenu = new QMenu(this);
    SalinKTP = domisiliMenu->addAction(QStringLiteral("Salin Data dari Alamat KTP"));
    SalinKTP->setObjectName(QStringLiteral("SalinKTP"));
    SalinPekerjaan = domisiliMenu->addAction(QStringLiteral("Salin Data dari Alamat Pekerjaan"));
    SalinPekerjaan->setObjectName(QStringLiteral("SalinPekerjaan"));
    auto* kerjaMenu = new QMenu(this);
    SalinKTP2 = kerjaMenu->addAction(QStringLiteral("Salin Data dari Alamat KTP"));
    SalinKTP2->setObjectName(QStringLiteral("SalinKTP2"));
    SalinSurat = kerjaMenu->addAction(QStringLiteral("Salin Data dari Alamat Surat / Domisili"));
    SalinSurat->setObjectName(QStringLiteral("SalinSurat"));
    // The menu has no member, so its pointer is captured by value; the dialog is the menu's parent
    // and keeps it alive as long as the button.
    connect(sb_domisili, &QToolButton::clicked, this, [domisiliMenu] { domisiliMenu->popup(QCursor::pos()); });
    connect(sb_kerja, &QToolButton::clicked, this, [kerjaMenu] { kerjaMenu->popup(QCursor::pos()); });
    connect(SalinKTP, &QAction::triggered, this, [this] { copyOldBlock(ktp_lama, surat_lama); });
    connect(SalinPekerjaan, &QAction::triggered, this, [this] { copyOldBlock(kantor_lama, surat_lama); });
    connect(SalinKTP2, &QAction::triggered, this, [this] { copyOldBlock(ktp_lama, kantor_lama); });
    connect(SalinSurat, &QAction::triggered, this, [this] { copyOldBlock(surat_lama, kantor_lama); });
    layout->addStretch(1);
}

// ---------------------------------------------------------------- addresses

void Tfr_EntryMasterDataNasabahIndividu::connectMirroring()
{
    // The free-text copies follow the structured blocks, never the other way.
    auto mirror = [this](const AddressInputs& b, const OldAddressInputs& o, std::initializer_list<QLineEdit*> triggers) {
        // A change in any trigger field copies the whole block and not just that field. The
        // address structs are captured by value, which copies pointers only, so the lambda reads
        // the fields as they are when it runs. textChanged also fires for setText, which means
        // that a picked region or a copied block is mirrored too.
        for (QLineEdit* t : triggers)
            connect(t, &QLineEdit::textChanged, this, [b, o] {
                o.alamat->setText(b.alamat1->text());
                o.rw->setText(b.rw1->text());
                o.rt->setText(b.rt1->text());
                o.kelurahan->setText(b.nm_kelurahan->text());
                o.kecamatan->setText(b.nm_kecamatan->text());
                o.telp1->setText(b.telp3->text());
                o.telp2->setText(b.telp4->text());
                o.kode_pos->setText(b.kode_pos1->text());
            });
    };
    // The village name stands for the region: it is filled by choosing and not by typing, so its
    // change is the signal for the region names. City and province are not mirrored, because the
    // old block holds them as combo boxes with keys of their own.
    mirror(ktp, ktp_lama, {ktp.alamat1, ktp.rt1, ktp.rw1, ktp.telp3, ktp.telp4, ktp.nm_kelurahan});
    mirror(surat, surat_lama, {surat.alamat1, surat.rt1, surat.rw1, surat.telp3, surat.telp4, surat.nm_kelurahan});
    mirror(kantor, kantor_lama,
           {kantor.alamat1, kantor.kode_pos1, kantor.rt1, kantor.rw1, kantor.telp3, kantor.telp4, kantor.nm_kelurahan});
    // The free-text identity-card address is copied on into "Lainnya".
    for (QLineEdit* e : {ktp_lama.alamat, ktp_lama.rt, ktp_lama.rw, ktp_lama.kelurahan, ktp_lama.kecamatan, ktp_lama.kode_pos,
                         ktp_lama.telp1, ktp_lama.telp2, ktp_lama.fax, ktp.kode_pos1, ktp.fax1, surat.kode_pos1, surat.fax1,
                         kantor.fax1, surat_email, surat_lama.rt, surat_lama.rw, kantor_lama.rt, kantor_lama.rw})
        connect(e, &QLineEdit::textChanged, this, [this] { mirrorOldKtpToLainnya(); });
    // The combo boxes report only a user's choice. A key selected by code reaches "Lainnya" with
    // the next text change, because mirrorOldKtpToLainnya copies all its fields each time.
    for (QComboBox* c : {ktp_lama.cb_kotamadya, ktp_lama.cb_provinsi})
        connect(c, &QComboBox::activated, this, [this] { mirrorOldKtpToLainnya(); });
}

// The second link of the copy chain. Typing in ktp.rt1 sets ktp_lama.rt, whose textChanged brings
// control here. The first link writes several fields in turn and each change runs this method
// again; the last run sees them all. The chain ends here, since nothing listens to the "Lainnya"
// fields and setText with an equal text emits no signal.
void Tfr_EntryMasterDataNasabahIndividu::mirrorOldKtpToLainnya()
{
    alamat->setText(ktp_lama.alamat->text());
    kelurahan->setText(ktp_lama.kelurahan->text());
    kecamatan->setText(ktp_lama.kecamatan->text());
    // Selecting by key works because both boxes of a pair were filled from the same query in
    // FormCreate.
    SelectKey(cb_kotamadya, KeyOf(ktp_lama.cb_kotamadya));
    SelectKey(cb_provinsi, KeyOf(ktp_lama.cb_provinsi));
    no_telp1->setText(ktp_lama.telp1->text());
    no_telp2->setText(ktp_lama.telp2->text());
    kode_pos->setText(ktp_lama.kode_pos->text());
}

// Copies every field of a structured block, region codes together with their names, so that a code
// does not end up beside another region's name. It uses setText, so the target's mirroring runs as
// if the fields had been typed, while typed_ stays as it was.
void Tfr_EntryMasterDataNasabahIndividu::copyBlock(const AddressInputs& from, const AddressInputs& to)
{
    const std::pair<QLineEdit*, QLineEdit*> pairs[] = {
        {from.alamat1, to.alamat1},           {from.rt1, to.rt1},
        {from.rw1, to.rw1},                   {from.kode_provinsi, to.kode_provinsi},
        {from.nm_provinsi, to.nm_provinsi},   {from.kode_kotakab, to.kode_kotakab},
        {from.nm_kotakab, to.nm_kotakab},     {from.kode_kecamatan, to.kode_kecamatan},
        {from.nm_kecamatan, to.nm_kecamatan}, {from.kode_kelurahan, to.kode_kelurahan},
        {from.nm_kelurahan, to.nm_kelurahan}, {from.telp3, to.telp3},
        {from.telp4, to.telp4},               {from.fax1, to.fax1},
        {from.kode_pos1, to.kode_pos1}};
    for (const auto& [a, b] : pairs)
        b->setText(a->text());
}

// The free-text counterpart of copyBlock. The two combo boxes are copied by key after the text
// fields, as they have no text to set.
void Tfr_EntryMasterDataNasabahIndividu::copyOldBlock(const OldAddressInputs& from, const OldAddressInputs& to)
{
    const std::pair<QLineEdit*, QLineEdit*> pairs[] = {
        {from.alamat, to.alamat},       {from.rt, to.rt},         {from.rw, to.rw},
        {from.kelurahan, to.kelurahan}, {from.kecamatan, to.kecamatan}, {from.telp1, to.telp1},
        {from.telp2, to.telp2},         {from.fax, to.fax},       {from.kode_pos, to.kode_pos}};
    for (const auto& [a, b] : pairs)
        b->setText(a->text());
    SelectKey(to.cb_kotamadya, KeyOf(from.cb_kotamadya));
    SelectKey(to.cb_provinsi, KeyOf(from.cb_provinsi));
}

// Lets the user choose one region level of a block. The codes, the names and the postal code go
// along together, so the picker can fill more than the level asked for. A cancelled pick leaves
// before the dialog is marked as changed.
void Tfr_EntryMasterDataNasabahIndividu::pickRegion(AddressInputs& block, int level)
{
    const RegionInputs r{{block.kode_provinsi, block.kode_kotakab, block.kode_kecamatan, block.kode_kelurahan},
                         {block.nm_provinsi, block.nm_kotakab, block.nm_kecamatan, block.nm_kelurahan},
                         block.kode_pos1};
    if (!PickRegion(this, r, level))
        return;
    markChanged();
    // The location factor depends on the city code of the identity-card address alone, so other
    // levels and other blocks do not trigger it. For example, choosing a city in the domicile
    // block passes level 1 but fails the address comparison.
    if (level == 1 && &block == &ktp)
        refreshCddFactor(1);
}

// ---------------------------------------------------------------- codes

void Tfr_EntryMasterDataNasabahIndividu::pickSlik(QLineEdit* code, QLineEdit* name, const QString& table, const QString& filter)
{
    if (PickSlikCode(this, code, name, table, filter))
        markChanged();
}

void Tfr_EntryMasterDataNasabahIndividu::pickApolo(QLineEdit* code, QLineEdit* name, const QString& table,
                                                   const QString& column)
{
    if (PickApoloCode(this, code, name, table, column))
        markChanged();
}

// Checks a typed code and returns whether it was accepted. Callers refresh a factor only on true,
// so a rejected code does not reach the due-diligence page through them. The calls in this file
// leave markChange at its default.
bool Tfr_EntryMasterDataNasabahIndividu::slikExit(QLineEdit* code, QLineEdit* name, const QString& table, bool markChange)
{
    if (!CheckSlikCode(this, code, name, table))
        return false;
    if (markChange)
        markChanged();
    return true;
}

// Unlike slikExit, this passes the verdict on without marking the dialog as changed; typing in the
// field has already set typed_.
bool Tfr_EntryMasterDataNasabahIndividu::apoloExit(QLineEdit* code, QLineEdit* name, const QString& table,
                                                   const QString& column)
{
    return CheckApoloCode(this, code, name, table, column);
}

void Tfr_EntryMasterDataNasabahIndividu::slik_kode_negaraExit()
{
    slikExit(slik_kode_negara, slik_nm_negara, QStringLiteral("slik_ref_negara"));
}

void Tfr_EntryMasterDataNasabahIndividu::slik_kode_gelarExit()
{
    slikExit(slik_kode_gelar, slik_nm_gelar, QStringLiteral("slik_ref_gelar"));
}

void Tfr_EntryMasterDataNasabahIndividu::slik_kode_pekerjaanExit()
{
    if (slikExit(slik_kode_pekerjaan, slik_nm_pekerjaan, QStringLiteral("slik_ref_pekerjaan")))
        refreshCddFactor(2);
}

// The required marks are brought up to date whether or not the code was accepted, since they
// follow the text that now stands in the field.
void Tfr_EntryMasterDataNasabahIndividu::slik_kode_hub_ljkExit()
{
    slikExit(slik_kode_hub_ljk, slik_nm_hub_ljk, QStringLiteral("slik_ref_hubungan_ljk"));
    relationChanged();
}

void Tfr_EntryMasterDataNasabahIndividu::slik_kode_gol_debiturExit()
{
    slikExit(slik_kode_gol_debitur, slik_nm_gol_debitur, QStringLiteral("slik_ref_gol_debitur"));
}

void Tfr_EntryMasterDataNasabahIndividu::slik_kode_sektor_ekonomiExit()
{
    if (slikExit(slik_kode_sektor_ekonomi, slik_nm_sektor_ekonomi, QStringLiteral("slik_ref_sektor_ekonomi")))
        refreshCddFactor(4);
}

void Tfr_EntryMasterDataNasabahIndividu::sandi_jenis_pihak_terkaitExit()
{
    apoloExit(sandi_jenis_pihak_terkait, nm_sandi_jenis_pihak_terkait, QStringLiteral("apolo_ref_jenis_pihak_terkait"),
              QStringLiteral("jenis_pihak_terkait"));
}

void Tfr_EntryMasterDataNasabahIndividu::sandi_hubungan_pihak_terkaitExit()
{
    apoloExit(sandi_hubungan_pihak_terkait, nm_sandi_hubungan_pihak_terkait, QStringLiteral("apolo_ref_hub_pihak_terkait"),
              QStringLiteral("hub_pihak_terkait"));
}

void Tfr_EntryMasterDataNasabahIndividu::relationChanged()
{
    // A customer related to the bank needs both related-party codes.
    const bool related = slik_kode_hub_ljk->text() != QStringLiteral("N");
    // Every text other than exactly "N" counts as related, an empty field included. With "N" both
    // codes are optional; with any other code, or with none, both are required.
    SetRequired(sandi_jenis_pihak_terkait, related);
    SetRequired(sandi_hubungan_pihak_terkait, related);
}

// Shows the description of the chosen occupation as the line of business on the due-diligence
// page. A change request carries no due diligence, so nothing is looked up for it.
void Tfr_EntryMasterDataNasabahIndividu::cb_pekerjaanExit()
{
    if (changeRequest_)
        return;
    cdd->bidang_usaha->setText(GetSQLValue(QStringLiteral("SELECT deskripsi_group1 FROM %1.css_kode_group1 WHERE kode_group1=%2")
                                               .arg(DbName, QuotedStr(KeyOf(cb_pekerjaan)))));
}

// ---------------------------------------------------------------- due diligence

void Tfr_EntryMasterDataNasabahIndividu::refreshCddFactor(int factor)
{
    // A dialog with Simpan disabled only shows a record; computing again would replace the stored
    // answers with today's.
    if (!saveEnabled())
        return;
    // Runs one scalar query and returns its first column as text, or an empty string when there is
    // no row or the value is NULL. Values are bound and not pasted in, so quotes in an address do
    // no harm. A failing query raises an error from openOrThrow instead of giving an empty result.
    auto answer = [](const QString& sql, const QHash<QString, QVariant>& values) {
        zdb::SqlQuery q(MainConnection(), StatementPrefix() + sql);
        for (auto it = values.begin(); it != values.end(); ++it)
            q.bindValue(it.key(), it.value());
        q.openOrThrow();
        return q.isEmpty() || q.isNull(q.fieldName(0)) ? QString() : q.value(0, 0).toString();
    };
    QString result;
    switch (factor) {
    case 0:
        // The database name is put in as text because a parameter can stand for a value but not
        // for an identifier. The two flags come from the unit variables that the lifetime tick box
        // maintains.
        result = answer(QStringLiteral("SELECT %1.get_identitas_cdd(:no_id, :jenis, :berlaku, :resi, :seumur, :ktp, :surat)")
                            .arg(DbName),
                        {{QStringLiteral("no_id"), no_identitas->text()},
                         {QStringLiteral("jenis"), KeyOf(cb_identitas)},
                         {QStringLiteral("berlaku"), tgl_expired_identitas->date()},
                         {QStringLiteral("resi"), NasFlagResiEktp},
                         {QStringLiteral("seumur"), NasKtpSeumurHidup},
                         {QStringLiteral("ktp"), ktp.alamat1->text()},
                         {QStringLiteral("surat"), surat.alamat1->text()}});
        break;
    case 1: {
        // Two lookups turn different keys into comparable city codes: the customer's regency id
        // into sandi_dati2 and the office code into sandi_kota_kab. The office is that of the
        // logged-in user, LoginKodeCabang, not the one chosen in cb_kantor.
        const QString customerCity = GetSQLValue(QStringLiteral("SELECT sandi_dati2 FROM %1.app_kabupaten WHERE id_kabupaten=%2")
                                                     .arg(DbName, QuotedStr(ktp.kode_kotakab->text())));
        const QString officeCity = GetSQLValue(QStringLiteral("SELECT sandi_kota_kab FROM %1.app_kode_kantor WHERE kode_kantor=%2")
                                                   .arg(DbName, QuotedStr(LoginKodeCabang)));
        result = answer(QStringLiteral("SELECT %1.get_lokasi_usaha_cdd(:kota, :kantor)").arg(DbName),
                        {{QStringLiteral("kota"), customerCity}, {QStringLiteral("kantor"), officeCity}});
        break;
    }
    case 2:
        result = answer(QStringLiteral("SELECT %1.get_bidang_usaha_cdd(:kode)").arg(DbName),
                        {{QStringLiteral("kode"), slik_kode_pekerjaan->text()}});
        break;
    case 4:
        result = answer(QStringLiteral("SELECT %1.get_kegiatan_usaha_cdd(:kode)").arg(DbName),
                        {{QStringLiteral("kode"), slik_kode_sektor_ekonomi->text()}});
        break;
    // Factor 3 has no query of its own and ends here, so setComputed is called for it with an
    // empty result. RefreshCddRisk passes through this case on every full run.
    default: break;
    }
    cdd->setComputed(factor, result);
}

// Computes all five factors again, 0 to 4. It does nothing for a view or a change request, so
// handlers can call it without testing the mode themselves.
void Tfr_EntryMasterDataNasabahIndividu::RefreshCddRisk()
{
    if (!saveEnabled() || changeRequest_)
        return;
    for (int factor = 0; factor < 5; ++factor)
        refreshCddFactor(factor);
}

// ---------------------------------------------------------------- field rules

void Tfr_EntryMasterDataNasabahIndividu::cb_status_nikahChange()
{
    // The indexes follow the list in buildDataPokok: 0 Single, 1 Menikah, 2 Janda/Duda. Index 2
    // shows the family tab and requires the family card outside a change request, but asks for no
    // spouse. Index 0 hides the tab and clears all four marks, so no required field is left on a
    // page that cannot be opened.
    const int status = cb_status_nikah->currentIndex();
    sPageControl1->setTabVisible(kKeluarga, status != 0);
    // A change request does not ask for the family card.
    SetRequired(no_kk, !changeRequest_ && status != 0);
    SetRequired(nm_pasangan, status == 1);
    SetRequired(no_id_pasangan, status == 1);
    SetRequired(hobi_pasangan, false);
}

// Works out the age as of SystemDate, for example when the birth date changes or the identity
// number is left, so the box follows the date field and is not a value to edit.
void Tfr_EntryMasterDataNasabahIndividu::setAgeAndBirth()
{
    jml_umur_sekarang->setValue(custrules::AgeInYears(tgl_lahir->date(), SystemDate));
}

void Tfr_EntryMasterDataNasabahIndividu::updateNasabahLabel()
{
    sLabelNasabahID->setText(nasabah_id->text() + QStringLiteral(" - ") + nm_nasabah->text());
}

// Gives the dialog the next free customer number and moves the family rows along. The old number
// has to be kept before the field is overwritten, because the rows in the work tables can only be
// found by it.
void Tfr_EntryMasterDataNasabahIndividu::takeNewNumber()
{
    const QString old = nasabah_id->text();
    GetSetting(QStringLiteral("CSS"), QStringLiteral("CSS_TEMPLATE_NASABAH_ID"), QStringLiteral("###.[999999]"));
    const QString next = NextNumberFromTemplate(QStringLiteral("nasabah"), QStringLiteral("nasabah_id"),
                                                QStringLiteral("CSS_TEMPLATE_NASABAH_ID"), SystemDate, QString(), QString());
    nasabah_id->setText(next);
    // The children and heirs entered so far follow the number.
    for (const QString& table : {NasTempAnakTable, NasTempWarisTable})
        RunSQL(QStringLiteral("UPDATE %1 SET nasabah_id=%2 WHERE nasabah_id=%3")
                   .arg(ScratchTableIdentifier(table), QuotedStr(next), QuotedStr(old)));
    // Only after both updates: the lists filter on the number now in the field, so reading them
    // earlier would show them empty.
    reloadChildren();
    reloadHeirs();
}

// Only a new customer, recognised by the enabled number field, gets another number when the office
// changes; a stored customer keeps its own.
void Tfr_EntryMasterDataNasabahIndividu::cb_kantorChange()
{
    if (nasabah_id->isEnabled())
        takeNewNumber();
}

// Replaces a number that is already in use. Any answer other than "0" counts as taken. Clearing
// NasSaveAllowed makes a running Simpan stop, so the user sees the new number and confirms again.
// A disabled or blank field is left alone, as an existing customer would find its own row.
void Tfr_EntryMasterDataNasabahIndividu::nasabah_idExit()
{
    if (!nasabah_id->isEnabled() || IsBlank(nasabah_id->text()))
        return;
    const QString count = GetSQLValue(QStringLiteral("SELECT COUNT(*) FROM %1.nasabah WHERE nasabah_id=%2")
                                          .arg(DbName, QuotedStr(nasabah_id->text())));
    if (count == QStringLiteral("0"))
        return;
    sPageControl1->setCurrentIndex(kDataPokok);
    NasSaveAllowed = false;
    takeNewNumber();
}

// Recomputes the age, warns about an identity number that does not fit the sex and birth date,
// looks for another customer with the same number and finally refreshes the factors. A change
// request stops after the age, and a view stops before the lookup.
void Tfr_EntryMasterDataNasabahIndividu::no_identitasExit()
{
    setAgeAndBirth();
    if (changeRequest_)
        return;
    for (const QString& w : custrules::NikWarnings(no_identitas->text(), cb_jenis_kelamin->currentText(), tgl_lahir->date())) {
        ShowMsg(2, w);
        // Of all the warnings only the wrong length sends the user back into the field, and only
        // while it is on the visible page.
        if (w == custrules::kNikLengthMessage && no_identitas->isVisible())
            no_identitas->setFocus();
    }
    if (!saveEnabled())
        return;
    const QString nik = no_identitas->text().trimmed();
    // A blank number is not looked up, since it would match every customer stored without one. The
    // customer's own number is excluded, so correcting a stored record does not report itself. On
    // a match the method ends before the factors are computed.
    if (!nik.isEmpty()
        && GetSQLValue(QStringLiteral("SELECT COUNT(*) FROM %1.nasabah WHERE no_id=%2 AND nasabah_id<>%3")
                           .arg(DbName, QuotedStr(nik), QuotedStr(nasabah_id->text())))
               != QStringLiteral("0")) {
        ShowMsg(2, no_identitas->toolTip() + kDuplicateSuffix);
        return;
    }
    RefreshCddRisk();
}

// Returns false only for a refused "for the account of" name. A refusal also clears
// NasSaveAllowed, which is what stops Simpan, as bt_saveClick does not use the return value. A
// view passes unchecked. fromSave makes the refusal apply even when another tab hides the field.
bool Tfr_EntryMasterDataNasabahIndividu::nameExit(bool fromSave)
{
    if (!saveEnabled())
        return true;
    // A change request is checked by its checker, not screened here: only
    // the name "for the account of" another is refused.
    if (changeRequest_) {
        if (custrules::NameHasQQ(nm_nasabah->text())) {
            sPageControl1->setCurrentIndex(kDataPokok);
            NasSaveAllowed = false;
            nm_nasabah->setFocus();
            ShowMsg(2, custrules::kQQMessage);
            return false;
        }
        return true;
    }
    // A name "for the account of" another is refused on every confirm,
    // whichever page is showing; on leaving the field only when it can be
    // seen.
    if ((fromSave || nm_nasabah->isVisible()) && custrules::NameHasQQ(nm_nasabah->text())) {
        sPageControl1->setCurrentIndex(kDataPokok);
        NasSaveAllowed = false;
        nm_nasabah->setFocus();
        ShowMsg(2, custrules::kQQMessage);
        return false;
    }
    const QString name = nm_nasabah->text().trimmed();
    if (GetSQLValue(QStringLiteral("SELECT COUNT(*) FROM %1.nasabah WHERE nama_nasabah=%2 AND nasabah_id<>%3")
                        .arg(DbName, QuotedStr(name), QuotedStr(nasabah_id->text())))
        != QStringLiteral("0")) {
        // Two people may share a name, so this only warns and returns true. The refusal for the
        // same person is in bt_saveClick, where the birth date has to match as well. After this
        // warning the screening below is skipped; Simpan runs it in any case.
        ShowMsg(2, nm_nasabah->toolTip() + kDuplicateSuffix);
        return true;
    }
    // The answer is not used when the field is merely left; bt_saveClick calls the screening again
    // and acts on the result.
    ScreenCustomer(nm_nasabah->text(), no_identitas->text());
    return true;
}

void Tfr_EntryMasterDataNasabahIndividu::nm_nasabahExit() { nameExit(false); }

// Checks the characters of the NPWP. On a fault it opens the SLIK tab first, because a field on a
// hidden page could not take the focus, and clears NasSaveAllowed for a running Simpan.
bool Tfr_EntryMasterDataNasabahIndividu::npwpExit()
{
    if (custrules::NpwpCharactersValid(npwp_perorangan->text()))
        return true;
    sPageControl1->setCurrentIndex(kSlik);
    NasSaveAllowed = false;
    npwp_perorangan->setFocus();
    ShowMsg(2, custrules::kNpwpMessage);
    return false;
}

void Tfr_EntryMasterDataNasabahIndividu::npwp_peroranganExit() { npwpExit(); }

// Warns about the length of the family card number and leaves NasSaveAllowed as it is. Focus is
// set only on a visible field, because choosing "Single" or switching tabs may have hidden the
// page. The spouse's number below is handled the same way.
void Tfr_EntryMasterDataNasabahIndividu::no_kkExit()
{
    if (changeRequest_)
        return;
    if (custrules::HasSixteenCharacters(no_kk->text()))
        return;
    ShowMsg(2, custrules::kKkLengthMessage);
    if (no_kk->isVisible())
        no_kk->setFocus();
}

void Tfr_EntryMasterDataNasabahIndividu::no_id_pasanganExit()
{
    if (changeRequest_)
        return;
    if (custrules::HasSixteenCharacters(no_id_pasangan->text()))
        return;
    ShowMsg(2, custrules::kSpouseIdLengthMessage);
    if (no_id_pasangan->isVisible())
        no_id_pasangan->setFocus();
}

// Only a warning while the user moves through the form; bt_saveClick repeats the test and there it
// stops the save, unless the dialog is in verification.
void Tfr_EntryMasterDataNasabahIndividu::surat_emailExit()
{
    if (changeRequest_)
        return;
    if (!custrules::IsValidEmail(surat_email->text()))
        ShowMsg(2, custrules::kEmailMessage);
}

// ---------------------------------------------------------------- Simpan

bool Tfr_EntryMasterDataNasabahIndividu::addressFormatValid()
{
    // Each kind of address is checked in its free-text copy first and then in its structured
    // block, each with its own message. The search ends at the first hit, so the user gets one
    // message at a time and the order of this table decides which.
    const std::pair<QLineEdit*, const char*> fields[] = {
        {ktp_lama.alamat, "Periksa kembali di Tab Alamat Lama penulisan Alamat KTP, RT, RW, KELURAHAN, KECAMATAN dan KAB/KOTA harap dipisahkan...!"},
        {ktp.alamat1, "Periksa kembali penulisan Alamat KTP, RT, RW, KELURAHAN, KECAMATAN dan KAB/KOTA harap dipisahkan...!"},
        {surat_lama.alamat, "Periksa kembali di Tab Alamat Lama penulisan Alamat Surat, RT, RW, KELURAHAN, KECAMATAN dan KAB/KOTA harap dipisahkan...!"},
        {surat.alamat1, "Periksa kembali penulisan Alamat Surat, RT, RW, KELURAHAN, KECAMATAN dan KAB/KOTA harap dipisahkan...!"},
        {kantor_lama.alamat, "Periksa kembali di Tab Alamat Lama penulisan Alamat Pekerjaan, RT, RW, KELURAHAN, KECAMATAN dan KAB/KOTA harap dipisahkan...!"},
        {kantor.alamat1, "Periksa kembali penulisan Alamat Pekerjaan, RT, RW, KELURAHAN, KECAMATAN dan KAB/KOTA harap dipisahkan...!"},
    };
    for (const auto& [field, message] : fields)
        if (custrules::StreetHasRegionWords(field->text())) {
            ShowMsg(2, QString::fromUtf8(message));
            return false;
        }
    return true;
}

// Runs the checks in order and closes with Tag 2 when none objects. Some checks return at once;
// others, such as name and NPWP, only clear NasSaveAllowed and let the next ones run, so one press
// can show several messages. The flag therefore has to be set to true before the first check and
// read after the last.
void Tfr_EntryMasterDataNasabahIndividu::bt_saveClick()
{
    NasSaveAllowed = true;
    for (QLineEdit* phone : {ktp.telp3, ktp.telp4, surat.telp3, surat.telp4})
        if (IsPhoneRejected(nasabah_id->text(), phone->text()))
            return;
    if (nasabah_id->isEnabled())
        nasabah_idExit();
    // These warnings do not stop the save; the loop shows them and goes on.
    for (const QString& w : custrules::NikWarnings(no_identitas->text(), cb_jenis_kelamin->currentText(), tgl_lahir->date()))
        ShowMsg(2, w);
    const QString nik = no_identitas->text().trimmed();
    // A blank number is the required-field check's to report.
    if (!nik.isEmpty()
        && GetSQLValue(QStringLiteral("SELECT COUNT(*) FROM %1.nasabah WHERE no_id=%2 AND nasabah_id<>%3")
                           .arg(DbName, QuotedStr(nik), QuotedStr(nasabah_id->text())))
               != QStringLiteral("0")) {
        ShowMsg(2, no_identitas->toolTip() + kDuplicateSuffix);
        return;
    }
    // Looks for the same name and birth date among verified customers only, leaving out the
    // customer's own number. A match stops the save only while the parameter VALIDASI_NASABAH is
    // "YA", which is also its default here, and the parameter is read only after a match.
    const QString samePerson =
        GetSQLValue(QStringLiteral("SELECT COUNT(*) FROM %1.nasabah WHERE verifikasi=1 AND nama_nasabah=%2 AND tgllahir=%3 "
                                   "AND nasabah_id<>%4")
                        .arg(DbName, QuotedStr(nm_nasabah->text().trimmed()), SqlDate(tgl_lahir->date()),
                             QuotedStr(nasabah_id->text())));
    if (samePerson != QStringLiteral("0")
        && GetParam(QStringLiteral("VALIDASI_NASABAH"), QStringLiteral("YA")) == QStringLiteral("YA")) {
        ShowMsg(2, nm_nasabah->toolTip()
                       + QStringLiteral(" tersebut sudah ada dalam system...!,\r\n dengan key (nama, tgl lahir), silahkan di cek kembali...!"));
        // All four identifying fields are marked, not just the name, because the user has to
        // compare them to tell whether it really is the same person.
        for (QWidget* w : std::initializer_list<QWidget*>{nm_nasabah, cb_jenis_kelamin, tempat_lahir, tgl_lahir})
            MarkRequired(w, true);
        if (nm_nasabah->isVisible())
            nm_nasabah->setFocus();
        return;
    }
    nameExit(true);
    npwpExit();
    // Without a hit the save goes on. With a hit ReleaseScreeningHit decides: a release continues
    // and a refusal ends the save here. The order in the condition matters, since a release is
    // asked for only after a hit.
    if (ScreenCustomer(nm_nasabah->text(), no_identitas->text()) && !ReleaseScreeningHit(this, nm_nasabah->text()))
        return;
    // An enabled verification box means a second person is confirming an existing entry. Address
    // format, required fields and e-mail are then not checked again, while the identity, name,
    // NPWP and screening checks above run in both modes.
    const bool verifying = cb_verifikasi->isEnabled();
    if (!verifying) {
        if (!addressFormatValid())
            return;
        // What is missing first: an empty e-mail is a missing field, not a
        // wrong format.
        if (!CheckRequiredFields())
            return;
        if (!custrules::IsValidEmail(surat_email->text())) {
            ShowMsg(2, custrules::kEmailMessage);
            return;
        }
    }
    if (!NasSaveAllowed)
        return;
    // Checks the number once more, as someone else may have stored it while the messages above
    // were open. The flag is not read again after this, so a number taken meanwhile is replaced
    // and the dialog still closes with the new one.
    if (nasabah_id->isEnabled())
        nasabah_idExit();
    // Has to be set before accept, which goes through done: with Tag 2 the question about
    // discarding changes is skipped.
    setTag(2);
    accept();
}

// Typed changes are turned into Tag 1 here, and the question itself is left to done, which reject
// calls. That way it is asked once.
void Tfr_EntryMasterDataNasabahIndividu::bt_cancelClick()
{
    if (typedChanges())
        setTag(1);
    reject();
}

bool Tfr_EntryMasterDataNasabahIndividu::typedChanges() const { return typed_; }

// For changes that are not typed, such as a picked code, a new scan or a family row. A confirmed
// dialog, Tag 2, is not set back to merely changed.
void Tfr_EntryMasterDataNasabahIndividu::markChanged()
{
    if (Tag() != 2)
        setTag(1);
}

// Every way of closing passes here, including Escape and the window's close button, so the
// question cannot be missed. When the user declines to discard, the method returns without calling
// the base class and the dialog stays open with its fields as they were.
void Tfr_EntryMasterDataNasabahIndividu::done(int result)
{
    if (Tag() != 2 && typedChanges())
        setTag(1);
    if (Tag() == 1 && !ShowMsg(3, QStringLiteral("Batalkan Perubahan Data ?")))
        return;
    Tfr_template::done(result);
}

void Tfr_EntryMasterDataNasabahIndividu::FormShow() { sPageControl1->setCurrentIndex(kDataPokok); }

// ---------------------------------------------------------------- scans

bool Tfr_EntryMasterDataNasabahIndividu::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick && (watched == scan_ktp || watched == scan_ttd)) {
        // The cast is sound because the condition above lets only the two scan views through. The
        // double click is consumed even when there is no picture to enlarge.
        const QPixmap picture = static_cast<PictureView*>(watched)->picture();
        if (!picture.isNull()) {
            Tfr_PreviewGambar preview(this);
            preview.setPicture(picture);
            ExecModal(preview);
        }
        return true;
    }
    return Tfr_template::eventFilter(watched, event);
}

// Loads a picture, shows it at full size and keeps a reduced JPEG in target. A cancelled choice or
// an unreadable file returns before anything is touched, so the previous scan stays both on screen
// and in memory.
void Tfr_EntryMasterDataNasabahIndividu::changeScan(PictureView* view, QLabel* sizeLabel, QByteArray& target)
{
    const QString file = AskOpenFileName(this, QStringLiteral("Ambil File Gambar"), QString(),
                                         QStringLiteral("All Supported Images (*.jpg;*.jpeg);;JPEG Image File (*.jpg);;"
                                                        "JPEG Image File (*.jpeg)"));
    if (file.isEmpty())
        return;
    QImageReader reader(file);
    const QImage source = reader.read();
    if (source.isNull())
        return;
    view->setPicture(QPixmap::fromImage(source));
    // The stored copy: longer side 600 pixels, JPEG, kept in memory only.
    const QSize scaled = custrules::ScaledPictureSize(source.size());
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    // The ratio can be ignored here because ScaledPictureSize has already worked out both sides
    // from the source size.
    source.scaled(scaled, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).save(&buffer, "JPEG");
    target = jpeg;
    // The label gives the longer side first whatever the orientation: a portrait picture of 800 by
    // 1200 reads "1200 Pixel x 800 Pixel". These are the measures of the chosen file, not of the
    // stored copy.
    const int longer = std::max(source.width(), source.height());
    const int shorter = std::min(source.width(), source.height());
    sizeLabel->setText(QStringLiteral("Source : %1 Pixel x %2 Pixel").arg(longer).arg(shorter));
    markChanged();
}

// View and bytes are cleared together. readCustomer takes an empty view with empty bytes to mean
// that there is no scan, so clearing just one of them would report something else.
void Tfr_EntryMasterDataNasabahIndividu::removeScan(PictureView* view, QByteArray& target)
{
    view->setPicture(QPixmap());
    target.clear();
    markChanged();
}

void Tfr_EntryMasterDataNasabahIndividu::bt_ganti_ktpClick() { changeScan(scan_ktp, label_ukuran_ktp, NasKtpImage); }
void Tfr_EntryMasterDataNasabahIndividu::bt_ganti_ttdClick() { changeScan(scan_ttd, label_ukuran_ttd, NasTtdImage); }
void Tfr_EntryMasterDataNasabahIndividu::bt_hapus_ktpClick() { removeScan(scan_ktp, NasKtpImage); }
void Tfr_EntryMasterDataNasabahIndividu::bt_hapus_ttdClick() { removeScan(scan_ttd, NasTtdImage); }

// Shows a scan that is already stored and leaves NasKtpImage and NasTtdImage alone. Those hold
// only newly chosen pictures, so a scan that was merely displayed is not handed back as a new one.
void Tfr_EntryMasterDataNasabahIndividu::showStoredScan(PictureView* view, const QByteArray& jpeg)
{
    QPixmap picture;
    if (!jpeg.isEmpty())
        picture.loadFromData(jpeg);
    view->setPicture(picture);
}

// ---------------------------------------------------------------- children and heirs

void Tfr_EntryMasterDataNasabahIndividu::createScratchTables()
{
    // The names are kept in shared variables so that code outside the dialog can find the tables;
    // each name is turned into an identifier by ScratchTableIdentifier wherever it goes into SQL.
    NasTempAnakTable = NewScratchTableName(QStringLiteral("Anak"));
    NasTempWarisTable = NewScratchTableName(QStringLiteral("Waris"));
    const QString anak = ScratchTableIdentifier(NasTempAnakTable);
    const QString waris = ScratchTableIdentifier(NasTempWarisTable);
    RunSQL(QStringLiteral("DROP TABLE IF EXISTS %1").arg(anak));
    // The column widths are repeated as setMaxLength in editChild and editHeir: 100 for a child's
    // name, 40, 20 and 100 for an heir's name, relation and address. Widen both together. The
    // tables are ordinary ones and not TEMPORARY, so they do not vanish with the connection and
    // need an explicit drop.
    RunSQL(QStringLiteral("CREATE TABLE %1 (anak_id INT(11) NOT NULL AUTO_INCREMENT, nasabah_id VARCHAR(30) NOT NULL, "
                          "nama_anak CHAR(100) DEFAULT NULL, tgl_lahir_anak DATE DEFAULT NULL, PRIMARY KEY (anak_id)) "
                          "ENGINE=INNODB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci")
               .arg(anak));
    RunSQL(QStringLiteral("DROP TABLE IF EXISTS %1").arg(waris));
    RunSQL(QStringLiteral("CREATE TABLE %1 (waris_id INT(11) NOT NULL AUTO_INCREMENT, nasabah_id VARCHAR(30) NOT NULL, "
                          "waris_nama CHAR(40) DEFAULT NULL, waris_sex CHAR(1) DEFAULT NULL, waris_tgl_lahir DATE DEFAULT NULL, "
                          "waris_hub CHAR(20) DEFAULT NULL, waris_alamat CHAR(100) DEFAULT NULL, PRIMARY KEY (waris_id)) "
                          "ENGINE=INNODB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci")
               .arg(waris));
    // &WHERE is a macro that reloadChildren and reloadHeirs fill with the filter on the customer
    // number, so the SQL text is set once and can be run for another number later.
    MyQTempAnak.setSql(StatementPrefix()
                       + QStringLiteral("SELECT anak_id, nasabah_id, nama_anak, tgl_lahir_anak FROM %1 Xnasabah_anak &WHERE "
                                        "ORDER BY tgl_lahir_anak DESC")
                             .arg(anak));
    MyQTempWaris.setSql(StatementPrefix()
                        + QStringLiteral("SELECT waris_id, nasabah_id, waris_nama, waris_sex, waris_tgl_lahir, waris_hub, "
                                         "waris_alamat FROM %1 Xnasabah_waris &WHERE ORDER BY waris_tgl_lahir DESC")
                              .arg(waris));
    reloadChildren();
    reloadHeirs();
}

// The queries are closed first because they read from the tables about to go. A name without a
// valid identifier is skipped, since it would leave the DROP statement without a table name.
void Tfr_EntryMasterDataNasabahIndividu::dropScratchTables()
{
    MyQTempAnak.close();
    MyQTempWaris.close();
    for (const QString& t : {NasTempAnakTable, NasTempWarisTable})
        if (!ScratchTableIdentifier(t).isEmpty())
            RunSQL(QStringLiteral("DROP TABLE IF EXISTS %1").arg(ScratchTableIdentifier(t)));
}

// Filters on the number as it now stands in the field. Whoever changes that number has to call
// this again, as takeNewNumber does, or the grid keeps showing the rows of the old one.
void Tfr_EntryMasterDataNasabahIndividu::reloadChildren()
{
    MyQTempAnak.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE nasabah_id=") + QuotedStr(nasabah_id->text()));
    MyQTempAnak.open();
}

void Tfr_EntryMasterDataNasabahIndividu::reloadHeirs()
{
    MyQTempWaris.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE nasabah_id=") + QuotedStr(nasabah_id->text()));
    MyQTempWaris.open();
}

// Writes one family row. An empty id inserts and any other id updates that row, so id "7" with key
// "anak_id" ends in WHERE anak_id='7'. MySQL accepts the same SET list in both statements, so
// callers prepare it once, with every value already quoted.
bool Tfr_EntryMasterDataNasabahIndividu::writeFamilyRow(const QString& table, const char* key, const QString& id,
                                                        const QString& assignments)
{
    const QString t = ScratchTableIdentifier(table);
    if (id.isEmpty())
        return RunSQL(QStringLiteral("INSERT INTO %1 SET %2").arg(t, assignments));
    return RunSQL(QStringLiteral("UPDATE %1 SET %2 WHERE %3=%4").arg(t, assignments, QString::fromLatin1(key), QuotedStr(id)));
}

// The common end of adding, correcting and deleting: it reads the list again, notes in the shared
// flag that children or heirs changed, and marks the dialog. Deleting passes report as false and
// so shows no message about saving.
void Tfr_EntryMasterDataNasabahIndividu::familyRowDone(bool heirs, bool written, bool report)
{
    if (heirs) {
        reloadHeirs();
        NasWarisChanged = true;
    } else {
        reloadChildren();
        NasAnakChanged = true;
    }
    if (report)
        ShowMsg(1, written ? QStringLiteral("Data berhasil di simpan...") : QStringLiteral("Data gagal di simpan...!"));
    markChanged();
}

// Adds a child or corrects the current row of the list. The small dialog only collects the values;
// the row is written here, into the work table and under the number now in nasabah_id. Correcting
// an empty list ends with a message.
void Tfr_EntryMasterDataNasabahIndividu::editChild(bool existing)
{
    if (existing && MyQTempAnak.isEmpty()) {
        ShowMsg(2, kEntryEmptyList);
        return;
    }
    Tfr_EntryNasabahAnak d(this);
    d.setWindowTitle(existing ? QStringLiteral("Koreksi Data Anak Nasabah") : QStringLiteral("Tambah Data Anak Nasabah"));
    d.nama_anak->setMaxLength(100);
    d.tgl_lahir_anak->setDate(SystemDate);
    if (existing) {
        d.nama_anak->setText(MyQTempAnak.text(QStringLiteral("nama_anak")));
        const QDate born = MyQTempAnak.date(QStringLiteral("tgl_lahir_anak"));
        // A date box cannot be empty, so a row without a birth date shows SystemDate. The same
        // SystemDate is handed to DateOrNone when the row is written.
        d.tgl_lahir_anak->setDate(born.isValid() ? born : SystemDate);
    }
    // Reset after the fields are filled, so a Tag of 2 after the modal run can only mean that the
    // user confirmed.
    d.setTag(0);
    ExecModal(d);
    bool written = false;
    if (d.Tag() == 2)
        written = writeFamilyRow(NasTempAnakTable, "anak_id", existing ? MyQTempAnak.text(QStringLiteral("anak_id")) : QString(),
                                 QStringLiteral("nasabah_id=%1, nama_anak=%2, tgl_lahir_anak=%3")
                                     .arg(QuotedStr(nasabah_id->text()), QuotedStr(d.nama_anak->text()),
                                          sqlOrNull(custrules::DateOrNone(d.tgl_lahir_anak->date(), SystemDate))));
    familyRowDone(false, written, true);
}

// The heirs' version of editChild, with the same steps: guard, defaults, values of the current
// row, modal run, write on Tag 2.
void Tfr_EntryMasterDataNasabahIndividu::editHeir(bool existing)
{
    if (existing && MyQTempWaris.isEmpty()) {
        ShowMsg(2, kEntryEmptyList);
        return;
    }
    Tfr_EntryNasabahAhliWaris d(this);
    d.setWindowTitle(existing ? QStringLiteral("Koreksi Data Ahli Waris Nasabah") : QStringLiteral("Tambah Data Ahli Waris Nasabah"));
    d.nm_ahli_waris->setMaxLength(40);
    d.hubungan_ahli_waris->setMaxLength(20);
    d.alamat_ahli_waris->setMaxLength(100);
    d.jenis_kelamin_ahli_waris->setCurrentIndex(0);
    d.tgl_lahir_ahli_waris->setDate(SystemDate);
    if (existing) {
        d.nm_ahli_waris->setText(MyQTempWaris.text(QStringLiteral("waris_nama")));
        // Selected by text, since the stored column holds the item itself; index 0, set above,
        // remains the starting choice for a new heir.
        SelectItem(d.jenis_kelamin_ahli_waris, MyQTempWaris.text(QStringLiteral("waris_sex")));
        const QDate born = MyQTempWaris.date(QStringLiteral("waris_tgl_lahir"));
        d.tgl_lahir_ahli_waris->setDate(born.isValid() ? born : SystemDate);
        d.hubungan_ahli_waris->setText(MyQTempWaris.text(QStringLiteral("waris_hub")));
        d.alamat_ahli_waris->setText(MyQTempWaris.text(QStringLiteral("waris_alamat")));
    }
    d.setTag(0);
    ExecModal(d);
    bool written = false;
    if (d.Tag() == 2)
        written = writeFamilyRow(
            NasTempWarisTable, "waris_id", existing ? MyQTempWaris.text(QStringLiteral("waris_id")) : QString(),
            QStringLiteral("nasabah_id=%1, waris_nama=%2, waris_sex=%3, waris_tgl_lahir=%4, waris_hub=%5, waris_alamat=%6")
                .arg(QuotedStr(nasabah_id->text()), QuotedStr(d.nm_ahli_waris->text()),
                     QuotedStr(d.jenis_kelamin_ahli_waris->currentText()),
                     sqlOrNull(custrules::DateOrNone(d.tgl_lahir_ahli_waris->date(), SystemDate)),
                     QuotedStr(d.hubungan_ahli_waris->text()), QuotedStr(d.alamat_ahli_waris->text())));
    familyRowDone(true, written, true);
}

// One method for both lists, with the query, the table and the key column chosen by heirs. The key
// is read from the list's current row, so the row highlighted in the grid is the one removed, and
// only after the user agrees.
void Tfr_EntryMasterDataNasabahIndividu::deleteFamilyRow(bool heirs)
{
    zdb::SqlQuery& list = heirs ? MyQTempWaris : MyQTempAnak;
    if (list.isEmpty()) {
        ShowMsg(2, kEntryEmptyList);
        return;
    }
    const char* key = heirs ? "waris_id" : "anak_id";
    if (ShowMsg(3, QStringLiteral("Anda sudah yakin menghapus data ini ?")))
        RunSQL(QStringLiteral("DELETE FROM %1 WHERE %2=%3")
                   .arg(ScratchTableIdentifier(heirs ? NasTempWarisTable : NasTempAnakTable), QString::fromLatin1(key),
                        QuotedStr(list.text(QString::fromLatin1(key)))));
    familyRowDone(heirs, true, false);
}

void Tfr_EntryMasterDataNasabahIndividu::bt_insert_anakClick() { editChild(false); }
void Tfr_EntryMasterDataNasabahIndividu::bt_edit_anakClick() { editChild(true); }
void Tfr_EntryMasterDataNasabahIndividu::bt_delete_anakClick() { deleteFamilyRow(false); }
void Tfr_EntryMasterDataNasabahIndividu::bt_insert_warisClick() { editHeir(false); }
void Tfr_EntryMasterDataNasabahIndividu::bt_edit_warisClick() { editHeir(true); }
void Tfr_EntryMasterDataNasabahIndividu::bt_delete_warisClick() { deleteFamilyRow(true); }

// ---------------------------------------------------------------- the record

customer::IndividualCustomer Tfr_EntryMasterDataNasabahIndividu::readCustomer() const
{
    // Takes the fields as they stand and checks nothing; bt_saveClick is where the rules are
    // applied. Boxes filled from code tables give their key through KeyOf, while boxes with a
    // fixed list give the item text.
    customer::IndividualCustomer c;
    c.nasabah_id = nasabah_id->text();
    c.kode_kantor = KeyOf(cb_kantor);
    c.verified = cb_verifikasi->currentText() == QStringLiteral("1");
    c.tgl_register = tgl_register->date();
    c.gelar1 = gelar1->text();
    c.gelar2 = gelar2->text();
    c.nm_nasabah = nm_nasabah->text();
    c.nm_alias = nm_alias->text();
    c.jenis_kelamin = cb_jenis_kelamin->currentText();
    c.tempat_lahir = tempat_lahir->text();
    c.tgl_lahir = tgl_lahir->date();
    c.jenis_id = KeyOf(cb_identitas);
    c.no_identitas = no_identitas->text();
    c.ktp_seumur_hidup = chk_ktp_seumur_hidup->isChecked();
    c.tgl_expired_identitas = tgl_expired_identitas->date();
    c.agama = cb_agama->currentText();
    c.status_nikah = cb_status_nikah->currentText();
    c.nm_gadis_ibu_kandung = nm_gadis_ibu_kandung->text();
    // Turns a block of widgets into a block of values, one lambda for all three addresses. A field
    // added to AddressInputs has to be added here and in copyBlock as well.
    auto block = [](const AddressInputs& b) {
        customer::AddressBlock a;
        a.alamat1 = b.alamat1->text();
        a.rt1 = b.rt1->text();
        a.rw1 = b.rw1->text();
        a.kode_kelurahan = b.kode_kelurahan->text();
        a.nm_kelurahan = b.nm_kelurahan->text();
        a.kode_kecamatan = b.kode_kecamatan->text();
        a.nm_kecamatan = b.nm_kecamatan->text();
        a.kode_kotakab = b.kode_kotakab->text();
        a.nm_kotakab = b.nm_kotakab->text();
        a.kode_provinsi = b.kode_provinsi->text();
        a.nm_provinsi = b.nm_provinsi->text();
        a.telp3 = b.telp3->text();
        a.telp4 = b.telp4->text();
        a.fax1 = b.fax1->text();
        a.kode_pos1 = b.kode_pos1->text();
        return a;
    };
    c.ktp = block(ktp);
    c.surat = block(surat);
    c.kantor = block(kantor);
    // Of the old free-text blocks only the identity-card street is read directly. The address
    // fields after it come from "Lainnya", which mirrorOldKtpToLainnya has filled from that same
    // old block.
    c.ktp_alamat = ktp_lama.alamat->text();
    c.alamat = alamat->text();
    c.kelurahan = kelurahan->text();
    c.kecamatan = kecamatan->text();
    c.kotamadya = KeyOf(cb_kotamadya);
    c.provinsi = KeyOf(cb_provinsi);
    c.no_telp1 = no_telp1->text();
    c.no_telp2 = no_telp2->text();
    c.kode_pos = kode_pos->text();
    c.pekerjaan = KeyOf(cb_pekerjaan);
    c.pendidikan = KeyOf(cb_pendidikan);
    c.warganegara = KeyOf(cb_warganegara);
    c.black_list = chk_black_list->isChecked();
    c.ket_black_list = ket_black_list->toPlainText();
    c.ket_warning_black_list = ket_warning_black_list->toPlainText();
    c.nm_kantor = nm_kantor->text();
    c.nm_istansi = nm_istansi->text();
    c.no_telp_kantor = no_telp_kantor->text();
    c.surat_email = surat_email->text();
    c.email_kantor = email_kantor->text();
    c.keterangan_kantor = keterangan_kantor->text();
    c.tujuan_pembukaan_rekening = tujuan_pembukaan_rekening->text();
    // The amount from the field's text, never through its double.
    c.penghasilan_utama = Amount::parse(jml_penghasilan_utama->cleanText()).value_or(Amount());
    c.sumber_penghasilan = KeyOf(cb_sumber_penghasilan);
    c.pemasukan_perbulan = KeyOf(cb_pemasukan_perbulan);
    c.freq_pemasukan = KeyOf(cb_freq_pemasukan);
    c.pengeluaran_perbulan = KeyOf(cb_pengeluaran_perbulan);
    c.freq_pengeluaran = KeyOf(cb_freq_pengeluaran);
    c.sumber_dana_setoran = KeyOf(cb_sumber_dana_setoran);
    c.tujuan_penggunaan_dana = tujuan_penggunaan_dana->text();
    c.no_rekening_bank = no_rekening_bank->text();
    c.slik_kode_negara = slik_kode_negara->text();
    c.perusahaan_debitur = perusahaan_debitur->text();
    c.melanggar_BMPK = cb_melanggar_BMPK->currentText();
    c.melampaui_BMPK = cb_melampaui_BMPK->currentText();
    c.jenis_debitur = KeyOf(cb_jenis_debitur);
    c.no_passport = no_passport->text();
    c.keterangan_perorangan = keterangan_perorangan->text();
    c.npwp_perorangan = npwp_perorangan->text();
    c.slik_kode_gelar = slik_kode_gelar->text();
    c.no_kk = no_kk->text();
    c.nm_pasangan = nm_pasangan->text();
    c.tgl_lahir_pasangan = tgl_lahir_pasangan->date();
    c.tgl_nikah_pasangan = tgl_nikah_pasangan->date();
    c.hobi_pasangan = hobi_pasangan->text();
    c.alamat_legal = cb_alamat_legal->currentText();
    c.alamat_tagih = cb_alamat_tagih->currentText();
    c.no_id_pasangan = no_id_pasangan->text();
    // Goes through Amount like the income above: a text that cannot be parsed counts as zero, and
    // only the whole part is kept.
    c.jml_tanggungan = int(Amount::parse(jml_tanggungan->cleanText()).value_or(Amount()).wholePart());
    c.janji_pisah_harta = cb_janji_pisah_harta->currentText();
    c.slik_kode_pekerjaan = slik_kode_pekerjaan->text();
    c.slik_kode_hub_ljk = slik_kode_hub_ljk->text();
    c.slik_kode_gol_debitur = slik_kode_gol_debitur->text();
    c.slik_kode_sektor_ekonomi = slik_kode_sektor_ekonomi->text();
    c.sandi_jenis_pihak_terkait = sandi_jenis_pihak_terkait->text();
    c.sandi_hubungan_pihak_terkait = sandi_hubungan_pihak_terkait->text();
    // Taken from the unit variable and not from a control, so it is whatever the lifetime tick box
    // or the reset in FormCreate last left there.
    c.resi_ektp = NasFlagResiEktp;
    c.cdd = cdd->read();
    // The pair tells three cases apart. A new scan has bytes and false. A stored scan that was
    // only shown has no bytes but a picture in the view, which also gives false. With neither
    // bytes nor a picture the flag is true: there is no scan, or it was removed.
    c.ktpScan = {NasKtpImage, NasKtpImage.isEmpty() && scan_ktp->picture().isNull()};
    c.ttdScan = {NasTtdImage, NasTtdImage.isEmpty() && scan_ttd->picture().isNull()};
    return c;
}
