#include "core/pickers/DaftarKreditRealisasi.h"

#include "core/Messages.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"

#include <QKeyEvent>

using zgrid::CellFormat;

Tfr_DaftarKreditRealisasi::Tfr_DaftarKreditRealisasi(QWidget* parent)
    : ListPicker(parent, DaftarKreditRealisasiOrder, QStringLiteral("fr_DaftarKreditRealisasi"),
                 QStringLiteral("Daftar Rekening Kredit Realisasi"))
{
    MyQKredit.setObjectName(QStringLiteral("MyQKredit"));
    MyQKredit.setSql(QStringLiteral(
        "SELECT * FROM (SELECT kretrans.kretrans_id, kretrans.kretrans_id AS kyd_id, kretrans.tgl_trans, "
        "kredit.jml_angsuran, kredit.tgl_jatuh_tempo, kretrans.no_rekening, kretrans.my_kode_trans, "
        "kretrans.provisi, kretrans.adm_lainnya, kretrans.biaya_transaksi AS BIAYA_TRANSAKSI, kretrans.keterangan, "
        "kretrans.trans_id_source, kretrans.kode_kantor "
        "FROM %1.kretrans JOIN %1.kredit ON kredit.no_rekening = kretrans.no_rekening &WHERE) xxx "
        "&ORDER &LIMIT").arg(DbName));

    sPanelSearch->hide();
    addPickButtons(false);
    setDefaultButton(bt_Pilih);

    setColumns({{QStringLiteral("kretrans_id"), QStringLiteral("Trans ID")},
                {QStringLiteral("tgl_trans"), QStringLiteral("Tgl Realisasi")},
                {QStringLiteral("jml_angsuran"), QStringLiteral("JKW")},
                {QStringLiteral("tgl_jatuh_tempo"), QStringLiteral("Tgl Jt Tempo")},
                {QStringLiteral("no_rekening"), QStringLiteral("No Rekening")},
                {QStringLiteral("keterangan"), QStringLiteral("Keterangan")},
                {QStringLiteral("provisi"), QStringLiteral("Provisi"), CellFormat::Amount},
                {QStringLiteral("adm_lainnya"), QStringLiteral("Adm"), CellFormat::Amount},
                {QStringLiteral("BIAYA_TRANSAKSI"), QStringLiteral("Biaya"), CellFormat::Amount},
                {QStringLiteral("trans_id_source"), QStringLiteral("ID Source")},
                {QStringLiteral("kode_kantor"), QStringLiteral("Kode Kantor")}});

    DBGrid1->installEventFilter(this);
    FormCreate();
}

void Tfr_DaftarKreditRealisasi::FormCreate()
{
    Tfr_template::FormCreate();
    if (!connectionUp())
        return;
    DaftarKreditRealisasiOrder = QStringLiteral("keterangan DESC");
    DBGrid1->setOrderText(DaftarKreditRealisasiOrder);
    DBGrid1->setSortColumn(0);
    DaftarKreditRealisasiOffset = 0;
    DaftarKreditRealisasiPageSize = MaxLimitRows();
    MyQKredit.setMacro(QStringLiteral("LIMIT"), MaxLimitClause());
}

void Tfr_DaftarKreditRealisasi::FormActivate()
{
    Tfr_template::FormActivate();
    DaftarKreditRealisasiOffset = 0;
    MyQKredit.setMacro(QStringLiteral("ORDER"), orderClause());
    loadPage(0, false);
}

void Tfr_DaftarKreditRealisasi::loadPage(int offset, bool standOnLast)
{
    DaftarKreditRealisasiOffset = offset;
    MyQKredit.setMacro(QStringLiteral("LIMIT"), zgrid::limitClause(DaftarKreditRealisasiPageSize, offset));
    if (!openList())
        return;
    if (standOnLast)
        DBGrid1->setCurrentRow(qMin(MaxLimitRows(), MyQKredit.rowCount()) - 1);
    else
        DBGrid1->setCurrentRow(0);
}

bool Tfr_DaftarKreditRealisasi::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == DBGrid1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const int rows = MyQKredit.rowCount();
        const int row = DBGrid1->currentRow();
        const bool down = key == Qt::Key_Down || key == Qt::Key_PageDown;
        const bool up = key == Qt::Key_Up || key == Qt::Key_PageUp;
        // Past the last row of a full page: the next page, on its first row.
        if (down && rows > 0 && row == rows - 1 && rows >= MaxLimitRows()) {
            const int previous = DaftarKreditRealisasiOffset;
            loadPage(previous + rows, false);
            // A full last page has no next one: stay where the list was
            // rather than on an empty page with no way back.
            if (MyQKredit.isActive() && MyQKredit.isEmpty())
                loadPage(previous, true);
            return true;
        }
        // Before the first row of a later page: the previous page, on its last row.
        if (up && row == 0 && DaftarKreditRealisasiOffset > 0) {
            loadPage(qMax(0, DaftarKreditRealisasiOffset - MaxLimitRows()), true);
            return true;
        }
    }
    return ListPicker::eventFilter(watched, event);
}

