#pragma once
// The savings account a programme borrower's loan is paid into and
// collected from: the number of a new one, drawn from the savings number
// template, and the statements that open it with its regulator row or
// that mark a reused one with the latest agreement.

#include <QString>
#include <QStringList>
#include <array>

namespace partner {

// The next savings number of the template for this office and savings
// product on the business date: one past the highest stored number with
// the template's prefix (replaced numbers left out). Empty when the
// template has no bracketed running number. Raises zdb::DbError.
QString DrawSavingsNumber(const QString& numberTemplate, const QString& kode_kantor, const QString& kode_produk);

// A new programme savings account as its rows record it.
struct ProgrammeSavings {
    QString verifikasi;
    QString no_rekening;
    QString kode_integrasi;
    QString kode_kantor;
    QString kode_produk;
    QString no_alternatif;
    QString nasabah_id;
    std::array<QString, 3> kode_group;
    QString lokasi_nasabah;  // the regulator row's region code
};
// The savings row, and the regulator row (any earlier one of that number
// deleted first), opened on the business date.
QStringList NewSavingsStatements(const ProgrammeSavings& s);
// A reused account carries the agreement it now serves.
QString ReusedSavingsStatement(const QString& no_rekening, const QString& no_alternatif);

// Why a booking run cannot start: an empty product, office or integration
// code, or savings product (its setting named), would book loans and
// savings accounts without their numbers. Empty when it can.
QString BookingRunRefusal(const QString& kode_produk, const QString& kode_kantor, const QString& kode_integrasi,
                          const QString& produkTab, const QString& produkTabKey);

}  // namespace partner
