#include "reports/interbank/LapRiwayatPinjamanYgDiterima.h"

#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "interbank/BorrowingFields.h"

#include <QDate>

const ReportConfig& Tfr_LapRiwayatPinjamanYgDiterima::Config()
{
    static const ReportConfig config = [] {
        ReportConfig c;
        c.formName = QStringLiteral("fr_LapRiwayatPinjamanYgDiterima");
        c.caption = QStringLiteral("Laporan Riwayat Pinjaman Yg Diterima");
        c.dates = DateMode::Period;
        c.outputs = Output::SharedPreview;
        c.noDataText = QStringLiteral("Data Masih Kosong !");
        return c;
    }();
    return config;
}

Tfr_LapRiwayatPinjamanYgDiterima::Tfr_LapRiwayatPinjamanYgDiterima(QWidget* parent) : Tfr_ReportFrame(Config(), parent)
{
    no_rekening = new QLineEdit(this);
    no_rekening->setObjectName(QStringLiteral("no_rekening"));
    no_rekening->setMaxLength(25);
    ForceLetterCase(no_rekening, LetterCase::Upper);
    nm_bank = new QLineEdit(this);
    nm_bank->setObjectName(QStringLiteral("nm_bank"));
    nm_bank->setReadOnly(true);
    bt_search_rek_kredit = new QPushButton(QStringLiteral("..."), this);
    bt_search_rek_kredit->setObjectName(QStringLiteral("bt_search_rek_kredit"));
    batch_id = new QSpinBox(this);
    batch_id->setObjectName(QStringLiteral("batch_id"));
    batch_id->setRange(1, 9999);
    batch_id->setValue(1);
    QGridLayout* g = filterGrid();
    int row = nextFilterRow();
    auto* box = new QHBoxLayout;
    box->addWidget(no_rekening);
    box->addWidget(bt_search_rek_kredit);
    box->addWidget(nm_bank, 1);
    g->addWidget(new QLabel(QStringLiteral("No Rekening"), this), row, 0);
    g->addLayout(box, row++, 1);
    g->addWidget(new QLabel(QStringLiteral("Batch ID"), this), row, 0);
    g->addWidget(batch_id, row, 1, Qt::AlignLeft);
    OnExit(no_rekening, [this] { no_rekeningExit(); });
    connect(bt_search_rek_kredit, &QPushButton::clicked, this, &Tfr_LapRiwayatPinjamanYgDiterima::bt_search_rek_kreditClick);
    FormCreate();
    tgl1->setDate(SystemDate);
    tgl2->setDate(SystemDate);
}

bool Tfr_LapRiwayatPinjamanYgDiterima::no_rekeningExit()
{
    if (IsBlank(no_rekening->text()))
        return true;
    try {
        const auto a = interbank::TypedBorrowing(no_rekening->text());
        if (!a) {
            no_rekening->setFocus();
            return false;
        }
        no_rekening->setText(a->no_rekening);
        nm_bank->setText(a->nama_bank);
        tgl1->setDate(a->tgl_mulai);
        tgl2->setDate(SystemDate);
        return true;
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return false;
    }
}

