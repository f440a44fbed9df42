/*
 * Data-driven Qt tests that pin the exact bytes MountCmd produces and accepts: whole frames, each
 * payload encoder, the millisecond-to-tick conversion and its saturation, and the three reply
 * parsers. They then check the outcome types CmdResp and CmdRet as C++, the Qt meta-type system
 * and QML see them. Each _data slot fills rows that the slot of the same name fetches and checks
 * one at a time.
 */
#include "base/tests/datarow.h"
#include "link/cmdret.h"
#include "link/linkqmltypes.h"
#include "link/mountcmd.h"
#include "link/tests/bytetext.h"

#include <QDebug>
#include <QMetaEnum>
#include <QMetaType>
#include <QTest>
#include <QtQml/qqml.h>

#include <limits>

using namespace Ko;

class TstMountCmd : public QObject {
    Q_OBJECT
private slots:
    // Each frame is ':', the letter, '1' for axis index 0 and '2' for any other index, the
    // payload, and a carriage return; index 7 shows that any non-zero index means axis 2.
    void encodeFrames_data() {
        QTest::addColumn<MountCmd>("cmd");
        QTest::addColumn<QByteArray>("frame");
        QTest::newRow("position read axis 1") << MountCmd(0, 'j') << QByteArray(":j1\r");
        QTest::newRow("axis index 7 is axis 2") << MountCmd(7, 'j') << QByteArray(":j2\r");
        dataRow("goto increment axis 2", MountCmd(1, 'H', MountCmd::hex24(0x001234)),
                QByteArray(":H2341200\r"));
        // hex24 writes the low byte first, so 0x800005 becomes "050080".
        dataRow("set position adds offset", MountCmd(0, 'E', MountCmd::hex24(0x800000 + 5)),
                QByteArray(":E1050080\r"));
        QTest::newRow("makeW reset home sensor")
            << MountCmd::makeW(1, 8) << QByteArray(":W2080000\r");
        // (115200 / 100) * 256 + 0x0D is 1152 * 256 + 13 = 0x04800D, written low byte first as
        // "0D8004".
        dataRow("makeW 115200 baud", MountCmd::makeW(0, (115200 / 100) * 256 + 0x0D),
                QByteArray(":W10D8004\r"));
        // makeQ uses the lower-case 'q' letter with a hex24 payload: 1 gives "010000".
        QTest::newRow("makeQ feature record") << MountCmd::makeQ(0, 1) << QByteArray(":q1010000\r");
        // The X rows show the sub-command as two hex digits before its data: makeXSub puts
        // sub-command 00 before the item, makeXSub5 puts 05 before the value, and makeX with an
        // empty payload sends the sub-command alone.
        QTest::newRow("makeXSub tick rate") << MountCmd::makeXSub(0, 6) << QByteArray(":X10006\r");
        QTest::newRow("makeXSub home sensor")
            << MountCmd::makeXSub(1, 0x0B) << QByteArray(":X2000B\r");
        QTest::newRow("makeXSub5") << MountCmd::makeXSub5(0, 0x1F) << QByteArray(":X1051F\r");
        dataRow("makeX set position", MountCmd::makeX(1, 1, MountCmd::hex32(0xFFFFFFFE)),
                QByteArray(":X201FFFFFFFE\r"));
        dataRow("makeX empty payload", MountCmd::makeX(0, 0x2A, CBytes()), QByteArray(":X12A\r"));
        dataRow("aux switch", MountCmd(0, 'O', CBytes::fromCString("1")), QByteArray(":O11\r"));
    }
    void encodeFrames() {
        QFETCH(MountCmd, cmd);
        QFETCH(QByteArray, frame);
        QCOMPARE(qb(MountCmd::encode(cmd)), frame);
    }

    void payloadEncoders_data() {
        QTest::addColumn<QByteArray>("actual");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("hex24 little endian")
            << qb(MountCmd::hex24(0x123456)) << QByteArray("563412");
        // Bits above the low 24 are dropped: 0xAB123456 encodes like 0x123456.
        dataRow("hex24 keeps low 24 bits", qb(MountCmd::hex24(0xAB123456)), QByteArray("563412"));
        QTest::newRow("hex32 big endian")
            << qb(MountCmd::hex32(0x0102A0FF)) << QByteArray("0102A0FF");
        dataRow("hex64 big endian", qb(MountCmd::hex64(0x0123456789ABCDEFull)),
                QByteArray("0123456789ABCDEF"));
        // 1500 ms at 1000 ticks per second is 1500 = 0x5DC ticks, sent as 16 big-endian hex
        // digits.
        dataRow("msToTicks 1500 ms at 1000 Hz", qb(MountCmd::msToTicks(1500, 1000)),
                QByteArray("00000000000005DC"));
        // 1 ms at 1500 Hz is 1.5 ticks, cut down to 1.
        dataRow("msToTicks truncates", qb(MountCmd::msToTicks(1, 1500)),
                QByteArray("0000000000000001"));
        // -1000 ms at 16 Hz is -16 ticks, written as its 64-bit two's complement.
        dataRow("msToTicks negative is two's complement", qb(MountCmd::msToTicks(-1000, 16)),
                QByteArray("FFFFFFFFFFFFFFF0"));
    }
    void payloadEncoders() {
        QFETCH(QByteArray, actual);
        QFETCH(QByteArray, expected);
        QCOMPARE(actual, expected);
    }

