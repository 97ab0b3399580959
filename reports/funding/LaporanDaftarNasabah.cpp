/*
 * Lists customers who hold an account in the chosen modules on one date, in two forms: an internal
 * list and a shorter record with its own column names. The work is done in steps on one database
 * session: a user variable is set, a temporary table of customer ids is filled, and the final
 * query joins that table to the customer data. The inputs choose the modules, the customer
 * conditions, the list form and the sort; the form is tested in one place so that query and
 * template agree. The constructor replaces some declared defaults with values of the business
 * date, and printKey() states what a print is counted under.
 */
#include "reports/funding/LaporanDaftarNasabah.h"

#include "core/DateUtils.h"
#include "core/WuxosoftVAR.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

using namespace zreport;

namespace {

// Display texts only. The query receives the month number, which the declaration assigns to each
// entry.
const QStringList kMonths{QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"), QStringLiteral("Apr"),
                          QStringLiteral("Mei"), QStringLiteral("Jun"), QStringLiteral("Jul"), QStringLiteral("Ags"),
                          QStringLiteral("Sep"), QStringLiteral("Okt"), QStringLiteral("Nov"), QStringLiteral("Des")};
// SEMUA is the value the query tests to switch the religion condition off, so it must stay spelled
// as it is there. The other entries are compared with kode_agama as they stand.
const QStringList kReligions{QStringLiteral("SEMUA"), QStringLiteral("ISLAM"), QStringLiteral("KATHOLIK"), QStringLiteral("KRISTEN"),
                             QStringLiteral("HINDU"), QStringLiteral("BUDHA"), QStringLiteral("LAIN2 KEPERCAYAAN")};

// The customers with an account in the chosen listings of the date: the
// savings and deposit snapshots, and the loans of the loan listing at
// @pv_per_tgl (running at the date, neither written off nor foreclosed).
// The layout print takes only verified loans; the snapshots hold verified
// accounts only.
QString customerKeys(bool verifiedLoans)
{
    // An unticked module makes its part of the union return nothing, and with all three unticked
    // the table is empty and so is the list. DISTINCT is needed because nasabah_id is the primary
    // key: a customer with savings and a loan would otherwise be inserted twice and fail. A loan
    // paid off on the report date itself is out: for 30 June, tgl_lunas 30 June is excluded and 1
    // July is included, and 1899-12-30 counts as not paid off.
    return QStringLiteral(
               "CREATE TEMPORARY TABLE nsa_id (nasabah_id VARCHAR(30) NOT NULL PRIMARY KEY) ENGINE=InnoDB AS "
               "SELECT DISTINCT x.nasabah_id FROM ("
               "SELECT t.nasabah_id FROM {DbName}.tab_nominatif t WHERE :chk_tabungan = '1' AND t.tgl_laporan = :tgl1 "
               "{office:t.kode_kantor} "
               "UNION ALL SELECT d.nasabah_id FROM {DbName}.dep_nominatif d WHERE :chk_deposito = '1' AND d.tgl_laporan = :tgl1 "
               "{office:d.kode_kantor} "
               "UNION ALL SELECT k.nasabah_id FROM {DbName}.view_report_kre_nominatif k WHERE :chk_kredit = '1' "
               "AND k.tgl_realisasi <= :tgl1 AND (k.tgl_lunas = '1899-12-30' OR k.tgl_lunas > :tgl1) AND k.debius = 0 AND k.ayda = 0%1 "
               "{office:k.kode_kantor}) x")
        .arg(verifiedLoans ? QStringLiteral(" AND k.verifikasi = 1") : QString());
}

// Birthday, age (whole years from year and month at the business date,
// days ignored), religion, and always a verified customer.
const QString kCustomerConditions = QStringLiteral(
    "WHERE ns.verifikasi = '1' "
    "AND (:chk_tgl_lahir = '0' OR (DAY(ns.tgllahir) BETWEEN :tgl_lahir1 AND :tgl_lahir2 AND MONTH(ns.tgllahir) = :cb_bulan)) "
    "AND (:chk_umur = '0' OR PERIOD_DIFF(DATE_FORMAT(:today, '%Y%m'), DATE_FORMAT(ns.tgllahir, '%Y%m')) DIV 12 BETWEEN :umur1 AND :umur2) "
    "AND (:cb_agama = 'SEMUA' OR ns.kode_agama = :cb_agama) ");

// The age column uses the same formula as the age condition, so the printed age agrees with the
// filter. At a business date in March 2024, a birth in November 2006 is 208 months back, and 208
// DIV 12 gives 17.
QString internalList()
{
    // Both arguments go in with one arg() call, so text inside the conditions is not searched for
    // markers again. %2 becomes {order}, which the declaration replaces once the sort is known.
    return QStringLiteral(
               "SELECT ns.nasabah_id, ns.nama_nasabah, ns.nama_nasabah_sid, ns.nama_alias, ns.alamat, ns.alamat_ktp, "
               "ns.alamat_tagih AS alamat_surat, ns.alamat_perusahaan AS alamat_kerja, ns.desa, ns.kecamatan, ns.kota_kab, "
               "dt.deskripsi_kode_dati AS nama_kab, ns.propinsi, pv.nama_provinsi AS nama_propinsi, ns.kodepos, ns.telpon, ns.hp, "
               "ns.tgl_register, ns.jenis_kelamin, ns.tempatlahir, ns.tgllahir, ns.din, ns.jenis_id, id.nama_identitas, ns.no_id, "
               "ns.kode_agama, ns.nama_ibu_kandung, ns.npwp, ns.kode_kantor, kk.nama_kantor, "
               "PERIOD_DIFF(DATE_FORMAT(:today, '%Y%m'), DATE_FORMAT(ns.tgllahir, '%Y%m')) DIV 12 AS umur, "
               "ns.nama_suami_atau_istri AS nama_pasangan, ns.no_identitas_suami_atau_istri AS no_id_pasangan, "
               "ns.tgl_lahir_suami_atau_istri AS tgl_lahir_pasangan, ns.tgl_pernikahan_suami_atau_istri AS tgl_pernikahan_pasangan "
               "FROM nsa_id bb JOIN {DbName}.nasabah ns ON ns.nasabah_id = bb.nasabah_id "
               "LEFT JOIN {DbName}.app_kode_kantor kk ON kk.kode_kantor = ns.kode_kantor "
               "LEFT JOIN {DbName}.css_kode_propvinsi pv ON pv.kode_provinsi = ns.propinsi "
               "LEFT JOIN {DbName}.css_kode_jenis_identitas id ON id.jenis_id = ns.jenis_id "
               "LEFT JOIN {DbName}.css_kode_dati dt ON dt.kode_dati = ns.kota_kab %1 ORDER BY %2")
        .arg(kCustomerConditions, QStringLiteral("{order}"));
}

// The regulator's record: the ID PJK as typed, the identity number twice.
QString regulatorList()
{
    // Selects from the same id table under the same conditions as the internal list, but under
    // other column names, which is why the sort needs its own names for this form.
    return QStringLiteral(
               "SELECT CAST(:no_id_pjk AS CHAR(255)) AS id_pjk, 1 AS kode_nasabah, ns.nama_nasabah AS nama, ns.tempatlahir AS tempat_lahir, "
               "ns.tgllahir AS tanggal_lahir, ns.alamat_ktp AS alamat, ns.no_id AS no_ktp, ns.no_id AS no_id_lain, "
               "ns.nasabah_id AS no_cif, ns.npwp FROM nsa_id bb JOIN {DbName}.nasabah ns ON ns.nasabah_id = bb.nasabah_id %1 "
               "ORDER BY %2")
        .arg(kCustomerConditions, QStringLiteral("{order}"));
}

// True for the second entry of cb_report. The query and the template are both chosen through this
// test, so the columns always fit the layout.
bool sipesat(const ReportRequest& r) { return r.inputs.value(QStringLiteral("cb_report")) == u"1"; }

// The words are the title fragment for this box, and may themselves contain placeholders that name
// other inputs.
ReportInput check(const char* name, const char* caption, const char* defaultValue, const char* words)
{
    ReportInput in;
    in.kind = ReportInput::Kind::Check;
    in.name = QString::fromLatin1(name);
    in.caption = QString::fromLatin1(caption);
    in.defaultValue = QString::fromLatin1(defaultValue);
    in.words = QString::fromLatin1(words);
    return in;
}

// The default is stored as text, since defaultValue is a string for all kinds of input.
ReportInput number(const char* name, const char* caption, int minimum, int maximum, int value)
{
    ReportInput in;
    in.kind = ReportInput::Kind::Number;
    in.name = QString::fromLatin1(name);
    in.caption = QString::fromLatin1(caption);
    in.minimum = minimum;
    in.maximum = maximum;
    in.defaultValue = QString::number(value);
    return in;
}

}  // namespace

