/*
 * Prepares the maturing deposits in a work table and prints them from there, and registers the
 * deposit report screens as menu commands. A print enters through gatherRun: givePrintValues
 * stores title words, dates and signatories, buildRows empties and refills the table, the payout
 * layout opens the list for review, and the base class then runs the declared step. The order
 * matters, because the title and parameters read the given values and the step reads only the
 * table. cb_report steers the fill, the sort order and the layout.
 */
#include "reports/funding/DepositReports.h"

#include "core/DateSql.h"
#include "core/DateUtils.h"
#include "core/Guards.h"
#include "core/MenuCommands.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/pickers/GridSettings.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "platform/db/SqlConnection.h"
#include "platform/db/SqlQuery.h"
#include "reports/funding/LapBreakDeposito.h"
#include "reports/funding/LapMutasiDeposito.h"
#include "reports/funding/LapRealisasiDepositoAO.h"
#include "reports/funding/LapRekapBungaDeposito.h"
#include "reports/funding/LapRekapNominatifDeposito.h"
#include "reports/funding/LapRiwayatDeposito.h"
#include "reports/funding/LapTransaksiDeposito.h"
#include "reports/funding/OverbookingReports.h"
#include "reports/funding/rules/MaturityRules.h"

#include <QLabel>

#include "reports/funding/FundingReportParts.h"

using namespace zreport;

namespace {

// The account, customer and integration codes as wide as deposito's own:
// a narrower column would refuse a valid account under the strict mode and
// stop the listing.
const QString kMaturityColumns = QStringLiteral(
    "no_rekening char(30) NOT NULL, no_alternatif char(30) NOT NULL, nasabah_id char(30) NOT NULL, "
    "kode_group1 char(5) DEFAULT NULL, kode_group2 char(5) DEFAULT NULL, kode_group3 char(5) DEFAULT NULL, "
    "kode_integrasi char(10) DEFAULT NULL, alamat varchar(186) DEFAULT NULL, nama_nasabah char(100) DEFAULT NULL, "
    "jenis_kelamin char(2) DEFAULT NULL, tgl_bayar date DEFAULT NULL, tgl_register date DEFAULT NULL, "
    "tgl_mulai date DEFAULT NULL, jkw int(11) DEFAULT NULL, tgl_jt date DEFAULT NULL, "
    "suku_bunga_per_tahun decimal(7,4) DEFAULT NULL, jml_deposito decimal(18,2) DEFAULT NULL, "
    "bunga decimal(18,2) DEFAULT NULL, pajak decimal(18,2) DEFAULT NULL, saldo_bunga decimal(18,2) DEFAULT NULL, "
    "saldo_akhir decimal(18,2) DEFAULT NULL, nm_group1 varchar(100) DEFAULT NULL, nm_group2 varchar(100) DEFAULT NULL, "
    "nm_group3 varchar(100) DEFAULT NULL, keterangan varchar(250) DEFAULT NULL, kode_cair char(1) DEFAULT NULL, "
    "kode_kantor char(5) DEFAULT NULL, nama_kantor varchar(100) DEFAULT NULL, PRIMARY KEY (no_rekening)");

}  // namespace

