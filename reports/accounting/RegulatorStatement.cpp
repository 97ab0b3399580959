/*
 * Computes the regulator's figures in memory and feeds them to the print as part of its SQL.
 * gatherRun calls ComputeRegulatorLines, which reads the layout, fetches the ledger balances and
 * lets the ledger rules fill the lines. RegulatorFiguresText packs the result into the given value
 * "figures"; when the report runs, the declaration's fragment turns that text into a derived table
 * through RegulatorFiguresSql, and both page queries join it to the layout by id. The figures must
 * therefore be set before the base class gathers the run.
 */
#include "reports/accounting/RegulatorStatement.h"

#include "core/BankClock.h"
#include "core/DateUtils.h"
#include "core/LedgerBalances.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "platform/db/SqlConnection.h"
#include "platform/db/SqlQuery.h"

#include <QHash>

namespace reg = ledger::regulator;

namespace {

// The order by id matters beyond the print: the balances are matched to these lines by position.
QVector<reg::Line> readLayout(RegulatorForm form)
{
    // The balance sheet prints its two pages; the profit and loss every line
    // of its form.
    zdb::SqlQuery q(MainConnection(),
                    QStringLiteral("SELECT id, hal, sandi_bi, sandi_bi_minus, deskripsi, kode_perk FROM %1.acc_laporanbi_2010 "
                                   "WHERE jenis_form = :form%2 ORDER BY id")
                        .arg(DbName, form == RegulatorForm::BalanceSheet ? QStringLiteral(" AND hal IN (1, 2)") : QString()));
    q.bindValue(QStringLiteral("form"), form == RegulatorForm::BalanceSheet ? QStringLiteral("BS") : QStringLiteral("IS"));
    q.openOrThrow();
    QVector<reg::Line> lines;
    for (q.first(); !q.eof(); q.next()) {
        reg::Line l;
        l.id = q.integer(QStringLiteral("id"));
        l.hal = q.integer(QStringLiteral("hal"));
        l.sandi_bi = q.text(QStringLiteral("sandi_bi")).trimmed();
        // Trimmed because an empty value is tested later to tell whether the line has a
        // counterpart; a blank one must count as empty.
        l.sandi_bi_minus = q.text(QStringLiteral("sandi_bi_minus")).trimmed();
        l.deskripsi = q.text(QStringLiteral("deskripsi"));
        l.kode_perk = q.text(QStringLiteral("kode_perk"));
        lines << l;
    }
    return lines;
}

// Which of the codes have sub-accounts (the server's own test).
QSet<QString> headersAmong(const QStringList& codes)
{
    QSet<QString> headers;
    // Without codes there would be no SELECT to put inside the derived table, so the server is not
    // asked.
    if (codes.isEmpty())
        return headers;
    QStringList rows;
    for (const QString& code : codes)
        rows << QStringLiteral("SELECT %1 AS kode").arg(QuotedStr(code));
    // The codes become a small table, one SELECT per code joined by UNION ALL, so the server's
    // function is run for all of them in one statement.
    zdb::SqlQuery q(MainConnection(), QStringLiteral("SELECT k.kode, %1.AccPerkiraanIsHaveSub(k.kode) AS sub FROM (%2) k")
                                          .arg(DbName, rows.join(QStringLiteral(" UNION ALL "))));
    q.openOrThrow();
    for (q.first(); !q.eof(); q.next())
        if (q.text(QStringLiteral("sub")).trimmed() != u"0")
            headers.insert(q.text(QStringLiteral("kode")));
    return headers;
}

}  // namespace

