/*
 * Edits the amounts of a cost note in a grid and keeps them in rows_ until they are saved.
 * MyQTransNDKOpen reads the table the opener has named in NdkSourceTable and fills rows_ and the
 * grid in step, so a grid row number is also an index into rows_. A typed amount goes into rows_
 * first; the cell is then redrawn from there and the total recomputed. filling_ marks the code's
 * own cell writes so that they are not taken for typing. Saving writes the rows back in one
 * transaction and sets Tag 2 before the form closes.
 */
#include "loan/TransNDK.h"
#include "loan/BackOfficeSupport.h"

#include "core/AmountInput.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "platform/db/SqlQuery.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Grid column indexes; they must match the order of the header labels set in the constructor.
constexpr int kKeterangan = 0;
constexpr int kJumlah = 1;

}  // namespace

Tfr_TransNDK::Tfr_TransNDK(QWidget* parent)
    : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_TransNDK"));
    setWindowTitle(QStringLiteral("Entry Transaksi NDK"));
    // The line edits are display only: jml_potongan shows a figure computed from rows_ and is not
    // read back.
    auto edit = [this](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setReadOnly(true);
        return e;
    };
    no_rek_ndk = edit("no_rek_ndk");
    nm_nasabah_ndk = edit("nm_nasabah_ndk");
    jml_potongan = edit("jml_potongan");
    jml_potongan->setAlignment(Qt::AlignRight);
    DBGrid1 = new QTableWidget(0, 2, this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("Keterangan"), QStringLiteral("Jumlah")});
    DBGrid1->horizontalHeader()->setSectionResizeMode(kKeterangan, QHeaderView::Stretch);
    DBGrid1->setColumnWidth(kJumlah, 140);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    bt_save = new QPushButton(QStringLiteral("Simpan"), this);
    bt_save->setObjectName(QStringLiteral("bt_save"));
    bt_cancel = new QPushButton(QStringLiteral("Batal"), this);
    bt_cancel->setObjectName(QStringLiteral("bt_cancel"));

    auto* header = new QHBoxLayout;
    header->addWidget(new QLabel(QStringLiteral("No. Rekening"), this));
    header->addWidget(no_rek_ndk);
    header->addWidget(nm_nasabah_ndk, 1);
    auto* footer = new QHBoxLayout;
    footer->addWidget(bt_save);
    footer->addWidget(bt_cancel);
    footer->addStretch(1);
    footer->addWidget(new QLabel(QStringLiteral("Jumlah"), this));
    footer->addWidget(jml_potongan);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(footer);
    resize(560, 420);

    // itemChanged also fires when code sets an item or its text, so such writes must run with
    // filling_ set, or jumlahTyped would read them as input.
    connect(DBGrid1, &QTableWidget::itemChanged, this, &Tfr_TransNDK::jumlahTyped);
    connect(DBGrid1, &QTableWidget::currentCellChanged, this,
            [this](int row, int, int previousRow, int) { MyQTransNDKAfterScroll(row, previousRow); });
    connect(bt_save, &QPushButton::clicked, this, &Tfr_TransNDK::bt_saveClick);
    connect(bt_cancel, &QPushButton::clicked, this, &Tfr_TransNDK::bt_cancelClick);
    FormCreate();
}

bool Tfr_TransNDK::MyQTransNDKOpen()
{
    zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                          + QStringLiteral("SELECT `ndk_id`, `kode_group_ndk`, `keterangan`, `no_urut`, `jumlah`, "
                                                           "`jml_rec`, `is_group` FROM %1 ORDER BY kode_group_ndk, is_group DESC, "
                                                           "no_urut")
                                                .arg(NdkSourceTable));
    // A failed read returns before rows_ is cleared, so the previous note and its grid stay as
    // they were.
    if (!q.open()) {
        ShowMsg(2, q.errorText());
        return false;
    }
    rows_.clear();
    for (q.first(); !q.eof(); q.next()) {
        loan::rules::CostNoteRow r;
        r.ndk_id = q.integer(QStringLiteral("ndk_id"));
        r.kode_group_ndk = q.text(QStringLiteral("kode_group_ndk"));
        r.keterangan = q.text(QStringLiteral("keterangan"));
        r.no_urut = q.integer(QStringLiteral("no_urut"));
        r.jumlah = q.amount(QStringLiteral("jumlah"));
        r.jml_rec = q.integer(QStringLiteral("jml_rec"));
        r.is_group = q.integer(QStringLiteral("is_group"));
        rows_.push_back(r);
    }
    // setItem and setText below would otherwise reach jumlahTyped while the grid is half built.
    filling_ = true;
    DBGrid1->setRowCount(int(rows_.size()));
    for (int i = 0; i < int(rows_.size()); ++i) {
        auto* name = new QTableWidgetItem(rows_[i].keterangan);
        name->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        if (rows_[i].is_group == 1) {
            QFont bold = name->font();
            bold.setBold(true);
            name->setFont(bold);
        }
        DBGrid1->setItem(i, kKeterangan, name);
        auto* amount = new QTableWidgetItem;
        amount->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // A group with items is their sum: it cannot be typed into.
        amount->setFlags(loan::rules::CostNoteRowCounts(rows_[i]) ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable
                                                                  : Qt::ItemIsEnabled);
        DBGrid1->setItem(i, kJumlah, amount);
        showRow(i);
    }
    filling_ = false;
    MyQTransNDKAfterPost();
    return true;
}

