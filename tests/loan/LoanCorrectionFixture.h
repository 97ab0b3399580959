#pragma once
// What the tests of loan corrections (deletion, cancellation) share: the
// new loan disbursed and the running loan paid on the real screens, the
// disbursement with deductions, held savings and compulsory savings, a
// row's id, and what a transaction leaves anywhere.

#include "core/pickers/DaftarKredit.h"
#include "loan/BatalTransaksiKredit.h"
#include "loan/rules/InstalmentRules.h"
#include "tests/loan/LoanMoneyFixture.h"

namespace loancorrection {

using namespace loanmoney;
using loantest::click;
using loantest::type;

inline void disburse(ztest::ScriptedAnswers& answers)
{
    savtest::runFromMenu<Tfr_TransaksiRealisasiKredit>(answers, "Mfr_TransaksiRealisasiKredit", [&](Tfr_TransaksiRealisasiKredit& f) {
        answers.nextModal([](QDialog& d) {
            auto& picker = static_cast<Tfr_DaftarKredit&>(d);
            d.show();
            auto& q = picker.MyQKredit;
            for (int r = 0; r < q.rowCount(); ++r)
                if (q.value(r, q.fieldIndex(QStringLiteral("no_rekening"))).toString() == kNewLoan) {
                    picker.DBGrid1->setCurrentRow(r);
                    QTest::mouseClick(picker.bt_Pilih, Qt::LeftButton);
                    return d.result();
                }
            ADD_FAILURE() << "the picker does not list the new loan";
            return int(QDialog::Rejected);
        });
        click(f, "bt_search_rek_kredit");
        answers.nextQuestion(true);
        click(f, "bt_proses");
    });
    ASSERT_TRUE(answers.anyMessageContains(QStringLiteral("Proses penyimpanan berhasil...")))
        << answers.messageTexts().join(u'\n').toStdString();
}

// Pays `total` in cash on the running loan (or `account`).
inline void pay(ztest::ScriptedAnswers& answers, const char* total, const QString& account = kRunningLoan)
{
    savtest::runFromMenu<Tfr_TransaksiAngsuranKredit>(answers, "Mfr_TransaksiAngsuranKredit", [&](Tfr_TransaksiAngsuranKredit& f) {
        f.cb_kode_transaksi->setCurrentIndex(f.cb_kode_transaksi->findData(loan::rules::KodeTunai));
        f.cb_kode_transaksiClick();
        type(f, "no_rekening", account);
        type(f, "jml_setoran_all", QString::fromLatin1(total));
        answers.nextQuestion(true);
        click(f, "bt_save");
    });
}

// The running loan's second instalment paid the same day in cash, ahead
// of its bill, as the payment posting books it (its journal is posted
// after the commit, apart).
inline bool payInstalmentTwo()
{
    loan::rules::PaymentRow p;
    p.tgl_trans = savtest::kBusinessDate;
    p.no_rekening = kRunningLoan;
    p.kode_trans = loan::rules::KodeTunai;
    p.tob = QStringLiteral("T");
    p.angsuran_ke = 2;
    p.parts.pokok = rupiah("1000000");
    p.parts.bunga = rupiah("30000");
    p.verified = true;
    p.userid = LoginUserId;
    p.kode_kantor = LoginKodeKantor;
    return SaveScriptWithRetry(loan::PaymentScript(p, {}, loan::TakePaymentStart(), {}), QStringLiteral("test"));
}

inline qint64 idOf(const QString& account, const char* family, int instalment = -1)
{
    QString sql = QStringLiteral("SELECT MAX(kretrans_id) FROM %1.kretrans WHERE no_rekening=%2 AND my_kode_trans=%3")
                      .arg(DbName, q(account), q(QString::fromLatin1(family)));
    if (instalment >= 0)
        sql += QStringLiteral(" AND angsuran_ke=%1").arg(instalment);
    return value(sql).toLongLong();
}

// What a transaction leaves anywhere: its own row and the rows that carry
// it as their source.
inline QString traces(qint64 id)
{
    return value(QStringLiteral("SELECT CONCAT((SELECT COUNT(*) FROM %1.kretrans WHERE kretrans_id=%2 OR (modul_id_source='KRE' AND "
                                "trans_id_source=%2)), '|', (SELECT COUNT(*) FROM %1.tabtrans WHERE modul_id_source='KRE' AND "
                                "trans_id_source=%2), '|', (SELECT COUNT(*) FROM %1.transaksi_master WHERE modul_id_source='KRE' AND "
                                "trans_id_source=%3), '|', (SELECT COUNT(*) FROM %1.asstrans WHERE trans_id_source=%2), '|', "
                                "(SELECT COUNT(*) FROM %1.notaris_trans WHERE trans_id_source=%2), '|', (SELECT COUNT(*) FROM "
                                "%1.kre_accru_kyd WHERE trans_id_source=%3))")
                     .arg(DbName, QString::number(id), q(QString::number(id))));
}

// The disbursement of the new loan with its deductions, compulsory
// savings and a held group paid into savings at `savingsAccount`.
inline void disburseWithDeductions(ztest::ScriptedAnswers& answers, const QString& savingsAccount)
{
    exec(QStringLiteral("REPLACE INTO %1.sistem (jenis, tanggal) VALUES ('TGL_NDK', '2024-01-01')").arg(DbName));
    exec(QStringLiteral("INSERT INTO %1.kre_ndk_group (kode_group_ndk, keterangan_group, kode_perk_group, is_blokir) VALUES "
                        "('0101', 'Ass Jiwa Kredit', '2030105', 'N'), ('0103', 'Titipan Angsuran', '2010101', 'Y')")
             .arg(DbName));
    exec(QStringLiteral("INSERT INTO %1.kre_ndk_trans (no_rekening, ndk_id, kode_group_ndk, jumlah) VALUES (%2, 1, '0101', 25000), "
                        "(%2, 2, '0103', 150000)")
             .arg(DbName, q(kNewLoan)));
    exec(QStringLiteral("UPDATE %1.kredit SET provisi=100000, materai=6000, adm_lainnya=50000, tabungan=100000, "
                        "norek_tawab='001.000104', norek_tabungan=%2 WHERE no_rekening=%3")
             .arg(DbName, q(savingsAccount), q(kNewLoan)));
    exec(QStringLiteral("UPDATE %1.`user` SET pengeluaran_ob = 20000000 WHERE `user`='tel1'").arg(DbName));
    disburse(answers);
    answers.clear();
    // Under the cost-note groups the notary slot carries group 0101's
    // amount: its notary row names the group's account, where the journal
    // credits it, while the notary ledger counts every disbursement row as
    // held on the notary payable.
    ztest::expectBooksFault({QStringLiteral("sub-ledger 001 20113 notary fees held: ledger 0.00 sub-ledger -25,000.00")},
                            QStringLiteral("a cost-note group in the notary slot is booked on the group's account"));
    if (savingsAccount.startsWith(QStringLiteral("010."))) {
        // The held group's 150,000 is credited to the savings liability on
        // the loan's voucher (branch 001) while its savings row stands at 010.
        const QString why = QStringLiteral("the held cost-note group is booked in the loan's branch, not the savings account's");
        ztest::expectBooksFault({QStringLiteral("sub-ledger 001 2010101 savings principal: ledger -2,984,567.00 sub-ledger -2,834,567.00")},
                                why);
        ztest::expectBooksFault({QStringLiteral("sub-ledger 010 2010101 savings principal: ledger -10,369,000.00 sub-ledger -10,519,000.00")},
                                why);
    }
    // The books as the disbursement leaves them (a test may take the
    // disbursement back, and its faults with it).
    ztest::expectBooksAgree(QStringLiteral("after the disbursement"));
}

// ----------------------------------------------------------- cancellation

// The loan authoriser may approve cancellations and the tellers open the
// cancellation screen.
inline void allowCancellations()
{
    exec(QStringLiteral("DELETE FROM %1.user_otorisasi WHERE `user`='spvkre' AND jenis='BATAL_TRANSAKSI_KRE'").arg(DbName));
    exec(QStringLiteral("INSERT INTO %1.user_otorisasi (`user`, jenis) VALUES ('spvkre', 'BATAL_TRANSAKSI_KRE')").arg(DbName));
    for (const char* who : {"tel1", "tel2"})
        ledgertest::grant(who, "fr_BatalTransaksiKredit");
}

using Cancel = Tfr_BatalTransaksiKredit;

inline void openCancel(ztest::ScriptedAnswers& answers, const std::function<void(Cancel&)>& body)
{
    // The list opens on the first Refresh.
    savtest::runFromMenu<Cancel>(answers, "Mfr_BatalTransaksiKredit", [&](Cancel& f) {
        EXPECT_FALSE(f.MyQBrowseKredit.isActive());
        click(f, "bt_refresh");
        body(f);
    });
}

inline void makeCurrent(Cancel& f, qint64 id)
{
    auto& list = f.MyQBrowseKredit;
    for (int r = 0; r < list.rowCount(); ++r)
        if (list.value(r, list.fieldIndex(QStringLiteral("kretrans_id"))).toLongLong() == id) {
            f.DBGrid1->setCurrentRow(r);
            return;
        }
    ADD_FAILURE() << "the list does not show " << id;
}

inline void cancelRow(ztest::ScriptedAnswers& answers, Cancel& f, qint64 id)
{
    makeCurrent(f, id);
    answers.nextQuestion(true);  // "Batalkan Transaksi yang dipilih (1 record) ?"
    approveHere(answers, "spvkre", QStringLiteral("salah input"));
    click(f, "bt_batal");
}

// The mirror of a cancelled row.
inline qint64 mirrorOf(qint64 id)
{
    return value(QStringLiteral("SELECT IFNULL(MIN(kretrans_id), 0) FROM %1.kretrans WHERE modul_id_source='KRE' AND "
                                "trans_id_source=%2 AND keterangan LIKE 'Koreksi %%'")
                     .arg(DbName, QString::number(id)))
        .toLongLong();
}

}  // namespace loancorrection
