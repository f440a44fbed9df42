#include "base/tests/datarow.h"
#include "model/aligner.h"
#include "model/alignersteps.h"
#include "model/mountmode.h"
#include "model/tests/modelrig.h"
#include "model/tests/synthetic.h"

#include <QTest>

#include <cmath>

using namespace Ko;

namespace {

struct Star {
    double azDeg = 0;
    double altDeg = 0;
    // The side of the pier the star was centred on; Auto is the side the flipping rule picks.
    FlippingMode_::E side = FlippingMode_::Auto;
};

using Stars = std::vector<Star>;

} // namespace

Q_DECLARE_METATYPE(Stars)

class TestAligner : public QObject {
    Q_OBJECT

    // A rig whose connected mount is in the given mode, at the given latitude, with the model's
    // CH and NP as the user set them.
    static std::unique_ptr<ModelRig> rigFor(int mode, double latitude, double ch, double np) {
        auto rig = std::make_unique<ModelRig>();
        rig->perMount->setConnectedMount(mode, 0x030201, mode == MountMode_::EQ ? 3 : 2);
        rig->setSite(latitude, 0.3);
        rig->container->setChAmin(ch / kArcmin);
        rig->container->setNpAmin(np / kArcmin);
        return rig;
    }

    static bool alignStars(Aligner& aligner, const TrueModel& truth, const Stars& stars) {
        std::vector<ALIGNMENT_PAIR> p;
        for (const Star& s : stars)
            p.push_back(truth.pairAt(s.azDeg * kDeg, s.altDeg * kDeg, s.side));
        const std::vector<std::string> names{"Vega", "Deneb", "Altair"};
        switch (p.size()) {
        case 1:
            return aligner.align1({names[0]}, p[0]);
        case 2:
            return aligner.align2({names[0], names[1]}, p[0], p[1]);
        default:
            return aligner.align3(names, p[0], p[1], p[2]);
        }
    }

private slots:
    // Star pairs made through a known model are solved back to it: the solved model points where
    // the true one does within 1" over the sky above 10 degrees, and ID and CH come back within
    // 1". One star can only find a turn about axis 1 and ID; two find any rotation and ID; three
    // also CH. NP and (below three stars) CH are the user's, so the true model carries those.
    // The two-star ID solve is one step that holds the CH and NP shifts of axis 1 at the starting
    // ID, and the three-star alternation stops at 10" steps: the rows keep within what those
    // reach to 1" (how often three stars solve at all is measured elsewhere).
    void solvesKnownModel_data() {
        QTest::addColumn<TrueModel>("truth");
        QTest::addColumn<Stars>("stars");
        const double north = 45 * kDeg, south = -33 * kDeg;
        Matrix3 polar = rotationY(0.4 * kDeg);
        polar *= rotationX(-0.3 * kDeg);
        Matrix3 polarIndexed = polar;
        polarIndexed *= rotationZ(12 * kDeg);
        const TrueModel eq1{MountMode_::EQ, north,       rotationZ(30 * kDeg),
                            1.2 * kDeg,     4 * kArcmin, -2 * kArcmin};
        const TrueModel eq2{MountMode_::EQ, north,       polarIndexed,
                            1.5 * kDeg,     1 * kArcmin, 0.5 * kArcmin};
        const TrueModel eq2s{MountMode_::EQ, south, polarIndexed, -0.7 * kDeg, 0, 0};
        const TrueModel az2{MountMode_::AZ, north, polarIndexed, 0.8 * kDeg, 2 * kArcmin, 0};
        const TrueModel eq3{MountMode_::EQ, north,       polarIndexed,
                            1.1 * kDeg,     6 * kArcmin, 1 * kArcmin};
        const auto No = FlippingMode_::No, Yes = FlippingMode_::Yes;
        QTest::newRow("one star, EQ") << eq1 << Stars{{200, 50}};
        dataRow("one star, AZ",
                TrueModel{MountMode_::AZ, north, rotationZ(-40 * kDeg), -0.6 * kDeg, 0, 0},
                Stars{{80, 35}});
        QTest::newRow("one star east, centred on the west side") << eq1 << Stars{{100, 40, Yes}};
        QTest::newRow("two stars, EQ with polar error") << eq2 << Stars{{120, 40}, {250, 60}};
        dataRow("two stars, one just past the meridian with flips off", eq2,
                Stars{{190, 50, No}, {80, 30}});
        dataRow("two stars, both on the other side", eq2, Stars{{150, 45, Yes}, {230, 35, No}});
        QTest::newRow("two stars, southern EQ") << eq2s << Stars{{30, 40}, {300, 55}};
        dataRow("two stars, southern, one on the other side", eq2s,
                Stars{{30, 40}, {340, 55, Yes}});
        QTest::newRow("two stars, AZ with a tilted base") << az2 << Stars{{10, 30}, {200, 65}};
        QTest::newRow("three stars, EQ") << eq3 << Stars{{100, 35}, {160, 60}, {60, 50}};
        dataRow("three stars, one synced on the other side", eq3,
                Stars{{100, 35}, {150, 65}, {190, 45, No}});
        // Within |ID| of the pole both sides' axis 2 are near the reading: the star counts as
        // centred on the side the flipping rule picks.
        const TrueModel nearPoleUp{MountMode_::EQ, north, rotationZ(30 * kDeg), 0.9 * kDeg, 0, 0};
        const TrueModel nearPoleDown{MountMode_::EQ, north, rotationZ(-70 * kDeg),
                                     -0.9 * kDeg,    0,     0};
        for (const double fromPole : {0.3, 0.7, 1.5})
            for (const auto& [name, truth] : {std::pair{"+", nearPoleUp}, {"-", nearPoleDown}}) {
                QTest::addRow("one star %.1f deg from the pole, ID %s", fromPole, name)
                    << truth << Stars{{0, 45 - fromPole}};
                QTest::addRow("one star %.1f deg past the pole, ID %s", fromPole, name)
                    << truth << Stars{{180, 45 + fromPole}};
            }
        // Triples on which the ID/CH alternation started from zero finds no ID, finds no CH or
        // does not settle: the true terms repel it.
        const auto tilted = [&](double polarDeg, double directionDeg, double turnDeg, double idDeg,
                                double chArcmin) {
            Matrix3 turn = rotationX(polarDeg * kDeg * std::cos(directionDeg * kDeg));
            turn *= rotationY(polarDeg * kDeg * std::sin(directionDeg * kDeg));
            turn *= rotationZ(turnDeg * kDeg);
            return TrueModel{MountMode_::EQ, north, turn, idDeg * kDeg, chArcmin * kArcmin, 0};
        };
        dataRow("three stars, alternation finds no ID",
                tilted(0.094, 346.19, -143.16, -0.6484, 4.9713),
                Stars{{106.88, 47.73}, {263.34, 42.68}, {34.28, 64.16}});
        dataRow("three stars, alternation finds no ID, flipped pair",
                tilted(0.4898, 315.99, -71.11, 0.3065, 2.2809),
                Stars{{293.03, 33.31}, {136.96, 51.48}, {314.70, 67.77}});
        dataRow("three stars, alternation finds no CH",
                tilted(0.336, 27.41, -165.02, -0.069, -0.1288),
                Stars{{316.55, 62.54}, {53.93, 49.82}, {172.67, 58.34}});
        dataRow("three stars, alternation finds no CH, large terms",
                tilted(0.1781, 189.12, -151.42, -0.9652, -9.0533),
                Stars{{22.17, 40.38}, {300.83, 28.25}, {203.46, 65.37}});
        dataRow("three stars, alternation does not settle",
                tilted(0.0118, 73.91, 56.57, 0.95, 4.1558),
                Stars{{204.76, 28.41}, {331.97, 57.23}, {263.89, 29.62}});
        dataRow("three stars, one near the pole",
                TrueModel{MountMode_::EQ, north, polarIndexed, -0.8 * kDeg, 3 * kArcmin, 0},
                Stars{{120, 40}, {240, 50}, {0, 44.4}});
    }

