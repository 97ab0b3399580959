#pragma once
// A small bank for the virtual-account tests: the savings bank of the
// savings tests (accounts at the head office and at branch 010), two
// accounts whose numbers carry letters, loans with and without a linked
// savings account, the bank's current account at the partner bank as a
// placement, the inter-office accounts, and statement workbooks in the
// partner bank's four layouts. Helpers open the import screen as the menu
// does and let the server's job runner pass.

#include "channels/ChannelsMenu.h"
#include "channels/EntryTransaksiMVA.h"
#include "platform/db/SqlScript.h"
#include "platform/sheet/SheetExport.h"
#include "tests/savings/SavingsFixture.h"

#include <QDir>
#include <QThread>
#include <atomic>
#include <memory>
#include <thread>
#include <map>

namespace mvatest {

using savtest::exec;
using savtest::rows;
using savtest::type;
using savtest::value;

// Monday; Friday the 15th is the last working day before it when the bank
// does not work on Saturdays and Sundays.
inline const QDate kBusinessDate(2024, 3, 18);
inline const QDate kFriday(2024, 3, 15);
inline const QDate kThursday(2024, 3, 14);

inline const QString kPlacement = QStringLiteral("001.01.000001");

// The partner bank's description: 25 characters of text, then the
// virtual-account number in characters 26 to 37, then more text.
inline QString vaDescription(const QString& key, const QString& tail = QStringLiteral("TRANSFER VA"))
{
    return QStringLiteral("SETORAN VA BANK MITRA 0001").left(25) + key.leftJustified(12, u' ') + u' ' + tail;
}

// One statement line as the test writes it into a layout.
struct Line {
    QDate posting;
    QDate transfer;  // version 1 only; the others use the posting date
    QString description;
    QString reff;
    QString debit;  // as the cell shows it ("1,250.00")
    QString kredit;
};

// A statement workbook in `version`'s layout: a heading row, then the
// lines; an empty row after the second line (a row that is no line).
inline QString writeStatement(int version, const std::vector<Line>& lines)
{
    zsheet::SheetExport sheet;
    sheet.name = QStringLiteral("Statement");
    for (char c = 'A'; c <= 'Q'; ++c)
        sheet.table.addColumn(QString(QChar(c)), zsheet::ColumnKind::Text, 60, QStringLiteral("Kolom ") + QChar(c));
    auto put = [](QVector<QVariant>& row, char column, const QString& text) { row[column - 'A'] = text; };
    int n = 0;
    for (const Line& l : lines) {
        QVector<QVariant> row(17, QString());
        const QString dmy = l.posting.toString(QStringLiteral("dd/MM/yyyy"));
        switch (version) {
            case 1:
                put(row, 'A', QStringLiteral("7001234567"));
                put(row, 'C', dmy);
                put(row, 'D', l.transfer.toString(QStringLiteral("dd/MM/yyyy")));
                put(row, 'E', QStringLiteral("BPR ZENTARA OPS"));
                put(row, 'F', l.description);
                put(row, 'G', l.reff);
                put(row, 'H', l.debit);
                put(row, 'I', l.kredit);
                put(row, 'J', QStringLiteral("99,999,999.00"));
                break;
            case 2:
            case 3:
                put(row, 'B',
                    version == 2 ? QLocale::c().toString(l.posting, QStringLiteral("dd-MMM-yyyy")) + QStringLiteral(" 10:20:30") : dmy);
                put(row, 'F', l.description);
                put(row, 'I', l.reff);
                put(row, 'K', l.debit);
                put(row, 'M', l.kredit);
                put(row, 'Q', QStringLiteral("99,999,999.00"));
                break;
            default:
                put(row, 'B', dmy);
                put(row, 'E', l.description);
                put(row, 'H', l.reff);
                put(row, 'J', l.debit);
                put(row, 'L', l.kredit);
                put(row, 'P', QStringLiteral("99,999,999.00"));
                break;
        }
        sheet.table.addRow(row);
        if (++n == 2)
            sheet.table.addRow(QVector<QVariant>(17, QString()));
    }
    static int files = 0;
    const QString path = QDir(ztest::testDb().appDir).filePath(QStringLiteral("rekening_koran_%1_%2.xlsx").arg(version).arg(++files));
    QString error;
    EXPECT_TRUE(zsheet::writeXlsx(path, {sheet}, zsheet::ExportStyle(), &error)) << error.toStdString();
    return path;
}

// The bank of the savings tests plus the loans, the lettered accounts, the
// placement at the partner bank and the settings of the import.
inline void resetChannels()
{
    savtest::resetSavings();
    auto account = [](const char* kode, const char* nama, const char* induk) {
        exec(QStringLiteral("INSERT INTO %1.perkiraan (kode_perk, nama_perk, kode_induk, level_perk, g_or_d, d_or_k) "
                            "VALUES (%2, %3, %4, 2, 'D', 'D')")
                 .arg(DbName, QuotedStr(kode), QuotedStr(nama), QuotedStr(induk)));
    };
    account("1120101", "AKA KANTOR PUSAT", "1");
    account("1120110", "AKA CABANG SEPULUH", "1");
    for (const auto& [rek, nasabah] : {std::pair{"01X.000123", "001.N01"}, std::pair{"01ABP.0000077", "001.N02"}})
        exec(QStringLiteral("INSERT INTO %1.tabung (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_integrasi, status, "
                            "verifikasi, tgl_register) VALUES (%2, %3, '001', '01', '01', 1, 1, '2024-01-02')")
                 .arg(DbName, QuotedStr(rek), QuotedStr(nasabah)));
    for (const char* table : {"kredit", "mva", "mvatrans", "sys_jobtodo", "abatrans", "aba", "tab_auto_debet"})
        exec(QStringLiteral("DELETE FROM %1.%2").arg(DbName, QString::fromLatin1(table)));
    exec(QStringLiteral("INSERT INTO %1.kredit (no_rekening, nasabah_id, kode_kantor, norek_tabungan) VALUES "
                        "('001.200001', '001.N02', '001', '001.000102'), ('001.200009', '001.N03', '001', '')")
             .arg(DbName));
    exec(QStringLiteral("INSERT INTO %1.aba (no_rekening, nama_bank, kode_kantor, kode_integrasi, jenis, kode_perk, verifikasi, status) "
                        "VALUES (%2, 'BANK MITRA', '001', '01', '10', '1050101', 1, 1)")
             .arg(DbName, QuotedStr(kPlacement)));
    exec(QStringLiteral("DELETE FROM %1.parameter WHERE id LIKE 'MVA\\_%' OR id IN ('KODE_PERK_MVA', 'SYS_TRANSAKSI_SABTU', "
                        "'SYS_TRANSAKSI_MINGGU')")
             .arg(DbName));
    exec(QStringLiteral("DELETE FROM %1.hari_libur").arg(DbName));
    sectest::setParam(QStringLiteral("KODE_PERK_MVA"), QStringLiteral("1050101"));
    sectest::setParam(QStringLiteral("MVA_ACC_NO"), QStringLiteral("7001234567"));
    sectest::setParam(QStringLiteral("MVA_ACC_ALIAS"), QStringLiteral("PT BPR ZENTARA"));
    sectest::setParam(QStringLiteral("KODE_PERK_AKA_001"), QStringLiteral("1120101"));
    sectest::setParam(QStringLiteral("KODE_PERK_AKA_010"), QStringLiteral("1120110"));
    // The bank works from Monday to Friday.
    sectest::setParam(QStringLiteral("SYS_TRANSAKSI_SABTU"), QStringLiteral("TIDAK"));
    sectest::setParam(QStringLiteral("SYS_TRANSAKSI_MINGGU"), QStringLiteral("TIDAK"));
}

// The server's job runner passes once: every waiting job runs as queued
// (the statements' journals, the loans' auto-debits), and none is left.
inline void runJobs()
{
    EXPECT_EQ(ztest::runJobs(), 0) << rows(QStringLiteral("SELECT CONCAT(job_todo, ' ', IFNULL(last_error, '')) FROM %1.sys_jobtodo "
                                                          "WHERE is_done <> 1")
                                               .arg(DbName))
                                          .join(u'\n')
                                          .toStdString();
}

// The vouchers of the credits: "office: kode_perk D|K amount, ...", one per
// journal, in writing order.
inline QStringList mvaVouchers()
{
    return rows(QStringLiteral("SELECT CONCAT(m.kode_kantor, ': ', GROUP_CONCAT(CONCAT(d.kode_perk, ' ', IF(d.debet > 0, 'D', 'K'), "
                               "' ', d.debet + d.kredit) ORDER BY d.trans_id SEPARATOR ', ')) FROM %1.transaksi_master m "
                               "JOIN %1.transaksi_detail d ON d.master_id = m.trans_id WHERE m.modul_id_source = 'MVA' "
                               "GROUP BY m.trans_id ORDER BY m.trans_id")
                    .arg(DbName));
}

// A session of its own that holds the rows `lockSql` reads with FOR UPDATE
// for `ms` milliseconds, so that the saves started meanwhile wait for it
// and then race; returns once the rows are held. Join the thread.
inline std::thread holdRows(const QString& lockSql, int ms)
{
    auto held = std::make_shared<std::atomic<bool>>(false);
    std::thread holder([lockSql, ms, held] {
        zdb::SqlConnection h(QStringLiteral("holder"));
        ztest::testDb().configure(h);
        if (h.connect()) {
            h.run(QStringLiteral("START TRANSACTION"));
            h.run(lockSql);
        }
        *held = true;
        QThread::msleep(ms);
        h.run(QStringLiteral("COMMIT"));
        h.disconnect();
    });
    while (!*held)
        QThread::msleep(10);
    return holder;
}

// Another workstation's save: `script` run in one transaction on a
// connection of its own; whether it committed, and the server's refusal,
// are in `committed` and `error` once the thread is joined.
inline std::thread otherWorkstation(const QString& script, std::atomic<bool>& committed, QString& error)
{
    return std::thread([script, &committed, &error] {
        zdb::SqlConnection c(QStringLiteral("workstationB"));
        ztest::testDb().configure(c);
        if (!c.connect())
            return;
        const zdb::ScriptResult r = zdb::runScript(c, script);
        committed = r.ok;
        if (!r.ok)
            error = r.error;
        c.disconnect();
    });
}

class MvaTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        savtest::loadSavingsBank();
        ledgertest::grant("tel1", "fr_EntryTransaksiMVA");
        RegisterChannelsMenuCommands();
    }
    void SetUp() override
    {
        resetChannels();
        sectest::loginAs("tel1", "001", "001");
        SystemDate = kBusinessDate;
        BackDateMode = false;
        CompanyName = QStringLiteral("PT BPR ZENTARA");
        // The planted accounts' balances are the ledger's opening balances.
        ztest::openBooks();
    }
    void TearDown() override
    {
        EXPECT_EQ(ledgertest::ledgerFaults(), QStringList());
        // Every stored balance is its rows'.
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.tabung WHERE saldo_akhir <> %1.TabGetSaldoAkhir(no_rekening, "
                                       "'9999-12-31')")
                            .arg(DbName)),
                  QStringLiteral("0"));
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.aba WHERE saldo_akhir_pokok <> %1.ABAGetSaldoAkhir(no_rekening, "
                                       "'9999-12-31')")
                            .arg(DbName)),
                  QStringLiteral("0"));
        sectest::restoreSession();
    }

    // Opens "Upload Transaksi MVA" as the menu does and runs `body` on it.
    void openImport(const std::function<void(Tfr_EntryTransaksiMVA&)>& body)
    {
        bool shown = false;
        answers.nextModal([&](QDialog& d) {
            shown = true;
            d.show();
            body(static_cast<Tfr_EntryTransaksiMVA&>(d));
            return int(QDialog::Accepted);
        });
        RunMenuCommand(QStringLiteral("Mfr_EntryTransaksiMVA"));
        EXPECT_TRUE(shown) << answers.messageTexts().join(u'|').toStdString();
    }

    // Chooses the layout and imports the workbook, answering the question.
    void import(Tfr_EntryTransaksiMVA& f, int version, const QString& path)
    {
        f.cb_versiupload->setCurrentIndex(version - 1);
        answers.nextFileName(path);
        answers.nextQuestion(true);  // "Jalankan Proses Import ?"
        f.bt_openClick();
    }

    // The work table's lines: "description|no_rekening|no_rek_tabungan|kredit".
    QStringList workLines(Tfr_EntryTransaksiMVA& f)
    {
        return rows(QStringLiteral("SELECT CONCAT_WS('|', description, no_rekening, no_rek_tabungan, kredit) FROM %1 ORDER BY id")
                        .arg(f.WorkTable()));
    }
    // The lines listed as not imported: "row|description|kredit|reason".
    static QStringList notImported(Tfr_EntryTransaksiMVA& f)
    {
        QStringList out;
        for (int r = 0; r < f.lst_tidak_diimpor->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < 4; ++c)
                cells << f.lst_tidak_diimpor->item(r, c)->text();
            out << cells.join(u'|');
        }
        return out;
    }

    ztest::ScriptedAnswers answers;
};

}  // namespace mvatest
