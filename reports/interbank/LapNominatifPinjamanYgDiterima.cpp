/*
 * Lists the borrowings still open at tgl2, with their outstanding principal and unamortised costs.
 * Declaration() holds the statement with its placeholders, and the constructor passes it to the
 * base class before adding the borrowing type to the filter grid. At print time gatherRun asks for
 * two periods and a facility range, stores the answers with setGivenValue and only then calls the
 * base gatherRun, because the statement takes those answers by name. The type code is looked up in
 * one reference table by the exit handler, the picker and the declared check.
 */
#include "reports/interbank/LapNominatifPinjamanYgDiterima.h"

#include "core/GetSaldo.h"
#include "core/GetTglPeriode.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "customer/RegulatorPickers.h"

#include <QHBoxLayout>

namespace {

// Kept without its database, which is put in front as DbApolo in the handlers and as {DbApolo} in
// the declared check. Declaration() reads this constant on its first call, so that call must come
// after static initialisation.
const QString kBorrowingTypeTable = QStringLiteral("apolo_ref_jenis_pinjaman_yang_diterima");

// The drawdown and maturity ranges of the verified borrowings of the
// chosen branch: what the period dialogs open on.
const QString kBorrowingPeriodPresets = QStringLiteral(
    "SELECT MIN(a.tgl_mulai) AS min_tgl_realisasi, MAX(a.tgl_mulai) AS max_tgl_realisasi, MIN(a.tgl_jt) AS min_tgl_jt_tempo, "
    "MAX(a.tgl_jt) AS max_tgl_jt_tempo FROM {DbName}.abp a WHERE a.verifikasi = 1{branchOffices}");

}  // namespace