    // The plain cases divide exactly; at the int64 limits, where ms times the rate overflows, the
    // result is pinned to that same limit instead of wrapping.
    void msToTicksValueSaturates() {
        QCOMPARE(MountCmd::msToTicksValue(250, 1000), int64_t(250));
        QCOMPARE(MountCmd::msToTicksValue(999, 1000), int64_t(999));
        QCOMPARE(MountCmd::msToTicksValue(std::numeric_limits<int64_t>::max(), 0xFFFFFFFF),
                 std::numeric_limits<int64_t>::max());
        QCOMPARE(MountCmd::msToTicksValue(std::numeric_limits<int64_t>::min(), 0xFFFFFFFF),
                 std::numeric_limits<int64_t>::min());
    }

    // Replies with a 24-bit value (least significant byte first) and, wide, with a 32-bit one
    // (most significant first).
    void parseValue_data() {
        QTest::addColumn<bool>("wide");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<uint>("value");
        // Classic replies take 2, 4 or 6 upper-case hex digits read low byte first, so "3412" is
        // 0x1234; empty, odd-length, 8-digit, lower-case and non-hex values and an empty buffer
        // are all rejected.
        dataRow("2 digits", false, QByteArray("=12\r"), true, 0x12u);
        dataRow("4 digits", false, QByteArray("=3412\r"), true, 0x1234u);
        dataRow("6 digits", false, QByteArray("=563412\r"), true, 0x123456u);
        dataRow("all ones", false, QByteArray("=FFFFFF\r"), true, 0xFFFFFFu);
        dataRow("position at offset", false, QByteArray("=000080\r"), true, 0x800000u);
        dataRow("empty value", false, QByteArray("=\r"), false, 0u);
        dataRow("odd digits", false, QByteArray("=123\r"), false, 0u);
        dataRow("8 digits too long", false, QByteArray("=12345678\r"), false, 0u);
        dataRow("lower case", false, QByteArray("=abcdef\r"), false, 0u);
        dataRow("non hex", false, QByteArray("=12G4\r"), false, 0u);
        dataRow("empty", false, QByteArray(), false, 0u);
        // Wide replies need exactly 8 upper-case digits, most significant first; 7 digits, 9
        // digits and the classic 6 are rejected.
        dataRow("wide: big endian", true, QByteArray("=00012345\r"), true, 0x12345u);
        dataRow("wide: minus one", true, QByteArray("=FFFFFFFF\r"), true, 0xFFFFFFFFu);
        dataRow("wide: 9 bytes", true, QByteArray("=0001234\r"), false, 0u);
        dataRow("wide: 11 bytes", true, QByteArray("=000123456\r"), false, 0u);
        dataRow("wide: lower case", true, QByteArray("=0000abcd\r"), false, 0u);
        dataRow("wide: classic length", true, QByteArray("=563412\r"), false, 0u);
    }
    void parseValue() {
        QFETCH(bool, wide);
        QFETCH(QByteArray, reply);
        QFETCH(bool, valid);
        QFETCH(uint, value);
        // The wide column chooses which of the two parsers reads the same kind of row.
        const auto v = wide ? MountCmd::parseValue32(cb(reply)) : MountCmd::parseValue(cb(reply));
        QCOMPARE(v.hasValue(), valid);
        // The value is read only for valid rows.
        if (valid)
            QCOMPARE(v.value(), uint32_t(value));
    }

    void parseVersion_data() {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<uint>("version");
        // The three bytes read low first, 0A, 0B and 80, with bit 24 set give 0x01800B0A. Bytes
        // before the '=' are passed over, while a NAK, five digits, a doubled '=', lower case, no
        // '=' or an empty buffer give 0.
        QTest::newRow("valid") << QByteArray("=0A0B80\r") << 0x01800B0Au;
        QTest::newRow("garbage before") << QByteArray("xy=0A0B82\r") << 0x01820B0Au;
        QTest::newRow("nak") << QByteArray("!\r") << 0u;
        QTest::newRow("7 bytes") << QByteArray("=0A0B8\r") << 0u;
        QTest::newRow("double equals") << QByteArray("==0A0B80\r") << 0u;
        QTest::newRow("lower case") << QByteArray("=0a0b80\r") << 0u;
        QTest::newRow("no equals") << QByteArray("0A0B80\r") << 0u;
        QTest::newRow("empty") << QByteArray() << 0u;
    }
    void parseVersion() {
        QFETCH(QByteArray, reply);
        QFETCH(uint, version);
        QCOMPARE(MountCmd::parseVersion(cb(reply)), uint32_t(version));
    }

