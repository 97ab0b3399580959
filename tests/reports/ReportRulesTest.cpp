// Goal: the report frame's filters apply exactly what a window shows, for
// every office shape and every kind of user: the all-offices row prints the
// whole bank for every user (his area's offices under the area rule), a
// work area "*" means the whole branch, a chosen office only that office;
// a declaration may make "*" the restricted user's own branch; declared
// statements take their values quoted and their fragments in one pass;
// code ranges and picked product lists are quoted whatever the codes hold;
// the cash-close lock compares dates and times as values; work tables of
// two windows never share a name; typed numbers are numbers or refused.
// Method: the plain rules with a quoting function like the connection's,
// each case a row of a table, the expected text written out by hand.
#include "reportframe/ReportRules.h"
#include "reports/loan/LoanListingRules.h"

#include <gtest/gtest.h>

using namespace zreport;

namespace {

QString q(const QString& v)
{
    QString e = v;
    e.replace(u'\\', QStringLiteral("\\\\"));
    e.replace(u'\'', QStringLiteral("\\'"));
    return u'\'' + e + u'\'';
}

const QString kSub = QStringLiteral(" AND k.kode_kantor IN (SELECT kode_kantor FROM db.app_kode_kantor WHERE ");

struct OfficeCase {
    const char* name;
    OfficeShape shape;
    const char* office;
    const char* area;
    bool consolidated;
    int user;  // 0 entitled, 1 restricted, 2 area-rule user with area A1
    QString condition;
    QString description;
};

UserScope userOf(int kind)
{
    UserScope u;
    u.entitled = kind == 0;
    u.branch = QStringLiteral("001");
    u.office = QStringLiteral("002");
    if (kind == 2) {
        u.areaRule = true;
        u.area = QStringLiteral("A1");
    }
    return u;
}

}  // namespace

TEST(ReportOfficeFragment, EveryShapeChoiceAndUser)
{
    const QString branchAll = kSub + QStringLiteral("kode_cabang = '001')");
    const QString areaAll = kSub + QStringLiteral("kode_area = 'A1')");
    const OfficeCase cases[] = {
        // "*": the whole bank for entitled and restricted users alike, the
        // user's area under the area rule.
        {"A_star_entitled", OfficeShape::A, "*", "*", false, 0, "", "* - Konsolidasi"},
        {"A_star_restricted", OfficeShape::A, "*", "*", false, 1, "", "* - Konsolidasi"},
        {"A_star_area", OfficeShape::A, "*", "*", false, 2, areaAll, "* - Konsolidasi, Area : A1"},
        {"A_branch_all_areas", OfficeShape::A, "001", "*", false, 0, branchAll, "001 - PUSAT, Konsolidasi Area Kerja"},
        {"A_branch_one_area", OfficeShape::A, "001", "002", false, 1, " AND k.kode_kantor='002'",
         "001 - PUSAT, Area Kerja : 002 - PASAR"},
        {"A_branch_area_user", OfficeShape::A, "001", "002", false, 2, " AND k.kode_kantor='002'",
         "001 - PUSAT, Area Kerja : 002 - PASAR"},
        {"B_star_entitled", OfficeShape::B, "*", "*", false, 0, "", "* - Konsolidasi"},
        {"B_star_area", OfficeShape::B, "*", "*", false, 2, areaAll, "* - Konsolidasi, Area : A1"},
        {"B_branch_all_areas", OfficeShape::B, "001", "*", false, 1, branchAll, "001 - PUSAT, Konsolidasi Area Kerja"},
        {"B_one_office", OfficeShape::B, "001", "002", false, 0, " AND k.kode_kantor='002'",
         "001 - PUSAT, Area Kerja : 002 - PASAR"},
        {"C_star_restricted", OfficeShape::C, "*", "", false, 1, "", "* - Konsolidasi"},
        {"C_star_area", OfficeShape::C, "*", "", false, 2, areaAll, "* - Konsolidasi, Area : A1"},
        {"C_branch_consolidated", OfficeShape::C, "001", "", true, 0, branchAll, "001 - PUSAT, Konsolidasi Kas"},
        {"C_one_office", OfficeShape::C, "002", "", false, 1, " AND k.kode_kantor='002'", "002 - PASAR"},
        {"D_star_entitled", OfficeShape::D, "*", "", false, 0, "", "* - Konsolidasi"},
        {"D_branch_consolidated", OfficeShape::D, "001", "", true, 1, branchAll, "001 - PUSAT, Konsolidasi"},
        {"D_one_office_area_user", OfficeShape::D, "002", "", false, 2, " AND k.kode_kantor='002'", "002 - PASAR"},
    };
    for (const OfficeCase& c : cases) {
        OfficeChoice choice;
        choice.shape = c.shape;
        choice.office = QString::fromLatin1(c.office);
        choice.area = QString::fromLatin1(c.area);
        choice.consolidated = c.consolidated;
        choice.branchOfOffice = c.consolidated ? QStringLiteral("001") : QString();
        const bool all = choice.office == u"*";
        choice.officeText = all ? QStringLiteral("* - Konsolidasi")
                                : (choice.office == u"001" ? QStringLiteral("001 - PUSAT") : QStringLiteral("002 - PASAR"));
        choice.areaText = QStringLiteral("002 - PASAR");
        OfficeOptions o;
        o.column = QStringLiteral("k.kode_kantor");
        o.dbName = QStringLiteral("db");
        const Fragment f = officeFragment(choice, userOf(c.user), o, q);
        EXPECT_EQ(f.condition, c.condition) << c.name;
        EXPECT_EQ(f.description, c.description) << c.name;
    }
}

