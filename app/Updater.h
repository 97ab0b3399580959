#pragma once
// The program updater: a workstation compares its version with the
// central setting LAST_VERSION, fetches the descriptor update.ini and the
// files it lists from the update server (HTTP, or FTP when UPDATE_VIA says
// so) into the folder "update" beside the program, unpacks the last one
// (the package) and, after two confirmations, runs the installer script it
// contains and ends the program.
//
// On this platform the package carries an installer script instead of a
// setup program: the settings file's Configuration/UpdateInstaller names it
// (a file inside the unpacked package), and without that key it is the
// package's name with the extension ".sh" (Setup.zip holds Setup.sh). The
// descriptor carries the package's SHA-256 under the key SHA256 (64 hex
// digits); a package that does not match it, or a descriptor without it, is
// refused before anything is unpacked or run.

#include "core/FormTemplate.h"

#include <QProgressBar>
#include <QString>
#include <functional>

// The small progress window of the transfers.
class Tfr_Progress : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_Progress(QWidget* parent = nullptr);
    QProgressBar* sGauge1 = nullptr;
};

inline Tfr_Progress* fr_Progress = nullptr;

class ProgramUpdater {
public:
    // Set by "Cek Update" and by an offered update; while set, later runs
    // download even when the versions match, until the user declines a
    // same-version update.
    bool ManualUpdateRequested = false;
    // The server's size of the FTP file being fetched.
    qint64 FtpUpdateFileSize = 0;

    // A tray notice to the user.
    std::function<void(const QString& text)> notify;
    // Tells the application to end (the installer has started).
    std::function<void()> terminate;

    // One update run (the updater timer's tick).
    void Run();

private:
    struct Source;
    bool fetchFile(const Source& source, const QString& name);
    void finish(const QString& name, const QString& lastVersion);
    void tray(const QString& text) const;
};

// The path of a descriptor file name under `folder` ("Report\Rpt.zip" is
// folder/Report/Rpt.zip); empty when the name would leave the folder (an
// absolute path, ".." or an empty part).
QString UpdateFilePath(const QString& folder, const QString& name);

// Unpacks every member of the zip file into `folder`. Refuses (false with a
// reason, nothing written) an archive that cannot be read, any of whose
// members is damaged, or any of whose member names would leave the folder.
bool UnpackUpdate(const QString& zipFile, const QString& folder, QString* error);

// The file's SHA-256 as lower-case hex; empty when it cannot be read.
QString FileSha256(const QString& file);
