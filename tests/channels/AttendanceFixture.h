#pragma once
// The staff of a small bank as the mobile-attendance service and the
// attendance terminal see them: four employees in the user table (two of
// them named ANI, at offices 001 and 010), their device tokens, and a
// March of attendance days worked out by hand.

#include "tests/ledger/LedgerFixture.h"

#include <QDir>

namespace atttest {

using ledgertest::exec;
using ledgertest::value;
using ledgertest::loginAs;
using ledgertest::restoreSession;
using ledgertest::setParam;

struct Employee {
    const char* nik;
    const char* userId;
    const char* nama;
    const char* office;
};

inline const Employee kEmployees[] = {
    {"E000", "9000", "ANI", "010"},
    {"E001", "9001", "ANI", "001"},
    {"E002", "9002", "BUDI", "001"},
    {"E010", "9010", "CICI", "010"},
};

inline QString q(const QString& text) { return QuotedStr(text); }
inline QString q(const char* text) { return text ? QuotedStr(QString::fromLatin1(text)) : QStringLiteral("NULL"); }

// A day as the service writes it; a null scan pointer is SQL NULL, "" an
// empty scan.
struct Day {
    const char* nik;
    const char* tgl;
    const char* in;
    const char* out;
    const char* tipe = nullptr;
    const char* status = nullptr;
    const char* photoIn = nullptr;
};

inline void addDay(const Day& d)
{
    const Employee* e = nullptr;
    for (const Employee& x : kEmployees)
        if (QString::fromLatin1(x.nik) == QString::fromLatin1(d.nik))
            e = &x;
    exec(QStringLiteral("INSERT INTO %1.yux_report_periode (nik, nama, divisi_id, kd_cabang, tgl, jam_in, jam_out, "
                        "jam_in_scan, jam_out_scan, label_tipe_pengajuan, label_status_pengajuan, photo_jam_in_scan, "
                        "created_at) VALUES (%2, %3, 'OPS', %4, %5, '08:00:00', '17:00:00', %6, %7, %8, %9, %10, NOW())")
             .arg(DbName, q(d.nik), q(e->nama), q(e->office), q(d.tgl), q(d.in), q(d.out), q(d.tipe), q(d.status))
             .arg(q(d.photoIn)));
}

// March 2024 (and one February day) by hand; the comments give what the
// listing must compute.
inline const Day kDays[] = {
    {"E001", "2024-03-01", "08:10:00", "17:05:00"},                          // 00:10:00 late, not "Terlambat": Hadir Full
    {"E001", "2024-03-04", "08:20:00", "17:00:00"},                          // Terlambat dan Tidak Izin
    {"E001", "2024-03-05", "08:30:00", "17:00:00", "IZIN", "APPROVED"},      // Terlambat dan Izin
    {"E001", "2024-02-05", "08:40:00", "17:00:00"},                          // the matrix's day 5 of February
    {"E002", "2024-03-01", "07:55:00", "19:30:00", "LEMBUR", "APPROVED"},    // overtime 02:30:00
    {"E002", "2024-03-04", nullptr, nullptr},                                // Alfa
    {"E002", "2024-03-05", "", "16:00:00"},                                  // empty scan; leaves early: 01:00:00
    {"E002", "2024-03-06", "07:50:00", ""},                                  // Lupa Absen Pulang
    {"E002", "2024-03-07", nullptr, "17:10:00"},                             // Lupa Absen Pagi
    {"E010", "2024-03-01", "07:45:00", "16:00:00", "IZIN", "APPROVED"},      // Pulang Cepat dan Izin
    {"E000", "2024-03-06", "07:58:00", "17:01:00", nullptr, nullptr, "scan/E000/0306.jpg"},
};

inline void resetAttendance()
{
    for (const char* table : {"yux_report_periode", "yux_user_token", "nik_import2", "absensi_karyawan", "error_log"})
        exec(QStringLiteral("DELETE FROM %1.%2").arg(DbName, QString::fromLatin1(table)));
    for (const Employee& e : kEmployees) {
        exec(QStringLiteral("REPLACE INTO %1.`user` (`user`, user_id, nama, nik, password, `level`, user_code, group_menu, "
                            "kd_cabang, flg_block, tgl_expired) VALUES (%2, %3, %4, %5, '', '1', '1', 'STAFF', %6, 'N', "
                            "DATE_ADD(CURDATE(), INTERVAL 1 YEAR))")
                 .arg(DbName, q(QStringLiteral("u") + QString::fromLatin1(e.nik).toLower()), q(e.userId), q(e.nama), q(e.nik),
                      q(e.office)));
        exec(QStringLiteral("INSERT INTO %1.yux_user_token (user_id, token) VALUES (%2, %3)")
                 .arg(DbName, q(e.userId), q(QStringLiteral("tok-") + QString::fromLatin1(e.nik))));
    }
    for (const Day& d : kDays)
        addDay(d);
    // An administrator of the workstation (level 1).
    exec(QStringLiteral("REPLACE INTO %1.`user` (`user`, user_id, nama, nik, password, `level`, user_code, group_menu, kd_cabang, "
                        "flg_block, tgl_expired) VALUES ('admhr', '9100', 'ADMIN HR', '', '', '1', '1', 'IT', '001', 'N', "
                        "DATE_ADD(CURDATE(), INTERVAL 1 YEAR))")
             .arg(DbName));
}

}  // namespace atttest
