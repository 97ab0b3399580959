#pragma once
// The customer screens as a customer-service officer uses them: logged in
// as "cs1" with the rights of the browser's buttons, regions and codes in
// place, authorisers for the watch-list release, and the customer entry
// filled field by field with a valid individual.

#include "core/DateUtils.h"
#include "core/MenuCommands.h"
#include "core/Messages.h"
#include "customer/CustomerMenu.h"
#include "customer/EntryDataPengurusBadanUsaha.h"
#include "customer/EntryMasterDataNasabahBadanUsaha.h"
#include "customer/EntryMasterDataNasabahIndividu.h"
#include "customer/FamilyDialogs.h"
#include "customer/MasterDataNasabahSLIK.h"
#include "security/AuthorisationRequest.h"
#include "security/OtorisasiCetak.h"
#include "tests/customer/CustomerTestSupport.h"
#include "tests/security/SecurityFixture.h"
#include "tests/support/Answers.h"

#include <QTimer>

namespace custtest {

template <typename T>
T* child(QObject& parent, const char* name)
{
    T* w = parent.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

inline void type(QObject& form, const char* name, const QString& text) { child<QLineEdit>(form, name)->setText(text); }
inline void press(QObject& form, const char* name) { child<QAbstractButton>(form, name)->click(); }
inline void chooseKey(QObject& form, const char* name, const QString& key)
{
    QComboBox* box = child<QComboBox>(form, name);
    box->setCurrentIndex(box->findData(key));
    EXPECT_GE(box->currentIndex(), 0) << name << " " << key.toStdString();
}

// What a valid individual customer is entered with.
struct Person {
    QString name = QStringLiteral("BUDI SANTOSO");
    QString nik = QStringLiteral("3273010503900001");
    QDate birth = QDate(1990, 3, 5);
    QString phone = QStringLiteral("081234567890");
    QString street = QStringLiteral("JL. MAWAR NO. 5");
    // The identity card's region (codes and names) and post code.
    QString provinsi = QStringLiteral("32"), nm_provinsi = QStringLiteral("JAWA BARAT");
    QString kotakab = QStringLiteral("3273"), nm_kotakab = QStringLiteral("KOTA BANDUNG");
    QString kecamatan = QStringLiteral("327301"), nm_kecamatan = QStringLiteral("SUKASARI");
    QString kelurahan = QStringLiteral("3273011001"), nm_kelurahan = QStringLiteral("GEGERKALONG");
    QString kode_pos = QStringLiteral("40153");
};

// Fills every input the entry asks for, as an officer would.
inline void fillIndividual(Tfr_EntryMasterDataNasabahIndividu& d, const Person& p = Person())
{
    d.cb_status_nikah->setCurrentIndex(0);  // single: no family page
    chooseKey(d, "cb_kantor", QStringLiteral("001"));
    chooseKey(d, "cb_identitas", QStringLiteral("1"));
    chooseKey(d, "cb_pekerjaan", QStringLiteral("01"));
    chooseKey(d, "cb_pendidikan", QStringLiteral("05"));
    chooseKey(d, "cb_warganegara", QStringLiteral("01"));
    for (const char* box : {"cb_sumber_penghasilan", "cb_pemasukan_perbulan", "cb_freq_pemasukan", "cb_pengeluaran_perbulan",
                            "cb_freq_pengeluaran", "cb_sumber_dana_setoran"})
        chooseKey(d, box, QStringLiteral("1"));
    chooseKey(d, "cb_jenis_debitur", QStringLiteral("0"));
    d.cb_alamat_legal->setCurrentText(QStringLiteral("KTP"));
    d.cb_alamat_tagih->setCurrentText(QStringLiteral("SURAT"));
    d.cb_agama->setCurrentText(QStringLiteral("ISLAM"));
    d.cb_jenis_kelamin->setCurrentText(QStringLiteral("L"));
    type(d, "slik_kode_hub_ljk", QStringLiteral("N"));
    d.slik_kode_hub_ljkExit();
    type(d, "slik_kode_gol_debitur", QStringLiteral("S14"));
    d.slik_kode_gol_debiturExit();
    type(d, "slik_kode_negara", QStringLiteral("ID"));
    d.slik_kode_negaraExit();
    type(d, "nm_nasabah", p.name);
    type(d, "nm_alias", QStringLiteral("BUDI"));
    type(d, "gelar1", QStringLiteral("H"));
    type(d, "gelar2", QStringLiteral("SE"));
    type(d, "tempat_lahir", QStringLiteral("BANDUNG"));
    d.tgl_lahir->setDate(p.birth);
    type(d, "no_identitas", p.nik);
    d.tgl_expired_identitas->setDate(QDate(2030, 1, 31));
    type(d, "nm_gadis_ibu_kandung", QStringLiteral("SITI AMINAH"));
    type(d, "ktp_alamat1", p.street);
    type(d, "ktp_rt1", QStringLiteral("001"));
    type(d, "ktp_rw1", QStringLiteral("002"));
    type(d, "ktp_kode_provinsi", p.provinsi);
    type(d, "ktp_nm_provinsi", p.nm_provinsi);
    type(d, "ktp_kode_kotakab", p.kotakab);
    type(d, "ktp_nm_kotakab", p.nm_kotakab);
    type(d, "ktp_kode_kecamatan", p.kecamatan);
    type(d, "ktp_nm_kecamatan", p.nm_kecamatan);
    type(d, "ktp_kode_kelurahan", p.kelurahan);
    type(d, "ktp_nm_kelurahan", p.nm_kelurahan);
    type(d, "ktp_telp3", p.phone);
    type(d, "ktp_kode_pos1", p.kode_pos);
    d.MenuItem1->trigger();  // domicile as on the identity card
    d.MenuItem3->trigger();  // work address likewise
    type(d, "kantor_alamat1", QStringLiteral("JL. SETIABUDI NO. 1"));
    type(d, "surat_email", QStringLiteral("budi@mail.com"));
    type(d, "nm_kantor", QStringLiteral("PT MAJU JAYA"));
    type(d, "nm_istansi", QStringLiteral("SWASTA"));
    type(d, "no_telp_kantor", QStringLiteral("0222000000"));
    type(d, "email_kantor", QStringLiteral("budi@maju.co.id"));
    type(d, "tujuan_pembukaan_rekening", QStringLiteral("TABUNGAN"));
    d.jml_penghasilan_utama->setValue(125000000.5);
    type(d, "tujuan_penggunaan_dana", QStringLiteral("KEBUTUHAN SEHARI-HARI"));
    type(d, "slik_kode_gelar", QStringLiteral("02"));
    d.slik_kode_gelarExit();
    type(d, "slik_kode_pekerjaan", QStringLiteral("001"));
    d.slik_kode_pekerjaanExit();
    type(d, "slik_kode_sektor_ekonomi", QStringLiteral("009000"));
    d.slik_kode_sektor_ekonomiExit();
    type(d, "perusahaan_debitur", QStringLiteral("PT MAJU JAYA"));
    d.no_identitasExit();
}

// What a valid company is entered with.
struct Company {
    QString name = QStringLiteral("PT MAJU BERSAMA");
    QString npwp = QStringLiteral("0123456789012345");
    QDate founded = QDate(2010, 5, 20);
    QString deed = QStringLiteral("AKTA-12");
    QString street = QStringLiteral("JL. ASIA AFRIKA NO. 10");
    QString phone = QStringLiteral("0224200000");
    QString email = QStringLiteral("info@majubersama.co.id");
};

// Fills every input the corporate entry asks for, as an officer would.
inline void fillCorporate(Tfr_EntryMasterDataNasabahBadanUsaha& d, const Company& c = Company())
{
    chooseKey(d, "cb_kantor", QStringLiteral("001"));
    type(d, "npwp_badan_usaha", c.npwp);
    d.npwp_badan_usahaExit();
    type(d, "nama_badan_usaha", c.name);
    type(d, "kode_jenis_badan_usaha", QStringLiteral("01"));
    d.kode_jenis_badan_usahaExit();
    type(d, "tempat_pendirian_badan_usaha", QStringLiteral("BANDUNG"));
    type(d, "no_akte_badan_usaha", c.deed);
    d.tgl_akte_badan_usaha->setDate(c.founded);
    type(d, "edpenjamin_nama", QStringLiteral("ANDI WIJAYA"));
    type(d, "edpenjamin_telpon", QStringLiteral("081300000001"));
    type(d, "alamat", c.street);
    type(d, "rt", QStringLiteral("003"));
    type(d, "rw", QStringLiteral("004"));
    type(d, "kode_provinsi", QStringLiteral("32"));
    type(d, "provinsi", QStringLiteral("JAWA BARAT"));
    type(d, "kode_kotakab", QStringLiteral("3273"));
    type(d, "nm_kotakab", QStringLiteral("KOTA BANDUNG"));
    type(d, "kode_kecamatan", QStringLiteral("327301"));
    type(d, "kecamatan", QStringLiteral("SUKASARI"));
    type(d, "kode_kelurahan", QStringLiteral("3273011001"));
    type(d, "kelurahan", QStringLiteral("GEGERKALONG"));
    type(d, "no_telp1", c.phone);
    type(d, "no_telp2", QStringLiteral("0224200001"));
    type(d, "fax", QStringLiteral("0224200002"));
    type(d, "kode_pos", QStringLiteral("40153"));
    type(d, "email", c.email);
    type(d, "slik_kode_group_debitur", QStringLiteral("000"));
    d.slik_kode_group_debiturExit();
    type(d, "slik_kode_hubungan_ljk", QStringLiteral("N"));
    d.slik_kode_hubungan_ljkExit();
}

// One officer or owner as the officer dialog takes him.
struct Officer {
    QString identity = QStringLiteral("3273010101700001");
    QString name = QStringLiteral("ANDI WIJAYA");
    QString position = QStringLiteral("05");
    double share = 60;
    int status = 0;  // "1 - Aktif"
};

inline void fillOfficer(Tfr_EntryDataPengurusBadanUsaha& o, const Officer& p)
{
    o.no_identitas_pengurus->setText(p.identity);
    o.nama_pengurus->setText(p.name);
    o.kode_jabatan->setText(p.position);
    o.kode_jabatanExit();
    o.pangsa_kepemilikan->setValue(p.share);
    o.cb_status_pengurus->setCurrentIndex(p.status);
    o.NPWP->setText(QStringLiteral("987654321098765"));
    o.alamat->setText(QStringLiteral("JL. DAGO NO. 1"));
    o.rt->setText(QStringLiteral("001"));
    o.rw->setText(QStringLiteral("002"));
    o.kode_provinsi->setText(QStringLiteral("32"));
    o.kode_provinsiExit();
    o.kode_kotakab->setText(QStringLiteral("3273"));
    o.kode_kotakabExit();
    o.kode_kecamatan->setText(QStringLiteral("327301"));
    o.kode_kecamatanExit();
    o.kode_kelurahan->setText(QStringLiteral("3273011001"));
    o.kode_kelurahanExit();
    o.no_telp1->setText(QStringLiteral("081300000009"));
    o.kode_pos->setText(QStringLiteral("40153"));
    o.alamat_email->setText(QStringLiteral("andi@mail.com"));
}

class CustomerScreens : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ztest::testDb();
        RegisterCustomerMenuCommands();
        loadRegions();
        auto user = [](const char* login, const char* id, const char* name, const char* code, const char* level,
                       const char* group) {
            exec(QStringLiteral("REPLACE INTO %1.`user` (`user`, user_id, nama, password, `level`, user_code, group_menu, "
                                "kd_cabang, flg_block, tgl_expired, ip_address) VALUES (%2, %3, %4, '!', %5, %6, %7, '001', 'N', "
                                "DATE_ADD(CURDATE(), INTERVAL 1 YEAR), '10.0.0.1')")
                     .arg(DbName, QuotedStr(QString::fromLatin1(login)), QuotedStr(QString::fromLatin1(id)),
                          QuotedStr(QString::fromLatin1(name)), QuotedStr(QString::fromLatin1(level)),
                          QuotedStr(QString::fromLatin1(code)), QuotedStr(QString::fromLatin1(group))));
        };
        user("cs1", "501", "DEWI LESTARI", "1", "0", "OPERASIONAL");
        user("cs2", "502", "RINA MARLINA", "1", "0", "OPERASIONAL");
        user("staff1", "401", "STAF KEPATUHAN", "2", "0", "OPERASIONAL");
        user("dephead", "402", "KEPALA DIVISI KEPATUHAN", "3", "0", "OPERASIONAL");
        execMain(QStringLiteral("DELETE FROM %1.user_otorisasi WHERE `user` IN ('staff1', 'dephead')"));
        execMain(QStringLiteral("INSERT INTO %1.user_otorisasi (`user`, jenis) VALUES ('staff1', 'DTTOT'), ('dephead', 'DTTOT'), "
                                "('dephead', 'DTTOT2')"));
        for (const char* right : {"fr_MasterDataNasabahSLIK", "fr_InsertMasterDataNasabahSLIK", "fr_EditMasterDataNasabahSLIK",
                                  "fr_DeleteMasterDataNasabahSLIK", "fr_ViewMasterDataNasabahSLIK", "fr_VerifikasiDataNasabahSLIK",
                                  "fr_TransaksiBlackList", "fr_Informasi"})
            for (const char* who : {"cs1", "cs2"})
                exec(QStringLiteral("REPLACE INTO %1.trust VALUES (%2, %3)")
                         .arg(DbName, QuotedStr(QString::fromLatin1(who)), QuotedStr(QString::fromLatin1(right))));
    }

