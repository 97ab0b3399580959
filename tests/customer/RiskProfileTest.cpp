// Goal: the anti-money-laundering risk profile is recomputed on request,
// corrected in its dialog under the rules of its levels, stored, and
// printed with the average and class of its seven scored factors; and the
// customer settings are kept as the settings screen shows them.
// Method: the browser's popup items on customers written straight into the
// test schema; the printed sheet read from the preview's pages.
#include "tests/customer/CustomerScreenFixture.h"

#include "core/FormPreview.h"
#include "core/ReportDesigner.h"
#include "customer/EntryNasabahAPUPPT.h"
#include "customer/SettingNasabah.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>

using namespace custtest;

class RiskProfile : public CustomerScreens {};

namespace {

void addScoredCustomer()
{
    // The codes set here are what the recomputation scores in the first test, so changing one can
    // change the levels expected there. The update has no WHERE clause and writes every customer
    // row; a customer who needs other codes must be added after this call.
    addCustomer(QStringLiteral(".000001"), QStringLiteral("BUDI SANTOSO"), QStringLiteral("3273010503900001"));
    execMain(QStringLiteral("UPDATE %1.nasabah SET slik_kode_pekerjaan='004', slik_kode_bidang_usaha='004710', "
                            "kode_group1='03', jenis_id='1', flag_masa_berlaku='1', kota_kab='0191'"));
}

// A stored profile whose seven factors average 10 / 7 = 1.43.
void addStoredProfile()
{
    // The levels are 1, 1, 2, 1, 2, 1, 2 in column order, which puts the profile in class M. The
    // profile date differs in day and month, so the printed sheet shows which of them comes first.
    execMain(QStringLiteral(
        "INSERT INTO %1.nasabah_cdd_edd (nasabah_id, nama_nasabah, kode_kantor, tglcddedd, no_identitas, no_identitas_nilai, "
        "lokasi_usaha_nilai, bidang_usaha_nilai, nilai_transaksi_nilai, kegiatan_usaha_nilai, struktur_kepemilikkan_nilai, "
        "informasilain_nilai, lama_tinggal) VALUES ('.000001', 'BUDI SANTOSO', '001', '2024-03-11', 'KTP BERLAKU', 1, 1, 2, 1, 2, "
        "1, 2, '5 TAHUN')"));
}

QString cdd(const char* column)
{
    // The schema name has to be passed with the column: QString::arg fills the lowest marker
    // first, so the column alone would land in %1. The value comes back as text, which is why
    // levels are compared with "3" and not 3.
    return valueMain(QStringLiteral("SELECT %2 FROM %1.nasabah_cdd_edd WHERE nasabah_id='.000001'").arg(DbName, QString::fromLatin1(column)));
}

}  // namespace

