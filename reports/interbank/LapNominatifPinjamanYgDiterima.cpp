#include "reports/interbank/LapNominatifPinjamanYgDiterima.h"

#include "core/DateUtils.h"
#include "core/GetSaldo.h"
#include "core/GetTglPeriode.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "customer/RegulatorPickers.h"
#include "reports/interbank/BorrowingReports.h"

namespace {
const QString kBorrowingTypeTable = QStringLiteral("apolo_ref_jenis_pinjaman_yang_diterima");
}

const ReportConfig& Tfr_LapNominatifPinjamanYgDiterima::Config()
{
    static const ReportConfig config = [] {
        ReportConfig c;
        c.formName = QStringLiteral("fr_LapNominatifPinjamanYgDiterima");
        c.caption = QStringLiteral("Laporan Nominatif Pinjaman Yg Diterima");
        c.office = zreport::OfficeShape::B;
        c.branchOnly = true;
        c.dates = DateMode::Period;
        c.tgl1Enabled = false;
        c.outputs = Output::SharedPreview;
        return c;
    }();
    return config;
}

Tfr_LapNominatifPinjamanYgDiterima::Tfr_LapNominatifPinjamanYgDiterima(QWidget* parent) : Tfr_ReportFrame(Config(), parent)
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
    OnExit(sandi_Jenis_Pinjaman, [this] { sandi_Jenis_PinjamanExit(); });
    connect(bt_sandi_Jenis_Pinjaman, &QPushButton::clicked, this, &Tfr_LapNominatifPinjamanYgDiterima::bt_sandi_Jenis_PinjamanClick);
    FormCreate();
    // This listing opens on the user's office code, not his branch's.
    kodecabang->setText(LoginKodeKantor);
    RefreshKodeCabang();
    tgl1->setDate(SystemDate);
    tgl2->setDate(SystemDate);
}

bool Tfr_LapNominatifPinjamanYgDiterima::sandi_Jenis_PinjamanExit()
{
    const QString code = sandi_Jenis_Pinjaman->text().trimmed();
    if (code.isEmpty()) {
        nm_sandi_Jenis_Pinjaman->clear();
        return true;
    }
    if (GetSQLValue(QStringLiteral("SELECT COUNT(*) FROM %1.%2 WHERE selectable = 1 AND sandi = %3").arg(DbApolo, kBorrowingTypeTable, QuotedStr(code))).toInt()
        == 0) {
        ShowMsg(2, sandi_Jenis_Pinjaman->toolTip() + QStringLiteral(" tersebut tidak ada"));
        if (isVisible())
            sandi_Jenis_Pinjaman->setFocus();
        return false;
    }
    nm_sandi_Jenis_Pinjaman->setText(
        GetSQLValue(QStringLiteral("SELECT pinjaman_yang_diterima FROM %1.%2 WHERE sandi = %3 LIMIT 1").arg(DbApolo, kBorrowingTypeTable, QuotedStr(code))));
    return true;
}

void Tfr_LapNominatifPinjamanYgDiterima::bt_sandi_Jenis_PinjamanClick()
{
    Tfr_MasterRefAPOLO picker(this);
    picker.nm_table->setText(DbApolo + u'.' + kBorrowingTypeTable);
    picker.descriptionColumn = QStringLiteral("pinjaman_yang_diterima");
    picker.FormCreate();
    ExecModal(picker);
    if (picker.Tag() != 2 || picker.MyQMasterReferensi.isEmpty())
        return;
    sandi_Jenis_Pinjaman->setText(picker.MyQMasterReferensi.text(QStringLiteral("sandi")).trimmed());
    nm_sandi_Jenis_Pinjaman->setText(picker.MyQMasterReferensi.text(QStringLiteral("keterangan")));
}

QString Tfr_LapNominatifPinjamanYgDiterima::RowsSql(const BorrowingListingFilter& f)
{
    QString where = BranchOfficesCondition(QStringLiteral("a.kode_kantor"), f.kodecabang);
    if (!f.sandi_jenis.isEmpty())
        where += QStringLiteral(" AND a.sandi_jenis = ") + ReportQuote(f.sandi_jenis);
    if (f.drawdown)
        where += QStringLiteral(" AND a.tgl_mulai >= %1 AND a.tgl_mulai <= %2").arg(SqlDate(f.drawdown->first), SqlDate(f.drawdown->second));
    if (f.maturity)
        where += QStringLiteral(" AND a.tgl_jt >= %1 AND a.tgl_jt <= %2").arg(SqlDate(f.maturity->first), SqlDate(f.maturity->second));
    where += QStringLiteral(" AND a.jml_pinjaman >= %1 AND a.jml_pinjaman <= %2").arg(f.pinjaman1.toSql(2), f.pinjaman2.toSql(2));
    // The balances are the account's whole history, whatever the report
    // date: principal drawn less repaid, costs to amortise less amortised.
    return QStringLiteral(
               "SELECT a.no_rekening, a.kode_kantor, a.nama_bank, a.alamat, a.tgl_register, a.tgl_mulai, a.jkw, a.tgl_jt, a.jml_pinjaman, "
               "a.tgl_lunas, p.pokok AS saldo_akhir_pokok, COALESCE(m.provisi, 0) AS provisi_saldo, COALESCE(m.adm, 0) AS adm_saldo, "
               "COALESCE(m.biaya, 0) AS biaya_trans_saldo, a.verifikasi "
               "FROM %1.abp a JOIN (SELECT no_rekening, SUM(IF(my_kode_trans = '100', kre_pokok, 0)) - SUM(IF(my_kode_trans = '300', kre_pokok, 0)) "
               "AS pokok FROM %1.abptrans WHERE my_kode_trans IN ('100','300') GROUP BY no_rekening) p ON p.no_rekening = a.no_rekening "
               "LEFT JOIN (SELECT no_rekening, SUM(IF(my_kode_trans = '100', 1, IF(my_kode_trans = '200', -1, 0)) * COALESCE(provisi, 0)) AS provisi, "
               "SUM(IF(my_kode_trans = '100', 1, IF(my_kode_trans = '200', -1, 0)) * COALESCE(administrasi, 0)) AS adm, "
               "SUM(IF(my_kode_trans = '100', 1, IF(my_kode_trans = '200', -1, 0)) * COALESCE(biaya_trans, 0)) AS biaya "
               "FROM %1.abp_amortisasi GROUP BY no_rekening) m ON m.no_rekening = a.no_rekening "
               "WHERE a.verifikasi = 1 AND a.tgl_mulai <= %2 AND (a.tgl_lunas IS NULL OR a.tgl_lunas > %2)%3 "
               "AND p.pokok > 0 AND p.pokok >= %4 AND p.pokok <= %5 ORDER BY a.kode_kantor, a.no_rekening")
        .arg(DbName, SqlDate(f.reportDate), where, f.baki1.toSql(2), f.baki2.toSql(2));
}