const ReportDeclaration& Tfr_LapNominatifDepositoJatuhTempo::Declaration()
{
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LapNominatifDepositoJatuhTempo");
        c.caption = QStringLiteral("Laporan Nominatif Deposito Jatuh Tempo");
        c.office = OfficeShape::C;
        c.dates = DateMode::Period;
        c.ranges = {{RangeKind::DepProduk}, {RangeKind::DepWilayah}, {RangeKind::DepMarketing}};
        c.outputs = Output::SharedPreview;
        // The payout list is reviewed in the work table before it prints:
        // the table, its build and its read are on the main server (the
        // work schema is kept out of replication).
        c.readOnReplica = false;
        // This first entry is what workTable(0) and {workTable} refer to. Its primary key allows
        // one row per account, so a fill that gave an account twice would fail.
        c.workTables = {{QStringLiteral("MyT"), kMaturityColumns}};
        d.inputs << funding::AccountKindInput();
        ReportInput order = ChoiceInput("cb_rekap", "Rekap berdasarkan",
                                        {QStringLiteral("No Rekening"), QStringLiteral("Nama Nasabah"),
                                         QStringLiteral("Tanggal Mulai"), QStringLiteral("Tanggal Jatuh Tempo")});
        order.defaultValue = QStringLiteral("Tanggal Jatuh Tempo");
        ReportInput layout = ChoiceInput("cb_report", "Template Report",
                                         {QStringLiteral("Nominatif Deposito Jatuh Tempo"), QStringLiteral("Pembayaran Bunga Deposito"),
                                          QStringLiteral("Pembayaran Pencairan Deposito")});
        layout.defaultValue = QStringLiteral("Pembayaran Bunga Deposito");
        d.inputs << order << layout;
        // The group-2 range filters the deposits without naming itself in
        // the title: only the product and group-1 ranges do.
        d.title = QStringLiteral("{office}{consolidatedWords}{words:cb_jenis_laporan}{given:titleRanges}");
        d.consolidatedWords = QStringLiteral(", Konsolidasi");
        d.period = QStringLiteral("Periode : {tgl1} s/d {tgl2}");
        d.officeColumn = QStringLiteral("dp.kode_kantor");
        d.rangeAlias = QStringLiteral("dp.");
        // The order by cb_rekap; the payment lists by payment date first.
        d.fragments = [](const ReportRequest& r) {
            // cb_rekap arrives as a number that picks a key by position, so this list keeps the
            // order of the choices above. Text that is no number becomes 0, and the clamp holds
            // the rest within 0 to 3. With cb_rekap 3 and cb_report 1 the result is "ORDER BY
            // tgl_bayar, DAY(tgl_jt), no_rekening"; with cb_report 0 the tgl_bayar part is left
            // out. The closing no_rekening gives rows with equal keys a fixed order.
            static const char* const keys[] = {"no_rekening", "nama_nasabah", "tgl_mulai", "DAY(tgl_jt)"};
            const int i = std::clamp(r.inputs.value(QStringLiteral("cb_rekap")).toInt(), 0, 3);
            const bool payments = r.inputs.value(QStringLiteral("cb_report")) != u"0";
            return QHash<QString, QString>{
                {QStringLiteral("order"), QStringLiteral(" ORDER BY %1%2, no_rekening")
                                              .arg(payments ? QStringLiteral("tgl_bayar, ") : QString(), QString::fromLatin1(keys[i]))}};
        };
        // The amounts to pay are worked out here, not stored: a saldo_akhir of 10,000,000 with
        // bunga 50,000 and pajak 10,000 gives bunga_bersih 40,000 and jumlah_bayar 10,040,000.
        // Rows with a zero or NULL saldo_akhir stay out.
        d.steps = {{QStringLiteral("main"),
                    QStringLiteral("SELECT w.*, w.bunga - w.pajak AS bunga_bersih, w.saldo_akhir + w.bunga - w.pajak AS jumlah_bayar, "
                                   "%1 AS cTglBayar FROM {workTable} w WHERE w.saldo_akhir > 0{order}")
                        .arg(LongDateIdSql(QStringLiteral("w.tgl_bayar")))}};
        // The layouts share one step and one dataset, so a column removed from the step has to be
        // checked against all three. The fixed templateFile below is the name this function gives
        // for the default choice, number 1.
        d.templateFor = [](const ReportRequest& r, const QHash<QString, QVariant>&, bool) {
            const QString v = r.inputs.value(QStringLiteral("cb_report"));
            return QStringLiteral("RptLapNominatifDepositoJatuhTempoTRZLV_%1.zrpt")
                .arg(v == u"1"   ? QStringLiteral("RvLapPembayaranBungaDeposito")
                     : v == u"2" ? QStringLiteral("RvLapPembayaranPokokDeposito")
                                 : QStringLiteral("RvLapNominatifDeposito"));
        };
        d.templateFile = QStringLiteral("RptLapNominatifDepositoJatuhTempoTRZLV_RvLapPembayaranBungaDeposito.zrpt");
        d.dataset = QStringLiteral("RvLapNominatifDeposito");
        // Each parameter takes the given value of its own name, so a name added here also needs
        // its setGivenValue in givePrintValues.
        for (const char* p : {"cJudulNominal", "cJudulBunga", "cNamaUser", "cNamaPemeriksa", "cNamaPimpinan1", "cNamaPimpinan2",
                              "cNamaPimpinan3"})
            d.parameters.push_back({QString::fromLatin1(p), QStringLiteral("{given:%1}").arg(QString::fromLatin1(p))});
        return d;
    }();
    return d;
}

