/*
 * Prints loan transactions from a statement that is chosen at print time instead of being fixed in
 * the declaration. The declared main step is just the placeholder {statement}; gatherRun picks the
 * built-in text or the site's file, fills its macros and stores the result as a given value, and
 * the fragments function puts it into the step. The constructor adds a read-only transaction
 * office to the declared filters, and its picker is the means by which the user changes it.
 */
#include "reports/loan/LapTransaksiKredit.h"

#include "core/Messages.h"
#include "core/SystemInfo.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/TemplateMasterData3.h"
#include "reports/loan/rules/LoanTransactionRules.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>

using namespace zreport;
using namespace zreport::loan;

const ReportDeclaration& Tfr_LapTransaksiKredit::Declaration()
{
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LapTransaksiKredit");
        c.caption = QStringLiteral("Laporan Transaksi Kredit");
        c.office = OfficeShape::C;
        // Every office and "*" for every user: the office picker lists them all.
        c.narrowOffices = false;
        c.star = StarMeans::WholeBank;
        c.ranges = {{RangeKind::Produk, true}, {RangeKind::Wilayah}, {RangeKind::Marketing}};
        c.dates = DateMode::Period;
        c.outputs = Output::SharedPreview;
        c.exportPrefix = QStringLiteral("Laporan Transaksi Kredit");
        d.multiWindowTicked = true;
        d.inputs = {ChoiceInput("cb_rekap", "Rekap berdasarkan", {QStringLiteral("No Rekening"), QStringLiteral("Nama Nasabah")})};
        d.title = QStringLiteral("{office}{consolidatedWords}{given:kantorUserWords}{ranges}");
        d.consolidatedWords = QStringLiteral(", Konsolidasi");
        d.period = QStringLiteral("{tgl1} s/d {tgl2}");
        d.officeColumn = QStringLiteral("kredit.kode_kantor");
        d.rangeAlias = QStringLiteral("kredit.");
        d.steps = {{QStringLiteral("main"), QStringLiteral("{statement}")}};
        // Runs on the request, not on the window, so it sees the statement only because gatherRun
        // stored it under this same key; a missing key would give an empty statement.
        d.fragments = [](const ReportRequest& r) {
            return QHash<QString, QString>{{QStringLiteral("statement"), r.given.value(QStringLiteral("statement"))}};
        };
        d.templateFile = QStringLiteral("RptLapTransaksiKreditTRZLV.zrpt");
        d.dataset = QStringLiteral("RvLapTransaksiKredit");
        return d;
    }();
    return d;
}

Tfr_LapTransaksiKredit::Tfr_LapTransaksiKredit(QWidget* parent) : Tfr_DeclaredReport(Declaration(), parent)
{
    // gatherRun reads the sort order through this pointer, so cb_rekap must stay declared as a
    // choice input under this name.
    cb_rekap = qobject_cast<QComboBox*>(input(QStringLiteral("cb_rekap")));
    // Starts at "*" with the name "Konsolidasi"; both fields are read-only, so code and name
    // change through the picker and not by typing.
    kodekantoruser = new QLineEdit(QStringLiteral("*"), this);
    kodekantoruser->setObjectName(QStringLiteral("kodekantoruser"));
    kodekantoruser->setReadOnly(true);
    kodekantoruser->setMaximumWidth(60);
    Deskripsikantoruser = new QLineEdit(QStringLiteral("Konsolidasi"), this);
    Deskripsikantoruser->setObjectName(QStringLiteral("Deskripsikantoruser"));
    Deskripsikantoruser->setReadOnly(true);
    bt_Searchkantoruser = new QPushButton(QStringLiteral("..."), this);
    bt_Searchkantoruser->setObjectName(QStringLiteral("bt_Searchkantoruser"));
    bt_Searchkantoruser->setMaximumWidth(32);
    const int row = nextFilterRow();
    filterGrid()->addWidget(new QLabel(QStringLiteral("Kode Kantor User"), this), row, 0);
    auto* line = new QHBoxLayout;
    line->addWidget(kodekantoruser);
    line->addWidget(Deskripsikantoruser, 1);
    line->addWidget(bt_Searchkantoruser);
    filterGrid()->addLayout(line, row, 1);
    connect(bt_Searchkantoruser, &QPushButton::clicked, this, &Tfr_LapTransaksiKredit::bt_SearchkantoruserClick);
    resize(680, 480);
    // The global points to the window constructed last.
    fr_LapTransaksiKredit = this;
}

