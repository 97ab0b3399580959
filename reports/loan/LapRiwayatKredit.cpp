#include "reports/loan/LapRiwayatKredit.h"

#include "core/DateUtils.h"
#include "core/LoanHistoryLink.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/DaftarKredit.h"
#include "core/pickers/GridSettings.h"
#include "reports/loan/LoanHistoryRules.h"

#include <QLabel>
#include <QToolButton>
#include <memory>

using namespace zreport::loan;

namespace {

const QString kNotVerified = QStringLiteral("No Rekening tersebut tidak ada atau belum diverifikasi");
const QString kNotDisbursed = QStringLiteral("No Rekening tersebut tidak ada atau belum melakukan pencairan");

QString macros(QString sql, const QList<std::pair<QString, QString>>& values)
{
    for (const auto& [name, value] : values)
        sql.replace(name, value);
    return sql;
}

}  // namespace

const ReportConfig& Tfr_LapRiwayatKredit::Config()
{
    static const ReportConfig config = [] {
        ReportConfig c;
        c.formName = QStringLiteral("fr_LapRiwayatKredit");
        c.caption = QStringLiteral("Laporan Riwayat Kredit");
        c.dates = DateMode::Period;
        c.outputs = Output::SharedPreview | Output::LayoutPrint | Output::Designer | Output::SheetExport;
        c.layoutPrintCaption = QStringLiteral("Cetak");
        c.designerName = "bt_Design";
        c.designerGroups = QStringLiteral("IT");
        c.exportPrefix = QStringLiteral("Laporan Riwayat Kredit");
        c.printLimit = true;
        // The history of a loan is read where the tellers just wrote it.
        c.readOnReplica = false;
        c.noDataText = QStringLiteral("Tidak ada data pada periode tersebut !");
        return c;
    }();
    return config;
}

Tfr_LapRiwayatKredit::Tfr_LapRiwayatKredit(QWidget* parent) : Tfr_ReportFrame(Config(), parent)
{
    no_rekening = new QLineEdit(this);
    no_rekening->setObjectName(QStringLiteral("no_rekening"));
    no_rekening->setMaxLength(25);
    no_rekening->setMaximumWidth(180);
    connect(no_rekening, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (text != text.toUpper()) {
            const int at = no_rekening->cursorPosition();
            no_rekening->setText(text.toUpper());
            no_rekening->setCursorPosition(at);
        }
    });
    nm_nasabah = new QLineEdit(this);
    nm_nasabah->setObjectName(QStringLiteral("nm_nasabah"));
    nm_nasabah->setReadOnly(true);
    bt_search_rek_kredit = ScreenButton(this, "bt_search_rek_kredit", QStringLiteral("..."));
    auto* account = new QHBoxLayout;
    account->addWidget(no_rekening);
    account->addWidget(bt_search_rek_kredit);
    account->addWidget(nm_nasabah, 1);
    QGridLayout* g = filterGrid();
    const int row = nextFilterRow();
    g->addWidget(new QLabel(QStringLiteral("No. Rekening"), this), row, 0);
    g->addLayout(account, row, 1);
    setTabOrder(no_rekening, tgl1);
    connect(no_rekening, &QLineEdit::editingFinished, this, &Tfr_LapRiwayatKredit::no_rekeningExit);
    connect(bt_search_rek_kredit, &QPushButton::clicked, this, &Tfr_LapRiwayatKredit::bt_search_rek_kreditClick);
    resize(620, 260);
    FormCreate();
}

QString Tfr_LapRiwayatKredit::designerTemplate() const
{
    return IsOverdraftType(loanType_) ? QStringLiteral("LapRiwayatKreditPRK.zrpt") : QStringLiteral("LapRiwayatKredit.zrpt");
}

