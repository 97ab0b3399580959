/*
 * Supplies the partner screens with their shared input pieces: edit fields and code rows, name
 * look-ups, modal pickers for codes and accounts, and the opening steps of an Excel import. The
 * pickers share one protocol: the tag is set to 0, the dialog runs modally, and only tag 2 counts
 * as a choice, so the caller's fields stay untouched otherwise. The code pickers also pass their
 * table and columns through global Pick variables, which must be set before the dialog runs.
 */
#include "partner/PartnerPickers.h"

#include <QHBoxLayout>

#include "core/DataModule.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/DaftarPerkiraan.h"
#include "core/pickers/TemplateMasterData.h"

#include <QLineEdit>
#include <memory>

namespace partner {

// The parent owns the field, as usual in Qt. A width of 0 or less sets no maximum.
QLineEdit* ReadOnlyEdit(QWidget* parent, const char* name, int width)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setReadOnly(true);
    if (width > 0)
        e->setMaximumWidth(width);
    return e;
}

QLineEdit* ScreenEdit(QWidget* parent, const char* name, bool readOnly, int width)
{
    QLineEdit* e = ReadOnlyEdit(parent, name, width);
    e->setReadOnly(readOnly);
    return e;
}

// The pick button may be null and is then left out. The name takes all spare width through its
// stretch of 1. The layout has no parent yet, so the caller must add it to one.
QHBoxLayout* CodeRow(QWidget* code, QWidget* pick, QWidget* name)
{
    auto* row = new QHBoxLayout;
    row->addWidget(code);
    if (pick)
        row->addWidget(pick);
    row->addWidget(name, 1);
    return row;
}

namespace {

// A blank code runs no query and leaves the name field as it is.
void showName(const QLineEdit* code, QLineEdit* name, const char* table, const char* key, const char* column)
{
    if (!IsBlank(code->text()))
        name->setText(LookupText(DbName + u'.' + QLatin1String(table), QString::fromLatin1(key), code->text().trimmed(),
                                 QString::fromLatin1(column)));
}

}  // namespace

void ShowIntegrationName(const QLineEdit* code, QLineEdit* name)
{
    showName(code, name, "kre_integrasi", "kode_integrasi", "DESKRIPSI_INTEGRASI");
}

void ShowProductName(const QLineEdit* code, QLineEdit* name) { showName(code, name, "kre_produk", "kode_produk", "DESKRIPSI_PRODUK"); }

void ShowOfficeName(const QLineEdit* code, QLineEdit* name) { showName(code, name, "app_kode_kantor", "kode_kantor", "nama_kantor"); }

// Code and name are written together, and only when true is returned. A non-empty search text is
// applied before the user sees the list in modal use.
bool PickCode(QWidget* owner, const CodePick& p, QLineEdit* code, QLineEdit* name, const QString& search)
{
    Tfr_TemplateMasterData picker(owner);
    picker.setWindowTitle(QStringLiteral("Data Master ") + p.caption);
    picker.bt_tambah->hide();
    picker.bt_edit->hide();
    picker.bt_pilih->show();
    // All the globals are assigned on every call, so a condition such as PickOffice's branch limit
    // does not carry over into the next pick.
    PickTable = DbName + u'.' + QString::fromLatin1(p.table);
    PickKeyField = QString::fromLatin1(p.key);
    PickNameField = QString::fromLatin1(p.name);
    PickActiveField = QString::fromLatin1(p.active);
    PickCaption = p.caption;
    PickWhere = p.where;
    picker.chk_filter_aktif->setChecked(p.filterActive);
    picker.setTag(0);
    if (!search.isEmpty()) {
        // The dialog is shown first and the search handler called directly, so the list is already
        // narrowed when the modal loop starts.
        picker.show();
        picker.txt_search->setText(search);
        picker.txt_searchChange();
    }
    ExecModal(picker);
    if (picker.Tag() != 2)
        return false;
    code->setText(picker.MyQMasterData.text(QStringLiteral("kode")));
    name->setText(picker.MyQMasterData.text(QStringLiteral("nama")));
    return true;
}

bool PickLoanIntegration(QWidget* owner, QLineEdit* code, QLineEdit* name)
{
    return PickCode(owner, {QStringLiteral("Browse Kode Integrasi"), "kre_integrasi", "kode_integrasi", "DESKRIPSI_INTEGRASI", "flg_aktif"},
                    code, name);
}

