/*
 * Shows the chart of accounts as an indented list and hands back the chosen account after checking
 * that it may be used. bt_searchClick rebuilds WHERE and ORDER and opens the list; on Tag 0 the
 * text filters it, on Tag 1 the whole chart is loaded and the grid moves to the matching row. The
 * balance column is a macro that showBalancesOf can replace with a sum over one office's journal.
 * Keys typed in the search box pass through eventFilter first, and bt_pilihClick is the one place
 * here that sets Tag 2.
 */
#include "core/pickers/DaftarPerkiraan.h"

#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"

#include <QApplication>
#include <QKeyEvent>

using zgrid::CellFormat;

namespace {
// The module under which app_kode_perk_limit lists the accounts that only
// the system's own postings may use.
const QString kLimitModule = QStringLiteral("MOD");
}  // namespace

// The list is a UNION ALL, which pairs columns by position and takes their names from the first
// SELECT. A new column must therefore be added to both halves at the same place. The &WHERE and
// &WHERE2 macros stand in the second half only, so the '*' row stays in the list whatever is
// searched.
Tfr_DaftarPerkiraan::Tfr_DaftarPerkiraan(QWidget* parent)
    : ListPicker(parent, DaftarPerkiraanOrder, QStringLiteral("fr_DaftarPerkiraan"),
                 QStringLiteral("Daftar Master Perkiraan"))
{
    MyQDaftarPerkiraan.setObjectName(QStringLiteral("MyQDaftarPerkiraan"));
    // The chart's names indented by four blanks per level; the plain name
    // as nm_perk. WHERE and WHERE2 narrow the chart; ORDER and LIMIT apply
    // to the whole list.
    MyQDaftarPerkiraan.setSql(QStringLiteral(
        "SELECT '*' AS kode_perk, 'Konsolidasi' AS nama_perk, '' AS kode_alternatif, '' AS kode_konsolidasi, "
        "'' AS type_perk, 0 AS saldo_akhir, '' AS d_or_k, '' AS g_or_d, 0 AS level_perk, 0 AS id_induk, "
        "0 AS saldo_awal, 0 AS saldo_kredit, 0 AS saldo_debet, '' AS kode_induk, 0 AS id_perk, '' AS nm_perk "
        "UNION ALL "
        "SELECT kode_perk, LEFT(CONCAT(REPEAT(' ', 4 * level_perk), nama_perk), 255), kode_alternatif, kode_konsolidasi, "
        "type_perk, &SALDO AS saldo_akhir, d_or_k, g_or_d, level_perk, id_induk, saldo_awal, saldo_kredit, saldo_debet, kode_induk, "
        "id_perk, nama_perk FROM %1.perkiraan &WHERE &WHERE2 &ORDER &LIMIT").arg(DbName));
    // Gives the macro a value from the start, so the list can be opened by callers that never use
    // showBalancesOf.
    MyQDaftarPerkiraan.setMacro(QStringLiteral("SALDO"), QStringLiteral("saldo_akhir"));

    bt_pilih = addButton(QStringLiteral("bt_pilih"), QStringLiteral("Pilih"));
    bt_close = addButton(QStringLiteral("bt_close"), QStringLiteral("&Close"));
    bt_refresh = addButton(QStringLiteral("bt_refresh"), QStringLiteral("Refresh"));
    // A click on the search button leaves the keyboard focus where it was, so the user can go on
    // typing in the box.
    bt_search->setFocusPolicy(Qt::NoFocus);
    setChooseButton(bt_pilih);
    // No button answers Enter until a search has been made; bt_searchClick and eventFilter then
    // hand that role to bt_pilih.
    setDefaultButton(nullptr);
    Edit1->installEventFilter(this);

    setColumns({{QStringLiteral("nama_perk"), QStringLiteral("Nama Perkiraan")},
                {QStringLiteral("kode_perk"), QStringLiteral("Kode Perkiraan")},
                {QStringLiteral("kode_alternatif"), QStringLiteral("Kode Alternatif")},
                {QStringLiteral("type_perk"), QStringLiteral("Jenis Rekening")},
                {QStringLiteral("g_or_d"), QStringLiteral("G/D")},
                {QStringLiteral("saldo_akhir"), QStringLiteral("Saldo"), CellFormat::Amount}});

    connect(bt_search, &QPushButton::clicked, this, &Tfr_DaftarPerkiraan::bt_searchClick);
    connect(bt_pilih, &QPushButton::clicked, this, &Tfr_DaftarPerkiraan::bt_pilihClick);
    // A double click takes the same route as the button, so the checks on reserved and header
    // accounts apply to it as well.
    connect(DBGrid1, &zgrid::DataGrid::rowDoubleClicked, this, &Tfr_DaftarPerkiraan::bt_pilihClick);
    connect(bt_refresh, &QPushButton::clicked, this, &Tfr_DaftarPerkiraan::bt_refreshClick);
    connect(bt_close, &QPushButton::clicked, this, &Tfr_DaftarPerkiraan::bt_closeClick);
    FormCreate();
}

