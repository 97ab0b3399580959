#include "loan/BungaPRK.h"

#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "loan/BackOfficeSupport.h"
#include "loan/rules/OverdraftCapitalisation.h"

#include <QFormLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

namespace lr = loan::rules;

// The bills of a run are saved this many to a transaction, in one call of
// the server's procedure, which takes each loan's lock and tests each bill
// again under it; one commit for all of them.
constexpr int kBillsPerTransaction = 250;
// Bills per read of their facts.
constexpr int kBillsPerRead = 1000;
// A bill found changed at its turn is read again at most this many times.
constexpr int kMaxRereads = 3;
// A transaction that went with a lost connection is run again (nothing of
// it was committed) at most this many times.
constexpr int kMaxRunsAfterLoss = 3;

// The refusal of sp_KreBungaPRK when the bill or its loan's accounts are no
// longer what the workstation read.
const QString kBillChanged = QStringLiteral("sudah berubah, dibaca ulang");

// A bill with what its save needs of its loan.
struct BillFacts {
    bool found = false;
    QString no_rekening;
    lr::CapitalisedBill bill;
    lr::CapitalisationAccounts accounts;
};

// The bills of `ids` that are still bills of an overdraft loan, with their
// loans' accounts: one read per block of ids.
QHash<qint64, BillFacts> readBills(const QList<qint64>& ids)
{
    QHash<qint64, BillFacts> facts;
    for (qsizetype from = 0; from < ids.size(); from += kBillsPerRead) {
        QStringList keys;
        for (qint64 id : ids.mid(from, kBillsPerRead))
            keys << QString::number(id);
        zdb::SqlQuery q(MainConnection(),
                        StatementPrefix()
                            + QStringLiteral("SELECT t.kretrans_id, t.no_rekening, t.bunga, t.adm_lainnya, t.denda, "
                                             "IFNULL(i.kode_perk_kredit, '') AS kode_perk_kredit, IFNULL(i.kode_perk_bunga, '') AS "
                                             "kode_perk_bunga, IFNULL(i.kode_perk_adm_lainnya, '') AS kode_perk_adm_lainnya, "
                                             "IFNULL(i.kode_perk_denda, '') AS kode_perk_denda FROM %1.kretrans t JOIN %1.kredit k ON "
                                             "k.no_rekening = t.no_rekening LEFT JOIN %1.kre_integrasi i ON i.kode_integrasi = "
                                             "k.kode_integrasi WHERE t.kretrans_id IN (%2) AND t.my_kode_trans IN ('200', '201') "
                                             "AND k.type_kredit IN ('500', '510')")
                                  .arg(DbName, keys.join(u',')));
        q.openOrThrow();
        for (q.first(); !q.eof(); q.next()) {
            BillFacts f;
            f.found = true;
            f.no_rekening = q.text(QStringLiteral("no_rekening")).trimmed();
            f.bill.bunga = q.amount(QStringLiteral("bunga"));
            f.bill.adm = q.amount(QStringLiteral("adm_lainnya"));
            f.bill.denda = q.amount(QStringLiteral("denda"));
            f.accounts.kredit = q.text(QStringLiteral("kode_perk_kredit"));
            f.accounts.bunga = q.text(QStringLiteral("kode_perk_bunga"));
            f.accounts.adm = q.text(QStringLiteral("kode_perk_adm_lainnya"));
            f.accounts.denda = q.text(QStringLiteral("kode_perk_denda"));
            facts.insert(q.int64(QStringLiteral("kretrans_id")), f);
        }
    }
    return facts;
}

BillFacts readBill(qint64 kretrans_id) { return readBills({kretrans_id}).value(kretrans_id); }

