// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "main_window_controls.h"

#include <QImageReader>
#include <QMainWindow>
#include <QMenuBar>

#include "main_window/main_window_layout.h"
#include "toolkit/controls/tick_slider.h"
#include "toolkit/desktop/window_placement.h"
#include "toolkit/units/fonts.h"

namespace whirlomat {

namespace {

const QString kMakerWebAddress = QStringLiteral("http://www.example.com/whirlomat");

QString name(const char* text) {
    return QString::fromLatin1(text);
}

template <typename Widget, typename... Args>
Widget* make(QWidget* container, const QString& objectName, Args&&... args) {
    auto* widget = new Widget(std::forward<Args>(args)..., container);
    widget->setObjectName(objectName);
    return widget;
}

QPushButton* makeButton(QWidget* panel, const char* objectName, const QString& caption,
                        const QString& toolTip) {
    auto* button = make<QPushButton>(panel, name(objectName), caption);
    button->setFont(layoutFont(font::kAgencyFb, 24, FontStyle::Bold));
    button->setToolTip(toolTip);
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

// Text box colours: a fixed colour goes into the palette; the two desktop roles the boxes use,
// window background and window text, are already the line edit's own roles (Base, Text) and so
// follow the desktop palette untouched.
TextBox* makeTextBox(QWidget* panel, const char* objectName, defaults::TextBoxDefault first,
                     ColourValue background, ColourValue foreground) {
    auto* box = make<TextBox>(panel, name(objectName));
    box->setFont(layoutFont(font::kAgencyFb, 30));
    box->setMaxLength(first.maxLength);
    box->write(QString::fromLatin1(first.text));
    box->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    box->setFocusPolicy(Qt::StrongFocus);
    QPalette palette = box->palette();
    if (!isPaletteRole(background))
        palette.setColor(QPalette::Base, resolveColour(background, palette));
    if (!isPaletteRole(foreground))
        palette.setColor(QPalette::Text, resolveColour(foreground, palette));
    box->setPalette(palette);
    return box;
}

CaptionLabel* makePanelLabel(QWidget* panel, const char* objectName, const QString& caption,
                             double points) {
    auto* label = make<CaptionLabel>(panel, name(objectName));
    label->setFont(layoutFont(font::kMsSansSerif, points));
    label->setCaption(caption);
    label->setColours(colour::kButtonFace, colour::kButtonText);
    return label;
}

QAction* makeItem(QMenu* menu, const char* objectName, const QString& caption) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(name(objectName));
    item->setCheckable(true);
    return item;
}

QAction* makeSeparator(QMenu* menu, const char* objectName) {
    QAction* separator = menu->addSeparator();
    separator->setObjectName(name(objectName));
    return separator;
}

void buildDigitArea(MainWindowControls& c) {
    for (int i = 0; i < 5; ++i) {
        auto* cell = make<CaptionLabel>(c.digitPanel, QStringLiteral("Label1(%1)").arg(i));
        cell->setFont(layoutFont(font::kAgencyFb, 222, FontStyle::Bold));
        cell->setCaption(QStringLiteral("0"));
        cell->setColours(colour::kButtonFace, colour::kButtonText);
        c.digitCells[static_cast<std::size_t>(i)] = cell;
    }

    c.grid = make<GridShape>(c.digitPanel, QStringLiteral("shpGrid"), QColor(Qt::white));
    c.grid->hide();

    c.endLabel = make<CaptionLabel>(c.digitPanel, QStringLiteral("lblStop"));
    c.endLabel->setFont(layoutFont(font::kAgencyFb, 24, FontStyle::BoldItalic));
    c.endLabel->setCaption(QStringLiteral("End Time"));
    c.endLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    c.endLabel->setOpaque(false);
    c.endLabel->setTextColour(kRed);
    c.endLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    // It appears when a countdown ends: a screen reader user hears so.
    c.endLabel->setAnnouncedWhenShown(true);
    c.endLabel->hide();

    c.endPicture = make<QLabel>(c.digitPanel, QStringLiteral("imgStop"));
    // Only the first frame of the animation, as a still picture stretched to the item.
    QImageReader endPicture(QStringLiteral(":/end_picture.gif"));
    c.endPicture->setPixmap(QPixmap::fromImage(endPicture.read()));
    c.endPicture->setScaledContents(true);
    c.endPicture->setToolTip(QStringLiteral("End Time"));
    c.endPicture->setAccessibleName(QStringLiteral("End Time"));
    c.endPicture->hide();
}

void buildControlsPanel(MainWindowControls& c) {
    QWidget* panel = c.controlsPanel;
    c.buttonBand = make<GridShape>(panel, QStringLiteral("Shape1"), QColor(Qt::black));
    c.millisecondsLabel = makePanelLabel(panel, "Label5", QStringLiteral("Milli-seconds"), 8.25);
    c.countdownSpeedLabel =
        makePanelLabel(panel, "Label4", QStringLiteral("Countdown Speed"), 17.25);
    c.spinSpeedLabel = makePanelLabel(panel, "Label3", QStringLiteral("Speed of Spins"), 17.25);

    const QString startCountdown = QStringLiteral("Start Countdown");
    const QString autoSpin = QStringLiteral("Automatically Select a Random Spun Number");
    c.countdownButton = makeButton(panel, "cmdstart", QStringLiteral("Countdown"), startCountdown);
    c.pauseCountdownButton = makeButton(panel, "cmdPause", QStringLiteral("Pause"), startCountdown);
    c.pauseCountdownButton->hide();
    c.numberBox = makeTextBox(panel, "txtStart", defaults::kNumberBox, kPanelGrey, kDarkRed);
    // No label describes the text boxes, so a screen reader hears these names instead.
    c.numberBox->setAccessibleName(QStringLiteral("Number"));
    c.spinButton = makeButton(panel, "cmdSpin", QStringLiteral("Spin"),
                              QStringLiteral("Select a Random Spun Number"));
    c.autoSpinButton = makeButton(panel, "cmdAuto", QStringLiteral("Auto- Spinner"), autoSpin);
    c.pauseAutoSpinButton =
        makeButton(panel, "CmdPauseAuto", QStringLiteral("Pause Spin"), autoSpin);
    c.pauseAutoSpinButton->hide();
    c.zeroButton =
        makeButton(panel, "cmdClear", QStringLiteral("Zero"), QStringLiteral("Set All to Zero"));
    c.countdownIntervalBox = makeTextBox(panel, "txtInterval", defaults::kCountdownIntervalBox,
                                         colour::kWindowBackground, colour::kWindowText);
    c.countdownIntervalBox->setAccessibleName(QStringLiteral("Countdown interval"));

    c.countdownSlider = make<TickSlider>(panel, QStringLiteral("sldSpeed"), Qt::Horizontal);
    c.countdownSlider->setRange(defaults::kSpeedMinimum, defaults::kSpeedMaximum);
    c.countdownSlider->setValue(defaults::kSpeedValue);
    c.countdownSlider->setSingleStep(defaults::kSpeedSmallChange);
    c.countdownSlider->setPageStep(defaults::kSpeedLargeChange);
    c.countdownSlider->setTickPosition(QSlider::TicksAbove);
    c.countdownSlider->setTickInterval(100);
    c.countdownSlider->setFocusPolicy(Qt::StrongFocus);
    c.countdownSlider->setToolTip(QStringLiteral("Adjust Countdown Speed  in Milliseconds"));
    c.countdownSlider->setAccessibleName(QStringLiteral("Countdown Speed"));

    c.spinIntervalBox = makeTextBox(panel, "txtloop", defaults::kSpinIntervalBox,
                                    colour::kWindowBackground, colour::kWindowText);
    c.spinIntervalBox->setToolTip(QStringLiteral("Speed of Auto-Spinner"));
    c.spinIntervalBox->setAccessibleName(QStringLiteral("Spin interval"));
    c.exitButton =
        makeButton(panel, "cmdExit", QStringLiteral("Exit"), QStringLiteral("Exit Device"));
    c.multiplierBox =
        makeTextBox(panel, "txtMulti", defaults::kMultiplierBox, kPanelGrey, kDarkRed);
    c.multiplierBox->setAccessibleName(QStringLiteral("Multiplier"));
    c.productBox = makeTextBox(panel, "txtCopy", defaults::kProductBox, kPanelGrey, kDarkRed);
    c.productBox->setAccessibleName(QStringLiteral("Product"));
}

void buildTimers(MainWindowControls& c, TimerClock& clock) {
    const auto makeTimer = [&c, &clock](const char* name, TimerName timer) {
        return new IntervalTimer(QString::fromLatin1(name), defaults::timerInterval(timer),
                                 c.digitPanel, clock);
    };
    c.singleSpinTimer = makeTimer("tmr4", TimerName::singleSpin);
    c.autoSpinTimer = makeTimer("Timer1", TimerName::autoSpin);
    c.spareTimer = makeTimer("Timer2", TimerName::spare);
    c.countdownTimer = makeTimer("Timer3", TimerName::countdown);
}

void buildMenus(QMainWindow& window, MainWindowControls& c) {
    QMenuBar* bar = window.menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));
    c.outputMenu = bar->addMenu(QStringLiteral("Output"));
    c.outputMenu->setObjectName(QStringLiteral("mnuOut"));
    c.fiveCellsItem = makeItem(c.outputMenu, "mnufive", QStringLiteral("5 Numbers"));
    c.fourCellsItem = makeItem(c.outputMenu, "mnuFour", QStringLiteral("4 Numbers"));
    c.threeCellsItem = makeItem(c.outputMenu, "mnuThree", QStringLiteral("3 Numbers"));
    c.twoCellsItem = makeItem(c.outputMenu, "mnuTwo", QStringLiteral("2 Numbers"));
    c.oneCellItem = makeItem(c.outputMenu, "mnuOne", QStringLiteral("1 Number"));

