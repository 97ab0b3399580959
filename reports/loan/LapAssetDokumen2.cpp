/*
 * Lists collateral packages with their documents through one SELECT whose filters each switch
 * themselves off at their "everything" value ('ALL', '*' or an unticked box). The declared inputs
 * supply most of the bound values. The expiry date is a widget the constructor adds by hand, so
 * gatherRun() passes it on as a given value, together with the texts for the title and the end
 * date. The same names tie the inputs, the binds in the SQL and the widget pointers together.
 */
#include "reports/loan/LapAssetDokumen2.h"

#include "core/DateUtils.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"

#include <QLabel>

using namespace zreport;

namespace {

// A date of a document as the description shows it: dd-mm-yyyy, "-" when missing.
QString documentDate(const char* column)
{
    // The %d, %m and %Y of the date format survive arg() because a place marker is a percent sign
    // followed by a digit. A missing date must become text, since one NULL would make the whole
    // CONCAT around it NULL.
    return QStringLiteral("IFNULL(DATE_FORMAT(jd.%1, '%d-%m-%Y'), '-')").arg(QString::fromLatin1(column));
}

// The document's one-line description: a certificate by the first of its
// SHM, SHGB and AJB numbers with its owner (an SHGB with its maturity), a
// vehicle title with its owner, route permit and expiry dates.
QString documentDescriptionSql()
{
    // Used by all three certificate cases; a missing owner becomes an empty text so that the
    // description does not turn NULL.
    const QString owner = QStringLiteral("IFNULL(jd.nama_pemilik_sertifikat, '')");
    // Decides twice in the vehicle text, for the permit number and for its expiry date. A NULL
    // sk_trayek counts as no permit and leaves both out.
    const QString permit = QStringLiteral("jd.sk_trayek = 'Y'");
    // With no_shm empty, no_shgb '123', owner 'A' and a maturity of 1 May 2030 the result is 'SHGB
    // : 123,an : A,Tgl.Exp : 01-05-2030'. A filled no_shm would win over it. Other kinds, and a
    // package without documents, give an empty text. All arguments go into one arg() call, which
    // does not search the inserted texts for markers again.
    return QStringLiteral(
               "CASE jd.jenis WHEN 'SERTIFIKAT' THEN CASE "
               "WHEN IFNULL(jd.no_shm, '') <> '' THEN CONCAT('SHM : ', jd.no_shm, ',an : ', %1) "
               "WHEN IFNULL(jd.no_shgb, '') <> '' THEN CONCAT('SHGB : ', jd.no_shgb, ',an : ', %1, ',Tgl.Exp : ', %2) "
               "ELSE CONCAT('AJB : ', IFNULL(jd.no_ajb, ''), ',an : ', %1) END "
               "WHEN 'BPKB' THEN CONCAT('BPKB : ', IFNULL(jd.nomor_bpkb, ''), ',an : ', IFNULL(jd.nama_bpkb, ''), "
               "IF(%3, CONCAT(',SK Trayek : ', IFNULL(jd.no_sk_trayek, '')), ''), ',Tgl.Exp Pajak : ', %4, "
               "',Tgl.Exp STNK : ', %5, IF(%3, CONCAT(',Tgl.Exp SK Trayek : ', %6), '')) "
               "ELSE '' END")
        .arg(owner, documentDate("tgl_jt_shgb"), permit, documentDate("tgl_expired_pajak"), documentDate("tgl_expired_stnk"),
             documentDate("tgl_expired_sk_trayek"));
}

// The packages registered up to tgl2 with their documents, the header's
// filters (kind, branch and office, status) and the documents' (holding
// office, storage centre, expiry) in one statement; a lent package shows
// its customer (the deposit's name and address) and its borrower apart.
QString documentRowsSql()
{
    // While a package is lent, jh.nama and jh.alamat belong to the borrower. The customer's name
    // then comes from the database function and the address from the 'MASUK' row of the history,
    // or from the header when there is none. For any other status the header names the customer
    // and the borrower columns stay empty.
    const QString lent = QStringLiteral("jh.`status` = 'PINJAM'");
    // A package without documents still gives one line through the LEFT JOIN, but a chosen holding
    // office or storage centre, or the expiry filter, drops it, because a comparison with NULL is
    // not true. One date is enough for the expiry filter: with 30 June as the limit, an STNK date
    // of 10 May keeps the document even if its other dates are missing. FIELD gives 0 for a status
    // outside its list, so such rows come first.
    return QStringLiteral(
               "SELECT DISTINCT jh.id, jh.nomor, jh.no_reff, jh.tgl, "
               "IF(%1, {DbName}.get_nama_nasabah_jaminan_pinjam(jh.no_reff), jh.nama) AS nama_nasabah, "
               "IF(%1, IFNULL(ji.alamat, jh.alamat), jh.alamat) AS alamat_nasabah, "
               "jh.kelurahan, jh.kecamatan, jh.kota, jh.propinsi, jh.kode_pos, jd.jenis, jh.roda_kendaraan, jh.`status`, "
               "jh.kontrak_status, LEFT(jh.ket, 250) AS ket, jh.no_rekening, jh.tgl_realisasi, jh.kode_kantor, "
               "jh.tgl_rencana_kembali, jd.nomor_bpkb, jd.nama_bpkb, jd.alamat_bpkb, jd.kota_bpkb, jd.no_polisi, jd.no_shm, "
               "jd.no_shgb, jd.no_ajb, IF(%1, IFNULL(jh.nama, ''), '') AS nama_peminjam, IF(%1, jh.alamat, '') AS alamat_peminjam, "
               "LEFT(%2, 300) AS deskripsi_ringkas, jd.sk_trayek, jd.no_sk_trayek, jd.tgl_expired_sk_trayek, jd.tgl_expired_pajak, "
               "jd.tgl_expired_stnk, jd.tgl_jt_shgb, LEFT(kk1.nama_kantor, 50) AS nama_kantor, jd.kode_kantor_lokasi_jaminan, "
               "LEFT(kk2.nama_kantor, 50) AS nama_kantor_lokasi_jaminan, jd.agunan_id, jd.lokasi_penyimpanan "
               "FROM {DbName}.jaminan_header jh "
               "LEFT JOIN {DbName}.app_kode_kantor kk1 ON kk1.kode_kantor = jh.kode_kantor "
               "LEFT JOIN {DbName}.jaminan_history ji ON ji.nomor = jh.nomor AND ji.no_reff = jh.no_reff AND ji.`status` = 'MASUK' "
               "LEFT JOIN {DbName}.jaminan_dokument jd ON jd.no_reff = jh.no_reff "
               "LEFT JOIN {DbName}.app_kode_kantor kk2 ON kk2.kode_kantor = jd.kode_kantor_lokasi_jaminan "
               "WHERE jh.tgl <= :tgl2 AND (:jenis = 'ALL' OR jh.jenis_jaminan = :jenis) {office} "
               "AND (:status = 'ALL' OR jh.`status` = :status) "
               "AND (:cb_kantor_lokasi_jaminan = '*' OR jd.kode_kantor_lokasi_jaminan = :cb_kantor_lokasi_jaminan) "
               "AND (:cb_kantor_lokasi_penyimpanan = '*' OR jd.lokasi_penyimpanan = :cb_kantor_lokasi_penyimpanan) "
               "AND (:flg_expired <> '1' OR jd.tgl_expired_sk_trayek <= :tgl_expired OR jd.tgl_expired_pajak <= :tgl_expired "
               "OR jd.tgl_expired_stnk <= :tgl_expired OR jd.tgl_jt_shgb <= :tgl_expired) "
               // The custody states in their order, then the holding office and the date.
               "ORDER BY FIELD(jh.`status`, 'MASUK', 'KELUAR', 'PINJAM', 'KEMBALI', 'WAITING', 'IN TRANSIT'), "
               "jd.kode_kantor_lokasi_jaminan, jh.tgl, jh.id, jd.id")
        .arg(lent, documentDescriptionSql());
}

// The first item becomes the default, so the list must not be empty: front() needs an element.
ReportInput documentChoice(const char* name, const QString& caption, const QStringList& items)
{
    ReportInput in;
    in.kind = ReportInput::Kind::Choice;
    in.name = QString::fromLatin1(name);
    in.caption = caption;
    in.choices = items;
    in.defaultValue = items.front();
    return in;
}

// An office or storage list headed by "* - Konsolidasi", read when the
// screen opens.
ReportInput documentOfficeList(const char* name, const QString& caption, const QString& sql)
{
    // The heading is shown as "* - Konsolidasi" but stands for the value "*", which is what the
    // SQL compares with. The query supplies a code first and its text second, and the filter needs
    // the code.
    ReportInput in = documentChoice(name, caption, {QStringLiteral("* - Konsolidasi")});
    in.values = {QStringLiteral("*")};
    in.choicesSql = sql;
    return in;
}

}  // namespace

