#pragma once
// The roll-over advice ("Bukti Perpanjangan Deposito"), printed from the
// roll-over screen right after the save and later from the notice list, and
// on request mailed to the customer as a PDF instead.
//
// "Cetak" prints the layout named by TEMPLATE_DEP_PERPANJANGAN, "Cetak2"
// and "Desain" the layout TransaksiPerpanjanganDeposito. The mail leaves
// through the installation's mail server (the one the print preview mails
// with), or, for the notice list's "Cetak", through the bank's e-mail
// gateway. The PDF is written into a folder of this user alone and removed
// as soon as the mail has gone. Whether it went or why not is told and kept
// in the user log.

#include <QHash>
#include <QString>

class QWidget;

namespace deposit {

enum class AdviceOutput { Cetak, Cetak2, Desain };
enum class AdviceMailWay { None, MailServer, Gateway };

struct AdviceJob {
    AdviceOutput output = AdviceOutput::Cetak2;
    AdviceMailWay mailWay = AdviceMailWay::MailServer;  // None: no mail is offered
    QHash<QString, QString> fields;                     // the advice's named values
    QString no_rekening, nasabah_id, nama_nasabah;
    QString formName;                                   // user-log key
};

// The layout of an output (a file of Report/). TEMPLATE_DEP_PERPANJANGAN
// names the layout of "Cetak" (default "RvFormDeposito.zrpt"); only its file
// name counts, so the setting cannot point outside the Report folder.
QString AdviceTemplateFile(AdviceOutput output);

// The whole print: the layout filled, the mail questions, then the preview
// or the designer where the user chose no mail. Faults are shown.
void RunRolloverAdvice(QWidget* owner, const AdviceJob& job);

}  // namespace deposit
