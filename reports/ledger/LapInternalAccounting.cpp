#include "reports/ledger/LapInternalAccounting.h"

#include "core/BankClock.h"
#include "core/DateUtils.h"
#include "core/MenuCommands.h"
#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "ledger/rules/InternalReportRules.h"

#include <QKeyEvent>

namespace {

namespace rules = ledger::rules;

// The months of the chosen date's year up to its month, each with its last
// day: the columns of the statement.
QString monthsStep()
{
    QStringList months;
    for (int m = 1; m <= rules::InternalReportMonths; ++m)
        months << QStringLiteral("SELECT %1 AS bulan").arg(m);
    return QStringLiteral("CREATE OR REPLACE TEMPORARY TABLE {DbTemp}.tmp_lapint_bulan ENGINE=InnoDB AS "
                          "SELECT b.bulan, LAST_DAY(MAKEDATE(YEAR(:tgl2), 1) + INTERVAL (b.bulan - 1) MONTH) AS akhir "
                          "FROM (%1) b WHERE b.bulan <= MONTH(:tgl2)")
        .arg(months.join(QStringLiteral(" UNION ALL ")));
}

// The report's rows: each line with its shown value of every month in
// thousands (months after the chosen one stay 0).
QString mainStep()
{
    QStringList sums, columns;
    for (int m = 1; m <= rules::InternalReportMonths; ++m) {
        sums << QStringLiteral("SUM(IF(bulan = %1, nilai, 0)) AS s%1").arg(m);
        columns << QStringLiteral("ROUND(COALESCE(v.s%1, 0) / 1000, 2) AS `saldo_satuan%1`").arg(m);
    }
    return QStringLiteral("SELECT b.`id`, b.`id_induk`, b.`no_urut`, CONCAT(IF(b.`type` = 'D', '   ', ''), b.`deskripsi`) AS `deskripsi`, "
                          "b.`kode_perk`, b.`hal`, b.`type`, b.`jenis_form`, %1 "
                          "FROM {DbTemp}.tmp_lapint_baris b LEFT JOIN (SELECT baris, %2 FROM {DbTemp}.tmp_lapint_tampil "
                          "GROUP BY baris) v ON v.baris = b.`id` ORDER BY b.`no_urut`, b.urut_baris")
        .arg(columns.join(QStringLiteral(", ")), sums.join(QStringLiteral(", ")));
}

// The statement's name in the title (cNamaLaporan), from the kinds' list.
QString reportNameStep()
{
    QString cases;
    for (const auto& k : rules::InternalStatementKinds)
        cases += QStringLiteral(" WHEN '%1' THEN '%2'").arg(QString::fromLatin1(k.jenis_form), QString::fromLatin1(k.item).toUpper());
    return QStringLiteral("SELECT CASE :cb_template_laporan%1 ELSE '' END AS cNamaLaporan").arg(cases);
}

}  // namespace

