#pragma once
// The plain rules of booking a shop-owner programme (LANTO) loan: the
// savings number drawn from its template, the choice of schedule engine,
// the made-up customer e-mail, and the values of the loan row.

#include "platform/money/Amount.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <array>

namespace partner::rules {

// A savings number template with the office, the Roman month, the year and
// the product filled in; `open` and `close` are the 0-based positions of
// the brackets around the running number ("[999999]"), -1 when missing.
struct SavingsTemplate {
    QString text;
    qsizetype open = -1;
    qsizetype close = -1;
    // A template without its bracketed run gives no running number.
    bool usable() const { return open >= 0 && close > open + 1; }
    // The text before the running number: what the highest number of the
    // template starts with.
    QString prefix() const { return usable() ? text.left(open) : QString(); }
    int width() const { return usable() ? int(close - open - 1) : 0; }
};
// An empty template is taken as "###.[999999]".
SavingsTemplate FillSavingsTemplate(const QString& numberTemplate, const QString& office, const QString& product,
                                    const QDate& businessDate);
// The number after `highest` (the highest savings number starting with the
// prefix; empty when there is none): its running part + 1, zero-padded to
// the bracket's width, in place of the bracketed run. A running part that
// is no number counts as 0. Empty when the template is not usable.
QString MakeSavingsNumber(const SavingsTemplate& t, const QString& highest);

// The reused savings account's alternative number: the partner agreement
// number, "-", the month and year of the business date ("mmyyyy").
QString ReusedSavingsAlternative(const QString& no_perjanjian, const QDate& businessDate);

// How the loan's schedule is built. With AKTIF_SKEMA_JT "YA" the extended
// engine; with the day-25 rule it takes the annual rate as given and
// nothing else, without it the programme product's rounding as well.
// Otherwise the base engine, as every collective booking does.
struct LantoScheduleChoice {
    bool extended = false;
    bool day25 = false;
    bool rateIsAnnuity = false;
    bool applyRounding = false;
    QString productCode;  // empty: no product's rounding
};
LantoScheduleChoice ChooseLantoSchedule(const QString& aktifSkemaJt, const QString& per25Products, const QString& product,
                                        const QString& loanType);

// The e-mail the customer record carries when the partner gives none: the
// name without blanks, lower case, at `domain`.
QString LantoEmail(const QString& name, const QString& domain);

// What the loan row is made of besides its numbers.
struct LantoLoanFacts {
    QString no_perjanjian;
    QString nasabah_id;
    QString penjamin_nama, penjamin_pekerjaan, id_penjamin, penjamin_alamat;
    Amount jml_pinjaman;
    Amount suku_bunga_per_tahun;
    int jml_angsuran = 0;
    Amount provisi_lanto, adm_lanto, notaril_lanto;
    QString nama_suami_atau_istri, ktp_alamat, no_identitas_suami_atau_istri, jenis_kelamin, tujuan_penggunaan_dana;
    QString kode_produk, type_kredit, type_kolek, satuan_waktu;
    std::array<QString, 6> kode_group;
    QString kode_so;
    QString kode_kantor, kode_integrasi;
    QString no_rekening, no_spk;
    QString norek_tabungan;
    QString userid;
    QString verifikasi;
    QDate tgl_realisasi, tgl_pengikatan, tgl_jatuh_tempo;
    int tgl_tagihan = 0;
};
// The loan row's columns and values, in order; amounts as Amount, dates as
// QDate, the rest as text or whole numbers.
QList<QPair<QString, QVariant>> LantoLoanRow(const LantoLoanFacts& f);

}  // namespace partner::rules
