#pragma once
// The writers of the PEP list (daftar_pep): a person entered, changed or
// deleted with the screen's activity line in one transaction, and an
// import that appends a file's rows in multi-row statements in one
// transaction. Values reach SQL only through the connection's quoting.

#include "regulatory/WatchLists.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace regulatory {

// One person as the entry dialog or a file row gives it. Texts as typed;
// `status` is the position of the chosen status (0 "Aktif", 1 "Tidak
// Aktif", -1 none chosen, which lists as "Tidak Aktif").
struct PepRow {
    QString nama, tempat_lahir;
    QString tgl_lahir;  // 'yyyy-mm-dd', or blank
    QString usia, agama, alamat, email, no_anggota, jabtan, komisi, fraksi, dapil;
    QString periode_awal, periode_akhir;  // years, or blank
    QString wilayah_anggota;
    QString status;  // a number as text; blank: none
};

// The new pep_id; nullopt when not saved (the reason was shown).
std::optional<qint64> InsertPep(const PepRow& row);
bool UpdatePep(qint64 pepId, const PepRow& row);
bool DeletePep(qint64 pepId, const QString& logLine);
// The rows of a file appended with new ids (the list is never emptied).
ImportOutcome AppendPeps(const std::vector<PepRow>& rows, const QString& logLine, const ImportProgress& progress = {});

// A file row by map position: position 1 is not stored; 2 to 16 feed nama
// .. status (a date as 'yyyy-mm-dd' from month/day/year text). A refusal
// names the sheet row.
struct PepImport {
    std::vector<PepRow> rows;
    std::optional<QString> refusal;
};
PepImport PepsFromRows(const QVector<QStringList>& rows, int firstDataRow);

}  // namespace regulatory
