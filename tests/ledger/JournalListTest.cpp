// Goal: posted journals can be found by period, office and text; a manual
// journal is cancelled only with an authoriser's approval of its whole
// amount (deleted in the current month, mirrored in an earlier one), a
// module's journal never; a correction is recorded before the voucher
// screen reopens the journal; and a deleted journal comes back from the
// recycle bin once. Method: the screens opened through the menu (or as the
// voucher screen opens the list), the authoriser answering at this
// workstation, checked against the journal, the recycle bin and the
// cancellation records.
#include "core/MenuCommands.h"
#include "core/WuxosoftVAR.h"
#include "ledger/DaftarArsipJurnalUmum.h"
#include "ledger/LedgerMenu.h"
#include "ledger/RecycleBinTransaksiMaster.h"
#include "tests/ledger/LedgerFixture.h"

using namespace ledgertest;

namespace {

class JournalList : public LedgerTest {
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        ArsipJurnalTgl1 = ArsipJurnalTgl2 = QDate();
        ArsipJurnalNoBukti.clear();
        current = postJournal(QStringLiteral("GL"), QStringLiteral("JU"), QDate(2024, 3, 4), QStringLiteral("001"),
                              QStringLiteral("Biaya Maret"),
                              {{"5010101", "300000", "0"}, {"1010101", "0", "500000"}, {"5010102", "200000", "0"}});
        earlier = postJournal(QStringLiteral("GL"), QStringLiteral("JU"), QDate(2024, 2, 20), QStringLiteral("001"),
                              QStringLiteral("Biaya Februari"), {{"5010101", "300000", "0"}, {"5010102", "200000", "0"},
                                                                 {"1010101", "0", "500000"}});
        savings = postJournal(QStringLiteral("TAB"), QStringLiteral("TAB"), QDate(2024, 3, 5), QStringLiteral("001"),
                              QStringLiteral("Setoran tunai"), {{"1010101", "75000", "0"}, {"2010101", "0", "75000"}},
                              QStringLiteral("881"));
        branch = postJournal(QStringLiteral("GL"), QStringLiteral("JU"), QDate(2024, 3, 6), QStringLiteral("010"),
                             QStringLiteral("Biaya cabang"), {{"5010101", "1000", "0"}, {"1010101", "0", "1000"}});
        cashOffice = postJournal(QStringLiteral("GL"), QStringLiteral("JU"), QDate(2024, 3, 7), QStringLiteral("002"),
                                 QStringLiteral("Biaya kas pasar"), {{"5010101", "500", "0"}, {"1010101", "0", "500"}});
        exec(QStringLiteral("UPDATE %1.transaksi_master SET cost_center='010' WHERE trans_id=%2").arg(DbName).arg(cashOffice));
    }
    // The journal list as the voucher screen opens it: a chooser with Edit
    // and Delete, over the whole first quarter.
    std::unique_ptr<Tfr_DaftarArsipJurnalUmum> chooser()
    {
        auto f = std::make_unique<Tfr_DaftarArsipJurnalUmum>();
        f->tgl1->setDate(QDate(2024, 1, 1));
        f->tgl2->setDate(QDate(2024, 3, 31));
        f->bt_filterClick();
        f->bt_edit->show();
        f->bt_delete->show();
        return f;
    }
    static QStringList listed(const JournalBrowser& f)
    {
        QStringList ids;
        for (int row = 0; row < f.MyQJurnal.rowCount(); ++row)
            ids << f.MyQJurnal.value(row, 0).toString();
        ids.sort();
        return ids;
    }
    static void select(JournalBrowser& f, qint64 id)
    {
        for (int row = 0; row < f.MyQJurnal.rowCount(); ++row)
            if (f.MyQJurnal.value(row, 0).toLongLong() == id) {
                f.DBGrid1->setCurrentRow(row);
                return;
            }
        ADD_FAILURE() << "journal " << id << " not listed";
    }
    static QString ids(std::initializer_list<qint64> list)
    {
        QStringList out;
        for (qint64 id : list)
            out << QString::number(id);
        out.sort();
        return out.join(u',');
    }
    static QString auditRows() { return rows(QStringLiteral("SELECT keterangan, alasan, otorisasi FROM %1.audit_trans").arg(DbName)).join(u'\n'); }
    qint64 current = 0, earlier = 0, savings = 0, branch = 0, cashOffice = 0;
};

}  // namespace

