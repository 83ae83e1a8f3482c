// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

// The "Output" and "Visual" menus of the main window. Each item first does its action, then
// writes the check marks of its own group in a fixed order. No variable keeps the choice.

#include "main_window/colour_schemes.h"
#include "main_window/main_window.h"

using namespace whirlomat;

void MainWindow::connectMenus() {
    const std::pair<QAction*, void (MainWindow::*)()> handlers[] = {
        {c_.fiveCellsItem, &MainWindow::mnufive_Click},
        {c_.fourCellsItem, &MainWindow::mnuFour_Click},
        {c_.threeCellsItem, &MainWindow::mnuThree_Click},
        {c_.twoCellsItem, &MainWindow::mnuTwo_Click},
        {c_.oneCellItem, &MainWindow::mnuOne_Click},
        {c_.normalItem, &MainWindow::mnuNormal_Click},
        {c_.negativeItem, &MainWindow::mnuNeg_Click},
        {c_.fluroItem, &MainWindow::MnuFluro_Click},
        {c_.greyItem, &MainWindow::mnuGrey_Click},
        {c_.showGridItem, &MainWindow::mnogrideShow_Click},
        {c_.hideGridItem, &MainWindow::mnuGridNO_Click},
        {c_.hideControlsItem, &MainWindow::mnuControlHide_Click},
        {c_.showControlsItem, &MainWindow::mnuControlShow_Click},
    };
    for (const auto& [item, handler] : handlers)
        connect(item, &QAction::triggered, this, handler);
}

// --- Output: how many cells are on screen; the engine goes on writing all five. -----------------

void MainWindow::showCells(std::array<bool, 5> shown, QAction* chosen) {
    for (std::size_t i = 0; i < shown.size(); ++i)
        c_.digitCells[i]->setVisible(shown[i]);
    for (QAction* item :
         {c_.fiveCellsItem, c_.fourCellsItem, c_.threeCellsItem, c_.twoCellsItem, c_.oneCellItem})
        item->setChecked(item == chosen);
}

void MainWindow::mnufive_Click() {
    showCells({true, true, true, true, true}, c_.fiveCellsItem);
}
void MainWindow::mnuFour_Click() {
    showCells({true, true, true, true, false}, c_.fourCellsItem);
}
void MainWindow::mnuThree_Click() {
    showCells({true, true, true, false, false}, c_.threeCellsItem);
}
void MainWindow::mnuTwo_Click() {
    showCells({false, true, true, false, false}, c_.twoCellsItem);
}
void MainWindow::mnuOne_Click() {
    showCells({false, false, true, false, false}, c_.oneCellItem);
}

// --- Visual: colour scheme, grid, controls panel. ---------------------------------------------

void MainWindow::mnuNormal_Click() {
    normal();
    c_.negativeItem->setChecked(false);
    c_.normalItem->setChecked(true);
    c_.fluroItem->setChecked(false);
    c_.greyItem->setChecked(false);
}

void MainWindow::mnuNeg_Click() {
    negative();
    c_.negativeItem->setChecked(true);
    c_.normalItem->setChecked(false);
    c_.fluroItem->setChecked(false);
    c_.greyItem->setChecked(false);
}

void MainWindow::MnuFluro_Click() {
    fluro();
    c_.negativeItem->setChecked(false);
    c_.normalItem->setChecked(false);
    c_.greyItem->setChecked(false);
    c_.fluroItem->setChecked(true);
}

void MainWindow::mnuGrey_Click() {
    grey();
    c_.negativeItem->setChecked(false);
    c_.normalItem->setChecked(false);
    c_.greyItem->setChecked(true);
    c_.fluroItem->setChecked(false);
}

void MainWindow::mnogrideShow_Click() {
    c_.grid->show();
    c_.showGridItem->setChecked(true);
    c_.hideGridItem->setChecked(false);
}

void MainWindow::mnuGridNO_Click() {
    c_.grid->hide();
    c_.showGridItem->setChecked(false);
    c_.hideGridItem->setChecked(true);
}

void MainWindow::mnuControlHide_Click() {
    c_.controlsPanel->hide();
    c_.hideControlsItem->setChecked(true);
    c_.showControlsItem->setChecked(false);
}

void MainWindow::mnuControlShow_Click() {
    c_.controlsPanel->show();
    c_.hideControlsItem->setChecked(false);
    c_.showControlsItem->setChecked(true);
}
