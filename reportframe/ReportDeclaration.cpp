/*
 * Builds and runs a report from a ReportDeclaration instead of a form of its own. The constructor
 * makes the filter inputs, and beforePrint checks the codes typed in. gatherRun then takes the
 * request, runs the optional compute, binds the SQL, fixes the wording, reads the rows and
 * assembles the ReportRun. bindText fills SQL and wording fills titles and memos, both from the
 * same filters, inputs_ and given_. figures_ and fragments_ belong to one print and must be set
 * before the statements are bound.
 */
#include "reportframe/ReportDeclaration.h"

#include "core/BankClock.h"
#include "core/DateUtils.h"
#include "core/FormPreview.h"
#include "core/GetSaldo.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/ReportParams.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/Rights.h"
#include "core/pickers/GridSettings.h"

#include <QCheckBox>
#include <QStandardPaths>
#include <QDir>
#include <QDateTime>
#include <QTime>
#include <QRegularExpression>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

QString sqlDay(const QDate& d) { return QuotedStr(d.toString(QStringLiteral("yyyy-MM-dd"))); }

// "31 Des 2023": the day, the month's name cut to three letters, the year.
QString shortDate(const QDate& d)
{
    return d.toString(QStringLiteral("dd ")) + MonthNameId(d).left(3) + d.toString(QStringLiteral(" yyyy"));
}

// The filter panel's widgets (those of nested rows too), to hold them while
// a print's compute runs.
void collectWidgets(QLayout* layout, QList<QWidget*>& out)
{
    // The recursion reaches fields that accountWithPicker moved into a row of their own. Stretches
    // and spacers have neither widget nor layout and are passed over.
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (QWidget* w = item->widget())
            out << w;
        else if (QLayout* inner = item->layout())
            collectWidgets(inner, out);
    }
}

}  // namespace

// The inputs are made in the order declared, one grid row each, starting at the frame's next free
// row. readChoices needs the finished combo boxes, and the date rules at the end need tgl1 and
// tgl2, which a report may lack.
Tfr_DeclaredReport::Tfr_DeclaredReport(const ReportDeclaration& declaration, QWidget* parent)
    : Tfr_ReportFrame(declaration.config, parent), declaration_(declaration)
{
    int row = nextFilterRow();
    for (const ReportInput& in : declaration_.inputs) {
        QWidget* w = nullptr;
        switch (in.kind) {
        case ReportInput::Kind::Text: {
            auto* e = new QLineEdit(in.defaultValue, this);
            w = e;
            break;
        }
        case ReportInput::Kind::Check: {
            auto* b = new QCheckBox(in.caption, this);
            b->setChecked(in.defaultValue == u"1");
            w = b;
            break;
        }
        case ReportInput::Kind::Choice: {
            auto* c = new QComboBox(this);
            // Each item carries its value.
            for (int i = 0; i < in.choices.size(); ++i)
                c->addItem(in.choices[i], in.values.value(i, in.choices[i]));
            // indexOf gives -1 for a default that is not among the choices, or for none at all;
            // the first choice is then taken.
            c->setCurrentIndex(std::max(0, int(in.choices.indexOf(in.defaultValue))));
            w = c;
            break;
        }
        case ReportInput::Kind::Number: {
            auto* n = new QSpinBox(this);
            // The range must be set before the value: a new spin box runs from 0 to 99 and would
            // cut a default of 250 to 99.
            n->setRange(in.minimum, in.maximum);
            n->setValue(in.defaultValue.toInt());
            w = n;
            break;
        }
        case ReportInput::Kind::Date: {
            auto* d = new QDateEdit(SystemDate.isValid() ? SystemDate : QDate::currentDate(), this);
            d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
            d->setCalendarPopup(true);
            // The box is looked up among the inputs made so far, so the tick box must be declared
            // before the date it enables. Without one the date stays enabled.
            if (auto* on = qobject_cast<QCheckBox*>(inputs_.value(in.enabledBy))) {
                d->setEnabled(on->isChecked());
                connect(on, &QCheckBox::toggled, d, &QWidget::setEnabled);
            }
            w = d;
            break;
        }
        }
        // The object name is how beforePrint and gatherRun find a field again with findChild, so
        // it must equal the name used in the declaration's checks and given texts.
        w->setObjectName(in.name);
        if (in.kind != ReportInput::Kind::Check)
            filterGrid()->addWidget(new QLabel(in.caption, this), row, 0);
        filterGrid()->addWidget(w, row, 1, 1, 3);
        inputs_.insert(in.name, w);
        ++row;
    }
    FormCreate();
    readChoices();
    if (declaration_.multiWindowTicked && chk_multi_window)
        chk_multi_window->setChecked(true);
    if (declaration_.endByBusinessDate && tgl2 && SystemDate.isValid())
        tgl2->setMaximumDate(SystemDate);
    // With a system date of 17 March 2024 the period becomes 1 March to 17 March 2024.
    if (declaration_.tgl1MonthStart && tgl1) {
        tgl1->setDate(QDate(SystemDate.year(), SystemDate.month(), 1));
        if (tgl2)
            tgl2->setDate(SystemDate);
    }
    // Comes last so that it works from the tgl1 set just above.
    if (declaration_.tgl2MonthEnd && tgl2)
        tgl1Change();
}

// Adds the rows of each input's choicesSql after its declared choices: the first column is the
// value, the second the text shown. A query that fails is reported and leaves that box with its
// declared choices, and the other inputs are still read.
void Tfr_DeclaredReport::readChoices()
{
    if (!MainConnectionUp())
        return;
    for (const ReportInput& in : declaration_.inputs) {
        auto* c = qobject_cast<QComboBox*>(inputs_.value(in.name));
        if (!c || in.choicesSql.isEmpty())
            continue;
        QString fault;
        // The filters cannot be used in such a statement: the value lookup knows no name, and
        // {DbName} is the one token accepted. Anything else is reported by its name and the box is
        // not filled.
        const std::optional<QString> sql = zreport::bindStatement(
            in.choicesSql, [](const QString&) { return std::optional<QString>(); },
            [](const QString& token) { return token == u"DbName" ? std::optional<QString>(DbName) : std::nullopt; }, &fault);
        if (!sql) {
            ShowMsg(2, QStringLiteral("Laporan %1 tidak dapat disusun : %2 tidak dikenal").arg(windowTitle(), fault));
            continue;
        }
        zdb::SqlQuery rows(MainConnection(), StatementPrefix() + *sql);
        if (!rows.open()) {
            ShowMsg(2, rows.errorText());
            continue;
        }
        // The first item added to an empty combo box becomes its current one and would signal a
        // change; blocking keeps the fill from looking like a choice of the user.
        const QSignalBlocker block(c);
        for (int r = 0; r < rows.rowCount(); ++r)
            c->addItem(rows.value(r, 1).toString().trimmed(), rows.value(r, 0).toString().trimmed());
    }
}