// The loan listing's "*" for a user without an area keeps the offices that
// had opened by the report date; a typed office code cannot leave its quotes.
TEST(ReportOfficeFragment, OfficesOpenedByTheDateAndQuotedCodes)
{
    OfficeChoice all;
    all.shape = OfficeShape::A;
    all.office = QStringLiteral("*");
    all.officeText = QStringLiteral("* - Konsolidasi");
    OfficeOptions o;
    o.column = QStringLiteral("kode_kantor");
    o.dbName = QStringLiteral("db");
    o.officesOpenedBy = QDate(2024, 6, 30);
    EXPECT_EQ(officeFragment(all, userOf(1), o, q).condition,
              QStringLiteral(" AND kode_kantor IN (SELECT kode_kantor FROM db.app_kode_kantor WHERE "
                             "((tgl_mulai IS NULL) OR (tgl_mulai <= '2024-06-30')))"));
    OfficeChoice odd;
    odd.shape = OfficeShape::C;
    odd.office = QStringLiteral("0' OR '1'='1");
    EXPECT_EQ(officeFragment(odd, userOf(0), o, q).condition, QStringLiteral(" AND kode_kantor='0\\' OR \\'1\\'=\\'1'"));
}

// A declaration says what "*" prints for a restricted user: the whole bank,
// or the offices of his own branch; an entitled user gets the whole bank
// either way, and a user under the area rule his area, whatever his group.
TEST(ReportOfficeFragment, WhatTheStarMeansByDeclarationAndUser)
{
    struct Case {
        StarMeans star;
        int user;  // as in userOf(), 3: entitled and under the area rule
        QString condition;
        QString description;
    };
    const QString branch = kSub + QStringLiteral("kode_cabang = '001')");
    const QString area = kSub + QStringLiteral("kode_area = 'A1')");
    const Case cases[] = {
        {StarMeans::WholeBank, 0, "", "* - Konsolidasi"},
        {StarMeans::WholeBank, 1, "", "* - Konsolidasi"},
        {StarMeans::WholeBank, 2, area, "* - Konsolidasi, Area : A1"},
        {StarMeans::WholeBank, 3, area, "* - Konsolidasi, Area : A1"},
        {StarMeans::VisibleOffices, 0, "", "* - Konsolidasi"},
        {StarMeans::VisibleOffices, 1, branch, "* - Konsolidasi"},
        {StarMeans::VisibleOffices, 2, area, "* - Konsolidasi, Area : A1"},
        {StarMeans::VisibleOffices, 3, area, "* - Konsolidasi, Area : A1"},
    };
    for (const Case& c : cases) {
        UserScope u = userOf(c.user == 3 ? 2 : c.user);
        if (c.user == 3) u.entitled = true;
        for (OfficeShape shape : {OfficeShape::A, OfficeShape::C}) {
            OfficeChoice all;
            all.shape = shape;
            all.office = QStringLiteral("*");
            all.area = QStringLiteral("*");
            all.officeText = QStringLiteral("* - Konsolidasi");
            OfficeOptions o;
            o.column = QStringLiteral("k.kode_kantor");
            o.dbName = QStringLiteral("db");
            o.star = c.star;
            const Fragment f = officeFragment(all, u, o, q);
            EXPECT_EQ(f.condition, c.condition) << int(c.star) << " user " << c.user;
            EXPECT_EQ(f.description, c.description) << int(c.star) << " user " << c.user;
        }
    }
}

