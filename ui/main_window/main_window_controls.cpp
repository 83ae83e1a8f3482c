// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "main_window_controls.h"

#include <QImageReader>
#include <QMainWindow>
#include <QMenuBar>

#include "main_window/main_window_layout.h"
#include "toolkit/fonts.h"
#include "toolkit/tick_slider.h"
#include "toolkit/window_placement.h"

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
        auto* cell = make<CaptionLabel>(c.Frame2, QStringLiteral("Label1(%1)").arg(i));
        cell->setFont(layoutFont(font::kAgencyFb, 222, FontStyle::Bold));
        cell->setCaption(QStringLiteral("0"));
        cell->setColours(colour::kButtonFace, colour::kButtonText);
        c.Label1[static_cast<std::size_t>(i)] = cell;
    }

    c.shpGrid = make<HatchShape>(c.Frame2, QStringLiteral("shpGrid"), QColor(Qt::white));
    c.shpGrid->hide();

    c.lblStop = make<CaptionLabel>(c.Frame2, QStringLiteral("lblStop"));
    c.lblStop->setFont(layoutFont(font::kAgencyFb, 24, FontStyle::BoldItalic));
    c.lblStop->setCaption(QStringLiteral("End Time"));
    c.lblStop->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    c.lblStop->setOpaque(false);
    c.lblStop->setTextColour(kRed);
    c.lblStop->setAttribute(Qt::WA_TransparentForMouseEvents);
    // It appears when a countdown ends: a screen reader user hears so.
    c.lblStop->setAnnouncedWhenShown(true);
    c.lblStop->hide();

    c.imgStop = make<QLabel>(c.Frame2, QStringLiteral("imgStop"));
    // Only the first frame of the animation, as a still picture stretched to the item.
    QImageReader endPicture(QStringLiteral(":/end_picture.gif"));
    c.imgStop->setPixmap(QPixmap::fromImage(endPicture.read()));
    c.imgStop->setScaledContents(true);
    c.imgStop->setToolTip(QStringLiteral("End Time"));
    c.imgStop->setAccessibleName(QStringLiteral("End Time"));
    c.imgStop->hide();
}

void buildControlsPanel(MainWindowControls& c) {
    QWidget* panel = c.frmControl;
    c.Shape1 = make<HatchShape>(panel, QStringLiteral("Shape1"), QColor(Qt::black));
    c.Label5 = makePanelLabel(panel, "Label5", QStringLiteral("Milli-seconds"), 8.25);
    c.Label4 = makePanelLabel(panel, "Label4", QStringLiteral("Countdown Speed"), 17.25);
    c.Label3 = makePanelLabel(panel, "Label3", QStringLiteral("Speed of Spins"), 17.25);

    const QString startCountdown = QStringLiteral("Start Countdown");
    const QString autoSpin = QStringLiteral("Automatically Select a Random Spun Number");
    c.cmdstart = makeButton(panel, "cmdstart", QStringLiteral("Countdown"), startCountdown);
    c.cmdPause = makeButton(panel, "cmdPause", QStringLiteral("Pause"), startCountdown);
    c.cmdPause->hide();
    c.txtStart = makeTextBox(panel, "txtStart", defaults::kTxtStart, kPanelGrey, kDarkRed);
    // No label describes the text boxes, so a screen reader hears these names instead.
    c.txtStart->setAccessibleName(QStringLiteral("Number"));
    c.cmdSpin = makeButton(panel, "cmdSpin", QStringLiteral("Spin"),
                           QStringLiteral("Select a Random Spun Number"));
    c.cmdAuto = makeButton(panel, "cmdAuto", QStringLiteral("Auto- Spinner"), autoSpin);
    c.CmdPauseAuto = makeButton(panel, "CmdPauseAuto", QStringLiteral("Pause Spin"), autoSpin);
    c.CmdPauseAuto->hide();
    c.cmdClear =
        makeButton(panel, "cmdClear", QStringLiteral("Zero"), QStringLiteral("Set All to Zero"));
    c.txtInterval = makeTextBox(panel, "txtInterval", defaults::kTxtInterval,
                                colour::kWindowBackground, colour::kWindowText);
    c.txtInterval->setAccessibleName(QStringLiteral("Countdown interval"));

    c.sldSpeed = make<TickSlider>(panel, QStringLiteral("sldSpeed"), Qt::Horizontal);
    c.sldSpeed->setRange(defaults::kSpeedMinimum, defaults::kSpeedMaximum);
    c.sldSpeed->setValue(defaults::kSpeedValue);
    c.sldSpeed->setSingleStep(defaults::kSpeedSmallChange);
    c.sldSpeed->setPageStep(defaults::kSpeedLargeChange);
    c.sldSpeed->setTickPosition(QSlider::TicksAbove);
    c.sldSpeed->setTickInterval(100);
    c.sldSpeed->setFocusPolicy(Qt::StrongFocus);
    c.sldSpeed->setToolTip(QStringLiteral("Adjust Countdown Speed  in Milliseconds"));
    c.sldSpeed->setAccessibleName(QStringLiteral("Countdown Speed"));

    c.txtloop = makeTextBox(panel, "txtloop", defaults::kTxtloop, colour::kWindowBackground,
                            colour::kWindowText);
    c.txtloop->setToolTip(QStringLiteral("Speed of Auto-Spinner"));
    c.txtloop->setAccessibleName(QStringLiteral("Spin interval"));
    c.cmdExit = makeButton(panel, "cmdExit", QStringLiteral("Exit"), QStringLiteral("Exit Device"));
    c.txtMulti = makeTextBox(panel, "txtMulti", defaults::kTxtMulti, kPanelGrey, kDarkRed);
    c.txtMulti->setAccessibleName(QStringLiteral("Multiplier"));
    c.txtCopy = makeTextBox(panel, "txtCopy", defaults::kTxtCopy, kPanelGrey, kDarkRed);
    c.txtCopy->setAccessibleName(QStringLiteral("Product"));
}