TEST_F(JournalList, MenuListShowsThePeriodOfTheOfficeWithoutEditOrDelete)
{
    grant("akt1", "fr_DaftarArsipJurnalUmum");
    grant("akt1", "fr_EditDaftarArsipJurnalUmum");
    grant("akt1", "fr_HapusDaftarArsipJurnalUmum");
    SystemDate = QDate(2024, 3, 4);
    bool shown = false;
    answers.nextModal([&](QDialog& d) {
        shown = true;
        d.show();
        auto& f = static_cast<Tfr_DaftarArsipJurnalUmum&>(d);
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Arsip Jurnal Umum"));
        EXPECT_EQ(f.tgl1->date(), QDate(2024, 3, 4));
        EXPECT_EQ(f.tgl2->date(), QDate(2024, 3, 4));
        EXPECT_FALSE(f.bt_edit->isVisibleTo(&f));
        EXPECT_FALSE(f.bt_delete->isVisibleTo(&f));
        EXPECT_EQ(f.ChosenOffice(), QStringLiteral("001"));
        EXPECT_EQ(listed(f).join(u','), ids({current}));
        // The lines, debit lines first, and their totals.
        EXPECT_EQ(f.MyQDetail.rowCount(), 3);
        EXPECT_EQ(f.MyQDetail.value(2, f.MyQDetail.fieldIndex(QStringLiteral("kode_perk"))).toString(), QStringLiteral("1010101"));
        EXPECT_EQ(f.jml_debet->text(), QStringLiteral("500,000.00"));
        EXPECT_EQ(f.jml_kredit->text(), QStringLiteral("500,000.00"));
        f.DBGrid1DblClick();  // nothing without Edit
        EXPECT_EQ(answers.questionsAsked(), 0);

        f.tgl1->setDate(QDate(2024, 2, 1));
        f.tgl2->setDate(QDate(2024, 3, 31));
        f.no_bukti->setText(QStringLiteral("biaya"));
        f.bt_filterClick();
        EXPECT_EQ(listed(f).join(u','), ids({current, earlier}));
        f.setTag(3);
        return int(QDialog::Accepted);
    });
    RunMenuCommand(QStringLiteral("Mfr_DaftarArsipJurnalUmum"), QStringLiteral("Arsip Jurnal Umum"));
    EXPECT_TRUE(shown);
    // Left with Tag 3: the next archive command starts where this one ended.
    EXPECT_EQ(ArsipJurnalTgl1, QDate(2024, 2, 1));
    EXPECT_EQ(ArsipJurnalTgl2, QDate(2024, 3, 31));
    EXPECT_EQ(ArsipJurnalNoBukti, QStringLiteral("biaya"));
}

TEST_F(JournalList, OfficeChoicesFollowTheUsersGroup)
{
    auto f = chooser();
    // Accounting sees every office, "*" first.
    EXPECT_EQ(f->cb_kantor->itemData(0).toString(), QStringLiteral("*"));
    EXPECT_EQ(f->cb_kantor->itemText(0), QStringLiteral("* - Konsolidasi"));
    EXPECT_EQ(f->cb_kantor->itemData(1).toString(), QStringLiteral("HO"));
    f->SetOffice(QStringLiteral("*"));
    f->bt_filterClick();
    EXPECT_EQ(listed(*f).join(u','), ids({current, earlier, savings, branch, cashOffice}));
    // The office's branch: the head office and its cash office.
    f->SetOffice(QStringLiteral("001"));
    f->chk_konsolidasi->setChecked(true);
    f->bt_filterClick();
    EXPECT_EQ(listed(*f).join(u','), ids({current, earlier, savings, cashOffice}));
    // By cost centre: the cash office's journal stands in branch 010's books.
    f->chk_cost_center->setChecked(true);
    f->bt_filterClick();
    EXPECT_EQ(listed(*f).join(u','), ids({current, earlier, savings}));
    f->SetOffice(QStringLiteral("010"));
    f->chk_konsolidasi->setChecked(false);
    f->bt_filterClick();
    EXPECT_EQ(listed(*f).join(u','), ids({branch, cashOffice}));

    // A branch clerk sees the head-office row and his own branch only.
    loginAs("cab10", "010", "010");
    auto g = chooser();
    QStringList offered;
    for (int i = 0; i < g->cb_kantor->count(); ++i)
        offered << g->cb_kantor->itemData(i).toString();
    EXPECT_EQ(offered, (QStringList{"HO", "010"}));
    EXPECT_EQ(g->ChosenOffice(), QStringLiteral("010"));
}

