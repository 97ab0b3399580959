#pragma once
// The fingerprint user store: which enrolled finger (label "1" or "2") sits
// under which engine user id, kept as an INI file with one section "User"
// + n per entry (keys "UserName" and "ID"), n counting from 0.

#include <QString>
#include <QVector>

class TUserDatabase {
public:
    struct Entry {
        QString UserName;  // the finger's label
        int ID = -1;       // the engine's user id
        bool operator==(const Entry&) const = default;
    };

    explicit TUserDatabase(QString fileName);

    // Reads sections User0, User1, ... and stops at the first one missing;
    // a section without an ID, with an ID below 0 or without a UserName is
    // skipped. False with error() when the file name is empty.
    bool Load();
    // Deletes the file and writes the entries in list order from User0.
    bool Save();
    void Add(const QString& userName, int id) { entries_.append({userName, id}); }
    void Clear() { entries_.clear(); }
    const QVector<Entry>& entries() const { return entries_; }
    const QString& error() const { return error_; }

private:
    bool checkName();

    QString fileName_;
    QVector<Entry> entries_;
    QString error_;
};