QVector<reg::Line> ComputeRegulatorLines(RegulatorForm form, const QString& office, const QDate& date)
{
    QVector<reg::Line> lines = readLayout(form);
    const QStringList results = reg::ResultLists();
    if (form == RegulatorForm::BalanceSheet) {
        QStringList lists;
        for (const reg::Line& l : lines)
            lists << l.kode_perk;
        // Lines and results share one read, and the answer is split by position: with 80 lines,
        // balances 0 to 79 belong to the lines and those from 80 on to the results.
        const QVector<Amount> balances = GLBalancesOfLists(lists + results, office, date, SaldoAwalNeraca);
        reg::FillBalanceSheet(lines, balances.mid(0, lines.size()), reg::ResultsOf(balances.mid(lines.size())));
    } else {
        // Every code of every line summed apart, then the results: one read.
        QStringList items;
        QStringList movable;  // the codes of lines with a counterpart
        QVector<QPair<int, int>> spans;  // each line's first item and count
        for (const reg::Line& l : lines) {
            const QStringList codes = reg::ItemsOf(l.kode_perk);
            // Lines with 2, 0 and 3 codes get the spans (0,2), (2,0) and (2,3). A line without
            // codes keeps an empty span, so spans and lines stay in step.
            spans.push_back({int(items.size()), int(codes.size())});
            items << codes;
            if (!l.sandi_bi_minus.isEmpty())
                movable << codes;
        }
        // Only this list may lose duplicates. In items a code used by two lines must stay twice,
        // since the spans count positions there.
        movable.removeDuplicates();
        const QVector<Amount> balances = GLBalancesOfLists(items + results, office, date, SaldoAwalNeraca);
        const QSet<QString> headers = headersAmong(movable);
        // A set has no fixed order, so it is copied once into a list; the closing amounts are then
        // paired with the codes by index in that list.
        const QStringList movableHeaders(headers.cbegin(), headers.cend());
        const QVector<Amount> closings = ClosingJournalAmountsOfLists(movableHeaders, office, date);
        QHash<QString, Amount> closingOf;
        for (int i = 0; i < movableHeaders.size(); ++i)
            closingOf.insert(movableHeaders[i], closings.value(i));
        QVector<QVector<reg::LineItem>> lineItems;
        for (int i = 0; i < lines.size(); ++i) {
            QVector<reg::LineItem> own;
            // Builds the line's own items from its span. A code that is no header of a movable
            // line has no entry in closingOf and gets a default Amount.
            for (int j = 0; j < spans[i].second; ++j) {
                const QString& code = items[spans[i].first + j];
                own.push_back({balances.value(spans[i].first + j), closingOf.value(code), headers.contains(code)});
            }
            lineItems << own;
        }
        reg::FillProfitLoss(lines, lineItems, reg::ResultsOf(balances.mid(items.size())));
    }
    reg::FillThousands(lines);
    return lines;
}

QString RegulatorFiguresText(const QVector<reg::Line>& lines)
{
    QStringList out;
    for (const reg::Line& l : lines)
        out << QStringLiteral("%1=%2=%3").arg(l.id).arg(l.saldo_satuan.toSql(2), l.saldo_ribuan.toSql(0));
    return out.join(u';');
}

QString RegulatorFiguresSql(const QString& text)
{
    // Numbers only, read back and written again: nothing else reaches the
    // statement.
    QStringList rows;
    // An empty text gives no items at all, which leads to the empty table below.
    for (const QString& item : text.split(u';', Qt::SkipEmptyParts)) {
        const QStringList parts = item.split(u'=');
        bool ok = false;
        const int id = parts.value(0).toInt(&ok);
        const auto satuan = Amount::parse(parts.value(1));
        const auto ribuan = Amount::parse(parts.value(2));
        // An item counts only when all three parts are numbers: "x=1=2" is dropped because its id
        // does not parse, and the other items are kept.
        if (!ok || !satuan || !ribuan)
            continue;
        rows << QStringLiteral("SELECT %1 AS id, CAST(%2 AS DECIMAL(20,2)) AS saldo_satuan, CAST(%3 AS DECIMAL(20,0)) AS saldo_ribuan")
                    .arg(id)
                    .arg(satuan->toSql(2), ribuan->toSql(0));
    }
    // A select without rows but with the same three typed columns keeps the surrounding join
    // valid; the report then simply finds no lines.
    if (rows.isEmpty())
        return QStringLiteral("SELECT 0 AS id, CAST(0 AS DECIMAL(20,2)) AS saldo_satuan, CAST(0 AS DECIMAL(20,0)) AS saldo_ribuan "
                              "FROM DUAL WHERE 1 = 0");
    return rows.join(QStringLiteral(" UNION ALL "));
}

