/*
 * Books a whole sheet of deposits to bank placements in one run. The operator picks a transaction
 * code, which opens the placement, the GL account or both and empties the work table; an .xlsx
 * sheet is then read into that table and shown in the grid with its total. Saving rereads the
 * table, asks an authoriser for the total where needed, and writes each row with a script of its
 * own. table_, total_ and MyQTabunganTunaiKolektif are shared by these steps, so FormCreate has to
 * make the table before the others use it. The code must be chosen before the import, because
 * choosing it clears the rows.
 */
#include "interbank/TransaksiABAKolektif.h"

#include "core/DateUtils.h"
#include "core/Guards.h"
#include "core/Messages.h"
#include "core/NumberTemplates.h"
#include "core/ParamTable.h"
#include "core/QueueRows.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WorkTables.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "core/pickers/TemplateMasterData5.h"
#include "interbank/DaftarABA.h"
#include "interbank/InterbankScreens.h"
#include "interbank/rules/CollectivePlacement.h"
#include "savings/SavingsCommon.h"
#include "savings/SavingsWidgets.h"
#include "security/Otorisasi.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <memory>

namespace rules = interbank::rules;
using savingsui::ShownEdit;

namespace {

// One name serves as the object name, the user log entry and the SaveAction name, so the three
// stay equal.
const QString kCollectiveForm = QStringLiteral("fr_TransaksiABAKolektif");

// The text widths here are the ones importFile cuts its values to; change both together. The
// import leaves kode_trans, no_rekening_aba, no_bukti, kode_perk_coa and userid NULL, because
// bt_saveClick takes those from the screen and the login instead.
QString collectiveWorkTableSql(const QString& table)
{
    return QStringLiteral("CREATE TABLE %1 (id int(11) NOT NULL AUTO_INCREMENT, tgl_trans date DEFAULT NULL, kode_trans varchar(3) "
                          "DEFAULT NULL, nasabah_id varchar(25) DEFAULT NULL, no_rekening_tab varchar(25) DEFAULT NULL, "
                          "no_rekening_kre varchar(25) DEFAULT NULL, no_rekening_aba varchar(25) DEFAULT NULL, nama varchar(250) "
                          "DEFAULT NULL, jumlah decimal(22,2) DEFAULT '0.00', no_bukti char(25) DEFAULT NULL, no_referensi "
                          "varchar(250) DEFAULT NULL, kode_perk_coa varchar(100) DEFAULT NULL, keterangan varchar(250) DEFAULT NULL, "
                          "userid int(11) DEFAULT NULL, kode_kantor varchar(4) DEFAULT NULL, last_created timestamp NOT NULL "
                          "DEFAULT CURRENT_TIMESTAMP ON UPDATE CURRENT_TIMESTAMP, PRIMARY KEY (id)) ENGINE=InnoDB DEFAULT "
                          "CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci")
        .arg(table);
}

// The outcome of a save's lines, each named by its account or reference.
struct CollectiveSaveTally {
    int saved = 0;
    QStringList skipped;  // savings accounts of integration group "07"
    // Rows whose save ended as not saved, and rows where a database error was thrown; the latter
    // carry the error text after the name.
    QStringList givenUp;
    // Rows whose save ended without a known result. They are listed apart from givenUp because
    // such a row may have been recorded, and entering it again could book it twice.
    QStringList unknown;
};

// A group with no rows is left out of the text. With 3 rows saved and 1 skipped the result is
// "Tersimpan : 3", then "Dilewati : 1" and that row's name on the next line. The names are joined
// on after arg() has run, so a percent sign in a customer's name is not taken for a placeholder.
QString collectiveDoneText(const CollectiveSaveTally& t)
{
    QString text = QStringLiteral("Proses Penyimpanan Selesai...\r\nTersimpan : %1").arg(t.saved);
    const auto add = [&text](const QString& caption, const QStringList& lines) {
        if (!lines.isEmpty())
            text += QStringLiteral("\r\n%1 : %2\r\n").arg(caption).arg(lines.size()) + lines.join(QStringLiteral("\r\n"));
    };
    add(QStringLiteral("Dilewati"), t.skipped);
    add(QStringLiteral("Tidak tersimpan"), t.givenUp);
    add(QStringLiteral("Status belum diketahui"), t.unknown);
    return text;
}

}  // namespace

