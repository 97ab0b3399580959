/*
 * Lists the disbursed loans of one office and prints a data sheet for the loan chosen. Every
 * search, whether it comes from activation, the button, typing or a new office, goes through
 * applySearch, which fills the macros and bindings of MyQDataNasabahKredit; Refresh merely reopens
 * that query as last filled. The grid shows the same query, and printing takes the account number
 * from it and hands it to the declaration built by CustomerSheetPrint. The row limit is set once
 * in the constructor and stays in force for later searches.
 */
#include "reports/loan/DataNasabahCair.h"

#include "core/Messages.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "core/pickers/TemplateMasterData5.h"
#include "platform/grid/GridSql.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The customer's address: street, village, district and regency, the empty
// ones left out.
const QString kCustomerAddress = QStringLiteral(
    "CONCAT_WS(', ', nasabah.alamat, nasabah.desa, nasabah.kecamatan, "
    "(SELECT dt.deskripsi_kode_dati FROM %1.css_kode_dati dt WHERE dt.kode_dati = nasabah.kota_kab LIMIT 1))");

// The five collateral slots' columns: slot 1 under the record's names, the
// others with "_1" to "_4" after them.
QString slotColumns()
{
    static const char* const kColumns[] = {
        "AGUNAN_ID", "DESKRIPSI_RINGKAS", "TANAH_NO_SHM", "TANAH_NO_SHGB", "TANAH_NO_AJB", "TANAH_TGL_SERTIFIKAT",
        "TANAH_NO_SURAT_UKUR", "TANAH_LUAS_TANAH", "TANAH_NAMA_PEMILIK", "TANAH_DESA", "TANAH_KELURAHAN", "TANAH_KECAMATAN",
        "tanah_kabupaten", "KEND_JENIS_KENDARAAN", "kend_jumlah_roda", "kend_merk", "KEND_TAHUN_PEMBUATAN", "kend_no_polisi",
        "KEND_NO_RANGKA", "kend_no_mesin", "KEND_NO_BPKB", "kend_warna", "KEND_ATAS_NAMA", "alamat_pemilik", "KEND_ALAMAT"};
    QStringList out;
    // The slot number fills %1 first, then the two-text arg fills %2 and %3. Slot 1 gives
    // "KA1.kend_merk AS kend_merk", slot 3 gives "KA3.kend_merk AS kend_merk_2". The KA aliases
    // must match the joins that CustomerSheetPrint builds over the same 1 to 5.
    for (int n = 1; n <= 5; ++n)
        for (const char* c : kColumns)
            out << QStringLiteral("KA%1.%2 AS %2%3").arg(n).arg(QString::fromLatin1(c), n == 1 ? QString() : QStringLiteral("_%1").arg(n - 1));
    return out.join(QStringLiteral(", "));
}

}  // namespace

