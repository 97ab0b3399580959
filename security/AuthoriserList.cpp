/*
 * Queries the users who may answer a request, shows them in a combo and displays the chosen one's
 * limits. OpenAuthoriserList sets the conditions and runs the query, FillAuthoriserCombo copies
 * its rows into the combo, FollowAuthoriserChoice moves the list to the chosen row, and
 * AuthoriserLimitsBox::showRow reads that row. This rests on one rule: the combo's index equals
 * the list's record number, both counted from 0, so neither may be sorted or filtered without the
 * other. With nothing chosen the list rests on row 0, so its position alone does not prove a
 * choice.
 */
#include "security/AuthoriserList.h"

#include "core/FormTemplate.h"
#include "core/Rights.h"
#include "core/WuxosoftVAR.h"
#include "platform/money/Amount.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>

// A reason of blanks only counts as none.
QString AuthorityWarning(const QString& reason)
{
    const QString why = reason.trimmed();
    if (why.isEmpty())
        return AuthorityExceededWarning;
    return AuthorityExceededWarning + QStringLiteral("\nAlasan otorisasi: ") + why;
}

// An empty macro still leaves valid SQL because the conditions bring their own " AND ". They must
// name the table's columns, such as kd_cabang, since a WHERE clause cannot use the aliases of the
// SELECT. An account whose tgl_expired is today is already left out.
QString AuthoriserListSql()
{
    return QStringLiteral(
        "SELECT user_id, `user` AS user_name, kd_cabang AS unit_kerja, penerimaan, pengeluaran, kode_perk_kas, "
        "penerimaan_ob, pengeluaran_ob, ip_address, email, no_hp FROM %1.`user` "
        "WHERE tgl_expired > CURDATE() AND flg_block='N' "
        "AND ((user_code='3' &WHERE1) OR (user_code='2' &WHERE2)) &WHERE3 &HAVING ORDER BY `user`")
        .arg(DbName);
}

void OpenAuthoriserList(zdb::SqlQuery& list, const AuthoriserFilter& filter)
{
    if (list.sql().isEmpty())
        list.setSql(AuthoriserListSql());
    // The macros are set again at each opening, so no condition of an earlier request stays
    // behind.
    list.setMacro(QStringLiteral("WHERE1"), filter.where1);
    list.setMacro(QStringLiteral("WHERE2"), filter.where2);
    list.setMacro(QStringLiteral("WHERE3"), QString());
    list.setMacro(QStringLiteral("HAVING"), QString());
    list.openOrThrow();
}

void RefreshAuthoriserList(QComboBox* combo, zdb::SqlQuery& list)
{
    if (list.sql().isEmpty())
        list.setSql(AuthoriserListSql());
    // A failed query raises before the combo is touched, which then keeps its old entries.
    list.openOrThrow();
    FillAuthoriserCombo(combo, list);
}

// The controls are children of the form, which deletes them; the returned struct only points to
// them. No signal is connected here.
AuthoriserChoice MakeAuthoriserChoice(QWidget* form)
{
    AuthoriserChoice c;
    c.Label1 = new QLabel(QStringLiteral("Nama User Otorisator"), form);
    c.Label1->setObjectName(QStringLiteral("Label1"));
    c.cb_otorisator = new QComboBox(form);
    c.cb_otorisator->setObjectName(QStringLiteral("cb_otorisator"));
    c.cb_otorisator->setToolTip(QStringLiteral("Nama User Otorisator"));
    c.cb_otorisator->setMinimumWidth(220);
    Tfr_template::setTag(c.cb_otorisator, 1);
    c.Label1->setBuddy(c.cb_otorisator);
    c.bt_refresh = MakeFormButton(form, "bt_refresh", QStringLiteral("Refresh"));
    c.Label3 = new QLabel(QStringLiteral("Status Otorisasi"), form);
    c.Label3->setObjectName(QStringLiteral("Label3"));
    c.status = new QLineEdit(form);
    c.status->setObjectName(QStringLiteral("status"));
    c.status->setReadOnly(true);
    c.status->setFocusPolicy(Qt::NoFocus);
    c.status->setAlignment(Qt::AlignCenter);
    // font() gives a copy, so the change takes effect only through setFont: a 10 point font
    // becomes 15 point.
    QFont big = c.status->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.5);
    c.status->setFont(big);
    c.Label3->setBuddy(c.status);
    return c;
}

