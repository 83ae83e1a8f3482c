// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

// The "Output" and "Visual" menus of the main window. Each item does the action of its row in the
// layout's choice tables, and then the program writes the check marks of the item's group. No
// variable keeps the choice, and no mark is ever read back (docs/deliberate-ways.md).

#include "main_window/main_window.h"
#include "main_window/main_window_layout.h"

namespace whirlomat {

namespace {

// The group's marks in the order given: `checked` on, the others off. The layout table holds every
// order to its group's items.
template <std::size_t M>
void writeMarks(const std::vector<QAction*>& items, std::size_t checked,
                const layout::MarkOrder<M>& order) {
    for (std::size_t i : order)
        items[i]->setChecked(i == checked);
}

}  // namespace

void MainWindow::connectMenus() {
    // Each table row and its item, with the handler that takes the row. Qt toggles a checkable
    // item as part of the click; the program's own writes after the action set the group right,
    // so the item clicked stays checked even when it already was.
    const auto connectChoices = [this](const auto& items, const auto& choices, auto handler) {
        for (std::size_t i = 0; i < items.size(); ++i)
            connect(items[i], &QAction::triggered, this, [this, handler, &items, i, &choices] {
                handler(*this, choices[i]);
                writeMarks(items, i, choices[i].marksWritten);
            });
    };
    connectChoices(
        controls_.cellCountItems, layout::kCellCountChoices,
        [](MainWindow& w, const layout::CellCountChoice& row) { w.showCells(row.shown); });
    connectChoices(
        controls_.schemeItems, layout::kSchemeChoices,
        [](MainWindow& w, const layout::SchemeChoice& row) { w.applyScheme(row.scheme); });
    connectChoices(controls_.gridItems, layout::kGridChoices,
                   [](MainWindow& w, const layout::ShowHideChoice& row) { w.showGrid(row.shows); });
    connectChoices(
        controls_.controlsPanelItems, layout::kControlsPanelChoices,
        [](MainWindow& w, const layout::ShowHideChoice& row) { w.showControlsPanel(row.shows); });
}

void MainWindow::writeLoadStepMarks() {
    const auto write = [](const auto& items, const auto& marks) {
        writeMarks(items, marks.checked, marks.order);
    };
    write(controls_.schemeItems, layout::kLoadStepSchemeMarks);
    write(controls_.controlsPanelItems, layout::kLoadStepControlsPanelMarks);
    write(controls_.cellCountItems, layout::kLoadStepCellCountMarks);
    write(controls_.gridItems, layout::kLoadStepGridMarks);
}

// Output: how many cells are on screen; the engine goes on writing all of them.
void MainWindow::showCells(const std::array<bool, kCellCount>& shown) {
    for (std::size_t i = 0; i < shown.size(); ++i)
        controls_.digitCells[i]->setVisible(shown[i]);
}

// Visual: colour scheme, grid, controls panel.
void MainWindow::applyScheme(const ColourScheme& scheme) {
    controls_.digitPanel->setBackgroundColour(scheme.ground);
    for (CaptionLabel* cell : controls_.digitCells) {
        cell->setBackgroundColour(scheme.cell);
        cell->setTextColour(scheme.digit);
    }
}

void MainWindow::showGrid(bool shown) {
    controls_.grid->setVisible(shown);
}

void MainWindow::showControlsPanel(bool shown) {
    controls_.controlsPanel->setVisible(shown);
}

}  // namespace whirlomat
