#include "collection/KpiScreenSupport.h"

#include "core/LoanHistoryLink.h"
#include "core/Messages.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/InformasiProfileNasabah.h"
#include "reports/frame/ReportRules.h"

#include <algorithm>

namespace collection {

namespace {

QString cell(zdb::SqlQuery& q, int row, const char* field)
{
    return q.value(row, q.fieldIndex(QString::fromLatin1(field))).toString().trimmed();
}

}  // namespace

bool FillKpiOffices(QComboBox* combo, const KpiOfficeList& list)
{
    zreport::UserScope user;
    try {
        user.entitled = IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, list.entitledGroups);
        user.branch = LoginKodeCabang;
        user.office = LoginKodeKantor;
        user.area = GetUserArea(LoginUser).trimmed();
        user.areaRule = list.areaRule;
        zdb::SqlQuery offices(MainConnection());
        offices.setSql(QStringLiteral("SELECT kode_kantor, CONCAT(kode_kantor, ' - ', %3) AS nama FROM %1.app_kode_kantor "
                                      "&WHERE ORDER BY %2kode_kantor")
                           .arg(DbName, list.byBranch ? QStringLiteral("kode_cabang, ") : QString(),
                                list.areaName ? QStringLiteral("nama_area_kerja") : QStringLiteral("nama_kantor")));
        offices.setMacro(QStringLiteral("WHERE"), zreport::officeListWhere(user, DbName, &QuotedStr));
        offices.openOrThrow();
        const QSignalBlocker block(combo);
        combo->clear();
        if (!list.starText.isEmpty())
            combo->addItem(list.starText, QStringLiteral("*"));
        for (int r = 0; r < offices.rowCount(); ++r)
            combo->addItem(offices.value(r, 1).toString(), offices.value(r, 0).toString());
        const int own = combo->findData(LoginKodeKantor);
        combo->setCurrentIndex(own >= 0 ? own : 0);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return false;
    }
    return true;
}

QLineEdit* KpiTotalField(QWidget* parent, const char* name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    e->setText(QStringLiteral("0"));
    return e;
}

void FindKpiRow(zdb::SqlQuery& q, zgrid::DataGrid* grid, const QString& text)
{
    if (text.trimmed().isEmpty() || q.isEmpty())
        return;
    for (const char* field : {"nama_nasabah", "no_rekening"}) {
        const int col = q.fieldIndex(QString::fromLatin1(field));
        for (int r = 0; r < q.rowCount(); ++r)
            if (q.value(r, col).toString().contains(text, Qt::CaseInsensitive)) {
                grid->setCurrentRow(r);
                return;
            }
    }
}

void ShowKpiCustomer(QWidget* owner, zdb::SqlQuery& q, zgrid::DataGrid* grid, bool hideEmptyPanels)
{
    if (q.isEmpty()) {
        ShowMsg(2, QStringLiteral("Maaf, Data Masih Kosong !"));
        return;
    }
    const int row = std::max(0, grid->currentRow());
    const QString nasabah = cell(q, row, "nasabah_id");
    Tfr_InformasiProfileNasabah info(owner);
    info.nm_nasabah->setText(cell(q, row, "nama_nasabah"));
    info.alamat->setPlainText(cell(q, row, "alamat"));
    try {
        const QString table = DbName + QStringLiteral(".nasabah");
        info.no_telp->setText(LookupText(table, QStringLiteral("nasabah_id"), nasabah, QStringLiteral("telpon")));
        info.no_hp->setText(LookupText(table, QStringLiteral("nasabah_id"), nasabah, QStringLiteral("hp")));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    if (!info.OpenCustomer(nasabah))
        return;
    if (hideEmptyPanels) {
        info.PanelTabungan->setVisible(!info.MyQFasilitasTabungan.isEmpty());
        info.PanelDeposito->setVisible(!info.MyQFasilitasDeposito.isEmpty());
        info.PanelKredit->setVisible(!info.MyQFasilitasKredit.isEmpty());
    }
    ExecModal(info);
}

void ShowKpiLoanHistory(QWidget* owner, zdb::SqlQuery& q, zgrid::DataGrid* grid)
{
    if (q.isEmpty() || !OpenLoanHistory)
        return;
    if (!CheckMenuRight(LoginUser, QStringLiteral("fr_LapRiwayatKredit"), QStringLiteral("Laporan Riwayat Kredit"), true))
        return;
    const int row = std::max(0, grid->currentRow());
    LoanHistoryPreset preset;
    preset.no_rekening = cell(q, row, "no_rekening");
    preset.nm_nasabah = cell(q, row, "nama_nasabah");
    preset.tgl1 = SystemDate;
    preset.tgl2 = SystemDate;
    OpenLoanHistory(owner, preset);
}

}  // namespace collection