    c.visualMenu = bar->addMenu(QStringLiteral("Visual"));
    c.visualMenu->setObjectName(QStringLiteral("mnuvisual"));
    c.normalItem = makeItem(c.visualMenu, "mnuNormal", QStringLiteral("Normal"));
    c.negativeItem = makeItem(c.visualMenu, "mnuNeg", QStringLiteral("Negative"));
    c.fluroItem = makeItem(c.visualMenu, "MnuFluro", QStringLiteral("Fluro"));
    c.greyItem = makeItem(c.visualMenu, "mnuGrey", QStringLiteral("Grey"));
    c.schemesGridSeparator = makeSeparator(c.visualMenu, "mnuhython");
    c.showGridItem = makeItem(c.visualMenu, "mnogrideShow", QStringLiteral("Grid -Show"));
    c.hideGridItem = makeItem(c.visualMenu, "mnuGridNO", QStringLiteral("Grid  -Hide"));
    c.gridControlsSeparator = makeSeparator(c.visualMenu, "mnuhyphon2");
    c.hideControlsItem =
        makeItem(c.visualMenu, "mnuControlHide", QStringLiteral("Controls - Hide"));
    c.showControlsItem =
        makeItem(c.visualMenu, "mnuControlShow", QStringLiteral("Controls - Show"));
}

