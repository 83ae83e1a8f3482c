# SPDX-FileCopyrightText: the Whirlomat developers
#
# SPDX-License-Identifier: MIT

# Every Qt test program, and the window tests' fixture, parses Qt Test and Qt Widgets before a
# line of its own. With WHIRLOMAT_PRECOMPILED_HEADERS the targets of one folder parse them once:
# the folder's first target precompiles them and the others, built with the same flags, reuse
# its result. A test then rebuilds in about half the time.
function(whirlomat_precompiled_qt target)
    if(NOT WHIRLOMAT_PRECOMPILED_HEADERS)
        return()
    endif()
    get_directory_property(host whirlomat_precompiled_qt_host)
    if(host)
        target_precompile_headers(${target} REUSE_FROM ${host})
    else()
        target_precompile_headers(${target} PRIVATE <QtTest> <QApplication> <QWidget> <QAction>
            <QLineEdit> <QPushButton> <QSlider> <QMenu> <QMenuBar> <QPainter> <QLabel>
            <QSignalSpy> <functional> <memory> <vector>)
        set_directory_properties(PROPERTIES whirlomat_precompiled_qt_host ${target})
    endif()
endfunction()
