/*
 * Prints the papers of one credit account: disposition note, agreement versions, annex, guarantee
 * papers and addendum letters. A print click clears the last run's values, and printRun then opens
 * the agreement row, checks it, has collateralTexts and agreementParameters fill the shared
 * parameters_ map, and hands the ticked documents to previewDocument one after another. MyQTempSPK
 * has to stay open through that whole run, because these methods read the loan from it. Addendum
 * letters take their own path through addendumLetter, which builds a row for Cds and gets a stored
 * number from addendumNumber. The Design button uses the same path but stops before the preview
 * and opens the designer with the collected values.
 */
#include "loan/origination/CetakSPKTRZ.h"
#include "loan/origination/LoanLineDocuments.h"

#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/FormPreview.h"
#include "core/IniFile.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/ReportParams.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/AmountWords.h"
#include "core/ReportDesigner.h"
#include "core/TextUtils.h"
#include "loan/rules/AddendumRules.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QPrinterInfo>
#include <QVBoxLayout>
#include <memory>

using namespace loan::rules;

namespace {

const QString kMenuKey = QStringLiteral("fr_CetakSPKTRZ");
const QString kNotVerified = QStringLiteral("Nomor Rekening tersebut belum di verifikasi...!");
// A placeholder identity number until the bank sets its officers' own.
const QString kNikPlaceholder = QStringLiteral("0000000000000");

// Paper of the layout files: Letter, and the fanfold form 8.5 by 13 inches.
void setPaper(zrep::ReportTemplate& t, bool fanfold)
{
    // The sizes are in millimetres, 25.4 to the inch: 8.5 in is 215.9, 11 in is 279.4 and 13 in is
    // 330.2. Landscape is reset too, so orientation and paper set in the template itself do not
    // survive this call.
    t.page.paper = fanfold ? QStringLiteral("Fanfold") : QStringLiteral("Letter");
    t.page.portraitSize = fanfold ? QSizeF(215.9, 330.2) : QSizeF(215.9, 279.4);
    t.page.landscape = false;
}

// Shortens the many lookups that use a literal key. The key is read as Latin-1, so it should stay
// plain ASCII. Keys with an office or branch code appended are QStrings and go to GetParam
// directly.
QString param(const char* key, const QString& defaultValue = QString())
{
    return GetParam(QString::fromLatin1(key), defaultValue);
}

}  // namespace

// The order matters: the controls must exist before FormCreate shows, hides and fills them, and
// Cds needs its columns before a letter can add a row. FormCreate called from a constructor
// resolves to this class's own version, which calls the base one itself.
Tfr_CetakSPKTRZ::Tfr_CetakSPKTRZ(QWidget* parent)
    : Tfr_template(parent), MyQTempSPK(MainConnection()), MyQTempJadwalAngsuranSPK(MainConnection()),
      MyQTempNDK(MainConnection()), MyQTempAgunan(MainConnection())
{
    setObjectName(QStringLiteral("fr_CetakSPKTRZ"));
    setWindowTitle(QStringLiteral("Cetak SPK"));
    // The global points at the form created last. The destructor clears it only if it still points
    // at the form being destroyed, so closing an older form leaves a newer one registered.
    fr_CetakSPKTRZ = this;
    MyQTempSPK.setObjectName(QStringLiteral("MyQTempSPK"));
    MyQTempJadwalAngsuranSPK.setObjectName(QStringLiteral("MyQTempJadwalAngsuranSPK"));
    MyQTempNDK.setObjectName(QStringLiteral("MyQTempNDK"));
    MyQTempAgunan.setObjectName(QStringLiteral("MyQTempAgunan"));
    buildControls();
    using zsheet::ColumnKind;
    // These names are the contract with addendumLetter, which fills its row by the same spelling,
    // and with the letter templates, which receive the columns as the dataset dbRptAdendum. The
    // order here is also the order of the cells in each row. Amounts that go into Integer columns
    // are cut to whole rupiah first, while the two instalment amounts are kept with two decimals.
    const std::pair<const char*, ColumnKind> cdsColumns[] = {
        {"noadd", ColumnKind::Text}, {"hari", ColumnKind::Text}, {"namapc", ColumnKind::Text},
        {"jabatanpc", ColumnKind::Text}, {"namanasabah", ColumnKind::Text}, {"pekerjaannasabah", ColumnKind::Text},
        {"alamatnasabah", ColumnKind::Text}, {"tujuanpinjaman", ColumnKind::Text}, {"jml_pinjaman_lama", ColumnKind::Integer},
        {"terbilang_jml_pinjaman_lama", ColumnKind::Text}, {"nospk_lama", ColumnKind::Text}, {"tgl_cair_lama", ColumnKind::Date},
        {"jml_pinjaman_baru", ColumnKind::Integer}, {"terbilang_jml_pinjaman_baru", ColumnKind::Text},
        {"tenor_lama", ColumnKind::Integer}, {"terbilang_tenor_lama", ColumnKind::Text}, {"jt_lama", ColumnKind::Date},
        {"tenor_baru", ColumnKind::Integer}, {"terbilang_tenor_baru", ColumnKind::Text}, {"jt_baru", ColumnKind::Date},
        {"jml_angsuran1", ColumnKind::Decimal}, {"jml_angsuran2", ColumnKind::Decimal}, {"tgl_cair_baru", ColumnKind::Date},
        {"terbilang_tgl_cair_baru", ColumnKind::Text}, {"ang_ke_angsuran1_1", ColumnKind::Integer},
        {"ang_ke_angsuran1_2", ColumnKind::Integer}, {"ang_ke_angsuran2_1", ColumnKind::Integer},
        {"ang_ke_angsuran2_2", ColumnKind::Integer}, {"no_addendum_lama", ColumnKind::Text},
        {"tgl_addendum_lama", ColumnKind::Date}, {"terbilangprovisi", ColumnKind::Text},
        {"tagihan_angsuran_baru", ColumnKind::Integer}, {"terbilang_tagihan_angsuran_baru", ColumnKind::Text},
        {"tagihan_angsuran_lama", ColumnKind::Integer}, {"terbilang_tagihan_angsuran_lama", ColumnKind::Text},
        {"noaddLama", ColumnKind::Text}, {"tunggakanpokok", ColumnKind::Decimal}, {"tunggakanbunga", ColumnKind::Decimal},
        {"alamat_cab", ColumnKind::Text}, {"domisili_hukum", ColumnKind::Text}, {"tgl_tagih_lama", ColumnKind::Integer},
        {"tgl_tagih_baru", ColumnKind::Integer}, {"adm_lainnya", ColumnKind::Integer}, {"terbilang_adm_lainnya", ColumnKind::Text},
        {"bunga_berjalan", ColumnKind::Integer}, {"terbilang_bunga_berjalan", ColumnKind::Text}};
    for (const auto& [name, kind] : cdsColumns)
        Cds.addColumn(QString::fromLatin1(name), kind);
    FormCreate();
}

// The test matters when two of these forms exist at once: destroying the first must not blank the
// pointer that the second has set for itself.
Tfr_CetakSPKTRZ::~Tfr_CetakSPKTRZ()
{
    if (fr_CetakSPKTRZ == this)
        fr_CetakSPKTRZ = nullptr;
}