ReportDeclaration Tfr_RegulatorStatement::StatementDeclaration(RegulatorForm form)
{
    const bool sheet = form == RegulatorForm::BalanceSheet;
    ReportDeclaration d;
    ReportConfig& c = d.config;
    c.formName = sheet ? QStringLiteral("fr_LapNeracaBI") : QStringLiteral("fr_LapLabaRugiBI");
    c.caption = sheet ? QStringLiteral("Laporan Neraca BI") : QStringLiteral("Laporan Laba Rugi Pendukung BI");
    c.office = zreport::OfficeShape::D;
    c.consolidationBox = false;
    c.narrowOffices = false;
    c.star = zreport::StarMeans::WholeBank;
    c.dates = DateMode::Period;
    c.tgl1Enabled = false;
    c.endDateOnly = true;
    c.dateCaption = QStringLiteral("s/d Tanggal");
    c.outputs = Output::SharedPreview;
    d.title = QStringLiteral("{office}");
    d.period = QStringLiteral("Per Tanggal {tgl2}");
    d.parameters = {{QStringLiteral("cNamaPT"), QStringLiteral("{headOfficeName}")}, {QStringLiteral("cFooter"), StatementFooterWording()}};
    // The amounts computed for this print, joined to the form's lines.
    const QString select = QStringLiteral(
        "SELECT l.id, l.hal, l.sandi_bi, l.deskripsi, v.saldo_satuan, v.saldo_ribuan FROM {DbName}.acc_laporanbi_2010 l "
        "JOIN ({figures}) v ON v.id = l.id ");
    if (sheet) {
        d.steps = {{QStringLiteral("main"), select + QStringLiteral("WHERE l.hal = 1 ORDER BY l.id")},
                   {QStringLiteral("page2"), select + QStringLiteral("WHERE l.hal = 2 ORDER BY l.id")}};
        d.templateFile = QStringLiteral("RptNeracaBI_RvNeracaBI.zrpt");
    } else {
        d.steps = {{QStringLiteral("main"), select + QStringLiteral("ORDER BY l.id LIMIT 0, 33")},
                   {QStringLiteral("page2"), select + QStringLiteral("ORDER BY l.id LIMIT 33, 33")}};
        d.templateFile = QStringLiteral("RptLabaRugiBI_RvLabaRugiBI.zrpt");
    }
    // Uses the same template a second time with the "page2" rows, so it has to come after
    // templateFile is set.
    d.appended = {{d.templateFile, QStringLiteral("page2")}};
    // Evaluated for each request, since the declaration is built once while the figures change
    // with every print.
    d.fragments = [](const ReportRequest& r) {
        return QHash<QString, QString>{{QStringLiteral("figures"), RegulatorFiguresSql(r.given.value(QStringLiteral("figures")))}};
    };
    d.columns = {{QStringLiteral("sandi_bi"), QStringLiteral("Sandi BI")},
                 {QStringLiteral("deskripsi"), QStringLiteral("Deskripsi")},
                 {QStringLiteral("saldo_satuan"), QStringLiteral("Saldo")},
                 {QStringLiteral("saldo_ribuan"), QStringLiteral("Saldo (Ribuan)")}};
    return d;
}

Tfr_RegulatorStatement::Tfr_RegulatorStatement(const ReportDeclaration& declaration, RegulatorForm form, QWidget* parent)
    : Tfr_DeclaredReport(declaration, parent), form_(form)
{
}

std::optional<ReportRun> Tfr_RegulatorStatement::gatherRun(Output output)
{
    const ReportRequest r = request();
    // Cleared before the reads, so after a failure lastLines() is empty and does not show the
    // previous print's figures.
    lines_.clear();
    try {
        lines_ = ComputeRegulatorLines(form_, r.office.trimmed(), r.tgl2);
    } catch (const zdb::DbError& e) {
        // Never figures from part of the reads.
        ShowMsg(2, e.message());
        return std::nullopt;
    }
    // Has to precede the base call, whose statements take the {figures} fragment from this value.
    setGivenValue(QStringLiteral("figures"), RegulatorFiguresText(lines_));
    return Tfr_DeclaredReport::gatherRun(output);
}
