// The loan entry's figures: fees, margin, stage shares and counts, the
// maturity and billing day, the insurance terms, and the schedule reset.

#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "loan/EirStore.h"
#include "loan/LoanEntry.h"
#include "loan/LoanSchedule.h"
#include "loan/rules/LoanEntryRules.h"
#include "loan/rules/ScheduleDispatch.h"

namespace loan {

namespace {

// Switch parameters are compared with exactly this text, so anything else, including a lower-case
// "ya", counts as off.
const QString kTermsYa = QStringLiteral("YA");

bool termsEirOn() { return GetParam(QStringLiteral("AKTIF_AMORTISASI_EIR"), QStringLiteral("TIDAK")) == kTermsYa; }

// The fallback goes to GetParam as its default. A parameter that is set but is not a number gives
// 0, not the fallback, because that is what toInt returns on failure.
int termsIntSetting(const char* key, const char* fallback)
{
    return GetParam(QString::fromLatin1(key), QString::fromLatin1(fallback)).trimmed().toInt();
}

// Gathers the billing day parameters for rules::DisbursementDateRule. They are read afresh on each
// call, so a changed parameter takes effect at the next date change without reopening the form.
rules::BillingDaySettings termsBillingSettings()
{
    rules::BillingDaySettings s;
    s.KODE_PRODUK_NORMAL = GetParam(QStringLiteral("KODE_PRODUK_NORMAL"), QStringLiteral("46"));
    s.KODE_PRODUK_PER25 = GetParam(QStringLiteral("KODE_PRODUK_PER25"), QStringLiteral("04"));
    s.SETTING_REPLACE_ALL_PER02 = GetParam(QStringLiteral("SETTING_REPLACE_ALL_PER02"), QStringLiteral("TIDAK")) == kTermsYa;
    s.TGL_MAX_PER25 = termsIntSetting("TGL_MAX_PER25", "25");
    s.TGL_REPLACE_PER25 = termsIntSetting("TGL_REPLACE_PER25", "25");
    s.TGL_REPLACE_ALL_PER25 = termsIntSetting("TGL_REPLACE_ALL_PER25", "25");
    s.AKTIF_SKEMA_JT = GetParam(QStringLiteral("AKTIF_SKEMA_JT"), QStringLiteral("TIDAK")) == kTermsYa;
    // Days 26 to 31 fill slots 0 to 5, each from its own parameter. The default is the day less
    // 24, written with two digits: TGL_REPLACE_PER26 falls back on "02" and TGL_REPLACE_PER31 on
    // "07", which become 2 and 7.
    for (int day = 26; day <= 31; ++day)
        s.TGL_REPLACE_PER26_31[day - 26] =
            GetParam(QStringLiteral("TGL_REPLACE_PER%1").arg(day), QStringLiteral("%1").arg(day - 24, 2, 10, QLatin1Char('0')))
                .trimmed()
                .toInt();
    return s;
}

}  // namespace

// ---------------------------------------------------------------- fees

void LoanEntry::jml_pinjamanChange()
{
    // A schedule made for another amount no longer fits, so the flag that bt_reset_jadwalClick
    // raises is taken back. For these staged types the portions depend on the amount and are
    // worked out again.
    KreLoadedFlag = 0;
    const QString type = text(QStringLiteral("kd_typekredit")).trimmed();
    if (type == u"740" || type == u"770" || type == u"780")
        sharesAndPortions();
}

// Fees enter the schedule work only through the EIR amortisation, so with that switched off a
// changed fee leaves the loaded flag alone.
void LoanEntry::feeAmountChange()
{
    if (termsEirOn())
        KreLoadedFlag = 0;
}

namespace {

struct TermsFee {
    const char* amount;
    const char* percent;
};
// The order is a contract with the handlers generated below, which address these pairs by
// position: 0 provision, 1 administration, 2 transaction cost.
constexpr TermsFee kTermsFees[] = {{"jml_provisi", "jml_persen_provisi"},
                                    {"jml_adm", "jml_persen_adm"},
                                    {"jml_biaya_transaksi", "jml_persen_biaya"}};

}  // namespace

// Generates the two exit handlers of one fee, which keep amount and percentage in step with each
// other through the loan amount. When no percentage can be derived, the amount handler leaves the
// old percentage and does not mark the entry as changed; the percentage handler writes the amount
// in every case.
#define LOAN_ENTRY_FEE_EXITS(amountExit, percentExit, i)                                                             \
    void LoanEntry::amountExit()                                                                                     \
    {                                                                                                                \
        const auto p = rules::FeePercentOfAmount(amount(QStringLiteral("jml_pinjaman")),                            \
                                                 amount(QString::fromLatin1(kTermsFees[i].amount)));                 \
        if (!p)                                                                                                      \
            return;                                                                                                  \
        setAmount(QString::fromLatin1(kTermsFees[i].percent), *p);                                                  \
        markChanged();                                                                                               \
    }                                                                                                                \
    void LoanEntry::percentExit()                                                                                    \
    {                                                                                                                \
        setAmount(QString::fromLatin1(kTermsFees[i].amount),                                                         \
                  rules::FeeAmountOfPercent(amount(QStringLiteral("jml_pinjaman")),                                   \
                                            amount(QString::fromLatin1(kTermsFees[i].percent))));                    \
        markChanged();                                                                                               \
    }
// The number must be the position in kTermsFees of the pair the handler names stand for; a wrong
// one would compile and update another fee's fields.
LOAN_ENTRY_FEE_EXITS(jml_provisiExit, jml_persen_provisiExit, 0)
LOAN_ENTRY_FEE_EXITS(jml_admExit, jml_persen_admExit, 1)
LOAN_ENTRY_FEE_EXITS(jml_biaya_transaksiExit, jml_persen_biayaExit, 2)
#undef LOAN_ENTRY_FEE_EXITS

void LoanEntry::jml_markupChange()
{
    // The rate is replaced only when one can be derived from margin, loan and number of
    // instalments; otherwise the present rate stays.
    if (const auto rate = rules::MarginRate(amount(QStringLiteral("jml_markup")), amount(QStringLiteral("jml_pinjaman")),
                                            whole(QStringLiteral("jml_angsuran"))))
        setNumber(QStringLiteral("jml_suku_bunga"), *rate);
    // Set after the rate because it reads the field back, and set even when no rate was derived,
    // so the hint shows whatever rate is in force.
    setHint(QStringLiteral("jml_markup"), QStringLiteral("Suku bunga : ") + text(QStringLiteral("jml_suku_bunga")) + u'%');
}

// ---------------------------------------------------------------- stages

void LoanEntry::sharesAndPortions()
{
    const Amount loan = amount(QStringLiteral("jml_pinjaman"));
    if (loan <= Amount())
        return;
    const QString type = text(QStringLiteral("kd_typekredit")).trimmed();
    // Multiplies before dividing, so the share is not rounded on its own: a loan of 10,000,000 at
    // 60 percent gives 600,000,000 and then 6,000,000. Each stage is rounded half up by itself.
    auto portion = [&](const char* target, const char* share) {
        setAmount(QString::fromLatin1(target), loan.times(amount(QString::fromLatin1(share)), RoundMode::HalfUp).mulDiv(1, 100, RoundMode::HalfUp));
    };
    // The second share has to be in its field before the portions are taken, since portion reads
    // the shares from the form. A first share of 60 leaves 40.
    auto twoStages = [&] {
        setAmount(QStringLiteral("persen_pokok2"), Amount::fromInt(100) - amount(QStringLiteral("persen_pokok1")));
        portion("jml_pinjaman1", "persen_pokok1");
        portion("jml_pinjaman2", "persen_pokok2");
    };
    // Here the user gives two shares and the third follows: 50 and 30 leave 20.
    auto threeStages = [&] {
        setAmount(QStringLiteral("persen_pokok3"),
                  Amount::fromInt(100) - amount(QStringLiteral("persen_pokok1")) - amount(QStringLiteral("persen_pokok2")));
        portion("jml_pinjaman1", "persen_pokok1");
        portion("jml_pinjaman2", "persen_pokok2");
        portion("jml_pinjaman3", "persen_pokok3");
    };
    if (type == u"740" || type == u"770") {
        twoStages();
    } else if (type == u"780") {
        threeStages();
    } else if (type == u"763") {
        // Type 763 carries its number of stages in jml_angsuran_per. For a number other than 2 or
        // 3 no share or amount is changed.
        const int stages = whole(QStringLiteral("jml_angsuran_per"));
        if (stages == 2) {
            // Clears what a former three-stage choice left behind; bt_reset_jadwalClick passes the
            // third share on regardless of the number of stages.
            for (const char* n : {"persen_pokok3", "jml_angsuran3", "jml_pinjaman3"})
                setText(QString::fromLatin1(n), QStringLiteral("0"));
            twoStages();
        } else if (stages == 3) {
            threeStages();
        }
    }
}

void LoanEntry::persen_pokok1Change() { sharesAndPortions(); }

// Does for the instalment counts what sharesAndPortions does for the shares: the last stage gets
// the remainder. With 12 instalments and 4 in the first stage, a two-stage loan gets 8 in the
// second; with three stages of which the first two have 4 and 3, the third gets 5. A total of zero
// or less changes nothing.
void LoanEntry::stepCounts()
{
    const Amount n = amount(QStringLiteral("jml_angsuran"));
    if (n <= Amount())
        return;
    const QString type = text(QStringLiteral("kd_typekredit")).trimmed();
    const Amount c1 = amount(QStringLiteral("jml_angsuran1"));
    if (type == u"740" || type == u"770") {
        // Only the last stage is written, so the count the user is typing is not overwritten.
        setAmount(QStringLiteral("jml_angsuran2"), n - c1);
    } else if (type == u"780") {
        setAmount(QStringLiteral("jml_angsuran3"), n - c1 - amount(QStringLiteral("jml_angsuran2")));
    } else if (type == u"763") {
        const int stages = whole(QStringLiteral("jml_angsuran_per"));
        if (stages == 2) {
            setText(QStringLiteral("jml_angsuran3"), QStringLiteral("0"));
            setAmount(QStringLiteral("jml_angsuran2"), n - c1);
        } else if (stages == 3) {
            setAmount(QStringLiteral("jml_angsuran3"), n - c1 - amount(QStringLiteral("jml_angsuran2")));
        }
    }
}

void LoanEntry::jml_angsuran1Change() { stepCounts(); }

// ---------------------------------------------------------------- dates

void LoanEntry::maturityByPeriodUnit()
{
    const QString type = text(QStringLiteral("kd_typekredit")).trimmed();
    if (const auto m = rules::MaturityByPeriodUnit(date(QStringLiteral("tgl_cair")), whole(QStringLiteral("jml_angsuran")),
                                                   whole(QStringLiteral("grace_periode")), checked(QStringLiteral("chk_is_advance")),
                                                   text(QStringLiteral("kd_satuanwaktu")).trimmed(), type))
        setDate(QStringLiteral("tgl_jt_tempo"), *m);
}

// The number of instalments bears on maturity, converted rate and stage counts, so all are brought
// up to date here, and the loaded flag falls because the existing schedule was made for another
// count.
void LoanEntry::jml_angsuranChange()
{
    maturityByPeriodUnit();
    UpdateConversionRate();
    const QString type = text(QStringLiteral("kd_typekredit")).trimmed();
    const Amount n = amount(QStringLiteral("jml_angsuran"));
    if (type == u"740" || type == u"770")
        setAmount(QStringLiteral("jml_angsuran2"), n - amount(QStringLiteral("jml_angsuran1")));
    else if (type == u"780" && n > Amount())
        setAmount(QStringLiteral("jml_angsuran3"),
                  n - amount(QStringLiteral("jml_angsuran1")) - amount(QStringLiteral("jml_angsuran2")));
    markChanged();
    KreLoadedFlag = 0;
}

void LoanEntry::tgl_cairChange()
{
    // Dates set while the form is not showing, or while the field is locked, must not recompute
    // maturity and billing day. The guard also holds when bt_reset_jadwalClick calls this method
    // directly.
    if (!showing || !field(QStringLiteral("tgl_cair")).enabled)
        return;
    // Comes first because the rule below is given the maturity from the form and may then replace
    // it.
    maturityByPeriodUnit();
    const rules::DisbursementDateOutcome o =
        rules::DisbursementDateRule(date(QStringLiteral("tgl_cair")), whole(QStringLiteral("jml_angsuran")),
                                    text(QStringLiteral("kd_produk")).trimmed(), text(QStringLiteral("kd_typekredit")).trimmed(),
                                    date(QStringLiteral("tgl_jt_tempo")), termsBillingSettings());
    setText(QStringLiteral("tgl_tagih"), QString::number(o.dates.billingDay));
    setEnabled(QStringLiteral("tgl_tagih"), o.dates.billingDayEnabled);
    if (o.maturityReplaced)
        setDate(QStringLiteral("tgl_jt_tempo"), o.dates.maturity);
    const QString previous = text(QStringLiteral("status_no_rekening")).trimmed();
    if (o.askPreviousQuality && !previous.isEmpty()) {
        // Asks for the grade of the previous account at the new disbursement date, not at today's.
        // Grades start at 1 and box positions at 0, so a 3 selects position 2; a blank answer
        // leaves the box alone.
        const QString k = GetSQLValue(QStringLiteral("select %1.get_kolek_bi(%2,%3) as hasil")
                                          .arg(DbName, Q(previous), SqlDate(date(QStringLiteral("tgl_cair")))));
        if (!IsBlank(k))
            setIndex(QStringLiteral("cb_status_kolektibilitas"), k.toInt() - 1);
    }
}

// An empty warning means the date is accepted. Otherwise the user sees the reason and the date
// goes back to the system date. The permitted number of days comes from LIMIT_HARI_PENCAIRAN, 7 by
// default.
void LoanEntry::tgl_cairExit()
{
    const QString warning = rules::DisbursementDateWarning(
        date(QStringLiteral("tgl_cair")), SystemDate, date(QStringLiteral("tgl_pengikatan")),
        termsIntSetting("LIMIT_HARI_PENCAIRAN", "7"), text(QStringLiteral("kd_integrasi")).trimmed());
    if (warning.isEmpty())
        return;
    ShowMsg(2, warning);
    setDate(QStringLiteral("tgl_cair"), SystemDate);
}

void LoanEntry::jml_jkw_asuransiChange()
{
    // Whole years from disbursement. Qt moves 29 February to 28 February when the target year has
    // none, so one year from 29 February 2024 ends on 28 February 2025.
    setDate(QStringLiteral("tgl_jt_asuransi"), date(QStringLiteral("tgl_cair")).addYears(whole(QStringLiteral("jml_jkw_asuransi"))));
    markChanged();
}

void LoanEntry::jml_jkw_asuransi_jiwaChange()
{
    const QDate cair = date(QStringLiteral("tgl_cair"));
    setDate(QStringLiteral("tgl_jt_asuransi_jiwa"), cair.addYears(whole(QStringLiteral("jml_jkw_asuransi_jiwa"))));
    const QDate birth = LookupDate(DbName + QStringLiteral(".nasabah"), QStringLiteral("nasabah_id"),
                                   text(QStringLiteral("nasabah_id")), QStringLiteral("tgllahir"))
                            .date();
    // The age is taken at the disbursement date, so it does not depend on the day the entry is
    // made.
    setText(QStringLiteral("umur_nasabah"), QString::number(rules::AgeInYears(birth, cair)));
    markChanged();
}

// ---------------------------------------------------------------- schedule

void LoanEntry::MyQJadwalAngsuranAfterRefresh()
{
    Amount pokok, bunga;
    int rows = 0;
    // Starts below zero so that an instalment numbered 0 counts too.
    int highest = -1;
    QDate last;
    for (int r = 0; r < MyQJadwalAngsuran.rowCount(); ++r) {
        MyQJadwalAngsuran.setRecNo(r);
        ++rows;
        pokok += MyQJadwalAngsuran.amount(QStringLiteral("angsuran_pokok"));
        bunga += MyQJadwalAngsuran.amount(QStringLiteral("angsuran_bunga"));
        const int ke = MyQJadwalAngsuran.integer(QStringLiteral("angsuran_ke"));
        // The last date belongs to the highest instalment number, whatever order the rows are in.
        // Among rows with the same number the first one met decides.
        if (ke > highest) {
            highest = ke;
            last = MyQJadwalAngsuran.date(QStringLiteral("tgl_trans"));
        }
    }
    MyQJadwalAngsuran.first();
    setText(QStringLiteral("jml_rec"), QString::number(rows));
    setAmount(QStringLiteral("jml_pokok"), pokok);
    setAmount(QStringLiteral("jml_bunga"), bunga);
    if (last.isValid())
        setDate(QStringLiteral("tgl_jt_tempo"), last);
    // Sent last, when the row count, totals and maturity are already in their fields for a
    // listener to read.
    emit scheduleReloaded();
}

// Checks the terms, builds the new rows, removes the old ones, adds the EIR plan if it is in use
// and reloads the grid. Each early return comes before the flags at the end are set, so an
// abandoned reset does not report a generated schedule.
void LoanEntry::bt_reset_jadwalClick()
{
    rules::ResetTerms t;
    t.no_rekening = text(QStringLiteral("no_rekening"));
    t.instalments = number(QStringLiteral("jml_angsuran"));
    t.unit = text(QStringLiteral("kd_satuanwaktu"));
    t.typeCode = text(QStringLiteral("kd_typekredit"));
    t.loan = amount(QStringLiteral("jml_pinjaman"));
    t.rate = number(QStringLiteral("jml_suku_bunga"));
    t.margin = amount(QStringLiteral("jml_markup"));
    t.rate2 = number(QStringLiteral("jml_suku_bunga2"));
    t.share1 = amount(QStringLiteral("persen_pokok1"));
    t.gracePeriods = whole(QStringLiteral("grace_periode"));
    bool zeroRateAccepted = false;
    // The terms are checked again after the user agrees to a question, so the remaining rules
    // still apply; agreement only lifts the zero-rate question. A refusal that is not a question
    // ends the reset at once.
    while (const auto refusal = rules::CheckResetTerms(t, zeroRateAccepted)) {
        if (!refusal->question) {
            ShowMsg(2, refusal->message);
            return;
        }
        if (!ShowMsg(3, refusal->message))
            return;
        zeroRateAccepted = true;
    }
    const QString account = t.no_rekening;

    rules::DispatchSettings ds;
    ds.KODE_PRODUK_NORMAL = GetParam(QStringLiteral("KODE_PRODUK_NORMAL"), QStringLiteral("46"));
    ds.KODE_PRODUK_PER25 = GetParam(QStringLiteral("KODE_PRODUK_PER25"), QStringLiteral("04"));
    ds.KRE_PRODUK_KREDIT_LANTO = GetParam(QStringLiteral("KRE_PRODUK_KREDIT_LANTO"), QStringLiteral("71"));
    // Refreshes the billing day and maturity before the fields are collected into rf, which takes
    // its billing day from the form.
    tgl_cairChange();
    ds.AKTIF_SKEMA_JT = GetParam(QStringLiteral("AKTIF_SKEMA_JT"), QStringLiteral("TIDAK")) == kTermsYa;

    rules::ResetFields rf;
    rf.productCode = text(QStringLiteral("kd_produk")).trimmed();
    rf.typeCode = text(QStringLiteral("kd_typekredit")).trimmed();
    rf.termUnit = text(QStringLiteral("kd_satuanwaktu"));
    rf.instalments = whole(QStringLiteral("jml_angsuran"));
    rf.billingDay = whole(QStringLiteral("tgl_tagih"));
    rf.gracePeriods = whole(QStringLiteral("grace_periode"));
    rf.billingFrequency = whole(QStringLiteral("freq_tagihan"));
    rf.principal = amount(QStringLiteral("jml_pinjaman"));
    rf.rate = amount(QStringLiteral("jml_suku_bunga"));
    rf.convertedRate = amount(QStringLiteral("jml_suku_bunga_konversi"));
    // Position 1 of the rate type box stands for the effective rate; every other position is
    // handed on as not effective.
    rf.effective = index(QStringLiteral("cb_typesukubunga")) == 1;
    rf.margin = amount(QStringLiteral("jml_markup"));
    rf.disbursement = date(QStringLiteral("tgl_cair"));
    rf.inAdvance = checked(QStringLiteral("chk_is_advance"));
    rf.rate2 = amount(QStringLiteral("jml_suku_bunga2"));
    rf.rate3 = amount(QStringLiteral("jml_suku_bunga3"));
    rf.share1 = amount(QStringLiteral("persen_pokok1"));
    rf.share2 = amount(QStringLiteral("persen_pokok2"));
    rf.share3 = amount(QStringLiteral("persen_pokok3"));
    rf.count1 = whole(QStringLiteral("jml_angsuran1"));
    rf.count2 = whole(QStringLiteral("jml_angsuran2"));
    rf.stages = whole(QStringLiteral("jml_angsuran_per"));
    const rules::ScheduleCall call = rules::ScheduleCallFor(rf, ds);

    // The new rows and the removal of the account's previous ones commit
    // together: a failed reset leaves the previous schedule as it was and
    // no row of the new one.
    zdb::SqlConnection& c = dm_qln1->MyCon2;
    // Ends a transaction still open on this shared connection, so that the one started next covers
    // only this reset.
    if (c.inTransaction())
        c.rollback();
    if (!c.startTransaction()) {
        ShowMsg(2, c.lastError().text());
        return;
    }
    const SavedSchedule built =
        call.extended ? BuildLoanScheduleEx(c, call.input, account) : BuildLoanSchedule(c, call.input, account);
    if (!built.ok()) {
        c.rollback();
        ShowMsg(2, built.error);
        return;
    }
    // With new rows 101 and 102 the list is "(101,102)". An empty list would be invalid in SQL, so
    // "(0)" stands in and keeps the statement well formed.
    const QString ids = built.trans_ids.isEmpty() ? QStringLiteral("(0)") : u'(' + built.trans_ids.join(u',') + u')';
    QStringList script = NewScript();
    // The new rows already sit in the table under the same account, so the old ones can only be
    // told apart by excluding the identifiers just built.
    script << QStringLiteral("delete from %1.kre_jadwal_angsuran WHERE no_rekening = %2 AND trans_id NOT IN %3;")
                  .arg(DbName, Q(account), ids);
    SaveOptions o;
    o.question = SaveQuestion::Reset;
    o.errorFirst = true;
    if (!SaveScriptWithRetry(script, QString::fromLatin1(kFormName), o)) {
        // The transaction may already have ended inside the save, so it is rolled back only if it
        // is still open.
        if (c.inTransaction())
            c.rollback();
        return;
    }
    // Recorded only after the save succeeded, so list and account describe rows that exist.
    KreScheduleIdList = ids;
    scheduleAccount_ = account;
    setHint(QStringLiteral("bt_reset_jadwal"), built.dayCountNote);

    // Runs in a transaction of its own, after the schedule has been saved: a failure here is
    // reported, but the new schedule stays and the reset goes on.
    if (termsEirOn() && !KreTempAmorEirTable.isEmpty()) {
        rules::CkpnInput in;
        in.loanTypeCode = rf.typeCode;
        in.principal = rf.principal;
        in.provision = amount(QStringLiteral("jml_provisi"));
        in.adminFee = amount(QStringLiteral("jml_adm"));
        in.transactionCost = amount(QStringLiteral("jml_biaya_transaksi"));
        // Fees held back reduce what is paid out and the transaction cost is added: 10,000,000
        // less 100,000 and 50,000 plus 25,000 gives 9,875,000.
        in.netDisbursed = in.principal - in.provision - in.adminFee + in.transactionCost;
        in.billingDay = rf.billingDay;
        in.term = rf.instalments;
        in.rateType = index(QStringLiteral("cb_typesukubunga"));
        in.disbursementDate = rf.disbursement;
        if (c.startTransaction()) {
            const SavedCkpn eir = BuildCkpnScheduleFromPlan(c, KreTempAmorEirTable, account, in);
            if (eir.ok() && c.commit()) {
                // The periodic rate is a fraction and the field shows percent: 0.0125 becomes
                // 1.25. It is shown only once the plan has been committed.
                setNumber(QStringLiteral("jml_eir_bulan"), eir.schedule.periodicRate * 100.0);
            } else {
                c.rollback();
                // When the build itself gave no message, as after a failed commit, the
                // connection's error is shown instead.
                ShowMsg(2, eir.error.isEmpty() ? c.lastError().text() : eir.error);
            }
        }
    }

    MyQJadwalAngsuran.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE no_rekening = ") + Q(account));
    MyQJadwalAngsuran.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY angsuran_ke"));
    MyQJadwalAngsuran.open();
    // Called directly so that totals and maturity match the new rows before the billing day is
    // taken from the maturity below.
    MyQJadwalAngsuranAfterRefresh();
    // The compulsory savings of the programme product is the interest of a
    // first instalment without principal.
    const QString lanto = GetParam(QStringLiteral("KRE_PRODUK_KREDIT_LANTO"), QStringLiteral("71"));
    // Stays zero unless the product matches and instalment 1 has no principal, and is written
    // either way, so the value from an earlier product or schedule is replaced.
    Amount tabWajib;
    for (int r = 0; r < MyQJadwalAngsuran.rowCount(); ++r) {
        MyQJadwalAngsuran.setRecNo(r);
        if (rf.productCode == lanto && MyQJadwalAngsuran.integer(QStringLiteral("angsuran_ke")) == 1
            && MyQJadwalAngsuran.amount(QStringLiteral("angsuran_pokok")).isZero())
            tabWajib = MyQJadwalAngsuran.amount(QStringLiteral("angsuran_bunga"));
    }
    MyQJadwalAngsuran.first();
    setAmount(QStringLiteral("jml_tab_wajib"), tabWajib);
    // The final billing day follows the schedule's maturity, replacing the one tgl_cairChange set:
    // a maturity on 15 August gives 15.
    setText(QStringLiteral("tgl_tagih"), QString::number(date(QStringLiteral("tgl_jt_tempo")).day()));
    // Raised at the very end, because change handlers such as jml_angsuranChange lower this flag
    // and the steps above write to the form.
    KreLoadedFlag = 1;
    KreScheduleGenerated = 1;
}

}  // namespace loan
