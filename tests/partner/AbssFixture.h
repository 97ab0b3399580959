/*
 * Rebuilds one known set of loans before each test and drives the selection screen the way an
 * operator would. AbssTest puts the accounts, product row and menu rights in place once per suite,
 * then calls resetPortfolio in SetUp, which deletes what earlier tests left and inserts the loans
 * again through addLoan. Tests then move loans with selectLoans and sendAll, which queue the
 * answers to the screen's questions before pressing its button, and read the result with stateOf.
 * All state lives in the shared test database, so the deletes have to cover whatever a test may
 * have written.
 */
#pragma once
// A small portfolio for the asset-buying tests: three running loans of two
// customers in the head office 001 and one of the branch 010, each with its
// disbursement (100), three bills (200) and a first payment (300), their
// principal on the loans' GL account and opened in the ledger; a loan never
// disbursed; a loan with a collateral; the sale's two GL accounts; and the
// operator's rights on the programme's screens.

#include "partner/AbssStore.h"
#include "partner/Pemilihan_Kredit_ABSS.h"
#include "partner/Pemindahan_Kredit_ABSS.h"
#include "partner/RejectKolektifABSS.h"
#include "platform/db/SqlScript.h"
#include "platform/grid/DataGrid.h"
#include "tests/partner/PartnerFixture.h"
#include "tests/support/BooksAgree.h"
#include "tests/support/LoanRace.h"

#include <QItemSelectionModel>

#include <functional>
#include <initializer_list>

