/*
 * Lets the user enter how many pieces of each note and coin there are, shows the running total,
 * and on OK stores the counts in a table that the caller names. CountCash puts that name in the
 * global RincianKasTable, runs the form modally and reads its tag, which becomes 2 only after the
 * update script has succeeded. OK issues only UPDATEs, so the table needs its rows beforehand;
 * FillCountTable copies them from rincian_kasir. Accepted counts also go to the settings file,
 * from which the constructor fills the next form.
 */
#include "reports/accounting/RincianKas.h"

#include "cash/rules/CashCount.h"
#include "core/IniFile.h"
#include "core/Messages.h"
#include "core/pickers/GridSettings.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "platform/db/SqlScript.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <optional>
#include <stdexcept>

namespace cr = cash::rules;

// Shared between CountCash, which sets it before the form opens, and bt_okeClick, which reads it
// when OK is pressed. A later CountCash call replaces it.
QString RincianKasTable;

namespace {

// "Rp. 100.000,-": the face value with "." between thousands.
QString captionOf(const cr::Denomination& d)
{
    QString digits = QString::fromLatin1(d.pecahan);
    // Works from the right, so a dot never shifts a position still to be visited: "1000000"
    // becomes "1000.000" at 4, then "1.000.000" at 1. "500" starts at 0 and gets no dot.
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, u'.');
    return QStringLiteral("Rp. ") + digits + QStringLiteral(",-");
}

// A table name as the callers make it: schema and table of letters, digits
// and "_" (the per-user table of the temporary schema).
bool isTableName(const QString& name)
{
    // The name is pasted into the UPDATE text, so the whole of it must match. An empty name or one
    // with two dots fails.
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_]+(\\.[A-Za-z0-9_]+)?$"));
    return pattern.match(name).hasMatch();
}

}  // namespace

