// Goal: the list grid shared by every browser and picker looks and behaves
// the same everywhere: Windows colour numbers become the right colours,
// every n-th row is striped, a title click sorts and a second click
// reverses, typed characters land in the search box, Ctrl+Delete is
// swallowed, and the SQL it builds from typed text and title clicks cannot
// be bent: quotes, backslashes and non-ASCII text find exactly their rows.
// Method: a small table on the private server, the grid driven headless
// with synthetic key and mouse events.
#include "platform/grid/DataGrid.h"

#include "core/DataModule.h"
#include "core/WuxosoftVAR.h"
#include "tests/support/TestDb.h"

#include <QHeaderView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using zgrid::DataGrid;
using zgrid::GridLook;
using zgrid::LikeMatch;

// Runs the grid against six known rows on a real server, and checks the SQL text helpers on their
// own beside it. A grid test fills the WHERE, ORDER and LIMIT macros of the query, opens it, acts
// on the grid, then reads the rows back from the query, so both the SQL and the order of the
// result are checked. Macros take effect at the next open, which is why they are set before it.
// The table is made once and shared, so no test may change its rows. This function hands the
// quoting of typed text to the connection that will run the statement.
QString quote(const QString& v) { return dm_qln1->MyCon2.quote(v); }

class Grid : public ::testing::Test {
protected:
    // Runs once before the first Grid test, not before each one.
    static void SetUpTestSuite()
    {
        auto& db = ztest::testDb();
        db.exec(QStringLiteral("CREATE TABLE %1.grid_rows (kode VARCHAR(20) PRIMARY KEY, nama VARCHAR(100), "
                               "saldo DECIMAL(20,2))").arg(DbName));
        // The rows go in out of code order, so a sorted list can't come from insertion order. The
        // compiler turns the four backslashes into two and the server's string literal turns those
        // into one: the stored name is a\b.
        db.exec(QStringLiteral(
            "INSERT INTO %1.grid_rows VALUES ('003', 'Budi', 1500.5), ('001', 'O''Brien', 20), "
            "('002', 'a\\\\b', 300), ('010', 'Ñandú Café', 4), ('004', '50% off', 1234567.89), "
            "('005', 'Abdul', 0)").arg(DbName));
    }

    // Each test gets a fresh query and grid, so macros, sort order and look do not carry over. The
    // query is left closed for the test to open.
    void SetUp() override
    {
        query = std::make_unique<zdb::SqlQuery>(&dm_qln1->MyCon2,
                                                QStringLiteral("SELECT kode, nama, saldo FROM %1.grid_rows &WHERE &ORDER &LIMIT").arg(DbName));
        grid = std::make_unique<DataGrid>();
        // The grid is the parent and deletes the box, so the fixture keeps only a plain pointer.
        box = new QLineEdit(grid.get());
        grid->setQuery(query.get());
        grid->setColumns({{"kode", "Kode"}, {"nama", "Nama"}, {"saldo", "Saldo", zgrid::CellFormat::Amount}});
    }

    // Reads the codes from the query in its present row order, so the result shows the sort as
    // well as the choice of rows.
    QStringList codes() const
    {
        QStringList out;
        for (int r = 0; r < query->rowCount(); ++r)
            out << query->value(r, 0).toString();
        return out;
    }

    // Opens the query with a condition built from the typed text. The fixed order by code lets
    // callers compare whole lists. A refused statement is reported with the server's text, but the
    // test goes on.
    QStringList matching(const QString& column, const QString& text, LikeMatch match)
    {
        query->setMacro("WHERE", "WHERE " + zgrid::likeCondition(column, text, match, quote));
        query->setMacro("ORDER", "ORDER BY kode");
        EXPECT_TRUE(query->open()) << query->errorText().toStdString();
        return codes();
    }

    // Declared before the grid so that it is destroyed after it: the grid was given a plain
    // pointer to this query.
    std::unique_ptr<zdb::SqlQuery> query;
    std::unique_ptr<DataGrid> grid;
    QLineEdit* box = nullptr;
};

