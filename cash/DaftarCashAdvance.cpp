/*
 * Lists one office's open cash advances in a picker, searched on the server. The constructor sets
 * the SELECT with two macros, WHERE and ORDER, and bt_searchClick fills both before finishSearch
 * runs. FormActivate starts a search itself, so the list does not wait for a click.
 */
#include "cash/DaftarCashAdvance.h"

#include "core/Statements.h"
#include "core/pickers/GridSettings.h"
#include "platform/grid/GridSql.h"
#include "core/WuxosoftVAR.h"

using zgrid::CellFormat;

Tfr_DaftarCashAdvance::Tfr_DaftarCashAdvance(QWidget* parent)
    : ListPicker(parent, DaftarCashAdvanceOrder, QStringLiteral("fr_DaftarCashAdvance"), QStringLiteral("Daftar Cash Advance"))
{
    MyQDaftarCashAdvance.setObjectName(QStringLiteral("MyQDaftarCashAdvance"));
    MyQDaftarCashAdvance.setSql(QStringLiteral("SELECT catrans_id, kode_trans, kode_sandi, kode_kantor, tgl_trans, no_bukti, no_nota, "
                                               "jml_nominal, jml_refund, flg_selesai, keterangan, create_date, create_by, last_update, "
                                               "update_by FROM %1.catrans &WHERE &ORDER")
                                    .arg(DbName));
    addPickButtons();
    setDefaultButton(bt_search);
    setColumns({{QStringLiteral("catrans_id"), QStringLiteral("Trans ID")},
                {QStringLiteral("tgl_trans"), QStringLiteral("Tgl Trans")},
                {QStringLiteral("no_bukti"), QStringLiteral("No Bukti")},
                {QStringLiteral("no_nota"), QStringLiteral("No Nota")},
                {QStringLiteral("keterangan"), QStringLiteral("Keterangan")},
                {QStringLiteral("jml_nominal"), QStringLiteral("Nominal"), CellFormat::Amount},
                {QStringLiteral("kode_kantor"), QStringLiteral("Kode Kantor")}});
    connect(bt_search, &QPushButton::clicked, this, &Tfr_DaftarCashAdvance::bt_searchClick);
    // Called last because it works on DBGrid1's sort column, which relies on the columns set
    // above.
    FormCreate();
}

void Tfr_DaftarCashAdvance::FormCreate()
{
    Tfr_template::FormCreate();
    if (!connectionUp())
        return;
    // The order text is a global shared by all instances, so it is reset here for a new screen.
    // Sort column 0 is catrans_id, the first column given to setColumns; the two must stay in
    // step.
    DaftarCashAdvanceOrder = QStringLiteral("catrans_id");
    DBGrid1->setOrderText(DaftarCashAdvanceOrder);
    DBGrid1->setSortColumn(0);
}

void Tfr_DaftarCashAdvance::FormActivate()
{
    Tfr_template::FormActivate();
    bt_searchClick();
}

void Tfr_DaftarCashAdvance::bt_searchClick()
{
    QString where = QStringLiteral("WHERE `flg_selesai`=0  AND kode_kantor = ") + QuotedStr(LoginKodeKantor)
        + QStringLiteral(" AND kode_trans = '01'");
    // Typing 12 finds ids 12 and 1207 but not 312, and also notes containing 12 anywhere. The
    // brackets around the OR are needed: AND binds tighter, so without them a matching note would
    // bring in settled advances and those of other offices.
    const QString text = searchText();
    // The typed text is a literal: its wildcards stand for themselves.
    if (!text.isEmpty())
        where += QStringLiteral(" AND (") + QStringLiteral("catrans_id LIKE ") + QuotedStr(zgrid::likeLiteral(text) + u'%')
            + QStringLiteral("   OR ") + LikeText(QStringLiteral("keterangan"), text, zgrid::LikeMatch::ContainsLiteral)
            + QStringLiteral(")");
    MyQDaftarCashAdvance.setMacro(QStringLiteral("WHERE"), where);
    MyQDaftarCashAdvance.setMacro(QStringLiteral("ORDER"), orderClause());
    finishSearch(text);
}
