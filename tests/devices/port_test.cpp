// The serial and parallel ports against a linked pseudo-terminal pair.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "devices/parallel_port.h"
#include "devices/serial_port.h"
#include "linked_port.h"
#include "platform/runtime/testing/recording_services.h"

namespace brinsolate {
namespace {

using testing::LinkedPort;

// Each setter answers the value it kept. Unlisted rates such as 57600 and 115200 leave 9600 in
// place, while 56000, 128000 and 256000 are taken. Parity 5 and byte size 6 are refused.
TEST(SerialLineSettings, AcceptOnlyTheOfferedValues) {
    struct Case {
        const char* property;
        uint32_t assigned;
        uint32_t kept;
    };
    SERIAL port;
    port.BAUD(9600);
    port.BYTESIZE(8);
    port.PARITY(0);
    port.STOPBITS(0);
    const Case cases[] = {
        {"BAUD", 57600, 9600},    {"BAUD", 115200, 9600}, {"BAUD", 56000, 56000}, {"BAUD", 128000, 128000},
        {"BAUD", 256000, 256000}, {"PARITY", 5, 0},       {"PARITY", 4, 4},       {"BYTESIZE", 6, 8},
        {"BYTESIZE", 7, 7},       {"STOPBITS", 1, 1},
    };
    for (const auto& c : cases) {
        const std::string p = c.property;
        // Routes each case to the named setter; any other property name falls through to STOPBITS.
        const uint32_t answer = p == "BAUD"       ? port.BAUD(c.assigned)
                                : p == "PARITY"   ? port.PARITY(c.assigned)
                                : p == "BYTESIZE" ? port.BYTESIZE(c.assigned)
                                                  : port.STOPBITS(c.assigned);
        EXPECT_EQ(answer, c.kept) << p << " := " << c.assigned;
    }
}

TEST(SerialPort, WritesEveryByteUnchanged) {
    LinkedPort peer;
    ASSERT_TRUE(peer.IsOpen());
    SERIAL port;
    ASSERT_TRUE(port.OPEN("COM5")) << port.ERRORDESC();
    EXPECT_TRUE(port.ISOPEN());

    // All 256 byte values, NUL included, must reach the peer unchanged and in order.
    std::string all(256, '\0');
    for (int i = 0; i < 256; ++i) all[i] = static_cast<char>(i);
    EXPECT_EQ(port.WRITE(all), 256u);
    EXPECT_EQ(peer.Received(), all);

    // An empty write answers 0 and leaves ERRORDESC empty; it is not a failure.
    EXPECT_EQ(port.WRITE(""), 0u);
    EXPECT_EQ(port.ERRORDESC(), "");
    EXPECT_EQ(peer.Received(), "");
}

TEST(SerialPort, OpensWithTheDefaultLineSettings) {
    LinkedPort peer;
    SERIAL port;
    ASSERT_TRUE(port.OPEN("COM5"));
    ASSERT_TRUE(port.GETPROTOCOL());
    EXPECT_EQ(port.BAUD(), 9600u);
    EXPECT_EQ(port.BYTESIZE(), 8u);
    EXPECT_EQ(port.PARITY(), 0u);
    EXPECT_EQ(port.STOPBITS(), 0u);
    // After OPEN the read interval is MAXDWORD and the write constant is 1000 ms, the write wait
    // the flood test relies on.
    ASSERT_TRUE(port.GETTIMEOUT());
    EXPECT_EQ(port.READINTERVALTIMEOUT(), MAXDWORD);
    EXPECT_EQ(port.WRITETIMEOUTCONSTANT(), 1000u);
}

TEST(SerialPort, OpensPortsAboveCom9) {
    SERIAL port;
    EXPECT_TRUE(port.OPEN("COM12")) << port.ERRORDESC();
}

// RecordingServices records message boxes instead of showing them. The 50 ms sleep gives the bytes
// time to cross the pair before RECEIVERPENDING counts them.
TEST(SerialPort, ReadsWhatArrives) {
    LinkedPort peer;
    RecordingServices seam;
    SERIAL port;
    ASSERT_TRUE(port.OPEN("COM5"));
    EXPECT_EQ(port.READ(0), "");

    peer.Send("abc");
    ::Sleep(50);
    EXPECT_EQ(port.RECEIVERPENDING(), 3u);
    // Reading fewer bytes than are pending is silent; the box comes only when a read returns
    // short.
    EXPECT_EQ(port.READ(2), "ab");
    EXPECT_TRUE(seam.messageBoxes.empty());

    EXPECT_EQ(port.READ(5), "c");  // fewer than asked: said in a box
    ASSERT_EQ(seam.messageBoxes.size(), 1u);
    EXPECT_EQ(seam.messageBoxes[0].caption, "ReadTest");
    EXPECT_EQ(seam.messageBoxes[0].text, "Not all bytes requested returned.");
}

// A port that fails to open leaves its text and a non-zero code but shows no box, unlike PARALEL
// below. Later calls on it fail quietly with their own text.
TEST(SerialPort, FailuresLeaveTheirTextAndAnswerFalse) {
    RecordingServices seam;
    SERIAL port;
    EXPECT_FALSE(port.OPEN("COM27"));
    EXPECT_FALSE(port.ISOPEN());
    EXPECT_EQ(port.ERRORDESC(), "CreateFile failed in Open.");
    EXPECT_NE(port.ERRORCODE(), "0");
    EXPECT_TRUE(seam.messageBoxes.empty()) << "a serial port stays silent";

    EXPECT_EQ(port.WRITE("x"), 0u);
    EXPECT_EQ(port.ERRORDESC(), "WriteFile failed in Serial:Write.");
    EXPECT_EQ(port.RECEIVERPENDING(), 0u);
    EXPECT_FALSE(port.CLOSE());
}

// Only the first CLOSE answers true; closing also allows the same port to open again.
TEST(SerialPort, ClosesOnce) {
    SERIAL port;
    ASSERT_TRUE(port.OPEN("COM5"));
    EXPECT_TRUE(port.CLOSE());
    EXPECT_FALSE(port.ISOPEN());
    EXPECT_FALSE(port.CLOSE());
    EXPECT_TRUE(port.OPEN("COM5")) << "a closed port opens again";
}

// The driver's own write time-out (1000 ms, set by OPEN) and the wait end
// together; either way the write answers short, with its text.
TEST(SerialPort, AWriteTheDeviceDoesNotTakeEndsAfterItsWait) {
    LinkedPort peer;  // open, but nobody reads: the line fills up
    SERIAL port;
    ASSERT_TRUE(port.OPEN("COM5"));
    // Eight MiB is more than the unread pair can take, so the write must stop on its time-out.
    const std::string flood(8 * 1024 * 1024, 'x');
    const auto start = std::chrono::steady_clock::now();
    const uint32_t written = port.WRITE(flood);
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_LT(written, flood.size());
    EXPECT_EQ(port.ERRORDESC(), "Error writing to device.");
    EXPECT_LT(took, std::chrono::seconds(5));
    EXPECT_TRUE(port.CLOSE()) << "the cancelled transfer left the port usable";
}

// A message-only window receives WM_COMMNOTIFY. Three rounds with a fresh SERIAL on the same
// window check that the watcher can be started and stopped again; a second ENABLEEVENTS while one
// runs is refused.
TEST(SerialPort, WatcherReportsArrivalsToItsWindow) {
    LinkedPort peer;
    HWND window = ::CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    for (int round = 0; round < 3; ++round) {
        SERIAL port(window);
        ASSERT_TRUE(port.OPEN("COM5"));
        ASSERT_TRUE(port.ENABLEEVENTS(EV_RXCHAR));
        EXPECT_FALSE(port.ENABLEEVENTS(EV_RXCHAR)) << "one watcher only";

        peer.Send("z");
        // The notice crosses the watcher thread and Wine's serial emulation:
        // a loaded machine may take seconds.
        MSG msg{};
        bool notified = false;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!notified && std::chrono::steady_clock::now() < deadline) {
            if (::PeekMessageA(&msg, window, WM_COMMNOTIFY, WM_COMMNOTIFY, PM_REMOVE)) notified = msg.wParam == 1;
            else ::Sleep(10);
        }
        EXPECT_TRUE(notified) << "round " << round;
        // DISABLEEVENTS answers true also when no watcher runs, and the byte stays readable after
        // the watcher stops.
        EXPECT_TRUE(port.DISABLEEVENTS());
        EXPECT_TRUE(port.DISABLEEVENTS()) << "already disabled";
        EXPECT_EQ(port.READ(1), "z");
    }
    ::DestroyWindow(window);
}

// Unlike SERIAL, a PARALEL that fails to open shows a box whose text equals ERRORDESC.
TEST(ParallelPort, ADeviceThatIsNotThereIsReportedInABox) {
    RecordingServices seam;
    PARALEL port;
    EXPECT_FALSE(port.OPEN("LPT2"));
    EXPECT_FALSE(port.ISOPEN());
    EXPECT_EQ(port.ERRORDESC(), "Failed to open LPT2 port !");
    ASSERT_EQ(seam.messageBoxes.size(), 1u);
    EXPECT_EQ(seam.messageBoxes[0].text, "Failed to open LPT2 port !");
    EXPECT_EQ(port.WRITE("x"), 0u);
    EXPECT_EQ(port.ERRORDESC(), "WriteFile failed in Paralel:Write.");
    EXPECT_FALSE(port.CLOSE());
}

}  // namespace
}  // namespace brinsolate