// Built on the first call and then shared by every screen and by Config(). What changes from print
// to print therefore belongs in a placeholder or a given value, not in this object.
const ReportDeclaration& Tfr_LapNominatifPinjamanYgDiterima::Declaration()
{
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LapNominatifPinjamanYgDiterima");
        c.caption = QStringLiteral("Laporan Nominatif Pinjaman Yg Diterima");
        c.office = zreport::OfficeShape::B;
        c.branchOnly = true;
        // "*" is every office, for every user.
        c.star = zreport::StarMeans::WholeBank;
        c.dates = DateMode::Period;
        c.tgl1Enabled = false;  // only tgl2, the report date, is used
        c.outputs = Output::SharedPreview;
        d.title = QStringLiteral("{office}{officeWords}");
        d.officeWords = QStringLiteral(", Konsolidasi Area Kerja");
        d.period = QStringLiteral("Per {tgl2}");
        d.parameters = {{QStringLiteral("cJumlah"), QStringLiteral("0")}};
        d.officeColumn = QStringLiteral("a.kode_kantor");
        // The outstanding range belongs to the declaration, so gatherRun sets pinjaman1 and
        // pinjaman2 but leaves :saldo1 and :saldo2 alone.
        d.balanceRangeTitle = QStringLiteral("Filter Baki Debet");
        // The balances are the account's whole history, whatever the report
        // date: principal drawn less repaid, costs to amortise less
        // amortised. A period the user left as it opened filters nothing
        // (:cair_dipilih, :jt_dipilih "0").
        ReportStep rows;
        rows.name = QStringLiteral("main");
        // The join to p is an inner one: a borrowing without drawdown or repayment rows drops out,
        // while one without amortisation rows stays and shows 0 costs. Drawdowns of 100,000,000
        // and repayments of 30,000,000 give 70,000,000; a provision of 1,200 under code 100 and
        // 300 under 200 leaves 900. A loan paid off on tgl2 itself is out, one paid off the day
        // after is in. The facility bounds arrive as text, and the casts make the comparison a
        // decimal one, both ends included.
        rows.sql = QStringLiteral(
            "SELECT a.no_rekening, a.kode_kantor, a.nama_bank, a.alamat, a.tgl_register, a.tgl_mulai, a.jkw, a.tgl_jt, a.jml_pinjaman, "
            "a.tgl_lunas, p.pokok AS saldo_akhir_pokok, COALESCE(m.provisi, 0) AS provisi_saldo, COALESCE(m.adm, 0) AS adm_saldo, "
            "COALESCE(m.biaya, 0) AS biaya_trans_saldo, a.verifikasi "
            "FROM {DbName}.abp a JOIN (SELECT no_rekening, SUM(IF(my_kode_trans = '100', kre_pokok, 0)) "
            "- SUM(IF(my_kode_trans = '300', kre_pokok, 0)) AS pokok FROM {DbName}.abptrans WHERE my_kode_trans IN ('100','300') "
            "GROUP BY no_rekening) p ON p.no_rekening = a.no_rekening "
            "LEFT JOIN (SELECT no_rekening, SUM(IF(my_kode_trans = '100', 1, IF(my_kode_trans = '200', -1, 0)) * COALESCE(provisi, 0)) AS provisi, "
            "SUM(IF(my_kode_trans = '100', 1, IF(my_kode_trans = '200', -1, 0)) * COALESCE(administrasi, 0)) AS adm, "
            "SUM(IF(my_kode_trans = '100', 1, IF(my_kode_trans = '200', -1, 0)) * COALESCE(biaya_trans, 0)) AS biaya "
            "FROM {DbName}.abp_amortisasi GROUP BY no_rekening) m ON m.no_rekening = a.no_rekening "
            "WHERE a.verifikasi = 1 AND a.tgl_mulai <= :tgl2 AND (a.tgl_lunas IS NULL OR a.tgl_lunas > :tgl2){branchOffices} "
            "AND (:sandi_jenis = '' OR a.sandi_jenis = :sandi_jenis) "
            "AND (:cair_dipilih = '0' OR (a.tgl_mulai >= :cair1 AND a.tgl_mulai <= :cair2)) "
            "AND (:jt_dipilih = '0' OR (a.tgl_jt >= :jt1 AND a.tgl_jt <= :jt2)) "
            "AND a.jml_pinjaman >= CAST(:pinjaman1 AS DECIMAL(20,2)) AND a.jml_pinjaman <= CAST(:pinjaman2 AS DECIMAL(20,2)) "
            "AND p.pokok > 0 AND p.pokok >= :saldo1 AND p.pokok <= :saldo2 ORDER BY a.kode_kantor, a.no_rekening");
        d.steps = {rows};
        // Needed besides the exit handler, which leaves an unknown code standing in the field. The
        // check's name, its placeholder and the field's objectName share one spelling and must
        // change together.
        d.checks = {{QStringLiteral("sandi_Jenis_Pinjaman"),
                     QStringLiteral("SELECT COUNT(*) FROM {DbApolo}.%1 WHERE selectable = 1 AND sandi = :sandi_Jenis_Pinjaman").arg(kBorrowingTypeTable),
                     QStringLiteral("{caption} tersebut tidak ada")}};
        d.templateFile = QStringLiteral("RptLapNominatifPinjamanYDT.zrpt");
        d.dataset = QStringLiteral("RvLapNominatifPinjaman");
        return d;
    }();
    return d;
}

