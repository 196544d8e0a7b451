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
    // UTF-8 lines.
    void SetLines(const std::vector<std::string>& lines);
    const std::vector<std::string>& Lines() const { return lines_; }
    // The lines as the clipboard takes them, each followed by CR LF; empty when none.
    std::string Text() const;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    std::vector<std::string> lines_;
};
