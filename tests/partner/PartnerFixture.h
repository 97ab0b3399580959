#pragma once
// A small bank for the collective-loan tests: the head office 001 and branch
// 010, an operator of the head office with the rights of the partner
// screens, the business date 15 March 2024, and the partner's applicant
// file written as an .xlsx workbook in the layout the partner sends
// (sheet "Lembar1", column titles in row 1, one applicant a row from row 2).

#include "core/DataModule.h"
#include "core/MenuCommands.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "partner/PartnerMenu.h"
#include "partner/rules/ApplicantFile.h"
#include "partner/rules/PaymentFile.h"
#include "platform/sheet/SheetExport.h"
#include "tests/support/Answers.h"
#include "tests/support/TestDb.h"

#include <QAbstractButton>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace partnertest {

inline void exec(const QString& sql) { ztest::testDb().exec(QString(sql).replace(QStringLiteral("$DB"), DbName)); }
inline QString value(const QString& sql) { return ztest::testDb().value(QString(sql).replace(QStringLiteral("$DB"), DbName)); }
inline QStringList rows(const QString& sql) { return ztest::testDb().rows(QString(sql).replace(QStringLiteral("$DB"), DbName)); }
inline QString q(const QString& text) { return QuotedStr(text); }

inline void setParam(const QString& key, const QString& v)
{
    exec(QStringLiteral("REPLACE INTO $DB.parameter (id, `value`) VALUES (%1, %2)").arg(q(key), q(v)));
}

// One applicant of the file: the cells that matter to a test, by column
// name; every other cell stays empty.
using Applicant = std::map<QString, QVariant>;

// A plain applicant of the partner with the given agreement and identity
// numbers (a number, as the partner's spreadsheet holds identity numbers).
inline Applicant applicant(const QString& agreementno, const QVariant& idcardno, const QString& name)
{
    return {{QStringLiteral("channelid"), QStringLiteral("YIB")},
            {QStringLiteral("agreementno"), agreementno},
            {QStringLiteral("orederid"), QStringLiteral("ORD-") + agreementno},
            {QStringLiteral("name"), name},
            {QStringLiteral("idcardtype"), QStringLiteral("1")},
            {QStringLiteral("idcardno"), idcardno},
            {QStringLiteral("birthdate"), QStringLiteral("1990-05-17")},
            {QStringLiteral("religion"), QStringLiteral("I")},
            {QStringLiteral("gender"), QStringLiteral("M")},
            {QStringLiteral("maritalstatus"), QStringLiteral("1")},
            {QStringLiteral("idcard_alamat"), QStringLiteral("JL. KENANGA 7")},
            {QStringLiteral("idcard_kodepos"), 40115.0},
            {QStringLiteral("jml_pinjaman"), 3000000.0},
            {QStringLiteral("jml_angsuran"), 3.0},
            {QStringLiteral("tgl_realisasi"), QStringLiteral("2024-03-15")},
            {QStringLiteral("nilai_jaminan"), 5000000.0},
            {QStringLiteral("nobpkb_jaminan"), QStringLiteral("BPKB-") + agreementno}};
}

inline QString writeApplicantFile(const QString& path, const std::vector<Applicant>& applicants)
{
    zsheet::SheetExport sheet;
    sheet.name = QStringLiteral("Lembar1");
    const auto& columns = partner::rules::ApplicantColumns();
    // Amounts and counts are number cells, and so is a text column that the
    // partner filled with numbers (identity numbers, postcodes).
    for (const auto& c : columns) {
        const QString name = QString::fromLatin1(c.name);
        bool numbers = c.kind == partner::rules::CellKind::Decimal || c.kind == partner::rules::CellKind::Integer;
        for (const Applicant& a : applicants)
            if (a.count(name) && a.at(name).typeId() == QMetaType::Double)
                numbers = true;
        sheet.table.addColumn(name, numbers ? zsheet::ColumnKind::Decimal : zsheet::ColumnKind::Text);
    }
    for (const Applicant& a : applicants) {
        QVector<QVariant> row(columns.size());
        for (const auto& [name, v] : a) {
            const int i = partner::rules::ApplicantColumnIndex(name);
            EXPECT_GE(i, 0) << name.toStdString();
            if (i >= 0)
                row[i] = v;
        }
        sheet.table.addRow(row);
    }
    QString error;
    EXPECT_TRUE(zsheet::writeXlsx(path, {sheet}, {}, &error)) << error.toStdString();
    return path;
}