// The base is built from the declaration first, as the filter grid used here comes from it. The
// office code is preset only while the main connection is up; without one the screen is still
// built and keeps the code the base gave it.
Tfr_LapNominatifPinjamanYgDiterima::Tfr_LapNominatifPinjamanYgDiterima(QWidget* parent) : Tfr_DeclaredReport(Declaration(), parent)
{
    sandi_Jenis_Pinjaman = new QLineEdit(this);
    sandi_Jenis_Pinjaman->setObjectName(QStringLiteral("sandi_Jenis_Pinjaman"));
    sandi_Jenis_Pinjaman->setToolTip(QStringLiteral("Sandi Jenis Pinjaman"));
    sandi_Jenis_Pinjaman->setMaxLength(2);
    nm_sandi_Jenis_Pinjaman = new QLineEdit(this);
    nm_sandi_Jenis_Pinjaman->setObjectName(QStringLiteral("nm_sandi_Jenis_Pinjaman"));
    nm_sandi_Jenis_Pinjaman->setReadOnly(true);
    bt_sandi_Jenis_Pinjaman = new QPushButton(QStringLiteral("..."), this);
    bt_sandi_Jenis_Pinjaman->setObjectName(QStringLiteral("bt_sandi_Jenis_Pinjaman"));
    auto* box = new QHBoxLayout;
    box->addWidget(sandi_Jenis_Pinjaman);
    box->addWidget(bt_sandi_Jenis_Pinjaman);
    box->addWidget(nm_sandi_Jenis_Pinjaman, 1);
    QGridLayout* g = filterGrid();
    const int row = nextFilterRow();
    g->addWidget(new QLabel(QStringLiteral("Jenis Pinjaman"), this), row, 0);
    g->addLayout(box, row, 1);
    // The handler's result is dropped here, since it shows its own message and takes the focus
    // back itself.
    OnExit(sandi_Jenis_Pinjaman, [this] { sandi_Jenis_PinjamanExit(); });
    connect(bt_sandi_Jenis_Pinjaman, &QPushButton::clicked, this, &Tfr_LapNominatifPinjamanYgDiterima::bt_sandi_Jenis_PinjamanClick);
    // This listing opens on the user's office code, not his branch's.
    if (MainConnectionUp()) {
        kodecabang->setText(LoginKodeKantor);
        RefreshKodeCabang();
    }
}

// True for a blank or a known code, false for an unknown one. Blank means no filter on the type,
// so it also clears the name.
bool Tfr_LapNominatifPinjamanYgDiterima::sandi_Jenis_PinjamanExit()
{
    const QString code = sandi_Jenis_Pinjaman->text().trimmed();
    if (code.isEmpty()) {
        nm_sandi_Jenis_Pinjaman->clear();
        return true;
    }
    // The typed code goes into the statement text, hence QuotedStr. Passing the three values to
    // one arg() call replaces them in a single pass, so a "%1" typed by the user is not expanded.
    // An empty result converts to 0 and counts as unknown.
    if (GetSQLValue(QStringLiteral("SELECT COUNT(*) FROM %1.%2 WHERE selectable = 1 AND sandi = %3").arg(DbApolo, kBorrowingTypeTable, QuotedStr(code))).toInt()
        == 0) {
        ShowMsg(2, sandi_Jenis_Pinjaman->toolTip() + QStringLiteral(" tersebut tidak ada"));
        // Focus is claimed only on a visible screen, as the handler is public and can be called
        // before the screen is shown.
        if (isVisible())
            sandi_Jenis_Pinjaman->setFocus();
        return false;
    }
    // The code has already passed the selectable test, so sandi alone finds the name.
    nm_sandi_Jenis_Pinjaman->setText(
        GetSQLValue(QStringLiteral("SELECT pinjaman_yang_diterima FROM %1.%2 WHERE sandi = %3 LIMIT 1").arg(DbApolo, kBorrowingTypeTable, QuotedStr(code))));
    return true;
}

void Tfr_LapNominatifPinjamanYgDiterima::bt_sandi_Jenis_PinjamanClick()
{
    // The table and the FIELD2 macro are set before FormCreate(). FIELD2 names the column that
    // holds the description, which is read back below as "keterangan".
    Tfr_MasterRefAPOLO picker(this);
    picker.nm_table->setText(DbApolo + u'.' + kBorrowingTypeTable);
    picker.MyQMasterReferensi.setMacro(QStringLiteral("FIELD2"), QStringLiteral("`pinjaman_yang_diterima`"));
    picker.FormCreate();
    ExecModal(picker);
    // Tag 2 means the user accepted. Closing the picker otherwise, or accepting an empty list,
    // leaves both fields as they were.
    if (picker.Tag() != 2 || picker.MyQMasterReferensi.isEmpty())
        return;
    sandi_Jenis_Pinjaman->setText(picker.MyQMasterReferensi.text(QStringLiteral("sandi")).trimmed());
    nm_sandi_Jenis_Pinjaman->setText(picker.MyQMasterReferensi.text(QStringLiteral("keterangan")));
}