    void SetUp() override
    {
        clearCustomers();
        execMain(QStringLiteral("DELETE FROM %1.flg_otorisasi"));
        execMain(QStringLiteral("DELETE FROM %1.user_log"));
        execMain(QStringLiteral("DELETE FROM %1.wuxo_logbin"));
        for (const char* k : {"CEK_DTTOT", "CEK_NEGATIF_LIST", "CEK_BLACK_LIST", "CEK_JUDI_ONLINE", "CEK_NASABAH_TELP",
                              "VALIDASI_NASABAH"})
            setParam(QString::fromLatin1(k), QStringLiteral("YA"));
        setParam(QStringLiteral("CSS_VERIFIKASI_DATA"), QStringLiteral("MANUAL"));
        setParam(QStringLiteral("CSS_TEMPLATE_NASABAH_ID"), QStringLiteral("###.[999999]"));
        saved_ = {LoginUser, LoginUserId, LoginKodeKantor, LoginKodeCabang};
        savedDate_ = SystemDate;
        loginAs("cs1", "501");
        SystemDate = QDate(2024, 3, 11);
    }
    void TearDown() override
    {
        LoginUser = saved_[0];
        LoginUserId = saved_[1];
        LoginKodeKantor = saved_[2];
        LoginKodeCabang = saved_[3];
        SystemDate = savedDate_;
    }

