/*
 * Sums one teller's debits and credits on the teller's cash account and shows them as four
 * read-only amounts. The constructor builds the controls and has FormCreate fill the teller list;
 * FormActivate then looks up the chosen teller's account and sums its lines in one statement. The
 * arithmetic is kept apart in teller_cash::TellerPosition, which needs neither the screen nor the
 * database. A change of teller runs FormActivate again. Database errors end in a message in the
 * method that made the read.
 */
#include "reports/accounting/LapSaldoKasPerTeller.h"

#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "platform/db/SqlQuery.h"

#include <QFormLayout>
#include <QVBoxLayout>

namespace teller_cash {

// The four sums fall in two pairs, before today and today. With 500 debit and 200 credit before,
// then 100 and 50 today, a "D" account opens at 300 and closes at 350, while a "K" account opens
// at -300 and closes at -350.
Position TellerPosition(const QString& d_or_k, Amount debetBefore, Amount kreditBefore, Amount debetToday, Amount kreditToday)
{
    Position p;
    const QString side = d_or_k.trimmed();
    if (side == u"D")
        p.saldo_awal = debetBefore - kreditBefore;
    else if (side == u"K")
        p.saldo_awal = kreditBefore - debetBefore;
    // Receipts are the day's debits and payments its credits whatever the side, so on a "K"
    // account a receipt lowers the closing balance.
    p.penerimaan = debetToday;
    p.pengeluaran = kreditToday;
    if (side == u"D")
        p.saldo_akhir = p.saldo_awal + debetToday - kreditToday;
    else if (side == u"K")
        p.saldo_akhir = p.saldo_awal + kreditToday - debetToday;
    else
        p.saldo_akhir = p.saldo_awal;
    return p;
}

}  // namespace teller_cash

Tfr_LapSaldoKasPerTeller::Tfr_LapSaldoKasPerTeller(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_LapSaldoKasPerTeller"));
    setWindowTitle(QStringLiteral("Laporan Saldo Kas Per Teller"));
    cb_user = new QComboBox(this);
    cb_user->setObjectName(QStringLiteral("cb_user"));
    label_teller = new QLabel(this);
    label_teller->setObjectName(QStringLiteral("label_teller"));
    label_tgl = new QLabel(this);
    label_tgl->setObjectName(QStringLiteral("label_tgl"));
    auto amount = [this](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setReadOnly(true);
        e->setAlignment(Qt::AlignRight);
        return e;
    };
    jml_saldo_awal = amount("jml_saldo_awal");
    jml_penerimaan = amount("jml_penerimaan");
    jml_pengeluaran = amount("jml_pengeluaran");
    jml_saldo_akhir = amount("jml_saldo_akhir");
    sBitBtn1 = ScreenButton(this, "sBitBtn1", QStringLiteral("OK"));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("User ID / User Name"), cb_user);
    form->addRow(label_teller);
    form->addRow(label_tgl);
    form->addRow(QStringLiteral("Saldo Awal (Hari kemarin)"), jml_saldo_awal);
    form->addRow(QStringLiteral("Penerimaan"), jml_penerimaan);
    form->addRow(QStringLiteral("Pengeluaran"), jml_pengeluaran);
    form->addRow(QStringLiteral("Saldo Akhir"), jml_saldo_akhir);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(ButtonRow({sBitBtn1}));
    connect(sBitBtn1, &QPushButton::clicked, this, &Tfr_LapSaldoKasPerTeller::sBitBtn1Click);
    // Must follow the creation of the controls, because FormCreate fills cb_user.
    FormCreate();
    // Connected after FormCreate, so that filling the list and choosing its first item there start
    // no ledger read.
    connect(cb_user, &QComboBox::currentIndexChanged, this, [this] { FormActivate(); });
}