// Redraws one amount from rows_, the cell's item being already in place. The earlier value of
// filling_ is put back rather than false, because MyQTransNDKOpen calls this inside its own
// filling loop and must stay guarded until that loop ends.
void Tfr_TransNDK::showRow(int row)
{
    const bool was = filling_;
    filling_ = true;
    DBGrid1->item(row, kJumlah)->setText(rows_[row].jumlah.toDisplay(2));
    filling_ = was;
}

void Tfr_TransNDK::jumlahTyped(QTableWidgetItem* item)
{
    if (filling_ || item->column() != kJumlah)
        return;
    const int row = item->row();
    if (!loan::rules::CostNoteRowCounts(rows_[row])) {
        ShowMsg(2, QStringLiteral("Maaf, record ini tidak dapat diedit, sudah ada item dibawahnya...!"));
        showRow(row);
        return;
    }
    // An emptied or blank cell counts as 0, so clearing an amount is a valid entry and not a
    // refusal.
    const AmountReading typed = ReadAmountAsTyped(QStringLiteral("Jumlah"), item->text().trimmed().isEmpty()
                                                                                ? QStringLiteral("0")
                                                                                : item->text());
    if (!typed.ok()) {
        ShowMsg(2, typed.refusal);
        showRow(row);
        return;
    }
    // rows_ changes only after the text has been read successfully; a refused entry is overwritten
    // by the old amount. Redrawing also brings what was typed into the two-decimal display form.
    rows_[row].jumlah = typed.amount;
    showRow(row);
    MyQTransNDKAfterPost();
}

void Tfr_TransNDK::MyQTransNDKAfterPost()
{
    jml_potongan->setText(loan::rules::CostNoteTotal(rows_).toDisplay(2));
}

// Skips rows that cannot be typed into. With such groups at rows 0 and 3, going down from 2 to 3
// lands on 4, and going up from 4 to 3 lands on 2. Row -1 means no current cell, as when
// bt_saveClick clears it, and is ignored.
void Tfr_TransNDK::MyQTransNDKAfterScroll(int row, int previousRow)
{
    if (row < 0 || row >= int(rows_.size()) || loan::rules::CostNoteRowCounts(rows_[row]))
        return;
    // Onwards in the direction the cursor came from; at either end it stays.
    const int step = row < previousRow ? -1 : 1;
    for (int r = row + step; r >= 0 && r < int(rows_.size()); r += step)
        if (loan::rules::CostNoteRowCounts(rows_[r])) {
            // This raises currentCellChanged again and re-enters this method, which returns at
            // once because the new row does accept an amount.
            DBGrid1->setCurrentCell(r, kJumlah);
            return;
        }
}

void Tfr_TransNDK::keyPressEvent(QKeyEvent* e)
{
    // Enter moves to the next row's amount; Esc closes without confirming
    // (an open cell editor takes Esc itself and only cancels its typing).
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // With no current cell currentRow() is -1, so Enter starts at row 0; on the last row it
        // does nothing. The return keeps Enter from the base class's own handling.
        const int next = DBGrid1->currentRow() + 1;
        if (next < DBGrid1->rowCount())
            DBGrid1->setCurrentCell(next, kJumlah);
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    Tfr_template::keyPressEvent(e);
}

void Tfr_TransNDK::bt_saveClick()
{
    // A cell still being typed in is taken first, as leaving it would.
    DBGrid1->setCurrentIndex(QModelIndex());
    // The amounts reach the working copy together or not at all.
    const QString refusal = loan::InOneTransaction([&](zdb::SqlConnection& c) -> QString {
        // Rows that are the sum of their items are passed over, so their stored jumlah is not
        // updated here. The others are written whether or not they changed.
        for (const loan::rules::CostNoteRow& r : rows_) {
            if (!loan::rules::CostNoteRowCounts(r))
                continue;
            // A returned text is the failure reason; the empty string at the end of the lambda
            // means success.
            if (!c.run(StatementPrefix()
                       + QStringLiteral("UPDATE %1 SET jumlah=%2 WHERE ndk_id=%3 AND kode_group_ndk=%4 AND is_group=%5")
                             .arg(NdkSourceTable, r.jumlah.toSql(2), QString::number(r.ndk_id), c.quote(r.kode_group_ndk),
                                  QString::number(r.is_group))))
                return c.lastError().text();
        }
        return QString();
    });
    // On failure the form stays open with rows_ untouched, so the user can press save again
    // without retyping.
    if (!refusal.isEmpty()) {
        ShowMsg(2, refusal);
        return;
    }
    // Set before accept(), since the opener looks at the tag once the form has closed.
    setTag(2);
    accept();
}