TEST(GridLookColours, WindowsColourNumbersAreBgrDecimals)
{
    // A colour that none of the valid cases gives, so a fallback can't pass for a converted
    // number.
    const QColor fallback(1, 2, 3);
    struct Case { const char* text; QColor expected; };
    // Red is the lowest byte and blue the highest: 15780518 is 0xF0CAA6, which gives red A6, green
    // CA, blue F0.
    const Case cases[] = {
        {"255", QColor(255, 0, 0)},             // 0x0000FF: red
        {"16711680", QColor(0, 0, 255)},        // 0xFF0000: blue
        {"15780518", QColor(0xA6, 0xCA, 0xF0)}, // 0xF0CAA6
        {"32768", QColor(0, 128, 0)},
        {" 0 ", QColor(0, 0, 0)},
        {"clRed", fallback},
        {"-16777201", fallback},                // a system colour
        {"", fallback},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GridLook::fromWindowsColor(c.text, fallback), c.expected) << c.text;
}

TEST(GridSqlText, TitleClickOrdersAlternateAndRejectOddNames)
{
    struct Case { const char* current; const char* field; const char* next; };
    // The same field switches between plain and DESC, and another field starts plain. With
    // kode_perk as the current order, comparing only the beginning of the name would take it for
    // kode.
    const Case cases[] = {
        {"", "kode", "kode"},
        {"kode", "kode", "kode DESC"},
        {"kode DESC", "kode", "kode"},
        {"nama", "kode", "kode"},
        {"kode_perk", "kode", "kode"},   // a longer field is another field
        {"id DESC", "nama", "nama"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zgrid::nextOrder(c.current, c.field), c.next) << c.current << " + " << c.field;

    EXPECT_EQ(zgrid::orderByClause("kode DESC"), "ORDER BY kode DESC");
    // A table prefix with a dot is accepted as a name.
    EXPECT_EQ(zgrid::orderByClause("nasabah.nama"), "ORDER BY nasabah.nama");
    EXPECT_EQ(zgrid::orderByClause(""), "");
    // A refused name gives no clause at all, so the list comes unsorted and the statement stays
    // valid.
    EXPECT_EQ(zgrid::orderByClause("kode;DROP TABLE x"), "");
    EXPECT_EQ(zgrid::orderByClause("(SELECT 1)"), "");

    EXPECT_EQ(zgrid::limitClause(25), "LIMIT 0, 25");
    // The arguments are count, then offset; the SQL has them the other way round.
    EXPECT_EQ(zgrid::limitClause(25, 50), "LIMIT 50, 25");
    EXPECT_EQ(zgrid::rowLimit("40"), 40);
    // Zero, negative numbers and text with anything after the digits all give the caller's
    // default.
    for (const char* bad : {"", "0", "-5", "25; DROP TABLE x", "abc"})
        EXPECT_EQ(zgrid::rowLimit(bad, 25), 25) << bad;
}

TEST_F(Grid, TypedTextFindsExactlyItsRowsWhateverItHolds)
{
    EXPECT_EQ(matching("nama", "O'Brien", LikeMatch::Prefix), QStringList{"001"});
    // A backslash is special twice, in the SQL string literal and again in the LIKE pattern, so it
    // has to be escaped for both.
    EXPECT_EQ(matching("nama", "a\\b", LikeMatch::Contains), QStringList{"002"});
    EXPECT_EQ(matching("nama", "\\", LikeMatch::Contains), QStringList{"002"});
    EXPECT_EQ(matching("nama", "Ñandú", LikeMatch::Prefix), QStringList{"010"});
    // Lower-case text finds the capitalised Café: the match ignores case.
    EXPECT_EQ(matching("nama", "café", LikeMatch::Contains), QStringList{"010"});
    // The list stands in parentheses because the macro would otherwise split it at its commas.
    EXPECT_EQ(matching("kode", "00", LikeMatch::Prefix), (QStringList{"001", "002", "003", "004", "005"}));
    EXPECT_EQ(matching("nama", "bd", LikeMatch::Contains), QStringList{"005"});
    EXPECT_TRUE(matching("nama", "bd", LikeMatch::Prefix).isEmpty());
    // Wildcards typed on purpose match anything; as literal text only themselves.
    EXPECT_EQ(matching("nama", "_", LikeMatch::Contains).size(), 6);
    EXPECT_EQ(matching("nama", "0%", LikeMatch::ContainsLiteral), QStringList{"004"});
    // No name holds an underscore, so any row found here would mean it still acted as a wildcard.
    EXPECT_TRUE(matching("nama", "_", LikeMatch::ContainsLiteral).isEmpty());
    EXPECT_TRUE(matching("nama", "%", LikeMatch::Contains).size() == 6);
    EXPECT_EQ(matching("nama", "a\\b", LikeMatch::ContainsLiteral), QStringList{"002"});
    // Hostile text is only text: it matches nothing and changes nothing.
    EXPECT_TRUE(matching("nama", "x' OR '1'='1", LikeMatch::Contains).isEmpty());
    EXPECT_TRUE(matching("nama", "x'; DELETE FROM grid_rows; -- ", LikeMatch::Contains).isEmpty());
    // The backslash comes first on purpose. If only the quote were doubled, the backslash would
    // escape the first of the pair and the second would end the string.
    EXPECT_TRUE(matching("nama", "\\'; DELETE FROM grid_rows; #", LikeMatch::Contains).isEmpty());
    // Counted over the test's own database handle, after all the searches above.
    EXPECT_EQ(ztest::testDb().value(QStringLiteral("SELECT COUNT(*) FROM %1.grid_rows").arg(DbName)), "6");
}

TEST_F(Grid, EveryNthRowIsStripedAndSelectionHasItsColours)
{
    GridLook look;
    look.stripeRows = 3;
    look.oddBackground = QColor(10, 20, 30);
    look.oddFont = QColor(40, 50, 60);
    look.selectedBackground = QColor(70, 80, 90);
    look.selectedFont = QColor(100, 110, 120);
    grid->setLook(look);
    query->setMacro("ORDER", "ORDER BY kode");
    ASSERT_TRUE(query->open());
    auto* m = grid->queryModel();
    for (int row = 0; row < m->rowCount(); ++row) {
        const bool striped = (row + 1) % 3 == 0;  // record numbers 3 and 6
        // A plain row answers with an invalid value, which leaves the view to use its ordinary
        // colours.
        EXPECT_EQ(m->data(m->index(row, 1), Qt::BackgroundRole).isValid(), striped) << row;
        if (striped) {
            EXPECT_EQ(m->data(m->index(row, 1), Qt::BackgroundRole).value<QColor>(), look.oddBackground);
            EXPECT_EQ(m->data(m->index(row, 1), Qt::ForegroundRole).value<QColor>(), look.oddFont);
        }
    }
    // Qt takes the Inactive group when the window loses the focus, so both must be set for the
    // selection to look the same.
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        EXPECT_EQ(grid->palette().color(group, QPalette::Highlight), look.selectedBackground);
        EXPECT_EQ(grid->palette().color(group, QPalette::HighlightedText), look.selectedFont);
    }
    EXPECT_EQ(grid->horizontalHeader()->viewport()->cursor().shape(), Qt::PointingHandCursor);
    // Amounts are shown with thousands separators, read exactly.
    EXPECT_EQ(m->displayText(3, 2), "1,234,567.89");
}