const ReportDeclaration& CustomerSheetPrint()
{
    // Built on the first call and kept until the program ends, so the reference returned stays
    // valid. {DbName} stays in the text as a placeholder and is not filled here.
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_DataNasabahCair");
        c.caption = QStringLiteral("Data Nasabah Kredit");
        c.outputs = Output::SharedPreview;
        // An empty choice prints an empty sheet, as the list stands.
        c.printEmpty = true;
        QString joins;
        // Each join ends in a space because the statement puts %4 directly before WHERE. LEFT JOIN
        // keeps the sheet when slots are unused: a loan with two collaterals in slots 1 and 2 has
        // NULL in the columns of KA3 to KA5.
        for (int n = 1; n <= 5; ++n)
            joins += QStringLiteral("LEFT JOIN {DbName}.kre_agunan KA%1 ON KA%1.agunan_id = kredit.agunan_id%1 ").arg(n);
        const QString binding = QStringLiteral("{DbName}.get_nilai_ikatan_hukum(kredit.no_rekening)");
        // The code-100 test in WHERE drops loans without such a transaction, despite the LEFT
        // JOINs. The binding value serves both as the collateral value and as the divisor:
        // 50,000,000 lent against 80,000,000 gives 62.50. Dana_Cair subtracts the fees held on the
        // loan row, so 50,000,000 with fees of 500,000, 300,000 and 200,000 gives 49,000,000. One
        // arg call puts in all four texts, so none of them is searched for place markers meant for
        // another.
        d.steps = {{QStringLiteral("main"),
                    QStringLiteral(
                        "SELECT kredit.tgl_realisasi, kredit.nasabah_id, nasabah.nama_nasabah, nasabah.nasabah_id_old, "
                        "kre_kode_group2.deskripsi_group2, kredit.penjamin, kredit.pekerjaan_penjamin, kredit.alamat_penjamin, "
                        "kredit.no_rekening, kredit.tujuan_usaha, kredit.nama_pasangan, kredit.status_pasangan, kredit.pekerjaan_pasangan, "
                        "{DbName}.get_ang_1(kredit.no_rekening) AS jumlah_ags, %1 AS nilai_taksasi_agunan, kredit.JML_PINJAMAN, "
                        // No binding value: no ratio.
                        "ROUND((kredit.JML_PINJAMAN / NULLIF(%1, 0)) * 100, 2) AS rasio_ntf, "
                        "kretrans.provisi, kretrans.ADM_LAINNYA, kretrans.NOTARIEL, kredit.jml_angsuran AS tenor, "
                        "ROUND(kredit.JML_PINJAMAN - (kredit.provisi + kredit.adm_lainnya + kredit.notariel)) AS Dana_Cair, "
                        "kredit.jenis_agunan, kredit.IKATAN_AGUNAN, kredit.kuantum_agunan, %2 AS alamat, nasabah.TELPON, "
                        "nasabah.TEMPATLAHIR, nasabah.TGLLAHIR, IF(nasabah.JENIS_KELAMIN = 'P', 'Perempuan', 'Laki Laki') AS JENIS_KELAMIN, "
                        "nasabah.kode_agama, REPLACE(nasabah.ALAMAT_KTP, '\\r\\n', ', ') AS ALAMAT_KTP, nasabah.KETERANGAN, nasabah.NO_ID, "
                        "nasabah.NAMA_IBU_KANDUNG, nasabah.STATUS_MARITAL, nasabah.nama_suami_or_istri, %3, kretrans.kretrans_id "
                        "FROM {DbName}.nasabah LEFT JOIN {DbName}.kredit ON kredit.nasabah_id = nasabah.nasabah_id "
                        "LEFT JOIN {DbName}.kre_kode_group2 ON kre_kode_group2.kode_group2 = kredit.kode_group2 "
                        "LEFT JOIN {DbName}.kretrans_berlaku kretrans ON kretrans.no_rekening = kredit.no_rekening %4"
                        "WHERE kretrans.my_kode_trans = '100' AND kretrans.no_rekening = :no_rekening ORDER BY kretrans.kretrans_id")
                        .arg(binding, QString(kCustomerAddress).arg(QStringLiteral("{DbName}")), slotColumns(), joins)}};
        d.templateFile = QStringLiteral("WuxoQLN_Form_Data_Nasabah.zrpt");
        d.dataset = QStringLiteral("Rvdatanasabah");
        return d;
    }();
    return d;
}

