/*
 * Keeps a form's captions, hints, tags and grid layout as one text per form in label_form, and
 * puts them back on the widgets. UseStoredCaptions fetches the text under the form's object name,
 * CaptionValues splits it into a map and ApplyCaptions sets the widgets; CaptionText and
 * StoreCaptions serve the way back. The object name is both the row's key and the section name, so
 * it must be set before UseStoredCaptions runs.
 */
#include "core/StoredCaptions.h"

#include "core/FormTemplate.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QDateEdit>
#include <QDateTime>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>

namespace {
// The schema of label_form: DbAcc names the main schema's accounting copy,
// the main schema itself when it is not set.
QString captionSchema() { return DbAcc.isEmpty() ? DbName : DbAcc; }
}  // namespace

QMap<QString, QString> CaptionValues(const QString& text, const QString& section)
{
    QMap<QString, QString> out;
    bool inSection = false;
    for (QString line : text.split(u'\n')) {
        // Trimming also removes the "\r" that CaptionText's line ends leave after the split.
        line = line.trimmed();
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            // Any other section's header switches reading off again; a section that appears twice
            // is read as one.
            inSection = line.mid(1, line.size() - 2).trimmed().compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        // Lines without "=" or with nothing before it are skipped.
        if (!inSection || eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed();
        // Names compare without regard to case: one stored key per name.
        for (auto it = out.begin(); it != out.end(); ++it)
            if (it.key().compare(key, Qt::CaseInsensitive) == 0) {
                // The later line wins, with its own spelling: "Lb1=A" followed by "LB1=B" leaves
                // only LB1 with B.
                out.erase(it);
                break;
            }
        // Only the first "=" separates, so "a=b=c" is key "a" with value "b=c".
        out.insert(key, line.mid(eq + 1).trimmed());
    }
    return out;
}

QString CaptionText(const QString& section, const QMap<QString, QString>& values)
{
    QStringList lines{u'[' + section + u']'};
    for (auto it = values.begin(); it != values.end(); ++it) {
        // An entry with a line break would be read back as several lines, perhaps even as a
        // section header, so it is left out.
        const bool broken = it.key().contains(u'\n') || it.key().contains(u'\r') || it.value().contains(u'\n') || it.value().contains(u'\r');
        if (!broken && !it.key().trimmed().isEmpty())
            lines << it.key() + u'=' + it.value();
    }
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

std::optional<QString> FetchStoredCaptions(const QString& formName, bool loadedOnly)
{
    if (!MainConnectionUp())
        return std::nullopt;
    zdb::SqlQuery q(MainConnection(), StatementPrefix() + QStringLiteral("SELECT file_label FROM %1.label_form WHERE nama_form = :form%2")
                                                              .arg(captionSchema(), loadedOnly ? QStringLiteral(" AND loaded = 'Y'") : QString()));
    q.bindValue(QStringLiteral("form"), formName);
    // A failed query and a missing row look the same to the caller, as does a connection that is
    // down.
    if (!q.open() || q.isEmpty())
        return std::nullopt;
    return q.text(QStringLiteral("file_label"));
}

bool StoreCaptions(const QString& formName, const QString& text, const QString& user)
{
    if (!MainConnectionUp())
        return false;
    // An existing row gets the new text and time but keeps its first user. The loaded column is
    // not written, and a fetch with loadedOnly depends on it.
    const QString statement = QStringLiteral("INSERT INTO %1.label_form (nama_form, file_label, `user`, waktu) VALUES (:form, :text, :user, :waktu) "
                                             "ON DUPLICATE KEY UPDATE file_label = VALUES(file_label), waktu = VALUES(waktu)")
                                  .arg(captionSchema());
    zdb::SqlQuery q(MainConnection(), StatementPrefix() + statement);
    q.bindValue(QStringLiteral("form"), formName);
    q.bindValue(QStringLiteral("text"), text);
    q.bindValue(QStringLiteral("user"), user);
    q.bindValue(QStringLiteral("waktu"), QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    if (q.exec())
        return true;
    // The values are bound here, so RunSQL is not used; a refusal is logged in the same way.
    LogFailedStatement(q.finalSql(), q.errorText());
    return false;
}

namespace {
const char* const kStoredCaptions = "zStoredCaptions";
}  // namespace

bool UsesStoredCaptions(const QWidget* form) { return form && form->property(kStoredCaptions).toBool(); }

void UseStoredCaptions(QWidget* form)
{
    // The mark is set before the fetch and stays when nothing is stored: UsesStoredCaptions tells
    // that the form takes part, not that captions were found.
    form->setProperty(kStoredCaptions, true);
    if (const auto text = FetchStoredCaptions(form->objectName(), true))
        ApplyCaptions(form, CaptionValues(*text, form->objectName()));
}

void ApplyCaptions(QWidget* form, const QMap<QString, QString>& values)
{
    // The map sorts and finds its keys by exact case, so a lookup without regard to case has to
    // walk through it.
    auto stored = [&](const QString& key) -> std::optional<QString> {
        for (auto it = values.begin(); it != values.end(); ++it)
            if (it.key().compare(key, Qt::CaseInsensitive) == 0)
                return it.value();
        return std::nullopt;
    };
    // Date edits get this format whatever the map holds.
    for (QDateEdit* d : form->findChildren<QDateEdit*>())
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    for (QLabel* label : form->findChildren<QLabel*>())
        if (const auto caption = stored(label->objectName()); caption && !label->objectName().isEmpty())
            label->setText(*caption);
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (!(qobject_cast<QLineEdit*>(w) || qobject_cast<QDoubleSpinBox*>(w)) || w->objectName().isEmpty())
            continue;
        bool number = false;
        // The comma expression converts first and then tests the flag, so a stored "0" is applied
        // as a tag while "abc" is ignored.
        if (const auto tag = stored(QStringLiteral("tag_") + w->objectName()); tag && (tag->toInt(&number), number))
            Tfr_template::setTag(w, tag->toInt());
        // A stored hint equal to the name is none; an edit without a hint
        // is named by its name.
        if (const auto hint = stored(QStringLiteral("hint_") + w->objectName()); hint && *hint != w->objectName())
            w->setToolTip(*hint);
        if (w->toolTip().isEmpty())
            w->setToolTip(w->objectName());
    }
    for (auto* grid : form->findChildren<zgrid::DataGrid*>()) {
        // A grid with a tag other than 0 keeps its own titles and widths; one without a model has
        // no columns to set.
        if (Tfr_template::tagOf(grid) != 0 || !grid->model())
            continue;
        for (int column = 0; column < grid->model()->columnCount(); ++column) {
            const QString field = grid->fieldAt(column);
            // A title stored empty shows the field name, while a field with no stored title keeps
            // the one it has.
            if (const auto title = stored(QStringLiteral("grid_") + field))
                grid->setTitle(column, title->isEmpty() ? field : *title);
            bool number = false;
            // Only a positive whole number sets the width; "0" or "abc" leaves the column as it
            // is.
            if (const auto width = stored(QStringLiteral("width_") + field); width && width->toInt(&number) > 0 && number)
                grid->setColumnWidth(column, width->toInt());
        }
    }
}
