/*
 * Turns one applicant row of a partner's batch into the SQL that books it. prepare() resolves the
 * customer, checks the terms, builds the schedule in memory and obtains the numbers; script() then
 * renders that prepared state as an ordered list of statements. Numbers come from drawNumbers(),
 * or from outside through useNumbers() when drawing is deferred, and redrawNumbers() replaces them
 * after a clash. An optional shared_ store keeps codes, loan types, schedule settings, regions and
 * office data, so that later applicants do not read them again. script() has meaning only after
 * prepare() has returned an empty text.
 */
#include "partner/CollectiveBooking.h"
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
#include "partner/rules/ApplicantFile.h"
#include "partner/rules/CollectiveLoanRules.h"
#include "platform/db/SqlQuery.h"

namespace partner {

using namespace booking;

// The values are positional: four facts of the customer, then %6 for the text items and fixed
// scores of 1 or 2 between them. Up to informasilain the score follows its text; from
// pinjaman_lain on it precedes it. The arguments are filled in one pass, so a customer name that
// contains "%6" is stored as it is written.
QString DueDiligenceInsert(const QString& nasabah_id, const QString& nama_nasabah, const QString& kode_kantor, const QDate& date)
{
    const QString null = T(QStringLiteral("null"));  // the word, as the due-diligence form keeps an unanswered item
    return QStringLiteral(
             "INSERT INTO %1.nasabah_cdd_edd (nasabah_id, nama_nasabah, kode_kantor, tglcddedd, no_identitas, lokasi_usaha, "
             "lokasi_usaha_nilai, bidang_usaha, bidang_usaha_nilai, nilai_transaksi, nilai_transaksi_nilai, kegiatan_usaha, "
             "kegiatan_usaha_nilai, struktur_kepemilikkan, struktur_kepemilikkan_nilai, informasilain, informasilain_nilai, "
             "lama_tinggal, detail_pekerjaan, penghasilan_tambahan, pinjaman_lain_nilai, pinjaman_lain, hub_usaha_luar_negeri_nilai, "
             "hub_usaha_luar_negeri, hub_keluarga_luar_negeri_nilai, hub_keluarga_luar_negeri, catatan, no_identitas_nilai) VALUES "
             "(%2, %3, %4, %5, %6, %6, 1, %6, 1, %6, 1, %6, 1, %6, 1, %6, 1, %6, %6, %6, 2, %6, 2, %6, 2, %6, %6, 1);")
             .arg(DbName, T(nasabah_id), T(nama_nasabah), T(kode_kantor), D(date), null);
}

// Construction reads nothing from the database; the codes, the terms and the numbers are filled by
// prepare().
ApplicantBooking::ApplicantBooking(const BookingBatch& batch, const ApplicantValues& row) : batch_(batch), row_(row) {}

// Collects the programme's codes, partly from settings with a fallback and partly fixed. kodeGroup
// must keep its order, because loanStatement() writes entry 0 to kode_group1 and so on up to
// kode_group7. With no settings stored, the list is 02, 02, 01, 15, 00.006628, 0.001, 001.
BookingCodes ApplicantBooking::readCodes() const
{
    // Fields not assigned below, among them custody, rateIsAnnuity and agreementSuffix, keep the
    // defaults of BookingCodes.
    BookingCodes c;
    c.nasabahGroup2 = GetParam(QStringLiteral("NS_KODE_GROUP2_FINTECH"), QStringLiteral("001"));
    c.nasabahGroup3 = QStringLiteral("000");
    const QString group1 = GetParam(QStringLiteral("KRE_KODE_GROUP1_FINTECH"), QStringLiteral("02"));
    // The group-2 code of these loans is read from the same setting as
    // group 1, as the partner's loans have always carried it.
    c.kodeGroup = {group1,
                   group1,
                   GetParam(QStringLiteral("KRE_KODE_GROUP3_FINTECH"), QStringLiteral("01")),
                   QStringLiteral("15"),
                   GetParam(QStringLiteral("KRE_KODE_GROUP5_FINTECH"), QStringLiteral("00.006628")),
                   QStringLiteral("0.001"),
                   GetParam(QStringLiteral("KRE_KODE_GROUP7_FINTECH"), QStringLiteral("001"))};
    c.kodeChanelling = QStringLiteral("046");
    c.verifikasi = QStringLiteral("0");
    c.flgAnnuitas = QStringLiteral("1");
    c.kodeDati = GetParam(QStringLiteral("KRE_KODE_DATI_FINTECH"), QStringLiteral("0294"));
    c.sumberDana = GetParam(QStringLiteral("KRE_KODE_SUMBERDANA_FINTECH"), QString());
    c.slikJenisKredit = QStringLiteral("P02");
    c.slikKategoriDebitur = QStringLiteral("UM");
    c.slikJenisPenggunaan = QStringLiteral("1");
    c.slikProgramPemerintah = QStringLiteral("001");
    c.sektorEkonomi = QStringLiteral("009000");
    c.apoloJenis = QStringLiteral("05");
    c.apoloJenisPenggunaan = QStringLiteral("10");
    c.apoloSumberDanaPelunasan = QStringLiteral("32");
    c.restructureProduct = QStringLiteral("53");
    return c;
}

// A null value gives an empty text, so callers test for emptiness and need no separate null check.
QString ApplicantBooking::text(const char* column) const
{
    return row_.value(QString::fromLatin1(column)).toString().trimmed();
}

// Accepts a real date or a text that begins with an ISO date: "2024-03-15 08:00:00" is cut to ten
// characters and gives 15 March 2024. Text in another form gives an invalid QDate.
QDate ApplicantBooking::date(const char* column) const
{
    const QVariant v = row_.value(QString::fromLatin1(column));
    return v.typeId() == QMetaType::QDate ? v.toDate() : QDate::fromString(v.toString().left(10), Qt::ISODate);
}

// Compares with <=>, under which NULL equals NULL. An applicant without an agreement number thus
// counts as booked once a stored row has none either; a plain = would not find it.
bool ApplicantBooking::alreadyBooked() const
{
    return lookup(QStringLiteral("SELECT COUNT(*) FROM %1.data_yib WHERE agreementno <=> :agreementno").arg(DbName),
                  {{QStringLiteral("agreementno"), row_.value(QStringLiteral("agreementno"))}})
        != u"0";
}

// Call it before prepare(), which then skips its own customer look-up. An empty id is a valid
// answer and means that the bank does not know the customer. For a blank identity number the given
// id is ignored.
void ApplicantBooking::setKnownCustomer(const QString& nasabah_id)
{
    customerKnown_ = true;
    knownCustomer_ = nasabah_id;
}

// Returns an empty text when the applicant can be booked, else the reason for refusal. The members
// are filled step by step, so after a refusal they hold a partial state that must not go to
// script(). Database errors of the look-ups are a separate matter from these texts.
QString ApplicantBooking::prepare()
{
    // The first applicant of a run fills the shared codes and the later ones copy them. A changed
    // setting therefore takes effect with the next shared store, not in the middle of a batch.
    if (shared_ && !shared_->codesRead) {
        shared_->codes = readCodes();
        shared_->codesRead = true;
    }
    codes_ = shared_ ? shared_->codes : readCodes();
    // The customer: an identity number the bank knows books the loan on
    // that customer, unchanged. A blank identity number matches nobody.
    const QString idcardno = text("idcardno");
    // Cleared first, so that a repeated prepare() does not keep the customer of an earlier call.
    nasabah_id_.clear();
    existingNoId_.clear();
    if (customerKnown_)
        nasabah_id_ = idcardno.isEmpty() ? QString() : knownCustomer_;
    else if (!idcardno.isEmpty())
        nasabah_id_ = lookup(QStringLiteral("SELECT nasabah_id FROM %1.nasabah WHERE no_id = :no_id ORDER BY nasabah_id LIMIT 1")
                                 .arg(DbName),
                             {{QStringLiteral("no_id"), idcardno}});
    newCustomer_ = nasabah_id_.isEmpty();
    // A known customer's number goes into the APOLO row. The regions are read for new customers
    // alone, because customerStatements() is what uses them.
    if (!newCustomer_)
        existingNoId_ = idcardno;
    else
        readRegions();

    // The loan's terms.
    realisasi_ = rules::RealisationDate(date("tgl_realisasi"), batch_.tgl_pengikatan);
    // A value that is not a number becomes 0 and is refused by the check below.
    instalments_ = row_.value(QStringLiteral("jml_angsuran")).toInt();
    plafond_ = Amount::fromText(row_.value(QStringLiteral("jml_pinjaman")).toString());
    if (instalments_ <= 0)
        return QStringLiteral("Jumlah angsuran %1 tidak valid").arg(instalments_);
    // Written as "not greater than zero", which refuses a zero and a negative principal alike.
    if (!(plafond_ > Amount()))
        return QStringLiteral("Jumlah pinjaman %1 tidak valid").arg(plafond_.toSql(2));
    // Needs the instalment count to be checked already, since the maturity is counted from the
    // realisation date by that number.
    jatuhTempo_ = rules::MaturityDate(realisasi_, instalments_, 0, false);
    // Tests contains() and not the value itself, so an empty loan type is remembered too. Further
    // applicants of a product without a default type are then refused without another query.
    if (shared_ && shared_->loanTypes.contains(batch_.kode_produk))
        typeKredit_ = shared_->loanTypes.value(batch_.kode_produk);
    else
        typeKredit_ = lookup(QStringLiteral("SELECT type_kredit_default FROM %1.kre_produk WHERE kode_produk = :kode").arg(DbName),
                             {{QStringLiteral("kode"), batch_.kode_produk}})
                          .trimmed();
    // Stored before the emptiness check for that reason; moved below it, the refused products
    // would be looked up again for each applicant.
    if (shared_)
        shared_->loanTypes.insert(batch_.kode_produk, typeKredit_);
    if (typeKredit_.isEmpty())
        return QStringLiteral("Produk %1 tidak punya type kredit default").arg(batch_.kode_produk);
    // With the setting at "YA", or missing, the integration code is the product code; with another
    // value it is the one given for the batch.
    kode_integrasi_ = GetParam(QStringLiteral("KRE_KODE_INTEGRASI_KODE_PRODUK"), QStringLiteral("YA")) == u"YA"
        ? batch_.kode_produk
        : batch_.kode_integrasi;

    // The schedule, built in memory: the bills go into the loan's own
    // transaction, so a loan is never stored without them.
    loan::rules::ScheduleSettings ownSettings;
    // Without a shared store the settings are read into the local object. With one, they are
    // marked as read after a success only, so a failed read is tried again for the next applicant.
    if (!shared_ || !shared_->scheduleSettingsRead) {
        QString error;
        if (!loan::ReadScheduleSettings(ownSettings, error))
            return error;
        if (shared_) {
            shared_->scheduleSettings = ownSettings;
            shared_->scheduleSettingsRead = true;
        }
    }
    // Refers to the shared settings or to the local ones; both live until the schedule is built.
    const loan::rules::ScheduleSettings& settings = shared_ ? shared_->scheduleSettings : ownSettings;
    // The setting is searched as text, so a single value such as "04,07" can name several
    // products.
    const QString per25 = GetParam(QStringLiteral("KODE_PRODUK_PER25"), QStringLiteral("04"));
    loan::rules::ScheduleInput in;
    in.InstalmentCount = instalments_;
    // The billing day is the day of realisation, the same number that loanStatement() stores as
    // tgl_tagihan. A loan realised on 15 March is billed on day 15. Changing one without the other
    // would make the loan row disagree with its bills.
    in.BillingDay = realisasi_.day();
    in.Principal = plafond_;
    in.AnnualRate = batch_.jml_suku_bunga;
    in.TypeCode = typeKredit_;
    in.TermUnit = batch_.satuanWaktu;
    in.DisbursementDate = realisasi_;
    // The day-25 scheme applies to a product named in the setting, to loan types 730 and 740, and
    // to type 700 when the product is the restructuring one. With restructureProduct "53", type
    // 700 with product 53 uses it, while type 700 with a product that is not in the setting does
    // not.
    in.Day25Scheme = per25.contains(batch_.kode_produk) || typeKredit_ == u"730" || typeKredit_ == u"740"
        || (typeKredit_ == u"700" && batch_.kode_produk.trimmed() == codes_.restructureProduct);
    in.RateIsAnnuity = codes_.rateIsAnnuity;
    in.ProductCode = batch_.kode_produk;
    // The extended builder is used when either the bank's setting or the programme's codes ask for
    // it.
    const loan::rules::ScheduleResult schedule = settings.AKTIF_SKEMA_JT || codes_.alwaysExtended ? loan::rules::BuildLoanScheduleEx(in, settings)
                                                                         : loan::rules::BuildLoanSchedule(in, settings);
    if (!schedule.ok())
        return schedule.error;
    // A schedule without rows counts as a refusal even when the builder reports no error, because
    // the loan would otherwise be stored without bills.
    if (schedule.rows.empty())
        return QStringLiteral("Jadwal angsuran kosong");
    // Emptied before filling, so a second prepare() does not append its bills to the first ones.
    bills_.clear();
    for (const auto& r : schedule.rows)
        bills_.push_back({r.tgl_trans, r.angsuran_ke, r.angsuran_pokok, r.angsuran_bunga, r.adm});

    // This branch ends prepare() early, so it has to draw the numbers itself. A step added after
    // the office query must be added here too, or it would run for the first applicant of a shared
    // run and not for the others.
    if (shared_ && shared_->officesRead) {
        sandiCabangKantor_ = shared_->sandiCabangKantor;
        sandiCabangLogin_ = shared_->sandiCabangLogin;
        kotaLogin_ = shared_->kotaLogin;
        if (!deferNumbers_)
            drawNumbers();
        return QString();
    }
    // The offices' codes in one round trip: the batch office's, and the
    // login office's with its town.
    const QHash<QString, QVariant> offices = firstRow(
        QStringLiteral("SELECT (SELECT sandi_cabang FROM %1.app_kode_kantor WHERE kode_kantor = :batch) AS sandi_batch, "
                       "(SELECT sandi_cabang FROM %1.app_kode_kantor WHERE kode_kantor = :login) AS sandi_login, "
                       "(SELECT kota FROM %1.app_kode_kantor WHERE kode_kantor = :login) AS kota_login")
            .arg(DbName),
        {{QStringLiteral("batch"), batch_.kode_kantor}, {QStringLiteral("login"), LoginKodeKantor}});
    // The batch office's code goes into the SLIK row and the login office's into the APOLO row;
    // the login town is written on the custody header. The two office codes differ when a user
    // books for another office.
    sandiCabangKantor_ = textOf(offices.value(QStringLiteral("sandi_batch")));
    sandiCabangLogin_ = textOf(offices.value(QStringLiteral("sandi_login")));
    kotaLogin_ = textOf(offices.value(QStringLiteral("kota_login")));
    if (shared_) {
        shared_->sandiCabangKantor = sandiCabangKantor_;
        shared_->sandiCabangLogin = sandiCabangLogin_;
        shared_->kotaLogin = kotaLogin_;
        shared_->officesRead = true;
    }
    // Drawn last, after each possible refusal, so that a refused applicant does not use up a
    // number on the office's counter.
    if (!deferNumbers_)
        drawNumbers();
    return QString();
}

// Fills region_ for two blocks: keys that start with "ktp" belong to the identity card and those
// with "dom" to the domicile, for example ktp_id_kabupaten and dom_desa. The first query turns the
// file's codes and names into ids. The second goes from these ids back to the tables' own codes
// and names, which is why it cannot be merged with the first.
void ApplicantBooking::readRegions()
{
    // The identity card's and the domicile's region, each look-up a scalar
    // sub-query of one of two round trips: the ids and names found by the
    // file's codes, then what the found ids give. A look-up that finds
    // nothing gives an empty text (an id "0").
    region_.clear();
    const QStringList codes{text("idcard_provinsi"), text("idcard_dati2"), text("idcard_kodepos"), text("idcard_kec"), text("idcard_kel"),
                            text("domisili_provinsi"), text("domisili_kota"), text("idcard_kodepos_domisili"),
                            text("idcard_kec_domisili"), text("idcard_kel_domisili")};
    // The separator keeps neighbouring codes apart: "1" and "23" would otherwise give the same key
    // as "12" and "3", and one applicant would receive another's region.
    const QString cacheKey = codes.join(QChar(0x1f));
    if (shared_) {
        if (const auto it = shared_->regions.constFind(cacheKey); it != shared_->regions.cend()) {
            region_ = it.value();
            return;
        }
    }
    const QString c = DbName;
    // The first arg() fills the schema and leaves %2 open for the block's key. For "ktp" the
    // finished part reads "... WHERE akel.kode_pos = :ktp_pos AND ", and the caller appends the
    // name to compare. A district or village is accepted only within the postal code of its block.
    const QString inPlace = QStringLiteral("FROM %1.app_kelurahan akel INNER JOIN %1.app_kecamatan akec ON akec.id_kecamatan = "
                                           "akel.id_kecamatan WHERE akel.kode_pos = :%2_pos AND ")
                                .arg(c);
    struct Block {
        QString key;
        QString kode_dati, sandi, kodepos, kecamatan, kelurahan;
    };
    // The values follow the order in which Block declares its fields, and the compiler does not
    // notice two swapped texts. The codes list above names the same ten columns, so a column added
    // here has to join the cache key as well.
    const Block blocks[] = {
        {QStringLiteral("ktp"), text("idcard_provinsi"), text("idcard_dati2"), text("idcard_kodepos"), text("idcard_kec"),
         text("idcard_kel")},
        {QStringLiteral("dom"), text("domisili_provinsi"), text("domisili_kota"), text("idcard_kodepos_domisili"),
         text("idcard_kec_domisili"), text("idcard_kel_domisili")}};
    QStringList found;
    QHash<QString, QVariant> values;
    for (const Block& b : blocks) {
        const QString& k = b.key;
        // An id and its name need separate sub-queries, because a scalar sub-query returns a
        // single column. Each alias begins with the block's key, so both blocks fit into one row
        // without a name clash.
        found << QStringLiteral("(SELECT id_provinsi FROM %1.app_provinsi WHERE kode_dati = :%2_dati LIMIT 1) AS %2_id_provinsi")
                     .arg(c, k)
              << QStringLiteral("(SELECT nama_provinsi FROM %1.app_provinsi WHERE kode_dati = :%2_dati LIMIT 1) AS %2_nama_provinsi")
                     .arg(c, k)
              << QStringLiteral("(SELECT id_kabupaten FROM %1.app_kabupaten WHERE sandi_dati2 = :%2_sandi LIMIT 1) AS %2_id_kabupaten")
                     .arg(c, k)
              << QStringLiteral("(SELECT nama_kabupaten FROM %1.app_kabupaten WHERE sandi_dati2 = :%2_sandi LIMIT 1) "
                                "AS %2_nama_kabupaten")
                     .arg(c, k)
              << QStringLiteral("(SELECT akel.id_kecamatan %1akec.nama_kecamatan LIKE :%2_kec LIMIT 1) AS %2_id_kecamatan")
                     .arg(inPlace.arg(k), k)
              << QStringLiteral("(SELECT akel.id_kelurahan %1akel.nama_kelurahan LIKE :%2_kel LIMIT 1) AS %2_id_kelurahan")
                     .arg(inPlace.arg(k), k);
        // These keys must match the markers in the SQL above, for example ktp_dati for :ktp_dati.
        // District and village pass through containing() because they are compared with LIKE.
        values.insert(k + QStringLiteral("_dati"), b.kode_dati);
        values.insert(k + QStringLiteral("_sandi"), b.sandi);
        values.insert(k + QStringLiteral("_pos"), b.kodepos);
        values.insert(k + QStringLiteral("_kec"), containing(b.kecamatan));
        values.insert(k + QStringLiteral("_kel"), containing(b.kelurahan));
    }
    const QHash<QString, QVariant> first = firstRow(QStringLiteral("SELECT ") + found.join(QStringLiteral(", ")), values);
    QStringList given;
    values.clear();
    for (const Block& b : blocks) {
        const QString& k = b.key;
        // The flag marks ids, for which an empty result becomes "0" so that the column and the
        // second query receive a number. Names stay empty when nothing was found.
        auto put = [&](const QString& name, bool id) {
            const QString v = textOf(first.value(k + u'_' + name));
            region_[k + u'_' + name] = id ? orZero(v) : v;
        };
        put(QStringLiteral("id_provinsi"), true);
        put(QStringLiteral("nama_provinsi"), false);
        put(QStringLiteral("id_kabupaten"), true);
        put(QStringLiteral("nama_kabupaten"), false);
        put(QStringLiteral("id_kecamatan"), true);
        put(QStringLiteral("id_kelurahan"), true);
        // Looks up district and village names by id, so the customer's address carries the tables'
        // spelling and not the one in the file.
        given << QStringLiteral("(SELECT kode_provinsi FROM %1.app_provinsi WHERE id_provinsi = :%2_p LIMIT 1) AS %2_kode_provinsi")
                     .arg(c, k)
              << QStringLiteral("(SELECT sandi_dati2 FROM %1.app_kabupaten WHERE id_kabupaten = :%2_k LIMIT 1) AS %2_sandi_dati2")
                     .arg(c, k)
              << QStringLiteral("(SELECT nama_kecamatan FROM %1.app_kecamatan WHERE id_kecamatan = :%2_c LIMIT 1) AS %2_kecamatan")
                     .arg(c, k)
              << QStringLiteral("(SELECT nama_kelurahan FROM %1.app_kelurahan WHERE id_kelurahan = :%2_l LIMIT 1) AS %2_desa")
                     .arg(c, k);
        values.insert(k + QStringLiteral("_p"), region_[k + QStringLiteral("_id_provinsi")]);
        values.insert(k + QStringLiteral("_k"), region_[k + QStringLiteral("_id_kabupaten")]);
        values.insert(k + QStringLiteral("_c"), region_[k + QStringLiteral("_id_kecamatan")]);
        values.insert(k + QStringLiteral("_l"), region_[k + QStringLiteral("_id_kelurahan")]);
    }
    const QHash<QString, QVariant> second = firstRow(QStringLiteral("SELECT ") + given.join(QStringLiteral(", ")), values);
    // The aliases of the second query equal the keys of region_, so one name serves for reading
    // and for storing.
    for (const Block& b : blocks)
        for (const char* name : {"kode_provinsi", "sandi_dati2", "kecamatan", "desa"}) {
            const QString key = b.key + u'_' + QLatin1String(name);
            region_[key] = textOf(second.value(key));
        }
    // Stored after both queries have succeeded; an exception in between leaves no half-filled
    // region for the next applicant.
    if (shared_)
        shared_->regions.insert(cacheKey, region_);
}

// Takes numbers drawn elsewhere for this applicant. It must follow prepare(), which decides
// newCustomer_ and clears the customer id; a known customer keeps the id found there. Setting
// blockNumbers_ makes script() add its guards and redrawNumbers() look in more tables, since time
// may have passed since the draw.
void ApplicantBooking::useNumbers(const ApplicantNumbers& n)
{
    if (newCustomer_)
        nasabah_id_ = n.nasabah_id;
    no_rekening_ = n.no_rekening;
    no_spk_ = n.no_spk;
    nomor_jaminan_ = n.nomor_jaminan;
    agunan_id_ = n.agunan_id;
    jaminanId_ = n.jaminanId;
    dokumenId_ = n.dokumenId;
    blockNumbers_ = true;
}

// Draws the customer id when needed, the loan's account and agreement numbers and, with custody,
// the package's numbers. The order counts: the agreement number may be formed from the account
// number, so the account comes first.
void ApplicantBooking::drawNumbers()
{
    // Zero tells custodyStatements() to let each insert take its own key. Keys left over from an
    // earlier block would be used again otherwise.
    jaminanId_ = dokumenId_ = 0;
    const QString office = batch_.kode_kantor;
    const QString product = batch_.kode_produk;
    // The customer id follows the business date and is drawn without an office or a product,
    // whereas the loan's numbers follow the realisation date, the office and the product.
    if (newCustomer_)
        nasabah_id_ = NextNumberFromTemplate(QStringLiteral("nasabah"), QStringLiteral("nasabah_id"),
                                             QStringLiteral("CSS_TEMPLATE_NASABAH_ID"), SystemDate, QString(), QString());
    no_rekening_ = NextNumberFromTemplate(QStringLiteral("kredit"), QStringLiteral("no_rekening"),
                                          QStringLiteral("KRE_TEMPLATE_NO_REKENING"), realisasi_, office, product);
    // With this one setting value the agreement number is derived from the account number just
    // drawn. For other values it is counted from the no_spk numbers in the loan table.
    if (GetParam(QStringLiteral("SETTING_NO_SPK"), QString()) == u"TRZLV")
        no_spk_ = rules::TrzlvAgreementNumber(GetParam(QStringLiteral("KRE_TEMPLATE_SPK"), QStringLiteral("###.[999999]")),
                                              no_rekening_, office, product, realisasi_);
    else
        no_spk_ = NextNumberFromTemplate(QStringLiteral("kredit"), QStringLiteral("no_spk"), QStringLiteral("KRE_TEMPLATE_SPK"),
                                         realisasi_, office, product);
    if (!codes_.custody)
        return;
    // The custody number counts on the office's own counter, taken on the
    // server, past any number a package already carries.
    for (;;) {
        // The counter is padded to six digits behind the office: office "001" with counter 42
        // gives "001.000042". A counter longer than six digits is kept whole. Each round takes a
        // new counter value, so the loop moves past numbers already in use.
        nomor_jaminan_ = office + u'.' + NextCounter(QStringLiteral("ASSET_IN") + office, true).rightJustified(6, u'0');
        // Adds the matches of the bank's own packages and the partners' packages, so the number
        // has to be free in both tables.
        const QString taken = lookup(QStringLiteral("SELECT (SELECT COUNT(*) FROM %1.jaminan_header WHERE nomor = :n) + "
                                                    "(SELECT COUNT(*) FROM %1.jaminan_header_fintech WHERE nomor = :n)")
                                         .arg(DbName),
                                     {{QStringLiteral("n"), nomor_jaminan_}});
        if (taken == u"0")
            break;
    }
    // The collateral id follows the bank's collateral records; where the
    // partners' custody rows already hold it, it follows those instead.
    agunan_id_ = NextNumberFromTemplate(QStringLiteral("kre_agunan"), QStringLiteral("agunan_id"),
                                        QStringLiteral("APP_TEMPLATE_AGUNAN_ID"), SystemDate, office, QStringLiteral("SERTIFIKAT"));
    if (lookup(QStringLiteral("SELECT COUNT(*) FROM %1.jaminan_dokument_fintech WHERE agunan_id = :id").arg(DbName),
               {{QStringLiteral("id"), agunan_id_}})
        != u"0")
        agunan_id_ = NextNumberFromTemplate(QStringLiteral("jaminan_dokument_fintech"), QStringLiteral("agunan_id"),
                                            QStringLiteral("APP_TEMPLATE_AGUNAN_ID"), SystemDate, office,
                                            QStringLiteral("SERTIFIKAT"));
}

// For use after a save has failed. True means that one of the numbers was taken and a new set is
// in place, so script() must be called again, as the earlier statements hold the old numbers.
// False means the failure had some other cause and trying again with new numbers would not help.
bool ApplicantBooking::redrawNumbers()
{
    auto taken = [](const QString& sql, const QString& v) {
        return lookup(sql.arg(DbName), {{QStringLiteral("v"), v}}) != u"0";
    };
    // The customer id counts only when it is new, as a known customer's id is bound to be found.
    // The searches for no_spk and in jaminan_header are made for block numbers alone, matching the
    // guards in script(). The key searches are skipped while the keys are zero.
    const bool clash = (newCustomer_ && taken(QStringLiteral("SELECT COUNT(*) FROM %1.nasabah WHERE nasabah_id = :v"), nasabah_id_))
        || taken(QStringLiteral("SELECT COUNT(*) FROM %1.kredit WHERE no_rekening = :v"), no_rekening_)
        || (codes_.custody && taken(QStringLiteral("SELECT COUNT(*) FROM %1.jaminan_header_fintech WHERE nomor = :v"), nomor_jaminan_))
        || (blockNumbers_ && codes_.custody
            && taken(QStringLiteral("SELECT COUNT(*) FROM %1.jaminan_header WHERE nomor = :v"), nomor_jaminan_))
        || (codes_.custody
            && taken(QStringLiteral("SELECT COUNT(*) FROM %1.jaminan_dokument_fintech WHERE agunan_id = :v"), agunan_id_))
        || (blockNumbers_ && taken(QStringLiteral("SELECT COUNT(*) FROM %1.kredit WHERE no_spk = :v"), no_spk_))
        || (jaminanId_ > 0
            && taken(QStringLiteral("SELECT COUNT(*) FROM %1.jaminan_header_fintech WHERE id = :v"), QString::number(jaminanId_)))
        || (dokumenId_ > 0
            && taken(QStringLiteral("SELECT COUNT(*) FROM %1.jaminan_dokument_fintech WHERE id = :v"), QString::number(dokumenId_)));
    if (!clash)
        return false;
    // A run's remembered highest numbers may be what clashed.
    NumberRunScope::forgetStored();
    // Replaces the whole set, not just the number that clashed, and sets both custody keys back to
    // zero.
    drawNumbers();
    // The numbers are fresh now, so the next script() leaves out the guards for a block.
    blockNumbers_ = false;
    return true;
}

// The order is part of the result: guards, applicant row, a new customer, savings, loan, bills,
// regulator rows and custody. It builds on the members as they stand, so it has to follow the last
// change of numbers.
QStringList ApplicantBooking::script() const
{
    QStringList s;
    // Agreement numbers have no unique key, nor have the bank's own
    // collateral packages' numbers: a block drawn before the save gives
    // way to one typed by hand meanwhile (the save draws again).
    if (blockNumbers_) {
        // Stands before the first insert, so a number already in use raises its error before
        // anything is written. The message text is what tells it apart from a key violation.
        s << QStringLiteral("IF EXISTS (SELECT 1 FROM %1.kredit WHERE no_spk = %2) THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = "
                            "'Nomor SPK sudah dipakai'; END IF;")
                 .arg(DbName, T(no_spk_));
        if (codes_.custody)
            s << QStringLiteral("IF EXISTS (SELECT 1 FROM %1.jaminan_header WHERE nomor = %2) THEN SIGNAL SQLSTATE '45000' SET "
                                "MESSAGE_TEXT = 'Nomor jaminan sudah dipakai'; END IF;")
                     .arg(DbName, T(nomor_jaminan_));
    }
    s << applicantStatements();
    if (newCustomer_)
        s << customerStatements();
    // Comes after the customer and before the loan, whose row names an instalment account.
    s << savingsStatements();
    s << loanStatement();
    if (const QString bills = billStatement(); !bills.isEmpty())
        s << bills;
    s << regulatorStatements();
    if (codes_.custody)
        s << custodyStatements();
    return s;
}

// Copies the applicant's file row into data_yib. Names and values are both taken from the rules'
// column definitions, so they stay in step when a column is added there.
QStringList ApplicantBooking::applicantStatements() const
{
    zdb::SqlConnection* c = MainConnection();
    const auto quote = [c](const QString& v) { return c->quote(v); };
    QStringList values;
    for (const rules::ApplicantColumn& col : rules::ApplicantColumns()) {
        const QString name = QString::fromLatin1(col.name);
        const QVariant v = row_.value(name);
        // The two reference numbers receive the programme's suffix: "123" with the suffix "-A" is
        // stored as "123-A". loanStatement() adds the same suffix to no_alternatif, which keeps
        // the loan and its file row comparable.
        if (!codes_.agreementSuffix.isEmpty() && (name == u"orederid" || name == u"agreementno"))
            values << T(v.toString() + codes_.agreementSuffix);
        else
            values << (v.isNull() ? QStringLiteral("NULL") : zdb::sqlLiteral(v, quote));
    }
    return {QStringLiteral("INSERT INTO %1.data_yib (%2) VALUES (%3);")
                .arg(DbName, rules::ApplicantColumnList(), values.join(QStringLiteral(", ")))};
}

// Gives three inserts for a new customer: the master row, the addresses and the due-diligence
// form. They share nasabah_id_, so the id must be set before this is called. The first insert
// pairs a long column list with values by position; a column added to one needs its value at the
// same place in the other.
QStringList ApplicantBooking::customerStatements() const
{
    const QString name = text("name");
    // The master row splits the address over two columns: the first 100 characters, then up to 200
    // more. An address of 130 characters gives 100 and 30. The address table receives it
    // undivided.
    const QString alamat = text("idcard_alamat");
    const QString kk = text("no_kartukeluarga");
    // A birth or expiry date equal to the business date is written as NULL by the insert below.
    const QDate birth = date("birthdate");
    const QDate expiry = date("idcardexpdate");
    const QString telp = text("notelp");
    const QString kodepos = text("idcard_kodepos");
    const QString sumber = text("sumberdana");
    // Returns a region value as a quoted SQL text. The keys are plain strings, so a misspelt one
    // gives an empty column and no error.
    auto R = [this](const char* key) { return T(region_.value(QString::fromLatin1(key))); };
    QStringList s;
    s << QStringLiteral(
             "INSERT INTO %1.nasabah (nasabah_id, kode_kantor, verifikasi, tgl_register, gelar1, gelar2, nama_nasabah, nama_alias, "
             "jenis_kelamin, tempatlahir, tgllahir, jenis_id, no_id, flag_masa_berlaku, masa_berlaku_ktp, kode_agama, status_marital, "
             "nama_ibu_kandung, alamat, alamat2, desa, kecamatan, kota_kab, propinsi, kodepos, kode_area, telpon, hp, kode_group1, "
             "kode_group2, kode_group3, flag_backlist, ket_backlist, ket_warning, nama_kantor, nama_instansi, telpon_kantor, email, "
             "email_kantor, keterangan, tujuan_pembukaan_rekening_tab, penghasilan_utama, kode_sumber_penghasilan, "
             "kode_pemasukan_per_bulan, kode_frek_pemasukan_per_bulan, kode_pengeluaran_per_bulan, kode_frek_pengeluaran_per_bulan, "
             "kode_sumber_dana_untuk_setoran, tujuan_penggunaan_dana, no_rek_bank, din, nama_nasabah_sid, negara_domisili, "
             "tempat_bekerja, langgar_bmpk, lampaui_bmpk, jenis_debitur, no_paspor, ket_status, npwp, status_gelar, no_kk, "
             "nama_suami_atau_istri, tgl_lahir_suami_atau_istri, tgl_pernikahan_suami_atau_istri, hobi, userid, "
             "no_identitas_suami_atau_istri, jumlah_tanggungan, janji_pisah_harta, slik_kode_gelar, slik_kode_pekerjaan, "
             "slik_kode_hub_ljk, slik_kode_gol_debitur, slik_kode_bidang_usaha) VALUES (")
                .arg(DbName)
             + QStringList{T(nasabah_id_), T(batch_.kode_kantor), QStringLiteral("1"), D(SystemDate), T({}), T({}), T(name), T({}),
                           T(rules::GenderOf(text("gender"))), T(text("birthplace")),
                           birth == SystemDate ? QStringLiteral("NULL") : D(birth), T(text("idcardtype")), T(text("idcardno")),
                           T(QStringLiteral("1")), expiry == SystemDate ? QStringLiteral("NULL") : D(expiry),
                           T(rules::ReligionOf(text("religion"))), T(rules::MaritalStatusOf(text("maritalstatus"))),
                           T(text("mother_name")), T(alamat.left(100)), T(alamat.mid(100, 200)), R("ktp_desa"), R("ktp_kecamatan"),
                           T(text("idcard_dati2")), R("ktp_id_provinsi"), T(kodepos), T({}), T(telp), T(telp),
                           T(QStringLiteral("01")), T(codes_.nasabahGroup2), T(codes_.nasabahGroup3), QStringLiteral("0"), T({}), T({}), T(text("company")), T(text("company")),
                           T({}), T(batch_.emailKredit), T({}), T({}), T({}), QStringLiteral("0.00"), T(sumber),
                           T(QStringLiteral("1")), T(QStringLiteral("1")), T(QStringLiteral("1")), T(QStringLiteral("1")), T(sumber),
                           T({}), T({}), T({}), T(name), T(text("country")), T(text("company")), T(QStringLiteral("T")),
                           T(QStringLiteral("T")), T(QStringLiteral("0")), T({}), T({}), T({}), T({}),
                           T(kk.isEmpty() ? QStringLiteral("0") : kk), T(text("pasangan_nama")), D(QDate(1900, 1, 1)),
                           QStringLiteral("NULL"), T({}), T(LoginUserId), T(text("id_pasangan")), QStringLiteral("0"), T({}),
                           T(text("education")), T(text("okupasi")), T(QStringLiteral("N")), T(QStringLiteral("S14")),
                           T(text("sektor_ekonomi"))}
                   .join(QStringLiteral(", "))
             + QStringLiteral(");");
    // Four address blocks: the identity card's, the mail (domicile), the
    // work and the other address.
    const QString rt = T(text("rt"));
    const QString rw = T(text("rw"));
    // Each of the first three blocks holds seventeen values in the order of the field names in the
    // loop below. In this block kota_kab takes the file's own code, while the mail and work blocks
    // take the code from the region table.
    QStringList ktp{T(alamat), rt, rw, R("ktp_id_kelurahan"), R("ktp_desa"), R("ktp_id_kecamatan"), R("ktp_kecamatan"),
                    R("ktp_id_kabupaten"), R("ktp_nama_kabupaten"), T(text("idcard_dati2")), R("ktp_id_provinsi"),
                    R("ktp_nama_provinsi"), R("ktp_kode_provinsi"), T(telp), T({}), T({}), T(kodepos)};
    QStringList surat{T(text("domisili_alamat")), rt, rw, R("dom_id_kelurahan"), R("dom_desa"), R("dom_id_kecamatan"),
                      R("dom_kecamatan"), R("dom_id_kabupaten"), R("dom_nama_kabupaten"), R("dom_sandi_dati2"),
                      R("dom_id_provinsi"), R("dom_nama_provinsi"), R("dom_kode_provinsi"), T(telp), T({}), T({}), T(kodepos)};
    // The work block repeats the identity card's address, with the two neighbourhood fields left
    // empty.
    QStringList kerja{T(alamat), T({}), T({}), R("ktp_id_kelurahan"), R("ktp_desa"), R("ktp_id_kecamatan"), R("ktp_kecamatan"),
                      R("ktp_id_kabupaten"), R("ktp_nama_kabupaten"), R("ktp_sandi_dati2"), R("ktp_id_provinsi"),
                      R("ktp_nama_provinsi"), R("ktp_kode_provinsi"), T(telp), T({}), T({}), T(kodepos)};
    QStringList lain{T(alamat), R("ktp_desa"), R("ktp_kecamatan"), T(text("idcard_dati2")), R("ktp_id_provinsi"), T(telp), T({}),
                     T(kodepos)};
    // The names are put together from block and field, such as surat_rt. With the customer id,
    // three blocks of seventeen and the eight columns of the last block, the list has sixty names,
    // and the values joined below must keep the order ktp, surat, kerja, lain.
    QStringList columns{QStringLiteral("nasabah_id")};
    for (const char* block : {"ktp", "surat", "kerja"})
        for (const char* field : {"alamat", "rt", "rw", "id_kelurahan", "desa", "id_kecamatan", "kecamatan", "id_kabupaten",
                                  "nama_kabupaten", "kota_kab", "id_provinsi", "nama_provinsi", "propinsi", "telpon", "hp", "fax",
                                  "kodepos"})
            columns << QStringLiteral("%1_%2").arg(QLatin1String(block), QLatin1String(field));
    columns << QStringLiteral("lain_alamat") << QStringLiteral("lain_desa") << QStringLiteral("lain_kecamatan")
            << QStringLiteral("lain_kota_kab") << QStringLiteral("lain_propinsi") << QStringLiteral("lain_telpon")
            << QStringLiteral("lain_hp") << QStringLiteral("lain_kode_pos");
    s << QStringLiteral("INSERT INTO %1.nasabah_alamat (%2) VALUES (%3);")
             .arg(DbName, columns.join(QStringLiteral(", ")),
                  (QStringList{T(nasabah_id_)} + ktp + surat + kerja + lain).join(QStringLiteral(", ")));
    s << DueDiligenceInsert(nasabah_id_, name, batch_.kode_kantor, SystemDate);
    return s;
}

// Uses the SET form, so each column stands beside its value and the order is free. The values are
// placed into the SQL unchanged: texts must pass through T, dates through D and amounts through N
// before put() receives them.
QString ApplicantBooking::loanStatement() const
{
    QStringList set;
    auto put = [&](const char* column, const QString& v) { set << QLatin1String(column) + u'=' + v; };
    const QString start = D(realisasi_);
    const QString zero = QStringLiteral("0");
    put("no_rekening", T(no_rekening_));
    put("no_alternatif", T(text("orederid") + codes_.agreementSuffix));
    put("nasabah_id", T(nasabah_id_));
    put("penjamin", T({}));
    put("pekerjaan_penjamin", T({}));
    put("bi_gol_penjamin", T(QStringLiteral("000")));
    put("bi_sektor_ekonomi", T(QStringLiteral("1020")));
    put("bi_jenis_penggunaan", T(QStringLiteral("39")));
    put("kode_keterkaitan", T(QStringLiteral("2")));
    put("jml_pinjaman", N(plafond_));
    put("jml_mark_up", zero);
    put("suku_bunga", batch_.jml_suku_bunga.toSql(4));
    put("satuan_waktu_angsuran", T(batch_.satuanWaktu));
    put("periode_angsuran", QStringLiteral("1"));
    put("jml_angsuran", QString::number(instalments_));
    put("kode_produk", T(batch_.kode_produk));
    put("type_kredit", T(typeKredit_));
    put("tgl_realisasi", start);
    put("tgl_pengikatan", D(batch_.tgl_pengikatan));
    put("tgl_jatuh_tempo", D(jatuhTempo_));
    // The list index starts at 0 and the column names at 1, so entry 0 goes to kode_group1.
    for (size_t g = 0; g < codes_.kodeGroup.size(); ++g)
        set << QStringLiteral("kode_group%1=").arg(g + 1) + T(codes_.kodeGroup[g]);
    put("kode_chanelling", T(codes_.kodeChanelling));
    put("rekomendasi_ca", T(QStringLiteral("N")));
    put("userid", T(LoginUserId));
    // Both account columns receive the same instalment account.
    put("norek_tabungan", T(instalmentAccount()));
    put("norek_tawab", T(instalmentAccount()));
    put("verifikasi", T(codes_.verifikasi));
    put("status", zero);
    put("tgl_tagihan", QString::number(realisasi_.day()));
    put("nama_pasangan", T(text("pasangan_nama")));
    put("jenis_agunan", T(QStringLiteral("8")));
    put("ikatan_agunan", T(QStringLiteral("z")));
    // A new loan has no dates of its own for these six columns, so they start with the realisation
    // date.
    for (const char* c : {"tgl_mulai_asuransi", "tgl_jt_asuransi", "tgl_mulai_asuransi_jiwa", "tgl_jt_asuransi_jiwa",
                          "tgl_penilaian_agunan", "tgl_addendum_old"})
        put(c, start);
    put("is_advance", T(zero));
    put("type_kolek", T(batch_.typeKolek));
    put("grace_period", zero);
    put("kode_sumber_dana", T(QStringLiteral("03")));
    put("kode_kantor", T(batch_.kode_kantor));
    put("kode_integrasi", T(kode_integrasi_));
    // The same agreement number is stored in both columns; a redrawn number therefore changes them
    // together.
    put("no_spk", T(no_spk_));
    put("no_sppk", T(no_spk_));
    put("status_kredit", T(QStringLiteral("NEW")));
    put("no_rekening_old_kolek", T(QStringLiteral("1")));
    // The flat equivalent is worked out from the yearly rate and the instalment count and enters
    // the SQL without quoting.
    put("suku_bunga_vs", rules::FlatRateEquivalent(batch_.jml_suku_bunga, instalments_));
    put("flg_annuitas", codes_.flgAnnuitas);
    put("application_id", T(QStringLiteral("-")));
    return QStringLiteral("INSERT INTO %1.kredit SET %2;").arg(DbName, set.join(QStringLiteral(", ")));
}

// Reads the account number at the time of the call, so bills prepared before a redraw still
// receive the new number.
QString ApplicantBooking::billStatement() const { return BillInsert(no_rekening_, bills_, QStringLiteral("0")); }

// Removes rows that may already exist under this account and writes one row for each regulator
// table. The SLIK removal also requires the customer to match, while the APOLO removal goes by
// account alone.
QStringList ApplicantBooking::regulatorStatements() const
{
    // The SLIK skim code is two characters ("00": no scheme).
    // A new account has no renewal, no disbursement, no penalty, no
    // balance and no arrears yet: its regulator rows carry the figures of a
    // current loan in the first quality class.
    const QString start = D(realisasi_);
    const QString dati = T(codes_.kodeDati);
    const QString rate = batch_.jml_suku_bunga.toSql(4);
    QStringList s;
    s << QStringLiteral("DELETE FROM %1.slik_kredit WHERE cif=%2 AND no_rekening=%3;").arg(DbName, T(nasabah_id_), T(no_rekening_));
    // The values are matched by position to SlikKreditColumns(), so a change to that list needs
    // the same change here. The markers are numbered by argument and not by place in the row: %2
    // is the account, %4 the realisation date, %7 the principal and %11 to %15 the programme's
    // codes, and several of them occur more than once.
    s << (QStringLiteral("INSERT INTO %1.slik_kredit ") + SlikKreditColumns() + QStringLiteral(
             " VALUES ('D', %2, %3, '9', %11, '00', %2, %4, %2, %4, 0, %4, %4, %5, %12, %13, '3', "
             "%14, %6, %7, 'IDR', %8, '1', %15, '', %9, %7, %7, 0, 0, 0, 0, '1', %4, '', 0, 0, 0, 0, 0, NULL, NULL, NULL, '00', "
             "NULL, '', %10, 'C');"))
             .arg(DbName, T(no_rekening_), T(nasabah_id_), start, D(jatuhTempo_), dati, N(plafond_), rate, T(codes_.sumberDana),
                  T(sandiCabangKantor_), T(codes_.slikJenisKredit), T(codes_.slikKategoriDebitur), T(codes_.slikJenisPenggunaan),
                  T(codes_.sektorEkonomi), T(codes_.slikProgramPemerintah));
    s << QStringLiteral("DELETE FROM %1.apolo_f0600_kredit WHERE no_rekening=%2;").arg(DbName, T(no_rekening_));
    // Here the office is the login user's and the identity number is filled for a known customer
    // only. The realisation date serves both as the start of the term and as the date of the first
    // principal instalment.
    s << QStringLiteral(
             "INSERT INTO %1.apolo_f0600_kredit (sandi_kantor, nasabah_id, no_identitas, kode_kelompok_kredit, no_rekening, jenis, "
             "status_restrukturisasi, jenis_penggunaan, hubungan_bank, sumber_dana_pelunasan, periode_pembayaran_pokok, "
             "periode_pembayaran_bunga, jangka_waktu_mulai, jangka_waktu_jatuh_tempo, angsuran_pokok_pertama, kualitas, "
             "tgl_mulai_macet, jml_hari_tunggakan_pokok, jml_hari_tunggakan_bunga, nominal_tunggakan_pokok, nominal_tunggakan_bunga, "
             "jenis_debitur, sandi_bank, sektor_ekonomi, kategori_usaha, lokasi_penggunaan, suku_bunga_persentase, "
             "suku_bunga_cara_hitung, golongan_penjamin, status_bmpk) VALUES (%2, %3, %4, '', %5, %10, '10', %11, '20', %12, '3', "
             "'3', %6, %7, %6, '1', '1900-01-01', 0, 0, 0, 0, '875', '', %13, '4', %8, %9, '11', '000', '00');")
             .arg(DbName, T(sandiCabangLogin_), T(nasabah_id_), T(existingNoId_), T(no_rekening_), start, D(jatuhTempo_), dati, rate,
                  T(codes_.apoloJenis), T(codes_.apoloJenisPenggunaan), T(codes_.apoloSumberDanaPelunasan), T(codes_.sektorEkonomi));
    return s;
}

// Writes the custody package's header and its one document. Both carry nomor_jaminan_ in no_reff,
// which ties the document to its header, and both name the loan's account. script() calls this
// only when the programme keeps custody, the same condition under which drawNumbers() draws these
// numbers.
QStringList ApplicantBooking::custodyStatements() const
{
    // A key drawn with the batch's block, else taken by the insert itself.
    const auto key = [](qint64 drawn, const char* table) {
        // A drawn key is written as a number: 57 gives 57. Zero gives a call of get_auto_next_id
        // with the schema and table names, which the database evaluates during the insert.
        return drawn > 0 ? QString::number(drawn)
                         : QStringLiteral("%1.get_auto_next_id('%1', '%2')").arg(DbName, QLatin1String(table));
    };
    const QString nomor = T(nomor_jaminan_);
    const QString office = T(batch_.kode_kantor);
    QStringList s;
    // The package number fills both nomor and no_reff. The header takes the town of the login
    // office, whereas the document below takes the town code from the applicant's file.
    s << QStringLiteral("INSERT INTO %1.jaminan_header_fintech (id, nomor, no_reff, tgl, nama, alamat, kota, jenis_jaminan, "
                        "roda_kendaraan, `status`, ket, kode_kantor, no_rekening, tgl_realisasi, verifikasi) VALUES "
                        "(%10, %2, %2, %3, %4, %5, %6, 'BPKB', '0', 'CHANNELING', 'KTA FINTECH', %7, %8, %9, '0');")
             .arg(DbName, nomor, D(SystemDate), T(text("name")), T(text("idcard_alamat")), T(kotaLogin_), office, T(no_rekening_),
                  D(realisasi_), key(jaminanId_, "jaminan_header_fintech"));
    // The document is registered on the business date, the day its record
    // is made, as the package's header is.
    s << QStringLiteral(
             "INSERT INTO %1.jaminan_dokument_fintech (id, no_reff, jenis, jenis_agunan_detail, nomor_bpkb, nama_bpkb, alamat_bpkb, "
             "kota_bpkb, kd_jenis, kd_merk, no_rangka, no_mesin, warna, tahun, no_polisi, no_stnk, tgl_expired_stnk, no_shm, no_shgb, "
             "tgl_sertifikat, tgl_jt_shgb, no_surat_ukur, luas_tanah, ikatan_agunan_detail, nilai_taksasi_detail, nilai_njop_detail, "
             "nilai_pasar_detail, nilai_apht_detail, agunan_id, verifikasi, kode_kantor, tgl_register, kode_kantor_lokasi_jaminan, "
             "no_rekening_agunan, keterangan) VALUES (%19, %2, 'BPKB', '5', %3, %4, "
             "%5, %6, 'MT', %7, %8, %9, %10, %11, %12, '', %13, '', '', '1900-01-01', '1900-01-01', '', 0, 'h', %14, 0, 0, 0, %15, '0', "
             "%16, %17, %16, %18, 'KTA FINTECH');")
             .arg(DbName, nomor, T(text("nobpkb_jaminan")), T(text("namapemilik_jaminan")), T(text("idcard_alamat")),
                  T(text("idcard_dati2")), T(text("merk_jaminan")), T(text("norangka_jaminan")), T(text("nomesin_jaminan")),
                  T(text("warna_jaminan")), T(text("tahun_jaminan")), T(text("nopolisi_jaminan")), D(date("expiredate_jaminan")),
                  N(Amount::fromText(row_.value(QStringLiteral("nilai_jaminan")).toString())), T(agunan_id_), office,
                  D(SystemDate), T(no_rekening_), key(dokumenId_, "jaminan_dokument_fintech"));
    return s;
}

}  // namespace partner