void Tfr_LapRiwayatPinjamanYgDiterima::bt_search_rek_kreditClick()
{
    try {
        const auto a = interbank::PickedBorrowing(this);
        if (!a)
            return;
        no_rekening->setText(a->no_rekening);
        nm_bank->setText(a->nama_bank);
        tgl1->setDate(a->tgl_mulai);
        tgl2->setDate(SystemDate);
        bt_cetak->setFocus();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

QString Tfr_LapRiwayatPinjamanYgDiterima::RowsSql(const QString& rek, int batch, const QDate& from, const QDate& to)
{
    // The balance after a row counts every batch and every row dated up to
    // it: two rows of one date show the same balance.
    return QStringLiteral(
               "SELECT t.abptrans_id, a.no_rekening, t.tgl_trans, t.my_kode_trans, t.keterangan, "
               "IF(FLOOR(t.my_kode_trans/100) = 1, t.kre_pokok, 0) AS droping_pokok, IF(FLOOR(t.my_kode_trans/100) = 1, t.kre_bunga, 0) AS droping_bunga, "
               "IF(FLOOR(t.my_kode_trans/100) = 2, t.kre_pokok, 0) AS tagihan_pokok, IF(FLOOR(t.my_kode_trans/100) = 2, t.kre_bunga, 0) AS tagihan_bunga, "
               "IF(FLOOR(t.my_kode_trans/100) = 2, t.kre_denda, 0) AS tagihan_denda, "
               "IF(FLOOR(t.my_kode_trans/100) = 3, t.kre_pokok, 0) AS angsuran_pokok, IF(FLOOR(t.my_kode_trans/100) = 3, t.kre_bunga, 0) AS angsuran_bunga, "
               "IF(FLOOR(t.my_kode_trans/100) = 3, t.kre_denda, 0) AS angsuran_denda, "
               "(SELECT COALESCE(SUM(CASE FLOOR(b.my_kode_trans/100) WHEN 1 THEN b.kre_pokok WHEN 3 THEN -b.kre_pokok ELSE 0 END), 0) "
               "FROM %1.abptrans b WHERE b.no_rekening = a.no_rekening AND b.tgl_trans <= t.tgl_trans) AS baki_debet, "
               "a.nama_bank, a.suku_bunga, a.tgl_mulai, a.tgl_jt, a.jml_pinjaman, a.jkw, t.batch_id "
               "FROM %1.abp a LEFT JOIN %1.abptrans t ON t.no_rekening = a.no_rekening "
               "WHERE a.no_rekening = %2 AND t.batch_id = %3 AND t.tgl_trans BETWEEN %4 AND %5 AND t.my_kode_trans IN (100,200,300) "
               "ORDER BY t.tgl_trans, t.my_kode_trans")
        .arg(DbName, ReportQuote(rek), QString::number(batch), SqlDate(from), SqlDate(to));
}

std::optional<ReportRun> Tfr_LapRiwayatPinjamanYgDiterima::gatherRun(Output)
{
    const QString rek = no_rekening->text().trimmed();
    WriteUserLog(objectName(), true,
                 QStringLiteral("Riwayat Pinjaman Yang Diterima Periode ") + LongDateId(tgl1->date()) + QStringLiteral(" s/d ")
                     + LongDateId(tgl2->date()) + QStringLiteral(" No Rekening ") + rek + QStringLiteral(" Nama Bank ") + nm_bank->text());
    auto rows = fetchRows(RowsSql(rek, batch_id->value(), tgl1->date(), tgl2->date()));
    if (!rows)
        return std::nullopt;
    if (rows->rowCount() == 0) {
        ShowMsg(2, QStringLiteral("Data Masih Kosong !"));
        return std::nullopt;
    }
    ReportRun run;
    run.templateFile = QStringLiteral("RptRiwayatPinjaman.zrpt");
    run.dataset = QStringLiteral("RvLapRiwayatPinjaman");
    run.rows = *rows;
    run.description = QStringLiteral("No. Rekening : ") + rek + QStringLiteral(", Nama Bank : ") + nm_bank->text() + QStringLiteral(", Periode : ")
        + LongDateId(tgl1->date()) + QStringLiteral(" s/d ") + LongDateId(tgl2->date());
    const QString office = GetSQLValue(QStringLiteral("SELECT nama_kantor FROM %1.app_kode_kantor WHERE kode_kantor = %2").arg(DbName, QuotedStr(LoginKodeKantor)));
    run.parameters = {
        {QStringLiteral("cPerTanggal"), tgl2->date().toString(QStringLiteral("dd/MM/yyyy"))},
        {QStringLiteral("cPeriode"), LongDateId(tgl1->date()) + QStringLiteral(" s/d ") + LongDateId(tgl2->date())},
        {QStringLiteral("cJudul"), QString()},
        {QStringLiteral("cRekening"), QStringLiteral("No Rekening : ") + rek + QStringLiteral("  ") + nm_bank->text()
                                          + QStringLiteral("  Batch : ") + QString::number(batch_id->value())},
        {QStringLiteral("cFooter"), GetSetting(QStringLiteral("APP"), QStringLiteral("APP_KOTA_LEMBAGA"), QString()) + QStringLiteral(", ")
                                        + LongDateId(QDate::currentDate()) + QStringLiteral(", ") + office + QStringLiteral(", ") + LoginUser.toUpper()},
        {QStringLiteral("NamaPT"), GetParam(QStringLiteral("APP_NAMA_LEMBAGA_PUSAT_SPK"), QString())},
        {QStringLiteral("AlamatPT1"), GetSQLValue(QStringLiteral("SELECT CONCAT(alamat, ' ', kota, ' Telp.', telp, ' Fax.', fax) AS hasil FROM %1.setup "
                                                                 "WHERE cabang_id = %2").arg(DbName, QuotedStr(LoginKodeKantor)))}};
    return run;
}