void buildTimers(MainWindowControls& c, TimerClock& clock) {
    const auto makeTimer = [&c, &clock](const char* name, TimerName timer) {
        return new IntervalTimer(QString::fromLatin1(name), defaults::timerInterval(timer),
                                 c.Frame2, clock);
    };
    c.tmr4 = makeTimer("tmr4", TimerName::tmr4);
    c.Timer1 = makeTimer("Timer1", TimerName::Timer1);
    c.Timer2 = makeTimer("Timer2", TimerName::Timer2);
    c.Timer3 = makeTimer("Timer3", TimerName::Timer3);
}

void buildMenus(QMainWindow& window, MainWindowControls& c) {
    QMenuBar* bar = window.menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));
    c.mnuOut = bar->addMenu(QStringLiteral("Output"));
    c.mnuOut->setObjectName(QStringLiteral("mnuOut"));
    c.mnufive = makeItem(c.mnuOut, "mnufive", QStringLiteral("5 Numbers"));
    c.mnuFour = makeItem(c.mnuOut, "mnuFour", QStringLiteral("4 Numbers"));
    c.mnuThree = makeItem(c.mnuOut, "mnuThree", QStringLiteral("3 Numbers"));
    c.mnuTwo = makeItem(c.mnuOut, "mnuTwo", QStringLiteral("2 Numbers"));
    c.mnuOne = makeItem(c.mnuOut, "mnuOne", QStringLiteral("1 Number"));

    c.mnuvisual = bar->addMenu(QStringLiteral("Visual"));
    c.mnuvisual->setObjectName(QStringLiteral("mnuvisual"));
    c.mnuNormal = makeItem(c.mnuvisual, "mnuNormal", QStringLiteral("Normal"));
    c.mnuNeg = makeItem(c.mnuvisual, "mnuNeg", QStringLiteral("Negative"));
    c.MnuFluro = makeItem(c.mnuvisual, "MnuFluro", QStringLiteral("Fluro"));
    c.mnuGrey = makeItem(c.mnuvisual, "mnuGrey", QStringLiteral("Grey"));
    c.mnuhython = makeSeparator(c.mnuvisual, "mnuhython");
    c.mnogrideShow = makeItem(c.mnuvisual, "mnogrideShow", QStringLiteral("Grid -Show"));
    c.mnuGridNO = makeItem(c.mnuvisual, "mnuGridNO", QStringLiteral("Grid  -Hide"));
    c.mnuhyphon2 = makeSeparator(c.mnuvisual, "mnuhyphon2");
    c.mnuControlHide = makeItem(c.mnuvisual, "mnuControlHide", QStringLiteral("Controls - Hide"));
    c.mnuControlShow = makeItem(c.mnuvisual, "mnuControlShow", QStringLiteral("Controls - Show"));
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
    for (CaptionLabel* cell : c.Label1)
        cell->raise();
    c.shpGrid->raise();
    c.lblStop->raise();
    c.imgStop->raise();
    c.frmControl->raise();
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
    c.sldSpeed->setFocus();
}

}  // namespace

std::vector<QWidget*> mainWindowTabOrder(const MainWindowControls& c) {
    return {c.sldSpeed, c.txtInterval, c.cmdSpin,      c.cmdExit,  c.txtloop, c.cmdAuto, c.cmdClear,
            c.cmdstart, c.cmdPause,    c.CmdPauseAuto, c.txtStart, c.txtCopy, c.txtMulti};
}

QString mainWindowTitle() {
    return QStringLiteral("Whirlomat: Tallowmere") + QString(92, QLatin1Char(' ')) +
           kMakerWebAddress;
}

MainWindowControls buildMainWindowControls(QMainWindow& window, TimerClock& clock) {
    installFontSubstitutes();
    MainWindowControls c;

    c.ground = new ColourFrame(&window);
    c.ground->setObjectName(QStringLiteral("ground"));
    c.ground->setFrameStyle(QFrame::NoFrame);
    c.ground->setBackgroundColour(colour::kMenuText);
    c.ground->setFont(layoutFont(font::kMsSansSerif, 8.25));
    window.setCentralWidget(c.ground);

    c.Frame2 = make<ColourFrame>(c.ground, QStringLiteral("Frame2"));
    c.Frame2->setBackgroundColour(colour::kButtonFace);
    c.frmControl = make<ColourFrame>(c.Frame2, QStringLiteral("frmControl"));
    c.frmControl->setBackgroundColour(kPanelGrey);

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
