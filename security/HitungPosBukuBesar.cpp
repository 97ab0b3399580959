/*
 * Computes two figures for the entered accounts, date and branch and shows them in read-only
 * fields. Each figure has its own button, and each button reads the inputs afresh, calls a shared
 * balance routine and writes the result as text with two decimals. The two calculations do not
 * depend on each other, so after an input is changed a field keeps its old figure until its own
 * button is pressed.
 */
#include "security/HitungPosBukuBesar.h"

#include "core/LedgerBalances.h"
#include "core/Messages.h"
#include "core/WuxosoftVAR.h"
#include "platform/db/SqlConnection.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

Tfr_HitungPosBukuBesar::Tfr_HitungPosBukuBesar(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_HitungPosBukuBesar"));
    setWindowTitle(QStringLiteral("Hitung Pos Buku Besar"));
    // The title must be set and the controls must exist before FormCreate, which copies the title
    // into the heading and sets the date.
    buildLayout();
    FormCreate();
    fr_HitungPosBukuBesar = this;
}

Tfr_HitungPosBukuBesar::~Tfr_HitungPosBukuBesar()
{
    // Only the window that the global points at may clear it, so an older window leaves a newer
    // one's pointer alone.
    if (fr_HitungPosBukuBesar == this)
        fr_HitungPosBukuBesar = nullptr;
}

namespace {

// Makes a right-aligned output field that starts with a default Amount, formatted by the same
// toDisplay(2) as the later results, so the look does not change after the first calculation.
QLineEdit* resultField(QWidget* parent, const char* name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    e->setText(Amount().toDisplay(2));
    return e;
}

}  // namespace

void Tfr_HitungPosBukuBesar::buildLayout()
{
    lb_judul = new QLabel(this);
    lb_judul->setObjectName(QStringLiteral("lb_judul"));
    // The heading's font is derived from the label's own font, three points larger, and so follows
    // the font set for the program.
    QFont big = lb_judul->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 3);
    lb_judul->setFont(big);

    kode_perk = new QLineEdit(this);
    kode_perk->setObjectName(QStringLiteral("kode_perk"));
    kode_perk->setToolTip(QStringLiteral("Satu kode perkiraan, atau beberapa dipisah \";\""));
    per_tanggal = new QDateEdit(this);
    per_tanggal->setObjectName(QStringLiteral("per_tanggal"));
    per_tanggal->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    per_tanggal->setCalendarPopup(true);
    kode_cabang = new QLineEdit(this);
    kode_cabang->setObjectName(QStringLiteral("kode_cabang"));
    kode_cabang->setToolTip(QStringLiteral("Kode cabang, atau \"*\" untuk semua kantor"));
    jml_saldo = resultField(this, "jml_saldo");
    jml_saldo_bulan = resultField(this, "jml_saldo_bulan");
    bt_proses1 = ScreenButton(this, "bt_proses1", QStringLiteral("Proses"));
    sSpeedButton1 = new QToolButton(this);
    sSpeedButton1->setObjectName(QStringLiteral("sSpeedButton1"));
    sSpeedButton1->setText(QStringLiteral("Proses"));

    auto* saldo = new QHBoxLayout;
    saldo->addWidget(jml_saldo, 1);
    saldo->addWidget(bt_proses1);
    auto* bulan = new QHBoxLayout;
    bulan->addWidget(jml_saldo_bulan, 1);
    bulan->addWidget(sSpeedButton1);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Kode Perkiraan"), kode_perk);
    form->addRow(QStringLiteral("Per Tanggal"), per_tanggal);
    form->addRow(QStringLiteral("Kode Cabang"), kode_cabang);
    form->addRow(QStringLiteral("Jumlah Saldo"), saldo);
    form->addRow(QStringLiteral("Jumlah Saldo Bulan"), bulan);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lb_judul);
    layout->addLayout(form);
    setFixedSize(460, 230);

    connect(bt_proses1, &QPushButton::clicked, this, &Tfr_HitungPosBukuBesar::bt_proses1Click);
    connect(sSpeedButton1, &QToolButton::clicked, this, &Tfr_HitungPosBukuBesar::sSpeedButton1Click);
}

void Tfr_HitungPosBukuBesar::FormCreate()
{
    Tfr_template::FormCreate();
    if (!lb_judul)
        return;  // the base constructor's call, before the controls exist
    // The caption is also the heading. The window keeps its title: a window
    // without one shows only the program's name in the task bar.
    lb_judul->setText(windowTitle());
    // Starts at the business date; the user may choose another, and both buttons take the date
    // from this field.
    per_tanggal->setDate(SystemDate);
}

void Tfr_HitungPosBukuBesar::bt_proses1Click()
{
    // Override cursors are stacked by Qt, so this call needs exactly one restore on each way out,
    // the error path included.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        jml_saldo->setText(GLBalanceByBranch(kode_cabang->text().trimmed(), kode_perk->text().trimmed(), per_tanggal->date(),
                                             SaldoAwalNeraca)
                               .toDisplay(2));
    } catch (const zdb::DbError& e) {
        // Restored before the message, so that the user does not face a wait cursor while the
        // message is open. The field still holds its previous figure, as setText was not reached.
        QApplication::restoreOverrideCursor();
        ShowMsg(2, e.message());
        return;
    }
    QApplication::restoreOverrideCursor();
}

void Tfr_HitungPosBukuBesar::sSpeedButton1Click()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        // Branch and date are read once because both calls below need the same values. The day
        // after the chosen date is passed as the limit so that a trial balance stored on the
        // chosen date itself still counts: for 31 January the limit is 1 February.
        const QString branch = kode_cabang->text().trimmed();
        const QDate date = per_tanggal->date();
        // The month value starts from the branch's latest stored trial
        // balance on or before the chosen date, not the login's: the date
        // may lie in another month than the business date.
        jml_saldo_bulan->setText(
            GLMutationByBranch(branch, kode_perk->text().trimmed(), date, LastBalanceReportDate(branch, date.addDays(1)))
                .toDisplay(2));
    } catch (const zdb::DbError& e) {
        // Same order as in bt_proses1Click: first the cursor, then the message, and the old month
        // value stays in the field.
        QApplication::restoreOverrideCursor();
        ShowMsg(2, e.message());
        return;
    }
    QApplication::restoreOverrideCursor();
}