// Builds the fields and connects them, and calls FormCreate last, because that writes to the date,
// receipt and memo fields and opens the grid's query, which must all exist by then.
Tfr_TransaksiABAKolektif::Tfr_TransaksiABAKolektif(QWidget* parent) : Tfr_SheetBatchForm(parent), MyQTabunganTunaiKolektif(MainConnection())
{
    setObjectName(kCollectiveForm);
    setWindowTitle(QStringLiteral("Tambah / Koreksi Data"));
    setSizeGripEnabled(true);
    auto* heading = savingsui::BatchHeading(this, QStringLiteral("Entry Transaksi Setoran ABA Kolektif"));

    grp_kode = new QGroupBox(QStringLiteral("Jenis Transaksi"), this);
    grp_kode->setObjectName(QStringLiteral("grp_kode"));
    kodeTransaksi = ShownEdit(grp_kode, "kodeTransaksi");
    DesTransaksi = ShownEdit(grp_kode, "DesTransaksi");
    bt_SearchTransaksi = savingsui::PickButton(grp_kode, "bt_SearchTransaksi");
    auto* kode = new QHBoxLayout(grp_kode);
    kode->addWidget(new QLabel(QStringLiteral("Kode Transaksi"), grp_kode));
    kode->addWidget(kodeTransaksi);
    kode->addWidget(bt_SearchTransaksi);
    kode->addWidget(DesTransaksi, 1);
    kodeTransaksi->setMaximumWidth(70);

    grp_aba = new QGroupBox(QStringLiteral("Rekening ABA"), this);
    grp_aba->setObjectName(QStringLiteral("grp_aba"));
    no_rekening = new QLineEdit(grp_aba);
    no_rekening->setObjectName(QStringLiteral("no_rekening"));
    no_rekening->setMaxLength(25);
    bt_search_rek_aba = savingsui::PickButton(grp_aba, "bt_search_rek_aba");
    nm_integrasi = ShownEdit(grp_aba, "nm_integrasi");
    no_alternatif = ShownEdit(grp_aba, "no_alternatif");
    jenis_penempatan = ShownEdit(grp_aba, "jenis_penempatan");
    sandi_bank = ShownEdit(grp_aba, "sandi_bank");
    nm_bank = ShownEdit(grp_aba, "nm_bank");
    alamat_bank = ShownEdit(grp_aba, "alamat_bank");
    jkw = ShownEdit(grp_aba, "jkw");
    tgl_mulai = savingsui::ShownDate(grp_aba, "tgl_mulai");
    tgl_jt_tempo = savingsui::ShownDate(grp_aba, "tgl_jt_tempo");
    lbl_jt_tempo = new QLabel(QStringLiteral("Jt. Tempo"), grp_aba);
    lbl_jt_tempo->setObjectName(QStringLiteral("lbl_jt_tempo"));
    auto* aba = new QFormLayout(grp_aba);
    aba->addRow(QStringLiteral("No. Rekening"), savingsui::Row(grp_aba, {{no_rekening, 1}, {bt_search_rek_aba, 0}, {nm_integrasi, 2}}));
    aba->addRow(QStringLiteral("No. Alternatif"), savingsui::Row(grp_aba, {{no_alternatif, 1}, {jenis_penempatan, 1}}));
    aba->addRow(QStringLiteral("Bank"), savingsui::Row(grp_aba, {{sandi_bank, 0}, {nm_bank, 2}}));
    aba->addRow(QStringLiteral("Alamat"), alamat_bank);
    aba->addRow(QStringLiteral("Tgl. Mulai"),
                savingsui::Row(grp_aba, {{tgl_mulai, 0}, {new QLabel(QStringLiteral("JKW"), grp_aba), 0}, {jkw, 0}, {lbl_jt_tempo, 0},
                                         {tgl_jt_tempo, 0}}));

    const savingsui::CoaGroup coa = savingsui::MakeCoaGroup(this);
    grp_coa = coa.grp_coa;
    no_rek_coa = coa.no_rek_coa;
    nm_rek_coa = coa.nm_rek_coa;
    bt_search_rek_coa = coa.bt_search_rek_coa;

    grp_transaksi = new QGroupBox(QStringLiteral("Data Transaksi"), this);
    grp_transaksi->setObjectName(QStringLiteral("grp_transaksi"));
    tgl_transaksi = savingsui::ShownDate(grp_transaksi, "tgl_transaksi");
    no_kwitansi = new QLineEdit(grp_transaksi);
    no_kwitansi->setObjectName(QStringLiteral("no_kwitansi"));
    no_kwitansi->setMaxLength(25);
    no_kwitansi->setToolTip(QStringLiteral("No. Bukti / Kwitansi"));
    keterangan = new QPlainTextEdit(grp_transaksi);
    keterangan->setObjectName(QStringLiteral("keterangan"));
    keterangan->setMaximumHeight(48);
    auto* trans = new QFormLayout(grp_transaksi);
    trans->addRow(QStringLiteral("Tanggal"), tgl_transaksi);
    trans->addRow(QStringLiteral("No. Bukti"), no_kwitansi);
    trans->addRow(QStringLiteral("Keterangan"), keterangan);

    grp_data = new QGroupBox(QStringLiteral("Data"), this);
    grp_data->setObjectName(QStringLiteral("grp_data"));
    MyQTabunganTunaiKolektif.setObjectName(QStringLiteral("MyQTabunganTunaiKolektif"));
    // &TABLE is a macro that FormCreate fills once the table name is known. The order by id, an
    // auto-increment column, keeps the rows in the order they were imported, and the save walks
    // them in that same order.
    MyQTabunganTunaiKolektif.setSql(QStringLiteral(
        "SELECT id, tgl_trans, kode_trans, nasabah_id, no_rekening_tab, no_rekening_kre, no_rekening_aba, nama, jumlah, no_bukti, "
        "no_referensi, kode_perk_coa, keterangan, userid, kode_kantor FROM &TABLE ORDER BY id"));
    DBGrid1 = new zgrid::DataGrid(grp_data);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    // The order of these columns matters: KlikKode_TransaksiClick hides and shows them by
    // position, counted from 0, so no_referensi is 1, nasabah_id 3, the two account numbers 5 and
    // 6, keterangan 8 and kode_kantor 9. A column added in between shifts those numbers.
    DBGrid1->setColumns({{QStringLiteral("id"), QStringLiteral("ID")},
                         {QStringLiteral("no_referensi"), QStringLiteral("No. Referensi")},
                         {QStringLiteral("tgl_trans"), QStringLiteral("Tanggal")},
                         {QStringLiteral("nasabah_id"), QStringLiteral("Nasabah ID")},
                         {QStringLiteral("nama"), QStringLiteral("Nama")},
                         {QStringLiteral("no_rekening_tab"), QStringLiteral("No. Rekening Tab")},
                         {QStringLiteral("no_rekening_kre"), QStringLiteral("No. Rekening Kredit")},
                         {QStringLiteral("jumlah"), QStringLiteral("Jumlah"), zgrid::CellFormat::Amount},
                         {QStringLiteral("keterangan"), QStringLiteral("Keterangan")},
                         {QStringLiteral("kode_kantor"), QStringLiteral("Kode Kantor")}});
    DBGrid1->setLook(SessionGridLook());
    nama_file = ShownEdit(grp_data, "nama_file");
    bt_open = ScreenButton(grp_data, "bt_open", QStringLiteral("Buka File Excel"));
    bt_open->setToolTip(QStringLiteral("Buka File Excel"));
    auto* data = new QVBoxLayout(grp_data);
    data->addWidget(DBGrid1, 1);
    data->addWidget(savingsui::Row(grp_data, {{nama_file, 1}, {bt_open, 0}}));

    const savingsui::BatchPanel panel = savingsui::MakeBatchPanel(this, QStringLiteral("Total Debet : "), QStringLiteral("Clear"));
    sGauge1 = panel.sGauge1;
    sPanel2 = panel.sPanel2;
    sLabelTotal = panel.sLabelTotal;
    bt_clear = panel.bt_clear;
    bt_save = panel.bt_save;
    bt_cancel = panel.bt_cancel;

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(grp_kode);
    layout->addWidget(grp_aba);
    layout->addWidget(grp_coa);
    layout->addWidget(grp_transaksi);
    layout->addWidget(grp_data, 1);
    layout->addWidget(sGauge1);
    layout->addWidget(sPanel2);
    resize(1100, 760);

    // The tag of no_rekening is only a starting value: KlikKode_TransaksiClick sets it to 0 for
    // codes 102 and 103 and back to 1 for 100.
    for (QWidget* w : std::initializer_list<QWidget*>{kodeTransaksi, DesTransaksi, no_kwitansi, no_rekening})
        setTag(w, 1);
    connect(bt_SearchTransaksi, &QToolButton::clicked, this, &Tfr_TransaksiABAKolektif::bt_SearchTransaksiClick);
    OnExit(no_rekening, [this] { no_rekeningExit(); });
    connect(bt_search_rek_aba, &QToolButton::clicked, this, &Tfr_TransaksiABAKolektif::bt_search_rek_abaClick);
    OnExit(no_rek_coa, [this] { no_rek_coaExit(); });
    connect(bt_search_rek_coa, &QPushButton::clicked, this, &Tfr_TransaksiABAKolektif::bt_search_rek_coaClick);
    connect(bt_open, &QPushButton::clicked, this, &Tfr_TransaksiABAKolektif::bt_openClick);
    connect(bt_clear, &QPushButton::clicked, this, &Tfr_TransaksiABAKolektif::bt_clearClick);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_TransaksiABAKolektif::bt_saveClick);
    connect(bt_cancel, &QPushButton::clicked, this, &Tfr_TransaksiABAKolektif::bt_cancelClick);
    FormCreate();
}

