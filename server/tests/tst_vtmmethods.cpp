#include "planetariumrig.h"
#include "vtmmethodsrig.h"
#include "vtmserverrig.h"

#include "model/transportalignmentdata.h"

#include <QtTest>

#include <QThread>
#include <QTimer>

#include <atomic>
#include <cmath>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

using namespace Ko;

namespace {

// Rounded to 1e-4 so that rows read as the radians they mean; huge and non-finite values as such.
QString number(double v) {
    if (!std::isfinite(v))
        return "nonfinite";
    if (std::abs(v) >= 1e6)
        return QString::number(v, 'g', 6);
    double r = std::round(v * 1e4) / 1e4;
    if (r == 0)
        r = 0; // no "-0"
    return QString::number(r, 'g', 10);
}

// What the request did to the mount and the aligner, in order: "call(args); ...", then the
// names handed over.
QString record(const FakeScriptedMount& mount, const FakeAlignerHelper& aligner) {
    QStringList out;
    for (const auto& call : mount.calls()) {
        QStringList args;
        for (double a : call.args)
            args << number(a);
        out << QString::fromStdString(call.name) + "(" + args.join(',') + ")";
    }
    for (const auto& [name, star] : aligner.stars())
        out << QString("sequentialAlign(%1,%2,%3,%4)")
                   .arg(number(star.ha), number(star.dec), number(star.axis1), number(star.axis2));
    QStringList names;
    for (const auto& name : mount.names())
        names << "\"" + QString::fromStdString(name) + "\"";
    for (const auto& [name, star] : aligner.stars())
        names << "\"" + QString::fromStdString(name) + "\"";
    if (!names.isEmpty())
        out << "names(" + names.join(',') + ")";
    return out.join("; ");
}

// The scripted mount's state for one row, from the words of its setup.
FakeScriptedMount::Values valuesFor(const QStringList& setup) {
    FakeScriptedMount::Values v;
    v.trackingRate = TrackingRate::Sidereal;
    v.axes = {0.1, 0.2};
    // Each axis its own rate, so that a reading of the wrong axis shows.
    v.guideRate[0] = 0.25 * kDeg;
    v.guideRate[1] = 0.5 * kDeg;
    v.trackingEnabled = setup.contains("tracking");
    // (hour angle, declination): on the meridian at the equator, or six hours east of it.
    v.sky = setup.contains("east") ? std::pair<double, double>{-kPi / 2, 0.0}
                                   : std::pair<double, double>{0.0, 0.0};
    v.mountClock = 1710892800123;
    v.trailPointsOffset = {0.5 * kDeg, 1 * kDeg};
    v.parked = setup.contains("parked");
    v.canTrackTrailPoints = !setup.contains("noTrail");
    v.isPulseGuiding = setup.contains("pulseGuiding");
    v.stopPending = setup.contains("stopPending");
    const std::pair<const char*, IMount::StoppedMotion> stops[] = {
        {"stopGoTo", IMount::StoppedMotion::GoTo},
        {"stopSlew", IMount::StoppedMotion::ManualSlew},
        {"stopTracking", IMount::StoppedMotion::Tracking},
        {"stopGuide", IMount::StoppedMotion::Other}};
    for (const auto& [word, motion] : stops)
        if (setup.contains(word))
            v.stoppingMotions.insert(motion);
    v.sideOfPier = !setup.contains("flipped");
    v.trailPointsTracking = setup.contains("trailRunning");
    if (setup.contains("az"))
        v.mountMode = MountMode_::AZ;
    if (setup.contains("goTo"))
        v.slewToTarget = MountTarget{"Target", {}, 0};
    if (setup.contains("manual2"))
        v.slewState[1] = -1;
    if (setup.contains("lunar"))
        v.trackingRate = TrackingRate::Lunar;
    if (setup.contains("solar"))
        v.trackingRate = TrackingRate::Solar;
    for (uint32_t kind : {2u, 5u})
        if (setup.contains(QString("kind%1").arg(kind))) {
            v.trackingRate.reset();
            v.trackingTarget = MountTarget{"Moon", {}, kind};
        }
    const std::pair<const char*, Nullable<CmdRet>> runs[] = {
        {"run", {}},
        {"runOk", CmdRet(CmdRetType_::Ok)},
        {"runCancel", CmdRet(CmdRetType_::Cancel)},
        {"runTimeout", CmdRet(CmdRetType_::Timeout)}};
    for (const auto& [word, end] : runs)
        if (setup.contains(word)) {
            TrailPointsTaskInfo info;
            info.objectName = "Comet";
            info.totalPoints = 10;
            info.cmdRet = end;
            v.trailPointsTaskInfo = info;
        }
    return v;
}

// The GoTo to (right ascension in hours, declination in degrees) of date has ended there: the
// mount no longer slews and points within 0.1 degree of it (the axes stop on an encoder step,
// tracking follows). The slewing state alone would not do: it shows a GoTo only once the GoTo's
// task runs, a moment after the GoTo was accepted.
bool arrived(const VtmMethodsRig& rig, double ra, double dec) {
    if (rig.text("SlewingGet") != "Ok,SlewingGet,0")
        return false;
    const QList<QByteArray> at = rig.text("RightAscensionDeclinationGet").split(',');
    return at.size() == 4 && std::abs(std::remainder((at[2].toDouble() - ra) * 15, 360.0)) < 0.1 &&
           std::abs(at[3].toDouble() - dec) < 0.1;
}

// Client threads that each run a polling step until destroyed; the destructor joins them, so a
// failing check cannot leave one running.
class PollingClients {
public:
    PollingClients(int count, std::function<void(QUdpSocket&)> step) {
        for (int k = 0; k < count; ++k)
            m_threads.emplace_back([this, step] {
                QUdpSocket socket;
                socket.bind(QHostAddress::LocalHost, 0);
                while (!m_stop)
                    step(socket);
            });
    }
    ~PollingClients() {
        m_stop = true;
        for (auto& t : m_threads)
            t.join();
    }

private:
    std::atomic<bool> m_stop{false};
    std::vector<std::thread> m_threads;
};

const QList<QByteArray> kBadValues = {"",      "nan",        "inf", "-inf",
                                      "1e400", "3000000000", " 5 ", QByteArray(1000, '7')};

} // namespace

class TestVtmMethods : public QObject {
    Q_OBJECT
    // The site, clock and model services of the many short cases.
    std::shared_ptr<MountControlRig> m_services;

private slots:
    void initTestCase() { m_services = std::make_shared<MountControlRig>(); }
    void cleanupTestCase() { m_services.reset(); }

    // Every method against the scripted mount: the reply for each argument count, kind and
    // range, for each outcome of the mount, and exactly what reached the mount.
    void scripted_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QStringList>("before"); // requests sent first, calls not recorded
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<CmdRetType_::E>("result");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("calls");
        const auto ok = CmdRetType_::Ok, nak = CmdRetType_::Nak, timeout = CmdRetType_::Timeout,
                   cancel = CmdRetType_::Cancel, other = CmdRetType_::Other;
        const QByteArray silence = "(silence)";
        const auto row = [](const char* name, const char* setup, const QStringList& before,
                            const char* request, CmdRetType_::E result, const char* reply,
                            const char* calls = "") {
            QTest::newRow(name) << QString(setup) << before << QByteArray(request) << result
                                << QByteArray(reply) << QString(calls);
        };