    void solvesKnownModel() {
        QFETCH(TrueModel, truth);
        QFETCH(Stars, stars);
        auto rig = rigFor(truth.mode, truth.latitude, stars.size() < 3 ? truth.ch : 0, truth.np);
        QVERIFY(alignStars(*rig->aligner, truth, stars));
        const ALIGNMENT_DATA solved = rig->container->get();
        QCOMPARE(solved.dtma.value(), int(stars.size()));
        const double worst = worstPointingError(truth, solved);
        QVERIFY2(worst < 1 * kArcsec, qPrintable(QString("off by %1\"").arg(worst / kArcsec)));
        QVERIFY(std::fabs(solved.cpid - truth.id) < 1 * kArcsec);
        QVERIFY(std::fabs(solved.cpch - truth.ch) < 1 * kArcsec);
        QCOMPARE(solved.cpnp, truth.np);
    }

    // The worked examples: a star read exactly at its default axes gives the default model back;
    // two stars read 0.5 degrees low in axis 2 give ID = +0.5 degrees and the default rotation.
    void workedExamples() {
        auto rig = rigFor(MountMode_::EQ, 40 * kDeg, 0, 0);
        const ALIGNMENT_DATA def = makeDefaultAlignmentData(0, rig->location->location());
        const TrueModel plain{MountMode_::EQ, 40 * kDeg};
        const ALIGNMENT_PAIR one = plain.pairAt(150 * kDeg, 40 * kDeg);
        QVERIFY(rig->aligner->align1({"Arcturus"}, one));
        ALIGNMENT_DATA solved = rig->container->get();
        QCOMPARE(solved.cpid, 0.0);
        for (size_t i = 0; i < 9; ++i)
            QVERIFY(std::fabs(solved.mxhm.e[i] - def.mxhm.e[i]) < 1e-15);

        ALIGNMENT_PAIR p = plain.pairAt(120 * kDeg, 40 * kDeg);
        ALIGNMENT_PAIR q = plain.pairAt(240 * kDeg, 60 * kDeg);
        p.axis2 -= 0.5 * kDeg;
        q.axis2 -= 0.5 * kDeg;
        QVERIFY(rig->aligner->align2({"Arcturus", "Vega"}, p, q));
        solved = rig->container->get();
        QVERIFY(std::fabs(solved.cpid - 0.5 * kDeg) < 1e-12);
        for (size_t i = 0; i < 9; ++i)
            QVERIFY(std::fabs(solved.mxhm.e[i] - def.mxhm.e[i]) < 1e-12);
    }