void SizeBeforeFirstShow(QWidget* form)
{
    // Once the window exists, or after an explicit resize, the size is left alone, so showing the
    // form again does not undo a size the user gave it.
    if (!form->testAttribute(Qt::WA_WState_Created) && !form->testAttribute(Qt::WA_Resized))
        form->adjustSize();
}

QPushButton* MakeFormButton(QWidget* form, const char* name, const QString& caption, const QString& hint)
{
    QPushButton* b = ScreenButton(form, name, caption);
    b->setToolTip(hint);
    return b;
}

void FillAuthoriserCombo(QComboBox* combo, zdb::SqlQuery& list)
{
    // The choice is remembered by user_id, not by index, because a refresh can move rows: a user
    // chosen at index 2 may come back at index 0.
    const QString chosen = combo->currentIndex() >= 0 ? combo->currentData().toString() : QString();
    // Clearing and filling would otherwise report changes of choice that nobody made. The combo's
    // own signals stay blocked to the end, so the caller must itself update what depends on the
    // choice.
    const QSignalBlocker quiet(combo);
    combo->clear();
    int keep = -1;
    for (list.first(); !list.eof(); list.next()) {
        const QString id = list.text(QStringLiteral("user_id"));
        // The count before addItem is the index this row is about to get.
        if (id == chosen)
            keep = combo->count();
        combo->addItem(list.text(QStringLiteral("user_name")), id);
    }
    // Needed even for -1: adding to an empty combo selects its first item, which would pass for a
    // choice.
    combo->setCurrentIndex(keep);
    list.setRecNo(keep < 0 ? 0 : keep);
}

void FollowAuthoriserChoice(const QComboBox* combo, zdb::SqlQuery& list)
{
    list.setRecNo(combo->currentIndex() < 0 ? 0 : combo->currentIndex());
}

bool IsOwnAuthoriserChoice(const QString& chosenUserId)
{
    // No choice is not an own choice: an empty id gives false, so callers must test for a missing
    // authoriser separately.
    if (chosenUserId.isEmpty() || chosenUserId != LoginUserId)
        return false;
    return !IsAdminUser(LoginUser) && !IsUserInGroup(LoginUser, QStringLiteral("IT"));
}

AuthoriserLimitsBox::AuthoriserLimitsBox(QWidget* parent) : QWidget(parent)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    // Each field takes two grid columns, label then edit: column 1 here becomes grid columns 2 and
    // 3. The stretch set below on 1 and 3 gives spare width to the edits.
    const auto field = [&](const char* name, const QString& caption, int row, int column) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::NoFocus);
        edit->setToolTip(caption);
        edit->setAlignment(Qt::AlignRight);
        auto* label = new QLabel(caption, this);
        label->setBuddy(edit);
        grid->addWidget(label, row, column * 2);
        grid->addWidget(edit, row, column * 2 + 1);
        return edit;
    };
    max_penerimaan = field("max_penerimaan", QStringLiteral("Max Penerimaan Tunai"), 0, 0);
    max_pengeluaran = field("max_pengeluaran", QStringLiteral("Max Pengeluaran Tunai"), 1, 0);
    max_penerimaan_ob = field("max_penerimaan_ob", QStringLiteral("Max Penerimaan OB"), 0, 1);
    max_pengeluaran_ob = field("max_pengeluaran_ob", QStringLiteral("Max Pengeluaran OB"), 1, 1);
    no_ip_address = field("no_ip_address", QStringLiteral("IP Address"), 2, 0);
    no_ip_address->setAlignment(Qt::AlignLeft);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
}

void AuthoriserLimitsBox::showRow(const zdb::SqlQuery& list, bool chosen)
{
    // Both tests matter: without a choice the list still rests on its first row, whose limits
    // would otherwise be shown, and an empty list has no row to read.
    const bool any = chosen && !list.eof();
    const auto amount = [&](const char* column) {
        return any ? Amount::fromText(list.text(QString::fromLatin1(column))).toDisplay(2) : QString();
    };
    max_penerimaan->setText(amount("penerimaan"));
    max_pengeluaran->setText(amount("pengeluaran"));
    max_penerimaan_ob->setText(amount("penerimaan_ob"));
    max_pengeluaran_ob->setText(amount("pengeluaran_ob"));
    no_ip_address->setText(any ? list.text(QStringLiteral("ip_address")) : QString());
}