        // The server and its fixed answers.
        row("version without mount", "noMount", {}, "ServerVersion", ok, "Ok,ServerVersion,2,1,12");
        row("mount method without mount", "noMount", {}, "CanParkGet", ok, silence);
        row("device name", "noMount", {}, "ServerDeviceNameGet", ok,
            "Ok,ServerDeviceNameGet,scope-1");
        row("device name with a comma", "commaName", {}, "ServerDeviceNameGet", ok,
            "Error,ServerDeviceNameGet");
        row("model while not serving", "noMount", {}, "AlignmentDataGet", ok, silence);
        row("model that cannot be packed", "sharing noModel", {}, "AlignmentDataGet", ok,
            "Error,AlignmentDataGet");
        row("extra arguments ignored", "", {}, "CanParkGet,1,2", ok, "Ok,CanParkGet,1");
        row("axis 2 can move", "", {}, "CanMoveAxis,1", ok, "Ok,CanMoveAxis,1");
        row("axis 3 cannot", "", {}, "CanMoveAxis,2", ok, "Ok,CanMoveAxis,0");
        row("axis -1 cannot", "", {}, "CanMoveAxis,-1", ok, "Ok,CanMoveAxis,0");
        row("axis not a number", "", {}, "CanMoveAxis,x", ok, "Error,CanMoveAxis");
        row("axis rates", "", {}, "AxisRates,0", ok, "Ok,AxisRates,0,4");
        row("axis rates of no axis", "", {}, "AxisRates,5", ok, "Ok,AxisRates");
        row("axis rates of axis 3", "", {}, "AxisRates,2", ok, "Ok,AxisRates");
        row("axis rates of axis 2", "", {}, "AxisRates,1", ok, "Ok,AxisRates,0,4");
        row("axis rates of axis -1", "", {}, "AxisRates,-1", ok, "Ok,AxisRates");
        row("axis rates without axis", "", {}, "AxisRates", ok, "Error,AxisRates");
        row("tracking rates", "", {}, "TrackingRatesGet", ok, "Ok,TrackingRatesGet,0,1,2");
        row("stub", "", {}, "FocalLengthGet", ok, "Unimplemented,FocalLengthGet");
        row("synchronous slew stub", "", {}, "SlewToCoordinates,1,2", ok,
            "Unimplemented,SlewToCoordinates");
        row("site longitude east-positive", "", {}, "SiteLongitudeGet", ok,
            "Ok,SiteLongitudeGet,-75");

        // Mount properties.
        row("equatorial mode", "", {}, "AlignmentModeGet", ok, "Ok,AlignmentModeGet,2");
        row("alt-azimuth mode", "az", {}, "AlignmentModeGet", ok, "Ok,AlignmentModeGet,0");
        row("at park", "parked", {}, "AtParkGet", ok, "Ok,AtParkGet,1");
        row("pulse guiding", "pulseGuiding", {}, "IsPulseGuidingGet", ok, "Ok,IsPulseGuidingGet,1");
        row("resting", "", {}, "SlewingGet", ok, "Ok,SlewingGet,0");
        row("GoTo slews", "goTo", {}, "SlewingGet", ok, "Ok,SlewingGet,1");
        row("axis 2 moving slews", "manual2", {}, "SlewingGet", ok, "Ok,SlewingGet,1");
        row("guide pulse is no slew", "goTo pulseGuiding", {}, "SlewingGet", ok, "Ok,SlewingGet,0");
        row("a GoTo cancelled, its stop not yet taken, slews", "stopGoTo", {}, "SlewingGet", ok,
            "Ok,SlewingGet,1");
        row("a manual move ended, its stop not yet taken, slews", "stopSlew", {}, "SlewingGet", ok,
            "Ok,SlewingGet,1");
        row("a stop not yet taken during a guide pulse slews", "stopSlew pulseGuiding", {},
            "SlewingGet", ok, "Ok,SlewingGet,1");
        row("tracking switched off, its stop not yet taken, is no slew", "tracking stopTracking",
            {}, "SlewingGet", ok, "Ok,SlewingGet,0");
        row("a guide pulse cut short, its stop not yet taken, is no slew", "stopGuide", {},
            "SlewingGet", ok, "Ok,SlewingGet,0");
        row("tracking on", "", {}, "TrackingSet,1", ok, "Ok,TrackingSet", "setTrackingEnabled(1)");
        row("lunar rate", "lunar", {}, "TrackingRateGet", ok, "Ok,TrackingRateGet,1");
        row("tracking a target", "kind2", {}, "TrackingRateGet", ok, "Ok,TrackingRateGet,2");
        row("target of no rate", "kind5", {}, "TrackingRateGet", ok, "Error,TrackingRateGet");
        row("solar rate set", "", {}, "TrackingRateSet,2", ok, "Ok,TrackingRateSet",
            "setTrackingRate(2)");
        row("rate 3 refused", "", {}, "TrackingRateSet,3", ok, "InvalidValue,TrackingRateSet");
        row("rate -1 refused", "", {}, "TrackingRateSet,-1", ok, "InvalidValue,TrackingRateSet");
        row("declination guide rate", "", {}, "GuideRateDeclinationGet", ok,
            "Ok,GuideRateDeclinationGet,0.5");
        row("guide rate set", "", {}, "GuideRateRightAscensionSet,0.5", ok,
            "Ok,GuideRateRightAscensionSet", "setGuideRate(0,0.0087)");
        row("guide rate refused", "", {}, "GuideRateDeclinationSet,0.5", nak, silence,
            "setGuideRate(1,0.0087)");
        row("guide rate not a number", "", {}, "GuideRateDeclinationSet,abc", ok,
            "Error,GuideRateDeclinationSet");

        // Position readings.
        row("reading times out", "", {}, "AzimuthGet", timeout, silence, "readPosition()");
        row("reading refused", "", {}, "RightAscensionDeclinationGet", nak, silence,
            "readPosition()");

        // Target.
        row("no target", "", {}, "TargetRightAscensionGet", ok,
            "InvalidOperation,TargetRightAscensionGet");
        row("25 h kept", "", {"TargetRightAscensionSet,25"}, "TargetRightAscensionGet", ok,
            "Ok,TargetRightAscensionGet,25");
        row("25 h sent unchanged", "", {"TargetRightAscensionSet,25", "TargetDeclinationSet,10"},
            "SlewToTargetAsync", ok, "Ok,SlewToTargetAsync",
            "abortSlewAsync(); slewToAsync(6.545,0.1745,0); names(\"Target\")");
        row("huge right ascension stays finite", "",
            {"TargetRightAscensionSet,1e308", "TargetDeclinationSet,0"}, "SlewToTargetAsync", ok,
            "Ok,SlewToTargetAsync",
            "abortSlewAsync(); slewToAsync(2.61799e+307,0,0); names(\"Target\")");
        row("declination beyond the pole", "", {}, "TargetDeclinationSet,91", ok,
            "InvalidValue,TargetDeclinationSet");
        row("declination beyond the pole not kept", "", {"TargetDeclinationSet,-90.5"},
            "TargetDeclinationGet", ok, "InvalidOperation,TargetDeclinationGet");
        row("declination at the pole", "", {"TargetDeclinationSet,-90"}, "TargetDeclinationGet", ok,
            "Ok,TargetDeclinationGet,-90");
        row("target slew without declination", "", {"TargetRightAscensionSet,2"},
            "SlewToTargetAsync", ok, "InvalidOperation,SlewToTargetAsync");