    // What a solve keeps: the caller's pairs as given, the names, the type and the time; NP (and
    // below three stars CH) from the current model, CH of a three-star solve from 0.
    void storedRecord() {
        auto rig = rigFor(MountMode_::EQ, 40 * kDeg, 3 * kArcmin, 1 * kArcmin);
        const TrueModel truth{MountMode_::EQ, 40 * kDeg,   rotationZ(0),
                              0.2 * kDeg,     3 * kArcmin, 1 * kArcmin};
        ALIGNMENT_PAIR p = truth.pairAt(100 * kDeg, 35 * kDeg);
        const ALIGNMENT_PAIR q = truth.pairAt(160 * kDeg, 60 * kDeg);
        p.ha += 2 * k2Pi; // reduced for the solve, stored as given
        rig->clock->set(1234567);
        QVERIFY(rig->aligner->align2({"Arcturus", "Vega"}, p, q));
        ALIGNMENT_DATA d = rig->container->get();
        QCOMPARE(d.pairs, (std::vector<ALIGNMENT_PAIR>{p, q}));
        QCOMPARE(d.objNames, (std::vector<std::string>{"Arcturus", "Vega"}));
        QCOMPARE(d.muta.value(), 1234567);
        QVERIFY(std::fabs(d.cpch - 3 * kArcmin) < 1e-15 && std::fabs(d.cpnp - kArcmin) < 1e-15);

        rig->container->setChAmin(20);
        const ALIGNMENT_PAIR r = truth.pairAt(60 * kDeg, 50 * kDeg);
        QVERIFY(rig->aligner->align3({"a", "b", "c"}, p, q, r));
        d = rig->container->get();
        QCOMPARE(d.dtma.value(), 3);
        QVERIFY(std::fabs(d.cpch - 3 * kArcmin) < 1 * kArcsec);

        rig->aligner->reapply();
        d = rig->container->get();
        QVERIFY(!d.dtma.hasValue() && d.pairs.empty() && d.cpid == 0);
        QVERIFY(std::fabs(d.cpnp - kArcmin) < 1e-15 && std::fabs(d.cpch - 3 * kArcmin) < kArcsec);
    }