TEST_F(JournalList, CurrentMonthJournalIsDeletedAndComesBackFromTheRecycleBinOnce)
{
    auto f = chooser();
    select(*f, current);
    const QStringList stored = rows(QStringLiteral("SELECT * FROM %1.transaksi_detail WHERE master_id=%2 ORDER BY trans_id")
                                        .arg(DbName).arg(current));
    SeenRequest seen;
    approveHere(answers, "spvgl", QStringLiteral("dobel input"), &seen);
    answers.nextQuestion(true);
    click(*f, "bt_delete");
    EXPECT_EQ(seen.caption, QStringLiteral("Permintaan Otorisasi Pembatalan Transaksi Jurnal"));
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Batalkan transaksi : %1 ?").arg(current)));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.transaksi_master WHERE trans_id=%2").arg(DbName).arg(current)), "0");
    EXPECT_EQ(auditRows(), QString());  // a deletion leaves no cancellation record
    EXPECT_FALSE(listed(*f).contains(QString::number(current)));
    // The request named the journal and its whole amount.
    EXPECT_EQ(value(QStringLiteral("SELECT modul FROM %1.flg_otorisasi").arg(DbName)), QStringLiteral("BATAL_TRANSAKSI_GL"));
    EXPECT_EQ(value(QStringLiteral("SELECT pesan FROM %1.flg_otorisasi").arg(DbName)),
              QStringLiteral("Transaksi=Pembatalan Transaksi Jurnal\r\nTanggal Transaksi=04 Maret 2024\r\n"
                             "Deskripsi=Biaya Maret\r\nJumlah=500,000.00\r\nNama Teller=AKT1\r\n"
                             "Alasan Pembatalan Transaksi=dobel input"));

    // The recycle bin, from the menu: the dates come from the archive memory,
    // the list stays empty until filtered.
    grant("akt1", "fr_RecycleBinTransaksiMaster");
    answers.nextModal([&](QDialog& d) {
        d.show();
        auto& r = static_cast<Tfr_RecycleBinTransaksiMaster&>(d);
        EXPECT_EQ(r.windowTitle(), QStringLiteral("Recycle Bin Transaksi Master"));
        EXPECT_EQ(r.tgl1->date(), SystemDate);
        EXPECT_EQ(r.MyQJurnal.rowCount(), 0);
        r.tgl1->setDate(QDate(2024, 3, 1));
        EXPECT_EQ(r.tgl2->date(), QDate(2024, 3, 15));
        r.tgl1->setDate(QDate(2024, 3, 20));  // "Sampai Tanggal" follows a later start
        EXPECT_EQ(r.tgl2->date(), QDate(2024, 3, 20));
        r.tgl1->setDate(QDate(2024, 3, 1));
        r.bt_filterClick();
        EXPECT_EQ(listed(r).join(u','), ids({current}));
        EXPECT_EQ(r.jml_debet->text(), QStringLiteral("500,000.00"));
        click(r, "bt_restore");  // answered No
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.transaksi_master WHERE trans_id=%2").arg(DbName).arg(current)), "0");
        answers.nextQuestion(true);
        click(r, "bt_restore");
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Restore Data Transaksi : %1 ?").arg(current)));
        EXPECT_EQ(rows(QStringLiteral("SELECT * FROM %1.transaksi_detail WHERE master_id=%2 ORDER BY trans_id")
                           .arg(DbName).arg(current)),
                  stored);
        // Restored journals leave the list; the recycle-bin rows stay.
        EXPECT_EQ(r.MyQJurnal.rowCount(), 0);
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.recycle_bin_transaksi_master").arg(DbName)), "1");
        // Restoring it again is refused.
        r.MyQJurnal.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE trans_id=%1").arg(current));
        r.MyQJurnal.open();
        answers.clear();
        click(r, "bt_restore");
        EXPECT_EQ(answers.messageTexts(), QStringList{"Maaf, Transaksi sudah diRestore...!"});
        return int(QDialog::Accepted);
    });
    RunMenuCommand(QStringLiteral("Mfr_RecycleBinTransaksiMaster"), QStringLiteral("Recycle Bin Arsip Jurnal Umum"));
}