// A work area "*" for the whole bank: "*" lists every office for every user
// (an area too), the title the area and ", Konsolidasi"; another work area
// lists the office the branch filter names, the title the area alone.
TEST(ReportOfficeFragment, TheWorkAreaStarForTheWholeBank)
{
    struct Case {
        const char* name;
        const char* office;
        const char* area;
        int user;  // as in userOf()
        QString condition;
        QString description;
    };
    const Case cases[] = {
        {"everyOffice", "*", "*", 1, "", "* - Konsolidasi, Konsolidasi"},
        {"branchAreaStar", "001", "*", 2, "", "* - Konsolidasi, Konsolidasi"},
        {"oneArea", "001", "002", 0, " AND v.kode_kantor='001'", "002 - PASAR"},
        {"oneAreaRestricted", "010", "011", 1, " AND v.kode_kantor='010'", "011 - GARUT"},
    };
    for (const OfficeShape shape : {OfficeShape::A, OfficeShape::B})
        for (const Case& c : cases) {
            OfficeChoice choice;
            choice.shape = shape;
            choice.office = QString::fromLatin1(c.office);
            choice.area = QString::fromLatin1(c.area);
            choice.officeText = QStringLiteral("001 - PUSAT");
            choice.areaText = choice.area == u"*" ? QStringLiteral("* - Konsolidasi")
                              : choice.area == u"002" ? QStringLiteral("002 - PASAR") : QStringLiteral("011 - GARUT");
            OfficeOptions o;
            o.column = QStringLiteral("v.kode_kantor");
            o.dbName = QStringLiteral("db");
            o.areaStar = AreaStarMeans::WholeBank;
            const Fragment f = officeFragment(choice, userOf(c.user), o, q);
            EXPECT_EQ(f.condition, c.condition) << c.name << " shape " << int(shape);
            EXPECT_EQ(f.description, c.description) << c.name << " shape " << int(shape);
        }
}

// The branch-offices scope: a chosen office stands for every office of its
// branch (an office naming no branch for itself); "*" as the office scope
// has it, so the area rule holds there too.
TEST(ReportOfficeFragment, TheChosenOfficesBranch)
{
    OfficeOptions o;
    o.column = QStringLiteral("k.kode_kantor");
    o.dbName = QStringLiteral("db");
    OfficeChoice one;
    one.shape = OfficeShape::B;
    one.office = QStringLiteral("002");
    one.area = QStringLiteral("003");
    EXPECT_EQ(branchOfficesFragment(one, userOf(1), o, q).condition,
              kSub + QStringLiteral("kode_cabang = COALESCE((SELECT NULLIF(TRIM(b.kode_cabang), '') FROM db.app_kode_kantor b "
                                    "WHERE b.kode_kantor = '002'), '002'))"));
    OfficeChoice all = one;
    all.office = QStringLiteral("*");
    EXPECT_EQ(branchOfficesFragment(all, userOf(0), o, q).condition, QString());
    EXPECT_EQ(branchOfficesFragment(all, userOf(2), o, q).condition, kSub + QStringLiteral("kode_area = 'A1')"));
}

