/*
 * Reads a spreadsheet through a column map that the user can edit and stores its rows in the watch
 * list of the selected kind. The click handler drives the sequence: it settles the map, asks for
 * confirmation, has ReadMappedFile turn the file into rows of text, passes these to the converter
 * for the list, and stores the result unless the converter refuses it. The number of the first row
 * read travels with the rows, because the converters see only the text and not its place in the
 * sheet.
 */
#include "regulatory/WatchListImport.h"

#include "core/AddMemo.h"
#include "core/DateUtils.h"
#include "core/SheetCells.h"
#include "core/pickers/GridPager.h"
#include "core/Messages.h"
#include "core/WuxosoftVAR.h"
#include "platform/sheet/XlsReader.h"
#include "regulatory/MasterDataDTTOT.h"
#include "regulatory/WatchLists.h"

#include <QApplication>
#include <QFileInfo>

namespace regulatory {

using namespace rules;

// Runs in two passes: the first resolves and checks the sheet and column of each map line and
// settles the row range, the second collects the text. `firstRow` is written only once all map
// lines have passed, while `error` is written without a null check, so the caller must supply
// both.
std::optional<QVector<QStringList>> ReadMappedFile(const QString& path, const QVector<MapLine>& map, int firstDataRow, int* firstRow,
                                                   QString* error)
{
    const std::optional<zsheet::Workbook> book = zsheet::readWorkbook(path, error);
    if (!book)
        return std::nullopt;
    if (book->sheets.isEmpty()) {
        *error = QStringLiteral("File ") + QFileInfo(path).fileName() + QStringLiteral(" tidak berisi sheet");
        return std::nullopt;
    }
    QVector<const zsheet::SheetCells*> sheets;
    int first = firstDataRow;
    int last = 0;
    for (const MapLine& line : map) {
        const zsheet::SheetCells* sheet = line.sheet.isEmpty() ? &book->sheets.front() : book->sheet(line.sheet);
        if (!sheet) {
            *error = QStringLiteral("Sheet ") + line.sheet + QStringLiteral(" tidak ada di file ") + QFileInfo(path).fileName();
            return std::nullopt;
        }
        // `width` is the length of the longest row, since rows may differ in length. `lastFilled`
        // is a 1-based row number, and cells holding only blanks do not count as filled.
        int width = 0;
        int lastFilled = 0;
        for (int r = 0; r < sheet->rowCount(); ++r) {
            width = std::max(width, int(sheet->rows[r].size()));
            if (!CellText(sheet->cell(r, line.column)).trimmed().isEmpty())
                lastFilled = r + 1;
        }
        // Columns count from 0, so with a width of 5 the last one accepted is column 4.
        if (line.column >= width) {
            *error = QStringLiteral("Kolom %1 (%2) tidak ada di sheet %3").arg(line.name, SheetColumnLetter(line.column), sheet->name);
            return std::nullopt;
        }
        // The latest start row applies to all columns, which keeps the values of one sheet row
        // together. With `firstDataRow` 4 and map lines starting at 2 and 6, reading begins at row
        // 6.
        first = std::max(first, line.startRow);
        last = std::max(last, lastFilled);
        sheets << sheet;
    }
    *firstRow = first;
    QVector<QStringList> rows;
    // Blank rows inside the range are kept, so entry k of the result is sheet row `first` + k.
    // When nothing is filled from `first` on, the result is an empty list, not nullopt.
    for (int r = first; r <= last; ++r) {
        QStringList values;
        values.reserve(map.size());
        for (int i = 0; i < map.size(); ++i)
            values << CellText(sheets[i]->cell(r - 1, map[i].column));
        rows << values;
    }
    return rows;
}

bool EditImportMap(QWidget* owner, QString& map)
{
    Tfr_AddMemo memo(owner);
    memo.setWindowTitle(QStringLiteral("Mapping Field"));
    memo.Memo1->setPlainText(map);
    memo.bt_ok->setDefault(false);
    ExecModal(memo);
    if (memo.Tag() != 2)
        return false;
    QString error;
    // The parse serves only as a check here. The text itself is kept, so the next opening shows it
    // as the user typed it.
    if (!ParseImportMap(memo.Memo1->toPlainText(), &error)) {
        ShowMsg(2, error);
        return false;
    }
    map = memo.Memo1->toPlainText();
    return true;
}

}  // namespace regulatory

