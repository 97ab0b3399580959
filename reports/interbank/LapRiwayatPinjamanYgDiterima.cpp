/*
 * Prints the movements of one borrowing's batch over a period, with the principal outstanding
 * after each date. The account is typed or picked, and both ways fill the same number, bank name
 * and period. At print time gatherRun logs the request and stores the account, batch, office and
 * print day as given values before it calls the base, because the declared texts and statement
 * refer to them by name. Declaration() has two steps, one for the page's texts and one for the
 * rows.
 */
#include "reports/interbank/LapRiwayatPinjamanYgDiterima.h"

#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "interbank/BorrowingFields.h"

#include <QDate>

const ReportDeclaration& Tfr_LapRiwayatPinjamanYgDiterima::Declaration()
{
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LapRiwayatPinjamanYgDiterima");
        c.caption = QStringLiteral("Laporan Riwayat Pinjaman Yg Diterima");
        c.dates = DateMode::Period;
        c.outputs = Output::SharedPreview;
        c.noDataText = QStringLiteral("Data Masih Kosong !");
        d.title = QString();
        d.period = QStringLiteral("{tgl1} s/d {tgl2}");
        d.exportTitle = QStringLiteral("No. Rekening : {given:no_rekening}, Nama Bank : {given:nama_bank}, Periode : {tgl1} s/d {tgl2}");
        // The {given:...} names here and in the export title are the keys gatherRun passes to
        // setGivenValue; renaming one means renaming the other.
        d.parameters = {{QStringLiteral("cRekening"),
                         QStringLiteral("No Rekening : {given:no_rekening}  {given:nama_bank}  Batch : {given:batch_id}")}};
        // A setting's name is also its placeholder: the texts step below reads these two as
        // :nama_lembaga and :kota_lembaga.
        ReportSetting bank;
        bank.name = QStringLiteral("nama_lembaga");
        bank.key = QStringLiteral("APP_NAMA_LEMBAGA_PUSAT_SPK");
        ReportSetting city;
        city.name = QStringLiteral("kota_lembaga");
        city.key = QStringLiteral("APP_KOTA_LEMBAGA");
        city.fileGroup = QStringLiteral("APP");
        d.settings = {bank, city};
        // The page's texts: the bank as the head office names it, the
        // address of the user's office, and the footer with the day the
        // print was made (:tgl_cetak) and the user's office.
        ReportStep texts;
        texts.name = QStringLiteral("texts");
        texts.parameters = true;
        // There is no FROM at the outer level, so exactly one row comes back. The office look-ups
        // are subqueries under COALESCE: a missing setup or office row gives an empty text instead
        // of NULL, which would blank the whole CONCAT of the footer. For the same reason a single
        // NULL among address, city, telephone and fax empties the address line.
        texts.sql = QStringLiteral(
            "SELECT DATE_FORMAT(:tgl2, '%d/%m/%Y') AS cPerTanggal, :nama_lembaga AS NamaPT, "
            "COALESCE((SELECT CONCAT(s.alamat, ' ', s.kota, ' Telp.', s.telp, ' Fax.', s.fax) FROM {DbName}.setup s "
            "WHERE s.cabang_id = :kantor_user LIMIT 1), '') AS AlamatPT1, "
            "CONCAT(:kota_lembaga, ', ', :tgl_cetak, ', ', COALESCE((SELECT k.nama_kantor FROM {DbName}.app_kode_kantor k "
            "WHERE k.kode_kantor = :kantor_user LIMIT 1), ''), ', ', UPPER(:user)) AS cFooter");
        // The balance after a row counts every batch and every row dated up
        // to it: two rows of one date show the same balance.
        ReportStep rows;
        rows.name = QStringLiteral("main");
        // The hundreds digit of my_kode_trans picks the columns: 1 drawdown, 2 instalment due, 3
        // repayment. The balance adds group 1 and subtracts group 3, and it ignores both the batch
        // and tgl1. With 50,000,000 drawn on 1 March and repayments of 10,000,000 and 5,000,000 on
        // 5 March, both repayment rows show 35,000,000. Instalments due leave it unchanged.
        rows.sql = QStringLiteral(
            "SELECT t.abptrans_id, a.no_rekening, t.tgl_trans, t.my_kode_trans, t.keterangan, "
            "IF(FLOOR(t.my_kode_trans/100) = 1, t.kre_pokok, 0) AS droping_pokok, IF(FLOOR(t.my_kode_trans/100) = 1, t.kre_bunga, 0) AS droping_bunga, "
            "IF(FLOOR(t.my_kode_trans/100) = 2, t.kre_pokok, 0) AS tagihan_pokok, IF(FLOOR(t.my_kode_trans/100) = 2, t.kre_bunga, 0) AS tagihan_bunga, "
            "IF(FLOOR(t.my_kode_trans/100) = 2, t.kre_denda, 0) AS tagihan_denda, "
            "IF(FLOOR(t.my_kode_trans/100) = 3, t.kre_pokok, 0) AS angsuran_pokok, IF(FLOOR(t.my_kode_trans/100) = 3, t.kre_bunga, 0) AS angsuran_bunga, "
            "IF(FLOOR(t.my_kode_trans/100) = 3, t.kre_denda, 0) AS angsuran_denda, "
            "(SELECT COALESCE(SUM(CASE FLOOR(b.my_kode_trans/100) WHEN 1 THEN b.kre_pokok WHEN 3 THEN -b.kre_pokok ELSE 0 END), 0) "
            "FROM {DbName}.abptrans b WHERE b.no_rekening = a.no_rekening AND b.tgl_trans <= t.tgl_trans) AS baki_debet, "
            "a.nama_bank, a.suku_bunga, a.tgl_mulai, a.tgl_jt, a.jml_pinjaman, a.jkw, t.batch_id "
            "FROM {DbName}.abp a LEFT JOIN {DbName}.abptrans t ON t.no_rekening = a.no_rekening "
            "WHERE a.no_rekening = :no_rekening AND t.batch_id = :batch_id AND t.tgl_trans BETWEEN :tgl1 AND :tgl2 "
            "AND t.my_kode_trans IN (100,200,300) ORDER BY t.tgl_trans, t.my_kode_trans");
        d.steps = {texts, rows};
        d.templateFile = QStringLiteral("RptRiwayatPinjaman.zrpt");
        d.dataset = QStringLiteral("RvLapRiwayatPinjaman");
        return d;
    }();
    return d;
}