    static void loginAs(const char* user, const char* id)
    {
        LoginUser = QString::fromLatin1(user);
        LoginUserId = QString::fromLatin1(id);
        LoginKodeKantor = QStringLiteral("001");
        LoginKodeCabang = QStringLiteral("001");
    }

    // Approves the release request on the form as the given authoriser,
    // answering from his workstation.
    static int approveRelease(QDialog& dialog, const char* authoriser, bool approve = true)
    {
        return custtest::AnswerReleaseRequest(dialog, authoriser, approve);
    }

    // Opens the browser from the menu and runs `steps` on it while it is shown.
    void withBrowser(const std::function<void(Tfr_MasterDataNasabahSLIK&)>& steps,
                     const QString& item = QStringLiteral("Mfr_MasterDataNasabahSLIK"))
    {
        answers.nextModal([&](QDialog& d) {
            auto& f = static_cast<Tfr_MasterDataNasabahSLIK&>(d);
            d.show();
            steps(f);
            return int(QDialog::Rejected);
        });
        RunMenuCommand(item, QStringLiteral("Data Master Nasabah SLIK"));
    }

    // Runs `steps` on a new customer's entry dialog, opened by the browser's
    // Insert; the dialog's result is what the steps return.
    void withEntry(const std::function<int(Tfr_EntryMasterDataNasabahIndividu&)>& steps)
    {
        withBrowser([&](Tfr_MasterDataNasabahSLIK& f) {
            answers.nextModal([&](QDialog& dlg) {
                auto& d = static_cast<Tfr_EntryMasterDataNasabahIndividu&>(dlg);
                dlg.show();
                return steps(d);
            });
            press(f, "bt_insert");
        });
    }