namespace rules = regulatory::rules;

void Tfr_MasterDataDTTOT::bt_import_dttotClick()
{
    const QString jenis = kind();
    const rules::ListTable table = rules::TableOfKind(jenis);
    if (jenis == QLatin1String("ALL"))
        return;
    const QString path = AskOpenFileName(this, QStringLiteral("Buka File Excel"), QString(), QStringLiteral("Excel Files (*.xls *.xlsx)"));
    // The PEP list has its own import: a file chosen here imports nothing.
    if (path.isEmpty() || table == rules::ListTable::Pep || table == rules::ListTable::None)
        return;
    // The default map is stored only when the kind has none yet, so an edited map is offered again
    // at the next import of that kind.
    if (!importMaps_.contains(jenis))
        importMaps_.insert(jenis, table == rules::ListTable::AmlNewsletter ? rules::DefaultNewsletterMap()
                                  : table == rules::ListTable::JudiOnline  ? rules::DefaultGamblingMap()
                                                                           : rules::DefaultPartyMap());
    // The result is not used: after a cancel or a text that does not parse, the stored map stays
    // as it was and the question below decides whether the import runs.
    regulatory::EditImportMap(this, importMaps_[jenis]);
    const bool newsletter = table == rules::ListTable::AmlNewsletter;
    if (!ShowMsg(3, newsletter ? QStringLiteral("Jalankan Proses Import...?") : QStringLiteral("Jalankan Proses Import ") + jenis + QStringLiteral(" ?")))
        return;

    // The whole file is read and checked before the list changes; a row
    // that cannot be read refuses the file with its row number.
    QString error;
    const auto map = rules::ParseImportMap(importMaps_.value(jenis), &error);
    int firstRow = 4;
    const auto rows = map ? regulatory::ReadMappedFile(path, *map, 4, &firstRow, &error) : std::nullopt;
    if (!rows) {
        ShowMsg(2, error);
        return;
    }
    sGauge1->setValue(0);
    sGauge1->show();
    DBGrid1->setEnabled(false);
    // Handling events lets the gauge repaint during the long write, and user input is held back so
    // that no click starts something else in the middle of it.
    const auto progress = [this](int done, int total) {
        sGauge1->setMaximum(total);
        sGauge1->setValue(done);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    const QString logLine = QStringLiteral("Import Master Data ") + jenis + QStringLiteral(" : ") + QFileInfo(path).fileName();
    regulatory::ImportOutcome outcome;
    if (newsletter) {
        const rules::NewsletterImport items = rules::NewsletterItemsFromRows(*rows, firstRow);
        // The refusal is copied first because `outcome` is overwritten as a whole only when the
        // list is actually written.
        outcome.refusal = items.refusal;
        if (!items.refusal)
            outcome = regulatory::AppendNewsletterItems(items.items, SystemDate, logLine, progress);
    } else if (table == rules::ListTable::JudiOnline) {
        const rules::GamblingImport accounts = rules::GamblingAccountsFromRows(*rows, firstRow);
        outcome.refusal = accounts.refusal;
        if (!accounts.refusal)
            outcome = regulatory::ReplaceGamblingAccounts(accounts.accounts, logLine, progress);
    } else {
        const rules::PartyImport parties =
            rules::PartiesFromRows(*rows, firstRow, table, jenis == rules::KindDttotEntitas);
        outcome.refusal = parties.refusal;
        if (!parties.refusal)
            outcome = regulatory::ReplaceKind(jenis, parties.parties, logLine, progress);
    }
    // All branches above arrive here, refused ones included, so the gauge and the grid are
    // restored whatever the outcome.
    sGauge1->hide();
    DBGrid1->setEnabled(true);
    if (outcome.refusal)
        ShowMsg(2, *outcome.refusal);
    else if (outcome.failure)
        ShowMsg(2, QStringLiteral("Proses Import Gagal, data tidak berubah : ") + *outcome.failure);
    else
        ShowMsg(1, QStringLiteral("Proses Import Selesai..."));
    pager_->load(0);
}
