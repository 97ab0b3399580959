#include "loan/BungaPRK.h"

#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "loan/BackOfficeSupport.h"
#include "loan/DisbursementStore.h"
#include "loan/rules/OverdraftCapitalisation.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

namespace lr = loan::rules;

// A bill with what its save needs of its loan.
struct BillFacts {
    bool found = false;
    QString no_rekening;
    lr::CapitalisedBill bill;
    lr::CapitalisationAccounts accounts;
    QString suku_bunga;
    int jml_angsuran = 0;
    QDate tgl_jatuh_tempo;
};

BillFacts readBill(qint64 kretrans_id)
{
    zdb::SqlQuery q(MainConnection(),
                    StatementPrefix()
                        + QStringLiteral("SELECT t.no_rekening, t.bunga, t.adm_lainnya, t.denda, k.suku_bunga, k.jml_angsuran, "
                                         "k.tgl_jatuh_tempo, IFNULL(i.kode_perk_kredit, '') AS kode_perk_kredit, "
                                         "IFNULL(i.kode_perk_bunga, '') AS kode_perk_bunga, IFNULL(i.kode_perk_adm_lainnya, '') AS "
                                         "kode_perk_adm_lainnya, IFNULL(i.kode_perk_denda, '') AS kode_perk_denda FROM %1.kretrans t "
                                         "JOIN %1.kredit k ON k.no_rekening = t.no_rekening LEFT JOIN %1.kre_integrasi i ON "
                                         "i.kode_integrasi = k.kode_integrasi WHERE t.kretrans_id = :id AND t.my_kode_trans IN ('200', '201') "
                                         "AND k.type_kredit IN ('500', '510')")
                              .arg(DbName));
    q.bindValue(QStringLiteral(":id"), kretrans_id);
    q.openOrThrow();
    BillFacts f;
    if (q.isEmpty())
        return f;
    f.found = true;
    f.no_rekening = q.text(QStringLiteral("no_rekening")).trimmed();
    f.bill.bunga = q.amount(QStringLiteral("bunga"));
    f.bill.adm = q.amount(QStringLiteral("adm_lainnya"));
    f.bill.denda = q.amount(QStringLiteral("denda"));
    f.accounts.kredit = q.text(QStringLiteral("kode_perk_kredit"));
    f.accounts.bunga = q.text(QStringLiteral("kode_perk_bunga"));
    f.accounts.adm = q.text(QStringLiteral("kode_perk_adm_lainnya"));
    f.accounts.denda = q.text(QStringLiteral("kode_perk_denda"));
    f.suku_bunga = q.text(QStringLiteral("suku_bunga"));
    f.jml_angsuran = q.integer(QStringLiteral("jml_angsuran"));
    f.tgl_jatuh_tempo = q.date(QStringLiteral("tgl_jatuh_tempo"));
    return f;
}

