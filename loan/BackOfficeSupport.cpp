/*
 * Wraps back-office writes in one transaction, runs the loan picker as a modal dialog and prepares
 * the total fields and LIKE search of list screens. Refusals, thrown database errors and a failed
 * start or commit all reach the caller as one text, so an empty result means committed. The picker
 * and the search both work through query macros, which have to be set before the query is opened.
 */
#include "loan/BackOfficeSupport.h"

#include "core/Messages.h"
#include "core/pickers/DaftarKredit.h"
#include "core/pickers/GridSettings.h"
#include "platform/grid/GridSql.h"

#include <QLineEdit>

namespace loan {

QString InOneTransaction(const std::function<QString(zdb::SqlConnection&)>& work)
{
    zdb::SqlConnection& c = *MainConnection();
    if (!c.startTransaction())
        return c.lastError().text();
    QString refusal;
    try {
        refusal = work(c);
    } catch (const zdb::DbError& e) {
        refusal = e.message();
    }
    if (!refusal.isEmpty()) {
        c.rollback();
        return refusal;
    }
    if (!c.commit())
        return c.lastError().text();
    return QString();
}

std::optional<PickedLoanRow> PickLoan(QWidget* owner, const QString& where2)
{
    Tfr_DaftarKredit picker(owner);
    if (picker.chk_filter->isChecked())
        picker.MyQKredit.setMacro(QStringLiteral("WHERE2"), where2);
    picker.MyQKredit.open();
    // Zeroed first, so that closing the window without a choice cannot read as 2.
    picker.setTag(0);
    ExecModal(picker);
    if (picker.Tag() != 2)
        return std::nullopt;
    const zdb::SqlQuery& q = picker.MyQKredit;
    return PickedLoanRow{q.text(QStringLiteral("no_rekening")), q.text(QStringLiteral("nama_nasabah")), q.text(QStringLiteral("alamat")),
                         q.text(QStringLiteral("jml_pinjaman")), q.text(QStringLiteral("kode_kantor")),
                         q.text(QStringLiteral("verifikasi"))};
}

QLineEdit* TotalField(QWidget* parent, const char* name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    return e;
}

void SetSearchMacro(zdb::SqlQuery& q, const QString& macro, const QString& condition, const QString& typed)
{
    const QString text = typed.trimmed();
    if (text.isEmpty()) {
        // With the condition gone there is no :p1 or :p2 left, so nothing is bound.
        q.setMacro(macro, QString());
        return;
    }
    q.setMacro(macro, condition);
    // Typed " budi " is bound as "%budi%" to both placeholders.
    const QString pattern = u'%' + zgrid::likeLiteral(text) + u'%';
    q.bindValue(QStringLiteral(":p1"), pattern);
    q.bindValue(QStringLiteral(":p2"), pattern);
}

}  // namespace loan
