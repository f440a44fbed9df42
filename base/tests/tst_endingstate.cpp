#include "base/endingstate.h"
#include "base/tests/datarow.h"
#include "base/tests/onthread.h"

#include <QtTest>

#include <atomic>
#include <future>
#include <mutex>
#include <optional>
#include <vector>

namespace Ko {

// What the program's parts learn of its end: each change is announced once, with the state
// already changed, and a call that changes nothing announces nothing; a remote start is admitted
// exactly while no end is under way. A listener told of an end but not of the Stay that called it
// off (a later start's requests, left to that start while ending) would go on acting as if the
// program were ending.
class TestEndingState : public QObject {
    Q_OBJECT

private slots:
    void eachChangeIsAnnouncedOnce_data() {
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QList<bool>>("changed");
        QTest::addColumn<QList<bool>>("announced");
        dataRow("an end", QStringList{"begin"}, QList<bool>{true}, QList<bool>{true});
        dataRow("an end begun twice", QStringList{"begin", "begin"}, QList<bool>{true, false},
                QList<bool>{true});
        dataRow("Stay", QStringList{"begin", "stay"}, QList<bool>{true, true},
                QList<bool>{true, false});
        dataRow("Stay twice", QStringList{"begin", "stay", "stay"}, QList<bool>{true, true, false},
                QList<bool>{true, false});
        dataRow("Stay without an end", QStringList{"stay"}, QList<bool>{false}, QList<bool>{});
        dataRow("an end after Stay", QStringList{"begin", "stay", "begin"},
                QList<bool>{true, true, true}, QList<bool>{true, false, true});
    }
    void eachChangeIsAnnouncedOnce() {
        QFETCH(QStringList, calls);
        QFETCH(QList<bool>, changed);
        QFETCH(QList<bool>, announced);
        EndingState state;
        QList<bool> heard;
        QList<bool> readInListener;
        connect(&state, &EndingState::endingChanged, this, [&](bool ending) {
            heard.append(ending);
            readInListener.append(state.ending());
        });
        QList<bool> returned;
        for (const QString& call : calls)
            returned.append(call == "begin" ? state.begin() : state.cancel());
        QCOMPARE(returned, changed);
        QCOMPARE(heard, announced);
        QCOMPARE(readInListener, announced);
        const bool ending = !announced.isEmpty() && announced.back();
        QCOMPARE(state.ending(), ending);
        QCOMPARE(bool(EndingState::Admission(&state)), !ending);
    }

    // The end waits for the remote motions already admitted: begin() returns only once each has
    // been handed to the mount, so the end's stops, sent next, come after it and stop it, and a
    // motion asked after that is refused. An end that did not wait would let a GoTo admitted a
    // moment before reach the mount after the stops and cancel them. Each motion is held at a
    // gate while it holds its admission, as a server's hand-over would be on a busy machine.
    void beginWaitsForAdmittedMotions_data() {
        QTest::addColumn<int>("motions");
        dataRow("one motion being handed over", 1);
        dataRow("two motions being handed over, the end waits for both", 2);
    }
    void beginWaitsForAdmittedMotions() {
        QFETCH(int, motions);
        EndingState state;
        std::mutex mutex;
        QStringList told; // what reached the mount, in order; guarded by mutex
        const auto tell = [&](const QString& what) {
            std::lock_guard lock(mutex);
            told.append(what);
        };

        // Destroyed in reverse order, also when a check fails: the gates open, the hand-overs
        // end and let go of their admissions, and the end's thread returns and is joined.
        std::optional<ThreadFuture<bool>> end;
        std::vector<ThreadFuture<void>> handOvers;
        std::vector<std::promise<void>> gates(motions);
        for (int k = 0; k < motions; ++k) {
            std::promise<bool> admitted;
            std::future<bool> wasAdmitted = admitted.get_future();
            handOvers.push_back(onThread(
                [&, k, admitted = std::move(admitted), gate = gates[k].get_future()]() mutable {
                    const EndingState::Admission admission(&state);
                    admitted.set_value(bool(admission));
                    gate.wait();
                    tell(QString("motion %1").arg(k + 1));
                }));
            QVERIFY(wasAdmitted.get());
        }

        std::atomic<pid_t> endThread{0};
        end.emplace(onThread([&] {
            endThread = kernelThreadId();
            const bool begun = state.begin();
            tell("stops");
            return begun;
        }));
        for (int k = 0; k < motions; ++k) {
            // Either begin() has returned or it waits on the state's lock: never still on its
            // way, where not having returned would prove nothing.
            QTRY_VERIFY_WITH_TIMEOUT(
                isReady(*end) || waitsOnLockWithin(endThread, &state, sizeof state), 20000);
            QVERIFY2(!isReady(*end), "the end began while a motion was being handed over");
            gates[k].set_value();
            handOvers[k].get();
        }
        QTRY_VERIFY_WITH_TIMEOUT(isReady(*end), 20000);
        QVERIFY(end->get());

        QStringList expected;
        for (int k = 0; k < motions; ++k)
            expected << QString("motion %1").arg(k + 1);
        expected << "stops";
        QCOMPARE(told, expected);
        QVERIFY(state.ending());
        QVERIFY(!EndingState::Admission(&state));
    }
};

} // namespace Ko

QTEST_GUILESS_MAIN(Ko::TestEndingState)
#include "tst_endingstate.moc"