// Built once, on the first call, and shared by every opening of the screen; whatever differs from
// print to print arrives through inputs and given values.
const ReportDeclaration& Tfr_LapAssetDokumen2::Declaration()
{
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LapAssetDokumen2");
        c.caption = QStringLiteral("Laporan Asset Dokumen");
        c.office = OfficeShape::A;
        // Every branch and office for every user.
        c.narrowOffices = false;
        c.star = StarMeans::WholeBank;
        c.dates = DateMode::Period;
        // The statement compares jh.tgl with :tgl2 only, so the start date plays no part and stays
        // locked.
        c.tgl1Enabled = false;
        c.outputs = Output::SharedPreview;
        c.escAsks = true;
        c.noDataText = QStringLiteral("Data Masih Kosong !");
        ReportInput expired;
        expired.kind = ReportInput::Kind::Check;
        expired.name = QStringLiteral("flg_expired");
        expired.caption = QStringLiteral("Filter Jaminan Expired");
        // Unticked is '0'; the statement tests for '1', and tgl_expired starts disabled to match
        // this default.
        expired.defaultValue = QStringLiteral("0");
        // Each name is also a bind in documentRowsSql() and the key the constructor looks up, so a
        // rename has to be made in all three places.
        d.inputs = {
            documentChoice("jenis", QStringLiteral("Jenis Asset"), {QStringLiteral("ALL"), QStringLiteral("BPKB"), QStringLiteral("SERTIFIKAT")}),
            documentChoice("status", QStringLiteral("Status"),
                   {QStringLiteral("ALL"), QStringLiteral("MASUK"), QStringLiteral("KELUAR"), QStringLiteral("PINJAM"),
                    QStringLiteral("WAITING"), QStringLiteral("IN TRANSIT")}),
            documentOfficeList("cb_kantor_lokasi_jaminan", QStringLiteral("Lokasi Jaminan"),
                       QStringLiteral("SELECT kode_kantor, CONCAT(kode_kantor, ' - ', IFNULL(nama_area_kerja, '')) "
                                      "FROM {DbName}.app_kode_kantor ORDER BY kode_kantor")),
            // The "*" row stands on its own: no storage centre has to exist for it.
            documentOfficeList("cb_kantor_lokasi_penyimpanan", QStringLiteral("Lokasi Penyimpanan"),
                       QStringLiteral("SELECT kode_beluta, CONCAT(kode_beluta, ' - ', nama_beluta) FROM {DbName}.kre_kode_beluta "
                                      "ORDER BY kode_beluta")),
            expired,
        };
        // {given:expired} brings its own leading comma and is empty while the filter is off, so
        // the title then simply ends with the location.
        d.title = QStringLiteral("Jenis : {input:jenis}, Cabang : {office}, Area Kerja : {area}, Status : {input:status}, "
                                 "Lokasi Jaminan : {shown:cb_kantor_lokasi_jaminan}{given:expired}");
        d.period = QStringLiteral(" s/d ");
        // The period text above holds only the separator; the end date reaches the template
        // through this parameter, with the text gatherRun() prepares.
        d.parameters = {{QStringLiteral("tgl2"), QStringLiteral("{given:tgl2_text}")}};
        // jh is the package header in documentRowsSql(), so {office} filters by the package's own
        // office and not by the one that holds the document.
        d.officeColumn = QStringLiteral("jh.kode_kantor");
        d.steps = {{QStringLiteral("main"), documentRowsSql()}};
        d.templateFile = QStringLiteral("RptLapAsetDokumen.zrpt");
        d.dataset = QStringLiteral("RvLapRekapAssetDokumen");
        return d;
    }();
    return d;
}

