// The application title from the program file's name.
#include <QTest>

#include "window/form/application_title.h"

// Checks, row by row, how a title is made from a program file's path: the folder is dropped, the
// name is cut at its first dot, and the characters after the first are put in lower case. The
// _data slot fills a table, and Qt Test calls the slot of the same name once for each row.
class ApplicationTitleTest : public QObject {
  Q_OBJECT

 private slots:
  void DerivedFromFileName_data() {
    QTest::addColumn<QString>("programFile");
    QTest::addColumn<QString>("title");
    QTest::newRow("installed program") << "/usr/bin/rootscan"
                                       << "rootscan";
    QTest::newRow("no folder") << "rootscan"
                               << "rootscan";
    QTest::newRow("upper case, extension") << "/opt/ABC.EXE"
                                           << "Abc";
    QTest::newRow("mixed case") << "/opt/RootScan"
                                << "Rootscan";
    QTest::newRow("cut at the first dot") << "/opt/My.Prog.v2"
                                          << "My";
    QTest::newRow("dot in a folder name only") << "/opt/v1.2/TOOL"
                                               << "Tool";
    // The cut falls before the first character, so the title is empty.
    QTest::newRow("name starting with a dot") << "/opt/.hidden"
                                              << "";
    QTest::newRow("Cyrillic") << "/opt/ПРОГРАММА.bin"
                              << "Программа";
    // The first character is kept as it is, not capitalized: xYZ gives xyz, not Xyz.
    QTest::newRow("first character stays lower case") << "/opt/xYZ"
                                                      << "xyz";
  }
  void DerivedFromFileName() {
    QFETCH(QString, programFile);
    QFETCH(QString, title);
    QCOMPARE(rootscan::ApplicationTitle(programFile), title);
  }
};

QTEST_APPLESS_MAIN(ApplicationTitleTest)
#include "application_title_test.moc"