namespace absstest {

using partnertest::exec;
using partnertest::q;
using partnertest::rows;
using partnertest::setParam;
using partnertest::value;

inline const QString kLoanA = QStringLiteral("001-01-000001");   // customer C1, disbursed 2024-01-15
inline const QString kLoanB = QStringLiteral("001-01-000002");   // customer C1, disbursed 2024-01-26
inline const QString kLoanC = QStringLiteral("010-01-000003");   // customer C2, branch 010
inline const QString kLoanD = QStringLiteral("001-01-000004");   // customer C2, never disbursed

// Inserts one verified loan of 12,000,000 in three monthly instalments. A disbursed loan gets a
// balance of 8,000,000, which is the principal less the one instalment of 4,000,000 paid below;
// the two figures must change together. It uses the five ids from firstId to firstId + 4, so
// callers keep their ranges apart.
inline void addLoan(const QString& account, const QString& customer, const QString& office, const QString& realisasi, bool disbursed,
                    qint64 firstId)
{
    exec(QStringLiteral("INSERT INTO $DB.kredit (no_rekening, nasabah_id, kode_kantor, kode_integrasi, type_kredit, tgl_realisasi, "
                        "tgl_jatuh_tempo, jml_pinjaman, jml_angsuran, suku_bunga, verifikasi, saldo_akhir, satuan_waktu_angsuran) "
                        "VALUES (%1, %2, %3, '01', 100, %4, DATE_ADD(%4, INTERVAL 3 MONTH), 12000000, 3, 12.5, 1, %5, 'B')")
             .arg(q(account), q(customer), q(office), q(realisasi), disbursed ? QStringLiteral("8000000") : QStringLiteral("0")));
    // An undisbursed loan keeps balance 0 and has no transaction rows, so its firstId is never
    // used and may be 0.
    if (!disbursed)
        return;
    QStringList values;
    values << QStringLiteral("(%1, %2, '100', %3, 0, 12000000, 0, %4, '1', '100', 'T', 'KW-%1', 'TAB-%1')")
                  .arg(QString::number(firstId), q(account), q(realisasi), q(office));
    // Bills fall due one to three months after disbursement: for a loan of 2024-01-15 on 15
    // February, 15 March and 15 April, the last being the loan's own maturity date.
    for (int i = 1; i <= 3; ++i)
        values << QStringLiteral("(%1, %2, '200', DATE_ADD(%3, INTERVAL %4 MONTH), %4, 4000000, 125000, %5, '1', '200', '', '', '')")
                      .arg(QString::number(firstId + i), q(account), q(realisasi), QString::number(i), q(office));
    // The payment has the date, instalment number and amounts of the first bill, so that bill is
    // settled in full and two stay open.
    values << QStringLiteral("(%1, %2, '300', DATE_ADD(%3, INTERVAL 1 MONTH), 1, 4000000, 125000, %4, '1', '300', 'T', '', '')")
                  .arg(QString::number(firstId + 4), q(account), q(realisasi), q(office));
    exec(QStringLiteral("INSERT INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, angsuran_ke, pokok, bunga, "
                        "kode_kantor, verifikasi, kode_trans, tob, kuitansi, no_rekening_tabungan) VALUES ")
         + values.join(QStringLiteral(", ")));
}

// Deletes come before inserts, so the function can run again over whatever a test left behind. The
// ledger is opened last, when the loans and their balances are in place.
inline void resetPortfolio()
{
    // These tables are emptied completely, while the shared tables below lose only the rows
    // matched by module, account or collateral id.
    for (const char* table : {"abss_master", "abss_loan", "abss_cif", "abss_collateral", "abss_loan_schedule", "absstrans"})
        exec(QStringLiteral("DELETE FROM $DB.%1").arg(QString::fromLatin1(table)));
    // Details go before their journal headers, because the subquery finds them through the
    // headers; in the other order they would stay behind as orphans.
    exec(QStringLiteral("DELETE FROM $DB.transaksi_detail WHERE master_id IN (SELECT trans_id FROM $DB.transaksi_master "
                        "WHERE modul_id_source = 'ABSS')"));
    exec(QStringLiteral("DELETE FROM $DB.transaksi_master WHERE modul_id_source = 'ABSS'"));
    // The pattern takes a three-character office beginning with 0 followed by -01-, so it covers
    // 001-01-000001 and 010-01-000003. A new loan numbered otherwise would survive the reset and
    // collide on the next insert.
    exec(QStringLiteral("DELETE FROM $DB.kretrans WHERE no_rekening LIKE '0__-01-%'"));
    exec(QStringLiteral("DELETE FROM $DB.kredit WHERE no_rekening LIKE '0__-01-%'"));
    exec(QStringLiteral("DELETE FROM $DB.kre_agunan WHERE agunan_id LIKE 'AG-ABSS-%'"));
    // The two customers differ on purpose in awkward data: C2 has a pipe character in the address
    // and no birth date.
    exec(QStringLiteral("REPLACE INTO $DB.nasabah (nasabah_id, nama_nasabah, alamat, kota_kab, no_id, tgllahir) VALUES "
                        "('C1', 'BUDI', 'JL MAWAR 5', 'GARUT', '3205', '1980-02-03'), "
                        "('C2', 'SITI AMINAH', 'JL MELATI|7', 'BANDUNG', '3273', NULL)"));
    addLoan(kLoanA, QStringLiteral("C1"), QStringLiteral("001"), QStringLiteral("2024-01-15"), true, 910000100);
    addLoan(kLoanB, QStringLiteral("C1"), QStringLiteral("001"), QStringLiteral("2024-01-26"), true, 910000200);
    addLoan(kLoanC, QStringLiteral("C2"), QStringLiteral("010"), QStringLiteral("2024-01-20"), true, 910000300);
    addLoan(kLoanD, QStringLiteral("C2"), QStringLiteral("001"), QStringLiteral("2024-02-01"), false, 0);
    exec(QStringLiteral("INSERT INTO $DB.kre_agunan (agunan_id, kode_jenis_agunan, deskripsi_ringkas, kend_merk, kend_no_polisi, "
                        "kend_atas_nama) VALUES ('AG-ABSS-1', '5', 'BPKB HONDA BEAT', 'HONDA', 'D 1234 XY', 'BUDI')"));
    exec(QStringLiteral("UPDATE $DB.kredit SET agunan_id1 = 'AG-ABSS-1' WHERE no_rekening = %1").arg(q(kLoanA)));
    setParam(QStringLiteral("AWALAN_REFNO_BSS"), QStringLiteral("50606"));
    // This is the disbursement date of loan B; loans A and C lie before it and loan D's date after
    // it. Moving either side changes which loans fall on or past the boundary.
    setParam(QStringLiteral("TANGGAL_UAT_BSS"), QStringLiteral("2024-01-26"));
    // Both codes must exist in the chart of accounts, where SetUpTestSuite puts them.
    setParam(QStringLiteral("KODE_PERK_PENERIMAAN_ABSS"), QStringLiteral("20901"));
    setParam(QStringLiteral("KODE_PERK_PENJUALAN_ABSS"), QStringLiteral("10399"));
    // The loans' principal, opened in the ledger of each loan's branch.
    ztest::openBooks();
}

inline int stateOf(const QString& account)
{
    // toInt turns NULL or non-numeric text into 0, so a result of 0 does not by itself prove that
    // the column holds 0.
    return value(QStringLiteral("SELECT abss FROM $DB.kredit WHERE no_rekening = %1").arg(q(account))).toInt();
}

class AbssTest : public partnertest::PartnerDb {
protected:
    static void SetUpTestSuite()
    {
        // This static method hides the base's, so the base setup has to be called explicitly, and
        // first.
        PartnerDb::SetUpTestSuite();
        for (const char* right : {"fr_pemilihan_kredit_ABSS", "fr_pengiriman_kredit_ABSS", "fr_pemindahan_kredit_abss",
                                  "fr_MasterDataKreditABSS", "fr_RejectKolektifABSS"})
            exec(QStringLiteral("REPLACE INTO $DB.trust (`user`, kd_menu) VALUES ('opr1', %1)").arg(q(QString::fromLatin1(right))));
        // REPLACE lets every suite built on this fixture run the setup again without duplicate
        // keys.
        exec(QStringLiteral("REPLACE INTO $DB.perkiraan (kode_perk, nama_perk, kode_induk, level_perk, g_or_d, d_or_k) VALUES "
                            "('20901', 'KEWAJIBAN SEGERA ABSS', '209', 2, 'D', 'K'), ('10399', 'KREDIT DIJUAL ABSS', '103', 2, 'D', 'D'), "
                            "('1030101', 'KREDIT YANG DIBERIKAN', '103', 2, 'D', 'D')"));
        // addLoan gives each loan the code 01, which leads here to 1030101, the account holding
        // the principal.
        exec(QStringLiteral("REPLACE INTO $DB.kre_integrasi (kode_integrasi, deskripsi_integrasi, kode_perk_kredit) VALUES "
                            "('01', 'KREDIT UMUM', '1030101')"));
    }