TEST_F(Grid, TitleClickSortsOnTheServerAndTheSecondClickReverses)
{
    grid->setSortMode(DataGrid::SortMode::ServerOrder);
    ASSERT_TRUE(query->open());
    QStringList orders;
    QObject::connect(grid.get(), &DataGrid::titleClicked, [&](int, const QString& order) { orders << order; });
    // Five pixels inside the left edge of the second title. Clicks go to the header's viewport,
    // since that is the widget that receives the mouse in a scroll area.
    const QPoint nameTitle(grid->horizontalHeader()->sectionViewportPosition(1) + 5, 5);

    QTest::mouseClick(grid->horizontalHeader()->viewport(), Qt::LeftButton, {}, nameTitle);
    EXPECT_EQ(query->macro("ORDER"), "ORDER BY nama");
    // The digit sorts before the letters.
    EXPECT_EQ(query->value(0, 1).toString(), "50% off");
    EXPECT_TRUE(grid->queryModel()->titleBold(1));

    QTest::mouseClick(grid->horizontalHeader()->viewport(), Qt::LeftButton, {}, nameTitle);
    EXPECT_EQ(query->macro("ORDER"), "ORDER BY nama DESC");
    // The server sorts Ñ with N, so O'Brien comes last going up and first going down. Sorting by
    // character code would put Ñandú first here.
    EXPECT_EQ(query->value(0, 1).toString(), "O'Brien");

    // The third click on one title is plain order again; clickTitle takes the same route as the
    // mouse.
    grid->clickTitle(1);
    EXPECT_EQ(query->macro("ORDER"), "ORDER BY nama");
    // Another title starts in ascending order, and the bold title moves with it.
    grid->clickTitle(0);
    EXPECT_EQ(query->macro("ORDER"), "ORDER BY kode");
    EXPECT_EQ(codes().first(), "001");
    EXPECT_FALSE(grid->queryModel()->titleBold(1));
    EXPECT_TRUE(grid->queryModel()->titleBold(0));
    // The signal carries the bare order, without ORDER BY.
    EXPECT_EQ(orders, (QStringList{"nama", "nama DESC", "nama", "kode"}));
}