const ReportDeclaration& Tfr_LapInternalAccounting::Declaration()
{
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LapInternalAccounting");
        c.caption = QStringLiteral("Laporan Internal Akuntansi");
        // A branch with all its offices, or "*" (every office) for any user
        // of the screen; a user outside the groups lists only his own branch
        // beside "*".
        c.office = zreport::OfficeShape::A;
        c.branchOnly = true;
        c.star = zreport::StarMeans::WholeBank;
        c.dates = DateMode::Period;
        c.endDateOnly = true;
        c.dateCaption = QStringLiteral("s/d Tanggal");
        c.outputs = Output::SharedPreview;
        c.longBuild = true;

        ReportInput kind;
        kind.kind = ReportInput::Kind::Choice;
        kind.name = QStringLiteral("cb_template_laporan");
        kind.caption = QStringLiteral("Template Laporan");
        for (const auto& k : rules::InternalStatementKinds) {
            kind.choices << QString::fromLatin1(k.item);
            kind.values << QString::fromLatin1(k.jenis_form);
        }
        kind.defaultValue = kind.choices.first();
        ReportInput archive;
        archive.kind = ReportInput::Kind::Check;
        archive.name = QStringLiteral("flg_test");
        archive.caption = QStringLiteral("Gunakan Data Arsip");
        archive.defaultValue = QStringLiteral("1");
        d.inputs = {kind, archive};

        d.title = QStringLiteral("Cabang : {office}");
        d.period = QStringLiteral("Per Tanggal {tgl2}");
        d.exportTitle = QStringLiteral("Per : {tgl2}, {office}");
        d.parameters = {{QStringLiteral("cFooter"), StatementFooterWording()},
                        {QStringLiteral("cNamaPT"), QStringLiteral("{headOfficeName}")}};
        d.officeColumn = QStringLiteral("o.kode_kantor");

        // A detail line ("D") is valued at every month end from its accounts
        // (an item with sub-accounts stands for every detail account under
        // it; an item listed twice counts twice) summed over the offices of
        // the choice: the stored balances of the latest snapshot of the
        // office's branch on or before the month end when the archive is
        // asked and there is one (never for "*"), else the journal up to the
        // month end; plus the month end's closing journal. Every line then
        // shows its own value and those of the detail lines naming it as
        // their parent. The whole statement is a few set statements on the
        // report connection, whatever the number of lines and months.
        d.steps = {
            {QString(),
             QStringLiteral("CREATE OR REPLACE TEMPORARY TABLE {DbTemp}.tmp_lapint_baris ENGINE=InnoDB AS "
                            "SELECT ROW_NUMBER() OVER (ORDER BY no_urut, id) AS urut_baris, `id`, `id_induk`, `no_urut`, "
                            "`deskripsi`, `kode_perk`, `hal`, `type`, `jenis_form` FROM {DbName}.acc_laporan_internal "
                            "WHERE jenis_form = :cb_template_laporan")},
            {QString(), monthsStep()},
            // The offices of the choice at each month end, with the snapshot
            // their branch has on or before it (the date the program treats
            // as no snapshot counts as none).
            {QString(),
             QStringLiteral("CREATE OR REPLACE TEMPORARY TABLE {DbTemp}.tmp_lapint_titik ENGINE=InnoDB AS "
                            "SELECT o.kode_kantor, b.bulan, b.akhir, "
                            "CAST(IF(:flg_test = '1' AND :kode_kantor <> '*', NULLIF((SELECT MAX(s.tgl_laporan) "
                            "FROM {DbName}.neraca_saldo s WHERE s.tgl_laporan <= b.akhir AND s.kode_kantor IN "
                            "(SELECT c.kode_kantor FROM {DbName}.app_kode_kantor c WHERE c.kode_cabang = o.kode_cabang)), "
                            "'1950-01-01'), NULL) AS DATE) AS snap "
                            "FROM {DbName}.app_kode_kantor o CROSS JOIN {DbTemp}.tmp_lapint_bulan b WHERE 1 = 1{branchOffices}")},
            // The items of each detail line's list, trimmed; a blank item
            // names no account.
            {QString(),
             QStringLiteral("CREATE OR REPLACE TEMPORARY TABLE {DbTemp}.tmp_lapint_item ENGINE=InnoDB AS "
                            "WITH RECURSIVE potong (id, id_induk, n, item, sisa) AS ("
                            "SELECT `id`, `id_induk`, 1, SUBSTRING_INDEX(kode_perk, ';', 1), "
                            "IF(LOCATE(';', kode_perk) > 0, SUBSTRING(kode_perk, LOCATE(';', kode_perk) + 1), NULL) "
                            "FROM {DbTemp}.tmp_lapint_baris WHERE TRIM(`type`) = 'D' AND kode_perk IS NOT NULL "
                            "UNION ALL SELECT id, id_induk, n + 1, SUBSTRING_INDEX(sisa, ';', 1), "
                            "IF(LOCATE(';', sisa) > 0, SUBSTRING(sisa, LOCATE(';', sisa) + 1), NULL) FROM potong "
                            "WHERE sisa IS NOT NULL) "
                            "SELECT id, id_induk, n, TRIM(item) AS item, {DbName}.AccPerkiraanIsHaveSub(TRIM(item)) AS sub "
                            "FROM potong WHERE TRIM(item) <> ''")},
            {QString(),
             QStringLiteral("CREATE OR REPLACE TEMPORARY TABLE {DbTemp}.tmp_lapint_akun ENGINE=InnoDB AS "
                            "SELECT i.id, i.id_induk, i.n, COALESCE(p.kode_perk, i.item) AS kode_perk "
                            "FROM {DbTemp}.tmp_lapint_item i LEFT JOIN {DbName}.perkiraan p ON i.sub <> '0' "
                            "AND p.kode_perk LIKE CONCAT(i.item, '%') AND p.g_or_d = 'D' "
                            "WHERE i.sub = '0' OR p.kode_perk IS NOT NULL")},
            // The accounts once each, with their side and class; journal
            // lines of an account outside the chart count 0.
            {QString(),
             QStringLiteral("CREATE OR REPLACE TEMPORARY TABLE {DbTemp}.tmp_lapint_perk (INDEX (kode_perk)) ENGINE=InnoDB AS "
                            "SELECT a.kode_perk, p.d_or_k, p.type_perk, p.kode_perk IS NOT NULL AS di_bagan "
                            "FROM (SELECT DISTINCT kode_perk FROM {DbTemp}.tmp_lapint_akun) a "
                            "LEFT JOIN {DbName}.perkiraan p ON p.kode_perk = a.kode_perk")},
            {QString(),
             QStringLiteral("CREATE OR REPLACE TEMPORARY TABLE {DbTemp}.tmp_lapint_jurnal (INDEX (kode_kantor, bulan, kode_perk)) "
                            "ENGINE=InnoDB AS SELECT t.kode_kantor, t.bulan, d.kode_perk, SUM(d.debet) AS debet, "
                            "SUM(d.kredit) AS kredit FROM {DbTemp}.tmp_lapint_titik t "
                            "JOIN {DbName}.transaksi_master m ON m.kode_kantor = t.kode_kantor AND m.tgl_trans <= t.akhir "
                            "JOIN {DbName}.transaksi_detail d ON d.master_id = m.trans_id "
                            "JOIN {DbTemp}.tmp_lapint_perk p ON p.kode_perk = d.kode_perk "
                            "WHERE t.snap IS NULL GROUP BY t.kode_kantor, t.bulan, d.kode_perk")},
            // The year-end closing journals of the month end, of an office
            // whose code contains the journal's office code.
            {QString(),
             QStringLiteral("CREATE OR REPLACE TEMPORARY TABLE {DbTemp}.tmp_lapint_tutup (INDEX (kode_kantor, bulan, kode_perk)) "
                            "ENGINE=InnoDB AS SELECT t.kode_kantor, t.bulan, d.kode_perk, SUM(d.debet) AS debet, "
                            "SUM(d.kredit) AS kredit FROM {DbTemp}.tmp_lapint_titik t "
                            "JOIN {DbName}.transaksi_master m ON m.kode_jurnal = 'CLS' AND m.tgl_trans = t.akhir "
                            "AND t.kode_kantor LIKE CONCAT('%', m.kode_kantor, '%') "
                            "JOIN {DbName}.transaksi_detail d ON d.master_id = m.trans_id "
                            "JOIN {DbTemp}.tmp_lapint_perk p ON p.kode_perk = d.kode_perk "
                            "GROUP BY t.kode_kantor, t.bulan, d.kode_perk")},
            {QString(),
             QStringLiteral("CREATE OR REPLACE TEMPORARY TABLE {DbTemp}.tmp_lapint_simpan (INDEX (kode_kantor, bulan, kode_perk)) "
                            "ENGINE=InnoDB AS SELECT t.kode_kantor, t.bulan, s.kode_perk, SUM(s.saldo_akhir) AS saldo "
                            "FROM {DbTemp}.tmp_lapint_titik t "
                            "JOIN {DbName}.neraca_saldo s ON s.tgl_laporan = t.snap AND s.kode_kantor = t.kode_kantor "
                            "JOIN {DbTemp}.tmp_lapint_perk p ON p.kode_perk = s.kode_perk "
                            "GROUP BY t.kode_kantor, t.bulan, s.kode_perk")},
            // Each detail line's own value per month.
            {QString(),
             QStringLiteral("CREATE OR REPLACE TEMPORARY TABLE {DbTemp}.tmp_lapint_milik ENGINE=InnoDB AS "
                            "SELECT a.id, a.id_induk, t.bulan, SUM(COALESCE(sn.saldo, 0) + IF(p.di_bagan, "
                            "IF(p.d_or_k = 'D', COALESCE(j.debet, 0) - COALESCE(j.kredit, 0), COALESCE(j.kredit, 0) - COALESCE(j.debet, 0)) "
                            "+ IF(p.type_perk = 'PENDAPATAN', COALESCE(c.debet, 0), COALESCE(c.kredit, 0)), 0)) AS nilai "
                            "FROM {DbTemp}.tmp_lapint_akun a JOIN {DbTemp}.tmp_lapint_perk p ON p.kode_perk = a.kode_perk "
                            "CROSS JOIN {DbTemp}.tmp_lapint_titik t "
                            "LEFT JOIN {DbTemp}.tmp_lapint_jurnal j ON j.kode_kantor = t.kode_kantor AND j.bulan = t.bulan "
                            "AND j.kode_perk = a.kode_perk "
                            "LEFT JOIN {DbTemp}.tmp_lapint_tutup c ON c.kode_kantor = t.kode_kantor AND c.bulan = t.bulan "
                            "AND c.kode_perk = a.kode_perk "
                            "LEFT JOIN {DbTemp}.tmp_lapint_simpan sn ON sn.kode_kantor = t.kode_kantor AND sn.bulan = t.bulan "
                            "AND sn.kode_perk = a.kode_perk "
                            "GROUP BY a.id, a.id_induk, t.bulan")},
            // The shown values: a line's own value under its own id and
            // again under its parent's (one level; a line is not its own
            // parent).
            {QString(),
             QStringLiteral("CREATE OR REPLACE TEMPORARY TABLE {DbTemp}.tmp_lapint_tampil (INDEX (baris)) ENGINE=InnoDB AS "
                            "SELECT IF(k.sisi = 1, m.id, m.id_induk) AS baris, m.bulan, SUM(m.nilai) AS nilai "
                            "FROM {DbTemp}.tmp_lapint_milik m CROSS JOIN (SELECT 1 AS sisi UNION ALL SELECT 2) k "
                            "WHERE k.sisi = 1 OR (m.id_induk <> 0 AND m.id_induk <> m.id) "
                            "GROUP BY IF(k.sisi = 1, m.id, m.id_induk), m.bulan")},
            {QStringLiteral("judul"), reportNameStep(), Output::None, true},
            {QStringLiteral("main"), mainStep()},
        };
        d.templateFile = QStringLiteral("ACC_RekapNeraca.zrpt");
        d.dataset = QStringLiteral("MyQLapInternal");
        return d;
    }();
    return d;
}

