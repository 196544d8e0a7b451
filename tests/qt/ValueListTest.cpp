// SPDX-License-Identifier: MIT
#include "ProgramFixture.h"

#include <QApplication>
#include <QHeaderView>

namespace {

// Checks a two-column list of names and values inside the program that the fixture sets up: its
// look, how it splits lines into cells, and how it answers mouse and keys. The tests fill it
// through SetLines(), send it synthetic events and read the result back through Cell(). Cell()
// gives an empty string where the table has no item, so a missing item and an empty text count as
// the same.
QString Cell(const QTableWidget& list, int row, int column) {
    const QTableWidgetItem* item = list.item(row, column);
    return item == nullptr ? QString() : item->text();
}

} // namespace

using StatisticsList = ProgramFixture;

TEST_F(StatisticsList, HasItsTitlesColumnsAndRows) {
    const ValueList& list = controls.statisticsList;
    EXPECT_EQ(list.model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Показатель"));
    EXPECT_EQ(list.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Значение"));
    EXPECT_EQ(list.columnWidth(0), 200);
    EXPECT_EQ(list.columnWidth(1), 107);
    EXPECT_EQ(list.horizontalHeader()->height(), 18);
    EXPECT_EQ(list.rowHeight(0), 18);
    EXPECT_EQ(list.horizontalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    EXPECT_EQ(list.horizontalHeader()->sectionResizeMode(1), QHeaderView::Fixed);
    EXPECT_FALSE(list.showGrid());
    EXPECT_EQ(list.frameShape(), QFrame::NoFrame);
    EXPECT_FALSE(list.verticalHeader()->isVisible());
    EXPECT_EQ(list.palette().color(QPalette::Base), QColor(Qt::black));
    EXPECT_EQ(list.palette().color(QPalette::Text), QColor(Qt::white));
}

TEST_F(StatisticsList, SplitsLinesAtTheFirstEqualsSign) {
    ValueList& list = controls.statisticsList;
    // The second line has two equals signs and must split into "a" and "b=c"; the third has none,
    // so all of it is the name and the value stays empty.
    list.SetLines({"Кастов моба=1", "a=b=c", "без значения"});
    ASSERT_EQ(list.rowCount(), 3);
    EXPECT_EQ(Cell(list, 0, 0), QStringLiteral("Кастов моба"));
    EXPECT_EQ(Cell(list, 0, 1), QStringLiteral("1"));
    EXPECT_EQ(Cell(list, 1, 0), QStringLiteral("a"));
    EXPECT_EQ(Cell(list, 1, 1), QStringLiteral("b=c"));
    EXPECT_EQ(Cell(list, 2, 0), QStringLiteral("без значения"));
    EXPECT_EQ(Cell(list, 2, 1), QString());

    // Clearing comes after a filled list, so this also shows that the old rows go.
    list.SetLines({});
    EXPECT_EQ(list.rowCount(), 1) << "one empty row when there are no lines";
    EXPECT_EQ(Cell(list, 0, 0), QString());
}

TEST_F(StatisticsList, KeepsTheCurrentCellInTheValueColumn) {
    ValueList& list = controls.statisticsList;
    list.SetLines({"a=1", "b=2", "c=3"});
    list.setFocus();
    EXPECT_EQ(list.currentColumn(), 1);

    // visualRect() answers in viewport coordinates, so the click is sent to the viewport and not
    // to the list itself.
    const QRect nameCell = list.visualRect(list.model()->index(2, 0));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, nameCell.center());
    EXPECT_EQ(list.currentRow(), 2) << "the click picks the row";
    EXPECT_EQ(list.currentColumn(), 1) << "but the cell stays in the value column";

    // Left would normally move to the name column; Up must still change the row, here from 2 to 1.
    QTest::keyClick(&list, Qt::Key_Left);
    EXPECT_EQ(list.currentColumn(), 1);
    QTest::keyClick(&list, Qt::Key_Up);
    EXPECT_EQ(list.currentRow(), 1);
    EXPECT_EQ(list.currentColumn(), 1);
}

TEST_F(StatisticsList, CannotBeEdited) {
    ValueList& list = controls.statisticsList;
    list.SetLines({"a=1"});
    const QRect valueCell = list.visualRect(list.model()->index(0, 1));
    // Double click, F2 and plain typing are the usual ways to open a cell editor, and Return the
    // usual way to commit one. The stored text must come through all of them.
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, valueCell.center());
    list.setFocus();
    QTest::keyClick(&list, Qt::Key_F2);
    QTest::keyClicks(&list, QStringLiteral("9"));
    QTest::keyClick(&list, Qt::Key_Return);
    EXPECT_EQ(Cell(list, 0, 1), QStringLiteral("1"));
    EXPECT_EQ(list.rowCount(), 1);
}

TEST_F(StatisticsList, TabLeavesIt) {
    ValueList& list = controls.statisticsList;
    program.Main().activateWindow();
    // Focus can be checked only while the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&program.Main()));
    list.setFocus();
    // A Qt table by default uses Tab to walk its cells; here it must hand the focus on to the
    // reset button.
    QTest::keyClick(&list, Qt::Key_Tab);
    EXPECT_TRUE(controls.resetButton.hasFocus());
}