Tfr_LapNominatifDepositoJatuhTempo::Tfr_LapNominatifDepositoJatuhTempo(QWidget* parent) : Tfr_DeclaredReport(Declaration(), parent)
{
    cb_jenis_laporan = findChild<QComboBox*>(QStringLiteral("cb_jenis_laporan"));
    cb_rekap = findChild<QComboBox*>(QStringLiteral("cb_rekap"));
    cb_report = findChild<QComboBox*>(QStringLiteral("cb_report"));
    // The payment date is not a declared input: it is made by hand here and reaches the print only
    // through givePrintValues.
    tgl_bayar = new QDateEdit(SystemDate, this);
    tgl_bayar->setObjectName(QStringLiteral("tgl_bayar"));
    tgl_bayar->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    tgl_bayar->setCalendarPopup(true);
    const int row = nextFilterRow();
    filterGrid()->addWidget(new QLabel(QStringLiteral("Tanggal Bayar"), this), row, 0);
    filterGrid()->addWidget(tgl_bayar, row, 1);
    // The period's start moves its end and the payment date with it; its
    // end moves the payment date.
    connect(tgl1, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        // Setting tgl2 moves the payment date through the connection below, but only if tgl2
        // really changes. When it already held this date it sends no signal, and the next line is
        // what moves tgl_bayar.
        tgl2->setDate(d);
        tgl_bayar->setDate(d);
    });
    connect(tgl2, &QDateEdit::dateChanged, this, [this](const QDate& d) { tgl_bayar->setDate(d); });
    funding::NameDepositGroupRanges(*this);
    resize(720, 560);
    fr_LapNominatifDepositoJatuhTempo = this;
}

Tfr_LapNominatifDepositoJatuhTempo::~Tfr_LapNominatifDepositoJatuhTempo()
{
    // The screen is not modal, so a second window may have taken the pointer over; closing the
    // first must not clear it for the second.
    if (fr_LapNominatifDepositoJatuhTempo == this)
        fr_LapNominatifDepositoJatuhTempo = nullptr;
}