TEST_F(RiskProfile, RiskProfileRecomputedCorrectedAndStored)
{
    addScoredCustomer();
    withBrowser([&](Tfr_MasterDataNasabahSLIK& f) {
        // The answers are queued before the popup item is triggered, because the trigger does not
        // return until the dialog is closed. A question or dialog has to find its answer already
        // waiting.
        answers.nextQuestion(true);  // recompute on the server first
        answers.nextModal([&](QDialog& dlg) {
            auto& d = static_cast<Tfr_EntryNasabahAPUPPT&>(dlg);
            dlg.show();
            EXPECT_EQ(d.windowTitle(), "Koreksi Data Nasabah APU-PPT");
            EXPECT_EQ(d.sLabelNasabahID->text(), ".000001 - BUDI SANTOSO");
            EXPECT_EQ(d.cdd->tglcddedd->date(), SystemDate);
            // The server's recomputation: a high-risk occupation, a
            // medium-risk sector, a card valid for life in the office's city.
            EXPECT_EQ(d.cdd->bidang_usaha->text(), "PEDAGANG VALUTA ASING");
            // Items count from 0, so item 2 is the high level, item 1 the medium and item 0 the
            // low one. They are stored one higher, as the checks after the dialog show.
            EXPECT_EQ(d.cdd->chkbidang_usaha_nilai->currentItem(), 2);
            EXPECT_EQ(d.cdd->chkkegiatan_usaha_nilai->currentItem(), 1);
            EXPECT_EQ(d.cdd->chkno_identitas_nilai->currentItem(), 0);
            EXPECT_EQ(d.cdd->lokasi_usaha->text(), "Berada di wilayah kerja kantor");
            // The level hints are the bank's wording.
            EXPECT_EQ(d.cdd->chkbidang_usaha_nilai->item(2)->toolTip(), "Pekerjaan atau usaha berisiko tinggi");

            // Medium cannot answer the watch-list question.
            d.cdd->termasuk_DTTOT->setCurrentIndex(1);
            // QComboBox sends activated only for a choice made by the user, not for
            // setCurrentIndex. The test therefore emits it, or the dialog's rule for the choice
            // would not run.
            emit d.cdd->termasuk_DTTOT->activated(1);
            EXPECT_EQ(answers.messageTexts().last(), "Maaf, Pilihan ini tidak bisa dipilih...!!!");
            // The refused choice leaves the level at the first item. The next choice, index 2, is
            // accepted and moves the level to item 2, which is stored as 3.
            EXPECT_EQ(d.cdd->chk_termasuk_DTTOT_nilai->currentItem(), 0);
            d.cdd->termasuk_DTTOT->setCurrentIndex(2);
            emit d.cdd->termasuk_DTTOT->activated(2);
            EXPECT_EQ(d.cdd->chk_termasuk_DTTOT_nilai->currentItem(), 2);
            // This choice sets both the level and its wording: index 1 is stored as level 2,
            // together with the sentence checked below.
            d.cdd->struktur_kepemilikkan->setCurrentIndex(1);
            emit d.cdd->struktur_kepemilikkan->activated(1);

            // A "yes" needs its text; unticking clears it again.
            d.cdd->chkhub_usaha_luar_negeri_nilai->setChecked(true);
            EXPECT_EQ(d.cdd->chkhub_usaha_luar_negeri_nilai->text(), "Ya, Negara");
            // Clearing the messages first makes sure that the last one read below comes from this
            // save and not from the refused choice above.
            answers.clear();
            press(d, "bt_save");
            // Tag 2 marks a completed save. It must not be set while a required text is empty; the
            // same dialog is then filled in and saved again.
            EXPECT_NE(d.Tag(), 2);
            EXPECT_TRUE(answers.messageTexts().last().contains(
                QStringLiteral("Apakah anda punya hubungan usaha dengan Luar Negeri? masih kosong !")));
            d.cdd->hub_usaha_luar_negeri->setText(QStringLiteral("SINGAPURA"));
            // The text is typed while the box is ticked and must be gone once it is unticked, so
            // that no loan text is stored beside the answer "no".
            d.cdd->chkpinjaman_lain_nilai->setChecked(true);
            d.cdd->pinjaman_lain->setText(QStringLiteral("KOPERASI"));
            d.cdd->chkpinjaman_lain_nilai->setChecked(false);
            EXPECT_TRUE(d.cdd->pinjaman_lain->text().isEmpty());
            d.cdd->catatan->setPlainText(QStringLiteral("Nasabah datang sendiri"));
            press(d, "bt_save");
            EXPECT_EQ(d.Tag(), 2);
            return d.result();
        });
        // The handler above runs inside this call. The references it captures are still valid
        // then, and the row can be read as soon as the browser is closed.
        f.e1->trigger();
    });
    EXPECT_EQ(cdd("bidang_usaha_nilai"), "3");
    EXPECT_EQ(cdd("termasuk_dttot_nilai"), "3");
    EXPECT_EQ(cdd("struktur_kepemilikkan_nilai"), "2");
    EXPECT_EQ(cdd("struktur_kepemilikkan"), "Kepemilikan berlapis, pemilik manfaat dapat diketahui");
    // A ticked box is stored as 1 and an unticked one as 2, which is why the cleared loan question
    // reads "2" below.
    EXPECT_EQ(cdd("hub_usaha_luar_negeri_nilai"), "1");
    EXPECT_EQ(cdd("hub_usaha_luar_negeri"), "SINGAPURA");
    EXPECT_EQ(cdd("pinjaman_lain_nilai"), "2");
    EXPECT_EQ(cdd("catatan"), "Nasabah datang sendiri");
    EXPECT_EQ(cdd("tglcddedd"), SystemDate.toString(QStringLiteral("yyyy-MM-dd")));
    // No lock may stay active after the dialog and the browser are closed, or the customer would
    // still be marked as held.
    EXPECT_EQ(valueMain(QStringLiteral("SELECT COUNT(*) FROM %1.daftar_dblock WHERE status='Y'")), "0");
}

