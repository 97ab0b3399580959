#pragma once
// A loan's row for the credit bureau (slik_kredit, one per loan): its
// figures at the SLIK reference date, the quality-class scale, the links
// between the SLIK and APOLO usage codes, and the row's statement. The
// three writers (a new loan's save, a change's save, the browser's SLIK
// editor) build the same statement; where they differ is named.

#include "platform/money/Amount.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

namespace loan::rules {

// The quality class on the SLIK scale, as the SLIK editor writes it:
// "2" is "3", "3" is "4", "4" is "5"; "1" (and no answer) is "1"; a class
// "5" of the server's scale stays "5".
QString SlikClassOnScale(const QString& kolek_bi);

// The entry of the SLIK page's collectability list that stands for macet
// (bad debt): "4", where the loaders put quality class 4.
bool SlikEntryIsMacet(const QString& entry);

// The APOLO usage code that a SLIK usage code picked on the SLIK page sets:
// "3" gives "39", any other code that code followed by "0".
QString ApoloUsageOfSlik(const QString& slikUsage);
// The SLIK usage code an APOLO usage code sets: its first character.
QString SlikUsageOfApolo(const QString& apoloUsage);

// The figures as the server's functions answer them (empty: no answer).
struct SlikRawFigures {
    QString perpanjangan, pencairan, denda, baki_debet, kolek, tunggakan_pokok, tunggakan_bunga, hari, frekuensi;
};
struct SlikFigures {
    QString perpanjangan = QStringLiteral("0");
    Amount pencairan, denda, baki_debet, tunggakan_pokok, tunggakan_bunga;
    QString kolek = QStringLiteral("1");
    int hari = 0;
    int frekuensi = 0;
};
// No answer is 0 (class "1"); days in arrears below 0 are 0. The SLIK
// editor (`editor`) also writes the class on the SLIK scale and negative
// arrears as 0; the entry form's saves write them as answered.
SlikFigures SlikFiguresOf(const SlikRawFigures& raw, bool editor);

// The row's values besides the figures.
struct SlikRowInput {
    QString no_rekening, cif;
    QString kode_sifat_kredit, kode_jenis_kredit, kode_skim;
    QDate tanggal_akad, tanggal_awal_kredit, tanggal_jatuh_tempo;
    // The start of the current term: the browser's F01 takes the latest
    // renewal's; invalid (the other writers) is the first disbursement.
    QDate tanggal_mulai;
    QString kode_kategori_debitur, kode_jenis_penggunaan, kode_orientasi_penggunaan, kode_sektor_ekonomi, kode_kab_kota;
    Amount nilai_proyek, plafon;
    QString kode_valuta, prosentase_suku_bunga;  // the rate as plain decimal text
    QString jenis_suku_bunga, kredit_program_pemerintah, takeover_dari, sumber_dana;
    QDate tanggal_macet;
    QString kode_sebab_macet;
    bool macetNull = false;  // the editor: a class other than macet writes null date and cause
    int frekuensi_restrukturisasi = 0;
    QDate tanggal_restrukturisasi_awal, tanggal_restrukturisasi_akhir;
    QString kode_cara_restrukturisasi;
    QString kode_kondisi;
    QDate tanggal_kondisi;
    QString keterangan;
    QString kode_kantor_cabang;
};

// The insert of the row, "ON DUPLICATE KEY UPDATE" of every column but
// no_rekening and operasi_data (a row keeps the operation of its first
// insert). `quote` quotes a text for the connection; a null date, and the
// restructuring dates and method when no method is given, and the
// condition date of condition "00", are written null. No ";" at the end.
QString SlikRowStatement(const QString& schema, const SlikRowInput& row, const SlikFigures& figures,
                         const std::function<QString(const QString&)>& quote);

}  // namespace loan::rules