void Tfr_LapNominatifDepositoJatuhTempo::givePrintValues()
{
    QString titleRanges;
    // Only the description of each fragment is kept; its filter is not used here. A range without
    // controls on the screen adds nothing.
    for (const RangeKind kind : {RangeKind::DepProduk, RangeKind::DepWilayah})
        if (const RangeControls* r = range(kind))
            titleRanges += rangeFragment(rangeDef(kind), r->state, r->spec.multi, QStringLiteral("dp."),
                                         [](const QString& v) { return QuotedStr(v); }, r->spec.describeCodes)
                               .description;
    setGivenValue(QStringLiteral("titleRanges"), titleRanges);
    const QDate paid = tgl_bayar->date();
    auto iso = [](const QDate& d) { return d.toString(QStringLiteral("yyyy-MM-dd")); };
    setGivenValue(QStringLiteral("tgl_bayar"), iso(paid));
    // The chosen date is kept as it is under tgl_bayar, and the one adjusted with the holiday test
    // goes beside it under its own name, so a statement can use either.
    setGivenValue(QStringLiteral("tgl_bayar_adj"), iso(funding::AdjustedPaymentDate(paid, [](const QDate& d) { return IsHoliday(d); })));
    // The principal is headed by the month of the day before the period, the interest by the month
    // of its first day. With tgl1 on 1 March the first comes from the last day of February and the
    // second from March; with tgl1 on 15 March both come from March.
    setGivenValue(QStringLiteral("cJudulNominal"), QStringLiteral("Nominal Deposito ") + MonthNameId(tgl1->date().addDays(-1)));
    setGivenValue(QStringLiteral("cJudulBunga"), QStringLiteral("Bunga Deposito ") + MonthNameId(tgl1->date()));
    // The user and the checker have a name per office, the office code being the end of the key;
    // cNamaPimpinan3 has one key for all offices. A name not set up falls back to an empty text.
    setGivenValue(QStringLiteral("cNamaUser"), GetParam(QStringLiteral("NAMA_USER_DEPOSITO") + LoginKodeKantor, QString()).toUpper());
    setGivenValue(QStringLiteral("cNamaPemeriksa"),
                  GetParam(QStringLiteral("NAMA_PEMERIKSA_DEPOSITO") + LoginKodeKantor, QString()).toUpper());
    setGivenValue(QStringLiteral("cNamaPimpinan3"), GetParam(QStringLiteral("NAMA_HEAD_DEPOSITO"), QString()).toUpper());
    // The signatories follow the user's own office, whatever office is chosen.
    const QString branch = GetSQLValue(QStringLiteral("SELECT kode_cabang FROM %1.app_kode_kantor WHERE kode_kantor=%2 AND sandi_cabang<>'001'")
                                           .arg(DbName, QuotedStr(LoginKodeKantor)));
    const QString branchLeader =
        branch.trimmed().isEmpty() ? QString()
                                   : GetSQLValue(QStringLiteral("SELECT nama_pimpinan FROM %1.app_kode_kantor WHERE kode_cabang=%2")
                                                     .arg(DbName, QuotedStr(branch)));
    // branch is empty when the user's office has sandi_cabang 001 or is not found, and both cases
    // are treated as head office.
    const bool head = branch.trimmed().isEmpty();
    // The head office settings are read only for a head office user; a branch user brings
    // branchLeader instead. The switches differ when not set up: SHOW_NAMA_PIMPINAN1 falls back to
    // TIDAK and has to be turned on, SHOW_NAMA_PIMPINAN2 falls back to YA and has to be turned
    // off.
    const funding::MaturitySignatories s = funding::MaturityLeaders(
        branch, head && GetParam(QStringLiteral("SHOW_NAMA_PIMPINAN1"), QStringLiteral("TIDAK")) == u"YA",
        head ? GetSetting(QStringLiteral("APP"), QStringLiteral("APP_NAMA_PIMPINAN1"), QString()) : QString(),
        head && GetParam(QStringLiteral("SHOW_NAMA_PIMPINAN2"), QStringLiteral("YA")) == u"YA",
        head ? GetSetting(QStringLiteral("APP"), QStringLiteral("NAMA_DEPT_HEAD_OPS"), QString()) : QString(), branchLeader);
    setGivenValue(QStringLiteral("cNamaPimpinan1"), s.leader1);
    setGivenValue(QStringLiteral("cNamaPimpinan2"), s.leader2);
}

bool Tfr_LapNominatifDepositoJatuhTempo::buildRows()
{
    const bool interest = inputValue(QStringLiteral("cb_report")) == u"1";
    QString fault;
    // Both statements are bound before either runs, so an unknown name is reported while the table
    // still holds its old rows. The fill is bound only if the first succeeded, so the one test of
    // fill covers both.
    const std::optional<QString> empty = boundStatement(QStringLiteral("TRUNCATE TABLE {workTable}"), &fault);
    const std::optional<QString> fill = empty ? boundStatement(funding::MaturityBuildStatement(interest), &fault) : std::nullopt;
    if (!fill) {
        ShowMsg(2, QStringLiteral("Laporan %1 tidak dapat disusun : %2 tidak dikenal").arg(windowTitle(), fault));
        return false;
    }
    const QString truncate = *empty, insert = *fill;
    // A failed statement stops the print with its message: no listing is
    // printed from part of the deposits.
    return runLong([truncate, insert](zdb::SqlConnection& c, WorkProgress& p) {
        p.step(QStringLiteral("Menyusun daftar deposito"), 0);
        // Emptying comes first: rows of the previous build would collide with the new ones on
        // no_rekening, or stay in the listing though no longer due. A failure throws out of the
        // loop, so the fill does not run after a failed TRUNCATE.
        for (const QString& sql : {truncate, insert}) {
            zdb::SqlQuery q(&c, sql);
            if (!q.exec())
                throw zdb::DbError(q.errorText());
        }
    });
}