void Tfr_DaftarPerkiraan::FormCreate()
{
    Tfr_template::FormCreate();
    if (!connectionUp(QStringLiteral("Koneksi dengan Database terputus !")))
        return;
    DaftarPerkiraanOrder = QStringLiteral("kode_perk");
    DBGrid1->setOrderText(DaftarPerkiraanOrder);
    // Counted from 0 in the setColumns list: 0 is the name, 1 is kode_perk. It must change along
    // with that list.
    DBGrid1->setSortColumn(1);
    // Each new picker starts with the check on reserved accounts switched on, so a caller must set
    // this flag after constructing the dialog.
    DaftarPerkiraanSkipLimit = false;
}

// Only changes the macro: the figures appear when the list is next opened.
void Tfr_DaftarPerkiraan::showBalancesOf(const QString& office)
{
    if (office.trimmed().isEmpty()) {
        MyQDaftarPerkiraan.setMacro(QStringLiteral("SALDO"), QStringLiteral("saldo_akhir"));
        return;
    }
    // The subquery runs per account and adds the lines of the detail accounts whose code begins
    // with that account's code; inside it `a` is the detail account and the unaliased perkiraan is
    // the listed row. Suppose 101 is a header with details 10101 and 10102, both 'D'. Debits of
    // 500 and credits of 200 on the first give 300, debits of 50 on the second give 50, and 101
    // shows 350. Accounts other than 'D' count credit minus debit. COALESCE turns an account
    // without lines into 0.
    MyQDaftarPerkiraan.setMacro(
        QStringLiteral("SALDO"),
        QStringLiteral("(SELECT COALESCE(SUM(IF(a.d_or_k = 'D', d.debet - d.kredit, d.kredit - d.debet)), 0) "
                       "FROM %1.perkiraan a JOIN %1.transaksi_detail d ON d.kode_perk = a.kode_perk "
                       "JOIN %1.transaksi_master m ON m.trans_id = d.master_id "
                       "WHERE a.g_or_d = 'D' AND a.kode_perk LIKE CONCAT(%1.perkiraan.kode_perk, '%') AND m.kode_kantor = %2)")
            .arg(DbName, QuotedStr(office.trimmed())));
}

void Tfr_DaftarPerkiraan::FormActivate()
{
    Tfr_template::FormActivate();
    bt_searchClick();
}

// Looks only at the rows already loaded, from the top, and ignores case. When nothing matches, the
// grid stays on its current row. An empty text would match row 0, so bt_searchClick calls this
// only with a non-blank one.
bool Tfr_DaftarPerkiraan::locatePrefix(const QString& field, const QString& text)
{
    for (int row = 0; row < MyQDaftarPerkiraan.rowCount(); ++row) {
        // Names are indented by level: compare the name itself.
        const QString value =
            MyQDaftarPerkiraan.value(row, MyQDaftarPerkiraan.fieldIndex(field)).toString().trimmed();
        if (value.startsWith(text, Qt::CaseInsensitive)) {
            DBGrid1->setCurrentRow(row);
            return true;
        }
    }
    return false;
}

