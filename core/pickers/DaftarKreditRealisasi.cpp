#include "core/pickers/DaftarKreditRealisasi.h"

#include "core/Messages.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"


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

    pager_ = new GridPager(DBGrid1, MyQKredit, DaftarKreditRealisasiOffset, [this] { return openList(); });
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
    pager_->pageSize = DaftarKreditRealisasiPageSize;
    MyQKredit.setMacro(QStringLiteral("LIMIT"), MaxLimitClause());
}

void Tfr_DaftarKreditRealisasi::FormActivate()
{
    Tfr_template::FormActivate();
    DaftarKreditRealisasiOffset = 0;
    MyQKredit.setMacro(QStringLiteral("ORDER"), orderClause());
    pager_->load(0);
}