        // Motion.
        row("abort", "", {}, "AbortSlew", ok, "Ok,AbortSlew", "abortSlewAsync()");
        row("abort while parked", "parked", {}, "AbortSlew", ok, "InvalidOperation,AbortSlew");
        row("move axis 2 at -4", "", {}, "MoveAxis,1,-4", ok, "Ok,MoveAxis",
            "slewAxisAsyncFlagged(1,-0.0698)");
        row("move stops at 0", "", {}, "MoveAxis,0,0", ok, "Ok,MoveAxis",
            "slewAxisAsyncFlagged(0,0)");
        row("move at 4.5", "", {}, "MoveAxis,0,4.5", ok, "InvalidValue,MoveAxis");
        row("move axis 3", "", {}, "MoveAxis,2,1", ok, "InvalidValue,MoveAxis");
        row("move faster than 4 deg/s backwards", "", {}, "MoveAxis,0,-4.5", ok,
            "InvalidValue,MoveAxis");
        row("move at 4 deg/s backwards", "", {}, "MoveAxis,1,-4", ok, "Ok,MoveAxis",
            "slewAxisAsyncFlagged(1,-0.0698)");
        row("move axis -1", "", {}, "MoveAxis,-1,1", ok, "InvalidValue,MoveAxis");
        row("move without rate", "", {}, "MoveAxis,1", ok, "Error,MoveAxis");
        row("move while parked", "parked", {}, "MoveAxis,0,1", ok, "InvalidOperation,MoveAxis");
        row("alt-az GoTo at the bounds", "", {}, "SlewToAltAzAsync,360,0", ok,
            "Ok,SlewToAltAzAsync", "abortSlewAsync(); slewToAsync(6.2832,0,0); names(\"\")");
        row("alt-az GoTo below the horizon", "", {}, "SlewToAltAzAsync,10,-1", ok,
            "InvalidValue,SlewToAltAzAsync");
        // Refused before anything moves: the running motion is left alone.
        row("GoTo outside the altitude limits", "", {}, "SlewToAltAzAsync,10,80", nak,
            "Error,SlewToAltAzAsync", "");
        // The south pole is below the horizon of the site, the north pole 40 degrees up.
        row("GoTo at the bounds", "", {}, "SlewToCoordinatesAsync,24,90", ok,
            "Ok,SlewToCoordinatesAsync",
            "abortSlewAsync(); slewToAsync(6.2832,1.5708,0); names(\"Target\")");
        row("GoTo below the horizon", "", {}, "SlewToCoordinatesAsync,0,-90", ok,
            "Error,SlewToCoordinatesAsync", "");
        row("GoTo past 24 h", "", {}, "SlewToCoordinatesAsync,24.0001,0", ok,
            "InvalidValue,SlewToCoordinatesAsync");
        row("GoTo with a bad flag keeps no target", "", {"SlewToCoordinatesAsync,1,2,x"},
            "TargetRightAscensionGet", ok, "InvalidOperation,TargetRightAscensionGet");
        row("J2000 GoTo keeps the target as sent", "", {"SlewToCoordinatesAsync,1,2,1"},
            "TargetRightAscensionGet", ok, "Ok,TargetRightAscensionGet,1");
        row("GoTo with one argument", "", {}, "SlewToCoordinatesAsync,1", ok,
            "Error,SlewToCoordinatesAsync");
        row("GoTo while parked keeps the target", "parked", {"SlewToCoordinatesAsync,3,4"},
            "TargetDeclinationGet", ok, "Ok,TargetDeclinationGet,4");

        // Syncs.
        row("sync adds a correction point", "", {}, "SyncToAltAz,0,90", ok, "Ok,SyncToAltAz",
            "addPaePoint(0,0.6981); names(\"SyncTo object\")");
        row("sync refused", "", {}, "SyncToAltAz,0,90", nak, "Error,SyncToAltAz",
            "addPaePoint(0,0.6981); names(\"SyncTo object\")");
        row("sync times out", "", {}, "SyncToAltAz,0,90", timeout, silence,
            "addPaePoint(0,0.6981); names(\"SyncTo object\")");
        row("sync aligns a star", "alignSync", {}, "SyncToAltAz,0,90", ok, "Ok,SyncToAltAz",
            "readAxisPositions(); sequentialAlign(0,0.6981,0.1,0.2); names(\"SyncTo object\")");
        row("aligner refuses the star", "alignSync alignRefuses", {}, "SyncToAltAz,0,90", ok,
            "InvalidValue,SyncToAltAz",
            "readAxisPositions(); sequentialAlign(0,0.6981,0.1,0.2); names(\"SyncTo object\")");
        row("axes unread for the star", "alignSync", {}, "SyncToAltAz,0,90", timeout, silence,
            "readAxisPositions()");
        row("sync above the zenith", "", {}, "SyncToAltAz,0,90.5", ok, "InvalidValue,SyncToAltAz");
        row("sync past 24 h", "", {}, "SyncToCoordinates,24.5,0", ok,
            "InvalidValue,SyncToCoordinates");
        row("sync while parked", "parked", {}, "SyncToAltAz,0,90", ok,
            "InvalidOperation,SyncToAltAz");
        row("sync without target", "", {}, "SyncToTarget", ok, "InvalidOperation,SyncToTarget");

        // Park.
        row("park", "", {}, "Park", ok, "Ok,Park", "parkAsync(0)");
        row("park while parked", "parked", {}, "Park", ok, "Ok,Park");
        row("unpark with nothing to unpark", "", {}, "Unpark", other, "Ok,Unpark");
        row("unpark", "parked", {}, "Unpark", ok, "Ok,Unpark", "unparkNow()");
        row("unpark fails", "parked", {}, "Unpark", other, "Error,Unpark", "unparkNow()");
        row("unpark times out", "parked", {}, "Unpark", timeout, silence, "unparkNow()");
        row("set park", "", {}, "SetPark", ok, "Ok,SetPark", "readAxisPositions()");
        row("set park unread", "", {}, "SetPark", nak, silence, "readAxisPositions()");