void Tfr_DaftarPerkiraan::bt_searchClick()
{
    const QString typed = searchText(false);
    const QString trimmed = typed.trimmed();
    // The always-true condition keeps WHERE present, so that a caller's WHERE2, which begins with
    // " and", can follow it. The brackets around the search below make WHERE2 apply to all three
    // alternatives and not just the last.
    QString where = QStringLiteral("WHERE 0=0");
    if (!trimmed.isEmpty() && Tag() == 0)
        where = QStringLiteral("WHERE (") + LikeText(QStringLiteral("kode_perk"), typed, zgrid::LikeMatch::Prefix)
            + QStringLiteral(" or ") + LikeText(QStringLiteral("kode_alternatif"), typed, zgrid::LikeMatch::Prefix)
            + QStringLiteral(" or ") + LikeText(QStringLiteral("nama_perk"), typed, zgrid::LikeMatch::Contains)
            + QStringLiteral(")");
    MyQDaftarPerkiraan.setMacro(QStringLiteral("WHERE"), where);
    MyQDaftarPerkiraan.setMacro(QStringLiteral("ORDER"), orderClause());
    if (!openList())
        return;
    // The code is tried first and the name only if no code begins with the text. Typing 101
    // therefore lands on an account code even if some name also starts with 101.
    if (Tag() == 1 && !trimmed.isEmpty() && !locatePrefix(QStringLiteral("kode_perk"), trimmed))
        locatePrefix(QStringLiteral("nama_perk"), trimmed);
    if (!trimmed.isEmpty())
        setDefaultButton(bt_pilih);
}

// Returning true ends the key's journey. Without it, Enter would go on to the dialog and could
// press the default button right after the search.
bool Tfr_DaftarPerkiraan::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Edit1 && event->type() == QEvent::KeyPress) {
        auto* e = static_cast<QKeyEvent*>(event);
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            bt_searchClick();
            setDefaultButton(bt_pilih);
            return true;
        }
        if (e->key() == Qt::Key_PageUp || e->key() == Qt::Key_PageDown) {
            // The grid scrolls one page.
            setDefaultButton(bt_pilih);
            DBGrid1->setFocus();
            // The page key is repeated to the grid as a new event, because the original belongs to
            // Qt and was addressed to the box. sendEvent returns only after the grid has handled
            // it, so a local object is enough.
            QKeyEvent copy(e->type(), e->key(), e->modifiers(), e->text());
            QApplication::sendEvent(DBGrid1, &copy);
            return true;
        }
    }
    return ListPicker::eventFilter(watched, event);
}

void Tfr_DaftarPerkiraan::bt_pilihClick()
{
    const QString kodePerk = MyQDaftarPerkiraan.hasField(QStringLiteral("kode_perk"))
        ? MyQDaftarPerkiraan.text(QStringLiteral("kode_perk"))
        : QString();
    // The parameter's default is an empty text, so the check and its query run only where
    // LIMIT_KODE_PERK_TRANS is set to YA.
    if (!DaftarPerkiraanSkipLimit
        && GetParam(QStringLiteral("LIMIT_KODE_PERK_TRANS"), QString()) == QStringLiteral("YA")) {
        QString count;
        // If the lookup fails, the choice is refused and the dialog stays open, since it is not
        // known whether the account is reserved.
        try {
            count = GetSQLValue(
                QStringLiteral("SELECT COUNT(*) FROM %1.app_kode_perk_limit WHERE modul=%2 AND kode_perk=%3")
                    .arg(DbName, QuotedStr(kLimitModule), QuotedStr(kodePerk)));
        } catch (const zdb::DbError& e) {
            ShowMsg(2, e.message());
            return;
        }
        if (count.toInt() > 0) {
            ShowMsg(2, QStringLiteral("Maaf, anda tidak boleh memilih perkiraan yang digunakan pada modul system...!"));
            return;
        }
    }
    // Header accounts ('G') are refused on Tag 0 only. The '*' row has an empty g_or_d and so
    // passes this test.
    if (Tag() == 0 && MyQDaftarPerkiraan.hasField(QStringLiteral("g_or_d"))
        && MyQDaftarPerkiraan.text(QStringLiteral("g_or_d")) == QStringLiteral("G")) {
        ShowMsg(2, QStringLiteral("Maaf, anda tidak boleh memilih perkiraan induk...!"));
        return;
    }
    // Set before accept(), so that the caller already finds Tag 2 when the dialog returns.
    setTag(2);
    accept();
}

// Reads the list again with the macros of the last search; text typed since then has no effect.
void Tfr_DaftarPerkiraan::bt_refreshClick() { openList(); }

void Tfr_DaftarPerkiraan::bt_closeClick() { reject(); }