Tfr_LapAssetDokumen2::Tfr_LapAssetDokumen2(QWidget* parent) : Tfr_DeclaredReport(Declaration(), parent)
{
    // These lookups depend on the base constructor having created the declared inputs.
    jenis = qobject_cast<QComboBox*>(input(QStringLiteral("jenis")));
    status = qobject_cast<QComboBox*>(input(QStringLiteral("status")));
    cb_kantor_lokasi_jaminan = qobject_cast<QComboBox*>(input(QStringLiteral("cb_kantor_lokasi_jaminan")));
    cb_kantor_lokasi_penyimpanan = qobject_cast<QComboBox*>(input(QStringLiteral("cb_kantor_lokasi_penyimpanan")));
    flg_expired = qobject_cast<QCheckBox*>(input(QStringLiteral("flg_expired")));
    // Not a declared input, hence the widget is created, placed in the filter grid and read by
    // this class itself.
    tgl_expired = new QDateEdit(SystemDate, this);
    tgl_expired->setObjectName(QStringLiteral("tgl_expired"));
    tgl_expired->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    tgl_expired->setCalendarPopup(true);
    tgl_expired->setEnabled(false);
    const int row = nextFilterRow();
    filterGrid()->addWidget(new QLabel(QStringLiteral("Per Tanggal"), this), row, 0);
    filterGrid()->addWidget(tgl_expired, row, 1, Qt::AlignLeft);
    // The slot uses both flg_expired and tgl_expired, so it is connected only after both are set.
    connect(flg_expired, &QCheckBox::toggled, this, &Tfr_LapAssetDokumen2::flg_expiredClick);
    resize(640, 520);
    fr_LapAssetDokumen2 = this;
}

