// "Simpan" of the teller screen: the checks in their order, the one-time
// code of a cash withdrawal, the authoriser, then the rows, balances and
// journals in one transaction.

#include "core/AddMemo.h"
#include "core/AmountInput.h"
#include "core/DateUtils.h"
#include "core/Guards.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/SavingsBalances.h"
#include "core/Statements.h"
#include "core/SystemInfo.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "platform/db/SqlQuery.h"
#include "security/KodeOTP.h"
#include "savings/TellerStore.h"
#include "savings/TransaksiTabungan.h"
#include "security/Otorisasi.h"
#include "security/OtorisasiFinger.h"

#include <memory>

namespace rules = savings::rules;

namespace {

// Takes one press of "Simpan" from the form to a booked transaction. bt_saveClick() runs a chain
// of checks that each return early, fills a TellerSave, tests its journals with made-up row ids,
// and then asks the teller and, where needed, an authoriser. Only after that does it draw the
// receipt number and the real ids, build the statement script and run it through save_. The
// outcome goes to saved(), which sets the buttons and, on success, moves lastTabtransId_ to the
// new row. When the outcome stays unknown, save_ remains pending and the next press resumes it
// instead of starting again.
const QString kTellerSaveForm = QStringLiteral("fr_TransaksiTabungan");

// A GL account of the chart that is a detail account ("D").
bool isDetailAccount(const QString& kode_perk)
{
    // A blank code counts as not a detail account, without asking the database, so a missing
    // account setting is refused like a general-level one.
    if (kode_perk.trimmed().isEmpty())
        return false;
    return GetSQLValue(QStringLiteral("SELECT TRIM(g_or_d) FROM %1.perkiraan WHERE kode_perk = %2")
                           .arg(DbName, QuotedStr(kode_perk.trimmed())))
        == u"D";
}

// True means refuse: the message has been shown and the caller must return. The text in what names
// the account for the teller.
bool refuseUnlessDetail(const QString& kode_perk, const char* what)
{
    if (isDetailAccount(kode_perk))
        return false;
    ShowMsg(2, QStringLiteral("Definisi Kode Perkiraan %1 ada di Level General, Transaksi tidak dapat dilanjutkan !")
                   .arg(QString::fromLatin1(what)));
    return true;
}

}  // namespace