// The call of the server's procedure that saves the bills `ids` (each
// found): their facts as read, against which the server tests them again
// under their loans' locks, and the journal lines the rule works out from
// those facts. With `refuse` (the save of one bill) a refusal fails the
// call; otherwise the refused bills are left in tmp_bunga_prk.
QString capitalisationCall(const QList<qint64>& ids, const QHash<qint64, BillFacts>& facts, const QString& no_kuitansi, bool refuse)
{
    QJsonArray bills;
    QJsonArray lines;
    int n = 0;
    for (qint64 id : ids) {
        const BillFacts f = facts.value(id);
        const lr::CapitalisationAccounts& a = f.accounts;
        ++n;
        bills.append(QJsonObject{
            {QStringLiteral("t"), QString::number(id)},
            {QStringLiteral("r"), f.no_rekening},
            {QStringLiteral("b"), f.bill.bunga.toSql(2)},
            {QStringLiteral("a"), f.bill.adm.toSql(2)},
            {QStringLiteral("d"), f.bill.denda.toSql(2)},
            {QStringLiteral("k"), QStringList{a.kredit.trimmed(), a.bunga.trimmed(), a.adm.trimmed(), a.denda.trimmed()}.join(u'|')}});
        for (const ledger::rules::JournalLine& l : lr::CapitalisationJournal(f.bill, a))
            lines.append(QJsonObject{{QStringLiteral("n"), n},
                                     {QStringLiteral("p"), l.kode_perk},
                                     {QStringLiteral("d"), l.debet.toSql(2)},
                                     {QStringLiteral("k"), l.kredit.toSql(2)}});
    }
    auto json = [](const QJsonArray& a) { return QuotedStr(QString::fromUtf8(QJsonDocument(a).toJson(QJsonDocument::Compact))); };
    return QStringLiteral("CALL %1.sp_KreBungaPRK(%2, %3, %4, %5, %6, %7, %8);")
        .arg(DbName, SqlDate(SystemDate), QuotedStr(no_kuitansi.trimmed()), QuotedStr(LoginUserId), QuotedStr(LoginKodeKantor),
             json(bills), json(lines), refuse ? QStringLiteral("1") : QStringLiteral("0"));
}

QString oneBillCall(qint64 id, const BillFacts& f, const QString& no_kuitansi)
{
    return capitalisationCall({id}, {{id, f}}, no_kuitansi, true);
}

// Whether the connection still holds its transaction after a failed call
// (a deadlock or a lost session ends it whole).
bool transactionHeld(zdb::SqlConnection& c)
{
    if (!c.inTransaction())
        return false;
    zdb::SqlQuery q(&c, QStringLiteral("SELECT @@in_transaction"));
    return q.open() && !q.isEmpty() && q.value(0, 0).toInt() == 1 && c.inTransaction();
}

enum class RunEnd {
    Committed,  // the bills that were not refused are saved
    Lost,       // the transaction went with the connection: nothing of it was committed
    Stopped,    // not saved (the user gave up) or not known yet (the user was told)
};

}  // namespace