TEST_F(Grid, InMemorySortComparesAmountsAsNumbers)
{
    grid->setSortMode(DataGrid::SortMode::InMemory);
    ASSERT_TRUE(query->open());
    grid->clickTitle(2);
    // Balances of 0, 4, 20, 300, 1500.50 and 1234567.89. Compared as text, 1234567.89 would come
    // before 20. The codes are read from the query, so the sort moves the query's own rows, not
    // just the view.
    EXPECT_EQ(codes(), (QStringList{"005", "010", "001", "002", "003", "004"}));
    grid->clickTitle(2);
    EXPECT_EQ(codes(), (QStringList{"004", "003", "002", "001", "010", "005"}));
}

TEST_F(Grid, AFailedSortPutsTheListBack)
{
    grid->setSortMode(DataGrid::SortMode::ServerOrder);
    // The second column names a field the table does not have, so ordering by it is refused by the
    // server.
    grid->setColumns({{"kode", "Kode"}, {"missing_column", "Nope"}});
    ASSERT_TRUE(query->open());
    QString failure;
    QObject::connect(grid.get(), &DataGrid::queryFailed, [&](const QString& m) { failure = m; });
    grid->clickTitle(1);
    EXPECT_FALSE(failure.isEmpty());
    // The failure is reported, yet the query is open again with all its rows, and the order text
    // is the empty one from before the click.
    EXPECT_TRUE(query->isActive());
    EXPECT_EQ(query->rowCount(), 6);
    EXPECT_EQ(grid->orderText(), "");
}

TEST_F(Grid, TypedCharactersGoToTheSearchBox)
{
    ASSERT_TRUE(query->open());
    grid->show();
    // Replace: the search text becomes the character typed.
    grid->setSearchBox(box, DataGrid::Typing::Replace);
    box->setText("old");
    QTest::keyClick(grid.get(), Qt::Key_B, Qt::NoModifier);
    EXPECT_EQ(box->text(), "b");
    // The cursor stands after the character, so typing on in the box continues the word.
    EXPECT_EQ(box->cursorPosition(), 1);

    // Append: letters, digits, blanks and the extra characters are added;
    // Backspace takes the last one off; anything else stays with the grid.
    grid->setSearchBox(box, DataGrid::Typing::Append, "-.");
    box->setText("01");
    // The hyphen and the full stop pass only because they were given as extra characters; the
    // blank needs no such listing.
    QTest::keyClicks(grid.get(), "2-a. 9");
    EXPECT_EQ(box->text(), "012-a. 9");
    QTest::keyClick(grid.get(), Qt::Key_Backspace);
    EXPECT_EQ(box->text(), "012-a. ");
    // A slash is not among the extras, so the text stays as it was.
    QTest::keyClick(grid.get(), Qt::Key_Slash);
    EXPECT_EQ(box->text(), "012-a. ");

    // A disabled search box takes nothing.
    box->setEnabled(false);
    QTest::keyClick(grid.get(), Qt::Key_X);
    EXPECT_EQ(box->text(), "012-a. ");
}