// A declared statement gets its values quoted and its fragments in one pass:
// nothing put in is read again, quoted text and comments of the program's
// own statement are left alone, and a name nobody knows stops the build.
TEST(ReportStatementBinding, ValuesAndFragmentsGoInOnce)
{
    auto value = [](const QString& name) -> std::optional<QString> {
        if (name == u"tgl2") return q(QStringLiteral("2024-06-30"));
        if (name == u"nama") return q(QStringLiteral(":tgl2 {office}' OR '1'='1"));
        return std::nullopt;
    };
    auto fragment = [](const QString& token) -> std::optional<QString> {
        if (token == u"DbName") return QStringLiteral("bank");
        if (token == u"office") return QStringLiteral(" AND k.kode_kantor='00:tgl2'");
        return std::nullopt;
    };
    struct Case {
        const char* text;
        std::optional<QString> bound;
        QString unknown;
    };
    const Case cases[] = {
        {"SELECT * FROM {DbName}.kredit k WHERE k.tgl <= :tgl2 {office}",
         QStringLiteral("SELECT * FROM bank.kredit k WHERE k.tgl <= '2024-06-30'  AND k.kode_kantor='00:tgl2'"), {}},
        {"SELECT :nama", QStringLiteral("SELECT ':tgl2 {office}\\' OR \\'1\\'=\\'1'"), {}},
        {"SELECT DATE_FORMAT(tgl, '%H:%i'), 'it''s :tgl2 {x}', \"{y}\", `a:b` -- :z {w}\n/* :v */ , @a:=1, x::tgl2",
         QStringLiteral("SELECT DATE_FORMAT(tgl, '%H:%i'), 'it''s :tgl2 {x}', \"{y}\", `a:b` -- :z {w}\n/* :v */ , @a:=1, x::tgl2"),
         {}},
        {"SELECT :tgl3", std::nullopt, QStringLiteral(":tgl3")},
        {"SELECT 1 {ranges}", std::nullopt, QStringLiteral("{ranges}")},
    };
    for (const Case& c : cases) {
        QString unknown;
        const std::optional<QString> bound = bindStatement(QString::fromUtf8(c.text), value, fragment, &unknown);
        EXPECT_EQ(bound, c.bound) << c.text;
        EXPECT_EQ(unknown, c.unknown) << c.text;
    }
}

TEST(ReportOfficeLists, WhatEachUserMayChoose)
{
    EXPECT_EQ(branchListWhere(BranchListRule::BranchRow, userOf(0), QStringLiteral("db"), q),
              QStringLiteral("WHERE kode_cabang=kode_kantor"));
    EXPECT_EQ(branchListWhere(BranchListRule::BranchRow, userOf(1), QStringLiteral("db"), q),
              QStringLiteral("WHERE kode_cabang=kode_kantor AND kode_cabang='001'"));
    EXPECT_EQ(branchListWhere(BranchListRule::BranchOffices, userOf(1), QStringLiteral("db"), q),
              QStringLiteral("WHERE kode_cabang='001'"));
    EXPECT_EQ(branchListWhere(BranchListRule::BranchOffices, userOf(2), QStringLiteral("db"), q),
              QStringLiteral("WHERE kode_kantor IN (SELECT kode_kantor FROM db.app_kode_kantor WHERE kode_area='A1')"));
    EXPECT_EQ(officeListWhere(userOf(0), QStringLiteral("db"), q), QString());
    EXPECT_EQ(officeListWhere(userOf(1), QStringLiteral("db"), q), QStringLiteral("WHERE kode_cabang='001'"));
    EXPECT_EQ(officeListWhere(userOf(2), QStringLiteral("db"), q), QStringLiteral("WHERE kode_area='A1'"));
}

TEST(ReportRangeFragment, RangesListsAndRefusals)
{
    const RangeDef& produk = rangeDef(RangeKind::Produk);
    const RangeDef& marketing = rangeDef(RangeKind::Marketing);
    RangeState off;
    off.from = QStringLiteral("01");
    off.to = QStringLiteral("02");
    EXPECT_TRUE(rangeFragment(marketing, off, false, QStringLiteral("k."), q).condition.isEmpty());

    RangeState r = off;
    r.on = true;
    r.fromText = QStringLiteral("01 - ANDI");
    r.toText = QStringLiteral("02 - BUDI");
    const Fragment f = rangeFragment(marketing, r, false, QStringLiteral("k."), q);
    EXPECT_EQ(f.condition, QStringLiteral(" and k.kode_group2>='01' and k.kode_group2<='02'"));
    EXPECT_EQ(f.description, QStringLiteral(", Marketing 01 - ANDI s/d 02 - BUDI"));
    EXPECT_EQ(rangeFragment(rangeDef(RangeKind::Chanelling), r, false, QString(), q, false).description,
              QStringLiteral(", Chanelling"));

    RangeState list;
    list.on = true;
    list.codes = {QStringLiteral("01"), QStringLiteral("0'5")};
    list.codesText = QStringLiteral("01,0'5");
    const Fragment l = rangeFragment(produk, list, true, QStringLiteral("kr."), q);
    EXPECT_EQ(l.condition, QStringLiteral(" and kr.kode_produk in ('01','0\\'5')"));
    EXPECT_EQ(l.description, QStringLiteral(", Kode Produk 01,0'5"));

    RangeState ticked;
    ticked.on = true;
    EXPECT_EQ(rangeRefusal(produk, ticked, true),
              QStringLiteral(" Filter produk terchecklist tetapi kolom nama produk masih kosong !"));
    EXPECT_EQ(rangeRefusal(marketing, ticked, false),
              QStringLiteral(" Filter marketing terchecklist tetapi kolom nama marketing masih kosong !"));
    EXPECT_FALSE(rangeRefusal(marketing, r, false));
    EXPECT_FALSE(rangeRefusal(marketing, RangeState(), false));
}

