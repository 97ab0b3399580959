#include "reports/interbank/LaporanAccrualABADeposito.h"

#include "core/BankClock.h"
#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "reports/interbank/BorrowingReports.h"

#include <QLocale>
#include <QTime>

const ReportConfig& Tfr_LaporanAccrualABADeposito::Config()
{
    static const ReportConfig config = [] {
        ReportConfig c;
        c.formName = QStringLiteral("fr_LaporanAccrualABADeposito");
        c.caption = QStringLiteral("Laporan Accrual ABA Deposito");
        c.office = zreport::OfficeShape::B;
        c.branchOnly = true;
        c.dates = DateMode::Period;
        c.endDateOnly = true;
        c.dateCaption = QStringLiteral("Tanggal Accrual");
        c.previousMonthEnd = true;
        // The one print is the layout print, under the name "Cetak" has.
        c.outputs = Output::LayoutPrint | Output::Designer | Output::SheetExport;
        c.printName = "bt_cetak_preview";
        c.layoutPrintName = "bt_cetak";
        c.layoutPrintCaption = QStringLiteral("Cetak");
        c.designerGroups = QStringLiteral("IT");
        c.exportPrefix = QStringLiteral("Laporan Accrual ABA Deposito");
        c.exportStampNow = true;
        return c;
    }();
    return config;
}

Tfr_LaporanAccrualABADeposito::Tfr_LaporanAccrualABADeposito(QWidget* parent) : Tfr_ReportFrame(Config(), parent)
{
    FormCreate();
}

QString Tfr_LaporanAccrualABADeposito::RowsSql(const QDate& d, const QString& kodecabang, const QString& area)
{
    QString offices;
    if (kodecabang.trimmed() != u"*")
        offices = BranchOfficesCondition(QStringLiteral("d.kode_kantor"), kodecabang);
    else if (!area.trimmed().isEmpty())
        offices = QStringLiteral(" AND d.kode_kantor IN (SELECT kode_kantor FROM %1.app_kode_kantor WHERE kode_area = %2)")
                      .arg(DbName, ReportQuote(area.trimmed()));
    else
        offices = QStringLiteral(" AND d.kode_kantor IN (SELECT kode_kantor FROM %1.app_kode_kantor WHERE tgl_mulai IS NULL OR tgl_mulai <= %2)")
                      .arg(DbName, SqlDate(d));
    return QStringLiteral("SELECT d.tgl_trans, d.no_rekening, IFNULL(a.no_alternatif, '') AS no_alternatif, a.nama_bank, a.tgl_register, "
                          "a.tgl_mulai, a.jkw AS jml_angsuran, a.tgl_jt AS tgl_jatuh_tempo, d.kode_kantor, d.bunga, d.pajak, d.admin, d.pyad, "
                          "d.tgl_bayar, d.hari_pyad, d.hari_bunga, d.old_bunga, d.old_pajak, d.old_pyad, d.saldo_akhir, d.suku_bunga_lama, "
                          "d.saldo_efektif, d.suku_bunga_efektif FROM %1.deptrans_bunga_aba d LEFT JOIN %1.aba a ON a.no_rekening = d.no_rekening "
                          "WHERE d.tgl_trans = %2%3 ORDER BY d.no_rekening")
        .arg(DbName, SqlDate(d), offices);
}

QString Tfr_LaporanAccrualABADeposito::designerTemplate() const { return QStringLiteral("LapAccrualABADeposito.zrpt"); }

std::optional<ReportRun> Tfr_LaporanAccrualABADeposito::gatherRun(Output)
{
    const QDate d = tgl2->date();
    auto rows = fetchRows(RowsSql(d, kodecabang->text(), GetUserArea(LoginUser)));
    if (!rows)
        return std::nullopt;
    if (rows->rowCount() == 0) {
        ShowMsg(2, QStringLiteral("Maaf, Tidak ada data !"));
        return std::nullopt;
    }
    const QString user = LoginUser.toUpper();
    const QString today = LongDateId(SystemDate);
    ReportRun run;
    run.templateFile = QStringLiteral("LapAccrualABADeposito.zrpt");
    run.dataset = QStringLiteral("frxDBLapAccrualPYAD");
    run.rows = *rows;
    run.description = BranchTitle(*this);
    run.memos = {{QStringLiteral("MemoCPeriode"), QStringLiteral("Transaksi Tanggal ") + LongDateId(d)},
                 {QStringLiteral("MemoCJudul"), run.description},
                 {QStringLiteral("MemoCNamaUser"), user},
                 {QStringLiteral("MemoNamaPT"), CompanyName},
                 {QStringLiteral("MemoAlamatPT"), CompanyAddress + QStringLiteral(", ") + CompanyCity + QStringLiteral(", ") + CompanyPhoneFax},
                 {QStringLiteral("MemoCKota"), CompanyCity + u',' + today},
                 {QStringLiteral("MemoCFooter"), user + QStringLiteral(", ") + today + u' '
                                                     + QLocale().toString(BankNow().time(), QLocale::LongFormat)},
                 {QStringLiteral("MemoCNamaPT"), QString()}};
    for (auto it = run.memos.constBegin(); it != run.memos.constEnd(); ++it)
        run.parameters.insert(it.key(), it.value());
    return run;
}