    void SetUp() override
    {
        PartnerDb::SetUp();
        resetPortfolio();
    }

    // Selects the accounts (in the selection screen, every office) and
    // answers both questions Yes, then the further questions with `more`;
    // `whileTicked` runs on the screen once they are ticked.
    void selectLoans(const QStringList& accounts, std::initializer_list<bool> more = {},
                     const std::function<void(Tfr_pemilihan_kredit_ABSS&)>& whileTicked = {})
    {
        runFromMenu<Tfr_pemilihan_kredit_ABSS>("Mfr_pemilihan_kredit_ABSS", [&](Tfr_pemilihan_kredit_ABSS& f) {
            // The condition is always true, so loan C of branch 010 is listed too. It must be set
            // before RefreshLists for the reload to use it.
            f.MyQDataVXR.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE 0=0"));
            f.RefreshLists();
            // Rows are matched by account number, and each match is added to the selection. An
            // account the screen does not list is passed over silently, so a test should check the
            // outcome and not assume the loan was ticked.
            for (int r = 0; r < f.MyQDataVXR.rowCount(); ++r)
                if (accounts.contains(f.MyQDataVXR.value(r, f.MyQDataVXR.fieldIndex(QStringLiteral("no_rekening"))).toString()))
                    f.DBGridEh1->selectionModel()->select(f.DBGridEh1->model()->index(r, 0),
                                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
            // Runs before any answer is queued here and before the button is pressed, so the hook
            // sees the ticked rows with nothing moved yet.
            if (whileTicked)
                whileTicked(f);
            answers.nextQuestion(true);
            answers.nextQuestion(true);
            // Further answers are queued after the two confirmations, in the order the screen will
            // ask for them.
            for (bool yes : more)
                answers.nextQuestion(yes);
            press(f, "btn_pindah");
        });
    }

    void sendAll()
    {
        // The same screen class is opened through another menu entry. Here nothing is ticked and a
        // single confirmation is answered.
        runFromMenu<Tfr_pemilihan_kredit_ABSS>("Mfr_pengiriman_kredit_ABSS", [&](Tfr_pemilihan_kredit_ABSS& f) {
            answers.nextQuestion(true);
            press(f, "btn_pindah");
        });
    }
};

}  // namespace absstest