// Covers a dialog destroyed without passing through done(). After done() the table name is already
// empty and nothing is dropped twice.
Tfr_TransaksiABAKolektif::~Tfr_TransaksiABAKolektif() { dropWorkTable(); }

// Puts the screen in its starting state and makes an empty work table. A database error is shown
// and the rest of the set-up still runs, so the dialog opens in either case.
void Tfr_TransaksiABAKolektif::FormCreate()
{
    Tfr_template::FormCreate();
    if (!tgl_transaksi)
        return;
    tgl_transaksi->setDate(SystemDate);
    // The date is fixed to SystemDate. Disabling the field itself, not its group, keeps it closed
    // when bt_clearClick enables the group again.
    tgl_transaksi->setEnabled(false);
    no_kwitansi->clear();
    keterangan->setPlainText(DesTransaksi->text());
    // The due date stays hidden until showAccount meets a placement that has one.
    lbl_jt_tempo->hide();
    tgl_jt_tempo->hide();
    try {
        table_ = UserWorkTableName(QStringLiteral("MyTABAKOL"));
        // A table of the same name left by a session that ended without cleaning up would make the
        // CREATE fail, so it is removed first.
        RunSQLNoLog(QStringLiteral("DROP TABLE IF EXISTS ") + table_);
        RunSQLNoLog(collectiveWorkTableSql(table_));
        MyQTabunganTunaiKolektif.setMacro(QStringLiteral("TABLE"), table_);
        // A receipt number is proposed only where the setting says "YA"; otherwise the field stays
        // empty for the operator to fill.
        if (GetSetting(QStringLiteral("TAB"), QStringLiteral("TAB_CETAK_KUITANSI_KHUSUS"), QString()) == u"YA")
            no_kwitansi->setText(NextNumberFromTemplate(QStringLiteral("kretrans"), QStringLiteral("kuitansi"),
                                                        QStringLiteral("APP_TEMPLATE_NO_KUITANSI_TABUNGAN"), tgl_transaksi->date(),
                                                        LoginKodeKantor, QString()));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    refreshGrid();
    MarkFieldsFilled();
    setTag(0);
}

// Rereads the work table and brings the grid, total_ and the total label in line with it. It has
// to run after each change to the rows, since bt_saveClick takes its row count and the amount to
// authorise from what is left here. Without a table name it does nothing.
void Tfr_TransaksiABAKolektif::refreshGrid()
{
    if (table_.isEmpty())
        return;
    if (!MyQTabunganTunaiKolektif.open()) {
        ShowMsg(2, MyQTabunganTunaiKolektif.errorText());
        return;
    }
    DBGrid1->setQuery(&MyQTabunganTunaiKolektif);
    // Reset before the query, so a failed read cannot leave the sum of an earlier batch behind.
    total_ = Amount();
    try {
        total_ = Amount::fromText(GetSQLValue(QStringLiteral("SELECT IFNULL(SUM(jumlah),0) AS hasil FROM ") + table_));
        // The label is formatted by the server while total_ is read as a plain number: rows of
        // 1000000 and 500000 give total_ 1500000 and the label "Total Debet : 1,500,000.00". SUM
        // over no rows is NULL, hence the IFNULL; an empty table shows no label at all.
        sLabelTotal->setText(MyQTabunganTunaiKolektif.isEmpty()
                                 ? QString()
                                 : GetSQLValue(QStringLiteral("SELECT CONCAT('Total Debet : ', FORMAT(IFNULL(SUM(jumlah),0),2)) AS hasil FROM ")
                                               + table_));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// ---------------------------------------------------------------- code

void Tfr_TransaksiABAKolektif::bt_SearchTransaksiClick()
{
    const auto chosen = interbank::PickTransactionCode(this, QStringLiteral("aba_kode_trans_kolektif"), QString());
    if (!chosen)
        return;
    kodeTransaksi->setText(chosen->first);
    DesTransaksi->setText(chosen->second);
    // Has to follow the two setText calls, because it reads both the code and the description from
    // the fields.
    KlikKode_TransaksiClick();
    setTag(1);
}

// Replaces the memo, including anything typed there, with the description, the account and the
// bank: "Setoran", "0012" and "Bank A" give "Setoran an: 0012 Bank A". While no account is entered
// the memo is left as it is.
void Tfr_TransaksiABAKolektif::setMemo()
{
    if (IsBlank(no_rekening->text()))
        return;
    keterangan->setPlainText(DesTransaksi->text().trimmed() + QStringLiteral(" an: ") + no_rekening->text().trimmed() + u' '
                             + nm_bank->text());
}

// Opens the groups and columns that fit the chosen code. Code 100 works with a placement, 103 with
// a GL account and 102 with both. Another code leaves both groups open and the columns as they
// were.
void Tfr_TransaksiABAKolektif::KlikKode_TransaksiClick()
{
    setMemo();
    // Must come before the branches below, because it enables every group and they then close the
    // one that is not wanted. It also discards the imported rows, which were built for the
    // previous code.
    bt_clearClick();
    const QString c = code();
    const auto show = [this](std::initializer_list<int> columns, bool on) {
        for (int col : columns)
            DBGrid1->setColumnHidden(col, !on);
    };
    if (c == u"100" || c == u"103") {
        const bool placement = c == u"100";
        grp_aba->setEnabled(placement);
        setTag(no_rekening, placement ? 1 : 0);
        grp_coa->setEnabled(!placement);
        // A GL account left over from 102 or 103 is wiped here, since the field can no longer be
        // edited under 100.
        if (placement) {
            no_rek_coa->clear();
            nm_rek_coa->clear();
        }
        // Under 100 and 103 the rows are shown by customer and account number, so the reference
        // column is hidden; 102 does the reverse and shows the reference alone.
        show({1}, false);
        show({3, 5, 6, 8, 9}, true);
    } else if (c == u"102") {
        grp_aba->setEnabled(true);
        setTag(no_rekening, 0);
        grp_coa->setEnabled(true);
        show({1}, true);
        show({3, 5, 6, 8, 9}, false);
    }
    MarkFieldsFilled();
    setTag(1);
}

// ---------------------------------------------------------------- the placement

bool Tfr_TransaksiABAKolektif::showAccount(const zdb::SqlQuery& q)
{
    nm_integrasi->setText(LookupText(DbName + QStringLiteral(".aba_integrasi"), QStringLiteral("kode_aba"),
                                     q.text(QStringLiteral("kode_integrasi")), QStringLiteral("deskripsi_aba")));
    no_alternatif->setText(q.text(QStringLiteral("no_alternatif")));
    jenis_penempatan->setText(LookupText(DbApolo + QStringLiteral(".apolo_ref_jenis_penempatan"), QStringLiteral("sandi"),
                                         q.text(QStringLiteral("jenis")).trimmed(), QStringLiteral("jenis_penempatan")));
    sandi_bank->setText(q.text(QStringLiteral("sandi_bank")));
    nm_bank->setText(q.text(QStringLiteral("nama_bank")));
    alamat_bank->setText(q.text(QStringLiteral("alamat")));
    const QDate mulai = q.isNull(QStringLiteral("tgl_mulai")) ? QDate() : q.date(QStringLiteral("tgl_mulai"));
    tgl_mulai->setDate(mulai.isValid() ? mulai : SystemDate);
    // The start day itself is accepted: with a start of 10 March, a transaction on 9 March is
    // refused and one on 10 March passes. A placement without a start date shows SystemDate and
    // skips this check.
    if (mulai.isValid() && tgl_transaksi->date() < mulai) {
        ShowMsg(2, QStringLiteral("Tanggal Mulai > Tanggal Transaksi...!"));
        if (isVisible())
            no_rekening->setFocus();
        bt_save->setEnabled(false);
        return false;
    }
    jkw->setText(QString::number(q.integer(QStringLiteral("jkw"))));
    const bool matures = !q.isNull(QStringLiteral("tgl_jt"));
    lbl_jt_tempo->setVisible(matures);
    tgl_jt_tempo->setVisible(matures);
    if (matures)
        tgl_jt_tempo->setDate(q.date(QStringLiteral("tgl_jt")));
    setMemo();
    // Turns the save button back on after an earlier refusal, but only if the branch's transaction
    // hours allow it now.
    bt_save->setEnabled(CheckTransactionHours(LoginKodeCabang, ServerTimeOfDay(), SystemDate));
    return true;
}

namespace {

// Reads the columns showAccount needs, for a typed as well as a picked account. The caller owns
// the open query and must keep it while reading the row. An unknown account gives an empty result,
// while a failed query throws DbError, which both callers catch.
std::unique_ptr<zdb::SqlQuery> readCollectivePlacement(const QString& account)
{
    auto q = std::make_unique<zdb::SqlQuery>(
        MainConnection(), StatementPrefix()
                              + QStringLiteral("SELECT no_rekening, kode_kantor, kode_integrasi, no_alternatif, jenis, sandi_bank, nama_bank, "
                                               "alamat, tgl_mulai, jkw, tgl_jt, verifikasi, status FROM %1.aba WHERE no_rekening = :rek")
                                    .arg(DbName));
    q->bindValue(QStringLiteral(":rek"), account);
    q->openOrThrow();
    return q;
}

}  // namespace

// Checks a typed placement when the field is left: it must exist, be verified and not have status
// 2 or 3. One from another branch is allowed after the operator agrees. Each refusal disables the
// save button; an empty field changes nothing.
void Tfr_TransaksiABAKolektif::no_rekeningExit()
{
    const QString account = no_rekening->text().trimmed();
    if (account.isEmpty())
        return;
    // Focus is moved only while the dialog is visible, here as in the other checks of this screen.
    const auto refuse = [this](const QString& text) {
        ShowMsg(2, text);
        if (isVisible())
            no_rekening->setFocus();
        bt_save->setEnabled(false);
    };
    try {
        const auto q = readCollectivePlacement(account);
        if (q->isEmpty())
            return refuse(QStringLiteral("No Rekening tersebut tidak ada"));
        if (q->text(QStringLiteral("verifikasi")).trimmed() != u"1")
            return refuse(QStringLiteral("Nomor Rekening tersebut belum di verifikasi...!"));
        const int status = q->integer(QStringLiteral("status"));
        if (status == 2 || status == 3)
            return refuse(QStringLiteral("Nomor Rekening tersebut sudah tidak aktif/ditutup...!"));
        // Branches are compared, not offices, so a placement at another office of the operator's
        // own branch raises no question. The question is asked only when the branches differ.
        if (GetBranchOfOffice(q->text(QStringLiteral("kode_kantor")).trimmed()).trimmed() != GetBranchOfOffice(LoginKodeKantor).trimmed()
            && !ShowMsg(3, QStringLiteral("Nomor Rekening tersebut berbeda dengan kantor anda, lanjutkan ?"))) {
            if (isVisible())
                no_rekening->setFocus();
            bt_save->setEnabled(false);
            return;
        }
        showAccount(*q);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_TransaksiABAKolektif::bt_search_rek_abaClick()
{
    std::unique_ptr<Tfr_DaftarABA> picker = interbank::PickVerifiedPlacement(this);
    if (!picker)
        return;
    try {
        const zdb::SqlQuery& row = picker->MyQABA;
        // row refers to a query inside the picker, so the account number has to be copied out
        // before the picker is released. The placement is then read again from aba to get the full
        // set of columns.
        no_rekening->setText(row.text(QStringLiteral("no_rekening")).trimmed());
        picker.reset();
        showAccount(*readCollectivePlacement(no_rekening->text()));
        setTag(1);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// ---------------------------------------------------------------- the GL account

void Tfr_TransaksiABAKolektif::no_rek_coaExit() { savingsui::CheckTransferGlAccount(no_rek_coa, nm_rek_coa); }

void Tfr_TransaksiABAKolektif::bt_search_rek_coaClick()
{
    if (savingsui::PickTransferGlAccount(this, no_rek_coa, nm_rek_coa))
        setTag(1);
}

// ---------------------------------------------------------------- the sheet

void Tfr_TransaksiABAKolektif::bt_openClick()
{
    const QString path = savingsui::AskImportFile(this, nama_file, [this] { refreshGrid(); });
    if (!path.isEmpty())
        importFile(path);
}

// Turns the sheet into lines and inserts them one by one into the work table. The first failed
// insert ends the loop; rows already inserted are not taken back here, and the grid shows them
// next to the error. The function does not empty the table itself, so its rows are added to those
// already there.
void Tfr_TransaksiABAKolektif::importFile(const QString& path)
{
    // The workbook format only: the old binary sheet is refused by name
    // rather than misread.
    if (!path.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive)) {
        ShowMsg(2, QStringLiteral("File harus berformat .xlsx : ") + path);
        return;
    }
    const std::optional<QVector<QVector<QVariant>>> cells = savingsui::ReadLembar1(path);
    if (!cells)
        return;
    // One less than the sheet's rows, to leave out a heading: 11 rows give a range up to 10. The
    // max keeps an empty sheet at 0 instead of -1.
    sGauge1->setRange(0, std::max(0, int(cells->size()) - 1));
    sGauge1->setValue(0);
    sGauge1->show();
    // processEvents in the loop lets clicks through, so the grid is closed while its table is
    // being filled.
    DBGrid1->setEnabled(false);
    QString failed;
    const rules::CollectivePlacementImport imported =
        rules::ImportCollectivePlacementSheet(*cells, code(), DesTransaksi->text().trimmed(), LoginKodeKantor);
    try {
        int done = 0;
        for (const rules::CollectivePlacementLine& l : imported.lines) {
            zdb::SqlQuery ins(MainConnection(),
                              QStringLiteral("INSERT INTO %1 (tgl_trans, nasabah_id, no_rekening_tab, no_rekening_kre, nama, jumlah, "
                                             "no_referensi, keterangan, kode_kantor) VALUES (:tgl, :nasabah, :tab, :kre, :nama, :jumlah, "
                                             ":reff, :ket, :kantor)")
                                  .arg(table_));
            // A date that could not be read is stored as NULL. It matters for display only,
            // because the save books each row on the date of the screen.
            ins.bindValue(QStringLiteral(":tgl"), l.tgl_trans.isValid() ? QVariant(l.tgl_trans) : QVariant());
            // The texts are cut to the column widths, since a server in strict mode refuses a
            // longer value and would end the import at that row.
            ins.bindValue(QStringLiteral(":nasabah"), l.nasabah_id.left(25));
            ins.bindValue(QStringLiteral(":tab"), l.no_rekening_tab.left(25));
            ins.bindValue(QStringLiteral(":kre"), l.no_rekening_kre.left(25));
            ins.bindValue(QStringLiteral(":nama"), l.nama.left(250));
            ins.bindValue(QStringLiteral(":jumlah"), l.jumlah.toSql(2));
            ins.bindValue(QStringLiteral(":reff"), l.no_referensi.left(250));
            ins.bindValue(QStringLiteral(":ket"), l.keterangan.left(250));
            ins.bindValue(QStringLiteral(":kantor"), l.kode_kantor.left(4));
            if (!ins.exec())
                throw zdb::DbError(ins.errorText());
            sGauge1->setValue(std::min(sGauge1->maximum(), ++done));
            QApplication::processEvents();
        }
    } catch (const zdb::DbError& e) {
        failed = e.message();
    }
    // Runs after a failure too, so the grid is usable again and shows what is really in the table.
    sGauge1->hide();
    DBGrid1->setEnabled(true);
    refreshGrid();
    savingsui::ReportSheetImport(failed, imported.dropped);
}

// Prepares the screen for a new batch and undoes what a finished save leaves: closed groups, a
// "Keluar" button and a disabled save. The placement, GL account and receipt number stay, so the
// next sheet can reuse them. TRUNCATE also restarts the id at 1.
void Tfr_TransaksiABAKolektif::bt_clearClick()
{
    for (QWidget* g : std::initializer_list<QWidget*>{grp_kode, grp_aba, grp_coa, grp_transaksi, grp_data})
        g->setEnabled(true);
    bt_cancel->setText(QStringLiteral("Batal"));
    nama_file->clear();
    setTag(0);
    if (!table_.isEmpty())
        RunSQL(QStringLiteral("TRUNCATE TABLE ") + table_);
    refreshGrid();
    bt_save->setEnabled(true);
    sPanel2->setEnabled(true);
}

// ---------------------------------------------------------------- the save

void Tfr_TransaksiABAKolektif::bt_saveClick()
{
    if (!ShowMsg(3, QStringLiteral("Lanjutkan Proses Simpan data ?")))
        return;
    if (!CheckRequiredFields())
        return;
    if (!ShowMsg(3, QStringLiteral("Pastikan pengisian data sudah benar, simpan data ?")))
        return;
    // Brings the count and total up to date before they are logged and put before the authoriser.
    refreshGrid();
    zdb::SqlQuery& q = MyQTabunganTunaiKolektif;
    // Logged before the remaining checks, so an attempt that is turned down or not approved also
    // leaves its trace.
    WriteUserLog(kCollectiveForm, true,
                 windowTitle() + u',' + LongDateId(tgl_transaksi->date()) + QStringLiteral(", Jml Rec : ") + QString::number(q.rowCount())
                     + QStringLiteral(", ") + sLabelTotal->text());
    // Switched off before the loop starts handling events, so a second click cannot start the same
    // save again.
    bt_save->setEnabled(false);
    sPanel2->setEnabled(false);
    if (q.rowCount() == 0) {
        ShowMsg(2, QStringLiteral("Maaf, tidak ada..."));
        return;
    }
    const QString c = code();
    const QString coa = no_rek_coa->text().trimmed();
    try {
        // These two codes book against the GL account, so it must be filled in and be a detail
        // account ("D"); a general one is turned away. Code 100 needs none and skips the check.
        if (c == u"102" || c == u"103") {
            if (coa.isEmpty()) {
                ShowMsg(2, QStringLiteral("Maaf, Kode Perkiraan harus di isi...!"));
                if (isVisible())
                    no_rek_coa->setFocus();
                return;
            }
            if (LookupText(DbName + QStringLiteral(".perkiraan"), QStringLiteral("kode_perk"), coa, QStringLiteral("g_or_d")).trimmed()
                != u"D") {
                ShowMsg(2, QStringLiteral("Definisi Kode Perkiraan OB ada di Level General, Transaksi tidak dapat dilanjutkan !"));
                return;
            }
        }
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    // Code 103 has no placement, so an account number still standing in the closed field is not
    // booked.
    const QString account = c == u"103" ? QString() : no_rekening->text().trimmed();
    // One approval covers the whole batch. The amount is the sum of every row in the table,
    // including those the loop later skips for group "07". A total of zero needs no approval
    // unless BackDateMode is on.
    if (BackDateMode || total_ > Amount()) {
        auto form = std::make_unique<Tfr_Otorisasi>(this);
        // The Otorisasi values are shared globals, not arguments, so they must be set before
        // Approved is called.
        OtorisasiNominal = total_;
        // A collective placement moves no cash: the authoriser's transfer limit.
        OtorisasiTob = QStringLiteral("O");
        OtorisasiModul = QStringLiteral("TRANSAKSI_ABA");
        OtorisasiSubject = c + u'-' + DesTransaksi->text().trimmed() + QStringLiteral(" a/n:") + nm_bank->text();
        OtorisasiPesan = QStringList{QStringLiteral("Transaksi=") + c + u'-' + DesTransaksi->text().trimmed(),
                                     QStringLiteral("Tanggal Transaksi=") + LongDateId(tgl_transaksi->date()),
                                     QStringLiteral("No. Rekening=") + account,
                                     QStringLiteral("Nama Bank=") + nm_bank->text(),
                                     QStringLiteral("Alamat Bank=") + alamat_bank->text(),
                                     QStringLiteral("Kode Perkiraan=") + coa,
                                     QStringLiteral("Nama Perkiraan=") + nm_rek_coa->text(),
                                     QStringLiteral("Jumlah=") + total_.toDisplay(2),
                                     QStringLiteral("Keterangan=") + keterangan->toPlainText(),
                                     QStringLiteral("Nama Teller=") + LoginUser.toUpper()}
                             .join(QStringLiteral("\r\n"));
        if (!interbank::Approved(*form))
            return;
    }

    sGauge1->setRange(0, q.rowCount());
    sGauge1->setValue(0);
    sGauge1->show();
    DBGrid1->setEnabled(false);
    CollectiveSaveTally tally;
    for (int r = 0; r < q.rowCount(); ++r) {
        const auto field = [&q, r](const char* name) { return q.value(r, q.fieldIndex(QString::fromLatin1(name))).toString(); };
        const QString tab = field("no_rekening_tab").trimmed();
        // Names the row in the closing message by its savings account, or by its reference when it
        // has none: account "0101" and name "Ani" give "0101 Ani".
        const QString who = (tab.isEmpty() ? field("no_referensi").trimmed() : tab) + u' ' + field("nama").trimmed();
        try {
            // The group is looked up for each row at save time. A row of group "07" is reported as
            // skipped, not as failed; a row without a savings account is not tested.
            if (!tab.isEmpty()
                && LookupText(DbName + QStringLiteral(".tabung"), QStringLiteral("no_rekening"), tab, QStringLiteral("kode_integrasi"))
                           .trimmed()
                       == u"07") {
                tally.skipped << who + QStringLiteral(" : kode integrasi 07");
            } else {
                // The id is fetched before the script is built, because the row and the posting
                // call that refers to it both need the same number.
                const qint64 id = GetSQLValue(QStringLiteral("SELECT %1.get_next_id() AS hasil").arg(DbName)).toLongLong();
                QStringList script = NewScript();
                // All sixteen values go in through a single arg() call, which replaces the
                // placeholders in one pass. With chained calls a name or memo containing "%5"
                // would be filled with a later value. The date, receipt number, placement and GL
                // account come from the screen, the rest of the booking from the row.
                script << QStringLiteral("INSERT INTO %1.setoran_aba_kolektif (id, nasabah_id, tgl_trans, kode_trans, no_rekening_tab, "
                                         "no_rekening_kre, no_rekening_aba, nama, jumlah, no_referensi, no_bukti, keterangan, "
                                         "kode_perk_coa, kode_kantor, userid) VALUES (%2, %3, %4, %5, %6, %7, %8, %9, %10, %11, %12, %13, "
                                         "%14, %15, %16);")
                              .arg(DbName, QString::number(id), QuotedStr(field("nasabah_id").trimmed()), SqlDate(tgl_transaksi->date()),
                                   QuotedStr(c), QuotedStr(tab), QuotedStr(field("no_rekening_kre").trimmed()), QuotedStr(account),
                                   QuotedStr(field("nama").left(250)),
                                   Amount::fromText(field("jumlah")).toSql(2), QuotedStr(field("no_referensi").left(250)),
                                   QuotedStr(no_kwitansi->text().trimmed()), QuotedStr(field("keterangan").left(250)),
                                   QuotedStr(c == u"100" ? QString() : coa), QuotedStr(field("kode_kantor").trimmed()),
                                   QuotedStr(LoginUserId));
                // The posting call travels as a job row in the same script as the deposit, so the
                // two are sent together.
                script << JobRowInsert(QStringLiteral("ABA"), rules::CollectivePostingCall(DbName, id));
                SaveOptions options;
                options.question = SaveQuestion::SimpanRek(tab.isEmpty() ? field("no_referensi").trimmed() : tab);
                // A new SaveAction for each row keeps the outcome of one row from touching the
                // next.
                SaveAction save(kCollectiveForm);
                switch (save.run(script, options)) {
                case SaveOutcome::Saved: ++tally.saved; break;
                case SaveOutcome::NotSaved: tally.givenUp << who; break;
                case SaveOutcome::Unknown: tally.unknown << who; break;
                }
            }
        } catch (const zdb::DbError& e) {
            tally.givenUp << who + QStringLiteral(" : ") + e.message();
        }
        sGauge1->setValue(r + 1);
        QApplication::processEvents();
    }
    sGauge1->hide();
    DBGrid1->setEnabled(true);
    // The saved rows are still in the work table, so the sheet stays closed and the save button
    // off until bt_clearClick empties it. The panel is opened again for the buttons that remain
    // useful.
    grp_transaksi->setEnabled(false);
    grp_data->setEnabled(false);
    bt_cancel->setText(QStringLiteral("Keluar"));
    ShowMsg(1, collectiveDoneText(tally));
    sPanel2->setEnabled(true);
    bt_save->setEnabled(false);
    refreshGrid();
}

// The query is closed first because it reads the table about to go. Clearing the name makes a
// second call harmless and turns refreshGrid into a no-op, which matters because both done() and
// the destructor call this.
void Tfr_TransaksiABAKolektif::dropWorkTable()
{
    MyQTabunganTunaiKolektif.close();
    if (!table_.isEmpty())
        RunSQL(QStringLiteral("DROP TABLE IF EXISTS ") + table_);
    table_.clear();
}

// Accepting and rejecting a dialog both end here, so the work table is dropped whichever way it is
// closed.
void Tfr_TransaksiABAKolektif::done(int result)
{
    dropWorkTable();
    Tfr_template::done(result);
}
