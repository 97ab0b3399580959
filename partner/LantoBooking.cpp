/*
 * Turns one waiting prospect of the partner schema into a customer, savings account, loan, bills,
 * regulator rows and custody rows in the bank's schema. prepare() does the reading and checking,
 * builds the schedule in memory and draws the numbers last; a text it returns is the reason for
 * refusing the loan. script() then only formats what prepare() left in the members, so prepare()
 * must have succeeded before it is called. When a number has been taken meanwhile, redrawNumbers()
 * draws new ones and the script has to be built again. ReadLantoSettings and LantoRunRefusal serve
 * the run as a whole, ahead of the single loans.
 */
#include "partner/LantoBooking.h"
#include "partner/BookingSql.h"

#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/NumberTemplates.h"
#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "loan/LoanSchedule.h"
#include "loan/rules/Schedule.h"
#include "partner/CollectiveBooking.h"
#include "partner/ProgrammeSavings.h"
#include "partner/rules/CollectiveLoanRules.h"
#include "platform/db/SqlQuery.h"

namespace partner {

using namespace booking;

// Reads the settings that are the same for each loan of the run. The product, office and
// integration codes and the dates are not set here, so the caller has to fill them in before the
// batch is used.
LantoBatch ReadLantoSettings()
{
    LantoBatch b;
    // Only the exact value MANUAL gives "0"; another value gives "1". The flag is written alike on
    // the customer, savings account, loan, bills and custody rows.
    b.verifikasi = GetParam(QStringLiteral("LANTO_VERIFIKASI_DATA"), QStringLiteral("MANUAL")) == u"MANUAL" ? QStringLiteral("0")
                                                                                                            : QStringLiteral("1");
    b.typeKolek = GetParam(QStringLiteral("KRE_TYPE_KOLEK_LANTO"), QStringLiteral("002"));
    b.satuanWaktu = GetParam(QStringLiteral("KRE_SATUAN_WAKTU_LANTO"), QStringLiteral("B"));
    b.integrasiTab = GetParam(QStringLiteral("KRE_INTEGRASI_TAB_LANTO"), QStringLiteral("12")).trimmed();
    b.produkTab = GetParam(QStringLiteral("KRE_PRODUK_TAB_LANTO"), QStringLiteral("12")).trimmed();
    b.integrasiIsProduk = GetParam(QStringLiteral("TAB_KODE_INTEGRASI_KODE_PRODUK"), QStringLiteral("YA")) == u"YA";
    static const char* const groupDefaults[6] = {"021", "42", "17", "01", "00.903026", "0.001"};
    // The index starts at 0 and the setting names at 1: i = 0 reads KRE_KODE_GROUP1_LANTO with the
    // default "021", i = 5 reads KRE_KODE_GROUP6_LANTO with "0.001".
    for (int i = 0; i < 6; ++i)
        b.kodeGroup[size_t(i)] =
            GetParam(QStringLiteral("KRE_KODE_GROUP%1_LANTO").arg(i + 1), QString::fromLatin1(groupDefaults[i]));
    b.kodeSo = GetParam(QStringLiteral("KRE_KODE_SO_LANTO"), QStringLiteral("000"));
    // The bank's own regulator institution code is installation data: the
    // default is the code of the bank's first office until the bank sets it.
    b.sandiBank = GetParam(QStringLiteral("SANDI_BANK_KANTOR_LANTO"), QStringLiteral("000000"));
    static const char* const tabDefaults[3] = {"01", "03", "00"};
    for (int i = 0; i < 3; ++i)
        b.tabGroup[size_t(i)] = GetParam(QStringLiteral("TAB_KODE_GROUP%1_LANTO").arg(i + 1), QString::fromLatin1(tabDefaults[i]));
    // May be empty. A loan that needs a new savings account is refused in prepare() if no number
    // can be drawn from the template.
    b.savingsTemplate = GetParam(QStringLiteral("TAB_TEMPLATE_NO_REKENING"), QString());
    // A reserved top-level domain: a made-up address never reaches anybody.
    b.emailDomain = GetParam(QStringLiteral("LANTO_DOMAIN_EMAIL_NASABAH"), QStringLiteral("nasabah.invalid"));
    return b;
}

// An empty result lets the run start. It checks the loan codes and the savings product together,
// since one booking writes both kinds of account.
QString LantoRunRefusal(const LantoBatch& batch)
{
    return BookingRunRefusal(batch.kode_produk, batch.kode_kantor, batch.kode_integrasi, batch.produkTab,
                             QStringLiteral("KRE_PRODUK_TAB_LANTO"));
}

LantoBooking::LantoBooking(const LantoBatch& batch, const LantoProspect& prospect) : batch_(batch), prospect_(prospect) {}

// Reads from the borrower row that prepare() loaded. NULL comes back as empty text and blanks are
// cut off, so an identity number made only of blanks counts as missing.
QString LantoBooking::partnerText(const char* column) const
{
    return partner_.value(QString::fromLatin1(column)).toString().trimmed();
}

// The steps build on each other: borrower and loan are read first, then the customer and savings
// account are settled, then terms, loan type and schedule are worked out, and only then are
// numbers drawn. It writes no booking row itself; that is left to script().
QString LantoBooking::prepare()
{
    const QString p = DbPartnerSe;
    const QString c = DbName;
    // No separate check for a missing borrower is needed: without a row the identity number is
    // empty, and the loan is refused just below.
    partner_ = firstRow(QStringLiteral("SELECT * FROM %1.nasabah WHERE nasabah_id = :id").arg(p),
                        {{QStringLiteral("id"), prospect_.nasabah_id}});
    no_id_ = partnerText("no_id");
    identityMissing_ = no_id_.isEmpty();
    if (identityMissing_)
        return QStringLiteral("No. Identitas kosong");
    loan_ = firstRow(QStringLiteral("SELECT * FROM %1.kredit WHERE no_perjanjian = :no").arg(p),
                     {{QStringLiteral("no"), prospect_.no_perjanjian}});
    if (loan_.isEmpty())
        return QStringLiteral("Data kredit partner tidak ada");

    // The customer: an identity number the bank knows books the loan on
    // that customer, unchanged.
    nasabah_id_ = lookup(QStringLiteral("SELECT nasabah_id FROM %1.nasabah WHERE no_id = :no_id ORDER BY nasabah_id LIMIT 1").arg(c),
                         {{QStringLiteral("no_id"), no_id_}});
    // Recorded now, because drawNumbers() later fills nasabah_id_ for a new customer too. The flag
    // decides whether a customer number is drawn and whether customer rows are inserted.
    newCustomer_ = nasabah_id_.isEmpty();
    // Filled only for a customer the bank already had; regulatorStatements() passes it on, empty
    // for a new one.
    existingNoId_ = newCustomer_ ? QString() : no_id_;
    no_rekening_tab_.clear();
    if (newCustomer_) {
        // Ends in AND on purpose: each of the two helpers below adds its own name condition to
        // this shared join.
        const QString join = QStringLiteral("FROM %1.app_kelurahan akel INNER JOIN %1.app_kecamatan akec ON akec.id_kecamatan = "
                                            "akel.id_kecamatan WHERE akel.kode_pos = :pos AND ")
                                 .arg(c);
        // Postcode and name must both match, because one postcode can cover several districts and
        // a name can occur under several postcodes. When nothing matches, the empty result goes
        // through orZero.
        auto district = [&](const char* pos, const char* kec) {
            return orZero(lookup(QStringLiteral("SELECT akel.id_kecamatan ") + join + QStringLiteral("akec.nama_kecamatan LIKE :n LIMIT 1"),
                                 {{QStringLiteral("pos"), partnerText(pos)}, {QStringLiteral("n"), containing(partnerText(kec))}}));
        };
        auto village = [&](const char* pos, const char* desa) {
            return orZero(lookup(QStringLiteral("SELECT akel.id_kelurahan ") + join + QStringLiteral("akel.nama_kelurahan LIKE :n LIMIT 1"),
                                 {{QStringLiteral("pos"), partnerText(pos)}, {QStringLiteral("n"), containing(partnerText(desa))}}));
        };
        ktpKecamatan_ = district("ktp_kodepos", "ktp_kecamatan");
        ktpKelurahan_ = village("ktp_kodepos", "ktp_desa");
        suratKecamatan_ = district("surat_kodepos", "surat_kecamatan");
        suratKelurahan_ = village("surat_kodepos", "surat_desa");
        // The region code comes from the regency of the mailing address. It is later written to
        // the customer row, to all three address blocks and to a new savings account.
        dati2_ = orZero(lookup(QStringLiteral("SELECT sandi_dati2 FROM %1.app_kabupaten WHERE id_kabupaten = :id LIMIT 1").arg(c),
                               {{QStringLiteral("id"), partnerText("surat_id_kabupaten")}}));
    } else {
        // A reused customer's savings row gets the district code of its
        // own mailing address.
        dati2_ = orZero(lookup(QStringLiteral("SELECT COALESCE(k.sandi_dati2, a.surat_kota_kab) FROM %1.nasabah_alamat a LEFT JOIN "
                                              "%1.app_kabupaten k ON k.id_kabupaten = a.surat_id_kabupaten WHERE a.nasabah_id = :id "
                                              "LIMIT 1")
                                   .arg(c),
                               {{QStringLiteral("id"), nasabah_id_}}));
        no_rekening_tab_ = lookup(QStringLiteral("SELECT no_rekening FROM %1.tabung WHERE status IN (1, 2) AND kode_produk = :produk "
                                                 "AND nasabah_id = :id ORDER BY no_rekening LIMIT 1")
                                      .arg(c),
                                  {{QStringLiteral("produk"), batch_.integrasiTab}, {QStringLiteral("id"), nasabah_id_}});
    }
    // For a new customer this is always true, because the account number was cleared above and
    // only an existing customer is searched for. It must be set before drawNumbers() fills the
    // number.
    newSavings_ = no_rekening_tab_.isEmpty();

    // The loan's terms: realised on the run's date, due on the day of the
    // partner's maturity date.
    realisasi_ = batch_.tgl_transaksi;
    const QDate partnerDue = loan_.value(QStringLiteral("tgl_jatuh_tempo")).toDate();
    // Only the day of the partner's maturity date is used. If that is the 17th and the run's date
    // is the 5th, billing falls on day 17; without a valid partner date it falls on day 5.
    dueDay_ = partnerDue.isValid() ? partnerDue.day() : realisasi_.day();
    // A missing or unreadable count becomes 0 here and is left to LoanTermsRefusal to judge,
    // together with the principal.
    instalments_ = loan_.value(QStringLiteral("jml_angsuran")).toInt();
    // Principal and rate are converted from text rather than through a floating-point number,
    // which could not hold each decimal amount exactly.
    plafond_ = Amount::fromText(loan_.value(QStringLiteral("jml_pinjaman")).toString());
    rate_ = Amount::fromText(loan_.value(QStringLiteral("suku_bunga_per_tahun")).toString());
    if (const QString refusal = LoanTermsRefusal(instalments_, plafond_); !refusal.isEmpty())
        return refusal;
    // The maturity date is worked out from the realisation date and the number of instalments, so
    // it can differ from the partner's own date.
    jatuhTempo_ = rules::MaturityDate(realisasi_, instalments_, 0, false);
    // Besides returning a refusal, this call fills typeKredit_, which the choice of schedule, the
    // schedule input and the loan row all need. It therefore has to stand before them.
    if (const QString refusal = ProductLoanType(batch_.kode_produk, typeKredit_); !refusal.isEmpty())
        return refusal;

    // The schedule, built in memory: its bills go into the loan's own
    // transaction, so a loan is never stored without them.
    loan::rules::ScheduleSettings settings;
    QString error;
    if (!loan::ReadScheduleSettings(settings, error))
        return error;
    // Settings, product and loan type together decide which engine runs and whether it works with
    // the day-25 scheme, an annuity rate and rounding. The answers are copied into the input
    // below, and choice.extended picks the engine.
    const rules::LantoScheduleChoice choice =
        rules::ChooseLantoSchedule(GetParam(QStringLiteral("AKTIF_SKEMA_JT"), QStringLiteral("TIDAK")),
                                   GetParam(QStringLiteral("KODE_PRODUK_PER25"), QStringLiteral("04")), batch_.kode_produk, typeKredit_);
    loan::rules::ScheduleInput in;
    in.InstalmentCount = instalments_;
    // Bills follow dueDay_, not the day of the run, while the disbursement date given below is the
    // run's date.
    in.BillingDay = dueDay_;
    in.Principal = plafond_;
    in.AnnualRate = rate_;
    in.TypeCode = typeKredit_;
    in.TermUnit = batch_.satuanWaktu;
    in.DisbursementDate = realisasi_;
    in.Day25Scheme = choice.day25;
    in.RateIsAnnuity = choice.rateIsAnnuity;
    in.ApplyRounding = choice.applyRounding;
    in.ProductCode = choice.productCode;
    const loan::rules::ScheduleResult schedule =
        choice.extended ? loan::rules::BuildLoanScheduleEx(in, settings) : loan::rules::BuildLoanSchedule(in, settings);
    // A failed schedule and an empty one are both refused, so billStatement() always has rows to
    // write for a prepared loan.
    if (!schedule.ok())
        return schedule.error;
    if (schedule.rows.empty())
        return QStringLiteral("Jadwal angsuran kosong");
    // Emptied first, so that a repeated prepare() does not add a second schedule behind the first.
    bills_.clear();
    for (const auto& r : schedule.rows)
        bills_.push_back({r.tgl_trans, r.angsuran_ke, r.angsuran_pokok, r.angsuran_bunga, r.adm});

    // Two branch codes are kept: that of the office the loan is booked in and that of the office
    // the user is logged in to. The regulator rows get both, the slik_agunan row only the second.
    sandiCabangKantor_ = LookupText(c + QStringLiteral(".app_kode_kantor"), QStringLiteral("kode_kantor"), batch_.kode_kantor,
                                    QStringLiteral("sandi_cabang"));
    sandiCabangLogin_ = LookupText(c + QStringLiteral(".app_kode_kantor"), QStringLiteral("kode_kantor"), LoginKodeKantor,
                                   QStringLiteral("sandi_cabang"));
    // Drawn as late as possible: a loan refused for its identity, terms or schedule has not asked
    // for a number. Only the check on the savings number has to follow, since it depends on the
    // draw.
    drawNumbers();
    if (newSavings_ && no_rekening_tab_.isEmpty())
        return QStringLiteral("Template No. Rekening Tabungan tidak punya nomor urut");
    return QString();
}

// Draws customer and savings numbers only when new rows are to be inserted; for an existing
// customer or account the number found in prepare() must stay. Loan, contract and custody numbers
// are drawn each time, because those rows are always new.
void LantoBooking::drawNumbers()
{
    const QString office = batch_.kode_kantor;
    const QString product = batch_.kode_produk;
    if (newCustomer_)
        nasabah_id_ = NextNumberFromTemplate(QStringLiteral("nasabah"), QStringLiteral("nasabah_id"),
                                             QStringLiteral("CSS_TEMPLATE_NASABAH_ID"), SystemDate, QString(), QString());
    if (newSavings_) {
        no_rekening_tab_ = DrawSavingsNumber(batch_.savingsTemplate, office, batch_.produkTab);
    }
    // Loan and contract number come from one draw and belong to the realisation date, whereas the
    // customer number above is drawn for the system date.
    const LoanNumbers loan = DrawLoanNumbers(office, product, realisasi_);
    no_rekening_ = loan.no_rekening;
    no_spk_ = loan.no_spk;
    const CustodyNumbers custody = DrawCustodyNumbers(office, QStringLiteral("BPKB"));
    nomor_jaminan_ = custody.nomor_jaminan;
    agunan_id_ = custody.agunan_id;
}

// Tells whether a failed save can be repeated with other numbers. After true, earlier script text
// still holds the old numbers and script() must be called again.
bool LantoBooking::redrawNumbers()
{
    // Reused customers and accounts are left out, because their numbers are stored already and
    // would be reported as taken. One clash is enough; the remaining lookups are then skipped.
    const bool clash = (newCustomer_ && NumberTaken("nasabah", "nasabah_id", nasabah_id_))
        || (newSavings_ && NumberTaken("tabung", "no_rekening", no_rekening_tab_)) || NumberTaken("kredit", "no_rekening", no_rekening_)
        || NumberTaken("jaminan_header", "no_reff", nomor_jaminan_) || NumberTaken("jaminan_dokument", "agunan_id", agunan_id_);
    // When none of the numbers is taken, the failure had another cause, and new numbers would not
    // cure it.
    if (!clash)
        return false;
    // The whole set is drawn again, not just the number that clashed, under the same rules for new
    // and reused rows as the first time.
    drawNumbers();
    return true;
}

// Builds text only and changes no member, so it can be called again after redrawNumbers() and then
// carries the new numbers throughout.
QStringList LantoBooking::script() const
{
    QStringList s;
    // The prospect first: locked, and still waiting, or nothing is booked.
    s << QStringLiteral("CALL %1.sp_lanto_ambil_prospek(%2, 4);").arg(DbName).arg(prospect_.prospek_id);
    s << customerStatements();
    s << savingsStatements();
    // Must come before the custody statements: their last part updates the kredit row by its
    // account number and would find nothing if the loan were not inserted yet.
    s << loanStatements();
    s << billStatement();
    s << regulatorStatements();
    s << custodyStatements();
    return s;
}

// For a new customer it yields the customer row, the address row and the due diligence row. The
// two updates of the partner schema at the end are written in either case, so the partner also
// learns the number of a customer the bank already had.
QStringList LantoBooking::customerStatements() const
{
    const QString p = DbPartnerSe;
    const QString id = T(nasabah_id_);
    const QString partnerId = T(prospect_.nasabah_id);
    QStringList s;
    if (newCustomer_) {
        const QString name = partnerText("nama_nasabah");
        // Most values are selected straight from the partner's row, so the statement inserts
        // nothing if that row is gone. IFNULL turns missing text into '', while the dates stay
        // NULL. The name also serves for the office, institution and workplace: a borrower MAJU
        // gets "TOKO MAJU" in all three. The arguments are put in by one call, so a percent sign
        // inside a name or address is not taken for a placeholder.
        s << QStringLiteral(
                 "INSERT INTO %1.nasabah (nasabah_id, kode_kantor, verifikasi, tgl_register, gelar1, gelar2, nama_nasabah, nama_alias, "
                 "nama_nasabah_sid, jenis_kelamin, tempatlahir, tgllahir, jenis_id, no_id, flag_masa_berlaku, masa_berlaku_ktp, "
                 "kode_agama, status_marital, nama_ibu_kandung, alamat, alamat2, desa, kecamatan, kota_kab, propinsi, kodepos, "
                 "kode_area, telpon, telpon_kantor, hp, kode_group1, kode_group2, kode_group3, flag_backlist, ket_backlist, ket_warning, "
                 "nama_kantor, nama_instansi, tempat_bekerja, email, email_kantor, keterangan, tujuan_pembukaan_rekening_tab, "
                 "penghasilan_utama, kode_sumber_penghasilan, kode_pemasukan_per_bulan, kode_frek_pemasukan_per_bulan, "
                 "kode_pengeluaran_per_bulan, kode_frek_pengeluaran_per_bulan, kode_sumber_dana_untuk_setoran, tujuan_penggunaan_dana, "
                 "no_rek_bank, din, negara_domisili, langgar_bmpk, lampaui_bmpk, jenis_debitur, no_paspor, ket_status, npwp, "
                 "status_gelar, no_kk, nama_suami_atau_istri, tgl_lahir_suami_atau_istri, tgl_pernikahan_suami_atau_istri, hobi, "
                 "userid, no_identitas_suami_atau_istri, jumlah_tanggungan, janji_pisah_harta, slik_kode_gelar, slik_kode_pekerjaan, "
                 "slik_kode_hub_ljk, slik_kode_gol_debitur, slik_kode_bidang_usaha) "
                 "SELECT %2, %3, %4, %5, '', '', IFNULL(ns.nama_nasabah, ''), IFNULL(ns.nama_nasabah, ''), IFNULL(ns.nama_nasabah, ''), IFNULL(ns.jenis_kelamin, ''), IFNULL(ns.tempatlahir, ''), "
                 "ns.tgllahir, IFNULL(ns.jenis_id, ''), IFNULL(ns.no_id, ''), 0, NULL, IFNULL(ns.kode_agama, ''), IFNULL(ns.status_marital, ''), IFNULL(ns.nama_ibu_kandung, ''), IFNULL(ns.ktp_alamat, ''), "
                 "IFNULL(ns.ktp_alamat, ''), IFNULL(ns.ktp_desa, ''), IFNULL(ns.ktp_kecamatan, ''), %6, IFNULL(ns.ktp_nama_provinsi, ''), IFNULL(ns.ktp_kodepos, ''), '', IFNULL(ns.ktp_telpon, ''), "
                 "IFNULL(ns.ktp_telpon, ''), IFNULL(ns.ktp_hp, ''), IFNULL(ns.kode_group1, ''), IFNULL(ns.kode_group2, ''), IFNULL(ns.kode_group3, ''), 0, '', '', %9, %9, %9, %10, %10, "
                 "IFNULL(ns.keterangan, ''), IFNULL(ns.tujuan_pembukaan_rekening_tab, ''), IFNULL(ns.penghasilan_utama, 0), IFNULL(ns.kode_sumber_penghasilan, ''), "
                 "IFNULL(ns.kode_pemasukan_per_bulan, ''), IFNULL(ns.kode_frek_pemasukan_per_bulan, ''), IFNULL(ns.kode_pengeluaran_per_bulan, ''), "
                 "IFNULL(ns.kode_frek_pengeluaran_per_bulan, ''), IFNULL(ns.kode_sumber_dana_untuk_setoran, ''), IFNULL(ns.tujuan_penggunaan_dana, ''), '', '', 'ID', "
                 "'T', 'T', 0, '', '', IFNULL(ns.npwp, ''), IFNULL(ns.status_gelar, ''), IFNULL(ns.no_kk, ''), IFNULL(ns.nama_suami_atau_istri, ''), ns.tgl_lahir_suami_atau_istri, "
                 "ns.tgl_pernikahan_suami_atau_istri, '', 0, IFNULL(ns.no_identitas_suami_atau_istri, ''), 0, 'T', '00', '013', 'N', 'S14', "
                 "'477300' FROM %7.nasabah ns WHERE ns.nasabah_id = %8;")
                 .arg(DbName, id, T(batch_.kode_kantor), T(batch_.verifikasi), D(SystemDate), T(dati2_), p, partnerId,
                      T(QStringLiteral("TOKO ") + name), T(rules::LantoEmail(name, batch_.emailDomain)));
        // Two lists that run in step: entry n of values belongs to entry n of columns. Adding
        // through copy keeps them the same length; an entry added to just one would shift the
        // columns behind it.
        QStringList columns{QStringLiteral("nasabah_id")};
        QStringList values{id};
        auto copy = [&](const QString& column, const QString& value) {
            columns << column;
            values << value;
        };
        // Builds the column names from block and field: "ktp" and "rt" give the column ktp_rt with
        // the value IFNULL(ns.ktp_rt, ''). This works because both tables use the same names for
        // these fields.
        for (const char* block : {"ktp", "surat", "kerja"}) {
            const QString b = QString::fromLatin1(block);
            for (const char* field : {"alamat", "rt", "rw", "desa", "kecamatan", "id_kabupaten", "nama_kabupaten", "id_provinsi",
                                      "nama_provinsi", "propinsi", "hp", "fax", "kodepos"})
                copy(b + u'_' + QLatin1String(field), QStringLiteral("IFNULL(ns.") + b + u'_' + QLatin1String(field) + QStringLiteral(", '')"));
            // The mailing address keeps the identity card's telephone.
            copy(b + QStringLiteral("_telpon"), QStringLiteral("IFNULL(ns.%1_telpon, '')").arg(b == u"surat" ? QStringLiteral("ktp") : b));
            // Only the mailing block has its own village and district ids. The work block, like
            // the identity card block, gets those found for the identity card's address.
            const bool mail = b == u"surat";
            copy(b + QStringLiteral("_id_kelurahan"), T(mail ? suratKelurahan_ : ktpKelurahan_));
            copy(b + QStringLiteral("_id_kecamatan"), T(mail ? suratKecamatan_ : ktpKecamatan_));
            copy(b + QStringLiteral("_kota_kab"), T(dati2_));
        }
        // The fourth address block is copied separately, because its fields differ: it has
        // kode_pos with an underscore, a shorter list, and no looked-up ids.
        for (const char* field : {"alamat", "desa", "kecamatan", "kota_kab", "propinsi", "telpon", "hp", "kode_pos"})
            copy(QStringLiteral("lain_") + QLatin1String(field), QStringLiteral("IFNULL(ns.lain_%1, '')").arg(QLatin1String(field)));
        s << QStringLiteral("INSERT INTO %1.nasabah_alamat (%2) SELECT %3 FROM %4.nasabah ns WHERE ns.nasabah_id = %5;")
                 .arg(DbName, columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")), p, partnerId);
        // Stands inside the branch for new customers, so an existing customer gets no second due
        // diligence row.
        s << DueDiligenceInsert(nasabah_id_, name, batch_.kode_kantor, SystemDate);
    }
    // The partner's borrower keeps the bank's customer number in NO_ALTERNATIF; the line after it
    // puts the same number on the prospect.
    s << QStringLiteral("UPDATE %1.nasabah SET NO_ALTERNATIF = %2 WHERE nasabah_id = %3;").arg(p, id, partnerId);
    s << QStringLiteral("UPDATE %1.prospek SET nasabah_id = %2 WHERE id = %3;").arg(p, id, QString::number(prospect_.prospek_id));
    return s;
}

// A new account takes the partner's agreement number as its alternative number. A reused account
// gets one that ReusedSavingsAlternative forms from the agreement number and the system date. In
// both cases the prospect is then told which account is used.
QStringList LantoBooking::savingsStatements() const
{
    const QString tab = T(no_rekening_tab_);
    QStringList s;
    // The integration code depends on the bank's setting: the savings product code if
    // integrasiIsProduk is set, otherwise the programme's own code.
    if (newSavings_)
        s << NewSavingsStatements({batch_.verifikasi, no_rekening_tab_,
                                   batch_.integrasiIsProduk ? batch_.produkTab : batch_.integrasiTab, batch_.kode_kantor,
                                   batch_.produkTab, prospect_.no_perjanjian, nasabah_id_, batch_.tabGroup, dati2_});
    else
        s << ReusedSavingsStatement(no_rekening_tab_, rules::ReusedSavingsAlternative(prospect_.no_perjanjian, SystemDate));
    s << QStringLiteral("UPDATE %1.prospek SET no_rekening_tab = %2 WHERE id = %3;").arg(DbPartnerSe, tab, QString::number(prospect_.prospek_id));
    return s;
}

// Collects the facts, has LantoLoanRow turn them into columns and values, and writes the loan. The
// partner's loan and prospect are updated in the same script, so they change together with the
// loan.
QStringList LantoBooking::loanStatements() const
{
    rules::LantoLoanFacts f;
    f.no_perjanjian = prospect_.no_perjanjian;
    f.nasabah_id = nasabah_id_;
    // The guarantor's name and id come from the partner's loan row, but the occupation and address
    // below from the borrower row.
    f.penjamin_nama = loan_.value(QStringLiteral("penjamin_nama")).toString();
    f.id_penjamin = loan_.value(QStringLiteral("id_penjamin")).toString();
    f.penjamin_pekerjaan = partnerText("penjamin_pekerjaan");
    f.penjamin_alamat = partnerText("penjamin_alamat");
    f.jml_pinjaman = plafond_;
    f.suku_bunga_per_tahun = rate_;
    f.jml_angsuran = instalments_;
    f.provisi_lanto = Amount::fromText(loan_.value(QStringLiteral("provisi_lanto")).toString());
    f.adm_lanto = Amount::fromText(loan_.value(QStringLiteral("adm_lanto")).toString());
    f.notaril_lanto = Amount::fromText(loan_.value(QStringLiteral("notaril_lanto")).toString());
    f.nama_suami_atau_istri = partnerText("nama_suami_atau_istri");
    f.ktp_alamat = partnerText("ktp_alamat");
    f.no_identitas_suami_atau_istri = partnerText("no_identitas_suami_atau_istri");
    f.jenis_kelamin = partnerText("jenis_kelamin");
    f.tujuan_penggunaan_dana = partnerText("tujuan_penggunaan_dana");
    f.kode_produk = batch_.kode_produk;
    f.type_kredit = typeKredit_;
    f.type_kolek = batch_.typeKolek;
    f.satuan_waktu = batch_.satuanWaktu;
    f.kode_group = batch_.kodeGroup;
    f.kode_so = batch_.kodeSo;
    f.kode_kantor = batch_.kode_kantor;
    f.kode_integrasi = batch_.kode_integrasi;
    f.no_rekening = no_rekening_;
    f.no_spk = no_spk_;
    // The account settled in prepare(), reused or new. savingsStatements() stands earlier in the
    // script, so a new account is inserted before the loan refers to it.
    f.norek_tabungan = no_rekening_tab_;
    f.userid = LoginUserId;
    f.verifikasi = batch_.verifikasi;
    f.tgl_realisasi = realisasi_;
    f.tgl_pengikatan = batch_.tgl_pengikatan;
    f.tgl_jatuh_tempo = jatuhTempo_;
    f.tgl_tagihan = dueDay_;
    zdb::SqlConnection* c = MainConnection();
    const auto quote = [c](const QString& v) { return c->quote(v); };
    // Each value is written by its type. Text goes through T even when null, so a missing
    // guarantor name becomes '' in the row; another null value, such as an empty date, becomes
    // NULL, and the rest go through sqlLiteral with the connection's own quoting.
    QStringList set;
    // Text is never NULL on the loan row: an empty partner value is ''.
    for (const auto& [column, v] : rules::LantoLoanRow(f))
        set << column + u'='
                + (v.typeId() == QMetaType::QString ? T(v.toString())
                                                    : v.isNull() ? QStringLiteral("NULL") : zdb::sqlLiteral(v, quote));
    const QString account = T(no_rekening_);
    QStringList s;
    s << QStringLiteral("INSERT INTO %1.kredit SET %2;").arg(DbName, set.join(QStringLiteral(", ")));
    s << QStringLiteral("UPDATE %1.kredit SET NO_ALTERNATIF = %2 WHERE no_perjanjian = %3;")
             .arg(DbPartnerSe, account, T(prospect_.no_perjanjian));
    // Status 6 takes the prospect out of the waiting status 4 that the script's first statement
    // asks for, so the same prospect cannot be booked a second time.
    s << QStringLiteral("UPDATE %1.prospek SET status = 6, no_rekening_kre = %2 WHERE id = %3;")
             .arg(DbPartnerSe, account, QString::number(prospect_.prospek_id));
    // The notarial fee is given to the loan row and also gets a row of its own here, which is
    // written even when the amount is zero.
    s << QStringLiteral("INSERT INTO %1.kre_ndk_trans (no_rekening, ndk_id, kode_group_ndk, jumlah) VALUES (%2, '106', '0101', %3);")
             .arg(DbName, account, N(f.notaril_lanto));
    return s;
}

// The bills were computed in prepare() and are not affected by a redraw; only the account number
// they are written under changes.
QString LantoBooking::billStatement() const { return BillInsert(no_rekening_, bills_, batch_.verifikasi); }

// Passes on what prepare() settled. The bank's one institution code fills both source fields, and
// the identity number is empty for a customer created by this booking.
QStringList LantoBooking::regulatorStatements() const
{
    RegulatorFacts r;
    r.no_rekening = no_rekening_;
    r.nasabah_id = nasabah_id_;
    r.no_identitas = existingNoId_;
    r.realisasi = realisasi_;
    r.jatuhTempo = jatuhTempo_;
    r.plafond = plafond_;
    r.rate = rate_;
    r.slikSumberDana = batch_.sandiBank;
    r.apoloSandiBank = batch_.sandiBank;
    r.sandiCabangKantor = sandiCabangKantor_;
    r.sandiCabangLogin = sandiCabangLogin_;
    return ProgrammeRegulatorRows(r);
}

// Writes one custody header, a document for each vehicle of the agreement and one regulator
// collateral row. The inserts select from the partner's agunan rows, so an agreement without any
// gets none of them. Header and documents are tied together by no_reff, which holds
// nomor_jaminan_. A vehicle year that is not exactly four digits is stored as 1901: "2019" stays,
// "19" does not.
QStringList LantoBooking::custodyStatements() const
{
    const QString p = DbPartnerSe;
    const QString nomor = T(nomor_jaminan_);
    const QString office = T(batch_.kode_kantor);
    const QString agreement = T(prospect_.no_perjanjian);
    const QString account = T(no_rekening_);
    const QString agunan = T(agunan_id_);
    QStringList s;
    // LIMIT 1 keeps it to one header however many vehicles there are, with address and town from
    // the row with the lowest id. The name is the borrower's, not the one on the vehicle's papers.
    s << QStringLiteral("INSERT INTO %1.jaminan_header (id, nomor, no_reff, tgl, nama, alamat, kota, jenis_jaminan, roda_kendaraan, "
                        "`status`, ket, kode_kantor, no_rekening, tgl_realisasi, verifikasi) SELECT %1.get_auto_next_id('%1', "
                        "'jaminan_header'), %2, %2, %3, %10, ag.alamat_bpkb, ag.kota_bpkb, 'BPKB', 2, 'WAITING', 'VXR LANTO', %4, %5, "
                        "%6, %7 FROM %8.agunan ag WHERE ag.no_rekening = %9 ORDER BY ag.id LIMIT 1;")
             .arg(DbName, nomor, D(SystemDate), office, account, D(realisasi_), T(batch_.verifikasi), p,
                  agreement, T(partnerText("nama_nasabah")));
    // The document is registered on the business date, the day its record
    // is made.
    s << QStringLiteral(
             "INSERT INTO %1.jaminan_dokument (id, no_reff, jenis, jenis_agunan_detail, nomor_bpkb, nama_bpkb, alamat_bpkb, kota_bpkb, "
             "kd_jenis, kd_merk, kd_type, no_rangka, no_mesin, warna, tahun, no_polisi, no_stnk, tgl_expired_stnk, no_shm, no_shgb, "
             "tgl_sertifikat, tgl_jt_shgb, no_surat_ukur, luas_tanah, ikatan_agunan_detail, nilai_taksasi_detail, nilai_njop_detail, "
             "nilai_pasar_detail, nilai_apht_detail, agunan_id, verifikasi, kode_kantor, tgl_register, kode_kantor_lokasi_jaminan, "
             "no_rekening_agunan, keterangan) SELECT %1.get_auto_next_id('%1', 'jaminan_dokument'), %2, 'BPKB', '5', ag.nomor_bpkb, "
             "ag.nama_bpkb, ag.alamat_bpkb, ag.kota_bpkb, ag.kd_jenis, ag.kd_merk, ag.kd_type, ag.no_rangka, ag.no_mesin, ag.warna, "
             "IF(ag.tahun REGEXP '^[0-9]{4}$', ag.tahun, 1901), ag.no_polisi, ag.no_stnk, ag.tgl_expired_stnk, '', '', NULL, NULL, '', 0, "
             "'h', ag.nilai_taksasi_agunan, 0, ag.nilai_taksasi_agunan, 0, %3, %4, %5, %6, %5, %7, 'VXR LANTO' FROM %8.agunan ag "
             "WHERE ag.no_rekening = %9 ORDER BY ag.id;")
             .arg(DbName, nomor, agunan, T(batch_.verifikasi), office, D(SystemDate), account, p, agreement);
    // One row per loan again, taken from the vehicle with the lowest id, the same one the header
    // uses. The branch code is that of the login office, not that of the loan's office.
    s << QStringLiteral(
             "INSERT INTO %1.slik_agunan (kode_register_agunan, no_rekening, cif, nama_pemilik_agunan, alamat_agunan, nilai_agunan, "
             "nilai_agunan_penilai_independen, nama_penilai_independen, tanggal_penilaian_independen, kode_kantor_cabang, operasi_data, "
             "kode_jenis_segment_fasilitas, kode_status_agunan, kode_jenis_agunan, bukti_kepemilikan, kode_kab_kota, status_paripasu, "
             "status_kredit_join, diasuransikan) SELECT %2, %3, %4, IFNULL(ag.nama_bpkb, ''), 'ALAMAT', 0, 0, '', '1900-01-01', %5, "
             "'C', 'F01', '1', 'AN020203', '0', '0102', 'T', 'T', 'Y' FROM %6.agunan ag WHERE ag.no_rekening = %7 ORDER BY ag.id "
             "LIMIT 1;")
             .arg(DbName, agunan, account, T(nasabah_id_), T(sandiCabangLogin_), p, agreement);
    // Links the loan inserted earlier in this script to its collateral, which is why it depends on
    // the loan statements coming first.
    s << QStringLiteral("UPDATE %1.kredit SET agunan_id1 = %2 WHERE no_rekening = %3;").arg(DbName, agunan, account);
    // Without a LIMIT, so each vehicle row of the agreement gets the same collateral number on the
    // partner's side.
    s << QStringLiteral("UPDATE %1.agunan SET NO_ALTERNATIF = %2 WHERE no_rekening = %3;").arg(p, agunan, agreement);
    return s;
}

}  // namespace partner
