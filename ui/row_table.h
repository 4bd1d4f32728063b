#pragma once
// The game's windows list things in tables the player reads and picks a row
// of, never edits: one row at a time, no row numbers, the last column
// taking the room that is left.

#include <QHeaderView>
#include <QTableWidget>

namespace vh {

inline QTableWidget* rowTable(int rows, int columns, QWidget* parent) {
    auto* table = new QTableWidget(rows, columns, parent);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

}  // namespace vh