Tfr_LapAssetDokumen2::~Tfr_LapAssetDokumen2()
{
    // Clears the global only while it still points here; a screen opened later keeps its own
    // entry.
    if (fr_LapAssetDokumen2 == this)
        fr_LapAssetDokumen2 = nullptr;
}

// The date can be edited only while its filter is on; switching the filter off keeps the date
// chosen.
void Tfr_LapAssetDokumen2::flg_expiredClick() { tgl_expired->setEnabled(flg_expired->isChecked()); }

std::optional<ReportRun> Tfr_LapAssetDokumen2::gatherRun(Output output)
{
    // The expiry date: bound as :tgl_expired, worded in the title while the
    // filter is on.
    const QDate expiry = tgl_expired->date();
    // For 5 March 2024 the printed text is "05/03/2024", whereas the expiry date below is bound in
    // ISO form, as "2024-03-05", so that SQL can compare it. All three values must be set before
    // the base call gathers the run.
    setGivenValue(QStringLiteral("tgl2_text"), tgl2->date().toString(QStringLiteral("dd/MM/yyyy")));
    // Passed even with the filter off, since the statement names :tgl_expired in any case; its
    // test of :flg_expired then makes the date irrelevant.
    setGivenValue(QStringLiteral("tgl_expired"), expiry.toString(Qt::ISODate));
    // Written at every print, empty when the filter is off, so that the words of an earlier print
    // do not linger in the title.
    setGivenValue(QStringLiteral("expired"),
                  flg_expired->isChecked() ? QStringLiteral(", Expired Per : ") + LongDateId(expiry) : QString());
    return Tfr_DeclaredReport::gatherRun(output);
}

zsheet::DataTable Tfr_LapAssetDokumen2::MyQRekapAssetDokumen() const
{
    // Empty until a print has run, when lastRun() is still null.
    return lastRun() ? lastRun()->rows : zsheet::DataTable();
}
