// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

// The "Output" and "Visual" menus of the main window. Each item first does its action, then
// writes the check marks of its own group in a fixed order. No variable keeps the choice.

#include "main_window/colour_schemes.h"
#include "main_window/frm_spinner_main.h"

using namespace whirlomat;

// A new menu item needs a row here, or clicking it runs no handler.
void frmSpinnerMain::connectMenus() {
    const std::pair<QAction*, void (frmSpinnerMain::*)()> handlers[] = {
        {c_.mnufive, &frmSpinnerMain::mnufive_Click},
        {c_.mnuFour, &frmSpinnerMain::mnuFour_Click},
        {c_.mnuThree, &frmSpinnerMain::mnuThree_Click},
        {c_.mnuTwo, &frmSpinnerMain::mnuTwo_Click},
        {c_.mnuOne, &frmSpinnerMain::mnuOne_Click},
        {c_.mnuNormal, &frmSpinnerMain::mnuNormal_Click},
        {c_.mnuNeg, &frmSpinnerMain::mnuNeg_Click},
        {c_.MnuFluro, &frmSpinnerMain::MnuFluro_Click},
        {c_.mnuGrey, &frmSpinnerMain::mnuGrey_Click},
        {c_.mnogrideShow, &frmSpinnerMain::mnogrideShow_Click},
        {c_.mnuGridNO, &frmSpinnerMain::mnuGridNO_Click},
        {c_.mnuControlHide, &frmSpinnerMain::mnuControlHide_Click},
        {c_.mnuControlShow, &frmSpinnerMain::mnuControlShow_Click},
    };
    // triggered fires when the user picks an item but not on setChecked, so the handlers can write
    // check marks without setting one another off. Its bool argument is dropped, because the
    // handlers take none.
    for (const auto& [item, handler] : handlers)
        connect(item, &QAction::triggered, this, handler);
}

// --- Output: how many cells are on screen; the engine goes on writing all five. -----------------

void frmSpinnerMain::showCells(std::array<bool, 5> shown, QAction* chosen) {
    // shown[i] belongs to Label1[i], so the flags follow the cell indexes.
    for (std::size_t i = 0; i < shown.size(); ++i)
        c_.Label1[i]->setVisible(shown[i]);
    // Qt has already flipped the clicked item's mark. Picking mnuThree while it is marked clears
    // the mark first, and this loop sets it again, so exactly one item of the group ends up
    // marked.
    for (QAction* item : {c_.mnufive, c_.mnuFour, c_.mnuThree, c_.mnuTwo, c_.mnuOne})
        item->setChecked(item == chosen);
}

void frmSpinnerMain::mnufive_Click() {
    showCells({true, true, true, true, true}, c_.mnufive);
}
void frmSpinnerMain::mnuFour_Click() {
    showCells({true, true, true, true, false}, c_.mnuFour);
}
void frmSpinnerMain::mnuThree_Click() {
    showCells({true, true, true, false, false}, c_.mnuThree);
}
// Keeps indexes 1 and 2, not the first two cells: going from three cells to two drops index 0,
// while going from five to four drops index 4.
void frmSpinnerMain::mnuTwo_Click() {
    showCells({false, true, true, false, false}, c_.mnuTwo);
}
// Index 2, the middle of the five, is the one cell that every choice shows.
void frmSpinnerMain::mnuOne_Click() {
    showCells({false, false, true, false, false}, c_.mnuOne);
}

// --- Visual: colour scheme, grid, controls panel. ---------------------------------------------

void frmSpinnerMain::mnuNormal_Click() {
    // Each handler of this group writes all four scheme marks, its own as true. A further scheme
    // would need its mark written in every one of them and in Form_Load.
    normal();
    c_.mnuNeg->setChecked(false);
    c_.mnuNormal->setChecked(true);
    c_.MnuFluro->setChecked(false);
    c_.mnuGrey->setChecked(false);
}

void frmSpinnerMain::mnuNeg_Click() {
    negative();
    c_.mnuNeg->setChecked(true);
    c_.mnuNormal->setChecked(false);
    c_.MnuFluro->setChecked(false);
    c_.mnuGrey->setChecked(false);
}

void frmSpinnerMain::MnuFluro_Click() {
    fluro();
    c_.mnuNeg->setChecked(false);
    c_.mnuNormal->setChecked(false);
    c_.mnuGrey->setChecked(false);
    c_.MnuFluro->setChecked(true);
}

void frmSpinnerMain::mnuGrey_Click() {
    grey();
    c_.mnuNeg->setChecked(false);
    c_.mnuNormal->setChecked(false);
    c_.mnuGrey->setChecked(true);
    c_.MnuFluro->setChecked(false);
}

// Picking the item that is already marked shows the grid again, which changes nothing, and puts
// back the mark that the click cleared.
void frmSpinnerMain::mnogrideShow_Click() {
    c_.shpGrid->show();
    c_.mnogrideShow->setChecked(true);
    c_.mnuGridNO->setChecked(false);
}

void frmSpinnerMain::mnuGridNO_Click() {
    c_.shpGrid->hide();
    c_.mnogrideShow->setChecked(false);
    c_.mnuGridNO->setChecked(true);
}

// Only the panel's visibility changes. No timer or engine call is made here, so a running
// countdown or spin is not stopped by hiding its buttons.
void frmSpinnerMain::mnuControlHide_Click() {
    c_.frmControl->hide();
    c_.mnuControlHide->setChecked(true);
    c_.mnuControlShow->setChecked(false);
}

void frmSpinnerMain::mnuControlShow_Click() {
    c_.frmControl->show();
    c_.mnuControlHide->setChecked(false);
    c_.mnuControlShow->setChecked(true);
}