TEST(ReportCashCloseLock, DatesAndTimesAsValues)
{
    CashCloseLock lock;
    lock.closingDate = QDate(2024, 6, 28);
    lock.closingTime = QTime(16, 0);
    const QDate today(2024, 6, 28);
    struct Case { const char* name; QDate end; QTime now; bool refused; const char* message; };
    const Case cases[] = {
        {"before_closing_date", QDate(2024, 6, 27), QTime(9, 0), false, ""},
        // The Part's refusal, and the date it expects on a line of its own.
        {"after_closing_date", QDate(2024, 6, 29), QTime(17, 0), true,
         "Maaf, Tgl Akhir tidak sama dengan Tgl Tutup kas !\nTgl Tutup Kas : 28 Juni 2024"},
        {"today_before_closing_time", today, QTime(15, 59, 59), true, "Maaf, Anda tidak dapat mencetak, sebelum tutup kas !"},
        {"today_at_closing_time", today, QTime(16, 0), false, ""},
        // As texts "9:05:00" sorts after "16:00:00": as times it is before.
        {"today_single_digit_hour", today, QTime(9, 5), true, "Maaf, Anda tidak dapat mencetak, sebelum tutup kas !"},
    };
    for (const Case& c : cases) {
        const auto r = cashCloseRefusal(lock, c.end, today, c.now);
        EXPECT_EQ(r.has_value(), c.refused) << c.name;
        if (r) EXPECT_EQ(*r, QString::fromLatin1(c.message)) << c.name;
    }
    lock.closingDate = QDate();  // a setting that cannot be read refuses all the same, naming no date
    EXPECT_EQ(cashCloseRefusal(lock, QDate(2024, 6, 1), today, QTime(17, 0)),
              QStringLiteral("Maaf, Tgl Akhir tidak sama dengan Tgl Tutup kas !"));
    lock.on = false;
    EXPECT_FALSE(cashCloseRefusal(lock, QDate(2030, 1, 1), today, QTime(1, 0)));
}

TEST(ReportWorkTables, OneNamePerWindow)
{
    const QDateTime t(QDate(2024, 6, 30), QTime(10, 11, 12));
    const QString a = workTableName(QStringLiteral("tmp"), QStringLiteral("MyT"), QStringLiteral("admin"), t, 41, 1);
    const QString b = workTableName(QStringLiteral("tmp"), QStringLiteral("MyT"), QStringLiteral("admin"), t, 41, 2);
    const QString c = workTableName(QStringLiteral("tmp"), QStringLiteral("MyT"), QStringLiteral("admin"), t, 42, 1);
    EXPECT_EQ(a, QStringLiteral("tmp.MyTadmin300624101112_41_1"));
    EXPECT_NE(a, b);  // two windows in the same second
    EXPECT_NE(a, c);  // two workstations
    EXPECT_EQ(workTableName(QStringLiteral("tmp"), QStringLiteral("MyT"), QStringLiteral("a.b`c"), t, 1, 1),
              QStringLiteral("tmp.MyTa_b_c300624101112_1_1"));
}

TEST(ReportNumbers, TypedAnswersAreNumbersOrRefused)
{
    struct Case { const char* text; int decimals; const char* value; };
    const Case cases[] = {
        {"36", 0, "36.0000"}, {"", 0, "0.0000"}, {" 12 ", 0, "12.0000"}, {"12.5", 4, "12.5000"},
        {"12.5", 0, nullptr}, {"1;DROP TABLE x", 0, nullptr}, {"-3", 0, nullptr}, {"1e3", 4, nullptr},
        {"12.34567", 4, nullptr}, {".5", 4, nullptr}, {"٣", 0, nullptr},
    };
    for (const Case& c : cases) {
        const auto v = reportNumber(QString::fromUtf8(c.text), c.decimals);
        if (!c.value) {
            EXPECT_FALSE(v) << c.text;
        } else {
            ASSERT_TRUE(v) << c.text;
            EXPECT_EQ(v->toSql(), QString::fromLatin1(c.value)) << c.text;
        }
    }
}

