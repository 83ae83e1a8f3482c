// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

// Which platform the program asks Qt for, by the session the desktop started it in: X11 through
// Xwayland only on GNOME's Wayland session with a Qt that has no GNOME-style frame and on
// wayfire's with any Qt, and never against the user's own choice; and that the session is the
// one the desktop's environment describes.

#include <QtTest>

#include "toolkit/desktop/platform_choice.h"

using whirlomat::DesktopSession;
// The rows carry DesktopSession through QVariant, which addColumn and QFETCH need a declared
// metatype for. Environment needs no such line: Qt registers a QMap by itself once its key and
// value types are known.
Q_DECLARE_METATYPE(DesktopSession)

// The variables set, by name; one left out is unset.
using Environment = QMap<QByteArray, QByteArray>;

// The two tables meet the choice from both ends. The first hands ready-made sessions straight to
// the decision and compares its return value; the second sets real process variables, lets the
// program read them, and looks at what it left in QT_QPA_PLATFORM.
class PlatformChoiceTest : public QObject {
    Q_OBJECT

private slots:
    void platforms_data();
    void platforms();
    void sessionReadFromTheEnvironment_data();
    void sessionReadFromTheEnvironment();
};

namespace {

// The baseline that gets X11 first when Qt lacks the decoration. Other rows copy it and change a
// field or two, so a different result comes from those fields. userChosePlatform keeps the default
// of DesktopSession, so the rows depend on that default being false.
DesktopSession gnomeWayland() {
    DesktopSession session;
    session.currentDesktops = "GNOME";
    session.sessionType = "wayland";
    session.hasWaylandDisplay = true;
    session.hasX11Display = true;
    return session;
}

const QByteArray kPlatformVariable = "QT_QPA_PLATFORM";
// Both the setting and the restoring walk this list, so a variable a row names but this list lacks
// would never be set. The platform variable belongs here although it is also the result: left over
// from one row, it would read as the user's choice in the next.
const QList<QByteArray> kSessionVariables = {"XDG_CURRENT_DESKTOP", "XDG_SESSION_TYPE",
                                             "WAYLAND_DISPLAY", "DISPLAY", kPlatformVariable};

// Sets the variables a row names and unsets the others, and gives the test's own back after.
class EnvironmentForTheRow {
public:
    explicit EnvironmentForTheRow(const Environment& environment) {
        for (const QByteArray& name : kSessionVariables) {
            // Asking whether it is set, not whether it has a value, keeps a variable that was set
            // but empty apart from one that was unset. The saving has to come before set()
            // overwrites it.
            if (qEnvironmentVariableIsSet(name.constData()))
                saved_.insert(name, qgetenv(name.constData()));
            set(name, environment);
        }
    }
    // A name missing from saved_ was unset at the start and is unset again, which also clears a
    // platform the tested call wrote.
    ~EnvironmentForTheRow() {
        for (const QByteArray& name : kSessionVariables)
            set(name, saved_);
    }
    // A copy would put the environment back a second time, at the end of its own life.
    EnvironmentForTheRow(const EnvironmentForTheRow&) = delete;
    EnvironmentForTheRow& operator=(const EnvironmentForTheRow&) = delete;

private:
    // contains() decides, because value() gives an empty array for a missing name and would set
    // the variable instead of removing it.
    static void set(const QByteArray& name, const Environment& environment) {
        if (environment.contains(name))
            qputenv(name.constData(), environment.value(name));
        else
            qunsetenv(name.constData());
    }

    Environment saved_;
};

}  // namespace

void PlatformChoiceTest::platforms_data() {
    QTest::addColumn<DesktopSession>("session");
    QTest::addColumn<bool>("qtHasGnomeDecoration");
    QTest::addColumn<QByteArray>("expected");

    // Qt tries the platforms of such a list in order, so Wayland remains the fallback if xcb
    // cannot start.
    const QByteArray x11First = "xcb;wayland";
    const QByteArray qtDecides;
    QTest::newRow("GNOME on Wayland, Qt without its decoration")
        << gnomeWayland() << false << x11First;
    QTest::newRow("GNOME on Wayland, Qt with its decoration")
        << gnomeWayland() << true << qtDecides;
    DesktopSession user = gnomeWayland();
    user.userChosePlatform = true;
    QTest::newRow("the user named a platform") << user << false << qtDecides;
    DesktopSession noXwayland = gnomeWayland();
    noXwayland.hasX11Display = false;
    QTest::newRow("no Xwayland to go to") << noXwayland << false << qtDecides;
    // Distributions put their own name before GNOME's, in any case.
    DesktopSession ubuntu = gnomeWayland();
    ubuntu.currentDesktops = "ubuntu:gnome";
    QTest::newRow("a GNOME of a distribution") << ubuntu << false << x11First;
    DesktopSession typeOnly = gnomeWayland();
    typeOnly.hasWaylandDisplay = false;
    QTest::newRow("Wayland told by the session type alone") << typeOnly << false << x11First;
    DesktopSession socketOnly = gnomeWayland();
    socketOnly.sessionType = "";
    QTest::newRow("Wayland told by the display alone") << socketOnly << false << x11First;
    // Both signs of Wayland have to go, since the two rows above show that either one is enough.
    DesktopSession gnomeX11 = gnomeWayland();
    gnomeX11.sessionType = "x11";
    gnomeX11.hasWaylandDisplay = false;
    QTest::newRow("GNOME on X11") << gnomeX11 << false << qtDecides;
    DesktopSession plasma = gnomeWayland();
    plasma.currentDesktops = "KDE";
    QTest::newRow("Plasma on Wayland draws its own frames") << plasma << false << qtDecides;
    // Only a whole entry names GNOME.
    DesktopSession lookalike = gnomeWayland();
    lookalike.currentDesktops = "GNOMEish:Other";
    QTest::newRow("a desktop whose name starts with GNOME") << lookalike << false << qtDecides;

    // wayfire frames X11 windows alone, whatever Qt brings.
    DesktopSession wayfire = gnomeWayland();
    wayfire.currentDesktops = "wayfire";
    QTest::newRow("wayfire on Wayland") << wayfire << false << x11First;
    QTest::newRow("wayfire on Wayland, Qt with GNOME's decoration") << wayfire << true << x11First;
    DesktopSession distributionWayfire = wayfire;
    // A name ending in "-wayfire" counts, while "wayfirely" below does not, so neither a search
    // for the word anywhere nor a comparison with the whole entry would pass both rows.
    distributionWayfire.currentDesktops = "LXDE-pi-wayfire";
    QTest::newRow("a distribution's session of wayfire")
        << distributionWayfire << false << x11First;
    DesktopSession wayfireUser = wayfire;
    wayfireUser.userChosePlatform = true;
    QTest::newRow("the user named a platform on wayfire") << wayfireUser << false << qtDecides;
    DesktopSession wayfireWithoutXwayland = wayfire;
    wayfireWithoutXwayland.hasX11Display = false;
    QTest::newRow("wayfire without Xwayland") << wayfireWithoutXwayland << false << qtDecides;
    DesktopSession wayfireLookalike = wayfire;
    wayfireLookalike.currentDesktops = "wayfirely";
    QTest::newRow("a desktop whose name starts with wayfire")
        << wayfireLookalike << false << qtDecides;
    // labwc, like KWin, grants the frame Qt asks for.
    DesktopSession labwc = gnomeWayland();
    labwc.currentDesktops = "labwc:wlroots";
    QTest::newRow("labwc draws its own frames") << labwc << false << qtDecides;
}