Tfr_LapInternalAccounting::Tfr_LapInternalAccounting(QWidget* parent) : Tfr_DeclaredReport(Declaration(), parent)
{
    cb_template_laporan = findChild<QComboBox*>(QStringLiteral("cb_template_laporan"));
    bt_setting = new QPushButton(QStringLiteral("Setting"), this);
    bt_setting->setObjectName(QStringLiteral("bt_setting"));
    bt_setting->hide();
    buttonRow()->insertWidget(buttonRow()->indexOf(bt_cetak), bt_setting);
    connect(bt_setting, &QPushButton::clicked, this, &Tfr_LapInternalAccounting::bt_settingClick);
}

void Tfr_LapInternalAccounting::bt_settingClick()
{
    // The definition screen is one of the ledger's screens, which the
    // reports do not link: the ledger's command opens it.
    RunMenuCommand(QStringLiteral("Mfr_SettingFormLapInternalAkuntansi"), QString(), this);
}

void Tfr_LapInternalAccounting::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F6 && (e->modifiers() & Qt::ControlModifier)) {
        bt_setting->setVisible(!bt_setting->isVisible());
        return;
    }
    Tfr_DeclaredReport::keyPressEvent(e);
}

void RegisterInternalAccountingCommand()
{
    RegisterMenuCommand(ScreenMenuCommand<Tfr_LapInternalAccounting>("Mfr_LapInternalAccounting"));
}