    // Runs `steps` on a new company's entry dialog, opened by the browser's
    // Insert on the corporate list; the dialog's result is what the steps
    // return.
    void withCorporateEntry(const std::function<int(Tfr_EntryMasterDataNasabahBadanUsaha&)>& steps)
    {
        withBrowser([&](Tfr_MasterDataNasabahSLIK& f) {
            press(f, "bt_debitur_perorangan");
            answers.nextModal([&](QDialog& dlg) {
                auto& d = static_cast<Tfr_EntryMasterDataNasabahBadanUsaha&>(dlg);
                dlg.show();
                return steps(d);
            });
            press(f, "bt_insert");
        });
    }

    // Adds an officer through the officer dialog of the corporate entry.
    void addOfficer(Tfr_EntryMasterDataNasabahBadanUsaha& d, const Officer& p = Officer())
    {
        answers.nextModal([p](QDialog& dlg) {
            auto& o = static_cast<Tfr_EntryDataPengurusBadanUsaha&>(dlg);
            dlg.show();
            fillOfficer(o, p);
            o.bt_save->click();
            return o.result();
        });
        press(d, "bt_insert_pengurus");
    }

    // Adds a child through the child dialog.
    void addChild(Tfr_EntryMasterDataNasabahIndividu& d, const QString& name, const QDate& born = QDate())
    {
        answers.nextModal([name, born](QDialog& c) {
            auto& child = static_cast<Tfr_EntryNasabahAnak&>(c);
            child.nama_anak->setText(name);
            if (born.isValid())
                child.tgl_lahir_anak->setDate(born);
            child.bt_save->click();
            return c.result();
        });
        press(d, "bt_insert_anak");
    }

    ztest::ScriptedAnswers answers;
    QStringList saved_;
    QDate savedDate_;
};

}  // namespace custtest
