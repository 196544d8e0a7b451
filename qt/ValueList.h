// SPDX-License-Identifier: MIT
#pragma once

#include <QTableWidget>
#include <string>
#include <vector>

// A read-only two-column list of "name=value" lines: the text before the first "=" in
// the first column, the rest in the second. The current cell always stays in the value
// column; nothing can be edited, added, deleted or resized. With no lines it shows one
// empty row.
class ValueList : public QTableWidget {
    Q_OBJECT

public:
    static constexpr int kNameColumn = 0;
    static constexpr int kValueColumn = 1;
    static constexpr int kRowHeight = 18;

    ValueList(const QString& nameTitle, const QString& valueTitle, QWidget* parent);

    void SetColumnWidths(int nameWidth, int valueWidth);
    // Shows UTF-8 lines; it keeps no copy of them.
    void SetLines(const std::vector<std::string>& lines);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
};