Tfr_LapTransaksiKredit::~Tfr_LapTransaksiKredit()
{
    // With two windows open the global belongs to the second; closing the first must not clear it,
    // hence the comparison.
    if (fr_LapTransaksiKredit == this)
        fr_LapTransaksiKredit = nullptr;
}

void Tfr_LapTransaksiKredit::bt_SearchkantoruserClick()
{
    Tfr_TemplateMasterData3 picker(this);
    picker.setWindowTitle(QStringLiteral("Data Master ") + QStringLiteral("Area"));
    picker.bt_tambah->hide();
    picker.bt_edit->hide();
    picker.bt_pilih->show();
    picker.chk_filter_aktif->setChecked(false);
    PickCaption = QStringLiteral("Keterangan");
    PickTable = DbName + QStringLiteral(".app_kode_kantor");
    PickKeyField = QStringLiteral("kode_kantor");
    PickNameField = QStringLiteral("nama_kantor");
    // The offices alone, without the picker's "*" row: taken, "*" would be
    // replaced by the user's own office below, so "Konsolidasi" would print
    // one office under the name of all.
    picker.MyQMasterData.setSql(
        QStringLiteral("SELECT &NAMA_FIELD1 as `kode`, &NAMA_FIELD2 as `nama`, 1 as `urut` FROM &NAMA_TABLE &WHERE &ORDER &LIMIT"));
    const QString shown = kodekantoruser->text();
    if (!shown.trimmed().isEmpty()) {
        const qsizetype dash = shown.indexOf(QStringLiteral(" - "));
        // A text such as "001 - Pusat" would search for "001"; a text without " - ", such as "*"
        // or a plain code, leaves the search blank.
        picker.txt_search->setText(dash >= 0 ? shown.left(dash) : QString());
        picker.txt_searchChange();
    }
    // Cleared before the dialog opens, so that the 2 tested afterwards can only come from this
    // showing; with another tag the code and name fields are not overwritten from the picker.
    picker.setTag(0);
    ExecModal(picker);
    if (picker.Tag() == 2) {
        Deskripsikantoruser->setText(picker.MyQMasterData.text(QStringLiteral("nama")));
        kodekantoruser->setText(picker.MyQMasterData.text(QStringLiteral("kode")));
    }
    // Nothing taken while "*" shows: the user's own office, the name left
    // as it reads.
    if (kodekantoruser->text() == u"*")
        kodekantoruser->setText(LoginKodeKantor);
}

// Returning nullopt after a message gives up the run before the base class is asked for it, so no
// request is built on an unusable statement.
std::optional<ReportRun> Tfr_LapTransaksiKredit::gatherRun(Output output)
{
    // The site's copy, from the program's own folder only (never the
    // current or a user's folder): it is code, so it is read from where the
    // program itself was installed, at every print.
    QString text = loanTransactionsStatement();
    QFile site(AppDir() + QLatin1String(kLoanTransactionsStatementFile));
    // A missing file is the normal case and keeps the built-in text. A file that exists but cannot
    // be opened stops the print instead of falling back, so the user is not shown figures from a
    // different statement unawares.
    if (site.exists()) {
        if (!site.open(QIODevice::ReadOnly)) {
            ShowMsg(2, QStringLiteral("File %1 tidak dapat dibaca : %2").arg(site.fileName(), site.errorString()));
            return std::nullopt;
        }
        text = QString::fromUtf8(site.readAll());
    }
    QString fault;
    // Both texts pass through the same filling, so the conditions and the order chosen by the
    // box's index apply to the site's copy too. On failure the result is empty and fault holds the
    // words for the message.
    const std::optional<QString> statement =
        fillLoanTransactionsMacros(text, loanTransactionsWhere(), loanTransactionsOrder(cb_rekap->currentIndex()), &fault);
    if (!statement) {
        ShowMsg(2, QStringLiteral("File %1 tidak memuat %2 !").arg(site.fileName(), fault));
        return std::nullopt;
    }
    // These keys are read back by name: statement by the fragments function, kantorUserWords by
    // the title. They have to be set before the base gatherRun below is called.
    setGivenValue(QStringLiteral("statement"), *statement);
    setGivenValue(QStringLiteral("kodekantoruser"), kodekantoruser->text().trimmed());
    setGivenValue(QStringLiteral("kantorUserWords"), transactionOfficeWords(kodekantoruser->text(), Deskripsikantoruser->text()));
    return Tfr_DeclaredReport::gatherRun(output);
}

zsheet::DataTable Tfr_LapTransaksiKredit::MyQLapTransaksiKredit() const
{
    // Before the first run lastRun() is null, and an empty table is returned instead of reading
    // through it.
    return lastRun() ? lastRun()->rows : zsheet::DataTable();
}
