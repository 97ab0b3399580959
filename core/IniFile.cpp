#include "core/IniFile.h"

#include "core/Cipher.h"
#include "core/SystemInfo.h"
#include "core/TextUtils.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>

#include <optional>

namespace {

const QString kConfiguration = QStringLiteral("Configuration");

// The file as lines of raw bytes. Only lines that an edit touches are ever
// re-encoded, so whatever else is in the file (comments, other encodings,
// odd spacing, even binary junk) is written back exactly as it was read.
class IniDocument {
public:
    // False when the file does not exist or cannot be read; the document is
    // then empty and may still be saved to create the file.
    bool load(const QString& path);
    bool save(const QString& path) const;
    bool changed() const { return changed_; }

    std::optional<QString> value(const QString& section, const QString& key) const;
    void setValue(const QString& section, const QString& key, const QString& value);
    void removeKey(const QString& section, const QString& key);
    void removeSection(const QString& section);
    // The keys and values of a section in file order.
    QList<QPair<QString, QString>> entries(const QString& section) const;
    // Names of every section, in file order.
    QStringList sections() const;

private:
    struct Line {
        QByteArray text;  // without its line ending
        QByteArray eol;   // "\r\n", "\n" or "" for a last line without one
        QString section;  // set on a section header
        QString key;      // set on a "key=value" line
        bool isHeader = false;
    };

    static Line parse(QByteArray text, QByteArray eol, bool first);
    static bool sameName(const QString& a, const QString& b)
    {
        return a.compare(b, Qt::CaseInsensitive) == 0;
    }
    // Index of the header of each section of that name, in file order.
    QList<qsizetype> headersOf(const QString& section) const;
    // One past the last line of the section starting at `header`.
    qsizetype endOf(qsizetype header) const;
    std::optional<qsizetype> keyLine(const QString& section, const QString& key) const;

