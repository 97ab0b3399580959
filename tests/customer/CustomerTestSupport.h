#pragma once
// What the customer tests share: statements on the test schema, settings,
// a small set of regions and codes, and customers written straight into
// the tables.

#include "core/DataModule.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "security/AuthorisationRequest.h"
#include "security/OtorisasiCetak.h"
#include "tests/security/SecurityFixture.h"
#include "tests/support/TestDb.h"

#include <QString>
#include <gtest/gtest.h>

namespace custtest {

inline void exec(const QString& sql) { ztest::testDb().exec(sql); }
inline QString value(const QString& sql) { return ztest::testDb().value(sql); }
// "%1" in the text is the main schema.
inline void execMain(const QString& sql) { exec(QString(sql).arg(DbName)); }
inline QString valueMain(const QString& sql) { return value(QString(sql).arg(DbName)); }

inline void setParam(const QString& key, const QString& v)
{
    exec(QStringLiteral("REPLACE INTO %1.parameter (id, `value`) VALUES (%2, %3)").arg(DbName, QuotedStr(key), QuotedStr(v)));
}

// Empties the customer tables and the watch lists.
inline void clearCustomers()
{
    for (const char* t : {"nasabah", "nasabah_alamat", "nasabah_anak", "nasabah_waris", "nasabah_cdd_edd", "nasabah_image",
                          "apolo_f0005_nasabah", "nasabah_history", "dttot_individu", "dttot_alias", "daftar_negatiflist",
                          "daftar_blacklist", "dttot_judi_online", "sys_nomor_template", "daftar_dblock", "tabung", "deposito",
                          "kredit", "nasabah_laporan_keuangan", "nasabah_pengurus_pemilik"})
        exec(QStringLiteral("DELETE FROM %1.%2").arg(DbName, QString::fromLatin1(t)));
}

// A customer row with the columns the checks look at.
inline void addCustomer(const QString& id, const QString& name, const QString& noId = QString(), const QString& telpon = QString(),
                        const QString& hp = QString(), const QString& jenis = QStringLiteral("0"),
                        const QString& verifikasi = QStringLiteral("0"))
{
    exec(QStringLiteral("INSERT INTO %1.nasabah (nasabah_id, nama_nasabah, no_id, telpon, hp, jenis_debitur, verifikasi, "
                        "tgl_register, kode_kantor) VALUES (%2, %3, %4, %5, %6, %7, %8, CURDATE(), '001')")
             .arg(DbName, QuotedStr(id), QuotedStr(name), QuotedStr(noId), QuotedStr(telpon), QuotedStr(hp), QuotedStr(jenis),
                  QuotedStr(verifikasi)));
}

// Provinces, regencies, districts and villages of two regencies, and the
// office's regency code.
inline void loadRegions()
{
    exec(QStringLiteral("REPLACE INTO %1.app_provinsi (id_provinsi, nama_provinsi, flag_aktif, kode_provinsi) VALUES "
                        "('32', 'JAWA BARAT', 1, '0100'), ('33', 'JAWA TENGAH', 1, '0900')").arg(DbName));
    exec(QStringLiteral("REPLACE INTO %1.app_kabupaten (id_kabupaten, id_provinsi, nama_kabupaten, flag_aktif, sandi_dati2) VALUES "
                        "('3273', '32', 'KOTA BANDUNG', 1, '0191'), ('3204', '32', 'KAB. BANDUNG', 1, '0102')").arg(DbName));
    exec(QStringLiteral("REPLACE INTO %1.app_kecamatan (id_kecamatan, id_provinsi, id_kabupaten, nama_kecamatan, flag_aktif) VALUES "
                        "('327301', '32', '3273', 'SUKASARI', 1)").arg(DbName));
    exec(QStringLiteral("REPLACE INTO %1.app_kelurahan (id_kelurahan, id_provinsi, id_kabupaten, id_kecamatan, nama_kelurahan, "
                        "flag_aktif, kode_pos) VALUES ('3273011001', '32', '3273', '327301', 'GEGERKALONG', 1, '40153')").arg(DbName));
    exec(QStringLiteral("UPDATE %1.app_kode_kantor SET sandi_kota_kab='0191' WHERE kode_kantor='001'").arg(DbName));
}

// Answers the watch-list release request on the form as the given
// authoriser, from his workstation.
inline int AnswerReleaseRequest(QDialog& dialog, const char* authoriser, bool approve = true)
{
    return sectest::answerFromAuthorisersWorkstation(dialog, authoriser, QStringLiteral("nama sama, orang berbeda"), CetakId,
                                                     approve);
}

}  // namespace custtest
