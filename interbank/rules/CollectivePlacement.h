#pragma once
// A collective placement sheet in memory: the rows of sheet "Lembar1" turned
// into the lines of one collective code with the rows it leaves out, and
// the posting call queued for every saved line.

#include "platform/money/Amount.h"
#include "savings/rules/CollectiveRules.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVector>
#include <vector>

namespace interbank::rules {

// What a sheet row carries under a code: "100" and "103" a customer's
// savings line (A customer, B date, C savings account, D loan account,
// E name, F amount, G office), "102" a reference line (A reference, B date,
// C name, D amount); no line under any other code.
enum class CollectiveShape { Savings, Reference, None };
CollectiveShape CollectiveShapeOf(const QString& kode_trans);

struct CollectivePlacementLine {
    QString nasabah_id;
    QDate tgl_trans;  // the sheet's date: shown, never saved (a line takes the business date)
    QString no_rekening_tab;
    QString no_rekening_kre;
    QString nama;
    Amount jumlah;
    QString no_referensi;
    QString keterangan;
    QString kode_kantor;
};

struct CollectivePlacementImport {
    std::vector<CollectivePlacementLine> lines;
    std::vector<savings::rules::CollectiveDrop> dropped;
};

// The lines of a sheet under `kode_trans` (the header row skipped). A row
// whose A and B are both blank is passed over; a savings line needs a
// savings account, an amount above 0 and a name, a reference line a
// reference and an amount above 0; other rows are dropped with their
// reason. An amount cell that is no number reads 0. The remark is the
// code's description with the account (or reference) and the name; a
// reference line takes `userOffice`.
CollectivePlacementImport ImportCollectivePlacementSheet(const QVector<QVector<QVariant>>& cells, const QString& kode_trans,
                                                         const QString& deskripsi, const QString& userOffice);

// The job text of a saved line: CALL <schema>.sp_posting_aba_kolektif("ABA", <id>).
QString CollectivePostingCall(const QString& schema, qint64 id);

}  // namespace interbank::rules