TEST_F(RiskProfile, StoredLevelOutsideOneToThreeChoosesNothing)
{
    addScoredCustomer();
    // Level 7 is the value under test. The valid level 2 beside it proves that the row was loaded:
    // without it, an empty list could also mean that the dialog had read nothing.
    execMain(QStringLiteral("INSERT INTO %1.nasabah_cdd_edd (nasabah_id, no_identitas, no_identitas_nilai, lokasi_usaha_nilai) "
                            "VALUES ('.000001', 'KTP', 7, 2)"));
    withBrowser([&](Tfr_MasterDataNasabahSLIK& f) {
        answers.nextModal([&](QDialog& dlg) {
            auto& d = static_cast<Tfr_EntryNasabahAPUPPT&>(dlg);
            EXPECT_EQ(d.cdd->chkno_identitas_nilai->currentItem(), -1);
            // The tick is checked apart from the current item, since a list can have no current
            // item and still show a ticked one.
            EXPECT_FALSE(d.cdd->chkno_identitas_nilai->isChecked(0));
            EXPECT_EQ(d.cdd->Chklokasi_usaha_nilai->currentItem(), 1);
            return int(QDialog::Rejected);
        });
        f.e1->trigger();  // no recomputation: the stored row as it is
    });
    // Opening and rejecting the dialog must not write the row back, so the odd level is still
    // there unchanged.
    EXPECT_EQ(cdd("no_identitas_nilai"), "7");
}

TEST_F(RiskProfile, RiskProfileSheetPrintsTheAverageAndClass)
{
    addScoredCustomer();
    addStoredProfile();
    // The page texts are copied out while the preview is open, because its report should not be
    // relied on after the handler returns. The checks then run on the copy.
    QStringList printed;
    withBrowser([&](Tfr_MasterDataNasabahSLIK& f) {
        answers.nextModal([&](QDialog& dlg) {
            auto& p = static_cast<Tfr_FormPreview&>(dlg);
            EXPECT_EQ(p.PageCount(), 1);
            printed = p.Report()->pageTexts(0);
            return int(QDialog::Rejected);
        });
        f.l1->trigger();
    });
    EXPECT_TRUE(printed.contains(QStringLiteral("1.43"))) << printed.join(u'|').toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral(": BUDI SANTOSO")));
    // The stored 2024-03-11 is printed with the day first.
    EXPECT_TRUE(printed.contains(QStringLiteral(": 11/03/2024")));
    EXPECT_TRUE(printed.contains(QStringLiteral("KTP BERLAKU")));
    EXPECT_TRUE(printed.contains(QStringLiteral("5 TAHUN")));
    // The log line gives the business date as both start and end of the period, not the date of
    // the stored profile. It is written by printing alone, with no save.
    EXPECT_EQ(valueMain(QStringLiteral("SELECT ket FROM %1.user_log WHERE ket LIKE 'APU-PPT%'")),
              QStringLiteral("APU-PPT Periode ") + LongDateId(SystemDate) + QStringLiteral(" s/d ") + LongDateId(SystemDate)
                  + QStringLiteral(" Nasabah ID .000001 Nama Nasabah BUDI SANTOSO"));
}