const ReportDeclaration& Tfr_LaporanDaftarNasabah::Declaration()
{
    // Evaluated once, on the first call, so nothing that depends on the business date belongs in
    // here. Such defaults are set in the constructor.
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LaporanDaftarNasabah");
        c.caption = QStringLiteral("Laporan Daftar Nasabah Aktif");
        c.office = OfficeShape::A;
        // Every user may choose any branch.
        c.narrowOffices = false;
        c.dates = DateMode::Single;
        c.dateCaption = QStringLiteral("Per Tanggal");
        c.outputs = Output::SharedPreview | Output::LayoutPrint | Output::Designer | Output::SheetExport;
        c.layoutPrintCaption = QStringLiteral("Cetak");
        c.designerGathers = true;
        c.printLimit = true;
        c.exportPrefix = QStringLiteral("Laporan Daftar Nasabah Aktif");

        // The values are replaced by 1 to 12 because the query compares them with MONTH(), which
        // counts from 1. Mar must send 3; its position in the list, counted from 0, would be 2 and
        // select February.
        ReportInput month = ChoiceInput("cb_bulan", "Bulan", kMonths);
        month.values.clear();
        for (int i = 1; i <= 12; ++i)
            month.values << QString::number(i);
        ReportInput religion;
        religion.kind = ReportInput::Kind::Choice;
        religion.name = QStringLiteral("cb_agama");
        religion.caption = QStringLiteral("Agama");
        religion.choices = kReligions;
        religion.allValue = QStringLiteral("SEMUA");
        religion.words = QStringLiteral(", Agama {value}");
        // The choice affects only the address heading given as a parameter below. The queries do
        // not read it.
        ReportInput address = ChoiceInput("cb_alamat", "Alamat Tambahan", {QStringLiteral("LEGAL"), QStringLiteral("SURAT"),
                                                                           QStringLiteral("KERJA")});
        address.defaultValue = QStringLiteral("SURAT");
        ReportInput layout = ChoiceInput("cb_report", "Template Report",
                                         {QStringLiteral("Daftar Nasabah Aktif Internal"), QStringLiteral("Daftar Nasabah Aktif SIPESAT")});
        // Used by the second list form alone, where it fills the first column of each row.
        ReportInput pjk;
        pjk.name = QStringLiteral("no_id_pjk");
        pjk.caption = QStringLiteral("ID PJK");
        // The names are used in three places: as bound names in the SQL, in the title
        // placeholders, and in the constructor's lookups. A renamed input has to be followed in
        // all of them.
        d.inputs = {check("chk_tabungan", "Tabungan", "1", ", Modul Tabungan"),
                    check("chk_deposito", "Deposito", "1", ", Modul Deposito"),
                    check("chk_kredit", "Kredit", "1", ", Modul Kredit"),
                    check("chk_tgl_lahir", "Tanggal Lahir", "0", ", Tgl Lahir {input:tgl_lahir1} s/d {input:tgl_lahir2} {shown:cb_bulan}"),
                    number("tgl_lahir1", "Tanggal Lahir Dari", 1, 31, 1),
                    number("tgl_lahir2", "s/d", 1, 31, 1),
                    month,
                    check("chk_umur", "Umur (Tahun)", "0", ", Umur {input:umur1} s/d {input:umur2}"),
                    number("umur1", "Umur Dari", 1, 150, 17),
                    number("umur2", "s/d", 1, 150, 17),
                    religion,
                    address,
                    layout,
                    pjk,
                    ChoiceInput("cb_orderby", "Order By", {QStringLiteral("Nasabah ID"), QStringLiteral("Nama Nasabah")})};
        d.multiWindowTicked = true;
        d.title = QStringLiteral("{officeScope}{words:chk_tabungan}{words:chk_deposito}{words:chk_kredit}{words:chk_tgl_lahir}"
                                 "{words:chk_umur}{words:cb_agama}");
        d.period = QStringLiteral("Per Tanggal {tgl1}");
        d.layoutPeriod = QStringLiteral("Periode {tgl1}");
        // The office condition sits in the statements that fill the id table, each on the office
        // column of its own accounts, and the final query has none. A customer registered at one
        // office is therefore listed for another where an account is held.
        d.officeColumn = QStringLiteral("ns.kode_kantor");
        d.parameters = {{QStringLiteral("cJudulAlamat"), QStringLiteral("Alamat\r\n{shown:cb_alamat}")}};
        // Two versions of the same step, each tied to one output by its last member. Both create
        // nsa_id, so they must not run in the same pass; the layout version adds the condition on
        // verified loans.
        ReportStep keysShared{QString(), customerKeys(false), Output::SharedPreview};
        ReportStep keysLayout{QString(), customerKeys(true), Output::LayoutPrint};
        // The order matters. The variable must be set before the loan view is read, and the old
        // table must be dropped before a new one is created, because a temporary table lives as
        // long as its connection and a second run would fail on the existing name. Variable and
        // table belong to one session, so all steps need the same connection.
        d.steps = {{QString(), QStringLiteral("SELECT :tgl1 INTO @pv_per_tgl")},
                   {QString(), QStringLiteral("DROP TEMPORARY TABLE IF EXISTS nsa_id")},
                   keysShared,
                   keysLayout,
                   {QStringLiteral("main"), QStringLiteral("{list}")}};
        // Supplies the whole final query. {order} is replaced here because it stands inside the
        // text that {list} stands for. Sorting by name gives nama_nasabah in the internal list and
        // nama in the other; otherwise the sort is by nasabah_id or no_cif.
        d.fragments = [](const ReportRequest& r) {
            const bool byName = r.inputs.value(QStringLiteral("cb_orderby")) == u"1";
            const bool regulator = sipesat(r);
            QString list = regulator ? regulatorList() : internalList();
            list.replace(QStringLiteral("{order}"), regulator ? (byName ? QStringLiteral("nama") : QStringLiteral("no_cif"))
                                                              : (byName ? QStringLiteral("nama_nasabah") : QStringLiteral("nasabah_id")));
            return QHash<QString, QString>{{QStringLiteral("list"), list}};
        };
        d.templateFile = QStringLiteral("RvLapNasabahAktif.zrpt");
        // The internal list's export asks without a blank before the "?".
        d.exportQuestions = {{QStringLiteral("RvLapNasabahAktif.zrpt"), QStringLiteral("Yakin ingin mengexport data dalam bentuk file excel?")}};
        // The layout flag is ignored, so preview and layout print use the same template for a
        // given list form.
        d.templateFor = [](const ReportRequest& r, const QHash<QString, QVariant>&, bool) {
            return sipesat(r) ? QStringLiteral("RvLapSiPesat.zrpt") : QStringLiteral("RvLapNasabahAktif.zrpt");
        };
        d.dataset = QStringLiteral("RvLapNasabah");
        return d;
    }();
    return d;
}