void placeFromLayoutTable(QWidget& window) {
    for (const Placement& placement : kMainWindowPlacements) {
        auto* widget = window.findChild<QWidget*>(name(placement.name));
        Q_ASSERT(widget);
        widget->setGeometry(toPixels(placement.place));
    }
}

// Siblings painted later lie on top: raise from the bottom of each container up. The cells never
// overlap one another, so among them the order only decides how a screen reader lists them:
// left to right, as they are read.
void setStackingOrder(MainWindowControls& c) {
    for (CaptionLabel* cell : c.digitCells)
        cell->raise();
    c.grid->raise();
    c.endLabel->raise();
    c.endPicture->raise();
    c.controlsPanel->raise();
}

void setTabOrder(const MainWindowControls& c) {
    const std::vector<QWidget*> order = mainWindowTabOrder(c);
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void setWindowFrame(QMainWindow& window, const MainWindowControls& c) {
    window.setObjectName(QStringLiteral("frmSpinnerMain"));
    window.setWindowTitle(mainWindowTitle());
    // The ICO holds only 32 x 32; the drawn sizes keep the icon sharp when small and on HiDPI.
    QIcon icon(QStringLiteral(":/whirlomat.ico"));
    for (int size : {16, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/hicolor/%1x%1/apps/whirlomat.png").arg(size));
    window.setWindowIcon(icon);
    const QSize client(twipsToPixels(kMainClientWidthTwips), twipsToPixels(kMainClientHeightTwips));
    window.resize(client.width(), client.height() + window.menuBar()->sizeHint().height());
    centreOnScreen(window);
    c.countdownSlider->setFocus();
}

}  // namespace

std::vector<QWidget*> mainWindowTabOrder(const MainWindowControls& c) {
    return {c.countdownSlider,      c.countdownIntervalBox, c.spinButton, c.exitButton,
            c.spinIntervalBox,      c.autoSpinButton,       c.zeroButton, c.countdownButton,
            c.pauseCountdownButton, c.pauseAutoSpinButton,  c.numberBox,  c.productBox,
            c.multiplierBox};
}

QString mainWindowTitle() {
    return QStringLiteral("Whirlomat: Tallowmere") + QString(92, QLatin1Char(' ')) +
           kMakerWebAddress;
}

MainWindowControls buildMainWindowControls(QMainWindow& window, TimerClock& clock) {
    installFontSubstitutes();
    MainWindowControls c;

    c.ground = new ColourPanel(&window);
    c.ground->setObjectName(QStringLiteral("ground"));
    c.ground->setFrameStyle(QFrame::NoFrame);
    c.ground->setBackgroundColour(colour::kMenuText);
    c.ground->setFont(layoutFont(font::kMsSansSerif, 8.25));
    window.setCentralWidget(c.ground);

    c.digitPanel = make<ColourPanel>(c.ground, QStringLiteral("Frame2"));
    c.digitPanel->setBackgroundColour(colour::kButtonFace);
    c.controlsPanel = make<ColourPanel>(c.digitPanel, QStringLiteral("frmControl"));
    c.controlsPanel->setBackgroundColour(kPanelGrey);

    buildDigitArea(c);
    buildControlsPanel(c);
    buildTimers(c, clock);
    buildMenus(window, c);

    placeFromLayoutTable(window);
    setStackingOrder(c);
    setTabOrder(c);
    setWindowFrame(window, c);
    return c;
}

}  // namespace whirlomat