// The sheet's layout is designed by IT only: from the popup item and from
// the preview's own "Design" button, both opening the designer on it.
TEST_F(RiskProfile, OnlyITDesignsTheRiskProfileSheet)
{
    addScoredCustomer();
    // The group is written before the browser is opened, so each round sees a browser built for
    // that group. Going from OPERASIONAL to IT covers both the refusal and the permission.
    for (const char* group : {"OPERASIONAL", "IT"}) {
        const bool it = QString::fromLatin1(group) == u"IT";
        exec(QStringLiteral("UPDATE %1.`user` SET group_menu=%2 WHERE `user`='cs1'").arg(DbName, QuotedStr(QString::fromLatin1(group))));
        QStringList designers;
        withBrowser([&](Tfr_MasterDataNasabahSLIK& f) {
            EXPECT_EQ(f.bt_desainapuppt->isVisible(), it) << group;
            answers.nextModal([&](QDialog& dlg) {
                // For other groups the button must be missing altogether, not just disabled, so
                // the search by object name has to return null.
                auto* design = dlg.findChild<QPushButton*>(QStringLiteral("btnDesign"));
                EXPECT_EQ(design != nullptr, it) << group;
                if (design) {
                    // The designer opens on top of the preview, so its answer is queued inside the
                    // preview's handler, just before the click that needs it.
                    answers.nextModal([&](QDialog& d) {
                        designers << d.windowTitle();
                        return int(QDialog::Rejected);
                    });
                    design->click();
                }
                return int(QDialog::Rejected);
            });
            f.l1->trigger();
            // The popup item is triggered for IT alone. For the other group it is hidden, and a
            // queued answer would be left without a dialog.
            if (it) {
                answers.nextModal([&](QDialog& d) {
                    designers << d.windowTitle();
                    return int(QDialog::Rejected);
                });
                f.bt_desainapuppt->trigger();
            }
        });
        // IT must have collected the same title twice, once from the preview's button and once
        // from the popup item; the other group must have collected none.
        EXPECT_EQ(designers, it ? QStringList(2, QStringLiteral("Report Designer - LapAPUPPTNasabah.zrpt")) : QStringList()) << group;
    }
    // The loop ends with the user in group IT, so the group is put back for the tests that follow.
    // The checks above are EXPECTs, which do not leave the test early, so a failed one does not
    // skip this line.
    exec(QStringLiteral("UPDATE %1.`user` SET group_menu='OPERASIONAL' WHERE `user`='cs1'").arg(DbName));
}

