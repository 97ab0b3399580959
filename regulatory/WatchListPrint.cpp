/*
 * Builds the SQL for printing the watch lists and declares the report that runs it. PrintWatchList
 * hands over the chosen kind, the declaration's fragment callback maps it through PrintedKind, and
 * WatchListPrintSql returns the query for that kind or for the four party kinds together. Each
 * form of the query yields the same nine column names, so one report template serves them all.
 */
#include "regulatory/WatchListPrint.h"

#include "core/Statements.h"
#include "regulatory/rules/WatchListRules.h"

namespace regulatory {

namespace {

using namespace rules;

// An owner's alias or address list: each entry followed by a line feed,
// joined by commas. Read per owner through the owner's index, which is
// cheaper than grouping the whole kind's sets first.
QString joinedFor(const QString& column, const QString& table, const QString& where)
{
    // The doubled backslash leaves \n in the SQL, which MySQL reads as a line feed; entries A and
    // B give "A", line feed, comma, "B", line feed. An owner without entries gets NULL.
    return QStringLiteral("(SELECT GROUP_CONCAT(CONCAT(s.%1, '\\n') ORDER BY s.id SEPARATOR ',') FROM {DbName}.%2 s WHERE %3)")
        .arg(column, table, where);
}

// The kinds are the program's own constants, never typed text.
QString partyList(const QString& jenis)
{
    const QString kind = QStringLiteral("'") + jenis + u'\'';
    if (TableOfKind(jenis) == ListTable::Individu)
        return QStringLiteral("SELECT i.id, i.referensi, i.nama, i.tempat_lahir, i.tanggal_lahir, LEFT(i.informasi_lain, 250) AS keterangan, "
                              "i.jenis, %1 AS nama_alias, i.alamat FROM {DbName}.dttot_individu i WHERE i.jenis = %2")
            .arg(joinedFor(QStringLiteral("nama_alias"), QStringLiteral("dttot_alias"), QStringLiteral("s.jenis = i.jenis AND s.master_id = i.id")),
                 kind);
    // The two NULL columns keep the column count and order equal to the individuals' query, which
    // the UNION ALL below depends on. Aliases of both party tables share dttot_alias, so they are
    // matched by kind as well as by id.
    return QStringLiteral("SELECT e.id, e.referensi, e.nama, NULL AS tempat_lahir, NULL AS tanggal_lahir, "
                          "LEFT(e.informasi_lain, 250) AS keterangan, e.jenis, %1 AS nama_alias, %2 AS alamat "
                          "FROM {DbName}.dttot_entitas e WHERE e.jenis = %3")
        .arg(joinedFor(QStringLiteral("nama_alias"), QStringLiteral("dttot_alias"), QStringLiteral("s.jenis = e.jenis AND s.master_id = e.id")),
             joinedFor(QStringLiteral("alamat"), QStringLiteral("dttot_alamat"), QStringLiteral("s.master_id = e.id")), kind);
}

// The order here is also the print order of the combined list.
const QStringList kPartyKinds{KindDttotIndividu, KindDttotEntitas, KindProliferasiIndividu, KindProliferasiEntitas};

}  // namespace

// An empty result stands for the combined list, so "ALL" and any kind not listed here print all
// four party kinds.
QString PrintedKind(const QString& jenis)
{
    if (kPartyKinds.contains(jenis) || jenis == KindJudiOnline)
        return jenis;
    return QString();
}

QString WatchListPrintSql(const QString& printedKind)
{
    // Account data goes out under the party column names: the account number, for example, as
    // `tempat_lahir` and the bank as both `keterangan` and `alamat`.
    if (printedKind == KindJudiOnline)
        return QStringLiteral("SELECT id, nik AS referensi, LEFT(atas_nama_rekening, 250) AS nama, nomor_rekening AS tempat_lahir, "
                              "NULL AS tanggal_lahir, nama_bank AS keterangan, jenis, atas_nama_rekening AS nama_alias, "
                              "nama_bank AS alamat FROM {DbName}.dttot_judi_online");
    if (kPartyKinds.contains(printedKind))
        return partyList(printedKind) + QStringLiteral(" ORDER BY id");
    // Each list gets its position as `urut`; the first becomes SELECT 1 AS urut, l1.* FROM (...)
    // l1. Ids can repeat between the tables, so sorting by id alone would mix the kinds. The outer
    // SELECT names its columns to leave `urut` out again. Gambling accounts are not part of this
    // list.
    QStringList lists;
    for (int i = 0; i < kPartyKinds.size(); ++i)
        lists << QStringLiteral("SELECT %1 AS urut, l%1.* FROM (%2) l%1").arg(i + 1).arg(partyList(kPartyKinds[i]));
    return QStringLiteral("SELECT id, referensi, nama, tempat_lahir, tanggal_lahir, keterangan, jenis, nama_alias, alamat FROM (")
        + lists.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(") daftar ORDER BY urut, id");
}

const ReportDeclaration& WatchListPrint()
{
    // Built once, on the first call, and shared by all later prints, so nothing specific to one
    // print may be stored in it.
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_MasterDataDTTOT");
        c.caption = QStringLiteral("Data Master APU-PPT & PPSPM");
        c.outputs = Output::SharedPreview;
        d.title = QStringLiteral("Filter Jenis : {given:jenis}");
        d.period = QStringLiteral("Per {today}");
        d.steps = {{QStringLiteral("main"), QStringLiteral("{daftar}")}};
        // Runs per request, which is how the shared declaration still gets the query for the kind
        // just chosen.
        d.fragments = [](const ReportRequest& r) {
            return QHash<QString, QString>{{QStringLiteral("daftar"), WatchListPrintSql(PrintedKind(r.given.value(QStringLiteral("jenis"))))}};
        };
        d.templateFile = QStringLiteral("RptLapDTTOT.zrpt");
        d.dataset = QStringLiteral("RvLapDTTOT");
        return d;
    }();
    return d;
}

void PrintWatchList(QWidget* owner, const QString& jenis) { PrintDeclared(owner, WatchListPrint(), {{QStringLiteral("jenis"), jenis}}); }

}  // namespace regulatory
