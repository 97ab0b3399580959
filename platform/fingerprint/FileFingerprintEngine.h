#pragma once
// The file-backed fingerprint engine of this machine and the tests.
//
// The scanner is a folder: <scanner root>/<scanner name>. A finger laid on
// it is a file that appears there (written under a name starting with "."
// and renamed in, so that it is never read half-written); the engine takes
// the first such file in name order, reads it and deletes it. No folder
// means no scanner; an empty file is a bad read. When the file is a picture
// (PNG, JPEG, BMP) that picture is the finger's image, otherwise an image
// is drawn from its template.
//
// A finger's template is the SHA-256 digest of what was read; a finger
// matches (score 100) when the digests are equal, else the score is 0.
//
// The template database file holds the users (id, template, PNG image) and
// the next id, followed by an HMAC-SHA256 of all of it keyed with the
// database password: a wrong password or a damaged file is refused, not
// read. The file is written readable by its owner only.

#include "platform/fingerprint/FingerprintEngine.h"

#include <QByteArray>
#include <QVector>
#include <condition_variable>
#include <mutex>

namespace zfp {

// Folder that holds the scanners' folders: the ZENTARA_FINGER_SCANNER_ROOT
// environment variable, else "scanner" beside the program. A non-empty
// value set here wins over both.
QString scannerRoot();
void setScannerRoot(const QString& folder);

class FileFingerprintEngine : public FingerprintEngine {
public:
    FileFingerprintEngine();
    ~FileFingerprintEngine() override;

    int initialize(const QString& databaseFile, const QString& password, const QString& scannerName) override;
    int uninitialize() override;
    bool isInitialized() const override;
    int enroll(int timeoutMs, EnrollResult& result, const std::atomic_bool* stop = nullptr) override;
    int verify(int userId, int timeoutMs, VerifyResult& result, const std::atomic_bool* stop = nullptr) override;
    int cancel() override;
    int userCount() const override;
    int userIndexById(int userId) const override;
    int userIdAt(int index) const override;
    int userImage(int userId, QImage& image) const override;
    int clearUsers() override;
    QString errorMessage(int code) const override;

    // The file's content for a set of users (used by initialize/uninitialize;
    // public so that tests can build and damage databases).
    struct User {
        int id = 0;
        QByteArray templ;  // SHA-256 of the sample
        QByteArray png;    // the finger's image
    };
    static QByteArray encodeDatabase(const QVector<User>& users, int nextId, const QString& password);
    // False when the password does not fit or the content is damaged.
    static bool decodeDatabase(const QByteArray& file, const QString& password, QVector<User>& users, int& nextId);

private:
    // Waits for a finger on the scanner; ScanDone with the sample read.
    int scan(int timeoutMs, const std::atomic_bool* stop, QByteArray& sample);
    int beginScan();
    void endScan();
    // With the mutex held: the user's index, or the error code.
    int userIndexLocked(int userId) const;
    // With the mutex held: a waiting scan returns ScanCancelled.
    void cancelScanLocked();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool initialised_ = false;
    bool modified_ = false;
    bool scanning_ = false;
    bool cancelRequested_ = false;
    QString file_;
    QString password_;
    QString scannerFolder_;
    QVector<User> users_;
    int nextId_ = 0;
};

}  // namespace zfp