Tfr_BungaPRK::Tfr_BungaPRK(QWidget* parent) : Tfr_template(parent), MyQBungaPRK(MainConnection())
{
    setObjectName(QStringLiteral("fr_BungaPRK"));
    setWindowTitle(QStringLiteral("Transaksi Kredit (Bunga ke Pokok)"));
    setSizeGripEnabled(true);
    monthStart_ = QDate(SystemDate.year(), SystemDate.month(), 1);
    monthEnd_ = QDate(SystemDate.year(), SystemDate.month(), SystemDate.daysInMonth());
    MyQBungaPRK.setObjectName(QStringLiteral("MyQBungaPRK"));
    MyQBungaPRK.setSql(StatementPrefix()
                       + QStringLiteral("SELECT t.kretrans_id, t.no_rekening, IFNULL(n.nama_nasabah, '') AS nama_nasabah, t.tgl_trans, "
                                        "t.bunga, t.adm_lainnya AS adm, t.denda FROM %1.kretrans t JOIN %1.kredit k ON k.no_rekening = "
                                        "t.no_rekening LEFT JOIN %1.nasabah n ON n.nasabah_id = k.nasabah_id WHERE t.my_kode_trans IN "
                                        "('200', '201') AND k.type_kredit IN ('500', '510') AND t.tgl_trans BETWEEN :awal AND :akhir "
                                        "&WHERE2 ORDER BY t.tgl_trans, t.kretrans_id")
                             .arg(DbName));
    no_kuitansi = new QLineEdit(this);
    no_kuitansi->setObjectName(QStringLiteral("no_kuitansi"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    bt_search = ScreenButton(this, "bt_search", QStringLiteral("Search"));
    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQBungaPRK);
    const auto money = zgrid::CellFormat::Amount;
    DBGrid1->setColumns({{QStringLiteral("no_rekening"), QStringLiteral("No Rekening")},
                         {QStringLiteral("nama_nasabah"), QStringLiteral("Nama Nasabah")},
                         {QStringLiteral("tgl_trans"), QStringLiteral("Tgl Trans")},
                         {QStringLiteral("bunga"), QStringLiteral("Bunga"), money},
                         {QStringLiteral("adm"), QStringLiteral("Adm"), money},
                         {QStringLiteral("denda"), QStringLiteral("Denda"), money}});
    DBGrid1->setMultiSelect(true);
    DBGrid1->setSearchBox(Edit1, zgrid::DataGrid::Typing::Replace);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ApplySessionLook(DBGrid1);
    auto total = [this](const char* name) { return loan::TotalField(this, name); };
    jml_nasabah = total("jml_nasabah");
    jml_bunga = total("jml_bunga");
    jml_adm = total("jml_adm");
    jml_denda = total("jml_denda");
    panel_koreksi = new QWidget(this);
    panel_koreksi->setObjectName(QStringLiteral("panel_koreksi"));
    bunga = new AmountInput(panel_koreksi, QStringLiteral("bunga"), QStringLiteral("Bunga"));
    adm = new AmountInput(panel_koreksi, QStringLiteral("adm"), QStringLiteral("Adm"));
    denda = new AmountInput(panel_koreksi, QStringLiteral("denda"), QStringLiteral("Denda"));
    bt_simpan_koreksi = ScreenButton(panel_koreksi, "bt_simpan_koreksi", QStringLiteral("Simpan"));
    bt_batal_koreksi = ScreenButton(panel_koreksi, "bt_batal_koreksi", QStringLiteral("Batal"));
    auto* correction = new QHBoxLayout(panel_koreksi);
    for (auto [caption, box] : {std::pair{"Bunga", bunga}, std::pair{"Adm", adm}, std::pair{"Denda", denda}}) {
        correction->addWidget(new QLabel(QString::fromLatin1(caption), panel_koreksi));
        correction->addWidget(box);
    }
    correction->addWidget(bt_simpan_koreksi);
    correction->addWidget(bt_batal_koreksi);
    panel_koreksi->hide();
    bt_koreksi = ScreenButton(this, "bt_koreksi", QStringLiteral("Koreksi Bunga, Adm dan Denda"));
    bt_generate = ScreenButton(this, "bt_generate", QStringLiteral("Generate Transaksi"));
    bt_close = ScreenButton(this, "bt_close", QStringLiteral("Close"));
    sGauge1 = new QProgressBar(this);
    sGauge1->setObjectName(QStringLiteral("sGauge1"));
    sGauge1->hide();

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("No. Kuitansi"), this));
    top->addWidget(no_kuitansi);
    top->addWidget(new QLabel(QStringLiteral("Filter"), this));
    top->addWidget(Edit1, 1);
    top->addWidget(bt_search);
    auto* sums = new QHBoxLayout;
    for (auto [caption, box] : {std::pair{"Jumlah Nasabah", jml_nasabah}, std::pair{"Jumlah Bunga", jml_bunga},
                                std::pair{"Jumlah Adm", jml_adm}, std::pair{"Jumlah Denda", jml_denda}}) {
        sums->addWidget(new QLabel(QString::fromLatin1(caption), this));
        sums->addWidget(box);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(DBGrid1, 1);
    layout->addWidget(panel_koreksi);
    layout->addWidget(sGauge1);
    layout->addLayout(sums);
    layout->addLayout(ButtonRow({bt_koreksi, bt_generate, bt_close}));
    resize(980, 540);

    connect(bt_search, &QPushButton::clicked, this, &Tfr_BungaPRK::bt_searchClick);
    connect(Edit1, &QLineEdit::returnPressed, this, &Tfr_BungaPRK::bt_searchClick);
    connect(bt_koreksi, &QPushButton::clicked, this, &Tfr_BungaPRK::bt_koreksiClick);
    connect(bt_simpan_koreksi, &QPushButton::clicked, this, &Tfr_BungaPRK::bt_simpan_koreksiClick);
    connect(bt_batal_koreksi, &QPushButton::clicked, this, &Tfr_BungaPRK::bt_batal_koreksiClick);
    connect(bt_generate, &QPushButton::clicked, this, &Tfr_BungaPRK::bt_generateClick);
    connect(bt_close, &QPushButton::clicked, this, &QDialog::reject);
    FormCreate();
    bt_searchClick();
}