void PlatformChoiceTest::platforms() {
    QFETCH(DesktopSession, session);
    QFETCH(bool, qtHasGnomeDecoration);
    QFETCH(QByteArray, expected);
    // The answer about the decoration goes in as a callable, so the decision can ask for it when
    // it needs it. The row's value stands in for a look at the installed Qt.
    QCOMPARE(whirlomat::platformsForTheDesktopsFrame(
                 session, [qtHasGnomeDecoration] { return qtHasGnomeDecoration; }),
             expected);
}

// wayfire's session, whose choice does not hang on Qt's plugins, as the desktop describes it.
void PlatformChoiceTest::sessionReadFromTheEnvironment_data() {
    QTest::addColumn<Environment>("environment");
    QTest::addColumn<bool>("platformSet");
    QTest::addColumn<QByteArray>("platform");

    // The platform variable is absent here, so it is unset for each row that does not add it.
    const Environment wayfire = {{"XDG_CURRENT_DESKTOP", "wayfire"},
                                 {"XDG_SESSION_TYPE", "wayland"},
                                 {"WAYLAND_DISPLAY", "wayland-1"},
                                 {"DISPLAY", ":0"}};
    QTest::newRow("wayfire's Wayland session") << wayfire << true << QByteArray("xcb;wayland");
    Environment typeOnly = wayfire;
    typeOnly.remove("WAYLAND_DISPLAY");
    QTest::newRow("Wayland told by the session type alone")
        << typeOnly << true << QByteArray("xcb;wayland");
    Environment socketOnly = wayfire;
    socketOnly.remove("XDG_SESSION_TYPE");
    QTest::newRow("Wayland told by the display alone")
        << socketOnly << true << QByteArray("xcb;wayland");
    Environment noXwayland = wayfire;
    noXwayland.remove("DISPLAY");
    QTest::newRow("no Xwayland to go to") << noXwayland << false << QByteArray();
    Environment plasma = wayfire;
    plasma.insert("XDG_CURRENT_DESKTOP", "KDE");
    QTest::newRow("Plasma on Wayland") << plasma << false << QByteArray();
    Environment user = wayfire;
    // The user's "wayland" must come back unchanged, where the same session without it gives
    // "xcb;wayland".
    user.insert(kPlatformVariable, "wayland");
    QTest::newRow("the user named a platform") << user << true << QByteArray("wayland");
    // As Qt itself reads it.
    Environment emptyChoice = wayfire;
    // Set but empty, so a test for mere presence would take it for a choice and leave it as it is;
    // the row expects it overwritten.
    emptyChoice.insert(kPlatformVariable, "");
    QTest::newRow("an empty platform names none")
        << emptyChoice << true << QByteArray("xcb;wayland");
}

void PlatformChoiceTest::sessionReadFromTheEnvironment() {
    QFETCH(Environment, environment);
    QFETCH(bool, platformSet);
    QFETCH(QByteArray, platform);
    // Has to exist before the call and outlive the comparisons, which read the same variables. A
    // failing QCOMPARE returns early, and the destructor restores the environment then too.
    const EnvironmentForTheRow setForTheRow(environment);
    whirlomat::choosePlatformForTheDesktopsFrame();
    // Checked apart from the value because qgetenv gives an empty array both for an unset variable
    // and for an empty one.
    QCOMPARE(qEnvironmentVariableIsSet(kPlatformVariable.constData()), platformSet);
    QCOMPARE(qgetenv(kPlatformVariable.constData()), platform);
}

// Without a GUI application no platform plugin is loaded, so the test runs without a display and
// its changes to these variables do not disturb its own start.
QTEST_GUILESS_MAIN(PlatformChoiceTest)
#include "platform_choice_test.moc"
