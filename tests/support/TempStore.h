#pragma once
// Every test run gets its own settings store and data folder: the user's
// config and data folders are pointed into a temporary folder before Qt
// looks them up, so the real QSettings store and real files are used
// without touching the user's own.

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace lumbra::test {

class TempHome {
 public:
  TempHome() {
    qputenv("XDG_CONFIG_HOME", (mDir.path() + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_DATA_HOME", (mDir.path() + QStringLiteral("/data")).toUtf8());
  }
  QString Path() const { return mDir.path(); }

 private:
  QTemporaryDir mDir;
};

// The store as the program opens it, for looking at the raw stored text.
inline QSettings& RawStore() {
  static QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Lumbra"),
                         QStringLiteral("Lumbra"));
  store.sync();
  return store;
}

inline void WipeStore() {
  RawStore().clear();
  RawStore().sync();
}

}  // namespace lumbra::test

#define LUMBRA_TEST_MAIN(TestClass)         \
  int main(int argc, char** argv) {         \
    lumbra::test::TempHome home;            \
    QCoreApplication app(argc, argv);       \
    TestClass test;                         \
    return QTest::qExec(&test, argc, argv); \
  }