Tfr_DataNasabahCair::Tfr_DataNasabahCair(QWidget* parent) : Tfr_template(parent), MyQDataNasabahKredit(MainConnection())
{
    setObjectName(QStringLiteral("fr_DataNasabahCair"));
    setWindowTitle(QStringLiteral("Data Nasabah Kredit"));
    setSizeGripEnabled(true);
    // The & names are macros filled later: LIMIT at the end of this constructor, WHERE, GROUP and
    // ORDER in applySearch. The address gets its database name first and then goes in whole as %1.
    MyQDataNasabahKredit.setSql(
        QStringLiteral("SELECT kredit.nasabah_id, kredit.no_rekening, nasabah.nama_nasabah, %1 AS alamat, kredit.tgl_realisasi, "
                       "kredit.jml_pinjaman FROM %2.nasabah LEFT JOIN %2.kredit ON kredit.nasabah_id = nasabah.nasabah_id "
                       "LEFT JOIN %2.kretrans ON kredit.no_rekening = kretrans.no_rekening &WHERE &GROUP &HAVING &ORDER &LIMIT")
            .arg(QString(kCustomerAddress).arg(DbName), DbName));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    bt_search = ScreenButton(this, "bt_search", QStringLiteral("Go"));
    kodekantor = new QLineEdit(this);
    kodekantor->setObjectName(QStringLiteral("kodekantor"));
    kodekantor->setReadOnly(true);
    kodekantor->setMaximumWidth(60);
    deskripsi = new QLineEdit(this);
    deskripsi->setObjectName(QStringLiteral("deskripsi"));
    deskripsi->setReadOnly(true);
    bt_SearchKantor = ScreenButton(this, "bt_SearchKantor", QStringLiteral("..."));
    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQDataNasabahKredit);
    DBGrid1->setColumns({{QStringLiteral("no_rekening"), QStringLiteral("No Rekening")},
                         {QStringLiteral("nama_nasabah"), QStringLiteral("Nama Nasabah")},
                         {QStringLiteral("alamat"), QStringLiteral("Alamat")},
                         {QStringLiteral("tgl_realisasi"), QStringLiteral("Tgl Realisasi")},
                         {QStringLiteral("jml_pinjaman"), QStringLiteral("Jumlah Pinjaman"), zgrid::CellFormat::Amount}});
    DBGrid1->setSearchBox(Edit1, zgrid::DataGrid::Typing::Append, QStringLiteral(" -."));
    ApplySessionLook(DBGrid1);
    btnrefresh = ScreenButton(this, "btnrefresh", QStringLiteral("Refresh"));
    btncetak = ScreenButton(this, "btncetak", QStringLiteral("Print"));
    btncancel = ScreenButton(this, "btncancel", QStringLiteral("Close"));
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Search"), this));
    top->addWidget(Edit1, 1);
    top->addWidget(bt_search);
    top->addWidget(new QLabel(QStringLiteral("Kode Kantor"), this));
    top->addWidget(kodekantor);
    top->addWidget(bt_SearchKantor);
    top->addWidget(deskripsi, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(ButtonRow({btnrefresh, btncetak, btncancel}));
    resize(1000, 520);
    bt_search->setDefault(true);
    connect(bt_search, &QPushButton::clicked, this, &Tfr_DataNasabahCair::bt_searchClick);
    connect(Edit1, &QLineEdit::textChanged, this, &Tfr_DataNasabahCair::Edit1Change);
    connect(btnrefresh, &QPushButton::clicked, this, &Tfr_DataNasabahCair::btnrefreshClick);
    connect(btncetak, &QPushButton::clicked, this, &Tfr_DataNasabahCair::btncetakClick);
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, &Tfr_DataNasabahCair::btncetakClick);
    connect(btncancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(bt_SearchKantor, &QPushButton::clicked, this, &Tfr_DataNasabahCair::bt_SearchKantorClick);
    // What follows needs the database. Without a connection the dialog still exists with its
    // buttons connected, but the office stays blank, no limit is set and fr_DataNasabahCair keeps
    // its former value.
    if (!MainConnectionUp()) {
        ShowMsg(1, QStringLiteral("Koneksi dengan Database Server Gagal, Hubungi Bagian IT !"));
        return;
    }
    kodekantor->setText(LoginKodeKantor);
    deskripsi->setText(LookupText(QStringLiteral("app_kode_kantor"), QStringLiteral("kode_kantor"), LoginKodeKantor,
                                  QStringLiteral("nama_kantor")));
    MyQDataNasabahKredit.setMacro(QStringLiteral("LIMIT"), MaxLimitClause());
    fr_DataNasabahCair = this;
}

Tfr_DataNasabahCair::~Tfr_DataNasabahCair()
{
    // If a second dialog was created after this one, the pointer names that one and must survive
    // the end of this one.
    if (fr_DataNasabahCair == this)
        fr_DataNasabahCair = nullptr;
}

// The search follows the base's own activation, so the list is filled before the user types; with
// Edit1 empty it shows the office's loans up to the row limit.
void Tfr_DataNasabahCair::FormActivate()
{
    Tfr_template::FormActivate();
    bt_searchClick();
}