void Tfr_BungaPRK::FormActivate()
{
    Tfr_template::FormActivate();
    bt_searchClick();
}

void Tfr_BungaPRK::bt_searchClick()
{
    MyQBungaPRK.clearBindings();
    MyQBungaPRK.bindValue(QStringLiteral(":awal"), monthStart_);
    MyQBungaPRK.bindValue(QStringLiteral(":akhir"), monthEnd_);
    loan::SetSearchMacro(MyQBungaPRK, QStringLiteral("WHERE2"), QStringLiteral(" and (k.no_rekening LIKE :p1 or n.nama_nasabah LIKE :p2)"),
                         Edit1->text());
    if (!MyQBungaPRK.open())
        ShowMsg(2, MyQBungaPRK.errorText());
    totals();
}

void Tfr_BungaPRK::totals()
{
    Amount b, a, d;
    for (int r = 0; r < MyQBungaPRK.rowCount(); ++r) {
        b += Amount::fromText(MyQBungaPRK.value(r, MyQBungaPRK.fieldIndex(QStringLiteral("bunga"))).toString());
        a += Amount::fromText(MyQBungaPRK.value(r, MyQBungaPRK.fieldIndex(QStringLiteral("adm"))).toString());
        d += Amount::fromText(MyQBungaPRK.value(r, MyQBungaPRK.fieldIndex(QStringLiteral("denda"))).toString());
    }
    jml_nasabah->setText(QString::number(MyQBungaPRK.rowCount()));
    jml_bunga->setText(b.toDisplay(2));
    jml_adm->setText(a.toDisplay(2));
    jml_denda->setText(d.toDisplay(2));
}

void Tfr_BungaPRK::bt_koreksiClick()
{
    if (!MyQBungaPRK.isActive() || MyQBungaPRK.isEmpty() || DBGrid1->currentRow() < 0) {
        ShowMsg(2, QStringLiteral("Maaf, Tidak ada data !"));
        return;
    }
    MyQBungaPRK.setRecNo(DBGrid1->currentRow());
    bunga->setAmount(MyQBungaPRK.amount(QStringLiteral("bunga")));
    adm->setAmount(MyQBungaPRK.amount(QStringLiteral("adm")));
    denda->setAmount(MyQBungaPRK.amount(QStringLiteral("denda")));
    DBGrid1->setEnabled(false);
    bt_generate->setEnabled(false);
    panel_koreksi->show();
}

void Tfr_BungaPRK::closeCorrection()
{
    panel_koreksi->hide();
    DBGrid1->setEnabled(true);
    bt_generate->setEnabled(true);
}

void Tfr_BungaPRK::bt_simpan_koreksiClick()
{
    // Each amount reads as a non-negative amount or names itself.
    for (AmountInput* f : {bunga, adm, denda})
        if (!f->confirm())
            return;
    MyQBungaPRK.setRecNo(DBGrid1->currentRow());
    const QString id = MyQBungaPRK.text(QStringLiteral("kretrans_id"));
    if (bunga->amount() > Amount() || adm->amount() > Amount() || denda->amount() > Amount()) {
        if (!RunSQL(QStringLiteral("update %1.kretrans set bunga=%2,adm_lainnya=%3,denda=%4 where kretrans_id=%5 "
                                   "and my_kode_trans IN ('200', '201')")
                        .arg(DbName, bunga->amount().toSql(2), adm->amount().toSql(2), denda->amount().toSql(2), QuotedStr(id))))
            ShowMsg(2, QStringLiteral("Maaf, Data Gagal terupdate...!"));
    }
    const int row = DBGrid1->currentRow();
    bt_searchClick();
    closeCorrection();
    if (row < MyQBungaPRK.rowCount())
        DBGrid1->setCurrentRow(row);
}

