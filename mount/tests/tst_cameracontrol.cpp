#include "base/qtfileutil.h"
#include "base/qtkvstore.h"
#include "base/tests/datarow.h"
#include "base/tests/scratchsettings.h"
#include "mount/profiles/cameracontrollist.h"
#include "mount/profiles/taskprofile_camera.h"
#include "mount/profiles/taskprofilejson.h"
#include "mount/tests/fakemount.h"
#include "mount/tests/mountstackrig.h"
#include "mount/writablemountconnection.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace Ko;

namespace {

// Programs written as "exposure interval photos on|off", separated by ';'.
QJsonArray programs(const QString& text) {
    QJsonArray out;
    for (const QString& p : text.split(';', Qt::SkipEmptyParts)) {
        const QStringList f = p.split(' ', Qt::SkipEmptyParts);
        out.append(QJsonObject{{"t_exposure", f[0].toDouble()},
                               {"t_interval", f[1].toDouble()},
                               {"n_cycles", f[2].toInt()},
                               {"enabled", f[3] == "on"}});
    }
    return out;
}

// Shutter calls written as tick number and '+' (open) or '-' (close).
QString shutterText(const std::vector<FakeMount::ShutterCall>& calls) {
    QStringList out;
    for (const auto& c : calls)
        out.append(QString::number(c.tick) + (c.on ? '+' : '-'));
    return out.join(' ');
}

// The service over a real settings file, a real mount holder with a recording mount in it, and a
// timer too slow to fire: the test steps the ticks itself, counting them for the mount's record.
struct CameraRig {
    QTemporaryDir dir;
    std::shared_ptr<QtKVStore> store;
    std::shared_ptr<WritableMountConnection> connection =
        std::make_shared<WritableMountConnection>();
    std::shared_ptr<FakeMount> mount = std::make_shared<FakeMount>();
    int ticks = 0;
    std::unique_ptr<CameraControlList> list;

    explicit CameraRig(const QString& stored, int tickMs = 3600 * 1000) {
        store = newStore();
        store->updateJson([&](QJsonObject& o) { o.insert("exp_groups", programs(stored)); });
        mount->tickCounter = &ticks;
        connection->setMount(mount);
        list =
            std::make_unique<CameraControlList>(std::make_shared<TaskProfileJSON_Camera>(
                                                    std::make_shared<TaskProfile_Camera_Factory>()),
                                                store, connection, tickMs);
    }
    std::shared_ptr<QtKVStore> newStore() const { return openScratchStore(dir.path() + "/data"); }
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            ++ticks;
            list->tick();
        }
    }
    ITaskProfile_Camera* program(int i) const {
        return qobject_cast<ITaskProfile_Camera*>(list->list().at(i));
    }
    QStringList texts(int i) const {
        const auto* p = program(i);
        return {p->exposureCur(), p->photoIntervalCur(), p->photosCur()};
    }
    bool timerActive() const { return list->findChild<QTimer*>()->isActive(); }
    // The programs as stored in the settings file, read by a new store.
    QJsonArray stored() const { return newStore()->json().value("exp_groups").toArray(); }
};

} // namespace

class TestCameraControl : public QObject {
    Q_OBJECT

private slots:
    // A run through the list: the ticks at which the shutter opens and closes, and the tick at
    // which the run ends. A step comes every tenth tick, the first at once.
    void timedRun_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shutter");
        QTest::addColumn<int>("endTick");