// The designer draws the sheet over the chosen customer's stored profile,
// from the popup item and from the preview's "Design" alike.
TEST_F(RiskProfile, DesignerDrawsTheChosenCustomersProfile)
{
    addScoredCustomer();
    addStoredProfile();
    // The layout beside the program, as the program is installed.
    const QString layout = ztest::testDb().appDir + QStringLiteral("Report/LapAPUPPTNasabah.zrpt");
    QDir().mkpath(QFileInfo(layout).absolutePath());
    // QFile::copy does not overwrite, so a layout left from an earlier run would make the copy
    // fail.
    QFile::remove(layout);
    // The test stops here if the layout cannot be copied. The user's group has not been changed
    // yet at this point, so nothing has to be put back.
    ASSERT_TRUE(QFile::copy(QString::fromUtf8(qgetenv("ZENTARA_SOURCE_DIR")) + QStringLiteral("/Report/LapAPUPPTNasabah.zrpt"), layout));
    exec(QStringLiteral("UPDATE %1.`user` SET group_menu='IT' WHERE `user`='cs1'").arg(DbName));
    QStringList drawn[2];
    // Calling this only queues the answer; the list is filled later, when the designer opens. The
    // reference stays valid because it names an element of drawn, which outlives the browser.
    auto readDesigner = [&](QStringList& into) {
        answers.nextModal([&into](QDialog& d) {
            auto& designer = static_cast<Tfr_ReportDesigner&>(d);
            // With no page drawn the list stays empty, and the checks at the end fail with a
            // message instead of a read of page 0 that does not exist.
            if (designer.RvRenderPreview1->pageCount() > 0)
                into = designer.RvRenderPreview1->pages()->pageTexts(0);
            return int(QDialog::Rejected);
        });
    };
    // Both the design item and the preview write the sheet's user-log line;
    // the preview's own "Design" adds none.
    const QString logged = QStringLiteral("SELECT COUNT(*) FROM %1.user_log WHERE ket = %2")
                               .arg(DbName, QuotedStr(QStringLiteral("APU-PPT Periode ") + LongDateId(SystemDate) + QStringLiteral(" s/d ")
                                                      + LongDateId(SystemDate) + QStringLiteral(" Nasabah ID .000001 Nama Nasabah BUDI SANTOSO")));
    withBrowser([&](Tfr_MasterDataNasabahSLIK& f) {
        readDesigner(drawn[0]);
        f.bt_desainapuppt->trigger();
        EXPECT_EQ(valueMain(logged), QStringLiteral("1"));
        answers.nextModal([&](QDialog& dlg) {
            // Queued from inside the preview's handler, so that it answers the designer opened by
            // the click and not the preview itself.
            readDesigner(drawn[1]);
            // If the button is missing, the second list stays empty and the checks at the end
            // report it.
            if (auto* design = dlg.findChild<QPushButton*>(QStringLiteral("btnDesign")))
                design->click();
            return int(QDialog::Rejected);
        });
        f.l1->trigger();
        EXPECT_EQ(valueMain(logged), QStringLiteral("2"));
    });
    exec(QStringLiteral("UPDATE %1.`user` SET group_menu='OPERASIONAL' WHERE `user`='cs1'").arg(DbName));
    // The copied layout is removed so that it does not stay beside the program for later tests.
    QFile::remove(layout);
    for (const QStringList& page : drawn) {
        EXPECT_TRUE(page.contains(QStringLiteral("1.43"))) << page.join(u'|').toStdString();
        EXPECT_TRUE(page.contains(QStringLiteral(": BUDI SANTOSO"))) << page.join(u'|').toStdString();
        EXPECT_TRUE(page.contains(QStringLiteral("KTP BERLAKU"))) << page.join(u'|').toStdString();
    }
}

// A factor left unscored counts 0: six factors at T and one at nothing
// print 18 / 7 = 2.57, and the class box T is ticked.
TEST_F(RiskProfile, UnscoredFactorCountsZeroInTheAverage)
{
    addScoredCustomer();
    // The zero is in bidang_usaha_nilai; the other six factors are 3. Had the unscored factor been
    // left out of the divisor, the average would be 18 / 6 = 3.00, so the printed 2.57 tells the
    // two rules apart.
    execMain(QStringLiteral(
        "INSERT INTO %1.nasabah_cdd_edd (nasabah_id, nama_nasabah, kode_kantor, tglcddedd, no_identitas, no_identitas_nilai, "
        "lokasi_usaha_nilai, bidang_usaha_nilai, nilai_transaksi_nilai, kegiatan_usaha_nilai, struktur_kepemilikkan_nilai, "
        "informasilain_nilai) VALUES ('.000001', 'BUDI SANTOSO', '001', '2024-03-11', 'KTP BERLAKU', 3, 3, 0, 3, 3, 3, 3)"));
    QStringList printed;
    withBrowser([&](Tfr_MasterDataNasabahSLIK& f) {
        answers.nextModal([&](QDialog& dlg) {
            printed = static_cast<Tfr_FormPreview&>(dlg).Report()->pageTexts(0);
            return int(QDialog::Rejected);
        });
        f.l1->trigger();
    });
    // The average, then its class boxes R, M, T in reading order: only T's ticked.
    EXPECT_TRUE(printed.join(u'|').contains(QStringLiteral("|2.57|R|M|X|T|R|1,00 - 1,40|"))) << printed.join(u'|').toStdString();
}