// The given values are set before the click, because the print reads them while it builds its
// request and binds its statements. The result reflects the frame's note of a print without rows,
// and does not tell whether the user went on to paper.
bool PrintDeclared(QWidget* owner, const ReportDeclaration& declaration, const QHash<QString, QString>& given, Output output)
{
    // The frame's window, never shown: its print path is the one every
    // report takes; the preview belongs to the owner.
    Tfr_DeclaredReport printer(declaration, owner);
    for (auto it = given.constBegin(); it != given.constEnd(); ++it)
        printer.setGivenValue(it.key(), it.value());
    if (output == Output::Designer)
        printer.bt_designClick();
    else if (output == Output::LayoutPrint)
        printer.bt_cetak2Click();
    else
        printer.bt_cetakClick();
    return !printer.lastPrintFoundNoRows();
}

// The button is made in either case and hidden when the report has no designer output or the user
// has no right to it, so the owner can place the returned pointer without a test.
QPushButton* DeclaredDesignerButton(QWidget* owner, const ReportDeclaration& declaration)
{
    const ReportConfig& c = declaration.config;
    QPushButton* b = ScreenButton(owner, c.designerName, c.designerCaption);
    b->setVisible(has(c.outputs, Output::Designer) && DesignerEntitled(c));
    return b;
}

// Gives the value as text for statements and tests, not as the screen words it: a tick box gives
// "1" or "0", a combo box the value stored with its item. An unknown name finds no widget, fails
// each cast and gives an empty text.
QString Tfr_DeclaredReport::inputValue(const QString& name) const
{
    QWidget* w = inputs_.value(name);
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text().trimmed();
    if (auto* b = qobject_cast<QCheckBox*>(w))
        return b->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        const QVariant value = c->currentData();
        return value.isValid() ? value.toString() : c->currentText();
    }
    if (auto* n = qobject_cast<QSpinBox*>(w))
        return QString::number(n->value());
    // A date switched off by its tick box gives an empty text, which a statement can tell from a
    // chosen day. The form is ISO so that it can be bound as an SQL date.
    if (auto* d = qobject_cast<QDateEdit*>(w))
        return d->isEnabled() ? d->date().toString(QStringLiteral("yyyy-MM-dd")) : QString();
    return QString();
}


// Takes a copy of the filters at one moment. Code that runs on a worker uses this copy instead of
// the widgets. A blank office becomes "*", all offices, as in bindText, and a report without a
// second date gets the first one for both.
ReportRequest Tfr_DeclaredReport::request() const
{
    ReportRequest r;
    const QString office = officeChoice().office.trimmed();
    r.office = office.isEmpty() ? QStringLiteral("*") : office;
    r.tgl1 = tgl1 ? tgl1->date() : SystemDate;
    r.tgl2 = tgl2 ? tgl2->date() : r.tgl1;
    for (const ReportInput& in : declaration_.inputs)
        r.inputs.insert(in.name, inputValue(in.name));
    // The work tables are numbered without gaps, so the first empty name ends the list.
    for (int i = 0; !workTable(i).isEmpty(); ++i)
        r.workTables << workTable(i);
    r.dbName = DbName;
    r.given = given_;
    return r;
}

// The counterpart of inputValue for readers: a combo box gives its visible text and a date its
// long form. Other inputs read the same in both.
QString Tfr_DeclaredReport::shownText(const QString& name) const
{
    QWidget* w = inputs_.value(name);
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->currentText();
    if (auto* d = qobject_cast<QDateEdit*>(w))
        return d->isEnabled() ? LongDateId(d->date()) : QString();
    return inputValue(name);
}

// A declared printKeyFor makes the whole key and the rest is not looked at. Otherwise the frame's
// key is the base, and the declaration may replace its number and its filter lines.
PrintKey Tfr_DeclaredReport::printKey() const
{
    if (declaration_.printKeyFor)
        return declaration_.printKeyFor(request());
    PrintKey k = Tfr_ReportFrame::printKey();
    if (!declaration_.printKeyInput.isEmpty())
        k.keyNo = shownText(declaration_.printKeyInput);
    if (!declaration_.printKeyLines.isEmpty()) {
        // The frame's own lines are dropped, not added to, so the declared lines must name every
        // filter that tells two prints apart.
        k.filterLines.clear();
        for (const QString& line : declaration_.printKeyLines)
            k.filterLines << wording(line);
    }
    return k;
}

// Keeps the steps meant for every output and those meant for this one, in their declared order. A
// single unknown name fails the whole list, with that name in `fault`, so no report is read from
// part of its statements.
std::optional<QVector<ReportStep>> Tfr_DeclaredReport::boundSteps(QString* fault, Output output) const
{
    QVector<ReportStep> out;
    for (const ReportStep& step : declaration_.steps) {
        if (step.output != Output::None && step.output != output)
            continue;
        const std::optional<QString> sql = boundStatement(step.sql, fault);
        if (!sql)
            return std::nullopt;
        ReportStep bound = step;
        bound.sql = *sql;
        out.push_back(bound);
    }
    return out;
}

std::optional<QString> Tfr_DeclaredReport::boundStatement(const QString& text, QString* fault) const
{
    return bindText(text, fault, true);
}

