/*
 * Declares a report over audit_trans and ties the window's fields to the inputs the declaration
 * names. An input's value reaches the main query as the bound parameter of the same name, and the
 * module, user and authoriser also add their words to the title. The order works differently: its
 * list position selects one of the fixed texts in kOrders, which the fragments function puts into
 * the query as {order}.
 */
#include "reports/accounting/LapPembatalanTransaksi.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

// The orders offered, by the list's position.
const char* const kOrders[] = {
    "ORDER BY at1.`modul_id_source`, at1.`user_id`, at1.`tgl_trans`",
    "ORDER BY at1.`modul_id_source`, at1.`otorisasi`, at1.`tgl_trans`",
    "ORDER BY at1.`modul_id_source`, at1.`tgl_trans`",
    "ORDER BY at1.`tgl_trans`, at1.`modul_id_source`",
    "ORDER BY at1.`user_id`, at1.`tgl_trans`",
    "ORDER BY at1.`user_id`, at1.`modul_id_source`, at1.`tgl_trans`",
};

// Builds a choice list of users for one input. The condition is put straight behind the table
// name, so it must be empty or begin with a blank and WHERE. {shown} in the words is left for the
// report to fill in.
ReportInput userChoice(const char* name, const char* caption, const char* words, const char* condition)
{
    ReportInput in;
    in.kind = ReportInput::Kind::Choice;
    in.name = QString::fromLatin1(name);
    in.caption = QString::fromLatin1(caption);
    // The empty first row stands for no filter.
    in.choices = {QString()};
    // Pairs with the empty row above; the empty value is what tests such as :cb_userid = '' in the
    // query look for.
    in.values = {QString()};
    in.choicesSql = QStringLiteral("SELECT user_id, CONCAT(LOWER(nama), ' - ', user_id) AS nama_user FROM {DbName}.`user`%1 "
                                   "ORDER BY nama_user")
                        .arg(QString::fromLatin1(condition));
    in.words = QString::fromLatin1(words);
    return in;
}

}  // namespace

