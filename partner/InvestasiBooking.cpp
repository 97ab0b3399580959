/*
 * Adds the investment programme's own steps to the general applicant booking: its fixed and
 * configured codes, a month stamp on the agreement number, and a savings account for the loan.
 * prepare() runs the base class first, then finds or numbers the savings account, and sets the
 * loan's region at the end. savingsStatements() turns that state into SQL, and redrawNumbers()
 * replaces numbers that were stored by someone else in the meantime.
 */
#include "partner/InvestasiBooking.h"
#include "partner/BookingSql.h"
#include "partner/ProgrammeSavings.h"

#include "core/NumberTemplates.h"
#include "core/ParamTable.h"
#include "core/WuxosoftVAR.h"

namespace partner {

using namespace booking;

QString InvestasiMonthStamp(const QDate& businessDate)
{
    // March 2031 gives "-032031". Capital MM is the month in Qt's format; small mm would give
    // minutes.
    return u'-' + businessDate.toString(QStringLiteral("MMyyyy"));
}

InvestasiBooking::InvestasiBooking(const BookingBatch& batch, const InvestasiSavings& savings, const ApplicantValues& row)
    : ApplicantBooking(batch, row), savings_(savings)
{
}

// Compares with the stamped number, so it has to use the same stamp that readCodes() hands over as
// agreementSuffix. If the two differed, a loan booked earlier in the month would not be
// recognised.
bool InvestasiBooking::alreadyBooked() const
{
    return lookup(QStringLiteral("SELECT COUNT(*) FROM %1.data_yib WHERE channelid = :channelid AND agreementno = :agreementno")
                      .arg(DbName),
                  {{QStringLiteral("channelid"), text("channelid")},
                   {QStringLiteral("agreementno"), text("agreementno") + InvestasiMonthStamp(SystemDate)}})
        != u"0";
}

BookingCodes InvestasiBooking::readCodes() const
{
    BookingCodes c;
    c.agreementSuffix = InvestasiMonthStamp(SystemDate);
    c.nasabahGroup2 = QStringLiteral("001");
    c.nasabahGroup3 = GetParam(QStringLiteral("NS_KODE_GROUP3_DUF"), QStringLiteral("000"));
    // The seven entries go by position. Groups 1, 2, 3 and 6 can be set by the bank, 4 and 7 are
    // fixed, and the fifth is left empty but must keep its place.
    c.kodeGroup = {GetParam(QStringLiteral("KR_KODE_GROUP1_DUF"), QStringLiteral("01")),
                   GetParam(QStringLiteral("KR_KODE_GROUP2_DUF"), QStringLiteral("001")),
                   GetParam(QStringLiteral("KR_KODE_GROUP3_DUF"), QStringLiteral("004")),
                   QStringLiteral("11"),
                   QString(),
                   GetParam(QStringLiteral("KR_KODE_GROUP6_DUF"), QStringLiteral("0.001")),
                   QStringLiteral("003")};
    c.kodeChanelling = QStringLiteral("000");
    c.verifikasi = QStringLiteral("1");
    c.flgAnnuitas = QStringLiteral("0");
    // The loan's region is read after the savings account is settled (see
    // prepare()).
    // The bank's own regulator institution code is installation data: until
    // the bank sets it, the code of no institution.
    c.sumberDana = GetParam(QStringLiteral("KR_KODE_SUMBER_DANA_DUF"), QStringLiteral("000000"));
    c.slikJenisKredit = QStringLiteral("P99");
    c.slikKategoriDebitur = QStringLiteral("NU");
    c.slikJenisPenggunaan = QStringLiteral("2");
    c.slikProgramPemerintah = QStringLiteral("10");
    c.sektorEkonomi = QStringLiteral("661009");
    c.apoloJenis = QStringLiteral("02");
    c.apoloJenisPenggunaan = QStringLiteral("20");
    c.apoloSumberDanaPelunasan = QStringLiteral("10");
    c.custody = false;
    // The programme's schedules always come from the extended engine, the
    // instalment rounded by the bank's rounding settings, the split rate
    // derived from the instalment.
    c.alwaysExtended = true;
    c.rateIsAnnuity = false;
    c.restructureProduct = GetParam(QStringLiteral("KRE_KODE_PRODUK_RESTRUKTUR"), QStringLiteral("53")).trimmed();
    return c;
}

QString InvestasiBooking::prepare()
{
    // The base class goes first because it settles the customer: newCustomer() and nasabah_id()
    // are needed for the account search below.
    if (const QString refusal = ApplicantBooking::prepare(); !refusal.isEmpty())
        return refusal;
    // An existing customer keeps his active programme account; a new one
    // gets a new account.
    no_rekening_tab_.clear();
    // If the customer has several matching accounts, the one with the lowest number is taken, so
    // the choice is the same on every run.
    if (!newCustomer())
        no_rekening_tab_ = lookup(QStringLiteral("SELECT no_rekening FROM %1.tabung WHERE nasabah_id = :id AND status IN (1, 2) AND "
                                                 "kode_produk = :produk ORDER BY no_rekening LIMIT 1")
                                      .arg(DbName),
                                  {{QStringLiteral("id"), nasabah_id()},
                                   {QStringLiteral("produk"), GetParam(QStringLiteral("KRE_PRODUK_TAB_DUF"), QStringLiteral("09")).trimmed()}});
    // Decided before a number is drawn. Afterwards no_rekening_tab_ is filled in both cases and no
    // longer tells a reused account from a new one.
    newSavings_ = no_rekening_tab_.isEmpty();
    if (newSavings_) {
        // With the setting at YA the account's integration code is simply its product code; with
        // another value the programme's own integration code is used.
        integrasiTab_ = GetParam(QStringLiteral("TAB_KODE_INTEGRASI_KODE_PRODUK"), QStringLiteral("YA")) == u"YA"
            ? savings_.kode_produk
            : savings_.kode_integrasi;
        savingsTemplate_ = GetParam(QStringLiteral("TAB_TEMPLATE_NO_REKENING"), QString());
        static const char* const tabDefaults[3] = {"01", "03", "00"};
        for (int i = 0; i < 3; ++i)
            tabGroup_[size_t(i)] = GetParam(QStringLiteral("TAB_KODE_GROUP%1_DUF").arg(i + 1), QString::fromLatin1(tabDefaults[i]));
        savingsDati_ = GetParam(QStringLiteral("KR_KODE_DATI_DUF"), QStringLiteral("6291"));
        drawSavingsNumber();
        // A template that yields no number stops the applicant here, before a script is built with
        // an empty account number.
        if (no_rekening_tab_.isEmpty())
            return QStringLiteral("Template No. Rekening Tabungan tidak punya nomor urut");
    }
    setLoanRegion(GetParam(QStringLiteral("KR_KODE_DATI_DUF"), QStringLiteral("0102")));
    return QString();
}

void InvestasiBooking::drawSavingsNumber()
{
    no_rekening_tab_ = DrawSavingsNumber(savingsTemplate_, batch().kode_kantor, savings_.kode_produk);
}

bool InvestasiBooking::redrawNumbers()
{
    // Called outside the condition below, so the base class checks its numbers even when the
    // savings number is the one that clashes.
    bool redrawn = ApplicantBooking::redrawNumbers();
    // Only a new account is checked. A reused one is in tabung by nature and would look like a
    // clash each time.
    if (newSavings_
        && lookup(QStringLiteral("SELECT COUNT(*) FROM %1.tabung WHERE no_rekening = :v").arg(DbName),
                  {{QStringLiteral("v"), no_rekening_tab_}})
            != u"0") {
        // The run keeps the highest stored numbers in memory. They must be dropped first, or the
        // next draw would start from the same outdated number.
        NumberRunScope::forgetStored();
        drawSavingsNumber();
        redrawn = true;
    }
    return redrawn;
}

QStringList InvestasiBooking::savingsStatements() const
{
    const QString alternatif = text("orederid") + codes().agreementSuffix;
    // A reused account needs one statement, which is given the new order reference; a new one is
    // opened with the values collected in prepare().
    if (!newSavings_)
        return {ReusedSavingsStatement(no_rekening_tab_, alternatif)};
    // The leading "1" is the same verification flag that readCodes() gives the loan.
    return NewSavingsStatements({QStringLiteral("1"), no_rekening_tab_, integrasiTab_, batch().kode_kantor, savings_.kode_produk,
                                 alternatif, nasabah_id(), tabGroup_, savingsDati_});
}

}  // namespace partner