Tfr_LaporanDaftarNasabah::Tfr_LaporanDaftarNasabah(QWidget* parent) : Tfr_DeclaredReport(Declaration(), parent)
{
    // The base constructor has already created the controls. The pointers are used below without a
    // test, so each name must match a declared input.
    chk_tabungan = findChild<QCheckBox*>(QStringLiteral("chk_tabungan"));
    chk_deposito = findChild<QCheckBox*>(QStringLiteral("chk_deposito"));
    chk_kredit = findChild<QCheckBox*>(QStringLiteral("chk_kredit"));
    chk_tgl_lahir = findChild<QCheckBox*>(QStringLiteral("chk_tgl_lahir"));
    tgl_lahir1 = findChild<QSpinBox*>(QStringLiteral("tgl_lahir1"));
    tgl_lahir2 = findChild<QSpinBox*>(QStringLiteral("tgl_lahir2"));
    cb_bulan = findChild<QComboBox*>(QStringLiteral("cb_bulan"));
    chk_umur = findChild<QCheckBox*>(QStringLiteral("chk_umur"));
    umur1 = findChild<QSpinBox*>(QStringLiteral("umur1"));
    umur2 = findChild<QSpinBox*>(QStringLiteral("umur2"));
    cb_agama = findChild<QComboBox*>(QStringLiteral("cb_agama"));
    cb_report = findChild<QComboBox*>(QStringLiteral("cb_report"));
    no_id_pjk = findChild<QLineEdit*>(QStringLiteral("no_id_pjk"));
    no_id_pjk->setToolTip(QStringLiteral("No ID PJK (Penyelenggara Jasa Keuangan)"));
    cb_orderby = findChild<QComboBox*>(QStringLiteral("cb_orderby"));
    // Disabled but not changed, so the declared default SURAT remains the choice that the address
    // heading shows.
    findChild<QComboBox*>(QStringLiteral("cb_alamat"))->setEnabled(false);
    // Replaces the declared default of 1 in both day fields, so the birthday filter starts on
    // today's business day when it is ticked.
    tgl_lahir1->setValue(SystemDate.day());
    tgl_lahir2->setValue(SystemDate.day());
    // The list index counts from 0 and the month from 1, so June, month 6, is index 5.
    cb_bulan->setCurrentIndex(SystemDate.month() - 1);
    resize(720, 620);
}

PrintKey Tfr_LaporanDaftarNasabah::printKey() const
{
    // Counted per work area, branch and report date.
    PrintKey k = Tfr_DeclaredReport::printKey();
    // Starts from the base key and overwrites only the fields below; the others keep what the base
    // class set.
    const OfficeChoice c = officeChoice();
    k.keyNo = c.area;
    k.office = c.office;
    // The report has a single date, so the period of the key starts and ends on it.
    k.start = k.end = tgl1->date();
    // Assigns the list anew, so filter lines set by the base class are replaced, not extended. The
    // module, age and religion choices are not among them.
    k.filterLines = {QStringLiteral("Kode Cabang=") + c.office, QStringLiteral("Kode Area Kerja=") + c.area,
                     QStringLiteral("Periode Laporan=") + LongDateId(tgl1->date())};
    return k;
}
