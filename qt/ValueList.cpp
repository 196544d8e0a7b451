// SPDX-License-Identifier: MIT
#include "qt/ValueList.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>

namespace {

constexpr int kTextIndent = 2;

// Cells as the classic string grid draws them: text 2 px in from the cell's left and
// top; the current cell in the selection colours while the list has no focus, and in
// its normal colours with a dotted frame while it has.
class ValueCellDelegate : public QStyledItemDelegate {
public:
    explicit ValueCellDelegate(QAbstractItemView& view) : QStyledItemDelegate(&view), view_(view) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const QRect cell = option.rect;
        const bool current = index == view_.currentIndex();
        const bool focused = view_.hasFocus();
        QColor text = option.palette.color(QPalette::Text);
        if (current && !focused) {
            painter->fillRect(cell, option.palette.color(QPalette::Highlight));
            text = option.palette.color(QPalette::HighlightedText);
        }
        painter->save();
        painter->setFont(option.font);
        painter->setPen(text);
        painter->drawText(cell.adjusted(kTextIndent, kTextIndent, 0, 0),
                          Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                          index.data(Qt::DisplayRole).toString());
        if (current && focused) {
            painter->setPen(QPen(text, 1, Qt::DotLine));
            painter->drawRect(cell.adjusted(0, 0, -1, -1));
        }
        painter->restore();
    }

private:
    const QAbstractItemView& view_;
};

// The titles row. A header view measures each title in bold for its size hint, and so
// loads the bold face of the font, a font file of its own that is never drawn with:
// the titles are drawn in the regular face, the row has a fixed height and the columns
// fixed widths. The hint here is that height and those widths.
class TitleRow : public QHeaderView {
public:
    explicit TitleRow(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override {
        return {sectionSize(logicalIndex), ValueList::kRowHeight};
    }
};

QTableWidgetItem* ReadOnlyItem(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

} // namespace

ValueList::ValueList(const QString& nameTitle, const QString& valueTitle, QWidget* parent)
    : QTableWidget(parent) {
    // Both headers are set up before the table has rows and columns, which are what
    // they measure.
    QHeaderView* titles = new TitleRow(this);
    setHorizontalHeader(titles);
    titles->setSectionResizeMode(QHeaderView::Fixed);
    titles->setSectionsClickable(false);
    titles->setSectionsMovable(false);
    titles->setHighlightSections(false);
    titles->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    titles->setFixedHeight(kRowHeight);

    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(kRowHeight);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    setColumnCount(2);
    setHorizontalHeaderLabels({nameTitle, valueTitle});
    setItemDelegate(new ValueCellDelegate(*this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setTabKeyNavigation(false);
    setDragDropMode(QAbstractItemView::NoDragDrop);
    setWordWrap(false);
    setShowGrid(false);
    setFrameShape(QFrame::NoFrame);
    setCornerButtonEnabled(false);

    SetLines({});
}

void ValueList::SetColumnWidths(int nameWidth, int valueWidth) {
    horizontalHeader()->resizeSection(kNameColumn, nameWidth);
    horizontalHeader()->resizeSection(kValueColumn, valueWidth);
}

void ValueList::SetLines(const std::vector<std::string>& lines) {
    const int keptRow = currentRow();
    setRowCount(std::max(1, static_cast<int>(lines.size())));
    for (int row = 0; row < rowCount(); ++row) {
        QString name;
        QString value;
        if (static_cast<std::size_t>(row) < lines.size()) {
            const QString line = QString::fromStdString(lines[static_cast<std::size_t>(row)]);
            const qsizetype equals = line.indexOf(u'=');
            name = equals < 0 ? line : line.left(equals);
            value = equals < 0 ? QString() : line.mid(equals + 1);
        }
        setItem(row, kNameColumn, ReadOnlyItem(name));
        setItem(row, kValueColumn, ReadOnlyItem(value));
    }
    setCurrentCell(std::clamp(keptRow, 0, rowCount() - 1), kValueColumn);
}

void ValueList::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableWidget::currentChanged(current, previous);
    // Mouse, arrow keys and Home/End may aim at the name column; the cell stays on the
    // value of that row.
    if (current.isValid() && current.column() != kValueColumn) {
        setCurrentIndex(current.siblingAtColumn(kValueColumn));
    }
}