std::optional<ReportRun> Tfr_LapNominatifPinjamanYgDiterima::gatherRun(Output)
{
    if (!sandi_Jenis_PinjamanExit())
        return std::nullopt;
    BorrowingListingFilter f;
    f.reportDate = tgl2->date();
    f.kodecabang = kodecabang->text().trimmed();
    f.sandi_jenis = sandi_Jenis_Pinjaman->text().trimmed();
    zdb::SqlQuery range(MainConnection(), StatementPrefix()
                                              + QStringLiteral("SELECT MIN(tgl_mulai) AS a1, MAX(tgl_mulai) AS a2, MIN(tgl_jt) AS b1, MAX(tgl_jt) AS b2 "
                                                               "FROM %1.abp a WHERE verifikasi = 1%2")
                                                    .arg(DbName, BranchOfficesCondition(QStringLiteral("a.kode_kantor"), f.kodecabang)));
    if (!range.open()) {
        ShowMsg(2, range.errorText());
        return std::nullopt;
    }
    // A period is applied only when the user moved one of its dates.
    const auto period = [&](const QString& title, const char* from, const char* to) -> std::optional<std::optional<std::pair<QDate, QDate>>> {
        Tfr_GetTglPeriode p(this);
        p.setWindowTitle(title);
        const QDate d1 = range.date(QString::fromLatin1(from)), d2 = range.date(QString::fromLatin1(to));
        p.tgl1->setDate(d1.isValid() ? d1 : SystemDate);
        p.tgl2->setDate(d2.isValid() ? d2 : SystemDate);
        const QDate s1 = p.tgl1->date(), s2 = p.tgl2->date();
        ExecModal(p);
        if (p.Tag() != 2)
            return std::nullopt;
        if (p.tgl1->date() == s1 && p.tgl2->date() == s2)
            return std::optional<std::pair<QDate, QDate>>();
        return std::optional<std::pair<QDate, QDate>>(std::make_pair(p.tgl1->date(), p.tgl2->date()));
    };
    const auto amounts = [&](const QString& title) -> std::optional<std::pair<Amount, Amount>> {
        Tfr_GetSaldo s(this);
        s.setWindowTitle(title);
        s.jml_saldo1->setText(QStringLiteral("1"));
        s.jml_saldo2->setText(QStringLiteral("9999999999999"));
        ExecModal(s);
        if (s.Tag() != 2)
            return std::nullopt;
        return std::make_pair(s.amountFrom(), s.amountTo());
    };
    const auto drawdown = period(QStringLiteral("Periode Tanggal Pencairan"), "a1", "a2");
    if (!drawdown)
        return std::nullopt;
    const auto maturity = period(QStringLiteral("Periode Tanggal Jatuh Tempo"), "b1", "b2");
    if (!maturity)
        return std::nullopt;
    const auto pinjaman = amounts(QStringLiteral("Filter Jumlah Pinjaman"));
    if (!pinjaman)
        return std::nullopt;
    const auto baki = amounts(QStringLiteral("Filter Baki Debet"));
    if (!baki)
        return std::nullopt;
    f.drawdown = *drawdown;
    f.maturity = *maturity;
    f.pinjaman1 = pinjaman->first;
    f.pinjaman2 = pinjaman->second;
    f.baki1 = baki->first;
    f.baki2 = baki->second;
    auto rows = fetchRows(RowsSql(f));
    if (!rows)
        return std::nullopt;
    if (rows->rowCount() == 0) {
        ShowMsg(2, QStringLiteral("Maaf, Tidak ada data !"));
        return std::nullopt;
    }
    QString title = BranchTitle(*this);
    if (f.kodecabang != u"*")
        title += QStringLiteral(", Konsolidasi Area Kerja");
    ReportRun run;
    run.templateFile = QStringLiteral("RptLapNominatifPinjamanYDT.zrpt");
    run.dataset = QStringLiteral("RvLapNominatifPinjaman");
    run.rows = *rows;
    run.description = title;
    run.parameters = CompanyParameters();
    run.parameters.insert(QStringLiteral("cJumlah"), QStringLiteral("0"));
    run.parameters.insert(QStringLiteral("cPeriode"), QStringLiteral("Per ") + LongDateId(f.reportDate));
    run.parameters.insert(QStringLiteral("cJudul"), title);
    return run;
}