void Tfr_LapSaldoKasPerTeller::FormCreate()
{
    Tfr_template::FormCreate();
    // Administrators see every teller with a cash account; other users the
    // tellers of the offices of their own branch. Each item carries its
    // user id, so a name with a "-" in it cannot shift the id.
    QString sql = QStringLiteral("SELECT u.user_id, CONCAT(UPPER(u.nama), '-', u.user_id) AS item FROM %1.`user` u "
                                 "WHERE IFNULL(u.kode_perk_kas, '') <> '' ")
                      .arg(DbAcc);
    // The user's kd_cabang is matched against office codes (kode_kantor), and the login's branch
    // selects which offices count.
    if (!IsAdminUser(LoginUser))
        sql += QStringLiteral("AND u.kd_cabang IN (SELECT kode_kantor FROM %1.app_kode_kantor WHERE kode_cabang = %2) ")
                   .arg(DbName, QuotedStr(LoginKodeCabang));
    sql += QStringLiteral("ORDER BY item");
    try {
        CreateDataModule();
        zdb::SqlQuery q(&dm_qln1->MyCon2, StatementPrefix() + sql);
        // Opened before the first item is added, so a failed read leaves the list empty and
        // FormActivate then stops at its empty user id.
        q.openOrThrow();
        const QSignalBlocker block(cb_user);
        for (int r = 0; r < q.rowCount(); ++r)
            cb_user->addItem(q.value(r, 1).toString(), q.value(r, 0).toString());
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    if (cb_user->count() > 0)
        cb_user->setCurrentIndex(0);
}

void Tfr_LapSaldoKasPerTeller::FormActivate()
{
    Tfr_template::FormActivate();
    // The id comes from the item's data, not its caption, and is cut to 10 characters before the
    // blanks are trimmed. No selection gives an empty text and ends the method.
    const QString userId = cb_user->currentData().toString().left(10).trimmed();
    if (userId.isEmpty())
        return;
    try {
        CreateDataModule();
        zdb::SqlQuery u(&dm_qln1->MyCon2, StatementPrefix()
                                              + QStringLiteral("SELECT kode_perk_kas, nama FROM %1.`user` WHERE user_id = %2")
                                                    .arg(DbAcc, QuotedStr(userId)));
        u.openOrThrow();
        // A user without a row and a user with a blank account both end as an empty account, which
        // the check below answers with one message.
        const QString account = u.isEmpty() ? QString() : u.value(0, 0).toString().trimmed();
        label_teller->setText(QStringLiteral("Teller : ") + (u.isEmpty() ? QString() : u.value(0, 1).toString()));
        label_tgl->setText(QStringLiteral("Per Tanggal ") + LongDateId(SystemDate));
        if (account.isEmpty()) {
            ShowMsg(2, QStringLiteral("Kode perkiraan kas user tersebut belum didefinisikan...!"));
            return;
        }
        // The teller's own lines on the account, before today and today, in
        // one read.
        zdb::SqlQuery q(&dm_qln1->MyCon2,
                        StatementPrefix()
                            + QStringLiteral(
                                  "SELECT (SELECT d_or_k FROM %1.perkiraan WHERE kode_perk = %2) AS d_or_k, "
                                  "IFNULL(SUM(IF(tm.tgl_trans < %3, td.debet, 0)), 0), IFNULL(SUM(IF(tm.tgl_trans < %3, td.kredit, 0)), 0), "
                                  "IFNULL(SUM(IF(tm.tgl_trans = %3, td.debet, 0)), 0), IFNULL(SUM(IF(tm.tgl_trans = %3, td.kredit, 0)), 0) "
                                  "FROM %1.transaksi_detail td JOIN %1.transaksi_master tm ON tm.trans_id = td.master_id "
                                  "WHERE td.kode_perk = %2 AND tm.userid = %4 AND tm.tgl_trans <= %3")
                                  .arg(DbName, QuotedStr(account), SqlDate(SystemDate), QuotedStr(userId)));
        // Sums without a GROUP BY give one row even when the teller has no lines, and IFNULL makes
        // them 0, so row 0 can be read without a test.
        q.openOrThrow();
        // The sums have no names and are read by position: 0 is the account's side, 1 and 2 are
        // debit and credit before today, 3 and 4 those of today. The order must match
        // TellerPosition's arguments.
        auto amount = [&q](int c) { return Amount::fromText(q.value(0, c).toString()); };
        const teller_cash::Position p =
            teller_cash::TellerPosition(q.value(0, 0).toString(), amount(1), amount(2), amount(3), amount(4));
        jml_saldo_awal->setText(p.saldo_awal.toDisplay());
        jml_penerimaan->setText(p.penerimaan.toDisplay());
        jml_pengeluaran->setText(p.pengeluaran.toDisplay());
        jml_saldo_akhir->setText(p.saldo_akhir.toDisplay());
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_LapSaldoKasPerTeller::sBitBtn1Click() { close(); }