// Two lookups serve the binder: `value` gives literals for names such as :tgl2, and `fragment`
// gives raw SQL for tokens such as {DbName}. What a user types must therefore go through `value`,
// where it is quoted. With `withFragments` false a declared fragment is unknown, which stops
// fragments from calling each other without end.
std::optional<QString> Tfr_DeclaredReport::bindText(const QString& text, QString* fault, bool withFragments) const
{
    // An invalid date stands for no limit on when an office was opened.
    const QDate openedBy = declaration_.starOfficesOpenedByTgl2 ? (tgl2 ? tgl2->date() : SystemDate) : QDate();
    const zreport::Fragment office = declaration_.officeColumn.isEmpty() ? zreport::Fragment{}
                                                                          : officeFragment(declaration_.officeColumn, openedBy);
    const zreport::Fragment ranges = rangeFragments(declaration_.rangeAlias);
    const zreport::OfficeChoice choice = officeChoice();
    // The first match wins: the fixed names come before the inputs, and those before the settings,
    // the given values and the figures. An input called "today" would therefore not be reached.
    auto value = [&](const QString& name) -> std::optional<QString> {
        if (name == u"tgl1") return sqlDay(tgl1 ? tgl1->date() : SystemDate);
        if (name == u"tgl2") return sqlDay(tgl2 ? tgl2->date() : SystemDate);
        if (name == u"today") return sqlDay(SystemDate);
        if (name == u"kode_kantor") return QuotedStr(choice.office.trimmed().isEmpty() ? QStringLiteral("*") : choice.office.trimmed());
        if (name == u"user") return QuotedStr(LoginUser);
        if (inputs_.contains(name)) return QuotedStr(inputValue(name));
        if (!declaration_.balanceRangeTitle.isEmpty() && name == u"saldo1") return saldo1_.toSql(2);
        if (!declaration_.balanceRangeTitle.isEmpty() && name == u"saldo2") return saldo2_.toSql(2);
        for (const ReportSetting& setting : declaration_.settings) {
            if (setting.name != name)
                continue;
            const QString text = (setting.fileGroup.isEmpty() ? GetParam(setting.key, setting.defaultValue)
                                                              : GetSetting(setting.fileGroup, setting.key, setting.defaultValue))
                                     .trimmed();
            // An amount goes in as a bare number with two decimals, because it passed through
            // Amount first; any other setting is quoted as text.
            return setting.amount ? Amount::fromText(text).toSql(2) : QuotedStr(text);
        }
        if (given_.contains(name)) return QuotedStr(given_.value(name));
        // The nominative listings' snapshot switch: "1" when the setting or
        // the box "Gunakan Data Arsip" lets the print read the day's
        // snapshot (which it does when the snapshot holds the date's rows).
        if (name == u"archive" && flg_test)
            return QuotedStr(zreport::useSnapshot(1, snapshotChoice(), flg_test->isChecked()) ? QStringLiteral("1")
                                                                                              : QStringLiteral("0"));
        // The figures exist after a successful runCompute. In a statement bound earlier, such as a
        // check in beforePrint, these names are unknown.
        if (figures_ && figures_->values.contains(name)) return QuotedStr(figures_->values.value(name));
        return std::nullopt;
    };
    auto fragment = [&](const QString& token) -> std::optional<QString> {
        // Schema names from the session profile, never from input.
        if (token == u"DbName") return DbName;
        if (token == u"DbReport") return DbReport;
        if (token == u"DbTemp") return DbTemp;
        if (token == u"DbApolo") return DbApolo;
        // Without an office column the token is refused instead of giving an empty condition: a
        // report that asks for an office filter must not list every office because the column was
        // left out.
        if (token == u"office") {
            if (declaration_.officeColumn.isEmpty()) return std::nullopt;
            return office.condition;
        }
        if (token == u"branchOffices") {
            if (declaration_.officeColumn.isEmpty()) return std::nullopt;
            zreport::OfficeOptions o;
            o.column = declaration_.officeColumn;
            o.dbName = DbName;
            o.star = declaration_.config.star;
            o.officesOpenedBy = openedBy;
            return zreport::branchOfficesFragment(choice, userScope(), o, [](const QString& v) { return QuotedStr(v); })
                .condition;
        }
        if (token == u"ranges") return ranges.condition;
        // The column and alias are the declaration's own text, never input.
        if (token.startsWith(QStringLiteral("office:")))
            return officeFragment(token.mid(7), openedBy).condition;
        if (token.startsWith(QStringLiteral("ranges:")))
            return rangeFragments(token.mid(7)).condition;
        // A fragment's text is bound once, as a step's; its own tokens never
        // name another fragment.
        if (withFragments && fragments_.contains(token))
            return bindText(fragments_.value(token), fault, false);
        if (token.startsWith(QStringLiteral("workTable"))) {
            // {workTable} the first, {workTable2} the second ...
            bool number = true;
            // "workTable" has nine characters and means index 0; "workTable2" gives 2 - 1 = 1.
            // "workTable0" gives -1 and "workTableX" no number, and both are refused as unknown.
            const int i = token.size() == 9 ? 0 : token.mid(9).toInt(&number) - 1;
            if (number && i >= 0 && !workTable(i).isEmpty())
                return workTable(i);
            return std::nullopt;
        }
        if (figures_ && figures_->identifiers.contains(token)) return figures_->identifiers.value(token);
        return std::nullopt;
    };
    return zreport::bindStatement(text, value, fragment, fault);
}

// Puts an existing account field and a small button side by side in the field's own grid cell.
// `name` must be that of a Text input. The field stays the same widget, so inputs_ still finds it
// and its value is read as before. The caller gets the button and connects it.
QPushButton* Tfr_DeclaredReport::accountWithPicker(const QString& name, const char* pickerName)
{
    auto* account = qobject_cast<QLineEdit*>(inputs_.value(name));
    account->setMaxLength(25);
    account->setMaximumWidth(180);
    KeepUpperCase(account);
    QPushButton* picker = ScreenButton(this, pickerName, QStringLiteral("..."));
    QGridLayout* g = filterGrid();
    int row = 0, column = 0, rows = 0, columns = 0;
    // The position is read before the widget is taken out, since the grid no longer knows its
    // index afterwards.
    g->getItemPosition(g->indexOf(account), &row, &column, &rows, &columns);
    g->removeWidget(account);
    auto* line = new QHBoxLayout;
    line->addWidget(account);
    line->addWidget(picker);
    line->addStretch(1);
    g->addLayout(line, row, column, rows, columns);
    setTabOrder(account, tgl1);
    return picker;
}

