/*
 * Sets up the shared Pick4 settings for one modal picker and copies the picked row's code and name
 * into the caller's two fields.
 */
#include "deposit/OfficePicker.h"

#include "core/Messages.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/TemplateMasterData4.h"

#include <QLineEdit>

namespace deposit {

bool PickReportOffice(QWidget* owner, QLineEdit* kodekantor, QLineEdit* Deskripsi)
{
    Tfr_TemplateMasterData4 picker(owner);
    picker.setWindowTitle(QStringLiteral("Data Master Nama Kantor "));
    picker.bt_tambah->hide();
    picker.bt_edit->hide();
    picker.bt_pilih->show();
    Pick4Table = DbName + QStringLiteral(".app_kode_kantor");
    Pick4KeyField = QStringLiteral("kode_kantor");
    Pick4NameField = QStringLiteral("nama_kantor");
    Pick4Caption = QStringLiteral("Keterangan");
    // The single quotes belong to both values, which makes them quoted text literals.
    Pick4AllKey = QStringLiteral("'*'");
    Pick4AllName = QStringLiteral("'Konsolidasi'");
    const QString current = kodekantor->text().trimmed();
    if (!current.isEmpty()) {
        const int dash = current.indexOf(QStringLiteral(" - "));
        // "001 - Pusat" starts the search with 001.
        picker.txt_search->setText(dash < 0 ? QString() : current.left(dash));
    }
    picker.setTag(0);
    ExecModal(picker);
    // Tag 2 marks a pick; with another value both fields keep their text.
    if (picker.Tag() != 2)
        return false;
    Deskripsi->setText(picker.MyQMasterData.text(QStringLiteral("nama")));
    kodekantor->setText(picker.MyQMasterData.text(QStringLiteral("kode")));
    return true;
}

}  // namespace deposit