void Tfr_LapRiwayatKredit::no_rekeningExit()
{
    const QString account = no_rekening->text().trimmed();
    if (account.isEmpty())
        return;
    try {
        if (GetSQLValue(QStringLiteral("select count(*) as hasil from %1.kredit where no_rekening=%2 and verifikasi=1")
                            .arg(DbName, QuotedStr(account)))
            == u"0") {
            ShowMsg(2, kNotVerified);
            no_rekening->setFocus();
            return;
        }
        if (!disbursed(account))
            return;
        nm_nasabah->setText(GetSQLValue(QStringLiteral("select n.nama_nasabah as hasil from %1.kredit k join %1.nasabah n on "
                                                       "n.nasabah_id = k.nasabah_id where k.no_rekening=%2")
                                            .arg(DbName, QuotedStr(account))));
        const QDate realised = QDate::fromString(
            GetSQLValue(QStringLiteral("select tgl_realisasi as hasil from %1.kredit where no_rekening=%2").arg(DbName, QuotedStr(account))),
            Qt::ISODate);
        if (realised.isValid())
            tgl1->setDate(realised);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

bool Tfr_LapRiwayatKredit::disbursed(const QString& account)
{
    if (GetSQLValue(QStringLiteral("select count(*) as hasil from %1.kretrans where no_rekening=%2 and my_kode_trans=100")
                        .arg(DbName, QuotedStr(account)))
        == u"0") {
        ShowMsg(2, kNotDisbursed);
        return false;
    }
    return true;
}

void Tfr_LapRiwayatKredit::bt_search_rek_kreditClick()
{
    auto picker = std::make_unique<Tfr_DaftarKredit>(this);
    picker->MyQKredit.setMacro(QStringLiteral("WHERE2"), QStringLiteral(" and verifikasi='1' and pokok_saldo_akhir > 0"));
    if (!picker->MyQKredit.open()) {
        ShowMsg(2, picker->MyQKredit.errorText());
        return;
    }
    picker->setTag(0);
    ExecModal(*picker);
    if (picker->Tag() != 2)
        return;
    if (picker->MyQKredit.text(QStringLiteral("verifikasi")).trimmed() != u"1") {
        ShowMsg(2, kNotVerified);
        return;
    }
    no_rekening->setText(picker->MyQKredit.text(QStringLiteral("no_rekening")).trimmed());
    nm_nasabah->setText(picker->MyQKredit.text(QStringLiteral("nama_nasabah")));
    tgl1->setDate(picker->MyQKredit.date(QStringLiteral("tgl_realisasi")));
    tgl2->setDate(SystemDate);
    bt_cetak->setFocus();
}

PrintKey Tfr_LapRiwayatKredit::printKey() const
{
    PrintKey k;
    k.keyNo = no_rekening->text().trimmed();
    k.office = LoginKodeKantor;
    k.start = tgl1->date();
    k.end = tgl2->date();
    k.filterLines << QStringLiteral("No.Rekening=") + k.keyNo << QStringLiteral("Nama Nasabah=") + nm_nasabah->text()
                  << QStringLiteral("Periode Laporan=") + LongDateId(k.start) + QStringLiteral(" s/d ") + LongDateId(k.end);
    return k;
}

bool Tfr_LapRiwayatKredit::beforePrint(Output)
{
    const QString account = no_rekening->text().trimmed();
    try {
        return account.isEmpty() || disbursed(account);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return false;
    }
}

std::optional<ReportRun> Tfr_LapRiwayatKredit::gatherRun(Output output)
{
    const QString account = no_rekening->text().trimmed();
    const QString quoted = QuotedStr(account);
    const QDate from = tgl1->date();
    const QDate to = tgl2->date();
    const QString period = LongDateId(from) + QStringLiteral(" s/d ") + LongDateId(to);
    WriteUserLog(objectName(), true,
                 QStringLiteral("Riwayat Kredit Periode ") + period + QStringLiteral(" No Rekening ") + account
                     + QStringLiteral(" Nama Nasabah ") + nm_nasabah->text());
    ReportRun run;
    try {
        loanType_ = GetSQLValue(QStringLiteral("select type_kredit as hasil from %1.kredit where no_rekening=%2").arg(DbName, quoted)).trimmed();
        const bool overdraft = IsOverdraftType(loanType_);
        const bool showDenda = GetParam(QStringLiteral("SHOW_DENDA_RIWAYAT_KREDIT"), QStringLiteral("TIDAK")).trimmed() == u"YA";
        auto history = fetchRowsOnMain(macros(HistorySql(DbName), {{QStringLiteral("&WHERE"), HistoryWhere(quoted, from, to, showDenda)},
                                                                   {QStringLiteral("&ORDER"), QString::fromLatin1(kHistoryOrder)}}));
        if (!history)
            return std::nullopt;
        auto schedule = fetchRowsOnMain(ScheduleSql(DbName, quoted, to));
        if (!schedule)
            return std::nullopt;
        schedule_ = *schedule;
        run.rows = *history;
        if (run.rows.rowCount() == 0)
            return run;  // the frame says there is nothing
        if (overdraft) {
            auto rows = fetchRowsOnMain(macros(OverdraftHistorySql(DbName),
                                               {{QStringLiteral("&WHERE2"), QStringLiteral("WHERE kredit.no_rekening = ") + quoted},
                                                {QStringLiteral("&WHERE"), OverdraftWhere(quoted, from, to)},
                                                {QStringLiteral("&HAVING"), QStringLiteral("HAVING debet > 0 or kredit > 0")},
                                                {QStringLiteral("&ORDER"), QString::fromLatin1(kOverdraftOrder)}}));
            if (!rows)
                return std::nullopt;
            run.moreDatasets << qMakePair(QStringLiteral("prk"), *rows);
        }
        run.moreDatasets << qMakePair(QStringLiteral("jadwal"), schedule_);

        const QString date = SqlDate(to);
        auto value = [](const QString& sql) { return GetSQLValue(sql); };
        QString extension;
        if (loanType_ == u"500") {
            zdb::SqlQuery last(MainConnection(), QStringLiteral("SELECT perpanjangan_ke, tgl_mulai, tgl_selesai FROM %1.kre_perpanjangan_ptab "
                                                                "WHERE no_rekening=%2 ORDER BY tgl_mulai DESC LIMIT 1")
                                                     .arg(DbName, quoted));
            last.openOrThrow();
            if (!last.isEmpty())
                extension = QStringLiteral("Perpanjangan Ke : ") + last.text(QStringLiteral("perpanjangan_ke")) + QStringLiteral(", Tgl : ")
                    + LongDateId(last.date(QStringLiteral("tgl_mulai"))) + QStringLiteral(" s/d ")
                    + LongDateId(last.date(QStringLiteral("tgl_selesai")));
        } else if (loanType_ == u"300") {
            const PtabExtension e = PtabExtensionOf(value(QStringLiteral("select %1.get_ptab(%2,%3)").arg(DbName, quoted, date)));
            extension = ExtensionText(e.number, e.from, e.to, LongDateId);
        }
        if (!overdraft) {
            const Amount loanAmount = Amount::fromText(
                value(QStringLiteral("select jml_pinjaman from %1.kredit where no_rekening=%2").arg(DbName, quoted)));
            run.parameters.insert(QStringLiteral("cTunggakanBunga"),
                                  Amount::fromText(GetSQLValue(InterestArrearsSql(DbName, quoted, to, loanAmount))).toSql(2));
            run.parameters.insert(QStringLiteral("cTunggakanPokok"),
                                  value(QStringLiteral("select %1.get_tunggakan_pokok_value(%2,%3)").arg(DbName, quoted, date)));
            run.parameters.insert(QStringLiteral("cTunggakanDenda"),
                                  value(QStringLiteral("select %1.get_total_denda(%2,%3)").arg(DbName, quoted, date)));
            run.parameters.insert(QStringLiteral("cDiskonDenda"),
                                  value(QStringLiteral("select %1.get_total_disc_denda(%2,%3)").arg(DbName, quoted, date)));
        }
        run.parameters.insert(QStringLiteral("cPerpanjanganKe"), extension);
        // The layout print names it cPertanggal and writes it month first.
        if (output != Output::LayoutPrint)
            run.parameters.insert(QStringLiteral("cPerTanggal"), to.toString(QStringLiteral("dd/MM/yyyy")));
        run.parameters.insert(QStringLiteral("cPeriode"), period);
        run.parameters.insert(QStringLiteral("cJudul"), QString());
        run.parameters.insert(QStringLiteral("cTypeKredit"), loanType_);
        const QString kolekBi = value(QStringLiteral("select %1.get_kolek_bi(%2,%3)").arg(DbName, quoted, date));
        const QString kolek = value(QStringLiteral("select %1.get_kolek(%2,%3)").arg(DbName, quoted, date));
        const QString jaminan = value(QStringLiteral("select %1.get_jaminan_rekening(%2)").arg(DbName, quoted));
        run.parameters.insert(QStringLiteral("cKolek"), kolekBi);
        run.parameters.insert(QStringLiteral("cKolekIntern"), kolek);
        run.parameters.insert(QStringLiteral("cJaminan"), jaminan);
        const QString office = value(QStringLiteral("select nama_kantor from %1.app_kode_kantor where kode_kantor=%2")
                                         .arg(DbName, QuotedStr(LoginKodeKantor)));
        const QString footer = GetParam(QStringLiteral("APP_KOTA_LEMBAGA"), QString()) + QStringLiteral(", ")
            + LongDateId(QDate::currentDate()) + QStringLiteral(", ") + office + QStringLiteral(", ") + LoginUser.toUpper();
        const QString bank = GetParam(QStringLiteral("APP_NAMA_LEMBAGA_PUSAT_SPK"), QString());
        const QString address = value(QStringLiteral("select concat(alamat, ' ', kota, ' Telp.', telp, ' Fax.', fax) from %1.setup "
                                                     "where cabang_id=%2")
                                          .arg(DbName, QuotedStr(LoginKodeKantor)));
        run.parameters.insert(QStringLiteral("cFooter"), footer);
        run.parameters.insert(QStringLiteral("NamaPT"), bank);
        run.parameters.insert(QStringLiteral("AlamatPT1"), address);
        run.description = QStringLiteral("No. Rekening : ") + account + QStringLiteral(", Nama Nasabah : ") + nm_nasabah->text()
            + QStringLiteral(", Periode : ") + period;
        run.moreSheets << qMakePair(schedule_, run.description);
        if (output == Output::LayoutPrint) {
            run.templateFile = overdraft ? QStringLiteral("LapRiwayatKreditPRK.zrpt") : QStringLiteral("LapRiwayatKredit.zrpt");
            for (const char* n : {"", "2"})
                run.memos.insert(QStringLiteral("MemoCPerpanjangKe") + QString::fromLatin1(n), extension);
            for (const char* n : {"", "2", "3"}) {
                const QString s = QString::fromLatin1(n);
                run.memos.insert(QStringLiteral("MemoCPeriode") + s, QStringLiteral("Periode ") + period);
                run.memos.insert(QStringLiteral("MemoNamaPT") + s, bank);
                run.memos.insert(QStringLiteral("MemoAlamatPT") + s, address);
                run.memos.insert(QStringLiteral("MemoCFooter") + s, footer);
                run.memos.insert(QStringLiteral("MemoCNamaPT") + s, CompanyName);
                run.memos.insert(QStringLiteral("MemoCJaminan") + s, jaminan);
            }
            run.memos.insert(QStringLiteral("MemoCJudul"), QString());
            run.memos.insert(QStringLiteral("MemoCTypeKredit"), QStringLiteral(": ") + loanType_);
            run.parameters.insert(QStringLiteral("cKolekBI"), kolekBi);
            run.parameters.insert(QStringLiteral("cPertanggal"), to.toString(QStringLiteral("MM/dd/yyyy")));
        } else {
            run.templateFile = overdraft ? QStringLiteral("RvLapRiwayatKreditPRK.zrpt") : QStringLiteral("RvLapRiwayatKredit.zrpt");
        }
        run.appended << qMakePair(QStringLiteral("LapRiwayatKreditJadwal.zrpt"), QStringLiteral("jadwal"));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return std::nullopt;
    }
    return run;
}

void Tfr_LapRiwayatKredit::previewShown(Output, Tfr_FormPreview& preview)
{
    // View-only: the rows can be read on the screen and nowhere else.
    for (QWidget* w : {static_cast<QWidget*>(preview.sb_save), static_cast<QWidget*>(preview.bt_export_xls2),
                       static_cast<QWidget*>(preview.sb_print), static_cast<QWidget*>(preview.bt_print),
                       static_cast<QWidget*>(preview.btnExportExcel)})
        if (w)
            w->setEnabled(!viewOnly_);
}

void RegisterLoanHistoryOpener()
{
    OpenLoanHistory = [](QWidget* owner, const LoanHistoryPreset& preset) {
        Tfr_LapRiwayatKredit f(owner);
        f.no_rekening->setText(preset.no_rekening);
        f.nm_nasabah->setText(preset.nm_nasabah);
        f.tgl1->setDate(preset.tgl1);
        f.tgl2->setDate(preset.tgl2);
        f.setViewOnly(preset.viewOnly);
        f.no_rekening->setFocus();
        ExecModal(f);
    };
}