        dataRow("3 photos of 2 s, 1 s apart", "2 1 3 on", "1+ 21- 41+ 61- 81+ 101-", 111);
        dataRow("every program disabled: done at the first tick", "2 1 3 off; 5 5 1 off", "", 1);
        dataRow("empty list: done at the first tick", "", "", 1);
        dataRow("a disabled program is passed over", "1 1 1 off; 2 0 1 on", "11+ 31-", 41);
        dataRow("two programs in a row", "1 1 1 on; 1 0 2 on", "1+ 11- 31+ 41- 61+ 71-", 81);
        dataRow("exposure and interval 0 still end", "0 0 2 on", "1+ 11- 31+ 41-", 51);
        dataRow("fractions end at the step that passes zero", "1.5 0.5 1 on", "1+ 21-", 31);
        dataRow("negative exposure closes at the next step", "-3 1 1 on", "1+ 11-", 21);
        dataRow("no photos: passed over", "2 1 0 on; 1 1 1 on", "11+ 21-", 31);
        dataRow("negative photos: passed over", "2 1 -3 on", "", 1);
    }
    void timedRun() {
        QFETCH(QString, stored);
        QFETCH(QString, shutter);
        QFETCH(int, endTick);
        CameraRig rig(stored);
        QSignalSpy done(rig.list.get(), &ICameraControlList::taskDone);
        QSignalSpy running(rig.list.get(), &ICameraControlList::isRunningChanged);
        rig.list->startTask();
        QVERIFY(rig.list->isRunning());
        QVERIFY(rig.timerActive());
        rig.tick(endTick - 1);
        QCOMPARE(done.size(), 0);
        rig.tick();
        QCOMPARE(done.size(), 1);
        QCOMPARE(shutterText(rig.mount->shutterCalls()), shutter);
        QVERIFY(!rig.list->isRunning());
        QVERIFY(!rig.timerActive());
        QCOMPARE(running.size(), 2);
        for (int i = 0; i < rig.list->list().size(); ++i)
            QCOMPARE(rig.texts(i), (QStringList{"", "", ""}));
    }

    // The progress texts (exposure, interval, photos) of each program after a given tick.
    void progressTexts_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("tick");
        QTest::addColumn<int>("program");
        QTest::addColumn<QStringList>("texts");

        const QString one = "2 1 3 on";
        QTest::newRow("opened") << one << 1 << 0 << QStringList{"2s", "", "0"};
        QTest::newRow("between steps") << one << 5 << 0 << QStringList{"2s", "", "0"};
        QTest::newRow("exposing") << one << 11 << 0 << QStringList{"1s", "", "0"};
        QTest::newRow("closed") << one << 21 << 0 << QStringList{"", "1s", "0"};
        QTest::newRow("photo done") << one << 31 << 0 << QStringList{"", "0s", "1"};
        QTest::newRow("second photo") << one << 41 << 0 << QStringList{"2s", "", "1"};
        const QString two = "1 1 1 off; 1 2 1 on";
        dataRow("disabled shows Done", two, 1, 0, QStringList{"Done", "Done", "Done"});
        QTest::newRow("next not started yet") << two << 1 << 1 << QStringList{"", "", ""};
        QTest::newRow("next running") << two << 11 << 1 << QStringList{"1s", "", "0"};
        const QString seq = "1 0 1 on; 3 1 1 on";
        dataRow("finished shows Done", seq, 21, 0, QStringList{"Done", "Done", "Done"});
        QTest::newRow("and the next opens") << seq << 31 << 1 << QStringList{"3s", "", "0"};
    }
    void progressTexts() {
        QFETCH(QString, stored);
        QFETCH(int, tick);
        QFETCH(int, program);
        QFETCH(QStringList, texts);
        CameraRig rig(stored);
        rig.list->startTask();
        rig.tick(tick);
        QCOMPARE(rig.texts(program), texts);
    }

    // A shutter command the mount does not acknowledge ends the run at once; an open not
    // acknowledged is followed by its close, since it may have opened the shutter all the same.
    void refusedShutterStopsTheRun_data() {
        QTest::addColumn<int>("refuseAtTick");
        QTest::addColumn<QString>("shutter");
        QTest::newRow("opening") << 1 << "1+ 1-";
        QTest::newRow("closing") << 21 << "1+ 21-";
    }
    void refusedShutterStopsTheRun() {
        QFETCH(int, refuseAtTick);
        QFETCH(QString, shutter);
        CameraRig rig("2 1 3 on");
        QSignalSpy error(rig.list.get(), &ICameraControlList::commandError);
        QSignalSpy done(rig.list.get(), &ICameraControlList::taskDone);
        rig.list->startTask();
        rig.tick(refuseAtTick - 1);
        rig.mount->shutterAnswer = false;
        rig.tick();
        // The answer comes back later, on this thread.
        QTRY_COMPARE(error.size(), 1);
        QVERIFY(!rig.list->isRunning());
        QVERIFY(!rig.timerActive());
        QCOMPARE(rig.texts(0), (QStringList{"", "", ""}));
        rig.mount->shutterAnswer = true;
        rig.tick(40);
        QCOMPARE(shutterText(rig.mount->shutterCalls()), shutter);
        QCOMPARE(done.size(), 0);
    }

    // Stopping, or losing the mount, ends the run without a command: an open shutter stays open
    // (the close a lost mount leaves owed is in unansweredCloseIsSentAgain).
    void endingARunSendsNothing_data() {
        QTest::addColumn<bool>("loseMount");
        QTest::newRow("stopTask") << false;
        QTest::newRow("mount gone at the next tick") << true;
    }
    void endingARunSendsNothing() {
        QFETCH(bool, loseMount);
        CameraRig rig("5 1 1 on");
        QSignalSpy done(rig.list.get(), &ICameraControlList::taskDone);
        rig.list->startTask();
        rig.tick(12);
        QCOMPARE(rig.texts(0), (QStringList{"4s", "", "0"}));
        if (loseMount) {
            rig.connection->disconnect();
            rig.tick();
        } else {
            rig.list->stopTask();
        }
        QVERIFY(!rig.list->isRunning());
        QVERIFY(!rig.timerActive());
        QCOMPARE(rig.texts(0), (QStringList{"", "", ""}));
        QCOMPARE(shutterText(rig.mount->shutterCalls()), "1+");
        QCOMPARE(done.size(), 0);
    }

    // Bulb mode: the shutter follows the button and the count shows tenths of seconds open.
    void bulb() {
        CameraRig rig("");
        QSignalSpy bulbChanged(rig.list.get(), &ICameraControlList::isBulbChanged);
        rig.list->setIsBulb(true);
        rig.list->setIsBulb(true);
        QCOMPARE(bulbChanged.size(), 2);
        QCOMPARE(rig.list->count(), "0.0");
        // The count starts when the mount has acknowledged the open shutter.
        rig.list->shutterOnOff(true);
        QTRY_VERIFY(rig.timerActive());
        rig.tick(123);
        QCOMPARE(rig.list->count(), "12.3");
        rig.list->shutterOnOff(false);
        QTRY_VERIFY(!rig.timerActive());
        QCOMPARE(rig.list->count(), "12.3");
        QCOMPARE(shutterText(rig.mount->shutterCalls()), "0+ 123-");
        // Opening again counts from zero.
        rig.list->shutterOnOff(true);
        QTRY_COMPARE(rig.list->count(), "0.0");
        QTRY_VERIFY(rig.timerActive());
        // A refused close stops the count: how long the shutter stays open is not known.
        rig.mount->shutterAnswer = false;
        QSignalSpy error(rig.list.get(), &ICameraControlList::commandError);
        rig.list->shutterOnOff(false);
        QTRY_COMPARE(error.size(), 1);
        QVERIFY(!rig.timerActive());
        QVERIFY(rig.list->closePending());
        // Losing the mount stops the count and sets it to zero; without a mount the button does
        // nothing.
        rig.tick(5);
        rig.connection->disconnect();
        rig.tick();
        QVERIFY(!rig.timerActive());
        QCOMPARE(rig.list->count(), "0.0");
        rig.list->shutterOnOff(true);
        QCOMPARE(rig.mount->shutterCalls().size(), size_t(4));
        QVERIFY(!rig.timerActive());
    }

    // A close the mount did not take, the button's or a timed run's: the count or the run stops,
    // the close is pending (the shutter may still be open) and is sent again once the mount
    // answers, to the mount connected then, until taken; an opening in between (the button held
    // again, a timed run) drops it. Steps: open, close, tick (five tenths), dead (the link stops
    // answering), back (it answers again), refusing (it answers, refusing the switch), swap
    // (another mount is connected), run (a timed run starts), step (ten tenths: one step of the
    // run, at the first of them), hold (the next switch is answered only at "answer", with what
    // was due when it was sent), unplug (the mount is disconnected); "pending" and "closed" check
    // the pending close there, "counting" that the open time or the run counts, "stopped" that
    // the run has ended, "told" and "untold" whether a disconnection left the close pending.
    // An open the mount did not acknowledge may have opened the shutter (a link that lost only
    // the answer): its close is owed as a close not taken is, and sent at once, the link
    // answering or not; so is the close of a release with no mount there.
    // The run's program: photos of one second, none between them, three of them. calls: each
    // mount's shutter switches, mounts separated by '|'.
    void unansweredCloseIsSentAgain_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("calls");
        using L = QStringList;
        dataRow("taken at once", L{"open", "tick", "close", "closed"}, "0+ 5-");
        dataRow("sent again when the link is back",
                L{"open", "tick", "dead", "close", "pending", "back", "closed"}, "0+ 5- 5-");
        dataRow("refused when back, taken at the next return",
                L{"open", "tick", "dead", "close", "refusing", "pending", "dead", "back", "closed"},
                "0+ 5- 5- 5-");
        dataRow("held open again before the link is back: that open owes the close",
                L{"open", "tick", "dead", "close", "pending", "hold", "open", "closed", "back",
                  "answer", "closed"},
                "0+ 5- 5+ 5-");
        dataRow("held open again and released on a dead link",
                L{"open", "tick", "dead", "close", "open", "close", "pending", "back", "closed"},
                "0+ 5- 5+ 5- 5- 5-");
        dataRow("another mount connected in its place",
                L{"open", "tick", "dead", "close", "pending", "swap", "closed"}, "0+ 5- | 5-");
        dataRow("a timed run started meanwhile", L{"open", "tick", "dead", "close", "run", "back"},
                "0+ 5-");
        dataRow("timed out after the link was back: sent again",
                L{"open", "tick", "dead", "hold", "close", "back", "answer", "closed"}, "0+ 5- 5-");
        dataRow("late failure of the released close after opening again",
                L{"open", "tick", "dead", "hold", "close", "back", "open", "counting", "answer",
                  "counting", "closed"},
                "0+ 5- 5+");
        dataRow("late failure of an open after the button opened again: no close owed",
                L{"dead", "hold", "open", "back", "close", "closed", "open", "counting", "answer",
                  "counting"},
                "0+ 0- 0+");
        dataRow("late failure of a run's open after the run started again: no close owed",
                L{"run", "dead", "hold", "tick", "back", "run", "tick", "counting", "answer",
                  "counting", "step", "closed"},
                "1+ 6+ 16-");
        dataRow("late refusal of the resent close after opening again",
                L{"open", "tick", "dead", "close", "pending", "hold", "refusing", "back", "open",
                  "counting", "answer", "counting", "closed", "dead", "back"},
                "0+ 5- 5- 5+");
        dataRow("disconnected with the close pending: told, sent to the next mount",
                L{"open", "tick", "dead", "close", "untold", "unplug", "told", "pending", "swap",
                  "closed"},
                "0+ 5- | 5-");
        dataRow("disconnected after the close was taken: nothing told",
                L{"open", "tick", "close", "unplug", "untold"}, "0+ 5-");
        dataRow("another mount in its place: nothing told",
                L{"open", "tick", "dead", "close", "swap", "untold", "closed"}, "0+ 5- | 5-");
        dataRow("pending from the moment it is sent until taken",
                L{"open", "tick", "hold", "close", "sent", "answer", "closed"}, "0+ 5-");
        dataRow(
            "on its way while the link drops and returns: not sent twice",
            L{"open", "tick", "hold", "close", "sent", "dead", "back", "sent", "answer", "closed"},
            "0+ 5-");
        dataRow(
            "held open again while the close is on its way",
            L{"open", "tick", "hold", "close", "sent", "open", "counting", "answer", "counting"},
            "0+ 5- 5+");
        dataRow("a run's close taken: nothing pending",
                L{"run", "step", "step", "closed", "counting"}, "1+ 11-");
        dataRow("a run's close on a dead link: the run ends, sent again when the link is back",
                L{"run", "step", "dead", "step", "stopped", "pending", "back", "closed"},
                "1+ 11- 20-");
        dataRow("a run's close refused: the run ends, sent at the link's next return",
                L{"run", "step", "refusing", "step", "stopped", "pending", "back", "closed"},
                "1+ 11- 20-");
        dataRow("a run's close pending at a disconnection: told, sent to the next mount",
                L{"run", "step", "dead", "step", "untold", "unplug", "told", "pending", "swap",
                  "closed"},
                "1+ 11- | 20-");
        dataRow("a run's close failing once the next photo is open: that photo's close is sent",
                L{"run", "step", "hold", "refusing", "step", "sent", "back", "step", "step",
                  "counting", "answer", "stopped", "closed"},
                "1+ 11- 31+ 40-");
        dataRow("a run's close taken late, after the next photo opened: the run goes on",
                L{"run", "step", "hold", "step", "sent", "step", "step", "counting", "answer",
                  "counting", "step", "closed"},
                "1+ 11- 31+ 41-");
        dataRow("an open not answered: its close sent at once, and again when the link is back",
                L{"dead", "open", "pending", "back", "closed"}, "0+ 0- 0-");
        dataRow("an open refused: its close sent at once and taken",
                L{"refusing", "hold", "open", "back", "answer", "closed"}, "0+ 0-");
        dataRow("an open failing once released: the close on its way is not sent twice",
                L{"dead", "hold", "open", "back", "hold", "close", "sent", "answer", "closed"},
                "0+ 0-");
        dataRow("an open not answered, then disconnected: told, sent to the next mount",
                L{"dead", "open", "pending", "unplug", "told", "swap", "closed"}, "0+ 0- | 0-");
        dataRow("an open failing after the disconnection: told, sent to the next mount",
                L{"dead", "hold", "open", "unplug", "untold", "answer", "told", "sent", "swap",
                  "closed"},
                "0+ | 0-");
        dataRow("released with no mount: told, sent to the next mount",
                L{"open", "tick", "unplug", "untold", "close", "told", "pending", "swap", "closed"},
                "0+ | 5-");
        dataRow("released with no mount after the close was taken: nothing owed",
                L{"open", "tick", "close", "unplug", "close", "untold", "closed"}, "0+ 5-");
        dataRow("a run's first open not answered: the run ends, its close sent at once and again",
                L{"run", "dead", "step", "stopped", "pending", "back", "closed"}, "1+ 10- 10-");
        dataRow("a later photo's open not answered: the run ends, its close sent",
                L{"run", "step", "step", "step", "dead", "step", "stopped", "pending", "back",
                  "closed"},
                "1+ 11- 31+ 40- 40-");
        dataRow("a run's mount lost while it exposes: told, its close sent to the next mount",
                L{"run", "tick", "unplug", "untold", "tick", "stopped", "told", "pending", "swap",
                  "closed"},
                "1+ | 10-");
        dataRow("a run's mount lost between exposures: nothing owed",
                L{"run", "step", "step", "unplug", "tick", "stopped", "untold", "swap", "closed"},
                "1+ 11- | ");
        dataRow("a run's open answered late after its close went out: no second close",
                L{"run", "dead", "hold", "step", "back", "hold", "step", "sent", "answer",
                  "stopped", "closed"},
                "1+ 11-");
        dataRow("an earlier photo's close on its way does not hold back the open photo's close",
                L{"run", "step", "hold", "refusing", "step", "back", "step", "step", "hold", "step",
                  "step", "step", "counting", "answer", "stopped", "closed"},
                "1+ 11- 31+ 41- 61+ 70-");
    }
    void unansweredCloseIsSentAgain() {
        QFETCH(QStringList, steps);
        QFETCH(QString, calls);
        CameraRig rig("1 0 3 on");
        rig.list->setIsBulb(true);
        std::vector<std::shared_ptr<FakeMount>> mounts{rig.mount};
        QSignalSpy left(rig.list.get(), &ICameraControlList::closeLeftPending);
        // Every answer sent, and not held, has been taken by the service.
        const auto settled = [&] {
            int held = 0;
            for (const auto& m : mounts)
                held += m->heldShutterAnswers();
            return rig.list->findChildren<QFutureWatcherBase*>().size() == held;
        };
        for (const QString& step : steps) {
            FakeMount& mount = *rig.mount;
            if (step == "open") {
                rig.list->shutterOnOff(true);
            } else if (step == "close") {
                rig.list->shutterOnOff(false);
            } else if (step == "tick") {
                rig.tick(5);
            } else if (step == "step") {
                rig.tick(10);
            } else if (step == "dead") {
                mount.shutterAnswer = false;
                mount.shutterFailure = CmdRetType_::Timeout;
                mount.setLinkAnswering(false);
            } else if (step == "back" || step == "refusing") {
                mount.shutterAnswer = step == "back";
                mount.shutterFailure = CmdRetType_::Nak;
                mount.setLinkAnswering(true);
            } else if (step == "swap") {
                rig.mount = std::make_shared<FakeMount>();
                rig.mount->tickCounter = &rig.ticks;
                mounts.push_back(rig.mount);
                rig.connection->setMount(rig.mount);
            } else if (step == "run") {
                rig.list->setIsBulb(false);
                rig.list->startTask();
            } else if (step == "hold") {
                mount.holdNextShutterAnswer = true;
            } else if (step == "answer") {
                mount.answerHeldShutters();
            } else if (step == "unplug") {
                rig.connection->disconnect();
            } else if (step == "pending") {
                QVERIFY(rig.list->closePending());
                QVERIFY(!rig.timerActive());
            } else if (step == "sent") {
                QVERIFY(rig.list->closePending());
            } else if (step == "counting") {
                QVERIFY(rig.timerActive());
                QVERIFY(!rig.list->closePending());
            } else if (step == "stopped") {
                QVERIFY(!rig.list->isRunning());
                QVERIFY(!rig.timerActive());
            } else if (step == "told" || step == "untold") {
                QCOMPARE(left.size(), step == "told" ? 1 : 0);
            } else {
                QVERIFY(!rig.list->closePending());
            }
            // The mount's and the holder's news come queued.
            QCoreApplication::processEvents();
            QTRY_VERIFY(settled());
        }
        QStringList made;
        for (const auto& m : mounts)
            made << shutterText(m->shutterCalls());
        QCOMPARE(made.join(" | "), calls);
    }

    // Outside bulb mode the button never steps a program, and during a timed run it is ignored.
    void shutterButtonOutsideBulbMode() {
        CameraRig rig("1 1 1 on");
        rig.list->shutterOnOff(true);
        rig.tick(15);
        QCOMPARE(rig.list->count(), "1.5");
        QCOMPARE(rig.texts(0), (QStringList{"", "", ""}));
        rig.list->shutterOnOff(false);
        rig.list->startTask();
        rig.list->shutterOnOff(false);
        QVERIFY(rig.timerActive());
        QCOMPARE(shutterText(rig.mount->shutterCalls()), "0+ 15-");
    }

    // A run switched to bulb mode counts tenths; switched back, it steps again at once instead of
    // waiting for a count that has gone past a step.
    void switchingModeDuringARun() {
        CameraRig rig("3 1 1 on");
        rig.list->startTask();
        rig.tick();
        rig.list->setIsBulb(true);
        rig.tick(25);
        QCOMPARE(rig.list->count(), "2.6");
        rig.list->setIsBulb(false);
        rig.tick();
        QCOMPARE(rig.texts(0), (QStringList{"2s", "", "0"}));
        rig.tick(20);
        QCOMPARE(shutterText(rig.mount->shutterCalls()), "1+ 47-");
    }

    // Editing the list: load hands out copies and remembers the program, save puts the copy in
    // its place, add appends defaults; every change is in the settings file at once.
    void editingTheList() {
        CameraRig rig("1 1 1 on; 2 2 2 on");
        QSignalSpy changed(rig.list.get(), &ICameraControlList::listChanged);
        std::unique_ptr<ITaskProfile_Camera> copy(rig.list->load(1));
        QVERIFY(copy);
        QVERIFY(copy.get() != rig.program(1));
        QCOMPARE(rig.list->load(5), nullptr);
        copy->setExposureSec(30);
        rig.list->save(copy.get());
        QCOMPARE(rig.stored(), programs("1 1 1 on; 30 2 2 on"));
        // load with 0 or less means the first.
        std::unique_ptr<ITaskProfile_Camera> first(rig.list->load(-4));
        QCOMPARE(first->exposureSec(), 1.0);
        // Saved again after a reordering: the program loaded keeps its edits wherever it is.
        rig.list->setList({rig.program(1), rig.program(0)});
        first->setPhotos(7);
        rig.list->save(first.get());
        QCOMPARE(rig.stored(), programs("30 2 2 on; 1 1 7 on"));
        rig.list->add();
        QCOMPARE(rig.stored(), programs("30 2 2 on; 1 1 7 on; 10 2 1 on"));
        // Once the program loaded is deleted, saving keeps the edit at the end.
        rig.list->setList({rig.program(0), rig.program(2)});
        first->setPhotos(8);
        rig.list->save(first.get());
        QCOMPARE(rig.stored(), programs("30 2 2 on; 10 2 1 on; 1 1 8 on"));
        rig.list->setList({});
        QCOMPARE(rig.stored(), QJsonArray());
        QCOMPARE(changed.size(), 7);
        QCOMPARE(rig.list->list().size(), 0);
    }

    // Editing the list during a run: the run follows its program; when it is deleted, the one
    // now at its place goes on; the end of the list ends the run.
    void editingDuringARun() {
        CameraRig rig("1 0 1 on; 1 1 1 on; 2 0 1 on");
        rig.list->startTask();
        rig.tick(21); // the first program is done, the second is current
        QCOMPARE(rig.texts(1), (QStringList{"", "", ""}));
        rig.list->setList({rig.program(1), rig.program(2), rig.program(0)});
        rig.tick(10);
        QCOMPARE(rig.texts(0), (QStringList{"1s", "", "0"}));
        // The running program is deleted: the next one starts counting its own photos.
        rig.list->setList({rig.program(1), rig.program(2)});
        rig.tick(10);
        QCOMPARE(rig.texts(0), (QStringList{"", "0s", "0"}));
        rig.tick(10);
        QCOMPARE(rig.texts(0), (QStringList{"Done", "Done", "Done"}));
        // Every program gone during a run: it ends at the next tick.
        QSignalSpy done(rig.list.get(), &ICameraControlList::taskDone);
        rig.list->setList({});
        rig.tick();
        QCOMPARE(done.size(), 1);
        QVERIFY(!rig.list->isRunning());
        QCOMPARE(shutterText(rig.mount->shutterCalls()), "1+ 11- 31+ 41-");
    }

    // The program exposing is deleted or replaced: the exposure still ends with the shutter
    // closed, at once when nothing is left to run it down.
    void listChangedDuringAnExposure_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QList<int>>("kept");
        QTest::addColumn<QString>("shutter");
        QTest::addColumn<int>("endTick");
        QTest::newRow("deleted, nothing left") << "5 1 1 on" << QList<int>{} << "1+ 12-" << 12;
        dataRow("deleted, a disabled one left", "5 1 1 on; 2 1 1 off", QList<int>{1}, "1+ 12-", 12);
        dataRow("replaced by an enabled one", "5 1 1 on; 2 1 1 on", QList<int>{1}, "1+ 51-", 61);
    }
    void listChangedDuringAnExposure() {
        QFETCH(QString, stored);
        QFETCH(QList<int>, kept);
        QFETCH(QString, shutter);
        QFETCH(int, endTick);
        CameraRig rig(stored);
        QSignalSpy done(rig.list.get(), &ICameraControlList::taskDone);
        rig.list->startTask();
        rig.tick(11);
        QList<QObject*> list;
        for (int i : kept)
            list.append(rig.program(i));
        rig.list->setList(list);
        rig.tick(endTick - 11);
        QCOMPARE(done.size(), 1);
        QCOMPARE(shutterText(rig.mount->shutterCalls()), shutter);
    }

    // The shutter through a real mount on a UDP link: acknowledged, the count runs; once the link
    // has gone silent, the switch returns at once and the main thread goes on serving its events
    // (a timer here keeps beating) while the exchange waits out its time-out and its resend; the
    // failure then arrives as commandError, the count stops and the close is pending, the shutter
    // being maybe still open. Once the controller answers again, the close reaches it.
    void silentLinkLeavesTheMainThreadFree() {
        FakeController controller;
        const uint16_t port = controller.fake.serveUdp();
        QVERIFY(port != 0);
        StackRig stack(StackRig::loopbackRoutes(port));
        stack.useLoopbackUdp();
        // The mount stays while the link is silent, as after a short drop-out of its Wi-Fi.
        stack.session->setTimeoutIsDisconnect(false);
        QVERIFY(stack.connectMount());
        CameraControlList list(std::make_shared<TaskProfileJSON_Camera>(
                                   std::make_shared<TaskProfile_Camera_Factory>()),
                               stack.store, stack.holder, 3600 * 1000);
        const auto timerActive = [&] { return list.findChild<QTimer*>()->isActive(); };
        QSignalSpy error(&list, &ICameraControlList::commandError);
        list.setIsBulb(true);

        list.shutterOnOff(true);
        QTRY_VERIFY(timerActive());
        QCOMPARE(error.size(), 0);

        controller.fake.setSilent(true);
        int beats = 0;
        QTimer beat;
        beat.setInterval(10);
        connect(&beat, &QTimer::timeout, this, [&] {
            if (error.isEmpty())
                ++beats;
        });
        beat.start();
        list.shutterOnOff(false);
        // Back before the exchange could have ended (300 ms per attempt, one resend).
        QCOMPARE(error.size(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(error.size(), 1, 10000);
        // Beats every 10 ms while the main thread waited for an answer for 600 ms or more.
        QVERIFY2(beats > 0, qPrintable(QString::number(beats)));
        QVERIFY(!timerActive());
        QVERIFY(list.closePending());

        const auto closesSent = [&] {
            int n = 0;
            for (const auto& r : controller.fake.requests())
                n += r.bytes.toStdString() == ":O10\r" ? 1 : 0;
            return n;
        };
        controller.fake.clearRequests();
        controller.fake.setSilent(false);
        QTRY_VERIFY_WITH_TIMEOUT(!list.closePending(), 10000);
        QVERIFY(closesSent() > 0);
        QCOMPARE(error.size(), 1);
    }

    // An open on a link that carries the commands but loses the answers, as on a drop-out of
    // the mount's Wi-Fi just after the command went out: the controller switched the shutter on
    // though no answer came. The button's open and a run's alike: the close owed goes out at once
    // over the same link, so that the controller hears it while the link is still one-way, and
    // once the controller answers again it is sent again and taken.
    void openOnAOneWayLink_data() {
        QTest::addColumn<bool>("run");
        QTest::newRow("bulb button") << false;
        QTest::newRow("timed run") << true;
    }
    void openOnAOneWayLink() {
        QFETCH(bool, run);
        FakeController controller;
        const uint16_t port = controller.fake.serveUdp();
        QVERIFY(port != 0);
        StackRig stack(StackRig::loopbackRoutes(port));
        stack.useLoopbackUdp();
        stack.session->setTimeoutIsDisconnect(false);
        stack.store->updateJson(
            [](QJsonObject& o) { o.insert("exp_groups", programs("5 1 3 on")); });
        QVERIFY(stack.connectMount());
        CameraControlList list(std::make_shared<TaskProfileJSON_Camera>(
                                   std::make_shared<TaskProfile_Camera_Factory>()),
                               stack.store, stack.holder, 3600 * 1000);
        QSignalSpy error(&list, &ICameraControlList::commandError);
        const auto lastSwitch = [&] {
            QByteArray last;
            for (const auto& r : controller.fake.requests()) {
                const QByteArray bytes = QByteArray::fromStdString(r.bytes.toStdString());
                if (bytes.startsWith(":O1"))
                    last = bytes;
            }
            return last;
        };

        controller.fake.setSilent(true);
        if (run) {
            list.startTask();
            list.tick();
        } else {
            list.setIsBulb(true);
            list.shutterOnOff(true);
        }
        QTRY_COMPARE_WITH_TIMEOUT(error.size(), 1, 10000);
        QVERIFY(!list.isRunning());
        QVERIFY(list.closePending());
        QTRY_COMPARE_WITH_TIMEOUT(lastSwitch(), QByteArray(":O10\r"), 10000);

        controller.fake.clearRequests();
        controller.fake.setSilent(false);
        QTRY_VERIFY_WITH_TIMEOUT(!list.closePending(), 10000);
        QCOMPARE(lastSwitch(), QByteArray(":O10\r"));
    }

    // The real timer drives a run to its end.
    void runOnTheTimer() {
        CameraRig rig("0 0 1 on", 1);
        QSignalSpy done(rig.list.get(), &ICameraControlList::taskDone);
        rig.list->startTask();
        QTRY_COMPARE(done.size(), 1);
        const auto calls = rig.mount->shutterCalls();
        QCOMPARE(calls.size(), size_t(2));
        QVERIFY(calls[0].on && !calls[1].on);
    }
};

QTEST_GUILESS_MAIN(TestCameraControl)
#include "tst_cameracontrol.moc"