// Asks in a fixed order: drawdown period, maturity period, facility range. Leaving any of them
// without accepting returns nullopt, and the base is not reached.
std::optional<ReportRun> Tfr_LapNominatifPinjamanYgDiterima::gatherRun(Output output)
{
    // The presets are a look-up on the main server, as the screen's lists
    // are, before the user chooses; the rows are read where the frame reads.
    QString fault;
    // Bound at each print rather than in the constructor, because the branch may have changed
    // since. On failure fault holds the part that could not be resolved, for the message.
    const std::optional<QString> presetSql = boundStatement(kBorrowingPeriodPresets, &fault);
    if (!presetSql) {
        ShowMsg(2, QStringLiteral("Laporan %1 tidak dapat disusun : %2 tidak dikenal").arg(windowTitle(), fault));
        return std::nullopt;
    }
    // Stays open through both period dialogs, which read different columns of its one row.
    zdb::SqlQuery presets(MainConnection(), StatementPrefix() + *presetSql);
    if (!presets.open()) {
        ShowMsg(2, presets.errorText());
        return std::nullopt;
    }
    // A period filters only when the user moved one of its dates; a
    // cancelled dialog ends the print, silently.
    const auto askPeriod = [&](const QString& title, const char* from, const char* to, const QString& name) {
        Tfr_GetTglPeriode dialog(this);
        dialog.setWindowTitle(title);
        dialog.setMinimumWidth(320);  // room for the caption
        // MIN and MAX without GROUP BY return a row even when no borrowing matches, with NULL in
        // it; the dialog then keeps its own dates.
        if (!presets.isNull(QString::fromLatin1(from)))
            dialog.tgl1->setDate(presets.date(QString::fromLatin1(from)));
        if (!presets.isNull(QString::fromLatin1(to)))
            dialog.tgl2->setDate(presets.date(QString::fromLatin1(to)));
        // Cleared after the presets are filled in, so that setting them does not count as a change
        // by the user.
        Tfr_template::setTag(dialog.tgl1, 0);
        Tfr_template::setTag(dialog.tgl2, 0);
        ExecModal(dialog);
        if (dialog.Tag() != 2)
            return false;
        const bool moved = Tfr_template::tagOf(dialog.tgl1) == 1 || Tfr_template::tagOf(dialog.tgl2) == 1;
        // The prefix builds the statement's names: "cair" gives cair_dipilih, cair1 and cair2.
        // With presets 2023-01-05 and 2024-06-30, moving only the second date to 2024-03-31 sets
        // "1" and filters from 2023-01-05 to 2024-03-31, so the untouched date binds too.
        setGivenValue(name + QStringLiteral("_dipilih"), moved ? QStringLiteral("1") : QStringLiteral("0"));
        setGivenValue(name + u'1', dialog.tgl1->date().toString(Qt::ISODate));
        setGivenValue(name + u'2', dialog.tgl2->date().toString(Qt::ISODate));
        return true;
    };
    if (!askPeriod(QStringLiteral("Periode Tanggal Pencairan"), "min_tgl_realisasi", "max_tgl_realisasi", QStringLiteral("cair")))
        return std::nullopt;
    if (!askPeriod(QStringLiteral("Periode Tanggal Jatuh Tempo"), "min_tgl_jt_tempo", "max_tgl_jt_tempo", QStringLiteral("jt")))
        return std::nullopt;
    Tfr_GetSaldo facility(this);
    facility.setWindowTitle(QStringLiteral("Filter Jumlah Pinjaman"));
    facility.setMinimumWidth(320);
    ExecModal(facility);
    if (facility.Tag() != 2)
        return std::nullopt;
    // Two decimals, to agree with the DECIMAL(20,2) casts in the statement.
    setGivenValue(QStringLiteral("pinjaman1"), facility.amountFrom().toSql(2));
    setGivenValue(QStringLiteral("pinjaman2"), facility.amountTo().toSql(2));
    // The statement's own name for the type, apart from the check's sandi_Jenis_Pinjaman; an empty
    // value switches the type condition off.
    setGivenValue(QStringLiteral("sandi_jenis"), sandi_Jenis_Pinjaman->text().trimmed());
    return Tfr_DeclaredReport::gatherRun(output);
}