    void cmdRespValueGuard() {
        // A result built from a NAK holds no value, and reading it throws std::logic_error with
        // the message below; a default CmdResp counts as a timeout.
        CmdResp<uint32_t> empty(CmdRetType_::Nak);
        QVERIFY(!empty.hasValue);
        try {
            (void)empty.value();
            QFAIL("reading an empty result must throw");
        } catch (const std::logic_error& e) {
            QCOMPARE(QByteArray(e.what()), QByteArray("CmdResp: read invalid"));
        }
        const auto ok = CmdResp<uint32_t>::ok(7);
        QVERIFY(ok.isOk());
        QCOMPARE(ok.value(), 7u);
        QCOMPARE(ok.cmdRet().type, CmdRetType_::Ok);
        QCOMPARE(CmdResp<CBytes>().type, CmdRetType_::Timeout);
    }

    void cmdRetTexts() {
        QCOMPARE(QByteArray(cmdRetTypeText(CmdRetType_::Ok)), QByteArray("Successful"));
        QCOMPARE(QByteArray(cmdRetTypeText(CmdRetType_::Nak)), QByteArray("Negative response"));
        QCOMPARE(QByteArray(cmdRetTypeText(CmdRetType_::Timeout)),
                 QByteArray("Communication error"));
        QCOMPARE(QByteArray(cmdRetTypeText(CmdRetType_::Cancel)), QByteArray("Operation canceled"));
        QCOMPARE(QByteArray(cmdRetTypeText(CmdRetType_::Other)), QByteArray("Unexpected response"));
    }

    void cmdRetMetaTypeGoesThroughSuccess() {
        // A default CmdRet is a timeout and converts to false; only Ok converts to true.
        QCOMPARE(CmdRet().type, CmdRetType_::Timeout);
        QVERIFY(!CmdRet());
        QVERIFY(bool(CmdRet(CmdRetType_::Ok)));

        // Through the meta-type, comparison goes by success alone: NAK and timeout are equal and
        // equivalent, both order below Ok, and QVariant equality follows the same rule.
        QMetaType mt = QMetaType::fromType<CmdRet>();
        const CmdRet ok(CmdRetType_::Ok), nak(CmdRetType_::Nak), timeout;
        QVERIFY(mt.equals(&nak, &timeout));
        QVERIFY(!mt.equals(&ok, &nak));
        QCOMPARE(mt.compare(&nak, &ok), QPartialOrdering::Less);
        QCOMPARE(mt.compare(&ok, &timeout), QPartialOrdering::Greater);
        QCOMPARE(mt.compare(&nak, &timeout), QPartialOrdering::Equivalent);
        QCOMPARE(QVariant::fromValue(nak), QVariant::fromValue(timeout));

        QString text;
        // CmdRet streams into QDebug as its truth value.
        QDebug(&text).nospace() << ok << ' ' << nak;
        QCOMPARE(text, QStringLiteral("true false"));
        QString streamed;
        {
            QDebug debug(&streamed);
            debug.nospace();
            QVERIFY(mt.debugStream(debug, &nak));
        }
        QCOMPARE(streamed, QStringLiteral("false"));

        // QML reads the outcome through the gadget property.
        const QMetaObject& mo = CmdRet::staticMetaObject;
        // The property must exist and must return the enum's integer value.
        const int index = mo.indexOfProperty("type");
        QVERIFY(index >= 0);
        QCOMPARE(mo.property(index).readOnGadget(&nak).toInt(), int(CmdRetType_::Nak));
    }

    void qmlSeesCmdRetType() {
        // The type is absent under this URI until registerLinkQmlTypes registers it there.
        QCOMPARE(qmlTypeId("Ko.LinkTest", 1, 0, "CmdRetType"), -1);
        registerLinkQmlTypes("Ko.LinkTest");
        QVERIFY(qmlTypeId("Ko.LinkTest", 1, 0, "CmdRetType") >= 0);
        // QML reads the values by these names.
        const QMetaEnum e = QMetaEnum::fromType<CmdRetType_::E>();
        // Ok to Other take 0 to 4 in this order, and the CmdRet meta-type must also be known by
        // its qualified name.
        QCOMPARE(e.keyToValue("Ok"), 0);
        QCOMPARE(e.keyToValue("Nak"), 1);
        QCOMPARE(e.keyToValue("Timeout"), 2);
        QCOMPARE(e.keyToValue("Cancel"), 3);
        QCOMPARE(e.keyToValue("Other"), 4);
        QVERIFY(QMetaType::fromName("Ko::CmdRet").isValid());
    }
};

// Runs the tests with a QCoreApplication and no GUI; the moc include is needed because the
// Q_OBJECT class is declared in this file.
QTEST_GUILESS_MAIN(TstMountCmd)
#include "tst_mountcmd.moc"