Tfr_RincianKas::Tfr_RincianKas(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_RincianKas"));
    setWindowTitle(QStringLiteral("Rincian Kas"));
    auto* notes = new QGroupBox(QStringLiteral("Jenis Uang Kertas"), this);
    auto* coins = new QGroupBox(QStringLiteral("Jenis Uang Koin"), this);
    auto* notesGrid = new QGridLayout(notes);
    auto* coinsGrid = new QGridLayout(coins);
    for (int i = 0; i < cr::DenominationCount; ++i) {
        const cr::Denomination& d = cr::Denominations[size_t(i)];
        const bool note = QByteArray(d.type) == "KERTAS";
        auto* edit = new QLineEdit(this);
        // field() finds the edit by this object name.
        edit->setObjectName(QString::fromLatin1(d.field));
        edit->setAlignment(Qt::AlignRight);
        // The last count of this workstation; a key missing, empty or not a
        // count reads as 0.
        const QString stored = ReadIniString(IniFileName, cr::CountSection, QString::fromLatin1(d.iniKey), QStringLiteral("0"));
        edit->setText(cr::CountText(cr::ParseCount(stored).value_or(0)));
        counts[size_t(i)] = edit;
        QGridLayout* grid = note ? notesGrid : coinsGrid;
        const int row = grid->rowCount();
        grid->addWidget(new QLabel(captionOf(d), this), row, 0);
        grid->addWidget(edit, row, 1);
        // Connected after setText, so filling in the stored counts does not call countChange while
        // cTotal and the later edits do not exist yet. The constructor calls it once at its end
        // instead.
        connect(edit, &QLineEdit::textChanged, this, &Tfr_RincianKas::countChange);
    }
    cTotal = new QLineEdit(this);
    cTotal->setObjectName(QStringLiteral("cTotal"));
    cTotal->setReadOnly(true);
    cTotal->setAlignment(Qt::AlignRight);
    bt_oke = ScreenButton(this, "bt_oke", QStringLiteral("OK"));
    auto* groups = new QHBoxLayout;
    groups->addWidget(notes);
    groups->addWidget(coins);
    auto* total = new QHBoxLayout;
    total->addWidget(new QLabel(QStringLiteral("Total Rp."), this));
    total->addWidget(cTotal, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(groups);
    layout->addLayout(total);
    layout->addLayout(ButtonRow({bt_oke}));
    connect(bt_oke, &QPushButton::clicked, this, &Tfr_RincianKas::bt_okeClick);
    FormCreate();
    countChange();
}

// Returns null when no count edit has that object name.
QLineEdit* Tfr_RincianKas::field(const QString& name) const
{
    for (QLineEdit* e : counts)
        if (e->objectName() == name)
            return e;
    return nullptr;
}

namespace {

// The total of the counts, nullopt when it is beyond what an amount holds.
std::optional<Amount> totalOf(const cr::Counts& n)
{
    try {
        return cr::CountTotal(n);
    } catch (const std::overflow_error&) {
        return std::nullopt;
    }
}

}  // namespace

// Runs on every keystroke, so text that is not a count is taken as 0 here, while bt_okeClick
// refuses it. A total too large to hold leaves cTotal blank.
void Tfr_RincianKas::countChange()
{
    cr::Counts n{};
    for (int i = 0; i < cr::DenominationCount; ++i)
        n[size_t(i)] = cr::ParseCount(counts[size_t(i)]->text()).value_or(0);
    const std::optional<Amount> total = totalOf(n);
    cTotal->setText(total ? total->toDisplay(0) : QString());
}

// Checks the table name, every count and the total before touching the database. Each refusal
// leaves the form open with the entries intact and the tag unchanged.
void Tfr_RincianKas::bt_okeClick()
{
    if (!isTableName(RincianKasTable)) {
        ShowMsg(2, QStringLiteral("Tabel rincian kas tidak dikenal !"));
        return;
    }
    QStringList statements;
    cr::Counts n{};
    for (int i = 0; i < cr::DenominationCount; ++i) {
        const cr::Denomination& d = cr::Denominations[size_t(i)];
        const std::optional<int64_t> count = cr::ParseCount(counts[size_t(i)]->text());
        if (!count) {
            ShowMsg(2, QStringLiteral("Jumlah %1 %2 harus bilangan bulat 0 atau lebih !")
                           .arg(QByteArray(d.type) == "KERTAS" ? QStringLiteral("uang kertas") : QStringLiteral("uang koin"),
                                captionOf(d)));
            counts[size_t(i)]->setFocus();
            return;
        }
        n[size_t(i)] = *count;
    }
    if (!totalOf(n)) {
        ShowMsg(2, QStringLiteral("Total rincian kas terlalu besar !"));
        return;
    }
    for (int i = 0; i < cr::DenominationCount; ++i) {
        const cr::Denomination& d = cr::Denominations[size_t(i)];
        // An UPDATE that matches no row is not an SQL error, so a denomination missing from the
        // table would go unnoticed.
        statements << QStringLiteral("UPDATE %1 SET jumlah=%2, total=%3 WHERE type=%4 AND pecahan=%5;")
                          .arg(RincianKasTable, QString::number(n[size_t(i)]), cr::LineTotal(i, n[size_t(i)]).toSql(2),
                               QuotedStr(QString::fromLatin1(d.type)), QuotedStr(QString::fromLatin1(d.pecahan)));
    }
    // The thirteen rows together or none; the settings file only after.
    const zdb::ScriptResult result = zdb::runScript(*MainConnection(), statements.join(u'\n'));
    if (!result.ok) {
        ShowMsg(2, result.error);
        return;
    }
    for (int i = 0; i < cr::DenominationCount; ++i)
        WriteIniString(IniFileName, cr::CountSection, QString::fromLatin1(cr::Denominations[size_t(i)].iniKey),
                       QString::number(n[size_t(i)]));
    // CountCash looks at this tag, not at the dialog result, so it must be set before the form
    // closes.
    setTag(2);
    accept();
}

// Does nothing for an empty name. The rows are appended, so the target should be empty, and SELECT
// * needs its columns to line up with those of rincian_kasir.
void FillCountTable(const QString& table)
{
    if (!table.isEmpty())
        RunSQL(QStringLiteral("INSERT INTO %1 SELECT * FROM %2.rincian_kasir ORDER BY id").arg(table, DbName));
}

bool CountCash(QWidget* owner, const QString& table)
{
    RincianKasTable = table;
    Tfr_RincianKas count(owner);
    // Closing the form without a successful OK keeps this 0, and CountCash returns false.
    count.setTag(0);
    ExecModal(count);
    return count.Tag() == 2;
}