// Builds the widgets in code and connects the signals at the end. It only creates and places
// things; contents that depend on settings, printers or the signed-in user are filled later by
// FormCreate.
void Tfr_CetakSPKTRZ::buildControls()
{
    // The boxes are created as children of the form, but adding them to the grid of "Jenis
    // Cetakan" moves them under that group box. The caption is read as UTF-8, the object name as
    // Latin-1.
    auto check = [this](const char* name, const char* caption, bool on) {
        auto* c = new QCheckBox(QString::fromUtf8(caption), this);
        c->setObjectName(QString::fromLatin1(name));
        c->setChecked(on);
        return c;
    };
    auto button = [this](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    auto* top = new QGridLayout;
    no_rekening = new QLineEdit(this);
    no_rekening->setObjectName(QStringLiteral("no_rekening"));
    // The account field cannot be typed into; bt_searchClick fills it from the loan dialog, which
    // also delivers the customer id that belongs to the account.
    no_rekening->setEnabled(false);
    bt_search = button("bt_search", QStringLiteral("..."));
    bt_search->setToolTip(QStringLiteral("Cari Rekening Kredit"));
    nm_nasabah = new QLineEdit(this);
    nm_nasabah->setObjectName(QStringLiteral("nm_nasabah"));
    nm_nasabah->setReadOnly(true);
    top->addWidget(new QLabel(QStringLiteral("No. Rekening"), this), 0, 0);
    auto* accountRow = new QHBoxLayout;
    accountRow->addWidget(no_rekening);
    accountRow->addWidget(bt_search);
    top->addLayout(accountRow, 0, 1);
    top->addWidget(new QLabel(QStringLiteral("Nama Nasabah"), this), 1, 0);
    top->addWidget(nm_nasabah, 1, 1);

    auto* cetakKe = new QGroupBox(QStringLiteral("Cetak Ke"), this);
    auto* cetakKeBox = new QVBoxLayout(cetakKe);
    // The group box must be the parent here. Radio buttons exclude each other among siblings, so
    // with the form as common parent the output choice and the paper choice would become one set,
    // and picking a paper would clear the output.
    cetak_ke_layar = new QRadioButton(QStringLiteral("Layar"), cetakKe);
    cetak_ke_layar->setObjectName(QStringLiteral("cetak_ke_layar"));
    cetak_ke_layar->setChecked(true);
    cetak_ke_printer = new QRadioButton(QStringLiteral("Printer"), cetakKe);
    cetak_ke_printer->setObjectName(QStringLiteral("cetak_ke_printer"));
    cetakKeBox->addWidget(cetak_ke_layar);
    cetakKeBox->addWidget(cetak_ke_printer);
    auto* kertas = new QGroupBox(QStringLiteral("Ukuran Kertas"), this);
    kertas->setObjectName(QStringLiteral("ukuran_kertas"));
    auto* kertasBox = new QVBoxLayout(kertas);
    // These two have their own group box for the same reason. Letter is the default, and
    // previewDocument reads the fanfold button alone, so exactly one of the two has to be ticked
    // from the start.
    kertas_letter = new QRadioButton(QStringLiteral("Letter 8 1/2 x 11 in"), kertas);
    kertas_letter->setObjectName(QStringLiteral("kertas_letter"));
    kertas_letter->setChecked(true);
    kertas_fanfold = new QRadioButton(QStringLiteral("German Std Fanfold 8 1/2 x 13 in"), kertas);
    kertas_fanfold->setObjectName(QStringLiteral("kertas_fanfold"));
    kertasBox->addWidget(kertas_letter);
    kertasBox->addWidget(kertas_fanfold);

    auto* jenis = new QGroupBox(QStringLiteral("Jenis Cetakan"), this);
    auto* jenisGrid = new QGridLayout(jenis);
    flg_ndk = check("flg_ndk", "Nota Disposisi Kredit", false);
    flg_SPK_2016 = check("flg_SPK_2016", "SPK Versi 2016", true);
    chk_pasangan = check("chk_pasangan", "Tanda Tangan Pasangan", true);
    flg_pernyataan_penjamin = check("flg_pernyataan_penjamin", "Pernyataan Penjamin", false);
    flg_personal_guarantee = check("flg_personal_guarantee", "Personal Guarantee", false);
    // The box starts disabled and unticked, yet printRun still tests it, so code that enables or
    // ticks it gets the document without further changes.
    flg_personal_guarantee->setEnabled(false);
    flg_CetakLampiran = check("flg_CetakLampiran", "Cetakan Menggunakan Lampiran Data Agunan", false);
    flg_Lampiran = check("flg_Lampiran", "Lampiran Data Agunan", false);
    flg_SPK_2013Add = check("flg_SPK_2013Add", "SPK Addendum", false);
    flg_SPK_2013 = check("flg_SPK_2013", "SPK Versi 2013", false);
    flg_DataNasabah = check("flg_DataNasabah", "Data Nasabah", false);
    QCheckBox* boxes[] = {flg_ndk, flg_SPK_2016, chk_pasangan, flg_pernyataan_penjamin, flg_personal_guarantee,
                          flg_CetakLampiran, flg_Lampiran, flg_SPK_2013Add, flg_SPK_2013, flg_DataNasabah};
    // Fills the grid column by column, five boxes to a column: index 4 lands in row 4 of column 0,
    // index 5 in row 0 of column 1 and index 9 in row 4 of column 1. A box added to the array
    // needs the loop bound raised with it.
    for (int i = 0; i < 10; ++i)
        jenisGrid->addWidget(boxes[i], i % 5, i / 5);

    auto* lists = new QGridLayout;
    cb_adendum = new QComboBox(this);
    cb_adendum->setObjectName(QStringLiteral("cb_adendum"));
    cb_adendum_normal = new QComboBox(this);
    cb_adendum_normal->setObjectName(QStringLiteral("cb_adendum_normal"));
    // No letter until the user chooses one.
    for (const AddendumLetter& l : RestructuringLetters())
        cb_adendum->addItem(l.item);
    for (const AddendumLetter& l : OrdinaryLetters())
        cb_adendum_normal->addItem(l.item);
    // A combo box selects its first item by itself when the list is filled, so the selection must
    // be cleared after the loops, not before. printRun and bt_DesignClick treat an index of 0 or
    // more as a chosen letter; without this reset both letters would be printed on every run.
    cb_adendum->setCurrentIndex(-1);
    cb_adendum_normal->setCurrentIndex(-1);
    cb_tandatangan = new QComboBox(this);
    cb_tandatangan->setObjectName(QStringLiteral("cb_tandatangan"));
    cb_tandatangan->setMinimumWidth(260);
    Edit1 = new QLineEdit(QStringLiteral("1"), this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    // The validator accepts 1 to 999 and is a child of the field, so it is freed together with it.
    Edit1->setValidator(new QIntValidator(1, 999, Edit1));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    lists->addWidget(new QLabel(QStringLiteral("Adendedum Restruktur"), this), 0, 0);
    lists->addWidget(cb_adendum, 0, 1);
    lists->addWidget(new QLabel(QStringLiteral("SPK Adendum Normal"), this), 1, 0);
    lists->addWidget(cb_adendum_normal, 1, 1);
    lists->addWidget(new QLabel(QStringLiteral("Penandatangan"), this), 2, 0);
    lists->addWidget(cb_tandatangan, 2, 1);
    lists->addWidget(new QLabel(QStringLiteral("Copies"), this), 3, 0);
    lists->addWidget(Edit1, 3, 1);
    lists->addWidget(new QLabel(QStringLiteral("Printer"), this), 4, 0);
    lists->addWidget(ComboBox1, 4, 1);

    bt_Design = button("bt_Design", QStringLiteral("Design"));
    bt_cetak = button("bt_cetak", QStringLiteral("Print"));
    bt_keluar = button("bt_keluar", QStringLiteral("Keluar"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(bt_Design);
    buttons->addStretch(1);
    buttons->addWidget(bt_cetak);
    buttons->addWidget(bt_keluar);

    auto* options = new QHBoxLayout;
    options->addWidget(cetakKe);
    options->addWidget(kertas);
    // Constructing this layout on the form makes it the form's layout. The inner layouts were made
    // without a parent and are owned from the moment they are added here.
    auto* main = new QVBoxLayout(this);
    main->addLayout(top);
    main->addLayout(options);
    main->addWidget(jenis);
    main->addLayout(lists);
    main->addLayout(buttons);

    connect(bt_search, &QPushButton::clicked, this, &Tfr_CetakSPKTRZ::bt_searchClick);
    // The boxes use clicked rather than toggled. clicked fires for the user's action and not for
    // setChecked, so the handlers can change one another's boxes without calling each other in a
    // circle.
    connect(flg_CetakLampiran, &QCheckBox::clicked, this, &Tfr_CetakSPKTRZ::flg_CetakLampiranClick);
    connect(flg_SPK_2013Add, &QCheckBox::clicked, this, &Tfr_CetakSPKTRZ::flg_SPK_2013AddClick);
    connect(flg_SPK_2016, &QCheckBox::clicked, this, &Tfr_CetakSPKTRZ::flg_SPK_2016Click);
    connect(bt_cetak, &QPushButton::clicked, this, &Tfr_CetakSPKTRZ::bt_cetakClick);
    connect(bt_keluar, &QPushButton::clicked, this, &Tfr_CetakSPKTRZ::bt_keluarClick);
    connect(bt_Design, &QPushButton::clicked, this, &Tfr_CetakSPKTRZ::bt_DesignClick);
    connect(no_rekening, &QLineEdit::editingFinished, this, &Tfr_CetakSPKTRZ::no_rekeningExit);
}

// Runs once from the constructor and applies what depends on the bank and the user: which boxes
// are offered, the printers, the signatories and the Design button. The base class's part runs
// first.
void Tfr_CetakSPKTRZ::FormCreate()
{
    Tfr_template::FormCreate();
    // The annex, 2013, addendum and customer-sheet boxes are offered only
    // where the bank says "TIDAK" to hiding them.
    const bool showExtra = GetParam(QStringLiteral("VISIBLE_CETAK_BERKAS"), QString()) == u"TIDAK";
    // Hiding a box does not untick it, and the print run reads the tick, not the visibility. That
    // is why collateralTexts can switch the annex on for a bank that does not show these boxes.
    // With the setting absent the default is an empty text, which differs from "TIDAK", so the
    // boxes stay hidden.
    for (QCheckBox* b : {flg_CetakLampiran, flg_SPK_2013, flg_SPK_2013Add, flg_Lampiran, flg_DataNasabah})
        b->setVisible(showExtra);

    ComboBox1->clear();
    ComboBox1->addItems(QPrinterInfo::availablePrinterNames());
    // findText gives -1 when the default printer is not in the list. Then the first printer is
    // taken, or no entry at all when the list is empty. A default found at position 3 keeps
    // position 3.
    const int current = ComboBox1->findText(QPrinterInfo::defaultPrinterName());
    ComboBox1->setCurrentIndex(current <= 0 ? (ComboBox1->count() ? 0 : -1) : current);

    buildSignatories();
    // The designer is offered to administrators and to members of the IT group. The check is made
    // once, when the form is created.
    bt_Design->setVisible(IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, QStringLiteral("IT")));
}

// Collects five head-office officers from the numbered settings and the head of the signed-in
// branch from the office table, then fills the combo box. Signatories and the combo box must keep
// the same order and length, because a title, identity number or birth date is looked up later by
// the combo box's position.
void Tfr_CetakSPKTRZ::buildSignatories()
{
    QVector<Signatory> officers;
    for (int i = 1; i <= 5; ++i) {
        // The digit is appended to the setting's name, so officer 2 is read from
        // APP_NAMA_PIMPINAN2 and its companions. The default for the name is the key itself, which
        // makes an officer nobody has set up recognisable in the list.
        const QString n = QString::number(i);
        officers << Signatory{GetParam(QStringLiteral("APP_NAMA_PIMPINAN") + n, QStringLiteral("APP_NAMA_PIMPINAN") + n),
                              GetParam(QStringLiteral("APP_JABATAN_PIMPINAN") + n, QString()),
                              GetParam(QStringLiteral("APP_NIK_PIMPINAN") + n, kNikPlaceholder),
                              GetParam(QStringLiteral("APP_TGL_PIMPINAN") + n, QStringLiteral("12/01/1990")),
                              QStringLiteral("PUSAT")};
    }
    Signatory head;
    head.jenisKantor = QStringLiteral("CABANG");
    try {
        head.name = GetSQLValue(QStringLiteral("SELECT nama_pimpinan FROM %1.app_kode_kantor WHERE kode_cabang=%2 LIMIT 1")
                                    .arg(DbName, QuotedStr(LoginKodeCabang)));
        // Title, identity number and birth date are looked up only for a head who has a name. The
        // name is found by branch code, while the identity number and the birth date are found by
        // office code.
        if (!head.name.trimmed().isEmpty()) {
            head.title = GetParam(QStringLiteral("JABATAN_PC") + LoginKodeCabang, QStringLiteral("Pimpinan Cabang"));
            head.nik = LookupText(DbName + QStringLiteral(".app_kode_kantor"), QStringLiteral("kode_kantor"), LoginKodeKantor,
                                  QStringLiteral("nik_pc"));
            head.birthDate = LookupText(DbName + QStringLiteral(".app_kode_kantor"), QStringLiteral("kode_kantor"),
                                        LoginKodeKantor, QStringLiteral("lahir_pc"));
        }
    } catch (const zdb::DbError& e) {
        // A database error is reported but does not stop the form: the list is still built from
        // the officers and whatever has been read of the branch head so far.
        ShowMsg(2, e.message());
    }
    Signatories = SignatoryList(officers, head);
    cb_tandatangan->clear();
    for (const Signatory& s : Signatories)
        cb_tandatangan->addItem(s.name);
    // Preselects the fifth entry, or the last one in a shorter list: six entries give position 4,
    // three give position 2. An empty list gives -1, which the readers of the position handle as
    // no signatory.
    cb_tandatangan->setCurrentIndex(std::min<int>(4, cb_tandatangan->count() - 1));
}

// Enter moves to the next field instead of confirming, and Escape closes the form. Both return
// without calling the base class, so it does not see these keys. The form gets a key only if the
// focused control has not consumed it.
void Tfr_CetakSPKTRZ::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        focusNextChild();
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    Tfr_template::keyPressEvent(e);
}

// When the dialog is left without a choice the result is empty and the loan already on the form
// stays as it was.
void Tfr_CetakSPKTRZ::bt_searchClick()
{
    if (const auto loan = PickAgreementLoan(this))
        takeLoan(loan->no_rekening, loan->nama_nasabah, loan->nasabah_id);
}

// Account, name and customer id must change together: the papers print the name from the field,
// but read the borrower's and spouse's details by nasabahId_. The spouse's signature is ticked
// again for each loan picked, so an untick made for the previous loan does not carry over.
void Tfr_CetakSPKTRZ::takeLoan(const QString& account, const QString& name, const QString& customer)
{
    no_rekening->setText(account);
    nm_nasabah->setText(name);
    nasabahId_ = customer;
    chk_pasangan->setChecked(true);
}

// Checks an account in two steps, so the user learns whether it is waiting for verification or
// cannot be found, and then loads the customer's id and name. An empty field is left without a
// message.
void Tfr_CetakSPKTRZ::no_rekeningExit()
{
    const QString account = no_rekening->text().trimmed();
    if (account.isEmpty())
        return;
    try {
        // The three values are put in by a single arg call, which replaces the markers in one
        // pass. Chained calls would search the already inserted account text again, and a "%3"
        // inside it would be replaced too.
        const QString count = QStringLiteral("SELECT COUNT(*) FROM %1.kredit WHERE no_rekening=%2 AND verifikasi=%3");
        if (GetSQLValue(count.arg(DbName, QuotedStr(account), QStringLiteral("0"))) == u"1") {
            ShowMsg(2, kNotVerified);
            return;
        }
        if (GetSQLValue(count.arg(DbName, QuotedStr(account), QStringLiteral("1"))) == u"0") {
            ShowMsg(2, QStringLiteral("No Rekening tersebut tidak ada"));
            no_rekening->setFocus();
            return;
        }
        const QString customer = LookupText(DbName + QStringLiteral(".kredit"), QStringLiteral("no_rekening"), account,
                                            QStringLiteral("nasabah_id"));
        nasabahId_ = customer;
        nm_nasabah->setText(LookupText(DbName + QStringLiteral(".nasabah"), QStringLiteral("nasabah_id"), customer,
                                       QStringLiteral("nama_nasabah")));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_CetakSPKTRZ::flg_CetakLampiranClick() { flg_Lampiran->setChecked(true); }

// The addendum and the 2016 agreement exclude each other. Ticking one clears the other, but
// unticking one does not tick the other, so neither may be selected. The 2013 box is outside this
// pair and can be combined with both.
void Tfr_CetakSPKTRZ::flg_SPK_2013AddClick()
{
    if (flg_SPK_2013Add->isChecked())
        flg_SPK_2016->setChecked(false);
}

void Tfr_CetakSPKTRZ::flg_SPK_2016Click()
{
    if (flg_SPK_2016->isChecked())
        flg_SPK_2013Add->setChecked(false);
}

void Tfr_CetakSPKTRZ::bt_keluarClick() { close(); }

// Wraps one print run: it disables the button, clears the results of the previous run, writes the
// log line, calls printRun and then restores the screen. The result of printRun is not needed
// here, because printRun has already told the user why it refused.
void Tfr_CetakSPKTRZ::bt_cetakClick()
{
    QApplication::setOverrideCursor(Qt::BusyCursor);
    bt_cetak->setEnabled(false);
    lastDocuments_.clear();
    // The map must start empty. Some keys are written only under a condition, such as cNamaUser or
    // the values of the addendum, and would otherwise be printed with the previous loan's
    // contents.
    parameters_.clear();
    // A snapshot of the ticks for the log title. The print run reads the boxes again itself, so
    // changing this structure does not change what is printed.
    DocumentChoice choice;
    choice.lampiran = flg_Lampiran->isChecked();
    choice.ndk = flg_ndk->isChecked();
    choice.spk2013 = flg_SPK_2013->isChecked();
    choice.personalGuarantee = flg_personal_guarantee->isChecked();
    choice.spkAddendum = flg_SPK_2013Add->isChecked();
    choice.dataNasabah = flg_DataNasabah->isChecked();
    choice.pernyataanPenjamin = flg_pernyataan_penjamin->isChecked();
    choice.spk2016 = flg_SPK_2016->isChecked();
    // The line is written before any check, so an attempt is recorded too.
    WriteUserLog(kMenuKey, true,
                 PrintLogTitle(choice) + u',' + cb_tandatangan->currentText() + QStringLiteral(",,") + no_rekening->text()
                     + u',' + nm_nasabah->text());
    // Database and report errors end the run here with a message. Documents previewed before the
    // error remain in lastDocuments_, and the lines after the handlers still close the query,
    // restore the cursor and enable the button.
    try {
        printRun();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    } catch (const zrep::ReportError& e) {
        ShowMsg(2, e.message());
    }
    MyQTempSPK.close();
    QApplication::restoreOverrideCursor();
    bt_cetak->setEnabled(true);
}

// The core of a print run, in a fixed order: office, agreement row, checks, collateral,
// parameters, documents. It returns false after a refusal or when the user declines the annex
// question, in both cases before a document has been shown. A database error leaves it as an
// exception for bt_cetakClick.
bool Tfr_CetakSPKTRZ::printRun()
{
    const QString account = no_rekening->text().trimmed();
    // A reference, so that the values land in the member that previewDocument reads; a plain auto
    // would fill a copy.
    auto& p = parameters_;

    // The office's identity.
    zdb::SqlQuery office(MainConnection(),
                         StatementPrefix()
                             + QStringLiteral("SELECT alamat, kota, telp, fax FROM %1.setup WHERE cabang_id=:cabang LIMIT 1").arg(DbName));
    // A branch without a setup row is no error: address, city and phone are then empty texts and
    // the run goes on.
    office.bindValue(QStringLiteral("cabang"), LoginKodeCabang);
    office.openOrThrow();
    const QString alamat = office.isEmpty() ? QString() : office.text(QStringLiteral("alamat"));
    const QString kota = office.isEmpty() ? QString() : office.text(QStringLiteral("kota"));
    QString phone;
    if (!office.isEmpty()) {
        if (!office.text(QStringLiteral("telp")).isEmpty())
            phone = QStringLiteral("Telp. ") + office.text(QStringLiteral("telp"));
        if (!office.text(QStringLiteral("fax")).isEmpty())
            phone += QStringLiteral(", Fax. ") + office.text(QStringLiteral("fax"));
    }

    // The agreement row: the loan with its first bill.
    MyQTempSPK.setSql(StatementPrefix()
                      + QStringLiteral("SELECT * FROM %1.vzent_kredit_spk WHERE no_rekening=:rek AND angsuran_ke=1 "
                                       "AND my_kode_trans='200'")
                            .arg(DbName));
    // The condition on angsuran_ke=1 yields the loan together with its first bill. The columns
    // pokok, bunga and tgl_trans read from this row later are therefore those of the first
    // instalment. A loan without a schedule has no such row and is refused just below.
    MyQTempSPK.bindValue(QStringLiteral("rek"), account);
    MyQTempSPK.openOrThrow();
    if (MyQTempSPK.isEmpty()) {
        ShowMsg(2, QStringLiteral("Data dengan nomor tersebut, tidak dapat dicetak, karena tidak ada jadwal angsuran !"));
        return false;
    }
    MyQTempSPK.first();
    auto amount = [this](const QString& column) { return MyQTempSPK.amount(column); };
    // Gathers the deductions so that the amount paid out can be tested before anything is printed.
    // Columns potongan1 to potongan12 go to array positions 0 to 11.
    LoanAmounts amounts;
    amounts.jml_pinjaman = amount(QStringLiteral("jml_pinjaman"));
    amounts.provisi = amount(QStringLiteral("provisi"));
    amounts.premi = amount(QStringLiteral("premi"));
    amounts.notariel = amount(QStringLiteral("notariel"));
    amounts.materai = amount(QStringLiteral("materai"));
    amounts.tabungan = amount(QStringLiteral("tabungan"));
    amounts.adm_lainnya = amount(QStringLiteral("adm_lainnya"));
    for (int i = 0; i < 12; ++i)
        amounts.potongan[i] = amount(QStringLiteral("potongan%1").arg(i + 1));
    amounts.nilai_taksasi_agunan = amount(QStringLiteral("nilai_taksasi_agunan"));
    // Refuses a loan that would pay out nothing: 5,000,000 with deductions of 5,000,000 leaves 0
    // and stops, with deductions of 4,999,999 it leaves 1 and passes. The second argument is zero
    // here because the first-instalment deposit is known only after the instalment clauses are
    // built in agreementParameters.
    if (amounts.jml_pinjaman - TotalDeductions(amounts, Amount()) <= Amount()) {
        ShowMsg(2, QStringLiteral("Jumlah Pencairan <= 0...silahkan diperbaiki...!"));
        return false;
    }

    // The deductions by group and line, and the collateral of the annex.
    MyQTempNDK.setSql(StatementPrefix() + DeductionLinesSql());
    // The statement has two named markers for the same account, and each has to be bound.
    MyQTempNDK.bindValue(QStringLiteral("rek"), account);
    MyQTempNDK.bindValue(QStringLiteral("rek2"), account);
    MyQTempNDK.openOrThrow();
    // Rows with a NULL or empty agunan_id are left out; IFNULL turns NULL into an empty text so
    // that one comparison covers both cases.
    MyQTempAgunan.setSql(StatementPrefix()
                         + QStringLiteral("SELECT * FROM %1.kre_agunan WHERE IFNULL(agunan_id, '')<>'' AND no_rekening_agunan=:rek")
                               .arg(DbName));
    MyQTempAgunan.bindValue(QStringLiteral("rek"), account);
    MyQTempAgunan.openOrThrow();

    const QString kotaHukum = GetSQLValue(QStringLiteral("SELECT domisili_hukum FROM %1.app_kode_kantor WHERE kode_cabang=%2 LIMIT 1")
                                              .arg(DbName, QuotedStr(LoginKodeCabang)));
    const QDate tglRealisasi = MyQTempSPK.date(QStringLiteral("tgl_realisasi"));
    const QDate tglPengikatan = MyQTempSPK.date(QStringLiteral("tgl_pengikatan"));
    p[QStringLiteral("cKotaHukum")] = kotaHukum;
    // A missing date is printed as an empty text, so LongDateId is called with valid dates only.
    // The same pattern returns wherever a date is optional.
    p[QStringLiteral("cTglIndo")] = tglRealisasi.isValid() ? LongDateId(tglRealisasi) : QString();
    p[QStringLiteral("cTglPengikatan")] = tglPengikatan.isValid() ? LongDateId(tglPengikatan) : QString();
    p[QStringLiteral("AlamatPT1")] = alamat + QStringLiteral(", ") + kota + QStringLiteral(", ") + phone;
    p[QStringLiteral("AlamatPT2")] = alamat + QStringLiteral(", ") + kota;
    p[QStringLiteral("cKota")] = kota;

    const bool fanfold = kertas_fanfold->isChecked();
    // The addendum tick and the paper choice go into the file name together with two settings, the
    // Platform entry of the ini file, default WINDOWS, and TEMPLATE_SPK, default VXR.
    projectFile_ = AgreementProjectFile(flg_SPK_2013Add->isChecked(), fanfold,
                                        ReadIniString(IniFileName, QStringLiteral("Configuration"), QStringLiteral("Platform"),
                                                      QStringLiteral("WINDOWS")),
                                        GetParam(QStringLiteral("TEMPLATE_SPK"), QStringLiteral("VXR")));
    lastProjectFile_ = projectFile_;

    bool hasVehicle = false;
    // This must come before agreementParameters and before the boxes are read for printing. It can
    // tick the annex boxes, it reports whether a vehicle is pledged, which decides the agreement's
    // layout, and it can end the run. Its texts are also written first, so for a key set by both
    // the value of agreementParameters wins.
    if (!collateralTexts(hasVehicle))
        return false;
    agreementParameters();

    // The bills in order of date, passed to the documents as the dataset "jadwal". The query has
    // to be open before the first previewDocument call.
    MyQTempJadwalAngsuranSPK.setSql(StatementPrefix()
                                    + QStringLiteral("SELECT * FROM %1.kretrans WHERE my_kode_trans='200' AND no_rekening=:rek "
                                                     "ORDER BY tgl_trans")
                                          .arg(DbName));
    MyQTempJadwalAngsuranSPK.bindValue(QStringLiteral("rek"), account);
    MyQTempJadwalAngsuranSPK.openOrThrow();

    // The date kept under TGL_NDK, the loan's disbursement date and the setting SETTING_NDK_AKTIF
    // together select the layout of the disposition note.
    const QDate ndkStart = LookupDate(DbName + QStringLiteral(".sistem"), QStringLiteral("jenis"), QStringLiteral("TGL_NDK"),
                                      QStringLiteral("tanggal"))
                               .date();
    const QString type = MyQTempSPK.text(QStringLiteral("type_kredit")).trimmed();
    if (flg_ndk->isChecked()) {
        p[QStringLiteral("JABATAN_SPV_OPS")] = param("APP_JABATAN_SPV_OPERATIONAL", QStringLiteral("Operational Head"));
        previewDocument(DispositionReport(ndkStart, tglRealisasi, param("SETTING_NDK_AKTIF", QStringLiteral("YA"))));
    }
    // The box is read at this late point on purpose: collateralTexts may have ticked it after the
    // user pressed Print. Each document's preview is modal, so the next one is prepared after the
    // previous one has been closed.
    if (flg_Lampiran->isChecked())
        previewDocument(QStringLiteral("RvSPK_Lampiran"));
    if (flg_SPK_2013->isChecked())
        previewDocument(AgreementReport(2013, type, hasVehicle));
    if (flg_SPK_2016->isChecked())
        previewDocument(AgreementReport(2016, type, hasVehicle));
    if (flg_personal_guarantee->isChecked())
        previewDocument(QStringLiteral("RvSPK_PersonalGuarantee"));
    if (flg_DataNasabah->isChecked())
        previewDocument(QStringLiteral("RvSPK_DataNasabah"));
    if (flg_pernyataan_penjamin->isChecked())
        previewDocument(QStringLiteral("RvSuratPernyataanPenjamin"));
    if (flg_SPK_2013Add->isChecked())
        previewDocument(QStringLiteral("RvSPKADD_PRK_Sertifikat"));
    // The letters come last and do not use parameters_; they build their own row, texts and
    // variables. Both lists can have a choice in the same run. The two letters then carry the same
    // number, since addendumNumber keeps one per account.
    if (cb_adendum->currentIndex() >= 0)
        addendumLetter(false, false);
    if (cb_adendum_normal->currentIndex() >= 0)
        addendumLetter(true, false);
    return true;
}

// Reads the collateral, the pledged deposits and the loans sharing the collateral, and turns them
// into the texts of the agreement. It returns false only when the user declines the annex
// question. hasVehicle is set on the way out, so it means something only after a result of true.
bool Tfr_CetakSPKTRZ::collateralTexts(bool& hasVehicle)
{
    const QString account = no_rekening->text().trimmed();
    // Finds collateral named in the loan's five agunan_id columns as well as items that point to
    // the account themselves. Both conditions are in one WHERE, so an item that meets both comes
    // back once and is counted once for the annex question. doc_type is an empty text when the
    // item has no document row.
    zdb::SqlQuery MyQTemp(MainConnection(),
                          StatementPrefix()
                              + QStringLiteral("SELECT a.*, IFNULL((SELECT j.kd_type FROM %1.jaminan_dokument j WHERE j.agunan_id=a.agunan_id "
                                               "LIMIT 1), '') AS doc_type FROM %1.kre_agunan a WHERE a.agunan_id IN (:a1, :a2, :a3, :a4, :a5) "
                                               "OR (a.no_rekening_agunan=:rek) ORDER BY a.bukti_milik")
                                    .arg(DbName));
    for (int i = 1; i <= 5; ++i)
        MyQTemp.bindValue(QStringLiteral("a%1").arg(i), MyQTempSPK.text(QStringLiteral("agunan_id%1").arg(i)));
    MyQTemp.bindValue(QStringLiteral("rek"), account);
    MyQTemp.openOrThrow();
    // With enough items to call for the annex, the user must agree to it or the run stops.
    // Agreement ticks both boxes: one makes the agreement refer to the annex, the other prints it.
    // Ticking by code does not fire the click handlers, so both are set here.
    if (AnnexQuestionNeeded(MyQTemp.rowCount())) {
        if (!ShowMsg(3, kAnnexQuestion))
            return false;
        flg_CetakLampiran->setChecked(true);
        flg_Lampiran->setChecked(true);
    }
    QVector<CollateralRecord> records;
    for (MyQTemp.first(); !MyQTemp.eof(); MyQTemp.next()) {
        // The lambda is made inside the loop but reads the query by reference, so it returns the
        // values of the current row. Columns are copied as text; only the certificate date is read
        // as a date.
        auto t = [&MyQTemp](const char* c) { return MyQTemp.text(QString::fromLatin1(c)); };
        CollateralRecord r;
        r.agunan_id = t("agunan_id");
        r.kd_type = t("doc_type");
        r.kend_merk = t("kend_merk");
        r.kend_jenis_kendaraan = t("kend_jenis_kendaraan");
        r.kend_no_rangka = t("kend_no_rangka");
        r.kend_no_mesin = t("kend_no_mesin");
        r.kend_no_bpkb = t("kend_no_bpkb");
        r.kend_no_polisi = t("kend_no_polisi");
        r.kend_warna = t("kend_warna");
        r.kend_tahun_pembuatan = t("kend_tahun_pembuatan");
        r.kend_atas_nama = t("kend_atas_nama");
        r.tanah_no_shm = t("tanah_no_shm");
        r.tanah_no_shgb = t("tanah_no_shgb");
        r.tanah_no_ajb = t("tanah_no_ajb");
        r.tanah_tgl_sertifikat = MyQTemp.date(QStringLiteral("tanah_tgl_sertifikat"));
        r.tanah_no_surat_ukur = t("tanah_no_surat_ukur");
        r.tanah_luas_tanah = t("tanah_luas_tanah");
        r.tanah_desa = t("tanah_desa");
        r.tanah_kelurahan = t("tanah_kelurahan");
        r.tanah_kecamatan = t("tanah_kecamatan");
        r.tanah_kabupaten = t("tanah_kabupaten");
        r.tanah_nama_pemilik = t("tanah_nama_pemilik");
        r.emas_rincian_nama = t("emas_rincian_nama");
        r.emas_karat = t("emas_karat");
        r.emas_berat = t("emas_berat");
        records << r;
    }

    // The pledged deposits with their holders.
    zdb::SqlQuery loan(MainConnection(),
                       StatementPrefix()
                           + QStringLiteral("SELECT k.norek_deposito, k.dep_yg_dijaminkan, k.norek_deposito2, k.dep_yg_dijaminkan2, "
                                            "IFNULL((SELECT n.nama_nasabah FROM %1.deposito d JOIN %1.nasabah n ON n.nasabah_id=d.nasabah_id "
                                            "WHERE d.no_rekening=k.norek_deposito LIMIT 1), '') AS holder1, "
                                            "IFNULL((SELECT n.nama_nasabah FROM %1.deposito d JOIN %1.nasabah n ON n.nasabah_id=d.nasabah_id "
                                            "WHERE d.no_rekening=k.norek_deposito2 LIMIT 1), '') AS holder2 "
                                            "FROM %1.kredit k WHERE k.no_rekening=:rek")
                                 .arg(DbName));
    loan.bindValue(QStringLiteral("rek"), account);
    loan.openOrThrow();
    QVector<PledgedDeposit> deposits;
    if (!loan.isEmpty()) {
        // A blank account number means that the slot is not in use. The two slots are tested
        // separately, so a loan with only the second one filled yields a list of one deposit.
        if (!loan.text(QStringLiteral("norek_deposito")).trimmed().isEmpty())
            deposits << PledgedDeposit{loan.text(QStringLiteral("norek_deposito")), loan.text(QStringLiteral("holder1")),
                                       loan.amount(QStringLiteral("dep_yg_dijaminkan"))};
        if (!loan.text(QStringLiteral("norek_deposito2")).trimmed().isEmpty())
            deposits << PledgedDeposit{loan.text(QStringLiteral("norek_deposito2")), loan.text(QStringLiteral("holder2")),
                                       loan.amount(QStringLiteral("dep_yg_dijaminkan2"))};
    }

    // The LEFT JOINs keep a linked account even if its loan or customer row is missing; its name
    // is then empty. An inner join would drop it from the text.
    zdb::SqlQuery MyQParipasu(MainConnection(),
                              StatementPrefix()
                                  + QStringLiteral("SELECT krp.no_rek_paripasu, IFNULL(n.nama_nasabah, '') AS nama_nasabah "
                                                   "FROM %1.kre_paripasu krp LEFT JOIN %1.kredit k ON k.no_rekening=krp.no_rek_paripasu "
                                                   "LEFT JOIN %1.nasabah n ON n.nasabah_id=k.nasabah_id WHERE krp.no_rekening=:rek "
                                                   "ORDER BY krp.no_rek_paripasu")
                                        .arg(DbName));
    MyQParipasu.bindValue(QStringLiteral("rek"), account);
    MyQParipasu.openOrThrow();
    QVector<ParipasuLoan> paripasu;
    for (MyQParipasu.first(); !MyQParipasu.eof(); MyQParipasu.next())
        paripasu << ParipasuLoan{MyQParipasu.text(QStringLiteral("no_rek_paripasu")), MyQParipasu.text(QStringLiteral("nama_nasabah"))};

    // Read after the annex question, because a yes has just ticked the boxes. Either box is enough
    // to make the texts refer to the annex.
    const bool annex = flg_CetakLampiran->isChecked() || flg_Lampiran->isChecked();
    const CollateralTexts texts = BuildCollateralTexts(records, deposits, paripasu,
                                                       MyQTempSPK.amount(QStringLiteral("nilai_taksasi_agunan")), annex);
    for (auto it = texts.parameters.cbegin(); it != texts.parameters.cend(); ++it)
        parameters_[it.key()] = it.value();
    // One vehicle among the items is enough, whatever else is pledged; printRun passes the flag to
    // AgreementReport.
    hasVehicle = texts.vehicles > 0;
    return true;
}

// Fills parameters_ with what the agreement layouts print: institution, signatory, borrower and
// spouse, terms, penalties, dates, instalments and amounts, and the extension when the addendum is
// ticked. It reads the open MyQTempSPK row, nasabahId_ and the form's controls, so it can run only
// after printRun has found that row.
void Tfr_CetakSPKTRZ::agreementParameters()
{
    auto& p = parameters_;
    const QString account = no_rekening->text().trimmed();
    auto t = [this](const char* c) { return MyQTempSPK.text(QString::fromLatin1(c)); };
    const QString type = t("type_kredit").trimmed();
    const QString kodeProduk = LookupText(DbName + QStringLiteral(".kredit"), QStringLiteral("no_rekening"), account,
                                          QStringLiteral("kode_produk"));

    // Institution and office. The bank's own names, accounts and numbers
    // default to neutral placeholders until the bank sets them.
    p[QStringLiteral("APP_KOTA_LEMBAGA")] = GetSetting(QStringLiteral("APP"), QStringLiteral("APP_KOTA_LEMBAGA"), QString());
    p[QStringLiteral("APP_NAMA_LEMBAGA")] = param("APP_NAMA_LEMBAGA");
    p[QStringLiteral("SYS_TYPE_LEMBAGA")] = GetSetting(QStringLiteral("SYS"), QStringLiteral("SYS_TYPE_LEMBAGA"), QString());
    p[QStringLiteral("APP_NAMA_LEMBAGA3")] = param("APP_NAMA_LEMBAGA3");
    p[QStringLiteral("APP_NAMA_LEMBAGA4")] = param("APP_NAMA_LEMBAGA4", CompanyName.toUpper());
    p[QStringLiteral("NamaPT")] = param("APP_NAMA_LEMBAGA_PUSAT_SPK", QStringLiteral("PT. XXX"));
    p[QStringLiteral("NamaBankQLN")] = param("APP_NAMA_QLN_LEMBAGA_PUSAT_SPK", CompanyName);
    p[QStringLiteral("NamaPTQLN")] = param("APP_NAMA_PTQLN", CompanyName);
    p[QStringLiteral("NAMA_TYPE_PT")] = QStringLiteral("BANK PERKREDITAN RAKYAT");
    const QString kantor = LoginKodeKantor;
    // The bank's accounts are kept per office: the office code is appended to the key, so office
    // 001 reads REK_BANK1001, where the first 1 is the number of the account. The power of
    // attorney below uses the branch code instead.
    p[QStringLiteral("RekBank1")] = GetParam(QStringLiteral("REK_BANK1") + kantor, QStringLiteral("NAMA BANK"));
    p[QStringLiteral("RekCab1")] = GetParam(QStringLiteral("REK_CAB1") + kantor, QStringLiteral("NAMA CABANG"));
    p[QStringLiteral("RekNo1")] = GetParam(QStringLiteral("REK_NO1") + kantor, QStringLiteral("0000000000"));
    p[QStringLiteral("RekBank2")] = GetParam(QStringLiteral("REK_BANK2") + kantor, QStringLiteral("NAMA BANK"));
    p[QStringLiteral("RekCab2")] = GetParam(QStringLiteral("REK_CAB2") + kantor, QStringLiteral("NAMA CABANG"));
    p[QStringLiteral("RekNo2")] = GetParam(QStringLiteral("REK_NO2") + kantor, QStringLiteral("0000000000"));
    p[QStringLiteral("NO_SMS")] = param("NO_SMS_CENTER", QStringLiteral("0000000000"));
    p[QStringLiteral("SURAT_KUASA")] = GetParam(QStringLiteral("SURAT_KUASA") + LoginKodeCabang, QString());
    const QString iniUser = ReadIniString(IniFileName, QStringLiteral("Configuration"), QStringLiteral("NamaUser"), QString());
    // The key is left out entirely when the ini file names no user, rather than being set to an
    // empty text.
    if (!iniUser.trimmed().isEmpty())
        p[QStringLiteral("cNamaUser")] = iniUser;
    p[QStringLiteral("cEnter")] = kCrLf;

    // The signatory.
    const int at = cb_tandatangan->currentIndex();
    // With no selection, position -1, or a position beyond the list, an empty Signatory is used,
    // so title, office type and identity number print empty. The name comes from the combo box
    // itself.
    const Signatory s = at >= 0 && at < Signatories.size() ? Signatories[at] : Signatory{};
    p[QStringLiteral("NAMA_BOSS")] = cb_tandatangan->currentText();
    p[QStringLiteral("JAB_BOSS")] = s.title;
    p[QStringLiteral("JENIS_KANTOR")] = s.jenisKantor;
    p[QStringLiteral("cnik_pc")] = s.nik;
    p[QStringLiteral("ctgl_pc")] = DashDate(StrToDate(s.birthDate));

    // Borrower and spouse.
    zdb::SqlQuery customer(MainConnection(), StatementPrefix()
                                                 + QStringLiteral("SELECT * FROM %1.vzent_nasabah WHERE nasabah_id=:id").arg(DbName));
    customer.bindValue(QStringLiteral("id"), nasabahId_);
    customer.openOrThrow();
    const bool hasCustomer = !customer.isEmpty();
    // These two helpers let the code below read the customer without testing for the row each
    // time: a missing row gives an empty text or an invalid date.
    auto c = [&](const char* col) { return hasCustomer ? customer.text(QString::fromLatin1(col)) : QString(); };
    auto cd = [&](const char* col) { return hasCustomer ? customer.date(QString::fromLatin1(col)) : QDate(); };
    const QString pasangan = t("nama_pasangan");
    const bool spouse = !pasangan.trimmed().isEmpty();
    // The signature block needs both the tick and a spouse's name on the loan. The consent clause
    // in ADD_SPK1 needs only the name; there the tick merely adds the ending that the spouse signs
    // as well.
    const bool spouseSigns = chk_pasangan->isChecked() && spouse;
    p[QStringLiteral("PEKERJAAN")] = t("deskripsi_group1");
    p[QStringLiteral("cJenisPasangan")] = spouseSigns ? QStringLiteral("       Menyetujui,") : QString();
    p[QStringLiteral("cNamaPasangan")] = spouseSigns ? QStringLiteral("       ") + pasangan : QString();
    p[QStringLiteral("cnik_pasangan")] = c("no_identitas_suami_atau_istri");
    QDate spouseDate;
    // Which date is printed for the spouse depends on jenis_debitur. "0" or blank takes the
    // spouse's birth date, with 1 January 1900 when none is stored; other values take
    // tgl_akte_awal without a substitute. A missing customer row reads as blank and so ends at 1
    // January 1900.
    if (c("jenis_debitur").trimmed() == u"0" || c("jenis_debitur").trimmed().isEmpty()) {
        spouseDate = cd("tgl_lahir_suami_atau_istri");
        if (!spouseDate.isValid())
            spouseDate = QDate(1900, 1, 1);
    } else {
        spouseDate = cd("tgl_akte_awal");
    }
    p[QStringLiteral("ctgl_pasangan")] = DashDate(spouseDate);
    p[QStringLiteral("ctgl_nasabah")] = DashDate(cd("tgllahir"));
    // The clause begins with a space and is empty without a spouse, so the layout can join it
    // directly to the preceding word with no gap left behind.
    p[QStringLiteral("ADD_SPK1")] =
        spouse ? QStringLiteral(" yang untuk melakukan tindakan hukum dalam Perjanjian ini telah mendapatkan persetujuan dari ") + pasangan
                + QStringLiteral(" KTP Nomor ") + c("no_identitas_suami_atau_istri") + QStringLiteral(" Tanggal Lahir ")
                + DashDate(spouseDate) + QStringLiteral(" selaku ") + t("status_pasangan")
                + (chk_pasangan->isChecked() ? QStringLiteral(" yang ikut menandatangani Perjanjian ini") : QString())
               : QString();
    p[QStringLiteral("ADD_SP25")] =
        spouse ? QStringLiteral(" ini, saya telah mendapatkan persetujuan dari ") + pasangan + QStringLiteral(" selaku ") + t("status_pasangan")
               : QString();
    p[QStringLiteral("NAMA_NASABAH")] = nm_nasabah->text();

    // Terms.
    p[QStringLiteral("TYPE_PINJAMAN")] = type == u"100" ? QStringLiteral("Flat") : QStringLiteral("Anuitas");
    p[QStringLiteral("NAMA_PRODUK")] =
        LookupText(DbName + QStringLiteral(".kre_produk"), QStringLiteral("kode_produk"), kodeProduk, QStringLiteral("deskripsi_produk"));
    // The titles depend on the loan type and come as a ready set of keys, copied over whatever the
    // map already holds under the same names.
    const ReportTexts titles = AgreementTitles(type);
    for (auto it = titles.cbegin(); it != titles.cend(); ++it)
        p[it.key()] = it.value();
    p[QStringLiteral("JENIS_PENGGUNAAN")] = LookupText(DbName + QStringLiteral(".slik_ref_jenis_penggunaan"), QStringLiteral("kode"),
                                                      t("kode_jenis_penggunaan"), QStringLiteral("nama"));
    const Amount rate = MyQTempSPK.amount(QStringLiteral("suku_bunga_per_tahun"));
    // The monthly rate is a twelfth of the yearly one: 18 a year gives 1.5. The words are made
    // from the value rounded to two decimals, so 10 a year is spelled from 0.83 and not from a
    // long row of threes.
    const Amount monthly = rate.mulDiv(1, 12, RoundMode::HalfUp);
    p[QStringLiteral("SUKU_BUNGA_BULAN")] = Cents(monthly);
    p[QStringLiteral("SUKU_BUNGA_BULAN_TEXT")] = PlainWords(monthly.roundToDecimals(2, RoundMode::HalfUp));
    p[QStringLiteral("SUKU_BUNGA_TAHUN_TEXT")] = PlainWords(rate);
    const Amount plafond = MyQTempSPK.amount(QStringLiteral("jml_pinjaman"));
    p[QStringLiteral("JML_PINJAMAN")] = Whole(plafond);
    p[QStringLiteral("JML_PINJAMAN_TEXT")] = RupiahWords(plafond);
    // The shared tail of two queries, the total here and the highest instalment number further
    // down. Both wrap their result in IFNULL, because SUM and MAX over no rows return NULL;
    // without bills the texts are made from 0.
    const QString bills = QStringLiteral("FROM %1.kretrans WHERE no_rekening=%2 AND my_kode_trans='200'").arg(DbName, QuotedStr(account));
    p[QStringLiteral("TOTAL_PINJAMAN")] =
        Whole(Amount::fromText(GetSQLValue(QStringLiteral("SELECT IFNULL(SUM(pokok + bunga), 0) ") + bills)));
    const int jmlAngsuran = MyQTempSPK.integer(QStringLiteral("jml_angsuran"));
    p[QStringLiteral("JML_ANGSURAN_TEXT")] = PlainWords(Amount::fromInt(jmlAngsuran));
    // Without an insured value the term prints as 0, even if jkw_asuransi still holds a number.
    p[QStringLiteral("JANGKA_ASS")] = MyQTempSPK.amount(QStringLiteral("nilai_asuransi")).isZero()
        ? QStringLiteral("0")
        : Whole(MyQTempSPK.amount(QStringLiteral("jkw_asuransi")));
    p[QStringLiteral("KET_ADVANCE")] = t("is_advance").trimmed() == u"1" ? QStringLiteral("(Dibayar dimuka 1 bln)") : QString();

    // Deduction names.
    const std::pair<const char*, const char*> names[] = {
        {"NAMA_KRE_POT_PROVISI", "Provisi"}, {"NAMA_KRE_POT_ADM", "Adm"}, {"NAMA_KRE_POT_MATERAI", "Materai"},
        {"NAMA_KRE_POT_TAB_WAJIB", "Tab. Wajib"}, {"NAMA_KRE_POT_FOTO", "Foto"}, {"NAMA_KRE_POT_NOTARIS", "Notaris"},
        {"NAMA_KRE_POT_1", "Ass Motor"}, {"NAMA_KRE_POT_2", "Ass Mobil"}, {"NAMA_KRE_POT_3", "Fiducia"},
        {"NAMA_KRE_POT_4", "Ass Rumah"}, {"NAMA_KRE_POT_5", "Ass Jiwa"}, {"NAMA_KRE_POT_6", "Potongan 6"},
        {"NAMA_KRE_POT_7", "Potongan 7"}, {"NAMA_KRE_POT_8", "Potongan 8"}, {"NAMA_KRE_POT_9", "Potongan 9"},
        {"NAMA_KRE_POT_10", "Potongan 10"}, {"NAMA_KRE_POT_11", "Potongan 11"}, {"NAMA_KRE_POT_12", "Potongan 12"},
        {"NAMA_KRE_POT_BIAYA_TRANSAKSI", "Biaya Transaksi"}};
    for (const auto& [key, def] : names)
        p[QString::fromLatin1(key)] = param(key, QString::fromLatin1(def));

    // Penalties.
    const QString pelunasan = GetSetting(QStringLiteral("KRE"), QStringLiteral("KRE_DENDA_PELUNASAN"), QString());
    p[QStringLiteral("JML_PENALTY")] = pelunasan;
    // The setting is printed exactly as entered, but it is spelled out only if it reads as a
    // number. With an entry such as "3 bulan" the figure still appears and the words stay empty.
    const std::optional<Amount> pelunasanValue = Amount::parse(pelunasan.trimmed());
    p[QStringLiteral("JML_PENALTY_TEXT")] = pelunasanValue ? PlainWords(*pelunasanValue) : QString();
    p[QStringLiteral("JML_BIAYA_TAGIH")] = Whole(Amount::fromText(param("BIAYA_TAGIH", QStringLiteral("10000"))));
    // The two penalty rates default to 5 for interest and 3 for principal. Each is printed twice,
    // as formatted by PenaltyRateText and in words, and both forms come from the same setting so
    // they cannot differ.
    const QString dendaBunga = GetSetting(QStringLiteral("KRE"), QStringLiteral("DENDA_BUNGA_SPK"), QStringLiteral("5"));
    const QString dendaPokok = GetSetting(QStringLiteral("KRE"), QStringLiteral("DENDA_POKOK_SPK"), QStringLiteral("3"));
    p[QStringLiteral("DENDA_BUNGA_SPK")] = PenaltyRateText(dendaBunga);
    p[QStringLiteral("DENDA_BUNGA_SPK_TEXT")] = PlainWords(Amount::fromText(dendaBunga));
    p[QStringLiteral("DENDA_POKOK_SPK")] = PenaltyRateText(dendaPokok);
    p[QStringLiteral("DENDA_POKOK_SPK_TEXT")] = PlainWords(Amount::fromText(dendaPokok));
    p[QStringLiteral("KET_DENDA_ANGSURAN")] = PenaltyClauses(type);

    // Dates.
    const QDate cair = MyQTempSPK.date(QStringLiteral("tgl_realisasi"));
    const QDate jt = MyQTempSPK.date(QStringLiteral("tgl_jatuh_tempo"));
    const QDate ikat = MyQTempSPK.date(QStringLiteral("tgl_pengikatan"));
    const QDate angs1 = MyQTempSPK.date(QStringLiteral("tgl_trans"));
    auto longDate = [](const QDate& d) { return d.isValid() ? LongDateId(d) : QString(); };
    p[QStringLiteral("TGL_JT_TEMPO")] = longDate(jt);
    p[QStringLiteral("TGL_ANGS1")] = longDate(angs1);
    // The billing day is the one set on the loan; when that column is NULL, the day of
    // disbursement counts. A loan paid out on 17 March with no billing day is billed on the 17th.
    // The test is for NULL, so a stored 0 is used as it stands.
    const int tagih = MyQTempSPK.isNull(QStringLiteral("tgl_tagihan")) ? cair.day() : MyQTempSPK.integer(QStringLiteral("tgl_tagihan"));
    p[QStringLiteral("TGL_TAGIH")] = QString::number(tagih);
    p[QStringLiteral("TGL_TAGIH_TEXT")] = PlainWords(Amount::fromInt(tagih));
    p[QStringLiteral("BULAN_CAIR")] = cair.isValid() ? cair.toString(QStringLiteral("MM")) : QString();
    p[QStringLiteral("TGLDD")] = cair.isValid() ? QString::number(cair.day()) : QString();
    p[QStringLiteral("TGLMM")] = cair.isValid() ? MonthNameId(cair) : QString();
    p[QStringLiteral("TGLYYYY")] = cair.isValid() ? QString::number(cair.year()) : QString();
    p[QStringLiteral("TGL2DD")] = jt.isValid() ? QString::number(jt.day()) : QString();
    p[QStringLiteral("TGL2MM")] = jt.isValid() ? MonthNameId(jt) : QString();
    p[QStringLiteral("TGL2YYYY")] = jt.isValid() ? QString::number(jt.year()) : QString();
    p[QStringLiteral("HARI_TGL_CAIR")] = cair.isValid() ? DayNameId(cair) : QString();
    p[QStringLiteral("HARI_TGL_PENGIKATAN")] = ikat.isValid() ? DayNameId(ikat) : QString();

    // Instalment and term clauses.
    const QString jadwal = GetSQLValue(QStringLiteral("SELECT IFNULL(MAX(angsuran_ke), 0) ") + bills);
    p[QStringLiteral("JML_JADWAL")] = Whole(Amount::fromText(jadwal));
    p[QStringLiteral("JML_JADWAL_TEXT")] = PlainWords(Amount::fromText(jadwal));
    // Groups the bills by their total, sorted by amount and not by time. With instalments 1 to 11
    // at 500,000 and number 12 at 499,000, the first row is 12 to 12 with a count of 1, the second
    // is 1 to 11 with a count of 11. Equal amounts that are not consecutive fall into one group,
    // so the count can be smaller than the range suggests.
    zdb::SqlQuery groups(MainConnection(),
                         StatementPrefix()
                             + QStringLiteral("SELECT MIN(angsuran_ke) AS ang_ke1, MAX(angsuran_ke) AS ang_ke2, COUNT(*) AS jml_tenor, "
                                              "pokok + bunga AS jml_ang FROM %1.kretrans WHERE no_rekening=:rek AND my_kode_trans='200' "
                                              "GROUP BY pokok + bunga ORDER BY jml_ang")
                                   .arg(DbName));
    groups.bindValue(QStringLiteral("rek"), account);
    groups.openOrThrow();
    InstalmentInput in;
    in.type_kredit = type;
    in.kode_produk = kodeProduk;
    in.jml_angsuran = jmlAngsuran;
    in.tgl_realisasi = cair;
    in.tgl_jatuh_tempo = jt;
    in.tgl_angsuran1 = angs1;
    // Principal and interest of the first bill, since the agreement row was selected with
    // angsuran_ke=1.
    in.first_pokok = MyQTempSPK.amount(QStringLiteral("pokok"));
    in.first_bunga = MyQTempSPK.amount(QStringLiteral("bunga"));
    for (groups.first(); !groups.eof(); groups.next())
        in.groups << InstalmentGroup{groups.integer(QStringLiteral("ang_ke1")), groups.integer(QStringLiteral("ang_ke2")),
                                     groups.integer(QStringLiteral("jml_tenor")), groups.amount(QStringLiteral("jml_ang"))};
    in.kode_produk_normal = param("KODE_PRODUK_NORMAL", QStringLiteral("46"));
    // Only the exact text "YA" switches this on. The day limit on the next line becomes 0 if the
    // setting is not a whole number, as toInt reports failure that way.
    in.replace_all_per02 = param("SETTING_REPLACE_ALL_PER02", QStringLiteral("TIDAK")) == u"YA";
    in.tgl_max_per25 = param("TGL_MAX_PER25", QStringLiteral("25")).toInt();
    const InstalmentClauses clauses = BuildInstalmentClauses(in);
    for (auto it = clauses.parameters.cbegin(); it != clauses.parameters.cend(); ++it)
        p[it.key()] = it.value();

    // The same fields as in printRun's check, filled again because this time they are turned into
    // texts. A deduction added to LoanAmounts has to be read in both places, or the check and the
    // printed amounts drift apart.
    LoanAmounts amounts;
    amounts.jml_pinjaman = plafond;
    amounts.provisi = MyQTempSPK.amount(QStringLiteral("provisi"));
    amounts.premi = MyQTempSPK.amount(QStringLiteral("premi"));
    amounts.notariel = MyQTempSPK.amount(QStringLiteral("notariel"));
    amounts.materai = MyQTempSPK.amount(QStringLiteral("materai"));
    amounts.tabungan = MyQTempSPK.amount(QStringLiteral("tabungan"));
    amounts.adm_lainnya = MyQTempSPK.amount(QStringLiteral("adm_lainnya"));
    for (int i = 0; i < 12; ++i)
        amounts.potongan[i] = MyQTempSPK.amount(QStringLiteral("potongan%1").arg(i + 1));
    amounts.nilai_taksasi_agunan = MyQTempSPK.amount(QStringLiteral("nilai_taksasi_agunan"));
    // Needs the first-instalment deposit worked out by BuildInstalmentClauses, so the clauses have
    // to be built before the amounts.
    const ReportTexts amountTexts = AmountTexts(amounts, clauses.firstInstalmentDeposit);
    for (auto it = amountTexts.cbegin(); it != amountTexts.cend(); ++it)
        p[it.key()] = it.value();

    // The rest concerns the extension and costs another query, so it is skipped unless the
    // addendum is ticked. The keys below are then absent from the map.
    if (!flg_SPK_2013Add->isChecked())
        return;
    // The PTAB extension: its latest row (an empty row when there is none).
    zdb::SqlQuery MyQuery1(MainConnection(),
                           StatementPrefix()
                               + QStringLiteral("SELECT * FROM %1.kre_perpanjangan_ptab WHERE no_rekening=:rek ORDER BY tgl_mulai DESC "
                                                "LIMIT 1")
                                     .arg(DbName));
    MyQuery1.bindValue(QStringLiteral("rek"), account);
    MyQuery1.openOrThrow();
    const bool ext = !MyQuery1.isEmpty();
    // Like the customer helpers above: without an extension row the dates are invalid and print as
    // empty texts, and the amounts are zero. The addendum can therefore be printed before an
    // extension has been entered.
    auto ed = [&](const char* col) { return ext ? MyQuery1.date(QString::fromLatin1(col)) : QDate(); };
    auto ea = [&](const char* col) { return ext ? MyQuery1.amount(QString::fromLatin1(col)) : Amount(); };
    const QDate mulai = ed("tgl_mulai");
    p[QStringLiteral("cTglAddIndo")] = longDate(mulai);
    p[QStringLiteral("BULAN_CAIR_ADD")] = mulai.isValid() ? mulai.toString(QStringLiteral("MM")) : QString();
    p[QStringLiteral("cJangkaWaktuAdd")] = Whole(ea("jkw_perpanjangan"));
    p[QStringLiteral("JML_ANGSURAN_TEXT_ADD")] = PlainWords(ea("jkw_perpanjangan"));
    p[QStringLiteral("JML_PINJAMAN_ADD")] = Whole(ea("plafond_perpanjangan"));
    p[QStringLiteral("JML_PINJAMAN_TEXT_ADD")] = PlainWords(ea("plafond_perpanjangan"));
    p[QStringLiteral("cTglOldIndo")] = longDate(ed("tgl_realisasi"));
    p[QStringLiteral("TGL_JT_TEMPO_OLD")] = longDate(ed("tgl_jatuh_tempo"));
    p[QStringLiteral("cJangkaWaktuOld")] = Whole(ea("jkw"));
    p[QStringLiteral("JML_ANGSURAN_TEXT_OLD")] = PlainWords(ea("jkw"));
    p[QStringLiteral("TGL_JT_TEMPO_ADD")] = longDate(ed("tgl_selesai"));
    p[QStringLiteral("TGLADDDD")] = mulai.isValid() ? QString::number(mulai.day()) : QString();
    p[QStringLiteral("TGLADDMM")] = mulai.isValid() ? MonthNameId(mulai) : QString();
    p[QStringLiteral("TGLADDYYYY")] = mulai.isValid() ? QString::number(mulai.year()) : QString();
    // Printing does not advance the counter: the number is read, not taken.
    const QString next = NextCounter(QStringLiteral("NO_ADDENDUM"), false);
    p[QStringLiteral("NO_ADD")] = ZeroPad(next.toLongLong(), 3) + u'/' + kodeProduk + u'/' + LoginKodeCabang
        + QStringLiteral("/VXR/ADD/") + RomanMonth(cair.month()) + (mulai.isValid() ? QString::number(mulai.year()) : QString());
}

// Shows one document: it loads the layout, sets the paper, hands over the parameters and the open
// queries, and waits until the preview is closed. The report name comes without its extension,
// which is added here.
void Tfr_CetakSPKTRZ::previewDocument(const QString& report)
{
    zrep::ReportEngine engine = PrepareReport(report + QStringLiteral(".zrpt"));
    // Must follow PrepareReport, since it overwrites the paper of the template just loaded. While
    // the addendum is ticked the run uses Letter even if fanfold is chosen. Addendum letters from
    // addendumLetter do not pass through here and keep the paper of their own layout.
    setPaper(engine.reportTemplate(), kertas_fanfold->isChecked() && !flg_SPK_2013Add->isChecked());
    for (auto it = parameters_.cbegin(); it != parameters_.cend(); ++it)
        engine.setParameter(it.key(), it.value());
    // Every value the documents may print, as rows: the stand-in layouts
    // list them all.
    zsheet::DataTable values;
    values.addColumn(QStringLiteral("nama"));
    values.addColumn(QStringLiteral("nilai"), zsheet::ColumnKind::Memo);
    for (auto it = parameters_.cbegin(); it != parameters_.cend(); ++it)
        values.addRow({it.key(), it.value()});
    engine.addDataset(QStringLiteral("parameter"), values);
    // The dataset names are what the layouts refer to, so renaming one here breaks the layouts
    // that use it. The queries were opened by printRun, and they are handed over again for each
    // document.
    engine.addDataset(QStringLiteral("spk"), MyQTempSPK);
    engine.addDataset(QStringLiteral("jadwal"), MyQTempJadwalAngsuranSPK);
    engine.addDataset(QStringLiteral("ndk"), MyQTempNDK);
    engine.addDataset(QStringLiteral("agunan"), MyQTempAgunan);
    // Recorded before the preview, so the document is listed even if the report then fails to run.
    lastDocuments_ << PrintedDocument{report, engine};

    Tfr_FormPreview* preview = Tfr_FormPreview::Obtain();
    preview->setWindowTitle(QStringLiteral("Print Preview - ") + windowTitle());
    preview->bt_export_xls->setEnabled(false);
    // ShowModalPreview returns only after the user has closed the preview, and the preview is
    // deleted right after it. When the report does not run nothing is shown, and the form is still
    // deleted.
    if (preview->RunReport(engine))
        preview->ShowModalPreview();
    delete preview;
}

// Returns the account's addendum number, creating and storing one the first time. Once stored, the
// number is returned unchanged whatever product, date or initials are passed, so a reprint keeps
// it. Reading and inserting share one transaction, which is why this must not be called while the
// main connection already has one open.
QString Tfr_CetakSPKTRZ::addendumNumber(const QString& account, const QString& kodeProduk, const QString& kodeKantor,
                                        const QDate& tgl, const QString& initials)
{
    zdb::SqlConnection& c = *MainConnection();
    // Two users numbering at once: the unique keys refuse the second insert
    // (or the server ends a deadlock), and the number is taken again.
    for (int attempt = 1;; ++attempt) {
        // A failure to start a transaction lies outside the try block, so it goes straight to the
        // caller and is not attempted again.
        if (!c.startTransaction())
            throw zdb::DbError(zdb::errorMessage(c.lastError()));
        try {
            // FOR UPDATE locks what it reads until the transaction ends, so a second user working
            // on the same account waits here instead of numbering it as well.
            zdb::SqlQuery stored(&c, StatementPrefix()
                                         + QStringLiteral("SELECT noadd FROM %1.tbl_adendum WHERE no_rekening=:rek FOR UPDATE").arg(DbName));
            stored.bindValue(QStringLiteral("rek"), account);
            stored.openOrThrow();
            if (!stored.isEmpty()) {
                const QString noadd = stored.text(QStringLiteral("noadd"));
                // Nothing was changed, but the transaction still has to be ended to release the
                // lock before returning.
                c.commit();
                return noadd;
            }
            zdb::SqlQuery last(&c, StatementPrefix()
                                       + QStringLiteral("SELECT IFNULL(MAX(nomor), 0) AS n FROM %1.tbl_adendum WHERE kode_kantor=:kantor "
                                                        "FOR UPDATE")
                                             .arg(DbName));
            last.bindValue(QStringLiteral("kantor"), LoginKodeKantor);
            last.openOrThrow();
            // The next number after the highest one found; with no rows, MAX gives NULL, IFNULL
            // makes it 0 and the first number is 1.
            const int n = last.integer(QStringLiteral("n")) + 1;
            const QString noadd = AddendumNumber(n, kodeProduk, kodeKantor, initials, tgl);
            zdb::SqlQuery insert(&c, StatementPrefix()
                                         + QStringLiteral("INSERT INTO %1.tbl_adendum (noadd, no_rekening, tgl, kode_kantor, nomor) "
                                                          "VALUES (:noadd, :rek, :tgl, :kantor, :nomor)")
                                               .arg(DbName));
            insert.bindValue(QStringLiteral("noadd"), noadd);
            insert.bindValue(QStringLiteral("rek"), account);
            // An invalid date is stored as NULL through an empty QVariant.
            insert.bindValue(QStringLiteral("tgl"), tgl.isValid() ? QVariant(tgl) : QVariant());
            insert.bindValue(QStringLiteral("kantor"), kodeKantor);
            insert.bindValue(QStringLiteral("nomor"), n);
            if (!insert.exec())
                throw zdb::DbError(insert.errorText());
            if (!c.commit())
                throw zdb::DbError(zdb::errorMessage(c.lastError()));
            return noadd;
        } catch (const zdb::DbError&) {
            // The server may already have ended the transaction, for instance after a deadlock, so
            // it is rolled back only if it is still open. Without the rollback the next attempt
            // could not start a transaction of its own.
            if (c.inTransaction())
                c.rollback();
            // The first and second failures go round the loop and read the tables afresh; the
            // third is passed to the caller. The retry is for every database error, not only for a
            // refused key, so a lasting fault is reported after three tries.
            if (attempt >= 3)
                throw;
        }
    }
}

// Prepares one addendum letter, from the ordinary list or the restructuring list. It gathers the
// loan, the loan it replaces and the addendum number into one row of Cds, plus memos and
// variables. With design set it leaves these in the design members and returns; otherwise it shows
// the preview. No choice in the list, or no such loan, ends it quietly.
void Tfr_CetakSPKTRZ::addendumLetter(bool ordinary, bool design)
{
    const QString account = no_rekening->text().trimmed();
    const int position = (ordinary ? cb_adendum_normal : cb_adendum)->currentIndex();
    const QVector<AddendumLetter>& letters = ordinary ? OrdinaryLetters() : RestructuringLetters();
    if (position < 0 || position >= letters.size())
        return;
    // Only the ordinary list has this case, and never in design mode, where the same letter is
    // filled like its neighbours, from the previous loan.
    const bool dueDateChange = ordinary && position == kDueDateChangePosition && !design;

    // One statement serves both the current loan and the previous one, so their columns can be
    // read by the same names. For loan type 730 the column jml_angsuran1 carries the grace period
    // instead, and the code below need not know the difference. Missing customer or occupation
    // rows give empty texts.
    const QString loanSql = StatementPrefix()
        + QStringLiteral("SELECT k.no_rekening, k.tujuan_usaha, k.no_rekening_old, k.jml_pinjaman, k.jml_angsuran, k.tgl_jatuh_tempo, "
                         "k.nasabah_id, IF(k.type_kredit='730', k.grace_period, k.jml_angsuran1) AS jml_angsuran1, k.tgl_realisasi, "
                         "k.kode_produk, k.kode_kantor, k.nama_pasangan, k.no_addendum_old, k.tgl_addendum_old, k.no_spk, "
                         "k.suku_bunga AS suku_bunga_per_tahun, k.provisi, IFNULL(n.nama_nasabah, '') AS nama_nasabah, "
                         "IFNULL(n.alamat, '') AS alamat, IFNULL(g.deskripsi_group1, '') AS pekerjaan "
                         "FROM %1.kredit k LEFT JOIN %1.nasabah n ON n.nasabah_id=k.nasabah_id "
                         "LEFT JOIN %1.css_kode_group1 g ON g.kode_group1=n.kode_group1 WHERE k.no_rekening=:rek")
              .arg(DbName);
    zdb::SqlQuery loan(MainConnection(), loanSql);
    loan.bindValue(QStringLiteral("rek"), account);
    loan.openOrThrow();
    if (loan.isEmpty())
        return;
    const QString oldAccount = loan.text(QStringLiteral("no_rekening_old")).trimmed();
    zdb::SqlQuery old(MainConnection(), loanSql);
    old.bindValue(QStringLiteral("rek"), oldAccount);
    // The query for the previous loan is opened only if the loan names one. hasOld therefore asks
    // isActive first: isEmpty has a meaning only for a query that was opened.
    if (!oldAccount.isEmpty())
        old.openOrThrow();
    const bool hasOld = old.isActive() && !old.isEmpty();

    // The due-date change: the letter is dated by the change.
    QDate tgl = loan.date(QStringLiteral("tgl_realisasi"));
    zdb::SqlQuery change(MainConnection(), StatementPrefix()
                                               + QStringLiteral("SELECT * FROM %1.history_perubahan_jt_tempo WHERE no_rekening=:rek "
                                                                "ORDER BY id LIMIT 1")
                                                     .arg(DbName));
    // Should the account have several recorded changes, the one with the lowest id is used. With
    // none, the letter keeps the disbursement date and its change fields stay empty.
    bool hasChange = false;
    if (dueDateChange) {
        change.bindValue(QStringLiteral("rek"), account);
        change.openOrThrow();
        hasChange = !change.isEmpty();
        if (hasChange)
            tgl = change.date(QStringLiteral("tgl"));
    }

    const QString initials = design && !ordinary ? GetParam(QStringLiteral("SETTING_NOADENDUM"), QStringLiteral("VXR"))
                                                 : QStringLiteral("VXR");
    // This happens in design mode as well: opening the designer on an account that has no number
    // yet stores one for it.
    const QString noadd = addendumNumber(account, loan.text(QStringLiteral("kode_produk")), loan.text(QStringLiteral("kode_kantor")),
                                         tgl, initials);

    // Sums principal and interest of an account's bills. The extra condition is pasted in as SQL,
    // so pass only text built in this code; the account itself is quoted. No matching bill gives
    // 0.
    auto billSum = [](const QString& rek, const QString& extra) {
        return Amount::fromText(GetSQLValue(QStringLiteral("SELECT IFNULL(SUM(pokok + bunga), 0) FROM %1.kretrans WHERE no_rekening=%2 "
                                                           "AND my_kode_trans='200'%3")
                                                .arg(DbName, QuotedStr(rek), extra)));
    };
    const int tenor = loan.integer(QStringLiteral("jml_angsuran"));
    const int grace = loan.integer(QStringLiteral("jml_angsuran1"));
    const int signatory = cb_tandatangan->currentIndex();

    // The row is collected by column name and turned into cells further down. A name left out
    // gives an empty cell, and a misspelled one is dropped without a message, so keys have to
    // match the columns declared in the constructor.
    QHash<QString, QVariant> row;
    row[QStringLiteral("noadd")] = noadd;
    row[QStringLiteral("hari")] = tgl.isValid() ? DayNameId(tgl) : QString();
    row[QStringLiteral("namapc")] = cb_tandatangan->currentText();
    row[QStringLiteral("jabatanpc")] = signatory >= 0 && signatory < Signatories.size() ? Signatories[signatory].title : QString();
    row[QStringLiteral("namanasabah")] = nm_nasabah->text();
    row[QStringLiteral("pekerjaannasabah")] = loan.text(QStringLiteral("pekerjaan"));
    row[QStringLiteral("alamatnasabah")] = loan.text(QStringLiteral("alamat"));
    const Amount plafond = loan.amount(QStringLiteral("jml_pinjaman"));
    if (dueDateChange) {
        // The "old" fields describe the loan before the change.
        row[QStringLiteral("jml_pinjaman_lama")] = qlonglong(plafond.wholePart());
        row[QStringLiteral("terbilang_jml_pinjaman_lama")] = RupiahWords(plafond);
        row[QStringLiteral("nospk_lama")] = loan.text(QStringLiteral("no_spk"));
        row[QStringLiteral("tgl_cair_lama")] = loan.date(QStringLiteral("tgl_realisasi"));
        row[QStringLiteral("tenor_lama")] = tenor;
        row[QStringLiteral("terbilang_tenor_lama")] = WholeNumberToWords(Amount::fromInt(tenor));
        row[QStringLiteral("jt_lama")] = hasChange ? QVariant(change.date(QStringLiteral("tgl_jatuh_tempo_lama"))) : QVariant();
        row[QStringLiteral("tagihan_angsuran_lama")] = 0;
        row[QStringLiteral("terbilang_tagihan_angsuran_lama")] = QStringLiteral("0");
        if (hasChange) {
            const Amount adm = change.amount(QStringLiteral("adm_lainnya"));
            const Amount running = change.amount(QStringLiteral("bunga_berjalan"));
            row[QStringLiteral("tgl_tagih_lama")] = change.integer(QStringLiteral("tgl_tagihan_lama"));
            row[QStringLiteral("tgl_tagih_baru")] = change.integer(QStringLiteral("tgl_tagihan_baru"));
            row[QStringLiteral("adm_lainnya")] = qlonglong(adm.wholePart());
            row[QStringLiteral("terbilang_adm_lainnya")] = WholeNumberToWords(adm);
            row[QStringLiteral("bunga_berjalan")] = qlonglong(running.wholePart());
            row[QStringLiteral("terbilang_bunga_berjalan")] = WholeNumberToWords(running);
        }
    } else if (hasOld) {
        const Amount oldPlafond = old.amount(QStringLiteral("jml_pinjaman"));
        const int oldTenor = old.integer(QStringLiteral("jml_angsuran"));
        row[QStringLiteral("jml_pinjaman_lama")] = qlonglong(oldPlafond.wholePart());
        row[QStringLiteral("terbilang_jml_pinjaman_lama")] = RupiahWords(oldPlafond);
        row[QStringLiteral("nospk_lama")] = old.text(QStringLiteral("no_spk"));
        row[QStringLiteral("tgl_cair_lama")] = old.date(QStringLiteral("tgl_realisasi"));
        row[QStringLiteral("tenor_lama")] = oldTenor;
        row[QStringLiteral("terbilang_tenor_lama")] = WholeNumberToWords(Amount::fromInt(oldTenor));
        row[QStringLiteral("jt_lama")] = old.date(QStringLiteral("tgl_jatuh_tempo"));
        if (ordinary) {
            const Amount oldBills = billSum(oldAccount, QString());
            row[QStringLiteral("tagihan_angsuran_lama")] = qlonglong(oldBills.wholePart());
            row[QStringLiteral("terbilang_tagihan_angsuran_lama")] = WholeNumberToWords(oldBills);
        }
    }
    row[QStringLiteral("jml_pinjaman_baru")] = qlonglong(plafond.wholePart());
    row[QStringLiteral("terbilang_jml_pinjaman_baru")] = RupiahWords(plafond);
    row[QStringLiteral("tenor_baru")] = tenor;
    row[QStringLiteral("terbilang_tenor_baru")] = WholeNumberToWords(Amount::fromInt(tenor));
    row[QStringLiteral("tgl_cair_baru")] = tgl;
    row[QStringLiteral("terbilang_tgl_cair_baru")] = DateInWords(tgl, design && !ordinary);
    row[QStringLiteral("jt_baru")] = loan.date(QStringLiteral("tgl_jatuh_tempo"));
    // The first instalment and the last one, taken by number. For 12 instalments the second call
    // sums the bills with angsuran_ke=12; it gives 0 if the schedule has no such number.
    row[QStringLiteral("jml_angsuran1")] = billSum(account, QStringLiteral(" AND angsuran_ke=1")).toSql(2);
    row[QStringLiteral("jml_angsuran2")] = billSum(account, QStringLiteral(" AND angsuran_ke=%1").arg(tenor)).toSql(2);
    // Two ranges of instalments split at the grace period: with 3 of 12 they are 1 to 3 and 4 to
    // 12. With no grace period the second range starts at 1 and covers the whole term.
    row[QStringLiteral("ang_ke_angsuran1_1")] = 1;
    row[QStringLiteral("ang_ke_angsuran1_2")] = grace;
    row[QStringLiteral("ang_ke_angsuran2_1")] = grace + 1;
    row[QStringLiteral("ang_ke_angsuran2_2")] = tenor;
    row[QStringLiteral("no_addendum_lama")] = loan.text(QStringLiteral("no_addendum_old"));
    const QDate tglAddOld = loan.date(QStringLiteral("tgl_addendum_old"));
    // When the loan has no earlier addendum date, today's date is used, so this column is never
    // empty.
    row[QStringLiteral("tgl_addendum_lama")] = tglAddOld.isValid() ? tglAddOld : QDate::currentDate();
    if (ordinary) {
        const Amount bills = billSum(account, QString());
        row[QStringLiteral("noaddLama")] = loan.text(QStringLiteral("no_addendum_old"));
        row[QStringLiteral("terbilangprovisi")] = WholeNumberToWords(loan.amount(QStringLiteral("provisi")));
        row[QStringLiteral("tagihan_angsuran_baru")] = qlonglong(bills.wholePart());
        row[QStringLiteral("terbilang_tagihan_angsuran_baru")] = WholeNumberToWords(bills);
    } else {
        // The old loan's arrears: its largest payment's principal and interest.
        const QString paid = QStringLiteral("FROM %1.kretrans WHERE no_rekening=%2 AND my_kode_trans='300'").arg(DbName, QuotedStr(oldAccount));
        row[QStringLiteral("tunggakanpokok")] = GetSQLValue(QStringLiteral("SELECT IFNULL(MAX(pokok), 0) ") + paid);
        row[QStringLiteral("tunggakanbunga")] = GetSQLValue(QStringLiteral("SELECT IFNULL(MAX(bunga), 0) ") + paid);
    }

    // The letter's template. "TOLu" is the programme's letter, for its
    // product only; chosen for another loan it shows the letter loaded last.
    QString templateName = letters[position].templateName;
    const bool tolu = !ordinary && position == kTOLuPosition;
    if (tolu && loan.text(QStringLiteral("kode_produk")).trimmed() == u"50") {
        row[QStringLiteral("tujuanpinjaman")] = loan.text(QStringLiteral("tujuan_usaha"));
    } else if (tolu) {
        // RptAdendum is used if no letter has been filled on this form yet. Otherwise the name
        // remembered below is taken, whether that letter was printed or only opened for design.
        templateName = lastAddendumTemplate_.isEmpty() ? QStringLiteral("RptAdendum") : lastAddendumTemplate_;
    } else {
        row[QStringLiteral("alamat_cab")] = GetSQLValue(QStringLiteral("SELECT alamat FROM %1.app_kode_kantor WHERE kode_cabang=%2 LIMIT 1")
                                                           .arg(DbName, QuotedStr(LoginKodeCabang)));
        row[QStringLiteral("domisili_hukum")] =
            GetSQLValue(QStringLiteral("SELECT domisili_hukum FROM %1.app_kode_kantor WHERE kode_cabang=%2 LIMIT 1")
                            .arg(DbName, QuotedStr(LoginKodeCabang)));
        row[QStringLiteral("tujuanpinjaman")] =
            GetSQLValue(QStringLiteral("SELECT IFNULL((SELECT r.nama FROM %1.slik_kredit s JOIN %1.slik_ref_jenis_penggunaan r "
                                       "ON r.kode=s.kode_jenis_penggunaan WHERE s.no_rekening=%2 LIMIT 1), '')")
                            .arg(DbName, QuotedStr(account)));
    }
    // Must be set after the choice above, which reads the previous value.
    lastAddendumTemplate_ = templateName;
    QVector<QVariant> cells;
    // Walks the columns in their declared order, so the cells line up with Cds whatever order the
    // row was filled in. A row is added for each letter, printed or designed, and stays in Cds
    // while the form is open.
    for (const zsheet::Column& col : Cds.columns)
        cells << row.value(col.name);
    Cds.addRow(cells);

    // Memos and variables.
    zdb::SqlQuery office(MainConnection(), StatementPrefix()
                                               + QStringLiteral("SELECT alamat, kota, telp, fax FROM %1.setup WHERE cabang_id=:kantor LIMIT 1")
                                                     .arg(DbName));
    office.bindValue(QStringLiteral("kantor"), LoginKodeKantor);
    office.openOrThrow();
    const QString alamatPT = office.isEmpty() ? QString()
                                              : office.text(QStringLiteral("alamat")) + u' ' + office.text(QStringLiteral("kota"))
            + QStringLiteral(" Telp.") + office.text(QStringLiteral("telp")) + QStringLiteral(" Fax.") + office.text(QStringLiteral("fax"));
    const QString namaPT = GetParam(QStringLiteral("APP_NAMA_LEMBAGA_PUSAT_SPK"), QString());
    // The keys are names of memo objects in the letter layouts, and SetReportMemo writes the text
    // into them. The company name and address each go to two memos.
    QHash<QString, QString> memos{
        {QStringLiteral("MemoCKota"), CompanyCity + QStringLiteral(" / ") + (tgl.isValid() ? LongDateId(tgl) : QString())},
        {QStringLiteral("MemoNamaTTDBPR"), cb_tandatangan->currentText()},
        {QStringLiteral("MemoTTDKepalaOperasional"), GetParam(QStringLiteral("NAMA_HEAD_OPS") + LoginKodeCabang, QString())},
        {QStringLiteral("MemoNamaDebitur"), nm_nasabah->text()},
        {QStringLiteral("MemoNamaPasangan"), loan.text(QStringLiteral("nama_pasangan"))},
        {QStringLiteral("MemoNamaPT"), namaPT},
        {QStringLiteral("MemoNamaPT2"), namaPT},
        {QStringLiteral("MemoAlamatPT"), alamatPT},
        {QStringLiteral("MemoAlamatPT2"), alamatPT}};
    QHash<QString, QVariant> variables;
    if (ordinary) {
        variables[QStringLiteral("cProvisi")] = loan.amount(QStringLiteral("provisi")).toSql(2);
        variables[QStringLiteral("cSukuBunga")] = loan.amount(QStringLiteral("suku_bunga_per_tahun")).toSql(2);
        // On a due-date change the rate before and after is the loan's own. Otherwise the previous
        // loan supplies the old rate, and without one the text is empty.
        variables[QStringLiteral("cSukuBungaLama")] =
            dueDateChange ? loan.amount(QStringLiteral("suku_bunga_per_tahun")).toSql(2)
                          : (hasOld ? old.amount(QStringLiteral("suku_bunga_per_tahun")).toSql(2) : QString());
        // These texts are for printing only; the designer's sample does without them.
        if (!design) {
            variables[QStringLiteral("cNamaPT")] = namaPT;
            memos[QStringLiteral("MemoTTDPT")] = namaPT;
            memos[QStringLiteral("MemoTTDJab")] = GetParam(QStringLiteral("JABATAN_PC") + LoginKodeCabang, QStringLiteral("Pimpinan Cabang"));
        }
    }

    const QString file = templateName + QStringLiteral(".zrpt");
    // Design mode ends here, before a report is loaded. The three members are overwritten by each
    // call, so after two letters they describe the second.
    if (design) {
        designFile_ = file;
        designVariables_ = variables;
        designMemos_ = memos;
        return;
    }
    // Memos are set on the loaded layout and variables passed as parameters, both before the
    // preview runs the report.
    zrep::ReportEngine engine = PrepareReport(file);
    for (auto it = memos.cbegin(); it != memos.cend(); ++it)
        SetReportMemo(engine, it.key(), it.value());
    for (auto it = variables.cbegin(); it != variables.cend(); ++it)
        engine.setParameter(it.key(), it.value());
    // The letter prints the row just appended.
    zsheet::DataTable letter;
    for (const zsheet::Column& col : Cds.columns)
        letter.addColumn(col.name, col.kind);
    letter.addRow(cells);
    engine.addDataset(QStringLiteral("dbRptAdendum"), letter);
    lastDocuments_ << PrintedDocument{templateName, engine};
    Tfr_FormPreview* preview = Tfr_FormPreview::Obtain();
    preview->setWindowTitle(QStringLiteral("Print Preview - ") + windowTitle());
    if (preview->RunReport(engine))
        preview->ShowModalPreview();
    delete preview;
}

// Fills the chosen letters in design mode and opens the designer on the result. If a letter is
// chosen in both lists, the ordinary one is filled last and is the one that opens.
void Tfr_CetakSPKTRZ::bt_DesignClick()
{
    try {
        // Cleared first so that an empty name afterwards reliably means that no letter was filled,
        // either because none is chosen or because the account has no loan row. The designer is
        // not opened then.
        designFile_.clear();
        if (cb_adendum->currentIndex() >= 0)
            addendumLetter(false, true);
        if (cb_adendum_normal->currentIndex() >= 0)
            addendumLetter(true, true);
        if (designFile_.isEmpty())
            return;
        // The designer opens on the last letter filled, with the rows, texts
        // and values of this screen as its sample.
        Tfr_ReportDesigner designer(designFile_, this);
        // The sample is the whole of Cds, including rows from letters made earlier on this form,
        // unlike printing, which uses one row. The designer is a local object, so ExecModal has to
        // return before it goes out of scope.
        designer.setSample({{QStringLiteral("dbRptAdendum"), Cds}}, designVariables_, designMemos_);
        ExecModal(designer);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    } catch (const zrep::ReportError& e) {
        ShowMsg(2, e.message());
    }
}