Tfr_LapRiwayatPinjamanYgDiterima::Tfr_LapRiwayatPinjamanYgDiterima(QWidget* parent) : Tfr_DeclaredReport(Declaration(), parent)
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
    // The lower bound keeps the batch a real number: there is no value for "all batches", and the
    // statement compares batch_id for equality.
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
}

// A blank account is accepted and changes nothing. False means that no borrowing came back, or
// that the database failed and its message was shown.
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
        // The stored number replaces what was typed, so that the print uses the account's own
        // spelling.
        no_rekening->setText(a->no_rekening);
        nm_bank->setText(a->nama_bank);
        // Opens the period on the borrowing's whole life, from its start to SystemDate. Dates the
        // user had set before are overwritten each time the account is left.
        tgl1->setDate(a->tgl_mulai);
        tgl2->setDate(SystemDate);
        return true;
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return false;
    }
}

// Fills the same four fields as no_rekeningExit, then moves on to the print button. A cancelled
// pick changes nothing.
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

std::optional<ReportRun> Tfr_LapRiwayatPinjamanYgDiterima::gatherRun(Output output)
{
    const QString rek = no_rekening->text().trimmed();
    // Written before the base gathers the run, so a print that the base then gives up is in the
    // log as well.
    WriteUserLog(objectName(), true,
                 QStringLiteral("Riwayat Pinjaman Yang Diterima Periode ") + LongDateId(tgl1->date()) + QStringLiteral(" s/d ")
                     + LongDateId(tgl2->date()) + QStringLiteral(" No Rekening ") + rek + QStringLiteral(" Nama Bank ") + nm_bank->text());
    setGivenValue(QStringLiteral("no_rekening"), rek);
    setGivenValue(QStringLiteral("nama_bank"), nm_bank->text());
    setGivenValue(QStringLiteral("batch_id"), QString::number(batch_id->value()));
    // The texts step uses this office twice, for the address and for the office name in the
    // footer.
    setGivenValue(QStringLiteral("kantor_user"), LoginKodeKantor);
    // The footer's day is the workstation's, as the page has always said.
    setGivenValue(QStringLiteral("tgl_cetak"), LongDateId(QDate::currentDate()));
    return Tfr_DeclaredReport::gatherRun(output);
}