void Tfr_BungaPRK::bt_batal_koreksiClick() { closeCorrection(); }

QStringList BungaPRKScript(qint64 kretrans_id, const QString& no_kuitansi)
{
    const BillFacts f = readBill(kretrans_id);
    if (!f.found)
        return QStringList();
    if (const auto refusal = lr::CapitalisationRefusal(f.no_rekening, f.bill, f.accounts))
        throw zdb::DbError(*refusal);
    return NewScript() << oneBillCall(kretrans_id, f, no_kuitansi);
}

namespace {

// A bill refused or failed with `error` (nothing of it written): found
// changed, it is read again, checked again and sent again; otherwise the
// failure is logged and the user asked whether to try again. False when the
// transaction went with the connection.
bool settleFailedBill(zdb::SqlConnection& c, qint64 id, BillFacts& f, QString error, const QString& no_kuitansi, QString& lost)
{
    int rereads = 0;
    int retries = 0;
    for (;;) {
        if (error.contains(kBillChanged) && rereads < kMaxRereads) {
            ++rereads;
            try {
                f = readBill(id);
            } catch (const zdb::DbError& e) {
                lost = e.message();
                return false;
            }
            if (!f.found)
                return true;
            if (const auto refusal = lr::CapitalisationRefusal(f.no_rekening, f.bill, f.accounts)) {
                ShowMsg(2, *refusal);
                return true;
            }
        } else {
            WriteLogBinFile(QStringLiteral("/* ") + LoginUser + QStringLiteral(" :: fr_BungaPRK :: \r\n") + error
                            + QStringLiteral(" */\r\n") + oneBillCall(id, f, no_kuitansi));
            if (!ShowMsg(3, error + u' ' + SaveQuestion::Simpan + QString::number(retries++) + QStringLiteral(") ?")))
                return true;
        }
        if (c.run(oneBillCall(id, f, no_kuitansi)))
            return true;
        error = zdb::errorMessage(c.lastError());
        if (!transactionHeld(c)) {
            lost = error;
            return false;
        }
    }
}

// One transaction's bills: one call for all of them, then each refused
// bill settled alone (settleFailedBill); when the call itself fails (it
// leaves nothing), each bill is sent alone. Then the commit, exactly once:
// the commit's token tells after a lost reply whether it landed. `pending`
// keeps a commit whose outcome could not be known.
RunEnd saveTransaction(const QList<qint64>& bills, QHash<qint64, BillFacts>& facts, const QString& no_kuitansi, QProgressBar* gauge,
                       std::unique_ptr<SaveAction>& pending, QString& lost)
{
    zdb::SqlConnection& c = *MainConnection();
    if (!c.startTransaction()) {
        lost = zdb::errorMessage(c.lastError());
        return RunEnd::Lost;
    }
    QList<qint64> sent;
    for (qint64 id : bills)
        if (facts.value(id).found)
            sent << id;
    if (!sent.isEmpty() && c.run(capitalisationCall(sent, facts, no_kuitansi, false))) {
        QList<std::pair<qint64, QString>> refused;
        zdb::SqlQuery q(&c, QStringLiteral("SELECT kretrans_id, alasan FROM %1.tmp_bunga_prk WHERE alasan IS NOT NULL ORDER BY n").arg(DbName));
        if (!q.open()) {
            lost = q.errorText();
            if (c.inTransaction())
                c.rollback();
            return RunEnd::Lost;
        }
        for (q.first(); !q.eof(); q.next())
            refused.append({q.int64(QStringLiteral("kretrans_id")), q.text(QStringLiteral("alasan"))});
        for (const auto& [id, reason] : refused)
            if (!settleFailedBill(c, id, facts[id], reason, no_kuitansi, lost))
                return RunEnd::Lost;
    } else if (!sent.isEmpty()) {
        const QString error = zdb::errorMessage(c.lastError());
        if (!transactionHeld(c)) {
            lost = error;
            return RunEnd::Lost;
        }
        for (qint64 id : sent) {
            if (c.run(oneBillCall(id, facts[id], no_kuitansi)))
                continue;
            const QString error = zdb::errorMessage(c.lastError());
            if (!transactionHeld(c)) {
                lost = error;
                return RunEnd::Lost;
            }
            if (!settleFailedBill(c, id, facts[id], error, no_kuitansi, lost))
                return RunEnd::Lost;
        }
    }
    gauge->setValue(gauge->value() + int(bills.size()));
    auto commit = std::make_unique<SaveAction>(QStringLiteral("fr_BungaPRK"));
    SaveOptions options;
    options.errorFirst = true;
    switch (commit->run(NewScript() << QStringLiteral("DO 0;"), options)) {
    case SaveOutcome::Saved: return RunEnd::Committed;
    case SaveOutcome::Unknown: pending = std::move(commit); return RunEnd::Stopped;
    case SaveOutcome::NotSaved: break;
    }
    if (c.inTransaction()) {
        // The user gave up: the transaction is still open with its bills.
        c.rollback();
        return RunEnd::Stopped;
    }
    lost = zdb::errorMessage(c.lastError());
    return RunEnd::Lost;
}

}  // namespace