bool PickLoanProduct(QWidget* owner, QLineEdit* code, QLineEdit* name)
{
    return PickCode(owner, {QStringLiteral("Browse Kode Produk"), "kre_produk", "kode_produk", "DESKRIPSI_PRODUK", "flg_aktif"}, code,
                    name);
}

bool PickOffice(QWidget* owner, QLineEdit* code, QLineEdit* name, const QString& groups)
{
    // An office's staff work for their own branch; the head office's
    // central groups for any office.
    const bool central = IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, groups);
    const QString where = central ? QString() : QStringLiteral(" AND kode_cabang=") + QuotedStr(LoginKodeCabang);
    // The name field may hold "code - name", and the part before the first separator becomes the
    // search text: "012 - Pusat" gives 012. Without a separator the search stays empty.
    const QString current = name->text();
    const qsizetype at = current.indexOf(QStringLiteral(" - "));
    return PickCode(owner,
                    {QStringLiteral("Browse Master Area kerja"), "app_kode_kantor", "kode_kantor", "nama_kantor", "flg_eom", where, false},
                    code, name, at < 0 ? QString() : current.left(at));
}

namespace {

QString limitCondition(const QString& modul)
{
    return QStringLiteral(" AND kode_perk IN (SELECT kode_perk FROM %1.app_kode_perk_limit WHERE modul=%2)").arg(DbName, QuotedStr(modul));
}

// Only the exact value YA turns the limit on; a missing parameter reads as empty and leaves it
// off.
bool limited() { return GetParam(QStringLiteral("LIMIT_KODE_PERK_TRANS"), QString()) == u"YA"; }

}  // namespace

// With the limit on, WHERE2 narrows the list to the accounts entered for this modul; otherwise
// that macro is not touched.
bool PickPostingAccount(QWidget* owner, const QString& modul, QString& kode_perk, QString& nama_perk)
{
    auto picker = std::make_unique<Tfr_DaftarPerkiraan>(owner);
    picker->MyQDaftarPerkiraan.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE 0=0"));
    if (limited())
        picker->MyQDaftarPerkiraan.setMacro(QStringLiteral("WHERE2"), limitCondition(modul));
    picker->setTag(0);
    ExecModal(*picker);
    if (picker->Tag() != 2)
        return false;
    kode_perk = picker->MyQDaftarPerkiraan.text(QStringLiteral("kode_perk"));
    nama_perk = picker->MyQDaftarPerkiraan.text(QStringLiteral("nama_perk")).trimmed();
    return true;
}

// With the limit on, the modul's account list replaces the detail-account condition. The result is
// empty when no account matches.
std::optional<QString> PostingAccountName(const QString& modul, const QString& kode_perk)
{
    const QString condition = limited() ? limitCondition(modul) : QStringLiteral(" AND g_or_d='D'");
    // A marker before the name tells an account without a name from none.
    const QString found = GetSQLValue(QStringLiteral("SELECT CONCAT('=', IFNULL(nama_perk, '')) AS hasil FROM %1.perkiraan "
                                                     "WHERE kode_perk=%2%3")
                                          .arg(DbName, QuotedStr(kode_perk.trimmed()), condition));
    // "=KAS" gives KAS, a lone "=" gives an empty name for an account that exists, and a text
    // without the marker gives no value.
    return found.startsWith(u'=') ? found.mid(1).trimmed() : std::optional<QString>();
}

QString AskImportFile(QWidget* owner, QLineEdit* shown, const std::function<void()>& clear)
{
    const QString path = AskOpenFileName(owner, QStringLiteral("Buka File Excel"), QString(),
                                         QStringLiteral("Excel Files (*.xls *.xlsx)"));
    if (path.isEmpty())
        return QString();
    // Clearing comes before the question, so answering no still leaves the form emptied with the
    // new path shown, and returns an empty path just as a cancelled file dialog does.
    clear();
    shown->setText(path);
    if (!ShowMsg(3, QStringLiteral("Jalankan Proses Import ?")))
        return QString();
    return path;
}

// Returns null after telling the user why: the caller's error when there is no workbook, or the
// missing sheet with the file's path. The cells are reached through the workbook, so the caller
// keeps it while reading them.
const zsheet::SheetCells* ImportSheet(const std::optional<zsheet::Workbook>& book, const QString& path,
                                      const QString& error)
{
    const zsheet::SheetCells* sheet = book ? book->sheet(QStringLiteral("Lembar1")) : nullptr;
    if (!sheet)
        ShowMsg(2, book ? QStringLiteral("Sheet Lembar1 tidak ada di file ") + path : error);
    return sheet;
}

}  // namespace partner
