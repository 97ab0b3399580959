/*
 * Builds the shared filter row of the list screens and carries a month-end batch from its date and
 * office to a list of account numbers. The SQL text is made first, its values are bound next, and
 * only then is the query opened and read. The text and the binding both test the office for "*",
 * and the two tests must agree. Problems are shown to the user here, so a caller only has to stop
 * on nullopt.
 */
#include "loan/EirScreenSupport.h"

#include "core/FormTemplate.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace loan {

PeriodOfficeBar MakePeriodOfficeBar(QWidget* parent, const char* periodName)
{
    PeriodOfficeBar b;
    b.search = new QLineEdit(parent);
    b.search->setObjectName(QStringLiteral("Edit1"));
    b.searchButton = ScreenButton(parent, "bt_search", QStringLiteral("Search"));
    b.period = new QDateEdit(parent);
    b.period->setObjectName(QString::fromLatin1(periodName));
    b.period->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    b.period->setCalendarPopup(true);
    b.office = new QLineEdit(parent);
    b.office->setObjectName(QStringLiteral("kode_kantor"));
    b.office->setToolTip(QStringLiteral("Kode Kantor"));
    b.office->setMaximumWidth(70);
    b.officeButton = ScreenButton(parent, "bt_kode_kantor", QStringLiteral("..."));
    b.officeName = new QLineEdit(parent);
    b.officeName->setObjectName(QStringLiteral("nm_kantor"));
    b.officeName->setReadOnly(true);
    // The row has no parent widget, so the caller must put it into a layout of its own.
    b.layout = new QHBoxLayout;
    b.layout->addWidget(new QLabel(QStringLiteral("Search"), parent));
    b.layout->addWidget(b.search, 1);
    b.layout->addWidget(b.searchButton);
    b.layout->addWidget(new QLabel(QStringLiteral("Periode"), parent));
    b.layout->addWidget(b.period);
    b.layout->addWidget(new QLabel(QStringLiteral("Kode Kantor"), parent));
    b.layout->addWidget(b.office);
    b.layout->addWidget(b.officeButton);
    b.layout->addWidget(b.officeName, 1);
    return b;
}

// The snapshot date is one date for the whole table, not one per loan: with snapshots of 31
// January and 28 February, a :d of 15 March takes 28 February, and a loan absent from that
// snapshot is not listed. For tgl_lunas, NULL, 1899-12-30 and a date after :d count alike as not
// paid off.
QString SnapshotCandidatesSql(const QString& notDone, const QString& office)
{
    // The values go in with one arg call, which does not scan inserted text again; the office
    // fragment therefore needs its own arg for DbName. It ends in a blank because ORDER BY follows
    // %3 directly.
    return StatementPrefix()
           + QStringLiteral("SELECT kr.no_rekening FROM %1.kre_nominatif kr JOIN %1.kredit krd ON krd.no_rekening = kr.no_rekening "
                            "WHERE kr.tgl_laporan = (SELECT MAX(n.tgl_laporan) FROM %1.kre_nominatif n WHERE n.tgl_laporan <= :d) "
                            "AND kr.baki_debet > 0 AND krd.tgl_realisasi <= :d "
                            "AND (krd.tgl_lunas IS NULL OR krd.tgl_lunas = '1899-12-30' OR krd.tgl_lunas > :d) "
                            "AND krd.ayda = 0 AND krd.debius = 0 AND %2 %3"
                            "ORDER BY kr.kode_kantor, kr.no_rekening")
                 .arg(DbName, notDone,
                      office.trimmed() == u"*" ? QString()
                                               : QStringLiteral("AND kr.kode_kantor IN (SELECT kode_kantor FROM %1.app_kode_kantor "
                                                                "WHERE kode_cabang=:kantor) ")
                                                     .arg(DbName));
}

// Must get the same office as SnapshotCandidatesSql, since :kantor exists in the text only when
// the office is not "*".
void BindCandidates(zdb::SqlQuery& q, const QDate& date, const QString& office)
{
    q.bindValue(QStringLiteral(":d"), date);
    if (office.trimmed() != u"*")
        q.bindValue(QStringLiteral(":kantor"), office.trimmed());
}

// Expects a query whose text and values are already set.
std::optional<QStringList> CandidateAccounts(zdb::SqlQuery& q)
{
    try {
        q.openOrThrow();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return std::nullopt;
    }
    if (q.isEmpty()) {
        ShowMsg(2, QStringLiteral("Maaf, Tidak ada data...!"));
        return std::nullopt;
    }
    QStringList accounts;
    for (q.first(); !q.eof(); q.next())
        accounts << q.text(QStringLiteral("no_rekening"));
    return accounts;
}

// Only informs: nothing is returned, so the caller goes on whether or not a change is pending, and
// also when the count fails.
void WarnPendingCustomerChange(const QString& nasabah_id)
{
    try {
        if (GetSQLValue(QStringLiteral("SELECT COUNT(*) FROM %1.nasabah_update WHERE nasabah_id=%2 AND verifikasi=0")
                            .arg(DbName, QuotedStr(nasabah_id)))
                .toInt()
            > 0)
            ShowMsg(2, QStringLiteral("Nasabah ID tersebut belum di verifikasi...!"));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

}  // namespace loan