// The listing's orders, layouts and the record of a loan of type 300.
TEST(LoanListingRules, OrdersLayoutsAndTheType300Record)
{
    using namespace zreport::loan;
    const char* const orders[8][2] = {
        {"kode_kantor, kode_group2, kolek_bi,ft_angsuran,no_rekening", "kode_group2, kolek_bi,ft_angsuran,no_rekening"},
        {"kode_kantor, kode_group2, kolek_bi,ft_angsuran,nama_nasabah", "kode_group2, kolek_bi,ft_angsuran,nama_nasabah"},
        {"kode_kantor, kode_group2, kolek_bi,ft_angsuran,tgl_realisasi", "kode_group2, kolek_bi,ft_angsuran,tgl_realisasi"},
        {"kode_kantor, kode_group2, kolek_bi,ft_angsuran,tgl_jatuh_tempo", "kode_group2, kolek_bi,ft_angsuran,tgl_jatuh_tempo"},
        {"kode_kantor, kode_group2, kolek_bi,ft_angsuran,jml_pinjaman", "kode_group2, kolek_bi,ft_angsuran,jml_pinjaman"},
        {"kode_kantor, kode_group2, kolek_bi,ft_angsuran,baki_debet", "kode_group2, kolek_bi,ft_angsuran,baki_debet"},
        {"kode_kantor, no_rekening", "no_rekening"},
        {"kolek_bi, kode_kantor, no_rekening", "kolek_bi, no_rekening"},
    };
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(orderBy(i, false), QString::fromLatin1(orders[i][0])) << i;
        EXPECT_EQ(orderBy(i, true), QString::fromLatin1(orders[i][1])) << i;
    }
    // Items 6 and 7 of the order have their own layouts whatever the report.
    struct L { int rekap, report; const char* item; const char* file; };
    const L layouts[] = {
        {6, 3, "RvLapNominatifKredit4", "LapNominatifKredit4.zrpt"}, {7, 0, "RvLapNominatifKredit5", "LapNominatifKredit5.zrpt"},
        {0, 0, "RvLapNominatifKredit", "LapNominatifKredit.zrpt"}, {3, 1, "RvLapNominatifKredit2", "LapNominatifKredit2.zrpt"},
        {5, 2, "RvLapNominatifKredit3", "LapNominatifKredit3.zrpt"}, {1, 3, "RvLapNominatifKredit6", "LapNominatifKredit6.zrpt"},
    };
    for (const L& l : layouts) {
        EXPECT_EQ(layoutFor(l.rekap, l.report).reportItem, QString::fromLatin1(l.item));
        EXPECT_EQ(layoutFor(l.rekap, l.report).file, QString::fromLatin1(l.file));
    }
    // 12 % a year on 1,000,001 is 10,000.01 a month: 10,000. A half rupiah
    // goes to the even neighbour: 0.5 to 0, 1.5 to 2.
    struct P { const char* rate; const char* base; const char* instalment; };
    const P ptabs[] = {{"12.0000", "1000001.00", "10000.0000"}, {"12.0000", "50.00", "0.0000"},
                       {"12.0000", "150.00", "2.0000"}, {"10.0000", "3000000.00", "25000.0000"}};
    for (const P& p : ptabs) {
        const PtabRecord r = PtabRecord::parse(QStringLiteral("0;2024-01-10;3;2024-04-10;%1;%2;0;0;0;0;0;0;0;0")
                                                   .arg(QString::fromLatin1(p.base), QString::fromLatin1(p.rate)));
        EXPECT_EQ(r.monthlyInstalment().toSql(), QString::fromLatin1(p.instalment)) << p.base;
    }
    const PtabRecord r = PtabRecord::parse(QStringLiteral("5;2024-04-15;3;2024-07-15;2000000.00;12.0000;100.00;300.00;"
                                                          "80000.00;60000.00;20000.00;20000.00;1;2000000.00"));
    EXPECT_EQ(r.date(2), QDate(2024, 4, 15));
    EXPECT_EQ(r.date(4), QDate(2024, 7, 15));
    EXPECT_EQ(r.principalArrears().toSql(), QStringLiteral("0.0000"));  // paid ahead
    EXPECT_EQ(r.interestArrears().toSql(), QStringLiteral("20000.0000"));
    EXPECT_EQ(r.item(13), QStringLiteral("1"));
    EXPECT_EQ(listingFields().size(), 141);
}