TEST_F(Grid, CtrlDeleteIsSwallowedAndArrowsInTheSearchBoxMoveTheList)
{
    query->setMacro("ORDER", "ORDER BY kode");
    ASSERT_TRUE(query->open());
    grid->setSearchBox(box, DataGrid::Typing::Replace);
    grid->show();

    // Built by hand and sent directly, because the accepted flag has to be read from this very
    // event afterwards.
    QKeyEvent ctrlDelete(QEvent::KeyPress, Qt::Key_Delete, Qt::ControlModifier);
    QApplication::sendEvent(grid.get(), &ctrlDelete);
    // An accepted key event is not passed on to the parent widget.
    EXPECT_TRUE(ctrlDelete.isAccepted());
    EXPECT_EQ(query->rowCount(), 6);

    int moves = 0;
    QObject::connect(grid.get(), &DataGrid::movedFromSearchBox, [&] { ++moves; });
    EXPECT_EQ(grid->currentRow(), 0);
    QTest::keyClick(box, Qt::Key_Down);
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(grid->currentRow(), 2);
    // Record numbers count from 0 here, so the third row, 003, is number 2.
    EXPECT_EQ(query->recNo(), 2);
    EXPECT_EQ(query->text("kode"), "003");
    QTest::keyClick(box, Qt::Key_Up);
    EXPECT_EQ(query->text("kode"), "002");
    QTest::keyClick(box, Qt::Key_Up);
    QTest::keyClick(box, Qt::Key_Up);  // stays on the first row
    EXPECT_EQ(query->text("kode"), "001");
    // Two Down and three Up: the last Up counts as well, though the row did not change.
    EXPECT_EQ(moves, 5);
}

TEST_F(Grid, RowCapComesThroughTheLimitMacro)
{
    query->setMacro("ORDER", "ORDER BY kode");
    // The typed 4 becomes LIMIT 0, 4.
    query->setMacro("LIMIT", zgrid::limitClause(zgrid::rowLimit("4")));
    ASSERT_TRUE(query->open());
    EXPECT_EQ(grid->queryModel()->rowCount(), 4);
    // The second page skips four rows and finds the remaining two. Without the fixed ORDER the
    // server could return rows in any order, and pages could overlap.
    query->setMacro("LIMIT", zgrid::limitClause(4, 4));
    ASSERT_TRUE(query->open());
    EXPECT_EQ(codes(), (QStringList{"005", "010"}));
}

TEST_F(Grid, MultiSelectKeepsTheChoiceInListOrder)
{
    grid->setMultiSelect(true);
    query->setMacro("ORDER", "ORDER BY kode");
    ASSERT_TRUE(query->open());
    // After opening, no row counts as chosen until one is selected.
    EXPECT_TRUE(grid->selectedRows().isEmpty());
    grid->setCurrentRow(3);
    grid->selectCurrentRowIfNone();
    EXPECT_EQ(grid->selectedRows(), QList<int>{3});
    // Select adds to the choice without clearing it, and Rows widens the one cell to its whole
    // row. Row 1 is added after row 3 but must be listed before it.
    grid->selectionModel()->select(grid->queryModel()->index(1, 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    EXPECT_EQ(grid->selectedRows(), (QList<int>{1, 3}));
    grid->selectCurrentRowIfNone();  // a selection exists: nothing added
    EXPECT_EQ(grid->selectedRows(), (QList<int>{1, 3}));
}

}  // namespace
