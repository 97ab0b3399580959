#include "core/GetTglPeriode.h"

#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/WuxosoftVAR.h"

#include <QSignalBlocker>

namespace {

QDate monthEnd(const QDate& d) { return QDate(d.year(), d.month(), d.daysInMonth()); }

QDateEdit* picker(QWidget* parent, const char* name, const QDate& date)
{
    auto* e = new QDateEdit(date, parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    e->setCalendarPopup(true);
    return e;
}

}  // namespace

Tfr_GetTglPeriode::Tfr_GetTglPeriode(QWidget* parent)
    : Tfr_InputDialog(parent, "fr_GetTglPeriode", QStringLiteral("Periode Transaksi"))
{
    tgl1 = picker(this, "tgl1", SystemDate);
    tgl2 = picker(this, "tgl2", monthEnd(SystemDate));
    seen1_ = tgl1->date();
    seen2_ = tgl2->date();
    addInput(QStringLiteral("Periode Tanggal "), tgl1);
    addInput(QStringLiteral("s/d Tanggal"), tgl2);
    bt_ok = addButton("bt_ok", QStringLiteral("&OK"));
    // Enter from either date answers, as in the other small dialogs: the
    // reports ask these one after another (Tab still moves on).
    bt_ok->setProperty("zEnterPresses", true);
    bt_cancel = addButton("bt_cancel", QStringLiteral("&Cancel"));
    connect(tgl1, &QDateEdit::dateChanged, this, &Tfr_GetTglPeriode::tgl1Change);
    connect(tgl2, &QDateEdit::dateChanged, this, &Tfr_GetTglPeriode::tgl2Change);
    connect(bt_ok, &QPushButton::clicked, this, &Tfr_GetTglPeriode::bt_okClick);
    connect(bt_cancel, &QPushButton::clicked, this, &Tfr_GetTglPeriode::reject);
    fr_GetTglPeriode = this;
}

Tfr_GetTglPeriode::~Tfr_GetTglPeriode()
{
    if (fr_GetTglPeriode == this)
        fr_GetTglPeriode = nullptr;
}

void Tfr_GetTglPeriode::tgl1Change()
{
    if (tgl1->date() == seen1_)
        return;
    seen1_ = tgl1->date();
    {
        // The end follows the start; only the user's own change of tgl2
        // marks it as narrowed.
        const QSignalBlocker quiet(tgl2);
        tgl2->setDate(monthEnd(tgl1->date()));
    }
    seen2_ = tgl2->date();
    setTag(tgl1, 1);
}

void Tfr_GetTglPeriode::tgl2Change()
{
    if (tgl2->date() == seen2_)
        return;
    seen2_ = tgl2->date();
    setTag(tgl2, 1);
}

void Tfr_GetTglPeriode::bt_okClick()
{
    if (tgl1->date() < tgl1->minimumDate()) {
        ShowMsg(2, QStringLiteral("Tanggal Mulai tidak boleh lebih kecil dari ") + LongDateId(tgl1->minimumDate()));
        return;
    }
    if (tgl2->date() < tgl1->date()) {
        ShowMsg(2, QStringLiteral("Tanggal Mulai lebih kecil...!"));
        return;
    }
    confirm();
}