// One row of the partner's payment file: the cells that matter, by column
// name, as the partner writes them.
using Payment = std::map<QString, QVariant>;

inline Payment payment(const QString& loan, const QString& alt, const QString& total)
{
    return {{QStringLiteral("loanid"), loan},          {QStringLiteral("orederid"), alt},
            {QStringLiteral("plafond"), QStringLiteral("3000000")}, {QStringLiteral("total_payment"), total},
            {QStringLiteral("principal_due"), QStringLiteral("1000000")}, {QStringLiteral("interest_due"), QStringLiteral("30000")},
            {QStringLiteral("tgl_jt_tempo"), QStringLiteral("2024-03-15")}, {QStringLiteral("tenor"), QStringLiteral("3")},
            {QStringLiteral("tagihan_ke"), QStringLiteral("1")}};
}

inline QString writePaymentFile(const QString& path, const std::vector<Payment>& payments)
{
    zsheet::SheetExport sheet;
    sheet.name = QStringLiteral("Lembar1");
    const auto& columns = partner::rules::PaymentColumns();
    // Every cell as the partner typed it, text (an amount with letters too).
    for (const auto& c : columns)
        sheet.table.addColumn(QString::fromLatin1(c.name), zsheet::ColumnKind::Text);
    for (const Payment& p : payments) {
        QVector<QVariant> row(columns.size());
        for (const auto& [name, v] : p)
            row[partner::rules::PaymentColumnIndex(name)] = v;
        sheet.table.addRow(row);
    }
    QString error;
    EXPECT_TRUE(zsheet::writeXlsx(path, {sheet}, {}, &error)) << error.toStdString();
    return path;
}

class PartnerDb : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ztest::testDb();
        RegisterPartnerMenuCommands();
        exec(QStringLiteral("REPLACE INTO $DB.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor, sandi_cabang, kota) "
                            "VALUES ('001', '001', 'KANTOR PUSAT', '001', 'BANDUNG'), ('010', '010', 'CABANG SEPULUH', '010', 'GARUT')"));
        exec(QStringLiteral("REPLACE INTO $DB.`user` (`user`, user_id, nama, password, `level`, user_code, group_menu, kd_cabang, "
                            "flg_block, tgl_expired) VALUES ('opr1', '41', 'OPERATOR KOLEKTIF', '!', '0', '1', 'OPERASIONAL', '001', "
                            "'N', DATE_ADD(CURDATE(), INTERVAL 1 YEAR))"));
        for (const char* right : {"fr_EntryMasterDataKreditKolektif"})
            exec(QStringLiteral("REPLACE INTO $DB.trust (`user`, kd_menu) VALUES ('opr1', %1)").arg(q(QString::fromLatin1(right))));
    }

    void SetUp() override
    {
        saved_ = {LoginUser, LoginUserId, LoginKodeKantor, LoginKodeCabang, LoginKodeArea};
        savedDate_ = SystemDate;
        LoginUser = QStringLiteral("opr1");
        LoginUserId = QStringLiteral("41");
        LoginKodeKantor = QStringLiteral("001");
        LoginKodeCabang = QStringLiteral("001");
        LoginKodeArea.clear();
        SystemDate = QDate(2024, 3, 15);
        setParam(QStringLiteral("KRE_KANTOR_KREDIT_FINTECH"), QStringLiteral("001"));
    }

    void TearDown() override
    {
        LoginUser = saved_[0];
        LoginUserId = saved_[1];
        LoginKodeKantor = saved_[2];
        LoginKodeCabang = saved_[3];
        LoginKodeArea = saved_[4];
        SystemDate = savedDate_;
    }

    // Opens a menu item's screen and runs `body` on it, shown.
    template <typename Screen>
    void runFromMenu(const char* item, const std::function<void(Screen&)>& body)
    {
        bool shown = false;
        answers.nextModal([&](QDialog& d) {
            shown = true;
            d.show();
            body(static_cast<Screen&>(d));
            return int(QDialog::Rejected);
        });
        RunMenuCommand(QString::fromLatin1(item));
        EXPECT_TRUE(shown) << item;
    }

    static void press(QWidget& form, const char* name) { form.findChild<QAbstractButton*>(QString::fromLatin1(name))->click(); }

    ztest::ScriptedAnswers answers;
    QTemporaryDir dir;

private:
    QStringList saved_;
    QDate savedDate_;
};

}  // namespace partnertest