void Tfr_DataNasabahCair::applySearch(const QString& office, const QString& text)
{
    zdb::SqlQuery& q = MyQDataNasabahKredit;
    // The text bindings exist only when a text is given, so those of the former search must go
    // before a search by office alone.
    q.clearBindings();
    q.bindValue(QStringLiteral("kantor"), office);
    // These conditions on kretrans and kredit also drop customers without a loan and loans without
    // a transaction of either code, which the LEFT JOINs alone would keep.
    QString where = QStringLiteral("WHERE kretrans.my_kode_trans IN (100,300) AND kredit.kode_kantor = :kantor");
    if (!text.isEmpty()) {
        // The account starts with the text, or the name holds it; a "%" or
        // "_" typed is looked for as itself.
        where += QStringLiteral(" AND (kretrans.no_rekening LIKE :awal OR nasabah.nama_nasabah LIKE :cari)");
        // The closing "%" is added after the typed text is made literal, or it would lose its
        // meaning as a wildcard. Typing "12" finds accounts that begin with 12 and names that
        // contain 12.
        q.bindValue(QStringLiteral("awal"), zgrid::likeLiteral(text) + u'%');
        q.bindValue(QStringLiteral("cari"), zgrid::likePattern(text, zgrid::LikeMatch::ContainsLiteral));
    }
    q.setMacro(QStringLiteral("WHERE"), where);
    // The join gives a row per transaction; grouping folds them, so a loan with two code-100 rows
    // and one code-300 row is listed once.
    q.setMacro(QStringLiteral("GROUP"), QStringLiteral("GROUP BY kredit.no_rekening"));
    q.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY no_rekening"));
    if (!q.open())
        ShowMsg(2, q.errorText());
}

void Tfr_DataNasabahCair::bt_searchClick() { applySearch(kodekantor->text(), Edit1->text().trimmed()); }

void Tfr_DataNasabahCair::Edit1Change()
{
    // Below two characters the list stays as it is: "B" or " B " does nothing, "Bu" searches, and
    // emptying the box keeps the last result until the Go button is pressed.
    if (Edit1->text().trimmed().size() >= 2)
        bt_searchClick();
}

// Reruns the statement with the macros and bindings of the last applySearch, so a single character
// typed since then has no effect on it.
void Tfr_DataNasabahCair::btnrefreshClick()
{
    if (!MyQDataNasabahKredit.open())
        ShowMsg(2, MyQDataNasabahKredit.errorText());
}

// Also reached by a double click in the grid. The grid only tells whether a row is current; the
// account comes from the query's field, and without a row an empty account is passed on.
void Tfr_DataNasabahCair::btncetakClick()
{
    const QString account = DBGrid1->currentRow() >= 0 ? MyQDataNasabahKredit.text(QStringLiteral("no_rekening")) : QString();
    PrintDeclared(this, CustomerSheetPrint(), {{QStringLiteral("no_rekening"), account}});
}

void Tfr_DataNasabahCair::bt_SearchKantorClick()
{
    // The unique_ptr deletes the picker when this method returns, which also takes it off the
    // parent's child list, so the dialog doesn't delete it again.
    auto picker = std::make_unique<Tfr_TemplateMasterData5>(this);
    picker->setWindowTitle(QStringLiteral("Data Master ") + QStringLiteral("Kantor"));
    picker->bt_tambah->hide();
    picker->bt_edit->hide();
    picker->bt_pilih->show();
    picker->chk_filter_aktif->setChecked(false);
    // The Pick5 values are shared variables that outlive this call, so all five are set anew,
    // Pick5Where included, before the picker runs.
    Pick5Table = DbName + QStringLiteral(".app_kode_kantor");
    Pick5KeyField = QStringLiteral("kode_kantor");
    Pick5NameField = QStringLiteral("nama_kantor");
    Pick5Caption = QStringLiteral("Nama Kantor");
    // Administrators and members of the listed groups may pick from all offices; others get only
    // those carrying the branch code of their own login.
    Pick5Where = IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, QStringLiteral("IT;ACCOUNTING;PUSAT;ADMIN SISTEM"))
                     ? QString()
                     : QStringLiteral("WHERE kode_cabang=") + QuotedStr(LoginKodeCabang);
    // Cleared first, so that a 2 found after the modal run can only mean a row was taken in this
    // run; anything else leaves the office as it was.
    picker->setTag(0);
    ExecModal(*picker);
    if (picker->Tag() != 2)
        return;
    deskripsi->setText(picker->MyQMasterData.text(QStringLiteral("nama")));
    kodekantor->setText(picker->MyQMasterData.text(QStringLiteral("kode")));
    // The office box has no change handler, so the list must be searched again here to match the
    // new office.
    bt_searchClick();
}