QString keteranganOf(const QString& no_rekening)
{
    return QStringLiteral("Realisasi Kredit OB Bunga Ke Pokok (Rek. Koran), No Rek ") + no_rekening;
}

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
    zdb::SqlQuery ids(MainConnection(), StatementPrefix()
                                            + QStringLiteral("SELECT NEXTVAL(%1.seq_next_id) AS cair, NEXTVAL(%1.seq_next_id) AS bayar, "
                                                             "NEXTVAL(%1.seq_next_id) AS jurnal")
                                                  .arg(DbName));
    ids.openOrThrow();
    const qint64 cair = ids.int64(QStringLiteral("cair"));
    const qint64 bayar = ids.int64(QStringLiteral("bayar"));
    const qint64 jurnal = ids.int64(QStringLiteral("jurnal"));
    const QString rek = QuotedStr(f.no_rekening);
    const QString kuitansi = no_kuitansi.trimmed();
    const QString ket = keteranganOf(f.no_rekening);
    const QString rate = f.suku_bunga.isEmpty() ? QStringLiteral("0") : f.suku_bunga;
    QStringList script = NewScript();
    // The loan locked first; under the lock, a capitalisation of the loan
    // committed today by anyone refuses this one.
    script << QStringLiteral("CALL %1.sp_KreKunciBungaPRK(%2, %3);").arg(DbName, rek, SqlDate(SystemDate));
    const QString row = QStringLiteral(
        "INSERT INTO %1.kretrans (kretrans_id, tgl_trans, no_rekening, my_kode_trans, kuitansi, angsuran_ke, pokok, bunga, denda, "
        "adm_lainnya, tabungan, keterangan, verifikasi, userid, kode_trans, no_rekening_tabungan, tob, accrual, kolek, flag, "
        "kode_kantor, posted_to_gl, kode_perk_ob, modul_id_source, trans_id_source, suku_bunga) VALUES (%2, %3, %4, %5, %6, 0, %7, "
        "%8, %9, %10, 0, %11, 1, %12, %13, '', 'O', 'Y', '', 0, %14, 1, %15, 'KRE', %16, %17);");
    script << row.arg(DbName, QString::number(cair), SqlDate(SystemDate), rek, QStringLiteral("'100'"), QuotedStr(kuitansi),
                      f.bill.total().toSql(2), QStringLiteral("0"), f.bill.denda.toSql(2))
                  .arg(f.bill.adm.toSql(2), QuotedStr(ket), QuotedStr(LoginUserId), QStringLiteral("'130'"), QuotedStr(LoginKodeKantor),
                       QuotedStr(f.accounts.bunga.trimmed()), QStringLiteral("NULL"), rate);
    script << row.arg(DbName, QString::number(bayar), SqlDate(SystemDate), rek, QStringLiteral("'300'"), QuotedStr(kuitansi),
                      QStringLiteral("0"), f.bill.bunga.toSql(2), f.bill.denda.toSql(2))
                  .arg(f.bill.adm.toSql(2), QuotedStr(ket), QuotedStr(LoginUserId), QStringLiteral("'330'"), QuotedStr(LoginKodeKantor),
                       QuotedStr(f.accounts.bunga.trimmed()), QuotedStr(QString::number(cair)), rate);
    lr::Voucher v;
    v.kode_kantor = LoginKodeKantor;
    v.uraian = ket;
    v.legs = lr::CapitalisationJournal(f.bill, f.accounts);
    script << loan::VoucherInserts({v}, cair, kuitansi, SystemDate, LoginUserId, QString(), [jurnal] { return jurnal; });
    // The fee goes to the deferral account: its deferral row lets the
    // month end release it like every deferred fee.
    if (f.bill.adm > Amount()) {
        lr::FeeDeferral deferral;
        deferral.adm_lainnya = f.bill.adm;
        script << loan::FeeDeferralInsert(SystemDate, f.jml_angsuran, f.tgl_jatuh_tempo, f.no_rekening, deferral, cair, LoginUserId, ket,
                                          LoginKodeKantor);
    }
    script << QStringLiteral("CALL %1.sp_KreSetSaldoAkhir(%2);").arg(DbName, rek);
    return script;
}

void Tfr_BungaPRK::bt_generateClick()
{
    // A row whose outcome a lost reply left unknown is asked about first.
    if (saves_.resume())
        return;
    const auto selection = loan::RowSaves::CheckedSelection(
        DBGrid1, MyQBungaPRK, [this](int r) { return MyQBungaPRK.value(r, MyQBungaPRK.fieldIndex(QStringLiteral("kretrans_id"))).toLongLong(); },
        [](qint64 id) -> std::optional<QString> {
            const BillFacts f = readBill(id);
            if (!f.found)
                return QStringLiteral("Maaf, Tidak ada data !");
            return lr::CapitalisationRefusal(f.no_rekening, f.bill, f.accounts);
        });
    if (!selection)
        return;
    if (!ShowMsg(3, QStringLiteral("Proses Transaksi (%1 record) ?").arg(selection->size())))
        return;
    const QString kuitansi = no_kuitansi->text();
    saves_.run(
        DBGrid1, sGauge1, *selection, [kuitansi](qint64 id) { return std::make_pair(BungaPRKScript(id, kuitansi), false); },
        SaveQuestion::Simpan, QString());
    DBGrid1->clearSelection();
    bt_searchClick();
    ShowMsg(1, QStringLiteral("Proses Transaksi Kredit Bunga ke Pokok Type 500, selesai..."));
}