        // Pier side.
        row("normal side", "", {}, "SideOfPierGet", ok, "Ok,SideOfPierGet,1", "sideOfPier()");
        row("flipped side", "flipped", {}, "SideOfPierGet", ok, "Ok,SideOfPierGet,0",
            "sideOfPier()");
        row("side unread", "", {}, "SideOfPierGet", timeout, silence, "sideOfPier()");
        row("side kept", "", {}, "SideOfPierSet,1", ok, "Ok,SideOfPierSet", "sideOfPier()");
        // A flip at rest goes back to the hour angle the mount holds.
        row("flip at rest", "", {}, "SideOfPierSet,0", ok, "Ok,SideOfPierSet",
            "sideOfPier(); setFlippingMode(2); slewToAsync(0,0,0); names(\"\")");
        row("flip back at rest", "flipped", {}, "SideOfPierSet,1", ok, "Ok,SideOfPierSet",
            "sideOfPier(); setFlippingMode(1); slewToAsync(0,0,0); names(\"\")");
        row("flip refused", "", {}, "SideOfPierSet,0", nak, "Error,SideOfPierSet", "sideOfPier()");
        row("side unread for a flip", "", {}, "SideOfPierSet,0", timeout, "Error,SideOfPierSet",
            "sideOfPier()");
        row("no side on alt-az", "az", {}, "SideOfPierSet,0", ok, "Ok,SideOfPierSet");
        row("side 2", "", {}, "SideOfPierSet,2", ok, "InvalidValue,SideOfPierSet");
        row("side -1", "", {}, "SideOfPierSet,-1", ok, "InvalidValue,SideOfPierSet");
        row("destination side", "", {}, "DestinationSideOfPier,24,90", ok,
            "Ok,DestinationSideOfPier,1", "destinationSideOfPier(6.2832,1.5708)");
        row("destination past 24 h", "", {}, "DestinationSideOfPier,25,0", ok,
            "InvalidValue,DestinationSideOfPier");

        // Pulse guiding.
        row("guide right ascension positive", "", {}, "PulseGuide,2,500", ok, "Ok,PulseGuide",
            "pulseGuideAxisAsync(0,1,500)");
        row("guide declination negative", "", {}, "PulseGuide,1,100", ok, "Ok,PulseGuide",
            "pulseGuideAxisAsync(1,0,100)");
        row("direction 4", "", {}, "PulseGuide,4,100", ok, "Error,PulseGuide");
        row("direction -1", "", {}, "PulseGuide,-1,100", ok, "Error,PulseGuide");
        row("negative duration", "", {}, "PulseGuide,0,-1", ok, "InvalidValue,PulseGuide");
        row("guide while parked", "parked", {}, "PulseGuide,0,100", ok,
            "InvalidOperation,PulseGuide");

        // Trail points.
        row("no run yet", "", {}, "TrackTrailPointsStatusGet", ok,
            "InvalidOperation,TrackTrailPointsStatusGet");
        row("run going on", "run", {}, "TrackTrailPointsStatusGet", ok,
            "Ok,TrackTrailPointsStatusGet,0");
        row("run ended", "runOk", {}, "TrackTrailPointsStatusGet", ok,
            "Ok,TrackTrailPointsStatusGet,1");
        row("run cancelled", "runCancel", {}, "TrackTrailPointsStatusGet", ok,
            "Ok,TrackTrailPointsStatusGet,2");
        row("run timed out", "runTimeout", {}, "TrackTrailPointsStatusGet", ok,
            "Error,TrackTrailPointsStatusGet");
        row("stop a run", "trailRunning", {}, "StopTrackingTrailPoints", ok,
            "Ok,StopTrackingTrailPoints", "abortSlewAsync()");
        row("stop without run", "", {}, "StopTrackingTrailPoints", ok,
            "Ok,StopTrackingTrailPoints");
        row("count-down", "", {}, "TrailPointsTestRunCountDownSet,5", ok,
            "Ok,TrailPointsTestRunCountDownSet", "setTrailPointsTestRunCountDown(5)");
        row("negative count-down", "", {}, "TrailPointsTestRunCountDownSet,-1", ok,
            "Error,TrailPointsTestRunCountDownSet");
        row("count-down without support", "noTrail", {}, "TrailPointsTestRunCountDownSet,x", ok,
            "Unimplemented,TrailPointsTestRunCountDownSet");
        row("offset", "", {}, "AddTrailPointsOffset,1,2", ok, "Ok,AddTrailPointsOffset,0.5,1",
            "addTrailPointsOffset(0.0175,0.0349)");
        row("offset refused", "", {}, "AddTrailPointsOffset,1,2", nak, silence,
            "addTrailPointsOffset(0.0175,0.0349)");
        row("offset without support", "noTrail", {}, "AddTrailPointsOffset", ok,
            "Unimplemented,AddTrailPointsOffset");

