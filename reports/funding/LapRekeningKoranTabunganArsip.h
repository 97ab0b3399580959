#pragma once
// "Laporan Rekening Koran Tabungan Arsip": the savings statement of one
// account read from an archive database picked by the user, completed with
// the live rows after the archive's end date. Guarded by the archive access
// requests; the live statement's declaration with an archive build step in
// front: the archive's rows and the live rows land in one work table of
// the report session, from which the printed rows are read.
//
// The rows of a statement are held per archive, user, account and end date
// for the rest of the program's run: a second print with the same ones
// reuses them (an earlier start then prints only the rows held), a new end
// date builds them again. They go with the program, so nothing is left
// behind in the temporary schema.

#include "reports/funding/LapRekeningKoranTabungan.h"

#include "reports/accounting/ArchiveAccess.h"

class Tfr_LapRekeningKoranTabunganArsip : public Tfr_LapRekeningKoranTabungan {
    Q_OBJECT
public:
    explicit Tfr_LapRekeningKoranTabunganArsip(QWidget* parent = nullptr);

    QLineEdit* kode_arsip = nullptr;
    QLineEdit* nm_arsip = nullptr;
    QPushButton* bt_arsip = nullptr;
    QPushButton* bt_lihat_request = nullptr;

    static const ReportDeclaration& Declaration();

    // Forgets every statement held (a test's fresh start).
    static void ForgetHeldStatements();

protected:
    bool beforePrint(Output output) override;
};