TEST_F(JournalList, EarlierMonthJournalIsCancelledByAMirrorApprovedForItsWholeAmount)
{
    auto f = chooser();
    select(*f, earlier);
    SeenRequest seen;
    approveHere(answers, "spvgl", QStringLiteral("salah akun"), &seen);
    answers.nextQuestion(true);
    click(*f, "bt_delete");
    // 400,000 covers one line but not the journal of 500,000.
    EXPECT_EQ(seen.authorisers, QStringList{"spvgl"});
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.transaksi_master WHERE trans_id=%2").arg(DbName).arg(earlier)), "1");
    const QString mirror = value(QStringLiteral("SELECT trans_id FROM %1.transaksi_master WHERE uraian='Koreksi Biaya Februari'").arg(DbName));
    ASSERT_FALSE(mirror.isEmpty());
    EXPECT_EQ(value(QStringLiteral("SELECT tgl_trans FROM %1.transaksi_master WHERE trans_id=%2").arg(DbName, mirror)), "2024-03-15");
    for (const auto& [account, net] : netByAccount({QString::number(earlier), mirror}))
        EXPECT_TRUE(net.isZero()) << account.toStdString();
    EXPECT_EQ(auditRows(), QStringLiteral("Pembatalan Biaya Februari|salah akun|601"));
}

TEST_F(JournalList, ModuleJournalsAndExhaustedJournalsAreRefused)
{
    auto f = chooser();
    select(*f, savings);
    click(*f, "bt_delete");
    click(*f, "bt_edit");
    EXPECT_EQ(answers.messageTexts(), (QStringList{"Maaf, anda tidak dapat membatalkan data modul (TAB) di modul Accounting !",
                                                   "Maaf, anda tidak dapat merubah data modul (TAB) di modul Accounting !"}));

    // Ten earlier records still allow one more; eleven do not.
    for (int i = 0; i < 10; ++i)
        exec(QStringLiteral("INSERT INTO %1.audit_trans (trans_id, modul_id_source) VALUES ('%2', 'GL')").arg(DbName).arg(current));
    answers.clear();
    select(*f, current);
    refuseRequest(answers);
    click(*f, "bt_delete");
    EXPECT_FALSE(answers.anyMessageContains(QStringLiteral("tidak dapat dibatalkan lagi")));
    exec(QStringLiteral("INSERT INTO %1.audit_trans (trans_id, modul_id_source) VALUES ('%2', 'GL')").arg(DbName).arg(current));
    answers.clear();
    click(*f, "bt_delete");
    click(*f, "bt_edit");
    EXPECT_EQ(answers.messageTexts(), (QStringList{"Maaf, Transaksi Pembatalan tidak dapat dibatalkan lagi..!",
                                                   "Maaf, Transaksi Perubahan tidak dapat dirubah lagi..!"}));
    // A refused or withdrawn request writes nothing.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.transaksi_master WHERE trans_id=%2").arg(DbName).arg(current)), "1");
}

TEST_F(JournalList, ApprovedCorrectionIsRecordedAndHandsTheJournalOver)
{
    auto f = chooser();
    select(*f, current);
    SeenRequest seen;
    approveHere(answers, "spvgl", QStringLiteral("salah keterangan"), &seen);
    f->DBGrid1DblClick();
    EXPECT_EQ(seen.caption, QStringLiteral("Permintaan Otorisasi Koreksi Transaksi Jurnal"));
    EXPECT_EQ(f->Tag(), 2);
    EXPECT_EQ(f->MyQJurnal.text(QStringLiteral("trans_id")), QString::number(current));
    EXPECT_EQ(auditRows(), QStringLiteral("Koreksi Biaya Maret|salah keterangan|601"));
    EXPECT_TRUE(value(QStringLiteral("SELECT pesan FROM %1.flg_otorisasi").arg(DbName)).startsWith(QStringLiteral("Transaksi=Koreksi Transaksi Jurnal\r\n")));

    // Without an approval nothing is recorded and the list stays.
    auto g = chooser();
    select(*g, earlier);
    refuseRequest(answers);
    click(*g, "bt_edit");
    EXPECT_EQ(g->Tag(), 0);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.audit_trans").arg(DbName)), "1");
}
