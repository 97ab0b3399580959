#pragma once
// The program's files and folder, and what it needs to know about the
// workstation: user, computer, address, connectivity, input and screenshots.

#include <QPixmap>
#include <QString>

class QWidget;

// Folder of the program file, with a trailing '/'. Tests point it elsewhere
// with SetAppDirOverride; an empty override restores the real folder.
QString AppDir();
void SetAppDirOverride(const QString& dir);

// The version this program was built as ("1.0.0.1").
QString GetAppVersion();

// A new name in the temporary folder with the given extension (".xls" or
// "xls"), not yet taken by any file. The "~" file reserved to find it stays.
QString TempFileName(const QString& extension);

// Appends the line and "\r\n" (UTF-8), creating the file when missing.
// False on any input/output error.
bool AppendTextLine(const QString& file, const QString& line);

// Makes the file readable and writable by its owner only: creates it empty
// with those rights when missing (so it is never readable by others, not
// even for a moment), narrows the rights of one that is there. For the files
// that hold credentials or what a log must not show to other local users.
// False when the file can be neither made nor narrowed.
bool MakePrivateFile(const QString& file);

// Login name of the process's user; empty, or "Unknown", when unknown.
QString WinUserName();
QString WinUserNameOrUnknown();
// Host name of the workstation; empty when unknown.
QString ComputerName();

// IPv4 address of the first interface that is up and not loopback; failing
// that, the last IPv4 address found; empty when there is none.
QString GetLocalIP();
// The system's reachability when it reports one, else whether any
// non-loopback interface is up and running.
bool IsInternetConnected();
// True unless the text is a dotted IPv4 address: digits and exactly three
// dots, four non-empty parts, the first three of at most three digits, each
// below 256, no leading zero on the first part and none on the others unless
// they are zero.
bool IsInvalidIPv4(const QString& text);

// The Ctrl key is held right now.
bool IsCtrlDown();
// Whole seconds since the last keyboard or mouse input the program received.
// Input is watched from the first call on (the main menu calls it at start).
int IdleSeconds();

// What is on the screen where the window is (null for no window), and the
// whole primary screen.
QPixmap CaptureWindow(QWidget* window);
QPixmap CaptureDesktop();
// Those screenshots saved as JPEG, quality 70. False when nothing was saved.
bool SaveDesktopJpeg(const QString& file);
bool SaveWindowJpeg(QWidget* window, const QString& file);