void Tfr_TransaksiTabungan::bt_saveClick()
{
    // The last press's outcome is not known: ask the server again, and send
    // the same transaction again only when it was not booked.
    if (save_.pending()) {
        // None of the fields are read again here. savingTabtransId_ and savingCode_ still belong
        // to the interrupted press, so saved() finishes that one.
        saved(save_.resume());
        return;
    }
    try {
        // An amount typed so that it cannot be read stops the save first.
        if (!ConfirmAmountFields(this))
            return;
        const QString c = code();
        const QString account = no_rekening->text().trimmed();
        const bool closing = chk_tutup_transaksi->isChecked();
        const rules::TellerFigures figures = rules::ComputeFigures(entry());
        // Zero unless the account is being closed, so an amount left in the fee field cannot reach
        // an ordinary transaction or trigger the check of the fee account below.
        const Amount adm_penutupan = closing ? amountOf(jml_adm_penutupan) : Amount();

        if (CheckCashClosingState(LoginKodeKantor, 1, 2, SystemDate))
            return;
        // Closing may go through with a total of zero, for instance when nothing is left to pay
        // out; any other transaction needs a positive total.
        if (!closing && figures.total <= Amount()) {
            ShowMsg(2, QStringLiteral("Jumlah yang diterima masil nol...!"));
            return;
        }
        if (chk_masuk_blokir->isChecked()
            && !ShowMsg(3, QStringLiteral("Transaksi ini akan dimasukkan dalam daftar blokir, Lanjutkan ?")))
            return;
        if (c.isEmpty()) {
            ShowMsg(2, QStringLiteral("Kode Transaksi belum dipilih...!"));
            return;
        }
        // An account of another branch is a question, not a refusal; the teller may go on.
        if (account_.branch != GetBranchOfOffice(LoginKodeKantor)
            && !ShowMsg(3, QStringLiteral("Nomor Rekening tersebut berbeda dengan kantor anda, lanjutkan ?")))
            return;
        // Cash codes post against the teller's own cash account, so one must be assigned. Whether
        // it is a detail account is tested further down.
        if (rules::IsCashCode(c) && KodePerkKas.trimmed().isEmpty()) {
            ShowMsg(2, QStringLiteral("Untuk transaksi tunai, user anda harus memiliki kode perkiraan kas...!"));
            return;
        }
        // Zero passes and a negative balance stops: 50,000 less a withdrawal of 60,000 leaves
        // -10,000 and is refused.
        if (rules::IsWithdrawalCode(c) && figures.saldo_setelah < Amount()) {
            ShowMsg(2, QStringLiteral("Jumlah saldo setelah transaksi harus nol...!"));
            return;
        }
        if (rules::IsDepositCode(c))
            checkCard(false);
        // The office code is part of the parameter name, so office "001" reads
        // MODUL_FINGER_PRINT001. Without such a parameter the fingerprint module counts as off.
        const bool fingerModule = GetParam(QStringLiteral("MODUL_FINGER_PRINT") + LoginKodeKantor, QStringLiteral("TIDAK")) == u"YA";
        const Amount fingerMax =
            rules::FingerMaximum(GetParam(QStringLiteral("TAA_MAX_FINGER_PRINT") + LoginKodeKantor, QStringLiteral("30000000")));
        if (rules::IsGlCode(c)) {
            if (IsBlank(no_rek_coa->text())) {
                ShowMsg(2, QStringLiteral("Maaf, Kode Perkiraan harus di isi...!"));
                no_rek_coa->setFocus();
                return;
            }
            // Postings go to detail accounts only, so a general-level account typed by the teller
            // is turned away before any row is built.
            if (refuseUnlessDetail(no_rek_coa->text(), "OB"))
                return;
        }
        if (rules::IsTransferCode(c) && IsBlank(no_rek_sumber_tujuan->text())) {
            ShowMsg(2, QStringLiteral("Maaf, Nomor Rekening Tujuan / Sumber harus di isi...!"));
            no_rek_sumber_tujuan->setFocus();
            return;
        }
        // Comes before the balance is read for the availability check below, so that check works
        // after the recalculation.
        RecalcSavingsBalance(account);
        // The counter-account is passed only for transfer codes; otherwise text left in that field
        // would be looked up for a transaction that does not use it.
        const rules::PostingAccounts accounts =
            savings::ReadPostingAccounts(account, rules::IsTransferCode(c) ? no_rek_sumber_tujuan->text() : QString(),
                                         KodePerkKas);
        if (c == u"204" && refuseUnlessDetail(accounts.tabungan_vs, "Tabungan Sumber / Tujuan"))
            return;
        // Every save posts to the account's savings liability, deposits too.
        if (refuseUnlessDetail(accounts.tabungan, "Tabungan"))
            return;
        if (rules::IsWithdrawalCode(c)) {
            zdb::SqlQuery facts(MainConnection(), StatementPrefix()
                                                      + QStringLiteral("SELECT IFNULL(saldo_blokir, 0) AS blokir, minimum, "
                                                                       "adm_per_bln, saldo_jam_kredit, no_rek_jam_kredit FROM "
                                                                       "%1.tabung WHERE no_rekening = :rek")
                                                            .arg(DbName));
            facts.bindValue(QStringLiteral(":rek"), account);
            facts.openOrThrow();
            rules::BalanceFacts f;
            // The balance is taken from the database, not from the figure on the form, which may
            // have been loaded some time ago.
            f.saldo = SavingsBalanceAt(account, SystemDate);
            if (!facts.isEmpty()) {
                f.blokir = facts.amount(QStringLiteral("blokir"));
                // On closing, the minimum balance and the monthly fee are passed as zero, so a
                // minimum of 20,000 does not hold back the last 20,000. The blocked amount and the
                // loan collateral are passed in full either way.
                f.minimum = closing ? Amount() : facts.amount(QStringLiteral("minimum"));
                f.adm_per_bln = closing ? Amount() : facts.amount(QStringLiteral("adm_per_bln"));
                f.jaminan = facts.amount(QStringLiteral("saldo_jam_kredit"));
                f.no_rek_jaminan = facts.text(QStringLiteral("no_rek_jam_kredit"));
            }
            // Holds the text for the teller when the withdrawal is refused and is empty when it
            // may go on.
            if (const auto refusal = rules::CheckAvailableBalance(f, closing, figures, adm_penutupan)) {
                ShowMsg(2, *refusal);
                return;
            }
        }
        if (!CheckRequiredFields())
            return;
        if (rules::IsCashCode(c) && refuseUnlessDetail(KodePerkKas, "Kas"))
            return;
        // This account and the rounding account after it are checked only when an amount will be
        // posted to them, so an ordinary save does not fail over a closing account it never uses.
        if (adm_penutupan > Amount() && refuseUnlessDetail(accounts.pend_penutupan, "Adm Penutupan Tabungan"))
            return;
        if (figures.selisih_penutupan > Amount() && refuseUnlessDetail(accounts.selisih, "Selisih Penutupan Tabungan"))
            return;

        // The save as the rules build it, and its journals checked in memory
        // before anything is sent.
        rules::TellerSave s;
        s.kode_trans = c;
        s.tob = codeTob();
        s.tgl_trans = tgl_transaksi->date();
        s.no_rekening = account;
        s.nama_nasabah = nm_nasabah->text();
        s.no_rekening_vs = no_rek_sumber_tujuan->text().trimmed();
        s.kode_perk_ob = no_rek_coa->text().trimmed();
        s.kuitansi = no_kwitansi->text().trimmed();
        s.keterangan = keterangan->toPlainText();
        s.sandi_trans = cb_sandi_transaksi->currentData().toString();
        s.closing = closing;
        s.total = figures.total;
        s.adm_penutupan = adm_penutupan;
        s.selisih_penutupan = figures.selisih_penutupan;
        s.biaya_tagih = amountOf(Biaya_tagih);
        s.userid = LoginUserId;
        s.kode_kantor = LoginKodeKantor;
        s.ip_add = GetLocalIP();
        s.no_bss = no_bss->text();
        // Keeps the code in front of the separator: "K01 - Nama" gives "K01". Text without a
        // separator is taken whole.
        s.kode_kolektor = nm_group3->text().section(QStringLiteral(" - "), 0, 0).trimmed();
        s.verifiedAtOnce = GetParam(QStringLiteral("TAB_VERIFIKASI_TRANSAKSI"), QStringLiteral("OTOMATIS")) == u"OTOMATIS";
        {
            // Stand-alone ids for the trial run: 1 for the main row, 2 to 4 for the optional rows,
            // and 0 for a row that is not needed. A save with a fee row only gives {1, 2, 0, 0}.
            // The real ids are drawn later, so a refusal here uses up none.
            const rules::RowIds probe{1, rules::NeedsFeeRow(s) ? 2 : 0, rules::NeedsRoundingRow(s) ? 3 : 0,
                                      rules::NeedsCounterRow(s) ? 4 : 0};
            for (const rules::TabtransRow& row : rules::TellerRows(s, probe)) {
                const auto lines = rules::RowJournal(row, accounts);
                // Only rows with an empty modul_id_source are tested for balance here; the others
                // pass through this loop unchecked.
                if (row.modul_id_source.isEmpty())
                    if (const auto refusal = ledger::rules::CheckJournalBalance(QStringLiteral("TAB"), lines)) {
                        ShowMsg(2, *refusal);
                        return;
                    }
            }
        }

        if (!ShowMsg(3, QStringLiteral("Pastikan pengisian data sudah benar, simpan data ?")))
            return;
        // Cash withdrawals, code 200, need the customer's one-time code. It comes after the
        // teller's confirmation, so a teller who answers no never reaches it.
        if (c == u"200" && !security::ConfirmWithdrawalByOtp(this, windowTitle(), nasabah_id->text().trimmed(),
                                                            nm_nasabah->text(), figures.total))
            return;

        // The authoriser: every save that moves money, and every save on a
        // back date; the teller's own limits are not consulted here.
        approverId_ = QStringLiteral("0");
        QString mailText;
        QString approverEmail;
        // The same facts decide both whether approval is needed and which form asks for it, so the
        // two decisions rest on one set of values.
        const rules::ApprovalFacts approval{c, figures.total, BackDateMode, fingerModule, fingerMax};
        rules::RequestFacts request;
        request.codeText = codeText();
        request.tgl_trans = s.tgl_trans;
        request.no_rekening = account;
        request.kode_kantor = LoginKodeKantor;
        request.nama = s.nama_nasabah;
        request.alamat = account_.alamat;
        request.no_rekening_vs = s.no_rekening_vs;
        request.nama_vs = nm_rek_sumber_tujuan->text();
        request.total = figures.total;
        request.keterangan = s.keterangan;
        request.teller = LoginUser;
        const QString requestText = rules::RequestText(c, request);
        const QString subject = codeText() + QStringLiteral(" a/n:") + s.nama_nasabah;
        // This screen asks an authoriser for every posting, whatever the
        // teller's own limit: the forms say so under their warning.
        const QString reason = QStringLiteral("setiap transaksi tabungan dengan jumlah di atas nol memerlukan otorisasi, "
                                              "berapa pun limit user");
        bool authorised = false;
        if (rules::NeedsApproval(approval)) {
            // Either form tells the teller why it opens (the back date, or the
            // amount beyond his authority) when it is shown: not once more here.
            if (rules::RouteOfApproval(approval) == rules::ApprovalRoute::Fingerprint) {
                auto form = std::make_unique<Tfr_OtorisasiFinger>(this, AppDir() + QStringLiteral("DBUserTemp.ini"), nullptr);
                form->setRequestReason(reason);
                // The form gets its request through these globals, so they must be set before
                // ExecModal(). The answer comes back as tag 2 with the authoriser in FingerUserId.
                // The tag is cleared first, so closing the form without approving ends the save.
                FingerNominal = figures.total;
                FingerTob = s.tob;
                FingerModul = QStringLiteral("TRANSAKSI_TAB");
                FingerSubject = subject;
                FingerPesan = requestText;
                form->setTag(0);
                ExecModal(*form);
                if (form->Tag() != 2)
                    return;
                approverId_ = FingerUserId;
            } else {
                auto form = std::make_unique<Tfr_Otorisasi>(this);
                form->setRequestReason(reason);
                OtorisasiNominal = figures.total;
                OtorisasiTob = s.tob;
                OtorisasiModul = QStringLiteral("TRANSAKSI_TAB");
                OtorisasiSubject = subject;
                OtorisasiPesan = requestText;
                form->setTag(0);
                ExecModal(*form);
                if (form->Tag() != 2)
                    return;
                // Tag 2 alone is not enough: without a user id the approval could not be recorded
                // on the transaction.
                if (IsBlank(OtorisasiUserId)) {
                    ShowMsg(2, QStringLiteral("User ID otorisator kosong harap hubungi IT Support...!"));
                    return;
                }
                approverId_ = OtorisasiUserId;
                // The mail text and the approver's address are filled only on this route; the
                // notice of an authorised withdrawal uses them below.
                mailText = requestText + QStringLiteral("\r\nNama Otorisator=") + OtorisasiUserName;
                approverEmail = GetSQLValue(QStringLiteral("SELECT email FROM %1.`user` WHERE user_id = %2")
                                                .arg(DbName, QuotedStr(approverId_)));
            }
            authorised = true;
        }
        // Without approval the saved row gets an empty authoriser, while approverId_ keeps "0" for
        // the validation print.
        s.otorisasi = authorised ? approverId_ : QString();

        // From here the fields stay locked, so what is still read from them, such as the loan
        // account and the receipt, is what the checks saw.
        setInputEnabled(false);
        bt_validasi->setEnabled(true);
        bt_save->setEnabled(false);

        savings::TellerExtras extras;
        if (rules::IsDepositCode(c) && modulBss_) {
            extras.cardNumber = cardNumber_;
            extras.cardLoanAccount = no_rek_kredit->text().trimmed();
            extras.tellerName = GetSQLValue(QStringLiteral("SELECT nama FROM %1.`user` WHERE user_id = %2")
                                                .arg(DbName, QuotedStr(LoginUserId)));
        }
        // The block needs a positive total, so a closing with nothing to pay out books none even
        // when the box is ticked.
        if (chk_masuk_blokir->isChecked() && figures.total > Amount()) {
            extras.block = true;
            extras.blockText = rules::BlockText(c, account, s.nama_nasabah);
            auto memo = std::make_unique<Tfr_AddMemo>(this);
            memo->setWindowTitle(QStringLiteral("Keterangan Blokir Tabungan"));
            memo->Memo1->setPlainText(extras.blockText);
            memo->setTag(0);
            ExecModal(*memo);
            // The memo only edits the wording. Leaving it without tag 2 keeps the proposed text,
            // and the block is still booked.
            if (memo->Tag() == 2)
                extras.blockText = memo->Memo1->toPlainText();
        }
        extras.closeWithdrawalRequest = GetParam(QStringLiteral("AKTIF_MODUL_TAB_PENARIKAN_TUNAI"), QStringLiteral("TIDAK")) == u"YA";
        if (authorised && rules::IsWithdrawalCode(c)) {
            // The approver's address, the threshold and the fixed list go in together with the
            // total; the rules decide who is written to. The threshold defaults to 100000000.
            extras.noticeRecipients = rules::NoticeRecipients(
                approverEmail, GetParam(QStringLiteral("MAIL_OTORISASI_NOMINAL"), QStringLiteral("100000000")),
                GetParam(QStringLiteral("MAIL_OTORISASI_TO"), QString()), figures.total);
            extras.noticeSubject = QStringLiteral("Laporan Hasil Otorisasi Transaksi No.Rek : ") + account;
            extras.noticeBody = mailText + QStringLiteral("\r\n\r\nUser : ") + LoginUser
                + QStringLiteral("\r\nEmail ini dikirim menggunakan Zentara Online");
        }

        extras.journalAccounts = savings::TellerJournalAccounts(s, accounts);

        // The receipt shown is drawn now, once every question is answered.
        s.kuitansi = receipt_.take(no_kwitansi->text());
        // The number drawn may differ from the one shown before, so the field is updated. It must
        // be in s before the start and the script are made, as both are given s.
        no_kwitansi->setText(s.kuitansi);
        const savings::TellerStart start = savings::TakeTellerStart(s);
        // Kept for the validation print, so that it shows the time belonging to this save.
        saveTime_ = start.jam;
        rules::LogFacts log{codeText(), s.no_rekening_vs, s.kode_perk_ob, s.tgl_trans, account, s.no_bss,
                            no_rek_kredit->text(), s.nama_nasabah, figures.total};
        WriteUserLog(kTellerSaveForm, true, rules::ActivityText(log));
        const QStringList script = savings::TellerScript(s, start, extras);
        // Set before the script runs: if the outcome stays unknown, the next press needs them to
        // finish. They are kept apart from lastTabtransId_, which the prints use, until the save
        // is certain.
        savingTabtransId_ = start.ids.main;
        savingCode_ = c;
        saved(savings::RunTellerScript(save_, script, account));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// Serves both a fresh save and a resumed one. Saved returns from inside the switch; the other two
// outcomes fall through to the lines that turn off all three print buttons. lastTabtransId_
// changes only on Saved.
void Tfr_TransaksiTabungan::saved(SaveOutcome outcome)
{
    switch (outcome) {
    case SaveOutcome::Saved:
        lastTabtransId_ = savingTabtransId_;
        bt_save->setEnabled(false);
        bt_validasi->setEnabled(true);
        bt_slip->setEnabled(true);
        // Uses the code remembered from the press, not the one now in the combo box, because a
        // resumed save reports later. Only 204 has a transfer slip.
        bt_slip_pemindahbukuan->setEnabled(savingCode_ == u"204");
        setTag(1);
        MarkFieldsFilled();  // saved: closing asks nothing
        return;
    case SaveOutcome::NotSaved:
        // Abandoned: nothing was written; only Reset or Exit lead on.
        bt_save->setEnabled(false);
        break;
    case SaveOutcome::Unknown:
        // The teller was told that the outcome is not known: "Simpan" asks
        // the server again, nothing else goes on until it has answered.
        bt_save->setEnabled(true);
        break;
    }
    bt_validasi->setEnabled(false);
    bt_slip->setEnabled(false);
    bt_slip_pemindahbukuan->setEnabled(false);
}