// Replaces the placeholders one kind after another, so a text put in early can itself hold a
// placeholder that is handled later. Values that take a lookup are fetched when their placeholder
// occurs in the text.
QString Tfr_DeclaredReport::wording(const QString& pattern) const
{
    if (pattern.isEmpty())
        return pattern;
    const zreport::OfficeChoice choice = officeChoice();
    QString out = pattern;
    out.replace(QStringLiteral("{office}"), choice.officeText);
    out.replace(QStringLiteral("{area}"), choice.areaText);
    if (out.contains(QStringLiteral("{officeScope}")))
        out.replace(QStringLiteral("{officeScope}"),
                    declaration_.officeColumn.isEmpty() ? choice.officeText : officeFragment(declaration_.officeColumn).description);
    if (out.contains(QStringLiteral("{ranges}")))
        out.replace(QStringLiteral("{ranges}"), rangeFragments(declaration_.rangeAlias).description);
    // A pattern can hold both kinds of words at once: for all offices {officeWords} vanishes, and
    // without consolidation {consolidatedWords} does.
    out.replace(QStringLiteral("{officeWords}"), choice.office.trimmed() == u"*" ? QString() : declaration_.officeWords);
    out.replace(QStringLiteral("{consolidatedWords}"), choice.consolidated ? declaration_.consolidatedWords : QString());
    // The area that holds the user when he prints every office, as the
    // office scope words it.
    if (out.contains(QStringLiteral("{starArea}"))) {
        // The words appear when the user prints all offices and belongs to an area himself; in
        // other cases the placeholder is dropped.
        const zreport::UserScope user = userScope();
        out.replace(QStringLiteral("{starArea}"), choice.office.trimmed() == u"*" && user.hasArea()
                                                      ? QStringLiteral(", Area : ") + user.area.trimmed()
                                                      : QString());
    }
    out.replace(QStringLiteral("{tgl1}"), LongDateId(tgl1 ? tgl1->date() : SystemDate));
    out.replace(QStringLiteral("{tgl2}"), LongDateId(tgl2 ? tgl2->date() : SystemDate));
    out.replace(QStringLiteral("{company}"), CompanyName);
    out.replace(QStringLiteral("{companyAddress}"),
                CompanyAddress + QStringLiteral(", ") + CompanyCity + QStringLiteral(", ") + CompanyPhoneFax);
    out.replace(QStringLiteral("{city}"), CompanyCity);
    out.replace(QStringLiteral("{today}"), LongDateId(SystemDate));
    out.replace(QStringLiteral("{officeCode}"), choice.office);
    out.replace(QStringLiteral("{officeName}"), Deskripsi ? Deskripsi->text() : QString());
    out.replace(QStringLiteral("{user}"), LoginUser);
    out.replace(QStringLiteral("{userUpper}"), LoginUser.toUpper());
    out.replace(QStringLiteral("{userId}"), LoginUserId);
    if (out.contains(QStringLiteral("{userFullNameUpper}")))
        out.replace(QStringLiteral("{userFullNameUpper}"), GetUserFullName(LoginUserId).toUpper());
    // The workstation's own clock, for the layouts that have always printed it.
    if (out.contains(QStringLiteral("{machineTime}")))
        out.replace(QStringLiteral("{machineTime}"), QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
    // The bank's day and time of the print, one reading: between midnight
    // in the bank and midnight on the machine the two dates differ.
    if (out.contains(QStringLiteral("{bankNow}"))) {
        const QDateTime now = BankNow();
        out.replace(QStringLiteral("{bankNow}"), LongDateId(now.date()) + u' ' + now.time().toString(QStringLiteral("HH:mm:ss")));
    }
    if (out.contains(QStringLiteral("{userOfficeName}")))
        out.replace(QStringLiteral("{userOfficeName}"), GetOfficeName(LoginKodeKantor));
    if (out.contains(QStringLiteral("{headOfficeName}")))
        out.replace(QStringLiteral("{headOfficeName}"), GetOfficeName(GetParam(QStringLiteral("APP_KODE_KANTOR"), QString())));
    out.replace(QStringLiteral("{tgl1Short}"), shortDate(tgl1 ? tgl1->date() : SystemDate));
    out.replace(QStringLiteral("{tgl2Short}"), shortDate(tgl2 ? tgl2->date() : SystemDate));
    // {setting:<section>:<key>}: a setting of the program, blank when unset.
    for (qsizetype at = out.indexOf(QStringLiteral("{setting:")); at >= 0; at = out.indexOf(QStringLiteral("{setting:"), at)) {
        const qsizetype end = out.indexOf(u'}', at);
        // A placeholder without its closing brace ends the search and stays in the text as
        // written.
        if (end < 0)
            break;
        // The nine characters skipped are "{setting:" itself. The rest must split into exactly a
        // section and a key; with fewer or more parts the placeholder becomes blank.
        const QStringList parts = out.mid(at + 9, end - at - 9).split(u':');
        const QString setting = parts.size() == 2 ? GetSetting(parts[0], parts[1], QString()) : QString();
        out.replace(at, end - at + 1, setting);
        // The search goes on behind the text just put in, so a setting that holds "{setting:" is
        // not expanded again and cannot loop.
        at += setting.size();
    }
    // {param:<key>}: a value of the parameter table, blank when unset.
    for (qsizetype at = out.indexOf(QStringLiteral("{param:")); at >= 0; at = out.indexOf(QStringLiteral("{param:"), at)) {
        const qsizetype end = out.indexOf(u'}', at);
        if (end < 0)
            break;
        // Here seven characters, "{param:", are skipped, and the whole rest up to the brace is the
        // key, colons included.
        const QString value = GetParam(out.mid(at + 7, end - at - 7), QString());
        out.replace(at, end - at + 1, value);
        at += value.size();
    }
    // The screen's values and the inputs last: what they hold is never read
    // as wording again.
    for (auto it = given_.constBegin(); it != given_.constEnd(); ++it)
        out.replace(QStringLiteral("{given:%1}").arg(it.key()), it.value());
    for (const ReportInput& in : declaration_.inputs) {
        const QString value = inputValue(in.name);
        out.replace(QStringLiteral("{input:%1}").arg(in.name), value);
        // {value} and {shown} in one pass: neither is read again.
        QString words;
        if (!in.choiceWords.isEmpty()) {
            // The words are chosen by the index of the current item, so choiceWords must follow
            // the order of the choices. An index without words gives an empty text.
            const auto* c = qobject_cast<const QComboBox*>(inputs_.value(in.name));
            words = c ? in.choiceWords.value(c->currentIndex()) : QString();
        }
        for (qsizetype at = 0; in.choiceWords.isEmpty() && at < in.words.size();) {
            // Both markers are seven characters long. The words ",User ID : {shown}" with "X - 12"
            // on the screen become ",User ID : X - 12".
            if (in.words.mid(at, 7) == u"{value}") {
                words += value;
                at += 7;
            } else if (in.words.mid(at, 7) == u"{shown}") {
                words += shownText(in.name);
                at += 7;
            } else {
                words += in.words[at++];
            }
        }
        // Words chosen by item appear whatever the value. A tick box shows its words when ticked,
        // and other inputs when they hold a value that is not their "all" value: a "*" where
        // allValue is "*" leaves the words out.
        const bool on = !in.choiceWords.isEmpty()           ? true
                        : in.kind == ReportInput::Kind::Check ? value == u"1"
                                                              : !value.isEmpty() && (in.allValue.isEmpty() || value != in.allValue);
        out.replace(QStringLiteral("{words:%1}").arg(in.name), on ? words : QString());
        if (out.contains(QStringLiteral("{shown:%1}").arg(in.name)))
            out.replace(QStringLiteral("{shown:%1}").arg(in.name), shownText(in.name));
        if (out.contains(QStringLiteral("{shownUpper:%1}").arg(in.name)))
            out.replace(QStringLiteral("{shownUpper:%1}").arg(in.name), shownText(in.name).toUpper());
    }
    return out;
}

// Without declared columns the rows go out as they were read; with them the export gets the
// declared captions.
zsheet::DataTable Tfr_DeclaredReport::exportRows(const zsheet::DataTable& rows) const
{
    return declaration_.columns.isEmpty() ? rows : zreport::captionedExportRows(rows, declaration_.columns);
}

// Runs the declared calculation and publishes its figures. The request is taken before the work
// starts, and the worker fills a new ReportFigures held by a shared pointer. figures_ is set when
// the run succeeded, so a stopped or failed compute leaves nothing that could be bound.
bool Tfr_DeclaredReport::runCompute()
{
    const ReportRequest taken = request();
    auto figures = std::make_shared<ReportFigures>();
    const WorkFunction work = declaration_.compute(taken, figures);
    // The filters stay as the print took them until its statements are
    // bound: they are read again then.
    QList<QWidget*> held;
    collectWidgets(filterGrid(), held);
    // The widgets that were enabled are remembered, and they alone are enabled again: a date
    // switched off by its tick box must not come back on after the compute.
    QList<QWidget*> enabled;
    for (QWidget* w : held)
        if (w->isEnabled()) {
            enabled << w;
            w->setEnabled(false);
        }
    // An empty work function counts as a failure and ends the print like a run that was stopped.
    const bool ok = work && runLong(work);
    for (QWidget* w : enabled)
        w->setEnabled(true);
    if (!ok)
        return false;
    // Set before the hook is called, so that figuresComputed already finds the figures in the
    // window.
    figures_ = figures;
    figuresComputed(taken, *figures_);
    return true;
}

// Runs the declared checks in order and stops at the first that fails. An empty field is not
// checked, and neither is one that findChild does not find.
bool Tfr_DeclaredReport::beforePrint(Output)
{
    for (const ReportCheck& check : declaration_.checks) {
        auto* field = findChild<QLineEdit*>(check.field);
        const QString code = field ? field->text().trimmed() : QString();
        if (code.isEmpty())
            continue;
        // The code is handed over before the statement is bound, so check.sql can name the field
        // as a value.
        setGivenValue(check.field, code);
        QString fault;
        const std::optional<QString> sql = boundStatement(check.sql, &fault);
        if (!sql) {
            ShowMsg(2, QStringLiteral("Laporan %1 tidak dapat disusun : %2 tidak dikenal").arg(windowTitle(), fault));
            return false;
        }
        // The check statement must give something above or below zero for a known code, such as a
        // count. No match, or a text that is no number, reads as 0 and refuses the print.
        if (GetSQLValue(*sql).toInt() == 0) {
            QString warning = check.warning;
            ShowMsg(2, warning.replace(QStringLiteral("{caption}"), field->toolTip()));
            // A window made by PrintDeclared is not shown, so there is no field to return to.
            if (isVisible())
                field->setFocus();
            return false;
        }
    }
    // The report's own check comes last and can rely on the codes having been found.
    return !declaration_.screenCheck || declaration_.screenCheck(*this);
}

// Collects everything a print needs, in an order that matters: given texts, balance range,
// compute, bound steps, wording, rows, checks, and then the run itself. Any stage that fails or is
// stopped returns nullopt, so the frame gets a whole run or none.
std::optional<ReportRun> Tfr_DeclaredReport::gatherRun(Output output)
{
    for (const QString& name : declaration_.givenTexts)
        if (const auto* field = findChild<QLineEdit*>(name))
            given_.insert(name, field->text().trimmed());
    // The designer draws the layout print's template: with that print's
    // rows, period and memos, or it shows a layout the print never makes.
    if (output == Output::Designer)
        output = Output::LayoutPrint;
    // The figures of an earlier print must not be bound into this one when the report has no
    // compute or its compute stops.
    figures_.reset();
    // The range is asked before anything is bound, because :saldo1 and :saldo2 take their values
    // from it.
    if (!declaration_.balanceRangeTitle.isEmpty()) {
        Tfr_GetSaldo bounds(this);
        bounds.setWindowTitle(declaration_.balanceRangeTitle);
        const QString start =
            declaration_.balanceRangeStartFor ? declaration_.balanceRangeStartFor(request()) : declaration_.balanceRangeStart;
        if (!start.isEmpty())
            bounds.jml_saldo1->setText(start);
        ExecModal(bounds);
        // A Tag other than 2 ends the print without a message, since the user left the dialog
        // himself.
        if (bounds.Tag() != 2)
            return std::nullopt;
        saldo1_ = bounds.amountFrom();
        saldo2_ = bounds.amountTo();
    }
    if (declaration_.compute && !runCompute())
        return std::nullopt;  // said by the frame: nothing is listed from part of the figures
    // One request serves the fragments, the captions, the work steps, the choice of template and
    // the number, so that they agree with each other even if a filter changes while the rows are
    // read.
    const ReportRequest taken = request();
    fragments_ = declaration_.fragments ? declaration_.fragments(taken) : QHash<QString, QString>();
    QString fault;
    // fragments_ must be filled by now, since binding looks the declared tokens up there.
    const std::optional<QVector<ReportStep>> steps = boundSteps(&fault, output);
    if (!steps) {
        ShowMsg(2, QStringLiteral("Laporan %1 tidak dapat disusun : %2 tidak dikenal").arg(windowTitle(), fault));
        return std::nullopt;
    }
    // The wording is taken with the statements, from the filters they were
    // bound with: the window stays live while the rows are read (for Esc),
    // and a filter changed meanwhile must not title rows it did not select.
    const bool wholeBank = officeChoice().office.trimmed() == u"*";
    const QString title = wording(wholeBank && !declaration_.starTitle.isEmpty() ? declaration_.starTitle : declaration_.title);
    const QString period =
        wording(output == Output::LayoutPrint && !declaration_.layoutPeriod.isEmpty() ? declaration_.layoutPeriod : declaration_.period);
    // Three cases: an untitled export gets no text, a report without an export title uses the
    // print's title, and otherwise the export title is worded by itself.
    const QString description = declaration_.exportUntitled        ? QString()
                                : declaration_.exportTitle.isEmpty() ? title
                                                                     : wording(declaration_.exportTitle);
    QVector<QPair<QString, QString>> worded;
    for (const auto& [name, pattern] : declaration_.parameters)
        worded.push_back({name, wording(pattern)});
    // These follow the general parameters, so for all offices a star parameter replaces a general
    // one of the same name when both are inserted below.
    if (wholeBank)
        for (const auto& [name, pattern] : declaration_.starParameters)
            worded.push_back({name, wording(pattern)});
    QHash<QString, QString> memos;
    for (auto it = declaration_.memos.constBegin(); it != declaration_.memos.constEnd(); ++it)
        memos.insert(it.key(), wording(it.value()));
    const QString sheetTitle = declaration_.sheetTitle.isEmpty() ? description : wording(declaration_.sheetTitle);
    const QHash<QString, QString> captions = declaration_.captions ? declaration_.captions(taken) : QHash<QString, QString>();
    QHash<QString, QString> layoutMemos;
    if (output == Output::LayoutPrint)
        for (auto it = declaration_.layoutMemos.constBegin(); it != declaration_.layoutMemos.constEnd(); ++it)
            layoutMemos.insert(it.key(), wording(it.value()));
    const ReportBinder bind = [this](const QString& text) { return boundStatement(text); };
    QVector<FetchStep> statements;
    for (const ReportStep& s : *steps) {
        // A step without work is sent as its SQL. One with work is asked for a function first and
        // is left out when it gives none; its entry has no name and no statement, as the function
        // does the reading.
        if (!s.work) {
            statements.push_back({s.name, s.sql, {}});
        } else if (StepWork work = s.work(taken, bind)) {
            statements.push_back({QString(), QString(), work});
        }
    }
    // All statements go through one call, and a failure or a stop ends the print before any check
    // speaks.
    const std::optional<NamedRows> sets = fetchSteps(statements);
    if (!sets)
        return std::nullopt;

    // The checks first, in the order declared: the first that fails speaks.
    for (const ReportStep& s : *steps) {
        // A step takes part here when it has a refusal text or is marked as a failure; the others
        // are plain data.
        if (s.refusal.isEmpty() && !s.failure)
            continue;
        for (const auto& [name, rows] : *sets) {
            if (name != s.name)
                continue;
            // A failure step works the other way round from a refusal: any row it returns is a
            // fault, and its first cell is the message.
            if (s.failure && rows.rowCount() > 0) {
                ShowMsg(2, rows.text(0, 0));
                return std::nullopt;
            }
            // A refusal step must return a row whose first cell is not zero. No row at all refuses
            // as a zero does.
            if (!s.refusal.isEmpty() && (rows.rowCount() == 0 || Amount::fromText(rows.text(0, 0).trimmed()).isZero())) {
                // "{column}": that column of the first row, in one pass (a
                // value is never read as a name again).
                static const QRegularExpression field(QStringLiteral("\\{(\\w+)\\}"));
                QString text;
                qsizetype at = 0;
                for (auto m = field.globalMatch(s.refusal); m.hasNext();) {
                    const auto hit = m.next();
                    // A name that is no column, or a result without rows, leaves the placeholder
                    // as written. "Sisa {jumlah}" with 50 in that column reads "Sisa 50".
                    const int c = rows.rowCount() > 0 ? rows.columnIndex(hit.captured(1)) : -1;
                    text += s.refusal.mid(at, hit.capturedStart() - at) + (c >= 0 ? rows.text(0, c).trimmed() : hit.captured(0));
                    at = hit.capturedEnd();
                }
                ShowMsg(2, text + s.refusal.mid(at));
                return std::nullopt;
            }
        }
    }
    ReportRun run;
    // The layout print uses its own template when one is declared. Without one it falls back to
    // the normal template and also to the normal dataset.
    const bool layout = output == Output::LayoutPrint && !declaration_.layoutTemplateFile.isEmpty();
    run.templateFile = layout ? declaration_.layoutTemplateFile : declaration_.templateFile;
    run.dataset = layout && !declaration_.layoutDataset.isEmpty() ? declaration_.layoutDataset : declaration_.dataset;
    for (const auto& [name, rows] : *sets) {
        bool check = false;
        // Rows read for a check, for parameters or for memos are not passed on as a dataset of the
        // template. The name "main" is tested first, so a main step can carry such a mark and
        // still give the printed rows.
        for (const ReportStep& s : *steps)
            check = check || (s.name == name && (!s.refusal.isEmpty() || s.parameters || s.memos || s.failure));
        if (name == u"main")
            run.rows = rows;
        else if (!declaration_.exportStep.isEmpty() && name == declaration_.exportStep)
            run.exportRows = rows;
        else if (!check)
            run.moreDatasets.push_back({name, rows});
    }
    // Done after the loop, because the export step may stand behind the main one. Without an
    // export step the printed rows are exported.
    if (!declaration_.columns.isEmpty())
        run.exportRows = exportRows(run.exportRows ? *run.exportRows : run.rows);
    run.exportCaptions = declaration_.exportCaptions;
    run.description = description;
    // The standard set: the Rave-style parameters (PrepareReport adds the
    // user, bank and footer ones) and the same values as layout memos.
    const QHash<QString, QVariant> standard = StandardReportParameters();
    // The assignment starts a new set, and each later insert replaces an earlier value of the same
    // name: first the worded texts, then the columns of the parameter steps, then the computed
    // figures.
    run.parameters = {{QStringLiteral("cJudul"), title}, {QStringLiteral("cPeriode"), period}};
    for (const auto& [name, text] : worded)
        run.parameters.insert(name, text);
    for (const ReportStep& s : *steps) {
        // The first row of such a step is spread out, one parameter per column under the column's
        // name. A step without rows adds none and leaves earlier values as they are.
        if (!s.parameters)
            continue;
        for (const auto& [name, rows] : *sets)
            if (name == s.name && rows.rowCount() > 0)
                for (int c = 0; c < rows.columns.size(); ++c)
                    run.parameters.insert(rows.columns[c].name, rows.text(0, c));
    }
    if (figures_)
        for (auto it = figures_->parameters.constBegin(); it != figures_->parameters.constEnd(); ++it)
            run.parameters.insert(it.key(), it.value());
    if (declaration_.templateFor) {
        // Kept for designerTemplate, so that the designer chooses its template from the parameters
        // of the last print. templateFor sees the set as it is here, without the standard, memo
        // and caption values added further down.
        printedParameters_ = run.parameters;
        if (const QString chosen = declaration_.templateFor(taken, run.parameters, layout); !chosen.isEmpty())
            run.templateFile = chosen;
    }
    // Looked up by the final file name, so it has to come after templateFor had its say.
    run.sheetExportQuestion = declaration_.exportQuestions.value(run.templateFile);
    const bool layoutAppended = output == Output::LayoutPrint && !declaration_.layoutAppended.isEmpty();
    for (const auto& [file, dataset] : layoutAppended ? declaration_.layoutAppended : declaration_.appended) {
        // Starts as true when appended parts print in any case; otherwise the part needs a dataset
        // of its name with at least one row.
        bool rows = !declaration_.appendedOnlyWithRows;
        for (const auto& [name, set] : *sets)
            rows = rows || (name == dataset && set.rowCount() > 0);
        if (rows)
            run.appended.push_back({file, dataset});
    }
    // The sheets follow the order of the declared names, not that of the reading. A name without a
    // result adds no sheet.
    auto sheetsOf = [&](const QStringList& names, QVector<QPair<zsheet::DataTable, QString>>& sheets, const QString& words) {
        for (const QString& sheet : names)
            for (const auto& [name, rows] : *sets)
                if (name == sheet)
                    sheets.push_back({rows, words});
    };
    sheetsOf(declaration_.sheetSteps, run.moreSheets, sheetTitle);
    if (output == Output::LayoutPrint)
        sheetsOf(declaration_.layoutSheetSteps, run.layoutSheets, run.description);
    // The base set of memos. The declared memos, the layout's memos and the columns of the memo
    // steps follow in that order and replace entries of the same name.
    run.memos = {
        {QStringLiteral("MemoCPeriode"), period},
        {QStringLiteral("MemoCJudul"), title},
        {QStringLiteral("MemoCNamaUser"), LoginUser.toUpper()},
        {QStringLiteral("MemoNamaPT"), CompanyName},
        {QStringLiteral("MemoAlamatPT"), standard.value(QStringLiteral("AlamatPT1")).toString()},
        {QStringLiteral("MemoCKota"), CompanyCity + QStringLiteral(",") + LongDateId(SystemDate)},
        {QStringLiteral("MemoCFooter"), standard.value(QStringLiteral("cFooter")).toString()},
        {QStringLiteral("MemoCNamaPT"), QString()},
    };
    // Inserted after the declared parameters and the figures, so these six names take the standard
    // values even if a step supplied its own.
    if (declaration_.standardParameters)
        for (const char* name : {"cNamaUser", "NamaPT", "AlamatPT1", "cKota", "cTglIndo", "cFooter"})
            run.parameters.insert(QString::fromLatin1(name), standard.value(QString::fromLatin1(name)));
    for (auto it = memos.constBegin(); it != memos.constEnd(); ++it)
        run.memos.insert(it.key(), it.value());
    for (auto it = layoutMemos.constBegin(); it != layoutMemos.constEnd(); ++it)
        run.memos.insert(it.key(), it.value());
    for (const ReportStep& s : *steps) {
        if (!s.memos)
            continue;
        for (const auto& [name, rows] : *sets)
            if (name == s.name && rows.rowCount() > 0)
                for (int c = 0; c < rows.columns.size(); ++c)
                    run.memos.insert(rows.columns[c].name, rows.text(0, c));
    }
    if (!declaration_.memoSuffixes.isEmpty() || declaration_.memosAsParameters) {
        // The loop walks over a copy because it inserts into run.memos itself. The copy also keeps
        // a suffix from being put on a name that already has one: with the suffix "2",
        // "MemoCJudul" gives "MemoCJudul2" and no more.
        const QHash<QString, QString> memos = run.memos;
        for (auto it = memos.constBegin(); it != memos.constEnd(); ++it) {
            if (declaration_.memosAsParameters)
                run.parameters.insert(it.key(), it.value());
            for (const QString& suffix : declaration_.memoSuffixes) {
                run.memos.insert(it.key() + suffix, it.value());
                if (declaration_.memosAsParameters)
                    run.parameters.insert(it.key() + suffix, it.value());
            }
        }
    }
    // Captions come after the suffixes and so get none. A caption keyed "X" goes out twice, as
    // parameter "X" and as memo "MemoX", and replaces what stood there.
    for (auto it = captions.constBegin(); it != captions.constEnd(); ++it) {
        run.parameters.insert(it.key(), it.value());
        run.memos.insert(QStringLiteral("Memo") + it.key(), it.value());
    }
    // Two steps: the proposed number is put into the parameters now, and the real one is taken
    // later through takeNumber. A print that stops in between has not called `take` here.
    if (declaration_.number.take) {
        const ReportRequest numbered = taken;
        try {
            run.parameters.insert(declaration_.number.parameter,
                                  declaration_.number.proposed ? declaration_.number.proposed(numbered) : QString());
        } catch (const zdb::DbError& e) {
            ShowMsg(2, e.message());
            return std::nullopt;
        }
        run.numberParameter = declaration_.number.parameter;
        // The function and the request are captured by value, since the call comes after this
        // method has returned and the window's filters may have changed by then.
        run.takeNumber = [take = declaration_.number.take, numbered] { return take(numbered); };
    }
    return run;
}

// Prefers the layout print's template, as gatherRun treats the designer as a layout print.
// templateFor may replace it; before the first print it is asked with an empty set of parameters
// and has to cope with that.
QString Tfr_DeclaredReport::designerTemplate() const
{
    const bool layout = !declaration_.layoutTemplateFile.isEmpty();
    const QString declared = layout ? declaration_.layoutTemplateFile : declaration_.templateFile;
    const QString chosen = declaration_.templateFor ? declaration_.templateFor(request(), printedParameters_, layout) : QString();
    return chosen.isEmpty() ? declared : chosen;
}

// No default is set, so the box starts on its first item, "*". As "*" is also the allValue, the
// words stay out of the title until a user is chosen. The value bound is the `user` column, while
// the text shown is the name with the user_id.
ReportInput RequestingUserInput()
{
    ReportInput user;
    user.kind = ReportInput::Kind::Choice;
    user.name = QStringLiteral("cb_user_id");
    user.caption = QStringLiteral("User ID");
    user.choices = {QStringLiteral("* - Semua")};
    user.values = {QStringLiteral("*")};
    user.allValue = QStringLiteral("*");
    user.choicesSql = QStringLiteral("SELECT `user`, shown FROM (SELECT `user`, CONCAT(UPPER(nama), ' - ', user_id) AS shown "
                                     "FROM {DbName}.`user` WHERE user_id <> '0') u ORDER BY shown");
    user.words = QStringLiteral(",User ID : {shown}");
    return user;
}

// Here "*" has no allValue and there are no words: it reaches the statement like an office code,
// so the report's SQL has to treat it as all offices.
ReportInput BookingOfficeInput()
{
    ReportInput bookedAt;
    bookedAt.kind = ReportInput::Kind::Choice;
    bookedAt.name = QStringLiteral("cb_kantor_user");
    bookedAt.caption = QStringLiteral("Kode Kantor User");
    bookedAt.choices = {QStringLiteral("* - Konsolidasi")};
    bookedAt.values = {QStringLiteral("*")};
    bookedAt.choicesSql = QStringLiteral("SELECT kode_kantor, CONCAT(kode_kantor, ' - ', nama_kantor) FROM {DbName}.app_kode_kantor "
                                         "ORDER BY kode_kantor");
    return bookedAt;
}

// Writes a transfer sheet in two reads: first the lines, from which the count and total are worked
// out, then the header, whose view is given those figures. The lines are added under the header
// row and saved where the user says. It does nothing while another run is going on or when the
// user declines, and a failed read or a cancelled file dialog ends it without a sheet.
void Tfr_DeclaredReport::writeBulkTransferSheet(const BulkTransferSheet& b)
{
    if (running() || !ShowMsg(3, QStringLiteral("Yakin ingin mengexport data Template MCM ?")))
        return;
    QStringList columns;
    for (char a = 'A'; a <= 'Z'; ++a)
        columns << QString(QChar::fromLatin1(a));
    // The names go on with AA to AR, 18 after the 26 single letters, so 44 columns. Both views
    // must have columns of these names.
    for (char a = 'A'; a <= 'R'; ++a)
        columns << QStringLiteral("A") + QChar::fromLatin1(a);
    const QString columnList = columns.join(QStringLiteral(", "));
    QString fault;
    auto unknown = [&] { ShowMsg(2, QStringLiteral("Laporan %1 tidak dapat disusun : %2 tidak dikenal").arg(windowTitle(), fault)); };
    // The lines and the amounts they are rounded from, in one read: the
    // header's count and total are those of the lines under it.
    const std::optional<QString> linesSql = boundStatement(
        QStringLiteral("SELECT %1, %2 AS mcm_jumlah FROM {DbName}.%3").arg(columnList, b.amount, b.detailView) + b.where, &fault);
    if (!linesSql)
        return unknown();
    auto lines = fetchRows(*linesSql);
    if (!lines)
        return;
    if (lines->rowCount() == 0) {
        // The header row is always there: a sheet of it alone pays nobody.
        ShowMsg(2, QStringLiteral("Maaf tidak ada data !"));
        return;
    }
    const int amountColumn = lines->columnIndex(QStringLiteral("mcm_jumlah"));
    // The two ways of rounding can differ: two lines of 10.4 without decimals give 10 + 10 = 20
    // when each is rounded, but 20.8 and so 21 when the sum is.
    const int decimals = b.roundEachLine ? b.lineDecimals : 0;
    Amount sum;
    for (int r = 0; r < lines->rowCount(); ++r) {
        const Amount a = Amount::fromText(lines->text(r, amountColumn));
        sum += b.roundEachLine ? a.roundToDecimals(decimals, RoundMode::HalfUp) : a;
    }
    // With rounded lines this changes nothing, since their sum already has that many decimals. It
    // matters when the exact amounts were added.
    sum = sum.roundToDecimals(decimals, RoundMode::HalfUp);
    // The header view reads the variables of the connection it is read on:
    // set in the same round trip, just before it. The total as text: a
    // decimal variable would reach the view with thirty decimals.
    const std::optional<QString> headerSql =
        boundStatement(QStringLiteral("SET @pv_tgl = :tgl2, @pv_total_count = %1, @pv_total_sum = '%2'; SELECT %3 FROM {DbName}.%4")
                           .arg(QString::number(lines->rowCount()), sum.toSql(decimals), columnList, b.headerView),
                       &fault);
    if (!headerSql)
        return unknown();
    auto rows = fetchRows(*headerSql);
    if (!rows)
        return;
    // Drops mcm_jumlah again, so that the lines have the same columns in the same order as the
    // header row they are added to.
    const zsheet::DataTable detail = lines->project(columns);
    rows->reserveRows(rows->rowCount() + detail.rowCount());
    for (int r = 0; r < detail.rowCount(); ++r) {
        QVector<QVariant> row;
        for (int c = 0; c < detail.columnCount(); ++c)
            row << detail.value(r, c);
        rows->addRow(row);
    }
    const QString proposed = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                                 .filePath(b.filePrefix + QDateTime::currentDateTime().toString(QStringLiteral("ddMMyyyyhhmmss"))
                                           + QStringLiteral(".xlsx"));
    const QString file = AskSaveFileName(this, QStringLiteral("Simpan File Excel MCM"), proposed,
                                         QStringLiteral("Microsoft Excel Workbook (*.xlsx)"));
    if (file.isEmpty())
        return;
    WriteSheetExport(file, {{b.sheetName, {CompanyName, windowTitle(), b.title}, *rows, true}}, false);
}

// Makes a choice whose bound value is the item's position as text: the second choice gives "1".
// The statements depend on these numbers, so a new choice belongs at the end. `words` goes by the
// same positions, and both C strings are read as Latin-1.
ReportInput ChoiceInput(const char* name, const char* caption, const QStringList& choices, const QStringList& words)
{
    ReportInput in;
    in.kind = ReportInput::Kind::Choice;
    in.name = QString::fromLatin1(name);
    in.caption = QString::fromLatin1(caption);
    in.choices = choices;
    for (int i = 0; i < choices.size(); ++i)
        in.values << QString::number(i);
    // The default is the text of the first choice, not its value, because the constructor looks
    // the default up among the texts. An empty list gives an empty default.
    in.defaultValue = choices.value(0);
    in.choiceWords = words;
    return in;
}
