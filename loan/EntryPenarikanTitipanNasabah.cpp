#include "loan/EntryPenarikanTitipanNasabah.h"

#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/SystemInfo.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/DaftarTabungan.h"
#include "core/pickers/GridSettings.h"
#include "customer/EntryWidgets.h"
#include "loan/FundsHeldStore.h"
#include "loan/rules/FundsHeld.h"
#include "platform/db/SqlQuery.h"
#include "savings/SavingsWidgets.h"
#include "savings/TellerStore.h"
#include "security/Otorisasi.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <memory>

namespace rules = loan::rules;
namespace srules = savings::rules;

namespace {

const QString kForm = QStringLiteral("fr_EntryPenarikanTitipanNasabah");

QString depositCodeText()
{
    return GetSQLValue(QStringLiteral("SELECT deskripsi_trans AS hasil FROM %1.tab_kode_trans WHERE kode_trans = '100'").arg(DbName));
}

}  // namespace

Tfr_EntryPenarikanTitipanNasabah::Tfr_EntryPenarikanTitipanNasabah(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(kForm);
    tanggal = savingsui::ShownDate(this, "tanggal");
    nasabah_id = savingsui::ShownEdit(this, "nasabah_id", QStringLiteral("Nasabah ID"));
    setTag(nasabah_id, 1);
    nm_nasabah = savingsui::ShownEdit(this, "nm_nasabah", QStringLiteral("Nama Nasabah"));
    setTag(nm_nasabah, 1);
    no_rekening = entryui::Edit(this, "no_rekening", QStringLiteral("No. Rekening Tabungan"), true);
    no_rekening->setMaxLength(25);
    bt_rekening = savingsui::PickButton(this, "bt_rekening");
    nm_nasabah_tabungan = savingsui::ShownEdit(this, "nm_nasabah_tabungan", QStringLiteral("Nama Nasabah Tab"));
    setTag(nm_nasabah_tabungan, 1);
    nm_produk = savingsui::ShownEdit(this, "nm_produk", QStringLiteral("Produk"));
    setTag(nm_produk, 1);
    jml_saldo = savingsui::AmountEdit(this, "jml_saldo", QStringLiteral("Saldo Rek. Tabungan"));
    jml_saldo->setReadOnly(true);
    alamat_nasabah = entryui::Memo(this, "alamat_nasabah", QStringLiteral("Alamat Nasabah"));
    alamat_nasabah->setReadOnly(true);
    alamat_nasabah->setMaximumHeight(46);
    setTag(alamat_nasabah, 1);
    jumlah = savingsui::AmountEdit(this, "jumlah", QStringLiteral("Jumlah Penarikan"));
    jumlah->setReadOnly(true);
    setTag(jumlah, 1);
    keterangan = entryui::Memo(this, "keterangan", QStringLiteral("Keterangan Penarikan"));
    keterangan->setMaximumHeight(60);
    setTag(keterangan, 1);
    no_voucher = entryui::Edit(this, "no_voucher", QStringLiteral("No. Bukti / Voucher"), true);
    cb_kode_kolektor = entryui::Lookup(this, "cb_kode_kolektor", QStringLiteral("Kolektor"));
    no_bss = entryui::Edit(this, "no_bss", QStringLiteral("No. BSS"));
    no_bss->setMaxLength(30);
    no_rek_kredit = entryui::Edit(this, "no_rek_kredit", QStringLiteral("No. Rek"), false, entryui::TextCase::Upper);
    bt_save = ScreenButton(this, "bt_save", QStringLiteral("&Save"));
    bt_cancel = ScreenButton(this, "bt_cancel", QStringLiteral("&Cancel"));

    auto* g = new QGridLayout;
    int r = 0;
    auto row = [&](const char* caption, QWidget* w) {
        g->addWidget(new QLabel(QString::fromLatin1(caption), this), r, 0);
        g->addWidget(w, r++, 1);
    };
    row("Tanggal", tanggal);
    row("Nasabah ID", savingsui::Row(this, {{nasabah_id, 1}, {nm_nasabah, 3}}));
    row("No. Rek Tabungan", savingsui::Row(this, {{no_rekening, 1}, {bt_rekening, 0}}));
    row("Nama Nasabah Tab", savingsui::Row(this, {{nm_nasabah_tabungan, 2}, {nm_produk, 2}}));
    row("Saldo Rek. Tabungan", jml_saldo);
    row("Alamat Nasabah", alamat_nasabah);
    row("Jumlah Penarikan", jumlah);
    row("Keterangan", keterangan);
    row("No. Bukti Voucher", no_voucher);
    row("Kolektor", cb_kode_kolektor);
    row("No. BSS", savingsui::Row(this, {{no_bss, 1}, {new QLabel(QStringLiteral("No. Rek"), this), 0}, {no_rek_kredit, 1}}));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(bt_save);
    buttons->addWidget(bt_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(g);
    layout->addLayout(buttons);
    resize(620, 520);

    OnExit(no_rekening, [this] { no_rekeningExit(); });
    OnExit(no_bss, [this] { no_bssExit(); });
    connect(bt_rekening, &QToolButton::clicked, this, &Tfr_EntryPenarikanTitipanNasabah::bt_rekeningClick);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_EntryPenarikanTitipanNasabah::bt_saveClick);
    connect(bt_cancel, &QPushButton::clicked, this, &QDialog::reject);

    FormCreate();
    if (!MainConnectionUp())
        return;
    try {
        zdb::SqlQuery collectors(MainConnection(),
                                 StatementPrefix()
                                     + QStringLiteral("SELECT kode_group3, CONCAT(kode_group3, ' - ', deskripsi_group3) AS deskripsi "
                                                      "FROM %1.kre_kode_group3 WHERE flg_aktif = 1 ORDER BY kode_group3")
                                           .arg(DbName));
        entryui::FillLookup(cb_kode_kolektor, collectors);
        modulBss_ = GetParam(QStringLiteral("MODUL_BSS"), QStringLiteral("YA")) == u"YA";
        // With receipt cards the card names the collector.
        cb_kode_kolektor->setEnabled(!modulBss_);
        cardNumber_.clear();
        checkCard(false);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_EntryPenarikanTitipanNasabah::SetFundsHeldRow(qint64 id, Amount sisa)
{
    rowId_ = id;
    sisa_ = sisa;
    savingsui::SetAmount(jumlah, sisa);
}

void Tfr_EntryPenarikanTitipanNasabah::describe(const QString& account, const QString& nama)
{
    keterangan->setPlainText(depositCodeText() + QStringLiteral(" an: ") + account + u' ' + nama);
}

bool Tfr_EntryPenarikanTitipanNasabah::no_rekeningExit() { return checkAccount(true); }

bool Tfr_EntryPenarikanTitipanNasabah::checkAccount(bool fill)
{
    const QString account = no_rekening->text().trimmed();
    if (account.isEmpty() || !MainConnectionUp())
        return false;
    try {
        zdb::SqlQuery q(MainConnection(),
                        StatementPrefix()
                            + QStringLiteral("SELECT t.verifikasi, t.status, t.nasabah_id, t.saldo_akhir, "
                                             "IFNULL(p.deskripsi_produk, '') AS deskripsi_produk, IFNULL(n.nama_nasabah, '') AS "
                                             "nama_nasabah, IFNULL(n.alamat, '') AS alamat FROM %1.tabung t LEFT JOIN %1.tab_produk p "
                                             "ON p.kode_produk = t.kode_produk LEFT JOIN %1.nasabah n ON n.nasabah_id = t.nasabah_id "
                                             "WHERE t.no_rekening = :rek")
                                  .arg(DbName));
        q.bindValue(QStringLiteral(":rek"), account);
        q.openOrThrow();
        rules::TargetAccount a;
        a.found = !q.isEmpty();
        if (a.found) {
            a.verified = q.text(QStringLiteral("verifikasi")).trimmed() == u"1";
            a.status = q.text(QStringLiteral("status"));
            a.sameCustomer = q.text(QStringLiteral("nasabah_id")).trimmed() == nasabah_id->text().trimmed();
        }
        if (const auto refusal = rules::TargetAccountRefusal(a)) {
            ShowMsg(2, *refusal);
            if (isVisible())
                no_rekening->setFocus();
            return false;
        }
        if (!fill)
            return true;
        nm_produk->setText(q.text(QStringLiteral("deskripsi_produk")));
        nm_nasabah_tabungan->setText(q.text(QStringLiteral("nama_nasabah")));
        alamat_nasabah->setPlainText(q.text(QStringLiteral("alamat")));
        savingsui::SetAmount(jml_saldo, q.amount(QStringLiteral("saldo_akhir")));
        describe(account, q.text(QStringLiteral("nama_nasabah")));
        return true;
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return false;
    }
}

void Tfr_EntryPenarikanTitipanNasabah::bt_rekeningClick()
{
    auto picker = std::make_unique<Tfr_DaftarTabungan>(this);
    picker->setTag(0);
    ExecModal(*picker);
    if (picker->Tag() != 2)
        return;
    const QString account = picker->MyQTabung.text(QStringLiteral("no_rekening"));
    const QString previous = no_rekening->text();
    no_rekening->setText(account);
    // The picked account passes the same checks as a typed one.
    if (!no_rekeningExit())
        no_rekening->setText(previous);
}

bool Tfr_EntryPenarikanTitipanNasabah::checkCard(bool leaving)
{
    const QString typed = no_bss->text().trimmed().toUpper();
    const bool card = modulBss_ && !typed.isEmpty();
    // Without a card the collector is chosen by hand; a card names its
    // collector and needs the loan account it pays for.
    entryui::SetRequired(cb_kode_kolektor, !card);
    entryui::SetRequired(no_rek_kredit, card);
    cb_kode_kolektor->setEnabled(!modulBss_);
    if (!card) {
        cardNumber_.clear();
        return true;
    }
    const rules::CardKey key = rules::CardLookupKey(typed);
    zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                          + QStringLiteral("SELECT no_bss, kode_group3 FROM %1.vzent_bss WHERE status_bss = '3' "
                                                           "AND inisial = :inisial AND no_bss = :no LIMIT 1")
                                                .arg(DbName));
    q.bindValue(QStringLiteral(":inisial"), key.inisial);
    q.bindValue(QStringLiteral(":no"), key.no_bss);
    q.openOrThrow();
    if (q.isEmpty()) {
        ShowMsg(2, QStringLiteral("Maaf, No BSS yang anda masukkan tidak tersedia...!"));
        cardNumber_.clear();
        if (leaving && isVisible())
            no_bss->setFocus();
        return false;
    }
    cardNumber_ = q.text(QStringLiteral("no_bss"));
    entryui::SelectKey(cb_kode_kolektor, q.text(QStringLiteral("kode_group3")));
    return true;
}

void Tfr_EntryPenarikanTitipanNasabah::no_bssExit()
{
    try {
        checkCard(true);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_EntryPenarikanTitipanNasabah::bt_saveClick()
{
    if (save_.pending()) {
        saved(save_.resume());
        return;
    }
    try {
        const QString account = no_rekening->text().trimmed();
        if (!CheckRequiredFields())
            return;
        if (modulBss_ && !checkCard(false))
            return;
        // The account as it is now: closed or given to another customer
        // meanwhile, it takes nothing; the teller's description stays.
        if (!checkAccount(false))
            return;
        const Amount amount = savingsui::AmountOf(jumlah);
        const Amount limit = Amount::fromText(GetSQLValue(QStringLiteral("SELECT IFNULL(pengeluaran, 0) AS hasil FROM %1.`user` "
                                                                         "WHERE user_id = %2")
                                                              .arg(DbUser, QuotedStr(LoginUserId))));
        if (amount <= Amount()) {
            ShowMsg(2, QStringLiteral("Jumlah yang diterima masil nol...!"));
            return;
        }
        if (KodePerkKas.trimmed().isEmpty()) {
            ShowMsg(2, QStringLiteral("Untuk transaksi tunai, user anda harus memiliki kode perkiraan kas...!"));
            return;
        }

        srules::TellerSave s;
        s.kode_trans = QStringLiteral("100");
        s.tob = QStringLiteral("T");
        s.tgl_trans = tanggal->date();
        s.no_rekening = account;
        s.nama_nasabah = nm_nasabah_tabungan->text();
        s.kuitansi = no_voucher->text().trimmed();
        s.keterangan = keterangan->toPlainText().left(250);
        s.sandi_trans = QStringLiteral("01");
        s.total = amount;
        s.userid = LoginUserId;
        s.kode_kantor = LoginKodeKantor;
        s.ip_add = GetLocalIP();
        s.no_bss = no_bss->text().trimmed();
        s.kode_kolektor = entryui::KeyOf(cb_kode_kolektor);
        s.verifiedAtOnce = GetParam(QStringLiteral("TAB_VERIFIKASI_TRANSAKSI"), QStringLiteral("OTOMATIS"))
                           == u"OTOMATIS";
        // The journal checked in memory before anything is sent: both
        // accounts there, the two sides equal.
        const srules::PostingAccounts accounts = savings::ReadPostingAccounts(account, QString(), KodePerkKas);
        if (s.verifiedAtOnce)
            for (const srules::TabtransRow& row : srules::TellerRows(s, srules::RowIds{1, 0, 0, 0})) {
                const auto lines = srules::RowJournal(row, accounts);
                for (const auto& line : lines)
                    if (line.kode_perk.trimmed().isEmpty()) {
                        ShowMsg(2, QStringLiteral("Kode perkiraan tabungan belum didefinisikan !"));
                        return;
                    }
                if (const auto refusal = ledger::rules::CheckJournalBalance(QStringLiteral("TAB"), lines)) {
                    ShowMsg(2, *refusal);
                    return;
                }
            }

        // Asked before anything is written: the deposit and the row's mark
        // are one save, so a "no" leaves both as they were.
        if (!ShowMsg(3, QStringLiteral("Pastikan pengisian data sudah benar, simpan data ?")))
            return;

        const QString codeText = depositCodeText();
        approverId_ = QStringLiteral("0");
        QString approverName;
        QString requestText;
        if (amount > limit) {
            const QStringList lines{
                QStringLiteral("Transaksi=") + codeText,
                QStringLiteral("Tanggal Transaksi=") + LongDateId(s.tgl_trans),
                QStringLiteral("No. Rekening=") + account,
                QStringLiteral("Nama Nasabah=") + s.nama_nasabah,
                QStringLiteral("Alamat=") + alamat_nasabah->toPlainText(),
                QStringLiteral("Jumlah=") + amount.toDisplay(2),
                QStringLiteral("Keterangan=") + s.keterangan,
                QStringLiteral("Nama Teller=") + LoginUser.toUpper()};
            requestText = lines.join(QStringLiteral("\r\n"));
            auto form = std::make_unique<Tfr_Otorisasi>(this);
            OtorisasiNominal = amount;
            OtorisasiTob = s.tob;
            OtorisasiModul = QStringLiteral("TRANSAKSI_TAB");
            OtorisasiSubject = QStringLiteral("Penarikan Titipan Nasabah a/n:") + nm_nasabah->text();
            OtorisasiPesan = requestText;
            // The teller who books the deposit never approves it himself.
            OtorisasiExcludeSelf = QStringLiteral("Y");
            form->setTag(0);
            ExecModal(*form);
            if (form->Tag() != 2)
                return;
            if (IsBlank(OtorisasiUserId)) {
                ShowMsg(2, QStringLiteral("User ID otorisator kosong harap hubungi IT Support...!"));
                return;
            }
            approverId_ = OtorisasiUserId;
            approverName = OtorisasiUserName;
            s.otorisasi = approverId_;
        }

        savings::TellerExtras extras;
        if (modulBss_ && !cardNumber_.isEmpty()) {
            extras.cardNumber = cardNumber_;
            extras.cardLoanAccount = no_rek_kredit->text().trimmed();
            extras.tellerName = GetSQLValue(QStringLiteral("SELECT nama AS hasil FROM %1.`user` WHERE user_id = %2")
                                                .arg(DbName, QuotedStr(LoginUserId)));
        }
        if (approverId_ != u"0" && s.verifiedAtOnce) {
            const QString email = GetSQLValue(QStringLiteral("SELECT email AS hasil FROM %1.`user` WHERE user_id = %2")
                                                  .arg(DbName, QuotedStr(approverId_)));
            extras.noticeRecipients = srules::NoticeRecipients(
                email, GetParam(QStringLiteral("MAIL_OTORISASI_NOMINAL"), QStringLiteral("100000000")),
                GetParam(QStringLiteral("MAIL_OTORISASI_TO"), QString()), amount);
            extras.noticeSubject = QStringLiteral("Laporan Hasil Otorisasi Transaksi No.Rek : ") + account;
            extras.noticeBody = requestText + QStringLiteral("\r\nNama Otorisator=") + approverName
                + QStringLiteral("\r\n\r\nUser : ") + LoginUser + QStringLiteral("\r\nEmail ini dikirim menggunakan Zentara Online");
        }
        if (s.verifiedAtOnce)
            extras.journalAccounts = savings::TellerJournalAccounts(s, accounts);

        const savings::TellerStart start = savings::TakeTellerStart(s);
        QStringList script = savings::TellerScript(s, start, extras);
        // An unverified deposit gets its journal when it is verified.
        if (!s.verifiedAtOnce)
            script.removeIf([](const QString& st) { return st.contains(QStringLiteral(".sp_posting_jurnal_tab(")); });
        // The row first: a second workstation withdrawing it waits here and
        // then finds nothing left, before it has locked anything else.
        loan::FundsHeldMark mark;
        mark.id = rowId_;
        mark.sisa = sisa_;
        mark.tgl = SystemDate;
        mark.keterangan = s.keterangan;
        mark.modul = QStringLiteral("TAB");
        mark.trans_id = start.ids.main;
        mark.otorisator = approverId_;
        mark.no_rekening = account;
        script.insert(1, loan::FundsHeldMarkStatement(mark));

        QString log = QStringLiteral("Transaksi Penarikan Titipan ke Tabungan, Rek Tab. Tujuan : ") + account
            + QStringLiteral(", Tanggal : ") + LongDateId(s.tgl_trans) + QStringLiteral(", No Rekening : ") + account;
        if (!s.no_bss.isEmpty())
            log += QStringLiteral(", No BSS : ") + s.no_bss + QStringLiteral(", No Rek. Kredit BSS : ") + no_rek_kredit->text().trimmed();
        log += QStringLiteral(", Nama Nasabah : ") + s.nama_nasabah + QStringLiteral(", Jumlah : ") + amount.toDisplay(2);
        WriteUserLog(kForm, true, log);
        savingId_ = start.ids.main;
        saved(savings::RunTellerScript(save_, script, account));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_EntryPenarikanTitipanNasabah::saved(SaveOutcome outcome)
{
    switch (outcome) {
    case SaveOutcome::Saved:
        tabtransId_ = savingId_;
        setTag(2);
        MarkFieldsFilled();
        accept();
        return;
    case SaveOutcome::NotSaved:
        bt_save->setEnabled(true);
        return;
    case SaveOutcome::Unknown:
        // Asked again on the next press; nothing is sent twice.
        bt_save->setEnabled(true);
        return;
    }
}

void Tfr_EntryPenarikanTitipanNasabah::done(int result)
{
    if (result != QDialog::Accepted && FieldsEdited() && !ShowMsg(3, QStringLiteral("Batalkan perubahan data ?")))
        return;
    Tfr_template::done(result);
}