void Tfr_BungaPRK::bt_generateClick()
{
    // A commit whose outcome a lost reply left unknown is asked about first.
    if (pending_ && pending_->pending()) {
        if (pending_->resume() != SaveOutcome::Unknown)
            pending_.reset();
        bt_searchClick();
        return;
    }
    const auto idAt = [this](int r) { return MyQBungaPRK.value(r, MyQBungaPRK.fieldIndex(QStringLiteral("kretrans_id"))).toLongLong(); };
    // The selected bills with their loans' accounts, read at once; every
    // one is checked before anything is written.
    QHash<qint64, BillFacts> facts;
    bool read = false;
    const auto selection = loan::RowSaves::CheckedSelection(DBGrid1, MyQBungaPRK, idAt, [&](qint64 id) -> std::optional<QString> {
        if (!read) {
            QList<qint64> ids;
            for (int r : DBGrid1->selectedRows())
                ids << idAt(r);
            facts = readBills(ids);
            read = true;
        }
        const auto f = facts.constFind(id);
        if (f == facts.cend())
            return QStringLiteral("Maaf, Tidak ada data !");
        return lr::CapitalisationRefusal(f->no_rekening, f->bill, f->accounts);
    });
    if (!selection)
        return;
    if (!ShowMsg(3, QStringLiteral("Proses Transaksi (%1 record) ?").arg(selection->size())))
        return;
    const QString kuitansi = no_kuitansi->text();
    DBGrid1->setEnabled(false);
    sGauge1->setMaximum(int(selection->size()));
    sGauge1->setValue(0);
    sGauge1->show();
    for (qsizetype from = 0; from < selection->size(); from += kBillsPerTransaction) {
        const QList<qint64> bills = selection->mid(from, kBillsPerTransaction);
        const int gaugeBefore = sGauge1->value();
        QString lost;
        RunEnd end = RunEnd::Lost;
        for (int run = 0; end == RunEnd::Lost && run <= kMaxRunsAfterLoss; ++run) {
            sGauge1->setValue(gaugeBefore);
            end = saveTransaction(bills, facts, kuitansi, sGauge1, pending_, lost);
        }
        if (end == RunEnd::Lost)
            ShowMsg(2, lost);
        if (end != RunEnd::Committed)
            break;
    }
    sGauge1->hide();
    DBGrid1->setEnabled(true);
    DBGrid1->clearSelection();
    bt_searchClick();
    ShowMsg(1, QStringLiteral("Proses Transaksi Kredit Bunga ke Pokok Type 500, selesai..."));
}
