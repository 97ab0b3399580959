/*
 * Ties a declared report to one deposit account, either typed or picked. Both ways check that the
 * account is verified, show the holder's name and set the start of the period through
 * periodStartFor, which each concrete report supplies. They end in the same fields, from which the
 * report is then run.
 */
#include "reports/funding/DepositAccountReport.h"

#include "core/FormTemplate.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/DaftarDeposito.h"


#include <memory>

namespace {
const QString kNotVerified = QStringLiteral("Nomor Rekening tersebut belum di verifikasi...!");
}

QVector<ReportInput> Tfr_DepositAccountReport::AccountInputs()
{
    ReportInput account;
    account.name = QStringLiteral("no_rekening");
    account.caption = QStringLiteral("No. Rekening");
    ReportInput name;
    name.name = QStringLiteral("nm_nasabah");
    name.caption = QStringLiteral("Nama Nasabah");
    return {account, name};
}

Tfr_DepositAccountReport::Tfr_DepositAccountReport(const ReportDeclaration& declaration, const QString& missingText, QWidget* parent)
    : Tfr_DeclaredReport(declaration, parent), missingText_(missingText)
{
    // The names are those given in AccountInputs, so a declaration used with this class has to
    // include these inputs; otherwise the pointers are null and the next lines fail.
    no_rekening = findChild<QLineEdit*>(QStringLiteral("no_rekening"));
    nm_nasabah = findChild<QLineEdit*>(QStringLiteral("nm_nasabah"));
    no_rekening->setToolTip(QStringLiteral("No. Rekening"));
    nm_nasabah->setEnabled(false);
    bt_search_rek_tabungan = accountWithPicker(QStringLiteral("no_rekening"), "bt_search_rek_tabungan");
    connect(no_rekening, &QLineEdit::editingFinished, this, &Tfr_DepositAccountReport::no_rekeningExit);
    connect(bt_search_rek_tabungan, &QPushButton::clicked, this, &Tfr_DepositAccountReport::bt_search_rek_tabunganClick);
    // Both dates start at the business date, as no registration date is known before an account is
    // chosen.
    tgl1->setDate(SystemDate);
    tgl2->setDate(SystemDate);
}

void Tfr_DepositAccountReport::no_rekeningExit()
{
    const QString account = no_rekening->text().trimmed();
    if (account.isEmpty())
        return;
    try {
        const QString where = QStringLiteral(" from %1.deposito where no_rekening=%2").arg(DbName, QuotedStr(account));
        // Existence is tested by count first, so that an unknown account gets missingText_ and not
        // the message for an unverified one. The name and the period change only after both tests
        // pass.
        if (GetSQLValue(QStringLiteral("select count(*) as hasil") + where) == u"0") {
            ShowMsg(2, missingText_);
            no_rekening->setFocus();
            return;
        }
        if (GetSQLValue(QStringLiteral("select verifikasi as hasil") + where).trimmed() != u"1") {
            ShowMsg(2, kNotVerified);
            return;
        }
        nm_nasabah->setText(GetSQLValue(QStringLiteral("select n.nama_nasabah as hasil from %1.deposito d join %1.nasabah n on "
                                                       "n.nasabah_id = d.nasabah_id where d.no_rekening=%2")
                                            .arg(DbName, QuotedStr(account))));
        tgl1->setDate(periodStartFor(
            QDate::fromString(GetSQLValue(QStringLiteral("select tgl_registrasi as hasil") + where), Qt::ISODate)));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_DepositAccountReport::bt_search_rek_tabunganClick()
{
    auto picker = std::make_unique<Tfr_DaftarDeposito>(this);
    // Narrows the picker to verified deposits. The row is still tested after the choice, so the
    // rule does not rest on the picker's filter alone.
    picker->MyQDeposito.setMacro(QStringLiteral("WHERE2"), QStringLiteral(" and deposito.verifikasi='1' "));
    picker->setTag(0);
    ExecModal(*picker);
    // The tag is set to 0 before the picker opens, and only a 2 counts as a choice; closing the
    // picker otherwise leaves the fields as they were.
    if (picker->Tag() != 2 || picker->MyQDeposito.isEmpty())
        return;
    if (picker->MyQDeposito.text(QStringLiteral("verifikasi")).trimmed() != u"1") {
        ShowMsg(2, kNotVerified);
        return;
    }
    no_rekening->setText(picker->MyQDeposito.text(QStringLiteral("no_rekening")).trimmed());
    nm_nasabah->setText(picker->MyQDeposito.text(QStringLiteral("nama_nasabah")));
    tgl1->setDate(periodStartFor(picker->MyQDeposito.date(QStringLiteral("tgl_registrasi"))));
    tgl2->setDate(SystemDate);
    bt_cetak->setFocus();
}
