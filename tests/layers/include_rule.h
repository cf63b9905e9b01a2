#pragma once
// The rule that keeps the program's layers apart, read from the sources' #include lines.
//
// The layers, top to bottom. A file may include headers of its own layer and of any layer below
// it, never of one above: the libraries link only downward, but every target has the source root
// on its include path, so an upward include to a header alone compiles and links.
//
//     (tests ->) app -> windows -> core -> assets -> toolkit -> platform
//
// The core may use QtCore and QtGui but never Qt Widgets itself: its widget work goes through the
// toolkit, so <QWidget>, <qwidget.h> and <QtWidgets/...> are refused there. (The build already
// keeps <QWidget> out of the core's reach; <QtWidgets/QWidget> it cannot.)

#include <QSet>
#include <QString>
#include <QStringList>

#include <array>

namespace layers {

inline const std::array<QString, 6> kLayersTopDown = {
    QStringLiteral("app"),    QStringLiteral("windows"), QStringLiteral("core"),
    QStringLiteral("assets"), QStringLiteral("toolkit"), QStringLiteral("platform"),
};

// The tests and their fakes stand above every layer: no program source includes them.
inline const QString kAboveEveryLayer = QStringLiteral("tests");

inline const QString kLayerWithoutWidgets = QStringLiteral("core");

// Inside the core, the messages and the lists stand below the commands and the family: those
// call down on them, and what a message reply or a list change sets off up there reaches it
// through a callback the program object connects.
struct FolderBelow {
  QString folder;
  QStringList above;
};
inline const std::array<FolderBelow, 2> kCoreFoldersBelow = {{
    {QStringLiteral("core/messages"),
     {QStringLiteral("core/commands"), QStringLiteral("core/family")}},
    {QStringLiteral("core/lists"),
     {QStringLiteral("core/commands"), QStringLiteral("core/family")}},
}};

// The header names Qt Widgets ships in its include folder (<QWidget>, <qwidget.h>, ...), without
// those it also ships under QtGui for classes that moved there (qaction.h and its like).
QSet<QString> WidgetsHeaders(const QString &qtIncludeRoot);

// Every include in the .h and .cpp files of the layer folders in sourceRoot that breaks the rule,
// one line each: "core/lists/list_add.cpp:12: #include "windows/main/frm_main.h": core includes
// windows, a layer above it", or "...: core/lists includes core/commands, a part of the core above
// it". A quoted include is looked up beside the including file first, as
// the compiler does, and otherwise from the source root.
QStringList IncludesBreakingTheRule(const QString &sourceRoot, const QSet<QString> &widgetsHeaders);

} // namespace layers