    // No solution stores nothing: neither the shared model nor the saved text changes, and the
    // correction table keeps its points.
    void rejections_data() {
        QTest::addColumn<int>("stars");
        QTest::addColumn<ALIGNMENT_PAIR>("p");
        QTest::addColumn<ALIGNMENT_PAIR>("q");
        QTest::addColumn<ALIGNMENT_PAIR>("r");
        const ALIGNMENT_PAIR far{0.3, 0.2, 0.3, 0.2};
        // 90 degrees apart in the sky, 10 degrees apart on the axes.
        dataRow("axes cannot reproduce the separation", 2, far,
                ALIGNMENT_PAIR{0.3 + kPi / 2, 0.2, 0.4, 0.2}, far);
        // Equal corrected axis 1: the ID solve divides by cos(0) - 1.
        QTest::newRow("equal axis 1") << 2 << far << ALIGNMENT_PAIR{0.5, 0.6, 0.3, 0.6} << far;
        // Star 2 lies within 5 degrees of star 3 in axis 1, so star 1 is the CH partner; it shares
        // star 3's axis-2 cosine: CH divides by zero.
        dataRow("equal axis-2 cosines in the CH solve", 3, ALIGNMENT_PAIR{-0.5, 0.4, -0.5, 0.4},
                ALIGNMENT_PAIR{0.62, 0.1, 0.62, 0.1}, ALIGNMENT_PAIR{0.6, 0.4, 0.6, 0.4});
        dataRow("a measured angle that is not a number", 2, far,
                ALIGNMENT_PAIR{1.2, 0.5, std::nan(""), 0.5}, far);
    }

    void rejections() {
        QFETCH(int, stars);
        QFETCH(ALIGNMENT_PAIR, p);
        QFETCH(ALIGNMENT_PAIR, q);
        QFETCH(ALIGNMENT_PAIR, r);
        auto rig = rigFor(MountMode_::EQ, 40 * kDeg, 0, 0);
        const TrueModel truth{MountMode_::EQ, 40 * kDeg};
        QVERIFY(rig->aligner->align2({"a", "b"}, truth.pairAt(1, 0.7), truth.pairAt(3, 0.9)));
        rig->pae->add("M 13", 0.1, 0.5, 0.11, 0.51);
        const ALIGNMENT_DATA before = rig->container->get();
        const QJsonObject fileBefore = rig->file();
        const bool ok = stars == 2 ? rig->aligner->align2({"a", "b"}, p, q)
                                   : rig->aligner->align3({"a", "b", "c"}, p, q, r);
        QVERIFY(!ok);
        QCOMPARE(rig->container->get(), before);
        QCOMPARE(rig->file(), fileBefore);
        QCOMPARE(rig->pae->points().size(), size_t(1));
    }

    // Star 3 takes as CH partner a star well apart from it in axis 1, else the one whose
    // 1 / cos(axis 2) differs more from its own.
    void chPartner_data() {
        QTest::addColumn<double>("axis1Star1");
        QTest::addColumn<double>("axis1Star2");
        QTest::addColumn<double>("cos2");
        QTest::addColumn<int>("partner");
        // Star 3 at axis 1 = 0 and cos(axis 2) = 0.5; star 1 has cos(axis 2) = 0.9.
        QTest::newRow("star 1 within 5 degrees") << 4.0 << 90.0 << 0.5 << 1;
        QTest::newRow("star 1 near a half turn") << 176.0 << 90.0 << 0.9 << 1;
        QTest::newRow("star 2 within 5 degrees") << 90.0 << -5.0 << 0.9 << 0;
        QTest::newRow("both apart, star 2 differs more") << 90.0 << 120.0 << 0.95 << 1;
        QTest::newRow("both apart, star 1 differs more") << 90.0 << 120.0 << 0.6 << 0;
    }

    void chPartner() {
        QFETCH(double, axis1Star1);
        QFETCH(double, axis1Star2);
        QFETCH(double, cos2);
        QFETCH(int, partner);
        const ALIGNMENT_PAIR pairs[3] = {
            {0, 0, axis1Star1 * kDeg, 0}, {0, 0, axis1Star2 * kDeg, 0}, {0, 0, 0, 0}};
        const double cosines[3] = {0.9, cos2, 0.5};
        QCOMPARE(AlignerSteps::chPartner(pairs, cosines), partner);
    }
};

QTEST_GUILESS_MAIN(TestAligner)
#include "tst_aligner.moc"