    QList<Line> lines_;
    QByteArray eol_ = "\r\n";  // the file's own style, for lines we add
    bool changed_ = false;
};

// Lines are mostly ASCII; anything that is not valid UTF-8 is read as Latin-1
// (what an older workstation's code page writes) rather than rejected.
QString decode(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

QString trimBlanks(const QString& s)
{
    qsizetype first = 0;
    qsizetype last = s.size();
    while (first < last && (s.at(first) == u' ' || s.at(first) == u'\t'))
        ++first;
    while (last > first && (s.at(last - 1) == u' ' || s.at(last - 1) == u'\t'))
        --last;
    return s.mid(first, last - first);
}

IniDocument::Line IniDocument::parse(QByteArray text, QByteArray eol, bool first)
{
    Line line{std::move(text), std::move(eol), {}, {}, false};
    QString s = decode(line.text);
    if (first && s.startsWith(QChar(0xFEFF)))
        s.remove(0, 1);
    s = trimBlanks(s);
    if (s.startsWith(u'[')) {
        // As Windows does: the name runs to the last ']'. A header without
        // one is no header; the line is then an ordinary (keyless) line.
        const qsizetype close = s.lastIndexOf(u']');
        if (close > 0) {
            line.isHeader = true;
            line.section = trimBlanks(s.mid(1, close - 1));
            return line;
        }
    }
    const qsizetype eq = s.indexOf(u'=');
    if (eq > 0)
        line.key = trimBlanks(s.left(eq));
    return line;
}

bool IniDocument::load(const QString& path)
{
    lines_.clear();
    changed_ = false;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray all = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return false;

    bool styleFound = false;
    qsizetype start = 0;
    while (start < all.size()) {
        const qsizetype nl = all.indexOf('\n', start);
        QByteArray text = all.mid(start, nl < 0 ? -1 : nl - start);
        QByteArray eol;
        if (nl >= 0) {
            eol = "\n";
            if (text.endsWith('\r')) {
                text.chop(1);
                eol = "\r\n";
            }
            if (!styleFound) {
                eol_ = eol;
                styleFound = true;
            }
        }
        lines_.append(parse(std::move(text), std::move(eol), lines_.isEmpty()));
        start = nl < 0 ? all.size() : nl + 1;
    }
    return true;
}

bool IniDocument::save(const QString& path) const
{
    // The file holds the database credentials: owner-only. QSaveFile gives
    // the new file the rights of the one it replaces, so the file there is
    // made private first, and a new one never exists with wider rights.
    if (!MakePrivateFile(path))
        return false;
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    for (const Line& line : lines_) {
        if (f.write(line.text) != line.text.size() || f.write(line.eol) != line.eol.size()) {
            f.cancelWriting();
            return false;
        }
    }
    return f.commit();
}

QList<qsizetype> IniDocument::headersOf(const QString& section) const
{
    QList<qsizetype> found;
    for (qsizetype i = 0; i < lines_.size(); ++i)
        if (lines_[i].isHeader && sameName(lines_[i].section, section))
            found.append(i);
    return found;
}

qsizetype IniDocument::endOf(qsizetype header) const
{
    qsizetype i = header + 1;
    while (i < lines_.size() && !lines_[i].isHeader)
        ++i;
    return i;
}

std::optional<qsizetype> IniDocument::keyLine(const QString& section, const QString& key) const
{
    for (qsizetype header : headersOf(section))
        for (qsizetype i = header + 1, end = endOf(header); i < end; ++i)
            if (!lines_[i].key.isEmpty() && sameName(lines_[i].key, key))
                return i;
    return std::nullopt;
}

std::optional<QString> IniDocument::value(const QString& section, const QString& key) const
{
    const auto at = keyLine(section, key);
    if (!at)
        return std::nullopt;
    QString s = decode(lines_[*at].text);
    return trimBlanks(s.mid(s.indexOf(u'=') + 1));
}

void IniDocument::setValue(const QString& section, const QString& key, const QString& value)
{
    const QByteArray encoded = value.toUtf8();
    if (const auto at = keyLine(section, key)) {
        // Keep the key as spelled in the file and everything up to '='.
        Line& line = lines_[*at];
        const QByteArray updated = line.text.left(line.text.indexOf('=') + 1) + encoded;
        if (updated != line.text) {
            line.text = updated;
            changed_ = true;
        }
        return;
    }

    Line added{key.toUtf8() + '=' + encoded, eol_, {}, key, false};
    qsizetype insertAt;
    const QList<qsizetype> headers = headersOf(section);
    if (!headers.isEmpty()) {
        // After the section's last non-blank line, so that a blank line
        // separating it from the next section stays where it is.
        insertAt = endOf(headers.first());
        while (insertAt - 1 > headers.first() && IsBlank(decode(lines_[insertAt - 1].text)))
            --insertAt;
    } else {
        if (!lines_.isEmpty() && lines_.last().eol.isEmpty())
            lines_.last().eol = eol_;
        if (!lines_.isEmpty() && !IsBlank(decode(lines_.last().text)))
            lines_.append(Line{{}, eol_, {}, {}, false});
        lines_.append(Line{'[' + section.toUtf8() + ']', eol_, section, {}, true});
        insertAt = lines_.size();
    }
    // The line before may have been the file's last one, without line end.
    if (insertAt > 0 && lines_[insertAt - 1].eol.isEmpty())
        lines_[insertAt - 1].eol = eol_;
    lines_.insert(insertAt, std::move(added));
    changed_ = true;
}

void IniDocument::removeKey(const QString& section, const QString& key)
{
    while (const auto at = keyLine(section, key)) {
        lines_.removeAt(*at);
        changed_ = true;
    }
}

void IniDocument::removeSection(const QString& section)
{
    for (QList<qsizetype> headers = headersOf(section); !headers.isEmpty();
         headers = headersOf(section)) {
        const qsizetype from = headers.first();
        lines_.remove(from, endOf(from) - from);
        changed_ = true;
    }
}

QList<QPair<QString, QString>> IniDocument::entries(const QString& section) const
{
    QList<QPair<QString, QString>> out;
    for (qsizetype header : headersOf(section))
        for (qsizetype i = header + 1, end = endOf(header); i < end; ++i)
            if (!lines_[i].key.isEmpty()) {
                const QString s = decode(lines_[i].text);
                out.append({lines_[i].key, trimBlanks(s.mid(s.indexOf(u'=') + 1))});
            }
    return out;
}

QStringList IniDocument::sections() const
{
    QStringList out;
    for (const Line& line : lines_)
        if (line.isHeader)
            out << line.section;
    return out;
}

// A line break or NUL in a name or value would end the line early and let the
// rest be read as further keys or sections.
bool breaksLine(const QString& s)
{
    return s.contains(u'\n') || s.contains(u'\r') || s.contains(QChar(0));
}

bool validSection(const QString& section)
{
    return !IsBlank(section) && !breaksLine(section);
}

bool validKey(const QString& key)
{
    return !IsBlank(key) && !breaksLine(key) && !key.contains(u'=')
           && !trimBlanks(key).startsWith(u'[');
}

// Saves when something changed; a document left as it was is not rewritten.
bool saveIfChanged(const IniDocument& doc, const QString& file)
{
    return !doc.changed() || doc.save(file);
}

}  // namespace

QString ReadIniString(const QString& file, const QString& section, const QString& key,
                      const QString& defaultValue)
{
    IniDocument doc;
    if (file.isEmpty() || !doc.load(file))
        return defaultValue;
    const auto stored = doc.value(section, key);
    return stored && !stored->isEmpty() ? *stored : defaultValue;
}

bool WriteIniString(const QString& file, const QString& section, const QString& key,
                    const QString& value)
{
    if (file.isEmpty() || !validSection(section) || !validKey(key) || breaksLine(value))
        return false;
    IniDocument doc;
    if (!doc.load(file) && QFile::exists(file))
        return false;  // there but unreadable: rewriting it would lose its content
    doc.setValue(section, key, value);
    return saveIfChanged(doc, file);
}

bool DeleteIniKey(const QString& file, const QString& section, const QString& key)
{
    IniDocument doc;
    if (file.isEmpty() || !doc.load(file))
        return !file.isEmpty() && !QFile::exists(file);
    doc.removeKey(section, key);
    return saveIfChanged(doc, file);
}

bool EraseIniSection(const QString& file, const QString& section)
{
    IniDocument doc;
    if (file.isEmpty() || !doc.load(file))
        return !file.isEmpty() && !QFile::exists(file);
    doc.removeSection(section);
    return saveIfChanged(doc, file);
}

QString ProfileSection(int profileNumber)
{
    return QStringLiteral("KONEKSI_") + ZeroPad(profileNumber, 2);
}

namespace {

void removeObsolete(IniDocument& doc)
{
    const QString wuxoSys = QStringLiteral("WUXO_SYS");
    for (int n = 1; n <= kProfileCount; ++n)
        doc.removeKey(ProfileSection(n), wuxoSys);
    doc.removeKey(kConfiguration, wuxoSys);
    doc.removeKey(kConfiguration, QStringLiteral("DatabaseName"));
    doc.removeKey(kConfiguration, QStringLiteral("Host"));
    doc.removeSection(QStringLiteral("SID"));
}

}  // namespace

void DeleteObsoleteIniEntries(const QString& file)
{
    IniDocument doc;
    if (file.isEmpty() || !doc.load(file))
        return;
    removeObsolete(doc);
    saveIfChanged(doc, file);  // a failed clean-up is simply tried again at the next start
}

ProfileList LoadProfileList(const QString& file, bool startUp)
{
    IniDocument doc;
    const bool loaded = !file.isEmpty() && doc.load(file);
    if (startUp)
        removeObsolete(doc);
    const QString nameKey = QStringLiteral("Name");

    ProfileList list;
    for (int n = 1; n <= kProfileCount; ++n) {
        const QString section = ProfileSection(n);
        const QString name = doc.value(section, nameKey).value_or(QString());
        if (!IsBlank(name))
            list.entries.append({name, n});
        else if (n == 1)
            list.entries.append({section + QStringLiteral(" Empty"), n});
        else if (startUp)
            doc.removeSection(section);
    }
    if (loaded)
        saveIfChanged(doc, file);  // as above: a failed clean-up waits for the next start

    bool ok = false;
    const int wanted = doc.value(kConfiguration, QStringLiteral("KoneksiDefault"))
                           .value_or(QString()).trimmed().toInt(&ok);
    if (ok && wanted >= 0 && wanted < list.entries.size())
        list.selected = wanted;
    return list;
}

bool RemoveProfile(const QString& file, int profileNumber)
{
    IniDocument doc;
    if (file.isEmpty() || !doc.load(file))
        return !file.isEmpty() && !QFile::exists(file);
    // The highest profile section in the file, whatever its number.
    static const QRegularExpression profileHeader(QStringLiteral("^KONEKSI_(\\d+)$"), QRegularExpression::CaseInsensitiveOption);
    int last = profileNumber;
    for (const QString& section : doc.sections()) {
        const QRegularExpressionMatch m = profileHeader.match(section);
        if (m.hasMatch())
            last = qMax(last, m.captured(1).toInt());
    }
    // Each later profile moves down whole: a profile never ends up with
    // keys of its neighbour.
    for (int n = profileNumber; n < last; ++n) {
        const auto moved = doc.entries(ProfileSection(n + 1));
        doc.removeSection(ProfileSection(n));
        for (const auto& [key, value] : moved)
            doc.setValue(ProfileSection(n), key, value);
    }
    doc.removeSection(ProfileSection(last));
    return saveIfChanged(doc, file);
}

namespace {

const char* const kSecretKeys[] = {"UserName",     "Password",     "UserNameDRC",  "PasswordDRC",
                                   "UserNameBaca", "PasswordBaca", "UserNameUbah", "PasswordUbah"};

// Values enciphered before the installation had its own key file are
// rewritten under the installation key, and the key override that sat in
// this very file is removed once nothing needs it. Without an installation
// key (a folder the program cannot write) nothing changes: such values are
// still read with the old key.
void migrateSecrets(IniDocument& doc, const QString& installationKey, const QString& legacyKey)
{
    if (installationKey.isEmpty())
        return;
    for (int n = 1; n <= kProfileCount; ++n) {
        const QString section = ProfileSection(n);
        for (const char* key : kSecretKeys) {
            const QString stored = doc.value(section, QLatin1String(key)).value_or(QString());
            if (IsBlank(stored) || !DecryptTextWithKey(stored, installationKey).isEmpty())
                continue;
            const QString plain = DecryptTextWithKey(stored, legacyKey);
            if (plain.isEmpty())
                continue;  // not ours to read: left as it is
            const QString again = EncryptTextWithKey(plain, installationKey);
            if (!again.isEmpty())
                doc.setValue(section, QLatin1String(key), again);
        }
    }
    doc.removeKey(kConfiguration, QStringLiteral("CipherKey"));
}

}  // namespace

ConnectionProfile ReadConnectionProfile(const QString& file, int profileNumber, ProfileSecrets secrets)
{
    IniDocument doc;
    const bool withSecrets = secrets == ProfileSecrets::Read;
    const bool loaded = !file.isEmpty() && doc.load(file);
    const QString section = ProfileSection(profileNumber);
    auto read = [&](const char* key, const QString& defaultValue = QString()) {
        const QString stored = doc.value(section, QLatin1String(key)).value_or(QString());
        return stored.isEmpty() ? defaultValue : stored;
    };
    const QString installationKey = loaded && withSecrets ? InstallationKey(file) : QString();
    const QString legacyKey = withSecrets ? LegacyCipherKey(file) : QString();
    if (loaded && withSecrets) {
        migrateSecrets(doc, installationKey, legacyKey);
        saveIfChanged(doc, file);  // a failed rewrite is tried again at the next read
    }
    // A missing enciphered key is taken as the plain default, not deciphered.
    auto readSecret = [&](const char* key, const QString& defaultValue = QString()) {
        const QString stored = withSecrets ? read(key) : QString();
        if (stored.isEmpty())
            return defaultValue;
        const QString plain = installationKey.isEmpty() ? QString() : DecryptTextWithKey(stored, installationKey);
        return plain.isEmpty() && installationKey.isEmpty() ? DecryptTextWithKey(stored, legacyKey) : plain;
    };
    const QString localhost = QStringLiteral("localhost");
    const QString root = QStringLiteral("root");

    ConnectionProfile p;
    p.Name = read("Name");
    p.Host = read("Host", localhost);
    p.Port = read("Port", QStringLiteral("3306"));
    p.UserName = readSecret("UserName", root);
    p.Password = readSecret("Password");
    p.DatabaseName = read("DatabaseName");
    p.TimeZone = read("TimeZone", QStringLiteral("Asia/Jakarta"));
    p.Compress = read("Compress", QStringLiteral("Y"));
    p.DatabaseReport = read("DatabaseReport");
    p.DatabaseTemp = read("DatabaseTemp", QStringLiteral("test"));
    p.DatabaseApolo = read("DatabaseApolo", QStringLiteral("Vidiv2"));
    p.DatabaseLombe = read("DatabaseLombe", QStringLiteral("newrudeved"));
    p.DatabaseCMS = read("DatabaseCMS", QStringLiteral("cms_vxr"));
    p.DatabaseFEXO = read("DatabaseFEXO", QStringLiteral("fexo"));
    p.DatabaseNUKO = read("DatabaseNUKO", QStringLiteral("dudud"));
    p.DatabaseBELUTA = read("DatabaseBELUTA", QStringLiteral("beluta"));
    p.DatabaseJUTRA = read("DatabaseJUTRA", QStringLiteral("jutra"));
    p.DatabaseBOQ = read("DatabaseBOQ", QStringLiteral("boq"));
    p.DatabaseSEVXR = read("DatabaseSEVXR", QStringLiteral("se_vxr"));
    p.HostDRC = read("HostDRC", localhost);
    p.PortDRC = read("PortDRC", QStringLiteral("3307"));
    p.UserNameDRC = readSecret("UserNameDRC", root);
    p.PasswordDRC = readSecret("PasswordDRC");
    p.DatabaseNameDRC = read("DatabaseNameDRC");
    p.UserNameBaca = readSecret("UserNameBaca");
    p.PasswordBaca = readSecret("PasswordBaca");
    p.UserNameUbah = readSecret("UserNameUbah");
    p.PasswordUbah = readSecret("PasswordUbah");
    p.Id = read("Id", QStringLiteral("HO"));
    p.HostVPN = read("HostVPN");
    p.Online = read("Online", QStringLiteral("N"));
    p.User = read("User", WinUserNameOrUnknown());
    return p;
}