const ReportDeclaration& Tfr_LapPembatalanTransaksi::Declaration()
{
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LapPembatalanTransaksi");
        c.caption = QStringLiteral("Laporan Pembatalan Transaksi");
        c.office = zreport::OfficeShape::D;
        c.consolidationBox = false;
        c.narrowOffices = false;
        c.star = zreport::StarMeans::WholeBank;
        c.dates = DateMode::Period;
        c.outputs = Output::SharedPreview;
        // The audit trail is read where the cancellations write it.
        c.readOnReplica = false;
        d.tgl1MonthStart = true;
        d.multiWindowTicked = true;

        ReportInput module = ChoiceInput("cb_transaksi", "Modul Transaksi",
                                         {QStringLiteral("Semua"), QStringLiteral("Tabungan"), QStringLiteral("Deposito"),
                                          QStringLiteral("Kredit"), QStringLiteral("GL")},
                                         {QString(), QStringLiteral(", Modul: TAB"), QStringLiteral(", Modul: DEP"),
                                          QStringLiteral(", Modul: KRE"), QStringLiteral(", Modul: GL")});
        // Captions, title words and values go together by position, so a new module needs an entry
        // at the same place in all three lists. The third row shows "Deposito", binds DEP and adds
        // ", Modul: DEP" to the title.
        module.values = {QString(), QStringLiteral("TAB"), QStringLiteral("DEP"), QStringLiteral("KRE"), QStringLiteral("GL")};
        ReportInput user = userChoice("cb_userid", "Filter User ID", ", User:{shown}", "");
        ReportInput authoriser = userChoice("cb_otorisator", "Filter Otorisator", ", Otorisator:{shown}",
                                            " WHERE user_code IN ('2','3')");
        ReportInput text;
        text.kind = ReportInput::Kind::Text;
        text.name = QStringLiteral("keterangan");
        text.caption = QStringLiteral("Filter Keterangan");
        // No values are given here: fragments reads the choice as a position, so the captions must
        // keep the order of kOrders.
        ReportInput order = ChoiceInput("cb_orderby", "Urut Berdasarkan",
                                        {QStringLiteral("Modul Transaksi, User, Tanggal"),
                                         QStringLiteral("Modul Transaksi, Otorisator, Tanggal"),
                                         QStringLiteral("Modul Transaksi, Tanggal"), QStringLiteral("Tanggal, Modul Transaksi"),
                                         QStringLiteral("User, Tanggal"), QStringLiteral("User, Modul Transaksi, Tanggal")});
        // This is position 4, the same one fragments falls back to.
        order.defaultValue = QStringLiteral("User, Tanggal");
        d.inputs = {module, user, authoriser, text, order};

        d.title = QStringLiteral("{office}{words:cb_transaksi}{words:cb_userid}{words:cb_otorisator}");
        d.period = QStringLiteral("{tgl1} s/d {tgl2}");
        d.exportTitle = d.title;
        // The column carries the alias at1 of the query below. There an empty input makes its
        // bracket true and so drops that filter. A description of blanks only counts as empty, but
        // " kas" is searched with its blank. The left joins keep an entry whose user, authoriser
        // or office has no row in its table; only the name is then null.
        d.officeColumn = QStringLiteral("at1.kode_kantor");
        // The description is found where it holds the text as typed: quotes,
        // "%" and "\" are the user's characters, not patterns.
        d.steps = {{QStringLiteral("main"),
                    QStringLiteral("SELECT at1.`trans_id`, at1.`modul_id_source`, at1.`tgl_batal`, at1.`tgl_trans`, at1.`kode_kantor`, "
                                   "at1.`user_id`, at1.`keterangan`, at1.`alasan`, at1.`otorisasi`, at1.`jam`, at1.`ip_add`, "
                                   "us1.nama AS nama_user, ot1.nama AS nama_otorisator, kk.nama_kantor "
                                   "FROM {DbName}.`audit_trans` at1 "
                                   "LEFT JOIN {DbName}.app_kode_kantor kk ON kk.kode_kantor = at1.kode_kantor "
                                   "LEFT JOIN {DbName}.`user` us1 ON us1.user_id = at1.user_id "
                                   "LEFT JOIN {DbName}.`user` ot1 ON ot1.user_id = at1.otorisasi "
                                   "WHERE at1.tgl_trans >= :tgl1 AND at1.tgl_trans <= :tgl2{office}"
                                   " AND (:cb_transaksi = '' OR at1.modul_id_source = :cb_transaksi)"
                                   " AND (:cb_userid = '' OR at1.user_id = :cb_userid)"
                                   " AND (:cb_otorisator = '' OR at1.otorisasi = :cb_otorisator)"
                                   " AND (TRIM(:keterangan) = '' OR LOCATE(:keterangan, at1.keterangan) > 0) {order}")}};
        // Sort columns cannot be bound as parameters, so the order goes in as text, and only a
        // text from kOrders can get there. Position "5" gives the last order; an empty,
        // non-numeric, negative or too large value such as "6" gives the one at position 4.
        d.fragments = [](const ReportRequest& r) {
            bool number = false;
            const int i = r.inputs.value(QStringLiteral("cb_orderby")).toInt(&number);
            const int count = int(sizeof kOrders / sizeof kOrders[0]);
            return QHash<QString, QString>{{QStringLiteral("order"), QString::fromLatin1(kOrders[number && i >= 0 && i < count ? i : 4])}};
        };
        d.templateFile = QStringLiteral("RptLapPembatalanTransaksi_RvLapPembatalanTransaksi.zrpt");
        d.dataset = QStringLiteral("RvLapBatalTransaksi");
        return d;
    }();
    return d;
}

Tfr_LapPembatalanTransaksi::Tfr_LapPembatalanTransaksi(QWidget* parent) : Tfr_DeclaredReport(Declaration(), parent)
{
    // The controls are found by object name, so these strings must equal the input names in
    // Declaration(); a name that differs leaves its pointer null.
    cb_transaksi = findChild<QComboBox*>(QStringLiteral("cb_transaksi"));
    cb_userid = findChild<QComboBox*>(QStringLiteral("cb_userid"));
    cb_otorisator = findChild<QComboBox*>(QStringLiteral("cb_otorisator"));
    keterangan = findChild<QLineEdit*>(QStringLiteral("keterangan"));
    cb_orderby = findChild<QComboBox*>(QStringLiteral("cb_orderby"));
    // The whole bank first.
    if (cb_kantor)
        if (const int all = cb_kantor->findData(QStringLiteral("*")); all >= 0)
            cb_kantor->setCurrentIndex(all);
}