        // The mount clock.
        row("clock", "", {}, "KoMountClockGet", ok, "Ok,KoMountClockGet,1710892800123",
            "readMountClock()");
        row("clock unread", "", {}, "KoMountClockGet", cancel, silence, "readMountClock()");
        row("clock set", "", {}, "SyncKoMountClock", ok, "Ok,SyncKoMountClock", "syncMountClock()");
    }
    void scripted() {
        QFETCH(QString, setup);
        QFETCH(QStringList, before);
        QFETCH(QByteArray, request);
        QFETCH(CmdRetType_::E, result);
        QFETCH(QByteArray, reply);
        QFETCH(QString, calls);
        const QStringList words = setup.split(' ', Qt::SkipEmptyParts);
        VtmMethodsRig rig(words.contains("commaName") ? "scope,1" : "scope-1", m_services);
        const auto model = m_services->alignmentData->snapshot();
        const auto restore = qScopeGuard([&] { m_services->alignmentData->set(*model); });
        rig.scripted->setValues(valuesFor(words));
        rig.sharing->on = words.contains("sharing");
        rig.aligner->setAlignWithSyncTo(words.contains("alignSync"));
        rig.aligner->accepts = !words.contains("alignRefuses");
        if (words.contains("noModel"))
            rig.mountRig.alignmentData->set({});
        if (!words.contains("noMount"))
            rig.connectScripted();
        for (const QString& r : before)
            QVERIFY(rig.ask(r.toUtf8()));
        rig.scripted->clearCalls();
        rig.scripted->setResult(result);
        QCOMPARE(rig.text(request), reply);
        QCOMPARE(record(*rig.scripted, *rig.aligner), calls);
    }

    // A meridian flip asked while the mount tracks goes back to the star it held and tracks on at
    // the rate it tracked at: a flip that fell back to the sidereal rate would let the Moon or the
    // Sun drift out of the field after it. The target's place moves with the rig's fast clock,
    // so only the rate the GoTo hands the mount is compared.
    void flipKeepsTrackingRate_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<uint32_t>("kind");
        QTest::newRow("sidereal stays sidereal")
            << QString("tracking") << uint32_t(TrackingRate::Sidereal);
        QTest::newRow("lunar stays lunar")
            << QString("tracking lunar") << uint32_t(TrackingRate::Lunar);
        QTest::newRow("solar stays solar")
            << QString("tracking solar") << uint32_t(TrackingRate::Solar);
    }
    void flipKeepsTrackingRate() {
        QFETCH(QString, setup);
        QFETCH(uint32_t, kind);
        VtmMethodsRig rig("scope-1", m_services);
        rig.scripted->setValues(valuesFor(setup.split(' ')));
        rig.connectScripted();
        QCOMPARE(rig.text("SideOfPierSet,0"), QByteArray("Ok,SideOfPierSet"));
        const std::vector<MountTarget> targets = rig.scripted->targets();
        QCOMPARE(targets.size(), size_t(1));
        QCOMPARE(targets.front().kind, kind);
        QCOMPARE(int(targets.front().coord.type), int(CoordType::RDJNow));
    }

    // Once the program has begun to end, a request for a new motion is refused with the reason
    // and reaches nothing; a stop is still taken. Once the user stays, each is taken again.
    void motionWhileEnding_data() {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<bool>("motion");
        QTest::addColumn<QString>("calls");
        const auto row = [](const char* name, const QByteArray& request, bool motion,
                            const char* calls) {
            QTest::newRow(name) << request << motion << QString(calls);
        };
        row("move at a rate", "MoveAxis,0,2", true, "slewAxisAsyncFlagged(0,0.0349)");
        row("move backwards", "MoveAxis,1,-4", true, "slewAxisAsyncFlagged(1,-0.0698)");
        row("alt-az GoTo", "SlewToAltAzAsync,360,0", true,
            "abortSlewAsync(); slewToAsync(6.2832,0,0); names(\"\")");
        row("park", "Park", true, "parkAsync(0)");
        row("guide pulse", "PulseGuide,2,500", true, "pulseGuideAxisAsync(0,1,500)");
        row("tracking on", "TrackingSet,1", true, "setTrackingEnabled(1)");
        row("tracking rate", "TrackingRateSet,2", true, "setTrackingRate(2)");
        row("meridian flip", "SideOfPierSet,0", true,
            "sideOfPier(); setFlippingMode(2); slewToAsync(0,0,0); names(\"\")");
        // A trail run ends by itself, so it would outlive the end.
        row("trail points", TrailRecord().bytes(), true, "trackTrailPointsAsync(3)");
        row("move at 0 still stops", "MoveAxis,0,0", false, "slewAxisAsyncFlagged(0,0)");
        row("abort still stops", "AbortSlew", false, "abortSlewAsync()");
        row("tracking off still taken", "TrackingSet,0", false, "setTrackingEnabled(0)");
    }
    void motionWhileEnding() {
        QFETCH(QByteArray, request);
        QFETCH(bool, motion);
        QFETCH(QString, calls);
        VtmMethodsRig rig("scope-1", m_services);
        rig.scripted->setValues(valuesFor({}));
        rig.connectScripted();
        const QByteArray name = request.split(',').front();

        // A trail-point upload comes over TCP only.
        const auto answer = [&](const QByteArray& expected) {
            if (name != "TrackTrailPoints")
                return rig.text(request);
            TcpClient client(rig.port);
            client.send(request);
            return client.receive(int(expected.size()));
        };

        QVERIFY(rig.ending->begin());
        const QByteArray refusal = "InvalidOperation," + name + ",ProgramEnding";
        QCOMPARE(answer(motion ? refusal : "Ok," + name), motion ? refusal : "Ok," + name);
        QCOMPARE(record(*rig.scripted, *rig.aligner), motion ? QString() : calls);

        rig.scripted->clearCalls();
        QVERIFY(rig.ending->cancel());
        QCOMPARE(answer("Ok," + name), "Ok," + name);
        QCOMPARE(record(*rig.scripted, *rig.aligner), calls);
    }

    // The end begun while a GoTo or a flip is under way in the server, after its first look at
    // the end: during the GoTo's pause (which begins with the abort), or while the flip reads
    // the side over the link. Nothing starts after the end has begun, and the client hears the
    // end's refusal, not an Ok for a motion the mount never got. at: the call the end begins at.
    void motionAsEndBegins_data() {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QString>("at");
        QTest::addColumn<QString>("calls");
        QTest::newRow("alt-az GoTo") << QByteArray("SlewToAltAzAsync,360,0")
                                     << QString("abortSlewAsync") << QString("abortSlewAsync()");
        QTest::newRow("coordinates GoTo")
            << QByteArray("SlewToCoordinatesAsync,24,90") << QString("abortSlewAsync")
            << QString("abortSlewAsync()");
        QTest::newRow("meridian flip")
            << QByteArray("SideOfPierSet,0") << QString("sideOfPier") << QString("sideOfPier()");
    }
    void motionAsEndBegins() {
        QFETCH(QByteArray, request);
        QFETCH(QString, at);
        QFETCH(QString, calls);
        VtmMethodsRig rig("scope-1", m_services);
        rig.scripted->setValues(valuesFor({}));
        rig.connectScripted();
        rig.scripted->stepAt(at.toStdString(), [&rig] { rig.ending->begin(); });
        const QByteArray name = request.split(',').front();
        QCOMPARE(rig.text(request), "InvalidOperation," + name + ",ProgramEnding");
        QVERIFY(rig.ending->ending());
        QCOMPARE(record(*rig.scripted, *rig.aligner), calls);
    }

    // A GoTo asks the user's limits first, as the pages do: aimed at the Sun while observing it
    // is off it is refused before anything moves; with it on it goes.
    void goToLimits_data() {
        QTest::addColumn<QString>("method");
        QTest::addColumn<bool>("observeSun");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("coordinates, observing off") << "SlewToCoordinatesAsync" << false << false;
        QTest::newRow("coordinates, observing on") << "SlewToCoordinatesAsync" << true << true;
        QTest::newRow("target, observing off") << "SlewToTargetAsync" << false << false;
    }
    void goToLimits() {
        QFETCH(QString, method);
        QFETCH(bool, observeSun);
        QFETCH(bool, allowed);
        MountControlRig::Setup noon;
        // About noon at the site: the Sun some 50 degrees up.
        noon.epochMs = MountControlRig::kEpochMs + 17 * 3600000LL;
        VtmMethodsRig rig("scope-1", std::make_shared<MountControlRig>(noon));
        rig.limits.settings->setEnableObserveSun(observeSun);
        rig.connectScripted();
        const CoordPair sun = rig.limits.solar->getObject(ISolarSystem::Sun).coordNow;
        const QByteArray ra = QByteArray::number(sun.a / kPi * 12, 'g', 12);
        const QByteArray dec = QByteArray::number(sun.b / kDeg, 'g', 12);
        QByteArray request = method.toUtf8();
        if (method == "SlewToTargetAsync") {
            QCOMPARE(rig.text("TargetRightAscensionSet," + ra),
                     QByteArray("Ok,TargetRightAscensionSet"));
            QCOMPARE(rig.text("TargetDeclinationSet," + dec),
                     QByteArray("Ok,TargetDeclinationSet"));
        } else {
            request += "," + ra + "," + dec;
        }
        rig.scripted->setResult(CmdRetType_::Ok);
        QCOMPARE(rig.text(request), (allowed ? "Ok," : "Error,") + method.toUtf8());
        QCOMPARE(rig.scripted->calls("abortSlewAsync").size(), size_t(allowed ? 1 : 0));
        QCOMPARE(rig.scripted->targets().size(), size_t(allowed ? 1 : 0));
    }

    // Every reading without arguments against the scripted mount on the rig's site (40 degrees
    // north, 1234.5 m up): the values the methods are to answer, read back as numbers. The
    // positions are those of a star on the meridian at the equator (south, 50 degrees up) and of
    // one six hours east of it (east, on the horizon); the tolerance of a hundredth of a degree
    // leaves room for the coordinate chain's refinements, not for a swapped or mirrored value.
    void getters_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QList<double>>("values");
        const auto row = [](const char* name, const char* setup, const char* request,
                            const QList<double>& values) {
            QTest::newRow(name) << QString(setup) << QByteArray(request) << values;
        };
        row("latitude north positive", "", "SiteLatitudeGet", {40});
        row("elevation in metres", "", "SiteElevationGet", {1234.5});
        row("longitude east positive", "", "SiteLongitudeGet", {-75});
        row("tracking on", "tracking", "TrackingGet", {1});
        row("tracking off", "", "TrackingGet", {0});
        row("right ascension guide rate", "", "GuideRateRightAscensionGet", {0.25});
        row("declination guide rate", "", "GuideRateDeclinationGet", {0.5});
        row("azimuth on the meridian", "", "AzimuthGet", {180});
        row("altitude on the meridian", "", "AltitudeGet", {50});
        row("both on the meridian", "", "AzimuthAltitudeGet", {180, 50});
        row("azimuth six hours east", "east", "AzimuthGet", {90});
        row("altitude six hours east", "east", "AltitudeGet", {0});
        row("both six hours east", "east", "AzimuthAltitudeGet", {90, 0});
        const std::pair<const char*, int> fixed[] = {
            {"CanFindHomeGet", 0},      {"CanParkGet", 1},
            {"CanPulseGuideGet", 1},    {"CanSetDeclinationRateGet", 0},
            {"CanSetGuideRatesGet", 1}, {"CanSetParkGet", 1},
            {"CanSetPierSideGet", 1},   {"CanSetRightAscensionRateGet", 0},
            {"CanSetTrackingGet", 1},   {"CanSlewGet", 1},
            {"CanSlewAltAzGet", 1},     {"CanSlewAltAzAsyncGet", 1},
            {"CanSlewAsyncGet", 1},     {"CanSyncGet", 1},
            {"CanSyncAltAzGet", 1},     {"CanUnparkGet", 1},
            {"EquatorialSystemGet", 1}, {"DoesRefractionGet", 0},
            {"DeclinationRateGet", 0},  {"RightAscensionRateGet", 0},
            {"AtHomeGet", 0},
        };
        for (const auto& [name, value] : fixed)
            row(name, "", name, {double(value)});
    }
    void getters() {
        QFETCH(QString, setup);
        QFETCH(QByteArray, request);
        QFETCH(QList<double>, values);
        VtmMethodsRig rig("scope-1", m_services);
        CLocation site = m_services->location->location();
        const CLocation saved = site;
        const auto restore = qScopeGuard([&] { m_services->location->setLocation(saved); });
        site.altitudeMeter = 1234.5;
        m_services->location->setLocation(site);
        rig.scripted->setValues(valuesFor(setup.split(' ', Qt::SkipEmptyParts)));
        rig.connectScripted();
        const QByteArray reply = rig.text(request);
        const QList<QByteArray> fields = reply.split(',');
        QVERIFY2(fields.size() == values.size() + 2 && fields[0] == "Ok" && fields[1] == request,
                 reply.constData());
        for (int k = 0; k < values.size(); ++k) {
            bool number = false;
            const double got = fields[k + 2].toDouble(&number);
            QVERIFY2(number && std::abs(got - values[k]) < 0.01, reply.constData());
        }
    }

    // What the ports tell of tracking is what the mount took: a change asked that did not reach the
    // mount (Timeout) or that it refused (Nak) is not reported as made, and while the mount does
    // not answer the remote-method port cannot say (Error); the hand-controller protocol, which has
    // no such answer, tells what the mount took last. Each row starts from tracking as the mount
    // took it and asks one change with one outcome.
    void trackingAnswers_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QByteArray>("ask");
        QTest::addColumn<CmdRetType_::E>("outcome");
        QTest::addColumn<QByteArray>("tracking");
        QTest::addColumn<QByteArray>("rate");
        QTest::addColumn<int>("t");
        const auto row = [](const char* name, const char* setup, const QByteArray& ask,
                            CmdRetType_::E outcome, const char* tracking, const char* rate, int t) {
            QTest::newRow(name) << QString(setup) << ask << outcome
                                << "Ok,TrackingGet," + QByteArray(tracking)
                                << "Ok,TrackingRateGet," + QByteArray(rate) << t;
        };
        const QByteArray off = "TrackingSet,0";
        const QByteArray on = "TrackingSet,1";
        const QByteArray lunar = "TrackingRateSet,1";
        const auto timeout = CmdRetType_::Timeout;
        row("off asked, not taken", "tracking", off, timeout, "1", "0", 2);
        row("off asked, taken", "tracking", off, CmdRetType_::Ok, "0", "0", 0);
        row("on asked, refused", "", on, CmdRetType_::Nak, "0", "0", 0);
        row("on asked, taken", "", on, CmdRetType_::Ok, "1", "0", 2);
        row("lunar asked, not taken", "tracking", lunar, timeout, "1", "0", 2);
        row("lunar asked, taken", "tracking", lunar, CmdRetType_::Ok, "1", "1", 2);
        row("target followed, sidereal not taken", "tracking az kind2", "TrackingRateSet,0",
            timeout, "1", "2", 1);
        // Off, the mount has no rate of its own: the one it will start at is the one chosen.
        row("solar chosen while off", "", "TrackingRateSet,2", timeout, "0", "2", 0);
        QTest::newRow("link not answering")
            << QString("tracking silent") << off << timeout << QByteArray("Error,TrackingGet")
            << QByteArray("Error,TrackingRateGet") << 2;
        // The mount may stand still between the stop and the restart of a rate change.
        QTest::newRow("lunar asked, partly taken")
            << QString("tracking doubt") << lunar << timeout << QByteArray("Error,TrackingGet")
            << QByteArray("Error,TrackingRateGet") << 0;
        // Nothing reaches a dead link: the mount goes on as it was.
        QTest::newRow("lunar asked, partly taken, link not answering")
            << QString("tracking doubt silent") << lunar << timeout
            << QByteArray("Error,TrackingGet") << QByteArray("Error,TrackingRateGet") << 2;
    }
    void trackingAnswers() {
        QFETCH(QString, setup);
        QFETCH(QByteArray, ask);
        QFETCH(CmdRetType_::E, outcome);
        QFETCH(QByteArray, tracking);
        QFETCH(QByteArray, rate);
        QFETCH(int, t);
        VtmMethodsRig rig("scope-1", m_services);
        const QStringList words = setup.split(' ', Qt::SkipEmptyParts);
        FakeScriptedMount::Values values = valuesFor(words);
        values.isAZ = values.mountMode == MountMode_::AZ;
        values.acknowledgedTracking =
            IMount::AcknowledgedTracking{values.trackingEnabled, values.trackingRate,
                                         values.trackingTarget, !words.contains("doubt")};
        values.linkAnswering = !words.contains("silent");
        rig.scripted->setValues(values);
        rig.scripted->setResult(outcome);
        MountControlRig& base = rig.mountRig;
        // Listens once a mount is connected.
        QrpServer qrp(base.location, base.astro, base.astroClock, base.holder, base.container,
                      rig.limits.settings, 0);
        rig.connectScripted();
        QVERIFY(qrp.isListening());
        PlanetariumClient client;
        QVERIFY(client.connectTo(qrp.listeningPort()));
        QVERIFY(rig.text(ask).startsWith("Ok,"));
        QCOMPARE(rig.scripted->calls().size(), size_t(1));
        QCOMPARE(rig.text("TrackingGet"), tracking);
        QCOMPARE(rig.text("TrackingRateGet"), rate);
        client.send("t");
        QCOMPARE(client.read(2), QByteArray() + char(t) + '#');
    }

    // A serving device hands out its current model as one package that reads back whole.
    void modelPackage() {
        VtmMethodsRig rig;
        rig.sharing->on = true;
        const QList<QByteArray> fields = rig.text("AlignmentDataGet").split(',');
        QCOMPARE(fields.size(), 3);
        QCOMPARE(fields[0], QByteArray("Ok"));
        const auto saved = TransportAlignmentData::unpack(fields[2].toStdString());
        QVERIFY(saved.hasValue());
        QVERIFY(saved.value().data == rig.mountRig.alignmentData->value());
    }

    // Every method with none to three bad arguments: each reply names its method, no number
    // that is not finite reaches the mount, nothing moves unless every argument read as 5, and
    // the mount still answers afterwards.
    void badArguments() {
        VtmMethodsRig rig;
        rig.connectScripted();
        // Pairs and triples: a fixed sample, each bad value in every place.
        QList<QList<QByteArray>> lists{{}};
        for (const QByteArray& v : kBadValues)
            lists.append({v});
        for (int k = 0; k < kBadValues.size(); ++k) {
            const QByteArray& a = kBadValues[k];
            const QByteArray& b = kBadValues[(k + 3) % kBadValues.size()];
            const QByteArray& c = kBadValues[(k + 5) % kBadValues.size()];
            lists.append({a, a});
            lists.append({a, b});
            lists.append({a, b, c});
        }
        const QList<QByteArray> statuses = {"Ok", "Error", "InvalidValue", "InvalidOperation",
                                            "Unimplemented"};
        const QStringList motion = {"slewToAsync", "slewAxisAsyncFlagged", "pulseGuideAxisAsync",
                                    "setFlippingMode", "parkAsync"};
        for (const std::string& name : VtmServer::methodNames()) {
            for (const auto& args : lists) {
                QByteArray request = QByteArray::fromStdString(name);
                for (const QByteArray& a : args)
                    request += "," + a;
                rig.scripted->clearCalls();
                const auto got = rig.ask(request);
                const QByteArray what = request.left(80);
                if (got) {
                    const QList<QByteArray> fields = got->split(',');
                    QVERIFY2(fields.size() >= 2 && statuses.contains(fields[0]) &&
                                 fields[1] == QByteArray::fromStdString(name),
                             (what + " -> " + got->left(80)).constData());
                }
                const bool allFive =
                    !args.isEmpty() &&
                    std::all_of(args.begin(), args.end(), [](auto& a) { return a == " 5 "; });
                for (const auto& call : rig.scripted->calls()) {
                    for (double a : call.args)
                        QVERIFY2(std::isfinite(a), (what + " -> " + call.name.c_str()).constData());
                    // Park and the target slew take no arguments and so need none good.
                    const bool argumentless = name == "Park" || name == "SlewToTargetAsync";
                    QVERIFY2(!motion.contains(QString::fromStdString(call.name)) || allFive ||
                                 argumentless,
                             (what + " -> " + call.name.c_str()).constData());
                }
            }
        }
        QCOMPARE(rig.text("SideOfPierGet"), QByteArray("Ok,SideOfPierGet,1"));
    }

    // The emulated mount in the real holder: the site and clock answers, an axis move seen
    // through the slewing state, and GoTos followed to their end.
    void emulatedMotion() {
        VtmMethodsRig rig;
        rig.mountRig.connect(MountMode_::EQ);
        const double lst = rig.text("SiderealTimeGet").split(',').value(2).toDouble();
        QVERIFY(lst >= 0 && lst < 24);
        const int64_t utc = rig.text("UTCDateGet").split(',').value(2).toLongLong();
        QVERIFY(std::abs(utc - rig.mountRig.clock->nowMs() / 1000) <= 2 * kFastSpeedUp);

        QCOMPARE(rig.text("MoveAxis,0,1"), QByteArray("Ok,MoveAxis"));
        QCOMPARE(rig.text("SlewingGet"), QByteArray("Ok,SlewingGet,1"));
        QCOMPARE(rig.text("MoveAxis,0,0"), QByteArray("Ok,MoveAxis"));
        QTRY_COMPARE(rig.text("SlewingGet"), QByteArray("Ok,SlewingGet,0"));

        // Outside the altitude limits nothing starts.
        rig.mountRig.altRange->setMinAlt(10 * kDeg);
        for (const char* request : {"SlewToAltAzAsync,180,80", "SlewToAltAzAsync,180,5"}) {
            QCOMPARE(rig.text(request), QByteArray("Error,SlewToAltAzAsync"));
            QCOMPARE(rig.text("SlewingGet"), QByteArray("Ok,SlewingGet,0"));
        }
        rig.mountRig.altRange->setMinAlt(0);

        const QList<QByteArray> now = rig.text("RightAscensionDeclinationGet").split(',');
        QCOMPARE(now.size(), 4);
        for (bool j2000 : {false, true}) {
            // A few degrees from where the mount points: a short slew on the emulator.
            const double ra = std::fmod(now[2].toDouble() + 0.3 + 24.0, 24.0);
            const double dec = now[3].toDouble() > 0 ? now[3].toDouble() - 4 : 4;
            QByteArray request = "SlewToCoordinatesAsync," + QByteArray::number(ra, 'g', 12) + "," +
                                 QByteArray::number(dec, 'g', 12);
            if (j2000)
                request += ",1";
            QCOMPARE(rig.text(request), QByteArray("Ok,SlewToCoordinatesAsync"));
            U_ASTRO_COORD target{ra * 15 * kDeg, dec * kDeg, CoordType::RDJNow};
            if (j2000)
                target = rig.mountRig.astro->convertNow({target.a, target.b, CoordType::RDJ2000},
                                                        CoordType::RDJNow);
            QTRY_VERIFY_WITH_TIMEOUT(arrived(rig, target.a / kDeg / 15, target.b / kDeg), 20000);
        }

        // A meridian flip to the other side and back: each time the mount comes to rest on the
        // side asked for, at the declination it held.
        const QByteArray dec = rig.text("DeclinationGet").split(',').value(2);
        for (int k = 0; k < 2; ++k) {
            const QByteArray side = rig.text("SideOfPierGet").split(',').value(2);
            QVERIFY(side == "0" || side == "1");
            const QByteArray other = side == "1" ? "0" : "1";
            QCOMPARE(rig.text("SideOfPierSet," + other), QByteArray("Ok,SideOfPierSet"));
            QTRY_VERIFY_WITH_TIMEOUT(rig.text("SlewingGet") == "Ok,SlewingGet,0" &&
                                         rig.text("SideOfPierGet") == "Ok,SideOfPierGet," + other,
                                     30000);
            QVERIFY(std::abs(rig.text("DeclinationGet").split(',').value(2).toDouble() -
                             dec.toDouble()) < 0.1);
        }
    }

    // Sync, a trail run, park and mode on the emulated mount.
    void emulatedStates() {
        VtmMethodsRig rig;
        rig.mountRig.connect(MountMode_::EQ);
        const QList<QByteArray> now = rig.text("RightAscensionDeclinationGet").split(',');
        QCOMPARE(now.size(), 4);
        const size_t points = rig.mountRig.pae->points().size();
        QCOMPARE(rig.text("SyncToCoordinates," + now[2] + "," + now[3]),
                 QByteArray("Ok,SyncToCoordinates"));
        QCOMPARE(rig.mountRig.pae->points().size(), points + 1);

        // A trail of ten points a second apart, where the mount points: from two seconds on it
        // cannot be reached in time (any move is reckoned at 5 s at least), so the run fails
        // without moving; from a minute on it is followed to its end.
        QCOMPARE(rig.text("TrackTrailPointsStatusGet"),
                 QByteArray("InvalidOperation,TrackTrailPointsStatusGet"));
        for (const int64_t inMs : {int64_t(2000), int64_t(60000)}) {
            TrailRecord trail;
            const QDateTime start =
                QDateTime::fromMSecsSinceEpoch(rig.mountRig.clock->nowMs() + inMs, Qt::UTC);
            trail.year = uint16_t(start.date().year());
            trail.month = uint8_t(start.date().month());
            trail.day = uint8_t(start.date().day());
            trail.hour = uint8_t(start.time().hour());
            trail.minute = uint8_t(start.time().minute());
            trail.second = uint8_t(start.time().second());
            trail.millisecond = uint16_t(start.time().msec());
            trail.intervalUs = 1000000;
            trail.points.clear();
            for (int k = 0; k < 10; ++k)
                trail.points.append(
                    {now[2].toDouble() * 15 * kDeg + k * 1e-4, now[3].toDouble() * kDeg});
            TcpClient uploader(rig.port);
            uploader.send(trail.bytes());
            QCOMPARE(uploader.receive(19), QByteArray("Ok,TrackTrailPoints"));
            QTRY_COMPARE_WITH_TIMEOUT(rig.text("TrackTrailPointsStatusGet"),
                                      inMs < 5000 ? QByteArray("Error,TrackTrailPointsStatusGet")
                                                  : QByteArray("Ok,TrackTrailPointsStatusGet,1"),
                                      20000);
        }

        QCOMPARE(rig.text("SetPark"), QByteArray("Ok,SetPark"));
        QCOMPARE(rig.text("Park"), QByteArray("Ok,Park"));
        QTRY_COMPARE(rig.text("AtParkGet"), QByteArray("Ok,AtParkGet,1"));
        QCOMPARE(rig.text("MoveAxis,0,1"), QByteArray("InvalidOperation,MoveAxis"));
        QCOMPARE(rig.text("Unpark"), QByteArray("Ok,Unpark"));
        QCOMPARE(rig.text("AtParkGet"), QByteArray("Ok,AtParkGet,0"));
        QCOMPARE(rig.text("Unpark"), QByteArray("Ok,Unpark"));

        VtmMethodsRig az;
        az.mountRig.connect(MountMode_::AZ);
        QCOMPARE(az.text("AlignmentModeGet"), QByteArray("Ok,AlignmentModeGet,0"));
        QCOMPARE(az.text("SideOfPierGet"), QByteArray("Ok,SideOfPierGet,0"));
        QCOMPARE(az.text("DestinationSideOfPier,1,1"), QByteArray("Ok,DestinationSideOfPier,0"));
    }

    // Eight clients poll while the mount goes and comes back: replies turn to silence and back.
    void reconnectWhilePolling() {
        VtmMethodsRig rig;
        rig.connectScripted();
        std::atomic<int> answered{0}, silent{0}, wrong{0};
        PollingClients clients(8, [&](QUdpSocket& socket) {
            socket.writeDatagram("AtParkGet", QHostAddress::LocalHost, rig.port);
            if (!socket.hasPendingDatagrams() && !socket.waitForReadyRead(100)) {
                ++silent;
                return;
            }
            ++(socket.receiveDatagram().data() == "Ok,AtParkGet,0" ? answered : wrong);
        });
        for (int round = 0; round < 3; ++round) {
            const int before = answered, silentBefore = silent;
            QTRY_VERIFY(answered > before + 8);
            rig.mountRig.holder->setMount(nullptr);
            QTRY_VERIFY(silent > silentBefore + 8);
            rig.connectScripted();
        }
        const int before = answered;
        QTRY_VERIFY(answered > before + 8);
        QCOMPARE(wrong.load(), 0);
    }

    // Eight clients poll the position and the slewing state ten times a second during a GoTo:
    // the GoTo still ends on its target and the main thread never stalls.
    void pollingDuringGoTo() {
        constexpr qint64 kPollMs = 1500;
        constexpr qint64 kMaxStallMs = 250;
        VtmMethodsRig rig;
        rig.mountRig.connect(MountMode_::EQ);
        const QList<QByteArray> now = rig.text("RightAscensionDeclinationGet").split(',');
        QCOMPARE(now.size(), 4);
        const double ra = std::fmod(now[2].toDouble() + 2.0, 24.0);
        const double dec = now[3].toDouble() > 0 ? now[3].toDouble() - 20 : 20;

        QElapsedTimer sinceTick;
        qint64 longestGapMs = 0;
        QTimer ticker;
        ticker.setInterval(10);
        QObject::connect(&ticker, &QTimer::timeout,
                         [&] { longestGapMs = std::max(longestGapMs, sinceTick.restart()); });
        std::atomic<int> replies{0};
        std::optional<PollingClients> clients(std::in_place, 8, [&](QUdpSocket& socket) {
            for (const char* request : {"RightAscensionDeclinationGet", "SlewingGet"})
                socket.writeDatagram(request, QHostAddress::LocalHost, rig.port);
            for (int got = 0; got < 2 && socket.waitForReadyRead(100);)
                for (; socket.hasPendingDatagrams(); ++got, ++replies)
                    socket.receiveDatagram();
            QThread::msleep(100); // the clients' polling pace
        });
        QCOMPARE(rig.text("SlewToCoordinatesAsync," + QByteArray::number(ra, 'g', 12) + "," +
                          QByteArray::number(dec, 'g', 12)),
                 QByteArray("Ok,SlewToCoordinatesAsync"));
        // From here the main thread only runs its event loop; its own requests would block it.
        std::atomic<bool> ended{false};
        QElapsedTimer polled;
        polled.start();
        {
            PollingClients watcher(1, [&](QUdpSocket&) {
                if (!ended)
                    ended = arrived(rig, ra, dec);
                QThread::msleep(20);
            });
            sinceTick.start();
            ticker.start();
            // The polling goes on for a while after the GoTo too.
            QTRY_VERIFY_WITH_TIMEOUT(ended && polled.elapsed() > kPollMs, 20000);
            ticker.stop();
        }
        clients.reset();
        QVERIFY(replies > 16);
        // A request run on the main thread would hold it for the request's whole length (a GoTo
        // pauses 100 ms alone); the ticker's longest gap is about 18 ms at rest, and the margin
        // of more than ten times that covers a machine busy with parallel tests.
        qInfo("longest gap of the main thread's 10 ms ticker: %lld ms", longestGapMs);
        QVERIFY2(longestGapMs < kMaxStallMs, QByteArray::number(longestGapMs).constData());
    }
};

QTEST_GUILESS_MAIN(TestVtmMethods)
#include "tst_vtmmethods.moc"