void Tfr_LapNominatifDepositoJatuhTempo::reviewPayoutList()
{
    // Handed to the list form of the deposit area (its command reads them
    // from the window that opens it).
    setProperty("DueListTable", workTable(0));
    // The same balance condition as in the printed step, so the review shows the accounts the
    // print will take. Both properties have to be set before the command runs, as the form reads
    // them when it opens.
    setProperty("DueListSql", QStringLiteral("select * from %1 WHERE saldo_akhir > 0").arg(workTable(0)));
    RunMenuCommand(QStringLiteral("Mfr_DaftarDepJatuhTempo"), QStringLiteral("Daftar Deposito Jatuh Tempo"), this);
}

std::optional<ReportRun> Tfr_LapNominatifDepositoJatuhTempo::gatherRun(Output output)
{
    // The given values need the database as well; a failed read is reported here and ends the
    // print before the work table is touched.
    try {
        givePrintValues();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return std::nullopt;
    }
    if (!buildRows())
        return std::nullopt;
    // Only the payout layout (2) has a review, and it comes after the build because it reads the
    // rows just written. The printed step reads the table only once this call has returned.
    if (inputValue(QStringLiteral("cb_report")) == u"2")
        reviewPayoutList();
    return Tfr_DeclaredReport::gatherRun(output);
}

// Each command gets its name and, where needed, its modal setting before it is registered. The
// overbooking reports register theirs through their own function, called from here, so a caller
// needs this one call for all of them.
void RegisterDepositReportCommands()
{
    MenuCommand maturing = ScreenMenuCommand<Tfr_LapNominatifDepositoJatuhTempo>("Mfr_LapNominatifDepositoJatuhTempo");
    maturing.registeredName = QStringLiteral("Laporan Nominatif Deposito Jatuh Tempo");
    // Leaves the other windows usable while the report is open. Commands below that do not set it
    // keep what ScreenMenuCommand gives them.
    maturing.modal = false;
    RegisterMenuCommand(maturing);
    RegisterOverbookingReportCommands();
    MenuCommand transactions = ScreenMenuCommand<Tfr_LapTransaksiDeposito>("Mfr_LapTransaksiDeposito");
    transactions.registeredName = QStringLiteral("Laporan Transaksi Deposito");
    RegisterMenuCommand(transactions);
    MenuCommand recap = ScreenMenuCommand<Tfr_LapRekapNominatifDeposito>("Mfr_LapRekapNominatifDeposito");
    recap.registeredName = QStringLiteral("Laporan Rekap Nominatif Deposito");
    recap.modal = false;
    RegisterMenuCommand(recap);
    MenuCommand movements = ScreenMenuCommand<Tfr_LapMutasiDeposito>("Mfr_LapMutasiDeposito");
    movements.registeredName = QStringLiteral("Laporan Mutasi Transaksi Deposito");
    RegisterMenuCommand(movements);
    MenuCommand history = ScreenMenuCommand<Tfr_LapRiwayatDeposito>("Mfr_LapRiwayatDeposito");
    history.registeredName = QStringLiteral("Laporan Riwayat Deposito");
    history.modal = false;
    RegisterMenuCommand(history);
    MenuCommand broken = ScreenMenuCommand<Tfr_LapBreakDeposito>("Mfr_LapBreakDeposito");
    broken.registeredName = QStringLiteral("Laporan Transaksi Break Deposito");
    broken.modal = false;
    RegisterMenuCommand(broken);
    MenuCommand interest = ScreenMenuCommand<Tfr_LapRekapBungaDeposito>("Mfr_LapRekapBungaDeposito");
    interest.registeredName = QStringLiteral("Laporan Rekap Bunga Deposito");
    RegisterMenuCommand(interest);
    MenuCommand placements = ScreenMenuCommand<Tfr_LapRealisasiDepositoAO>("Mfr_LapRealisasiDepositoAO");
    placements.registeredName = QStringLiteral("Laporan Transaksi Realisasi Deposito Per AO");
    RegisterMenuCommand(placements);
}
