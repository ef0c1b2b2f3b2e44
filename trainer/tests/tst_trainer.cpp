/*
 * Checks that an owner builds its windows once and hidden, shares none of them with another owner
 * and runs its end function a single time, and that the process launcher hands a file name over
 * unsplit. The owner tests go through TestTrainer, whose endCalls counter tells how often the end
 * function ran. The launcher test starts a real program and judges by the file it leaves.
 */
#include "support/testtrainer.h"

#include "cestnik.h"
#include "help.h"
#include "nastav.h"
#include "processlauncher.h"
#include "setup.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestTrainerOwner : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void windowsAreCreatedOnceAndHidden();
    void ownersDoNotShareWindows();
    void endProgramRunsOnce();
    void qtLauncherPassesTheNameAsOneArgument_data();
    void qtLauncherPassesTheNameAsOneArgument();
};

void TestTrainerOwner::windowsAreCreatedOnceAndHidden()
{
    TestTrainer t;
    trainer::Trainer& owner = *t.owner;
    // Equal addresses from two calls show that the accessor returns one lasting object and does
    // not build a new window per call.
    QCOMPARE(&owner.nastav(), &owner.nastav());
    QCOMPARE(&owner.setup(), &owner.setup());
    QCOMPARE(&owner.help(), &owner.help());
    QCOMPARE(&owner.cestnik(), &owner.cestnik());
    QVERIFY(!owner.cestnik().isVisible());
    QVERIFY(!owner.nastav().isVisible());
    QVERIFY(!owner.setup().isVisible());
    QVERIFY(!owner.help().isVisible());
    QVERIFY(!owner.ending());
}

void TestTrainerOwner::ownersDoNotShareWindows()
{
    TestTrainer first;
    TestTrainer second;
    QVERIFY(&first.owner->cestnik() != &second.owner->cestnik());
    QVERIFY(&first.owner->nastav() != &second.owner->nastav());
    first.owner->cestnik().forma = u"diktát"_s;
    QCOMPARE(second.owner->cestnik().forma, QString());
}

void TestTrainerOwner::endProgramRunsOnce()
{
    TestTrainer t;
    t.owner->endProgram();
    t.owner->endProgram();
    QCOMPARE(t.endCalls, 1);
    QVERIFY(t.owner->ending());
}

void TestTrainerOwner::qtLauncherPassesTheNameAsOneArgument_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("blanks") << u"moje slovníky a b.qvd"_s;
    QTest::newRow("preset pattern") << u"*.qvd; *.zks"_s;
    QTest::newRow("shell characters") << u"a;b $(x) `y` & 'c'.qvd"_s;
}

void TestTrainerOwner::qtLauncherPassesTheNameAsOneArgument()
{
    QFETCH(QString, name);
    const QString touch = QStandardPaths::findExecutable(u"touch"_s);
    if (touch.isEmpty())
        QSKIP("no touch program to start");
    QTemporaryDir folder;
    const QString target = folder.filePath(name);

    wordlist::QtProcessLauncher launcher;
    // A detached start returns without waiting for the program, so the file is polled for instead
    // of being checked at once.
    QVERIFY(launcher.startDetached(touch, {target}));
    // The started program made exactly one file, under exactly that name.
    QTRY_VERIFY(QFileInfo::exists(target));
    // A name split at its blanks would leave a file called "moje" here instead of the full name.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});

    QVERIFY(!launcher.startDetached(folder.filePath(u"no such program"_s), {}));
}

QTEST_MAIN(TestTrainerOwner)
#include "tst_trainer.moc"
