#pragma once
// The operations on one payment-point savings row ("PPT", "PPM" written by
// the collection partner, "PPR" collective payments of the loan-origination
// system) that the payment-point browser and the reconciliation screen
// share: the guards, the authoriser's approval, the cancellation by a
// negative mirror, the deletion, the reposting of the journal. Each change
// is one transaction: the row's account and the row are locked first and
// the cancellation mark is checked again under that lock (its unique key
// refuses a second one as well), so two users taking back one row book one
// correction.

#include "channels/TransactionBrowser.h"

#include <QDate>
#include <QList>
#include <QProgressBar>
#include <optional>

namespace channels {

struct PptRow {
    QString tabtrans_id;
    QDate tgl_trans;
    QString no_rekening;
    QString kode_trans;
    QString my_kode_trans;
    Amount pokok;
    Amount adm;
    QString kuitansi;
    QString keterangan;
    QString modul_id_source;
    QString trans_id_source;
    QString no_rekening_vs;
    QString kode_perk_ob;
    QString kode_kantor;  // the transaction's
    QString nasabah_id;
    QString nama_nasabah;  // the display name
    bool isToken() const { return modul_id_source.trimmed() == u"PPR"; }
    // The id the cancellation mark and the journal preview name.
    QString markId() const { return isToken() ? trans_id_source : tabtrans_id; }
};

// The list query of the payment-point rows (macros &WHERE, &ORDER, &LIMIT).
QString PptListSql();
PptRow PptRowAt(const zdb::SqlQuery& q, int row);

enum class PptOp { Batal, Hapus, Reposting };

struct PptContext {
    QWidget* parent = nullptr;
    QString formName;       // the user log's menu key
    QProgressBar* gauge = nullptr;
    int selected = 1;       // rows marked on the list
    // The day whose token total a PPR request shows; the row's date when
    // unset.
    std::optional<QDate> tokenDay;
};

// The cancellation of `row` as one transaction (`mirror`: the new row's id,
// drawn beforehand; unused for a token).
QStringList PptCancellationScript(const PptRow& row, const Tfr_TransactionBrowser::Approval& a, const QString& mirror);

// Runs `op` on `row` after the guards, the question and the approval; true
// when the operation ran (its message shown), false when refused or
// declined.
bool RunPptOperation(PptOp op, const PptRow& row, const PptContext& context);

// "Maaf, Tidak ada data !" before the operations when neither row exists.
inline const QString kPptNoData = QStringLiteral("Maaf, Tidak ada data !");

}  // namespace channels