TEST_F(RiskProfile, SettingsAreWrittenOnlyWhenConfirmed)
{
    // The value starts as MANUAL so that a write can be seen, and one label key is deleted to show
    // that reading the screen creates it again.
    setParam(QStringLiteral("CSS_VERIFIKASI_DATA"), QStringLiteral("MANUAL"));
    execMain(QStringLiteral("DELETE FROM %1.parameter WHERE id='CSS_LABEL_KODE_ENTRY_NASABAH_PANEL_1'"));
    answers.nextModal([&](QDialog& dlg) {
        auto& s = static_cast<Tfr_SettingNasabah&>(dlg);
        EXPECT_EQ(s.e_template_nasabah->text(), "###.[999999]");
        EXPECT_EQ(s.cb_verifikasi->currentText(), "MANUAL");
        s.cb_verifikasi->setCurrentText(QStringLiteral("OTOMATIS"));
        // The answer No closes the screen all the same, but the changed choice is dropped: the
        // parameter still reads MANUAL afterwards.
        answers.nextQuestion(false);
        press(s, "bt_simpan");
        EXPECT_FALSE(s.isVisible());
        return s.result();
    });
    // REPLACE lets the test run again without a duplicate row stopping it. The form is named here
    // without the leading M of the menu command, as in the menu table below.
    exec(QStringLiteral("REPLACE INTO %1.trust VALUES ('cs1', 'fr_SettingNasabah')").arg(DbName));
    RunMenuCommand(QStringLiteral("Mfr_SettingNasabah"), QStringLiteral("Parameter Nasabah"));
    EXPECT_EQ(valueMain(QStringLiteral("SELECT `value` FROM %1.parameter WHERE id='CSS_VERIFIKASI_DATA'")), "MANUAL");
    // A missing key is created empty when the screen reads it.
    EXPECT_EQ(valueMain(QStringLiteral("SELECT COUNT(*) FROM %1.parameter WHERE id='CSS_LABEL_KODE_ENTRY_NASABAH_PANEL_1'")), "1");
    // The menu row carries its own caption, which differs from the title handed to RunMenuCommand.
    EXPECT_EQ(valueMain(QStringLiteral("SELECT nm_menu FROM %1.menu WHERE kd_menu='fr_SettingNasabah'")), "Setting Parameter Nasabah");

    // The second round changes two settings and answers Yes. Both must reach the table, which
    // shows that one confirmation covers the whole screen.
    answers.nextModal([&](QDialog& dlg) {
        auto& s = static_cast<Tfr_SettingNasabah&>(dlg);
        s.cb_verifikasi->setCurrentText(QStringLiteral("OTOMATIS"));
        s.e_template_nasabah->setText(QStringLiteral("###.[99999]"));
        answers.nextQuestion(true);
        press(s, "bt_simpan");
        return s.result();
    });
    RunMenuCommand(QStringLiteral("Mfr_SettingNasabah"), QStringLiteral("Parameter Nasabah"));
    EXPECT_EQ(valueMain(QStringLiteral("SELECT `value` FROM %1.parameter WHERE id='CSS_VERIFIKASI_DATA'")), "OTOMATIS");
    EXPECT_EQ(valueMain(QStringLiteral("SELECT `value` FROM %1.parameter WHERE id='CSS_TEMPLATE_NASABAH_ID'")), "###.[99999]");
}
